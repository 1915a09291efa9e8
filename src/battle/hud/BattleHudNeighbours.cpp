/*
 * Fills the callback tables through which the card hand, the UI root, the cut scenes, the UI
 * lookups and the back key reach the battle's board, panels and client. WireUiNeighbours sets them
 * and ends with WireBackKey, which can also be called by itself. The callbacks capture nothing and
 * look up the current board, panel or client on each call, so the wiring does not depend on a
 * battle being present and holds from one battle to the next. When what they look for is absent,
 * they do nothing or return a default.
 */
#include "battle/hud/BattleHudNeighbours.h"

#include "battle/board/BattleUIController.h"
#include "battle/board/BoardPresenter.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/hud/UIBattleCardSkill.h"
#include "battle/hud/UIBattleDamage.h"
#include "battle/hud/UI_Icon_Char.h"
#include "battle/hud/UIBattleOption.h"
#include "battle/hud/UIBattleOption_Acting.h"
#include "story/UISemiCutScene.h"
#include "battle/hud/UIBattleLog.h"
#include "battle/hud/UIBattlePause.h"
#include "battle/hud/UI_Battle.h"
#include "battle/hud/UIHud_Battle.h"
#include "battle/client/BattleModeRules.h"
#include "battle/rules/GameLogic_Common.h"
#include "data/ReadDataManager.h"
#include "engine/SceneManager.h"
#include "ui/widgets/ContentLocks.h"
#include "state/BattleBeginInfo.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/widgets/UIGet.h"

namespace battle_hud {

namespace {
// Gives null while there is no board. The callbacks ask for it on every call and do not keep it,
// since the board can change between two touches.
BattleClient::Board::BattleUIController* BoardInput() {
    BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
    return board ? board->Input() : nullptr;
}
}  // namespace

// Each slot is plainly assigned, so running this again replaces the callbacks and does not add a
// second set.
void WireUiNeighbours() {
    // The card hand's touches reach the board's input controller.
    UIBattleCardSkill::InputLinks& in = UIBattleCardSkill::links();
    in.onDownSkillCard = [](BattleCommon::CardSkillInfo* card, bool, bool mine) {
        if (BattleClient::Board::BattleUIController* c = BoardInput()) c->OnDownSkillCard(card, mine);
    };
    in.onUpSkillCard = [](BattleCommon::CardSkillInfo* card, bool) {
        if (BattleClient::Board::BattleUIController* c = BoardInput()) c->OnUpSkillCard(card);
    };
    // Without a board controller the answer is yes, so the hand is not held up by a missing board;
    // isActiveUI below answers no in the same case.
    in.inputMayGoOn = [] {
        BattleClient::Board::BattleUIController* c = BoardInput();
        return !c || c->skillActiveUnitCheckDisable();
    };
    in.clearActiveCard = [] {
        if (BattleClient::Board::BattleUIController* c = BoardInput()) c->activeCardSkill = 0;
    };
    in.isActiveUI = [] {
        BattleClient::Board::BattleUIController* c = BoardInput();
        return c && c->IsActiveUI();
    };
    in.resetBattleUI = [] {
        if (BattleClient::Board::BattleUIController* c = BoardInput()) c->ResetBattleUI(true, true, true, true);
    };

    // The UI root takes the unit tag node and the battle node from the HUD it creates.
    UIFrameworkHooks::Get().battleHudNodes = [](engine::GameObject* hud) {
        // A missing HUD, or one without the component, gives an empty pair of nodes.
        UIHud_Battle* nodes = hud ? hud->GetComponent<UIHud_Battle>() : nullptr;
        if (!nodes) return UIFrameworkHooks::BattleHudNodes{};
        return UIFrameworkHooks::BattleHudNodes{nodes->gUITag.get(), nodes->gUIBattle.get()};
    };

    UI::Neighbours& n = UI::neighbours();
    n.unitIconDelete = [](engine::GameObject* icon) {
        if (!icon) return;
        if (UI_Icon_Char* c = icon->GetComponent<UI_Icon_Char>()) c->Delete();
    };
    n.isCanvasUnitInfo = [](engine::GameObject* child) {
        return child && child->GetComponent<UICanvasBattleChInfo>() != nullptr;
    };
    n.battleCardReset = [] {
        // The instance is fetched only once the hand is known to be active; otherwise there is
        // nothing to reset.
        if (UIBattleCardSkill::GetActive()) UIBattleCardSkill::GetInst()->ResetSkillCard(0, true);
    };
    n.battleDamageRoot = []() -> engine::GameObject* {
        UIBattleDamage* layer = UIBattleDamage::Instance();
        return layer ? layer->gameObject() : nullptr;
    };

    // The battle's conversations run on by themselves while the client plays full auto.
    UISemiCutScene::hooks().isFullAuto = [] {
        const BattleClient::GameLogic_Client* client = BattleClient::GameLogic_Total::CurrentClient();
        return client && client->IsFullAuto();
    };

    // The star a unit skill sends to the action-point gauge.
    UIGet2::Neighbours& get = UIGet2::neighbours();
    // Any name other than these two gives null, as does a missing HUD, so the caller has to check.
    // The objects still belong to the HUD.
    get.battlePoint = [](std::string_view name) -> engine::GameObject* {
        BattleClient::UI_Battle* hud = BattleClient::UI_Battle::Inst();
        if (!hud) return nullptr;
        if (name == "MyStarPoint") return hud->MyStarPoint.get();
        if (name == "EnemyStarPoint") return hud->EnemyStarPoint.get();
        return nullptr;
    };
    get.battleOptionOpen = [] { return BattleClient::UIBattleOption::GetActive(); };
    // Every link of the chain may be missing, from the bar through its acting part to the point
    // itself, and each one leads to null.
    get.actingTransform = [](int32_t index) -> engine::Transform* {
        BattleClient::UIBattleOption* bar = BattleClient::UIBattleOption::GetInst();
        BattleClient::UIBattleOption_Acting* acting = bar ? bar->Acting.get() : nullptr;
        engine::GameObject* point = acting ? acting->GetTransform(index) : nullptr;
        return point ? point->transform() : nullptr;
    };
    get.actingEffectEnd = [] {
        BattleClient::UIBattleOption* bar = BattleClient::UIBattleOption::GetInst();
        if (BattleClient::UIBattleOption_Acting* acting = bar ? bar->Acting.get() : nullptr) acting->SetActingEffectEnd();
    };

    WireBackKey();
}

// Sets the questions and actions behind the back key: whether a battle scene is active, whether
// the battle keeps the key to itself, and what a press does to the pause panel or the log.
void WireBackKey() {
    using BattleClient::UIBattleOption;
    using BattleClient::UIBattlePause;
    EscapeSender::Neighbours& esc = EscapeSender::neighbours();
    esc.isBattleMode = [] {
        return BattleClient::BattleModeRules::IsBattleSceneName(engine::SceneManager::GetActiveScene().name());
    };
    // Before the battle is set up, while the real-time ready handshake runs and in the scripted
    // tutorial battles the key must not pause the battle.
    esc.battleKeepsKey = [] {
        const qoTables* t = RPro::LT();
        const qoDB::BattleBeginInfo* begin = t ? t->BattleBeginInfo.get() : nullptr;
        if (!begin) return true;
        // This is more than a question: in a real-time ready mode the call itself triggers the
        // option bar's direct exit, then reports the key as kept. Asking twice for one press would
        // trigger it twice.
        if (BattleCommon::GameLogic_Common::IsRealTimeReadyMode(begin->GameMode)) {
            if (UIBattleOption* bar = UIBattleOption::GetInst()) bar->OnClick_DirectExit();
            return true;
        }
        return ReadDataManager::isFirstTutorial || begin->GameMode == GameMode::TutorialPvE;
    };
    // One press does one thing, in order of priority: an active content lock gets it first, then
    // an open pause panel is told to continue, and only when neither is up does the pause open.
    // With both showing, the press goes to the lock and the pause stays as it is.
    esc.battlePause = [] {
        if (UIContentsLock::GetActive()) {
            if (UIContentsLock* lock = UIContentsLock::GetInst()) lock->OnClick_Exit();
            return;
        }
        if (UIBattlePause::GetActive()) {
            if (UIBattlePause* pause = UIBattlePause::GetInst()) pause->SetContinue();
            return;
        }
        UIBattlePause::SetActive(true);
    };
    // Returns true only when the log was open and has now been hidden, which tells the caller
    // whether the press was used up.
    esc.battleLogHide = [] {
        if (!BattleClient::UIBattleLog::GetActive()) return false;
        BattleClient::UIBattleLog::SetBattleLogActive(false);
        return true;
    };
}

}  // namespace battle_hud
