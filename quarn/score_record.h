// The player's result and the records table, with the "records.dat" reader.
#pragma once

#include <cstdint>
#include <vector>

namespace quarn {

constexpr int kRecordTreasures = 20;   // treasure ids run 1..20
constexpr int kRecordsInTable = 5;
constexpr int kRecordBytes = 96;       // one record of "records.dat"
constexpr const char* kRecordsFile = "records.dat";

struct ScoreRecord {
  char name[4];           // three characters '0'..'9' or 'A'..'Z', then 0
  int32_t levels;         // levels finished
  int32_t diamonds;       // bonus diamond points
  int32_t treasureCount;  // used entries of `treasures`
  int32_t treasures[kRecordTreasures];
};
static_assert(sizeof(ScoreRecord) == kRecordBytes, "a record is 96 bytes on disk");

void ResetRecord(ScoreRecord& record);
ScoreRecord ResetRecordValue();

// Five records named "QEL" with all numbers 0.
std::vector<ScoreRecord> DefaultRecordsTable();

// Decodes one 96-byte little-endian record. The name is always terminated, whatever the file holds.
ScoreRecord DecodeRecord(const uint8_t* bytes);

// Overwrites the table's entries from "records.dat" when it opens; entries the file does not
// reach with a whole record stay as they were.
void LoadRecords(std::vector<ScoreRecord>& table);

}  // namespace quarn
