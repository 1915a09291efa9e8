/*
 * Builds the templates of two popups and of one list row, and gives the row its text and check
 * mark. The popup builders are tied to their classes by macros, while the row's builder is
 * registered by path during static initialization. InitUI only activates the reward popup, so
 * whatever it shows comes from its builder.
 */
#include "screens/arena/UIHighArenaRewardPopup.h"

#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/UILayout.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildHighArenaReward(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 80);
    auto* p = root.AddComponent<UIHighArenaRewardPopup>();
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", static_cast<int32_t>(UILayout::kWidth),
                                  static_cast<int32_t>(UILayout::kHeight), -1));
    // The grid and the list are created without rows, and nothing here adds any later.
    p->grid_TierReward = engine::Ref<GameObject>(Build::At(Build::Grid(&root, "grid_TierReward", 900, 90, 1), {0, 200, 0})->gameObject());
    p->sv_TierReward = engine::Ref<GameObject>(Build::At(Build::Grid(&root, "sv_TierReward", 900, 90, 1), {0, 0, 0})->gameObject());
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIHighArenaRewardPopup::OnClick_Exit, 50, 50, 3), {610, 325, 0});
}

void BuildCommonArena(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 60);
    root.AddComponent<UICommonArena>();
}

void BuildConditionDesc(GameObject& root) {
    root.set_layer(Build::kUILayer);
    UIListItem_ConditionDesc::Build(root);
}

// The constant exists only for the side effect of its initializer, which runs once at program
// start; nothing reads its value, hence maybe_unused.
[[maybe_unused]] const bool kConditionTemplate = [] {
    engine::Templates::Register("listitem/ListItem_ConditionDesc", BuildConditionDesc);
    return true;
}();

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIHighArenaRewardPopup, BuildHighArenaReward);
TOV_UI_POPUP_TEMPLATE(UICommonArena, BuildCommonArena);

void UIHighArenaRewardPopup::InitUI(int32_t, int32_t) {
    SetActive(true);
}

// Can be called again on the same row, since it sets the check mark both ways. A widget that is
// not set is skipped.
void UIListItem_ConditionDesc::Initialize(const std::string& desc, bool isComplete) {
    if (label_Desc) label_Desc->set_text(desc);
    if (go_Check) go_Check->SetActive(isComplete);
}

UIListItem_ConditionDesc* UIListItem_ConditionDesc::Build(GameObject& root) {
    auto* row = root.AddComponent<UIListItem_ConditionDesc>();
    row->label_Desc = engine::Ref<engine::ui::UILabel>(Build::At(Build::Label(&root, "label_Desc", "", 18), {40, 0, 0}));
    row->go_CheckBg = engine::Ref<GameObject>(Build::At(Build::Sprite(root, "go_CheckBg", "check_bg", 32, 32, 1), {-200, 0, 0})->gameObject());
    // The mark is a child of its background, so {0, 0, 0} centres it there and hiding the
    // background hides the mark too.
    row->go_Check = engine::Ref<GameObject>(Build::At(Build::Sprite(row->go_CheckBg.get(), "go_Check", "check", 28, 28, 2), {0, 0, 0})->gameObject());
    row->go_Check->SetActive(false);
    return row;
}
