// The frame loop's source of time, injected: the real steady clock in the program,
// a manual clock in tests so every timing rule runs deterministically and no test
// sleeps. Time is counted in whole microseconds so sums of frame steps are exact.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t NowMicros() = 0;
    // Lets `micros` pass (the main loop's wait for its frame rate).
    virtual void SleepFor(int64_t micros) = 0;
};

class RealClock final : public Clock {
public:
    int64_t NowMicros() override;
    void SleepFor(int64_t micros) override;
};

// Time moves only when told to; SleepFor moves it too.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t startMicros = 0) : now_(startMicros) {}
    int64_t NowMicros() override { return now_; }
    void SleepFor(int64_t micros) override { AdvanceMicros(micros); }

    // seconds are rounded to the microsecond; negative steps are ignored.
    void Advance(double seconds);
    void AdvanceMicros(int64_t micros) {
        if (micros > 0) now_ += micros;
    }

private:
    int64_t now_;
};

// Seconds to whole microseconds, rounded to nearest; what every duration of the
// engine goes through (a float 0.1f is 100000 us, as the caller meant).
int64_t SecondsToMicros(double seconds);

}  // namespace engine
