// DeviceFacts: what the app root records about the device on its first frame, for the helpers
// that size their work to the device (the low-memory checks, the login's device line).
// Zero while no app root runs. Main thread only.
#pragma once

namespace DeviceFacts {

inline float systemMemory = 0.0f;  // whole gigabytes, rounded up; set by the app root

}  // namespace DeviceFacts
