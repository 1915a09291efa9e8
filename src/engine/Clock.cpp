/*
 * Reads the real time from the standard steady clock and turns seconds into whole microseconds,
 * the conversion ManualClock::Advance goes through before it moves its time.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace engine {

int64_t RealClock::NowMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void RealClock::SleepFor(int64_t micros) {
    if (micros > 0) std::this_thread::sleep_for(std::chrono::microseconds(micros));
}

void ManualClock::Advance(double seconds) {
    AdvanceMicros(SecondsToMicros(seconds));
}

int64_t SecondsToMicros(double seconds) {
    // NaN fails both comparisons and gives 0; an infinity gives a quarter of the int64_t range,
    // which leaves room to add a current time.
    if (!std::isfinite(seconds)) return seconds > 0 ? INT64_MAX / 4 : (seconds < 0 ? -(INT64_MAX / 4) : 0);
    double micros = seconds * 1e6;
    // Far beyond any game duration: clamp instead of overflowing.
    constexpr double kLimit = 9.0e15;
    if (micros > kLimit) micros = kLimit;
    if (micros < -kLimit) micros = -kLimit;
    return std::llround(micros);
}

}  // namespace engine
