/*
 * Builds the no-spell arena screen, fills it from the server's data and handles its buttons. A
 * content call parses the JSON into arena data; Open pairs it with the running event and
 * Initialize draws both, while ReInitialize swaps only the arena data and redraws the parts that
 * depend on it. SetNoSpellArenaInfo rebuilds the sorted reward rows and gives each shown icon its
 * row's position, which OnClick_Reward later uses to find the row again. The event's run time and
 * the arena's open hours are checked separately, and both must hold before a battle can start.
 */
#include "screens/arena/UINospellArena_Popup.h"

#include <algorithm>
#include <string>

#include "base/CsFormat.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/adventure/UIOutside.h"
#include "screens/arena/UIFairArenaPopup.h"
#include "screens/events/EventRewardPanels.h"
#include "screens/formation/FormationEntry.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "state/ArenaRecords.h"
#include "state/BattleStartRecords.h"
#include "state/EventRecords.h"
#include "state/ItemInfo.h"
#include "data/StateServices.h"
#include "ui/framework/UILayout.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;

namespace {

ArenaLabel NoSpellText(GameObject* parent, const char* name, Vector3 at, int32_t size = 18) {
    return ArenaLabel(Build::At(Build::Label(parent, name, "", size), at));
}
// The three battle buttons share one position, so only one may be visible at a time. The last
// argument is just the state before the first fill; SetNoSpellArenaInfo then chooses.
ArenaGo NoSpellButton(GameObject& root, const char* name, const char* text, UINospellArena_Popup* p,
                      void (UINospellArena_Popup::*fn)(), bool on) {
    GameObject* go = Build::At(Build::Button(root, name, qoLocalization::Get(text), p, fn, 200, 60, 3), {400, -260, 0})->gameObject();
    go->SetActive(on);
    return ArenaGo(go);
}

void BuildNoSpellArena(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 70);
    auto* p = root.AddComponent<UINospellArena_Popup>();
    // A screen of its own over the lobby: its window covers the whole screen.
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", static_cast<int32_t>(UILayout::kWidth),
                                  static_cast<int32_t>(UILayout::kHeight), -1));
    p->label_Title = NoSpellText(&root, "label_Title", {0, 300, 0}, 26);
    p->label_Desc = NoSpellText(&root, "label_Desc", {0, 260, 0});
    p->label_Time = NoSpellText(&root, "label_Time", {0, 225, 0});
    GameObject* track = Build::Child(root, "RewardTrack");
    for (int32_t i = 0; i < UINospellArena_Popup::kRewardSlots; ++i) {
        EventRewardCom* com = EventRewardCom::MakeIn(track, "RewardCom_" + std::to_string(i + 1));
        // Slots stand 200 apart around the centre: x is -400, -200, 0, 200 and 400 for i from 0 to
        // 4.
        com->transform()->set_localPosition(Vector3(static_cast<float>(-400 + 200 * i), 80, 0));
        // The handler looks the screen up at press time instead of capturing the pointer, so a
        // press without an instance does nothing. The pressed icon's Index is a position in
        // rewardDatas, not a slot number.
        com->onClick = [](EventRewardCom* pressed) {
            if (UINospellArena_Popup* screen = UINospellArena_Popup::GetInst()) screen->OnClick_Reward(pressed->Index);
        };
        // The order of insertion matters: slot i serves the reward row whose seq is i + 1.
        p->RewardComs.emplace_back(com);
    }
    p->progressBar = engine::Ref<engine::ui::UIProgressBar>(
        Build::At(Build::ProgressBar(&root, "progressBar", 900), {0, 0, 0}));
    // The template's caption of the win count beside it.
    p->label_MissionText = NoSpellText(&root, "label_MissionText", {-210, -60, 0});
    engine::ui::SetText(p->label_MissionText.get(), qoLocalization::Get("Txt_Fair_Arena_Caption_Wins"));
    p->label_MissionCount = NoSpellText(&root, "label_MissionCount", {-150, -60, 0});
    p->btn_BattleReady = NoSpellButton(root, "btn_BattleReady", "Txt_Battle_Start", p,
                                       &UINospellArena_Popup::OnClick_BattleReady, true);
    p->btn_BattleReadyDis = NoSpellButton(root, "btn_BattleReadyDis", "Txt_Battle_Start", p,
                                          &UINospellArena_Popup::OnClick_BattleReadyDis, false);
    p->btn_BattleEnd = NoSpellButton(root, "btn_BattleEnd", "Txt_Event_End", p, &UINospellArena_Popup::OnClick_BattleEnd,
                                     false);
    // Each hours label is a child of its button and appears and disappears with it, so the buttons
    // must be built first.
    p->label_AlertTime = NoSpellText(p->btn_BattleReady.get(), "label_AlertTime", {0, 50, 0}, 16);
    p->label_AlertTimeDis = NoSpellText(p->btn_BattleReadyDis.get(), "label_AlertTimeDis", {0, 50, 0}, 16);
    Build::At(Build::Button(root, "btn_DetailInfo", "?", p, &UINospellArena_Popup::OnClick_DetailInfo, 50, 50, 3),
              {540, 300, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UINospellArena_Popup::OnClick_Exit, 50, 50, 3), {610, 325, 0});
}

// The arena data of a call's argument; none (logged) when it does not read.
std::shared_ptr<qoDB::NoSpellArenaData> NoSpellDataOf(const SocketJSONObject::Ptr& state, const char* who) {
    // A missing argument gives null without a log entry; only data that throws while being read is
    // logged.
    if (!state) return nullptr;
    try {
        return std::make_shared<qoDB::NoSpellArenaData>(*state);
    } catch (const std::exception& e) {
        Debug::LogError(std::string(who) + ": " + e.what());
        return nullptr;
    }
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UINospellArena_Popup, BuildNoSpellArena);

TOV_CONTENT_SCREEN("UINospellArena_Popup", [] { return UINospellArena_Popup::GetActive(); });
TOV_CONTENT_CALL("UINospellArena_Popup.Initialize", [](const SocketJSONObject::Ptr& state) {
    if (auto data = NoSpellDataOf(state, "UINospellArena_Popup.Initialize")) UINospellArena_Popup::Open(std::move(data));
});
// Refreshes an existing screen only. Without an instance the data is dropped and no screen is
// opened.
TOV_CONTENT_CALL("UINospellArena_Popup.ReInitialize", [](const SocketJSONObject::Ptr& state) {
    UINospellArena_Popup* p = UINospellArena_Popup::GetInst();
    if (!p) return;
    if (auto data = NoSpellDataOf(state, "UINospellArena_Popup.ReInitialize")) p->ReInitialize(std::move(data));
});

void UINospellArena_Popup::Open(std::shared_ptr<qoDB::NoSpellArenaData> data) {
    auto ev = qoDB::EventInfo::Running(EUtil::EventDataType::NoSpellArena);
    if (!data || !ev) {
        AdventureUi::Toast("3120");
        return;
    }
    // Activation comes first so that GetInst can return the instance to fill.
    SetActive(true);
    if (UINospellArena_Popup* p = GetInst()) p->Initialize(std::move(data), std::move(ev));
}

void UINospellArena_Popup::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    IsFullScreenPopup = true;
}

void UINospellArena_Popup::OnDisableAfter() {
    UIPopupBase_::OnDisableAfter();
    RegisterBeforeUIContentsGo();
}

void UINospellArena_Popup::OnDestroyAfter() {
    rewardDatas.clear();
}

void UINospellArena_Popup::Initialize(std::shared_ptr<qoDB::NoSpellArenaData> data,
                                      std::shared_ptr<qoDB::EventInfo> eventData) {
    // Both members are stored before anything is drawn, because SetNoSpellArenaInfo also reads the
    // event to choose the battle button.
    _data = std::move(data);
    _eventData = std::move(eventData);
    SetEventInfo();
    SetNoSpellArenaInfo();
}

// Keeps the current event and its texts; the buttons, rewards, win count and bar are redrawn.
void UINospellArena_Popup::ReInitialize(std::shared_ptr<qoDB::NoSpellArenaData> data) {
    _data = std::move(data);
    SetNoSpellArenaInfo();
}

void UINospellArena_Popup::SetEventInfo() {
    if (_eventData) ArenaRows::EventTexts(*_eventData, label_Title.get(), label_Desc.get(), label_Time.get());
}

// The end is exclusive: with an EndTime of 20:00:00 the event no longer runs at exactly 20:00:00.
// Without event data the answer is false.
bool UINospellArena_Popup::EventRuns() const {
    const base::DateTime now = qoDB::StateServices::LocalNow();
    return _eventData && _eventData->StartTime <= now && now < _eventData->EndTime;
}

// Looks only at the arena's own hours, so callers combine it with EventRuns.
bool UINospellArena_Popup::ArenaOpen() const {
    const base::DateTime now = qoDB::StateServices::LocalNow();
    return _data && _data->activeStartTime <= now && now < _data->activeEndTime;
}

// Can be called repeatedly, as it resets the rows, icons and maximum before refilling them. The
// two flags select exactly one button: start when the event runs and the arena is open, the
// disabled one when it runs outside the hours, and the end button when it does not run.
void UINospellArena_Popup::SetNoSpellArenaInfo() {
    if (!_data) return;
    const auto& a = *_data;
    const bool runs = EventRuns();
    const bool open = runs && ArenaOpen();
    AdventureUi::Show(btn_BattleReady.get(), open);
    AdventureUi::Show(btn_BattleReadyDis.get(), runs && !open);
    AdventureUi::Show(btn_BattleEnd.get(), !runs);
    // The inner format makes the range, for example "09:00 ~ 21:30", and the outer one puts it
    // into the localized sentence.
    const std::string hours = base::CsFormat::Format(
        qoLocalization::Get("Txt_Ui_Open_Time"),
        base::CsFormat::Format("{0:HH:mm} ~ {1:HH:mm}", a.activeStartTime, a.activeEndTime));
    engine::ui::SetText(label_AlertTime.get(), hours);
    engine::ui::SetText(label_AlertTimeDis.get(), hours);

    // Cleared before the lookup, so a tier without a row leaves an empty track and an empty bar
    // instead of the previous tier's rewards.
    rewardDatas.clear();
    if (ArenaDataBase::HasInstance()) {
        if (auto tier = ArenaDataBase::I().GetNoSpellArenaTierData(a.tier))
            rewardDatas = ArenaDataBase::I().GetNoSpellArenaDailyRewardData(tier->arenaDailyRewardId);
        else
            Debug::LogError("UINospellArena_Popup: no no-spell tier row " + std::to_string(a.tier));
    }
    std::stable_sort(rewardDatas.begin(), rewardDatas.end(),
                     [](const NoSpellArenaDailyRewardData& x, const NoSpellArenaDailyRewardData& y) { return x.seq < y.seq; });
    maxCondition = 0;
    // Only the tier's steps show: a track slot without a reward row stays hidden.
    for (auto& com : RewardComs)
        if (com) com->gameObject()->SetActive(false);
    for (size_t k = 0; k < rewardDatas.size(); ++k) {
        const auto& row = rewardDatas[k];
        // The slot follows seq while Index follows the row's position, and the two differ when a
        // seq is absent: rows with seq 1 and 3 have positions 0 and 1 but fill slots 0 and 2. A
        // row whose seq lies outside the track is skipped and does not count towards maxCondition.
        const int32_t step = row.seq - 1;
        if (step < 0 || step >= static_cast<int32_t>(RewardComs.size())) continue;
        EventRewardCom* com = RewardComs[static_cast<size_t>(step)].get();
        if (!com) continue;
        com->gameObject()->SetActive(true);
        // Only the first line of the reward group is shown on the icon; for a group without lines,
        // SetReward receives null.
        std::shared_ptr<qoDB::ItemInfo> first;
        if (const auto lines = AdventureUi::GroupLines(row.reward); !lines.empty()) {
            first = std::make_shared<qoDB::ItemInfo>();
            first->ItemType = lines[0].type;
            first->ItemID = lines[0].id;
            first->FreeAmount = static_cast<int32_t>(lines[0].amount);
        }
        com->SetReward(first, static_cast<int32_t>(k));
        engine::ui::SetText(com->label_MissionCount.get(), base::CsFormat::Format("{0}", row.condition));
        // Steps below rewardSeq count as claimed. With rewardSeq 2 and 5 wins, slots 0 and 1 are
        // complete, and slot 2 is claimable if its condition is 5 or less.
        AdventureUi::Show(com->obj_RewardNow.get(), a.win >= row.condition && step >= a.rewardSeq);
        AdventureUi::Show(com->obj_Complete.get(), step < a.rewardSeq);
        maxCondition = std::max(maxCondition, row.condition);
    }
    engine::ui::SetText(label_MissionCount.get(), base::CsFormat::Format("{0}", a.win));
    // The cast avoids integer division: 3 wins of 10 give 0.3 rather than 0. More wins than the
    // largest condition stay at 1, and a maximum of 0 gives an empty bar without dividing.
    progress = maxCondition > 0 ? std::min(1.0f, static_cast<float>(a.win) / static_cast<float>(maxCondition)) : 0;
    if (progressBar) progressBar->set_value(progress);
}

void UINospellArena_Popup::OnClick_Reward(int32_t index) {
    if (!_data || index < 0 || index >= static_cast<int32_t>(rewardDatas.size())) return;
    const auto& row = rewardDatas[static_cast<size_t>(index)];
    // The same test that lights the icon in SetNoSpellArenaInfo. The request names no step, and
    // nothing changes locally here; the display changes when ReInitialize brings new data.
    if (row.seq - 1 >= _data->rewardSeq && _data->win >= row.condition) {
        if (SocketManager* m = LobbyNavigation::Socket()) BattleContent::SendNoSpellArenaReward(*m);
        return;
    }
    // Reached for a step already claimed or not yet earned, which shows its item instead.
    ArenaRows::RewardInfo(ArenaRows::SlotOf(RewardComs, row.seq));
}

void UINospellArena_Popup::OnClick_DetailInfo() {
    if (!_eventData || !_eventData->Data) return;
    UIOutsideInfoPopup::Open(EUtil::UserContents::NoContents, _eventData->Data->eventInfoTittle,
                             _eventData->Data->eventInfoDesc);
}

void UINospellArena_Popup::OnClick_BattleReady() {
    // The visible button reflects the time of the last fill, so the clock is checked again here; a
    // press after closing time does nothing.
    if (!EventRuns() || !ArenaOpen()) return;
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    // Shares the screen's arena data object with the formation; it is not copied.
    extra->NoSpellArenaData = _data;
    FormationEntry::OnFormation(EUtil::BattleSlotMode::NoSpellArena, 0, extra, 0);
}

void UINospellArena_Popup::OnClick_Exit() {
    Close();
}
