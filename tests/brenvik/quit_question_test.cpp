// Escape and the window's close button on a PC, screen by screen: each asks "Do you really want
// to quit?" over itself, No stays there, and Yes (or a second Escape or close while it is asked)
// ends the program: every screen leaves at once, and nothing more is shown.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "brenvik/duel/duel_launcher.h"
#include "brenvik/game.h"
#include "brenvik/kit/screen_runner.h"
#include "brenvik/kit/yes_no.h"
#include "tests/brenvik/fixture.h"
#include "tests/pc_only.h"

using namespace brenvik;  // the game under test

namespace {

using brenvik_test::BrenvikGameTest;
using brenvik_test::PixelAt;
using brenvik_test::Press;
using brenvik_test::PressKey;
using brenvik_test::SameColour;
using brenvik_test::TextShown;
using brenvik_test::TextWatch;

// How the quit question is raised, and answered once it is on screen.
enum class Input { Escape, Close, No, Yes };

void Push(Input input) {
  switch (input) {
    case Input::Escape: PressKey(SDLK_ESCAPE); break;
    case Input::Close: platform::PushQuit(); break;
    case Input::No: Press(platform::kRight); Press(platform::kB); break;  // the cursor starts on Yes
    case Input::Yes: Press(platform::kB); break;
  }
}

// A run of one screen: the question is raised after the first frame and then whenever it is not
// shown, and answered with the next answer each time it appears.
struct Ask {
  int raisedAt;  // the frame after which it was raised
  int shownAt;   // the first frame that showed it
};
struct Outcome {
  std::vector<Ask> asks;
  int lastAnswerAt = 0;
  int frames = 0;         // every frame shown
  int quietAfterNo = 0;   // frames without the question between a No and the next raise
  bool overTheCard = false;  // "10 Card Battle": the first question came over a card that waits
  bool runaway = false;
};

constexpr int kStillAfterNo = 3;  // frames the screen is watched after a No before the next raise
constexpr int kMostFrames = 4000;

class BrenvikQuitQuestionTest : public BrenvikGameTest {
 protected:
  Outcome Drive(Input raise, std::deque<Input> answers, const std::function<void()>& open) {
    Outcome out;
    bool waiting = false;  // raised, not yet shown
    int nextRaise = 1;
    platform::SetFrameHook([&](SDL_Surface* s, int frame) {
      out.frames = frame;
      if (frame > kMostFrames) {
        out.runaway = true;
        EndProgram();  // every screen leaves; the test fails below
        return;
      }
      const bool shown = TextShown(s, Pictures()[Picture::Font], kQuitQuestion, kDialogTextX, kDialogTextY);
      if (shown && waiting) {
        waiting = false;
        out.asks.push_back({nextRaise, frame});
        if (out.asks.size() == 1) {
          out.overTheCard = !SameColour(PixelAt(s, 120, 150), PixelAt(Pictures()[Picture::TableBackground], 120, 150));
        }
        if (answers.empty()) return;
        const Input answer = answers.front();
        answers.pop_front();
        Push(answer);
        out.lastAnswerAt = frame;
        nextRaise = frame + kStillAfterNo;
        return;
      }
      if (!shown && !waiting && out.lastAnswerAt > 0 && frame <= nextRaise) ++out.quietAfterNo;
      if (!shown && !waiting && frame >= nextRaise && !answers.empty()) {
        Push(raise);
        waiting = true;
        nextRaise = frame;
      }
    });
    open();
    platform::SetFrameHook(nullptr);
    return out;
  }
};

struct ScreenCase {
  const char* name;
  std::function<void(Game&)> open;
  bool duel;  // asks once the duel waits for the player, not during its animations
};

const std::vector<ScreenCase>& Screens() {
  static const std::vector<ScreenCase> screens = {
      {"splash", [](Game& g) { g.ShowSplash(); }, false},
      {"title menu", [](Game& g) { EXPECT_FALSE(g.TitleMenu()); }, false},
      {"free game menu", [](Game& g) { g.Menus().FreeGameMenu(); }, false},
      {"credits", [](Game& g) { g.Menus().Credits(); }, false},
      {"world", [](Game& g) { g.World().NewGame(); g.RunWorld(); }, false},
      {"world map", [](Game& g) { g.World().NewGame(); g.World().ShowWorldMap(); }, false},
      {"in-game menu", [](Game& g) { g.Menus().GameMenu(); }, false},
      {"rules", [](Game& g) { g.Menus().RulesScreen(); }, false},
      {"option menu", [](Game& g) { g.Menus().OptionMenu(); }, false},
      {"card shop", [](Game& g) { g.Places().CardShop(); }, false},
      {"shopkeeper's talk", [](Game& g) { g.Places().ShopTalk(); }, false},
      {"talk box", [](Game& g) { g.World().NewGame(); g.Places().TalkBox("Hello.", "", ""); }, false},
      {"notice board", [](Game& g) { g.Places().NoticeBoard(); }, false},
      {"message", [](Game& g) { g.Display().ShowMessage("You don't own a card deck."); }, false},
      {"another question", [](Game& g) { EXPECT_FALSE(g.Display().AskYesNo("Do you want to buy this item?")); }, false},
      {"map editor", [](Game& g) { g.World().NewGame(); g.Editor().Run(); }, false},
      {"deck viewer", [](Game& g) { g.Duels().PlayingEntry().deckViewer(); }, false},
      {"Trumps", [](Game& g) { g.Duels().PlayingEntry().startDuel(kDuelTrumps, true); }, true},
      {"10 Card Battle", [](Game& g) { g.Duels().PlayingEntry().startDuel(kDuelTenCardBattle, true); }, true},
  };
  return screens;
}

struct AnswerCase {
  const char* name;
  Input raise;
  std::deque<Input> answers;
  int framesAfterLast;  // the question's own last frame after a close; none after B
};

const std::vector<AnswerCase>& Answers() {
  static const std::vector<AnswerCase> answers = {
      {"Escape, No, then Escape, Yes", Input::Escape, {Input::No, Input::Yes}, 0},
      {"the close button, then Escape while asked", Input::Close, {Input::Escape}, 1},
      {"Escape, then the close button while asked", Input::Escape, {Input::Close}, 1},
  };
  return answers;
}

class BrenvikEveryScreenTest : public BrenvikQuitQuestionTest,
                               public testing::WithParamInterface<std::tuple<size_t, size_t>> {};

TEST_P(BrenvikEveryScreenTest, AsksAndYesEndsTheProgram) {
  SKIP_ON_HANDHELD("neither Escape nor the window's close button");
  const ScreenCase& screen = Screens()[std::get<0>(GetParam())];
  const AnswerCase& answer = Answers()[std::get<1>(GetParam())];
  SCOPED_TRACE(std::string(screen.name) + ": " + answer.name);
  game.Player().ownsDeck = 1;
  game.Random().Seed(4);

  const Outcome out = Drive(answer.raise, answer.answers, [&] { screen.open(game); });

  ASSERT_FALSE(out.runaway) << "the screen never left";
  EXPECT_TRUE(game.EndRequested());
  ASSERT_EQ(out.asks.size(), answer.answers.size()) << "asked once for every Escape or close";
  // Ended: no screen showed anything after the answer but the question's own closing frame.
  EXPECT_EQ(out.frames - out.lastAnswerAt, answer.framesAfterLast);
  if (answer.answers.size() > 1) {
    EXPECT_EQ(out.quietAfterNo, kStillAfterNo) << "No stays on the screen";
  }
  for (size_t i = 0; i < out.asks.size(); ++i) {
    const int delay = out.asks[i].shownAt - out.asks[i].raisedAt;
    if (!screen.duel) {
      EXPECT_EQ(delay, 1) << "ask " << i + 1 << " came at once";
    } else if (i == 0) {
      // Raised after the first frame, during the first shuffle: asked when the duel waits.
      EXPECT_GT(delay, 10) << "asked over the shuffle";
    } else {
      EXPECT_LE(delay, 3) << "ask " << i + 1 << " waited past the table's next frame";
    }
  }
  if (std::string(screen.name) == "10 Card Battle") {
    EXPECT_TRUE(out.overTheCard) << "asked before a card waited";
  }
}

INSTANTIATE_TEST_SUITE_P(Brenvik, BrenvikEveryScreenTest,
                         testing::Combine(testing::Range<size_t>(0, Screens().size()),
                                          testing::Range<size_t>(0, Answers().size())),
                         [](const testing::TestParamInfo<std::tuple<size_t, size_t>>& param) {
                           std::string name = Screens()[std::get<0>(param.param)].name;
                           name += "_" + std::to_string(std::get<1>(param.param));
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

// Yes on a screen opened from others (the option menu, from the in-game menu, from the world)
// leaves them all at once, and a screen started afterwards shows nothing.
TEST_F(BrenvikQuitQuestionTest, YesLeavesEveryScreenOnTheWayAndNoneOpensAfter) {
  SKIP_ON_HANDHELD("neither Escape nor the window's close button");
  game.World().NewGame();
  int optionFrames = 0;
  platform::SetFrameHook([&](SDL_Surface* s, int frame) {
    const bool question = TextShown(s, Pictures()[Picture::Font], kQuitQuestion, kDialogTextX, kDialogTextY);
    const bool option = TextShown(s, Pictures()[Picture::Font], "Load a game.", 12, 220);
    optionFrames += option ? 1 : 0;
    if (frame == 1) Press(platform::kX);
    if (frame >= 2 && frame <= 4) Press(platform::kDown);
    if (frame == 5) Press(platform::kB);
    if (frame == 7) PressKey(SDLK_ESCAPE);
    if (question) Press(platform::kB);
  });
  game.RunWorld();
  const int frames = platform::FramesShown();
  EXPECT_GT(optionFrames, 0) << "the option menu was not reached";
  EXPECT_EQ(frames, 8) << "the question's first frame was the last";
  EXPECT_TRUE(game.EndRequested());
  EXPECT_FALSE(game.World().QuitRequested()) << "the program ends, not only the walk";
  EXPECT_FALSE(game.TitleMenu());
  game.ShowSplash();
  EXPECT_EQ(platform::FramesShown(), frames);
  platform::SetFrameHook(nullptr);
}

// Yes to the quit question raised over another question answers that one No: nothing is bought,
// loaded or saved on the way out.
TEST_F(BrenvikQuitQuestionTest, NothingIsBoughtOnTheWayOut) {
  SKIP_ON_HANDHELD("neither Escape nor the window's close button");
  game.World().NewGame();
  TextWatch watch(Pictures()[Picture::Font], {{"Do you want to buy this item?", kDialogTextX, kDialogTextY}});
  // Buy, then the close button once its question is on screen, then Yes.
  brenvik_test::Script({brenvik_test::Tap(1, platform::kB), {brenvik_test::QuitAt(3)}, brenvik_test::Tap(4, platform::kB)});
  game.Places().CardShop();
  EXPECT_TRUE(game.EndRequested());
  EXPECT_EQ(watch.Frames("Do you want to buy this item?"), 2);
  EXPECT_EQ(platform::FramesShown(), 4);
  EXPECT_EQ(game.Player().ownsDeck, 0);
  EXPECT_DOUBLE_EQ(game.Player().money, 10.0);
}

// The question's own answers: Left and Right toggle, B answers, and on a PC a close while it is
// shown answers Yes after one more frame. Yes ends the program.
TEST_F(BrenvikQuitQuestionTest, ASecondCloseAnswersYesAfterOneMoreFrame) {
  SKIP_ON_HANDHELD("a second close that answers No");
  struct Case {
    const char* what;
    std::vector<platform::ScriptStep> steps;
    bool yes;
    int frames;
  };
  const Case cases[] = {
      {"close", {brenvik_test::QuitAt(3)}, true, 4},
      {"Escape", brenvik_test::TapKey(3, SDLK_ESCAPE), true, 4},
      {"B on Yes", brenvik_test::Tap(3, platform::kB), true, 3},
      {"Right, B", {brenvik_test::ButtonAt(2, platform::kRight, true), brenvik_test::ButtonAt(3, platform::kB, true)},
       false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::Configure(platform::CurrentOptions());
    platform::AddScript(c.steps);
    EXPECT_EQ(game.Display().AskToClose(), c.yes);
    EXPECT_EQ(game.EndRequested(), c.yes);
    EXPECT_EQ(platform::FramesShown(), c.frames);
  }
}

}  // namespace
