// The server's side of network play: joins, leaves, views out and moves in.
#include "morkvale/net_server.h"

#include <enet/enet.h>

#include <cstdio>
#include <cstring>

#include "morkvale/net_peer.h"

namespace morkvale {

namespace {

constexpr int kPeers = kClientSlots + kPendingPeers;
constexpr size_t kMaxWaitingData = 16 * 1024;  // bytes a peer may have queued towards us
constexpr uint32_t kFloodWindowMs = 1000;

std::string VersionText(uint16_t protocol) { return std::to_string(protocol); }

// A message to one peer. ENet leaves a packet it would not queue (the peer is on its way out,
// its leave not yet handled) to the caller, so it is freed here.
void SendTo(ENetPeer* peer, int channel, const uint8_t* bytes, size_t size, uint32_t flags) {
  ENetPacket* packet = enet_packet_create(bytes, size, flags);
  if (packet && enet_peer_send(peer, static_cast<uint8_t>(channel), packet) != 0) enet_packet_destroy(packet);
}

std::string SumText(uint32_t sum) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", sum);
  return text;
}

}  // namespace

// What the server knows of one ENet peer; found by the peer's place in the host's array.
struct NetServer::PeerState {
  int slot = -1;             // -1 until the hello is accepted
  uint32_t connectedAt = 0;  // ENet's clock
  uint32_t windowStart = 0;
  int messagesInWindow = 0;
  bool cut = false;  // refused or dropped: nothing more is read from it
  DropCounts drops;  // its messages dropped
};

// ENet hands back peers by pointer; each one's data holds its state.
NetServer::PeerState* NetServer::StateOf(ENetPeer* peer) { return static_cast<PeerState*>(peer->data); }

NetServer::NetServer(Server& server, Mailboxes& mailboxes) : server_(server), mailboxes_(mailboxes) {}

NetServer::~NetServer() {
  if (!host_) return;
  for (size_t i = 0; i < host_->peerCount; ++i) {
    ENetPeer* peer = &host_->peers[i];
    if (peer->state != ENET_PEER_STATE_DISCONNECTED) enet_peer_disconnect_now(peer, 0);
    delete StateOf(peer);
    peer->data = nullptr;
  }
  enet_host_destroy(host_);
  enet_deinitialize();
}

bool NetServer::Open(const NetServerSettings& settings, std::string* error) {
  settings_ = settings;
  if (enet_initialize() != 0) {
    *error = "cannot start the network";
    return false;
  }
  ENetAddress address{};
  address.host = ENET_HOST_ANY;
  if (settings.loopbackOnly) enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = settings.port;
  host_ = enet_host_create(&address, kPeers, kChannels, 0, 0);
  if (!host_) {
    enet_deinitialize();
    *error = "cannot open UDP port " + std::to_string(settings.port);
    return false;
  }
  host_->maximumPacketSize = kLargestMessage;
  host_->maximumWaitingData = kMaxWaitingData;
  host_->duplicatePeers = kPeers;
  for (size_t i = 0; i < host_->peerCount; ++i) host_->peers[i].data = new PeerState;
  return true;
}

uint16_t NetServer::Port() const {
  if (!host_) return 0;
  ENetAddress bound{};
  if (enet_socket_get_address(host_->socket, &bound) != 0) return host_->address.port;
  return bound.port;
}

int NetServer::RemotePlayers() const {
  int n = 0;
  for (const Slot& slot : slots_) n += slot.peer != nullptr;
  return n;
}

uint16_t NetServer::RoundTripMs(int slot) const {
  if (!Remote(slot)) return 0;
  const uint32_t rtt = slots_[slot].peer->roundTripTime;
  return static_cast<uint16_t>(rtt > 0xFFFF ? 0xFFFF : rtt);
}

const char* NetServer::PlayerName(int slot) const {
  if (slot < 0 || slot >= kClientSlots) return "";
  if (Remote(slot)) return slots_[slot].name;
  const bool hostsOwnPlayer = slot < settings_.firstSlot && server_.SlotInPlay(slot);
  return hostsOwnPlayer ? settings_.hostName.c_str() : "";
}

std::string NetServer::Name(ENetPeer* peer) const {
  char ip[64] = "?";
  enet_address_get_host_ip(&peer->address, ip, sizeof ip);
  return std::string(ip) + ":" + std::to_string(peer->address.port);
}

// The slot's player as a log line names it: its name and where it plays from.
std::string NetServer::Player(int slot) const {
  return ShownName(PlayerName(slot), slot) + " from " + Name(slots_[slot].peer);
}

void NetServer::Say(const std::string& line) const {
  if (log_) log_(line);
}

int NetServer::FreeSlot() const {
  for (int s = settings_.firstSlot; s < kClientSlots; ++s)
    if (!slots_[s].peer && !server_.SlotInPlay(s)) return s;
  return -1;
}

void NetServer::Service(uint32_t waitMs) {
  if (!host_) return;
  ENetEvent event;
  // A bounded number of rounds per call, so a flood cannot hold the turn.
  for (int round = 0; round < kPeers * 64; ++round) {
    const int got = enet_host_service(host_, &event, round == 0 ? waitMs : 0);
    if (got < 0) {
      // The socket failed to give what arrived: dropped, the others go on.
      ++counts_.drops.unreadable;
      continue;
    }
    if (got == 0) break;
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        Connected(event.peer);
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        Received(event.peer, event.packet->data, event.packet->dataLength);
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        Disconnected(event.peer, "left");
        break;
      case ENET_EVENT_TYPE_NONE:
        break;
    }
  }
  CutSilentAndFlooding();
}

void NetServer::Connected(ENetPeer* peer) {
  PeerState* state = StateOf(peer);
  *state = PeerState{};
  state->connectedAt = enet_time_get();
  state->windowStart = state->connectedAt;
  SetUpPeer(peer, kSilenceLimitMs);
}

void NetServer::Drop(PeerState* state, uint64_t DropCounts::*kind) {
  ++(state->drops.*kind);
  ++(counts_.drops.*kind);
}

void NetServer::Received(ENetPeer* peer, const uint8_t* data, size_t size) {
  PeerState* state = StateOf(peer);
  // ENet itself hands on nothing more from a peer it is disconnecting; this guards the rest.
  if (state->cut) return Drop(state, &DropCounts::unexpected);
  ++state->messagesInWindow;
  const uint8_t type = TypeOf(data, size);
  if (state->slot < 0) {
    Hello hello;
    if (type != static_cast<uint8_t>(MessageType::Hello)) return Drop(state, &DropCounts::unexpected);
    if (!ReadHello(data, size, &hello)) {
      // A joiner of another protocol writes another hello; it is told why rather than ignored.
      uint16_t protocol = 0;
      if (ReadHelloProtocol(data, size, &protocol) && protocol != kProtocolVersion)
        return Refuse(peer, Refusal::ProtocolVersion, VersionText(protocol).c_str(),
                      VersionText(kProtocolVersion).c_str());
      return Drop(state, &DropCounts::malformed);
    }
    Greet(peer, hello);
    return;
  }
  Move move;
  if (type != static_cast<uint8_t>(MessageType::Move)) return Drop(state, &DropCounts::unexpected);
  if (!ReadMove(data, size, &move)) return Drop(state, &DropCounts::malformed);
  Slot& slot = slots_[state->slot];
  // A move already read or taken is never taken again. The newest one comes again by design (a
  // player sends it until a view says it was taken): only an older one is a drop.
  if (move.sequence == slot.moveSequence) return;
  if (move.sequence < slot.moveSequence) return Drop(state, &DropCounts::stale);
  slot.moveSequence = move.sequence;
  mailboxes_.toServer[state->slot][kMoveSet] = 1;
  mailboxes_.toServer[state->slot][kMoveCode] = move.code;
}

void NetServer::Greet(ENetPeer* peer, const Hello& hello) {
  if (hello.protocol != kProtocolVersion)
    return Refuse(peer, Refusal::ProtocolVersion, VersionText(hello.protocol).c_str(),
                  VersionText(kProtocolVersion).c_str());
  if (std::strcmp(hello.version, settings_.version) != 0)
    return Refuse(peer, Refusal::GameVersion, hello.version, settings_.version);
  if (hello.dataSum != settings_.dataSum)
    return Refuse(peer, Refusal::GameData, SumText(hello.dataSum).c_str(), SumText(settings_.dataSum).c_str());
  if (!settings_.password.empty() && settings_.password != hello.password)
    return Refuse(peer, Refusal::Password, "", "");
  const int slot = FreeSlot();
  if (slot < 0 || !server_.AddPlayer(slot, hello.name)) return Refuse(peer, Refusal::Full, "", "");
  StateOf(peer)->slot = slot;
  slots_[slot] = Slot{};
  slots_[slot].peer = peer;
  std::memcpy(slots_[slot].name, hello.name, kNameSize);
  Welcome welcome;
  welcome.slot = static_cast<uint8_t>(slot);
  welcome.turnGapMs = kTurnGapMs;
  uint8_t bytes[kWelcomeSize];
  SendTo(peer, kChannelHandshake, bytes, WriteWelcome(welcome, bytes), ENET_PACKET_FLAG_RELIABLE);
  SendNames();
  Say("join: " + Player(slot) + " plays slot " + std::to_string(slot));
}

// Every remote player learns who plays where; reliable, and ordered after the welcome.
void NetServer::SendNames() {
  PlayerNames names;
  for (int s = 0; s < kClientSlots; ++s) std::snprintf(names.name[s], kNameSize, "%s", PlayerName(s));
  uint8_t bytes[kNamesSize];
  const size_t size = WriteNames(names, bytes);
  for (const Slot& slot : slots_)
    if (slot.peer) SendTo(slot.peer, kChannelHandshake, bytes, size, ENET_PACKET_FLAG_RELIABLE);
}

void NetServer::Refuse(ENetPeer* peer, Refusal reason, const char* theirs, const char* ours) {
  RefusalMessage refusal;
  refusal.reason = reason;
  DescribeRefusal(reason, theirs, ours, refusal.text);
  uint8_t bytes[kRefusalSize];
  SendTo(peer, kChannelHandshake, bytes, WriteRefusal(refusal, bytes), ENET_PACKET_FLAG_RELIABLE);
  enet_peer_disconnect_later(peer, 0);
  StateOf(peer)->cut = true;
  ++counts_.joinsRefused;
  Say("refused: " + Name(peer) + ": " + refusal.text);
}

void NetServer::Leave(int slot, const char* why) {
  if (!Remote(slot)) return;
  const std::string player = Player(slot);
  const std::string drops = StateOf(slots_[slot].peer)->drops.Describe();
  slots_[slot] = Slot{};
  server_.RemovePlayer(slot);
  SendNames();
  Say("leave: " + player + " left slot " + std::to_string(slot) + " (" + why + ")" + (drops.empty() ? "" : "; ") +
      drops);
}

void NetServer::Disconnected(ENetPeer* peer, const char* why) {
  PeerState* state = StateOf(peer);
  if (state->slot >= 0) Leave(state->slot, why);
  *state = PeerState{};
}

// Pending peers that never said hello, and peers that send far more than a player does.
void NetServer::CutSilentAndFlooding() {
  const uint32_t now = enet_time_get();
  for (size_t i = 0; i < host_->peerCount; ++i) {
    ENetPeer* peer = &host_->peers[i];
    if (peer->state == ENET_PEER_STATE_DISCONNECTED) continue;
    PeerState* state = StateOf(peer);
    if (peer->state != ENET_PEER_STATE_CONNECTED) continue;
    const bool silentStranger = state->slot < 0 && !state->cut && now - state->connectedAt > kSilenceLimitMs;
    if (now - state->windowStart >= kFloodWindowMs) {
      state->windowStart = now;
      state->messagesInWindow = 0;
    }
    const bool flooding = state->messagesInWindow > kFloodLimit;
    if (!silentStranger && !flooding) continue;
    if (flooding) ++counts_.floodsCut;
    enet_peer_disconnect_now(peer, 0);  // no event follows: the slot is freed here
    if (state->slot >= 0) Leave(state->slot, flooding ? "flooding" : "silent");
    *state = PeerState{};
  }
}

void NetServer::SendViews() {
  if (!host_) return;
  for (int s = 0; s < kClientSlots; ++s) {
    Slot& slot = slots_[s];
    if (!slot.peer) continue;
    // The turn has taken the move it found; the next one waits for a newer press.
    if (mailboxes_.toServer[s][kMoveSet]) slot.taken = slot.moveSequence;
    mailboxes_.toServer[s][kMoveSet] = 0;
    mailboxes_.toServer[s][kMoveCode] = 0;
    View view;
    view.slot = static_cast<uint8_t>(s);
    view.moveSequence = slot.taken;
    view.moveTaken = server_.MoveTaken(s);
    for (int r = 0; r < kClientSlots; ++r) {
      view.roster[r].present = server_.SlotInPlay(r) ? 1 : 0;
      view.roster[r].roundTripMs = RoundTripMs(r);
    }
    view.packetLength = static_cast<uint16_t>(server_.MailedPacketLength(s));
    std::memcpy(view.bytes, mailboxes_.toClient[s], kViewBytes);
    uint8_t bytes[kLargestViewSize];
    SendTo(slot.peer, kChannelTurns, bytes, WriteView(view, bytes), 0);
    ++counts_.viewsSent;
  }
}

void NetServer::Flush() {
  if (host_) enet_host_flush(host_);
}

}  // namespace morkvale
