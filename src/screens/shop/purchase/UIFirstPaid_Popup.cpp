/*
 * Builds a popup with one column per day and fills it from the mission rows of an event. Opening
 * goes through the base first, which ties the popup to a lobby step, and then Initialize loads the
 * art and hands each row to SetDays. The slots made by the builder set the limits: rows past the
 * last day and rewards past the last anchor are dropped.
 */
#include "screens/shop/purchase/UIFirstPaid_Popup.h"
#include "screens/shop/ShopOpeners.h"
#include "base/CsFormat.h"
#include "data/qoLocalization.h"

#include <string>
#include <utility>

#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "data/EventDataBase.h"
#include "data/ItemTables.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UIBuild.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/shop/ShopUi.h"
#include "state/EventRecords.h"
#include "ui/framework/EscapeSender.h"
#include "ui/widgets/UIFigureView.h"
#include "ui/widgets/UnitModels.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildFirstPaid(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 112);
    auto* p = root.AddComponent<UIFirstPaid_Popup>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 1000, 600, 0));  // under the popup's texts
    p->tr_Char = Build::At(Build::Child(root, "tr_Char"), {-330, 0, 0});
    for (int32_t d = 0; d < UIFirstPaid_Popup::kDays; ++d) {
        // Columns stand 200 apart from x -60, so the three days lie at -60, 140 and 340, to the
        // right of the character at -330.
        GameObject* day = Build::At(Build::Child(root, "Day_" + std::to_string(d + 1)), {-60.0f + 200.0f * d, 60, 0});
        auto& slot = p->RewardDatas[static_cast<size_t>(d)];
        slot.obj_Complete = Build::Sprite(day, "obj_Complete", "check", 60, 60, 5)->gameObject();
        // The main reward's glow lies behind its icon (on the window, made after it).
        slot.obj_fxRewardLoop = Build::Sprite(day, "obj_fxRewardLoop", "fx_glow", 180, 180, 0)->gameObject();
        // Each day's column is captioned by its day above the rewards.
        Build::At(Build::Label(day, "label_Day", base::CsFormat::Format(qoLocalization::Get("Txt_Day_Count_Eng"), d + 1), 22),
                  {0, 120, 0});
        // Anchors go down from the column's origin at 0, -120 and -240. They are stored in that
        // order because SetDays matches reward j to anchor j.
        for (int32_t a = 0; a < UIFirstPaid_Popup::kAnchorsPerDay; ++a)
            slot.tr_Reward.emplace_back(Build::At(Build::Child(day, "tr_Reward_" + std::to_string(a)), {0, -120.0f * a, 0}));
    }
    Build::At(Build::Button(root, "btn_ShopGo", qoLocalization::Get("Txt_Shop_Go"), p, &UIFirstPaid_Popup::OnClick_ShopGo, 260, 80, 3),
              {150, -240, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIFirstPaid_Popup::OnClick_Exit, 70, 70, 3), {470, 270, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIFirstPaid_Popup, BuildFirstPaid);

// The base call comes first because Initialize needs the instance that GetInst returns; with no
// instance nothing is filled.
void UIFirstPaid_Popup::Open(std::shared_ptr<qoDB::EventInfo> ev, std::weak_ptr<CustomEvent> step) {
    UILobbyEventPopupBase::SetActive(true, std::move(step));
    if (UIFirstPaid_Popup* p = GetInst()) p->Initialize(ev);
}

void UIFirstPaid_Popup::Initialize(const std::shared_ptr<qoDB::EventInfo>& ev) {
    // The pause flag and the art come before the event check, so they apply even when the event
    // has no row and the columns stay unfilled.
    CFunc::Link.IsLobbyBattlePause = true;
    // The offer's character art, tinted as an owned unit with its outline, on the portrait layer.
    if (GameObject* art = UnitModels::GetSkeletonMesh(kArtPath, tr_Char.get())) {
        UnitModels::SetCharHaveColor(art);
        CFunc::ChangeLayerAllChild(art, CFunc::PortraitLayer, false, true);
        UIFigureView::Show(art, 260.0f);
    }
    if (!ev || !ev->Data) {
        Debug::LogError("UIFirstPaid_Popup: the first-payment event has no table row");
        return;
    }
    const auto days = EventDataBase::I().GetEventMissionTargetDatas(ev->Data->Target);
    // Each day is passed as not complete and with its glow on. The row's position in the list is
    // its day index, so a fourth row, index 3, is turned away by SetDays.
    for (size_t i = 0; i < days.size(); ++i) SetDays(static_cast<int32_t>(i), days[i], false, true);
}

void UIFirstPaid_Popup::SetDays(int32_t index, const EventMissionData& data, bool isComplete, bool isMainRewardLoop) {
    if (index < 0 || index >= kDays) return;
    auto& day = RewardDatas[static_cast<size_t>(index)];
    engine::Show(day.obj_Complete, isComplete);
    engine::Show(day.obj_fxRewardLoop, isMainRewardLoop);
    const auto rewards = ItemDataBase::I().GetItemData(data.RewardGroup);
    // Stops at the shorter of the two lists: five rewards on three anchors show the first three,
    // and two rewards leave the last anchor without a new cell.
    for (size_t j = 0; j < rewards.size() && j < day.tr_Reward.size(); ++j) {
        const ItemData& r = rewards[j];
        ShopUi::ItemCell(day.tr_Reward[j].get(), "Reward", static_cast<int32_t>(r.ItemType), r.ItemID, r.Amount);
    }
}

void UIFirstPaid_Popup::OnClick_Exit() {
    Close();
}

// The popup is closed before the shop is asked for, so its own closing work is requested ahead of
// the move to another screen.
void UIFirstPaid_Popup::OnClick_ShopGo() {
    Close();
    LobbyNavigation::OpenShop(LobbyNavigation::ShopCall::Cash, EUtil::ItemAcquisitionTargetValue::Recommend);
}

// Entry for callers without a lobby step: the empty weak pointer means no step is tied to the
// popup.
void OpenFirstPaid(std::shared_ptr<qoDB::EventInfo> ev) {
    UIFirstPaid_Popup::Open(std::move(ev), {});
}
