/*
 * Shows a short illustrated talk from a fixed page table and then hands control back to the
 * battle. Open picks the stage, and SetData draws the page that nIndex and nPage point to, with
 * either a figure or a backdrop behind the text. The next button moves nPage on; past the last
 * page the popup closes and the stage decides which battle step follows. The figure is destroyed
 * at each page change and when the popup is disabled, so it lives no longer than its page.
 */
#include "battle/realtime/hud/UIBmodeGuide.h"

#include <string>

#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/realtime/frame/CFunc_FreeBattle.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/UIBuild.h"
#include "ui/figure/UnitFigure.h"
#include "ui/framework/InitSetting.h"
#include "ui/framework/SceneUI.h"
#include "ui/widgets/UIFigureView.h"
#include "ui/widgets/UnitModels.h"

using engine::GameObject;
using engine::ui::Build;

namespace FreeBattle {

namespace {

// One page of the talk. `speaker` and `text` are localization keys, not display text, and `ani`
// must be an empty string rather than null, because SetData reads its first character.
struct GuidePage {
    const char* speaker;
    bool guide;  // the guide character speaks (else the backdrop shows)
    const char* text;
    const char* ani;  // the figure's animation ("": as it was made)
};

// Stage by stage, two pages each.
constexpr GuidePage kGuidePages[3][UIBmodeGuide::kPages] = {
    {{"Dat_Cha_Dideror", true, "Tutorial_TowerGuide_01", ""},
     {"Dat_Cha_Dideror", true, "Tutorial_TowerGuide_02", "Pose_idle_Surprised"}},
    {{"Dat_NPC_Extra_041", false, "Tutorial_TowerGuide_03", ""}, {"Dat_NPC_Extra_041", false, "Tutorial_TowerGuide_04", ""}},
    {{"Dat_Cha_Dideror", true, "Tutorial_TowerGuide_05", "Pose_idle_Surprised"},
     {"Dat_Cha_Dideror", true, "Tutorial_TowerGuide_06", "Pose_idle_Angry"}},
};

// The guide's height in the popup's units: it stands beside its text, feet at tr_Spine.
constexpr float kGuideHeight = 440.0f;

void BuildBmodeGuide(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 60);
    auto* guide = root.AddComponent<UIBmodeGuide>();
    // The collider is far larger than the 1280 by 720 backdrop, so the area around the picture
    // belongs to the popup too.
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    guide->uBG = Build::Sprite(root, "uBG", "guide_backdrop", 1280, 720, 1)->gameObject();
    guide->tr_Spine = Build::Child(root, "tr_Spine");
    guide->tr_Spine->transform()->set_localPosition({-430, -330, 0});
    guide->uName = Build::At(Build::Label(root, "uName", "", 26), {-100, -170, 0});
    guide->uDesc = Build::At(Build::Label(root, "uDesc", "", 24, 760), {60, -230, 0});
    // The middle stage's speaker and text read over its backdrop.
    guide->uName->set_depth(2);
    guide->uDesc->set_depth(2);
    Build::At(Build::Button(root, "Btn_Next", qoLocalization::Get("Btn_Next"), guide, &UIBmodeGuide::OnClick_Next, 160,
                            64, 3),
              {520, -290, 0});
    Build::At(Build::Button(root, "Btn_Exit", qoLocalization::Get("Btn_Exit"), guide, &UIBmodeGuide::OnClick_Exit, 120,
                            64, 3),
              {560, 316, 0});
}

TOV_UI_POPUP_TEMPLATE(UIBmodeGuide, BuildBmodeGuide);

}  // namespace

// Activation comes first because the instance is asked for afterwards; if there is none, the stage
// is dropped silently.
void UIBmodeGuide::Open(int32_t stage) {
    SetActive(true);
    if (UIBmodeGuide* g = GetInst()) g->InitData(stage);
}

void UIBmodeGuide::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

// The page must go back to 0: after a finished stage nPage stands at kPages, which SetData refuses
// to draw.
void UIBmodeGuide::InitData(int32_t stage) {
    nIndex = stage;
    nPage = 0;
    SetData();
}

// The old figure goes before the range check, so a bad stage or page leaves no figure standing.
// The check also guards the table access below it.
void UIBmodeGuide::SetData() {
    ClearGuideFigure();
    if (nIndex < 0 || nIndex > 2 || nPage < 0 || nPage >= kPages) return;
    const GuidePage& page = kGuidePages[nIndex][nPage];
    if (GameObject* bg = uBG.get()) bg->SetActive(!page.guide);
    if (page.guide) LoadSpine();
    if (auto* name = uName.get()) name->set_text(qoLocalization::Get(page.speaker));
    // Must follow LoadSpine, since the animation is set on the figure that it has just stored in
    // obj_MeshSpine.
    if (*page.ani) SetChSpineAni(page.ani);
    if (auto* desc = uDesc.get()) desc->set_text(qoLocalization::Get(page.text));
}

// Removes whatever stands under tr_Spine, not just the figure in obj_MeshSpine. The loop runs from
// the last child down because each immediate destroy shortens the child list and would shift the
// indexes still to come.
void UIBmodeGuide::ClearGuideFigure() {
    // At once: a page that loads the figure again must not find the old one beside it.
    if (GameObject* spine = tr_Spine.get())
        for (int32_t i = spine->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(spine->transform()->GetChild(i)->gameObject());
    obj_MeshSpine.reset();
}

void UIBmodeGuide::LoadSpine() {
    ClearGuideFigure();
    GameObject* spine = tr_Spine.get();
    if (!spine) return;
    GameObject* figure = UnitModels::GetSkeletonMesh_(DiderorID, spine, false, false, false, true, false, false, -1);
    // Stored before the null test, so after a failed load the reference is empty and SetChSpineAni
    // does nothing.
    obj_MeshSpine = figure;
    if (!figure) return;
    // Above the popup's own widgets.
    UnitModels::SetSkeletonOrderlayer(figure, 2, "UIPopupUp");
    if (auto* setting = figure->GetComponent<InitSetting>()) setting->SetUI(EUtil::RTexturePosType::UIBase);
    UnitModels::SetCharHaveColor(figure);
    // A drawn figure stands in the popup's panel in its own idle.
    if (auto* drawn = figure->GetComponentInChildren<Figure::UnitFigure>(true); drawn && drawn->model())
        drawn->Play(drawn->model()->name + "_idle", false, 1.0f, true);
    UIFigureView::Show(figure, kGuideHeight);
}

void UIBmodeGuide::SetChSpineAni(const std::string& aniName) {
    GameObject* figure = obj_MeshSpine.get();
    auto* skeleton = figure ? figure->GetComponentInChildren<engine::SkeletonAnimation>(true) : nullptr;
    engine::SkeletonAnimationState* state = skeleton ? skeleton->state() : nullptr;
    if (!state || !skeleton->skeletonData() || !skeleton->skeletonData()->FindAnimation(aniName)) return;
    // The half-second mix has to be set before SetAnimation, which looks up the blend time when it
    // starts the new track. The animation then loops until the page changes.
    state->SetMix("Pose_idle", aniName, 0.5f);
    state->SetAnimation(0, aniName, true);
    skeleton->AnimationName = aniName;
}

void UIBmodeGuide::OnDisableAfter() { ClearGuideFigure(); }

// Runs through the stage's pages: from page 0 the first click gives 1 and redraws, the second
// gives 2, which equals kPages, and the guide closes.
void UIBmodeGuide::OnClick_Next() {
    ++nPage;
    if (nPage < kPages) {
        SetData();
        return;
    }
    // The stage is copied before the popup closes, so the choice below does not depend on what
    // closing does to the members. Closing comes before the battle call so that a guide opened
    // again by that call would not be shut here.
    const int32_t stage = nIndex;
    SetActive(false);
    FreeBattleManager* battle = CFunc::GetFMgr();
    // With no battle running the guide is already closed, and the tutorial is not marked as done.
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
        // Stage 2 ends here. The player's mark is set before the battle starts, and only on this
        // branch, so leaving after an earlier stage does not count as finished.
        default:
            // The tutorial is done for this player.
            CFunc::SetBModeTuto();
            battle->Tuto_BattleStart();
            break;
    }
}

}  // namespace FreeBattle
