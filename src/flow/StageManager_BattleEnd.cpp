// The stage manager's side of a finished battle: the battle screen cleaned up, the result screen
// opened once, the battle controller torn down, and the story scenes of a battle's start and end.
#include "flow/StageManager_BattleEnd.h"

#include <string>

#include "battle/client/ActionController.h"
#include "battle/client/BattlePresenter.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/board/BossSkillSetComponent.h"
#include "battle/board/BoardModels.h"
#include "battle/board/BoardPresenter.h"
#include "battle/board/BoardTouch.h"
#include "battle/hud/UIBattleEnemyLeader.h"
#include "battle/hud/UIBattleOption.h"
#include "battle/hud/UIBattlePause.h"
#include "battle/hud/UIGuide.h"
#include "battle/hud/UI_Battle.h"
#include "battle/scene/BattleScene.h"
#include "core/CFunc.h"
#include "core/CFunc_HandOver.h"
#include "core/LocalSettingKeys.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "enums/UiEnums.h"
#include "data/CData.h"
#include "diagnostics/Debug.h"
#include "battle/client/TestMode.h"
#include "core/TovGameOption.h"
#include "net/ContentRequests.h"
#include "ui/widgets/ContentLocks.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/RPro.h"
#include "state/StageClearRecords.h"
#include "state/qoTables.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UI.h"
#include "tutorial/TutorialController.h"

namespace {

// Null without player state or without a stored battle. The pointer is borrowed from the player's
// tables and must not be kept past the point where a new descriptor is stored.
qoDB::BattleBeginInfo* Descriptor() {
    qoTables* t = RPro::LT();
    return t ? t->BattleBeginInfo.get() : nullptr;
}

// A hook that was never set counts as no tutorial.
bool IsTutorial() {
    const auto& h = StageManager::hooks().isTutorial;
    return h && h();
}

// The last argument handed to the story player: a start scene passes this value, an end scene the
// one below.
constexpr int kEndActionNone = 100;
constexpr int kEndActionCustomBattleEnd = 60;

}  // namespace

// sCom may be null, as when ResetBattleZone ends a battle: the training flag is then left alone
// and the result step receives the null record.
void StageManager::BattleComplete(std::shared_ptr<qoDB::StageCompleteInfo> sCom, std::shared_ptr<SocketJSONObject> items) {
    const qoDB::BattleBeginInfo* d = Descriptor();
    // Nothing of the battle's input or panels outlives it: a drag, the idle guide, the pause
    // panel, the boss panel and the emoticons shown.
    BattleClient::Board::UnitDragDrop::PickCancel();
    BattleClient::Board::UnitDragDropSkill::LastDragCancel();
    // Each panel is looked up and tested on its own, so a screen that lacks one still gets the
    // rest of the cleanup.
    if (BattleClient::UI_Battle* root = BattleClient::UI_Battle::GetInst())
        if (BattleClient::UIGuide* guide = root->UIGuidePanel.get()) guide->SetStop(true);
    if (BattleClient::UIBattlePause::GetActive()) BattleClient::UIBattlePause::SetActive(false);
    if (BattleClient::UIBattleOption* bar = BattleClient::UIBattleOption::GetInst()) {
        if (auto* boss = bar->BossSkillSetCom.get()) boss->DisableUI();
        bar->ClearEmoticon();
    }
    if (::UIBattleEnemyLeader* leader = ::UIBattleEnemyLeader::GetInst())
        leader->ClearEmoticon();
    // Written only for a won training battle; a loss or a missing record leaves the saved value as
    // it was.
    if (sCom && d && d->GameMode == GameMode::Training && sCom->GameDecisionType == EUtil::GameResult::Win)
        CFunc::SetLocalMemoryInt(LocalSettingKeys::TrainingStart, 1);
    // The panels above are reached through their live instances, so they are cleaned before the
    // battle screen is switched off.
    BattleClient::UI_Battle::UIOff();
    if (UI* ui = UI::Inst()) ui->DeleteChild();
    // A running tutorial hears of the end before the result screen opens.
    Tutorial::TutorialController::NextWaitSequence(Tutorial::WaitAction::BattleEnd);
    // The units and blocks drop what they made for the battle: a pending death-effect removal,
    // their states, the buff block's light.
    if (BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current())
        if (BattleClient::Board::BattleUIComponentController* registry = board->Registry()) {
            for (auto& [id, unit] : registry->Units)
                if (unit) unit->GameEndClearObject();
            for (auto& [id, block] : registry->Blocks)
                if (block) block->GameEnd_RemoveAbStateAll();
        }
    // A replay leaves only here, after the full cleanup, and opens no result screen. Moving this
    // test up would leave its panels and unit states behind.
    if (d && d->IsReplay()) return;
    BattleResultOpen(std::move(sCom), std::move(items));
}

void StageClear(bool isWin, int32_t isPerfact, bool& isBonus, bool& isFirst, int32_t stageID,
                int32_t nextStageID, std::vector<std::shared_ptr<qoDB::Stage>>& stages) {
    // Both outputs are set before the loss test, so a caller reads defined values after a lost
    // battle too.
    isBonus = false;
    isFirst = false;
    if (!isWin) return;
    auto find = [&]() -> qoDB::Stage* {
        for (const auto& s : stages)
            if (s && s->StageID == stageID) return s.get();
        return nullptr;
    };
    auto add = [&] {
        auto record = std::make_shared<qoDB::Stage>();
        record->StageID = stageID;
        stages.push_back(record);
        return record.get();
    };
    // With stageID 12 and nextStageID 12 the win is a first clear and a record for 12 is appended;
    // with nextStageID 15 it is a repeat and only the score can change.
    if (stageID == nextStageID) {
        isFirst = true;
        add();
    }
    qoDB::Stage* record = find();
    if (!record) record = add();
    // The score never falls: a stored 2 becomes 3 after a win worth 3, and a later win worth 1
    // leaves it at 3.
    if (record->Score < isPerfact) record->Score = isPerfact;
}

// The second argument, the items, is not used. Without a descriptor the result is opened as a
// non-PvP one.
void StageManager::BattleResultOpen(std::shared_ptr<qoDB::StageCompleteInfo> sCom, std::shared_ptr<SocketJSONObject>) {
    const qoDB::BattleBeginInfo* d = Descriptor();
    const bool isPVP = d && CFunc::IsPvp(d->GameMode);
    if (screenSteps().openBattleResult)
        screenSteps().openBattleResult(std::move(sCom), isPVP);
    else
        Debug::LogError("StageManager.BattleResultOpen: no result screen step is set");
}

// Does nothing without a game logic. The logic is cleared first, and only then does the scene root
// release the battle.
void StageManager::ClearGameLogic() {
    BattleClient::GameLogic_Total* total = BattleClient::GameLogic_Total::Current();
    if (!total) return;
    total->ClearGameLogicTotal();
    if (BattleScene::BattleSceneRoot* root = BattleScene::BattleSceneRoot::Current()) root->ReleaseBattle();
}

// Ends a running battle from outside, and only in a BattleZone scene; battles entered as
// FreeBattleZone are left alone. The client is stopped and marked ended before the screen is
// cleaned, and the logic goes last.
void StageManager::ResetBattleZone() {
    if (currentSceneType != EUtil::SceneType::BattleZone) return;
    BattleClient::GameLogic_Total* total = BattleClient::GameLogic_Total::Current();
    if (!total) return;
    if (auto* client = total->Client()) {
        client->ActionController().CustomStop(true);
        client->IsGameEndC = true;
    }
    BattleScene::DestroySceneEffects();
    // With no completion record this still runs the whole cleanup and, unless the battle is a
    // replay, the result step.
    BattleComplete(nullptr);
    ClearGameLogic();
}

namespace {

// The scene key after the development override (used once).
std::string CutSceneKey(const qoDB::ExtraBattleInfo& extra, bool bStart, bool consume) {
    // The override stands in for start and end scenes alike. IsPlayBattleCutScene asks without
    // consuming it, so that PlayBattleCutScene still finds it afterwards.
    if (!TestMode::StoryCutScene.empty()) {
        std::string key = TestMode::StoryCutScene;
        if (consume) TestMode::StoryCutScene.clear();
        return key;
    }
    const auto& key = bStart ? extra.StartCutScene : extra.EndCutScene;
    return key.value_or(std::string());
}

bool CutSceneOptionOn() {
    const TovGameOption* option = TovGameOption::Inst();
    // A missing option object counts as scenes switched on.
    return !option || option->PlayBattleCutScene;
}

// A story stage whose scenes the player chose to skip.
bool StorySkipped(const qoDB::BattleBeginInfo& d) {
    return d.GameMode == GameMode::StoryPvE && ContentLocks::IsContentOpen(EUtil::UserContents::ScenarioSkip) &&
           CFunc::GetLocalMemoryBool(LocalSettingKeys::StoryCutSceneShow, false);
}

}  // namespace

// A true here is not a promise that the scene plays: the saved skip mark of the single scene and
// the link to the story player are tested only by PlayBattleCutScene.
bool StageManager::IsPlayBattleCutScene(bool bStart) {
    const qoDB::BattleBeginInfo* d = Descriptor();
    if (!CutSceneOptionOn() || !d || !d->ExtraBattleInfo) return false;
    if (StorySkipped(*d)) return false;
    return !CutSceneKey(*d->ExtraBattleInfo, bStart, false).empty();
}

bool StageManager::IsStartCutSceneSkipped() {
    const qoDB::BattleBeginInfo* d = Descriptor();
    if (!d || !d->ExtraBattleInfo) return false;
    // Reads the descriptor's own start scene, not the development override. An empty key cannot
    // carry a skip mark, but the story-wide skip still counts.
    const std::string key = d->ExtraBattleInfo->StartCutScene.value_or(std::string());
    return (!key.empty() && CFunc::GetCutSceneSkipLocalSave(key)) || StorySkipped(*d);
}

bool StageManager::PlayBattleCutScene(bool bStart) {
    const qoDB::BattleBeginInfo* d = Descriptor();
    if (!CutSceneOptionOn() || !d || !d->ExtraBattleInfo) return false;
    // The override is used up here, even when one of the checks below then keeps the scene from
    // playing.
    const std::string key = CutSceneKey(*d->ExtraBattleInfo, bStart, true);
    if (key.empty()) return false;
    // The saved skip mark is ignored in a tutorial and in CharacterPve, so a scene skipped once
    // plays there again.
    if (!IsTutorial() && d->GameMode != GameMode::CharacterPve && CFunc::GetCutSceneSkipLocalSave(key)) return false;
    if (StorySkipped(*d)) return false;
    const auto& play = BattleEndLinks::Get().playConversation;
    if (!play) {
        Debug::LogWarning("StageManager.PlayBattleCutScene: no story player is linked; scene " + key +
                          " is not played");
        return false;
    }
    const auto& extra = *d->ExtraBattleInfo;
    // Only a start scene carries the title and episode keys, empty when absent; the two branches
    // also differ in the end action.
    if (bStart)
        play(key, extra.TitleKey.value_or(""), extra.EpKey.value_or(""), kEndActionNone);
    else
        play(key, "", "", kEndActionCustomBattleEnd);
    return true;
}

void StageManager::SetStoryAfter() {
    PopupManager* popups = PopupManager::Live();
    if (popups) popups->PopupOpen(false);
    // Asked after PopupOpen has had its turn: the sweep flag stays set while another popup waits,
    // and falls when none does or when there is no popup manager.
    if (!popups || !popups->IsToOpenPopup()) CFunc::HandOver.IsSweepAfter = false;
}

void StageManager::ResetBattleInfo() {
    // Only the mode is reset. The descriptor itself stays stored, so pointers to it remain valid
    // and its other fields can still be read.
    if (qoDB::BattleBeginInfo* d = Descriptor()) d->GameMode = GameMode::None;
    if (qoTables* t = RPro::LT(); t && t->BattleGameInfo) t->BattleGameInfo->GameMode = GameMode::None;
}
