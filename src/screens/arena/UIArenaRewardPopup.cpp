/*
 * Builds the tier reward popup and its row template in code, then fills both from the arena
 * database. InitUI activates the popup, stores the reward type and the best tier on the instance
 * and calls Initialize, which adds the own tier's row, copies the type's table into tiers and
 * gives the scroll list a row count with a callback. The list asks for rows by index through that
 * callback and OnItemUpdate answers out of tiers, so tiers has to be filled before the list is
 * started. The own tier's row and the list's rows share one template and one fill method.
 */
#include "screens/arena/UIArenaRewardPopup.h"

#include <string>
#include <vector>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "data/ArenaDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "screens/adventure/AdventureUi.h"
#include "state/UnitFormulas.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UIScrollView3.h"

using AdventureUi::SetText;
using AdventureUi::Show;
using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using GMRT = EUtil::GameModeRewardType;

namespace {

// The rows of the tier table a reward type reads: colosseum, fair, or the arena's for any other.
std::vector<ArenaRewardInfo> TierRows(GMRT type) {
    // The rows are copied into plain values, so the popup keeps no references into the tier
    // tables. Without a database instance the result is empty.
    std::vector<ArenaRewardInfo> out;
    if (!ArenaDataBase::HasInstance()) return out;
    const ArenaDataBase& db = ArenaDataBase::I();
    // Generic because the tables have different row types; ArenaRewardInfoOf maps the columns they
    // share. A missing table adds no rows.
    auto add = [&out](const auto& list) {
        if (list)
            for (const auto& r : *list) out.push_back(ArenaRewardInfoOf(r));
    };
    // Initialize checks the type before it calls this, so for the popup the last branch means
    // AdvanceArena.
    if (type == GMRT::AsyncBattle)
        add(db.ColosseumTierDatabase());
    else if (type == GMRT::PVPFairBattle)
        add(db.GetDataList<PvpFairData>());
    else
        add(db.ArenaDatabase());
    return out;
}

// Fills one icon and amount pair. The promotion slot and both season slots go through here, so
// their amounts are formatted alike.
void SetRewardSlot(engine::ui::UISprite* sprite, engine::ui::UILabel* label, const AdventureUi::RewardLine& line) {
    if (sprite) sprite->set_spriteName(UnitFormulas::GetItemSprite(line.type, line.id));
    SetText(label, CFunc::T(line.amount, true));
}

// The own tier's grid, the scroll view, the list's grid and the list's ItemSize all take these two
// values. The cell size and ItemSize have to stay equal, or the list would place its rows by
// another height than the grid does.
constexpr float kRewardRowWidth = 900.0f;
constexpr float kRewardRowHeight = 90.0f;

void BuildArenaRewardRow(GameObject& root) {
    root.set_layer(Build::kUILayer);
    // The list hands OnItemUpdate a UIScrollView3Item, and the row component is then looked up on
    // the same object, so both components belong on the root.
    root.AddComponent<UIScrollView3Item>();
    auto* row = root.AddComponent<UIListItem_ArenaReward>();
    GameObject* go = &root;
    row->tex_TierIcon = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(go, "tex_TierIcon", 60, 60, 2), {-380, 0, 0}));
    row->label_Tier = ArenaLabel(Build::At(Build::Label(go, "label_Tier", "", 16), {-380, -30, 0}));
    row->label_GradeName = ArenaLabel(Build::At(Build::Label(go, "label_GradeName", "", 18), {-250, 0, 0}));
    row->label_Point = ArenaLabel(Build::At(Build::Label(go, "label_Point", "", 16), {-80, 0, 0}));
    // The points the tier starts at, under their caption.
    Build::At(Build::Label(go, "Caption_label_Point", qoLocalization::Get("Txt_Arena_Caption_Points"), 13), {-80, 22, 0})
        ->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
    row->spr_Reward = engine::Ref<engine::ui::UISprite>(Build::At(Build::Sprite(go, "spr_Reward", "", 40, 40, 2), {80, 0, 0}));
    row->label_RewardAmount = ArenaLabel(Build::At(Build::Label(go, "label_RewardAmount", "", 16), {120, 0, 0}));
    row->obj_SeasonReward = ArenaGo(Build::At(Build::Child(go, "obj_SeasonReward"), {250, 0, 0}));
    row->spr_SeasonReward = engine::Ref<engine::ui::UISprite>(Build::Sprite(row->obj_SeasonReward.get(), "spr_SeasonReward", "", 40, 40, 2));
    row->label_SeasonRewardAmount = ArenaLabel(Build::At(Build::Label(row->obj_SeasonReward.get(), "label_SeasonRewardAmount", "", 16), {40, 0, 0}));
    row->obj_SeasonReward2 = ArenaGo(Build::At(Build::Child(go, "obj_SeasonReward2"), {250, -40, 0}));
    row->spr_SeasonReward2 = engine::Ref<engine::ui::UISprite>(Build::Sprite(row->obj_SeasonReward2.get(), "spr_SeasonReward2", "", 40, 40, 2));
    row->label_SeasonRewardAmount2 = ArenaLabel(Build::At(Build::Label(row->obj_SeasonReward2.get(), "label_SeasonRewardAmount2", "", 16), {40, 0, 0}));
    row->obj_My = ArenaGo(Build::Child(go, "obj_My"));
    row->obj_BestTier = ArenaGo(Build::Child(go, "obj_BestTier"));
}

void BuildArenaReward(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 80);
    auto* w = root.AddComponent<UIArenaRewardPopup>();
    // The rewards take the whole screen over the arena below.
    Build::Sprite(root, "BG", "popup_bg", static_cast<int32_t>(UILayout::kWidth), static_cast<int32_t>(UILayout::kHeight), 0);
    Build::At(Build::Label(&root, "label_Title", qoLocalization::Get("Txt_Tier_Reward"), 26), {0, 320, 0});
    // Kept as a GameObject because Initialize clears its children and uses it as a parent; the
    // UIGrid is fetched from it again when the row has been added.
    w->grid_MyTier = ArenaGo(Build::At(Build::Grid(&root, "grid_MyTier", kRewardRowWidth, kRewardRowHeight, 1), {0, 240, 0})->gameObject());
    // A ladder longer than the screen scrolls under the own tier.
    engine::ui::UIScrollView* scroll = Build::ScrollView(root, "sv_TierReward", kRewardRowWidth, 420,
                                                         engine::ui::UIScrollView::Movement::Vertical, 82);
    scroll->transform()->set_localPosition(Vector3(0, -30, 0));
    auto* grid = Build::Grid(scroll, "Grid", kRewardRowWidth, kRewardRowHeight);
    auto* list = scroll->gameObject()->AddComponent<UIScrollView3>();
    list->grid = grid;
    list->ItemSize = engine::Vector2(kRewardRowWidth, kRewardRowHeight);
    list->Springer = scroll->gameObject()->AddComponent<engine::ui::SpringPanel>();
    w->sv_TierReward = engine::Ref<UIScrollView3>(list);
    Build::At(Build::Button(root, "btn_Exit", "X", w, &UIArenaRewardPopup::OnClick_Exit, 50, 50, 3), {610, 325, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIArenaRewardPopup, BuildArenaReward);
TOV_UI_POPUP_TEMPLATE(UIListItem_ArenaReward, BuildArenaRewardRow);

// Adds a filled row under the parent, outside the scroll list. The result is null without a
// parent, or when the template gives no object or no row component. The best tier mark is off for
// rows made this way.
UIListItem_ArenaReward* UIListItem_ArenaReward::Make(const ArenaRewardInfo& info, bool my, GameObject* parent) {
    if (!parent) return nullptr;
    // The template is found by both parts of the row's Attribute, here
    // "listitem/ListItem_ArenaReward".
    GameObject* go = engine::Templates::Instantiate(std::string(Attribute.bundleType) + "/" + std::string(Attribute.templateName),
                                                    parent->transform());
    auto* row = go ? go->GetComponent<UIListItem_ArenaReward>() : nullptr;
    if (row) row->Initialize(info, my, false);
    return row;
}

// An unranked tier shows its lowest points alone. A ranked one with minPoint 3000 and topMin 100
// shows "3000, " and the localized rank text with 100 filled in; when isTop is 2 another text is
// used and the space after the comma is dropped.
std::string UIListItem_ArenaReward::PointText(const ArenaRewardInfo& info) {
    if (!info.topRank) return base::CsFormat::Format("{0}", info.minPoint);
    const bool high = info.isTop == 2;
    const std::string rank = AdventureUi::Format(
        qoLocalization::Get(high ? "Txt_Rank_Reward_High_Count" : "Txt_Arena_High_Rank_Reward_1"), info.topMin);
    return base::CsFormat::Format(high ? "{0},{1}" : "{0}, {1}", info.minPoint, rank);
}

// Runs again on the same object when the list reuses a row for another tier, so marks and slots
// are switched off explicitly as well as on.
void UIListItem_ArenaReward::Initialize(const ArenaRewardInfo& info, bool my, bool isBest) {
    if (tex_TierIcon) tex_TierIcon->mainTexture = UI::LoadTexture("icon", info.tierIcon);
    SetText(label_Tier.get(), info.numberIcon);
    Show(obj_BestTier.get(), isBest);
    SetText(label_GradeName.get(), qoLocalization::Get(info.tierTitle));
    Show(obj_My.get(), my);
    SetText(label_Point.get(), PointText(info));

    // A group id below 1 means no promotion reward and skips the lookup. A group without lines
    // hides the slot in the same way, and of a longer group the first line is shown, as the row
    // has one promotion slot.
    const auto promotion = info.rewardGroupId < 1 ? std::vector<AdventureUi::RewardLine>{}
                                                  : AdventureUi::GroupLines(info.rewardGroupId);
    Show(spr_Reward ? spr_Reward->gameObject() : nullptr, !promotion.empty());
    Show(label_RewardAmount ? label_RewardAmount->gameObject() : nullptr, !promotion.empty());
    if (!promotion.empty()) SetRewardSlot(spr_Reward.get(), label_RewardAmount.get(), promotion[0]);

    // A tier without a season reward ends here, so a step added below the season part would be
    // skipped for it.
    if (info.seasonRewardGroupId <= 0) {
        Show(obj_SeasonReward.get(), false);
        Show(obj_SeasonReward2.get(), false);
        return;
    }
    const auto season = AdventureUi::GroupLines(info.seasonRewardGroupId);
    if (season.size() == 2) {
        Show(obj_SeasonReward.get(), true);
        // The position is written for two items as well as for one: a reused row that last showed
        // a single item would otherwise keep that item's lowered place, -21.2.
        if (obj_SeasonReward) obj_SeasonReward->transform()->set_localPosition(vOriPos);
        SetRewardSlot(spr_SeasonReward.get(), label_SeasonRewardAmount.get(), season[0]);
        Show(obj_SeasonReward2.get(), true);
        SetRewardSlot(spr_SeasonReward2.get(), label_SeasonRewardAmount2.get(), season[1]);
    } else if (season.size() == 1) {
        Show(obj_SeasonReward.get(), true);
        if (obj_SeasonReward) obj_SeasonReward->transform()->set_localPosition(vOnePos);
        SetRewardSlot(spr_SeasonReward.get(), label_SeasonRewardAmount.get(), season[0]);
        Show(obj_SeasonReward2.get(), false);
    } else if (season.empty()) {
        Show(obj_SeasonReward.get(), false);
        Show(obj_SeasonReward2.get(), false);
    }
    // More than two items: the season slots stay as they are.
}

// The popup is activated before its instance is fetched. The type and best tier are stored before
// Initialize, which reads gType to choose the table; the row callback reads bestTier.
void UIArenaRewardPopup::InitUI(GMRT type, int32_t currentPoint, int32_t best, int32_t currentTier) {
    SetActive(true);
    UIArenaRewardPopup* w = GetInst();
    if (!w) return;
    w->gType = type;
    w->bestTier = best;
    w->Initialize(currentPoint, currentTier);
}

void UIArenaRewardPopup::Initialize(int32_t currentPoint, int32_t currentTier) {
    // Reopening fills the same popup again, so the previous own row is removed first; otherwise a
    // second one would be added beside it.
    AdventureUi::ClearChildren(grid_MyTier.get());
    tiers.clear();
    UIScrollView3* list = sv_TierReward.get();
    if (list) list->SetPrefab(UIListItem_ArenaReward::Attribute.bundleType, UIListItem_ArenaReward::Attribute.templateName);
    // Another type must stop here, because TierRows would answer it with the arena's table. The
    // list is then started with no rows, which also drops those of an earlier opening.
    const bool known = gType == GMRT::AsyncBattle || gType == GMRT::PVPFairBattle || gType == GMRT::AdvanceArena;
    if (!known || !ArenaDataBase::HasInstance()) {
        if (list) list->Initialize(0, nullptr);
        return;
    }
    const ArenaDataBase& db = ArenaDataBase::I();
    std::optional<ArenaRewardInfo> mine;
    // The colosseum and the fair arena find the own tier by points, the premium arena by tier id,
    // so one of the two arguments goes unread for any given type. If no row matches, the top place
    // stays empty.
    if (gType == GMRT::AsyncBattle) {
        if (auto r = db.GetColosseumTierDataByPoint(currentPoint)) mine = ArenaRewardInfoOf(*r);
    } else if (gType == GMRT::PVPFairBattle) {
        if (auto r = db.GetPvpFairDataByPoint(currentPoint)) mine = ArenaRewardInfoOf(*r);
    } else if (auto r = db.GetArena(currentTier)) {
        mine = ArenaRewardInfoOf(*r);
    }
    if (mine) UIListItem_ArenaReward::Make(*mine, true, grid_MyTier.get());
    if (grid_MyTier)
        if (auto* grid = grid_MyTier->GetComponent<engine::ui::UIGrid>()) grid->Reposition();
    tiers = TierRows(gType);
    if (!list) return;
    // The callback keeps a Ref and tests it on each call instead of holding a bare this, as the
    // list calls back later, while it scrolls.
    engine::Ref<UIArenaRewardPopup> self(this);
    list->Initialize(static_cast<int32_t>(tiers.size()), [self](UIScrollView3Item* item) {
        if (UIArenaRewardPopup* w = self.get()) w->OnItemUpdate(item);
    });
    list->ResetPosition();
}

void UIArenaRewardPopup::OnItemUpdate(UIScrollView3Item* item) {
    if (!item) return;
    const auto n = static_cast<int32_t>(tiers.size());
    if (item->Index < 0 || item->Index >= n) return;
    // The table from its last row to its first: the top tier first.
    const ArenaRewardInfo& row = tiers[static_cast<size_t>(n - 1 - item->Index)];
    // The best tier is matched by row id, not by place in the table. A bestTier that equals no id
    // leaves the whole list unmarked.
    if (auto* r = item->GetComponent<UIListItem_ArenaReward>()) r->Initialize(row, false, row.id == bestTier);
}

void UIArenaRewardPopup::OnClick_Exit() {
    Close();
}
