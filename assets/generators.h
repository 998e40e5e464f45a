// Entry points of each game's part of the asset generator. Each writes the complete data tree
// that its game reads, under `dir` (which the game then uses as its working directory).
#pragma once

#include <string>

namespace assets {

bool GenerateQuarnData(const std::string& dir);
bool GenerateBrenvikData(const std::string& dir);
bool GenerateMorkvaleData(const std::string& dir);

// brenvik's pictures are built into the program: writes a C++ source that defines them.
bool WriteBrenvikEmbedded(const std::string& cppPath);

}  // namespace assets
