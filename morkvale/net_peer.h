// What both ends of a morkvale connection ask of ENet for their peer.
#pragma once

#include <enet/enet.h>

#include <cstdint>

namespace morkvale {

// A peer that acknowledges nothing for `silenceMs` is gone. And ENet never drops a view or a move
// by itself: its packet throttle sheds unreliable packets when the round trips it measures grow
// (as they do by up to a frame when a host services the network once per frame), so it is held
// at its full scale; the turns' own rate is what the network carries.
inline void SetUpPeer(ENetPeer* peer, uint32_t silenceMs) {
  enet_peer_timeout(peer, 0, silenceMs, silenceMs);
  enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

}  // namespace morkvale
