/*
 * Runs the stage side of a story: camera shakes, zooms, vibration, pictures, effects, particles,
 * battles and videos. AddStageNode attaches the node for a kind, Read fills it from JSON, and
 * Run_Node acts, mostly on the screen that UIManager holds. A node then finishes at once or from a
 * coroutine after a wait, except a battle that starts, which leaves its node open. Effect nodes
 * share the CutSceneEffect registry: EffectNode enters an effect under its id, and later nodes
 * recolour or remove it by that id, so it has to run before them.
 */
#include "story/stage/StageNodes.h"

#include <algorithm>

#include "battle/rules/BattleEnums.h"
#include "core/CFunc.h"
#include "state/StageFlow.h"
#include "data/CData.h"
#include "data/ResourceLoader.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/NamedCalls.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "engine/ui/UITools.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "story/StreamVideo.h"
#include "story/engine/StoryFlow.h"
#include "ui/framework/UI.h"

namespace Story {

namespace {

// Only a JSON number counts: a missing field or a number written as text, such as "2", gives the
// fallback.
float StageFloat(const SocketJSONObject& f, std::string_view name, float fallback) {
    auto v = f.GetField(name);
    return v && v->type() == SocketJSONObject::Type::NUMBER ? static_cast<float>(v->n()) : fallback;
}

// Numbers count as flags too, so 1 reads as true and 0 as false; text such as "true" gives the
// fallback.
bool StageBool(const SocketJSONObject& f, std::string_view name, bool fallback) {
    auto v = f.GetField(name);
    if (!v) return fallback;
    if (v->type() == SocketJSONObject::Type::BOOL) return v->b();
    if (v->type() == SocketJSONObject::Type::NUMBER) return v->n() != 0;
    return fallback;
}

// A missing field and one of another type both give an empty string, which the nodes take as
// "nothing named".
std::string StageText(const SocketJSONObject& f, std::string_view name) {
    auto v = f.GetField(name);
    return v && v->IsString() ? std::string(v->str()) : std::string();
}

// Three numbers of a list field ([x, y, z]); missing ones keep the fallback's.
engine::Vector3 StageVector(const SocketJSONObject& f, std::string_view name, engine::Vector3 fallback) {
    auto v = f.GetField(name);
    if (!v || v->type() != SocketJSONObject::Type::ARRAY) return fallback;
    // The fallback is a copy taken by value and is overwritten in place. With a fallback of (1, 1,
    // 1), the list [2, "x", 5] gives (2, 1, 5); items past the third are ignored.
    float* parts[] = {&fallback.x, &fallback.y, &fallback.z};
    const auto items = v->list();
    for (size_t i = 0; i < 3 && i < items.size(); ++i)
        if (auto item = items[i]; item && item->IsNumber()) *parts[i] = static_cast<float>(item->n());
    return fallback;
}

ShakeEffect::Properties StageShake(const SocketJSONObject& f, std::string_view name) {
    ShakeEffect::Properties p;
    auto v = f.GetField(name);
    // Without an object of that name the shake keeps the defaults of Properties; inside an object,
    // a missing member becomes 0 instead.
    if (!v || v->type() != SocketJSONObject::Type::OBJECT) return p;
    p.angle = StageFloat(*v, "angle", 0.0f);
    p.strength = StageFloat(*v, "strength", 0.0f);
    p.maxSpeed = StageFloat(*v, "maxSpeed", 0.0f);
    p.minSpeed = StageFloat(*v, "minSpeed", 0.0f);
    p.duration = StageFloat(*v, "duration", 0.0f);
    // The percentages are fractions from 0 to 1, so an authored 1.5 becomes 1.
    p.noisePercent = std::clamp(StageFloat(*v, "noisePercent", 0.0f), 0.0f, 1.0f);
    p.dampingPercent = std::clamp(StageFloat(*v, "dampingPercent", 0.0f), 0.0f, 1.0f);
    p.rotationPercent = std::clamp(StageFloat(*v, "rotationPercent", 0.0f), 0.0f, 1.0f);
    return p;
}

// Null while no UIManager is set, so callers test the result before using it.
UIManager* StageScreen() {
    return UIManager::ui_manager;
}

// The story camera's one shake component: made on first use and fired again by later nodes.
ShakeEffect* StoryCameraShake() {
    UIManager* ui = StageScreen();
    if (!ui || !ui->UICamara) return nullptr;
    if (auto* s = ui->UICamara->GetComponent<ShakeEffect>()) return s;
    return ui->UICamara->AddComponent<ShakeEffect>();
}

engine::Routine WaitEnd(Node* node, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // The qualified call goes to the base version directly, so an override of Finish_Node in a
    // derived node would not run from here.
    node->Node::Finish_Node();
}

}  // namespace

// ---- cameras -----------------------------------------------------------------------------------

void ShakeCameraNode::Read(const SocketJSONObject& f) {
    BGProperties = StageShake(f, "BGProperties");
    ChProperties = StageShake(f, "ChProperties");
    WaitTime = StageFloat(f, "WaitTime", 0.0f);
}

void ShakeCameraNode::Run_Node() {
    Node::Run_Node();
    if (UIManager* ui = StageScreen()) {
        if (ShakeEffect* bg = ui->BGCamera_Shake.get()) bg->FireShake(&BGProperties);
        if (ShakeEffect* ch = ui->ChCamera_Shake.get()) ch->FireShake(&ChProperties);
    }
    // WaitTime alone decides how long the node stays open, whatever duration the shakes have: a
    // shake of 3 seconds with a WaitTime of 1 lets the node finish after one second.
    if (WaitTime > 0.0f)
        StartCoroutine(WaitEnd(this, WaitTime));
    else
        Finish_Node();
}

void ShakeStoryCameraNode::Read(const SocketJSONObject& f) {
    properties = StageShake(f, "properties");
    WaitTime = StageFloat(f, "WaitTime", 0.0f);
}

void ShakeStoryCameraNode::Run_Node() {
    Node::Run_Node();
    // The component is shared with EffectCainAbelNode, so both kinds fire their shakes on the same
    // ShakeEffect. Without a story camera the shake is skipped, but the wait below still applies.
    if (ShakeEffect* s = StoryCameraShake()) s->FireShake(&properties);
    if (WaitTime > 0.0f)
        StartCoroutine(WaitEnd(this, WaitTime));
    else
        Finish_Node();
}

void CameraOnOffNode::Read(const SocketJSONObject& f) {
    // An entry without "Active" switches its target off.
    Active = StageBool(f, "Active", false);
    Target = static_cast<CameraTarget>(f.GetFieldInt("Target", 0));
}

void CameraOnOffNode::Run_Node() {
    Node::Run_Node();
    if (UIManager* ui = StageScreen()) {
        // Target comes from an unchecked integer cast; a value that matches neither case changes
        // nothing, and the node still finishes.
        if (Target == CameraTarget::BgBackImage && ui->Bg_Back) ui->Bg_Back->SetActive(Active);
        if (Target == CameraTarget::BgCamera && ui->BGCamera) ui->BGCamera->SetActive(Active);
    }
    Finish_Node();
}

// ---- zoom --------------------------------------------------------------------------------------

void ZoomNode::Read(const SocketJSONObject& f) {
    directZoom = StageBool(f, "directZoom", false);
    zoomTime = StageFloat(f, "zoomTime", 0.0f);
    zoomRetain = StageBool(f, "zoomRetain", false);
    zoomDuration = StageFloat(f, "zoomDuration", 0.0f);
    zoomValue = StageFloat(f, "zoomValue", 0.0f);
    targetActor = StageText(f, "targetActor");
}

void ZoomNode::Run_Node() {
    Node::Run_Node();
    Actor* a = ActorManager::Get_Actor(targetActor);
    // The coroutine outlives this call, so the actor is held through a Ref that can be tested
    // after each frame.
    actor = engine::Ref<Actor>(a);
    if (!a)
        Debug::LogError("[ZoomNode.Run_Node] actor is null ");
    else
        StartCoroutine(Zoom());
    // The zoom does not hold the story: the node finishes here, with or without an actor, while
    // Zoom may still have frames to run.
    Finish_Node();
}

void ZoomNode::SetZoom(engine::Vector3 value) {
    if (Actor* a = actor.get()) a->transform()->set_localScale(value);
}

engine::Routine ZoomNode::Zoom() {
    Actor* a = actor.get();
    if (!a) co_return;
    // zoomValue is a factor on the scale the actor has now, not an absolute size. The start scale
    // is also what ZoomWait goes back to.
    originValue = a->transform()->localScale();
    // A time of 0 makes the first pass of the loop take the end branch, so the target scale is set
    // in one jump.
    if (directZoom) zoomTime = 0.0f;
    const engine::Vector3 target = originValue * zoomValue;
    float t = 0.0f;
    while (true) {
        if (!actor) co_return;
        // This test has to come before the division by zoomTime below, which a time of 0 would
        // otherwise reach. It also sets the exact target once the time is up.
        if (t >= zoomTime) {
            SetZoom(target);
            if (!zoomRetain) StartCoroutine(ZoomWait());
            co_return;
        }
        t += engine::Time::deltaTime();
        // From scale 1 with zoomValue 1.5 and zoomTime 2, half a second gives k = 0.25 and a scale
        // of 1.125. The clamp keeps a long last frame from overshooting.
        const float k = std::clamp(t / zoomTime, 0.0f, 1.0f);
        SetZoom(originValue + (target - originValue) * k);
        co_await engine::NextFrame{};
    }
}

engine::Routine ZoomNode::ZoomWait() {
    // Another run of the node rewrites originValue, so the scale to restore is copied before the
    // wait. SetZoom then does nothing if the actor has gone meanwhile.
    const engine::Vector3 back = originValue;
    co_await engine::WaitForSeconds{zoomDuration};
    SetZoom(back);
}

// ---- vibration, pictures, objects --------------------------------------------------------------

void VibratePlatformNode::Read(const SocketJSONObject& f) {
    // Read as a float and cut to whole milliseconds, so 250.9 becomes 250.
    PlayTime = static_cast<int64_t>(StageFloat(f, "PlayTime", 0.0f));
    IsWait = StageBool(f, "IsWait", false);
}

void VibratePlatformNode::Run_Node() {
    Node::Run_Node();
    CFunc::IngameVibrate(true, PlayTime);
    // PlayTime is in milliseconds and WaitEnd takes seconds: 1500 holds the node for 1.5 seconds.
    // Without IsWait the node finishes while the vibration may still run.
    if (IsWait && PlayTime > 0)
        StartCoroutine(WaitEnd(this, static_cast<float>(PlayTime) / 1000.0f));
    else
        Finish_Node();
}

void ItemTextureNode::Read(const SocketJSONObject& f) {
    Active = StageBool(f, "Active", false);
    ItemImageName = StageText(f, "ItemImageName");
    Position = static_cast<ActorPosition>(f.GetFieldInt("Position", 0));
    UseCustomScale = StageBool(f, "UseCustomScale", false);
    CustomScale = StageVector(f, "CustomScale", {});
}

void ItemTextureNode::Run_Node() {
    Node::Run_Node();
    // Showing and hiding go through the same call, with Active telling them apart; the custom
    // scale is passed along even when UseCustomScale is false.
    if (UIManager* ui = StageScreen()) ui->SetObjectgImage(Active, Position, ItemImageName, UseCustomScale, CustomScale);
    Finish_Node();
}

void SetActiveGameobjectNode::Read(const SocketJSONObject& f) {
    object_to_modify = StageText(f, "object_to_modify");
    // Unlike the other switches here, a missing flag means on.
    set_active = StageBool(f, "set_active", true);
}

void SetActiveGameobjectNode::Run_Node() {
    // The path is looked up under the conversation first, then under the story screen.
    engine::Transform* found = nullptr;
    // An empty path is not looked up at all; it ends in the log line below, like a path that
    // matches nothing, and the node still finishes.
    if (!object_to_modify.empty()) {
        if (ConversationManager* c = Conversation()) found = c->transform()->Find(object_to_modify);
        if (!found && StageScreen()) found = StageScreen()->transform()->Find(object_to_modify);
    }
    if (found)
        found->gameObject()->SetActive(set_active);
    else
        Debug::Log("[Story] " + gameObject()->name() + ": no object \"" + object_to_modify + "\" to switch",
                   DLogType::Log);
    Finish_Node();
}

void SetActiveOnAwake::Start() {
    engine::Transform* found = nullptr;
    if (!object_to_activate.empty()) {
        // The conversation is the one this object sits under, not the current one that
        // SetActiveGameobjectNode asks for.
        if (auto* c = gameObject()->GetComponentInParent<ConversationManager>()) found = c->transform()->Find(object_to_activate);
        if (!found && StageScreen()) found = StageScreen()->transform()->Find(object_to_activate);
    }
    if (found)
        found->gameObject()->SetActive(true);
    else
        Debug::Log("[Story] " + gameObject()->name() + ": no object \"" + object_to_activate + "\" to switch on",
                   DLogType::Log);
    // The object is a one-shot: it removes itself whether or not the path was found.
    engine::Object::Destroy(gameObject());
}

void SetActiveGameobjectNode::Finish_Node() {
    // Coroutines are stopped before the base class finishes the node, so none of them runs on past
    // the end.
    StopAllCoroutines();
    Node::Finish_Node();
}

// ---- effects -----------------------------------------------------------------------------------

void EffectNode::Read(const SocketJSONObject& f) {
    EffectName = StageText(f, "EffectName");
    RunEffectPath = StageText(f, "RunEffect");
    EffectPos = static_cast<EffectPosition>(f.GetFieldInt("EffectPos", 0));
    Depth = static_cast<EffectDepth>(f.GetFieldInt("Depth", 0));
    CustomEffectPosition = StageVector(f, "CustomEffectPosition", {});
    EffectRotation = StageVector(f, "EffectRotation", {});
    ScaleChange = StageBool(f, "ScaleChange", false);
    EffectScale = StageVector(f, "EffectScale", engine::Vector3::one());
    PlayTime = StageFloat(f, "PlayTime", 0.0f);
    IsWaitEffect = StageBool(f, "IsWaitEffect", false);
    DestroyEffectWhenDone = StageBool(f, "DestroyEffectWhenDone", false);
    // -1 means the effect has no id; ShowEffect then leaves it out of the registry, and later
    // nodes cannot reach it.
    EffectID = f.GetFieldInt("EffectID", -1);
}

void EffectNode::ShowEffect() {
    UIManager* ui = StageScreen();
    // The authored position is in thousandths; a copy is scaled, so a replayed node lands alike.
    const engine::Vector3 custom = CustomEffectPosition * 0.001f;
    engine::GameObject* effect = nullptr;
    // EffectName wins over RunEffectPath. The first makes a new instance, while the second takes
    // an object already under the story screen, which is then moved, scaled and perhaps destroyed
    // just like an instance.
    if (!EffectName.empty()) {
        effect = ResourceLoader::LoadInst("ui", EffectName);
    } else if (!RunEffectPath.empty() && ui) {
        if (engine::Transform* t = ui->transform()->Find(RunEffectPath)) effect = t->gameObject();
    }
    if (!effect) {
        Debug::LogWarning("[Story] " + gameObject()->name() + ": no effect to show");
        return;
    }
    effect->transform()->set_localEulerAngles(EffectRotation);
    // Kept for WaitEffect, which may destroy the effect after the wait; the Ref lets it see that
    // the effect has already gone.
    RunEffect = engine::Ref<engine::GameObject>(effect);
    if (ui) {
        engine::Transform* layer = Depth == EffectDepth::AboveCharacter ? ui->tr_EffectAbove : ui->tr_EffectBack;
        if (layer) effect->transform()->SetParent(layer, false);
        // Scale and position are reset after the parent is set, so the effect starts at the
        // layer's origin and whatever the prefab carried is dropped. The placement and the custom
        // scale below build on this and must stay after it.
        effect->transform()->set_localScale(engine::Vector3::one());
        effect->transform()->set_localPosition(engine::Vector3::zero());
        engine::Transform* side = EffectPos == EffectPosition::Right    ? ui->tr_EffectRight
                                  : EffectPos == EffectPosition::Center ? ui->tr_EffectCenter
                                  : EffectPos == EffectPosition::Left   ? ui->tr_EffectLeft
                                                                        : nullptr;
        // Left, center and right take only x from their marker. With the effect at (0, 2, 0) and
        // the marker at x = 3, it lands at (3, 2, 0). Custom replaces the whole world position,
        // and a missing marker leaves the effect at the layer's origin.
        if (side) {
            engine::Vector3 p = effect->transform()->position();
            p.x = side->position().x;
            effect->transform()->set_position(p);
        } else if (EffectPos == EffectPosition::Custom) {
            effect->transform()->set_position(custom);
        }
    }
    // The effect's particles draw above the story figures they stand beside.
    for (engine::ParticleSystem* ps : effect->GetComponentsInChildren<engine::ParticleSystem>())
        if (engine::Renderer* r = ps->GetComponent<engine::Renderer>(); r && r->isActiveAndEnabled()) r->sortingOrder += 5;
    // Any Depth but AboveCharacter counts as behind the figures, just as in the choice of parent
    // above; the two choices have to agree.
    engine::ui::UITools::SetLayer(effect, Depth == EffectDepth::AboveCharacter ? CData::StoryLayer : CData::WaterLayer);
    if (ScaleChange) effect->transform()->set_localScale(EffectScale);
    if (EffectID >= 0 && ui) {
        auto& registry = ui->CutSceneEffect;
        // An id belongs to one effect. The comparison with the new effect matters for
        // RunEffectPath: a replayed node finds the same object again, and without the test it
        // would destroy what it has just shown. An entry whose object has gone is simply replaced.
        if (auto it = registry.find(EffectID); it != registry.end() && it->second && it->second.get() != effect) {
            Debug::LogWarning("[Story] effect id " + std::to_string(EffectID) + " is taken; the older effect goes");
            engine::Object::Destroy(it->second.get());
        }
        registry[EffectID] = GoRefS(effect);
    }
}

void EffectNode::FinishOrWait() {
    // Both conditions are needed to wait. DestroyEffectWhenDone is acted on only in WaitEffect, so
    // it counts only for a node that waits.
    if (IsWaitEffect && PlayTime > 0.0f)
        StartCoroutine(WaitEffect());
    else
        Finish_Node();
}

void EffectNode::Run_Node() {
    Node::Run_Node();
    ShowEffect();
    FinishOrWait();
}

engine::Routine EffectNode::WaitEffect() {
    co_await engine::WaitForSeconds{PlayTime};
    if (DestroyEffectWhenDone)
        if (engine::GameObject* e = RunEffect.get()) engine::Object::Destroy(e);
    Finish_Node();
}

void EffectCainAbelNode::Read(const SocketJSONObject& f) {
    EffectNode::Read(f);
    properties = StageShake(f, "properties");
    StartWaitCameraShake = StageFloat(f, "StartWaitCameraShake", 0.0f);
}

void EffectCainAbelNode::Run_Node() {
    // The steps of EffectNode::Run_Node are repeated here because calling it would go through
    // FinishOrWait, which can finish the node before the shake has been started.
    Node::Run_Node();
    ShowEffect();
    StartCoroutine(WaitShakeCamera());
    FinishOrWait();
}

engine::Routine EffectCainAbelNode::WaitShakeCamera() {
    // The delay counts from the moment the effect is shown; at 0 or below the shake fires without
    // a wait.
    if (StartWaitCameraShake > 0.0f) co_await engine::WaitForSeconds{StartWaitCameraShake};
    if (ShakeEffect* s = StoryCameraShake()) s->FireShake(&properties);
}

void EffectDeleteNode::Read(const SocketJSONObject& f) {
    DeleteEffectID = f.GetFieldInt("DeleteEffectID", -1);
}

void EffectDeleteNode::Run_Node() {
    Node::Run_Node();
    // A missing id reads as -1 and is passed over without a warning; only a real id that is not
    // registered is logged.
    if (UIManager* ui = StageScreen(); ui && DeleteEffectID >= 0) {
        auto it = ui->CutSceneEffect.find(DeleteEffectID);
        if (it == ui->CutSceneEffect.end()) {
            Debug::LogWarning("[Story] no effect of id " + std::to_string(DeleteEffectID) + " to remove");
        } else {
            if (engine::GameObject* e = it->second.get()) engine::Object::Destroy(e);
            // The entry goes even if its object had already been destroyed, which frees the id.
            // Erasing ends the iterator, so the object is fetched from it first.
            ui->CutSceneEffect.erase(it);
        }
    }
    Finish_Node();
}

void EffectChSetColorNode::Read(const SocketJSONObject& f) {
    TargetEffectID = f.GetFieldInt("TargetEffectID", -1);
    objName = StageText(f, "objName");
    auto v = f.GetField("SetColor");
    // Components that are missing or not numbers stay 1, so [1, 0, 0] gives (1, 0, 0, 1).
    float c[4] = {1, 1, 1, 1};
    if (v && v->IsArray()) {
        const auto items = v->list();
        for (size_t i = 0; i < 4 && i < items.size(); ++i)
            if (auto item = items[i]; item && item->IsNumber()) c[i] = static_cast<float>(item->n());
    }
    SetColor = engine::Vector4(c[0], c[1], c[2], c[3]);
}

void EffectChSetColorNode::Run_Node() {
    Node::Run_Node();
    UIManager* ui = StageScreen();
    engine::GameObject* target = nullptr;
    // EffectNode registers ids from 0 up, so the -1 of a missing field finds nothing and ends in
    // the warning.
    if (ui)
        if (auto it = ui->CutSceneEffect.find(TargetEffectID); it != ui->CutSceneEffect.end()) target = it->second.get();
    if (!target) {
        Debug::LogWarning("[Story] no effect of id " + std::to_string(TargetEffectID) + " to colour");
        Finish_Node();
        return;
    }
    // objName has to equal the object's name exactly. Several renderers may match and each is
    // coloured; inactive ones are left as they are.
    for (engine::Renderer* r : target->GetComponentsInChildren<engine::Renderer>())
        if (r->isActiveAndEnabled() && r->gameObject()->name() == objName && r->sharedMaterial)
            r->sharedMaterial->SetVector("_Color", SetColor);
    Finish_Node();
}

void PlayParticleNode::Read(const SocketJSONObject& f) {
    particlePosition = StageVector(f, "particlePosition", {});
    particle = StageText(f, "particle");
}

void PlayParticleNode::Run_Node() {
    Node::Run_Node();
    UIManager* ui = StageScreen();
    if (ui && ui->particlePos && !particle.empty()) {
        // The shared anchor is moved, not the particle, so an earlier particle still under it
        // moves along.
        ui->particlePos->set_localPosition(particlePosition);
        if (engine::GameObject* p = ResourceLoader::LoadInst("ui", particle)) {
            p->transform()->SetParent(ui->particlePos, false);
            obj_par = engine::Ref<engine::GameObject>(p);
            // The longest system sets the lifetime: durations of 1.5, 3 and 2 remove the particle
            // after 3 seconds.
            float longest = 0.0f;
            for (auto* s : p->GetComponentsInChildren<engine::ParticleSystem>(true)) longest = std::max(longest, s->duration);
            // The particle goes by itself, even after the node and its conversation have gone.
            engine::Object::Destroy(p, longest);
        }
    }
    Finish_Node();
}

void PlayParticleNode::DeleteParticle() {
    // The timed removal may have come first; the Ref then gives null and nothing is left to do.
    if (engine::GameObject* p = obj_par.get()) engine::Object::Destroy(p);
}

void BattleStartNode::Read(const SocketJSONObject& f) {
    stageId = f.GetFieldInt("stageId", 0);
}

void BattleStartNode::Run_Node() {
    StageFlow* stage = StageFlow::Current();
    qoTables* t = RPro::LT();
    auto deck = t ? t->GetDeckSlot(EUtil::BattleSlotMode::MainStory, 0) : nullptr;
    // Success returns without finishing, so the story stays on this node while the battle takes
    // over. The start is tried only with both a stage flow and a deck from slot 0.
    if (stage && deck && stage->GameStartPvEInfo(GameMode::None, stageId, 1, deck)) return;
    // A battle that cannot start would hold the story for good: it goes on instead.
    Debug::LogWarning("[Story] the battle of stage " + std::to_string(stageId) + " cannot start; the story goes on");
    Finish_Node();
}

// ---- videos ------------------------------------------------------------------------------------

void VideoPlayNode::Run_Node() {
    Node::Run_Node();
    UI* root = UI::Inst();
    if (engine::GameObject* video = root ? root->VideoObj.get() : nullptr)
        engine::ui::UITools::SetLayer(video, CData::StoryLayer);
    CFunc::SetVideoOpen("Title.mp4", 0);
    StartCoroutine(WaitVideo());
}

engine::Routine VideoPlayNode::WaitVideo() {
    // The wait has two phases, getting ready and playing, and each way out finishes the node once.
    StreamVideo* v = StreamVideo::Get();
    if (!v) {
        // Even without a video object the node holds for the full limit before it finishes.
        co_await engine::WaitForSeconds{kVideoLimit};
        Debug::LogWarning("[Story] " + gameObject()->name() + ": no video object; the node finishes");
        Finish_Node();
        co_return;
    }
    // The video object can go during any of the waits below, so it is held through a Ref and
    // tested again after each frame.
    engine::Ref<StreamVideo> video(v);
    // kVideoLimit covers only the time until the video is ready or playing; once it plays, a long
    // video is not cut short.
    for (float waited = 0.0f; video && !video->IsReady() && !video->IsPlay(); waited += engine::Time::deltaTime()) {
        if (waited >= kVideoLimit) {
            Debug::LogWarning("[Story] " + gameObject()->name() + ": the video was never ready; the node finishes");
            video->SetVideoOff();
            Finish_Node();
            co_return;
        }
        co_await engine::NextFrame{};
    }
    while (video && video->IsPlay()) co_await engine::NextFrame{};
    // Reached when playback has stopped or the object has gone; only an object that still exists
    // is switched off.
    if (video) video->SetVideoOff();
    Finish_Node();
}

void VideoNode::Run_Node() {
    Node::Run_Node();
    // Nothing is played for this kind: the story passes straight through.
    Finish_Node();
}

// ---- kinds -------------------------------------------------------------------------------------

Node* AddStageNode(engine::GameObject& go, std::string_view kind) {
    // Kinds are matched exactly, case included, and the node becomes a component of the given
    // object. A new kind needs its line here, or its entries get nullptr.
    if (kind == "ShakeCameraNode") return go.AddComponent<ShakeCameraNode>();
    if (kind == "ShakeStoryCameraNode") return go.AddComponent<ShakeStoryCameraNode>();
    if (kind == "CameraOnOffNode") return go.AddComponent<CameraOnOffNode>();
    if (kind == "ZoomNode") return go.AddComponent<ZoomNode>();
    if (kind == "VibratePlatformNode") return go.AddComponent<VibratePlatformNode>();
    if (kind == "ItemTextureNode") return go.AddComponent<ItemTextureNode>();
    if (kind == "SetActiveGameobjectNode") return go.AddComponent<SetActiveGameobjectNode>();
    if (kind == "EffectNode") return go.AddComponent<EffectNode>();
    if (kind == "EffectCainAbelNode") return go.AddComponent<EffectCainAbelNode>();
    if (kind == "EffectDeleteNode") return go.AddComponent<EffectDeleteNode>();
    if (kind == "EffectChSetColorNode") return go.AddComponent<EffectChSetColorNode>();
    if (kind == "PlayParticleNode") return go.AddComponent<PlayParticleNode>();
    if (kind == "BattleStartNode") return go.AddComponent<BattleStartNode>();
    if (kind == "VideoPlayNode") return go.AddComponent<VideoPlayNode>();
    if (kind == "VideoNode") return go.AddComponent<VideoNode>();
    if (kind == "SkillUpgradeNode") return go.AddComponent<SkillUpgradeNode>();
    return nullptr;
}

// Registers the method under its name, so renaming it also changes what a call by name has to use.
TOV_REGISTER_CALL(PlayParticleNode, DeleteParticle);

}  // namespace Story
