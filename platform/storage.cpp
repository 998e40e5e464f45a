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
  return true;  // files written on a PC or the handheld are already where they last
#endif
}

void OfferDownload(const std::string& name, const void* data, size_t size) {
#if PLATFORM_BROWSER
  browser::OfferDownload(name, data, size);
#else
  (void)name, (void)data, (void)size;  // the file written is the player's already
#endif
}

}  // namespace platform
