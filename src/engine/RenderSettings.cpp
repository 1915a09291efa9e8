/*
 * Keeps the render and screen settings in one record for the whole process, which the static
 * accessors read and write. Nothing is applied to the display here: a setter only stores its
 * value, and whoever acts on it reads it back through the getter.
 */
#include "engine/RenderSettings.h"

namespace engine {

namespace {
struct Settings {
    int32_t vSyncCount = 1;
    int32_t sleepTimeout = SleepTimeout::SystemSetting;
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    // These flags are independent of orientation: setting one leaves the other as it was.
    bool portrait = true;
    bool portraitUpsideDown = true;
    bool landscapeLeft = true;
    bool landscapeRight = true;
};

Settings& TheSettings() {
    static Settings s;
    return s;
}
}  // namespace

int32_t RenderSettings::vSyncCount() {
    return TheSettings().vSyncCount;
}
void RenderSettings::set_vSyncCount(int32_t value) {
    // A negative count is stored as 0, which is off.
    TheSettings().vSyncCount = value < 0 ? 0 : value;
}
int32_t RenderSettings::sleepTimeout() {
    return TheSettings().sleepTimeout;
}
void RenderSettings::set_sleepTimeout(int32_t value) {
    // Not clamped like vSyncCount, because the SleepTimeout values are themselves negative.
    TheSettings().sleepTimeout = value;
}
ScreenOrientation RenderSettings::orientation() {
    return TheSettings().orientation;
}
void RenderSettings::set_orientation(ScreenOrientation value) {
    TheSettings().orientation = value;
}
bool RenderSettings::autorotateToPortrait() {
    return TheSettings().portrait;
}
void RenderSettings::set_autorotateToPortrait(bool value) {
    TheSettings().portrait = value;
}
bool RenderSettings::autorotateToPortraitUpsideDown() {
    return TheSettings().portraitUpsideDown;
}
void RenderSettings::set_autorotateToPortraitUpsideDown(bool value) {
    TheSettings().portraitUpsideDown = value;
}
bool RenderSettings::autorotateToLandscapeLeft() {
    return TheSettings().landscapeLeft;
}
void RenderSettings::set_autorotateToLandscapeLeft(bool value) {
    TheSettings().landscapeLeft = value;
}
bool RenderSettings::autorotateToLandscapeRight() {
    return TheSettings().landscapeRight;
}
void RenderSettings::set_autorotateToLandscapeRight(bool value) {
    TheSettings().landscapeRight = value;
}
void RenderSettings::ResetForTests() {
    // The defaults come from the member initialisers, so a new field is reset too.
    TheSettings() = Settings{};
}

}  // namespace engine
