/*
 * Handles the scenery around the battle board and the close-up view of an action. Background texts
 * become layers on hidden child objects, SetBG switches one of them on, and AppendBgShapes turns
 * layers into shapes for drawing. SetBG picks from BattleBg, so that list has to be filled first,
 * as LoadBackgrounds does. SetBattleActionOff and SetBattleActionOn are a pair: they share the
 * Camera_45 nodes, the registered blocks and the effect kept in CFunc::Scene.objEffect.
 */
#include "battle/board/BattleSceneBg.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "base/SocketJSONObject.h"
#include "ui/figure/UnitFigure.h"

#include "battle/board/BoardModels.h"
#include "battle/rules/GameStartInfo.h"
#include "core/CFunc.h"
#include "core/CFunc_SceneAnchors.h"
#include "sound/qoPlaySound.h"
#include "state/StageFlow.h"
#include "data/ResourceLoader.h"
#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/render/BoardShapes.h"
#include "engine/LegacyAnimation.h"
#include "engine/Ref.h"

namespace BattleClient::Board {

// It is all or nothing: the first bad layer rejects the whole text. The reason counts layers from
// zero, so "layer 2: a bad size" means the third one; on success why is left untouched.
std::optional<std::vector<BgLayer>> ParseBattleBgLook(std::string_view text, std::string* why) {
    auto fail = [&](std::string reason) -> std::optional<std::vector<BgLayer>> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    auto doc = std::make_shared<SocketJSONObject>(text);
    if (!doc->IsObject()) return fail("not a JSON object");
    SocketJSONObject::Ptr list = doc->GetField("layers");
    if (!list || !list->IsArray() || list->Count() < 1) return fail("no layers");
    std::vector<BgLayer> layers;
    for (int i = 0; i < list->Count(); ++i) {
        SocketJSONObject::Ptr l = (*list)[i];
        const std::string at = "layer " + std::to_string(i) + ": ";
        if (!l || !l->IsObject()) return fail(at + "not an object");
        BgLayer layer;
        std::string shape;
        l->GetField(shape, "shape");
        if (shape == "quad") layer.shape = BgLayer::Shape::Quad;
        else if (shape == "disc") layer.shape = BgLayer::Shape::Disc;
        else return fail(at + "unknown shape \"" + shape + "\"");
        SocketJSONObject::Ptr c = l->GetField("color");
        std::optional<engine::Color> color = c && c->IsString() ? Figure::ParseColor(c->str()) : std::nullopt;
        if (!color) return fail(at + "no colour");
        layer.color = *color;
        SocketJSONObject::Ptr p = l->GetField("at");
        // A quad takes four numbers for two opposite corners, a disc two for its centre. The
        // unused slots of v stay 0, so a disc ends up with x1 and z1 at 0.
        const int need = layer.shape == BgLayer::Shape::Quad ? 4 : 2;
        if (!p || !p->IsArray() || p->Count() != need) return fail(at + "a bad place");
        float v[4] = {};
        for (int k = 0; k < need; ++k) {
            SocketJSONObject::Ptr n = (*p)[k];
            // The comparison is negated so that a NaN is refused too: NaN < 100 is false. Accepted
            // values lie strictly between -100 and 100.
            if (!n || !n->IsNumber() || !(std::fabs(n->n()) < 100.0)) return fail(at + "a bad place");
            v[k] = static_cast<float>(n->n());
        }
        layer.x0 = v[0], layer.z0 = v[1], layer.x1 = v[2], layer.z1 = v[3];
        if (layer.shape == BgLayer::Shape::Disc) {
            SocketJSONObject::Ptr size = l->GetField("size");
            layer.size = size && size->IsNumber() ? static_cast<float>(size->n()) : 0.0f;
            // A missing or non-numeric size was turned into 0 above and fails here along with
            // negative and oversized ones.
            if (!(layer.size > 0.0f && layer.size < 20.0f)) return fail(at + "a bad size");
        }
        layers.push_back(layer);
    }
    return layers;
}

void AppendBgShapes(const std::vector<BgLayer>& layers, engine::Vector3 c, const engine::Camera& cam,
                    engine::Color light, std::vector<engine::render::BoardShape>& out) {
    using engine::render::BoardShape;
    // Seen straight down the board's camera a world unit is the same count of pixels everywhere.
    const engine::Vector3 a = cam.WorldToScreenPoint(c), b = cam.WorldToScreenPoint(c + engine::Vector3::right());
    // Projects a step of one world unit to get pixels per unit. If the two points land 60 pixels
    // apart, a disc of size 1.5 gets a radius of 90.
    const float pixels = std::hypot(b.x - a.x, b.y - a.y);
    for (const BgLayer& l : layers) {
        BoardShape s;
        // The light scales red, green and blue only; the layer's own alpha passes through, so a
        // dark light does not make a layer more transparent.
        s.color = {l.color.r * light.r, l.color.g * light.g, l.color.b * light.b, l.color.a};
        if (l.shape == BgLayer::Shape::Disc) {
            s.kind = BoardShape::Kind::Unit;
            s.position = {c.x + l.x0, c.y, c.z + l.z0};
            s.radius = l.size * pixels;
        } else {
            s.kind = BoardShape::Kind::Block;
            // The corners run round the edge of the quad, each sharing one coordinate with the
            // next; another order would cross the outline.
            s.corners[0] = {c.x + l.x0, c.y, c.z + l.z0};
            s.corners[1] = {c.x + l.x1, c.y, c.z + l.z0};
            s.corners[2] = {c.x + l.x1, c.y, c.z + l.z1};
            s.corners[3] = {c.x + l.x0, c.y, c.z + l.z1};
        }
        out.push_back(s);
    }
}

int32_t BattleSceneBg::LoadBackgrounds() {
    int32_t made = 0;
    for (int32_t n = 1; n <= 99; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "ArenaBg_%03d", static_cast<int>(n));
        // The first missing number ends the search, so the names must run on without a gap:
        // ArenaBg_001, ArenaBg_002 and so on.
        if (!ResourceLoader::Has("bgstage", name)) break;
        GameAssetPtr asset = ResourceLoader::Load("bgstage", name);
        std::string why = "not a background description";
        std::optional<std::vector<BgLayer>> layers =
            asset && asset->kind == GameAsset::Kind::Text ? ParseBattleBgLook(asset->text, &why) : std::nullopt;
        if (!layers) {
            Debug::LogError(std::string("[BattleSceneBg] ") + name + " does not read: " + why);
            continue;
        }
        engine::GameObject* bg = engine::GameObject::Create(name, transform());
        bg->AddComponent<BattleBgLook>()->layers = std::move(*layers);
        // Each background starts hidden and appears when SetBG selects it.
        bg->SetActive(false);
        // Only descriptions that read get a place, so positions in BattleBg match the numbers in
        // the names as long as none is skipped.
        BattleBg.push_back(bg);
        ++made;
    }
    return made;
}

int32_t BattleSceneBg::SetBG(bool isTutorial, int32_t mapId) {
    (void)isTutorial;
    // Map ids start at 1 and list positions at 0: id 3 selects position 2, while id 0 falls out of
    // range and selects position 0. With an empty list the answer is still 0 and nothing is
    // switched.
    int32_t index = mapId - 1;
    if (index < 0 || index >= static_cast<int32_t>(BattleBg.size())) {
        Debug::LogError("MapID ERror");
        index = 0;
    }
    for (size_t i = 0; i < BattleBg.size(); ++i)
        if (engine::GameObject* bg = BattleBg[i]) bg->SetActive(static_cast<int32_t>(i) == index);
    return index;
}

// Only stores the values; nothing in this class sets the day colours again afterwards.
void BattleSceneBg::SetNight() {
    night = true;
    ambientEquator = engine::Color::FromBytes(93, 143, 176);
    blockLight = engine::Color::FromBytes(0, 23, 46);
}

const BattleBgLook* BattleSceneBg::ShownLook() const {
    // An active entry without a BattleBgLook is passed over and the search goes on to the next
    // one.
    for (engine::GameObject* bg : BattleBg)
        if (bg && bg->activeSelf())
            if (const auto* look = bg->GetComponent<BattleBgLook>()) return look;
    return nullptr;
}

// An unknown name has light index 0 and so gives map id 1; "forest_night" has index 6 and gives 7.
int32_t MapIdOf(const std::string& mapName) { return GetMapLightIndex(&mapName) + 1; }

bool IsNightMap(std::string_view mapName) {
    constexpr std::string_view kNight = "_night";
    // The name must be longer than the suffix, so "forest_night" counts and a bare "_night" does
    // not.
    return mapName.size() > kNight.size() && mapName.substr(mapName.size() - kNight.size()) == kNight;
}

void BattleSceneBg::SetSymbolTowerImage(GameMode mode, int32_t symbolType) {
    if (mode != GameMode::SymbolDungeon) return;
    // In other modes the images keep the state they have. If several entries carry the same type,
    // they all show.
    for (const SymbolTowerImage& image : symbolTowerImage)
        if (image.obj_SymbolImage) image.obj_SymbolImage->SetActive(image.symbolType == symbolType);
}

void BattleSceneBg::SetScuffleBlock(bool scuffleTest) {
    if (!scuffleTest) return;
    // This only hides; a call with false does not bring the blocks back.
    for (engine::GameObject* go : Phase2_NoneEffectBlock)
        if (go) go->SetActive(false);
}

bool BattleSceneBg::PhaseWarningShown() const {
    // Asks for activeInHierarchy, so a block that is switched on under a hidden parent does not
    // count as shown.
    for (const engine::GameObject* go : Phase2_EffectBlock)
        if (go && go->activeInHierarchy()) return true;
    return false;
}

void BattleSceneBg::SetPhaseEffect(bool on, const BattleCommon::GameStartInfo* start, float stageNotApplyMagneticField,
                                   bool scuffleTest) {
    // The early returns hold for switching off as well as on, so in those battles the blocks are
    // not touched either way. Without start data the mode checks are skipped.
    if (scuffleTest) return;
    if (start) {
        if (start->GameMode == GameMode::TutorialPvE) return;
        // The cast drops the fraction: a setting of 12.9 acts as 12, so AiID 11 is left out and
        // AiID 12 gets the warning.
        if (start->GameMode == GameMode::StoryPvE && start->AiID < static_cast<int32_t>(stageNotApplyMagneticField))
            return;
    }
    // The two lists replace each other on the board, so the swap is made only when both have
    // entries.
    if (Phase2_EffectBlock.empty() || Phase2_NoneEffectBlock.empty()) return;
    for (engine::GameObject* go : Phase2_EffectBlock) {
        if (!go) continue;
        auto* anim = go->GetComponent<engine::Animation>();
        if (on) {
            // The object is activated before its animation is enabled and played; switching off
            // runs the other way round, so the animation is stopped while its object is still
            // active.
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
    // One list for the whole process, handed out by reference, so callers can read or clear the
    // same entries that PlayBattleVoice adds.
    static std::vector<std::string> played;
    return played;
}

float PlayBattleVoice(std::string_view voice) {
    if (voice.empty()) return 0.0f;
    auto& played = VoicesPlayed();
    // The name is noted before the player is looked up, so it is kept even when no sound comes
    // out. The 65th entry pushes out the oldest.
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

// The battle entry's table of map keys serves the background too.
std::optional<std::string> GetBattleMap(std::string_view mapID) {
    const std::string_view name = StageFlow::GetBattleMap(mapID);
    if (name.empty()) return std::nullopt;
    return std::string(name);
}

int32_t GetMapLightIndex(const std::string* mapName) {
    if (!mapName) return 0;
    // Several maps share a state, for example "cave" and "raid_lava" both give 2. Zero is kept for
    // names the table does not hold.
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
    // The scene is searched only while the kept reference is empty, so a miss is not remembered
    // and the next call looks again.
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
    // The HUD only while it is up: a HUD not shown yet stays for its own start to show.
    if (engine::GameObject* hud = CFunc::Scene.BattleHud.get(); hud && hud->activeInHierarchy()) hud->SetActive(on);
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
    // The reference is cleared along with the object, so nobody reaches the destroyed effect
    // through objEffect.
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
    // When no registered block has the wanted position, all blocks are hidden, the camera nodes
    // stay where they are and the effect is created without a parent.
    if (shown) {
        const engine::Vector3 at = shown->transform()->position();
        // The nodes go 2 below the block's position and 2.8 further along z: a block at (3, 0, 5)
        // puts them at (3, -2, 7.8).
        for (engine::Transform* t : ActionCameraNodes()) t->set_localPosition({at.x, at.y - 2.0f, at.z + 2.8f});
    }
    // The effect of an earlier action goes first, because objEffect can refer to only one.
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
    // Every registered block is switched on, whatever it showed before the close-up; hiding kept
    // no record of that.
    if (registry)
        for (const auto& [id, block] : registry->Blocks)
            if (block) block->gameObject()->SetActive(true);
    for (engine::Transform* t : ActionCameraNodes()) t->set_localPosition(engine::Vector3::zero());
    DestroyActionEffect();
}

namespace Tran {
engine::GameObject* AttachChild(engine::GameObject* parent, engine::GameObject* child) {
    if (parent && child) {
        // Position, rotation and scale are all overwritten after the parenting, so nothing of the
        // child's earlier placement survives.
        child->transform()->SetParent(parent->transform(), false);
        child->transform()->set_localPosition(engine::Vector3::zero());
        child->transform()->set_localRotation(engine::Quaternion::identity());
        child->transform()->set_localScale(engine::Vector3::one());
    }
    return child;
}

void DetachAllChild(engine::GameObject* object) {
    if (!object) return;
    // The children are listed before any is destroyed, so that removals cannot shift the indexes
    // during the walk.
    std::vector<engine::GameObject*> children;
    for (int32_t i = 0; i < object->transform()->childCount(); ++i)
        children.push_back(object->transform()->GetChild(i)->gameObject());
    for (engine::GameObject* c : children) engine::Object::Destroy(c);
}
}  // namespace Tran

}  // namespace BattleClient::Board
