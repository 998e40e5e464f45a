// Every picture brenvik builds in, and the card pictures it reads from gfx/cards.
#pragma once

#include "assets/common/image.h"

namespace assets {
namespace brenvik_art {

// The shell.
Image TileSheetHome();
Image TileSheetPark();
Image TileSheetShop();
Image WorldBackground();
Image MenuBackground();
Image OptionBackground();
Image CategoriesBackground();
Image TalkBox();
Image ShopTalkOverlay();
Image ShopTalkBox();
Image SplashImage(bool handheld);  // names the handheld's buttons or the PC's keys
Image WorldMapImage();
Image NoticeBoardImage();
Image DeckImage();
Image TitleBackground();
Image PortraitImage();

// The duels.
Image HighlightFrame();
Image TableBackground();
Image CardBack();
Image MiniCards();
Image FlipStrip();
Image StackStrip();
Image CardFront();

}  // namespace brenvik_art
}  // namespace assets
