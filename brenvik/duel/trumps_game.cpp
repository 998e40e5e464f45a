// "Trumps" against the CPU: shuffle and split the deck, then battle card against card until one
// hand is down to minCards.
#include <cstdio>
#include <utility>

#include "brenvik/duel/hand.h"
#include "brenvik/duel/deck.h"
#include "brenvik/duel/duel_input.h"
#include "brenvik/kit/drawing.h"
#include "brenvik/kit/screen_runner.h"
#include "platform/platform.h"

namespace brenvik {

namespace {

constexpr int kHandSize = Deck::kCardCount / 2;
constexpr int kShuffleSwaps = 500;
constexpr int kShuffleCycles = 4;
constexpr Uint32 kAfterShuffleMs = 250;
constexpr Uint32 kCpuThinkMs = 2000;
constexpr Uint32 kBattleShownMs = 2000;
constexpr Uint32 kBeforeEndMs = 500;
constexpr Uint32 kEndShownMs = 4000;
constexpr int kCpuChoiceCount = 3;

constexpr int kCpuStackX = 28, kPlayerStackX = 270, kStackY = 12;
constexpr int kCpuCountX = 60, kPlayerCountX = 242, kStatusX = 125, kTopTextY = 14;
constexpr int kCpuCardX = 6, kPlayerCardX = 158, kCardY = 16;
constexpr int kAllValues = 0;
constexpr int kCardBack = -1;

enum Turn { kPlayerTurn = 0, kCpuTurn = 1 };

// One game's state; the hands free their cards when it ends, however it ends.
class TrumpsGame {
 public:
  explicit TrumpsGame(Deck& deck) : deck_(deck) {}
  void Run();

 private:
  Go Input(const SDL_Event& e);
  Go Frame();
  void DrawTable();
  void DrawCounts();
  void Status(const char* text) { Text(kStatusX, kTopTextY, text); }
  void Text(int x, int y, const char* text) { DrawFontText(deck_.screen, deck_.font, x, y, text); }
  // Both cards open on the table, the CPU's showing only the category, and the frames on it.
  void DrawShowdown(int category);
  void ResolveBattle(int category);
  void PlayCpuTurn();
  void EndScreen();

  Deck& deck_;
  Hand player_, cpu_;
  int turn_ = kPlayerTurn;
  int selected_ = 1;
  bool selectRequest_ = false;
  bool leave_ = false;
  bool gameOver_ = false;
  Uint32 last_ = 0;
};

Go TrumpsGame::Input(const SDL_Event& e) {
  if (IsUp(e)) {
    selected_ = duel::PreviousCategory(selected_);
  } else if (IsDown(e)) {
    selected_ = duel::NextCategory(selected_);
  } else if (IsSelect(e)) {
    selectRequest_ = true;
  } else if (IsButtonDown(e, platform::kStart) || IsKeyDown(e, SDLK_RETURN)) {
    if (deck_.AskYesNo("Do you want to leave the game?")) leave_ = true;
  } else if (e.type == SDL_QUIT) {
    leave_ = true;  // the handheld's close (a PC's asks the quit question)
  }
  return Go::On;
}

void TrumpsGame::DrawTable() {
  BlitAt(deck_.tableBackground, deck_.screen, 0, 0);
  BlitPart(deck_.stackStrip, 0, 0, Deck::kStackW, Deck::kStackH, deck_.screen, kCpuStackX, kStackY);
  BlitPart(deck_.stackStrip, 0, 0, Deck::kStackW, Deck::kStackH, deck_.screen, kPlayerStackX, kStackY);
}

void TrumpsGame::DrawCounts() {
  char text[16];
  std::snprintf(text, sizeof text, "%d", cpu_.Count());
  Text(kCpuCountX, kTopTextY, text);
  std::snprintf(text, sizeof text, "%d", player_.Count());
  Text(kPlayerCountX, kTopTextY, text);
}

void TrumpsGame::DrawShowdown(int category) {
  deck_.DrawCard(kCpuCardX, kCardY, cpu_.Current(), category);
  deck_.DrawCard(kPlayerCardX, kCardY, player_.Current(), kAllValues);
  deck_.DrawHighlight(kCpuCardX, kCardY, category);
  deck_.DrawHighlight(kPlayerCardX, kCardY, category);
}

void TrumpsGame::ResolveBattle(int category) {
  const bool playerWins = deck_.CompareCards(category, player_.Current(), cpu_.Current());
  Status(playerWins ? "You won" : "CPU won");
  Hand& winner = playerWins ? player_ : cpu_;
  Hand& loser = playerWins ? cpu_ : player_;
  winner.InsertBeforeCursor(loser.Current());
  loser.EraseCursor();
  if (loser.Count() <= deck_.minCards) gameOver_ = true;
  turn_ = playerWins ? kPlayerTurn : kCpuTurn;
  platform::Flip(deck_.screen);
  platform::Delay(kBattleShownMs);
  player_.StepBack();
  cpu_.StepBack();
}

void TrumpsGame::PlayCpuTurn() {
  Status("CPU turn");
  deck_.DrawCard(kCpuCardX, kCardY, kCardBack, kAllValues);
  platform::Flip(deck_.screen);
  platform::Delay(kCpuThinkMs);
  DrawTable();
  const int category = deck_.cards[cpu_.Current()].cpuChoices[deck_.random.Next() % kCpuChoiceCount];
  DrawShowdown(category);
  DrawCounts();
  ResolveBattle(category);
}

void TrumpsGame::EndScreen() {
  platform::Flip(deck_.screen);
  platform::Delay(kBeforeEndMs);
  DrawTable();
  Status(player_.Count() < cpu_.Count() ? "You lost!" : "You won!");
  platform::Flip(deck_.screen);
  platform::Delay(kEndShownMs);
}

void TrumpsGame::Run() {
  last_ = platform::Ticks();
  turn_ = deck_.ShuffleDeal();
  for (int i = 0; i < kHandSize; ++i) player_.PushBack(deck_.dealOrder[i]);
  for (int i = kHandSize; i < Deck::kCardCount; ++i) cpu_.PushBack(deck_.dealOrder[i]);

  DrawTable();
  deck_.ShuffleAnimation(kCpuStackX, kStackY, kShuffleCycles, duel::kTableRed, duel::kTableGreen, duel::kTableBlue);
  platform::Delay(kAfterShuffleMs);
  deck_.ShuffleAnimation(kPlayerStackX, kStackY, kShuffleCycles, duel::kTableRed, duel::kTableGreen, duel::kTableBlue);
  platform::Delay(kAfterShuffleMs);

  ModalScreen table;
  table.screenshot = deck_.saveScreenshot;
  table.close = deck_.CloseQuestion();
  table.input = [this](const SDL_Event& e) { return Input(e); };
  table.frame = [this] { return Frame(); };
  table.shown = [this] { deck_.AskIfClosed(); };
  RunScreen(deck_.screen, Pace::SinceLast(&last_, kMenuFrameMs), table);
}

// One frame of the table: the CPU's turn or the player's, and the end of the game.
Go TrumpsGame::Frame() {
  DrawTable();
  DrawCounts();
  deck_.DrawCard(kPlayerCardX, kCardY, player_.Current(), kAllValues);
  const bool beganWithCpu = turn_ == kCpuTurn;
  if (beganWithCpu) PlayCpuTurn();
  // A CPU battle that the player won goes straight on to the player's turn in the same frame,
  // over the battle's picture; a pending select request is played at once, even when that
  // battle has just ended the game (kept on purpose: game over is looked at only below).
  if (turn_ == kPlayerTurn) {
    if (!beganWithCpu) {
      Status("Your turn");
      deck_.DrawCard(kCpuCardX, kCardY, kCardBack, kAllValues);
    }
    deck_.DrawCard(kPlayerCardX, kCardY, player_.Current(), kAllValues);
    deck_.DrawHighlight(kPlayerCardX, kCardY, selected_);
    if (selectRequest_) {
      DrawTable();
      DrawCounts();
      DrawShowdown(selected_);
      ResolveBattle(selected_);
      selectRequest_ = false;
    }
  }
  if (gameOver_) {
    EndScreen();
    return Go::LeaveNow;
  }
  return leave_ ? Go::Leave : Go::On;
}

}  // namespace

int Deck::ShuffleDeal() {
  const int turn = random.Next() & 1;
  for (int i = 0; i < kCardCount; ++i) dealOrder[i] = i;
  for (int n = 0; n < kShuffleSwaps; ++n) {
    const int a = random.Next() % kCardCount;
    const int b = random.Next() % kCardCount;
    std::swap(dealOrder[a], dealOrder[b]);
  }
  return turn;
}

void Deck::PlayTrumps() {
  TrumpsGame game(*this);
  game.Run();
  AskIfClosed();  // a close the last animation took is not carried into the next duel
}

}  // namespace brenvik
