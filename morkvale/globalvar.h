// The dungeon game's state: every global of the game, in fixed-size arrays, declared in one place.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>

#include "platform/platform.h"

namespace morkvale {

// ---- sizes -------------------------------------------------------------------------------------
constexpr int kMapW = 128;            // cells per row of a level
constexpr int kMapH = 128;            // rows of a level
constexpr int kLevels = 100;          // levels in the world arrays
constexpr int kNpcs = 1024;           // characters (players and monsters)
constexpr int kClientSlots = 4;       // local client slots and control pads
constexpr int kServerMsgSize = 2048;  // server-to-client mailbox of one slot
constexpr int kServerMsgCopied = 512; // bytes of the packet copied into the mailbox every turn
constexpr int kClientMsgSize = 128;   // client-to-server mailbox of one slot
constexpr int kVisSize = 15;          // line-of-sight grid around the viewer
constexpr int kVisCentre = 7;
constexpr int kMaxSight = 6;
constexpr int kConsoleSize = 256;     // cells per side of a console plane
constexpr int kScrBufSize = 1024000;
constexpr int kFontBytes = 65536;
constexpr int kStrItems = 256;
constexpr int kStrItemSize = 64;      // 63 characters and the NUL
constexpr int kTileTypes = 256;
constexpr int kTileNameSize = 32;     // 31 characters and the NUL
constexpr int kPadSlots = 12;
constexpr int kPadSlotsUsed = 10;
constexpr int kPadNameSize = 256;
constexpr uint8_t kNoDirection = 255;

// ---- frame loop and platform -------------------------------------------------------------------
struct PadRecord {
  uint8_t direction;         // 0 up, 1 up-right ... 7 up-left; 255 none
  uint8_t directionchange;   // the new direction when it changed in this update, else 255
  uint8_t button[kPadSlots];
  uint8_t pressed[kPadSlots];
  uint8_t previous[kPadSlots];
  char name[kPadNameSize];
};

extern uint8_t GameLoopEnabled;
extern uint8_t MainMenuEnabled;
extern uint16_t gamestepdelay;
extern uint32_t curgametick;
extern uint32_t lastgametick;
extern uint32_t count;
extern uint16_t fps, fps_done;
extern uint32_t tickcount, tickcount2;
extern SDL_Surface* screen;
extern uint8_t scrbuf[kScrBufSize];
extern uint16_t Screen_Width, Screen_Height;
extern uint8_t palette[256 * 3];
extern PadRecord controlpad[kClientSlots];
extern uint16_t Platform_Gamepads;
extern platform::Pad* gp2xjoy;
extern platform::Pad* joy0;
extern platform::Pad* joy1;
extern platform::Pad* joy2;
extern platform::Pad* joy3;
extern int32_t MAP_KEY[12];
extern int32_t MAP_KEY2X[20];
extern uint8_t angle_detection[9];
extern int gp2x_dev;
extern volatile uint16_t* MEM_REG;
extern uint8_t volume, SoundMode, s_channel;

// ---- data files --------------------------------------------------------------------------------
extern uint16_t FullScreen;
extern const char hextodig[17];
extern char str_item[kStrItems][kStrItemSize];
extern uint16_t tiletypes;  // u16 so that a full table of 256 tiles does not read as 0
extern uint8_t tilechar[kTileTypes];
extern uint8_t tilecolor[kTileTypes];
extern uint8_t tileblock[kTileTypes];
extern char tilename[kTileTypes][kTileNameSize];

// ---- game server -------------------------------------------------------------------------------
extern uint8_t map[kMapW][kMapH][kLevels];
extern uint16_t npc_vis[kMapW][kMapH][kLevels];
extern uint16_t mapsizex[kLevels], mapsizey[kLevels];
extern uint32_t turn;
extern uint16_t npcs;
extern uint8_t clientplayers;
extern int16_t localclient[kClientSlots];
extern uint8_t server_msg[kServerMsgSize];
extern uint8_t client_msg[kClientMsgSize];
extern uint8_t net_server_msg[kClientSlots][kServerMsgSize];
extern uint8_t net_client_msg[kClientSlots][kClientMsgSize];
extern int8_t vis[kVisSize][kVisSize];

extern int16_t npc_x[kNpcs], npc_y[kNpcs], npc_z[kNpcs];
extern uint8_t npc_char[kNpcs], npc_color[kNpcs], npc_enabled[kNpcs], npc_sight[kNpcs];
extern uint8_t npc_move[kNpcs], npc_playercontrol[kNpcs];
extern uint8_t npc_str[kNpcs], npc_dex[kNpcs], npc_con[kNpcs];
extern uint8_t npc_int[kNpcs], npc_wis[kNpcs], npc_cha[kNpcs];

// ---- console and client ------------------------------------------------------------------------
extern uint8_t scch[kConsoleSize * kConsoleSize];
extern uint8_t sccl[kConsoleSize * kConsoleSize];
extern uint8_t sccb[kConsoleSize * kConsoleSize];
extern uint8_t cursor_x, cursor_y;
extern uint8_t fontdata[kFontBytes];
extern uint16_t fontx, fonty, charx, chary;

extern uint8_t map_memory[kMapW][kMapH][kLevels];
extern int32_t camerax[kClientSlots], cameray[kClientSlots];
extern int32_t playerx[kClientSlots], playery[kClientSlots];
extern int32_t playerturn[kClientSlots], playerlastturn[kClientSlots];
extern int32_t servercamerax, servercameray;
extern uint16_t ServerViewLevel;
extern uint16_t ServerClients;

// ---- main menu ---------------------------------------------------------------------------------
extern int8_t menucursor;
extern int32_t ms_menudelay;
extern uint32_t curtick, lasttick;

// ---- math --------------------------------------------------------------------------------------
extern int32_t f_sin[4096];
extern int32_t f_cos[4096];
extern int32_t f_tan[1025];
extern uint16_t rnd_seed;

// Console cell index of column x, row y.
inline int Cell(int x, int y) { return x * kConsoleSize + y; }
// Console size in cells for the loaded font (0 before a font is loaded).
int ConsoleCols();
int ConsoleRows();

}  // namespace morkvale
