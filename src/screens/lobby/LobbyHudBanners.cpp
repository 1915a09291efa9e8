// The HUD's two mission banners: the guide mission (the seven-day guide quest, 21 days at most)
// and the chaptered quest (mission of god). Each shows the mission to follow next, marks one that
// can be claimed, and folds with its arrow toggle.
#include <algorithm>

#include "core/CFunc.h"
#include "state/CFunc_Items.h"
#include "data/MissionDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "ui/framework/UI.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/qoTables.h"

using engine::GameObject;
using BannerMission = EUtil::MissionType;
using MP = EUtil::MissionProcessType;
using UC = EUtil::UserContents;

namespace {


// A null toggle is passed over, so the callers below hand in their widget references unchecked.
void SetToggle(engine::ui::UIToggle* toggle, bool on) {
    if (toggle) toggle->Set(on, true);
}

// Caps the day but sets no floor: 25 becomes 21, while 5, 0 or a negative value passes through.
// The pick and the message check both use it, so a mission picked for a day is not refused for
// lying past that day.
int32_t GuideDay(const qoTables& t) {
    return std::min(t.GuideMissionDays, 21);
}

}  // namespace

// Chooses the mission without touching a widget; NotServerGuideMission hands the result to
// OnGuidMissionMessage. A claimable mission ends the search at once. Otherwise a quest in progress
// is preferred, then a quest with no record yet, then a day-complete mission with no record.
UIHud_Lobby::GuidePick UIHud_Lobby::ShowGuideMission() const {
    GuidePick pick;
    qoTables* t = RPro::LT();
    if (!t) {
        // Without tables the pick reports all complete, which makes the caller clear the red dot
        // and stop before it draws a message.
        pick.isAllComplete = true;
        return pick;
    }
    const int32_t day = GuideDay(*t);
    const MissionDataBase& db = MissionDataBase::I();
    std::vector<MissionDataBase::MissionPtr> candidates = db.GetMissionListData_PrevDayAll(BannerMission::GuideQuest, day);
    // Day-complete rows are appended after the quest rows. The loop returns at the first claimable
    // row, so this order lets a claimable quest win over a claimable day-complete mission.
    for (auto& row : db.GetMissionListData_PrevDayAll(BannerMission::GuideQuestDayComplete, day)) candidates.push_back(row);
    if (candidates.empty()) {
        pick.isAllComplete = true;
        return pick;
    }
    int32_t candidate = 0, firstDayComplete = 0, done = 0;
    for (const auto& row : candidates) {
        if (!row) continue;
        const auto first = db.GetMissionGroupListData(row->missionGroupid, 0);
        // The group's first row supplies the target count. If it is missing the target is 0, which
        // a recorded count of 0 already meets.
        const int32_t needed = first ? first->count : 0;
        const auto mine = t->FindMission(row->type, row->missionGroupid);
        if (mine) {
            // Claimable needs both the count and the state: with a target of 3, a count of 3 in
            // state complete returns here, while the same count in another state goes on to the
            // checks below.
            if (row->type == BannerMission::GuideQuest && mine->missionCount >= needed && mine->receiveReward == MP::complete) {
                pick = {row->missionGroupid, true, false, BannerMission::GuideQuest};
                return pick;
            }
            // A quest in progress replaces an earlier candidate, including one that has no record.
            // With A unrecorded, then B and C in progress, the loop ends on C.
            if (row->type == BannerMission::GuideQuest && mine->missionCount < needed && mine->receiveReward == MP::process) {
                candidate = row->missionGroupid;
            } else if (row->type == BannerMission::GuideQuestDayComplete && mine->receiveReward == MP::complete) {
                pick = {row->missionGroupid, true, false, BannerMission::GuideQuestDayComplete};
                return pick;
            } else if (mine->IsComplete()) {
                ++done;
            }
        } else if (candidate == 0) {
            // This branch runs only while no quest is chosen. As day-complete rows come last in
            // the list, one is noted here only if the quest rows left no candidate.
            if (row->type == BannerMission::GuideQuestDayComplete) firstDayComplete = row->missionGroupid;
            if (row->type == BannerMission::GuideQuest) candidate = row->missionGroupid;
        }
    }
    // Rows without a record and null rows add nothing to done but still count in the size. With 8
    // rows, 7 finished and one unrecorded gives 7 >= 8, so the guide is not complete.
    pick.isAllComplete = done >= static_cast<int32_t>(candidates.size());
    // The quest candidate goes first. If neither kind was found the group id becomes 0, which
    // OnGuidMissionMessage takes as nothing to show.
    if (firstDayComplete == 0 || candidate != 0) {
        pick.missionGroupId = candidate;
    } else {
        pick.missionGroupId = firstDayComplete;
        pick.missionType = BannerMission::GuideQuestDayComplete;
    }
    return pick;
}

void UIHud_Lobby::OnGuidMissionMessage(int32_t missionGroupId, bool receivePossible, EUtil::MissionType missionType) {
    qoTables* t = RPro::LT();
    // Set ahead of the early returns, so the red dot follows receivePossible even when the message
    // ends up hidden.
    Show(GuideMissionReddot.get(), receivePossible);
    auto hide = [this] {
        Show(obj_GuideQuestMessage.get(), false);
        if (toggle_GuideMissionArrow.get()) Show(toggle_GuideMissionArrow->gameObject(), false);
        // Both categories drop to -1 together with the message, so they don't keep pointing at a
        // mission that is no longer displayed.
        guideMission_dayCategory = guideMission_guideCategory = -1;
    };
    if (missionGroupId == 0 || !t) return hide();
    const MissionDataBase& db = MissionDataBase::I();
    const auto row = db.GetMissionDataById(missionType, missionGroupId);
    const auto group = db.GetMissionGroupListData(missionGroupId);
    // The order of the tests matters: row is checked before its day is read, and the group's front
    // before it is dereferenced below. A mission past the player's current day hides the message
    // too.
    if (!row || row->dayCategory > GuideDay(*t) || group.empty() || !group.front()) return hide();
    Show(obj_GuideQuestMessage.get(), true);
    if (toggle_GuideMissionArrow.get()) Show(toggle_GuideMissionArrow->gameObject(), true);
    SetToggle(toggle_GuideMissionArrow.get(), true);
    Show(obj_GuideReceiveable.get(), receivePossible);
    const auto& first = *group.front();
    // The text is cut to textMessageSize, or to 20 when that field is 0.
    if (label_GuideQuestMessage.get())
        label_GuideQuestMessage->set_text(CFunc::TextLengthOverCut(
            CFunc::GetMEnumString(first.category, first.titleId, first.param, first.count), textMessageSize == 0 ? 20 : textMessageSize, ".."));
    guideMission_dayCategory = row->dayCategory;
    guideMission_guideCategory = row->guideCategory;
}

void UIHud_Lobby::NotServerGuideMission() {
    qoTables* t = RPro::LT();
    if (!t) return;
    // A finished guide stays on the HUD through the local day on which its final record was last
    // updated. A record updated yesterday at 23:50 has an earlier date than today, so the banner
    // goes after midnight. With no final mission or no record it is hidden as well.
    if (t->IsAllGuideMissionComplete) {
        Show(GuideMissionReddot.get(), false);
        const auto fin = MissionDataBase::I().GetGuideMissionFinData();
        const auto record = fin ? t->FindMission(BannerMission::GuideQuestDayComplete, fin->missionGroupid) : nullptr;
        const base::DateTime today = qoDB::StateServices::LocalNow().Date();
        if (record && record->updateTime.Date() >= today) {
            Show(obj_GuildeMission.get(), true);
            // Group id 0 takes the hide path: the message and its arrow go, while the banner
            // object shown just above stays.
            OnGuidMissionMessage(0, false, BannerMission::GuideQuest);
        } else {
            Show(obj_GuildeMission.get(), false);
        }
        return SetGuideIcon();
    }
    // Cleared before the pick because the all-complete return below skips OnGuidMissionMessage,
    // and an old message would otherwise stay on screen.
    guideMission_dayCategory = guideMission_guideCategory = -1;
    Show(obj_GuideQuestMessage.get(), false);
    if (toggle_GuideMissionArrow.get()) Show(toggle_GuideMissionArrow->gameObject(), false);
    // Keep this call ahead of ShowGuideMission, which reads the mission records to make its pick.
    t->UpdateGuideMissionReceive(0);
    const GuidePick pick = ShowGuideMission();
    if (pick.isAllComplete) {
        Show(GuideMissionReddot.get(), false);
        return SetGuideIcon();
    }
    Show(obj_GuildeMission.get(), true);
    OnGuidMissionMessage(pick.missionGroupId, pick.isComplete, pick.missionType);
    SetGuideIcon();
}

void UIHud_Lobby::SetGuideIcon() {
    engine::ui::UITexture* icon = tex_GuideIcon.get();
    const qoTables* t = RPro::LT();
    if (!icon || !t) return;
    for (const GuideTextureInfo& info : guideTextureInfos) {
        if (info.missionCategory != t->GuideMissionCategory) continue;
        // A texture that fails to load leaves the current icon in place. The loop doesn't stop at
        // a match, so a later entry of the same category replaces an earlier one.
        if (engine::TexturePtr tex = UI::LoadTexture("icon", info.texFileName)) icon->mainTexture = tex;
    }
}

void UIHud_Lobby::OnClick_GuildToggle(GameObject* g) {
    // The clicked object's name decides the direction. Another name or a null object counts as
    // off, which sets the arrow toggle on and its Off partner off, so the two are always given
    // opposite values.
    const bool on = g && g->name() == "Toggle_GuideMessage_On";
    SetToggle(toggle_GuideMissionArrow.get(), !on);
    SetToggle(toggle_GuideMissionArrowOff.get(), on);
}

// ---- the chaptered quest -----------------------------------------------------------------------------

void UIHud_Lobby::SetMissionOfGod() {
    if (!ContentLocks::IsContentOpen(UC::MissionOfGod)) return;
    qoTables* t = RPro::LT();
    if (!t || !t->UserMissionOfGodData) return;
    const qoDB::UserQuestMission& quest = *t->UserMissionOfGodData;
    const MissionDataBase& db = MissionDataBase::I();
    // A chapter beyond the last one means the quest is finished: with a final chapter of 10,
    // chapter 11 hides the button. The event locks are laid out again after that change.
    if (db.MissionOfGodFinChapter() < quest.chapter) {
        if (LockComponent* lock = Locks.GetLockComponent(UC::MissionOfGod)) Show(lock->gameObject(), false);
        RepositionEventLocks();
        return;
    }
    // These are borrowed pointers into the user's quest list, which keeps ownership; they must not
    // outlive this call or a change to that list. The filter also ensures missionOfGodData is set,
    // which the lambdas below rely on.
    std::vector<const qoDB::UserQuestMissionData*> candidates;
    for (const auto& m : quest.uesrQuestMissionList)
        if (m && m->missionOfGodData && m->missionOfGodData->chapter == quest.chapter && !m->isReceiveReward)
            candidates.push_back(m.get());
    auto reached = [](const qoDB::UserQuestMissionData* m) { return m->missionCount >= m->missionOfGodData->count; };
    // Reached missions come first, and within each half the chapter-end row goes last; ties keep
    // list order. For A at 1 of 5, the end row at 0 of 1 and B at 3 of 3, the result is B, A, end
    // row.
    std::stable_sort(candidates.begin(), candidates.end(), [&](const auto* a, const auto* b) {
        if (reached(a) != reached(b)) return reached(a);
        return !a->missionOfGodData->chapterEnd && b->missionOfGodData->chapterEnd;
    });
    if (candidates.empty()) {
        SetToggle(toggle_MissionOfGodArrowOff.get(), true);
        Show(obj_MissionOfGodReceiveable.get(), false);
        return;
    }
    const qoDB::UserQuestMissionData& c = *candidates.front();
    const auto& row = *c.missionOfGodData;
    SetToggle(toggle_MissionOfGodArrow.get(), true);
    // An unreached chapter-end row gets to the front only when no ordinary mission of the chapter
    // is left to claim, so it counts as ready without looking at its own count.
    const bool ready = reached(&c) || row.chapterEnd;
    Show(obj_MissionOfGodReceiveable.get(), ready);
    Show(MIssionOfGodReddot.get(), ready);
    const auto god = db.GetMissionOfGodDataFromId(row.id);
    const std::string titleId = god ? god->titleId : std::string();
    const std::string text = row.chapterEnd ? qoLocalization::FormatOrText(qoLocalization::Get(titleId), row.chapter)
                                            : CFunc::GetMEnumString(static_cast<EUtil::MissionCategory>(row.type),
                                                                    titleId, row.param, row.count);
    if (label_MissionOfGodMessage.get())
        label_MissionOfGodMessage->set_text(
            CFunc::TextLengthOverCut(text, textMessageSize == 0 ? 20 : textMessageSize, ".."));
}

void UIHud_Lobby::OnClick_MissionOfGodToggle(GameObject* g) {
    // Works like the guide banner's toggle: a null or differently named object counts as off, and
    // the two arrows get opposite values.
    const bool on = g && g->name() == "Toggle_MissionOfGodMessage_On";
    SetToggle(toggle_MissionOfGodArrow.get(), !on);
    SetToggle(toggle_MissionOfGodArrowOff.get(), on);
}
