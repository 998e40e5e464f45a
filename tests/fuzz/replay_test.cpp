// Every kept fuzz finding (fuzz/regressions/<target>/) and every seed goes through the target
// again, under the sanitizers of the test build: a reader that breaks its promise again, or a
// renamed reader, fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/fuzz/replay_targets.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> InputsOf(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
    if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FuzzReplay : public testing::TestWithParam<ReplayTarget> {};

TEST_P(FuzzReplay, SeedsAndKeptFindingsKeepTheReadersPromises) {
  const ReplayTarget& target = GetParam();
  const std::vector<fs::path> seeds = InputsOf(fs::path(FUZZ_SEED_DIR) / target.name);
  EXPECT_FALSE(seeds.empty()) << "no seed corpus for " << target.name;
  std::vector<fs::path> inputs = InputsOf(fs::path(FUZZ_REGRESSION_DIR) / target.name);
  inputs.insert(inputs.end(), seeds.begin(), seeds.end());
  EXPECT_EQ(target.run(nullptr, 0), 0) << "the empty input";
  for (const fs::path& input : inputs) {
    SCOPED_TRACE(input.string());
    const std::vector<uint8_t> bytes = ReadAll(input);
    EXPECT_EQ(target.run(bytes.data(), bytes.size()), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzReplay, testing::ValuesIn(ReplayTargets()),
                         [](const testing::TestParamInfo<ReplayTarget>& target) { return target.param.name; });

}  // namespace
