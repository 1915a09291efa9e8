/*
 * Loads arena grade pictures by building their names from the grade, and carries a language change
 * through texts, font and settings mirror.
 */
#include "ui/framework/CFunc_UI.h"

#include <cstdio>
#include <string>

#include "core/CFunc.h"
#include "core/CFunc_SettingMirrors.h"
#include "core/HookRegistry.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"

engine::TexturePtr CFunc::GetBattleArenaGradeBgTexture(int32_t g) {
    char name[40];
    // Grade 7 gives "Img_Ingame_Bg_007".
    std::snprintf(name, sizeof name, "Img_Ingame_Bg_%03d", g);
    if (engine::TexturePtr tex = UI::LoadTexture("image", name)) return tex;
    Debug::Log(std::string("GetBattleArenaGradeBgTexture texture null : ") + name, DLogType::Log);
    return UI::LoadTexture("image", "Img_Ingame_Bg_001");
}

engine::TexturePtr CFunc::GetBattleArenaGradeTexture(int32_t g) {
    // The two zeros are fixed text, not padding: 3 gives "Img_Ingame_Block_003".
    return UI::LoadTexture("image", "Img_Ingame_Block_00" + std::to_string(g));
}

engine::TexturePtr CFunc::GetArenaGradeTexture(int32_t g) {
    return UI::LoadTexture("image", "ArenaGrade_00" + std::to_string(g));
}

void CFunc::ApplyUserLanguage(engine::SystemLanguage language, bool setSelectlanguage) {
    qoLocalization::SetLanguageOption(language);
    qoLocalization::ChangeLanguageSet(language);
    // Without a UI root the font step is skipped and the language still changes.
    if (UI* ui = UI::Inst()) ui->FontSelect();
    if (setSelectlanguage) Mirror.Selectlanguage = language;
}

void CFunc::BindUI() {
    // The hook is read at each call, so one set after BindUI still answers.
    CutSceneOpenSource = [] { return HookRegistry::Ask(UIFrameworkHooks::Get().cutSceneOpen); };
}
