// The screen kit: text, the Yes/No dialog, the message box, frame presentation, screenshots.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "brenvik/game.h"
#include "brenvik/kit/drawing.h"
#include "tests/brenvik/fixture.h"

using namespace brenvik;  // the game under test

namespace {

using brenvik_test::ButtonAt;
using brenvik_test::ClearScreen;
using brenvik_test::BrenvikGameTest;
using brenvik_test::GlyphShown;
using brenvik_test::PixelAt;
using brenvik_test::QuitAt;
using brenvik_test::SameColour;
using brenvik_test::Script;
using brenvik_test::Tap;
using brenvik_test::TapKey;
using brenvik_test::TextShown;

// The blue background makes stray drawing visible: a cell that must stay empty is checked pixel by
// pixel against blue, while the letters on either side are compared with the font picture.
TEST_F(BrenvikGameTest, DrawTextStepsEightPixelsAndNeverDrawsTheAtSign) {
  ClearScreen(Screen(), 0, 0, 255);
  game.Display().DrawText(0, 0, "a@b");
  EXPECT_TRUE(GlyphShown(Screen(), Pictures()[Picture::Font], 'a', 0, 0));
  EXPECT_TRUE(GlyphShown(Screen(), Pictures()[Picture::Font], 'b', 16, 0));
  // With 'a' at 0 and eight pixels a character, '@' owns columns 8 to 15, so 'b' lands at 16. The
  // whole 8x8 cell between them must still be background.
  for (int y = 0; y < 8; ++y) {
    for (int x = 8; x < 16; ++x) EXPECT_TRUE(SameColour(PixelAt(Screen(), x, y), SDL_Color{0, 0, 255, 0}));
  }
  // Characters outside 32..126 fall outside the strip: nothing drawn, but the step is kept.
  ClearScreen(Screen(), 0, 0, 255);
  // The literal is split because a hex escape takes every hex digit that follows, and 'c' is one:
  // "\x1fc" would be a single escape. 0x7f is 127 and 0x1f is 31, the values just outside either
  // end of the range. Two skipped characters move 'c' from 100 to 116.
  game.Display().DrawText(100, 50, "\x7f\x1f" "c");
  EXPECT_TRUE(GlyphShown(Screen(), Pictures()[Picture::Font], 'c', 116, 50));
  for (int x = 100; x < 116; ++x) EXPECT_TRUE(SameColour(PixelAt(Screen(), x, 53), SDL_Color{0, 0, 255, 0}));
}

// One dialog run: the input is scripted by frame number, and expected is what AskYesNo must return
// for it.
struct AnswerCase {
  const char* name;
  std::vector<platform::ScriptStep> input;
  bool expected;
};

// The parameter is an index into AnswerCases(), not the case itself.
class BrenvikAskYesNoTest : public BrenvikGameTest, public testing::WithParamInterface<int> {};

const std::vector<AnswerCase>& AnswerCases() {
  using platform::kB;
  using platform::kLeft;
  using platform::kRight;
  // Built on the first call and kept for the whole run, so references into it stay valid. The
  // cases show that the cursor starts on Yes and wraps: one Left or one Right reaches No, and two
  // Lefts come back to Yes.
  static const std::vector<AnswerCase> cases = {
      {"B at once", Tap(1, kB), true},
      {"Left then B", {ButtonAt(1, kLeft, true), ButtonAt(1, kLeft, false), ButtonAt(2, kB, true)}, false},
      {"Right then B", {ButtonAt(1, kRight, true), ButtonAt(1, kRight, false), ButtonAt(2, kB, true)}, false},
      {"Left twice then B",
       {ButtonAt(1, kLeft, true), ButtonAt(1, kLeft, false), ButtonAt(2, kLeft, true), ButtonAt(2, kLeft, false),
        ButtonAt(3, kB, true)},
       true},
      {"Return ignored, then Space", {TapKey(1, SDLK_RETURN)[0], TapKey(1, SDLK_RETURN)[1], TapKey(3, SDLK_SPACE)[0]}, true},
      // A PC asks the quit question over it: its No returns here, its Yes ends the program and
      // answers this one No (the handheld's close answers No at once).
      {"quit event, No to the quit question, then B", {QuitAt(1), ButtonAt(3, kRight, true), ButtonAt(4, kB, true),
       ButtonAt(6, kB, false), ButtonAt(7, kB, true)}, !platform::IsHandheld()},
      {"quit event, Yes to the quit question", {QuitAt(1), ButtonAt(3, kB, true)}, false},
  };
  return cases;
}

TEST_P(BrenvikAskYesNoTest, Answers) {
  const AnswerCase& c = AnswerCases()[GetParam()];
  SCOPED_TRACE(c.name);
  platform::AddScript(c.input);
  EXPECT_EQ(game.Display().AskYesNo("Do you want to buy this item?"), c.expected);
}

// The end of Range is exclusive: 0 to 6 covers the seven cases. A case added to the table runs
// only if this end is raised too, and an end beyond the table's size would index past the vector.
INSTANTIATE_TEST_SUITE_P(Brenvik, BrenvikAskYesNoTest, testing::Range(0, 7));

TEST_F(BrenvikGameTest, AskYesNoDrawsTheQuestionAndMovesTheCursor) {
  // One entry per flip, true when the cursor stands at No.
  std::vector<bool> cursorOnNo;
  platform::SetFrameHook([&](SDL_Surface* s, int) {
    EXPECT_TRUE(TextShown(s, Pictures()[Picture::Font], "Do you?", 12, 200));
    EXPECT_TRUE(TextShown(s, Pictures()[Picture::Font], "Yes", 35, 220));
    EXPECT_TRUE(TextShown(s, Pictures()[Picture::Font], "No", 115, 220));
    // The hand's red cuff sits at the cursor's left edge.
    const bool atNo = SameColour(PixelAt(s, 92 + 1, 216 + 8), PixelAt(Pictures()[Picture::Cursor], 17, 24));
    cursorOnNo.push_back(atNo);
  });
  // Right comes at frame 2 and B at frame 4, so the first frame still shows the cursor on Yes and
  // the last one shows it on No.
  Script({Tap(2, platform::kRight), Tap(4, platform::kB)});
  EXPECT_FALSE(game.Display().AskYesNo("Do you?"));
  // The hook refers to the local vector, so it must not be called after the test returns.
  platform::SetFrameHook(nullptr);
  // An assertion that stops the test here, since the lines below index the vector.
  ASSERT_GE(cursorOnNo.size(), 3u);
  EXPECT_FALSE(cursorOnNo[0]);
  EXPECT_TRUE(cursorOnNo.back());
}

// The quit question's answer to a close comes after one more frame: Yes on a PC, No on the handheld.
TEST_F(BrenvikGameTest, TheQuitQuestionAnswersACloseAfterOneMoreFrame) {
  Script({{QuitAt(3)}});
  EXPECT_EQ(game.Display().AskToClose(), !platform::IsHandheld());
  EXPECT_EQ(platform::FramesShown(), 4);
}

// A close on the message asks the quit question (see quit_question_test.cpp).
TEST_F(BrenvikGameTest, ShowMessageClosesOnlyOnBOrSpace) {
  const std::vector<std::vector<platform::ScriptStep>> closers = {Tap(6, platform::kB), TapKey(6, SDLK_SPACE)};
  for (const auto& closer : closers) {
    platform::Options o = platform::CurrentOptions();
    // Configuring again with the same options restarts the frame count; without it the second
    // closer's frame numbers and the expected 7 would not hold.
    platform::Configure(o);
    // Return and Y come first and must be ignored.
    Script({TapKey(1, SDLK_RETURN), Tap(2, platform::kY), Tap(3, platform::kA), closer});
    game.Display().ShowMessage("You don't own a card deck.");
    // The closer comes at frame 6 and one more frame is shown, as in the other dialogs. Had
    // Return, Y or A closed the message, the count would be lower.
    EXPECT_EQ(platform::FramesShown(), 7);
    EXPECT_TRUE(TextShown(Screen(), Pictures()[Picture::Font], "You don't own a card deck.", 12, 200));
  }
}

TEST_F(BrenvikGameTest, FlipAndWaitFrameEndsTheFrameOnTimeNeverEarly) {
  const Uint32 start = platform::Ticks();
  // Stands for 5 ms of work within the frame: the call has to wait about 25 more to reach 30.
  platform::AdvanceClock(5);
  FlipAndWaitFrame(Screen(), start, 30);
  const Uint32 end = platform::Ticks();
  EXPECT_GE(end - start, 30u);
  EXPECT_LE(end - start, 32u);
  EXPECT_EQ(platform::FramesShown(), 1);
  // A frame that is already over only flips.
  const Uint32 late = platform::Ticks();
  platform::AdvanceClock(100);
  FlipAndWaitFrame(Screen(), late, 30);
  // 100 ms is already past the 30 ms frame, so any waiting would make the difference larger than
  // 100.
  EXPECT_EQ(platform::Ticks() - late, 100u);
}

TEST_F(BrenvikGameTest, TwoScreenshotsWriteNumberedFilesAndLines) {
  brenvik_test::ScratchDir dir;
  testing::internal::CaptureStdout();
  game.Display().SaveScreenshot();
  game.Display().SaveScreenshot();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "screen1.bmp saved!\nscreen2.bmp saved!\n");
  for (const char* name : {"screen1.bmp", "screen2.bmp"}) {
    // Loading the file back shows that it is a complete BMP of the screen's size. The loaded
    // surface belongs to the caller, hence the free below.
    SDL_Surface* shot = SDL_LoadBMP(name);
    ASSERT_NE(shot, nullptr) << name;
    EXPECT_EQ(shot->w, 320);
    EXPECT_EQ(shot->h, 240);
    SDL_FreeSurface(shot);
  }
  EXPECT_FALSE(std::filesystem::exists("screen3.bmp"));
}

TEST_F(BrenvikGameTest, ScreenshotsNeverReplaceOnesAlreadyThere) {
  brenvik_test::ScratchDir dir;
  // Files of other names (or numbers too long to be ours) do not count.
  for (const char* name : {"screen2.bmp", "screen7.bmp", "screen.bmp", "screenx.bmp", "screen3.png",
                           "screen99999999999.bmp"}) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // first screenshot looks at the directory.
    std::ofstream(name) << "kept";
  }
  testing::internal::CaptureStdout();
  game.Display().SaveScreenshot();
  game.Display().SaveScreenshot();
  // Numbering goes on from the highest number present, not from the first gap: with 2 and 7 there,
  // the next are 8 and 9, and the free number 1 stays unused.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "screen8.bmp saved!\nscreen9.bmp saved!\n");
  for (const char* name : {"screen2.bmp", "screen7.bmp"}) {
    std::ifstream in(name);
    std::string content;
    in >> content;
    // A BMP begins with "BM", so an overwritten file could not read back as "kept".
    EXPECT_EQ(content, "kept") << name;
  }
  EXPECT_TRUE(std::filesystem::exists("screen9.bmp"));
  EXPECT_FALSE(std::filesystem::exists("screen1.bmp"));
}

TEST_F(BrenvikGameTest, ScreenshotKeyInsideTheDialog) {
  brenvik_test::ScratchDir dir;
  // S at frame 1 takes the picture without answering the question; B at frame 2 then answers Yes.
  Script({TapKey(1, SDLK_s), Tap(2, platform::kB)});
  testing::internal::CaptureStdout();
  EXPECT_TRUE(game.Display().AskYesNo("Sure?"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "screen1.bmp saved!\n");
  EXPECT_TRUE(std::filesystem::exists("screen1.bmp"));
}

TEST_F(BrenvikGameTest, ScreenshotKeyOnTheSplash) {
  brenvik_test::ScratchDir dir;
  Script({TapKey(1, SDLK_s), TapKey(3, SDLK_RETURN)});
  testing::internal::CaptureStdout();
  game.ShowSplash();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "screen1.bmp saved!\n");
  EXPECT_TRUE(std::filesystem::exists("screen1.bmp"));
  // Return at frame 3 gives four frames; a splash ended by S at frame 1 would have shown fewer.
  EXPECT_EQ(platform::FramesShown(), 4) << "S does not end the splash";
}

TEST_F(BrenvikGameTest, MoneyOfAnyValueStaysOnTheScreen) {
  struct Case {
    double money;
    const char* text;
    int x;
  };
  // Up to eight characters the line starts at 252. A longer one starts further left so that it
  // ends at 316: nine characters at 316 - 72 = 244, ten at 316 - 80 = 236. The largest amounts
  // switch to exponent form, which keeps their length bounded.
  const Case cases[] = {
      {10.0, "10.00$", 252},
      {-5.0, "-5.00$", 252},
      {12345.67, "12345.67$", 244},  // longer lines end where an 8-character one does
      {123456789.5, "1.235e+08$", 236},
      {1e300, "1e+300$", 252},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Clearing for each case keeps the previous, perhaps longer, line from showing beside this
    // one.
    ClearScreen(Screen(), 0, 0, 0);
    game.Player().money = c.money;
    game.Display().DrawMoneyLine(game.Player().money);
    EXPECT_TRUE(TextShown(Screen(), Pictures()[Picture::Font], c.text, c.x, 220));
    // Eight pixels a character: "12345.67$" ends at 244 + 72 = 316, within the 320 of the screen.
    EXPECT_LE(c.x + 8 * static_cast<int>(std::string(c.text).size()), 320);
  }
}

TEST_F(BrenvikGameTest, MoneyLineHasTwoDecimalsAndADollar) {
  ClearScreen(Screen(), 0, 0, 0);
  // In binary this difference is slightly below 0.1, so the line must round it to 0.10 and not cut
  // it to 0.09.
  game.Player().money = 10.0 - 9.9;
  game.Display().DrawMoneyLine(game.Player().money);
  EXPECT_TRUE(TextShown(Screen(), Pictures()[Picture::Font], "0.10$", 252, 220));
}

}  // namespace
