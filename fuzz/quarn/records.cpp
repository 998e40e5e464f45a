// records.dat: five 96-byte records. Promise: a file holding a record no game can write is refused
// and changes nothing; otherwise the table keeps five entries in the documented order (treasures,
// then levels, best first), every name is a terminated string, every treasure count in use lies
// in 0..20, and an insertion afterwards lands inside the table.
#include <cstring>

#include "fuzz/fuzz_check.h"
#include "quarn/score_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InScratchDir inScratch("quarn_records");
  FUZZ_CHECK(fuzz::WriteFile(quarn::kRecordsFile, data, size));
  std::vector<quarn::ScoreRecord> table = quarn::DefaultRecordsTable();
  const quarn::RecordsRead read = quarn::LoadRecords(table);
  bool plausible = true;
  for (size_t i = 0; i + quarn::kRecordBytes <= size && i < quarn::kRecordsInTable * quarn::kRecordBytes;
       i += quarn::kRecordBytes) {
    plausible = plausible && quarn::ImplausibleRecord(data + i).empty();
  }
  FUZZ_CHECK(read.outcome == (plausible ? quarn::RecordsRead::Read : quarn::RecordsRead::Damaged));
  if (!plausible) {
    const std::vector<quarn::ScoreRecord> fresh = quarn::DefaultRecordsTable();
    FUZZ_CHECK(std::memcmp(table.data(), fresh.data(), sizeof(quarn::ScoreRecord) * fresh.size()) == 0);
    FUZZ_CHECK(!read.reason.empty());
  }
  FUZZ_CHECK(table.size() == quarn::kRecordsInTable);
  for (size_t i = 1; i < table.size(); ++i) {
    const quarn::ScoreRecord &better = table[i - 1], &worse = table[i];
    FUZZ_CHECK(better.treasureCount > worse.treasureCount ||
               (better.treasureCount == worse.treasureCount && better.levels >= worse.levels));
  }
  for (const quarn::ScoreRecord& entry : table) {
    FUZZ_CHECK(fuzz::IsTerminated(entry.name, sizeof entry.name));
    const int used = quarn::UsedTreasures(entry);
    FUZZ_CHECK(used >= 0 && used <= quarn::kRecordTreasures);
  }
  quarn::ScoreRecord result = quarn::ResetRecordValue();
  result.levels = 3;
  quarn::AddTreasure(result, 7);
  quarn::QualifiesForTable(table, result);
  const int landed = quarn::InsertIntoTable(table, result);
  FUZZ_CHECK(landed >= -1 && landed < quarn::kRecordsInTable);
  FUZZ_CHECK(table.size() == quarn::kRecordsInTable);
  return 0;
}
