// Definitions and start values of the dungeon game's globals.
#include "morkvale/globalvar.h"

namespace morkvale {

// Gives the game's shared state its storage and start values; the server, the client and the frame
// loop pass data to each other through these variables. Whatever has no initializer starts at
// zero, so no character is enabled before RestartServer, and the console has no size until charx
// and chary are set.
uint8_t GameLoopEnabled = 1;
uint8_t MainMenuEnabled = 0;
uint16_t gamestepdelay = 500;
uint32_t curgametick = 0;
// Gameprocess subtracts this from curgametick without sign, so the difference stays right when the
// tick count wraps.
uint32_t lastgametick = 0;
uint32_t count = 0;
uint16_t fps = 0, fps_done = 0;
uint32_t tickcount = 0, tickcount2 = 0;
SDL_Surface* screen = nullptr;
uint8_t scrbuf[kScrBufSize];
uint16_t Screen_Width = 320, Screen_Height = 240;
uint8_t palette[256 * 3];
PadRecord controlpad[kClientSlots];
uint16_t Platform_Gamepads = 0;
platform::Pad* gp2xjoy = nullptr;
platform::Pad* joy0 = nullptr;
platform::Pad* joy1 = nullptr;
platform::Pad* joy2 = nullptr;
platform::Pad* joy3 = nullptr;
int32_t MAP_KEY[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// Stick directions 0..7 (up, up-right, ... up-left), then button slots 0..9, then the stick click.
int32_t MAP_KEY2X[20] = {
    platform::kUp, platform::kUpRight, platform::kRight, platform::kDownRight,
    platform::kDown, platform::kDownLeft, platform::kLeft, platform::kUpLeft,
    platform::kA, platform::kX, platform::kB, platform::kY, platform::kL,
    platform::kR, platform::kVolDown, platform::kVolUp, platform::kStart, platform::kSelect,
    platform::kClick, platform::kClick,
};
// Indexed by zone(y) * 3 + zone(x), zones 0 low, 1 centre, 2 high.
uint8_t angle_detection[9] = {7, 0, 1, 6, 255, 2, 5, 4, 3};
int gp2x_dev = -1;
volatile uint16_t* MEM_REG = nullptr;
uint8_t volume = 50, SoundMode = 0, s_channel = 1;

uint16_t FullScreen = 0;
const char hextodig[17] = "0123456789ABCDEF";
char str_item[kStrItems][kStrItemSize];
uint16_t tiletypes = 0;
uint8_t tilechar[kTileTypes];
uint8_t tilecolor[kTileTypes];
uint8_t tileblock[kTileTypes];
char tilename[kTileTypes][kTileNameSize];

uint8_t map[kMapW][kMapH][kLevels];
// Character index plus 1, with 0 for an empty cell; the 1024 characters would not fit a byte.
uint16_t npc_vis[kMapW][kMapH][kLevels];
// The last valid column and row, not counts: a level 20 cells wide holds 19.
uint16_t mapsizex[kLevels], mapsizey[kLevels];
uint32_t turn = 0;
uint16_t npcs = 0;
uint8_t clientplayers = 1;
// The character index each slot plays; signed, because -1 marks a slot without one.
int16_t localclient[kClientSlots] = {0, -1, -1, -1};
uint8_t server_msg[kServerMsgSize];
uint8_t client_msg[kClientMsgSize];
uint8_t net_server_msg[kClientSlots][kServerMsgSize];
uint8_t net_client_msg[kClientSlots][kClientMsgSize];
int8_t vis[kVisSize][kVisSize];

int16_t npc_x[kNpcs], npc_y[kNpcs], npc_z[kNpcs];
uint8_t npc_char[kNpcs], npc_color[kNpcs], npc_enabled[kNpcs], npc_sight[kNpcs];
uint8_t npc_move[kNpcs], npc_playercontrol[kNpcs];
uint8_t npc_str[kNpcs], npc_dex[kNpcs], npc_con[kNpcs];
uint8_t npc_int[kNpcs], npc_wis[kNpcs], npc_cha[kNpcs];

// Cell indexes these planes column first: column 2, row 3 is 2 * 256 + 3 = 515.
uint8_t scch[kConsoleSize * kConsoleSize];
uint8_t sccl[kConsoleSize * kConsoleSize];
uint8_t sccb[kConsoleSize * kConsoleSize];
uint8_t cursor_x = 0, cursor_y = 0;
uint8_t fontdata[kFontBytes];
uint16_t fontx = 0, fonty = 0, charx = 0, chary = 0;

uint8_t map_memory[kMapW][kMapH][kLevels];
int32_t camerax[kClientSlots], cameray[kClientSlots];
int32_t playerx[kClientSlots], playery[kClientSlots];
int32_t playerturn[kClientSlots], playerlastturn[kClientSlots];
int32_t servercamerax = 0, servercameray = 0;
uint16_t ServerViewLevel = 0;
uint16_t ServerClients = 0;

int8_t menucursor = 0;
int32_t ms_menudelay = 0;
uint32_t curtick = 0, lasttick = 0;

int32_t f_sin[4096];
int32_t f_cos[4096];
int32_t f_tan[1025];
uint16_t rnd_seed = 0;

// Counts whole columns only, so 320 pixels at 9 each give 35. The cap stays below the 256 cells of
// a plane's side, and on 0 the client draws nothing.
int ConsoleCols() {
  if (charx == 0) return 0;
  const int cols = Screen_Width / charx;
  return cols < 255 ? cols : 255;
}

// The views keep the bottom row for the status line, so 240 pixels at 8 each give 30 rows, 29 of
// them map.
int ConsoleRows() {
  if (chary == 0) return 0;
  const int rows = Screen_Height / chary;
  return rows < 255 ? rows : 255;
}

}  // namespace morkvale
