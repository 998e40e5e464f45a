// Leaving to the console's menu program: what the handheld would start, from where, and what a
// failure reports. The menu is a fake path in a scratch directory and the exec a recorder, so
// no program is ever started.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/platform/scratch.h"

namespace {

namespace fs = std::filesystem;

struct Launch {
  fs::path directory;
  std::string program;
  std::vector<std::string> arguments;
};

class ConsoleMenuTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = platform::CurrentConsoleMenu();
    platform::SetConsoleMenu({scratch_.string(), (scratch_ / "gp2xmenu").string()});
    auto launches = launches_;
    platform::SetExec([launches](const std::string& program, const std::vector<std::string>& arguments) {
      launches->push_back({fs::current_path(), program, arguments});
      return -1;  // as an exec that failed; the test goes on
    });
  }
  void TearDown() override {
    platform::SetConsoleMenu(saved_);
    platform::SetExec([](const std::string&, const std::vector<std::string>&) { return -1; });
  }

  fs::path start_ = fs::current_path();
  platform_test::Scratch dir_;  // goes back to start_ and is removed after the test
  fs::path scratch_ = fs::canonical(dir_.Path());
  platform::ConsoleMenu saved_;
  std::shared_ptr<std::vector<Launch>> launches_ = std::make_shared<std::vector<Launch>>();
};

TEST_F(ConsoleMenuTest, TheMenuIsStartedFromItsDirectoryInPlaceOfTheGame) {
  EXPECT_TRUE(platform::LaunchConsoleMenu()) << "an exec that returns is a failure";
  ASSERT_EQ(launches_->size(), 1u);
  const Launch& launch = launches_->front();
  EXPECT_EQ(launch.directory, scratch_);
  EXPECT_EQ(launch.program, (scratch_ / "gp2xmenu").string());
  EXPECT_EQ(launch.arguments, std::vector<std::string>{launch.program});
}

TEST_F(ConsoleMenuTest, AMissingMenuDirectoryStartsNothingAndIsAFailure) {
  platform::SetConsoleMenu({(scratch_ / "missing").string(), (scratch_ / "missing/gp2xmenu").string()});
  EXPECT_TRUE(platform::LaunchConsoleMenu());
  EXPECT_TRUE(launches_->empty());
  EXPECT_EQ(fs::current_path(), start_);
}

TEST_F(ConsoleMenuTest, TheRealExecOfAMissingProgramReturnsAFailure) {
  platform::SetExec(nullptr);  // the real execv; the scratch directory holds no program to start
  EXPECT_TRUE(platform::LaunchConsoleMenu());
  EXPECT_EQ(fs::current_path(), scratch_);
}

TEST_F(ConsoleMenuTest, OnlyTheHandheldLeavesThroughItsMenu) {
  EXPECT_EQ(platform::StartConsoleMenu(), platform::IsHandheld());
  EXPECT_EQ(launches_->size(), platform::IsHandheld() ? 1u : 0u);
}

TEST(ConsoleMenu, IsTheConsolesOwnProgram) {
  const platform::ConsoleMenu menu;
  EXPECT_EQ(menu.directory, "/usr/gp2x");
  EXPECT_EQ(menu.program, "/usr/gp2x/gp2xmenu");
}

}  // namespace
