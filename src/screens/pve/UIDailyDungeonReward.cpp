/*
 * Runs the daily dungeon's box choice: it builds two popups in code, fills the treasure cards from
 * a stage's reward group and sends the chosen one to the server. A card's info button builds the
 * list of owned units its treasure applies to and passes it to the second popup. The gauge
 * component here is shared by three contents, the daily chain, the weekly stars and the arena's
 * destroy count, each with its own fill method writing the same labels, step anchors, progress and
 * step states. Claims go out as requests and change no run data locally; a pressed step of the
 * daily or arena gauge just loses its notice. Fill methods have to run before clicks, because the
 * handlers work from the rows, sequence numbers and icon names those leave behind.
 */
#include "screens/pve/UIDailyDungeonReward.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "screens/inventory/InventoryChecks.h"
#include "screens/pve/PveUi.h"
#include "screens/pve/UIDailyDungeon.h"
#include "screens/pve/UIDailyDungeonLookup.h"
#include "screens/units/ListItem_Ch_S_SS_Nopanel.h"
#include "state/DungeonRecords.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/UICommon.h"
#include "ui/widgets/UIListItem_Item.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using PveUi::SetText;
using PveUi::Show;
using RewardType = EUtil::DailyDungeonRewardType;
using Status = qoDB::DailyDungeonStatus;

namespace {

// Parts made here start hidden unless asked otherwise, so a card shows neither its item nor its
// bonus half until it has been given a row.
PveRewardGo RewardObj(GameObject* parent, const std::string& name, bool on = false) {
    GameObject* g = Build::Child(parent, name);
    g->SetActive(on);
    return PveRewardGo(g);
}

constexpr int kCards = 3;

// A gauge step's claim pressed: the icon's notice goes until the reply redraws the gauge.
void HideNotice(GameObject* icon) {
    // Tolerates a null icon and an object without the item component, so click handlers can pass
    // on what they found without checking it.
    if (auto* item = icon ? icon->GetComponent<UIListItem_Item>() : nullptr) item->SetNotice(false);
}

constexpr float kStepIconScale = 0.5f;

// A step's icons side by side, centred on its anchor (the anchor draws them at half size).
void LayOutStepIcons(GameObject* point) {
    // The offset is counted from the middle of the row: two icons stand at -55 and 55, three at
    // -110, 0 and 110. It has to run after the icons are added, since the spacing depends on their
    // number.
    if (!point) return;
    constexpr float kIconStep = 110.0f;
    const int32_t n = point->transform()->childCount();
    for (int32_t i = 0; i < n; ++i)
        point->transform()->GetChild(i)->set_localPosition(
            {(static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * kIconStep, 0, 0});
}

// The received mark of a weekly step's icon, hidden until the step is taken.
void HideDone(UIListItem_Item& icon) {
    if (icon.EventInfo) icon.EventInfo->SetActive(false);
    if (icon.EventCheck) icon.EventCheck->SetActive(false);
}

// Builds the object tree once and leaves names, pictures and texts empty; the popup's Initialize
// fills them for each box opened.
void BuildRewardPopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 320);
    auto* p = root.AddComponent<UIDailyDungeonRewardPopup>();
    // Its own window over the dimmed dungeon: the cards in the middle, the take button below them.
    const UILayout::Frame frame = UILayout::DimmedWindow(&root, 1000, 620);
    for (int i = 0; i < kCards; ++i) {
        GameObject* card = Build::Child(&root, "Reward_" + std::to_string(i + 1));
        // Starting places for a full set: -300, 0 and 300. Initialize moves the cards again when
        // it knows how many are shown.
        card->transform()->set_localPosition(Vector3(-300.0f + 300.0f * static_cast<float>(i), 0, 0));
        auto* c = card->AddComponent<UIListItem_DailyDungeonReward>();
        // The name and description below the picture; the unit list's button in the top corner, off
        // the card's middle, where a touch chooses the card.
        c->uName = Build::At(Build::Label(card, "uName", "", 20), {0, -50, 0});
        c->uDesc = Build::At(Build::Label(card, "uDesc", "", 16, 240), {0, -100, 0});
        // The face button is built at depth 2 and the pictures at 3 to 5, so the texts need 5 to
        // stay readable over them.
        for (engine::ui::UILabel* text : {c->uName.get(), c->uDesc.get()}) text->set_depth(5);  // over the card's face
        c->goSelect = RewardObj(card, "goSelect");
        Build::Sprite(c->goSelect.get(), "spr_Select", "select_frame", 260, 360, 6);
        c->uRarity = Build::At(Build::Sprite(card, "uRarity", "", 40, 40, 4), {-100, 150, 0});
        // The treasure's picture in its grade frame: an item's, or a bonus's with its job beside it.
        c->goItem = RewardObj(card, "goItem");
        c->uItemGrade = Build::At(Build::Sprite(c->goItem.get(), "uItemGrade", "", 110, 110, 3), {0, 60, 0});
        c->uItemIcon = Build::At(Build::Texture(c->goItem.get(), "uItemIcon", 96, 96, 4), {0, 60, 0});
        c->uItemAmount = Build::At(Build::Label(c->goItem.get(), "uItemAmount", "", 16), {0, 10, 0});
        c->uItemAmount->set_depth(5);
        c->goSkill = RewardObj(card, "goSkill");
        c->uSkillGrade = Build::At(Build::Sprite(c->goSkill.get(), "uSkillGrade", "", 110, 110, 3), {0, 60, 0});
        c->uSkillIcon = Build::At(Build::Texture(c->goSkill.get(), "uSkillIcon", 96, 96, 4), {0, 60, 0});
        c->goClass = RewardObj(card, "goClass");
        c->uClassIcon = Build::At(Build::Texture(c->goClass.get(), "uClassIcon", 36, 36, 5), {40, 100, 0});
        // Depth 4 puts this button above the card's face at 2, so a touch in the corner opens the
        // unit list and does not choose the card.
        c->uInfoButton = PveRewardGo(
            Build::At(Build::Button(card, "uInfoButton", "i", c, &UIListItem_DailyDungeonReward::OnClick_Info, 40, 40, 4),
                      {100, 150, 0})
                ->gameObject());
        // The card's own face is its button: a touch anywhere off the unit list's button chooses it.
        auto* face = Build::Button(card, "button", "", 260, 360, 2);
        face->GetComponent<engine::ui::UISprite>()->set_spriteName("listitem_bg");
        // The face is built without a handler. The popup binds it in Initialize, where the card's
        // index is known.
        c->button = PveRewardGo(face->gameObject());
        // The position in this list is the card's index, which pairs it with a row of the group
        // and, plus one, goes out in the claim.
        p->dailyDungeonRewards.emplace_back(c);
    }
    p->btn_GetReward = PveRewardGo(
        Build::At(Build::Button(&root, "btn_GetReward", "Get", p, &UIDailyDungeonRewardPopup::OnClick_GetReward, 200,
                                70, 3),
                  frame.buttons)
            ->gameObject());
    Build::At(Build::Button(&root, "btn_Close", "X", p, &UIDailyDungeonRewardPopup::OnClick_Close, 50, 50, 3),
              {frame.title.x + 450, frame.title.y, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIDailyDungeonRewardPopup, BuildRewardPopup);

namespace {
void BuildUnitPopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    // A higher panel depth than the box popup's 320, because this list opens on top of it.
    Build::Panel(root, 340);
    auto* p = root.AddComponent<UIDailyDungeonRewardUnitPopup>();
    // Over the box: the treasure's name and count on the title line, its description under it,
    // the units' cards below.
    const UILayout::Frame frame = UILayout::DimmedWindow(&root, 860, 560);
    p->label_Title = Build::At(Build::Label(&root, "label_Title", "", 22), frame.title);
    p->label_Desc = Build::At(Build::Label(&root, "label_Desc", "", 16, 760), {0, frame.bodyTop.y - 20, 0});
    p->label_UnitCount = Build::At(Build::Label(&root, "label_UnitCount", "", 18), {frame.title.x + 300, frame.title.y, 0});
    p->obj_EmptyUnit = RewardObj(&root, "obj_EmptyUnit");
    p->grid_Units = PveRewardGo(Build::At(Build::Grid(&root, "grid_Units", 140, 150, 5), {-280, frame.bodyTop.y - 120, 0})->gameObject());
    Build::At(Build::Button(&root, "btn_Exit", "X", p, &UIDailyDungeonRewardUnitPopup::OnClick_Exit, 50, 50, 3),
              {frame.title.x + 390, frame.title.y, 0});
}
}  // namespace

TOV_UI_POPUP_TEMPLATE(UIDailyDungeonRewardUnitPopup, BuildUnitPopup);

// ---- the units of a treasure ------------------------------------------------------------------------------

namespace DailyTreasureUnits {

namespace {
// A unit without a table row counts as rarity 0 and so sorts behind those of a higher rarity at
// the same level.
int32_t RarityOf(int32_t unitId) {
    return DailyDungeonLookup::UnitField(unitId, [](const auto& meta) { return static_cast<int32_t>(meta.Rarity); }, 0);
}
// The fallback 0 can't match a card bound to one job: a card's TypeID of 0 already means any job,
// and then this value isn't consulted.
int32_t JobOf(int32_t unitId) {
    return DailyDungeonLookup::UnitField(unitId, [](const auto& meta) { return static_cast<int32_t>(meta.JobType); }, 0);
}
}  // namespace

// Order is sync level, then rarity, then unit id. A sync level of 0 on either side ties and hands
// over to rarity: 30 goes before 20, but 0 against 20 is decided by the next key.
bool Before(const qoDB::Unitinfo& left, const qoDB::Unitinfo& right) {
    // Each key puts the higher value first.
    if (const int32_t c = UIListItem_DailyDungeonReward::ComparerGrade(left.SyncLevel(), right.SyncLevel())) return c > 0;
    // Unlike the other two keys, rarity is compared directly, so a 0 here does lose to a higher
    // value.
    const int32_t lr = RarityOf(left.UnitID), rr = RarityOf(right.UnitID);
    if (lr != rr) return lr > rr;
    // Equal ids, or an id of 0, give false in both directions; the two units then count as tied.
    return UIListItem_DailyDungeonReward::ComparerUnitID(left.UnitID, right.UnitID) > 0;
}

// Works on the owned list without changing it: null entries are dropped, units the treasure can't
// apply to are left out, and the rest come back in the order set by Before.
Units List(const DailyDungeonRewardGroupData& card, const Units& owned, const qoDB::DailyDungeonInfo& run) {
    Units sorted;
    for (const auto& u : owned)
        if (u) sorted.push_back(u);
    // The keys that read 0 tie with everything, which is no strict weak order for a sort; the
    // insertion below keeps the order well defined whatever the keys.
    Units out;
    // Walks from the front and inserts before the first unit that this one precedes. Level 30
    // placed into 40, 20 passes 40, stops at 20 and gives 40, 30, 20. A unit that precedes none
    // goes to the end, so ties keep the order of the owned list.
    auto place = [&out](const std::shared_ptr<qoDB::Unitinfo>& u) {
        auto at = out.begin();
        while (at != out.end() && !Before(*u, **at)) ++at;
        out.insert(at, u);
    };
    // TypeID is the job for the bonus types handled below, with 0 standing for all jobs.
    const bool anyJob = card.TypeID == 0;
    for (const auto& u : sorted) {
        const bool jobOk = anyJob || JobOf(u->UnitID) == card.TypeID;
        switch (card.Type) {
            case RewardType::APUp:
            case RewardType::HPUp:
                if (jobOk) place(u);
                break;
            // A resurrection treasure lists just the units the run reports as having lost HP, and
            // the job condition still applies to them.
            case RewardType::Resurrection: {
                bool hurt = false;
                for (const auto& d : run.MyHpDecreaseUnits())
                    if (d && d->UnitID == u->UnitID) hurt = true;
                if (hurt && jobOk) place(u);
                break;
            }
            // Other types, items among them, apply to no unit and give an empty list.
            default:
                break;
        }
    }
    return out;
}

}  // namespace DailyTreasureUnits

// Takes over both lists. The units decide which cards appear and in what order; the daily states
// only supply the HP and similar figures drawn on them.
void UIDailyDungeonRewardUnitPopup::Initialize(std::vector<std::shared_ptr<qoDB::DailyUnitInfo>> dailyUnits,
                                               DailyTreasureUnits::Units units) {
    dailyUnitInfos = std::move(dailyUnits);
    unitinfos = std::move(units);
    // The popup is reused, so the cards of the treasure viewed before have to go before new ones
    // are added.
    AdventureUi::ClearChildren(grid_Units.get());
    for (const auto& u : unitinfos) {
        if (!u) continue;
        ListItem_Ch_S_SS_Nopanel* card = ListItem_Ch_S_SS_Nopanel::Make(grid_Units.get());
        if (!card) continue;
        card->gameObject()->set_name("Unit_" + std::to_string(u->UnitID));
        card->InitInfo(u, false, true, true, true, EUtil::CostumeCheck::MyCheck, 0, true, 0);
        card->SetInfoVisible(true, true);
        if (card->AttackInfo) card->AttackInfo->transform()->set_localEulerAngles(engine::Vector3(0, 0, -90));
        card->SetStatVisible(true);
        // A unit that already has a state in this run shows that state; one without an entry gets
        // the daily dungeon mode's default display.
        const auto state = std::find_if(dailyUnitInfos.begin(), dailyUnitInfos.end(),
                                        [&](const auto& d) { return d && d->UnitID == u->UnitID; });
        if (state != dailyUnitInfos.end())
            card->SetStat(**state);
        else
            card->SetStat(::GameMode::DailyDungeon);
    }
    // The grid is arranged once, after the last card is in place.
    if (auto* g = grid_Units->GetComponent<engine::ui::UIGrid>()) g->Reposition();
}

void UIDailyDungeonRewardUnitPopup::SetLabel(const std::string& title, const std::string& desc, int32_t count,
                                             int32_t total) {
    SetText(label_Title.get(), title);
    SetText(label_Desc.get(), desc);
    // Count is the number of listed units and total the size of the whole owned list, so 3 fitting
    // units out of 40 read "3/40".
    SetText(label_UnitCount.get(), std::to_string(count) + "/" + std::to_string(total));
    Show(obj_EmptyUnit.get(), count == 0);
}

void UIDailyDungeonRewardUnitPopup::OnClick_Exit() {
    Close();
}

namespace {
// Returns 1, -1 or 0 for a tie, and treats 0 as an unknown value that ties with anything: (30, 20)
// gives 1, (20, 30) gives -1, (0, 20) gives 0. This makes ties non-transitive, which rules out
// std::sort with these keys.
int32_t CompareNonZero(int32_t left, int32_t right) {
    if (left == 0 || right == 0 || left == right) return 0;
    return left > right ? 1 : -1;
}
}  // namespace

// Despite the name, the unit list passes sync levels through this comparison.
int32_t UIListItem_DailyDungeonReward::ComparerGrade(int32_t left, int32_t right) {
    return CompareNonZero(left, right);
}

int32_t UIListItem_DailyDungeonReward::ComparerUnitID(int32_t left, int32_t right) {
    return CompareNonZero(left, right);
}

// Needs the player's tables and a card that has been initialized; without either the press does
// nothing.
void UIListItem_DailyDungeonReward::OnClick_Info() {
    const qoTables* t = RPro::LT();
    if (!t || !_dailyDungeonInfo) return;
    DailyTreasureUnits::Units owned(t->Units.begin(), t->Units.end());
    auto units = DailyTreasureUnits::List(RewardGroupData, owned, *_dailyDungeonInfo);
    // The count is taken now because the list itself is moved into the popup a few lines below.
    const int32_t count = static_cast<int32_t>(units.size());
    UIDailyDungeonRewardUnitPopup::SetActive(true);
    if (UIDailyDungeonRewardUnitPopup* p = UIDailyDungeonRewardUnitPopup::GetInst()) {
        p->Initialize(_dailyDungeonInfo->UserUnits, std::move(units));
        // Title and description are read back from the card's own labels, so the popup repeats the
        // localized text with the percent already filled in.
        p->SetLabel(uName ? uName->text() : std::string(), uDesc ? uDesc->text() : std::string(), count,
                    static_cast<int32_t>(owned.size()));
    }
}

TOV_CONTENT_SCREEN("UIDailyDungeonRewardPopup", [] { return UIDailyDungeonRewardPopup::GetActive(); });
// Closes the box popup on a named content call. The call's name differs from the class name, the
// payload is ignored, and with no popup open nothing happens.
TOV_CONTENT_CALL("UIDailyDungeonBoxRewardPopup.Close", [](const SocketJSONObject::Ptr&) {
    if (UIDailyDungeonRewardPopup::GetActive()) UIDailyDungeonRewardPopup::SetActive(false);
});

// ---- the box reward popup ---------------------------------------------------------------------------------

void UIListItem_DailyDungeonReward::Initialize(const std::shared_ptr<qoDB::DailyDungeonInfo>& info,
                                               const DailyDungeonRewardGroupData& data) {
    // The card keeps its own copy of the row and a share of the run, since the info button needs
    // both long after this call.
    RewardGroupData = data;
    _dailyDungeonInfo = info;
    // The card may have been hidden by an earlier group with fewer rows, so it is shown again
    // explicitly.
    Show(gameObject(), true);
    SetText(uName.get(), data.Title ? qoLocalization::Get(*data.Title) : std::string());
    if (uRarity) uRarity->set_spriteName(UnitFormulas::GetRarityStoneIconSpriteName(static_cast<EUtil::Rarity>(data.Rarity)));
    const std::string desc = data.Desc ? qoLocalization::Get(*data.Desc) : std::string();
    // For an item TypeID is the id of a reward group, while for a bonus it is a job. The two
    // halves of the card exclude each other, and each branch hides what the other may have left
    // visible.
    if (data.Type == RewardType::Item) {
        Show(goItem.get(), true);
        for (GameObject* o : {goSkill.get(), goClass.get(), uInfoButton.get()}) Show(o, false);
        SetText(uDesc.get(), desc);
        // One item represents the group: the amount and the grade frame come from its first entry,
        // the picture from the treasure row's own icon.
        const auto items = PveUi::RewardGroup(data.TypeID);
        // A group without items leaves the card with its name, rarity and description only.
        SetText(uItemAmount.get(), items.empty() ? std::string() : std::to_string(items.front().Amount));
        if (items.empty()) return;
        const auto ref = UnitFormulas::GetItemRef(items.front().ItemType, items.front().ItemID);
        if (uItemIcon) uItemIcon->mainTexture = UI::LoadTexture("icon", data.Icon.value_or(""));
        if (uItemGrade) uItemGrade->set_spriteName(UnitFormulas::GetRaritySpriteName(ref.rarity));
        return;
    }
    unitJobType = data.TypeID;
    Show(goItem.get(), false);
    for (GameObject* o : {goSkill.get(), goClass.get(), uInfoButton.get()}) Show(o, true);
    // The value is a float fraction: the percent is rounded as the dungeon's bonus line rounds it.
    SetText(uDesc.get(), AdventureUi::Format(desc, std::round(static_cast<double>(data.Value) * 100000.0) / 1000.0));
    if (uSkillIcon) uSkillIcon->mainTexture = UI::LoadTexture("icon", data.Icon.value_or(""));
    if (uSkillGrade) uSkillGrade->set_spriteName(UnitFormulas::GetRaritySpriteName(static_cast<EUtil::Rarity>(data.Rarity)));
    if (uClassIcon)
        uClassIcon->mainTexture =
            UI::LoadTexture("icon", UnitFormulas::GetJobTypeTextureName(static_cast<EUtil::UnitJobType>(unitJobType), false));
}

// Changes the highlight and nothing else; which card counts as chosen is kept by the popup.
void UIListItem_DailyDungeonReward::OnClick_Reward(bool isSelect) {
    Show(goSelect.get(), isSelect);
}

// Takes a position in the run's stage list, not a stage number. Returns false when there is no
// such stage. The rows are cleared before that check, so after a failure neither choosing nor
// taking a reward gets past its range test.
bool UIDailyDungeonRewardPopup::Initialize(const std::shared_ptr<qoDB::DailyDungeonInfo>& info, int32_t stageIndex) {
    rows.clear();
    selectRewardIndex = 0;
    if (!info || stageIndex < 0 || stageIndex >= static_cast<int32_t>(info->Stage.size())) {
        Debug::LogError("UIDailyDungeonRewardPopup: no stage " + std::to_string(stageIndex) + " in the run");
        return false;
    }
    const auto& stage = info->Stage[static_cast<size_t>(stageIndex)];
    // The stage's own Seq is remembered because the claim identifies the stage by it, not by its
    // position in the list.
    currentSeq = stage.Seq;
    const auto group = BattleDataBase::I().GetDailyDungeonRewardGroupDatas(stage.BoxValue);
    // A group with fewer rows than cards shows those rows; the cards left over are hidden and
    // cannot be claimed.
    for (size_t i = 0; i < dailyDungeonRewards.size(); ++i) {
        UIListItem_DailyDungeonReward* card = dailyDungeonRewards[i].get();
        if (!card) continue;
        card->OnClick_Reward(false);
        if (i >= group.size()) {
            Show(card->gameObject(), false);
            continue;
        }
        rows.push_back(group[i]);
        card->Initialize(info, group[i]);
        if (card->button)
            if (auto* b = card->button->GetComponent<engine::ui::UIButton>()) {
                // Cards are reused for each box, so the old handler is removed first; otherwise
                // one touch would run a handler for every earlier opening.
                b->onClick.clear();
                // The handler captures this copy by value, as the loop variable is gone by the
                // time the card is touched.
                const int32_t index = static_cast<int32_t>(i);
                b->onClick.push_back({this, [this, index] { OnClick_Reward(index); }});
            }
    }
    // The cards shown stand centred in the window, however many the group fills.
    const size_t shown = std::min(group.size(), dailyDungeonRewards.size());
    // Centres the row around 0: one card stands at 0, two at -150 and 150, three at -300, 0 and
    // 300.
    for (size_t i = 0; i < shown; ++i)
        if (UIListItem_DailyDungeonReward* card = dailyDungeonRewards[i].get())
            card->transform()->set_localPosition(
                Vector3((static_cast<float>(i) - static_cast<float>(shown - 1) / 2.0f) * 300.0f, 0, 0));
    if (group.size() < dailyDungeonRewards.size())
        Debug::LogWarning("UIDailyDungeonRewardPopup: reward group " + std::to_string(stage.BoxValue) + " has " +
                          std::to_string(group.size()) + " rows for " + std::to_string(dailyDungeonRewards.size()) +
                          " cards");
    // An empty group leaves nothing to take, so the button goes away, yet the call still succeeds.
    Show(btn_GetReward.get(), !rows.empty());
    return true;
}

// The range is that of the rows, not of the cards, so a card without a row can't become the
// choice. One pass both marks the new card and unmarks the previous one.
void UIDailyDungeonRewardPopup::OnClick_Reward(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(rows.size())) return;
    selectRewardIndex = index;
    for (size_t i = 0; i < dailyDungeonRewards.size(); ++i)
        if (auto* card = dailyDungeonRewards[i].get()) card->OnClick_Reward(static_cast<int32_t>(i) == index);
}

void UIDailyDungeonRewardPopup::OnClick_GetReward() {
    if (selectRewardIndex < 0 || selectRewardIndex >= static_cast<int32_t>(rows.size())) return;
    const DailyDungeonRewardGroupData& row = rows[static_cast<size_t>(selectRewardIndex)];
    // Send runs the callable before it returns, which is why capturing the local row by reference
    // is fine here. Without a socket nothing goes out, and in both cases the popup stays open.
    DailyDungeonLookup::Send([&](SocketManager& socket) {
        auto remembered = SocketJSONObject::obj();
        remembered->AddField("id", row.ID);
        remembered->AddField("seq", row.Seq);
        // The choice is sent counting from one: the first card, index 0, goes out as 1. The object
        // with the row's id and seq travels with the request.
        BattleContent::SendDailyBattleBoxReward(socket, remembered, currentSeq, selectRewardIndex + 1);
    });
}

void UIDailyDungeonRewardPopup::OnClick_Close() {
    Close();
}

// ---- the box marker ---------------------------------------------------------------------------------------

void DungeonProgressRewardComponent::Initialize(EUtil::RewardGetState state, int32_t s, RewardType rewardType) {
    // The Seq is kept because a press on the marker reports it to the dungeon screen.
    seq = s;
    Show(obj_Close.get(), state == EUtil::RewardGetState::Disable);
    Show(obj_AbleReceive.get(), state == EUtil::RewardGetState::Enable);
    Show(obj_Open.get(), state == EUtil::RewardGetState::AlreadyReward);
    // Each Initialize hides the receive button again, so SetReceive(true) has to come after it.
    Show(btn_Receive.get(), false);
    // The badge tells which bonus the box gave; an item or no reward shows none of the three.
    Show(obj_APUp.get(), rewardType == RewardType::APUp);
    Show(obj_HPUp.get(), rewardType == RewardType::HPUp);
    Show(obj_Resurrection.get(), rewardType == RewardType::Resurrection);
}

void DungeonProgressRewardComponent::SetReceive(bool active) {
    Show(btn_Receive.get(), active);
}

void DungeonProgressRewardComponent::OnClick_Enter() {
    // The marker only forwards the press; the dungeon screen decides what opening means for this
    // stage, and nothing happens while it isn't active.
    if (UIDailyDungeon::GetActive())
        if (UIDailyDungeon* s = UIDailyDungeon::GetInst()) s->OnClick_AdditionalReward(seq);
}

// ---- the gauge --------------------------------------------------------------------------------------------

DungeonProgressComponent* DungeonProgressComponent::Make(GameObject* parent, engine::Vector3 at) {
    GameObject* gauge = Build::Child(parent, "com_DungeonProgress");
    UILayout::Place(gauge, at);
    auto* g = gauge->AddComponent<DungeonProgressComponent>();
    g->label_Progress = Build::At(Build::Label(gauge, "label_Progress", "", 18), {-250, 0, 0});
    for (int i = 0; i < 3; ++i) {
        // The three steps stand at -100, 50 and 200. Labels and anchors are added in the same
        // order, so one index addresses both parts of a step.
        const engine::Vector3 step(-100.0f + 150.0f * static_cast<float>(i), 0, 0);
        g->labels_ProgressCount.emplace_back(Build::At(Build::Label(gauge, "label_ProgressCount_" + std::to_string(i), "", 16),
                                                       step - engine::Vector3(0, 46, 0)));  // under the box
        GameObject* point = Build::At(Build::Child(gauge, "items_Point_" + std::to_string(i)), step);
        point->transform()->set_localScale({kStepIconScale, kStepIconScale, 1});
        g->items_Point.push_back(PveRewardGo(point));
    }
    return g;
}

// Draws a step's reward group and returns its first icon, or null when the step has no anchor or
// no icon came out of the group. The name given to that icon is how the daily click handler later
// learns which step was pressed.
UIListItem_Item* DungeonProgressComponent::SetStepReward(size_t step, int32_t rewardGroupId, bool received,
                                                       bool checkMark, const std::string& name) {
    if (step >= items_Point.size() || !items_Point[step]) return nullptr;
    UICommon::SetReward(items_Point[step]->transform(), rewardGroupId, received, checkMark, false);
    LayOutStepIcons(items_Point[step].get());
    auto* icon = items_Point[step]->GetComponentInChildren<UIListItem_Item>(true);
    if (icon) icon->gameObject()->set_name(name);
    return icon;
}

void DungeonProgressComponent::OfferStep(UIListItem_Item& icon, std::function<void(engine::GameObject* pressed)> claim) {
    // The button is held through a Ref instead of a raw pointer, so a press that arrives after the
    // object is gone can hand over null. Both looks pass the same main button, and the handlers
    // reach the icon through its parent.
    icon.SetNotice(true);
    // The unit-and-spell look has its own button over the main one: either claims.
    engine::Ref<GameObject> button(icon.enterBtn ? icon.enterBtn->gameObject() : nullptr);
    icon.SetEnterBtnEvent([claim, button] { claim(button.get()); });
    icon.SetSkillChEnterBtnEvent([claim, button] { claim(button.get()); });
}

// The first stage with status None is the current one. If none is left, the run counts as finished
// and all rewards not yet taken become claimable.
void DungeonProgressComponent::DailyBattleInit(const qoDB::DailyDungeonInfo& info) {
    int32_t current = -1;
    for (const auto& s : info.Stage)
        if (s.Status == Status::None) {
            current = s.Seq;
            break;
        }
    const bool allDone = current < 0;
    const auto rows = BattleDataBase::I().GetDailyDungeonData(info.ID);
    stepStates.assign(labels_ProgressCount.size(), 0);
    size_t j = 0;
    for (const DailyDungeonData& row : rows) {
        if (j >= labels_ProgressCount.size()) break;
        // Stages without a progress reward take up no step: j moves on only for rows that have
        // one, so the steps fill from the left.
        if (row.ProgressRewardGroupID <= 0) continue;
        SetText(labels_ProgressCount[j].get(), std::to_string(row.Seq));
        const bool claimed =
            std::find(info.ProgressReward.begin(), info.ProgressReward.end(), row.Seq) != info.ProgressReward.end();
        // States are 0 not reached, 1 claimable and 2 taken. With stage 5 current, a claimed row 3
        // gives 2, an unclaimed row 4 gives 1, and row 5 gives 0 because it still has to be
        // cleared.
        const int32_t state = claimed ? 2 : (allDone || row.Seq < current) ? 1 : 0;
        stepStates[j] = state;
        UIListItem_Item* icon = SetStepReward(j, row.ProgressRewardGroupID, state == 2, false, std::to_string(row.Seq));
        if (icon && state == 1) OfferStep(*icon, [this](GameObject* pressed) { ClickEnterItem_DailyDungeon(pressed); });
        ++j;
    }
    const int32_t total = static_cast<int32_t>(rows.size());
    if (allDone) {
        SetText(label_Progress.get(), std::to_string(total) + "/" + std::to_string(total));
        progress = 1;
    } else {
        // The stages before the current one are the cleared ones: with stage 4 current out of 10,
        // the label reads "3/10" and progress is 0.3.
        SetText(label_Progress.get(), std::to_string(current - 1) + "/" + std::to_string(total));
        progress = total > 0 ? static_cast<float>(current - 1) / static_cast<float>(total) : 0.0f;
    }
}

void DungeonProgressComponent::ClickEnterItem_DailyDungeon(GameObject* pressed) {
    // A full inventory (its own prompt shown) keeps the step claimable.
    if (CFunc::GoTo_InventoryCheck() || !pressed || !pressed->transform()->parent()) return;
    // The pressed object is the icon's button, so its parent is the icon that carries the stage
    // Seq as its name.
    GameObject* icon = pressed->transform()->parent()->gameObject();
    int32_t seq = 0;
    try {
        // std::stoi throws on a name that isn't a number or doesn't fit an int; such a press is
        // dropped without a request.
        seq = std::stoi(icon->name());
    } catch (const std::exception&) {
        return;
    }
    HideNotice(icon);
    DailyDungeonLookup::Send([seq](SocketManager& socket) { BattleContent::SendDailyBattleProgressReward(socket, seq); });
}

// The scale is fixed at 15 stars with steps at 5, 10 and 15. The claim itself is left to the
// caller's callback, which receives the step's index: the 10-star step passes 1.
void DungeonProgressComponent::WeeklyBattleInit(int32_t nDay, int32_t nStar, const qoDB::WeeklyDungeonTotalInfo& info,
                                                EUtil::WeeklyDungeonDifficulty diff,
                                                std::function<void(int32_t step)> onClaim) {
    SetText(label_Progress.get(), std::to_string(nStar) + "/15");
    progress = static_cast<float>(nStar) / 15.0f;
    static constexpr int32_t kSteps[] = {5, 10, 15};
    for (size_t c = 0; c < labels_ProgressCount.size() && c < 3; ++c)
        SetText(labels_ProgressCount[c].get(), std::to_string(kSteps[c]));
    // Icons are added one by one below, so a refill would otherwise put them next to those of the
    // previous call.
    for (auto& p : items_Point) AdventureUi::ClearChildren(p.get());
    stepStates.assign(3, 0);
    const auto row = BattleDataBase::I().GetWeeklyDungeonRewardData(nDay, diff);
    // Without a reward row for this day and difficulty, the labels and progress stay filled, the
    // anchors empty and the states 0.
    if (!row) return;
    for (size_t c = 0; c < row->rewardGroupStar.size() && c < items_Point.size(); ++c) {
        if (!items_Point[c]) continue;
        UIListItem_Item* last = nullptr;
        for (const ItemData& item : PveUi::RewardGroup(row->rewardGroupStar[c])) {
            // Inside this loop the name info means the item being built; after it, IsGetReward is
            // asked on the weekly parameter again.
            auto info = std::make_shared<qoDB::ItemInfo>();
            info->ItemType = item.ItemType;
            info->ItemID = item.ItemID;
            info->FreeAmount = item.Amount;
            last = UIListItem_Item::Make(items_Point[c]->transform(), std::move(info), false, std::to_string(c));
            last->SetNotice(false);
            HideDone(*last);
        }
        LayOutStepIcons(items_Point[c].get());
        // The last icon of a step carries its notice, check mark and click. A step with no items
        // or too few stars stops here and keeps state 0: with 10 stars the first two steps go on
        // and the third doesn't.
        if (!last || nStar < kSteps[c]) continue;
        const int32_t step = static_cast<int32_t>(c);
        if (info.IsGetReward(nDay, diff, step)) {
            stepStates[c] = 2;
            last->SetNotice(false);
            last->ShowEventCheck();
            engine::Ref<UIListItem_Item> self(last);
            // A taken step claims nothing more; its press falls back to the icon's ordinary
            // action, and the Ref skips it if the icon no longer exists.
            last->SetEnterBtnEvent([self] {
                if (UIListItem_Item* i = self.get()) i->OnClick_Enter();
            });
            last->SetGray();
        } else {
            stepStates[c] = 1;
            last->SetNotice(true);
            last->SetEnterBtnEvent([onClaim, step] {
                if (onClaim) onClaim(step);
            });
        }
    }
}

// The third condition is the full length of the gauge, so progress is clamped to 1 for counts
// beyond it and is 0 when that condition isn't positive.
void DungeonProgressComponent::DailyDestroyInfo(const ArenaDailyReward& info, int32_t destroyCount,
                                                int32_t dailyReward) {
    SetText(label_Progress.get(), std::to_string(destroyCount) + "/" + std::to_string(info.Condition_3));
    progress = info.Condition_3 > 0
                   ? std::clamp(static_cast<float>(destroyCount) / static_cast<float>(info.Condition_3), 0.0f, 1.0f)
                   : 0.0f;
    const int32_t conditions[] = {info.Condition_1, info.Condition_2, info.Condition_3};
    const int32_t rewards[] = {info.Reward_1, info.Reward_2, info.Reward_3};
    stepStates.assign(3, 0);
    for (size_t k = 0; k < 3; ++k) {
        if (k < labels_ProgressCount.size()) SetText(labels_ProgressCount[k].get(), std::to_string(conditions[k]));
        // A step of condition 0 has nothing to reach: it is neither received nor claimable.
        const bool valid = conditions[k] > 0;
        // The daily reward value is compared with the conditions themselves, not with step
        // numbers. With conditions 10, 20 and 30, a count of 25 and a value of 10, the first step
        // is received, the second claimable and the third not reached.
        const bool received = valid && dailyReward >= conditions[k];
        UIListItem_Item* icon = SetStepReward(k, rewards[k], received, received, std::to_string(rewards[k]));
        if (received) {
            stepStates[k] = 2;
        } else if (valid && destroyCount >= conditions[k]) {
            stepStates[k] = 1;
            // Offered only when an icon exists, though the state is already 1 without one.
            if (icon) OfferStep(*icon, [this](GameObject* pressed) { ClickEnterItem_DailyDestroyInfo(pressed); });
        }
    }
}

void DungeonProgressComponent::ClickEnterItem_DailyDestroyInfo(GameObject* pressed) {
    if (CFunc::GoTo_InventoryCheck() || !pressed || !pressed->transform()->parent()) return;
    HideNotice(pressed->transform()->parent()->gameObject());
    // The request names no step, so this handler, unlike the daily one, doesn't read the icon's
    // name.
    DailyDungeonLookup::Send([](SocketManager& socket) { BattleContent::SendPremiumArenaReward(socket); });
}
