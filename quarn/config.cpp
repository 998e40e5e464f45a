// The configuration file "quarn.cfg": the number of the chosen language pack.
#include "quarn/config.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/file_read.h"
#include "platform/file_replace.h"
#include "platform/paths.h"
#include "quarn/lang/language_catalog.h"
#include "quarn/lang/line_reader.h"

namespace quarn {

int ConfiguredPack(std::FILE* file, int packCount) {
  int chosen = -1;
  std::string value;  // kept from line to line
  std::string line;
  bool hadLf = false;
  while (ReadLine(file, line, &hadLf) == LineRead::Line) {
    if (hadLf) line.push_back('\n');  // a key without "=" is the whole line, its end included
    const size_t equals = line.find('=', 1);
    const std::string key = line.substr(0, equals);
    if (equals != std::string::npos) value = line.substr(equals);
    if (key != "lang" || value.empty()) continue;
    errno = 0;
    const long number = std::strtol(value.c_str() + 1, nullptr, 10);
    // A number outside int would wrap into some other pack number; it names no pack.
    if (errno == ERANGE || number < 0 || number >= packCount) continue;
    chosen = static_cast<int>(number);
  }
  return chosen;
}

int StartingPack(const LanguageCatalog& catalog, std::string* problem) {
  const platform::ReadStream file(platform::SettingReadPath(kConfigFile), kMostConfigBytes);
  if (!file.get()) {
    if (problem && !file.missing()) *problem = file.reason();
    return 0;
  }
  const int pack = ConfiguredPack(file.get(), catalog.PackCount());
  return pack >= 0 ? pack : 0;
}

bool WriteConfig(const LanguageCatalog& catalog, std::string* reason) {
  char line[32];
  const int length = std::snprintf(line, sizeof line, "lang=%i\r\n", catalog.CurrentPack());
  return platform::ReplaceFile(platform::SettingWritePath(kConfigFile), line, static_cast<size_t>(length), reason);
}

}  // namespace quarn
