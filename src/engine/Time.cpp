/*
 * Gives access to the time values of the current world, which are held as whole microseconds and
 * converted to seconds on the way out. Nothing here advances them: getters report the stored
 * state, or the clock for real time, and a setter given a refused value logs an error and keeps
 * the old one.
 */
#include "engine/Time.h"

#include <string>

#include "engine/Log.h"
#include "engine/RuntimeInternal.h"

namespace engine {

namespace {
// Divides as a double first. A float holds whole numbers exactly only up to 16777216, about 16.8 s
// in microseconds, so an earlier conversion would lose precision.
float Seconds(int64_t micros) {
    return static_cast<float>(static_cast<double>(micros) / 1e6);
}
detail::TimeState& WorldTime() {
    return detail::world().time;
}
}  // namespace

float Time::deltaTime() {
    const auto& t = WorldTime();
    return Seconds(t.inFixed ? t.fixedDelta : t.scaledDelta);
}

float Time::unscaledDeltaTime() {
    return Seconds(WorldTime().unscaledDelta);
}

// Narrowing costs precision as the run grows: past 16384 s neighbouring floats are about 2 ms
// apart, while timeAsDouble still tells microseconds apart.
float Time::time() {
    return static_cast<float>(timeAsDouble());
}

double Time::timeAsDouble() {
    const auto& t = WorldTime();
    return static_cast<double>(t.inFixed ? t.fixedTime : t.scaledTime) / 1e6;
}

float Time::unscaledTime() {
    return Seconds(WorldTime().unscaledTime);
}

float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}

double Time::realtimeSinceStartupAsDouble() {
    detail::World& w = detail::world();
    // Start is subtracted in whole microseconds, before any rounding.
    return static_cast<double>(w.clock->NowMicros() - w.time.startMicros) / 1e6;
}

float Time::fixedTime() {
    return Seconds(WorldTime().fixedTime);
}

float Time::timeScale() {
    return WorldTime().timeScale;
}

void Time::set_timeScale(float value) {
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(value >= 0.0f && value <= 100.0f)) {
        EngineLog::Write(LogType::Error, "Time.timeScale is out of range: " + std::to_string(value) +
                                             ". It must be between 0 and 100.");
        return;
    }
    WorldTime().timeScale = value;
}

int32_t Time::frameCount() {
    return WorldTime().frameCount;
}

float Time::fixedDeltaTime() {
    return Seconds(WorldTime().fixedDelta);
}

void Time::set_fixedDeltaTime(float value) {
    int64_t micros = SecondsToMicros(value);
    // Tests the converted value, so a positive argument that converts to 0 microseconds is refused
    // as well.
    if (micros <= 0) {
        EngineLog::Write(LogType::Error, "Time.fixedDeltaTime must be greater than 0");
        return;
    }
    WorldTime().fixedDelta = micros;
}

float Time::maximumDeltaTime() {
    return Seconds(WorldTime().maxDelta);
}

void Time::set_maximumDeltaTime(float value) {
    int64_t micros = SecondsToMicros(value);
    if (micros <= 0) {
        EngineLog::Write(LogType::Error, "Time.maximumDeltaTime must be greater than 0");
        return;
    }
    WorldTime().maxDelta = micros;
}

bool Time::inFixedTimeStep() {
    return WorldTime().inFixed;
}

}  // namespace engine
