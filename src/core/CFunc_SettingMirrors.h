// CFunc::Mirror: mirrors of local settings, loaded by CFunc's getters (GetSelectVoice, GetIsBModeTuto, ...).
// Process-wide, main thread only; CFunc::ResetAllForTests restores the initial values.
#pragma once

#include <string>

#include "engine/Device.h"

namespace CFunc {

struct SettingMirrors {
    std::string SelectVoice = "none";  // the voice pack's asset category, or "none"
    engine::SystemLanguage Selectlanguage = engine::SystemLanguage::Unknown;  // the user's language
    bool IsCutSceneAuto = false;
    bool IsBModeTuto = false;
};
extern SettingMirrors Mirror;

}  // namespace CFunc
