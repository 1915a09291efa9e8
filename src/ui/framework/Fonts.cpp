/*
 * Writes a label's text from strings held on the component itself, and swaps the fonts of whole
 * label subtrees. Start and OnEnable share mStart, so whichever runs first does the work.
 * FontChanger reads UI::SelectFont once, in Awake, so the font has to be selected before the
 * changer is created.
 */
#include "ui/framework/Fonts.h"

#include "core/CFunc.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UI.h"

void UIDirectLocalize::Start() {
    if (!mStart) OnLocalize();
}

void UIDirectLocalize::OnEnable() {
    if (!mStart) OnLocalize();
}

void UIDirectLocalize::OnLocalize() {
    // Set before the label lookup, so an object without a label is not tried again by Start or
    // OnEnable; a direct call still runs in full.
    mStart = true;
    if (!Lbl) Lbl = GetComponent<engine::ui::UILabel>();
    if (!Lbl) return;
    Lbl->set_text(GetLocalize());
}

std::string UIDirectLocalize::GetLocalize() const {
    using engine::SystemLanguage;
    const auto stored = static_cast<SystemLanguage>(
        CFunc::GetLocalMemoryInt("UserLanguage", static_cast<int32_t>(SystemLanguage::Unknown)));
    switch (CFunc::CheckUserLanguage(stored)) {
        case SystemLanguage::English: return English;
        case SystemLanguage::Japanese: return Japanese;
        case SystemLanguage::Korean: return Korean;
        case SystemLanguage::Thai: return Thai;
        case SystemLanguage::ChineseSimplified: return ChineseSimplified;
        case SystemLanguage::ChineseTraditional: return ChineseTraditional;
        case SystemLanguage::Indonesian: return Indonesian;
        default: return {};
    }
}

void FontChanger::Awake() {
    Fonts::ApplyBelowChildren(*gameObject(), UI::SelectFont);
}

namespace Fonts {

void ApplyBelowChildren(engine::GameObject& root, const engine::ui::UIFontPtr& font) {
    if (!font) return;
    engine::Transform* t = root.transform();
    for (int32_t i = 0; i < t->childCount(); ++i) {
        // The search starts at each child, so a label on the root itself keeps its font.
        for (auto* label : t->GetChild(i)->gameObject()->GetComponentsInChildren<engine::ui::UILabel>(true)) {
            label->bitmapFont = font;
            label->trueTypeFont.reset();
        }
    }
}

engine::ui::UIFontPtr LoadBuiltIn(std::string_view path) {
    auto font = std::make_shared<engine::ui::UIFont>();
    const size_t slash = path.rfind('/');
    // "a/b/Main" gives "Main"; a path without a slash is taken whole.
    font->name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    return font;
}

}  // namespace Fonts
