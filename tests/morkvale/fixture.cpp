// Helpers of morkvale's tests: a headless platform on the virtual clock and temporary files.
#include "tests/morkvale/fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "morkvale/globalvar.h"
#include "morkvale/initall.h"
#include "morkvale/platform.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace morkvale_test {

void StartPlatform(int externalPads, Uint32 frameStepMs) {
  platform::Options o;
  o.virtualClock = true;
  o.scale = 1;
  o.frameStepMs = frameStepMs;
  platform::Configure(o);
  if (externalPads > 0) platform::SetVirtualPads(externalPads);
  ASSERT_TRUE(morkvale::Platform_Init());
}

void StartGame(Uint32 frameStepMs) {
  StartPlatform(0, frameStepMs);
  ASSERT_TRUE(morkvale::Initialize());
}

void Press(int button, bool down) {
  platform::PushButton(button, down);
  morkvale::Platform_ControlPadUpdate();
}

void MakeOpenLevel(int width, int height) {
  namespace mv = morkvale;
  std::memset(mv::map, 0, sizeof mv::map);
  std::memset(mv::npc_vis, 0, sizeof mv::npc_vis);
  std::memset(mv::npc_enabled, 0, sizeof mv::npc_enabled);
  mv::mapsizex[0] = static_cast<uint16_t>(width - 1);
  mv::mapsizey[0] = static_cast<uint16_t>(height - 1);
  mv::tilechar[0] = '.';
  mv::tilecolor[0] = 7;
  mv::tileblock[0] = 0;
  mv::tilechar[1] = '#';
  mv::tilecolor[1] = 6;
  mv::tileblock[1] = 9;
}

void PlaceCharacter(int i, int x, int y, unsigned char ch, unsigned char color, int control) {
  namespace mv = morkvale;
  mv::npc_enabled[i] = 1;
  mv::npc_x[i] = static_cast<int16_t>(x);
  mv::npc_y[i] = static_cast<int16_t>(y);
  mv::npc_z[i] = 0;
  mv::npc_sight[i] = 6;
  mv::npc_char[i] = ch;
  mv::npc_color[i] = color;
  mv::npc_move[i] = 0;
  mv::npc_playercontrol[i] = static_cast<uint8_t>(control);
}

void MarkCharacters() {
  namespace mv = morkvale;
  for (int i = 0; i < mv::kNpcs; ++i)
    if (mv::npc_enabled[i]) mv::npc_vis[mv::npc_x[i]][mv::npc_y[i]][mv::npc_z[i]] = static_cast<uint16_t>(i + 1);
}

void UseEightByEightConsole() {
  morkvale::fontx = morkvale::fonty = 128;
  morkvale::charx = morkvale::chary = 8;
}

TempDir::TempDir() {
  char pattern[] = "/tmp/morkvale_test_XXXXXX";
  const char* made = mkdtemp(pattern);
  dir_ = made ? made : "/tmp";
}

TempDir::~TempDir() {
  if (dir_ != "/tmp") std::filesystem::remove_all(dir_);
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
  const std::string path = Path(name);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return path;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path;
}

DataCopy::DataCopy() : previous_(std::filesystem::current_path().string()) {
  std::filesystem::copy(MORKVALE_DATA_DIR, dir_.Path(""),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  std::filesystem::current_path(dir_.Path(""));
}

DataCopy::~DataCopy() { std::filesystem::current_path(previous_); }

}  // namespace morkvale_test
