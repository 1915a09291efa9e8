/*
 * Builds the lobby's 3D scene and runs the small automatic skirmish inside it. StageManager's
 * hooks lead to SetUpLobbyScene, which instantiates the scene template if none stands, records its
 * parts in CFunc::Scene and starts the battle over: up to five deck units, then three monsters.
 * Both sides get their bodies from MakeBody, which hands each one the same skirmish link. Through
 * that link the bodies read the pause and tuning values and ask the manager for targets, new
 * monsters and the removal of dead ones. The two body lists are the shared state that the
 * collision exclusions, shader changes and target searches walk.
 */
#include "screens/lobby/LobbyScene.h"

#include <algorithm>

#include "battle/realtime/hud/UIFreeBattleUnitMarks.h"
#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "core/CFunc_SceneAnchors.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "sound/qoPlaySound.h"
#include "data/CostumeDataBase.h"
#include "data/ResourceLoader.h"
#include "data/UnitDataBase.h"
#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "engine/CharacterController.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/Material.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Templates.h"
#include "engine/Triggers.h"
#include "engine/Tween.h"
#include "engine/ParticleSystem.h"
#include "presentation/Projectiles.h"
#include "presentation/UIGoodsObj.h"
#include "presentation/ZoomCameras.h"
#include "screens/lobby/LobbyMainCharacter.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "state/RPro.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/InitSetting.h"
#include "ui/widgets/ClippedModel.h"
#include "ui/widgets/UIRandom.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int32_t kPlayerLayer = 28;
constexpr int32_t kMobLayer = 29;
// The two job types that get the long attack radius, 2.2 instead of 1.0, in LobbyUserChSetting.
constexpr int32_t kJobArcher = 4;
constexpr int32_t kJobWizard = 5;

// A missing Managers instance counts as quitting, so the spawn steps also stop once the managers
// are gone.
bool Quitting() {
    return !Managers::IsInstance() || Managers::I()->IsQuit;
}

// Reads as "not loading" when there is no Managers instance or it carries no StageManager.
bool LobbySceneLoading() {
    StageManager* stage = Managers::IsInstance() ? Managers::I()->GetComponent<StageManager>() : nullptr;
    return stage && stage->isSceneLoading;
}

// A draw in [0, n).
int32_t Draw(int32_t n) {
    // An n of zero or less also gives 0, so a caller that indexes a list must rule out the empty
    // list first.
    if (n <= 1) return 0;
    // With n = 10, a value of 0.37 gives 3. A value of exactly 1.0 would give 10, one past the
    // end, and the min brings it back to 9.
    return std::min(static_cast<int32_t>(UIRandom::value() * static_cast<float>(n)), n - 1);
}

// The lobby HUD's number layer, made on the first number.
FreeBattle::UI_LobbyBattleDamage* LobbyNumberLayer() {
    // The static outlives any one lobby. When the ref no longer yields a layer, the next number
    // builds a new one under the current HUD.
    static engine::Ref<FreeBattle::UI_LobbyBattleDamage> lobbyLayer;
    if (FreeBattle::UI_LobbyBattleDamage* layer = lobbyLayer.get()) return layer;
    GameObject* hud = CFunc::Scene.UIHUD.get();
    if (!hud) return nullptr;
    GameObject* go = GameObject::Create(FreeBattle::UI_LobbyBattleDamage::kObjectName, hud->transform());
    go->set_layer(hud->layer());
    lobbyLayer = go->AddComponent<FreeBattle::UI_LobbyBattleDamage>();
    lobbyLayer->FreeBattle = false;
    return lobbyLayer.get();
}

// What the characters ask of the skirmish, answered by the manager while it lives.
class Link final : public LobbySkirmish {
public:
    // Bodies hold the link through a shared pointer and may outlive the manager, so the link keeps
    // a Ref and looks the manager up on every call.
    explicit Link(LobbyManager* m) : mgr(m) {}
    engine::Ref<LobbyManager> mgr;

    bool sceneLoading() override { return LobbySceneLoading(); }
    bool hasHud() override { return UIHud_Lobby::Get() != nullptr; }
    void Sp_NewMob() override {
        if (LobbyManager* m = mgr.get()) m->Sp_NewMob();
    }
    void UpdateLobbyBattle() override {
        if (LobbyManager* m = mgr.get()) m->UpdateLobbyBattle();
    }
    bool FindMonsterOne(int32_t spawn) override {
        LobbyManager* m = mgr.get();
        // Without a manager the answer is true, the same as when no unit has a monster as its
        // target.
        return !m || m->FindMonsterOne(spawn);
    }
    CharBody* FindMonsterTwo(int32_t spawn) override {
        LobbyManager* m = mgr.get();
        return m ? m->FindMonsterTwo(spawn) : nullptr;
    }
    UIGoodsObj* MakeGoods() override {
        GameObject* hud = CFunc::Scene.UIHUD.get();
        GameObject* go = LobbyManager::LoadModel("gameprefab", "UI_Goods");
        if (!go) return nullptr;
        // Without a HUD the goods object is still returned, just not parented to it.
        if (hud) go->transform()->SetParent(hud->transform(), false);
        UIGoodsObj* goods = go->GetComponent<UIGoodsObj>();
        return goods ? goods : go->AddComponent<UIGoodsObj>();
    }
    // A hit's number flies from the monster on the lobby HUD's number layer.
    void ShowDamage(CharBody& body, int32_t value) override {
        FreeBattle::UI_LobbyBattleDamage* layer = LobbyNumberLayer();
        // With no HUD there is no layer, and the number is dropped.
        if (!layer) return;
        layer->destroyTime = 2.0f;
        layer->ShowDamage(body.gameObject(), std::to_string(value), "Damage");
    }
    GameObject* MakeHitEffect() override { return LobbyManager::LoadModel("action", "TokenAttack_Lobby"); }
    GameObject* MakeMissile() override { return LobbyManager::LoadModel("action", "MissileObj_Lobby"); }
};

// The body template: the character body, its attack trigger child and the controller. The
// shadow is a plain child shown on placement.
void BuildCharAsset(GameObject& root) {
    root.AddComponent<engine::CharacterController>();
    auto* body = root.AddComponent<CharBody>();
    GameObject* radius = GameObject::Create("cR", root.transform());
    auto* sphere = radius->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    // This is the only path from a body to its sphere: SphereOf and the attack range set-up both
    // go through cR.
    body->cR = radius->AddComponent<CAttackRadius>();
    // MakeBody looks this child up by name to switch it on, so the name must match there.
    GameObject::Create("gShadow", root.transform())->SetActive(false);
}

// The lobby's 3D scene: "Battle_3D" (hidden while the skirmish pauses) carries the manager, its
// points and the "Chars" holder; "LobbyMain" and the background effect stand beside it.
void BuildLobby3D(GameObject& root) {
    GameObject* battle = GameObject::Create("Battle_3D", root.transform());
    auto* mgr = battle->AddComponent<LobbyManager>();
    // SetUpLobbyScene finds this holder by name and takes the manager from its parent, so it must
    // stay a direct child of the object that carries LobbyManager.
    GameObject::Create("Chars", battle->transform());
    mgr->FloorBoxCollider = GameObject::Create("Floor", battle->transform())->AddComponent<engine::BoxCollider>();
    for (int i = 0; i < 5; ++i) {
        GameObject* p = GameObject::Create("MyPoint_" + std::to_string(i), battle->transform());
        // Five points in a row, x from -2 to 2 in steps of 1. The index is also the deck slot that
        // stands there.
        p->transform()->set_position({-2.0f + 1.0f * static_cast<float>(i), 0, -1.5f});
        mgr->MyPoint[i] = p->transform();
    }
    for (int i = 0; i < 10; ++i) {
        GameObject* p = GameObject::Create("Enemy_Point_" + std::to_string(i), battle->transform());
        // Ten points with x from -4.5 to 4.5, alternating between two depths: i = 3 gives (-1.5,
        // 0, 3.5) and i = 4 gives (-0.5, 0, 2.5).
        p->transform()->set_position({-4.5f + 1.0f * static_cast<float>(i), 0, 2.5f + static_cast<float>(i % 2)});
        mgr->Enemy_Points[i] = p->transform();
    }
    // A token spark that crosses the field once along its path as the lobby opens.
    auto* orbit = GameObject::Create("Lobby_TokenOrbit", battle->transform())->AddComponent<engine::TweenPath>();
    orbit->nodes = {{-4.0f, 1.5f, 0.5f}, {0.0f, 2.5f, 1.5f}, {4.0f, 1.5f, 0.5f}};
    // The spark's follower refers to the path by this name, so the two strings have to change
    // together.
    orbit->pathName = "Lobby_TokenOrbit";
    GameObject* spark = GameObject::Create("TokenSpark", battle->transform());
    spark->AddComponent<engine::ParticleSystem>()->maxParticles = 8;
    auto* follow = spark->AddComponent<ParticleFollowPath>();
    follow->pathName = "Lobby_TokenOrbit";
    follow->time = 6.0f;
    // The main character: its holder, its voice source and the character camera whose tap
    // reaches the model's touch handler.
    GameObject* main = GameObject::Create("LobbyMain", root.transform());
    auto* lobbyMain = main->AddComponent<LobbyMain>();
    lobbyMain->tVoiceSound = main->AddComponent<qoVoiceSound>();
    GameObject::Create("Char_001", main->transform());
    GameObject* charCamera = GameObject::Create("LobbyCharCamera", root.transform());
    charCamera->AddComponent<engine::Camera>()->orthographic = true;
    // The touch handler is looked up at the moment of the tap, so a model put in later is reached
    // too, and a tap with no model does nothing.
    charCamera->AddComponent<ExpandCamera>()->OnTap = [] {
        if (ScrollRotationOnClick* click = CFunc::Scene.Click.get()) click->OnClick();
    };
    GameObject::Create("Bg_Effect", root.transform());
    // The main camera's rig: the zoom moves the camera and the character view below its animated
    // unit; lobby screens restart or hide its spawn effect. Below the other cameras and on the
    // scene's unit layers only, it takes no drawing or touch from them.
    GameObject* camera = GameObject::Create("Main Camera", root.transform());
    camera->transform()->set_localPosition(CFunc::MainCameraPos1);
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->depth = -1.0f;
    // Bits 28 and 29, a mask of 0x30000000. The spawned bodies are put on layers by the same two
    // constants, so a layer changed there stays in view here.
    cam->cullingMask = (1 << kPlayerLayer) | (1 << kMobLayer);
    auto* rig = camera->AddComponent<UICamCustomRoot>();
    rig->mCamera = cam;
    GameObject* unit = GameObject::Create("CameraAniUnit", camera->transform());
    rig->CameraAniUnit = unit;
    GameObject::Create("CharView", unit->transform())->AddComponent<InitSetting>();
    rig->SpawnEffect = GameObject::Create("SpawnEffect", camera->transform());
}

// What a unit's model prefab builds in this engine (there are no model files): the 3D model of the
// skirmish (its animation and a mesh) and the skeletal model of the lobby character (its skeleton,
// the touch handler, a mesh). A bundle's model asset names one of these templates.
void BuildUnitModel(GameObject& root) {
    root.AddComponent<engine::Animation>();
    GameObject* mesh = GameObject::Create("mesh", root.transform());
    mesh->AddComponent<engine::Renderer>()->sharedMaterial = engine::MakeMaterial("toon");
}

void BuildUnitSkeleton(GameObject& root) {
    auto* skeleton = root.AddComponent<engine::SkeletonAnimation>();
    skeleton->set_skeletonData(engine::MakeSkeletonData(
        "unit", {{"idle", 1.0f}, {"Pose_idle", 1.0f}, {"Pose_Touch", 1.0f}, {"play", 1.0f}}));
    root.AddComponent<engine::Renderer>()->sharedMaterial = engine::MakeMaterial("spine");
    root.AddComponent<ScrollRotationOnClick>();
}

// The bool exists only so that its initialiser runs the registration without anyone calling it.
// LoadModel looks templates up as "category/name", so a key meant for it needs that shape, as
// "gameprefab/Char_Asset" has.
[[maybe_unused]] const bool kTemplates = [] {
    engine::Templates::Register(std::string(LobbyManager::kUnitModelTemplate), BuildUnitModel);
    engine::Templates::Register(std::string(LobbyManager::kUnitSkeletonTemplate), BuildUnitSkeleton);
    engine::Templates::Register("gameprefab/Char_Asset", BuildCharAsset);
    engine::Templates::Register(std::string(LobbyManager::kSceneTemplate), BuildLobby3D);
    return true;
}();

}  // namespace

// ---- collision exclusions ------------------------------------------------------------------------------------

namespace {

// Gives null if the body, its attack radius or the sphere is missing, so callers need only one
// check.
engine::SphereCollider* SphereOf(CharBody* c) {
    CAttackRadius* r = c ? c->cR.get() : nullptr;
    return r ? r->GetComponent<engine::SphereCollider>() : nullptr;
}

// Shared by both lists, whose entries differ in type; bodyOf gets the body out of an entry.
// Controllers are excluded against controllers and spheres against spheres, but never a sphere
// against a controller, so an attack radius can still meet a body. Call it before the newcomer
// joins the list, or it would be paired with itself.
template <class List, class BodyOf>
void IgnoreAgainst(engine::BoxCollider* floor, CharBody* c, const List& list, BodyOf bodyOf) {
    if (!c) return;
    engine::SphereCollider* sphere = SphereOf(c);
    engine::Physics::IgnoreCollision(floor, sphere);
    for (const auto& entry : list) {
        CharBody* other = bodyOf(entry);
        if (!other) continue;
        // The body's own field is filled when it starts: the component itself.
        engine::Physics::IgnoreCollision(other->GetComponent<engine::CharacterController>(),
                                         c->GetComponent<engine::CharacterController>());
        engine::SphereCollider* otherSphere = SphereOf(other);
        // Spheres switched off at this moment are passed over and get no exclusion later from this
        // call.
        if (otherSphere && sphere && otherSphere->enabled()) engine::Physics::IgnoreCollision(otherSphere, sphere);
    }
}

}  // namespace

void LobbyManager::IgnoreCharC(CharBody* c) {
    IgnoreAgainst(FloorBoxCollider.get(), c, playerList_, [](const engine::Ref<CharBody>& b) { return b.get(); });
}

// EnemyMake calls only this one, so a spawning monster is excluded from the other monsters but not
// from the player's units.
void LobbyManager::IgnoreMobC(CharBody* c) {
    IgnoreAgainst(FloorBoxCollider.get(), c, monsterList_, [](const MobData& m) { return m.mob.get(); });
}

// ---- shaders ----------------------------------------------------------------------------------------------

namespace {

// Every mesh material of the character gets the shader; the transparent one with colour (1, 1, 1, 0.4).
void SetShader(CharBody* body, std::string_view shader) {
    if (!body) return;
    // The true argument takes in inactive children as well, so a hidden mesh does not show up
    // later with the old shader.
    for (engine::Renderer* r : body->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        engine::MaterialPtr m = r->material();
        if (!m) continue;
        m->name = std::string(shader);
        if (shader == LobbyManager::kTransparentShader) m->SetVector("_Color", {1.0f, 1.0f, 1.0f, 0.4f});
    }
}

}  // namespace

// Units whose model name contains the text stay solid and the rest turn transparent. An empty text
// is found in every name, so it makes all of them solid.
void LobbyManager::CharShaderChange(std::string_view text) {
    for (auto& unit : playerList_)
        if (CharBody* b = unit.get())
            SetShader(b, b->cName.find(text) != std::string::npos ? kToonShader : kTransparentShader);
}

// Not symmetrical: true fades the monsters alone, while false brings back both sides and so also
// undoes what CharShaderChange did to the units.
void LobbyManager::MobShaderChange(bool isChange) {
    for (auto& m : monsterList_) SetShader(m.mob.get(), isChange ? kTransparentShader : kToonShader);
    if (isChange) return;
    for (auto& unit : playerList_) SetShader(unit.get(), kToonShader);
}

// ---- loading ------------------------------------------------------------------------------------------------

GameObject* LobbyManager::LoadModel(std::string_view category, std::string_view name) {
    // A registered template wins over the resource loader: "gameprefab" and "Char_Asset" join to
    // "gameprefab/Char_Asset", which is built in code. Other names go to the loader, and callers
    // must expect a null result.
    const std::string builtIn = std::string(category) + "/" + std::string(name);
    if (engine::Templates::Has(builtIn)) return engine::Object::Instantiate(builtIn);
    return ResourceLoader::LoadInst(category, name);
}

GameObject* LobbyManager::LoadSkeletalModel(std::string_view name) {
    return LoadModel(CFunc::IsCharacterBundle(name) ? "charsp" : "mob", name);
}

// Cuts every "Sp_" out of its own copy of the name, so "Sp_Char_001" becomes "Char_001". The
// search resumes at the cut, because the text behind it has moved up to that position.
std::string LobbyManager::MeshNameOf(std::string name) {
    for (size_t at = name.find("Sp_"); at != std::string::npos; at = name.find("Sp_", at)) name.erase(at, 3);
    return name;
}

// One link per manager, made with the first body and shared by all of them, so a refresh here
// reaches bodies already on the field. Update repeats only the pause, speed and hit count; the
// facing and damage range change only when another body is made.
std::shared_ptr<LobbySkirmish> LobbyManager::Skirmish() {
    if (!skirmish_) skirmish_ = std::make_shared<Link>(this);
    skirmish_->CharSpeed = CharSpeed;
    skirmish_->HitCount = HitCount;
    skirmish_->vFace = vFace;
    // Deck units can be placed before any monster row has been read; until then the link keeps the
    // damage range it already has.
    if (aData_) {
        skirmish_->damageMin = aData_->min;
        skirmish_->damageMax = aData_->max;
    }
    return skirmish_;
}

// ---- the scene ---------------------------------------------------------------------------------------------

void LobbyManager::SetUpLobbyScene() {
    // With a live manager the search is skipped and only the reset below runs, which makes
    // repeated calls harmless to the scene objects.
    if (!CFunc::Scene.LobbyMgr) {
        GameObject* scene = GameObject::Find("Lobby3D");
        if (!scene) {
            scene = engine::Object::Instantiate(kSceneTemplate);
            if (scene) scene->set_name("Lobby3D");
        }
        GameObject* chars = scene ? GameObject::Find("Chars") : nullptr;
        // Without the holder and its parent there is no manager to find, so the set-up stops
        // before it records anything.
        if (!chars || !chars->transform()->parent()) {
            Debug::LogError("The lobby scene has no \"Chars\" holder");
            return;
        }
        CFunc::Scene.LobbyChar = chars;
        CFunc::Scene.LobbyMgr = chars->transform()->parent()->gameObject()->GetComponent<LobbyManager>();
        if (GameObject* main = GameObject::Find("LobbyMain")) CFunc::Scene.LobbyMain = main;
    }
    if (GameObject* pvp = GameObject::Find("PVP")) pvp->SetActive(false);
    // A second set-up of the same scene starts the skirmish over instead of adding to it.
    if (LobbyManager* mgr = CFunc::Scene.LobbyMgr.get()) mgr->ResetLobbyBattle();
}

void LobbyManager::DeleteLobbyScene() {
    if (GameObject* scene = GameObject::Find("Lobby3D")) engine::Object::Destroy(scene);
    // Cleared by hand so that the next SetUpLobbyScene searches for or builds a scene instead of
    // taking the manager of the one just destroyed.
    CFunc::Scene.LobbyMgr.reset();
    CFunc::Scene.LobbyChar.reset();
}

namespace {
// Set during static initialisation, like the templates. The reset step looks the manager up when
// called and does nothing while no lobby stands.
[[maybe_unused]] const bool kLobbyMapStepsSet = [] {
    StageManager::screenSteps().setUpLobbyMap = &LobbyManager::SetUpLobbyScene;
    StageManager::screenSteps().deleteLobbyMap = &LobbyManager::DeleteLobbyScene;
    StageManager::screenSteps().resetLobbyBattle = [] {
        if (LobbyManager* lobby = CFunc::Scene.LobbyMgr.get()) lobby->ResetLobbyBattle();
    };
    return true;
}();
}  // namespace

void LobbyManager::Start() {
    started_ = true;
}

void LobbyManager::Update() {
    // The characters read the pause and the tuning every frame.
    if (skirmish_) {
        skirmish_->paused = CFunc::Link.IsLobbyBattlePause;
        skirmish_->CharSpeed = CharSpeed;
        skirmish_->HitCount = HitCount;
    }
}

// Hiding the manager's object destroys all bodies, so showing it again gives an empty field until
// the battle is set up anew.
void LobbyManager::OnDisable() {
    ClearAll();
}

// Either list may still hold refs to bodies that are already gone, hence the check before each
// Destroy. Emptying the lists at once keeps the target searches away from bodies on their way out.
void LobbyManager::ClearAll() {
    for (auto& body : playerList_)
        if (CharBody* b = body.get()) engine::Object::Destroy(b->gameObject());
    for (auto& m : monsterList_)
        if (CharBody* b = m.mob.get()) engine::Object::Destroy(b->gameObject());
    playerList_.clear();
    monsterList_.clear();
}

void LobbyManager::ResetLobbyBattle() {
    ClearAll();
    LobbySetting();
}

void LobbyManager::LobbySetting() {
    if (Quitting()) return;
    qoTables* t = RPro::LT();
    if (!t) return;
    const auto units = t->GetLastSlotUnit();
    // The slot number doubles as the standing point, so gaps are kept: with slots 0 and 2 filled,
    // the units stand at points 0 and 2 and point 1 stays free.
    for (size_t i = 0; i < units.size() && i < 5; ++i) {
        const auto& unit = units[i];
        if (!unit) continue;
        const auto row = UnitDataBase::GetUnitMetaData(unit->UnitID);
        if (!row) continue;  // its point stays empty
        std::string mesh = row->MeshName;
        // A costume id below 1 means none. An id without a costume row also falls back to the
        // unit's own mesh.
        if (unit->costumeID >= 1)
            if (const auto costume = CostumeDataBase::I().GetCostumeData(unit->costumeID)) mesh = costume->MeshName;
        LobbyUserChSetting(static_cast<int32_t>(i), MeshNameOf(mesh), row->JobType);
    }
    LobbyMob();
    Debug::Log("LobbySetting: " + std::to_string(playerList_.size()) + " deck units, " +
                   std::to_string(monsterList_.size()) + " monsters",
               DLogType::Log);
}

// Returns either a complete body or null. A body that comes back has a CharBody for certain, which
// is why the callers use that component without checking it.
GameObject* LobbyManager::MakeBody(const std::string& modelCategory, const std::string& name) {
    GameObject* body = LoadModel("gameprefab", "Char_Asset");
    if (!body) return nullptr;
    body->transform()->set_localPosition(Vector3::zero());
    body->transform()->set_localScale(Vector3::one());
    GameObject* model = LoadModel(modelCategory, name);
    if (!model) {
        // Otherwise a body without a model would stay behind in the scene with no list holding it.
        engine::Object::Destroy(body);
        return nullptr;
    }
    model->transform()->SetParent(body->transform(), false);
    model->transform()->set_localPosition(Vector3::zero());
    model->transform()->set_localScale({0.9f, 0.9f, 0.9f});
    CharBody* b = body->GetComponent<CharBody>();
    if (!b) {
        // The model is already a child of the body here, so destroying the body takes it along.
        engine::Object::Destroy(body);
        return nullptr;
    }
    b->anim = model->GetComponentInChildren<engine::Animation>(true);
    // The plain model name, without the "_index" that the callers add to the object's name.
    // GetChar, the shader change and OtherCharAniStop compare against this one.
    b->cName = name;
    b->lobby = Skirmish();
    if (engine::Transform* shadow = body->transform()->Find("gShadow")) shadow->gameObject()->SetActive(true);
    return body;
}

void LobbyManager::LobbyUserChSetting(int32_t index, const std::string& name, int32_t jobType) {
    if (Quitting() || !CFunc::Scene.LobbyChar || index < 0 || index >= 5) return;
    GameObject* body = MakeBody("character", name);
    if (!body) return;
    CharBody* b = body->GetComponent<CharBody>();
    b->isPlayer = true;
    body->set_tag("player");
    b->nSpPoint = index;
    b->AutoClass = static_cast<EUtil::UnitJobType>(jobType);
    if (CAttackRadius* r = b->cR.get())
        r->_attackRange = (jobType == kJobArcher || jobType == kJobWizard) ? 2.2f : 1.0f;
    // The sphere sits on its own child object, so the tag on the body does not cover it.
    if (engine::SphereCollider* sphere = SphereOf(b)) sphere->gameObject()->set_tag("player");
    body->set_name(name + "_" + std::to_string(index));
    body->set_layer(kPlayerLayer);
    body->transform()->SetParent(CFunc::Scene.LobbyChar->transform(), false);
    // Set as a world position after parenting, so the holder's own transform does not shift the
    // unit off its point.
    if (engine::Transform* p = MyPoint[index].get()) body->transform()->set_position(p->position());
    // Both exclusions come before the push, so the unit is not yet in the list it is compared
    // with.
    IgnoreCharC(b);
    IgnoreMobC(b);
    playerList_.push_back(b);
}

void LobbyManager::LobbyMob() {
    if (Quitting()) return;
    std::vector<int32_t> points;
    // Draws until three different points are found: 4, 4, 7, 1 gives 4, 7 and 1. The loop can end
    // only because the target of three is below the ten points on offer.
    while (points.size() < 3) {
        const int32_t p = Draw(10);
        if (std::find(points.begin(), points.end(), p) == points.end()) points.push_back(p);
    }
    for (int32_t p : points) {
        Debug::Log("Create Mob Sp_Point :" + std::to_string(p), DLogType::Log);
        SpawnAt(p);
    }
}

void LobbyManager::Sp_NewMob() {
    if (Quitting()) return;
    SpawnAt(Draw(10));
}

void LobbyManager::SpawnAt(int32_t point) {
    qoTables* t = RPro::LT();
    // Read again for each spawn, so new monsters follow the player's next story stage as it
    // advances. The row is kept in aData_ because Skirmish takes the damage range from it when the
    // monster's body is made.
    aData_ = t && t->Userinfo ? MonsterDataBase::I().GetAutoBattleMonster(t->Userinfo->nextNormalStoryPvEId)
                              : std::nullopt;
    if (!aData_ || !aData_->monsterList || aData_->monsterList->empty()) {
        Debug::Log("Sp_NewMob Data Null!!!!!", DLogType::Log);
        return;
    }
    const auto& list = *aData_->monsterList;
    // The empty list was ruled out above, so index 0 exists at the least. An id listed twice is
    // twice as likely to be drawn.
    const int32_t id = list[static_cast<size_t>(Draw(static_cast<int32_t>(list.size())))];
    const auto stat = MonsterDataBase::I().GetAIUnitStatData(id);
    if (!stat) {
        Debug::Log("Sp_NewMob: no monster stat row " + std::to_string(id), DLogType::Log);
        return;
    }
    LobbyUserEnemySetting(point, MeshNameOf(stat->UnitData.MeshName));
}

void LobbyManager::LobbyUserEnemySetting(int32_t point, const std::string& name) {
    if (Quitting() || !CFunc::Scene.LobbyChar || point < 0 || point >= 10) return;
    // The effect is optional: if it fails to load, the monster still comes.
    if (GameObject* fx = LoadModel("gameprefab", "fx_Spawn")) {
        fx->set_name("fx_Spawn");
        fx->transform()->SetParent(CFunc::Scene.LobbyChar->transform(), false);
        if (engine::Transform* p = Enemy_Points[point].get()) fx->transform()->set_position(p->position());
        fx->transform()->set_localScale(Vector3::one());
    }
    StartCoroutine(EnemyMake(point, name));
}

// The name is taken by value because the coroutine outlives the call that starts it; a reference
// could point at a string that is gone after the wait.
engine::Routine LobbyManager::EnemyMake(int32_t point, std::string name) {
    if (Quitting() || !CFunc::Scene.LobbyChar) co_return;
    GameObject* body = MakeBody("mob", name);
    if (!body) co_return;
    CharBody* b = body->GetComponent<CharBody>();
    b->isPlayer = false;
    body->set_tag("mob");
    if (engine::SphereCollider* sphere = SphereOf(b)) sphere->gameObject()->set_tag("mob");
    // FindMonsterOne compares this point with the one it is asked about, so it has to match the
    // point stored in monsterList_.
    b->nSpPoint = point;
    body->set_name(name + "_" + std::to_string(point));
    body->set_layer(kMobLayer);
    body->transform()->SetParent(CFunc::Scene.LobbyChar->transform(), false);
    if (engine::Transform* p = Enemy_Points[point].get()) body->transform()->set_position(p->position());
    IgnoreMobC(b);
    monsterList_.push_back({point, b});
    // The monster may die or be cleared away during the wait, so after it the body is reached only
    // through this ref, never through b.
    engine::Ref<CharBody> keep = b;
    co_await engine::WaitForSeconds{b->waitTagetFindTime};
    if (CharBody* live = keep.get()) live->isWait = false;
}

void LobbyManager::UpdateLobbyBattle() {
    // A partition rather than remove_if, because the dead entries must survive intact at the tail
    // for the loop below to destroy their objects. Living A, dead B, living C becomes A, C, then
    // B. Entries whose body is already gone land in the tail too and are simply erased.
    auto dead = std::stable_partition(monsterList_.begin(), monsterList_.end(), [](const MobData& m) {
        return m.mob && !m.mob->isDie;
    });
    for (auto it = dead; it != monsterList_.end(); ++it)
        if (CharBody* b = it->mob.get()) engine::Object::Destroy(b->gameObject());
    monsterList_.erase(dead, monsterList_.end());
}

// True unless some unit is targeting a monster from another point. With units on monsters from
// points 3 and 5, asking about 3 gives false because of the second unit. Units without a target,
// or whose target has no CharBody, do not count.
bool LobbyManager::FindMonsterOne(int32_t spIndex) const {
    for (const auto& p : playerList_) {
        const CharBody* b = p.get();
        if (!b) continue;
        const engine::Transform* target = b->AttackTargetTransform.get();
        if (!target) continue;
        const CharBody* mob = target->gameObject()->GetComponent<CharBody>();
        if (mob && mob->nSpPoint != spIndex) return false;
    }
    return true;
}

CharBody* LobbyManager::FindMonsterTwo(int32_t spIndex) const {
    (void)spIndex;  // the draw is over every monster
    if (monsterList_.empty()) return nullptr;
    // One draw per call: if it lands on a dead or vanished monster the result is null, even when
    // others are alive, and the caller has to ask again.
    const MobData& m = monsterList_[static_cast<size_t>(Draw(static_cast<int32_t>(monsterList_.size())))];
    CharBody* b = m.mob.get();
    return b && !b->isDie ? b : nullptr;
}

// Matches any part of the model name, and the unit placed first wins when several match.
CharBody* LobbyManager::GetChar(std::string_view text) const {
    for (const auto& p : playerList_)
        if (CharBody* b = p.get(); b && b->cName.find(text) != std::string::npos) return b;
    return nullptr;
}

// Compares the whole name, unlike GetChar, so every unit with the same model as the clicked one is
// left alone.
void LobbyManager::OtherCharAniStop(std::string_view name) {
    for (const auto& p : playerList_)
        if (CharBody* b = p.get(); b && b->cName != name) b->clickAniAfter();
}

void LobbyManager::SetSpineClickLobbyCharAni(int32_t unitId, float length) {
    const auto row = UnitDataBase::GetUnitMetaData(unitId);
    if (!row) return;
    const std::string name = MeshNameOf(row->MeshName);
    // Null when no placed unit carries that model name; the method then leaves the field
    // untouched.
    CharBody* b = GetChar(name);
    if (!b) return;
    if (engine::CharacterController* c = b->controller.get()) c->set_enabled(false);
    OtherCharAniStop(name);
    b->SetANi(EUtil::ECharState::Victory, length);
    // The target, the move goal and the direction are dropped together, so no old goal is left to
    // pull the posing unit away.
    b->AttackTargetName.clear();
    b->AttackTargetTransform.reset();
    b->_moveAttackTargetTransform.reset();
    b->_wordMoveTarget = Vector3::zero();
    b->_moveDirection = Vector3::zero();
    b->SetFaceTarget({60, -40, -100});
    // Bodies are made at scale 1, so the clicked unit stands out at 1.7 times its size. This
    // method restores neither the scale nor the controller.
    b->transform()->set_localScale({1.7f, 1.7f, 1.7f});
}
