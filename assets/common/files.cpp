// The generator's file writers: PNG, BMP (24-bit and 8-bit), WAV, text, copies and folders.
#include <png.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "assets/common/image.h"

namespace assets {
namespace {

// Turns pictures and sound samples into file bytes and puts files and folders on disk. The PNG,
// BMP and WAV paths build the whole file in a byte vector and hand it to WriteBytes, while text
// and copies stream straight to the target. BMP and WAV fields go through Put16 and Put32, which
// emit the low byte first whatever the host's byte order. The file writers do not create folders,
// so MakeDirs has to run before them when the target folder is new.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// Builds the header up to where the palette starts; the caller must append exactly paletteBytes
// and then imageBytes, or the sizes and pixel offset stored here no longer match. With a 256-entry
// palette the offset is 14 + 40 + 1024 = 1078.
std::vector<uint8_t> BmpHeader(int width, int height, int bpp, uint32_t paletteBytes, uint32_t imageBytes) {
  std::vector<uint8_t> h;
  const uint32_t offset = 14 + 40 + paletteBytes;
  h.push_back('B');
  h.push_back('M');
  Put32(h, offset + imageBytes);
  Put32(h, 0);
  Put32(h, offset);
  Put32(h, 40);
  Put32(h, static_cast<uint32_t>(width));
  Put32(h, static_cast<uint32_t>(height));  // positive: rows stored bottom-up
  Put16(h, 1);
  Put16(h, static_cast<uint32_t>(bpp));
  Put32(h, 0);
  Put32(h, imageBytes);
  Put32(h, 2835);
  Put32(h, 2835);
  Put32(h, bpp == 8 ? 256 : 0);
  Put32(h, 0);
  return h;
}

// libpng calls this repeatedly with successive chunks, so it must append; the io pointer is the
// vector given to png_set_write_fn.
void PngToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

}  // namespace

std::vector<uint8_t> EncodePng(const Image& image, bool withAlpha) {
  std::vector<uint8_t> bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports errors by jumping back to this setjmp, which then returns non-zero. The struct
  // is released and an empty vector returned, which WritePng takes as failure.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return {};
  }
  png_set_write_fn(png, &bytes, PngToVector, nullptr);
  const int channels = withAlpha ? 4 : 3;
  png_set_IHDR(png, info, image.width(), image.height(), 8, withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<size_t>(image.width()) * channels);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const Rgb c = image.Get(x, y);
      png_byte* p = &row[static_cast<size_t>(x) * channels];
      p[0] = c.r, p[1] = c.g, p[2] = c.b;
      // Without alpha the pixel's stored colour is written as it is, so kTransparent comes out
      // black.
      if (withAlpha) p[3] = c.a;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

bool WritePng(const std::string& path, const Image& image, bool withAlpha) {
  const auto bytes = EncodePng(image, withAlpha);
  return !bytes.empty() && WriteBytes(path, bytes);
}

bool WriteBmp24(const std::string& path, const Image& image) {
  // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes, (15 + 3) & ~3 = 16,
  // so one zero byte follows each row.
  const int stride = (image.width() * 3 + 3) & ~3;
  auto out = BmpHeader(image.width(), image.height(), 24, 0, static_cast<uint32_t>(stride * image.height()));
  for (int y = image.height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.width(); ++x) {
      const Rgb c = image.Get(x, y);
      out.push_back(c.b), out.push_back(c.g), out.push_back(c.r);
    }
    for (int pad = image.width() * 3; pad < stride; ++pad) out.push_back(0);
  }
  return WriteBytes(path, out);
}

bool WriteBmp8(const std::string& path, int width, int height, const std::vector<uint8_t>& indices,
               const std::vector<Rgb>& palette) {
  // The row copies below index by width and height alone, so this size check is what keeps them
  // within indices.
  if (width <= 0 || height <= 0 || indices.size() != static_cast<size_t>(width) * height) return false;
  const int stride = (width + 3) & ~3;
  auto out = BmpHeader(width, height, 8, 256 * 4, static_cast<uint32_t>(stride * height));
  for (int i = 0; i < 256; ++i) {
    // The header promises 256 entries, so a short palette is filled up with black and entries past
    // 256 are ignored.
    const Rgb c = i < static_cast<int>(palette.size()) ? palette[i] : Rgb{};
    out.push_back(c.b), out.push_back(c.g), out.push_back(c.r), out.push_back(0);
  }
  for (int y = height - 1; y >= 0; --y) {
    out.insert(out.end(), indices.begin() + static_cast<long>(y) * width, indices.begin() + static_cast<long>(y + 1) * width);
    for (int pad = width; pad < stride; ++pad) out.push_back(0);
  }
  return WriteBytes(path, out);
}

bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int rate, int channels) {
  std::vector<uint8_t> out;
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size counts what follows this field: 4 for "WAVE", 24 for the fmt chunk and 8 for the
  // data chunk's header make 36, plus the samples.
  Put32(out, 36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, static_cast<uint32_t>(channels));
  Put32(out, static_cast<uint32_t>(rate));
  // Bytes per second: 22050 Hz in stereo gives 22050 * 2 * 2 = 88200.
  Put32(out, static_cast<uint32_t>(rate * channels * 2));
  Put16(out, static_cast<uint32_t>(channels * 2));
  Put16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  Put32(out, dataBytes);
  for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
  return WriteBytes(path, out);
}

// Binary mode keeps '\n' as a single byte on platforms that would otherwise translate it.
bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

bool CopyFile(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  // Checked before the target is opened, since opening it truncates what was there.
  if (!in) return false;
  std::ofstream out(to, std::ios::binary);
  out << in.rdbuf();
  return static_cast<bool>(out);
}

// Creates each prefix that ends at a slash, then the full path, so parents exist before their
// children: "a/b" makes "a", then "a/b". Starting at 1 keeps a leading slash from giving an empty
// name, and EEXIST is accepted so that repeated runs succeed.
bool MakeDirs(const std::string& path) {
  for (size_t i = 1; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != '/') continue;
    const std::string part = path.substr(0, i);
    if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace assets
