// The client's side of network play: the join, the views in, the moves out.
#include "morkvale/net_client.h"

#include <enet/enet.h>

#include <cstdlib>
#include <cstring>

#include "morkvale/net_peer.h"
#include "morkvale/server.h"
#include "platform/byte_order.h"

namespace morkvale {

namespace {
constexpr int kEventsPerService = 64;  // bounded, so a flood of views cannot hold a frame
constexpr size_t kKeptSizeBytes = 2;    // a kept view's size before it
}

NetClient::NetClient(Mailboxes& mailboxes) : mailboxes_(mailboxes) {}

// A null host_ means Connect created no socket, so there is nothing to undo. Otherwise the goodbye
// has to go out through disconnect_now, because the ENet host is destroyed right after it and no
// later service call could send a queued one. The deinitialize pairs with the initialize in
// Connect.
NetClient::~NetClient() {
  if (!host_) return;
  if (peer_) enet_peer_disconnect_now(peer_, 0);
  enet_host_destroy(host_);
  enet_deinitialize();
}

// True means only that the attempt has begun. The outcome comes through later Service calls, which
// move state_ from Connecting to Greeting and then to Playing or Ended.
bool NetClient::Connect(const std::string& host, uint16_t port, const Hello& hello, std::string* error) {
  address_ = host + ":" + std::to_string(port);
  hello_ = hello;
  if (enet_initialize() != 0) {
    *error = "cannot start the network";
    return false;
  }
  // The null address makes a host that accepts no incoming connections, with room for the single
  // peer that is the server; the zeros leave bandwidth unlimited.
  host_ = enet_host_create(nullptr, 1, kChannels, 0, 0);
  if (!host_) {
    enet_deinitialize();
    *error = "cannot open a UDP socket";
    return false;
  }
  host_->maximumPacketSize = kLargestMessage;
  ENetAddress address{};
  address.port = port;
  if (enet_address_set_host(&address, host.c_str()) != 0) {
    *error = "cannot find " + host;
    return false;
  }
  // The protocol version travels as ENet's connect data, so the other side has it with the connect
  // event, before any message is read.
  peer_ = enet_host_connect(host_, &address, kChannels, kProtocolVersion);
  if (!peer_) {
    *error = "cannot reach " + address_;
    return false;
  }
  // The 0 keeps ENet's default retry limit. With minimum and maximum equal, a peer that leaves
  // reliable traffic unacknowledged is dropped at 5000 ms.
  enet_peer_timeout(peer_, 0, kReachLimitMs, kReachLimitMs);
  startedAt_ = enet_time_get();
  state_ = State::Connecting;
  return true;
}

uint64_t NetClient::DatagramBytesReceived() const { return host_ ? host_->totalReceivedData : 0; }
uint64_t NetClient::DatagramsReceived() const { return host_ ? host_->totalReceivedPackets : 0; }

// The first reason wins, since later calls return at once. Resetting the peer tells the host
// nothing and raises no event, and peer_ must not be used after it.
void NetClient::End(const std::string& reason) {
  if (state_ == State::Ended) return;
  state_ = State::Ended;
  endReason_ = reason;
  if (peer_) enet_peer_reset(peer_);
  peer_ = nullptr;
}

void NetClient::Leave() {
  if (!peer_) return;
  enet_peer_disconnect_now(peer_, 0);
  // Cleared before End so that End does not reset a peer that has already been disconnected.
  peer_ = nullptr;
  End("left");
}

void NetClient::WaitForView(uint32_t limitMs) {
  const uint64_t seen = counts_.viewsReceived;
  const uint32_t start = enet_time_get();
  while (host_ && !Ended() && counts_.viewsReceived == seen) {
    // Service can return early for an event that is no view, so each pass waits only for what is
    // left: with a limit of 100 and 30 spent, 70. The unsigned difference stays right when the
    // clock wraps.
    const uint32_t spent = enet_time_get() - start;
    if (spent >= limitMs) return;
    Service(limitMs - spent);
  }
}

void NetClient::Send(const uint8_t* bytes, size_t size, int channel, bool reliable) {
  if (!peer_) return;
  // ENet leaves a packet it would not queue (the connection is closing) to the caller.
  ENetPacket* packet = enet_packet_create(bytes, size, reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  // Once queued, the packet belongs to ENet, which frees it.
  if (packet && enet_peer_send(peer_, static_cast<uint8_t>(channel), packet) != 0) enet_packet_destroy(packet);
}

void NetClient::Service(uint32_t waitMs) {
  if (!host_ || state_ == State::Ended) return;
  ENetEvent event;
  for (int round = 0; round < kEventsPerService && state_ != State::Ended; ++round) {
    // Only the first round may wait; the others drain what is already there, so one call never
    // waits longer than waitMs for its first event.
    const int got = enet_host_service(host_, &event, round == 0 ? waitMs : 0);
    if (got < 0) {
      ++counts_.drops.unreadable;
      continue;
    }
    if (got == 0) break;
    switch (event.type) {
      // The hello can go only now that the connection stands. In Greeting, Received accepts
      // nothing but a welcome or a refusal.
      case ENET_EVENT_TYPE_CONNECT: {
        state_ = State::Greeting;
        SetUpPeer(peer_, kReachLimitMs);
        uint8_t bytes[kHelloSize];
        Send(bytes, WriteHello(hello_, bytes), kChannelHandshake, true);
        break;
      }
      case ENET_EVENT_TYPE_RECEIVE:
        Received(event.packet->data, event.packet->dataLength);
        // The packet of a receive event is the caller's to free, whatever Received made of it,
        // even if it ended the game.
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        // ENet has already reset this peer, so it is forgotten before End could reset it again.
        // The reason depends on the state before End changes it.
        peer_ = nullptr;
        End(state_ == State::Playing ? "connection lost" : "cannot reach " + address_);
        break;
      case ENET_EVENT_TYPE_NONE:
        break;
    }
  }
  // This also catches a host that accepts the connection but never answers the hello, which ENet's
  // own timeout would not notice. The time runs from Connect: started at 1000 and still greeting
  // at 6001, the join ends.
  if (state_ != State::Playing && state_ != State::Ended && enet_time_get() - startedAt_ > kReachLimitMs)
    End("cannot reach " + address_);
}

// The state decides which message types count. A type that does not belong to the state is counted
// as unexpected, a fitting type that cannot be read as malformed.
void NetClient::Received(const uint8_t* data, size_t size) {
  const uint8_t type = TypeOf(data, size);
  const auto is = [type](MessageType t) { return type == static_cast<uint8_t>(t); };
  if (state_ == State::Greeting) {
    Welcome welcome;
    RefusalMessage refusal;
    if (is(MessageType::Welcome) && ReadWelcome(data, size, &welcome)) {
      // From here on the slot is the index into both mailbox arrays; they are cleared so that
      // nothing left from an earlier game is taken for this one.
      slot_ = welcome.slot;
      state_ = State::Playing;
      std::memset(mailboxes_.toClient[slot_], 0, kServerMailboxSize);
      std::memset(mailboxes_.toServer[slot_], 0, kClientMailboxSize);
      return;
    }
    if (is(MessageType::Refusal) && ReadRefusal(data, size, &refusal)) {
      End(refusal.text);
      return;
    }
    ++(is(MessageType::Welcome) || is(MessageType::Refusal) ? counts_.drops.malformed : counts_.drops.unexpected);
    return;
  }
  if (state_ != State::Playing || !(is(MessageType::Names) || is(MessageType::View))) {
    ++counts_.drops.unexpected;
    return;
  }
  if (is(MessageType::Names)) {
    if (!ReadNames(data, size, &names_)) {
      ++counts_.drops.malformed;
      return;
    }
    ++counts_.namesReceived;
    return;
  }
  View view;
  if (!ReadView(data, size, &view) || view.slot != slot_) {
    ++counts_.drops.malformed;
    return;
  }
  // TakeView runs first, so a view gets its normal handling even when none are kept, and a stale
  // one is never kept. The limit includes the size prefix: a view of 1000 bytes needs room for
  // 1002.
  if (TakeView(view) && keptViews_.size() + kKeptSizeBytes + size <= keepMostBytes_) {
    uint8_t sizeBytes[kKeptSizeBytes];
    platform::WriteLe16(sizeBytes, static_cast<uint16_t>(size));
    keptViews_.append(reinterpret_cast<const char*>(sizeBytes), kKeptSizeBytes);
    keptViews_.append(reinterpret_cast<const char*>(data), size);
  }
}

bool NetClient::TakeView(const View& view) {
  const uint32_t turn = platform::ReadLe32(view.bytes + kPacketTurn);
  // The signed difference orders turns across the counter's wrap: after 0xFFFFFFFF, turn 1 gives 2
  // and is newer, while a repeat gives 0 and is dropped. viewSeen_ lets the first view in whatever
  // its turn.
  if (viewSeen_ && static_cast<int32_t>(turn - lastTurn_) <= 0) {
    ++counts_.drops.stale;  // a late view never replaces a newer one
    return false;
  }
  viewSeen_ = true;
  lastTurn_ = turn;
  ++counts_.viewsReceived;
  view_ = view;
  std::memcpy(mailboxes_.toClient[slot_], view.bytes, kViewBytes);
  // Set only once the view's bytes are in place.
  mailboxes_.toClient[slot_][kPacketSent] = 1;
  // The view names the newest move the host has taken: with 7 sent, a view saying 6 leaves it open
  // and 7 settles it. sentTaken_ makes sure the press hears of each move once.
  if (!sentTaken_ && view.moveSequence >= sequence_) {
    sentTaken_ = true;
    press_.Taken();
  }
  if (viewHook_) viewHook_(view);
  if (!sentTaken_) SendWaitingMove();
  return true;
}

// Moves go unreliably, so repeating them is what makes up for a loss. The sequence stays the same,
// which marks a repeat rather than a second move.
void NetClient::SendWaitingMove() {
  Move move;
  move.sequence = sequence_;
  move.code = sentCode_;
  uint8_t bytes[kMoveSize];
  Send(bytes, WriteMove(move, bytes), kChannelTurns, false);
  lastSentAt_ = enet_time_get();
  ++counts_.movesSent;
}

void NetClient::SendMove(uint8_t heldCode) {
  if (state_ != State::Playing) return;
  press_.Frame(heldCode < kMoveCodes ? heldCode : 0);
  // What the host's next turn should take: the waiting move, or nothing. A move the host holds
  // and the press no longer wants is taken back by a newer message that stays.
  const bool hostHolds = !sentTaken_ && sentCode_ != 0;
  // Holding code 3 sends it as sequence 1. While that is open nothing changes; once a view settles
  // it and the key is still held, 3 goes again as sequence 2. Letting go before 2 is taken sends
  // code 0 as sequence 3, which withdraws it.
  const bool changed = press_.Waiting() ? (sentTaken_ || sentCode_ != press_.Code()) : hostHolds;
  if (changed) {
    ++sequence_;
    sentCode_ = press_.Code();
    sentTaken_ = false;
    SendWaitingMove();
    // Without the flush the message would sit in ENet's queue until the next Service.
    enet_host_flush(host_);
    return;
  }
  if (!sentTaken_ && enet_time_get() - lastSentAt_ >= kResendMs) {
    SendWaitingMove();
    enet_host_flush(host_);
  }
}

}  // namespace morkvale
