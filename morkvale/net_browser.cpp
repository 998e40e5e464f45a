// Network play in a web page: a page can send no UDP datagrams, so hosting and joining fail at
// once with the reason, and the game goes on alone (the menu page shows the message).
#include "morkvale/host_addresses.h"
#include "morkvale/net_client.h"
#include "morkvale/net_server.h"

namespace morkvale {

namespace {
constexpr const char* kNoNetwork = "network play needs the PC or handheld game (a web page cannot use UDP)";
}

NetClient::NetClient(Mailboxes& mailboxes) : mailboxes_(mailboxes) {}
NetClient::~NetClient() = default;

bool NetClient::Connect(const std::string&, uint16_t, const Hello&, std::string* error) {
  if (error) *error = kNoNetwork;
  End(kNoNetwork);
  return false;
}

void NetClient::End(const std::string& reason) {
  state_ = State::Ended;
  endReason_ = reason;
}

void NetClient::Service(uint32_t) {}
void NetClient::SendMove(uint8_t) {}
void NetClient::Leave() { state_ = State::Ended; }
void NetClient::WaitForView(uint32_t) {}
uint64_t NetClient::DatagramBytesReceived() const { return 0; }
uint64_t NetClient::DatagramsReceived() const { return 0; }

std::vector<std::string> HostAddresses() { return {}; }  // a page hosts nothing

NetServer::NetServer(Server& server, Mailboxes& mailboxes) : server_(server), mailboxes_(mailboxes) {}
NetServer::~NetServer() = default;

bool NetServer::Open(const NetServerSettings& settings, std::string* error) {
  settings_ = settings;
  if (error) *error = kNoNetwork;
  return false;
}

uint16_t NetServer::Port() const { return 0; }
int NetServer::RemotePlayers() const { return 0; }
uint16_t NetServer::RoundTripMs(int) const { return 0; }
const char* NetServer::PlayerName(int) const { return ""; }  // no one joins a page's game
void NetServer::Service(uint32_t) {}
void NetServer::SendViews() {}
void NetServer::Flush() {}

}  // namespace morkvale
