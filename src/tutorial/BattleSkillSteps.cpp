// The first battles' skill lessons: the passive-skill marks and the selected-unit panel's
// tutorial look, a unit skill made ready (or nearly) and the magnetic field fired by the local rules.
#include <string>

#include "battle/board/BoardModels.h"
#include "battle/board/BoardPresenter.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/hud/Item_RestMark.h"
#include "battle/hud/UISelectedChar.h"
#include "battle/hud/UI_Icon_Char.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameLogic_Server.h"
#include "data/CData.h"
#include "data/qoLocalization.h"
#include "tutorial/GuideDialogue.h"
#include "diagnostics/Debug.h"
#include "engine/Routine.h"
#include "engine/GameObject.h"
#include "tutorial/BattleSteps.h"
#include "tutorial/TutorialGroup.h"

namespace Tutorial {

namespace {

// The player's unit models with their floating icons.
template <class Fn>
int32_t ForOwnUnitIcons(Fn&& fn) {
    // Returns how many icons fn ran on. Own units without a floating icon are skipped and not
    // counted, and with no board or registry the result is 0 and fn never runs.
    BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
    BattleClient::Board::BattleUIComponentController* models = board ? board->Registry() : nullptr;
    if (!models) return 0;
    int32_t n = 0;
    for (auto& [id, model] : models->Units)
        if (model && model->MyTeamC())
            if (::UI_Icon_Char* icon = UI_Icon_Char::Of(model)) {
                fn(*icon);
                ++n;
            }
    return n;
}

// A null object is ignored, so callers can pass optional parts of the HUD straight in. SetActive
// is called only on a real change of state.
void SkillStepShow(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

// The running battle's own rules engine and the player's unit of a table id in it; none in a
// battle the server runs.
BattleCommon::GameLogic_Server* SkillStepRules() {
    BattleClient::GameLogic_Total* total = BattleClient::GameLogic_Total::Current();
    return total ? total->LocalServer() : nullptr;
}

// A unit record without CurrentInfo counts as missing, just like an absent one: both are logged
// under the step's name and give null. Callers may therefore use CurrentInfo of a returned unit
// without testing it.
BattleCommon::BattleUnitInfo* SkillStepUnit(BattleCommon::GameLogic_Server& rules, int32_t unitId, const char* step) {
    BattleCommon::BattleUnitInfo* unit = rules.BattleData().GetUnitInfoByUnitID(unitId);
    if (!unit || !unit->CurrentInfo)
        Debug::LogError(std::string("[") + step + "] no unit " + std::to_string(unitId) + " in the battle");
    return unit && unit->CurrentInfo ? unit : nullptr;
}

}  // namespace

void IngamePassiveEffectSequence::Read(const SocketJSONObject& f) {
    active = Fields::Bool(f, "active", false);
    effectActive = Fields::Bool(f, "effectActive", false);
    unitPos = Fields::Int(f, "unitPos", 0);
    OffTime = Fields::Float(f, "OffTime", 0.0f);
}

void IngamePassiveEffectSequence::RunSequence() {
    TutorialSequence::RunSequence();
    ::UISelectedChar* panel = ::UISelectedChar::GetInst();
    if (panel) {
        // The panel is cleared before anything else, in the off case too. The on case fills it
        // again further down, so this has to stay ahead of Initialize.
        panel->Disable();
        panel->PassiveEffectUseOn(active);
    }
    // Switching off hides the rest marks and ends at once, without waiting OffTime. The skill
    // effects on the icons are left alone here; IngameTutoPassiveOffSequence hides those.
    if (!active) {
        ForOwnUnitIcons([](::UI_Icon_Char& icon) {
            if (icon.ItemRestMark) SkillStepShow(icon.ItemRestMark->gameObject(), false);
        });
        EndSequence();
        return;
    }
    // The mark is switched on for every own icon that has one, while the effect follows
    // effectActive. A false value therefore also hides an effect that an earlier step left
    // showing.
    const int32_t marked = ForOwnUnitIcons([this](::UI_Icon_Char& icon) {
        if (icon.ItemRestMark) SkillStepShow(icon.ItemRestMark->gameObject(), true);
        SkillStepShow(icon.obj_TutoCharSkillEffect, effectActive);
    });
    Debug::Log("[IngamePassiveEffectSequence] skill marks on " + std::to_string(marked) + " own units, effect " +
                   (effectActive ? "on" : "off"),
               DLogType::CONTENT);
    if (panel) {
        // Positions count from 1 here: 0, the default of a missing field, means no unit is loaded
        // into the panel. An empty block also skips Initialize, yet the tutorial look below is
        // still applied to the panel.
        if (unitPos > 0)
            if (BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current())
                if (BattleClient::Board::Model_Unit* unit = board->GetUnitOnBlock(unitPos)) panel->Initialize(unit->CurrentInfo());
        panel->SetTutoChSkill();
        SkillStepShow(panel->gTutoSkillCharEffect.get(), effectActive);
    }
    // The step does not end here but in WaitOffEnd, OffTime seconds later, so the marks and the
    // panel are on show meanwhile.
    StartCoroutine(WaitOffEnd());
}

engine::Routine IngamePassiveEffectSequence::WaitOffEnd() {
    co_await engine::WaitForSeconds{OffTime};
    // The panel is fetched again instead of being kept across the wait, since it may be gone by
    // the time the coroutine resumes. Only its tutorial background goes off; the marks and effects
    // stay until another step hides them.
    if (::UISelectedChar* panel = ::UISelectedChar::GetInst()) SkillStepShow(panel->gTutoBG.get(), false);
    EndSequence();
}

// Hides the effect in both places where IngamePassiveEffectSequence can show it, on the icons and
// in the panel, and leaves the rest marks as they are.
void IngameTutoPassiveOffSequence::RunSequence() {
    TutorialSequence::RunSequence();
    ForOwnUnitIcons([](::UI_Icon_Char& icon) { SkillStepShow(icon.obj_TutoCharSkillEffect, false); });
    if (::UISelectedChar* panel = ::UISelectedChar::GetInst()) SkillStepShow(panel->gTutoSkillCharEffect.get(), false);
    EndSequence();
}

void SetUnitSkillActiveSequence::Read(const SocketJSONObject& f) { unitId = Fields::Int(f, "unitId", 0); }

void SetUnitSkillActiveSequence::RunSequence() {
    Action = TutorialAction::UnitSkillActive;
    // The skill is changed in the local rules engine, which does not exist when a server runs the
    // battle. That case, like a missing unit, is logged and the step still ends, so the tutorial
    // is not held up.
    if (BattleCommon::GameLogic_Server* rules = SkillStepRules()) {
        if (BattleCommon::BattleUnitInfo* unit = SkillStepUnit(*rules, unitId, "SetUnitSkillActiveSequence"))
        {
            rules->SetUnitSkillActive(*unit);
            Debug::Log("[SetUnitSkillActiveSequence] unit " + std::to_string(unitId) + "'s skill ready", DLogType::CONTENT);
        }
    } else {
        Debug::LogWarning("[SetUnitSkillActiveSequence] no battle with its own rules");
    }
    EndSequence();
}

void SetUnitSkillCountSequence::Read(const SocketJSONObject& f) {
    unitId = Fields::Int(f, "unitId", 0);
    count = Fields::Int(f, "count", 0);
}

void SetUnitSkillCountSequence::RunSequence() {
    if (BattleCommon::GameLogic_Server* rules = SkillStepRules()) {
        if (BattleCommon::BattleUnitInfo* unit = SkillStepUnit(*rules, unitId, "SetUnitSkillCountSequence"))
        {
            // The count is how much is still lacking before the skill is ready, not how much has
            // been gathered: with count 1 the log reads "1 short of ready".
            rules->SetUnitSkillCount(*unit, count);
            Debug::Log("[SetUnitSkillCountSequence] unit " + std::to_string(unitId) + "'s skill " + std::to_string(count) +
                           " short of ready",
                       DLogType::CONTENT);
        }
    } else {
        Debug::LogWarning("[SetUnitSkillCountSequence] no battle with its own rules");
    }
    EndSequence();
}

void MagneticFieldOnSequence::RunSequence() {
    if (BattleCommon::GameLogic_Server* rules = SkillStepRules()) {
        rules->Tuto_ActionMageticField();
        Debug::Log("[MagneticFieldOnSequence] the magnetic field fired", DLogType::CONTENT);
    }
    EndSequence();
}

void UnitSaySequence::Read(const SocketJSONObject& f) {
    unitId = Fields::Int(f, "unitId", 0);
    myteam = Fields::Bool(f, "myteam", true);
    sayKey = Fields::Text(f, "sayKey");
    wait = Fields::Bool(f, "wait", false);
    talkingVoiceStr = Fields::Text(f, "talkingVoiceStr");
    // A missing waitSayTime falls back to the same constant that RunSequence doubles for the
    // dialogue.
    waitSayTime = Fields::Float(f, "waitSayTime", CData::UnitSayTime);
}

void UnitSaySequence::RunSequence() {
    Action = TutorialAction::UnitSay;
    TutorialSequence::RunSequence();
    BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
    BattleClient::Board::BattleUIComponentController* models = board ? board->Registry() : nullptr;
    BattleClient::Board::Model_Unit* unit = models ? models->GetUnitByUnitID(unitId) : nullptr;
    // Without a speaker the step does not end itself; it is left to the watchdog, and neither the
    // line nor the voice is played.
    if (!unit) {
        Debug::LogError("[UnitSayNode] TargetUnit is null");
        StartWatchdog(kBattleClickLimit, "no unit to speak");
        return;
    }
    const std::string line = qoLocalization::Get(sayKey);
    // The dialogue gets twice UnitSayTime. A waiting step with the default waitSayTime therefore
    // ends after half that span.
    unit->Dialogue(line, CData::UnitSayTime * 2.0f);
    Debug::Log("[UnitSaySequence] unit " + std::to_string(unitId) + " says " + sayKey, DLogType::CONTENT);
    if (!talkingVoiceStr.empty()) PlayTalkingVoice(talkingVoiceStr, true);
    // Without wait the step ends in the same call, while the line has only just been handed to the
    // unit; the next step must not assume that it has been read.
    if (wait)
        StartCoroutine(Wait());
    else
        EndSequence();
}

engine::Routine UnitSaySequence::Wait() {
    co_await engine::WaitForSeconds{waitSayTime};
    EndSequence();
}

}  // namespace Tutorial
