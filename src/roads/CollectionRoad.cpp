#include "roads/CollectionRoad.h"

#include <cstdint>
#include <string>

#include "battle/scene/BattleScene.h"
#include "enums/UiEnums.h"
#include "roads/kit/RoadKit.h"
#include "screens/collection/UICollectionPopup.h"
#include "screens/formation/UIFormation.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "data/qoLocalization.h"
#include "ui/framework/UILoadingPopup.h"

namespace RoadKit {

namespace {

struct CollectionRoadState {
    int32_t groupId = 0, seq = 0;  // the battle entry fought
    int32_t opened = 0;            // the times the collections were seen open (once per opening)
    bool wasOpen = false;
    bool closed = false;           // closed after the battle
    std::string reopened;          // what the reopened screen showed of the collection and the entry
    // After the battle: another collection of the left list shown and read, then the first again.
    int32_t home = -1, other = -1;  // the left rows' places
    bool otherAsked = false, otherRead = false, homeAsked = false;
};
CollectionRoadState& CollectionRoadRun() {
    static CollectionRoadState c;
    return c;
}

UICollectionPopup* CollectionScreen() {
    return UICollectionPopup::GetActive() ? UICollectionPopup::GetInst() : nullptr;
}

bool CollectionIdle() {
    return CollectionScreen() && !UIFormation::GetActive() && !MessageOpen() && !UILoadingPopup::GetActive();
}

int32_t FinishedBattles() {
    return BattleScene::BattleSceneRoot::FinishedBattles();
}

// The first row of the shown collection that offers a battle, -1 when none does.
int32_t BattleRow() {
    UICollectionPopup* p = CollectionScreen();
    if (!p) return -1;
    const auto& rows = p->Rows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && rows[i]->entry && rows[i]->ShownButton() == "battle") return static_cast<int32_t>(i);
    return -1;
}

// The shown collection and the fought entry's row, as the reopened screen draws them.
std::string ReopenedReport() {
    UICollectionPopup* p = CollectionScreen();
    if (!p || !p->SelectInfo) return "no collection shown";
    const auto& c = *p->SelectInfo;
    std::string out = "collection " + std::to_string(c.Data.ID) + " shown, " + std::to_string(c.ClearCount()) + "/" +
                      std::to_string(c.TotalCount()) + " cleared";
    const auto& run = CollectionRoadRun();
    for (const auto& row : p->Rows())
        if (row && row->entry && row->entry->Data.GroupID == run.groupId && row->entry->Data.Seq == run.seq)
            out += ", entry " + std::to_string(run.groupId) + "/" + std::to_string(run.seq) +
                   (row->entry->IsClear ? " cleared" : " not cleared") + " (" + row->ShownButton() + ")";
    return out;
}

// The place of the left list's shown collection, -1 when none; with `other`, the first row not shown.
int32_t LeftRow(bool other) {
    UICollectionPopup* p = CollectionScreen();
    if (!p) return -1;
    for (size_t i = 0; i < p->Infos.size(); ++i)
        if ((p->Infos[i] == p->SelectInfo) != other) return static_cast<int32_t>(i);
    return -1;
}

// What the shown collection lists: its title, progress and each entry with its button.
std::string ShownCollection() {
    UICollectionPopup* p = CollectionScreen();
    if (!p || !p->SelectInfo) return "no collection shown";
    const auto& c = *p->SelectInfo;
    std::string out = "\"" + qoLocalization::Get(c.Data.Title) + "\" " + std::to_string(c.ClearCount()) + "/" +
                      std::to_string(c.TotalCount()) + (c.AllClear() ? " all cleared" : "");
    std::string rows;
    for (const auto& row : p->Rows())
        if (row && row->entry) rows += " [" + LabelText(row->label_Title.get()) + ": " + row->ShownButton() + "]";
    return out + (rows.empty() ? std::string(", no entry listed") : "," + rows);
}

}  // namespace

HeadlessScript::Script CollectionRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "collection-road";
    CollectionRoadRun() = {};
    const auto enter =
        MoreMenuEntryRules("collections", [] { return InLobbyWithoutBattle() && !CollectionScreen(); }, "Btn_Collection");
    HeadlessScript::Rule battle = TouchWhen(
        "collections: the battle entry", [] { return CollectionIdle() && FinishedBattles() == 0 && BattleRow() >= 0; },
        [] { return "UICollectionPopup/sv_R/grid_R/ListItem_Collection_R_" + std::to_string(BattleRow()) + "/btn_Battle"; });
    // Marks each opening and closing of the screen; the second opening is the lobby step's after the battle.
    HeadlessScript::Rule seen = StepWhen(
        "collections: seen", [] { return (CollectionScreen() != nullptr) != CollectionRoadRun().wasOpen; },
        [] {
            auto& run = CollectionRoadRun();
            run.wasOpen = !run.wasOpen;
            if (run.wasOpen) ++run.opened;
        },
        6);
    // After the battle, another collection of the left list is shown by its row and read, then the
    // first one again; with a single collection the road says so.
    HeadlessScript::Rule other = TouchWhen(
        "collections: another collection", [] { return CollectionIdle() && FinishedBattles() >= 1 && !CollectionRoadRun().otherAsked; },
        []() -> std::string {
            auto& run = CollectionRoadRun();
            run.home = LeftRow(false);
            run.other = LeftRow(true);
            if (run.other < 0) {
                run.otherAsked = run.otherRead = run.homeAsked = true;
                Say("collection-road: the left list holds no other collection");
                return "-";
            }
            return "UICollectionPopup/grid_L/ListItem_Collection_L_" + std::to_string(run.other);
        });
    HeadlessScript::Rule otherRead = StepWhen(
        "collections: the other collection's entries", [] {
            const auto& run = CollectionRoadRun();
            return CollectionIdle() && run.otherAsked && !run.otherRead && LeftRow(false) == run.other;
        },
        [] {
            CollectionRoadRun().otherRead = true;
            Say("collection-road: collection " + std::to_string(CollectionRoadRun().other + 1) + " shows " + ShownCollection());
        });
    HeadlessScript::Rule home = TouchWhen(
        "collections: the first collection again", [] {
            const auto& run = CollectionRoadRun();
            return CollectionIdle() && run.otherRead && !run.homeAsked && run.home >= 0;
        },
        [] { return "UICollectionPopup/grid_L/ListItem_Collection_L_" + std::to_string(CollectionRoadRun().home); });
    HeadlessScript::Rule close = TouchWhen(
        "collections: close",
        [] {
            const auto& run = CollectionRoadRun();
            return CollectionIdle() && FinishedBattles() >= 1 && run.homeAsked && (run.home < 0 || LeftRow(false) == run.home);
        },
        "UICollectionPopup/btn_Exit");
    s.beforeClick = [](const std::string& rule) {
        auto& run = CollectionRoadRun();
        if (rule == "collections: another collection") run.otherAsked = true;
        if (rule == "collections: the first collection again") run.homeAsked = true;
        if (rule == "collections: close") {
            run.closed = true;
            run.reopened = ReopenedReport();
            Say("collection-road: reopened, " + run.reopened);
        }
        if (rule != "collections: the battle entry") return;
        UICollectionPopup* p = CollectionScreen();
        const int32_t i = BattleRow();
        if (!p || i < 0) return;
        const auto& e = p->Rows()[static_cast<size_t>(i)]->entry->Data;
        run.groupId = e.GroupID;
        run.seq = e.Seq;
        Say("collection-road: battle entry " + std::to_string(e.GroupID) + "/" + std::to_string(e.Seq) + ", enemy " +
            std::to_string(e.AiMonsterID));
    };
    s.rules.insert(s.rules.end(), enter.begin(), enter.end());
    s.rules.insert(s.rules.end(), {seen, battle});
    const auto rest = FormationBattleResultRules();
    s.rules.insert(s.rules.end(), rest.begin(), rest.end());
    s.rules.insert(s.rules.end(), {other, otherRead, home, close});
    s.goal = [] {
        return InLobby() && FinishedBattles() >= 1 && !CollectionScreen() && CollectionRoadRun().closed;
    };
    s.goalText = "back in the lobby after the collection battle and the collections it reopened";
    s.goalReport = [] {
        const auto& run = CollectionRoadRun();
        return LobbyReport() + "; collections opened " + std::to_string(run.opened) + " times; after the battle: " +
               (run.reopened.empty() ? std::string("not reopened") : run.reopened);
    };
    return s;
}

}  // namespace RoadKit
