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

std::vector<uint8_t> HelloBytes() {
  mv::Hello hello;
  std::strcpy(hello.version, "1.2.3");
  std::strcpy(hello.password, "otter");
  hello.dataSum = 0xA1B2C3D4;
  std::vector<uint8_t> bytes(mv::kHelloSize);
  EXPECT_EQ(mv::WriteHello(hello, bytes.data()), mv::kHelloSize);
  return bytes;
}

std::vector<uint8_t> ViewBytes() {
  mv::View view;
  view.slot = 2;
  view.moveSequence = 77;
  view.moveTaken = 3;
  view.roster[2] = {1, 41};
  for (int i = 0; i < mv::kViewBytes; ++i) view.bytes[i] = static_cast<uint8_t>(i * 7);
  view.bytes[mv::kPacketSight] = 6;
  platform::WriteLe16(view.bytes + mv::kLevelLargestX, 60);
  platform::WriteLe16(view.bytes + mv::kLevelLargestY, 40);
  std::vector<uint8_t> bytes(mv::kViewSize);
  EXPECT_EQ(mv::WriteView(view, bytes.data()), mv::kViewSize);
  return bytes;
}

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
  EXPECT_EQ(v.bytes[100], static_cast<uint8_t>(700));

  mv::Welcome welcome{3, 500};
  uint8_t w[mv::kWelcomeSize];
  mv::Welcome wr;
  ASSERT_TRUE(mv::ReadWelcome(w, mv::WriteWelcome(welcome, w), &wr));
  EXPECT_EQ(wr.slot, 3);
  EXPECT_EQ(wr.turnGapMs, 500);

  mv::RefusalMessage refusal;
  mv::DescribeRefusal(mv::Refusal::GameVersion, "1.0", "2.0", refusal.text);
  refusal.reason = mv::Refusal::GameVersion;
  uint8_t r[mv::kRefusalSize];
  mv::RefusalMessage rr;
  ASSERT_TRUE(mv::ReadRefusal(r, mv::WriteRefusal(refusal, r), &rr));
  EXPECT_STREQ(rr.text, "game version 1.0, the host's is 2.0");
}

// A player's view fits a datagram well under the goal of 600 bytes a turn.
TEST(WireFormat, AViewIsTheMailboxAndAFewBytes) {
  EXPECT_EQ(mv::kViewBytes, 516);
  EXPECT_LE(mv::kViewSize, 540u);
}

TEST(WireFormat, ReadersRefuseBadMessages) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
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
    std::memset(open.data() + 7, 'v', mv::kVersionTextSize);  // the version without its NUL
    cases.push_back({"hello open version", open});
    auto openPassword = hello;
    std::memset(openPassword.data() + 7 + mv::kVersionTextSize + 4, 'p', mv::kPasswordSize);
    cases.push_back({"hello open password", openPassword});
  }
  const auto view = ViewBytes();
  cases.push_back({"view truncated", resized(view, view.size() - 1)});
  cases.push_back({"view too long", resized(view, view.size() + 1)});
  cases.push_back({"view slot 4", changed(view, 1, 4)});
  cases.push_back({"view move 9", changed(view, 6, 9)});
  cases.push_back({"view roster flag 2", changed(view, 7, 2)});
  const size_t turnBytes = 7 + 3 * mv::kClientSlots;
  cases.push_back({"view sight 7", changed(view, turnBytes + mv::kPacketSight, 7)});
  cases.push_back({"view level too wide", changed(view, turnBytes + mv::kLevelLargestX + 1, 1)});
  cases.push_back({"move truncated", resized(MoveBytes(1), mv::kMoveSize - 1)});
  cases.push_back({"move as view", changed(MoveBytes(1), 0, static_cast<uint8_t>(mv::MessageType::View))});
  cases.push_back({"empty", {}});

  for (const Case& c : cases) {
    mv::Hello h;
    mv::View v;
    mv::Move m;
    mv::Welcome w;
    mv::RefusalMessage r;
    const uint8_t* data = c.bytes.data();
    const size_t size = c.bytes.size();
    EXPECT_FALSE(mv::ReadHello(data, size, &h) || mv::ReadView(data, size, &v) || mv::ReadMove(data, size, &m) ||
                 mv::ReadWelcome(data, size, &w) || mv::ReadRefusal(data, size, &r))
        << c.what;
  }
}

TEST(WireFormat, AnUnknownMoveCodeMeansStay) {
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
    std::vector<std::string> words{"morkvale"};
    words.insert(words.end(), c.words.begin(), c.words.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    mv::NetPlay play;
    std::string error;
    const bool ok = mv::ReadNetOptions(static_cast<int>(argv.size()), argv.data(), &play, &error, "/start");
    ASSERT_EQ(ok, c.ok) << words[1];
    if (!ok) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(play.role, c.role) << words[1];
    EXPECT_EQ(play.port, c.port) << words[1];
    EXPECT_EQ(play.viewsFile, c.viewsFile) << words[1];
  }
}
