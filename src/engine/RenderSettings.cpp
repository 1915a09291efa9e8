#include "engine/RenderSettings.h"

namespace engine {

namespace {
struct Settings {
    int32_t vSyncCount = 1;
    int32_t sleepTimeout = SleepTimeout::SystemSetting;
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    bool portrait = true;
    bool portraitUpsideDown = true;
    bool landscapeLeft = true;
    bool landscapeRight = true;
};

Settings& S() {
    static Settings s;
    return s;
}
}  // namespace

int32_t RenderSettings::vSyncCount() {
    return S().vSyncCount;
}
void RenderSettings::set_vSyncCount(int32_t value) {
    S().vSyncCount = value < 0 ? 0 : value;
}
int32_t RenderSettings::sleepTimeout() {
    return S().sleepTimeout;
}
void RenderSettings::set_sleepTimeout(int32_t value) {
    S().sleepTimeout = value;
}
ScreenOrientation RenderSettings::orientation() {
    return S().orientation;
}
void RenderSettings::set_orientation(ScreenOrientation value) {
    S().orientation = value;
}
bool RenderSettings::autorotateToPortrait() {
    return S().portrait;
}
void RenderSettings::set_autorotateToPortrait(bool value) {
    S().portrait = value;
}
bool RenderSettings::autorotateToPortraitUpsideDown() {
    return S().portraitUpsideDown;
}
void RenderSettings::set_autorotateToPortraitUpsideDown(bool value) {
    S().portraitUpsideDown = value;
}
bool RenderSettings::autorotateToLandscapeLeft() {
    return S().landscapeLeft;
}
void RenderSettings::set_autorotateToLandscapeLeft(bool value) {
    S().landscapeLeft = value;
}
bool RenderSettings::autorotateToLandscapeRight() {
    return S().landscapeRight;
}
void RenderSettings::set_autorotateToLandscapeRight(bool value) {
    S().landscapeRight = value;
}
void RenderSettings::ResetForTests() {
    S() = Settings{};
}

}  // namespace engine
