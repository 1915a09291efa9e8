// The development console's view of the running turn battle (ShellCommand::Hooks.turnBattle):
// its cheats go to the battle's own rules copy on the device, the AI switch and the test win to
// the battle client, the card and point displays to the battle HUD.
#include <memory>
#include <stdexcept>

#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/hud/UIBattleCardSkill.h"
#include "battle/hud/UIHud_Battle.h"
#include "battle/hud/UI_Battle.h"
#include "battle/rules/BattleBlockInfo.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameLogic_Server.h"
#include "battle/scene/BattleScene.h"
#include "core/CFunc_SceneAnchors.h"
#include "diagnostics/ShellSeams.h"
#include "engine/GameObject.h"

namespace BattleScene {

namespace {

using BattleClient::GameLogic_Total;
using BattleCommon::TeamIndex;

TeamIndex TeamOf(ShellTeam team) {
    return team == ShellTeam::Mine ? TeamIndex::First : TeamIndex::Second;
}

class ShellBattle : public ShellTurnBattle {
public:
    void SetUnitsHp(int32_t hp) override { Rules().Test_SetUnitsHp(hp); }
    void SetUnitsAp(int32_t ap) override { Rules().Test_SetUnitsAp(ap); }
    void SetBlockUnitAp(int32_t ap, int32_t block) override { Rules().Test_SetBlockUnitAp(ap, block); }
    void Test_ActionSkill(ShellTeam team, int32_t skillId, int32_t grade, int32_t block) override {
        Rules().Test_ActionSkill(TeamOf(team), skillId, grade, block);
    }
    void Test_ActionUnitSkill(ShellTeam team, int32_t skillId) override {
        Rules().Test_ActionUnitSkill(TeamOf(team), skillId);
    }
    void Test_UnitSkillCount(ShellTeam team, int32_t count) override {
        Rules().Test_UnitSkillCount(TeamOf(team), count);
    }
    void Test_UnitMove(int32_t fromBlock, int32_t toBlock) override {
        BattleCommon::GameLogic_Server& rules = Rules();
        BattleCommon::BattleBlockInfo* block = rules.BattleData().GetBlockInfo(fromBlock);
        BattleCommon::BattleUnitInfo* unit = block ? block->OnUnit() : nullptr;
        if (!unit) return;  // an empty block moves nothing
        rules.Test_UnitMove(unit->OriginID, toBlock);
    }
    void SetAiAutoEnd(bool on) override {
        if (BattleCommon::BattleAIController* ai = Client().AI()) ai->aiAutoEnd = on;
    }
    void ResetSkillCards() override {
        BattleClient::UI_Battle* hud = BattleClient::UI_Battle::Inst();
        if (hud && hud->UIBattleCardSkillPanel) hud->UIBattleCardSkillPanel->ResetSkillCard(0, true);
    }
    bool IsIntroTutorial() const override {
        GameLogic_Total* total = GameLogic_Total::Current();
        return total && total->Setup().IsFirstTutorial;
    }
    void SendGameEnd_Test() override { Client().SendGameEnd_Test(); }
    bool TestCommandPointOn() override {
        // The labels hang under the battle HUD's own node; the AI marks them through the HUD.
        engine::GameObject* hud = CFunc::Scene.UIHUD.get();
        UIHud_Battle* nodes = hud ? hud->GetComponent<UIHud_Battle>() : nullptr;
        if (!nodes) return false;
        nodes->TestCommandPointOn();
        if (BattleCommon::BattleAIController* ai = Client().AI()) ai->Overlay = &UIHud_Battle::AiOverlay();
        return true;
    }

private:
    static BattleClient::GameLogic_Client& Client() {
        BattleClient::GameLogic_Client* client = GameLogic_Total::CurrentClient();
        if (!client) throw std::runtime_error("no battle is running");
        return *client;
    }
    // The cheats change the device's rules copy; a battle the game server runs has none.
    static BattleCommon::GameLogic_Server& Rules() {
        GameLogic_Total* total = GameLogic_Total::Current();
        if (!total) throw std::runtime_error("no battle is running");
        if (!total->LocalServer()) throw std::runtime_error("the game server runs this battle's rules");
        return *total->LocalServer();
    }

};

}  // namespace

void RegisterTurnBattleShell() {
    ShellSeams::hooks().turnBattle = []() -> ShellTurnBattle* {
        static ShellBattle shell;
        return GameLogic_Total::Current() && GameLogic_Total::CurrentClient() ? &shell : nullptr;
    };
}

}  // namespace BattleScene
