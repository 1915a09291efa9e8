// The battle client's development hooks: the AI's points for a touched unit or card, and the
// update request of the test shell.
#include <memory>

#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/client/TestMode.h"
#include "battle/rules/BattleContext.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleMessage.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameData.h"

namespace BattleClient {

using namespace BattleCommon;

namespace {

// The AI asked for its points, with its labels cleared and its log following the test switch
// (turned on mid-battle by the console); null without an AI or outside test mode.
BattleAIController* TestAi(BattleAIController* ai) {
    if (!TestMode::AiCommandLog || !ai || !ai->battleInfo || !ai->battleInfo->Data) return nullptr;
    if (ai->battleInfo->Data->Context) ai->battleInfo->Data->Context->AiCommandLog = true;
    if (ai->Overlay) ai->Overlay->ResetBlockPoint();
    return ai;
}

}  // namespace

void GameLogic_Client::TestShowBestUnitCommand(BattleUnitInfo& unit) {
    if (!unit.CurrentInfo || unit.CurrentInfo->TeamIndex != myTeam_) return;
    if (BattleAIController* ai = TestAi(AI())) ai->GetBestUnitCommand(unit, true);
}

void GameLogic_Client::TestShowBestSkillCommand(CardSkillInfo& card) {
    if (BattleAIController* ai = TestAi(AI())) ai->ShowTestBestSkillCommand(card, true);
}

void GameLogic_Client::SendUpdateGame_Test() {
    if (total_.Setup().IsFirstTutorial) Presenter().Hud("WaitAction_Battle_A_LastUnit_Destroy", "");
    auto message = std::make_shared<TS_UpdateGame>();
    message->MessageID = 1;
    message->UserID = total_.Setup().MyUserID;
    total_.SendBattleMessage(message);
}

}  // namespace BattleClient
