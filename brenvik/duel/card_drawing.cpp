// Drawing a big card and the red frame around a value, frame pacing, the shuffled pile, the
// turning small card and the deck's own Yes/No and quit questions.
#include <cctype>
#include <cstdio>

#include "brenvik/duel/deck.h"
#include "brenvik/duel/duel_input.h"
#include "brenvik/kit/drawing.h"
#include "brenvik/kit/yes_no.h"
#include "brenvik/kit/screen_runner.h"
#include "platform/platform.h"

namespace brenvik {

namespace {

// The card image sits 10 pixels in from the (x, y) a caller passes, but the offsets below count
// from (x, y) itself, so the picture starts 9 pixels right and 26 down inside the card image.
constexpr int kCardOffset = 10;
constexpr int kPictureX = 19, kPictureY = 36, kPictureW = 117, kPictureH = 88;
constexpr int kIdX = 22, kNameX = 45, kTitleY = 22;
constexpr int kLeftValueX = 38, kRightValueX = 98, kValueY = 138, kValueStep = 22;
// Each box starts 4 pixels left of and above its value's text, so move these together with the
// value offsets.
constexpr int kLeftBoxX = 34, kRightBoxX = 94, kBoxY = 134;
constexpr int kStackFrames = 7;
constexpr Uint32 kShuffleFrameMs = 60;
constexpr int kFlipFrames = 5;
constexpr Uint32 kFlipFrameMs = 50;
}  // namespace

void Deck::Text(int x, int y, const char* text) { DrawFontText(screen, font, x, y, text); }

// Card -1 draws the back, and any other number outside the deck draws nothing. A shown of 0 prints
// all six values, 1 to 6 only that one.
void Deck::DrawCard(int x, int y, int card, int shown) {
  if (card == -1) {
    BlitAt(cardBack, screen, x + kCardOffset, y + kCardOffset);
    return;
  }
  if (card < 0 || card >= kCardCount) return;
  BlitAt(cardFront, screen, x + kCardOffset, y + kCardOffset);
  BlitPart(pictures[card], 0, 0, kPictureW, kPictureH, screen, x + kPictureX, y + kPictureY);
  // A copy, so that the capital letter stays out of the deck's own card.
  Card c = cards[card];
  c.id[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(c.id[0])));
  Text(x + kIdX, y + kTitleY, c.id);
  Text(x + kNameX, y + kTitleY, c.shortName);
  for (int n = 1; n <= 6; ++n) {
    if (shown != 0 && shown != n) continue;
    char value[32];
    switch (n) {
      case 1: std::snprintf(value, sizeof value, "%d", c.topSpeed); break;
      case 2: std::snprintf(value, sizeof value, "%0.1f", c.acceleration); break;
      case 3: std::snprintf(value, sizeof value, "%d", c.power); break;
      case 4: std::snprintf(value, sizeof value, "%d", c.cubicCapacity); break;
      case 5: std::snprintf(value, sizeof value, "%d", c.cylinders); break;
      default: std::snprintf(value, sizeof value, "%d", c.rpm); break;
    }
    // Values 1 to 3 fill the left column and 4 to 6 the right: value 5 goes right in row (5 - 1) %
    // 3 = 1, at y + 160.
    const int column = n <= 3 ? kLeftValueX : kRightValueX;
    Text(x + column, y + kValueY + kValueStep * ((n - 1) % 3), value);
  }
}

// Uses the column and row rule of DrawCard, so a category frames the value of the same number.
void Deck::DrawHighlight(int x, int y, int category) {
  if (category < 1 || category > 6) return;
  const int column = category <= 3 ? kLeftBoxX : kRightBoxX;
  BlitAt(highlightFrame, screen, x + column, y + kBoxY + kValueStep * ((category - 1) % 3));
}

void Deck::PaceFrame(Uint32 frameStart, Uint32 frameMs) { FlipAndWaitFrame(screen, frameStart, frameMs); }

void Deck::ShuffleAnimation(int x, int y, int cycles, Uint8 r, Uint8 g, Uint8 b) {
  int k = 0;
  for (int frame = 0; frame < cycles * kStackFrames; ++frame) {
    const Uint32 frameStart = platform::Ticks();
    DropEvents();
    // Runs 1 to 7 and wraps, as 7 % 7 + 1 is 1 again; the strip's pictures count from 0, hence k -
    // 1 below.
    k = k % kStackFrames + 1;
    SDL_Rect area{static_cast<Sint16>(x), static_cast<Sint16>(y), kStackW, kStackH};
    SDL_FillRect(screen, &area, SDL_MapRGB(screen->format, r, g, b));
    BlitPart(stackStrip, kStackW * (k - 1), 0, kStackW, kStackH, screen, x, y);
    PaceFrame(frameStart, kShuffleFrameMs);
  }
}

void Deck::FlipMiniCard(int x, int y, int direction, Uint8 r, Uint8 g, Uint8 b) {
  // Direction 2 plays the strip's second row, any other value the first.
  const int row = direction == 2 ? kMiniH : 0;
  for (int k = 1; k <= kFlipFrames; ++k) {
    const Uint32 frameStart = platform::Ticks();
    DropEvents();
    SDL_Rect area{static_cast<Sint16>(x), static_cast<Sint16>(y), kMiniW, kMiniH};
    SDL_FillRect(screen, &area, SDL_MapRGB(screen->format, r, g, b));
    BlitPart(flipStrip, kMiniW * (k - 1), row, kMiniW, kMiniH, screen, x, y);
    PaceFrame(frameStart, kFlipFrameMs);
  }
  // Takes what arrived during the last frame's wait, so that a key pressed then does not reach the
  // next screen.
  DropEvents();
}

QuestionLook Deck::Look() { return QuestionLook{screen, font, cursorImage, dialogBox, saveScreenshot}; }

bool Deck::AskYesNo(const char* question) { return RunYesNo(Look(), question, CloseAnswer::No, CloseQuestion()); }

bool Deck::AskToClose() { return RunQuitQuestion(Look()); }

std::function<void()> Deck::CloseQuestion() {
  return CloseHook([this] { AskToClose(); });
}

void Deck::TakeScreenshotKey(const SDL_Event& e) {
  if (saveScreenshot && IsKeyDown(e, SDLK_s)) saveScreenshot();
}

// Discards input during an animation, except that the screenshot key still works and a close on a
// PC is remembered for AskIfClosed.
void Deck::DropEvents() {
  TakeEvents([this](const SDL_Event& e) {
    TakeScreenshotKey(e);
    if (e.type == SDL_QUIT && !platform::IsHandheld()) closeSeen_ = true;
  });
}

void Deck::AskIfClosed() {
  if (!closeSeen_) return;
  // Cleared before asking, so that several closes during one animation bring up a single question.
  closeSeen_ = false;
  AskToClose();
}

}  // namespace brenvik
