/*
 * Builds lists of reward lines and draws them as item icons under a grid, beside small helpers for
 * labels, sprites and scroll positions that accept a null object. A list starts in GroupLines,
 * which reads the item tables; WithEventExtras can then put hot-time and event-drop lines in
 * front, and ShowRewardLines draws the result. The last two steps are tied together by the mark
 * strings, so a mark changed in one has to change in the other. Missing tables or player state
 * give a shorter or empty list, not a failure.
 */
#include "screens/adventure/AdventureUi.h"

#include <algorithm>
#include <cmath>

#include "data/CollectExchangeDataBase.h"
#include "data/EventDataBase.h"
#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "state/EventRecords.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "engine/GameObject.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/widgets/UIListItem_Item.h"
#include "state/ItemInfo.h"
#include "base/CSharpMath.h"

namespace AdventureUi {



void SetText(engine::GameObject* go, const std::string& text) {
    if (go) SetText(go->GetComponent<engine::ui::UILabel>(), text);
}

void SetSprite(engine::GameObject* go, const std::string& spriteName) {
    if (auto* sprite = go ? go->GetComponent<engine::ui::UISprite>() : nullptr) sprite->set_spriteName(spriteName);
}

void Toast(std::string_view key) {
    UINotice_Popup::SetActive(true, qoLocalization::Get(key));
}

void ClearChildren(engine::GameObject* go) {
    if (!go) return;
    // Counting down keeps the remaining indices valid, because each child leaves the list as soon
    // as it is destroyed; counting up would skip every second one.
    for (int32_t i = go->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(go->transform()->GetChild(i)->gameObject());
}

float CentreAmount(engine::ui::UIScrollView* sv, float x) {
    engine::ui::UIPanel* p = sv ? sv->panel() : nullptr;
    if (!p) return 0.0f;
    const engine::Bounds b = sv->bounds();
    // How far the content can travel: content 1000 wide in a view 400 wide leaves 600. Content
    // that fits the view leaves nothing to scroll, and the check below also keeps the division
    // from a zero span.
    const float span = b.size().x - p->finalClipRegion().z;
    if (span <= 0.0f) return 0.0f;
    // Measured from the middle of the view at its leftmost position. With the content starting at
    // 0 and the widths above, x = 500 gives (500 - 200) / 600 = 0.5, while x = 100 falls below
    // zero and is held at 0.
    return std::clamp((x - (b.min().x + p->finalClipRegion().z * 0.5f)) / span, 0.0f, 1.0f);
}

}  // namespace AdventureUi

std::string AdventureUi::ItemText(EUtil::ItemType type, int32_t id, int64_t amount) {
    std::string name = qoLocalization::GetItemName(type, id);
    if (name.empty()) name = std::to_string(static_cast<int32_t>(type)) + ":" + std::to_string(id);
    // Zero still counts as an amount and gives " x0"; a negative one, such as the default, leaves
    // the bare name.
    return amount < 0 ? name : name + " x" + std::to_string(amount);
}

std::vector<AdventureUi::RewardLine> AdventureUi::GroupLines(int32_t rewardGroupId) {
    std::vector<RewardLine> out;
    // A negative id stands for no group and gives an empty list, as do item tables that are not
    // loaded.
    if (rewardGroupId < 0 || !ItemDataBase::HasInstance()) return out;
    for (const ItemData& item : ItemDataBase::I().GetItemData(rewardGroupId))
        out.push_back({item.ItemType, item.ItemID, item.Amount, {}});
    return out;
}

std::vector<AdventureUi::RewardLine> AdventureUi::WithEventExtras(std::vector<RewardLine> lines,
                                                                  EUtil::EventDropBattleType type) {
    const qoTables* t = RPro::LT();
    if (!t || type == EUtil::EventDropBattleType::None) return lines;
    // Each line goes ahead of those already placed, so the order of the steps below is reversed on
    // screen: event drops first, then the hot-time group, then the hot-time bonuses, then the
    // original lines. Within a group, items A, B come out as B, A.
    const auto front = [&lines](RewardLine line) { lines.insert(lines.begin(), std::move(line)); };
    const auto hot = t->IsHotTimeActive(type) ? t->GetHotTimeActive(type) : nullptr;
    if (hot && EventDataBase::HasInstance()) {
        const EventHotTimeData row = EventDataBase::I().GetEventHotTimeData(hot->Id);
        if (row.ID != 0) {
            if (row.AddRate >= 1) {
                // Gathered apart first, since inserting into the list while looping over it would
                // invalidate the loop. Fractions are cut off: a rate of 50 on an amount of 5 gives
                // 2, and a rate of 1 on 50 gives a line with amount 0.
                std::vector<RewardLine> bonuses;
                for (const RewardLine& shown : lines)
                    if (shown.type == row.ItemType && shown.id == row.ItemId)
                        bonuses.push_back({row.ItemType, row.ItemId,
                                           static_cast<int64_t>(std::trunc(static_cast<double>(row.AddRate) / 100.0 *
                                                                           static_cast<double>(shown.amount))),
                                           "hot time"});
                for (RewardLine& b : bonuses) front(std::move(b));
            }
            // Added after the bonuses are worked out, so the group's own items earn no bonus.
            if (row.RewardGroupId >= 0)
                for (RewardLine& l : GroupLines(row.RewardGroupId)) {
                    l.mark = "hot time";
                    front(std::move(l));
                }
        }
    }
    for (int32_t group : EventDropGroups(type))
        for (RewardLine& l : GroupLines(group)) {
            l.mark = "event";
            front(std::move(l));
        }
    return lines;
}

std::vector<int32_t> AdventureUi::EventDropGroups(EUtil::EventDropBattleType type) {
    std::vector<int32_t> out;
    const qoTables* t = RPro::LT();
    // Without player state, a drop type or the exchange tables there is nothing to match, and the
    // list is empty. A group named by two running drops is listed twice.
    if (!t || type == EUtil::EventDropBattleType::None || !CollectExchangeDataBase::HasInstance()) return out;
    if (const auto drops = CollectExchangeDataBase::I().CollectEventDropRewardID(type))
        for (const CollectEventDropData& drop : *drops)
            if (t->IsAllCollectEvent(drop.seasonId)) out.push_back(drop.rewardGroupId);
    return out;
}

void AdventureUi::ShowRewardLines(engine::GameObject* grid, const std::vector<RewardLine>& lines) {
    if (!grid) return;
    ClearChildren(grid);
    int i = 0;
    for (const RewardLine& line : lines) {
        auto info = std::make_shared<qoDB::ItemInfo>();
        info->ItemType = line.type;
        info->ItemID = line.id;
        // The icon holds a 32-bit count, so a negative amount becomes 0 and a very large one is
        // clamped instead of wrapping round.
        info->FreeAmount = base::ClampToInt32(std::max<int64_t>(line.amount, 0));
        info->IsHotTime = line.mark == "hot time";
        UIListItem_Item* icon = UIListItem_Item::Make(grid->transform(), std::move(info), false,
                                                      "Reward_" + std::to_string(i++));
        // These marks must match as a whole, while "special" and "confirmed" below are searched
        // for inside the mark, so one mark can carry both.
        if (line.mark == "event") icon->SetNotice(true);
        if (line.mark == "received") icon->SetGray();
        // A hard stage's rewards: the special one marked, and one the stage has no more of
        // greyed under its confirm mark.
        if (line.mark.find("special") != std::string::npos) icon->SetSpecialReward2(true);
        if (line.mark.find("confirmed") != std::string::npos) {
            icon->SetGrayColor();
            icon->SetConfirmMark();
        }
    }
    // Runs after the last icon is made, so that the grid lays out the full set.
    if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
}
