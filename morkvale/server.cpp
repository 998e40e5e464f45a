// The in-process game server: the dungeon's levels, its characters, the turn counter, line of
// sight and the view packets it mails to its local clients.
#include "morkvale/server.h"

#include <cstring>

#include "morkvale/fixed_math.h"
#include "morkvale/sight_shape.h"
#include "platform/byte_order.h"

namespace morkvale {

namespace {

// Advances the dungeon turn by turn and mails each local client what its character can see.
// RunTurn first serves the clients, sending views of the world as it stands and collecting their
// moves, then moves the characters in index order. The occupant plane ties these steps together:
// it holds a character's index plus one, or 0 for an empty cell, and both movement and views read
// it. localClient_ maps a slot to its character, with -1 for a slot not in play. SetLevel has to
// run before Populate, which mails the level's size.
constexpr int kFirstMonster = 4;
constexpr int kLastMonster = 49;
constexpr int kPlayerSight = 6;
constexpr int kMonsterSight = 6;
constexpr uint8_t kPlayerGlyph = '@';
constexpr uint8_t kMonsterGlyph = 'w';
constexpr uint8_t kPlayerColor = 1;
constexpr uint8_t kMonsterColor = 15;
constexpr int kMonsterStartX = 22;
constexpr int kMonsterStartY = 14;
constexpr int kStayChance = 7;  // a monster moves when its first draw below 8 is below this

}  // namespace

// largestX and largestY are the last valid coordinates, not counts, so a level with largestX 9 is
// 10 cells wide.
struct Server::World {
  uint8_t tile[kLevelWidth][kLevelHeight][kLevels];
  uint16_t occupant[kLevelWidth][kLevelHeight][kLevels];
  uint16_t largestX[kLevels], largestY[kLevels];
  Character characters[kCharacters];
};

// make_unique zeroes the World, so at first no character is enabled and no cell is occupied.
Server::Server(const TileTable& tiles, RandomTable& random, Mailboxes& mailboxes)
    : tiles_(tiles), random_(random), mailboxes_(mailboxes), world_(std::make_unique<World>()) {}

// Defined here because World is complete only in this file, and the unique_ptr needs the complete
// type to delete it.
Server::~Server() = default;

// Only level 0 is filled; the tiles and sizes of the others are zeroed. Occupants and characters
// are left as they are.
void Server::SetLevel(const LevelMap& level) {
  std::memset(world_->tile, 0, sizeof world_->tile);
  std::memset(world_->largestX, 0, sizeof world_->largestX);
  std::memset(world_->largestY, 0, sizeof world_->largestY);
  for (int x = 0; x < kLevelWidth; ++x)
    for (int y = 0; y < kLevelHeight; ++y) world_->tile[x][y][0] = level.tile[x][y];
  world_->largestX[0] = static_cast<uint16_t>(level.largestX);
  world_->largestY[0] = static_cast<uint16_t>(level.largestY);
}

void Server::Populate() {
  // Every slot is emptied first, so those beyond localClients_ stay free for AddPlayer.
  for (int c = 0; c < kClientSlots; ++c) localClient_[c] = -1;
  for (int c = 0; c < localClients_ && c < kClientSlots; ++c) SetUpPlayer(c, StartX(c), StartY(c));
  // Kept on purpose: all monsters start on one cell, unmarked, and spread out over the first turns.
  for (int i = kFirstMonster; i <= kLastMonster; ++i) {
    Character& monster = world_->characters[i];
    monster.enabled = 1;
    monster.sight = kMonsterSight;
    monster.glyph = kMonsterGlyph;
    monster.color = kMonsterColor;
    monster.move = 0;
    monster.x = kMonsterStartX;
    monster.y = kMonsterStartY;
    monster.z = 0;
  }
}

void Server::SetUpPlayer(int c, int x, int y) {
  Character& player = world_->characters[c];
  // Slot and character index are the same number. The added one keeps slot 0's controller from
  // being 0, which MoveCharacters takes to mean a monster.
  player.controller = static_cast<uint8_t>(c + 1);
  player.enabled = 1;
  player.sight = kPlayerSight;
  player.glyph = kPlayerGlyph;
  player.color = kSlotColor[c];
  player.move = 0;
  player.x = static_cast<int16_t>(x);
  player.y = static_cast<int16_t>(y);
  localClient_[c] = static_cast<int16_t>(c);
  SendLevel(c, player.z);
}

bool Server::FreeFloor(int x, int y, int z) const {
  // InsideLevel comes first because the other two tests index the arrays without checking.
  return InsideLevel(x, y, z) && !Blocks(x, y, z) && world_->occupant[x][y][z] == 0;
}

// Fails for a slot out of range or already in play, and when no free floor is found on level 0.
bool Server::AddPlayer(int slot, const std::string& name) {
  if (slot < 0 || slot >= kClientSlots || localClient_[slot] >= 0) return false;
  const int startX = StartX(slot), startY = StartY(slot);
  // Rings of growing distance around the start cell, each read row by row.
  for (int d = 0; d < kLevelWidth; ++d) {
    for (int y = startY - d; y <= startY + d; ++y) {
      for (int x = startX - d; x <= startX + d; ++x) {
        // Skips the inside of the square, which smaller distances have already covered. Distance 0
        // is the start cell itself; distance 1 is its eight neighbours, beginning at (startX - 1,
        // startY - 1).
        if (AbsoluteValue(x - startX) != d && AbsoluteValue(y - startY) != d) continue;
        if (!FreeFloor(x, y, 0)) continue;
        SetUpPlayer(slot, x, y);
        // Marked at once, so that another player joining before the next turn is given a different
        // cell.
        world_->occupant[x][y][0] = static_cast<uint16_t>(slot + 1);
        // The cell is logged as well, so that a replay can check that its own search ends in the
        // same place.
        if (log_) log_->Joined(slot, x, y, name);
        return true;
      }
    }
  }
  return false;
}

void Server::RemovePlayer(int slot) {
  if (!SlotInPlay(slot)) return;
  Character& player = world_->characters[localClient_[slot]];
  const int x = player.x, y = player.y, z = player.z;
  // The mark is cleared only if it is this player's own: Populate leaves its players unmarked
  // until they are first moved, so the cell may be empty or hold someone else.
  if (x >= 0 && y >= 0 && z >= 0 && x < kLevelWidth && y < kLevelHeight && z < kLevels &&
      world_->occupant[x][y][z] == localClient_[slot] + 1)
    world_->occupant[x][y][z] = 0;
  player.enabled = 0;
  localClient_[slot] = -1;
  packetLength_[slot] = 0;
  if (log_) log_->Left(slot);
  // Both mailboxes are emptied so that the slot's next player finds neither an old move nor an old
  // view.
  std::memset(mailboxes_.toServer[slot], 0, kClientMailboxSize);
  std::memset(mailboxes_.toClient[slot], 0, kServerMailboxSize);
}

void Server::PlaceCharacter(int index, const Character& character) { world_->characters[index] = character; }

bool Server::InsideLevel(int x, int y, int z) const {
  // z is tested first because it indexes the size arrays.
  return z >= 0 && z < kLevels && x >= 0 && y >= 0 && x <= world_->largestX[z] && y <= world_->largestY[z];
}

// No bounds are checked here, in Occupant or in Blocks; callers must pass coordinates within the
// arrays.
int Server::TileAt(int x, int y, int z) const { return world_->tile[x][y][z]; }
int Server::Occupant(int x, int y, int z) const { return world_->occupant[x][y][z]; }
const Character& Server::CharacterAt(int index) const { return world_->characters[index]; }

bool Server::Blocks(int x, int y, int z) const { return tiles_.Blocks(world_->tile[x][y][z]); }

void Server::RunTurn() {
  // The random table's position is logged because the menu's shimmer also draws from it.
  const uint16_t randomPosition = static_cast<uint16_t>(random_.Position());
  // Has to run before the turn is logged, since it fills moveTaken_.
  ServeLocalClients();
  if (log_) {
    uint8_t inPlay = 0;
    for (int s = 0; s < kClientSlots; ++s)
      if (SlotInPlay(s)) inPlay = static_cast<uint8_t>(inPlay | 1u << s);
    log_->Turn(randomPosition, inPlay, moveTaken_);
  }
  MoveCharacters();
  // Counted last, so the packets sent during a turn carry the number of turns completed before it.
  ++turn_;
}

// The client learns the size of its character's level from here, beside the packet.
void Server::SendLevel(int slot, int z) {
  uint8_t* mailbox = mailboxes_.toClient[slot];
  const bool inside = z >= 0 && z < kLevels;
  platform::WriteLe16(mailbox + kLevelLargestX, inside ? world_->largestX[z] : 0);
  platform::WriteLe16(mailbox + kLevelLargestY, inside ? world_->largestY[z] : 0);
}

void Server::ServeLocalClients() {
  for (int i = 0; i < kClientSlots; ++i) {
    // A slot without a player is thus logged with move 0, not with a move left from an earlier
    // turn.
    moveTaken_[i] = 0;
    const int c = localClient_[i];
    if (c < 0 || c >= kCharacters) continue;
    // The view is built before any character moves, so it shows where the previous turn ended.
    packetLength_[i] = BuildSightPacket(c);
    std::memcpy(mailboxes_.toClient[i], packet_, kPacketCopied);
    mailboxes_.toClient[i][kPacketSent] = 1;
    SendLevel(i, world_->characters[c].z);
    std::memcpy(input_, mailboxes_.toServer[i], kClientMailboxSize);
    TakeInput(c);
    // Takes the move after TakeInput has checked it, so an unknown code is logged as 0, just as it
    // is played.
    moveTaken_[i] = world_->characters[c].move;
  }
}

int Server::BuildSightPacket(int character) {
  const Character& viewer = world_->characters[character];
  const int x = viewer.x, y = viewer.y, z = viewer.z;
  // The limit applies to the sight computation, the packet's header and the scan below alike, so
  // all three agree.
  const int s = viewer.sight > kMaxSight ? kMaxSight : viewer.sight;
  platform::WriteLe32(packet_ + kPacketTurn, turn_);
  packet_[kPacketSight] = static_cast<uint8_t>(s);
  packet_[kPacketX] = static_cast<uint8_t>(x);
  packet_[kPacketY] = static_cast<uint8_t>(y);
  packet_[kPacketZ] = static_cast<uint8_t>(z);

  // Cells beyond the level's edge block sight like walls; testing them first also keeps Blocks
  // from reading outside the arrays.
  sight_.Compute(s, [&](int dx, int dy) {
    return !InsideLevel(x + dx, y + dy, z) || Blocks(x + dx, y + dy, z);
  });

  int p = kPacketCells;
  // Scans a square one cell wider than the sight on each side: 15 by 15 for a sight of 6. Records
  // hold only a color and a glyph, and cells outside the shape or the level get none, so a reader
  // must walk the same cells in the same order to place them.
  for (int cy = y - s - 1; cy <= y + s + 1; ++cy) {
    for (int cx = x - s - 1; cx <= x + s + 1; ++cx) {
      if (!InSightShape(s, cx - x, cy - y) || !InsideLevel(cx, cy, z)) continue;
      const int who = world_->occupant[cx][cy][z];
      if (who != 0) {
        packet_[p] = world_->characters[who - 1].color;
        packet_[p + 1] = world_->characters[who - 1].glyph;
      } else {
        const int tile = world_->tile[cx][cy][z];
        packet_[p] = tiles_.color[tile];
        packet_[p + 1] = tiles_.glyph[tile];
      }
      // An unseen cell keeps its record with glyph 0; leaving it out would shift all the cells
      // after it.
      if (!sight_.Seen(cx - x, cy - y)) packet_[p + 1] = 0;
      p += kCellRecordSize;
    }
  }
  // The attributes follow the last cell record, so their offset varies with the sight and with how
  // much of the shape lies inside the level.
  std::memcpy(packet_ + p, viewer.attributes, kAttributeCount);
  return p + kAttributeCount;
}

void Server::TakeInput(int character) {
  Character& player = world_->characters[character];
  // A disabled character keeps the move it had.
  if (!player.enabled) return;
  const uint8_t code = input_[kMoveCode];
  player.move = code < kMoveCodes ? code : 0;  // an unknown move code means stay
}

void Server::ChooseMonsterMove(Character& monster) {
  monster.move = 0;
  // The first draw is 0 to 7: 0 to 6 move and 7 stays. A second draw then picks move 1 to 8.
  // Changing the number or order of these draws would shift every later draw and make existing
  // recordings play out differently.
  if (random_.Draw(8) < kStayChance) monster.move = static_cast<uint8_t>(random_.Draw(8) + 1);
}

// Characters move one after another, so the lower index wins a contested cell, and a later one may
// step into a cell just vacated.
void Server::MoveCharacters() {
  counted_ = 0;
  for (int i = 0; i < kCharacters; ++i) {
    Character& c = world_->characters[i];
    if (!c.enabled) continue;
    const int x = c.x, y = c.y, z = c.z;
    // Such a character is not counted and makes no random draw.
    if (x < 0 || y < 0 || z < 0 || x >= kLevelWidth || y >= kLevelHeight || z >= kLevels) continue;  // off the arrays
    world_->occupant[x][y][z] = 0;
    ++counted_;
    if (c.controller == 0) ChooseMonsterMove(c);
    const int m = c.move;
    if (m >= 1 && m < kMoveCodes) {
      const int tx = x + kMoveDx[m], ty = y + kMoveDy[m];
      // A move into a wall, an occupied cell or beyond the edge is dropped, and the character
      // stays where it is.
      if (InsideLevel(tx, ty, z) && !Blocks(tx, ty, z) && world_->occupant[tx][ty][z] == 0) {
        c.x = static_cast<int16_t>(tx);
        c.y = static_cast<int16_t>(ty);
      }
    }
    // Marks the new cell, or the old one again if the character stayed. Where several share a
    // cell, as the monsters do at the start, the mark is that of the last one handled.
    world_->occupant[c.x][c.y][z] = static_cast<uint16_t>(i + 1);
  }
}

}  // namespace morkvale
