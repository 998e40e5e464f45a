// Input scripts: parsing, and delivery at the flip or time they name.
#include <gtest/gtest.h>

#include <iterator>

#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/pc_only.h"

namespace {

using platform::ScriptStep;

TEST(Script, ParsesEveryKindOfLine) {
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(platform::ParseScript("# comment\n\n3f button A down\n1500ms key return up\n"
                                    "7f tap start\n9f button 16 up\n12f quit\n",
                                    &steps, &error))
      << error;
  ASSERT_EQ(steps.size(), 6u);
  EXPECT_EQ(steps[0].when, ScriptStep::When::Frame);
  EXPECT_EQ(steps[0].at, 3u);
  EXPECT_EQ(steps[0].kind, ScriptStep::Kind::Button);
  EXPECT_EQ(steps[0].code, platform::kA);
  EXPECT_TRUE(steps[0].down);
  EXPECT_EQ(steps[1].when, ScriptStep::When::Ms);
  EXPECT_EQ(steps[1].at, 1500u);
  EXPECT_EQ(steps[1].kind, ScriptStep::Kind::Key);
  EXPECT_EQ(steps[1].code, SDLK_RETURN);
  EXPECT_FALSE(steps[1].down);
  EXPECT_EQ(steps[2].code, platform::kStart);  // a tap is a press...
  EXPECT_TRUE(steps[2].down);
  EXPECT_EQ(steps[3].at, 9u);                  // ...and a release two flips later
  EXPECT_FALSE(steps[3].down);
  EXPECT_EQ(steps[4].code, platform::kVolUp);
  EXPECT_EQ(steps[5].kind, ScriptStep::Kind::Quit);
}

TEST(Script, NamesTheLineOfAMistake) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"x button A down", "line 1: expected a time like 12f or 1500ms"},
      {"3f\n", "line 1: expected button, key, tap or quit"},
      {"3f button\n", "line 1: expected a button or key name"},
      {"3f jump A down", "line 1: expected button, key, tap or quit"},
      {"\n3f button Q down", "line 2: unknown button Q"},
      {"3f button 19 down", "line 1: unknown button 19"},
      {"3f key nosuchkey down", "line 1: unknown key nosuchkey"},
      {"3f button A sideways", "line 1: expected down or up"},
      {"3f quit now", "line 1: unexpected words after quit"},
      {"3s button A down", "line 1: expected a time like 12f or 1500ms"},
  };
  for (const auto& c : cases) {
    std::vector<ScriptStep> steps;
    std::string error;
    EXPECT_FALSE(platform::ParseScript(c.text, &steps, &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(Script, StepsArriveOnceTheirFlipOrTimeHasCome) {
  platform::Options o;
  o.virtualClock = true;
  o.scale = 1;
  platform::Configure(o);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0);
  SDL_Surface* screen = platform::SetVideoMode(320, 240, 16, 0);
  platform::Pad* pad = platform::OpenPad(0);
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(platform::ParseScript("2f button B down\n100ms button B up\n", &steps, &error));
  platform::AddScript(steps);

  SDL_Event e;
  platform::Flip(screen);
  EXPECT_EQ(platform::PollEvent(&e), 0);
  platform::Flip(screen);
  ASSERT_EQ(platform::PollEvent(&e), 1);
  EXPECT_EQ(e.type, SDL_JOYBUTTONDOWN);
  EXPECT_EQ(e.jbutton.button, platform::kB);
  EXPECT_TRUE(platform::PadButton(pad, platform::kB));
  platform::Delay(99);
  EXPECT_EQ(platform::PollEvent(&e), 0);
  platform::Delay(1);
  ASSERT_EQ(platform::PollEvent(&e), 1);
  EXPECT_EQ(e.type, SDL_JOYBUTTONUP);
  EXPECT_FALSE(platform::PadButton(pad, platform::kB));
  platform::Quit();
}

// A press whose down and up fall within one frame (synthetic input, a remote desktop) reads as
// held for that frame and no longer; a press that lasts is held until its release.
TEST(Script, APressShorterThanAFrameIsHeldForThatFrame) {
  platform::Options o;
  o.virtualClock = true;
  o.scale = 1;
  platform::Configure(o);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0);
  SDL_Surface* screen = platform::SetVideoMode(320, 240, 16, 0);
  platform::Pad* pad = platform::OpenPad(0);
  std::vector<ScriptStep> steps;
  std::string error;
  // The handheld has no keyboard: there the second short press is the stick's own.
  const std::string secondPress =
      platform::IsHandheld() ? "2f button DOWN down\n2f button DOWN up\n" : "2f key down down\n2f key down up\n";
  ASSERT_TRUE(platform::ParseScript("1f button A down\n1f button A up\n" + secondPress +
                                        "3f button B down\n4f button B up\n",
                                    &steps, &error))
      << error;
  platform::AddScript(steps);
  struct Frame {
    bool a, down, b;
  };
  const Frame expected[] = {{false, false, false}, {true, false, false}, {false, true, false},
                            {false, false, true},  {false, false, false}, {false, false, false}};
  for (int frame = 0; frame < 6; ++frame) {
    platform::UpdatePads();  // the game's read of its pads, once a frame
    EXPECT_EQ(platform::PadButton(pad, platform::kA), expected[frame].a) << "frame " << frame;
    EXPECT_EQ(platform::PadButton(pad, platform::kDown), expected[frame].down) << "frame " << frame;
    EXPECT_EQ(platform::PadButton(pad, platform::kB), expected[frame].b) << "frame " << frame;
    platform::Flip(screen);
  }
  platform::Quit();
}

// The key table holds such a key over too, for games that read it once a frame after taking their
// input by pads or by events: down for the frame its press and release fell in and no longer, while
// a key held across frames reads as down until its release.
TEST(Script, AKeyShorterThanAFrameIsDownForThatFrame) {
  SKIP_ON_HANDHELD("no keyboard");
  const struct {
    const char* name;
    void (*takeInput)();
  } readers[] = {{"pads", platform::UpdatePads}, {"events", platform::DrainEvents}};
  for (const auto& reader : readers) {
    SCOPED_TRACE(reader.name);
    platform::Options o;
    o.virtualClock = true;
    o.scale = 1;
    o.keys = platform::KeyMode::ArrowsOnly;  // the arrows play the pad, the letters stay keys
    platform::Configure(o);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0);
    SDL_Surface* screen = platform::SetVideoMode(320, 240, 16, 0);
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(
        platform::ParseScript("1f key e down\n1f key e up\n2f key down down\n2f key down up\n"
                              "3f key f down\n5f key f up\n",
                              &steps, &error))
        << error;
    platform::AddScript(steps);
    struct Frame {
      bool e, down, f;
    };
    const Frame expected[] = {{false, false, false}, {true, false, false},  {false, true, false}, {false, false, true},
                              {false, false, true},  {false, false, false}, {false, false, false}};
    for (int frame = 0; frame < static_cast<int>(std::size(expected)); ++frame) {
      reader.takeInput();
      const Uint8* keys = platform::GetKeyState(nullptr);
      EXPECT_EQ(keys[SDLK_e] != 0, expected[frame].e) << "frame " << frame;
      EXPECT_EQ(keys[SDLK_DOWN] != 0, expected[frame].down) << "frame " << frame;
      EXPECT_EQ(keys[SDLK_f] != 0, expected[frame].f) << "frame " << frame;
      platform::Flip(screen);
    }
    platform::Quit();
  }
}

}  // namespace
