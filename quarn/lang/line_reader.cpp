// Reads text files line by line into a bounded buffer, as the pack and configuration readers do.
#include "quarn/lang/line_reader.h"

namespace quarn {

LineRead ReadLine(std::FILE* file, std::string& line, bool* hadLf) {
  line.clear();
  if (hadLf) *hadLf = false;
  for (;;) {
    const int c = std::fgetc(file);
    if (c == EOF) {
      if (std::ferror(file) || line.empty()) return LineRead::End;
      return LineRead::Line;
    }
    if (c == '\n') {
      if (hadLf) *hadLf = true;
      return LineRead::Line;
    }
    if (line.size() >= kMaxLineChars) {
      // The rest of the line goes unread, so that a reader that goes on starts at the next one.
      int rest = c;
      while (rest != EOF && rest != '\n') rest = std::fgetc(file);
      line.clear();
      return LineRead::TooLong;
    }
    line.push_back(static_cast<char>(c));
  }
}

}  // namespace quarn
