// The scene "CutScene_2" built in code: the board's six blocks, the first tutorial's four
// characters (two of ours, two enemies) with their clips, the Objects root, the story battle's
// controller and the intro camera with its five paths. The paths stand for the camera rig's
// flight: each plays for its time and then the rig reaches the next trigger volume.
#include <string>
#include <vector>

#include "core/CFunc.h"
#include "sound/qoPlaySound.h"
#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/SceneManager.h"
#include "battle/realtime/unit/CharAnimEvent.h"
#include "engine/Triggers.h"
#include "story/cutscene/StoryBattle.h"
#include "story/cutscene/TriggerCheck.h"

namespace Story {

namespace {

using engine::GameObject;
using engine::Vector3;

engine::AnimationClipPtr Clip(const std::string& name, float length, bool hit) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    if (hit) clip->events.push_back({length * 0.5f, "OnHit", {}});
    return clip;
}

BattleCharBody* MakeCharacter(GameObject* stage, const char* mesh, int32_t id, bool mine, GameObject* block,
                              const char* attack, bool missile) {
    GameObject* go = GameObject::Create(mesh, stage->transform());
    auto* anim = go->AddComponent<engine::Animation>();
    for (const char* key : {"idle", "go", "damage", "dead", "victory"})
        anim->AddClip(Clip(std::string(mesh) + "_" + key, std::string(key) == "idle" ? 1.0f : 0.8f, false));
    anim->AddClip(Clip(std::string(mesh) + "_attack", 0.8f, true));
    auto* body = go->AddComponent<BattleCharBody>();
    body->MeshName = mesh;
    body->ID = id;
    body->MyTeam = mine;
    body->AttackString = attack;
    body->IsMissileAttack = missile;
    body->BlockTR = engine::Ref<engine::Transform>(block->transform());
    go->transform()->set_position(block->transform()->position());
    body->SetTeamRotation(mine, false);
    anim->Play(std::string(mesh) + "_idle");
    return body;
}

void BuildStoryBattleScene() {
    GameObject* root = GameObject::Create("StoryBattle");
    auto* controller = root->AddComponent<StoryBattleController>();
    controller->VoiceSound = engine::Ref<qoVoiceSound>(root->AddComponent<qoVoiceSound>());
    GameObject* board = GameObject::Create("Blocks", root->transform());
    for (int i = 0; i < 6; ++i) {
        GameObject* block = GameObject::Create("Block_" + std::to_string(i + 1), board->transform());
        // Ours on the left columns, theirs on the right, three rows.
        block->transform()->set_position({i < 3 ? -2.0f - (i % 3 == 1 ? 1.5f : 0.0f) : 2.0f + (i % 3 == 1 ? 1.5f : 0.0f),
                                          0.0f, static_cast<float>(i % 3 - 1) * 1.5f});
        controller->Blocks.emplace_back(block->transform());
    }
    GameObject* stage = GameObject::Create("Characters", root->transform());
    auto block = [&](int i) { return controller->Blocks[static_cast<size_t>(i)]->gameObject(); };
    controller->MyCh.emplace_back(MakeCharacter(stage, "Ch_Knight", 1, true, block(0), "fx_Story_Slash", false));
    controller->MyCh.emplace_back(MakeCharacter(stage, "Ch_Archer", 2, true, block(1), "fx_Story_Arrow", true));
    controller->EnemyCh.emplace_back(MakeCharacter(stage, "Ch_Orc", 11, false, block(3), "fx_Story_Slash", false));
    controller->EnemyCh.emplace_back(MakeCharacter(stage, "Ch_Goblin", 12, false, block(4), "fx_Story_Slash", false));
    controller->Objects = engine::Ref<GameObject>(GameObject::Create("Objects", root->transform()));

    GameObject* actionObj = GameObject::Create("CutScenAction");
    GameObject* camera = GameObject::Create("StoryCamera", actionObj->transform());
    camera->AddComponent<engine::Camera>()->fieldOfView = 45.0f;
    auto* action = actionObj->AddComponent<CutSceneAction>();
    action->selectedCamera = engine::Ref<GameObject>(camera);
    action->changeEffect = engine::Ref<GameObject>(GameObject::Create("ChangeEffect", actionObj->transform()));
    action->changeEffect->SetActive(false);
    // The rig the camera rides, and the volumes along its flight, far apart so that the rig is in
    // one at a time.
    GameObject* rig = GameObject::Create("CameraRig", actionObj->transform());
    auto* body = rig->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* check = rig->AddComponent<TriggerCheck>();
    check->ac = engine::Ref<CutSceneAction>(action);
    check->box = engine::Ref<engine::BoxCollider>(rig->AddComponent<engine::BoxCollider>());
    std::vector<GameObject*> volumes;
    for (const char* name : {"col0", "col1", "col2", "col3", "endcol"}) {
        GameObject* volume = GameObject::Create(name, actionObj->transform());
        volume->transform()->set_position({100.0f * static_cast<float>(volumes.size() + 1), 0.0f, 0.0f});
        volume->AddComponent<engine::BoxCollider>()->isTrigger = true;
        volumes.push_back(volume);
    }
    for (size_t i = 0; i < 5; ++i) {
        GameObject* path = GameObject::Create("CameraPath_" + std::to_string(i), actionObj->transform());
        path->SetActive(false);
        auto* p = path->AddComponent<StoryCameraPath>();
        p->playDuration = i == 4 ? 2.0f : 1.5f;
        p->rig = engine::Ref<GameObject>(rig);
        // Path i ends in the volume of path i + 1; the fourth ends in "endcol".
        if (i < 4) p->next = engine::Ref<GameObject>(volumes[i + 1]);
        action->CameraPath.emplace_back(path);
    }
    // The camera starts on the board's middle and ends focused on it.
    GameObject* middle = GameObject::Create("BoardCentre", root->transform());
    middle->transform()->set_position({0.0f, 0.5f, 0.0f});
    camera->transform()->set_position({0.0f, 6.0f, -10.0f});
    action->target = engine::Ref<GameObject>(middle);
    action->fT = engine::Ref<GameObject>(middle);
    GameObject* positions = GameObject::Create("BattlePos", root->transform());
    for (const auto* side : {&controller->MyCh, &controller->EnemyCh})
        for (const auto& ch : *side) {
            GameObject* pos = GameObject::Create(ch->gameObject()->name() + "_Pos", positions->transform());
            pos->transform()->set_position(ch->BlockTR->position());
            pos->transform()->set_rotation(ch->transform()->rotation());
            action->Chars.emplace_back(ch->gameObject());
            action->BattlePos.emplace_back(pos);
        }
}

}  // namespace

void RegisterStoryBattleScene() {
    if (!engine::SceneManager::HasScene(CFunc::InGameStoryName))
        engine::SceneManager::RegisterScene(std::string(CFunc::InGameStoryName), &BuildStoryBattleScene);
    // The effect switch of the staged fight's sixth group.
    CharAnimEvent::CutSceneLinks& links = CharAnimEvent::cutSceneLinks();
    links.storyLastGroup = []() -> std::optional<int32_t> {
        if (StoryBattleController* c = StoryBattleController::Inst) return c->LastGroup;
        return std::nullopt;
    };
    links.changeEffect = [](GameObject* actionObj) -> GameObject* {
        auto* action = actionObj ? actionObj->GetComponent<CutSceneAction>() : nullptr;
        return action ? action->changeEffect.get() : nullptr;
    };
}

}  // namespace Story
