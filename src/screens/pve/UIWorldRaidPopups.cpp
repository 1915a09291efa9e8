#include "screens/pve/UIWorldRaidPopups.h"

#include <algorithm>
#include <string>

#include "core/CFunc.h"
#include "flow/Managers.h"
#include "data/ItemTables.h"
#include "data/WorldRaidDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/guild/UIGuildSeasonRewardPopup.h"
#include "screens/pve/PveUi.h"
#include "screens/pve/UIWorldRaid.h"
#include "screens/units/UIListItem_Ch_S_Simple.h"
#include "state/BattleStartRecords.h"
#include "state/ItemInfo.h"
#include "state/LoginRecords.h"
#include "state/RaidRankingRecords.h"
#include "state/Unitinfo.h"
#include "ui/framework/SceneUI.h"
#include "ui/widgets/UIListItem_Item.h"

using AdventureUi::SetText;
using AdventureUi::Show;
using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;

namespace {


PopGo PopupObj(GameObject* parent, const std::string& name, bool on = true) {
    GameObject* g = Build::Child(parent, name);
    g->SetActive(on);
    return PopGo(g);
}
PopLabel PopupText(GameObject* parent, const char* name, Vector3 at, int32_t size = 18) {
    return PopLabel(Build::At(Build::Label(parent, name, "", size), at));
}

void FullScreenStart(UIPopupBase_& p) {
    p.IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

// An entry that does not read is left out (logged) rather than failing the whole page.
std::shared_ptr<qoDB::WorldRaidRankingInfo> Entry(const SocketJSONObject::Ptr& o) {
    if (!o) return nullptr;
    try {
        return std::make_shared<qoDB::WorldRaidRankingInfo>(*o);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("a world raid ranking entry does not read: ") + e.what());
        return nullptr;
    }
}

constexpr int32_t kUnitSlots = 8;

void BuildRankingRow(GameObject& root) {
    auto* r = root.AddComponent<UIListItem_WorldRaidRanking>();
    GameObject* g = &root;
    r->tex_Rank = PopupText(g, "tex_Rank", {-400, 0, 0});
    r->label_Rank = PopupText(g, "label_Rank", {-350, 0, 0});
    r->label_UserName = PopupText(g, "label_UserName", {-280, 0, 0});
    r->tex_GuildIcon = PopupText(g, "tex_GuildIcon", {-200, 0, 0});
    r->tex_GuildBG = PopupText(g, "tex_GuildBG", {-180, 0, 0});
    r->label_GuildName = PopupText(g, "label_GuildName", {-120, 0, 0});
    r->label_Score = PopupText(g, "label_Score", {-40, 0, 0});
    r->tex_Symbol = PopupText(g, "tex_Symbol", {0, 0, 0});
    r->label_hpStep = PopupText(g, "label_hpStep", {40, 0, 0});
    for (int i = 0; i < kUnitSlots; ++i) {
        GameObject* slot = Build::Child(g, "unit_" + std::to_string(i + 1));
        slot->transform()->set_localPosition(Vector3(static_cast<float>(100 + 40 * i), 0, 0));
        if (UIListItem_Ch_S_Simple* card = UIListItem_Ch_S_Simple::Make(slot)) card->gameObject()->set_name("card");
        slot->SetActive(false);
        r->units.emplace_back(slot);
    }
}

void BuildRankingPopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 320);
    auto* p = root.AddComponent<UIWorldRaidRankingPopup>();
    GameObject* r = &root;
    GameObject* toggles = Build::Child(r, "gToogles");
    Build::At(Build::Button(toggles, "Toggle_World_Raid_Morning", "Day", p, &UIWorldRaidRankingPopup::OnToogle_Click,
                            100, 40, 3),
              {-100, 300, 0});
    Build::At(Build::Button(toggles, "Toggle_World_Raid_Afternoon", "Night", p,
                            &UIWorldRaidRankingPopup::OnToogle_Click, 100, 40, 3),
              {100, 300, 0});
    for (const char* name : {"Toggle_World_Raid_Morning", "Toggle_World_Raid_Afternoon"}) {
        GameObject* t = Build::Child(toggles->transform()->Find(name)->gameObject(), "Checkmark");
        t->SetActive(false);
        p->gToogles.emplace_back(t);
    }
    GameObject* mine = Build::Child(r, "myRanking");
    mine->transform()->set_localPosition(Vector3(0, -280, 0));
    BuildRankingRow(*mine);
    p->myRanking = engine::Ref<UIListItem_WorldRaidRanking>(mine->GetComponent<UIListItem_WorldRaidRanking>());
    p->uGrid = PopGo(Build::At(Build::Grid(r, "uGrid", 800, 50, 1), {0, 200, 0})->gameObject());
    p->gNullNotice = PopupObj(r, "gNullNotice", false);
    Build::Label(p->gNullNotice.get(), "label", "", 20);
    p->gLeftArrow = PopGo(
        Build::At(Build::Button(r, "gLeftArrow", "<", p, &UIWorldRaidRankingPopup::OnClick_Left, 50, 50, 3), {-100, -330, 0})
            ->gameObject());
    p->gRightArrow = PopGo(
        Build::At(Build::Button(r, "gRightArrow", ">", p, &UIWorldRaidRankingPopup::OnClick_Right, 50, 50, 3), {100, -330, 0})
            ->gameObject());
    p->uPageLabel = PopupText(r, "uPageLabel", {0, -330, 0});
    Build::At(Build::Button(r, "btn_Exit", "X", p, &UIWorldRaidRankingPopup::OnClick_Exit, 50, 50, 3), {600, 330, 0});
}

void BuildRewardInfoPopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 320);
    auto* p = root.AddComponent<UIWorldRaidRewardInfoPopup>();
    auto slots = [&](const char* group, float y, std::vector<UIWorldRaidRewardInfoPopup::Slot>& out) {
        GameObject* g = Build::Child(&root, group);
        g->transform()->set_localPosition(Vector3(0, y, 0));
        for (int i = 0; i < 4; ++i) {
            GameObject* s = Build::Child(g, "slot_" + std::to_string(i + 1));
            s->transform()->set_localPosition(Vector3(static_cast<float>(-150 + 100 * i), 0, 0));
            UIWorldRaidRewardInfoPopup::Slot slot;
            slot.go = PopGo(s);
            slot.label = PopupText(s, "label", {0, -30, 0});
            slot.icon = PopupText(s, "Icon", {0, 0, 0});
            out.push_back(slot);
        }
    };
    slots("tBaseReward", 250, p->tBaseReward);
    slots("tBattleReward", 150, p->tBattleReward);
    p->uGrid = PopGo(Build::At(Build::Grid(&root, "uGrid", 760, 90, 1), {0, 50, 0})->gameObject());
    Build::At(Build::Button(&root, "btn_Exit", "X", p, &UIWorldRaidRewardInfoPopup::OnClick_Exit, 50, 50, 3),
              {400, 300, 0});
}

void BuildResultPopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 330);
    auto* p = root.AddComponent<UISubjugateResultPopup>();
    GameObject* r = &root;
    p->gSuccess = PopupObj(r, "gSuccess", false);
    p->uSuccessGrid = PopGo(Build::Grid(p->gSuccess.get(), "uSuccessGrid", 100, 100, 6)->gameObject());
    p->gFailed = PopupObj(r, "gFailed", false);
    p->uFailedGrid = PopGo(Build::Grid(p->gFailed.get(), "uFailedGrid", 100, 100, 6)->gameObject());
    p->gRanking = PopupObj(r, "gRanking", false);
    p->uLabelDayRank = PopupText(p->gRanking.get(), "uLabelDayRank", {-150, 100, 0});
    p->uLabelNightRank = PopupText(p->gRanking.get(), "uLabelNightRank", {150, 100, 0});
    p->uRankingGrid = PopGo(Build::Grid(p->gRanking.get(), "uRankingGrid", 100, 100, 6)->gameObject());
    Build::At(Build::Button(r, "btn_Exit", "OK", p, &UISubjugateResultPopup::OnClick_Exit, 120, 50, 3), {0, -250, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIWorldRaidRankingPopup, BuildRankingPopup);
TOV_UI_POPUP_TEMPLATE(UIWorldRaidRewardInfoPopup, BuildRewardInfoPopup);
TOV_UI_POPUP_TEMPLATE(UISubjugateResultPopup, BuildResultPopup);

TOV_CONTENT_SCREEN("UIWorldRaidRankingPopup", [] { return UIWorldRaidRankingPopup::GetActive(); });
TOV_CONTENT_CALL("UIWorldRaidRankingPopup.SetActive", [](const SocketJSONObject::Ptr& arg) {
    UIWorldRaidRankingPopup::SetActive(true, ContentRequests::Int(arg, "day"), ContentRequests::Int(arg, "page"),
                                       ContentRequests::Opt(arg, "data"));
});
TOV_CONTENT_CALL("UIWorldRaidRankingPopup.ResetData", [](const SocketJSONObject::Ptr& arg) {
    if (UIWorldRaidRankingPopup* p = UIWorldRaidRankingPopup::GetInst())
        p->ResetData(ContentRequests::Int(arg, "page"), ContentRequests::Int(arg, "day"),
                     ContentRequests::Opt(arg, "data"));
});
TOV_CONTENT_CALL("UISubjugateResultPopup.SetData", [](const SocketJSONObject::Ptr& arg) {
    auto ranks = std::make_shared<std::vector<qoDB::WorldRaidWeekUserReward>>();
    for (const auto& r : ContentRequests::List(arg, "rankings"))
        if (r) ranks->emplace_back(*r);
    const auto items = ContentRequests::RewardItems(arg, "rewards");
    UISubjugateResultPopup::SetActive(true);
    if (UISubjugateResultPopup* p = UISubjugateResultPopup::GetInst())
        p->SetData(ranks->empty() ? nullptr : ranks, ContentRequests::Int(arg, "participated"),
                   ContentRequests::Int(arg, "kill"), items);
});

// ---- ranking row -------------------------------------------------------------------------------------

UIListItem_WorldRaidRanking* UIListItem_WorldRaidRanking::Make(GameObject* parent) {
    GameObject* go = Build::Child(parent, "ListItem_WorldRaidRanking");
    BuildRankingRow(*go);
    return go->GetComponent<UIListItem_WorldRaidRanking>();
}

void UIListItem_WorldRaidRanking::Init(bool isMy, const qoDB::WorldRaidRankingInfo& wInfo) {
    SetText(label_UserName.get(), wInfo.user ? wInfo.user->name : std::string());
    SetText(label_Rank.get(), std::to_string(wInfo.ranking));
    const char* medal = wInfo.ranking == 1   ? "Icon_GoldRank"
                        : wInfo.ranking == 2 ? "Icon_SilverRank"
                        : wInfo.ranking == 3 ? "Icon_BronzeRank"
                                             : "Icon_NoRank";
    SetText(tex_Rank.get(), medal);
    SetText(label_Score.get(), std::to_string(wInfo.ranking));
    SetText(label_hpStep.get(), std::to_string(wInfo.hpStep));
    SetText(tex_Symbol.get(), wInfo.deck ? std::to_string(wInfo.deck->SkillSymbolID) : std::string());
    if (wInfo.user)
        SetGuild(wInfo.user->guildId.value_or(0), wInfo.user->guildmarkIcon, wInfo.user->guildmarkBackground,
                 wInfo.user->guildName);
    else
        SetGuild(0, 0, 0, {});
    SetUnits(isMy, wInfo.deck ? wInfo.deck->Units : qoDB::BattleUnitList{});
}

void UIListItem_WorldRaidRanking::SetGuild(int64_t guildId, int32_t guildIcon, int32_t guildBG,
                                           const std::string& guildName) {
    SetText(tex_GuildIcon.get(), std::to_string(guildIcon));
    SetText(tex_GuildBG.get(), std::to_string(guildBG));
    SetText(label_GuildName.get(), guildId < 1 ? qoLocalization::Get("Txt_UserInfo_Guild_None") : guildName);
}

void UIListItem_WorldRaidRanking::SetUnits(bool isMy, const qoDB::BattleUnitList& battleUserUnits) {
    for (auto& slot : units) Show(slot.get(), false);
    for (size_t k = 0; k < battleUserUnits.size() && k < units.size(); ++k) {
        const auto& u = battleUserUnits[k];
        if (!u || !units[k]) continue;
        Show(units[k].get(), true);
        const auto& s = u->unitSlots;
        engine::Transform* at = units[k]->transform()->Find("card");
        auto* card = at ? at->gameObject()->GetComponent<UIListItem_Ch_S_Simple>() : nullptr;
        if (!card) continue;
        auto shown = std::make_shared<qoDB::Unitinfo>();
        shown->UnitID = s.ID;
        shown->Level = s.Level;
        shown->Grade = s.Grade;
        shown->Pos = s.Pos;
        shown->IsSync = s.IsSync;
        shown->SyncLevel(s.syncLevel);
        shown->costumeID = u->Costume;
        card->Init(shown, isMy, u->Costume, UIListItem_Ch_S_Simple::kNoRemove);
    }
}

// ---- ranking popup -----------------------------------------------------------------------------------

void UIWorldRaidRankingPopup::SetActive(bool bActive, int32_t day, int32_t nPage, const SocketJSONObject::Ptr& data) {
    if (!bActive) return SetActive(false);
    if (UIWorldRaidRankingPopup* p = GetInst(); p && !p->IsClosing()) return p->ResetData(nPage, day, data);
    UIWorldRaidRankingPopup* p = Inst();
    if (!p) return;
    p->sData = data;
    p->nCurPage = nPage;
    p->nDay = day;
    p->SetToogle();
}

void UIWorldRaidRankingPopup::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    FullScreenStart(*this);
    SetData();
}

void UIWorldRaidRankingPopup::OnDestroyAfter() {
    UIPopupBase_::OnDestroyAfter();
    MyRank_Day.reset();
    MyRank_Night.reset();
    rankList.clear();
}

void UIWorldRaidRankingPopup::ResetData(int32_t nPage, int32_t day, const SocketJSONObject::Ptr& data) {
    nCurPage = nPage;
    nDay = day;
    sData = data;
    SetToogle();
    SetData();
}

void UIWorldRaidRankingPopup::SetData() {
    OnRankPageSet();
    MyDataSetting();
    SettingScrollView();
}

void UIWorldRaidRankingPopup::OnRankPageSet() {
    const bool left = nCurPage > 1;
    const bool right = nCurPage < nMaxPage || nCurPage <= 1;
    Show(gLeftArrow.get(), left);
    Show(gRightArrow.get(), right);
    SetText(uPageLabel.get(), std::to_string(nCurPage) + "/" + std::to_string(nMaxPage));
}

void UIWorldRaidRankingPopup::MyDataSetting() {
    if (!sData) return;
    rankList.clear();
    auto& mine = nDay == 1 ? MyRank_Day : MyRank_Night;
    if (!mine)
        if (auto my = ContentRequests::Opt(sData, "myRanking")) mine = Entry(my);
    if (auto rankers = ContentRequests::Opt(sData, "rankers"))
        for (const auto& e : rankers->list()) {
            if (!e || ContentRequests::Int(e, "ranking", 0) == 0) continue;
            if (auto entry = Entry(e)) rankList.push_back(entry);
        }
    // Without an entry of this side the own row stays hidden.
    if (myRanking) {
        Show(myRanking->gameObject(), mine != nullptr);
        if (mine) myRanking->Init(true, *mine);
    }
}

void UIWorldRaidRankingPopup::SettingScrollView() {
    if (uGrid) AdventureUi::ClearChildren(uGrid.get());
    Show(gNullNotice.get(), rankList.empty());
    for (size_t k = 0; k < rankList.size(); ++k) {
        UIListItem_WorldRaidRanking* row = UIListItem_WorldRaidRanking::Make(uGrid.get());
        row->gameObject()->set_name("ListItem_WorldRaidRanking_" + std::to_string(k));
        row->transform()->set_localPosition(Vector3(0, -50.0f * static_cast<float>(k), 0));
        row->Init(false, *rankList[k]);
    }
}

void UIWorldRaidRankingPopup::SetToogle() {
    for (size_t i = 0; i < gToogles.size(); ++i) Show(gToogles[i].get(), (nDay == 1) == (i == 0));
}

void UIWorldRaidRankingPopup::OnToogle_Click(GameObject* g) {
    const std::string name = g ? g->name() : std::string();
    if (name == "Toggle_World_Raid_Morning") {
        if (nDay == 1) return;
        nDay = 1;
    } else if (name == "Toggle_World_Raid_Afternoon") {
        if (nDay == 2) return;
        nDay = 2;
    }
    Debug::Log("WorldRaid Rank Toogle : " + std::to_string(nDay), DLogType::Log);
    Request(1);
}

void UIWorldRaidRankingPopup::OnClick_Left() {
    nCurPage = std::max(nCurPage - 1, 1);
    OnRankPageSet();
    Request(nCurPage);
}

void UIWorldRaidRankingPopup::OnClick_Right() {
    nCurPage = std::min(nCurPage + 1, nMaxPage);
    OnRankPageSet();
    Request(nCurPage);
}

void UIWorldRaidRankingPopup::Request(int32_t page) {
    if (SocketManager* s = Managers::CurrentSocket()) BattleContent::SendWorldRaidRanking(*s, nDay, page);
}

void UIWorldRaidRankingPopup::OnClick_Exit() {
    Close();
}

// ---- reward table ------------------------------------------------------------------------------------

namespace {
void FillSlots(std::vector<UIWorldRaidRewardInfoPopup::Slot>& slots, int32_t group) {
    const auto items = ItemDataBase::I().GetItemData(group);
    for (size_t k = 0; k < slots.size(); ++k) {
        Show(slots[k].go.get(), k < items.size());
        if (k >= items.size()) continue;
        const int32_t amount = items[k].freeAmount + items[k].paidAmount;
        SetText(slots[k].label.get(), CFunc::T(amount, true));
        SetText(slots[k].icon.get(), std::to_string(static_cast<int32_t>(items[k].ItemType)) + ":" +
                                         std::to_string(items[k].ItemID));
    }
}
}  // namespace

void UIWorldRaidRewardInfoPopup::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    FullScreenStart(*this);
}

void UIWorldRaidRewardInfoPopup::Initialize(int32_t bossLevel) {
    DefaultReward(bossLevel);
    SettingScrollView();
}

void UIWorldRaidRewardInfoPopup::DefaultReward(int32_t bossLevel) {
    const auto row = WorldRaidDataBase::I().GetWorldRaidBaseInfoData(bossLevel);
    if (!row) return;
    FillSlots(tBaseReward, row->baseReward);
    FillSlots(tBattleReward, row->killReward);
}

void UIWorldRaidRewardInfoPopup::SettingScrollView() {
    if (!uGrid) return;
    AdventureUi::ClearChildren(uGrid.get());
    const auto rows = WorldRaidDataBase::I().WorldRaidRewardDataBase();
    if (!rows) return;
    size_t k = 0;
    for (const auto& r : *rows) {
        // The guild season reward row, as the guild raid's reward table shows its bands.
        GameObject* row = engine::Templates::Instantiate(UIListItem_GuildSeasonReward::kTemplateEntire, uGrid->transform());
        if (!row) continue;
        row->set_name("ListItem_GuildSeasonReward1_" + std::to_string(k));
        row->transform()->set_localPosition(Vector3(0, -90.0f * static_cast<float>(k++), 0));
        if (auto* item = row->GetComponent<UIListItem_GuildSeasonReward>()) item->InitInfo(r);
    }
}

void UIWorldRaidRewardInfoPopup::OnClick_Exit() {
    Close();
}

// ---- result ------------------------------------------------------------------------------------------

UIListItem_SubjugateReward* UIListItem_SubjugateReward::Make(GameObject* parent, const qoDB::ItemInfo& info) {
    GameObject* go = Build::Child(parent, "ListItem_SubjugateReward");
    go->transform()->set_localPosition(Vector3(0, 0, 0));
    go->transform()->set_localScale(Vector3(1, 1, 1));
    auto* r = go->AddComponent<UIListItem_SubjugateReward>();
    r->eCom = UIListItem_Item::Build(go->transform(), "eCom");
    r->InitInfo(info);
    return r;
}

void UIListItem_SubjugateReward::InitInfo(const qoDB::ItemInfo& info) {
    if (eCom) eCom->InitInfo(std::make_shared<qoDB::ItemInfo>(info), false);
}

namespace {
void FillGrid(GameObject* grid, const std::vector<std::shared_ptr<qoDB::ItemInfo>>& items) {
    if (!grid) return;
    AdventureUi::ClearChildren(grid);
    for (const auto& i : items)
        if (i) UIListItem_SubjugateReward::Make(grid, *i);
}
}  // namespace

void UISubjugateResultPopup::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    FullScreenStart(*this);
}

void UISubjugateResultPopup::OnDisableAfter() {
    UIPopupBase_::OnDisableAfter();
    // The lobby announces the new boss level once the result has been seen.
    if (UIWorldRaid* w = UIWorldRaid::GetInst(); w && !w->IsClosing()) w->SettingNextLevel();
}

void UISubjugateResultPopup::SetData(std::shared_ptr<std::vector<qoDB::WorldRaidWeekUserReward>> ranks,
                                     int32_t nParticipated, int32_t nKill,
                                     const std::vector<std::shared_ptr<qoDB::ItemInfo>>& itemList) {
    (void)nParticipated;
    nRanks = std::move(ranks);
    Show(gRanking.get(), false);
    const bool kill = nKill == 1;
    Show(gSuccess.get(), kill);
    Show(gFailed.get(), !kill);
    FillGrid(kill ? uSuccessGrid.get() : uFailedGrid.get(), itemList);
}

void UISubjugateResultPopup::OnClick_Exit() {
    if (!nRanks || nRanks->empty()) return Close();
    SetRanking();
    nRanks.reset();
}

void UISubjugateResultPopup::SetRanking() {
    Show(gRanking.get(), true);
    Show(gSuccess.get(), false);
    Show(gFailed.get(), false);
    const std::string& key = qoLocalization::Get("Txt_Rank_Reward_Rank");
    SetText(uLabelDayRank.get(), AdventureUi::Format(key, std::string("-")));
    SetText(uLabelNightRank.get(), AdventureUi::Format(key, std::string("-")));
    std::vector<std::shared_ptr<qoDB::ItemInfo>> all;
    if (nRanks)
        for (const auto& r : *nRanks) {
            const std::string text = r.ranking < 1 ? AdventureUi::Format(key, std::string("-"))
                                                   : AdventureUi::Format(key, r.ranking);
            SetText(r.stageId == 1 ? uLabelDayRank.get() : uLabelNightRank.get(), text);
            all.insert(all.end(), r.rewards.begin(), r.rewards.end());
        }
    FillGrid(uRankingGrid.get(), all);
}
