// The cut-scene screen's texts and fonts: once, when the screen starts, the story fonts are
// loaded, the text store is switched to the language and every label of the screen takes the
// language's font (the Korean font for Korean, the Japanese one for every other language).
// Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Device.h"
#include "engine/ui/UIWidget.h"

namespace Story {

class LocalizationManager : public engine::MonoBehaviour {
public:
    engine::SystemLanguage SystemLanguage = engine::SystemLanguage::Unknown;  // Unknown: the user's
    static engine::ui::UIFontPtr JpFont;
    static engine::ui::UIFontPtr KoFont;
    bool init = false;

    void Start() override { Init(); }
    void Init();
    // The font of the language's texts.
    static engine::ui::UIFontPtr FontFor(engine::SystemLanguage language);
};

}  // namespace Story
