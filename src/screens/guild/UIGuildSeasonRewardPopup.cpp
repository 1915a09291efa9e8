/*
 * Builds and fills the guild raid's reward windows: the table of guild ranking bands, the personal
 * bands belonging to one of them, the rewards claimed for a season and the rewards for kills. The
 * builder functions create the widgets and wire the buttons, and the template macros tie them to
 * their popup or row type, so the methods further down only fill widgets that already exist. A
 * button on a guild band row hands that band's id and heading to the personal table. The two band
 * tables read their rows from the game data, while claimed and kill rewards arrive as arguments.
 * The season reward row also shows raid stages and world raid bands, through further overloads of
 * InitInfo.
 */
#include "screens/guild/UIGuildSeasonRewardPopup.h"

#include <string>

#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "screens/guild/GuildUi.h"
#include "screens/lobby/LobbyUi.h"
#include "state/ItemInfo.h"
#include "state/UnitFormulas.h"
#include "data/UnitDataBase.h"
#include "data/MonsterDataBase.h"
#include "state/UserDeckSlot.h"
#include "enums/UnitEnums.h"
#include "engine/Templates.h"
#include "engine/ui/UIGrid.h"
#include "ui/framework/UI.h"
#include "ui/widgets/GuildMarkWidgets.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

// Shared by both season row templates, which differ only in the button. The widgets are stored in
// the row component here, and SetName and SetReward later write through those references.
void BuildSeasonRewardRow(GameObject& root, bool personalButton) {
    auto* r = LobbyUi::RowRoot<UIListItem_GuildSeasonReward>(root);
    Build::Sprite(root, "BG", "list_bg", 760, 84, 0);  // under the row's own texts
    r->label_name = Build::At(Build::Label(root, "label_name", "", 16), {-280, 0, 0});
    r->text_leaderIcon = Build::At(Build::Texture(root, "text_leaderIcon", 60, 60, 1), {-350, 0, 0});
    // Slot centres start at x = -120 and move 80 to the right: slot 0 is at -120, slot 1 at -40,
    // slot 2 at 40. The count sits 36 units below its icon, at y = -30 against 6.
    for (int32_t i = 0; i < UIListItem_GuildSeasonReward::kSlots; ++i) {
        r->seasonRewardItem[i].icon = Build::At(Build::Sprite(root, "icon_" + std::to_string(i), "", 56, 56, 2),
                                                {-120.0f + 80.0f * static_cast<float>(i), 6, 0});
        r->seasonRewardItem[i].count = Build::At(Build::Label(root, "count_" + std::to_string(i), "", 14),
                                                 {-120.0f + 80.0f * static_cast<float>(i), -30, 0});
    }
    // The child's name is part of the contract: the world raid overload of InitInfo finds the
    // button by that name to hide it.
    if (personalButton)
        Build::At(Build::Button(root, "btn_PersonalReward", qoLocalization::Get("Txt_Guild_Raid_Personal_Reward"), r,
                                &UIListItem_GuildSeasonReward::OnClick_PersonalReward, 150, 46, 3),
                  {290, 0, 0});
}
// The template macros are given builders that take only the root, so this wrapper and the next one
// fix the button flag.
void BuildSeasonRewardEntireRow(GameObject& root) {
    BuildSeasonRewardRow(root, true);
}
void BuildSeasonRewardPersonalRow(GameObject& root) {
    BuildSeasonRewardRow(root, false);
}

void BuildSeasonRewardTable(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildSeasonRewardPopup>(root, 40);
    Build::Sprite(root, "BG", "popup_bg", 860, 620, 0);
    Build::At(Build::Label(root, "label_Title", qoLocalization::Get("Txt_Guild_Raid_Season_Reward"), 22), {0, 270, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIGuildSeasonRewardPopup::OnClick_Exit, 50, 50, 3), {400, 280, 0});
    // A bare child rather than a UIGrid, so there is no Reposition for this table. Its rows are
    // added through GuildUi::Row, which receives this object as their parent.
    p->grid = Build::At(Build::Child(root, "grid")->transform(), {0, 200, 0})->gameObject();
}

void BuildSeasonRewardPersonal(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildSeasonRewardPersonalPopup>(root, 50);
    Build::Sprite(root, "BG", "popup_bg", 900, 600, 0);  // covers the raid screen's tabs under it
    p->label_rank = Build::At(Build::Label(root, "label_rank", "", 20), {0, 250, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIGuildSeasonRewardPersonalPopup::OnClick_Exit, 50, 50, 3), {380, 260, 0});
    p->grid = Build::At(Build::Child(root, "grid")->transform(), {0, 180, 0})->gameObject();
}

// Builds one of the two equal panels of the claimed rewards and returns its widgets through the
// reference parameters. The slots pointer must lead to at least kSlots entries, since the loop
// writes that many without a check.
void ClaimedPanel(GameObject& root, const char* name, float y, engine::Ref<GameObject>& panel, engine::Ref<engine::ui::UILabel>& label,
                  engine::Ref<engine::ui::UISprite>& badge, UIGuildRaidSeasonRewardPopup::UIRewardItemInfo* slots) {
    // The panel starts hidden, and Initialize shows it only if the claim contains a reward for it.
    panel = Hidden(Build::At(Build::Child(root, name)->transform(), {0, y, 0})->gameObject());
    badge = Build::At(Build::Sprite(panel.get(), "spr_RankingBG", "", 50, 50, 2), {-300, 0, 0});
    label = Build::At(Build::Label(panel.get(), "label_Ranking", "", 18), {-200, 0, 0});
    for (int32_t i = 0; i < UIGuildRaidSeasonRewardPopup::kSlots; ++i) {
        // Icon and count share a parent object, so ClaimedSlots can show or hide a slot with one
        // call. The slots start at x = -40 and are 90 apart, which puts slot 2 at 140.
        slots[i].obj = Build::At(Build::Child(panel.get(), "Reward_" + std::to_string(i))->transform(),
                                 {-40.0f + 90.0f * static_cast<float>(i), 0, 0})->gameObject();
        slots[i].icon = Build::Sprite(slots[i].obj.get(), "icon", "", 60, 60, 3);
        slots[i].count = Build::At(Build::Label(slots[i].obj.get(), "count", "", 14), {0, -36, 0});
    }
}

void BuildRaidSeasonClaimed(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildRaidSeasonRewardPopup>(root, 60);
    Build::Sprite(root, "BG", "popup_bg", 820, 480, 0);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIGuildRaidSeasonRewardPopup::OnClick_Exit, 50, 50, 3), {380, 210, 0});
    ClaimedPanel(root, "obj_TotalGuildRankingInfo", 90, p->obj_TotalGuildRankingInfo, p->label_TotalRanking, p->spr_TotalRankingBG,
                 p->TotalGuildRankingReward);
    ClaimedPanel(root, "obj_MyGuildRankingInfo", -90, p->obj_MyGuildRankingInfo, p->label_MyRanking, p->spr_MyRankingBG,
                 p->MyGuildRankingReward);
}

// Collects the rows in child order. A missing grid gives an empty list, and children without the
// row component are passed over. The pointers are not owning and must not be kept across a refill
// of the grid.
std::vector<UIListItem_GuildSeasonReward*> SeasonRowsUnder(GameObject* grid) {
    std::vector<UIListItem_GuildSeasonReward*> out;
    if (!grid) return out;
    for (int32_t i = 0; i < grid->transform()->childCount(); ++i)
        if (auto* r = grid->transform()->GetChild(i)->gameObject()->GetComponent<UIListItem_GuildSeasonReward>()) out.push_back(r);
    return out;
}

// Items keep their positions: a null entry hides its own slot and does not pull later items
// forward, so A, null, B fills slots 0 and 2. Items past kSlots are not shown.
void ClaimedSlots(UIGuildRaidSeasonRewardPopup::UIRewardItemInfo* slots, const std::vector<std::shared_ptr<qoDB::ItemInfo>>& items) {
    for (int32_t i = 0; i < UIGuildRaidSeasonRewardPopup::kSlots; ++i) {
        const bool has = static_cast<size_t>(i) < items.size() && items[static_cast<size_t>(i)];
        Show(slots[i].obj, has);
        if (!has) continue;
        const auto& it = *items[static_cast<size_t>(i)];
        if (auto* s = slots[i].icon.get()) s->set_spriteName(UnitFormulas::GetItemSprite(it.ItemType, it.ItemID));
        SetText(slots[i].count, CFunc::T(it.Count(), true));
    }
}

void BuildRaidKillRewardRow(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* r = root.AddComponent<ListItem_GuildRaidReward>();
    Build::Sprite(root, "BG", "list_bg", 700, 100, 0);
    r->spr_bossIcon = Build::At(Build::Texture(root, "spr_bossIcon", 80, 80, 1), {-300, 0, 0});
    r->label_bossName = Build::At(Build::Label(root, "label_bossName", "", 20, 200), {-150, 15, 0});
    r->label_Lv = Build::At(Build::Label(root, "label_Lv", "", 18, 200), {-150, -20, 0});
    // Depth 2 puts the texts above the background at 0 and the boss icon at 1.
    r->label_bossName->set_depth(2);
    r->label_Lv->set_depth(2);
    // Slots start at x = 40 with a step of 90, so slot 1 is at 130. As in the claimed panels, a
    // parent object per slot lets InitInfo switch icon and count together.
    for (int32_t i = 0; i < ListItem_GuildRaidReward::kSlots; ++i) {
        GameObject* slot = Build::At(Build::Child(root, "item_" + std::to_string(i)), {40.0f + 90.0f * static_cast<float>(i), 0, 0});
        r->item[i].obj = slot;
        r->item[i].icon = Build::Sprite(slot, "icon", "", 70, 70, 1);
        r->item[i].count = Build::At(Build::Label(slot, "count", "", 16), {0, -30, 0});
        r->item[i].count->set_depth(2);
    }
}

void BuildRaidKillRewardPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildRaidAtrtackRewardPopup>(root, 60);
    Build::Sprite(root, "BG", "popup_bg", 820, 520, 0);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIGuildRaidAtrtackRewardPopup::OnClick_Exit, 50, 50, 3), {380, 230, 0});
    // This grid is laid out by a UIGrid component, which Initialize looks up to reposition the
    // rows once they are made.
    p->grid = Build::At(Build::Grid(root, "grid", 700, 110, 1), {0, 160, 0})->gameObject();
    Build::At(Build::Button(root, "btn_Confirm", qoLocalization::Get("Txt_Confirm"), p, &UIGuildRaidAtrtackRewardPopup::OnClick_Confirm,
                            200, 60, 3),
              {0, -210, 0});
}

// Places up to and including 100 show a badge with the ranking icon, while from 101 on the badge
// is hidden and the label stands alone. ClaimedRankText uses the same limit, so the two must
// change together or badge and text will disagree.
void ClaimedBadge(engine::ui::UISprite* badge, engine::ui::UILabel* label, int32_t ranking, float percent, bool lookUp) {
    const bool top = ranking <= 100;
    if (badge) badge->gameObject()->SetActive(top);
    if (top) CFunc::SetRankingIcon(badge, ranking, true);
    if (label) label->set_text(GuildSeasonRewards::ClaimedRankText(ranking, percent, lookUp));
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGuildSeasonRewardPopup, BuildSeasonRewardTable);
TOV_UI_POPUP_TEMPLATE(UIGuildSeasonRewardPersonalPopup, BuildSeasonRewardPersonal);
TOV_UI_POPUP_TEMPLATE(UIGuildRaidSeasonRewardPopup, BuildRaidSeasonClaimed);
TOV_UI_POPUP_TEMPLATE(UIGuildRaidAtrtackRewardPopup, BuildRaidKillRewardPopup);
TOV_UI_BUILTIN_TEMPLATE(ListItem_GuildRaidReward, "listitem/ListItem_GuildRaidReward", BuildRaidKillRewardRow);

// Fills only the name and the icon, using the first unit in the stage's monster slots. If that
// unit cannot be found, the method returns early and the row keeps what it showed before. The
// reward slots are not touched.
void UIListItem_GuildSeasonReward::InitInfo(const GuildRaidStageData& stage) {
    const auto slots = MonsterDataBase::HasInstance() ? MonsterDataBase::I().GetAiMonsterUnitSlotInfos(stage.aiMonsterId) : nullptr;
    const int32_t unitId = slots && !slots->empty() && slots->front() ? slots->front()->ID : 0;
    if (unitId == 0) return;
    // The name is looked up under the unit's origin id, whereas the icon below uses the unit id
    // itself. A unit without meta data gets an empty name but still has its icon loaded.
    const auto model = UnitDataBase::GetUnitMetaData(UnitFormulas::GetMonsterUnitOriginId(unitId));
    SetName(model ? qoLocalization::Get(model->NameID) : std::string());
    if (engine::ui::UITexture* t = text_leaderIcon.get())
        t->mainTexture = UI::LoadTexture("icon", UnitFormulas::GetUnitIconString(unitId, EUtil::CostumeCheck::NotCheck, -1, true, "_S"));
}

// ---- the raid's kill rewards ----

void ListItem_GuildRaidReward::InitInfo(const KillRewardInfo& info) {
    // A monster id of 0 means there is no boss to show. The icon name stays empty, which clears
    // the texture below, and the name label is emptied too, so nothing from an earlier fill
    // remains.
    const std::string icon = info.monsterId != 0
                                 ? UnitFormulas::GetUnitIconString(info.monsterId, EUtil::CostumeCheck::IdCheck, -1, true, "_S")
                                 : std::string();
    if (engine::ui::UITexture* t = spr_bossIcon.get()) t->mainTexture = icon.empty() ? nullptr : UI::LoadTexture("icon", icon);
    const auto model = info.monsterId != 0 ? UnitDataBase::GetUnitMetaData(UnitFormulas::GetMonsterUnitOriginId(info.monsterId))
                                           : std::nullopt;
    SetText(label_bossName, model ? qoLocalization::Get(model->NameID) : std::string());
    SetText(label_Lv, std::to_string(info.lv));
    // Slots without an item are hidden, and items beyond kSlots are left out.
    for (int32_t i = 0; i < kSlots; ++i) {
        const bool has = static_cast<size_t>(i) < info.itemData.size();
        Show(item[i].obj, has);
        if (!has) continue;
        const ItemData& it = info.itemData[static_cast<size_t>(i)];
        if (auto* s = item[i].icon.get()) s->set_spriteName(UnitFormulas::GetItemSprite(it.ItemType, it.ItemID));
        SetText(item[i].count, CFunc::T(it.Amount, true));
    }
}

// Turns the reply's rewards into the popup's own records, then rebuilds the rows from them. The
// callback and the records are stored before the grid is checked, so both are kept even when there
// is no grid to fill.
void UIGuildRaidAtrtackRewardPopup::Initialize(const std::vector<std::shared_ptr<qoDB::GuildRaidSupperssRewardInfo>>& rewards,
                                               std::function<void()> onClose) {
    CallBack = std::move(onClose);
    killRewardData.clear();
    for (const auto& r : rewards) {
        if (!r) continue;
        ListItem_GuildRaidReward::KillRewardInfo info;
        info.stageId = r->stageId;
        info.monsterId = r->monsterId;
        info.lv = r->startLevel;
        for (const auto& item : r->rewards) {
            // Null items are dropped before the slots are assigned, so later ones move up: A,
            // null, B fills slots 0 and 1. The claimed panels leave a gap in that case.
            if (!item) continue;
            ItemData d;
            d.ItemType = item->ItemType;
            d.ItemID = item->ItemID;
            d.Amount = static_cast<int32_t>(item->Count());
            info.itemData.push_back(d);
        }
        killRewardData.push_back(std::move(info));
    }
    GameObject* g = grid.get();
    if (!g) return;
    // Runs from the last child to the first because DestroyImmediate removes a child at once and
    // shifts the indices after it. With three rows it removes 2, 1 and 0, where a rising index
    // would skip one. Immediate removal also keeps the old rows out of the layout below.
    for (int32_t i = g->transform()->childCount() - 1; i >= 0; --i) engine::Object::DestroyImmediate(g->transform()->GetChild(i)->gameObject());
    for (const auto& info : killRewardData)
        if (GameObject* go = engine::Templates::Instantiate("listitem/ListItem_GuildRaidReward", g->transform()))
            if (auto* row = go->GetComponent<ListItem_GuildRaidReward>()) row->InitInfo(info);
    // Has to follow the loop, since the layout can only place rows that already exist.
    if (auto* layout = g->GetComponent<engine::ui::UIGrid>()) layout->Reposition();
}

// Reads the grid's present children instead of a stored list, so the result always matches what is
// on the screen. The next Initialize destroys these rows, and the pointers with them.
std::vector<ListItem_GuildRaidReward*> UIGuildRaidAtrtackRewardPopup::Rows() const {
    std::vector<ListItem_GuildRaidReward*> out;
    if (GameObject* g = grid.get())
        for (int32_t i = 0; i < g->transform()->childCount(); ++i)
            if (auto* r = g->transform()->GetChild(i)->gameObject()->GetComponent<ListItem_GuildRaidReward>()) out.push_back(r);
    return out;
}

// The callback is copied to a local first because Close may end the popup's life and its members
// with it. Nothing after Close touches a member. Running the callback last also means that it
// finds this popup already closed. The test is needed because calling an empty std::function
// throws.
void UIGuildRaidAtrtackRewardPopup::OnClick_Confirm() {
    auto then = CallBack;
    Close();
    if (then) then();
}

// Goes through the confirm path so that leaving by the X button runs the callback as well.
void UIGuildRaidAtrtackRewardPopup::OnClick_Exit() {
    OnClick_Confirm();
}
// One component type is registered under two template keys, because only the rows of the guild
// table carry the button that leads to the personal bands.
TOV_UI_BUILTIN_TEMPLATE(ListItem_GuildSeasonReward1, UIListItem_GuildSeasonReward::kTemplateEntire, BuildSeasonRewardEntireRow);
TOV_UI_BUILTIN_TEMPLATE(ListItem_GuildSeasonReward3, UIListItem_GuildSeasonReward::kTemplatePersonal, BuildSeasonRewardPersonalRow);

namespace GuildSeasonRewards {

// The bounds of a band have two units. With isRanking set they are places: 1 to 1 uses valueKey, 4
// to 10 uses rangeKey. Otherwise they are fractions and are multiplied by 100, so 0.1 to 0.25 is
// shown as 10 and 25. The caller supplies the keys, which lets the table and the personal heading
// word the same band differently.
std::string EntireBandText(const GuildRaidEntireRankData& band, const char* valueKey, const char* rangeKey, const char* percentKey) {
    if (band.isRanking)
        return qoLocalization::FormatOrText(qoLocalization::Get(band.minRank == band.maxRank ? valueKey : rangeKey),
                                            GuildUi::Single(band.minRank), GuildUi::Single(band.maxRank));
    return qoLocalization::FormatOrText(qoLocalization::Get(percentKey), GuildUi::Single(static_cast<double>(band.minRank) * 100),
                                        GuildUi::Single(static_cast<double>(band.maxRank) * 100));
}

// Gives the text for a claimed rank. A place up to 100 is named outright. Beyond that, lookUpBand
// asks for the band containing the rank: place 250 in a band from 0.1 to 0.25 is shown with the
// bounds 10 and 25, not with its own share.
std::string ClaimedRankText(int32_t ranking, float percent, bool lookUpBand) {
    if (ranking <= 100) return qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guild_Raid_Ranking_Value"), ranking);
    // Finding no band is not treated as an error: control falls through to the last line, which
    // shows the percent passed in, so 0.25 becomes 25 followed by a percent sign.
    if (lookUpBand)
        if (const auto band = GuildDataBase::I().GetGuildRaidEntireRankData(false, ranking, percent))
            return qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guild_Raid_Ranking_Percentage"),
                                                GuildUi::Single(static_cast<double>(band->minRank) * 100),
                                                GuildUi::Single(static_cast<double>(band->maxRank) * 100));
    return GuildUi::Single(static_cast<double>(percent) * 100) + "%";
}

}  // namespace GuildSeasonRewards

// ---- the reward table ---------------------------------------------------------------------------------

void UIGuildSeasonRewardPopup::Initialize() {
    // The old rows must go first, because SetRewardList only adds and a second Initialize would
    // otherwise list the bands twice.
    GuildUi::Clear(grid.get());
    SetRewardList();
}

// Makes one row per guild band in the order of the data table, which is therefore the order on the
// screen. The counter only gives the rows distinct names: Band_0, Band_1 and so on.
void UIGuildSeasonRewardPopup::SetRewardList() {
    int32_t n = 0;
    for (const GuildRaidEntireRankData& band : *GuildDataBase::I().GetDataList<GuildRaidEntireRankData>()) {
        GameObject* go = GuildUi::Row(UIListItem_GuildSeasonReward::kTemplateEntire, grid.get(), "Band_" + std::to_string(n++), 90);
        if (go) go->GetComponent<UIListItem_GuildSeasonReward>()->InitInfo(band);
    }
}

std::vector<UIListItem_GuildSeasonReward*> UIGuildSeasonRewardPopup::Rows() const {
    return SeasonRowsUnder(grid.get());
}

void UIGuildSeasonRewardPopup::OnClick_Exit() {
    SetActive(false);
}

// Shows the personal bands that belong to one guild band. The heading arrives ready made from the
// clicked row, so this popup does not need to know whether that band counts places or percentages.
void UIGuildSeasonRewardPersonalPopup::Initialize(int32_t entireBandId, const std::string& bandText) {
    GuildUi::Clear(grid.get());
    SetText(label_rank, bandText);
    rankDatas.clear();
    // A personal row belongs to the guild band whose id is in its entireRank: opening band 3 keeps
    // only rows with entireRank 3. If none match, the heading stands over an empty grid.
    for (const GuildRaidPersonalRankData& r : *GuildDataBase::I().GetDataList<GuildRaidPersonalRankData>())
        if (r.entireRank == entireBandId) rankDatas.push_back(r);
    int32_t n = 0;
    for (const GuildRaidPersonalRankData& r : rankDatas) {
        GameObject* go = GuildUi::Row(UIListItem_GuildSeasonReward::kTemplatePersonal, grid.get(), "Band_" + std::to_string(n++), 90);
        if (go) go->GetComponent<UIListItem_GuildSeasonReward>()->InitInfo(r);
    }
}

std::vector<UIListItem_GuildSeasonReward*> UIGuildSeasonRewardPersonalPopup::Rows() const {
    return SeasonRowsUnder(grid.get());
}

void UIGuildSeasonRewardPersonalPopup::OnClick_Exit() {
    SetActive(false);
}

// The only overload that stores its band. OnClick_PersonalReward reads the stored copy later, so
// the personal button has a meaning only on rows filled here.
void UIListItem_GuildSeasonReward::InitInfo(const GuildRaidEntireRankData& band) {
    guildRaidEntireRankData = band;
    SetName(GuildSeasonRewards::EntireBandText(band, "Txt_Guild_Raid_Ranking_Value", "Txt_Guild_Raid_Ranking_ValueRange",
                                               "Txt_Guild_Raid_Ranking_Percentage"));
    SetReward(ItemDataBase::I().GetItemData(band.entireRewardGroupId));
}

// Personal bands are always worded as places, with no percentage form: 1 to 1 uses the single
// value text, 2 to 5 the range text. The row remembers nothing of the band, as it has no button to
// serve.
void UIListItem_GuildSeasonReward::InitInfo(const GuildRaidPersonalRankData& band) {
    SetName(qoLocalization::FormatOrText(
        qoLocalization::Get(band.minRank == band.maxRank ? "Txt_Guild_Raid_Ranking_Value" : "Txt_Guild_Raid_Ranking_ValueRange"), band.minRank,
        band.maxRank));
    SetReward(ItemDataBase::I().GetItemData(band.entireRewardGroupId));
}

void UIListItem_GuildSeasonReward::InitInfo(const WorldRaidRewardData& row) {
    SetName(qoLocalization::FormatOrText(
        qoLocalization::Get(row.minRank == row.maxRank ? "Txt_Guild_Raid_Ranking_Value" : "Txt_Guild_Raid_Ranking_ValueRange"), row.minRank,
        row.maxRank));
    SetReward(ItemDataBase::I().GetItemData(row.reward));
    // World raid bands have no personal table behind them in this row, so the button is hidden if
    // the template has one. Find gives null for the template built without it.
    if (engine::Transform* button = transform()->Find("btn_PersonalReward")) button->gameObject()->SetActive(false);
}

void UIListItem_GuildSeasonReward::SetName(const std::string& text) {
    SetText(label_name, text);
}

// With two rewards, slots 0 and 1 are shown and the rest are hidden. A hidden slot keeps its old
// text and sprite, so whether it is active, not its content, tells if it is in use. Rewards past
// kSlots are not shown.
void UIListItem_GuildSeasonReward::SetReward(const std::vector<ItemData>& rewards) {
    for (int32_t i = 0; i < kSlots; ++i) {
        const bool has = static_cast<size_t>(i) < rewards.size();
        // Count and icon are switched separately because both hang directly on the row's root,
        // without a parent object per slot.
        if (auto* c = seasonRewardItem[i].count.get()) c->gameObject()->SetActive(has);
        if (auto* s = seasonRewardItem[i].icon.get()) s->gameObject()->SetActive(has);
        if (!has) continue;
        const ItemData& it = rewards[static_cast<size_t>(i)];
        SetText(seasonRewardItem[i].count, CFunc::T(it.Amount, true));
        if (auto* s = seasonRewardItem[i].icon.get()) s->set_spriteName(UnitFormulas::GetItemSprite(it.ItemType, it.ItemID));
    }
}

// Counts the slots by their labels, relying on SetReward switching label and icon together.
// activeSelf is the object's own flag, so the result does not depend on whether the row's parents
// are active.
int32_t UIListItem_GuildSeasonReward::ShownSlots() const {
    int32_t n = 0;
    for (const auto& s : seasonRewardItem)
        if (s.count.get() && s.count->gameObject()->activeSelf()) ++n;
    return n;
}

// Rebuilds the heading from the stored band with the personal wording and passes it along with the
// band's id, by which the popup picks its rows. If there is no popup instance, the click does
// nothing.
void UIListItem_GuildSeasonReward::OnClick_PersonalReward() {
    const std::string text =
        GuildSeasonRewards::EntireBandText(guildRaidEntireRankData, "Txt_Guild_Raid_Personal_Ranking_Value",
                                           "Txt_Guild_Raid_Personal_Ranking_ValueRange", "Txt_Guild_Raid_Personal_Ranking_Percentage");
    if (UIGuildSeasonRewardPersonalPopup* p = UIGuildSeasonRewardPersonalPopup::Inst()) p->Initialize(guildRaidEntireRankData.id, text);
}

// ---- the claimed rewards ------------------------------------------------------------------------------

void UIGuildRaidSeasonRewardPopup::Initialize(const std::map<int32_t, GuildRaidReward>& rewards) {
    // Key 0 holds the guild's reward for the overall ranking and key 1 the one for the player's
    // ranking. A missing key hides its panel, so a claim with only key 1 shows just the lower one.
    // Other keys are ignored.
    const auto guild = rewards.find(0);
    const auto mine = rewards.find(1);
    Show(obj_TotalGuildRankingInfo, guild != rewards.end());
    Show(obj_MyGuildRankingInfo, mine != rewards.end());
    if (guild != rewards.end()) SetTotalRewardInfo(guild->second);
    if (mine != rewards.end()) SetMyRankingRewardInfo(mine->second);
}

void UIGuildRaidSeasonRewardPopup::SetTotalRewardInfo(const GuildRaidReward& reward) {
    ClaimedSlots(TotalGuildRankingReward, reward.rewardItems);
    // Past the hundredth place the guild's band of the overall table names its share.
    ClaimedBadge(spr_TotalRankingBG.get(), label_TotalRanking.get(), reward.ranking, reward.percent, true);
}

// Passes false for the band lookup, so past place 100 the label shows the reward's own percent
// rather than the bounds of a guild band.
void UIGuildRaidSeasonRewardPopup::SetMyRankingRewardInfo(const GuildRaidReward& reward) {
    ClaimedSlots(MyGuildRankingReward, reward.rewardItems);
    ClaimedBadge(spr_MyRankingBG.get(), label_MyRanking.get(), reward.ranking, reward.percent, false);
}

// Only hides the popup. Unlike the kill reward popup, it has no callback to run on leaving.
void UIGuildRaidSeasonRewardPopup::OnClick_Exit() {
    SetActive(false);
}
