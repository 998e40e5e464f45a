// A TrueType font made from nothing by our own code: the few tables a font reader needs, laid out
// as font readers expect them, so seeds and tests never carry bytes of anyone else's font.
#include "fuzz/made_font.h"

#include <map>
#include <vector>

namespace fuzz {

namespace {

constexpr uint16_t kUnitsPerEm = 1000;
constexpr uint32_t kTrueTypeVersion = 0x00010000;
constexpr uint32_t kHeadMagic = 0x5F0F3CF5;
constexpr uint32_t kCheckSumBase = 0xB1B0AFBA;  // what the whole file's sum must come to
constexpr size_t kCheckSumAdjustmentAt = 8;     // in head
constexpr uint16_t kWindows = 3, kUnicodeBmp = 1, kUsEnglish = 0x0409;

// Big-endian bytes, as every sfnt table holds them.
class Bytes {
 public:
  Bytes& U8(uint8_t v) {
    text_.push_back(static_cast<char>(v));
    return *this;
  }
  Bytes& U16(uint16_t v) { return U8(static_cast<uint8_t>(v >> 8)).U8(static_cast<uint8_t>(v)); }
  Bytes& S16(int16_t v) { return U16(static_cast<uint16_t>(v)); }
  Bytes& U32(uint32_t v) { return U16(static_cast<uint16_t>(v >> 16)).U16(static_cast<uint16_t>(v)); }
  Bytes& Text(const std::string& text) {
    text_ += text;
    return *this;
  }
  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

uint32_t CheckSum(const std::string& table) {
  uint32_t sum = 0;
  for (size_t at = 0; at < table.size(); at += 4) {
    uint32_t word = 0;
    for (size_t i = 0; i < 4; ++i) {
      word = (word << 8) | (at + i < table.size() ? static_cast<uint8_t>(table[at + i]) : 0);
    }
    sum += word;
  }
  return sum;
}

// The one glyph: a box of four points on one contour, each coordinate a 16-bit step from the last.
std::string BoxGlyph(const FontShape& s) {
  Bytes glyph;
  glyph.S16(1).S16(s.boxLeft).S16(s.boxBottom).S16(s.boxRight).S16(s.boxTop);
  glyph.U16(3);  // the last point of the contour
  glyph.U16(0);  // no instructions
  constexpr uint8_t kOnCurve = 0x01;
  for (int point = 0; point < 4; ++point) glyph.U8(kOnCurve);
  const int16_t width = static_cast<int16_t>(s.boxRight - s.boxLeft);
  const int16_t height = static_cast<int16_t>(s.boxTop - s.boxBottom);
  glyph.S16(s.boxLeft).S16(0).S16(width).S16(0);
  glyph.S16(s.boxBottom).S16(height).S16(0).S16(static_cast<int16_t>(-height));
  std::string bytes = glyph.str();
  bytes.resize((bytes.size() + 3) / 4 * 4, '\0');
  return bytes;
}

std::string Head(const FontShape& s) {
  Bytes head;
  head.U32(kTrueTypeVersion).U32(kTrueTypeVersion).U32(0).U32(kHeadMagic);
  head.U16(0x000B).U16(kUnitsPerEm);  // flags: baseline at 0, left side bearing at 0, integer scaling
  head.U32(0).U32(0).U32(0).U32(0);   // created, modified
  head.S16(s.boxLeft).S16(s.boxBottom).S16(s.boxRight).S16(s.boxTop);
  head.U16(0).U16(8).S16(2);  // style, smallest readable size, direction hint
  head.S16(0).S16(0);         // short offsets in loca, glyph format
  return head.str();
}

std::string HorizontalHeader(const FontShape& s) {
  Bytes hhea;
  hhea.U32(kTrueTypeVersion).S16(s.ascender).S16(s.descender).S16(0).U16(s.advance);
  hhea.S16(s.boxLeft).S16(static_cast<int16_t>(s.advance - s.boxRight)).S16(s.boxRight);
  hhea.S16(1).S16(0).S16(0);  // upright caret
  for (int reserved = 0; reserved < 4; ++reserved) hhea.S16(0);
  hhea.S16(0).U16(1);  // one horizontal metric
  return hhea.str();
}

std::string MaximumProfile() {
  Bytes maxp;
  maxp.U32(kTrueTypeVersion).U16(1).U16(4).U16(1);  // one glyph of four points on one contour
  maxp.U16(0).U16(0).U16(1);                        // no composites; one zone, no twilight
  for (int field = 0; field < 8; ++field) maxp.U16(0);
  return maxp.str();
}

// A Unicode table that maps no character: every character falls to glyph 0, the box.
std::string CharacterMap() {
  Bytes cmap;
  cmap.U16(0).U16(1).U16(kWindows).U16(kUnicodeBmp).U32(12);
  cmap.U16(4).U16(24).U16(0);                         // format 4, its length, any language
  cmap.U16(2).U16(2).U16(0).U16(0);                   // one segment
  cmap.U16(0xFFFF).U16(0).U16(0xFFFF).S16(1).U16(0);  // the closing segment
  return cmap.str();
}

std::string Names() {
  const std::map<uint16_t, std::string> names = {{1, "Made Box"}, {2, "Regular"}, {4, "Made Box"}, {6, "MadeBox"}};
  Bytes table, strings;
  table.U16(0).U16(static_cast<uint16_t>(names.size())).U16(static_cast<uint16_t>(6 + 12 * names.size()));
  for (const auto& [id, text] : names) {
    const size_t at = strings.str().size();
    for (char c : text) strings.U16(static_cast<uint8_t>(c));  // UTF-16, big-endian
    table.U16(kWindows).U16(kUnicodeBmp).U16(kUsEnglish).U16(id);
    table.U16(static_cast<uint16_t>(2 * text.size())).U16(static_cast<uint16_t>(at));
  }
  return table.Text(strings.str()).str();
}

std::string PostScriptInfo() {
  Bytes post;
  post.U32(0x00030000).U32(0).S16(-100).S16(50);  // no glyph names; underline
  for (int field = 0; field < 5; ++field) post.U32(0);
  return post.str();
}

}  // namespace

std::string MadeTrueTypeFont(const FontShape& shape) {
  const std::string glyph = BoxGlyph(shape);
  // In tag order, as the table directory lists them.
  const std::map<std::string, std::string> tables = {
      {"cmap", CharacterMap()},
      {"glyf", glyph},
      {"head", Head(shape)},
      {"hhea", HorizontalHeader(shape)},
      {"hmtx", Bytes().U16(shape.advance).S16(shape.boxLeft).str()},
      {"loca", Bytes().U16(0).U16(static_cast<uint16_t>(glyph.size() / 2)).str()},
      {"maxp", MaximumProfile()},
      {"name", Names()},
      {"post", PostScriptInfo()},
  };
  const uint16_t count = static_cast<uint16_t>(tables.size());
  uint16_t power = 1, log2 = 0;
  while (power * 2 <= count) power *= 2, ++log2;
  Bytes directory;
  directory.U32(kTrueTypeVersion)
      .U16(count)
      .U16(power * 16)
      .U16(log2)
      .U16(static_cast<uint16_t>(count * 16 - power * 16));
  std::string body;
  size_t headAt = 0;
  const size_t bodyStart = 12 + 16 * tables.size();
  for (const auto& [tag, table] : tables) {
    if (tag == "head") headAt = bodyStart + body.size();
    directory.Text(tag).U32(CheckSum(table)).U32(static_cast<uint32_t>(bodyStart + body.size()));
    directory.U32(static_cast<uint32_t>(table.size()));
    body += table;
    body.resize((body.size() + 3) / 4 * 4, '\0');
  }
  std::string font = directory.str() + body;
  const uint32_t adjustment = kCheckSumBase - CheckSum(font);
  for (size_t i = 0; i < 4; ++i)
    font[headAt + kCheckSumAdjustmentAt + i] = static_cast<char>(adjustment >> (24 - 8 * i));
  return font;
}

FontShape UpsideDownLines() {
  FontShape shape;
  shape.ascender = -2000;
  shape.descender = 200;
  return shape;
}

}  // namespace fuzz
