/*
 * Builds and runs a timed-reward panel whose slots unlock set minutes after the time stored in the
 * player's event record. Initialize finds that record, loads and sorts the mission rows, lets
 * SetEventInfo work out the slots, then starts a coroutine. The coroutine refreshes the countdowns
 * about once a second, calls SetEventInfo again when a reward time passes, and ends after the last
 * one. nextRewardTime and maxRewardTime carry results from SetEventInfo to the timer, so the timer
 * must start after it. Claims leave as server requests.
 */
#include "screens/events/EventSpecialTimePanel.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"

#include <algorithm>
#include <cmath>

#include "base/CSharpMath.h"
#include "core/CFunc.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "data/ConfigDataBase.h"
#include "data/CostumeDataBase.h"
#include "data/EventDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/Material.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/EconomyRequests.h"
#include "net/EventRequests.h"
#include "net/SocketRequests.h"
#include "screens/events/EventPanelFrame.h"
#include "screens/events/EventPanels.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "state/EventRecords.h"
#include "tutorial/TutorialFunc.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/UnitModels.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

using Panel62 = UIListItem_EventPackage_Type62;

// Whole seconds from now to the time, never below 0.
int64_t SecondsUntil(const base::DateTime& time, const base::DateTime& now) {
    const double s = (time - now).TotalSeconds();
    return s <= 0 ? 0 : static_cast<int64_t>(std::floor(s));
}

// The timer calls this on each step, so a label whose text is the same is left alone rather than
// set again. A missing label is ignored.
void SetTextIfChanged(const engine::Ref<engine::ui::UILabel>& label, const std::string& text) {
    if (label.get() && label->text() != text) label->set_text(text);
}

// Creates the widgets with no event data in them. What depends on the player's progress (receive
// buttons, reach marks, the complete label, the dust) starts hidden, and SetEventInfo and the
// timer show it later.
void BuildSpecialTimePanel(GameObject& root) {
    auto* p = EventPanelFrame<Panel62>(root, {false, true});
    // Below the frame's title, description and period lines, which it would otherwise hide.
    p->tex_BG = Build::At(Build::Texture(root, "tex_BG", 880, 450, 0), {0, -35, 0});
    GameObject* remain = Build::At(Build::Child(root, "obj_RemainTimeObj")->transform(), {220, 170, 0})->gameObject();
    p->obj_RemainTimeObj = remain;
    p->label_RewardRemainTime = UILayout::FitLabel(Build::Label(remain, "label_RewardRemainTime", "", 18), 300, 24);
    p->obj_CompleteLabel = Hidden(
        Build::At(Build::Label(root, "obj_CompleteLabel", qoLocalization::Get("Txt_Event_Complete"), 18), {220, 170, 0})
            ->gameObject());
    p->slider_Progress = Build::At(Build::ProgressBar(root, "slider_Progress", 760, 16), {0, 20, 0});
    // This is only a starting place: SetEventInfo moves obj_Character under a slot's
    // tr_CharacterPosition. The model itself hangs from obj_CharPos, so it can be replaced without
    // touching the dust sprite beside it.
    p->obj_Character = Build::At(Build::Child(root, "obj_Character")->transform(), {-380, 60, 0})->gameObject();
    p->obj_CharPos = Build::Child(p->obj_Character.get(), "obj_CharPos");
    p->obj_Dust = Hidden(Build::At(Build::Sprite(p->obj_Character.get(), "obj_Dust", "fx_Dust", 60, 20, 4), {0, -30, 0})->gameObject());
    p->tr_RewardTutoPos = Build::At(Build::Child(root, "tr_RewardTutoPos")->transform(), {0, -60, 0})->gameObject();
    for (int32_t i = 0; i < Panel62::kSlots; ++i) {
        Panel62::SpecialRewardInfo slot;
        // Slots stand 160 apart around the centre: x is -320, -160, 0, 160 and 320 for i = 0 to 4.
        const float x = -320.0f + 160.0f * static_cast<float>(i);
        GameObject* go = Build::At(Build::Child(root, "SpecialReward_" + std::to_string(i))->transform(), {x, -60, 0})->gameObject();
        slot.tr_CharacterPosition = Build::At(Build::Child(go, "tr_CharacterPosition")->transform(), {0, 120, 0})->gameObject();
        slot.obj_ReachPoint = Hidden(Build::At(Build::Sprite(go, "obj_ReachPoint", "Icon_Reach", 24, 24, 3), {0, 80, 0})->gameObject());
        // The reward icon and the receive buttons share a parent: the button's click finds its icon there.
        EventRewardCom* com = EventRewardCom::MakeIn(go, "Reward");
        GameObject* reward = com->gameObject();
        slot.rewardCom = com;
        slot.btn_Receive = Hidden(Build::At(Build::Button(reward, "btn_Receive", qoLocalization::Get("Txt_Receive"), p,
                                                          &Panel62::OnClick_RewardReceive, 130, 44, 3),
                                            {0, -90, 0})
                                      ->gameObject());
        slot.btn_ReceveDis = Hidden(Build::At(Build::Button(reward, "btn_ReceveDis", qoLocalization::Get("Txt_Reward_Received"), p,
                                                            &Panel62::OnClick_RewardReceiveDis, 130, 44, 3),
                                              {0, -90, 0})
                                        ->gameObject());
        slot.label_RewardTime = UILayout::FitLabel(Build::At(Build::Label(go, "label_RewardTime", "", 14), {0, 50, 0}), 150, 20);
        // Share of the progress bar filled when this slot is the latest reached: with five slots,
        // slot 0 gives 0.2, slot 2 gives 0.6 and slot 4 gives 1.0.
        slot.sliderVal = static_cast<float>(i + 1) / static_cast<float>(Panel62::kSlots);
        p->SpecialRewardInfos.push_back(slot);
    }
    p->btn_Summon = Build::At(Build::Button(root, "btn_Summon", qoLocalization::Get("Txt_Summon"), p, &Panel62::OnClick_Summon,
                                            170, 54, 3),
                              {0, -230, 0})
                        ->gameObject();
    p->btn_SummonDis = Hidden(Build::At(Build::Button(root, "btn_SummonDis", qoLocalization::Get("Txt_Summon"), p,
                                                      &Panel62::OnClick_SummonDis, 170, 54, 3),
                                        {0, -230, 0})
                                  ->gameObject());
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type62, "listitem/ListItem_EventPackage_Type62", BuildSpecialTimePanel);

// Can run again on a live panel, as ReInit does, so it drops the old record and stops the old
// coroutine before it sets up new ones.
void UIListItem_EventPackage_Type62::Initialize(const std::shared_ptr<qoDB::EventInfo>& info) {
    UIListItem_EventPackage::Initialize(info);
    if (tex_BG.get())
        if (auto texture = UI::LoadTexture("event", "Img_Cash_Collection_062")) tex_BG->mainTexture = texture;
    // Cleared before the search, so a player without a record for this event ends up with null and
    // not with the record of an earlier call.
    userSpMission.reset();
    if (const qoTables* t = RPro::LT(); t && t->SpecialTimeMissionEventInfo && info)
        for (const auto& r : *t->SpecialTimeMissionEventInfo)
            if (r && r->eventId == info->EventID) {
                userSpMission = r;
                break;
            }
    // Must come before the early return below; otherwise a coroutine from an earlier call would go
    // on running with no record behind it.
    StopTimer();
    if (!userSpMission) return;  // without the player's record the panel shows nothing of its own
    // The event's Target is the mission group's id. Without event data, group 0 is asked for.
    eventMissionList = EventDataBase::I().GetSpecialEventTimeMissionGroupDatas(info && info->Data ? info->Data->Target : 0);
    // SetEventInfo relies on this order: it takes the first unreached row as the next reward and
    // the last row as the end of the event. That holds as long as conditionTime does not fall
    // while seq rises. Rows with equal seq keep their loaded order.
    std::stable_sort(eventMissionList.begin(), eventMissionList.end(),
                     [](const EventTimeMissionData& a, const EventTimeMissionData& b) { return a.seq < b.seq; });
    SetEventInfo();
    timerProc = StartCoroutine(TimerRoutine());
}

void UIListItem_EventPackage_Type62::ReInit() {
    Initialize(_data);
}

// Works out the whole panel from the record, the rows and the clock, keeping nothing from the
// previous pass for the slots it fills. It runs at set-up and again whenever TimerStep sees a
// reward time pass.
void UIListItem_EventPackage_Type62::SetEventInfo() {
    // MinValue stands for "no reward still to come". The loop replaces it with the first time that
    // lies ahead, and SetTimerText tests for it.
    nextRewardTime = base::DateTime::MinValue();
    // One reading of the clock serves the whole pass, so two rows cannot be judged against
    // different moments.
    const base::DateTime now = EventClock::Now();
    const std::vector<int32_t> received =
        userSpMission && userSpMission->receiveSeq ? *userSpMission->receiveSeq : std::vector<int32_t>{};
    const int32_t slots = static_cast<int32_t>(SpecialRewardInfos.size());
    size_t receivedCount = 0;
    int32_t latest = 0;
    for (size_t j = 0; j < eventMissionList.size(); ++j) {
        const EventTimeMissionData& row = eventMissionList[j];
        // seq counts from 1 and slots from 0. With five slots, seq 1 to 5 map to slots 0 to 4, and
        // a row outside that range is skipped.
        const int32_t s = row.seq - 1;
        if (s < 0 || s >= slots) continue;
        SpecialRewardInfo& slot = SpecialRewardInfos[static_cast<size_t>(s)];
        if (EventRewardCom* com = slot.rewardCom.get()) {
            com->SetReward(EventFirstReward(row.rewardGroupId), s);
            com->onClick = [this](EventRewardCom* c) { OnClick_RewardIcon(c); };
        }
        // conditionTime is in minutes from the player's own sourceTime: a start at 10:00 with
        // conditionTime 90 unlocks at 11:30.
        const base::DateTime time =
            userSpMission ? userSpMission->sourceTime.AddMinutes(row.conditionTime) : base::DateTime::MinValue();
        if (j + 1 == eventMissionList.size()) maxRewardTime = time;
        slot.endTime = time;
        SetText(slot.label_RewardTime, CFunc::TimeString_TotalSecond_ColonForm(SecondsUntil(time, now), false, false));
        // A reward counts as reached at the exact moment of its time, not just after it.
        const bool reached = !(time > now);
        // Only the first unreached row gets in here, because after it nextRewardTime no longer
        // holds MinValue.
        if (!reached && nextRewardTime == base::DateTime::MinValue()) nextRewardTime = time;
        // The received list holds seq values, so it is compared with row.seq and not with the slot
        // number.
        const bool got = std::find(received.begin(), received.end(), row.seq) != received.end();
        // A slot shows one of three states: neither button before its time, btn_Receive once
        // reached and unclaimed, btn_ReceveDis once claimed. The marks on the reward icon below
        // follow the same two flags.
        Show(slot.btn_Receive, reached && !got);
        Show(slot.btn_ReceveDis, got);
        Show(slot.obj_ReachPoint, reached);
        if (EventRewardCom* com = slot.rewardCom.get()) {
            Show(com->obj_RewardNow, reached && !got);
            Show(com->obj_Complete, got);
        }
        if (got) ++receivedCount;
        // Keeps the row index of the last reached reward; it stays 0 while none is reached. The
        // index is used as a slot number below, which fits when seq runs 1, 2, 3 without gaps.
        if (reached) latest = static_cast<int32_t>(j);
    }
    latestSlot = latest;
    if (latest < slots) {
        const SpecialRewardInfo& at = SpecialRewardInfos[static_cast<size_t>(latest)];
        if (obj_Character.get() && at.tr_CharacterPosition.get()) {
            // The character becomes a child of the slot's anchor, and the local position and scale
            // are then reset so that it stands exactly on that anchor.
            obj_Character->transform()->SetParent(at.tr_CharacterPosition->transform(), false);
            obj_Character->transform()->set_localPosition(engine::Vector3::zero());
            obj_Character->transform()->set_localScale(engine::Vector3::one());
        }
        if (slider_Progress.get()) slider_Progress->set_value(at.sliderVal);
    }
    SetButtonState();
    // Comes after the loop because the choice between walking and idle needs the full count of
    // claimed rows.
    SetSDChar(receivedCount >= eventMissionList.size());
}

// Runs a step before the first wait, so the countdowns are right as soon as the panel opens.
engine::Routine UIListItem_EventPackage_Type62::TimerRoutine() {
    timerFinished = false;
    while (true) {
        TimerStep();
        // Tested after the step, so the final pass of SetEventInfo has already updated the slots
        // when the routine ends. Returning also makes timerProc report done, which StopTimer and
        // TimerRunning look at.
        if (timerFinished) co_return;
        co_await engine::WaitForSeconds{1.0};
    }
}

bool UIListItem_EventPackage_Type62::TimerStep() {
    SetRewardTimerText();
    if (!SetTimerText()) return false;
    // Moves nextRewardTime on to the following reward. Without this the next step would find the
    // same time passed again, and the countdown would not resume.
    SetEventInfo();
    return true;
}

// Rewrites the countdown of slots whose time lies ahead. A slot that no row filled keeps endTime
// at MinValue, falls under the negative test and stays blank.
void UIListItem_EventPackage_Type62::SetRewardTimerText() {
    const base::DateTime now = EventClock::Now();
    for (const SpecialRewardInfo& slot : SpecialRewardInfos) {
        const double s = (slot.endTime - now).TotalSeconds();
        if (s < 0) continue;
        SetTextIfChanged(slot.label_RewardTime,
                         CFunc::TimeString_TotalSecond_ColonForm(static_cast<int64_t>(std::floor(s)), false, false));
    }
}

// Has three outcomes: the next reward is still ahead (false), a reward time has passed with more
// to come (true), or the last time has passed (true, with timerFinished set). A true result tells
// TimerStep to evaluate the slots again.
bool UIListItem_EventPackage_Type62::SetTimerText() {
    const base::DateTime now = EventClock::Now();
    const double s = (nextRewardTime - now).TotalSeconds();
    // Exactly 0 seconds still counts as running, so the label can show zero before a later step
    // sees the time as passed.
    if (s >= 0 && nextRewardTime > base::DateTime::MinValue()) {
        Show(obj_CompleteLabel, false);
        Show(obj_RemainTimeObj, true);
        SetTextIfChanged(label_RewardRemainTime,
                         CFunc::TimeString_TotalSecond_ColonForm(static_cast<int64_t>(std::floor(s)), true, false));
        return false;
    }
    // Example: rewards at 12:00 and 14:00, clock at 12:00:01. The difference to the next reward is
    // -1 second and 14:00 is still ahead, so the slots are evaluated again and the timer goes on.
    if (now < maxRewardTime) return true;  // a reward time has just passed
    Show(obj_CompleteLabel, true);
    Show(obj_RemainTimeObj, false);
    // Every time has passed: the routine ends after this step, on this step's reading of the clock.
    timerFinished = true;
    return true;
}

// Missing tables count as no tickets. The two tests are exact opposites for a whole number, so one
// of the two buttons, which share a position, is shown.
void UIListItem_EventPackage_Type62::SetButtonState() {
    const qoTables* t = RPro::LT();
    const int64_t n = t ? t->GetItemCount(EUtil::ItemType::SummonTicket, kTicketItemId) : 0;
    Show(btn_Summon, n > 0);
    Show(btn_SummonDis, n < 1);
}

// Tries the id as a unit first, then as a costume. An id known to neither falls back to the
// initial portrait's model, and so does portrait 0, which takes the initial id from the start.
std::string UIListItem_EventPackage_Type62::PortraitModelPath(int32_t portrait) {
    const int32_t initial = base::CastToInt32(ConfigDataBase::I().GetConfigData("INITIAL_PORTRAIT"));
    const int32_t id = portrait != 0 ? portrait : initial;
    std::string path;
    if (UnitDataBase::GetUnitMetaData(id)) {
        path = UnitModels::GetCostumeUnitMeshPath(id);
    } else if (auto costume = CostumeDataBase::I().GetCostumeData(id)) {
        path = costume->MeshName;
    } else {
        path = UnitModels::GetCostumeUnitMeshPath(initial);
    }
    // Searches from the beginning after each removal, so repeated markers go too: "Sp_Sp_A"
    // becomes "A".
    for (size_t at = path.find("Sp_"); at != std::string::npos; at = path.find("Sp_")) path.erase(at, 3);
    return path;
}

// Replaces the model under obj_CharPos. The old one is destroyed first, so two characters do not
// stand on the same spot. If no model can be loaded the method stops early, with the dust left as
// it was.
void UIListItem_EventPackage_Type62::SetSDChar(bool allReceived) {
    const qoTables* t = RPro::LT();
    modelPath = PortraitModelPath(t && t->Userinfo ? t->Userinfo->Portrait : 0);
    if (objMesh.get()) engine::Object::DestroyImmediate(objMesh.get());
    objMesh = nullptr;
    if (modelPath.empty()) {
        if (obj_CharPos.get()) Util::UI::DestoryChildren(obj_CharPos->transform());
        return;
    }
    if (obj_CharPos.get()) Util::UI::DestoryChildren(obj_CharPos->transform());
    GameObject* model = UnitModels::LoadMyCostumeUnit(0, modelPath);
    if (!model) return;
    objMesh = model;
    CFunc::ChangeLayerAllChild(model, 3, true, true);
    // Attached without keeping its world placement; the resets that follow put it exactly on
    // obj_CharPos, unscaled and unturned.
    if (obj_CharPos.get()) model->transform()->SetParent(obj_CharPos->transform(), false);
    model->transform()->set_localPosition(engine::Vector3::zero());
    model->transform()->set_localScale(engine::Vector3::one());
    model->transform()->set_localRotation(engine::Quaternion::identity());
    Show(obj_Dust, !allReceived);
    // Clip names are the model path plus a suffix: for a path "A" the character plays "A_go" while
    // rewards are left to claim and "A_idle" once all are claimed.
    if (auto* anim = model->GetComponentInChildren<engine::Animation>(true))
        anim->Play(modelPath + (allReceived ? "_idle" : "_go"));
    // The walker is lit by the interface, not by the scene's light probes.
    for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true))
        if (r->skinned) r->lightProbeUsage = engine::LightProbeUsage::Off;
}

// One handler serves all the receive buttons. It tells them apart by the button being clicked,
// whose parent carries the EventRewardCom with the slot's index; adding 1 turns that index back
// into seq.
void UIListItem_EventPackage_Type62::OnClick_RewardReceive() {
    engine::ui::UIButton* button = engine::ui::UIButton::current();
    engine::Transform* parent = button ? button->transform()->parent() : nullptr;
    EventRewardCom* com = parent ? parent->gameObject()->GetComponent<EventRewardCom>() : nullptr;
    if (!com || !userSpMission) return;
    GetRewardReceive(com->Index + 1);
}

// Sends the request and changes nothing on the panel itself, so the slot looks unclaimed until the
// panel is built again. seq counts from 1. Without a record or a socket nothing is sent.
void UIListItem_EventPackage_Type62::GetRewardReceive(int32_t seq) {
    if (!userSpMission) return;
    if (SocketManager* m = LobbyNavigation::Socket())
        EventRequests::SendGetSpecialTimeMissionEvent(*m, userSpMission->eventId, userSpMission->groupId, seq);
}

engine::GameObject* UIListItem_EventPackage_Type62::GetSpecialRewardReciveBtnTr(int32_t slot) const {
    if (slot < 0 || slot >= static_cast<int32_t>(SpecialRewardInfos.size())) return nullptr;
    return SpecialRewardInfos[static_cast<size_t>(slot)].btn_Receive.get();
}

void UIListItem_EventPackage_Type62::OnClick_RewardIcon(EventRewardCom* com) {
    if (com && com->ItemInfo()) UIGoodsInfoPopup::Open(com->ItemInfo());
}

// Closes the event screen first, if one is active, then asks the server for the summon list of the
// special product type.
void UIListItem_EventPackage_Type62::OnClick_Summon() {
    if (UIEvent::GetActive()) UIEvent::GetInst()->OnClick_Exit();
    if (SocketManager* m = LobbyNavigation::Socket())
        EconomyRequests::SendGetSummonList(*m, static_cast<int32_t>(EUtil::GACHA_PRODUCT_TYPE::SPECIAL_KNIGHT));
}

// The greyed button still takes clicks, to tell the player which ticket is needed.
void UIListItem_EventPackage_Type62::OnClick_SummonDis() {
    SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Need_SpecialSummonTicket"));
}

void UIListItem_EventPackage_Type62::StopTimer() {
    if (!timerProc.done()) StopCoroutine(timerProc);
}

// Destroys the model and stops the coroutine before the base class does its own clean-up, so no
// timer step is left to run on a destroyed panel.
void UIListItem_EventPackage_Type62::OnDestroy() {
    if (objMesh.get()) engine::Object::DestroyImmediate(objMesh.get());
    objMesh = nullptr;
    StopTimer();
    eventMissionList.clear();
    UIListItem_EventPackage::OnDestroy();
}

// Takes the first panel of this type, or null when the event screen holds none.
UIListItem_EventPackage_Type62* UIEvent::GetSpecialTimeMissionPackage() const {
    const auto panels = Panels<UIListItem_EventPackage_Type62>();
    return panels.empty() ? nullptr : panels.front();
}

// ---- the tutorial's targets on the first special-time panel ----------------------------------------------

namespace {

// The tutorial table's positions of this panel: its reward pointer, the next reward's countdown and
// the receive button of reward `value`; a tap there claims the reward of slot `value` whether or not
// its button shows (the server decides).
constexpr auto kTutoReward = Tutorial::AlarmPosition::UILobby_Event_SpecialTimeMission_Reward;
constexpr auto kTutoTime = Tutorial::AlarmPosition::UILobby_Event_SpecialTimeMission_Time;
constexpr auto kTutoReceiveBtn = Tutorial::AlarmPosition::UILobby_Event_SpecialTimeMission_ReceiveBtn;

// Looked up anew on each call, since the event screen may be closed or rebuilt between two
// tutorial steps. Null means there is nothing to point at.
UIListItem_EventPackage_Type62* FirstSpecialTimePanel() {
    return UIEvent::GetActive() ? UIEvent::GetInst()->GetSpecialTimeMissionPackage() : nullptr;
}

// The lambda runs once during static initialization and registers the handlers; the bool exists
// only to trigger it. The handlers hold no panel pointer, so they can be registered before any
// panel exists.
[[maybe_unused]] const bool kSpecialTimeTutorialTargets = [] {
    Tutorial::TutorialFunc::RegisterTarget(kTutoReward, [](int32_t) -> GameObject* {
        UIListItem_EventPackage_Type62* p = FirstSpecialTimePanel();
        return p ? p->Tr_RewardTutoPos() : nullptr;
    });
    Tutorial::TutorialFunc::RegisterTarget(kTutoTime, [](int32_t) -> GameObject* {
        UIListItem_EventPackage_Type62* p = FirstSpecialTimePanel();
        return p ? p->Tr_RewardRemainTimePos() : nullptr;
    });
    Tutorial::TutorialFunc::RegisterTarget(kTutoReceiveBtn, [](int32_t value) -> GameObject* {
        UIListItem_EventPackage_Type62* p = FirstSpecialTimePanel();
        return p ? p->GetSpecialRewardReciveBtnTr(value) : nullptr;
    });
    Tutorial::TutorialFunc::RegisterAction(kTutoReceiveBtn, [](int32_t value) {
        // The tutorial's value counts slots from 0, while the claim wants seq from 1: value 0
        // claims seq 1.
        if (UIListItem_EventPackage_Type62* p = FirstSpecialTimePanel()) p->GetRewardReceive(value + 1);
    });
    return true;
}();

}  // namespace
