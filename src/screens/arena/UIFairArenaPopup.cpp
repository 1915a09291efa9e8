/*
 * Builds the fair arena event screen and its battle history list in code, and fills both from
 * server data. Replies arrive through content calls registered by name: one opens the screen with
 * its state, one refreshes an open screen, and one opens the history with its records. The screen
 * holds the last state and the running event; SetFairArenaInfo redraws from these two, so both
 * must be stored before it runs. Reward slots, the progress bar and a press on a reward all work
 * from the same sorted reward rows. Presses that need the server only send a request and change
 * nothing locally.
 */
#include "screens/arena/UIFairArenaPopup.h"

#include <algorithm>
#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "data/ConfigDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIScrollView.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/adventure/UIOutside.h"
#include "screens/arena/ArenaRecordRow.h"
#include "screens/formation/FormationEntry.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "state/ArenaOpponents.h"
#include "state/ArenaRecords.h"
#include "state/BattleStartRecords.h"
#include "state/EventRecords.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/qoTables.h"
#include "ui/framework/UIScrollView3.h"
#include "screens/events/EventPanels.h"

using AdventureUi::SetText;
using AdventureUi::Show;
using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;

namespace {

ArenaGo FairObj(GameObject* parent, const char* name, bool on = true) {
    GameObject* g = Build::Child(parent, name);
    g->SetActive(on);
    return ArenaGo(g);
}
// The label starts empty; its text is set when data arrives, so only captions and button texts are
// fixed at build time.
ArenaLabel FairText(GameObject* parent, const char* name, Vector3 at, int32_t size = 18) {
    return ArenaLabel(Build::At(Build::Label(parent, name, "", size), at));
}

void BuildFairArena(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 70);
    auto* f = root.AddComponent<UIFairArenaPopup>();
    f->label_Title = FairText(&root, "label_Title", {0, 300, 0}, 26);
    f->label_Desc = FairText(&root, "label_Desc", {0, 260, 0});
    f->label_Time = FairText(&root, "label_Time", {0, 225, 0});
    GameObject* track = Build::Child(root, "RewardTrack");
    // Slots are spaced 200 apart from x = -400, so slot 0 stands at -400 and slot 3 at 200. Names
    // count from 1 while positions in RewardComs count from 0, which is why a reward's seq is
    // lowered by one to find its slot.
    for (int32_t i = 0; i < UIFairArenaPopup::kRewardSlots; ++i) {
        EventRewardCom* slot = EventRewardCom::MakeIn(track, "Reward_" + std::to_string(i + 1));
        slot->transform()->set_localPosition(Vector3(static_cast<float>(-400 + 200 * i), 80, 0));
        f->RewardComs.push_back(engine::Ref<EventRewardCom>(slot));
    }
    f->progressBar = engine::Ref<engine::ui::UIProgressBar>(
        Build::At(Build::ProgressBar(&root, "progressBar", 900), {0, 0, 0}));
    f->label_WinCount = FairText(&root, "label_WinCount", {-300, -60, 0});
    // The wins read after their caption.
    Build::At(Build::Label(&root, "Caption_label_WinCount", qoLocalization::Get("Txt_Fair_Arena_Caption_Wins"), 14),
              {-300, -35, 0})
        ->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
    f->label_WinRate = FairText(&root, "label_WinRate", {0, -60, 0});
    f->label_Dodge = FairText(&root, "label_Dodge", {300, -60, 0});
    // The battle buttons share one position, so no two of them should be visible together.
    // SetFairArenaInfo shows either this one or btn_BattleEnd, depending on whether the event is
    // running.
    f->btn_BattleReady = ArenaGo(Build::At(Build::Button(root, "btn_BattleReady", qoLocalization::Get("Txt_Battle_Start"), f,
                                                         &UIFairArenaPopup::OnClick_BattleReady, 200, 60, 3),
                                           {400, -260, 0})
                                     ->gameObject());
    f->btn_BattleReadyDis = ArenaGo(Build::At(Build::Button(root, "btn_BattleReadyDis", qoLocalization::Get("Txt_Battle_Start"), f,
                                                            &UIFairArenaPopup::OnClick_BattleReadyDis, 200, 60, 3),
                                              {400, -260, 0})
                                        ->gameObject());
    f->btn_BattleReadyDis->SetActive(false);
    f->btn_BattleEnd = ArenaGo(Build::At(Build::Button(root, "btn_BattleEnd", qoLocalization::Get("Txt_Event_End"), f,
                                                       &UIFairArenaPopup::OnClick_BattleEnd, 200, 60, 3),
                                         {400, -260, 0})
                                   ->gameObject());
    f->btn_BattleEnd->SetActive(false);
    Build::At(Build::Button(root, "btn_History", qoLocalization::Get("Txt_Battle_Record"), f, &UIFairArenaPopup::OnClick_History, 160, 50, 3),
              {-400, -260, 0});
    Build::At(Build::Button(root, "btn_DetailInfo", "?", f, &UIFairArenaPopup::OnClick_DetailInfo, 50, 50, 3),
              {540, 300, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", f, &UIFairArenaPopup::OnClick_Exit, 50, 50, 3), {610, 325, 0});
}

void BuildFairHistory(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 75);
    auto* h = root.AddComponent<UIFairArenaHistoryPopup>();
    // Over the fair arena screen it opens from: a dim, then its own window.
    auto* dim = Build::Sprite(root, "BG", "blank", 4000, 4000, 0);
    dim->set_color(engine::Color(0, 0, 0, 0.6f));
    // The oversized dim carries a collider so that presses beside the window land on it and not on
    // the screen behind.
    Build::Collider(dim);
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 1000, 660, 0));
    engine::ui::UIScrollView* scroll =
        Build::ScrollView(root, "svView", 900, 520, engine::ui::UIScrollView::Movement::Vertical, 80);
    scroll->transform()->set_localPosition(Vector3(0, -20, 0));
    auto* grid = Build::Grid(scroll, "Grid", 900, 110);
    auto* list = scroll->gameObject()->AddComponent<UIScrollView3>();
    list->grid = grid;
    // The item size repeats the grid's cell size of 900 by 110; change both together, or rows will
    // be placed at a different pitch from the one the list reckons with.
    list->ItemSize = engine::Vector2(900, 110);
    list->Springer = scroll->gameObject()->AddComponent<engine::ui::SpringPanel>();
    h->svView = engine::Ref<UIScrollView3>(list);
    // Hidden until Initialize knows whether there are any records, so the empty message does not
    // show before that.
    h->obj_EmptyMessage = FairObj(&root, "obj_EmptyMessage", false);
    Build::At(Build::Label(h->obj_EmptyMessage.get(), "label_Empty", qoLocalization::Get("Txt_No_Record"), 20),
              {0, 0, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", h, &UIFairArenaHistoryPopup::OnClick_Exit, 50, 50, 3),
              {600, 320, 0});
}

// Returns null when the managers do not exist, for instance during shutdown, so callers test the
// result before sending.
SocketManager* FairSocket() {
    return Managers::IsInstance() ? Managers::I()->SocketMgr() : nullptr;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIFairArenaPopup, BuildFairArena);
TOV_UI_POPUP_TEMPLATE(UIFairArenaHistoryPopup, BuildFairHistory);

TOV_CONTENT_SCREEN("UIFairArenaPopup", [] { return UIFairArenaPopup::GetActive(); });
// The state sits under "fairArena" in the argument. It is read in full before Open runs, so an
// exception while reading it is logged and no screen appears.
TOV_CONTENT_CALL("UIFairArenaPopup.Initialize", [](const SocketJSONObject::Ptr& arg) {
    try {
        UIFairArenaPopup::Open(
            std::make_shared<qoDB::FairArenaEventData>(*ContentRequests::Req(arg, "fairArena")));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UIFairArenaPopup.Initialize: ") + e.what());
    }
});
// Here the argument is the state itself, not wrapped in "fairArena" as for Initialize. With no
// popup instance the reply is dropped; it never opens the screen.
TOV_CONTENT_CALL("UIFairArenaPopup.ReInitialize", [](const SocketJSONObject::Ptr& state) {
    UIFairArenaPopup* f = UIFairArenaPopup::GetInst();
    if (!f || !state) return;
    try {
        f->ReInitialize(std::make_shared<qoDB::FairArenaEventData>(*state));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UIFairArenaPopup.ReInitialize: ") + e.what());
    }
});
// The rows are all converted before the popup is shown, so a record that throws leaves no
// half-filled list on screen. A null argument is not an error: it gives an empty list and the
// empty message.
TOV_CONTENT_CALL("UIFairArenaHistoryPopup.Initialize", [](const SocketJSONObject::Ptr& records) {
    std::vector<std::shared_ptr<qoDB::UserArenaRecordData>> rows;
    try {
        if (records)
            for (const auto& r : records->list())
                if (auto rec = qoDB::UserArenaRecordData::GetUserArenaRecordData(r, true)) rows.push_back(rec);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UIFairArenaHistoryPopup.Initialize: ") + e.what());
        return;
    }
    // The popup has to be activated first, since GetInst is what then hands over the instance to
    // fill.
    UIFairArenaHistoryPopup::SetActive(true);
    if (auto* h = UIFairArenaHistoryPopup::GetInst()) h->Initialize(std::move(rows));
});

std::shared_ptr<qoDB::EventInfo> UIFairArenaPopup::RunningEvent() {
    return qoDB::EventInfo::Running(EUtil::EventDataType::FairArena);
}

// The event is looked up before activation, so when it is over the player gets a toast and the
// screen is not shown. The same event object is passed on, which spares Initialize a second lookup
// that could give another answer.
void UIFairArenaPopup::Open(std::shared_ptr<qoDB::FairArenaEventData> data) {
    if (!data) return;
    auto ev = RunningEvent();
    if (!ev) {
        AdventureUi::Toast("Txt_Event_End");
        return;
    }
    SetActive(true);
    if (UIFairArenaPopup* f = GetInst()) f->Initialize(std::move(data), std::move(ev));
}

void UIFairArenaPopup::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    IsFullScreenPopup = true;
}

void UIFairArenaPopup::OnDisableAfter() {
    UIPopupBase_::OnDisableAfter();
    RegisterBeforeUIContentsGo();
}

void UIFairArenaPopup::Initialize(std::shared_ptr<qoDB::FairArenaEventData> data,
                                  std::shared_ptr<qoDB::EventInfo> ev) {
    _fairArenaEventData = std::move(data);
    _eventData = std::move(ev);
    SetEventInfo();
    SetFairArenaInfo();
}

// Only the player's state is replaced. The event from Initialize is kept, so title, description
// and time text stay as they were, but whether the event is running is judged again against the
// current time.
void UIFairArenaPopup::ReInitialize(std::shared_ptr<qoDB::FairArenaEventData> data) {
    _fairArenaEventData = std::move(data);
    SetFairArenaInfo();
}

void UIFairArenaPopup::SetEventInfo() {
    if (_eventData) ArenaRows::EventTexts(*_eventData, label_Title.get(), label_Desc.get(), label_Time.get());
}

// Returns a percentage: 3 wins and 1 loss give 75. The sum is taken in 64 bits so two large counts
// cannot overflow, and no games played gives 0 instead of a division by zero.
float UIFairArenaPopup::WinRate(int32_t win, int32_t lose) {
    const int64_t played = static_cast<int64_t>(win) + lose;
    if (played < 1) return 0;
    return static_cast<float>(win) / static_cast<float>(played) * 100.0f;
}

void UIFairArenaPopup::SetFairArenaInfo() {
    if (!_fairArenaEventData) return;
    const auto& a = *_fairArenaEventData;
    const base::DateTime now = qoDB::StateServices::LocalNow();
    // The start counts as running and the end does not: at exactly EndTime the end button replaces
    // the start button. No event at all is treated as ended.
    const bool running = _eventData && _eventData->StartTime <= now && now < _eventData->EndTime;
    Show(btn_BattleReady.get(), running);
    Show(btn_BattleEnd.get(), !running);

    // Cleared first, so a tier without a row, or missing tables, leaves no rewards from the
    // previous state behind.
    rewardDatas.clear();
    if (ArenaDataBase::HasInstance())
        if (auto tier = ArenaDataBase::I().GetArenaPvpFair(a.tier))
            rewardDatas = ArenaDataBase::I().GetFairArenaDailyRewardData(tier->arenaDailyRewardId);
    // The sort must come before the slots are filled, because each slot is given its row's
    // position in this vector and a later reorder would make presses pick the wrong reward.
    std::stable_sort(rewardDatas.begin(), rewardDatas.end(),
                     [](const FairArenaDailyRewardData& x, const FairArenaDailyRewardData& y) { return x.seq < y.seq; });
    maxCondition = 0;
    // Only the tier's days show on the track.
    for (const auto& com : RewardComs)
        if (com) com->gameObject()->SetActive(false);
    for (size_t i = 0; i < rewardDatas.size(); ++i) {
        const auto& row = rewardDatas[i];
        // seq counts from 1. A row whose seq has no slot is skipped entirely, so its condition
        // does not stretch the progress bar either.
        const int32_t slotIndex = row.seq - 1;
        if (slotIndex < 0 || slotIndex >= static_cast<int32_t>(RewardComs.size())) continue;
        EventRewardCom* slot = RewardComs[static_cast<size_t>(slotIndex)].get();
        if (!slot) continue;
        slot->gameObject()->SetActive(true);
        // The number handed over is the row's position in rewardDatas, not the slot's. With rows
        // of seq 1 and 3, the third slot gets 1, and OnClick_Reward uses that to find the row
        // again.
        slot->SetReward(EventFirstReward(row.reward), static_cast<int32_t>(i));
        SetText(slot->label_MissionCount.get(), base::CsFormat::Format("{0}", row.condition));
        slot->onClick = [this](EventRewardCom* c) { OnClick_Reward(c->Index); };
        // rewardSeq acts as the count of rewards already taken. At 2, slots 0 and 1 show as
        // complete, and slot 2 is marked claimable once the wins reach its condition. A slot is
        // never both.
        Show(slot->obj_RewardNow.get(), a.win >= row.condition && slotIndex >= a.rewardSeq);
        Show(slot->obj_Complete.get(), slotIndex < a.rewardSeq);
        maxCondition = std::max(maxCondition, row.condition);
    }
    SetText(label_WinCount.get(), base::CsFormat::Format("{0}", a.win));
    // The bar is measured against the highest condition shown and capped: 4 wins of 10 give 0.4,
    // 12 of 10 give 1. With no rewards it is 0, which avoids dividing by zero.
    progress = maxCondition > 0 ? std::min(1.0f, static_cast<float>(a.win) / static_cast<float>(maxCondition)) : 0;
    if (progressBar) progressBar->set_value(progress);
    // At most one decimal is shown, and none when it would be zero: 2 wins and 1 loss read 66.7, 1
    // and 1 read 50.
    const std::string rate = base::CsFormat::Format("{0:0.#}", WinRate(a.win, a.lose));
    SetText(label_WinRate.get(), AdventureUi::Format(qoLocalization::Get("Txt_Fair_Arena_User_Record"), rate));
    const int32_t abuse = ConfigDataBase::HasInstance()
                              ? static_cast<int32_t>(ConfigDataBase::I().GetConfigData("FairArenaAbuseFailOver"))
                              : -1;
    // The limit is inclusive: with a configured value of 3, the label appears from the third dodge
    // on.
    const bool dodge = a.dodgeCount >= abuse;
    Show(label_Dodge ? label_Dodge->gameObject() : nullptr, dodge);
    if (dodge)
        SetText(label_Dodge.get(), AdventureUi::Format(qoLocalization::Get("Txt_Fair_Arena_User_Record2"), a.dodgeCount));
}

// Claims or explains, depending on the reward. The test matches the one that shows obj_RewardNow,
// so keep the two in step or the mark and the press will disagree. A reward already taken or not
// yet earned opens its item details instead.
void UIFairArenaPopup::OnClick_Reward(int32_t index) {
    if (!_fairArenaEventData || index < 0 || index >= static_cast<int32_t>(rewardDatas.size())) return;
    const auto& row = rewardDatas[static_cast<size_t>(index)];
    if (row.seq - 1 >= _fairArenaEventData->rewardSeq && _fairArenaEventData->win >= row.condition) {
        if (SocketManager* m = FairSocket()) BattleContent::SendFairArenaReward(*m);
        return;
    }
    // The slot is looked up by seq, since index is a position in rewardDatas and the two differ
    // when a seq is missing.
    ArenaRows::RewardInfo(ArenaRows::SlotOf(RewardComs, row.seq));
}

// Only sends the request; the popup itself is opened by the "UIFairArenaHistoryPopup.Initialize"
// call.
void UIFairArenaPopup::OnClick_History() {
    if (SocketManager* m = FairSocket()) BattleContent::SendFairArenaRecord(*m);
}

void UIFairArenaPopup::OnClick_DetailInfo() {
    if (!_eventData || !_eventData->Data) return;
    UIOutsideInfoPopup::Open(EUtil::UserContents::NoContents, _eventData->Data->eventInfoTittle,
                             _eventData->Data->eventInfoDesc);
}

void UIFairArenaPopup::OnClick_BattleReady() {
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    // The formation gets the state held at this press. A later ReInitialize points the popup at a
    // new object and does not alter the one passed here.
    extra->FairArenaEventData = _fairArenaEventData;
    FormationEntry::OnFormation(EUtil::BattleSlotMode::FairArena, 0, extra, 0);
}

void UIFairArenaPopup::OnClick_Exit() {
    Close();
}

// ---- shared by the event arenas ------------------------------------------------------------------------

void ArenaRows::EventTexts(const qoDB::EventInfo& ev, engine::ui::UILabel* title, engine::ui::UILabel* desc,
                           engine::ui::UILabel* time) {
    // Without table data the title and description keep their present text; the time is still
    // written.
    if (ev.Data) {
        SetText(title, qoLocalization::Get(ev.Data->Title));
        SetText(desc, qoLocalization::Get(ev.Data->Desc));
    }
    const base::DateTime now = qoDB::StateServices::LocalNow();
    // From EndTime on, the text counts down to CloseTime, the period for collecting rewards;
    // before that it counts down to EndTime. With an end at 12:00 and a close at 18:00, 11:00
    // shows one hour left and 12:00 shows six.
    if (ev.EndTime <= now)
        SetText(time, qoLocalization::Get("Txt_Ui_Reward_Achieve") + CFunc::TimeString_RemainTime(ev.CloseTime));
    else
        SetText(time, qoLocalization::Get("Txt_Ui_Event_End_Until") + CFunc::TimeString_RemainTime(ev.EndTime));
}

void ArenaRows::RewardInfo(const EventRewardCom* slot) {
    if (slot && slot->ItemInfo()) UIGoodsInfoPopup::Open(slot->ItemInfo());
}

// ---- history ------------------------------------------------------------------------------------------

void UIFairArenaHistoryPopup::Initialize(std::vector<std::shared_ptr<qoDB::UserArenaRecordData>> records) {
    recordDatas.clear();
    // Null records are dropped here so that the row count given to the list matches the rows that
    // can be filled.
    for (auto& r : records)
        if (r) recordDatas.push_back(std::move(r));
    // The row callback outlives this call, so it holds a Ref and checks it each time instead of
    // keeping a bare this that could dangle once the popup is destroyed.
    engine::Ref<UIFairArenaHistoryPopup> self(this);
    CFunc::SetScrollview3Item(
        svView.get(), ArenaRows::kRecordRowTemplate, static_cast<int32_t>(recordDatas.size()),
        [self](UIScrollView3Item* item) {
            if (UIFairArenaHistoryPopup* h = self.get()) h->OnItemUpdate(item);
        },
        "listitem");
    Show(obj_EmptyMessage.get(), recordDatas.empty());
}

void UIFairArenaHistoryPopup::OnItemUpdate(UIScrollView3Item* item) {
    // The list reuses row objects, so Index is checked against the present records before it is
    // used to read one.
    if (!item || item->Index < 0 || item->Index >= static_cast<int32_t>(recordDatas.size())) return;
    // A recycled row takes the name of the record it shows now.
    item->gameObject()->set_name("ListItem_ArenaRecord_" + std::to_string(item->Index));
    ArenaRows::FillRecordRow(item->gameObject(), recordDatas[static_cast<size_t>(item->Index)]);
}

void UIFairArenaHistoryPopup::OnClick_Exit() {
    Close();
}
