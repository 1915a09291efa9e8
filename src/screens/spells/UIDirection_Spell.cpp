/*
 * Shows a symbol and up to four spell icons over a dark backdrop until the player presses next.
 * InitUI opens the popup and hands its arguments to Initialize, which fills the textures and
 * either allows the press at once or starts a timed routine that does. Both ways meet in
 * touchEnable, the flag OnClick_Next checks before closing. The teardown hook then reports to the
 * running tutorial step.
 */
#include "screens/spells/UIDirection_Spell.h"

#include <string>

#include "data/SkillDataBase.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIWidget.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialGroup.h"
#include "ui/widgets/SkillPanelWidgets.h"

namespace {

constexpr int32_t kSpellSymbolDepth = 950;

void BuildSpellSymbol(engine::GameObject& root) {
    using engine::ui::Build;
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kSpellSymbolDepth);
    auto* p = root.AddComponent<UIDirection_Spell>();
    Build::Collider(Build::Sprite(root, "BG", "black", 1280, 720, 0));
    p->Icon_Symbol = Build::At(Build::Texture(root, "Icon_Symbol", 120, 120, 2), {0, 120, 0});
    p->Icon_MoveSymbol = Build::At(Build::Texture(root, "Icon_MoveSymbol", 120, 120, 2), {0, 120, 0});
    // Steps of 120 from -180 give x positions -180, -60, 60 and 180, a row centred on the popup.
    // The names count from 1, the array from 0.
    for (size_t i = 0; i < UIDirection_Spell::kSkillIcons; ++i)
        p->Icon_Skill[i] = Build::At(Build::Texture(root, "Icon_Skill" + std::to_string(i + 1), 80, 80, 2),
                                     {-180.0f + 120.0f * static_cast<float>(i), -60, 0});
    p->obj_BtnNext = Build::At(Build::Button(root, "obj_BtnNext", "Next", p, &UIDirection_Spell::OnClick_Next, 180, 56, 3),
                               {0, -260, 0})
                         ->gameObject();
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIDirection_Spell, BuildSpellSymbol);

void UIDirection_Spell::InitUI(int32_t symbolId, const std::vector<int32_t>& skillIds, bool touchAtOnce) {
    SetActive(true);
    if (UIDirection_Spell* p = GetInst()) p->Initialize(symbolId, skillIds, touchAtOnce);
}

void UIDirection_Spell::Initialize(int32_t symbolId, const std::vector<int32_t>& skillIds, bool touchAtOnce) {
    touchEnable = touchAtOnce;
    // The flag is already false here, so presses are ignored until the routine has waited
    // Duration, 2.5 seconds by default.
    if (!touchAtOnce) StartCoroutine(TouchLater());
    const engine::TexturePtr symbol = SkillPanelWidgets::GetSymbolIconTexture(symbolId, false);
    if (Icon_Symbol) Icon_Symbol->mainTexture = symbol;
    if (Icon_MoveSymbol) Icon_MoveSymbol->mainTexture = symbol;
    for (size_t i = 0; i < Icon_Skill.size(); ++i) {
        engine::ui::UITexture* icon = Icon_Skill[i];
        if (!icon) continue;
        // With two ids the first two slots show and the last two are hidden; ids past the fourth
        // have no slot and are ignored.
        const bool shown = i < skillIds.size();
        icon->gameObject()->SetActive(shown);
        if (!shown) continue;
        if (const std::optional<SkillData> row = SkillDataBase::I().GetSkillData(skillIds[i]))
            icon->mainTexture = SkillPanelWidgets::GetSkillIconTexture(*row, 0);
        else
            Debug::LogWarning("UIDirection_Spell: no spell row " + std::to_string(skillIds[i]));
    }
}

engine::Routine UIDirection_Spell::TouchLater() {
    co_await engine::WaitForSeconds{Duration};
    OnTouchEnable();
}

void UIDirection_Spell::OnClick_Next() {
    if (touchEnable) Close();
}

// Hooked to the teardown and not to the button, so the step is told however the popup goes away.
// Controller, group and step may each be absent, and then nobody is told.
void UIDirection_Spell::OnDestroyAfter() {
    // The tutorial step that opened it goes on.
    Tutorial::TutorialController* c = Tutorial::TutorialController::Existing();
    Tutorial::TutorialSequence* step = c && c->CurrentTutorialGroup ? c->CurrentTutorialGroup->CurrentSequence() : nullptr;
    if (step) step->OnPresentationClosed();
}
