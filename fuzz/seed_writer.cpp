// fuzz_seed_writer DATA_DIR SEED_DIR: fills SEED_DIR/<target>/ with each fuzz target's seeds:
// copies of the generated data files, files written by the games' own writers for the files
// the games make themselves (records.dat, save.dat) and the messages morkvale sends over the network,
// and fonts made by our own code.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "brenvik/save_record.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/made_font.h"
#include "morkvale/data_files.h"
#include "morkvale/turn_log.h"
#include "morkvale/wire_format.h"
#include "platform/platform.h"
#include "platform/recording_format.h"
#include "platform/version.h"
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
    {"platform_picture", "quarn/media", "teseo"},
    {"platform_picture", "brenvik/gfx/cards", "a"},
    {"platform_picture", "morkvale/font", "font.bmp"},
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
  const brenvik::SaveState states[] = {{4, 5, 105, 'd', 0, 10.0}, {2, 7, 101, 'l', 1, 10.0 - 9.9}};
  bool ok = true;
  int n = 0;
  for (const brenvik::SaveState& state : states) {
    uint8_t bytes[brenvik::kSaveRecordSize];
    brenvik::EncodeSaveRecord(state, bytes);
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

// client.cfg as the SYSTEM CONFIG page writes it, with every setting changed, and one whose
// setting lines are damaged.
bool WriteClientConfigSeeds(const fs::path& seeds) {
  morkvale::ClientConfig config;
  config.fullScreen = 1;
  config.scale = 4;
  config.recording = false;
  config.name = "Ada Lovelace";
  const std::string texts[] = {morkvale::FormatClientConfig(config),
                               std::string("320 240 0 1\r\nscale 9\nrecording maybe\n\nname A\x01" "b\nvolume 3\n")};
  bool ok = true;
  int n = 0;
  for (const std::string& text : texts) {
    ok = fuzz::WriteFile((seeds / "morkvale_client_config" / ("client-saved" + std::to_string(n++) + ".cfg")).string(),
                         reinterpret_cast<const uint8_t*>(text.data()), text.size()) && ok;
  }
  return ok;
}

// A short run as the platform records it: readings, pumps with a key and a button, loose input,
// frames and the end; and the same without its end (a run cut short).
bool WriteRecordingSeeds(const fs::path& seeds) {
  const fs::path out = seeds / "platform_recording";
  std::error_code error;
  fs::create_directories(out, error);
  platform::RecordedInput key;
  key.kind = platform::RecordedInput::Kind::Event;
  key.code = SDL_KEYDOWN;
  key.field[0] = SDLK_RETURN;
  platform::RecordedInput button;
  button.kind = platform::RecordedInput::Kind::Button;
  button.code = platform::kA;
  button.down = true;
  bool ok = true;
  for (const bool ended : {true, false}) {
    platform::StreamWriter writer;
    for (uint32_t t : {0u, 16u, 32u, 32u, 33u, 61u}) writer.Ticks(t);
    writer.Pump({});
    writer.Pump({key, button});
    writer.Flip();
    writer.Loose(button);
    writer.Ticks(80);
    writer.Pump({});
    writer.Flip();
    if (ended) writer.End();
    platform::RecordingHeader header;
    header.game = "quarn";
    header.version = platform::kVersion;
    header.dataHash = 0x0123456789abcdefull;
    header.seed = 1765000000u;
    header.frames = writer.frames();
    header.bindings = {{SDLK_k, platform::kA}, {SDLK_q, -1}};
    header.playOptions = {"-seed", "7"};
    const std::vector<uint8_t> bytes = platform::WriteRecording(header, writer.Bytes());
    const std::string name = ended ? "run.rec" : "cut.rec";
    ok = fuzz::WriteFile((out / name).string(), bytes.data(), bytes.size()) && ok;
  }
  return ok;
}

// Each of morkvale's network messages as its writer makes it, under the target that reads it.
bool WriteMessageSeeds(const fs::path& seeds) {
  namespace mv = morkvale;
  struct Seed {
    const char* target;
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<Seed> list;
  auto add = [&list](const char* target, const char* name, size_t size, auto write) {
    std::vector<uint8_t> bytes(size);
    write(bytes.data());
    list.push_back({target, name, bytes});
  };
  mv::Hello hello;
  std::snprintf(hello.version, sizeof hello.version, "%s", platform::kVersion);
  std::snprintf(hello.password, sizeof hello.password, "otter");
  hello.dataSum = 0x12345678;
  std::snprintf(hello.name, sizeof hello.name, "Ada of the Vale");
  add("morkvale_client_messages", "hello", mv::kHelloSize, [&](uint8_t* out) { mv::WriteHello(hello, out); });
  // A joiner of the first protocol, whose hello had no name: read only for its version.
  add("morkvale_client_messages", "hello-protocol-1", mv::kHelloSize - mv::kNameSize, [&](uint8_t* out) {
    mv::Hello old = hello;
    old.protocol = 1;
    uint8_t whole[mv::kHelloSize];
    mv::WriteHello(old, whole);
    std::memcpy(out, whole, mv::kHelloSize - mv::kNameSize);
  });
  add("morkvale_client_messages", "move", mv::kMoveSize, [](uint8_t* out) { mv::WriteMove({7, 3}, out); });
  mv::View view;
  view.slot = 1;
  view.moveSequence = 7;
  view.moveTaken = 3;
  view.roster[0] = {1, 12};
  view.roster[1] = {1, 30};
  view.bytes[mv::kPacketSight] = 6;
  view.packetLength = mv::kLargestPacket;  // a full sight shape's
  for (int i = mv::kPacketCells; i < mv::kLargestPacket; ++i) view.bytes[i] = static_cast<uint8_t>('.' + i % 2);
  uint8_t viewBytes[mv::kLargestViewSize];
  const size_t viewSize = mv::WriteView(view, viewBytes);
  add("morkvale_server_packets", "view", viewSize, [&](uint8_t* out) { std::memcpy(out, viewBytes, viewSize); });
  add("morkvale_handshake", "welcome", mv::kWelcomeSize, [](uint8_t* out) { mv::WriteWelcome({2, 500}, out); });
  mv::RefusalMessage refusal;
  refusal.reason = mv::Refusal::GameVersion;
  mv::DescribeRefusal(refusal.reason, "0.9", "1.0", refusal.text);
  add("morkvale_handshake", "refusal", mv::kRefusalSize, [&](uint8_t* out) { mv::WriteRefusal(refusal, out); });
  mv::PlayerNames names;
  std::snprintf(names.name[0], mv::kNameSize, "Ada of the Vale");
  std::snprintf(names.name[2], mv::kNameSize, "0123456789abcdef");
  add("morkvale_handshake", "names", mv::kNamesSize, [&](uint8_t* out) { mv::WriteNames(names, out); });
  bool ok = true;
  for (const Seed& seed : list)
    ok = fuzz::WriteFile((seeds / seed.target / seed.name).string(), seed.bytes.data(), seed.bytes.size()) && ok;
  return ok;
}

// Two recorded games as the game writes them: one player walking, and a host's game that a
// friend joins and leaves; and a dedicated server's, with no player of its own.
bool WriteTurnLogSeeds(const fs::path& seeds) {
  namespace mv = morkvale;
  const fs::path out = seeds / "morkvale_recording";
  std::error_code error;
  fs::create_directories(out, error);
  mv::TurnLogHeader header;
  header.programVersion = platform::kVersion;
  header.dataSum = 0x12345678;
  header.startTime = 1'700'000'000;
  header.localPlayers = 1;
  header.names[0] = "Ada";
  mv::TurnLog walk(header), shared(header);
  uint8_t moves[mv::kClientSlots] = {3, 0, 0, 0};
  for (int t = 0; t < 20; ++t) walk.Turn(static_cast<uint16_t>(t * 46 % 1024), 0x1, moves);
  shared.Turn(0, 0x1, moves);
  shared.Joined(1, 5, 5, "Bo");
  moves[1] = 8;
  shared.Turn(46, 0x3, moves);
  shared.Left(1);
  shared.Turn(92, 0x1, moves);
  header.localPlayers = 0;
  header.names[0].clear();
  mv::TurnLog dedicated(header);
  dedicated.Joined(0, 2, 4, "");
  dedicated.Turn(0, 0x1, moves);
  bool ok = true;
  const std::pair<const char*, const mv::TurnLog*> logs[] = {{"walk.mvr", &walk}, {"shared.mvr", &shared},
                                                             {"dedicated.mvr", &dedicated}};
  for (const auto& [name, log] : logs) {
    const std::string bytes = log->Encode();
    ok = fuzz::WriteFile((out / name).string(), reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()) && ok;
  }
  return ok;
}

}  // namespace

// Fonts made by our own code: a small sound one, and the kind of damage the fuzzer found in the
// shipped font (lines of negative height, which made the text renderer ask for a picture of
// negative size). A finding grown from a third-party font is never kept as it is: its fault is
// made again here.
bool WriteFontSeeds(const fs::path& seeds) {
  const std::pair<const char*, fuzz::FontShape> fonts[] = {{"made-box.ttf", fuzz::FontShape()},
                                                          {"lines-without-height.ttf", fuzz::UpsideDownLines()}};
  bool ok = true;
  for (const auto& [name, shape] : fonts) {
    const std::string bytes = fuzz::MadeTrueTypeFont(shape);
    ok = fuzz::WriteFile((seeds / "quarn_font" / name).string(), reinterpret_cast<const uint8_t*>(bytes.data()),
                         bytes.size()) && ok;
  }
  return ok;
}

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
  ok = WriteRecordingSeeds(seeds) && ok;
  ok = WriteMessageSeeds(seeds) && ok;
  ok = WriteClientConfigSeeds(seeds) && ok;
  ok = WriteTurnLogSeeds(seeds) && ok;
  ok = WriteFontSeeds(seeds) && ok;
  return ok ? 0 : 1;
}
