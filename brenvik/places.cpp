// Acting on the faced cell: talk boxes, the notice board, the card shop and its keeper, and the
// people who offer a duel.
#include "brenvik/places.h"

#include "brenvik/display.h"
#include "brenvik/duels.h"
#include "brenvik/kit/drawing.h"
#include "brenvik/kit/screen_runner.h"
#include "brenvik/menu_kit.h"
#include "brenvik/world.h"
#include "platform/platform.h"

namespace brenvik {

namespace {

// Object codes of the maps.
constexpr int kTalkFirst = 1, kTalkLast = 49;
// Codes from 50 up each lead to one place or person in Interact, so a new code must stay clear of
// the talk range 1 to 49.
constexpr int kNoticeBoard = 50;
constexpr int kShopCounter = 51;
constexpr int kTenCardChair = 52;
constexpr int kTrumpsPlayer = 53;
constexpr int kSecondTrumpsPlayer = 54;

// Line 1 of the talk box for codes 1, 2, 3; the other talk codes say nothing.
constexpr const char* kTalkLines[] = {"A tree.", "Hello.", "txt3."};

// The strip's top edge and the three text rows 10, 22 and 34 pixels below it serve both the talk
// box and the shopkeeper's talk, so moving one moves both.
constexpr int kTalkBoxY = 190;
constexpr int kTalkTextX = 68;
constexpr int kTextLineY[3] = {200, 212, 224};

struct BoardLine {
  int y;
  const char* text;
};
constexpr int kBoardTextX = 32;
constexpr BoardLine kBoardLines[] = {
    { 40, "Next Tournament:"},
    { 55, "06.01.2007"},
    { 85, "League Ranking:"},
    {100, "1. Oskel"},
    {115, "2. Varnu"},
    {130, "3. Pirro"},
    {160, "Special offer this week:"},
    {175, "Buy two rally decks and pay"},
    {190, "for one!"},
};

// The shop's one article.
constexpr double kDeckPrice = 9.90;
constexpr int kShopPackX = 20, kShopPackY = 20;
constexpr int kArticleX = 60;
constexpr int kTitleY = 30, kSizeY = 45, kPriceY = 60;
constexpr int kSoldOutLineX = 20, kSoldOutLineY = 100;
enum ShopStatus { kShopQuiet = 0, kShopBought = 1, kShopSoldOut = 2 };
// These values number the non-null entries of kShopItems, not their slots: Back is 3 although it
// sits in slot 4. Adding or removing an item means renumbering here too.
enum ShopItem { kShopBuy = 1, kShopTalk = 2, kShopBack = 3 };
constexpr const char* kShopItems[kColumnSlots] = {"Buy", "Talk", nullptr, nullptr, "Back"};

constexpr int kShopTalkTextX = 12;

// The shop's page: the article, its price or sold-out line, the items and the money.
void DrawShop(Display& display, const SaveState& player, int cursor, int status) {
  const PictureStore& pictures = display.Pictures();
  BlitAt(pictures[Picture::MenuBackground], display.Screen(), 0, 0);
  BlitPart(pictures[Picture::DeckPacks], 0, 0, kDeckPackW, kDeckPackH, display.Screen(), kShopPackX, kShopPackY);
  display.DrawText(kArticleX, kTitleY, "Trumps - Rally Deck");
  display.DrawText(kArticleX, kSizeY, "32 Cards");
  // The shown price is its own text and does not follow kDeckPrice, so a change of price has to be
  // made in both places.
  display.DrawText(kArticleX, kPriceY, player.ownsDeck != 0 ? "Price: Sold out!" : "Price: 9.90$");
  // Appears only after a try to buy a second deck. A purchase itself shows in the price line,
  // which turns to sold out as soon as ownsDeck is set.
  if (status == kShopSoldOut) display.DrawText(kSoldOutLineX, kSoldOutLineY, "This item has sold out.");
  DrawItemColumn(display, kShopItems, cursor);
  display.DrawMoneyLine(player.money);
}

}  // namespace

void Places::Interact() {
  // Starts from the player's own cell and moves one step by the facing letter; with x 4, y 5 and
  // 'u' the target is x 4, y 4. A letter outside the four leaves the target on the player's cell.
  int x = player_.playerX, y = player_.playerY;
  switch (player_.facing) {
    case 'd': ++y; break;
    case 'l': --x; break;
    case 'r': ++x; break;
    case 'u': --y; break;
    default: break;
  }
  world_.Draw();
  // The row comes first here, the reverse of the x, y order used for drawing.
  const int code = world_.ObjectAt(y, x);
  if (code >= kTalkFirst && code <= kTalkLast) {
    const int count = static_cast<int>(sizeof kTalkLines / sizeof kTalkLines[0]);
    // Code 2 reads entry 1, "Hello.". Codes 4 to 49 lie past the three lines and still open the
    // box, with empty text, until the player closes it.
    TalkBox(code <= count ? kTalkLines[code - 1] : "", "", "");
  } else if (code == kNoticeBoard) {
    NoticeBoard();
  } else if (code == kShopCounter) {
    CardShop();
  } else if (code == kTenCardChair) {
    OfferDuel("You don't own a card deck.", "Do you want to play a 10 Card Battle?", kDuelTenCardBattle);
  } else if (code == kTrumpsPlayer) {
    OfferDuel("Without a card deck you can't play!", "Do you want to play against me?", kDuelTrumps);
  } else if (code == kSecondTrumpsPlayer) {
    OfferDuel("Uh oh, where is your card deck?", "Come on, let's duel!", kDuelTrumps);
  }
  // Paints the world again over whatever the box, screen or duel left behind.
  world_.Draw();
}

void Places::OfferDuel(const char* noDeck, const char* question, int kind) {
  // The deck is checked before the question, so a player without one gets only the message and is
  // never asked.
  if (player_.ownsDeck == 0) {
    display_.ShowMessage(noDeck);
    return;
  }
  if (display_.AskYesNo(question)) duels_.Start(kind, player_.ownsDeck != 0);
}

void Places::TalkBox(const char* line1, const char* line2, const char* line3) {
  const char* lines[3] = {line1, line2, line3};
  ModalScreen talk;
  talk.screenshot = display_.ScreenshotKey();
  talk.close = display_.CloseQuestion();
  talk.input = [](const SDL_Event& e) { return IsMessageClose(e) ? Go::Leave : Go::On; };
  // The world is painted first in every frame because the box and its text lie on top of it. The
  // lines are captured by reference, which holds as long as RunScreen runs inside this call.
  talk.frame = [&] {
    world_.Draw();
    BlitAt(display_.Pictures()[Picture::TalkBox], display_.Screen(), 0, kTalkBoxY);
    for (int i = 0; i < 3; ++i) display_.DrawText(kTalkTextX, kTextLineY[i], lines[i]);
    return Go::On;
  };
  RunScreen(display_.Screen(), Pace::FromStart(kTalkFrameMs), talk);
}

void Places::NoticeBoard() {
  RunInfoScreen(display_, [this] {
    BlitAt(display_.Pictures()[Picture::NoticeBoard], display_.Screen(), 0, 0);
    for (const BoardLine& line : kBoardLines) display_.DrawText(kBoardTextX, line.y, line.text);
  });
}

void Places::CardShop() {
  int cursor = kShopBuy;
  // Nothing sets the status back to quiet, so the sold-out line stays until the shop is left; the
  // next visit starts quiet again.
  int status = kShopQuiet;
  ModalScreen shop;
  shop.screenshot = display_.ScreenshotKey();
  shop.close = display_.CloseQuestion();
  shop.input = [&](const SDL_Event& e) {
    if (IsUp(e)) cursor = CursorUp(cursor, ItemCount(kShopItems));
    if (IsDown(e)) cursor = CursorDown(cursor, ItemCount(kShopItems));
    // Worked out before the select check so that Buy and Talk can hand the same answer back: an
    // event that also closes the menu still leaves after its item has run.
    const Go go = IsMenuClose(e) ? Go::Leave : Go::On;
    if (!IsSelect(e)) return go;
    if (cursor == kShopBuy) {
      // Looks at the record on every press, so one deck at most is sold, in this visit or a later
      // one.
      if (player_.ownsDeck != 0) {
        status = kShopSoldOut;
      } else if (display_.AskYesNo("Do you want to buy this item?")) {
        // player_ refers to the caller's record, so deck and money change there at once and the
        // next frame already shows both.
        player_.ownsDeck = 1;
        player_.money -= kDeckPrice;
        status = kShopBought;
      }
      return go;
    }
    if (cursor == kShopTalk) {
      ShopTalk();
      return go;
    }
    // The cursor runs from 1 to 3 and the two branches above return, so only Back gets here.
    return Go::Leave;
  };
  shop.frame = [&] {
    DrawShop(display_, player_, cursor, status);
    return Go::On;
  };
  RunScreen(display_.Screen(), kMenuFrameMs, shop);
  world_.Draw();
}

void Places::ShopTalk() {
  // Read once before the talk opens, as the deck cannot change hands while it runs.
  const bool owned = player_.ownsDeck != 0;
  const char* lines[3] = {owned ? "Go to the park if you are" : "You should check out the",
                          owned ? "looking for players." : "Rally Deck.", ""};
  // The shop stays on screen above the strip.
  RunPlainScreen(display_, IsMessageClose, [&] {
    // The order counts: the overlay goes over the box, and the text over both.
    BlitAt(display_.Pictures()[Picture::ShopTalkBox], display_.Screen(), 0, kTalkBoxY);
    BlitAt(display_.Pictures()[Picture::ShopTalkOverlay], display_.Screen(), 0, kTalkBoxY);
    for (int i = 0; i < 3; ++i) display_.DrawText(kShopTalkTextX, kTextLineY[i], lines[i]);
  });
}

}  // namespace brenvik
