/*
 * Answers questions about the launch from engine::LaunchParameters, which is looked up again on
 * each call, so this singleton holds no state that could go stale. The value getters test the
 * present flag first and otherwise give 0 or an empty text.
 */
#include "platform/AndroidPluginJar.h"

#include "diagnostics/Debug.h"
#include "engine/Device.h"
#include "engine/LaunchParameters.h"

AndroidPluginJar& AndroidPluginJar::Ins() {
    static AndroidPluginJar instance;
    return instance;
}

bool AndroidPluginJar::IsWebOpen() const {
    return engine::LaunchParameters::Current().present;
}

int32_t AndroidPluginJar::GetServerType() const {
    const auto& launch = engine::LaunchParameters::Current();
    // A result of 0 can mean a QA link or no link at all; ask IsWebOpen first where that
    // difference matters.
    return launch.present ? launch.serverType : 0;
}

int32_t AndroidPluginJar::GetDebug() const {
    const auto& launch = engine::LaunchParameters::Current();
    return launch.present ? launch.debugLog : 0;
}

int32_t AndroidPluginJar::GetShellcommand() const {
    const auto& launch = engine::LaunchParameters::Current();
    return launch.present ? launch.shell : 0;
}

std::string AndroidPluginJar::GetUserId() const {
    const auto& launch = engine::LaunchParameters::Current();
    return launch.present ? launch.userId : std::string();
}

std::string AndroidPluginJar::GetServerVersion() const {
    Debug::Log(ColorString::GreenString("GetServerVersion !!!!!!"), DLogType::System);
    const auto& launch = engine::LaunchParameters::Current();
    return launch.present ? launch.dataVersion : std::string();
}

void AndroidPluginJar::SetVibrate(int64_t /*time*/) const {
    // The stand-in device records a vibration without a length.
    engine::Device::Vibrate();
}
