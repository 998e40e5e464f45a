// The client's side of network play: joins a server, writes every view it receives into its
// slot's mailbox, where the client draws it exactly as it draws a local one, and sends the
// player's moves as numbered messages, so that each is taken once. The press rule is the local
// one (MovePress); only the move waits on the host rather than in the mailbox, and a view
// tells when the host's turn took it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "morkvale/drop_counts.h"
#include "morkvale/mailboxes.h"
#include "morkvale/move_press.h"
#include "morkvale/wire_format.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace morkvale {

constexpr uint32_t kReachLimitMs = 5000;  // a host that does not answer in this time cannot be reached
constexpr uint32_t kResendMs = 100;       // a move not yet taken goes again this often

// "HOST" or "HOST:PORT" (the default port when none is given). False for an empty host or a
// port that is not 1..65535.
bool SplitAddress(const std::string& text, std::string* host, uint16_t* port);

struct NetClientCounts {
  uint64_t viewsReceived = 0;
  DropCounts drops;  // stale: a view of a turn not newer than one already shown
  uint64_t namesReceived = 0;
  uint64_t movesSent = 0;
};

class NetClient {
 public:
  enum class State { Idle, Connecting, Greeting, Playing, Ended };

  explicit NetClient(Mailboxes& mailboxes);
  ~NetClient();
  NetClient(const NetClient&) = delete;
  NetClient& operator=(const NetClient&) = delete;

  // Starts to join `host`:`port`. False, with `error`, when the address cannot be used.
  bool Connect(const std::string& host, uint16_t port, const Hello& hello, std::string* error);
  // Handles what has arrived (waiting at most `waitMs` for it) and gives up on a host that has
  // not answered in time.
  void Service(uint32_t waitMs);
  // One frame of the player's press, `heldCode` the move code of the direction held (0: none):
  // sends the move the press leaves waiting whenever it changes (a stay when a press that has
  // had its step is let go before the host's next turn), and again while the host has not
  // taken it.
  void SendMove(uint8_t heldCode);
  // Leaves cleanly, telling the host at once.
  void Leave();
  // Services until a view newer than the last one arrives or the game ends, at most `limitMs`:
  // a headless run on the virtual clock takes one frame per turn of the host this way.
  void WaitForView(uint32_t limitMs);

  State GetState() const { return state_; }
  bool Ended() const { return state_ == State::Ended; }
  int Slot() const { return slot_; }
  // Why the game ended: "cannot reach HOST:PORT", "connection lost" or the host's refusal.
  const std::string& EndReason() const { return endReason_; }
  const View& LastView() const { return view_; }
  // Every slot's player's name as the host last told it ("" for none).
  const PlayerNames& Names() const { return names_; }
  uint32_t MoveSequence() const { return sequence_; }
  const NetClientCounts& Counts() const { return counts_; }
  // UDP payload bytes received so far, ENet's own headers, acknowledgements and pings included.
  uint64_t DatagramBytesReceived() const;
  uint64_t DatagramsReceived() const;
  // Called with every view accepted, in the order they are written to the mailbox.
  void SetViewHook(std::function<void(const View&)> hook) { viewHook_ = std::move(hook); }
  // Keeps every view accepted from now on, one after the other, each message byte for byte as it
  // arrived after its size (16 bits, little-endian), up to `mostBytes` in all (later views are
  // not kept).
  void KeepViews(size_t mostBytes) { keepMostBytes_ = mostBytes; }
  const std::string& KeptViews() const { return keptViews_; }

 private:
  void Received(const uint8_t* data, size_t size);
  bool TakeView(const View& view);
  void End(const std::string& reason);
  void Send(const uint8_t* bytes, size_t size, int channel, bool reliable);
  void SendWaitingMove();

  Mailboxes& mailboxes_;
  ENetHost* host_ = nullptr;
  ENetPeer* peer_ = nullptr;
  State state_ = State::Idle;
  std::string address_;  // HOST:PORT as the player gave it
  Hello hello_;
  uint32_t startedAt_ = 0;
  int slot_ = -1;
  bool viewSeen_ = false;
  uint32_t lastTurn_ = 0;
  MovePress press_;
  uint32_t sequence_ = 0;  // the newest move message sent
  uint8_t sentCode_ = 0;   // its code (0: stay, which takes back a move sent before)
  bool sentTaken_ = true;  // a view has told that the host's turn took it
  uint32_t lastSentAt_ = 0;
  View view_;
  PlayerNames names_;
  NetClientCounts counts_;
  std::string endReason_;
  std::function<void(const View&)> viewHook_;
  size_t keepMostBytes_ = 0;
  std::string keptViews_;
};

}  // namespace morkvale
