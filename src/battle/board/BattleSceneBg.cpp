#include "battle/board/BattleSceneBg.h"

#include <map>

#include "battle/board/BoardModels.h"
#include "battle/hud/UI_Battle.h"
#include "battle/rules/GameStartInfo.h"
#include "core/CFunc.h"
#include "core/CFunc_SceneAnchors.h"
#include "core/qoPlaySound.h"
#include "data/ResourceLoader.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/Ref.h"

namespace BattleClient::Board {

void BattleSceneBg::SetSymbolTowerImage(GameMode mode, int32_t symbolType) {
    if (mode != GameMode::SymbolDungeon) return;
    for (const SymbolTowerImage& image : symbolTowerImage)
        if (image.obj_SymbolImage) image.obj_SymbolImage->SetActive(image.symbolType == symbolType);
}

void BattleSceneBg::SetScuffleBlock(bool scuffleTest) {
    if (!scuffleTest) return;
    for (engine::GameObject* go : Phase2_NoneEffectBlock)
        if (go) go->SetActive(false);
}

void BattleSceneBg::SetPhaseEffect(bool on, const BattleCommon::GameStartInfo* start, float stageNotApplyMagneticField,
                                   bool scuffleTest) {
    if (scuffleTest) return;
    if (start) {
        if (start->GameMode == GameMode::TutorialPvE) return;
        if (start->GameMode == GameMode::StoryPvE && start->AiID < static_cast<int32_t>(stageNotApplyMagneticField))
            return;
    }
    if (Phase2_EffectBlock.empty() || Phase2_NoneEffectBlock.empty()) return;
    for (engine::GameObject* go : Phase2_EffectBlock) {
        if (!go) continue;
        auto* anim = go->GetComponent<engine::Animation>();
        if (on) {
            go->SetActive(true);
            if (anim) {
                anim->set_enabled(true);
                anim->Play();
            }
        } else {
            if (anim) {
                anim->Stop();
                anim->set_enabled(false);
            }
            go->SetActive(false);
        }
    }
    for (engine::GameObject* go : Phase2_NoneEffectBlock)
        if (go) go->SetActive(!on);
}

std::vector<std::string>& VoicesPlayed() {
    static std::vector<std::string> played;
    return played;
}

float PlayBattleVoice(std::string_view voice) {
    if (voice.empty()) return 0.0f;
    auto& played = VoicesPlayed();
    played.emplace_back(voice);
    if (played.size() > 64) played.erase(played.begin());
    engine::GameObject* node = CFunc::Scene.BattleBG.get();
    BattleSceneBg* bg = node ? node->GetComponent<BattleSceneBg>() : nullptr;
    return CFunc::SetEventVoice(voice, bg ? bg->vSounds.get() : nullptr);
}

void ShowBattleBackground(bool on) {
    engine::GameObject* node = CFunc::Scene.BattleBG.get();
    if (!node) return;
    if (auto* bg = node->GetComponent<BattleSceneBg>()) bg->gameObject()->SetActive(on);
}

std::optional<std::string> GetBattleMap(std::string_view mapID) {
    if (mapID == "a") return std::string("Battle_Amode");
    if (mapID == "b") return std::string("Battle_Bmode");
    if (mapID == "c") return std::string("Battle_Cmode");
    if (mapID == "raid") return std::string("Raid");
    return std::nullopt;
}

int32_t GetMapLightIndex(const std::string* mapName) {
    if (!mapName) return 0;
    static const std::map<std::string, int32_t, std::less<>> kIndex = {
        {"castle", 1},  {"raid_ice", 1},    {"worldboss_night", 1}, {"b_colosseum", 1}, {"cave", 2},
        {"raid_lava", 2}, {"desert", 3},    {"raid_desert", 3},     {"b_mayhemarena", 3}, {"dreamworld", 4},
        {"forest", 5},  {"forest_night", 6}, {"ice", 7},            {"ship", 8},          {"skyland", 9},
        {"daily", 10},  {"weekly", 11},     {"arena", 12},          {"bigtree", 13},
    };
    auto it = kIndex.find(*mapName);
    return it == kIndex.end() ? 0 : it->second;
}

namespace {
engine::Ref<engine::GameObject>& CamMainShake() {
    static engine::Ref<engine::GameObject> shake;
    return shake;
}
}  // namespace

engine::GameObject* MainCameraShake() {
    if (!CamMainShake())
        if (engine::GameObject* found = engine::GameObject::Find("Main CameraShake"))
            CamMainShake() = engine::Ref<engine::GameObject>(found);
    return CamMainShake().get();
}

void ResetMainCameraShake() { CamMainShake() = engine::Ref<engine::GameObject>(); }

namespace {
void ShowIf(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void ShowBattleViews(bool on) {
    ShowIf(CFunc::Scene.BattleBG.get(), on);
    if (UI_Battle* hud = UI_Battle::GetInst()) hud->gameObject()->SetActive(on);
    ShowIf(CFunc::Scene.UIHUDBattle.get(), on);
    ShowIf(CFunc::Scene.FxPoint_Center.get(), on);
}

// Every node named "Camera_45" under the camera-shake object, inactive ones included.
std::vector<engine::Transform*> ActionCameraNodes() {
    std::vector<engine::Transform*> out;
    engine::GameObject* shake = MainCameraShake();
    if (!shake) return out;
    for (engine::Transform* t : shake->GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject()->name() == "Camera_45") out.push_back(t);
    return out;
}

void DestroyActionEffect() {
    if (engine::GameObject* fx = CFunc::Scene.objEffect.get()) engine::Object::Destroy(fx);
    CFunc::Scene.objEffect = engine::Ref<engine::GameObject>();
}
}  // namespace

void SetBattleActionOff(BattleUIComponentController* registry, EUtil::ActionMode mode, int32_t position,
                        float /*time*/) {
    ShowBattleViews(false);
    Model_Block* shown = nullptr;
    if (registry)
        for (const auto& [id, block] : registry->Blocks) {
            if (!block) continue;
            block->gameObject()->SetActive(id == position);
            if (id == position) shown = block;
        }
    if (shown) {
        const engine::Vector3 at = shown->transform()->position();
        for (engine::Transform* t : ActionCameraNodes()) t->set_localPosition({at.x, at.y - 2.0f, at.z + 2.8f});
    }
    DestroyActionEffect();
    const char* name = mode == EUtil::ActionMode::UnitSkil ? "VFX_Mc_Test_01" : "VFX_Holy_H_02_Shoot_01";
    engine::GameObject* fx = ResourceLoader::LoadInst("action", name);
    if (!fx) {
        Debug::Log(std::string("[SetBattleActionOff] no action effect ") + name, DLogType::Log);
        return;
    }
    CFunc::Scene.objEffect = engine::Ref<engine::GameObject>(fx);
    if (shown) Tran::AttachChild(shown->gameObject(), fx);
}

void SetBattleActionOn(BattleUIComponentController* registry) {
    ShowBattleViews(true);
    if (registry)
        for (const auto& [id, block] : registry->Blocks)
            if (block) block->gameObject()->SetActive(true);
    for (engine::Transform* t : ActionCameraNodes()) t->set_localPosition(engine::Vector3::zero());
    DestroyActionEffect();
}

namespace Tran {
engine::GameObject* AttachChild(engine::GameObject* parent, engine::GameObject* child) {
    if (parent && child) {
        child->transform()->SetParent(parent->transform(), false);
        child->transform()->set_localPosition(engine::Vector3::zero());
        child->transform()->set_localRotation(engine::Quaternion::identity());
        child->transform()->set_localScale(engine::Vector3::one());
    }
    return child;
}

void DetachAllChild(engine::GameObject* object) {
    if (!object) return;
    std::vector<engine::GameObject*> children;
    for (int32_t i = 0; i < object->transform()->childCount(); ++i)
        children.push_back(object->transform()->GetChild(i)->gameObject());
    for (engine::GameObject* c : children) engine::Object::Destroy(c);
}
}  // namespace Tran

}  // namespace BattleClient::Board
