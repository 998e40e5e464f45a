// What a morkvale killed in the middle of a write left behind, removed at the next start.
#include "morkvale/leftovers.h"

#include "morkvale/data_files.h"
#include "morkvale/net_page.h"
#include "morkvale/replay_files.h"
#include "platform/file_replace.h"
#include "platform/paths.h"

namespace morkvale {

void RemoveLeftovers() {
  platform::RemoveLeftovers(platform::SettingWritePath(kClientConfigFile));
  platform::RemoveLeftovers(platform::WritePath(kLastAddressFile));
  // Recordings are written under names of their own: only leftovers of such names are ours.
  platform::RemoveLeftoversIn(ReplaysDirectory(), IsRecordingName);
}

}  // namespace morkvale
