// records.dat: five 96-byte records. Promise: the table keeps five entries, every name is a
// terminated string, every treasure count in use lies in 0..20, and an insertion afterwards
// lands inside the table.
#include "fuzz/fuzz_check.h"
#include "quarn/score_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InScratchDir inScratch("quarn_records");
  FUZZ_CHECK(fuzz::WriteFile(quarn::kRecordsFile, data, size));
  std::vector<quarn::ScoreRecord> table = quarn::DefaultRecordsTable();
  quarn::LoadRecords(table);
  FUZZ_CHECK(table.size() == quarn::kRecordsInTable);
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
