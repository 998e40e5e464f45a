// Start-up and shutdown of the application object: SDL, the display and the built-in pictures.
#include <SDL/SDL.h>

#include <ctime>
#include <string>

#include "brenvik/duel/deck.h"
#include "brenvik/game.h"
#include "brenvik/save_record.h"
#include "platform/file_replace.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "platform/version.h"

namespace brenvik {

namespace {

constexpr const char* kCaptionName = "Brenvik";
constexpr int kScreenW = 320;
constexpr int kScreenH = 240;
constexpr int kScreenBpp = 16;
constexpr int16_t kOriginX = 144;
constexpr int16_t kOriginY = 38;

}  // namespace

Game::Game() : duelEntry(PlayingDuelEntry()) {}

// The deck and the pictures go before SDL stops.
Game::~Game() {
  deck_.reset();
  tileSet = nullptr;
  pictures.Free();
  platform::Quit();
}

Deck& Game::TheDeck() {
  if (!deck_) {
    deck_ = std::make_unique<Deck>(screen, pictures, random_);
    deck_->saveScreenshot = [this] { SaveScreenshot(); };
  }
  return *deck_;
}

DuelShell Game::Shell() { return DuelShell{screen, &pictures, [this] { SaveScreenshot(); }}; }

bool Game::OpenDisplay() {
  // A kill during an earlier save may have left its temporary file.
  platform::RemoveLeftovers(platform::WritePath(kSaveFileName));
  if (!platform::Start(platform::Sound::Required)) return false;
  screen = platform::SetVideoMode(kScreenW, kScreenH, kScreenBpp, 0);
  const std::string caption = std::string(kCaptionName) + " " + platform::kVersion;
  SDL_WM_SetCaption(caption.c_str(), caption.c_str());
  SDL_ShowCursor(0);
  platform::OpenPad(0);  // the console's pad; a keyboard alone also plays
  return screen != nullptr;
}

bool Game::LoadImages() {
  return pictures.Load(screen->format);
}

InitResult Game::Init() {
  if (!OpenDisplay()) return InitResult::NoDisplay;
  random_.Seed(platform::RunSeed());
  if (!LoadImages()) return InitResult::BadPicture;
  editorMode = 0;
  originX = kOriginX;
  cols = kMapSide;
  originY = kOriginY;
  rows = kMapSide;
  for (auto& row : tileTypes) {
    for (int32_t& code : row) code = 0;
  }
  return InitResult::Ok;
}

}  // namespace brenvik
