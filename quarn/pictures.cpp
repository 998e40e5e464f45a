// Loading and cutting picture sheets into colour-keyed pieces, loading sounds, and freeing both.
#include "quarn/pictures.h"

#include <string>

#include "platform/byte_order.h"
#include "platform/file_read.h"
#include "platform/picture_decode.h"
#include "platform/platform.h"

namespace quarn {

namespace {

// One picture sheet: piece k lies at (width * (k mod perRow), height * (k div perRow)).
struct SheetRow {
  const char* file;
  SDL_Surface* Pictures::*single;  // the piece of a one-piece sheet, else null
  // Gives the array that receives the cut pieces; null for a one-piece sheet. Each row sets either
  // this or `single`, and LoadSheetRow picks its branch by `single`.
  SDL_Surface** (*pieces)(Pictures&);
  // The array from `pieces` must have room for this many, since loading and freeing both run up to
  // it.
  int count;
  int width, height;
  int perRow;
  KeyColour key;
};

// These small functions give arrays of different lengths one common type, which the table needs: a
// pointer to an array member would carry the length in its type.
SDL_Surface** Glow(Pictures& p) { return p.glow; }
SDL_Surface** Objects(Pictures& p) { return p.objects; }
SDL_Surface** Icons(Pictures& p) { return p.icons; }
SDL_Surface** Heart(Pictures& p) { return p.heart; }
SDL_Surface** Player(Pictures& p) { return p.player; }
SDL_Surface** Minotaur(Pictures& p) { return p.minotaur; }
SDL_Surface** Treasures(Pictures& p) { return p.treasures; }
SDL_Surface** TreasureIcons(Pictures& p) { return p.treasureIcons; }
SDL_Surface** Frame(Pictures& p) { return p.frame; }

// LoadGraphics and FreeGraphics both walk this table. A new row with a piece array is freed
// without further work, but a new one-piece picture must also be added to the list in
// FreeGraphics.
constexpr SheetRow kSheets[] = {
    // file                         single piece           pieces         n   w    h    row key
    {"media/qelgs.bmp",             &Pictures::logoBlock,  nullptr,       1,  30,  30,  1,  kMagentaKey},
    {"media/qelsilver.bmp",         &Pictures::silverLogo, nullptr,       1,  76,  29,  1,  kWhiteKey},
    {"media/backmenu.bmp",          &Pictures::menuBack,   nullptr,       1,  144, 240, 1,  kMagentaKey},
    {"media/bright.bmp",            nullptr,               Glow,          3,  32,  48,  3,  kMagentaKey},
    {"media/status.bmp",            &Pictures::status,     nullptr,       1,  320, 24,  1,  kMagentaKey},
    {"media/objects.bmp",           nullptr,               Objects,       4,  32,  30,  4,  kMagentaKey},
    {"media/icons.bmp",             nullptr,               Icons,         6,  16,  16,  6,  kMagentaKey},
    {"media/heart.bmp",             nullptr,               Heart,         3,  16,  16,  3,  kMagentaKey},
    {"media/teseo.bmp",             nullptr,               Player,        20, 32,  48,  5,  kMagentaKey},
    {"media/minotauro.bmp",         nullptr,               Minotaur,      20, 32,  48,  5,  kMagentaKey},
    {"media/treasures.bmp",         nullptr,               Treasures,     20, 32,  32,  5,  kMagentaKey},
    {"media/treasures_icon.bmp",    nullptr,               TreasureIcons, 20, 16,  16,  5,  kMagentaKey},
    {"media/record-table.bmp",      nullptr,               Frame,         9,  16,  16,  9,  kMagentaKey},
};

// Pairs a sound file with the member of Sounds that owns the loaded chunk, so loading and freeing
// share one list.
struct SoundRow {
  const char* file;
  Mix_Chunk* Sounds::*chunk;
};

// The step sounds (tic, tac, zic, zac) come with each level's wall set as well.
constexpr SoundRow kSounds[] = {
    {"media/tic_01.wav",    &Sounds::tic},
    {"media/tac_01.wav",    &Sounds::tac},
    {"media/zic_01.wav",    &Sounds::zic},
    {"media/zac_01.wav",    &Sounds::zac},
    {"media/key.wav",       &Sounds::key},
    {"media/exit.wav",      &Sounds::exit},
    {"media/heart.wav",     &Sounds::heart},
    {"media/diamond_l.wav", &Sounds::diamondLittle},
    {"media/diamond_b.wav", &Sounds::diamondBig},
    {"media/paper.wav",     &Sounds::paper},
    {"media/money.wav",     &Sounds::money},
    {"media/roar.wav",      &Sounds::roar},
    {"media/gong.wav",      &Sounds::gong},
};

// False, with the reason, when the sheet cannot be read or does not hold all its pieces.
bool LoadSheetRow(Pictures& pictures, const SDL_Surface* screen, const SheetRow& row, std::string* reason) {
  // Rounds up to whole rows: 20 pieces at 5 per row give 24 / 5 = 4 rows, and 9 at 9 per row give
  // 17 / 9 = 1.
  const int rows = (row.count + row.perRow - 1) / row.perRow;
  SDL_Surface* sheet = LoadSheet(row.file, reason);
  // FreePicture also sets `sheet` to null, so the next line catches a sheet that is too small as
  // well as one that failed to load. Both are settled before an old piece is freed, so a failed
  // sheet leaves this row's earlier pieces in place.
  if (sheet && !SheetHolds(sheet, row.width * row.perRow, row.height * rows, reason)) FreePicture(sheet);
  if (!sheet) return false;
  if (row.single) {
    // Frees what an earlier load left here, so the graphics can be loaded again without leaking.
    FreePicture(pictures.*row.single);
    pictures.*row.single = CutPiece(screen, sheet, 0, 0, row.width, row.height, row.key);
  } else {
    SDL_Surface** pieces = row.pieces(pictures);
    for (int k = 0; k < row.count; ++k) {
      FreePicture(pieces[k]);
      // Piece 7 of a sheet with 32 x 48 pieces, 5 per row, is cut at x = 32 * 2 = 64, y = 48 * 1 =
      // 48.
      pieces[k] = CutPiece(screen, sheet, row.width * (k % row.perRow), row.height * (k / row.perRow), row.width,
                           row.height, row.key);
    }
  }
  // The pieces hold their own copies of the pixels, so the sheet is no longer needed.
  SDL_FreeSurface(sheet);
  return true;
}

}  // namespace

// The caller owns the returned piece and frees it; null means the surface could not be created.
SDL_Surface* CutPiece(const SDL_Surface* screen, SDL_Surface* sheet, int x, int y, int width, int height,
                      KeyColour key) {
  SDL_Surface* piece = SDL_CreateRGBSurface(SDL_SRCCOLORKEY, width, height, kPieceBpp, 0, 0, 0, 0);
  if (!piece) return nullptr;
  // Without a sheet the piece is still made and given its key, with nothing copied into it.
  if (sheet) {
    SDL_Rect source{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(width),
                    static_cast<Uint16>(height)};
    SDL_BlitSurface(sheet, &source, piece, nullptr);
  }
  // A colour key is a pixel value and so depends on the pixel format. The screen's format is used
  // when there is one, otherwise the piece's own.
  const SDL_PixelFormat* format = screen ? screen->format : piece->format;
  // Run-length encoded on its first blit to the screen (same format), so transparent runs are
  // skipped instead of tested pixel by pixel; the pixels drawn are the same.
  SDL_SetColorKey(piece, SDL_SRCCOLORKEY | SDL_RLEACCEL,
                  SDL_MapRGB(const_cast<SDL_PixelFormat*>(format), key.r, key.g, key.b));
  return piece;
}

// Reads the file up to a size limit and decodes it from memory; the caller frees the surface.
// `reason` may be null.
SDL_Surface* LoadSheet(const char* file, std::string* reason) {
  std::string ignored;
  // Gives the calls below a string to write to even when the caller wants no reason.
  std::string& why = reason ? *reason : ignored;
  std::string bytes;
  if (!platform::ReadSmallFile(file, kMostPictureBytes, &bytes, &why)) return nullptr;
  return platform::DecodeBmp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &why);
}

bool SheetHolds(const SDL_Surface* sheet, int width, int height, std::string* reason) {
  // A larger sheet is accepted; the pieces are cut from its top left part.
  if (sheet->w >= width && sheet->h >= height) return true;
  if (reason) {
    *reason = "a picture of " + std::to_string(sheet->w) + " x " + std::to_string(sheet->h) +
              " pixels, its pieces need " + std::to_string(width) + " x " + std::to_string(height);
  }
  return false;
}

// Walks the chunks of a WAV file and returns what is wrong with it, or an empty string when it may
// be decoded. Reading stops at the first problem found.
std::string WavHeaderProblem(const std::string& bytes) {
  constexpr size_t kRiffHeader = 12, kChunkHeader = 8, kFormatBytes = 16;
  constexpr uint32_t kPcm = 1, kFewestRate = 8000, kMostRate = 48000;
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  // The length test comes first so that both tags lie within the data.
  if (bytes.size() < kRiffHeader || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    return "not a WAV sound";
  }
  bool format = false, samples = false;
  // A chunk is looked at only if its whole 8-byte header is there; fewer bytes left at the end are
  // ignored.
  for (size_t at = kRiffHeader; at + kChunkHeader <= bytes.size();) {
    const uint32_t size = platform::ReadLe32(data + at + 4);
    const size_t body = at + kChunkHeader;
    // `body` is at most the file's size here, so this subtraction cannot go below zero, whereas
    // body + size could overflow where size_t has 32 bits.
    if (size > bytes.size() - body) return "a chunk longer than the file";
    if (bytes.compare(at, 4, "fmt ") == 0) {
      // The fields read below reach up to byte 15 of the chunk, so 16 bytes must be present.
      if (size < kFormatBytes) return "a format chunk cut short";
      const uint32_t kind = platform::ReadLe16(data + body), channels = platform::ReadLe16(data + body + 2);
      const uint32_t rate = platform::ReadLe32(data + body + 4), bits = platform::ReadLe16(data + body + 14);
      if (kind != kPcm || channels < 1 || channels > 2 || (bits != 8 && bits != 16) || rate < kFewestRate ||
          rate > kMostRate) {
        return "not 8- or 16-bit PCM in one or two channels at 8000 to 48000 Hz";
      }
      format = true;
    }
    if (bytes.compare(at, 4, "data") == 0) samples = true;
    // A 5-byte chunk whose body starts at 20 puts the next header at 20 + 5 + 1 = 26. If the last
    // chunk lacks its padding byte, `at` passes the end by one and the loop stops.
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  // Both chunks must have been seen, in either order.
  if (!format || !samples) return "a WAV sound without its format or its samples";
  return "";
}

// Returns a chunk the caller frees with FreeSound, or null with the reason, if one was asked for.
Mix_Chunk* LoadSound(const char* file, std::string* reason) {
  std::string ignored;
  std::string& why = reason ? *reason : ignored;
  std::string bytes;
  if (!platform::ReadSmallFile(file, kMostSoundBytes, &bytes, &why)) return nullptr;
  // A header claiming gigabytes of samples, or a rate the mixer would multiply many times over,
  // must not reach the decoder.
  why = WavHeaderProblem(bytes);
  // The header check wrote its result into `why`, so a rejected file already carries its reason.
  if (!why.empty()) return nullptr;
  // The browser's mixer plays files of the page's data by their path only.
  SDL_RWops* rw = platform::IsBrowser() ? SDL_RWFromFile(file, "rb") : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes the mixer close `rw` whether or not loading succeeds. The chunk keeps its own
  // samples, so `bytes` may go away on return.
  Mix_Chunk* sound = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!sound) why = Mix_GetError();
  return sound;
}

// Mix_QuerySpec returns 0 while no audio device is open. LoadSounds uses this to tell a bad file
// from a machine without sound.
bool MixerOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

// Takes the pointer by reference and clears it, so freeing the same picture twice does nothing the
// second time.
void FreePicture(SDL_Surface*& picture) {
  if (picture) SDL_FreeSurface(picture);
  picture = nullptr;
}

void FreeSound(Mix_Chunk*& sound) {
  if (sound) Mix_FreeChunk(sound);
  sound = nullptr;
}

// Returns an empty string on success, otherwise the first failing file and its reason. Sheets
// loaded before the failure stay in `pictures` until FreeGraphics.
std::string LoadGraphics(Pictures& pictures, const SDL_Surface* screen) {
  std::string reason;
  for (const SheetRow& row : kSheets) {
    if (!LoadSheetRow(pictures, screen, row, &reason)) return std::string(row.file) + ": " + reason;
  }
  return "";
}

std::string LoadSounds(Sounds& sounds) {
  std::string reason;
  for (const SoundRow& row : kSounds) {
    // Frees the previous chunk first, so a repeated load does not leak; the member is null
    // afterwards if loading fails.
    FreeSound(sounds.*row.chunk);
    sounds.*row.chunk = LoadSound(row.file, &reason);
    // Without a mixer every sound fails to load and the game is silent, as it always was.
    if (!(sounds.*row.chunk) && MixerOpen()) return std::string(row.file) + ": " + reason;
  }
  return "";
}

void FreeGraphics(Pictures& p, WallSet& walls) {
  // The wall pieces, and the minimap in the next list, have no row in kSheets, so they are freed
  // by name.
  for (SDL_Surface*& piece : walls.piece) FreePicture(piece);
  for (SDL_Surface** single : {&p.logoBlock, &p.silverLogo, &p.menuBack, &p.status, &p.minimap}) FreePicture(*single);
  for (const SheetRow& row : kSheets) {
    // One-piece pictures were already freed by the list above, and their `pieces` is null and must
    // not be called.
    if (row.single) continue;
    SDL_Surface** pieces = row.pieces(p);
    for (int k = 0; k < row.count; ++k) FreePicture(pieces[k]);
  }
}

void FreeSounds(Sounds& sounds) {
  // Sounds that never loaded are null, which FreeSound skips, so this also works after a partial
  // load.
  for (const SoundRow& row : kSounds) FreeSound(sounds.*row.chunk);
}

}  // namespace quarn
