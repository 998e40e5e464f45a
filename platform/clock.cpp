// The clock: SDL's milliseconds, or a virtual clock that waits move on at once.
#include "platform/internal.h"
#if PLATFORM_BROWSER
#include "platform/browser.h"
#endif

namespace platform {

namespace detail {
Uint32 RawTicks() {
  const auto& s = S();
  return s.options.virtualClock ? s.virtualNow : SDL_GetTicks();
}
}  // namespace detail

Uint32 Ticks() { return detail::TicksSeen(detail::RawTicks()); }

void Delay(Uint32 ms) {
  auto& s = detail::S();
  // A replay's clock follows the recorded readings, which keep their own pace.
  if (detail::ReplayHoldsClock() && !s.options.virtualClock) return;
  if (!s.options.virtualClock) {
#if PLATFORM_BROWSER
    browser::Wait(ms);
#else
    SDL_Delay(ms);
#endif
    return;
  }
  // A real wait of 0 still yields and lets time pass; on the virtual clock every wait takes at
  // least a millisecond, so loops that wait for the clock with Delay(0) end.
  s.virtualNow += ms == 0 ? 1 : ms;
}

void AdvanceClock(Uint32 ms) { detail::S().virtualNow += ms; }

}  // namespace platform
