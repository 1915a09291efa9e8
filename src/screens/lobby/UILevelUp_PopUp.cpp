#include "screens/lobby/UILevelUp_PopUp.h"

#include <string>

#include "base/CsFormat.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"

using engine::GameObject;
using engine::ui::Build;

TOV_REGISTER_CALL(UILevelUp_PopUp, EffectOn);

namespace {

void Show(const engine::Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get(); g && g->activeSelf() != on) g->SetActive(on);
}

GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

void BuildLevelUp(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 850);
    auto* p = root.AddComponent<UILevelUp_PopUp>();
    p->Level = Build::At(Build::Label(root, "Level", "", 60), {0, 120, 0});
    p->label_Level = Build::At(Build::Label(root, "label_Level", "", 24), {0, 60, 0});
    p->label_CurrentLevel = Build::At(Build::Label(root, "label_CurrentLevel", "", 22), {0, 20, 0});
    p->reward = Hidden(Build::Child(root, "reward"));
    p->rewardBtn = Hidden(
        Build::At(Build::Button(root, "rewardBtn", "OK", p, &UILevelUp_PopUp::RewardOk_OnClick), {0, -150, 0})
            ->gameObject());
    p->fx_Upgrade = Hidden(Build::Child(root, "fx_Upgrade"));
    p->fx_LevelUp = Hidden(Build::Child(root, "fx_LevelUp"));
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UILevelUp_PopUp, BuildLevelUp);

void UILevelUp_PopUp::Initialize(int32_t level) {
    Show(reward, false);
    Show(rewardBtn, false);
    const std::string text = std::to_string(level);
    if (auto* l = Level.get()) l->set_text(text);
    if (auto* l = label_Level.get()) l->set_text(text);
    if (auto* l = label_CurrentLevel.get()) {
        const std::string format = qoLocalization::Get("Txt_LevelUp_Reward_Title");
        try {
            l->set_text(base::CsFormat::Format(format, level));
        } catch (const std::exception& e) {
            Debug::LogError("The text of Txt_LevelUp_Reward_Title is no format: " + std::string(e.what()));
            l->set_text(format);
        }
    }
    SetLevelRward(level);
    Invoke("EffectOn", 1.0f);
}

void UILevelUp_PopUp::SetLevelRward(int32_t level) {
    (void)level;  // the reward rows come with the level reward list
    Show(reward, true);
    Show(rewardBtn, true);
}

void UILevelUp_PopUp::EffectOn() {
    Show(fx_Upgrade, true);
    Show(fx_LevelUp, true);
}

void UILevelUp_PopUp::RewardOk_OnClick() {
    SetActive(false);
}
