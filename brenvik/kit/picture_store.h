// Every picture built into the program, decoded once at start-up and shared by the shell and the
// duels: the store owns the surfaces, everyone else borrows them.
#pragma once

#include <SDL/SDL.h>

namespace brenvik {

enum class Picture {
  TilesHome, TilesPark, TilesShop,
  WorldBackground, Font, MenuBackground, OptionBackground, CategoriesBackground, TalkBox,
  ShopTalkOverlay, ShopTalkBox, DialogBox, Cursor, Splash, WorldMap, NoticeBoard, DeckPacks,
  TitleBackground, Portrait,
  HighlightFrame, TableBackground, CardBack, MiniCards, FlipStrip, StackStrip, CardFront,
  Count,
};

class PictureStore {
 public:
  PictureStore() = default;
  ~PictureStore() { Free(); }
  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;

  // Decodes every picture and keys it; the tile sheets are converted to the display's format
  // first. False (the broken picture named on standard error) when one fails.
  bool Load(SDL_PixelFormat* display);
  void Free();
  SDL_Surface* operator[](Picture picture) const { return surfaces_[static_cast<int>(picture)]; }

 private:
  SDL_Surface* surfaces_[static_cast<int>(Picture::Count)] = {};
};

}  // namespace brenvik
