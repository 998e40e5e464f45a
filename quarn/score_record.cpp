// The player's result and the records table, with the "records.dat" reader.
#include "score_record.h"

#include <cstdio>
#include <cstring>

namespace quarn {

namespace {

int32_t ReadLe32(const uint8_t* p) {
  const uint32_t v = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                     (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
  return static_cast<int32_t>(v);
}

}  // namespace

void ResetRecord(ScoreRecord& record) {
  std::memcpy(record.name, "AAA", 4);
  record.levels = 0;
  record.diamonds = 0;
  record.treasureCount = 0;
  for (int32_t& id : record.treasures) id = 0;
}

ScoreRecord ResetRecordValue() {
  ScoreRecord record;
  ResetRecord(record);
  return record;
}

std::vector<ScoreRecord> DefaultRecordsTable() {
  ScoreRecord entry = ResetRecordValue();
  std::memcpy(entry.name, "QEL", 4);
  return std::vector<ScoreRecord>(kRecordsInTable, entry);
}

ScoreRecord DecodeRecord(const uint8_t* bytes) {
  ScoreRecord record;
  std::memcpy(record.name, bytes, 3);
  record.name[3] = '\0';
  record.levels = ReadLe32(bytes + 4);
  record.diamonds = ReadLe32(bytes + 8);
  record.treasureCount = ReadLe32(bytes + 12);
  for (int i = 0; i < kRecordTreasures; ++i) record.treasures[i] = ReadLe32(bytes + 16 + 4 * i);
  return record;
}

void LoadRecords(std::vector<ScoreRecord>& table) {
  std::FILE* file = std::fopen(kRecordsFile, "rb");
  if (!file) return;
  uint8_t bytes[kRecordBytes];
  for (ScoreRecord& entry : table) {
    if (std::fread(bytes, kRecordBytes, 1, file) != 1) break;
    entry = DecodeRecord(bytes);
  }
  std::fclose(file);
}

}  // namespace quarn
