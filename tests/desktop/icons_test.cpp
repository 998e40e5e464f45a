// The desktop icons as the build writes them for installing: the 32-pixel pixel art, the larger
// sizes its pixels repeated by a whole factor (48: the 32-pixel art with a transparent margin),
// and each game's window icon the same art with magenta for transparency. Read with the
// platform's own decoders, so a generator that smoothed or shifted a picture is caught.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "platform/file_read.h"
#include "platform/picture_decode.h"
#include "tests/common/pixels.h"

namespace {

constexpr const char* kGames[] = {"quarn", "brenvik", "morkvale"};
constexpr int kArtSize = 32;
constexpr size_t kMostIconBytes = 1 << 20;

struct Rgba {
  Uint8 r, g, b, a;
  // Fully transparent pixels match whatever colour they carry.
  bool operator==(const Rgba& o) const { return a == o.a && (a == 0 || (r == o.r && g == o.g && b == o.b)); }
};

std::ostream& operator<<(std::ostream& out, const Rgba& c) {
  return out << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Picture Read(const std::string& path, bool png) {
  std::string bytes, reason;
  SDL_Surface* surface = nullptr;
  if (platform::ReadSmallFile(path, kMostIconBytes, &bytes, &reason)) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    surface = png ? platform::DecodePng(data, bytes.size(), &reason) : platform::DecodeBmp(data, bytes.size(), &reason);
  }
  EXPECT_NE(surface, nullptr) << path << ": " << reason;
  return Picture(surface, SDL_FreeSurface);
}

Picture Icon(const char* game, int size) {
  return Read(std::string(ICON_DIR) + "/" + std::to_string(size) + "x" + std::to_string(size) + "/" + game + ".png",
              true);
}

Rgba At(SDL_Surface* surface, int x, int y) {
  Rgba c{0, 0, 0, 0};
  SDL_GetRGBA(test_kit::PixelValue(surface, x, y), surface->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

TEST(DesktopIcons, TheArtIsDrawnAndHasTransparency) {
  for (const char* game : kGames) {
    const Picture art = Icon(game, kArtSize);
    ASSERT_TRUE(art) << game;
    ASSERT_EQ(art->w, kArtSize) << game;
    ASSERT_EQ(art->h, kArtSize) << game;
    std::set<Uint32> colours;
    for (int y = 0; y < kArtSize; ++y) {
      for (int x = 0; x < kArtSize; ++x) {
        const Rgba c = At(art.get(), x, y);
        if (c.a != 0) colours.insert(c.r << 16 | c.g << 8 | c.b);
      }
    }
    EXPECT_GE(colours.size(), 3u) << game << ": a picture, not a blank square";
  }
}

// Each larger icon is the 32-pixel art with every pixel repeated factor x factor times, placed
// `margin` pixels in from each side; the margin is transparent.
TEST(DesktopIcons, LargerSizesRepeatTheArtsPixelsByAWholeFactor) {
  struct Size {
    int size, factor, margin;
  };
  const Size sizes[] = {{48, 1, 8}, {64, 2, 0}, {128, 4, 0}, {256, 8, 0}};
  for (const char* game : kGames) {
    const Picture art = Icon(game, kArtSize);
    ASSERT_TRUE(art);
    for (const Size& s : sizes) {
      SCOPED_TRACE(std::string(game) + " at " + std::to_string(s.size));
      const Picture icon = Icon(game, s.size);
      ASSERT_TRUE(icon);
      ASSERT_EQ(icon->w, s.size);
      ASSERT_EQ(icon->h, s.size);
      int wrong = 0;
      for (int y = 0; y < s.size && wrong < 5; ++y) {
        for (int x = 0; x < s.size && wrong < 5; ++x) {
          const int ax = x - s.margin, ay = y - s.margin;
          const bool inside = ax >= 0 && ay >= 0 && ax < kArtSize * s.factor && ay < kArtSize * s.factor;
          const Rgba expected = inside ? At(art.get(), ax / s.factor, ay / s.factor) : Rgba{0, 0, 0, 0};
          const Rgba got = At(icon.get(), x, y);
          if (got == expected) continue;
          ++wrong;
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << got << ", the art's is " << expected;
        }
      }
    }
  }
}

// The window icon (SDL_WM_SetIcon's picture, which has no alpha) is the same art with
// transparency as the colour key, magenta.
TEST(DesktopIcons, TheWindowIconIsTheArtWithMagentaForTransparency) {
  const Rgba magenta{255, 0, 255, 255};
  for (const char* game : kGames) {
    SCOPED_TRACE(game);
    const Picture art = Icon(game, kArtSize);
    const Picture window = Read(std::string(GAME_DATA_DIR) + "/" + game + "/icon.bmp", false);
    ASSERT_TRUE(art);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->w, kArtSize);
    ASSERT_EQ(window->h, kArtSize);
    for (int y = 0; y < kArtSize; ++y) {
      for (int x = 0; x < kArtSize; ++x) {
        const Rgba a = At(art.get(), x, y);
        Rgba expected = a.a == 0 ? magenta : a;
        expected.a = 255;
        Rgba got = At(window.get(), x, y);
        got.a = 255;
        ASSERT_EQ(got, expected) << "pixel (" << x << ", " << y << ")";
      }
    }
  }
}

}  // namespace
