// Reads text files line by line into a bounded buffer, as the pack and configuration readers do.
#pragma once

#include <cstdio>
#include <string>

namespace quarn {

// A line may hold at most this many characters before its LF (a CR counts).
constexpr size_t kMaxLineChars = 1023;

enum class LineRead {
  Line,     // a line was read (the last one may lack its LF)
  End,      // end of file or a read error
  TooLong,  // the line does not fit: it is skipped up to its LF, and the caller decides
};

// Reads the next line without its LF into `line`; `hadLf` tells whether the LF was there.
LineRead ReadLine(std::FILE* file, std::string& line, bool* hadLf = nullptr);

}  // namespace quarn
