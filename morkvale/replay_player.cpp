// A recorded game played again on a server of its own.
#include "morkvale/replay_player.h"

#include <cstdio>
#include <utility>

#include "morkvale/menu_page.h"

namespace morkvale {

namespace {
// Replays a game by running its logged events through a live Server, not by showing stored
// pictures. Step takes events in order and stops after one turn; Apply carries out each event and
// compares the server with the log. A difference sets problem_, after which Step applies nothing
// more. Draw only shows the state that the last Step left.
constexpr int kReplaySlot = 0;  // whose view is drawn
}

// Both must match exactly: the log holds the players' moves but not the monsters', which the
// server works out again from its code and data.
std::string ReplayMismatch(const TurnLogHeader& header, const char* version, uint32_t dataSum) {
  if (header.programVersion != version) return "recorded by version " + header.programVersion + ", this is " + version;
  if (header.dataSum != dataSum) return "recorded with other dungeon data";
  return "";
}

ReplayPlayer::ReplayPlayer(const TileTable& tiles, const LevelMap& level, TurnLogContents log)
    : tiles_(tiles),
      server_(tiles, random_, mailboxes_),
      client_(kReplaySlot, tiles, mailboxes_),
      log_(std::move(log)) {
  // The level comes before Populate, which mails its size to the players it sets up.
  server_.SetLevel(level);
  server_.SetLocalPlayers(log_.header.localPlayers);
  server_.Populate();
}

bool ReplayPlayer::Apply(const LogEvent& event) {
  if (event.kind == LogEvent::Kind::Leave) {
    server_.RemovePlayer(event.slot);
    return true;
  }
  if (event.kind == LogEvent::Kind::Join) {
    // AddPlayer searches for a free cell by itself, so landing on another cell than the logged one
    // shows that the two games have parted.
    if (!server_.AddPlayer(event.slot) || server_.CharacterAt(event.slot).x != event.x ||
        server_.CharacterAt(event.slot).y != event.y) {
      problem_ = "a player joins elsewhere than recorded";
      return false;
    }
    return true;
  }
  // One bit for each slot: slots 0 and 2 in play give 5.
  uint8_t inPlay = 0;
  for (int s = 0; s < kClientSlots; ++s)
    if (server_.SlotInPlay(s)) inPlay = static_cast<uint8_t>(inPlay | 1u << s);
  if (inPlay != event.inPlay) {
    problem_ = "the players differ from the recording";
    return false;
  }
  // Set just before the turn, so that the monsters draw the same table entries as in the recorded
  // game.
  random_ = RandomTable(event.randomPosition);
  for (int s = 0; s < kClientSlots; ++s) {
    mailboxes_.toServer[s][kMoveSet] = server_.SlotInPlay(s) ? 1 : 0;
    mailboxes_.toServer[s][kMoveCode] = server_.SlotInPlay(s) ? event.moves[s] : 0;
  }
  server_.RunTurn();
  ++played_;
  return true;
}

bool ReplayPlayer::Step() {
  while (next_ < log_.events.size() && problem_.empty()) {
    // next_ moves on before the event is applied, so no event is applied twice. Joins and leaves
    // ahead of a turn are taken in the same step as that turn.
    const LogEvent& event = log_.events[next_++];
    if (!Apply(event)) return false;
    if (event.kind == LogEvent::Kind::Turn) return true;
  }
  return false;
}

void ReplayPlayer::Draw(Console& console, int screenWidth, int screenHeight, int speed) {
  const PadRecord still;  // the replay's own pad never moves a figure
  if (server_.LocalClients() != 0)
    client_.Frame(still, console, screenWidth, screenHeight);
  else
    overview_.Frame(server_, tiles_, still.direction, console, screenWidth, screenHeight);
  const int cols = console.Columns(screenWidth), statusRow = console.Rows(screenHeight) - 1;
  if (cols <= 0 || statusRow < 0) return;
  char status[96];
  // The trailing spaces overwrite what the view left in the status row.
  std::snprintf(status, sizeof status, "REPLAY %dx  Turn:%u/%u  L/R speed                        ", speed,
                static_cast<unsigned>(played_), static_cast<unsigned>(log_.turns));
  console.Write(0, statusRow, status, kPageMessageColor);
}

}  // namespace morkvale
