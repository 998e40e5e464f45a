// The server's side of network play: an ENet host on UDP that lets remote players take free
// slots, sends each one the bytes the server mailed to its slot after every turn and puts each
// player's newest move into its slot's mailbox for the next turn. The turn clock stays the
// caller's: this only handles what arrives and sends what a turn produced.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "morkvale/drop_counts.h"
#include "morkvale/mailboxes.h"
#include "morkvale/server.h"
#include "morkvale/wire_format.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace morkvale {

constexpr uint32_t kSilenceLimitMs = 5000;  // a player silent this long has left
constexpr int kPendingPeers = 4;            // connections held beside four players (waiting for their hello)
constexpr int kFloodLimit = 200;            // messages a second; a peer sending more is dropped

struct NetServerSettings {
  uint16_t port = kDefaultPort;  // 0: any free port (Port() tells which)
  std::string password;          // "" : anyone may join
  int firstSlot = 1;             // slot 0 is the host's own player; 0 on a dedicated server
  uint32_t dataSum = 0;          // DataSum of this server's tiles and map
  const char* version = "";      // the game's version, compared with each joiner's
  bool loopbackOnly = false;     // answer on 127.0.0.1 only (tests), not on every address
  std::string hostName;          // the name of the host's own player in slot 0 (not on a dedicated server)
};

// What the server has seen of the network, for the page, the log and the tests.
struct NetServerCounts {
  DropCounts drops;  // every peer's
  uint64_t joinsRefused = 0;
  uint64_t floodsCut = 0;
  uint64_t viewsSent = 0;
};

class NetServer {
 public:
  using Log = std::function<void(const std::string& line)>;

  NetServer(Server& server, Mailboxes& mailboxes);
  ~NetServer();
  NetServer(const NetServer&) = delete;
  NetServer& operator=(const NetServer&) = delete;

  // Opens the UDP port on every address. False with `error` naming the port when it cannot.
  bool Open(const NetServerSettings& settings, std::string* error);
  bool IsOpen() const { return host_ != nullptr; }
  uint16_t Port() const;
  // One line for each join, leave and refusal; a leave's line counts the messages of the player
  // that were dropped, when there were any.
  void SetLog(Log log) { log_ = std::move(log); }

  // Handles everything that has arrived, waiting at most `waitMs` for the first of it.
  void Service(uint32_t waitMs);
  // After a turn: every remote player its slot's view; the moves the turn took are spent.
  void SendViews();
  // Sends what is queued now (the views go out at the next Service otherwise).
  void Flush();

  bool Remote(int slot) const { return slot >= 0 && slot < kClientSlots && slots_[slot].peer != nullptr; }
  int RemotePlayers() const;
  uint16_t RoundTripMs(int slot) const;
  // The number of the newest move read from the slot's player (0: none yet).
  uint32_t NewestMove(int slot) const { return Remote(slot) ? slots_[slot].moveSequence : 0; }
  // The name of the slot's player as it joined ("" for none, or for an empty slot).
  const char* PlayerName(int slot) const;
  const NetServerCounts& Counts() const { return counts_; }

 private:
  struct Slot {
    ENetPeer* peer = nullptr;
    uint32_t moveSequence = 0;  // the newest move read from this player
    uint32_t taken = 0;         // the newest move a turn took
    char name[kNameSize] = {};  // as its hello gave it, checked by the reader
  };
  struct PeerState;
  static PeerState* StateOf(ENetPeer* peer);

  void Connected(ENetPeer* peer);
  void Received(ENetPeer* peer, const uint8_t* data, size_t size);
  void Drop(PeerState* state, uint64_t DropCounts::*kind);
  void Disconnected(ENetPeer* peer, const char* why);
  void Greet(ENetPeer* peer, const Hello& hello);
  void Refuse(ENetPeer* peer, Refusal reason, const char* theirs, const char* ours);
  void Leave(int slot, const char* why);
  void CutSilentAndFlooding();
  void SendNames();
  int FreeSlot() const;
  std::string Name(ENetPeer* peer) const;
  std::string Player(int slot) const;
  void Say(const std::string& line) const;

  Server& server_;
  Mailboxes& mailboxes_;
  NetServerSettings settings_;
  ENetHost* host_ = nullptr;
  Slot slots_[kClientSlots];
  NetServerCounts counts_;
  Log log_;
};

}  // namespace morkvale
