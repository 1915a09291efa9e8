/*
 * Builds one bingo cell's widgets in code, registers that builder as the cell's template, and
 * fills the cell's state. InitializeDefault and InitializeFin settle the number label, then both
 * go through Initialize, which sets the reward through SetReward and puts the marks in their open
 * or closed state. The effects are separate: the template starts them hidden and PlayEffect turns
 * them on later, with the reward SetReward has already put into the effect's copy. So a cell has
 * to be initialized before its effects are played.
 */
#include "screens/events/minigames/UIListItem_CollectionEvent_08.h"

#include <string>

#include "base/CsFormat.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "screens/events/EventPanels.h"
#include "screens/events/EventRewardPanels.h"
#include "screens/lobby/LobbyUi.h"
#include "state/ItemInfo.h"
#include "ui/framework/UIPopupBase.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildBingoCell(GameObject& root) {
    auto* cell = LobbyUi::RowRoot<UIListItem_CollectionEvent_08>(root);
    cell->spr_BG = Build::Sprite(root, "spr_BG", "bingo_cell", 56, 56, 1);
    auto* pulse = cell->spr_BG->gameObject()->AddComponent<engine::ui::TweenAlpha>();
    pulse->from = 1.0f;
    pulse->to = 0.6f;
    pulse->duration = 1.0f;
    pulse->style = engine::ui::UITweener::Style::PingPong;
    cell->tweenAlpha = pulse;
    cell->label_BingoNum = Build::At(Build::Label(root, "label_BingoNum", "", 14), {0, 16, 0});
    cell->label_BingoNum->set_depth(3);
    // The reward drawn small under the number; its amount reads over the cell.
    EventRewardCom* reward = EventRewardCom::MakeIn(&root, "rewardCom");
    reward->transform()->set_localPosition({0, -8, 0});
    reward->transform()->set_localScale({0.4f, 0.4f, 1});
    // The label's scale works out at 12 / 14 / 0.4, about 2.14. Under the icon's own 0.4 that
    // leaves 12/14, so a 14 px text is drawn at 12. A new icon scale above needs the 0.4 changed
    // here too.
    if (auto* count = reward->label_itemCount.get()) {
        count->set_depth(4);
        // The icon is drawn small; its amount keeps a size that reads (12 px on the screen).
        count->transform()->set_localScale({12.0f / 14.0f / 0.4f, 12.0f / 14.0f / 0.4f, 1});
        count->transform()->set_localPosition({0, -38, 0});
    }
    cell->rewardCom = reward;
    auto fx = [&root](const char* name, const char* sprite, int32_t depth) {
        return engine::Ref<GameObject>(LobbyUi::Hidden(Build::Sprite(root, name, sprite, 56, 56, depth)->gameObject()));
    };
    cell->gFx_Clear = fx("gFx_Clear", "fx_bingo_clear", 6);
    cell->gFx_Fin = fx("gFx_Fin", "fx_bingo_fin", 7);
    cell->gFx_FinSelect = fx("gFx_FinSelect", "fx_bingo_select", 8);
    cell->gGetEffect = fx("gGetEffect", "fx_bingo_get", 9);
    // The reward again over the burst, drawn above the whole cell.
    EventRewardCom* got = EventRewardCom::MakeIn(cell->gGetEffect.get(), "rewardComEffect");
    got->transform()->set_localPosition({0, -8, 0});
    got->transform()->set_localScale({0.4f, 0.4f, 1});
    // The burst sprite has depth 9, so raising the copy's widgets by 10 lifts those that start at
    // 0 or above over it. The true also reaches widgets that are inactive now.
    for (auto* w : got->GetComponentsInChildren<engine::ui::UIWidget>(true)) w->set_depth(w->depth() + 10);
    // Its amount is read on the board's icon under it.
    if (auto* count = got->label_itemCount.get()) count->gameObject()->SetActive(false);
    cell->rewardComEffect = got;
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_CollectionEvent_08, UIListItem_CollectionEvent_08::kTemplate, BuildBingoCell);

void UIListItem_CollectionEvent_08::InitializeDefault(int32_t number, int32_t rewardId, bool open) {
    if (label_BingoNum) {
        label_BingoNum->gameObject()->SetActive(true);
        label_BingoNum->set_text(base::CsFormat::Format("{0}", number));
    }
    Initialize(rewardId, open);
}

void UIListItem_CollectionEvent_08::InitializeFin(int32_t rewardId, bool open) {
    if (label_BingoNum) label_BingoNum->gameObject()->SetActive(false);
    Initialize(rewardId, open);
}

void UIListItem_CollectionEvent_08::Initialize(int32_t rewardId, bool open) {
    SetReward(rewardId);
    engine::Show(gFx_Clear, open);
    engine::Show(gFx_Fin, open);
    engine::Show(gGetEffect, false);
    // A closed cell leaves the background as the template built it, pulsing. Nothing here starts
    // the pulse again, so the closed look relies on a freshly made cell. The alpha is set to 1
    // because the pulse may be anywhere between 1 and 0.6 when it is stopped.
    if (open) {
        if (spr_BG) spr_BG->set_alpha(1.0f);
        if (tweenAlpha) tweenAlpha->set_enabled(false);
    }
}

void UIListItem_CollectionEvent_08::SetReward(int32_t rewardId) {
    const auto item = EventFirstReward(rewardId);
    // A cell without a reward shows no empty icon.
    if (rewardCom) rewardCom->gameObject()->SetActive(item != nullptr);
    if (!item) {
        Debug::Log("SetRewardData is Null " + std::to_string(rewardId), DLogType::Log);
        return;
    }
    if (rewardCom) rewardCom->SetReward(item, 0);
    if (rewardComEffect) rewardComEffect->SetReward(item, 0);
}

void UIListItem_CollectionEvent_08::PlayEffect() {
    engine::Show(gFx_Fin, true);
    engine::Show(gFx_FinSelect, true);
    engine::Show(gFx_Clear, true);
    engine::Show(gGetEffect, true);
}
