#include "roads/CollectionRoad.h"

#include <cstdint>
#include <string>

#include "battle/scene/BattleScene.h"
#include "enums/UiEnums.h"
#include "roads/kit/RoadKit.h"
#include "screens/collection/UICollectionPopup.h"
#include "screens/formation/UIFormation.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "ui/framework/UILoadingPopup.h"

namespace RoadKit {

namespace {

struct CollectionRoadState {
    int32_t groupId = 0, seq = 0;  // the battle entry fought
    int32_t opened = 0;            // the times the collections were seen open (once per opening)
    bool wasOpen = false;
    bool closed = false;           // closed after the battle
    std::string reopened;          // what the reopened screen showed of the collection and the entry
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
    HeadlessScript::Rule close = TouchWhen(
        "collections: close",
        [] { return CollectionIdle() && FinishedBattles() >= 1; },
        "UICollectionPopup/btn_Exit");
    s.beforeClick = [](const std::string& rule) {
        auto& run = CollectionRoadRun();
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
    s.rules.push_back(close);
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
