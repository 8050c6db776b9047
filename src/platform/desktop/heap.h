// Makes fresh memory cheap. Taken from the system in small pages, a picture's worth of it can cost
// most of a frame, above all on a virtual machine.
#pragma once

namespace quorral::platform {

/// From now on the main thread's heap grows in large pages, where the system has them, and keeps
/// what is freed for the next picture. Call it before anything large is allocated.
void PrepareHeap();

}
