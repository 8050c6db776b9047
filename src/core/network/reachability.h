// Whether the device has a network, asked of it no more than once a second in the whole game.
#pragma once

namespace quorral::inline core {

/// The device's answer, at most a second old on the boot clock: asking means a scan of its network
/// interfaces.
bool IsInternetReachable();
/// The next question goes to the device, as when the game comes back to the front.
void ForgetReachability();

}
