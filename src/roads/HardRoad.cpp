#include "roads/HardRoad.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "battle/board/UICutScene_Storymode.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/UILabel.h"
#include "enums/SystemEnums.h"
#include "engine/GameObject.h"
#include "engine/host/SdkStandIn.h"
#include "screens/adventure/UIWorldMap.h"
#include "screens/adventure/WorldMapWidgets.h"
#include "screens/arena/UIArenaRewardPopup.h"
#include "screens/formation/UIFormation.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UIZoomPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "screens/units/UnitPresentations.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialPopups.h"
#include "ui/framework/UINotice_Popup.h"
#include "state/StageClearRecords.h"
#include "roads/kit/RoadKit.h"

namespace RoadKit {
namespace {
// the hard story road

UIWorldMap* HardWorldMap() {
    UIWorldMap* m = UIWorldMap::GetActive() ? UIWorldMap::GetInst() : nullptr;
    return m && !m->isNormalMode && m->storyHardKingdomData ? m : nullptr;
}

// A button no screen has: the step waits.
constexpr const char* kHardRoadNoTarget = "hard-road: not now";

struct HardRoadState {
    int32_t stage = 0;  // the hard stage fought
    int32_t starReward = 0;  // the seq of the star reward claimed (0: none)
};
HardRoadState& HardRoadRun() {
    static HardRoadState h;
    return h;
}

// What the open hard record says of a stage: "cleared, N stars", "open", "not open" or "absent".
std::string HardStageState(const UIWorldMap& m, int32_t stage) {
    for (const auto& st : m.storyHardKingdomData->storyHardInfoStages) {
        if (!st || st->id != stage) continue;
        if (st->status == EUtil::HardModeStageStatus::Finish) return "cleared, " + std::to_string(st->score) + " stars";
        return st->status == EUtil::HardModeStageStatus::NotOpen ? "not open" : "open";
    }
    return "absent";
}

// The slot of the star bar whose reward is claimable now (its index); none when none is.
std::optional<size_t> ClaimableStarReward(const UIWorldMap& m) {
    if (!m.HardModeReward) return std::nullopt;
    const auto& slots = m.HardModeReward->rewardItems;
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].obj_Notice && slots[i].obj_Notice->activeInHierarchy()) return i;
    return std::nullopt;
}

// The claim is answered: the record names the reward received and its popup is put away.
bool StarRewardSettled(const UIWorldMap& m) {
    const int32_t seq = HardRoadRun().starReward;
    if (UIStoreResultPopup::GetActive()) return false;
    if (seq == 0) return !ClaimableStarReward(m);
    const auto& seqs = m.storyHardKingdomData->storyHardInfoReward.seqs;
    return std::find(seqs.begin(), seqs.end(), seq) != seqs.end();
}

}  // namespace

// From the lobby's map button into the world map, its hard mode (whose record the server sends),
// the hard frontier's start through its formation, the battle on auto, the result screen back to
// the lobby and the map button again, which opens hard mode on the stage just fought, now cleared;
// a star reward the chapter's stars reach is claimed there.
HeadlessScript::Script HardRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "hard-road";
    // Once on the way in and once after the battle: only from the lobby itself.
    HeadlessScript::Rule mapOpen{"lobby: adventure", {}, 2};
    mapOpen.target = [] {
        return InLobby() && !UIFormation::GetActive() && !UIWorldMap::GetActive() ? std::string("UILobby/Btn_MapOpen")
                                                                                  : std::string(kHardRoadNoTarget);
    };
    HeadlessScript::Rule hard{"world map: hard mode", {}, 1};
    hard.target = [] {
        UIWorldMap* m = UIWorldMap::GetActive() ? UIWorldMap::GetInst() : nullptr;
        return m && m->isNormalMode ? std::string("UIWorldMap/obj_HardModeToggles/toggle_Hard") : std::string(kHardRoadNoTarget);
    };
    HeadlessScript::Rule ready{"hard stage: start", {}, 1};
    ready.target = [] {
        return HardWorldMap() ? std::string("UIWorldMap/obj_StagePopup/obj_ReadyBtn") : std::string(kHardRoadNoTarget);
    };
    s.beforeClick = [](const std::string& rule) {
        if (rule == "hard mode: star reward")
            if (UIWorldMap* m = HardWorldMap())
                if (const auto slot = ClaimableStarReward(*m))
                    HardRoadRun().starReward = m->HardModeReward->rewardItems[*slot].seq;
        if (rule != "hard stage: start") return;
        if (UIWorldMap* m = HardWorldMap()) {
            HardRoadRun().stage = m->selectStoryPveId;
            Say("hard-road: hard stage " + std::to_string(m->selectStoryPveId));
        }
    };
    // Back in hard mode after the battle, a star reward the chapter's stars reach is claimed and
    // its rewards put away.
    HeadlessScript::Rule star{"hard mode: star reward", {}, 1};
    star.target = [] {
        UIWorldMap* m = HardWorldMap();
        const auto slot = m && HardRoadRun().stage > 0 && BackAfterBattle(true) ? ClaimableStarReward(*m) : std::nullopt;
        return slot ? "UIWorldMap/HardModeReward/RewardItem_" + std::to_string(*slot) + "/obj_Notice"
                    : std::string(kHardRoadNoTarget);
    };
    HeadlessScript::Rule starRewards{"star reward: rewards", {}, 1};
    starRewards.target = [] {
        return HardWorldMap() && RewardsShown() ? std::string("UIStoreResultPopup/btn_Close")
                                                : std::string(kHardRoadNoTarget);
    };
    s.rules.insert(s.rules.end(), {mapOpen, hard, ready, star, starRewards});
    auto rest = FormationBattleResultRules();
    // A hard stage's start button shows the tickets it takes.
    for (HeadlessScript::Rule& r : rest)
        if (r.name == "formation: start") r.targets.push_back("UIFormation/Btn_Start_Ticket");
    s.rules.insert(s.rules.end(), rest.begin(), rest.end());
    // A stage's conversation over the board: each line read once it is all shown, then the next.
    HeadlessScript::Rule talkShown{"battle: a conversation shows", {}, 1};
    talkShown.when = [] {
        const BattleClient::Board::UICutScene_Storymode* talk = BattleClient::Board::UICutScene_Storymode::s_inst;
        return BattleClient::Board::UICutScene_Storymode::GetActive() && talk->IsProcessing() && talk->donePrinting;
    };
    talkShown.act = [] {
        engine::render::Screenshots::CaptureNow("battle: conversation");
        const BattleClient::Board::UICutScene_Storymode* talk = BattleClient::Board::UICutScene_Storymode::s_inst;
        Say("hard-road: conversation \"" + (talk->lbl_Dialogue ? talk->lbl_Dialogue->text() : std::string()) + "\"");
    };
    HeadlessScript::Rule talkNext{"battle: conversation next", {"UICutScene_Storymode/BtnNext"}, 20};
    s.rules.insert(s.rules.end(), {talkShown, talkNext});
    s.goal = [] {
        UIWorldMap* m = HardWorldMap();
        return BackAfterBattle(m != nullptr) && HardRoadRun().stage > 0 && StarRewardSettled(*m);
    };
    s.goalText = "back in the world map's hard mode after the battle";
    s.goalReport = [] {
        UIWorldMap* m = HardWorldMap();
        if (!m) return std::string("hard mode: no record");
        const int32_t stage = HardRoadRun().stage;
        const auto& stars = m->storyHardKingdomData->storyHardInfoReward;
        std::string received;
        for (int32_t seq : stars.seqs) received += (received.empty() ? "" : " ") + std::to_string(seq);
        return "hard mode: chapter " + std::to_string(m->storyHardKingdomData->kingdom) + ", stage " +
               std::to_string(stage) + " " + HardStageState(*m, stage) + ", frontier " +
               std::to_string(m->storyHardKingdomData->selectStageId) + ", stars " +
               std::to_string(stars.storyHardCount.total) + ", star rewards received [" + received + "]" +
               (HardRoadRun().starReward ? ", " + std::to_string(HardRoadRun().starReward) + " claimed now" : "");
    };
    return s;
}

}  // namespace RoadKit
