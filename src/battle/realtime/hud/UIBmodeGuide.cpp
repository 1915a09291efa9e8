#include "battle/realtime/hud/UIBmodeGuide.h"

#include <string>

#include "battle/realtime/frame/FreeBattleScene.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/SceneUI.h"

using engine::GameObject;
using engine::ui::Build;

namespace FreeBattle {

namespace {

struct GuidePage {
    const char* speaker;
    bool guide;  // the guide character speaks (else the backdrop shows)
    const char* text;
};

// Stage by stage, two pages each.
constexpr GuidePage kGuidePages[3][UIBmodeGuide::kPages] = {
    {{"Dat_Cha_Dideror", true, "Tutorial_TowerGuide_01"}, {"Dat_Cha_Dideror", true, "Tutorial_TowerGuide_02"}},
    {{"Dat_NPC_Extra_041", false, "Tutorial_TowerGuide_03"}, {"Dat_NPC_Extra_041", false, "Tutorial_TowerGuide_04"}},
    {{"Dat_Cha_Dideror", true, "Tutorial_TowerGuide_05"}, {"Dat_Cha_Dideror", true, "Tutorial_TowerGuide_06"}},
};

void BuildBmodeGuide(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 60);
    auto* guide = root.AddComponent<UIBmodeGuide>();
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    guide->uBG = Build::Sprite(root, "uBG", "guide_backdrop", 1280, 720, 1)->gameObject();
    guide->tr_Spine = Build::Child(root, "tr_Spine");
    guide->tr_Spine->transform()->set_localPosition({-400, -60, 0});
    guide->uName = Build::At(Build::Label(root, "uName", "", 26), {-100, -170, 0});
    guide->uDesc = Build::At(Build::Label(root, "uDesc", "", 24, 760), {60, -230, 0});
    Build::At(Build::Button(root, "Btn_Next", "", guide, &UIBmodeGuide::OnClick_Next, 160, 64, 3), {520, -290, 0});
    Build::At(Build::Button(root, "Btn_Exit", "", guide, &UIBmodeGuide::OnClick_Exit, 80, 64, 3), {580, 320, 0});
}

TOV_UI_POPUP_TEMPLATE(UIBmodeGuide, BuildBmodeGuide);

FreeBattleManager* GuidedBattle() {
    FreeBattleSceneRoot* root = FreeBattleSceneRoot::Current();
    return root ? root->Battle() : nullptr;
}

}  // namespace

void UIBmodeGuide::Open(int32_t stage) {
    SetActive(true);
    if (UIBmodeGuide* g = GetInst()) g->InitData(stage);
}

void UIBmodeGuide::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

void UIBmodeGuide::InitData(int32_t stage) {
    nIndex = stage;
    nPage = 0;
    SetData();
}

void UIBmodeGuide::SetData() {
    if (GameObject* spine = tr_Spine.get())
        for (int32_t i = spine->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(spine->transform()->GetChild(i)->gameObject());
    if (nIndex < 0 || nIndex > 2 || nPage < 0 || nPage >= kPages) return;
    const GuidePage& page = kGuidePages[nIndex][nPage];
    if (GameObject* bg = uBG.get()) bg->SetActive(!page.guide);
    if (auto* name = uName.get()) name->set_text(qoLocalization::Get(page.speaker));
    if (auto* desc = uDesc.get()) desc->set_text(qoLocalization::Get(page.text));
}

void UIBmodeGuide::OnClick_Next() {
    ++nPage;
    if (nPage < kPages) {
        SetData();
        return;
    }
    const int32_t stage = nIndex;
    SetActive(false);
    FreeBattleManager* battle = GuidedBattle();
    if (!battle) {
        Debug::LogError("UIBmodeGuide : no real-time battle to hand the guide's stage back to");
        return;
    }
    switch (stage) {
        case 0:
            battle->Tuto_One();
            break;
        case 1:
            battle->Tuto_Two();
            break;
        default:
            // The tutorial is done for this player.
            CFunc::SetBModeTuto();
            battle->Tuto_BattleStart();
            break;
    }
}

}  // namespace FreeBattle
