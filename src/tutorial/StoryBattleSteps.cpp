/*
 * Turns story battle commands described on tutorial objects into the records that
 * Story::StoryBattleController plays, and provides the steps that hand them over or wait on the
 * story. Read fills a component from its JSON fields, Make later builds records from the object
 * tree, and StoryBattleSequence passes the finished group to the controller without waiting for it
 * to play. Waiting is left to separate steps: one queues a command that ends the step when its
 * turn comes, another polls until the wanted scene is current.
 */
#include "tutorial/StoryBattleSteps.h"

#include "core/CFunc.h"
#include "state/StageFlow.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"

namespace Tutorial {

namespace {

using CommandType = Story::StoryBattleCommand::CommandType;

// Makes a record of the given type and copies the fields shared by all commands. With withOrder
// false, Order keeps the record's own default.
template <class Record>
std::shared_ptr<Record> NewStoryRecord(const StoryBattleCommandSequence& c, bool withOrder) {
    auto r = std::make_shared<Record>();
    r->ID = c.ID;
    r->Type = c.Type;
    r->GroupID = c.GroupID;
    r->IsWait = c.IsWait;
    if (withOrder) r->Order = c.Order;
    return r;
}

// Falls back to a search through the objects when no current stage is set. The result can still be
// null, so callers check it.
StageFlow* StoryStage() {
    if (StageFlow* s = StageFlow::Current()) return s;
    return engine::Object::FindObjectOfType<StageFlow>();
}

}  // namespace

// ---- authoring components ----------------------------------------------------------------------

void StoryBattleCommandSequence::Read(const SocketJSONObject& f) {
    // A missing Type keeps the value the component already has, while the other fields fall back
    // to zero, false or empty. A number that fits no command is accepted here and reported only by
    // Make.
    Type = static_cast<CommandType>(Fields::Int(f, "Type", static_cast<int32_t>(Type)));
    Value1_Start = Fields::Int(f, "Value1_Start", 0);
    Value2_Target = Fields::Int(f, "Value2_Target", 0);
    Value3_Option = Fields::Int(f, "Value3_Option", 0);
    Value3_Option2 = Fields::Int(f, "Value3_Option2", 0);
    Value_String = Fields::Text(f, "Value_String");
    Value_Float = Fields::Float(f, "Value_Float", 0.0f);
    GroupID = Fields::Int(f, "GroupID", 0);
    Order = Fields::Int(f, "Order", 0);
    IsWait = Fields::Bool(f, "IsWait", false);
    ID = Fields::Int(f, "ID", 0);
}

// The general value fields change meaning with Type: Value1_Start is the attacker in Attack, the
// time in Wait and the character in Move. Gives nullptr for an unknown type, which the group's
// Make leaves out.
Story::StoryBattleCommandPtr StoryBattleCommandSequence::Make() const {
    switch (Type) {
        case CommandType::Attack: {
            auto r = NewStoryRecord<Story::StoryBattleCommand_Attack>(*this, true);
            r->AttackIndex = Value1_Start;
            r->TargetIndex = Value2_Target;
            r->Damage = Value3_Option;
            // Only exactly 1 turns the shake on; 0, 2 or any other number leaves it off.
            r->CameraShake = Value3_Option2 == 1;
            return r;
        }
        case CommandType::Move: {
            auto r = NewStoryRecord<Story::StoryBattleCommand_Move>(*this, true);
            r->ChIndex = Value1_Start;
            // Blocks are written counting from 1 and stored counting from 0, so a written 5
            // becomes 4.
            r->TargetBlock = Value2_Target - 1;
            return r;
        }
        case CommandType::Die: {
            auto r = NewStoryRecord<Story::StoryBattleCommand_Die>(*this, true);
            r->ChIndex = Value1_Start;
            return r;
        }
        case CommandType::Wait: {
            auto r = NewStoryRecord<Story::StoryBattleCommand_Wait>(*this, true);
            // The time comes from a whole number here, whereas Spell below takes it from
            // Value_Float and can hold fractions.
            r->WaitTime = Value1_Start;
            return r;
        }
        case CommandType::Spell: {
            auto r = NewStoryRecord<Story::StoryBattleCommand_Spell>(*this, true);
            r->WaitTime = Value_Float;
            r->EffectName = Value_String;
            r->ChIndex = Value1_Start;
            return r;
        }
        case CommandType::Rotate: {
            auto r = NewStoryRecord<Story::StoryBattleCommand_Rotate>(*this, true);
            r->ChIndex = Value1_Start;
            r->LookChIndex = Value2_Target;
            return r;
        }
        case CommandType::ActiveObject: {
            // The one command made without its Order being copied.
            auto r = NewStoryRecord<Story::StoryBattleCommand_Active>(*this, false);
            r->ObjName = Value_String;
            return r;
        }
        // These two need no values of their own, so the plain record serves and its Type tells
        // them apart.
        case CommandType::FinishSpell:
        case CommandType::Win: return NewStoryRecord<Story::StoryBattleCommand>(*this, true);
    }
    // Reached only when no case matched, as every case returns. The switch has no default, which
    // lets compilers warn about a command type added without a case.
    Debug::LogWarning("[StoryBattle] command type " + std::to_string(static_cast<int32_t>(Type)) + " of " +
                      gameObject()->name() + " is unknown; it is left out");
    return nullptr;
}

void StoryBattleGroupCommandSequence::Read(const SocketJSONObject& f) {
    GroupID = Fields::Int(f, "GroupID", 0);
    Order = Fields::Int(f, "Order", 0);
    IsWait = Fields::Bool(f, "IsWait", false);
}

// Builds the record tree from the objects below: a group holds either other groups or commands,
// never both.
Story::StoryBattleCommandGroupPtr StoryBattleGroupCommandSequence::Make() const {
    auto g = std::make_shared<Story::StoryBattleCommandGroup>();
    g->IsWait = IsWait;
    g->GroupID = GroupID;
    g->Order = Order;
    std::vector<StoryBattleGroupCommandSequence*> nested;
    // The search can return this component too, and without the check Make would call itself
    // without end.
    for (auto* c : GetComponentsInChildren<StoryBattleGroupCommandSequence>(false))
        if (c != this) nested.push_back(c);
    if (!nested.empty()) {
        // Takes direct children only. A group further down is added by its parent group's own
        // Make, so it does not appear twice.
        for (auto* c : nested)
            if (c->transform()->parent() == transform()) g->Groups.push_back(c->Make());
        return g;
    }
    // Reached only when there are no groups below, so the commands found belong to this group.
    for (auto* c : GetComponentsInChildren<StoryBattleCommandSequence>(false))
        if (auto r = c->Make()) g->Commands.push_back(std::move(r));
    return g;
}

// Adds the component and reads its fields in one go. False means the kind is neither of these two
// and the object is unchanged.
bool AddStoryBattleComponentOfKind(engine::GameObject& go, std::string_view kind, const SocketJSONObject& fields) {
    if (kind == "StoryBattleCommandSequence") {
        go.AddComponent<StoryBattleCommandSequence>()->Read(fields);
        return true;
    }
    if (kind == "StoryBattleGroupCommandSequence") {
        go.AddComponent<StoryBattleGroupCommandSequence>()->Read(fields);
        return true;
    }
    return false;
}

// ---- steps -------------------------------------------------------------------------------------

void StoryBattleSequence::Read(const SocketJSONObject& f) {
    // The group's settings live in a group component on the same object, not in the step. One
    // already there is reused, so RunSequence finds a single description.
    auto* g = gameObject()->GetComponent<StoryBattleGroupCommandSequence>();
    if (!g) g = gameObject()->AddComponent<StoryBattleGroupCommandSequence>();
    g->Read(f);
}

void StoryBattleSequence::RunSequence() {
    TutorialSequence::RunSequence();
    auto* g = gameObject()->GetComponent<StoryBattleGroupCommandSequence>();
    // The records are built only now, when the step runs. Without a controller or group the step
    // warns and still ends, so the tutorial goes on.
    if (Story::StoryBattleController* c = Story::StoryBattleController::Inst; c && g)
        c->AddAction(g->Make());
    else
        Debug::LogWarning("[StoryBattleSequence] " + gameObject()->name() +
                          (g ? ": no story battle runs; its group is dropped" : ": no group is described here"));
    EndSequence();
}

void StoryBattleCommandWaitSequence::Read(const SocketJSONObject& f) { WaitTime = Fields::Int(f, "WaitTime", 0); }

void StoryBattleCommandWaitSequence::RunSequence() {
    TutorialSequence::RunSequence();
    StartCoroutine(Wait());
    // WaitTime is added to the limit so that a long wait is not cut short by the time allowed for
    // a controller to appear.
    StartWatchdog(kControllerLimit + static_cast<float>(WaitTime), "no story battle reached the wait");
}

engine::Routine StoryBattleCommandWaitSequence::Wait() {
    auto command = std::make_shared<Story::StoryBattleCommand_Wait>();
    command->Type = Story::StoryBattleCommand::CommandType::Wait;
    command->WaitTime = WaitTime;
    // The command is handed to the controller and may outlive this step, so it holds a reference
    // that can be tested instead of a bare this. The isEndSequence check keeps a step that has
    // already ended from ending again.
    engine::Ref<StoryBattleCommandWaitSequence> self(this);
    command->Action = [self] {
        if (self && !self->isEndSequence) self->EndSequence();
    };
    while (!Story::StoryBattleController::Inst) co_await engine::NextFrame{};
    // Nothing suspends between the loop's last check and this line, so the controller found there
    // is still the one used.
    Story::StoryBattleController::Inst->AddCommand(command);
}

void StoryBattleSceneStartSequece::RunSequence() {
    TutorialSequence::RunSequence();
    // Only asks for the story scene and then ends; waiting for a scene to load is
    // SceneLoadingWaitSequence's work.
    if (StageFlow* stage = StoryStage())
        stage->Next(EUtil::SceneType::CutScene, CFunc::InGameStoryName, 0);
    else
        Debug::LogWarning("[StoryBattleSceneStartSequece] no stage manager; the story scene is not opened");
    EndSequence();
}

void SceneLoadingWaitSequence::Read(const SocketJSONObject& f) {
    SceneType = static_cast<EUtil::SceneType>(Fields::Int(f, "SceneType", static_cast<int32_t>(SceneType)));
}

void SceneLoadingWaitSequence::RunSequence() {
    TutorialSequence::RunSequence();
    // The loop in SceneLoadWait has no limit of its own, so this covers a scene that never comes.
    StartWatchdog(kLimit, "the scene never loaded");
    StartCoroutine(SceneLoadWait());
}

engine::Routine SceneLoadingWaitSequence::SceneLoadWait() {
    for (;;) {
        // Looked up again each frame, since the stage may not exist yet when the wait begins. If
        // the scene is already current, the loop ends without waiting a frame.
        StageFlow* stage = StoryStage();
        if (stage && stage->CurrentSceneType() == SceneType) break;
        co_await engine::NextFrame{};
    }
    // Moves the group on directly and passes it Action, where the other steps here call
    // EndSequence.
    if (TutorialGroup* g = Group()) g->NextSequence(Action);
}

// Kinds are compared letter for letter with the class names, so the spelling in the tutorial data
// must be the same. Gives nullptr for any other kind.
TutorialSequence* AddStoryBattleStepOfKind(engine::GameObject& go, std::string_view kind) {
    if (kind == "StoryBattleSequence") return go.AddComponent<StoryBattleSequence>();
    if (kind == "StoryBattleCommandWaitSequence") return go.AddComponent<StoryBattleCommandWaitSequence>();
    if (kind == "StoryBattleSceneStartSequece") return go.AddComponent<StoryBattleSceneStartSequece>();
    if (kind == "SceneLoadingWaitSequence") return go.AddComponent<SceneLoadingWaitSequence>();
    return nullptr;
}

}  // namespace Tutorial
