// "10 Card Battle": ten cards each, a category chosen for every card of the player, then the ten
// pairings turned over one by one, a point each.
#include "brenvik/duel/ten_card_battle.h"

#include <cstdio>

#include "brenvik/duel/deck.h"
#include "brenvik/duel/duel_input.h"
#include "brenvik/kit/drawing.h"
#include "brenvik/kit/screen_runner.h"
#include "brenvik/kit/yes_no.h"
#include "platform/platform.h"

namespace brenvik {

namespace {

constexpr int kStackX = 20, kStackTopY = 20, kStackBottomY = 54, kStackStepY = 2;
constexpr int kSlotX = 68, kSlotStepX = 22, kPlayerRowY = 20, kOtherRowY = 54;
constexpr int kSlotStartX = 22;
constexpr int kFaceUp = 1, kFaceDown = 2;
constexpr int kFirstDealSpeed = 4;
constexpr int kShuffleCycles = 4;
constexpr int kChoiceCardX = 85, kPlayerCardX = 6, kOtherCardX = 158, kBigCardY = 8;
constexpr int kResultX = 68, kResultY = 105;
constexpr int kAllValues = 0;
constexpr int kFlipToFace = 1, kFlipToBack = 2;
constexpr Uint32 kStartFrameMs = 30;
constexpr int kStartAnimMove = 10;
constexpr Uint32 kFirstPauseMs = 1000, kAfterShuffleMs = 1250, kAfterDealMs = 1250;
constexpr Uint32 kBeforeTurnMs = 200, kAfterTurnMs = 100;
constexpr Uint32 kBeforeStackMoveMs = 500, kAfterStackMoveMs = 1000;

class TenCardBattle {
 public:
  explicit TenCardBattle(Deck& deck) : deck_(deck) {}
  void Run();

 private:
  Go ResultInput(const SDL_Event& e);
  Go ResultFrame();
  // The duel's screens share one frame pace.
  void RunPaced(const ModalScreen& screen) {
    RunScreen(deck_.screen, Pace::SinceLast(&last_, kMenuFrameMs), screen);
  }
  void TurnPlayerCards();
  void DrawTable() {
    BlitAt(deck_.tableBackground, deck_.screen, 0, 0);
    BlitPart(deck_.stackStrip, 0, 0, Deck::kStackW, Deck::kStackH, deck_.screen, kStackX, stackY_);
  }
  void DrawSlot(int k, int x, int y) {
    constexpr int w = Deck::kMiniW, h = Deck::kMiniH;
    BlitPart(deck_.miniCards, w * (slots_[k].face - 1), 0, w, h, deck_.screen, x, y);
  }
  void DrawSlotsAtTargets(int first, int end) {
    for (int k = first; k < end; ++k) DrawSlot(k, slots_[k].targetX, slots_[k].targetY);
  }
  void ShowTable(int dealtSlots) {
    DrawTable();
    DrawSlotsAtTargets(0, dealtSlots);
  }
  void PacedTableFrame(int dealtSlots) {
    const Uint32 frameStart = platform::Ticks();
    ShowTable(dealtSlots);
    deck_.PaceFrame(frameStart, frameMs_);
  }
  void Deal(int first, int end);
  void TurnOver(int k);
  void ChooseCategory(int k);
  void ComparePairing(int k);
  void PlayPlayerCards();
  void PlayOtherCards();
  void CompareAll();
  void Shuffle(int y) {
    deck_.ShuffleAnimation(kStackX, y, kShuffleCycles, duel::kTableRed, duel::kTableGreen, duel::kTableBlue);
  }

  Deck& deck_;
  TenCardEntry entries_[kTenCardEntries];
  TenCardSlot slots_[kTenCardEntries] = {};
  int16_t playerPoints_ = 0, otherPoints_ = 0;
  int stackY_ = kStackTopY;
  Uint32 frameMs_ = kStartFrameMs;
  int animMove_ = kStartAnimMove;
  bool played_ = false;
  bool leave_ = false;
  bool closeAsked_ = false;  // the handheld's close button while the game could not be left
  Uint32 last_ = 0;
};

Go TenCardBattle::ResultInput(const SDL_Event& e) {
  // The developer keys are the keyboard's arrows; a PC's keyboard delivers them as the stick,
  // so there the stick's four directions stand in for them.
  const bool stickToo = !platform::IsHandheld();
  const auto devKey = [&](SDLKey key, int button) {
    return IsKeyDown(e, key) || (stickToo && IsButtonDown(e, button));
  };
  if (IsButtonDown(e, platform::kStart) || IsButtonDown(e, platform::kB) || IsKeyDown(e, SDLK_SPACE) ||
      IsKeyDown(e, SDLK_RETURN) || e.type == SDL_QUIT) {
    leave_ = true;
  } else if (IsKeyDown(e, SDLK_v)) {
    // kept on purpose: the stack's first place, even after it has moved down
    Shuffle(kStackTopY);
  } else if (IsKeyDown(e, SDLK_b)) {
    TurnPlayerCards();
  } else if (devKey(SDLK_DOWN, platform::kDown)) {
    ++frameMs_;
    std::printf("fps: %d\n", static_cast<int>(frameMs_));
  } else if (devKey(SDLK_UP, platform::kUp)) {
    if (frameMs_ > 0) --frameMs_;
    std::printf("fps: %d\n", static_cast<int>(frameMs_));
  } else if (devKey(SDLK_RIGHT, platform::kRight)) {
    ++animMove_;
    std::printf("anim_move: %d\n", animMove_);
  } else if (devKey(SDLK_LEFT, platform::kLeft)) {
    if (animMove_ > 0) --animMove_;
    std::printf("anim_move: %d\n", animMove_);
  }
  std::fflush(stdout);
  return Go::On;
}

void TenCardBattle::TurnPlayerCards() {
  for (int k = 0; k < kTenCardHand; ++k) {
    TenCardSlot& slot = slots_[k];
    const bool faceUp = slot.face == kFaceUp;
    deck_.FlipMiniCard(slot.targetX, slot.targetY, faceUp ? kFlipToBack : kFlipToFace, duel::kTableRed,
                       duel::kTableGreen, duel::kTableBlue);
    slot.face = faceUp ? kFaceDown : kFaceUp;
  }
}

// Slides slots first..end-1 in from the stack one after the other, each one pixel a frame faster.
void TenCardBattle::Deal(int first, int end) {
  int speed = kFirstDealSpeed;
  for (int k = first; k < end; ++k) {
    TenCardSlot& slot = slots_[k];
    for (;;) {
      const Uint32 frameStart = platform::Ticks();
      deck_.DropEvents();
      ShowTable(k);
      slot.movingX += speed;
      if (slot.movingX >= slot.targetX) {
        slot.movingX = slot.targetX;
        ++speed;
        break;
      }
      DrawSlot(k, slot.movingX, slot.movingY);
      deck_.PaceFrame(frameStart, frameMs_);
    }
  }
}

void TenCardBattle::TurnOver(int k) {
  platform::Flip(deck_.screen);
  platform::Delay(kBeforeTurnMs);
  deck_.FlipMiniCard(slots_[k].targetX, slots_[k].targetY, kFlipToFace, duel::kTableRed, duel::kTableGreen,
                     duel::kTableBlue);
  slots_[k].face = kFaceUp;
  platform::Flip(deck_.screen);
  platform::Delay(kAfterTurnMs);
}

// The player's card k waits for its category. On a PC a close asks the quit question here; on
// the handheld the game cannot be left here, and a close is remembered for the result screen.
// Presses after the choice in the same batch are used up with it.
void TenCardBattle::ChooseCategory(int k) {
  int category = 1;
  bool chosen = false;
  ModalScreen choice;
  choice.screenshot = deck_.saveScreenshot;
  choice.close = deck_.CloseQuestion();
  choice.shown = [this] { deck_.AskIfClosed(); };
  choice.input = [&](const SDL_Event& e) {
    if (e.type == SDL_QUIT) closeAsked_ = true;
    if (chosen) return Go::On;
    if (IsUp(e)) {
      category = duel::PreviousCategory(category);
    } else if (IsDown(e)) {
      category = duel::NextCategory(category);
    } else if (IsSelect(e)) {
      entries_[k].category = category;
      chosen = true;
    }
    return chosen ? Go::Leave : Go::On;
  };
  choice.frame = [&] {
    deck_.DrawCard(kChoiceCardX, kBigCardY, entries_[k].card, kAllValues);
    deck_.DrawHighlight(kChoiceCardX, kBigCardY, category);
    return Go::On;
  };
  RunPaced(choice);
}

// Pairing k on show until B; a close is asked or remembered as in the choice. Every pending
// event is taken, so a second B in the same batch cannot reach the result screen and close it
// unseen after the last pairing.
void TenCardBattle::ComparePairing(int k) {
  const TenCardEntry& mine = entries_[k];
  const TenCardEntry& other = entries_[k + kTenCardHand];
  ModalScreen pairing;
  pairing.screenshot = deck_.saveScreenshot;
  pairing.close = deck_.CloseQuestion();
  pairing.shown = [this] { deck_.AskIfClosed(); };
  pairing.input = [this](const SDL_Event& e) {
    if (e.type == SDL_QUIT) closeAsked_ = true;
    return IsSelect(e) ? Go::Leave : Go::On;
  };
  pairing.frame = [&] {
    deck_.DrawCard(kPlayerCardX, kBigCardY, mine.card, kAllValues);
    deck_.DrawCard(kOtherCardX, kBigCardY, other.card, kAllValues);
    deck_.DrawHighlight(kPlayerCardX, kBigCardY, mine.category);
    deck_.DrawHighlight(kOtherCardX, kBigCardY, mine.category);
    return Go::On;
  };
  RunPaced(pairing);
}

void TenCardBattle::PlayPlayerCards() {
  PacedTableFrame(0);
  platform::Delay(kFirstPauseMs);
  Shuffle(kStackTopY);
  platform::Delay(kAfterShuffleMs);
  Deal(0, kTenCardHand);
  PacedTableFrame(kTenCardHand);
  platform::Delay(kAfterDealMs);
  for (int k = 0; k < kTenCardHand && !ProgramEnding(); ++k) {
    ShowTable(kTenCardHand);
    TurnOver(k);
    ChooseCategory(k);
  }
}

void TenCardBattle::PlayOtherCards() {
  PacedTableFrame(kTenCardHand);
  platform::Delay(kBeforeStackMoveMs);
  while (stackY_ < kStackBottomY) {
    const Uint32 frameStart = platform::Ticks();
    deck_.DropEvents();
    stackY_ += kStackStepY;
    ShowTable(kTenCardHand);
    deck_.PaceFrame(frameStart, frameMs_);
  }
  platform::Delay(kAfterStackMoveMs);
  Deal(kTenCardHand, kTenCardEntries);
  playerPoints_ = 0;
  otherPoints_ = 0;
}

void TenCardBattle::CompareAll() {
  for (int k = 0; k < kTenCardHand && !ProgramEnding(); ++k) {
    ShowTable(kTenCardEntries);
    TurnOver(k + kTenCardHand);
    deck_.ScoreBattle(entries_[k].category, entries_[k].card, entries_[k + kTenCardHand].card, playerPoints_,
                      otherPoints_);
    ComparePairing(k);
  }
}

void TenCardBattle::Run() {
  last_ = platform::Ticks();
  for (int k = 0; k < kTenCardHand; ++k) {
    slots_[k] = {kSlotX + kSlotStepX * k, kPlayerRowY, kSlotStartX, kPlayerRowY, kFaceDown};
    slots_[k + kTenCardHand] = {kSlotX + kSlotStepX * k, kOtherRowY, kSlotStartX, kOtherRowY, kFaceDown};
  }
  DrawTenCards(entries_, deck_.random);

  // The game is played inside the result screen's first frame, as its events come first.
  ModalScreen result;
  result.screenshot = deck_.saveScreenshot;
  result.close = deck_.CloseQuestion();
  result.input = [this](const SDL_Event& e) { return ResultInput(e); };
  result.frame = [this] { return ResultFrame(); };
  result.shown = [this] {
    deck_.AskIfClosed();
    // On the handheld the result screen is the first place the game can be left: a close seen
    // before is asked now, and Yes leaves the duel.
    if (!closeAsked_) return;
    closeAsked_ = false;
    leave_ = deck_.AskYesNo(kQuitQuestion);
  };
  RunPaced(result);
}

Go TenCardBattle::ResultFrame() {
  DrawTable();
  if (!played_) {
    // Yes to the quit question while a card waits ends the program: nothing more is played.
    PlayPlayerCards();
    if (ProgramEnding()) return Go::LeaveNow;
    PlayOtherCards();
    CompareAll();
    played_ = true;
  }
  char line[64];
  FormatTenCardResult(line, sizeof line, playerPoints_, otherPoints_);
  DrawFontText(deck_.screen, deck_.font, kResultX, kResultY, line);
  DrawSlotsAtTargets(0, kTenCardEntries);
  return leave_ ? Go::Leave : Go::On;
}

}  // namespace

void DrawTenCards(TenCardEntry (&entries)[kTenCardEntries], platform::RandomSource& random) {
  for (TenCardEntry& entry : entries) entry = TenCardEntry{};
  for (TenCardEntry& entry : entries) {
    for (;;) {
      const int32_t r = random.Next() % Deck::kCardCount;
      bool clash = false;
      for (const TenCardEntry& other : entries) clash = clash || other.card == r;
      if (clash) continue;
      entry.card = r;
      break;
    }
  }
}

void FormatTenCardResult(char* out, size_t size, int16_t playerPoints, int16_t otherPoints) {
  if (playerPoints > otherPoints) {
    std::snprintf(out, size, "You won with %d to %d points.", playerPoints, otherPoints);
  } else if (playerPoints < otherPoints) {
    std::snprintf(out, size, "You lost with %d to %d points.", playerPoints, otherPoints);
  } else {
    std::snprintf(out, size, "A draw with %d to %d points.", playerPoints, playerPoints);
  }
}

void Deck::ScoreBattle(int category, int playerCard, int otherCard, int16_t& playerPoints,
                            int16_t& otherPoints) const {
  if (CompareCards(category, playerCard, otherCard)) {
    ++playerPoints;
  } else {
    ++otherPoints;
  }
}

void Deck::PlayTenCardBattle() {
  TenCardBattle game(*this);
  game.Run();
  AskIfClosed();  // a close the last animation took is not carried into the next duel
}

}  // namespace brenvik
