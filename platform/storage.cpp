// The player's files beyond the file system: the browser's lasting storage and downloads.
#include "platform/platform.h"

#if PLATFORM_BROWSER
#include "platform/browser.h"
#endif

namespace platform {

bool SyncStorage() {
#if PLATFORM_BROWSER
  return browser::SyncStorage();
#else
  // Files written on a PC or the handheld are already where they last.
  return true;
#endif
}

void OfferDownload(const std::string& name, const void* data, size_t size) {
#if PLATFORM_BROWSER
  browser::OfferDownload(name, data, size);
#else
  // The file the game wrote is the player's already.
  (void)name, (void)data, (void)size;
#endif
}

}  // namespace platform
