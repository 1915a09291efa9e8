/*
 * Keeps the first start-up object alive across scene loads, starts Managers from it, and can reset
 * the stored login values.
 */
#include "flow/SceneLoading.h"

#include "core/CFunc.h"
#include "core/LocalSettingKeys.h"
#include "flow/Managers.h"
#include "engine/GameObject.h"
#include "engine/device/PlayerPrefs.h"

SceneLoading::SceneLoading() : PauseTime(CFunc::Now()) {}

void SceneLoading::Awake() {
    if (ins) return;
    // Set before onStart runs, so code reached from there already finds this object through Ins().
    ins = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    if (Managers* managers = Managers::I()) managers->onStart();
}

void SceneLoading::TokenReset() {
    engine::PlayerPrefs::SetString(LocalSettingKeys::m_UserKey, "0");
    engine::PlayerPrefs::SetString(LocalSettingKeys::m_AccessToken, "0");
    engine::PlayerPrefs::SetString(LocalSettingKeys::m_DualToken, "0");
    engine::PlayerPrefs::SetString(LocalSettingKeys::m_DualServerIP, "0");
    engine::PlayerPrefs::SetInt(LocalSettingKeys::m_LastCheckVer, 0);
}
