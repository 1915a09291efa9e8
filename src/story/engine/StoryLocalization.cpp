#include "story/engine/StoryLocalization.h"

#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "ui/framework/Fonts.h"

namespace Story {

engine::ui::UIFontPtr LocalizationManager::JpFont;
engine::ui::UIFontPtr LocalizationManager::KoFont;

engine::ui::UIFontPtr LocalizationManager::FontFor(engine::SystemLanguage language) {
    return language == engine::SystemLanguage::Korean ? KoFont : JpFont;
}

void LocalizationManager::Init() {
    if (init) return;
    init = true;
    if (!JpFont) {
        JpFont = Fonts::LoadBuiltIn("Fonts/GenEiGothicP-Bold");
        Debug::Log("Jp Font : " + JpFont->name, DLogType::Log);
    }
    if (!KoFont) {
        KoFont = Fonts::LoadBuiltIn("Fonts/NanumSquareB");
        Debug::Log("Ko Font : " + KoFont->name, DLogType::Log);
    }
    if (SystemLanguage == engine::SystemLanguage::Unknown) SystemLanguage = CFunc::CheckUserLanguage(CFunc::StoredUserLanguage());
    Debug::Log("[LocalizationManager] SystemLan : " + engine::SystemLanguageName(SystemLanguage), DLogType::Log);
    // The text tables were loaded at start-up; loading the built-in catalogue again here would
    // replay the start-up's terms step, so only the language is set.
    if (!qoLocalization::IsInit()) qoLocalization::InitLanguageSet();
    qoLocalization::ChangeLanguageSet(SystemLanguage);
    Fonts::ApplyBelowChildren(*gameObject(), FontFor(SystemLanguage));
}

}  // namespace Story
