// brenvik's part of the asset generator: the card pictures of the data directory and the C++
// source holding the pictures built into the program.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "assets/brenvik/art.h"
#include "assets/generators.h"
#include "assets/brenvik/pictures.h"

namespace assets {
namespace {

using namespace brenvik_art;

// Card identifiers in deck order; gfx/cards/<id>.png.
constexpr const char* kCardIds[32] = {
    "a1", "a2", "a3", "a4", "b1", "b2", "b3", "b4", "c1", "c2", "c3", "c4", "d1", "d2", "d3", "d4",
    "e1", "e2", "e3", "e4", "f1", "f2", "f3", "f4", "g1", "g2", "g3", "g4", "h1", "h2", "h3", "h4",
};

// Each name serves twice in WriteBrenvikEmbedded: as the suffix of a generated array's identifier
// and as the string stored in the table. It must therefore be unique and use only characters that
// a C++ identifier allows. The order here becomes the order of the table.
std::vector<std::pair<std::string, Image>> EmbeddedPictures() {
  return {
      {"tiles_home",            TileSheetHome()},
      {"tiles_park",            TileSheetPark()},
      {"tiles_shop",            TileSheetShop()},
      {"world_background",      WorldBackground()},
      {"font",                  FontStrip()},
      {"menu_background",       MenuBackground()},
      {"option_background",     OptionBackground()},
      {"categories_background", CategoriesBackground()},
      {"talk_box",              TalkBox()},
      {"shop_talk_overlay",     ShopTalkOverlay()},
      {"shop_talk_box",         ShopTalkBox()},
      {"dialog_box",            DialogBox()},
      {"cursor",                CursorImage()},
      {"splash",                SplashImage(false)},
      {"splash_handheld",       SplashImage(true)},
      {"world_map",             WorldMapImage()},
      {"notice_board",          NoticeBoardImage()},
      {"deck",                  DeckImage()},
      {"title_background",      TitleBackground()},
      {"portrait",              PortraitImage()},
      {"highlight_frame",       HighlightFrame()},
      {"table_background",      TableBackground()},
      {"card_back",             CardBack()},
      {"mini_cards",            MiniCards()},
      {"flip_strip",            FlipStrip()},
      {"stack_strip",           StackStrip()},
      {"card_front",            CardFront()},
  };
}

}  // namespace

// Card i takes its file name from kCardIds[i] and its looks from CarPicture(i), so the two lists
// must keep the same order: 0 is a1 and 31 is h4.
bool GenerateBrenvikData(const std::string& dir) {
  const std::string cards = dir + "/gfx/cards";
  if (!MakeDirs(cards)) return false;
  bool ok = true;
  // The write stands to the left of && so that it runs even after an earlier failure: one bad card
  // makes the result false, but the remaining cards are still attempted.
  for (int i = 0; i < 32; ++i) ok = WritePng(cards + "/" + kCardIds[i] + ".png", CarPicture(i)) && ok;
  return ok;
}

// Gathers the whole source text in memory and writes it in one go at the end, so a picture that
// fails to encode leaves cppPath untouched.
bool WriteBrenvikEmbedded(const std::string& cppPath) {
  std::string out;
  out += "// Written by assetgen embed-brenvik: brenvik's built-in pictures as PNG bytes.\n";
  out += "#include \"brenvik/kit/embedded_images.h\"\n\nnamespace brenvik {\nnamespace {\n\n";
  // Built once and walked twice, so the arrays and the table that refers to them agree in names
  // and order.
  const auto pictures = EmbeddedPictures();
  std::vector<size_t> sizes;
  for (const auto& [name, image] : pictures) {
    const std::vector<uint8_t> png = EncodePng(image);
    if (png.empty()) return false;
    sizes.push_back(png.size());
    out += "const unsigned char k_" + name + "[] = {";
    // The longest entry, such as " 255,", needs five characters and a terminator.
    char buf[8];
    for (size_t i = 0; i < png.size(); ++i) {
      // Starts a new row every 20 bytes; index 0 matches too, which puts the first row below the
      // brace.
      if (i % 20 == 0) out += "\n   ";
      std::snprintf(buf, sizeof buf, " %u,", static_cast<unsigned>(png[i]));
      out += buf;
    }
    out += "\n};\n\n";
  }
  out += "}  // namespace\n\nconst EmbeddedPng kEmbeddedImages[] = {\n";
  for (const auto& [name, image] : pictures) {
    // The generated code takes each length with sizeof, which works because the arrays are defined
    // in the same source.
    out += "    {\"" + name + "\", k_" + name + ", sizeof k_" + name + "},\n";
  }
  out += "};\n\nconst size_t kEmbeddedImageCount = sizeof kEmbeddedImages / sizeof kEmbeddedImages[0];\n\n}  // namespace brenvik\n";
  return WriteText(cppPath, out);
}

}  // namespace assets
