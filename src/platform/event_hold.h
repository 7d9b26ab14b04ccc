// Internal to the platform layer: whether a wait of the clock is holding back input, timers and
// posted messages right now. Other event filters of the layer let such events pass on untouched
// while it holds, so that the clock's filter can defer them whatever the order of installation.
#pragma once

namespace platform::internal {

bool HoldingEvents();

}  // namespace platform::internal
