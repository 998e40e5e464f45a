// fuzz_seed_writer DATA_DIR SEED_DIR: fills SEED_DIR/<target>/ with each fuzz target's seeds:
// copies of the generated data files, and files written by the games' own writers for the files
// the games make themselves (records.dat, save.dat).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "brenvik/save_record.h"
#include "fuzz/fuzz_check.h"
#include "quarn/score_record.h"

namespace fs = std::filesystem;

namespace {

struct SeedSource {
  const char* target;
  const char* dir;     // inside the data directory
  const char* prefix;  // files of that directory whose names start so
};

constexpr SeedSource kCopied[] = {
    {"quarn_language_pack", "quarn/lang", ""},
    {"quarn_config", "quarn", "quarn.cfg"},
    {"quarn_wall_set", "quarn/media", "wall_1"},
    {"quarn_picture", "quarn/media", "teseo"},
    {"quarn_picture", "quarn/media", "treasures"},
    {"quarn_sound", "quarn/media", "k"},    // key.wav
    {"quarn_font", "quarn/media", "pixantiqua"},
    {"brenvik_card_picture", "brenvik/gfx/cards", "c"},
    {"morkvale_client_config", "morkvale/client", "client.cfg"},
    {"morkvale_palette", "morkvale/client", "palette.cfg"},
    {"morkvale_strings", "morkvale/data", "str.dat"},
    {"morkvale_tiles", "morkvale/data", "tiledata.cfg"},
    {"morkvale_level_map", "morkvale/data", "maptest.map"},
    {"morkvale_font", "morkvale/font", "font.bmp"},
};

bool CopySeeds(const fs::path& data, const fs::path& seeds, const SeedSource& source) {
  std::error_code error;
  const fs::path out = seeds / source.target;
  fs::create_directories(out, error);
  int copied = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(data / source.dir, error)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.rfind(source.prefix, 0) != 0) continue;
    fs::copy_file(entry.path(), out / name, fs::copy_options::overwrite_existing, error);
    if (error) return false;
    ++copied;
  }
  if (copied == 0) std::fprintf(stderr, "fuzz_seed_writer: no seed for %s in %s\n", source.target, source.dir);
  return copied > 0;
}

// A table with a few players' results, as the game writes it.
bool WriteRecordsSeed(const fs::path& seeds) {
  const fs::path out = seeds / "quarn_records";
  std::error_code error;
  fs::create_directories(out, error);
  std::vector<quarn::ScoreRecord> table = quarn::DefaultRecordsTable();
  for (int player = 0; player < 3; ++player) {
    quarn::ScoreRecord result = quarn::ResetRecordValue();
    result.levels = 4 + player;
    result.diamonds = player * 5;
    for (int id = 1; id <= 3 + player * 6; ++id) quarn::AddTreasure(result, id);
    quarn::InsertIntoTable(table, result);
  }
  const fs::path previous = fs::current_path(error);
  fs::current_path(out, error);
  const bool saved = !error && quarn::SaveRecords(table);
  fs::current_path(previous, error);
  return saved;
}

// A new game's record and one after buying the deck, in another map.
bool WriteSaveSeeds(const fs::path& seeds) {
  const fs::path out = seeds / "brenvik_save_game";
  std::error_code error;
  fs::create_directories(out, error);
  const SaveState states[] = {{4, 5, 105, 'd', 0, 10.0}, {2, 7, 101, 'l', 1, 10.0 - 9.9}};
  bool ok = true;
  int n = 0;
  for (const SaveState& state : states) {
    uint8_t bytes[kSaveRecordSize];
    EncodeSaveRecord(state, bytes);
    ok = fuzz::WriteFile((out / ("save" + std::to_string(n++) + ".dat")).string(), bytes, sizeof bytes) && ok;
  }
  return ok;
}

// The README's example key table, and one with a bad line and a comment.
bool WriteKeySeeds(const fs::path& seeds) {
  const fs::path out = seeds / "platform_key_file";
  std::error_code error;
  fs::create_directories(out, error);
  const std::string tables[] = {"w = UP\na = LEFT\ns = DOWN\nd = RIGHT\nk = A          # confirm\nq = none\n",
                                "# keys\nspace = B\nkp8 = 0\nescape = A\nnot a line\nf1 = VOLUP\r\n"};
  bool ok = true;
  int n = 0;
  for (const std::string& table : tables) {
    ok = fuzz::WriteFile((out / ("keys" + std::to_string(n++) + ".cfg")).string(),
                         reinterpret_cast<const uint8_t*>(table.data()), table.size()) && ok;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_seed_writer DATA_DIR SEED_DIR\n");
    return 2;
  }
  const fs::path data = argv[1], seeds = argv[2];
  bool ok = true;
  for (const SeedSource& source : kCopied) ok = CopySeeds(data, seeds, source) && ok;
  ok = WriteRecordsSeed(seeds) && ok;
  ok = WriteSaveSeeds(seeds) && ok;
  ok = WriteKeySeeds(seeds) && ok;
  return ok ? 0 : 1;
}
