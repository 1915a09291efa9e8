/*
 * Builds a scripted player's run through the character stories: a guest login, a story battle, a
 * second look at the stories and the way back to the lobby. The run is a set of rules, each with a
 * condition or a target path, and they pass control to one another through one shared state object
 * that the conditions read and the click hooks change. Until unitsDone is set, the unit list rules
 * look for a new story's banner; after that the lobby menu may be used. Once a battle has
 * finished, a station counter leads through the story screen step by step, and the exit waits for
 * its last value. The state is reset when the script is built, so a script must not be built while
 * another one is running.
 */
#include "roads/CharStoryRoad.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "battle/scene/BattleScene.h"
#include "enums/SystemEnums.h"
#include "engine/host/SdkStandIn.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "screens/adventure/UIStorymodePopup.h"
#include "screens/arena/UIArenaRewardPopup.h"
#include "screens/formation/UIFormation.h"
#include "screens/guild/GuildUi.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/UIZoomPopup.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/adventure/StoryBadges.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/units/UIUnitList.h"
#include "screens/units/UnitPresentations.h"
#include "state/DungeonRecords.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialPopups.h"
#include "ui/framework/UINotice_Popup.h"
#include "roads/kit/RoadKit.h"

namespace RoadKit {
namespace {
// the character story road

struct CharStoryRoadState {
    bool exited = false;   // the story screen left after the battle
    bool refused = false;  // a notice answered after the battle (a refused end report)
    int32_t normalSeq = -1;  // the story's normal chapter when the screen was left
    size_t listed = 0;       // the stories the screen listed then
    // The unit list first: each unit's story tab looked at until one shows its new story's
    // banner, which is tapped; with none, the road goes in through the lobby's menu.
    bool unitsDone = false;
    // Index of the cell in the unit grid to be tried next. It moves past cells that cannot be used
    // while a target is worked out, and past a tapped cell at the moment of the click.
    int32_t unitsTried = 0;
    std::string banner;  // what the tapped banner read, or why none was tapped
    int32_t after = 0;   // the story screen's station after the battle (AfterStation)
};
// One function-local instance, shared by the rule lambdas, which therefore need no pointer to it.
// CharStoryRoad assigns a fresh value, so nothing carries over from an earlier run in the same
// process.
CharStoryRoadState& CharStoryRoadRun() {
    static CharStoryRoadState c;
    return c;
}

UIStorymodePopup* OpenStoryScreen() {
    return UIStorymodePopup::GetActive() ? UIStorymodePopup::GetInst() : nullptr;
}

// Null entries are left out. A mission of group 3 with count 1 and state 0 adds " 3 count 1 state
// 0".
std::string DailyMissionReport() {
    const qoTables* t = Tables();
    if (!t) return "daily missions: none";
    std::string out = "daily missions:";
    for (const auto& m : t->DailyMission)
        if (m)
            out += " " + std::to_string(m->groupId) + " count " + std::to_string(m->missionCount) + " state " +
                   std::to_string(static_cast<int32_t>(m->receiveReward));
    return out;
}

// Back on the stories after the battle: the challenge mode's chapters and the normal ones again,
// then the entry condition's unit read in its details and closed.
enum AfterStation : int32_t { kChallenge, kChallengeRead, kNormal, kNormalRead, kCondition, kConditionClose, kAfterDone };

// Returns the story screen when the run stands at the given station and nothing covers the screen,
// otherwise null. The station rules use it as their gate, so a message, the unit details or a
// reward popup holds the tour back without losing its place.
UIStorymodePopup* StoryIdleAfterBattle(int32_t station) {
    UIStorymodePopup* p = OpenStoryScreen();
    return p && CharStoryRoadRun().after == station && BattleScene::BattleSceneRoot::FinishedBattles() >= 1 && !MessageOpen() &&
                   !UIChInfoShowPopup::GetActive() && !RewardsShown()
               ? p
               : nullptr;
}

// Counts the active children of the grid, since rows switched off stay in it as children.
std::string ChaptersShown(const UIStorymodePopup& p) {
    int32_t rows = 0;
    if (engine::GameObject* grid = p.grid_Chapter.get())
        for (int32_t k = 0; k < grid->transform()->childCount(); ++k)
            rows += grid->transform()->GetChild(k)->gameObject()->activeSelf() ? 1 : 0;
    std::string shown = std::to_string(rows) + " chapter(s)";
    // The list scrolls to its selected row: read whether the row stands inside the clip.
    const UIListItem_Storymode* selected = p._selectStoryMode.get();
    const engine::ui::UIPanel* clip = p.sv_Chapter.get() ? p.sv_Chapter->panel() : nullptr;
    if (selected && clip) {
        // Corner 0 is a lower corner of the clip and corner 2 an upper one, so their y values
        // bound the visible band. Just the row's own position is tested, strictly between them: a
        // row whose position lies on the edge counts as out of view, even if part of it shows.
        const auto corners = clip->worldCorners();
        const float y = selected->transform()->position().y;
        shown += y > corners[0].y && y < corners[2].y ? ", the selected one in view" : ", the selected one out of view";
        const engine::GameObject* look = selected->label_NameSelect.get();
        shown += look && look->activeInHierarchy() ? " in its selected look" : " without its selected look";
    }
    return shown;
}

// Each station has a rule that fires at its number and then moves the counter on. The hooks are
// tied to their rules by name, so a rule's text has to be the same in both calls.
void AfterBattleRules(HeadlessScript::Script& s) {
    // Adds one, so the order of the AfterStation values is the order of the tour. A station
    // inserted in the enum without a rule of its own would stop the run there, and the exit would
    // never be offered.
    auto next = [] { ++CharStoryRoadRun().after; };
    s.rules.push_back(TouchWhen("stories: challenge mode", [] { return StoryIdleAfterBattle(kChallenge) != nullptr; },
                                "UIStorymodePopup/btn_ChallengeMode"));
    BeforeTouch(s, "stories: challenge mode", next);
    s.rules.push_back(TouchWhen("stories: normal mode", [] { return StoryIdleAfterBattle(kNormal) != nullptr; }, "UIStorymodePopup/btn_NormalMode"));
    BeforeTouch(s, "stories: normal mode", next);
    // The step's lambdas take k by value because they run long after this loop has ended.
    for (int32_t k : {kChallengeRead, kNormalRead})
        s.rules.push_back(StepWhen(k == kNormalRead ? "stories: the normal chapters read" : "stories: the challenge chapters read",
                                   [k] { return StoryIdleAfterBattle(k) != nullptr; }, [k, next] {
                                       // The screen is dereferenced without a check here; the
                                       // step's condition has just found it open.
                                       Say(std::string("charstory-road: the ") + (k == kNormalRead ? "normal" : "challenge") +
                                           " mode shows " + ChaptersShown(*OpenStoryScreen()));
                                       next();
                                   }));
    // The object can exist and still be hidden, so its place in the active hierarchy decides
    // whether there is something to touch.
    auto icon = [] {
        UIStorymodePopup* p = OpenStoryScreen();
        return p && p->obj_EnterConditionCharacter && p->obj_EnterConditionCharacter->activeInHierarchy();
    };
    s.rules.push_back(TouchWhen("stories: the entry condition's unit", [icon] { return StoryIdleAfterBattle(kCondition) != nullptr && icon(); },
                                "UIStorymodePopup/obj_NormalType/obj_EnterCondition/obj_EnterConditionCharacter/btn_EnterConditionIcon"));
    BeforeTouch(s, "stories: the entry condition's unit", next);
    // The counterpart of the touch above: at kCondition exactly one of the two conditions can
    // hold. Without an icon no details popup opens, so the station jumps from 4 straight to 6 and
    // leaves out kConditionClose, which would wait for that popup.
    s.rules.push_back(StepWhen("stories: no entry condition's unit", [icon] { return StoryIdleAfterBattle(kCondition) != nullptr && !icon(); }, [] {
        Say("charstory-road: the story shows no entry condition's unit");
        CharStoryRoadRun().after = kAfterDone;
    }));
    // The station is compared directly, because StoryIdleAfterBattle returns null while the
    // details popup is open, which is just when this rule has to fire.
    s.rules.push_back(TouchWhen("stories: close the unit's details", [] {
        return CharStoryRoadRun().after == kConditionClose && UIChInfoShowPopup::GetActive() && !MessageOpen();
    }, "UIChInfoShowPopup/btn_Exit"));
    // The name is read before the touch, while the popup that owns the label is still open.
    BeforeTouch(s, "stories: close the unit's details", [next] {
        Say("charstory-road: the entry condition's unit is \"" + LabelText(UIChInfoShowPopup::GetInst()->label_Name.get()) + "\"");
        next();
    });
}

}  // namespace

// From the lobby into the character stories, the first story's current chapter (a battle) into
// its formation with the story's own team and spells, the battle on auto, the end report, the
// result screen's exit back to the stories (asked for again, one chapter further) and back to the
// lobby. A refused end report shows its notice and leads to the lobby.
HeadlessScript::Script CharStoryRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "charstory-road";
    CharStoryRoadRun() = {};
    auto unitList = [] { return UIUnitListPopup::GetActive() ? UIUnitListPopup::GetInst() : nullptr; };
    HeadlessScript::Rule manager{"lobby: manager", {}, 1};
    // Here and in the targets below, "-" stands for nothing to touch at the moment.
    manager.target = [] {
        return InLobbyWithoutBattle() && !CharStoryRoadRun().unitsDone && !UIUnitList::GetActive() ? std::string("Btn_Manager/UnLock")
                                                                                                   : std::string("-");
    };
    HeadlessScript::Rule units{"hub: units", {}, 1};
    units.target = [unitList] {
        return UIUnitList::GetActive() && !unitList() && !CharStoryRoadRun().unitsDone ? std::string("UIUnitList/btn_Units")
                                                                                       : std::string("-");
    };
    // Again after a unit that cannot be chosen has put the list back on its info tab.
    HeadlessScript::Rule storyTab{"unit list: story tab", {}, 40};
    // Waits for the tab's content to be inactive, so an open story tab is not touched again.
    storyTab.target = [unitList] {
        UIUnitListPopup* p = unitList();
        return p && !CharStoryRoadRun().unitsDone && p->gStory && !p->gStory->activeSelf() && !MessageOpen()
                   ? std::string("UIUnitListPopup/Toggle_Story")
                   : std::string("-");
    };
    // The units in the list's order, one after the other, until the story tab shows a banner.
    HeadlessScript::Rule nextUnit{"unit list: the next unit", {}, 40};
    // Gives the path of the next held unit's cell. The tap itself is counted in beforeClick, so
    // working out the target several times before a click yields the same cell.
    nextUnit.target = [unitList] {
        UIUnitListPopup* p = unitList();
        auto& c = CharStoryRoadRun();
        if (!p || c.unitsDone || !p->gStory || !p->gStory->activeSelf() || MessageOpen()) return std::string("-");
        // A visible banner list ends the search at the unit now selected; the banner rule takes
        // over from here.
        if (p->grid_UnitStoryList && p->grid_UnitStoryList->activeInHierarchy()) return std::string("-");
        engine::Transform* grid = p->transform()->Find("obj_Line1/scrollView/grid_Units");
        // Only the units the player holds have stories to read; the others' cells are passed by.
        const qoTables* t = Tables();
        // With cells Unit_12 at level 0 and Unit_7 at level 3, the index goes from 0 to 1 and the
        // loop stops at Unit_7; the click then makes it 2. Names without the "Unit_" prefix are
        // passed by, and the number is read after those five characters. Without tables no unit is
        // found, so the loop runs to the end of the grid.
        while (grid && c.unitsTried < grid->childCount()) {
            const std::string name = grid->GetChild(c.unitsTried)->gameObject()->name();
            const auto unit = t && name.rfind("Unit_", 0) == 0 ? t->GetUnit(std::atoi(name.c_str() + 5)) : nullptr;
            if (unit && unit->Level >= 1) break;
            ++c.unitsTried;
        }
        // Setting unitsDone here silences the unit rules and at the same time opens the closing
        // rules and the lobby's menu entry. A missing grid ends the search in the same way as an
        // exhausted one.
        if (!grid || c.unitsTried >= grid->childCount()) {
            c.unitsDone = true;
            c.banner = "no unit of the list shows a new story";
            Say("charstory-road: " + c.banner);
            return std::string("-");
        }
        return "UIUnitListPopup/obj_Line1/scrollView/grid_Units/" + grid->GetChild(c.unitsTried)->gameObject()->name();
    };
    HeadlessScript::Rule bannerTap{"unit list: the new story's banner", {}, 1};
    bannerTap.target = [unitList] {
        UIUnitListPopup* p = unitList();
        auto& c = CharStoryRoadRun();
        if (!p || c.unitsDone || !p->grid_UnitStoryList || !p->grid_UnitStoryList->activeInHierarchy() || MessageOpen())
            return std::string("-");
        engine::Transform* grid = p->grid_UnitStoryList->transform();
        // Guards GetChild(0) below: the list can be active while it holds no row.
        if (grid->childCount() == 0) return std::string("-");
        return "UIUnitListPopup/gStory/grid_UnitStoryList/" + grid->GetChild(0)->gameObject()->name() + "/btn_Select";
    };
    // No banner: the unit screens are closed and the stories are entered from the lobby's menu.
    HeadlessScript::Rule listClose{"unit list: close", {}, 1};
    // unitsDone is also set when a banner is tapped, so the check for the story screen keeps this
    // rule quiet while the stories are open. Once they are left, a unit list that is still active
    // is closed by it too.
    listClose.target = [unitList] {
        return unitList() && CharStoryRoadRun().unitsDone && !OpenStoryScreen() ? std::string("UIUnitListPopup/btn_Exit")
                                                                                 : std::string("-");
    };
    // Waits until the list popup is gone, so the two screens close from the top down. The goal
    // needs this, as it is not met while UIUnitList is active.
    HeadlessScript::Rule hubClose{"unit hub: close", {}, 2};
    hubClose.target = [unitList] {
        return UIUnitList::GetActive() && !unitList() && CharStoryRoadRun().unitsDone && !OpenStoryScreen() && !MessageOpen()
                   ? std::string("UIUnitList/btn_Exit")
                   : std::string("-");
    };
    const auto enter = MoreMenuEntryRules(
        "character stories", [] { return CharStoryRoadRun().unitsDone && InLobbyWithoutBattle() && !OpenStoryScreen(); },
        "Btn_CharStory");
    HeadlessScript::Rule story{"stories: the first story", {}, 1};
    // Held to the time before the first finished battle, so the reopened screen is not sent back
    // to the first story.
    story.target = [] {
        return BattleScene::BattleSceneRoot::FinishedBattles() == 0
                   ? std::string("UIStorymodePopup/obj_Sole/grid_NormalListSole/Story_0/btn_Select")
                   : std::string("-");
    };
    // The story's current chapter is selected with it; its row is touched as the player would.
    HeadlessScript::Rule chapter{"stories: the current chapter", {}, 1};
    chapter.target = [] {
        UIStorymodePopup* p = OpenStoryScreen();
        if (!p || !p->_selectStoryList || !p->_selectStoryList->_data) return std::string("-");
        // NormalSeq counts from one and the row names from zero: chapter 3 is the row Chapter_2.
        const int32_t seq = p->_selectStoryList->_data->NormalSeq;
        return "UIStorymodePopup/sv_Chapter/grid_Chapter/Chapter_" + std::to_string(seq - 1) + "/btn_Select";
    };
    HeadlessScript::Rule go{"stories: enter", {}, 1};
    go.target = [] {
        UIStorymodePopup* p = OpenStoryScreen();
        // A chapter has to be selected before entering, and a finished battle blocks a second
        // entry.
        return p && p->_selectStoryMode && BattleScene::BattleSceneRoot::FinishedBattles() == 0
                   ? std::string("UIStorymodePopup/btn_Enter")
                   : std::string("-");
    };
    HeadlessScript::Rule spells{"formation: the story's own spells", {}, 1};
    // Waits for the story's own team and a filled deck, so the report does not describe a
    // formation that is still empty. The action below relies on this check when it uses the
    // instance unguarded.
    spells.when = [] {
        UIFormation* f = UIFormation::GetActive() ? UIFormation::GetInst() : nullptr;
        return f && f->IsSetCharacterStoryAiUnits() && !f->myFieldDeck.empty();
    };
    spells.act = [] {
        UIFormation* f = UIFormation::GetInst();
        std::string line = "charstory-road: formation with the story's team (" + std::to_string(f->myFieldDeck.size()) +
                           " units) and spells";
        // Skill 12 in position 2 at level 5 reads " 12@2 level 5"; entries without a slot are left
        // out.
        for (const auto& sp : f->CharStoryAiUserSkillList)
            if (sp && sp->Slot)
                line += " " + std::to_string(sp->Slot->SkillID) + "@" + std::to_string(sp->Slot->Pos) + " level " +
                        std::to_string(sp->Level);
        Say(line);
    };
    HeadlessScript::Rule exit{"stories: exit", {}, 1};
    // Held back until the station tour is over, since leaving earlier would close the screen the
    // remaining stations read.
    exit.target = [] {
        UIStorymodePopup* p = OpenStoryScreen();
        return p && BattleScene::BattleSceneRoot::FinishedBattles() >= 1 && CharStoryRoadRun().after >= kAfterDone
                   ? std::string("UIStorymodePopup/btn_Exit")
                   : std::string("-");
    };
    // Runs with the rule's name just before its click, so what the click will close or change can
    // still be read here. The names compared must match the rule names exactly, or the state stops
    // moving.
    s.beforeClick = [unitList](const std::string& rule) {
        auto& c = CharStoryRoadRun();
        if (rule == "unit list: the next unit") ++c.unitsTried;
        if (rule == "unit list: the new story's banner") {
            UIUnitListPopup* p = unitList();
            UIListItem_Storylist* row = p ? p->listitem_StoryList.get() : nullptr;
            const Notice_NewUnitStoryComponent* badge = p ? p->notice_NewUnitStory.get() : nullptr;
            // A missing object or one without a label gives an empty text, so the report line can
            // be built in either case.
            auto text = [](const engine::Ref<engine::GameObject>& go) {
                const auto* l = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
                return l ? l->text() : std::string();
            };
            c.banner = "unit " + std::to_string(p ? p->selectUnitID : 0) + " banner \"" +
                       (row ? text(row->label_Ch) : std::string()) + " / " + (row ? text(row->label_Name) : std::string()) +
                       "\", new-story badge " +
                       (badge && badge->gameObject()->activeInHierarchy() ? "shown" : "hidden");
            Say("charstory-road: the unit list's " + c.banner);
            // Stops the search, and with it this rule, so the banner is tapped once and no further
            // unit is tried.
            c.unitsDone = true;
        }
        // Notices confirmed before a battle has finished do not count; one confirmed afterwards
        // lets the goal be met without the stories having been reopened.
        if (rule == "notice: ok" && BattleScene::BattleSceneRoot::FinishedBattles() >= 1) CharStoryRoadRun().refused = true;
        if (rule != "stories: exit") return;
        CharStoryRoadRun().exited = true;
        UIStorymodePopup* p = OpenStoryScreen();
        if (!p) return;
        // Kept now because the goal's report is made in the lobby, when the story screen is
        // closed. With no story selected, normalSeq stays -1.
        CharStoryRoadRun().listed = p->_storyLists.size();
        if (p->_selectStoryList && p->_selectStoryList->_data)
            CharStoryRoadRun().normalSeq = p->_selectStoryList->_data->NormalSeq;
    };
    // The rules are copied into the script and their lambdas capture by value, so none of them
    // refers to this function's locals after it returns.
    s.rules.insert(s.rules.end(), {manager, units, storyTab, nextUnit, bannerTap, listClose, hubClose});
    s.rules.insert(s.rules.end(), enter.begin(), enter.end());
    s.rules.insert(s.rules.end(), {story, chapter, go, spells});
    const auto rest = FormationBattleResultRules();
    s.rules.insert(s.rules.end(), rest.begin(), rest.end());
    AfterBattleRules(s);
    s.rules.push_back(exit);
    // Standing in the lobby is not enough, as the run also passes through it before the battle.
    // The finished battle and one of the two flags tell the return apart, and both screens must be
    // closed.
    s.goal = [] {
        const auto& c = CharStoryRoadRun();
        return InLobby() && BattleScene::BattleSceneRoot::FinishedBattles() >= 1 && !OpenStoryScreen() &&
               !UIUnitList::GetActive() && (c.exited || c.refused);
    };
    s.goalText = "back in the lobby after the character story battle";
    // After a refused end report without an exit from the stories, this says "not reopened" in
    // place of the chapter and the story count, and still gives the missions and the unit list's
    // outcome.
    s.goalReport = [] {
        const auto& c = CharStoryRoadRun();
        return LobbyReport() + "; character story: " +
               (c.exited ? "reopened at normal chapter " + std::to_string(c.normalSeq) + " with " +
                                 std::to_string(c.listed) + " stories listed"
                           : std::string("not reopened")) +
               "; " + DailyMissionReport() + "; unit list: " + c.banner;
    };
    return s;
}

}  // namespace RoadKit
