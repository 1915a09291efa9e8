// Components that get texts and fonts right before the text tables exist. UIDirectLocalize: a
// label carrying its own text per language, set once from the stored user language.
// FontChanger: when it is created, every label below each of its children takes the font the UI
// root selected for the language. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIWidget.h"

namespace engine {
class GameObject;
namespace ui {
class UILabel;
}
}  // namespace engine

class UIDirectLocalize : public engine::MonoBehaviour {
public:
    engine::ui::UILabel* Lbl = nullptr;  // its own label when not set
    std::string Korean, Japanese, English, ChineseSimplified, ChineseTraditional, Thai, Indonesian;
    bool mStart = false;

    void Start() override;
    void OnEnable() override;
    void OnLocalize();
    // The text for the stored user language (through the language check); empty for another.
    std::string GetLocalize() const;
};

class FontChanger : public engine::MonoBehaviour {
public:
    void Awake() override;
    // The font reaches the labels when the changer is created; a later call changes nothing.
    void ApplyFont(const engine::ui::UIFontPtr& font) { (void)font; }
};

namespace Fonts {
// Every label below each child of `root`, inactive ones included, takes `font` as its bitmap
// font and loses its dynamic font. A null font changes nothing.
void ApplyBelowChildren(engine::GameObject& root, const engine::ui::UIFontPtr& font);
// A built-in interface font by its resource path (its name is the path's last part).
engine::ui::UIFontPtr LoadBuiltIn(std::string_view path);
}  // namespace Fonts
