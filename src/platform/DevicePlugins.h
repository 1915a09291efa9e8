// Small device components beside AndroidPluginJar. On this platform they carry no behaviour of
// their own: the iOS bridge object only exists, vibration goes through AndroidPluginJar::SetVibrate,
// and the permission and chat components are placeholders the scenes may carry.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

class IOSPlugin : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kObjectName = "IOSPlugin";
    // The instance, made with its scene object on first use and kept; made again only after the
    // previous one was destroyed.
    static IOSPlugin& Ins();

private:
    static inline engine::Ref<IOSPlugin> ins;
};

namespace info::ulm::VibrationPlugin {
// Nothing on this platform (see AndroidPluginJar::SetVibrate).
inline void PlayVibration(int frequency) { (void)frequency; }
}  // namespace info::ulm::VibrationPlugin

class UniAndroidPermission : public engine::MonoBehaviour {};

class SendBirdManager : public engine::MonoBehaviour {};
