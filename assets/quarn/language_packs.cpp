// quarn's language packs: English, German and Italian, every text the game draws.
#include <cstdint>
#include <string>
#include <vector>

#include "assets/common/image.h"
#include "assets/quarn/quarn_assets.h"

namespace assets {
namespace quarn {

namespace {

// One numbered text of a pack, written to the file as a line of its own.
struct PackText {
  // The key by which a line is identified. The three packs use the same set of numbers, with gaps
  // such as 16, 20 and 44 to 50; the treasure names, 24 to 43, follow the order of kTreasures in
  // items.cpp.
  int number;
  // A translation has to keep the printf conversions in the same order as the other packs, such as
  // %s, %i, %i, %i in text 11, because the values are passed by position.
  const char* text;  // UTF-8 here; written as Latin-1, which the game's text renderer expects
};

// Everything that goes into one language file. `name` and `author` form its header lines and are
// converted to Latin-1 like the texts.
struct Pack {
  // Used unconverted as part of the path. WriteStartingConfig looks for "english.txt" by this name
  // and stores its place in the sorted list: with only these three files, deutsch, english,
  // italiano, that is 1.
  const char* fileName;
  const char* name;
  const char* author;
  std::vector<PackText> texts;
};

// Texts drawn with printf values: 2 levels; 4 treasures; 5 levels; 11 name, treasures, diamonds,
// levels; 17 seconds; 18 diamonds; 19 diamonds taken, 5. Lengths fit their places on 320 x 240.
const Pack kPacks[] = {
    {"english.txt", "English", "the quarn team",
     {
         {2, "Level %i"},
         {4, "Treasures found: %i"},
         {5, "Levels: %i"},
         {6, "Pause"},
         {7, "START: back to the maze"},
         {8, "SELECT: leave this game"},
         {9, "Press a button"},
         {10, "Escape from the maze!"},
         {11, "%s  %i tr  %i dia  %i lv"},
         {12, "Start a new game"},
         {13, "Exit"},
         {14, "Press a button to go on"},
         {15, "Language:"},
         {17, "Time %i s"},
         {18, "Diamonds: %i"},
         {19, "Diamonds %i/%i"},
         {21, "Find the key to the door"},
         {22, "and beware the Minotaur!"},
         {23, "Treasure found:"},
         {24, "Golden Cup"},
         {25, "Silver Ring"},
         {26, "Ruby Crown"},
         {27, "Bronze Shield"},
         {28, "Amber Amulet"},
         {29, "Jade Figurine"},
         {30, "Pearl Necklace"},
         {31, "Emerald Brooch"},
         {32, "Ivory Comb"},
         {33, "Sapphire Sceptre"},
         {34, "Golden Lyre"},
         {35, "Silver Dagger"},
         {36, "Bronze Helmet"},
         {37, "Crystal Vase"},
         {38, "Ancient Coin"},
         {39, "Obsidian Mirror"},
         {40, "Coral Bracelet"},
         {41, "Gilded Sandal"},
         {42, "Olive Wreath"},
         {43, "Double Axe"},
         {51, "quarn"},
         {52, "A maze game for the GP2X"},
         {53, "Program, pictures, sounds:"},
         {54, "the quarn team"},
         {55, "Thank you for playing!"},
         {56, "Credits"},
         {57, "Enter your name"},
         {58, "The Minotaur caught you!"},
         {59, "Press a button when done"},
         {60, "Could not save records."},
     }},
    {"deutsch.txt", "Deutsch", "das quarn-Team",
     {
         {2, "Stufe %i"},
         {4, "Gefundene Schätze: %i"},
         {5, "Stufen: %i"},
         {6, "Pause"},
         {7, "START: zurück ins Labyrinth"},
         {8, "SELECT: Spiel verlassen"},
         {9, "Drücke eine Taste"},
         {10, "Entkomme dem Labyrinth!"},
         {11, "%s %i Sch %i Di %i St"},
         {12, "Neues Spiel"},
         {13, "Beenden"},
         {14, "Weiter mit einer Taste"},
         {15, "Sprache:"},
         {17, "Zeit %i s"},
         {18, "Diamanten: %i"},
         {19, "Diamanten %i/%i"},
         {21, "Finde den Schlüssel zur Tür"},
         {22, "und meide den Minotaurus!"},
         {23, "Schatz gefunden:"},
         {24, "Goldener Becher"},
         {25, "Silberring"},
         {26, "Rubinkrone"},
         {27, "Bronzeschild"},
         {28, "Bernsteinamulett"},
         {29, "Jadefigur"},
         {30, "Perlenkette"},
         {31, "Smaragdbrosche"},
         {32, "Elfenbeinkamm"},
         {33, "Saphirzepter"},
         {34, "Goldene Leier"},
         {35, "Silberdolch"},
         {36, "Bronzehelm"},
         {37, "Kristallvase"},
         {38, "Antike Münze"},
         {39, "Obsidianspiegel"},
         {40, "Korallenarmband"},
         {41, "Vergoldete Sandale"},
         {42, "Olivenkranz"},
         {43, "Doppelaxt"},
         {51, "quarn"},
         {52, "Ein Labyrinthspiel für GP2X"},
         {53, "Programm, Bilder, Töne:"},
         {54, "das quarn-Team"},
         {55, "Danke fürs Spielen!"},
         {56, "Mitwirkende"},
         {57, "Gib deinen Namen ein"},
         {58, "Der Minotaurus hat dich gefangen!"},
         {59, "Zum Abschluss eine Taste drücken"},
         {60, "Rekorde nicht gespeichert."},
     }},
    {"italiano.txt", "Italiano", "il team di quarn",
     {
         {2, "Livello %i"},
         {4, "Tesori trovati: %i"},
         {5, "Livelli: %i"},
         {6, "Pausa"},
         {7, "START: torna al labirinto"},
         {8, "SELECT: esci dalla partita"},
         {9, "Premi un tasto"},
         {10, "Fuggi dal labirinto!"},
         {11, "%s %i tes %i dia %i liv"},
         {12, "Nuova partita"},
         {13, "Esci"},
         {14, "Premi un tasto per continuare"},
         {15, "Lingua:"},
         {17, "Tempo %i s"},
         {18, "Diamanti: %i"},
         {19, "Diamanti %i/%i"},
         {21, "Trova la chiave della porta"},
         {22, "e sfuggi al Minotauro!"},
         {23, "Tesoro trovato:"},
         {24, "Coppa d'oro"},
         {25, "Anello d'argento"},
         {26, "Corona di rubini"},
         {27, "Scudo di bronzo"},
         {28, "Amuleto d'ambra"},
         {29, "Statuetta di giada"},
         {30, "Collana di perle"},
         {31, "Spilla di smeraldo"},
         {32, "Pettine d'avorio"},
         {33, "Scettro di zaffiro"},
         {34, "Lira d'oro"},
         {35, "Pugnale d'argento"},
         {36, "Elmo di bronzo"},
         {37, "Vaso di cristallo"},
         {38, "Moneta antica"},
         {39, "Specchio d'ossidiana"},
         {40, "Bracciale di corallo"},
         {41, "Sandalo dorato"},
         {42, "Corona d'ulivo"},
         {43, "Ascia bipenne"},
         {51, "quarn"},
         {52, "Un labirinto per GP2X"},
         {53, "Programma, immagini, suoni:"},
         {54, "il team di quarn"},
         {55, "Grazie per aver giocato!"},
         {56, "Crediti"},
         {57, "Scrivi il tuo nome"},
         {58, "Il Minotauro ti ha preso!"},
         {59, "Premi un tasto per confermare"},
         {60, "Record non salvati."},
     }},
};

// UTF-8 to Latin-1 for the characters these texts use (all below U+0100).
std::string Latin1(const char* utf8) {
  std::string out;
  // Read as unsigned bytes: where char is signed, the bytes of an umlaut would be negative and
  // pass the test for ASCII below.
  for (const auto* p = reinterpret_cast<const uint8_t*>(utf8); *p; ++p) {
    if (*p < 0x80) {
      out.push_back(static_cast<char>(*p));
    } else if ((*p & 0xE0) == 0xC0 && p[1]) {
      // Joins the low five bits of the first byte with the low six of the second: ü is C3 BC, so 3
      // << 6 | 3C gives FC. A character from U+0100 up would lose its high bits in the cast: œ,
      // U+0153, would come out as 53, the letter S.
      out.push_back(static_cast<char>(((*p & 0x1F) << 6) | (p[1] & 0x3F)));
      // Steps over the second byte, which is already used. Bytes that fit neither branch, such as
      // those of a three-byte character, are dropped without an error, as is a first byte right
      // before the terminator.
      ++p;
    }
  }
  return out;
}

}  // namespace

// The directory must exist already; GenerateQuarnData creates it first. It also writes the
// configuration after this call, since that step lists the files made here.
bool WriteLanguagePacks(const std::string& langDir) {
  bool ok = true;
  for (const Pack& pack : kPacks) {
    // Lines end in CR LF whatever the platform, because the CR marks the end of a text.
    std::string file = "@lang " + Latin1(pack.name) + "\r\n@author " + Latin1(pack.author) + "\r\n";
    file += "Lines that do not start with @ are comments. Texts end before the CR of each line.\r\n";
    // Number, one space, then the text: "@24 Golden Cup". The conversion is applied to each text
    // before joining, so the finished file is Latin-1 throughout.
    for (const PackText& t : pack.texts) file += "@" + std::to_string(t.number) + " " + Latin1(t.text) + "\r\n";
    // The write stands before `&& ok`, so the remaining packs are still written after a failure,
    // and the failure is still reported.
    ok = WriteText(langDir + "/" + pack.fileName, file) && ok;
  }
  return ok;
}

}  // namespace quarn
}  // namespace assets
