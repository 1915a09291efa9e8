// The card skill and unit skill cut-ins, and one skill group's effects through their authored
// actions (the group presentation).
#include <string>
#include <vector>

#include <set>

#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/client/commands/Commands.h"
#include "battle/rules/BattleBlockInfo.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/SkillModels.h"
#include "core/CFunc_ScreenFlags.h"
#include "story/StoryVideos.h"
#include "tutorial/TutorialController.h"

namespace BattleClient {

using namespace BattleCommon;
namespace GC = BattleCommon::GameLogic_Common;

// ---- card skill ----

void Command_CardSkill::StartAction() {
    BattleActionCommand::StartAction();
    auto card = std::dynamic_pointer_cast<Action_UseCardSkill>(Action);
    GameLogic_Client& c = Client();
    if (!card) {
        NextAction();
        return;
    }
    IBattlePresenter& p = c.Presenter();
    p.Hud("UIBattleCutScene.UserSkill_Start", card->useSkill ? std::to_string(card->useSkill->skillID) : "");
    p.Hud("UISkill_Info.SetActiveFalse", "");
    if (CData::G_ActionCountTest) c.ChangeBattleInfoTurn(card->FinalGameData.get(), true);
    // The card's record names the unit on its target block, as it stands before the skill.
    int32_t onTarget = 0;
    if (card->TargetInfo && c.BattleInfoClient) {
        const TargetInfo& target = *card->TargetInfo;
        // The selected ID means a unit or a block depending on the target type. A block is looked
        // up for the unit standing on it; an empty or unknown block leaves 0.
        if (target.SelectTarget == SelectTargetType::Unit)
            onTarget = target.SelectTargetID;
        else if (BattleBlockInfo* block = c.BattleInfoClient->GetBlockInfo(target.SelectTargetID))
            if (BattleUnitInfo* u = block->OnUnit()) onTarget = u->OriginID;
    }
    p.LogSkillUse(card->useSkill.get(), onTarget, c.IsMyTurnC());
    const double wait = c.Total().Options.CardSkillCutSceneWaitTime;
    // The card's change is applied when this wait ends, so the board keeps its earlier state
    // during the cut-in and the log entry above describes that state. The lambda's copy of card
    // keeps the action alive until then.
    Wait(wait, [this, card, wait] {
        GameLogic_Client& c = Client();
        c.ChangeBattleInfoClient(card->FinalGameData.get());
        // The cut-in is removed here when the configured wait is two seconds or more: 2.5 removes
        // it now, 1.5 leaves it up.
        if (2.0 - wait <= 0) c.Presenter().Hud("UIBattleCutScene.DestroyChild", "");
        // A tutorial step can ask for the battle video after the next card's cut-in.
        if (CFunc::ScreenState.SkillAnimation || Tutorial::CFuncTutorial::SkillAnimation) {
            // Both requests are cleared together, even when the video is then left out, so one
            // request cannot carry over to a later card.
            CFunc::ScreenState.SkillAnimation = false;
            Tutorial::CFuncTutorial::SkillAnimation = false;
            // A queue that skips its waits cannot wait for frames: the video is left out.
            if (!SkipWaits()) {
                CFunc::ScreenState.IsBattleVideoPlay = true;
                StoryVideo::SetBattleVideoOpen(0);
            }
        }
        AfterBattleVideo();
    });
}

// Looks again every frame while the battle video plays. This command sets IsBattleVideoPlay but
// does not clear it, so the queue stands still until something else does. Skipping waits lets it
// through at once.
void Command_CardSkill::AfterBattleVideo() {
    if (CFunc::ScreenState.IsBattleVideoPlay && !SkipWaits()) {
        WaitFrame([this] { AfterBattleVideo(); });
        return;
    }
    SettingActionMsgList(Action.get());
    NextAction();
}

// Ignores its parameter and records the Action member, credited to the side whose turn it is.
void Command_CardSkill::SettingActionMsgList(const BattleCommon::Action*) {
    GameLogic_Client& c = Client();
    if (Action) c.Total().BattleTurnEndData.Record(c.IsMyTurnC(), Action);
}

// ---- unit skill ----

void Command_UnitSkill::StartAction() {
    BattleActionCommand::StartAction();
    auto skill = std::dynamic_pointer_cast<Action_UseUnitSkill>(Action);
    GameLogic_Client& c = Client();
    if (!skill) {
        NextAction();
        return;
    }
    BattleUnitInfo* unit = c.GetUnitInfoC(skill->UnitID);
    // In contrast to the card skill, the change is applied before the cut-in and not after it, so
    // the HUD and log calls in CutIn run on the state after the skill.
    c.ChangeBattleInfoClient(skill->FinalGameData.get());
    // A unit without info cannot show its cut-in: its change is applied and the queue goes on.
    if (!unit || !unit->CurrentInfo) {
        NextAction();
        return;
    }
    const bool mine = c.MyTeamC(skill->UnitID);
    // An enemy monster in a story battle pauses for half a second before its cut-in; other units
    // go on directly.
    if (!mine && unit->CurrentInfo->IsMonster && c.Total().Mode() == GameMode::StoryPvE) {
        Wait(0.5, [this, mine] { CutIn(mine); });
        return;
    }
    CutIn(mine);
}

// Shows the cut-in of the own or the enemy side, waits, then starts the skill animation and hands
// the queue on. The cast is not tested here because StartAction has already turned away actions of
// another type.
void Command_UnitSkill::CutIn(bool mine) {
    auto skill = std::dynamic_pointer_cast<Action_UseUnitSkill>(Action);
    GameLogic_Client& c = Client();
    IBattlePresenter& p = c.Presenter();
    p.Hud(mine ? "UIBattleCutScene_Mine.UnitSkill_Start" : "UIBattleCutScene_Enemy.UnitSkill_Start",
          std::to_string(skill->UnitID));
    if (BattleUnitInfo* unit = c.GetUnitInfoC(skill->UnitID);
        unit && unit->CurrentInfo && unit->CurrentInfo->UnitSkill)
        p.LogSkillUse(unit->CurrentInfo->UnitSkill->Skill.get(), skill->UnitID, c.IsMyTurnC());
    if (mine) p.Dialogue(skill->UnitID, 4);
    // The captured skill pointer keeps the action alive, since its unit ID is needed again after
    // the wait.
    Wait(c.Total().Options.UnitSkillCutSceneWaitTime, [this, skill] {
        GameLogic_Client& c = Client();
        c.Presenter().Hud("UIBattleCutScene.DestroyUnitCutIns", "");
        c.Presenter().Animate(skill->UnitID, "skill");
        SettingActionMsgList(skill.get());
        NextAction();
    });
}

// Credited by the unit's team, where the card skill goes by whose turn it is.
void Command_UnitSkill::SettingActionMsgList(const BattleCommon::Action*) {
    auto skill = std::dynamic_pointer_cast<Action_UseUnitSkill>(Action);
    if (skill) Client().Total().BattleTurnEndData.Record(Client().MyTeamC(skill->UnitID), Action);
}

// ---- skill group ----

namespace {

// One presented action with the effect lists it plays. Details and Numbers run in parallel, so
// every push to one needs a push to the other. The pointers in Details lead into the skill group's
// own effect map, so the group has to outlive the entries.
struct GroupEntry {
    std::string ActionName;
    std::vector<const std::vector<std::shared_ptr<Action_SkillGroupEffect>>*> Details;
    // The authored entry of each detail (the group row's action number).
    std::vector<int32_t> Numbers;
};

// Groups the effects by authored action name: an effect list without a name joins the last named
// entry before it. If sequence 1 is named A, 2 has no name and 3 is named B, the result is A with
// lists 1 and 2, and B with list 3. Lists before the first name each become a nameless entry.
std::vector<GroupEntry> GetGroupEffectDatas(const Action_SkillGroup& group, const IBattlePresenter& p) {
    std::vector<GroupEntry> entries;
    // The largest size_t value marks that no named entry has been seen yet.
    std::size_t current = static_cast<std::size_t>(-1);
    for (const auto& [seq, effects] : group.SkillGroupEffects) {
        std::string name;
        int32_t number = 0;
        if (group.Group) {
            const BattleCommon::SkillAbStateGroupData* row = group.Group->GetData(seq);
            // The row's own sequence number is used when the group has a row for this key;
            // otherwise the map key itself serves.
            name = p.ActionNameOf(group.Group->groupID, row ? row->Seq : seq);
            number = p.ActionNumberOf(group.Group->groupID, row ? row->Seq : seq);
        }
        if (!name.empty()) {
            entries.push_back({name, {&effects}, {number}});
            // Kept as an index because push_back can move the entries and would leave a pointer
            // dangling.
            current = entries.size() - 1;
        } else if (current != static_cast<std::size_t>(-1)) {
            entries[current].Details.push_back(&effects);
            entries[current].Numbers.push_back(number);
        } else {
            entries.push_back({{}, {&effects}, {number}});
        }
    }
    return entries;
}

// Applies the entry's changes in order without damage figures; effects that carry no change are
// skipped.
void ApplyAtOnce(GameLogic_Client& c, const GroupEntry& entry) {
    for (const auto* list : entry.Details)
        for (const auto& effect : *list)
            if (effect && effect->FinalGameData) {
                effect->FinalGameData->ChangeReason = ChangeReason::GroupActive;
                c.ChangeBattleInfoClient(effect->FinalGameData.get());
            }
}

// One hit: its figure and its change.
void GroupEffectTargetOn(GameLogic_Client& c, Action_SkillGroupEffect& effect) {
    // An AP reduction of 0 shows no figure, while other damage types show one even at 0. An effect
    // without a target position shows it at ID 0.
    if (effect.DamageType != DamageType::None &&
        !(effect.DamageType == DamageType::ApDown && effect.SkillValue == 0))
        c.Presenter().ShowDamage(effect.TargetPos ? effect.TargetPos->SelectTargetID : 0,
                                 std::to_string(effect.SkillValue),
                                 std::to_string(static_cast<int32_t>(effect.DamageType)));
    if (effect.FinalGameData) {
        const Skill::AddOption option = effect.AbState ? effect.AbState->AddOption() : Skill::AddOption::None;
        // The reason is chosen in order: a state that moves tiles gives None, then poison its own
        // reason, and the rest GroupActive. It must be set before the change is handed over below.
        // An effect without a state has no add option.
        effect.FinalGameData->ChangeReason = GC::IsMoveTileState(option)          ? ChangeReason::None
                                             : option == Skill::AddOption::Poison ? ChangeReason::Posion
                                                                                  : ChangeReason::GroupActive;
    }
    c.ChangeBattleInfoClient(effect.FinalGameData.get());
}

}  // namespace

void Command_ActionGroup::StartAction() {
    BattleActionCommand::StartAction();
    auto group = std::dynamic_pointer_cast<Action_SkillGroup>(Action);
    if (!group) {
        NextAction();
        return;
    }
    SetGroupActiveProc(group);
}

// Plays a skill group entry by entry, each starting when the one before it is nearly over, and
// ends in Finish. Groups that cannot or must not be shown are applied in one go, and Finish then
// runs in the same call.
void Command_ActionGroup::SetGroupActiveProc(std::shared_ptr<Action_SkillGroup> group) {
    GameLogic_Client& c = Client();
    IBattlePresenter& p = c.Presenter();
    const int32_t block = group->SelectTarget ? group->SelectTarget->SelectTargetID : 0;
    bool present = true;
    // The group's first state alone decides whether it counts as a trap. A hidden trap is also
    // kept out of the skill log, but its changes are still applied below.
    if (group->Group && !group->Group->abStateData.empty() && group->Group->abStateData.front() &&
        GC::IsTrapState(group->Group->abStateData.front()->AddOption()) &&
        group->UseTeamIndex != c.MyTeamIndex())
        present = false;  // the opponent's traps stay hidden
    const auto entries = GetGroupEffectDatas(*group, p);
    if (present) p.LogSkillGroup(*group, c.IsMyTurnC());
    // Without a block model the effects cannot be shown on the board: they are applied at once.
    if (!p.HasBlockModel(block) || !present) {
        for (const auto& entry : entries) ApplyAtOnce(c, entry);
        Finish();
        return;
    }
    auto shared = std::make_shared<std::vector<GroupEntry>>(entries);
    auto step = std::make_shared<std::function<void(std::size_t)>>();
    // The function refers to itself weakly, because a strong copy inside its own closure would
    // form a cycle that is never freed. The captured group keeps the effects alive that the
    // entries point to.
    std::weak_ptr<std::function<void(std::size_t)>> weak = step;
    *step = [this, shared, weak, group, block](std::size_t i) {
        // Taken as a strong pointer so that the pending wait below can hold the routine. The lock
        // succeeds because the caller, either the first call or a wait, holds one during the call.
        auto step = weak.lock();
        GameLogic_Client& c = Client();
        if (i >= shared->size()) {
            c.Presenter().Hud("SetAddAdditionalLog", "");
            Finish();
            return;
        }
        // A copy, so that adding lists to it leaves the shared entries unchanged.
        GroupEntry entry = (*shared)[i];
        std::size_t next = i + 1;
        if (!entry.ActionName.empty())
            for (; next < shared->size() && (*shared)[next].ActionName.empty(); ++next)
                for (std::size_t d = 0; d < (*shared)[next].Details.size(); ++d) {
                    entry.Details.push_back((*shared)[next].Details[d]);
                    entry.Numbers.push_back((*shared)[next].Numbers[d]);
                }
        std::optional<double> life;
        // Every effect lands once: at its hit while the action plays, or, when the routine goes
        // on before the action reached it, then; a later hit of it changes nothing.
        auto landed = std::make_shared<std::set<const Action_SkillGroupEffect*>>();
        auto land = [this, landed](const std::shared_ptr<Action_SkillGroupEffect>& effect, bool figure) {
            // The set remembers effects by address, and insert reports false for one already in
            // it. Whichever of the presenter's hit and the later sweep comes second is therefore
            // dropped.
            if (!effect || !landed->insert(effect.get()).second) return;
            GameLogic_Client& c = Client();
            if (figure) {
                GroupEffectTargetOn(c, *effect);
            } else {
                if (effect->FinalGameData) effect->FinalGameData->ChangeReason = ChangeReason::GroupActive;
                c.ChangeBattleInfoClient(effect->FinalGameData.get());
            }
        };
        if (!entry.ActionName.empty()) {
            IBattlePresenter::GroupEffectLists lists;
            // Pairs each list with its authored number by index, which relies on Details and
            // Numbers having the same length.
            for (std::size_t d = 0; d < entry.Details.size(); ++d) lists.emplace_back(entry.Numbers[d], entry.Details[d]);
            // The presenter may still call back after this command is gone, so the token is tested
            // before land uses the captured this.
            std::weak_ptr<int> alive = alive_;
            life = c.Presenter().GroupEffect(entry.ActionName, block, lists,
                                             [alive, land](const std::shared_ptr<Action_SkillGroupEffect>& e, bool figure) {
                                                 if (alive.lock()) land(e, figure);
                                             });
        }
        // Without a name, or when the presenter returns no duration, there is nothing to wait for:
        // the changes are applied now and the next entry starts directly.
        if (!life) {
            ApplyAtOnce(c, entry);
            (*step)(next);
            return;
        }
        // Sweeps up the effects that the action has not landed by the time the routine moves on,
        // with their damage figures.
        auto rest = [entry, land] {
            for (const auto* list : entry.Details)
                for (const auto& effect : *list) land(effect, true);
        };
        // The next entry starts one second before the current action ends: a life of 2.5 waits 1.5
        // seconds, while 0.8 gives a negative wait and goes on at once.
        const double wait = *life - 1.0;
        if (wait > 0) {
            Wait(wait, [step, next, rest] {
                rest();
                (*step)(next);
            });
        } else {
            rest();
            (*step)(next);
        }
    };
    // The routine lives in its pending waits (each holds it); it goes with the last one.
    (*step)(0);
}

// Common end of the shown and the unshown path: records the group, then hands the queue on.
void Command_ActionGroup::Finish() {
    auto group = std::dynamic_pointer_cast<Action_SkillGroup>(Action);
    if (group && group->IsTutoField) {
        // The magnetic field's tutorial shakes the device for the configured time.
        const auto ms = static_cast<int64_t>(Client().Total().DataBase().GetConfigData("MAGNETICTUTO_VIBRATION"));
        Client().Presenter().Hud("IngameVibrate", std::to_string(ms));
        Wait(0.1, [this, group] {
            SettingActionMsgList(group.get());
            NextAction();
        });
        return;
    }
    SettingActionMsgList(group.get());
    NextAction();
}

// Credited to the team that used the group, not to the side whose turn it is, so an opponent's
// trap set off in the own turn still counts for the opponent.
void Command_ActionGroup::SettingActionMsgList(const BattleCommon::Action*) {
    auto group = std::dynamic_pointer_cast<Action_SkillGroup>(Action);
    if (group)
        Client().Total().BattleTurnEndData.Record(group->UseTeamIndex == Client().MyTeamIndex(), Action);
}

}  // namespace BattleClient
