/*
 * Builds the mayhem tier table and its row template, then fills both from the arena database.
 * InitUI opens the popup, stores the mode and the best tier, and calls Initialize, which pins the
 * player's own row and copies the tier table into tiers. The scroll view then asks OnItemUpdate
 * for one row at a time, which reads that copy by index. The pinned row and the list rows share
 * one template and one row Initialize, so they differ only in the marks they are given.
 */
#include "screens/arena/UIArenaMayhemRewardPopup.h"

#include <string>

#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "screens/adventure/AdventureUi.h"
#include "state/UnitFormulas.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIScrollView3.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;

namespace {

// The pinned grid, the scrolling grid and the list's ItemSize all take this size, so the cells and
// the rows placed in them stay in step. In the 420 high view a height of 90 shows four full rows
// and part of a fifth, which also hints that the list scrolls.
constexpr float kMayhemRewardRowWidth = 900.0f;
constexpr float kMayhemRewardRowHeight = 90.0f;

ArenaLabel MayhemRewardText(GameObject* parent, const char* name, Vector3 at, int32_t size = 16) {
    return ArenaLabel(Build::At(Build::Label(parent, name, "", size), at));
}

// Fills a slot without touching its visibility; the row's Initialize sets that with
// MayhemRewardShow first.
void MayhemRewardSlot(engine::ui::UISprite* sprite, engine::ui::UILabel* label, EUtil::ItemType type, int32_t id,
                      int64_t amount) {
    if (sprite) sprite->set_spriteName(UnitFormulas::GetItemSprite(type, id));
    AdventureUi::SetText(label, CFunc::T(amount, true));
}

// Switches an icon and its amount together, so that neither is left alone on the row. The null
// tests keep gameObject() from being called on a missing widget.
void MayhemRewardShow(engine::ui::UIWidget* a, engine::ui::UIWidget* b, bool on) {
    AdventureUi::Show(a ? a->gameObject() : nullptr, on);
    AdventureUi::Show(b ? b->gameObject() : nullptr, on);
}

// Serves the pinned row and the list rows alike. UIScrollView3Item sits on the same object as the
// row component because OnItemUpdate receives the item and finds the row through GetComponent on
// it.
void BuildMayhemRewardRow(GameObject& root) {
    root.set_layer(Build::kUILayer);
    root.AddComponent<UIScrollView3Item>();
    auto* row = root.AddComponent<UIListItem_ArenaMayhemReward>();
    GameObject* go = &root;
    row->tex_TierIcon = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(go, "tex_TierIcon", 60, 60, 2), {-380, 0, 0}));
    row->label_Tier = MayhemRewardText(go, "label_Tier", {-380, -30, 0});
    row->label_GradeName = MayhemRewardText(go, "label_GradeName", {-250, 0, 0}, 18);
    // The tier's points after the arena point icon.
    row->label_Point = MayhemRewardText(go, "label_Point", {-90, 0, 0});
    // Anchored by its left edge so that longer numbers grow to the right, away from the icon: the
    // icon is centred at -124 and 22 wide, so it ends at -113, and the text begins at -110.
    UILayout::Anchor(row->label_Point.get(), engine::ui::Pivot::Left, {-110, 0}, {}, {0, 0});
    Build::At(Build::Sprite(go, "spr_PointIcon", "Icon_ArenaPoint", 22, 22, 3), {-124, 0, 0});
    row->spr_Reward = engine::Ref<engine::ui::UISprite>(Build::At(Build::Sprite(go, "spr_Reward", "", 40, 40, 2), {60, 0, 0}));
    row->label_RewardAmount = MayhemRewardText(go, "label_RewardAmount", {100, 0, 0});
    row->spr_SeasonReward = engine::Ref<engine::ui::UISprite>(Build::At(Build::Sprite(go, "spr_SeasonReward", "", 40, 40, 2), {200, 0, 0}));
    row->label_SeasonRewardAmount = MayhemRewardText(go, "label_SeasonRewardAmount", {240, 0, 0});
    row->spr_TimeReward = engine::Ref<engine::ui::UISprite>(Build::At(Build::Sprite(go, "spr_TimeReward", "", 40, 40, 2), {330, 0, 0}));
    row->label_TimeRewardAmount = MayhemRewardText(go, "label_TimeRewardAmount", {370, 0, 0});
    row->obj_My = ArenaGo(Build::Child(go, "obj_My"));
    row->obj_BestTier = ArenaGo(Build::Child(go, "obj_BestTier"));
}

void BuildMayhemRewardPopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 80);
    auto* w = root.AddComponent<UIArenaMayhemRewardPopup>();
    // A full-screen table: its backdrop covers the arena screen it opens over.
    Build::Sprite(root, "BG", "popup_bg", 1300, 740, 0);
    Build::At(Build::Label(&root, "label_Title", qoLocalization::Get("Txt_Tier_Reward"), 26), {0, 320, 0});
    w->grid_MyTier = ArenaGo(Build::At(Build::Grid(&root, "grid_MyTier", kMayhemRewardRowWidth, kMayhemRewardRowHeight, 1),
                                       {0, 240, 0})->gameObject());
    // The list's panel takes 82 against the popup panel's 80, so its rows draw over the backdrop.
    engine::ui::UIScrollView* scroll = Build::ScrollView(root, "sv_TierReward", kMayhemRewardRowWidth, 420,
                                                         engine::ui::UIScrollView::Movement::Vertical, 82);
    scroll->transform()->set_localPosition(Vector3(0, -30, 0));
    auto* grid = Build::Grid(scroll, "Grid", kMayhemRewardRowWidth, kMayhemRewardRowHeight);
    auto* list = scroll->gameObject()->AddComponent<UIScrollView3>();
    list->grid = grid;
    list->ItemSize = engine::Vector2(kMayhemRewardRowWidth, kMayhemRewardRowHeight);
    list->Springer = scroll->gameObject()->AddComponent<engine::ui::SpringPanel>();
    w->sv_TierReward = engine::Ref<UIScrollView3>(list);
    Build::At(Build::Button(root, "btn_Exit", "X", w, &UIArenaMayhemRewardPopup::OnClick_Exit, 50, 50, 3), {610, 325, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIArenaMayhemRewardPopup, BuildMayhemRewardPopup);
TOV_UI_POPUP_TEMPLATE(UIListItem_ArenaMayhemReward, BuildMayhemRewardRow);

UIListItem_ArenaMayhemReward* UIListItem_ArenaMayhemReward::Make(const ArenaRewardInfo& info, bool my, GameObject* parent,
                                                                 int32_t timeRewardGroup) {
    if (!parent) return nullptr;
    // This path repeats the row Attribute's bundle type and template name, which the list's
    // SetPrefab uses. Rename them together, or the pinned row and the list rows no longer come
    // from the same template.
    GameObject* go = engine::Templates::Instantiate("listitem/ListItem_ArenaMayhemReward", parent->transform());
    auto* row = go ? go->GetComponent<UIListItem_ArenaMayhemReward>() : nullptr;
    // The pinned row is never marked as the best tier, even when the current tier is the best one;
    // that mark belongs to the list.
    if (row) row->Initialize(info, my, false, timeRewardGroup);
    return row;
}

// Sets every mark and slot on each call, to hidden as well as to shown, so a row that is filled
// again for another tier keeps nothing visible from the earlier one.
void UIListItem_ArenaMayhemReward::Initialize(const ArenaRewardInfo& info, bool my, bool isBest, int32_t timeRewardGroup) {
    if (tex_TierIcon) tex_TierIcon->mainTexture = UI::LoadTexture("icon", info.tierIcon);
    AdventureUi::SetText(label_Tier.get(), info.numberIcon);
    AdventureUi::SetText(label_GradeName.get(), qoLocalization::Get(info.tierTitle));
    AdventureUi::Show(obj_BestTier.get(), isBest);
    AdventureUi::Show(obj_My.get(), my);
    AdventureUi::SetText(label_Point.get(), UIListItem_ArenaReward::PointText(info));

    const auto promotion = info.rewardGroupId < 1 ? std::vector<AdventureUi::RewardLine>{}
                                                  : AdventureUi::GroupLines(info.rewardGroupId);
    MayhemRewardShow(spr_Reward.get(), label_RewardAmount.get(), !promotion.empty());
    if (!promotion.empty())
        MayhemRewardSlot(spr_Reward.get(), label_RewardAmount.get(), promotion[0].type, promotion[0].id, promotion[0].amount);

    const auto season = info.seasonRewardGroupId < 1 ? std::vector<AdventureUi::RewardLine>{}
                                                     : AdventureUi::GroupLines(info.seasonRewardGroupId);
    // Without a season reward neither the season reward nor the time reward is shown.
    MayhemRewardShow(spr_SeasonReward.get(), label_SeasonRewardAmount.get(), !season.empty());
    if (season.empty()) {
        // Hidden explicitly before returning, since this row may have shown a time reward for the
        // tier it held before.
        MayhemRewardShow(spr_TimeReward.get(), label_TimeRewardAmount.get(), false);
        return;
    }
    MayhemRewardSlot(spr_SeasonReward.get(), label_SeasonRewardAmount.get(), season[0].type, season[0].id, season[0].amount);
    // The time reward is looked up by its own group id, not through GroupLines. Without a database
    // instance or a matching entry the slot is hidden.
    const auto time = ArenaDataBase::HasInstance() ? ArenaDataBase::I().GetMayhemRewardData(timeRewardGroup) : std::nullopt;
    MayhemRewardShow(spr_TimeReward.get(), label_TimeRewardAmount.get(), time.has_value());
    if (time)
        MayhemRewardSlot(spr_TimeReward.get(), label_TimeRewardAmount.get(), static_cast<EUtil::ItemType>(time->itemType),
                         time->itemId, time->freeAmount);
}

ArenaRewardInfo UIArenaMayhemRewardPopup::InfoOf(const MayhemTierData& r) {
    return ArenaRewardInfoOf(r);
}

void UIArenaMayhemRewardPopup::InitUI(EUtil::GameModeRewardType type, int32_t /*currentPoint*/, int32_t best,
                                      int32_t currentTier) {
    // The popup is activated before GetInst is asked for it. The mode and best tier must be stored
    // before Initialize, which tests gType, and whose row callback compares each tier with
    // bestTier.
    SetActive(true);
    UIArenaMayhemRewardPopup* w = GetInst();
    if (!w) return;
    w->gType = type;
    w->bestTier = best;
    w->Initialize(currentTier);
}

void UIArenaMayhemRewardPopup::Initialize(int32_t currentTier) {
    // Drops the pinned row and the copied tiers of an earlier opening, so that opening the popup
    // again does not add a second set.
    AdventureUi::ClearChildren(grid_MyTier.get());
    tiers.clear();
    UIScrollView3* list = sv_TierReward.get();
    if (list) list->SetPrefab(UIListItem_ArenaMayhemReward::Attribute.bundleType,
                                UIListItem_ArenaMayhemReward::Attribute.templateName);
    // For another mode, or before the database exists, the list is set to zero rows with no
    // callback rather than left as it was.
    if (gType != EUtil::GameModeRewardType::MayhemArena || !ArenaDataBase::HasInstance()) {
        if (list) list->Initialize(0, nullptr);
        return;
    }
    const ArenaDataBase& db = ArenaDataBase::I();
    // A current tier that is not in the table leaves the pinned place empty; the list below is
    // still filled.
    if (auto mine = db.GetMayhemTierData(currentTier))
        UIListItem_ArenaMayhemReward::Make(InfoOf(*mine), true, grid_MyTier.get(), mine->TierTimeRewardGroupID);
    // The rows are copied, so the count given to the list and the indexes in OnItemUpdate keep
    // matching for as long as the popup shows them.
    if (auto rows = db.MayhemTierDatabase())
        for (const auto& r : *rows) tiers.push_back(r);
    if (grid_MyTier)
        if (auto* grid = grid_MyTier->GetComponent<engine::ui::UIGrid>()) grid->Reposition();
    if (!list) return;
    // The callback holds a Ref and tests it on each call, so a call that comes after the popup is
    // gone does nothing.
    engine::Ref<UIArenaMayhemRewardPopup> self(this);
    list->Initialize(static_cast<int32_t>(tiers.size()), [self](UIScrollView3Item* item) {
        if (UIArenaMayhemRewardPopup* w = self.get()) w->OnItemUpdate(item);
    });
    list->ResetPosition();
}

void UIArenaMayhemRewardPopup::OnItemUpdate(UIScrollView3Item* item) {
    if (!item || gType != EUtil::GameModeRewardType::MayhemArena) return;
    const auto n = static_cast<int32_t>(tiers.size());
    if (item->Index < 0 || item->Index >= n) return;
    // The table from its last row to its first: the top tier first.
    const MayhemTierData& row = tiers[static_cast<size_t>(n - 1 - item->Index)];
    if (auto* r = item->GetComponent<UIListItem_ArenaMayhemReward>())
        r->Initialize(InfoOf(row), false, row.ID == bestTier, row.TierTimeRewardGroupID);
}

void UIArenaMayhemRewardPopup::OnClick_Exit() {
    Close();
}
