// The messages between a server and its remote players: each writer's bytes read back whole, and
// every reader refuses a wrong size, a wrong type or magic, an open text and a field out of range.
#include "morkvale/wire_format.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "morkvale/net_client.h"
#include "morkvale/net_options.h"
#include "morkvale/server.h"
#include "platform/byte_order.h"

namespace mv = morkvale;

namespace {

// A valid hello for the tests to damage. Its start is the type in byte 0, the magic in bytes 1 to
// 4, the protocol in 5 and 6 and the version text from 7 on; the name comes last.
std::vector<uint8_t> HelloBytes() {
  mv::Hello hello;
  std::strcpy(hello.version, "1.2.3");
  std::strcpy(hello.password, "otter");
  std::strcpy(hello.name, "Ada");
  // Four different bytes, so a wrong byte order would not read back as the same number.
  hello.dataSum = 0xA1B2C3D4;
  std::vector<uint8_t> bytes(mv::kHelloSize);
  EXPECT_EQ(mv::WriteHello(hello, bytes.data()), mv::kHelloSize);
  return bytes;
}

// A valid view of the largest size, with recognisable content in the packet and a slot other than
// 0.
std::vector<uint8_t> ViewBytes() {
  mv::View view;
  view.slot = 2;
  view.moveSequence = 77;
  view.moveTaken = 3;
  view.roster[2] = {1, 41};
  view.packetLength = mv::kLargestPacket;
  for (int i = 0; i < view.packetLength; ++i) view.bytes[i] = static_cast<uint8_t>(i * 7);
  // The pattern also ran over the sight byte and the reader refuses a sight above 6, so a valid
  // one is put back.
  view.bytes[mv::kPacketSight] = 6;
  platform::WriteLe16(view.bytes + mv::kLevelLargestX, 60);
  platform::WriteLe16(view.bytes + mv::kLevelLargestY, 40);
  std::vector<uint8_t> bytes(mv::kLargestViewSize);
  EXPECT_EQ(mv::WriteView(view, bytes.data()), mv::kLargestViewSize) << "a full sight shape's packet";
  return bytes;
}

// Slot 1 alone has a name; the others stay empty, which is valid too.
std::vector<uint8_t> NamesBytes() {
  mv::PlayerNames names;
  std::strcpy(names.name[1], "Bo");
  std::vector<uint8_t> bytes(mv::kNamesSize);
  EXPECT_EQ(mv::WriteNames(names, bytes.data()), mv::kNamesSize);
  return bytes;
}

// The code is written as given, even one out of range, so that the reader's handling of it can be
// checked.
std::vector<uint8_t> MoveBytes(uint8_t code) {
  mv::Move move;
  move.sequence = 9;
  move.code = code;
  std::vector<uint8_t> bytes(mv::kMoveSize);
  mv::WriteMove(move, bytes.data());
  return bytes;
}

}  // namespace

TEST(WireFormat, MessagesReadBackAsWritten) {
  const auto hello = HelloBytes();
  mv::Hello h;
  ASSERT_TRUE(mv::ReadHello(hello.data(), hello.size(), &h));
  EXPECT_STREQ(h.version, "1.2.3");
  EXPECT_STREQ(h.password, "otter");
  EXPECT_STREQ(h.name, "Ada");
  EXPECT_EQ(h.dataSum, 0xA1B2C3D4u);
  EXPECT_EQ(h.protocol, mv::kProtocolVersion);

  const auto view = ViewBytes();
  mv::View v;
  ASSERT_TRUE(mv::ReadView(view.data(), view.size(), &v));
  EXPECT_EQ(v.slot, 2);
  EXPECT_EQ(v.moveSequence, 77u);
  EXPECT_EQ(v.moveTaken, 3);
  EXPECT_EQ(v.roster[2].present, 1);
  EXPECT_EQ(v.roster[2].roundTripMs, 41);
  // The pattern is cut to a byte: 100 * 7 = 700, and 700 - 2 * 256 = 188.
  EXPECT_EQ(v.bytes[100], static_cast<uint8_t>(700));

  mv::Welcome welcome{3, 500};
  uint8_t w[mv::kWelcomeSize];
  mv::Welcome wr;
  // The writer returns the size it wrote and runs as an argument, so the bytes are in place before
  // the reader starts.
  ASSERT_TRUE(mv::ReadWelcome(w, mv::WriteWelcome(welcome, w), &wr));
  EXPECT_EQ(wr.slot, 3);
  EXPECT_EQ(wr.turnGapMs, 500);

  mv::RefusalMessage refusal;
  // Fills in the text alone; the reason is a field of its own and is set next.
  mv::DescribeRefusal(mv::Refusal::GameVersion, "1.0", "2.0", refusal.text);
  refusal.reason = mv::Refusal::GameVersion;
  uint8_t r[mv::kRefusalSize];
  mv::RefusalMessage rr;
  ASSERT_TRUE(mv::ReadRefusal(r, mv::WriteRefusal(refusal, r), &rr));
  // The joiner's version is named first, then the host's.
  EXPECT_STREQ(rr.text, "game version 1.0, the host's is 2.0");
}

// A player's view is the mailbox's bytes and a few more, but for what the mailbox holds after the
// packet, left from longer packets: a full sight shape's packet goes in well under 600 bytes a
// turn, and the reader's view holds zeros after the packet, whatever it held before.
TEST(WireFormat, AViewIsThePacketAndTheLevelsSize) {
  EXPECT_EQ(mv::kViewBytes, 516);
  struct Case {
    const char* what;
    int packet;  // its length
  };
  // The three lengths are 328, 108 and 14 bytes: 157, 47 and no cells between the 8 header bytes
  // and the 6 attributes.
  const Case cases[] = {
      {"a full sight shape", mv::kLargestPacket},
      {"a sight at the level's corner", 8 + 2 * 47 + 6},
      {"no cell listed", mv::kSmallestPacket},
  };
  for (const Case& c : cases) {
    mv::View view;
    view.slot = 1;
    view.packetLength = static_cast<uint16_t>(c.packet);
    // The values run from 1 to 200 and are never 0, so a zero found after the packet can't be one
    // of the sender's bytes.
    for (int i = 0; i < mv::kLevelLargestX; ++i) view.bytes[i] = static_cast<uint8_t>(1 + i % 200);
    view.bytes[mv::kPacketSight] = 6;
    platform::WriteLe16(view.bytes + mv::kLevelLargestX, 60);
    platform::WriteLe16(view.bytes + mv::kLevelLargestY, 40);
    uint8_t wire[mv::kLargestViewSize];
    const size_t size = mv::WriteView(view, wire);
    EXPECT_EQ(size, mv::kViewFixedSize + c.packet) << c.what;
    mv::View back;
    // Stands in for the remains of an earlier view; bytes the reader left alone would still be
    // 0xEE.
    std::memset(back.bytes, 0xEE, mv::kViewBytes);
    ASSERT_TRUE(mv::ReadView(wire, size, &back)) << c.what;
    EXPECT_EQ(back.packetLength, c.packet) << c.what;
    EXPECT_EQ(std::memcmp(back.bytes, view.bytes, c.packet), 0) << c.what;
    for (int i = c.packet; i < mv::kLevelLargestX; ++i) ASSERT_EQ(back.bytes[i], 0) << c.what << ", byte " << i;
    // These four bytes are the two 16-bit sizes, which travel apart from the packet and go back to
    // their fixed place behind it.
    EXPECT_EQ(std::memcmp(back.bytes + mv::kLevelLargestX, view.bytes + mv::kLevelLargestX, 4), 0) << c.what;
  }
  EXPECT_LE(mv::kLargestViewSize, 360u);
}

TEST(WireFormat, ReadersRefuseBadMessages) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  // Both helpers take the message by value, so each case starts from an undamaged copy.
  auto changed = [](std::vector<uint8_t> b, size_t at, uint8_t value) {
    b[at] = value;
    return b;
  };
  auto resized = [](std::vector<uint8_t> b, size_t size) {
    b.resize(size, 0);
    return b;
  };
  const auto hello = HelloBytes();
  cases.push_back({"hello truncated", resized(hello, hello.size() - 1)});
  cases.push_back({"hello too long", resized(hello, hello.size() + 1)});
  cases.push_back({"hello wrong magic", changed(hello, 2, 0)});
  cases.push_back({"hello wrong type", changed(hello, 0, 9)});
  {
    auto open = hello;
    // The text fills its field to the end, so a reader that looked for its end would run on into
    // the next one.
    std::memset(open.data() + 7, 'v', mv::kVersionTextSize);  // the version without its NUL
    cases.push_back({"hello open version", open});
    auto openPassword = hello;
    // The password follows the version text and four further bytes.
    std::memset(openPassword.data() + 7 + mv::kVersionTextSize + 4, 'p', mv::kPasswordSize);
    cases.push_back({"hello open password", openPassword});
  }
  cases.push_back({"names truncated", resized(NamesBytes(), mv::kNamesSize - 1)});
  cases.push_back({"names wrong magic", changed(NamesBytes(), 1, 0)});
  const auto view = ViewBytes();
  cases.push_back({"view truncated", resized(view, view.size() - 1)});
  cases.push_back({"view too long", resized(view, view.size() + 1)});
  // Slots run from 0 to 3, so 4 is the first bad value; likewise 9 is the first bad move and 2 the
  // first bad roster flag.
  cases.push_back({"view slot 4", changed(view, 1, 4)});
  cases.push_back({"view move 9", changed(view, 6, 9)});
  cases.push_back({"view roster flag 2", changed(view, 7, 2)});
  // With four slots of three roster bytes each, the length is at byte 19 and the level's sizes
  // start at 21.
  const size_t lengthAt = 7 + 3 * mv::kClientSlots, levelAt = lengthAt + 2;
  cases.push_back({"view sight 7", changed(view, mv::kViewFixedSize + mv::kPacketSight, 7)});
  // Sets the high byte of the 16-bit size: 60 becomes 256 + 60 = 316, and in the next case 40
  // becomes 296.
  cases.push_back({"view level too wide", changed(view, levelAt + 1, 1)});
  cases.push_back({"view level too high", changed(view, levelAt + 3, 1)});
  // A packet's length that the message's size does not bear out, or that no packet has.
  const auto withLength = [&](int length) {
    // Resizes the message and rewrites the length together, so the two agree and the length itself
    // must be what is refused.
    auto b = resized(view, mv::kViewFixedSize + static_cast<size_t>(length));
    platform::WriteLe16(b.data() + lengthAt, static_cast<uint16_t>(length));
    return b;
  };
  {
    // Room for five cells but a length that claims six. Both are whole cells, so just the mismatch
    // is wrong.
    auto longer = withLength(mv::kSmallestPacket + 10);
    platform::WriteLe16(longer.data() + lengthAt, static_cast<uint16_t>(mv::kSmallestPacket + 12));
    cases.push_back({"view packet longer than the message", longer});
  }
  cases.push_back({"view packet over a full sight shape", withLength(mv::kLargestPacket + 2)});
  cases.push_back({"view packet shorter than its header and attributes", withLength(mv::kSmallestPacket - 2)});
  // A cell takes two bytes, so what lies between the header and the attributes must be even; 3 is
  // not.
  cases.push_back({"view packet with half a cell", withLength(mv::kSmallestPacket + 3)});
  cases.push_back({"view without its length", resized(view, mv::kViewFixedSize - 1)});
  cases.push_back({"move truncated", resized(MoveBytes(1), mv::kMoveSize - 1)});
  cases.push_back({"move as view", changed(MoveBytes(1), 0, static_cast<uint8_t>(mv::MessageType::View))});
  cases.push_back({"empty", {}});

  for (const Case& c : cases) {
    mv::Hello h;
    mv::View v;
    mv::Move m;
    mv::Welcome w;
    mv::RefusalMessage r;
    mv::PlayerNames n;
    const uint8_t* data = c.bytes.data();
    const size_t size = c.bytes.size();
    // Every reader gets each case, so a damaged message must not pass as one of another type
    // either. One acceptance makes the whole expression true and fails the case.
    EXPECT_FALSE(mv::ReadHello(data, size, &h) || mv::ReadView(data, size, &v) || mv::ReadMove(data, size, &m) ||
                 mv::ReadWelcome(data, size, &w) || mv::ReadRefusal(data, size, &r) || mv::ReadNames(data, size, &n))
        << c.what;
  }
}

// The texts a host writes to its log and a joiner shows (the joiner's version, the host's reason
// for a refusal) are taken only when every character is printable ASCII: no escape sequence from
// a stranger reaches a terminal.
TEST(WireFormat, ShownTextsArePrintable) {
  struct Case {
    const char* what;
    std::string text;
    bool read;
  };
  // Printable means 0x20 to 0x7E. The second text holds both ends, the blank and the tilde; DEL,
  // 0x7F, is the first value above.
  const Case cases[] = {
      {"a version", "1.0.0", true},
      {"blanks and signs", " ~1.0 (beta)~", true},
      {"an escape sequence", "1.0\x1B[2J", false},
      {"a line feed", "1.0\n", false},
      {"a tab", "1.0\t2", false},
      {"DEL", "1.0\x7F", false},
      {"a byte over 127", "1.\xC3\xA9", false},
  };
  for (const Case& c : cases) {
    // The other fields keep their defaults, so the version alone decides whether the hello is
    // read.
    mv::Hello hello;
    std::snprintf(hello.version, sizeof hello.version, "%s", c.text.c_str());
    uint8_t helloBytes[mv::kHelloSize];
    mv::Hello h;
    EXPECT_EQ(mv::ReadHello(helloBytes, mv::WriteHello(hello, helloBytes), &h), c.read) << "hello, " << c.what;

    mv::RefusalMessage refusal;
    // The words in front put the bad character in the middle of the text, so checking its start
    // would not be enough.
    std::snprintf(refusal.text, sizeof refusal.text, "the host says %s", c.text.c_str());
    uint8_t refusalBytes[mv::kRefusalSize];
    mv::RefusalMessage r;
    EXPECT_EQ(mv::ReadRefusal(refusalBytes, mv::WriteRefusal(refusal, refusalBytes), &r), c.read)
        << "refusal, " << c.what;
  }
}

// A name travels in the joiner's hello and back to every player in the names message; each reader
// takes a printable name of at most 16 characters, and only that.
TEST(WireFormat, NamesCrossTheWireBothWays) {
  struct Case {
    const char* what;
    std::string field;  // the name field's bytes; the rest of it NULs
    bool read;
  };
  // The field has 17 bytes, 16 characters and the closing NUL. The last case fills all 17 and so
  // leaves the text open.
  const Case cases[] = {
      {"empty", "", true},
      {"16 characters", "Sixteen letters!", true},
      {"blanks and signs", " ~Ada & Bo~ ", true},
      {"a control character", "Ada\x1B[2J", false},
      {"a tab", "Ada\tBo", false},
      {"a byte over 127", "Ad\xC3\xA9", false},
      {"DEL", "Ada\x7F", false},
      {"17 characters, no NUL", "Seventeen letters", false},
  };
  // The name is the hello's last field, so its place is counted back from the end.
  const size_t helloNameAt = mv::kHelloSize - mv::kNameSize;
  for (const Case& c : cases) {
    ASSERT_LE(c.field.size(), static_cast<size_t>(mv::kNameSize)) << c.what;
    auto hello = HelloBytes();
    // Clears the name HelloBytes wrote, whose tail would otherwise remain behind a shorter one.
    std::memset(hello.data() + helloNameAt, 0, mv::kNameSize);
    std::memcpy(hello.data() + helloNameAt, c.field.data(), c.field.size());
    mv::Hello h;
    EXPECT_EQ(mv::ReadHello(hello.data(), hello.size(), &h), c.read) << "hello, " << c.what;
    if (c.read) {
      EXPECT_EQ(std::string(h.name), c.field) << c.what;
    }

    // The same field is tried in each slot, as one bad name anywhere must refuse the whole
    // message.
    for (int slot = 0; slot < mv::kClientSlots; ++slot) {
      auto names = NamesBytes();
      // The names follow the type byte and the four magic bytes.
      uint8_t* field = names.data() + 5 + slot * mv::kNameSize;
      std::memset(field, 0, mv::kNameSize);
      std::memcpy(field, c.field.data(), c.field.size());
      mv::PlayerNames n;
      // A mark in the result: if it survives a refusal, the reader checked all names before
      // storing the first.
      std::strcpy(n.name[0], "kept");
      const bool read = mv::ReadNames(names.data(), names.size(), &n);
      EXPECT_EQ(read, c.read) << "names, slot " << slot << ", " << c.what;
      if (!read) {
        EXPECT_STREQ(n.name[0], "kept") << "a refused message changes nothing";
        continue;
      }
      EXPECT_EQ(std::string(n.name[slot]), c.field) << c.what;
      // Slot 1 is where NamesBytes put this name; when that slot is the one under trial, it has
      // been overwritten.
      if (slot != 1) {
        EXPECT_STREQ(n.name[1], "Bo");
      }
    }
  }
  EXPECT_EQ(mv::ShownName("Ada", 2), "Ada");
  // An empty name is valid on the wire and is shown as the slot's number instead.
  EXPECT_EQ(mv::ShownName("", 2), "PLAYER 2");
}

// A joiner of another protocol sends a hello of another size: its version is still read, so the
// host can say why it refuses; anything that does not start as a hello does is not.
TEST(WireFormat, AHelloOfAnyProtocolTellsItsVersion) {
  const auto hello = HelloBytes();
  const size_t firstProtocolSize = mv::kHelloSize - mv::kNameSize;  // the first hello had no name
  std::vector<uint8_t> old(hello.begin(), hello.begin() + static_cast<long>(firstProtocolSize));
  // Protocol 1 goes into bytes 5 and 6, the place that must stay the same in every protocol for
  // this reading to work.
  platform::WriteLe16(old.data() + 5, 1);
  mv::Hello h;
  // The full reader takes one exact size, so the shorter hello fails there and its protocol has to
  // be read separately.
  EXPECT_FALSE(mv::ReadHello(old.data(), old.size(), &h));
  uint16_t protocol = 0;
  ASSERT_TRUE(mv::ReadHelloProtocol(old.data(), old.size(), &protocol));
  EXPECT_EQ(protocol, 1);
  ASSERT_TRUE(mv::ReadHelloProtocol(hello.data(), hello.size(), &protocol));
  EXPECT_EQ(protocol, mv::kProtocolVersion);

  auto wrongMagic = old;
  // Flipping one bit is enough to break the magic.
  wrongMagic[3] ^= 1;
  auto names = NamesBytes();
  // Ends one byte before the protocol is complete, so reading it would go past the message.
  std::vector<uint8_t> tooShort(old.begin(), old.begin() + static_cast<long>(mv::kHelloProtocolEnd) - 1);
  std::vector<uint8_t> tooLong = old;
  // One byte over the largest message, with a valid hello's start, so its size is the sole reason
  // to refuse it.
  tooLong.resize(mv::kLargestMessage + 1);
  for (const std::vector<uint8_t>* bytes : {&wrongMagic, &names, &tooShort, &tooLong})
    EXPECT_FALSE(mv::ReadHelloProtocol(bytes->data(), bytes->size(), &protocol)) << bytes->size() << " bytes";
  // No bytes at all, with a null pointer, is refused as well.
  EXPECT_FALSE(mv::ReadHelloProtocol(nullptr, 0, &protocol));
}

TEST(WireFormat, AnUnknownMoveCodeMeansStay) {
  // 8 is the last valid code and 9 the first unknown one. The message is still read and its
  // sequence kept, unlike a view, which is refused for a move of 9.
  for (const int code : {0, 1, 8, 9, 200, 255}) {
    const auto bytes = MoveBytes(static_cast<uint8_t>(code));
    mv::Move move;
    ASSERT_TRUE(mv::ReadMove(bytes.data(), bytes.size(), &move));
    EXPECT_EQ(move.code, code < mv::kMoveCodes ? code : 0) << code;
    EXPECT_EQ(move.sequence, 9u);
  }
}

TEST(WireFormat, AddressesAndOptions) {
  struct Case {
    const char* text;
    bool ok;
    const char* host;
    uint16_t port;
  };
  // Without a colon the default port is used, but a colon must be followed by a number from 1 to
  // 65535, and the host must not be empty.
  const Case cases[] = {
      {"192.168.0.7", true, "192.168.0.7", mv::kDefaultPort},
      {"127.0.0.1:4000", true, "127.0.0.1", 4000},
      {"dungeon.lan:65535", true, "dungeon.lan", 65535},
      {"127.0.0.1:0", false, "", 0},
      {"127.0.0.1:65536", false, "", 0},
      {":4000", false, "", 0},
      {"127.0.0.1:", false, "", 0},
      {"127.0.0.1:4x", false, "", 0},
  };
  for (const Case& c : cases) {
    std::string host;
    uint16_t port = 0;
    ASSERT_EQ(mv::SplitAddress(c.text, &host, &port), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(host, c.host);
    EXPECT_EQ(port, c.port);
  }

  struct OptionCase {
    std::vector<std::string> words;
    bool ok;
    mv::NetRole role;
    uint16_t port;
    std::string viewsFile = "";  // as read with the start directory "/start"
  };
  // The port after -host and -server is optional: a following word that is another option leaves
  // the default. Port 0 is taken for -server, though an address to join may not have it.
  const OptionCase options[] = {
      {{"-scale", "3"}, true, mv::NetRole::Alone, mv::kDefaultPort},
      {{"-host"}, true, mv::NetRole::Host, mv::kDefaultPort},
      {{"-host", "4000", "-scale", "2"}, true, mv::NetRole::Host, 4000},
      {{"-server", "0"}, true, mv::NetRole::Server, 0},
      {{"-server", "-password", "otter"}, true, mv::NetRole::Server, mv::kDefaultPort},
      {{"-join", "10.0.0.2:4001"}, true, mv::NetRole::Join, 4001},
      {{"-join"}, false, mv::NetRole::Alone, 0},
      {{"-host", "-join", "10.0.0.2"}, false, mv::NetRole::Alone, 0},
      {{"-password"}, false, mv::NetRole::Alone, 0},
      {{"-password", std::string(40, 'x')}, false, mv::NetRole::Alone, 0},
      {{"-join", "10.0.0.2", "-record-views", "views"}, true, mv::NetRole::Join, mv::kDefaultPort, "/start/views"},
      {{"-record-views", "/tmp/v", "-join", "10.0.0.2"}, true, mv::NetRole::Join, mv::kDefaultPort, "/tmp/v"},
      {{"-join", "10.0.0.2", "-record-views"}, false, mv::NetRole::Alone, 0},
      {{"-host", "-record-views", "views"}, false, mv::NetRole::Alone, 0},
  };
  for (const OptionCase& c : options) {
    // The first word is the program's name, as in main's arguments, so the options start at
    // words[1].
    std::vector<std::string> words{"morkvale"};
    words.insert(words.end(), c.words.begin(), c.words.end());
    std::vector<char*> argv;
    // The pointers go into the strings of words, which therefore must be complete by now: adding a
    // word later could move them.
    for (std::string& w : words) argv.push_back(w.data());
    mv::NetPlay play;
    std::string error;
    // The last argument is the start directory: the relative path views becomes /start/views,
    // while the absolute /tmp/v stays as it is.
    const bool ok = mv::ReadNetOptions(static_cast<int>(argv.size()), argv.data(), &play, &error, "/start");
    ASSERT_EQ(ok, c.ok) << words[1];
    // For refused options a message is required; the role and port in their table rows are fillers
    // and are not compared.
    if (!ok) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(play.role, c.role) << words[1];
    EXPECT_EQ(play.port, c.port) << words[1];
    EXPECT_EQ(play.viewsFile, c.viewsFile) << words[1];
  }
}
