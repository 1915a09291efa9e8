/*
 * Turns the units of a running battle into shapes for the board renderer. Bind names the battle
 * and the camera, then each LateUpdate runs Sync, which gives a unit a figure on its own scene
 * node and poses it from the unit's current state. CollectShapes is const and works from the
 * records Sync left in figures_, so a unit appears only after a Sync has seen its node. Enabling a
 * view registers it as a shape source and puts it in the single slot that LiveCamera reads.
 */
#include "battle/realtime/frame/FreeBattleFieldView.h"

#include <algorithm>
#include <climits>

#include "ui/figure/UnitFigure.h"
#include "battle/realtime/frame/RtBattle.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace FreeBattle {

// The result is joined to the model's name, so "attack3" on a model named "X" asks for "X_attack".
// Keys not listed pass through unchanged, and an empty one becomes "idle".
std::string RtFigureClipKey(const std::string& unitClipKey) {
    if (unitClipKey == "go") return "move";
    if (unitClipKey == "damage") return "hit";
    if (unitClipKey == "attack2" || unitClipKey == "attack3") return "attack";
    if (unitClipKey == "forceidle") return "idle";
    return unitClipKey.empty() ? std::string("idle") : unitClipKey;
}

int64_t& FreeBattleFieldView::FramesDrawn() {
    static int64_t n = 0;
    return n;
}

namespace {
engine::Ref<FreeBattleFieldView>& LiveView() {
    static engine::Ref<FreeBattleFieldView> view;
    return view;
}
}  // namespace

engine::Camera* FreeBattleFieldView::LiveCamera() {
    FreeBattleFieldView* view = LiveView().get();
    if (!view || !view->battle_) return nullptr;
    return view->camera_.get() ? view->camera_.get() : engine::Camera::main();
}

// The battle is held by raw pointer and must outlive its use here. The records point at bodies of
// the battle bound before, so they are dropped with it.
void FreeBattleFieldView::Bind(const FreeBattleManager* battle, engine::Camera* camera) {
    battle_ = battle;
    camera_ = camera;
    figures_.clear();
}

void FreeBattleFieldView::OnEnable() {
    LiveView() = this;
    if (registered_) return;
    engine::render::BoardShapes::Add(this);
    registered_ = true;
}

void FreeBattleFieldView::OnDisable() {
    // A view enabled later may already hold the slot, and it must keep it.
    if (LiveView().get() == this) LiveView().reset();
    if (!registered_) return;
    engine::render::BoardShapes::Remove(this);
    registered_ = false;
}

void FreeBattleFieldView::OnDestroy() {
    // Harmless after an earlier OnDisable: registered_ is false by then, so the source is removed
    // once.
    OnDisable();
}

void FreeBattleFieldView::Sync() {
    if (!battle_) return;
    const float dt = engine::Time::deltaTime();
    for (const auto& owned : battle_->FCharMgr.bodies) {
        const CBody* body = owned.get();
        engine::Transform* node = body->model ? body->model->Node() : nullptr;
        if (!node) continue;
        auto it = std::find_if(figures_.begin(), figures_.end(), [&](const Drawn& d) { return d.body == body; });
        if (it == figures_.end()) {
            Drawn d;
            d.body = body;
            auto* fig = node->gameObject()->AddComponent<Figure::UnitFigure>();
            // The view poses it on the battle's clock; its own frame step stays off.
            fig->set_enabled(false);
            fig->SetModel(models ? models(body->info->ModelPath) : Figure::LoadFigureModel(body->info->ModelPath));
            d.figure = fig;
            // Starting from the current HP keeps a unit that joins already wounded from flashing.
            d.hpSeen = static_cast<int32_t>(std::min<int64_t>(body->stat.HP(), INT32_MAX));
            figures_.push_back(std::move(d));
            // push_back can move the records, which makes earlier iterators invalid.
            it = figures_.end() - 1;
        }
        Figure::UnitFigure* fig = it->figure.get();
        if (!fig || !fig->model()) continue;
        // The clip at the unit's own time into it: the follow-up (an idle after a skill) when
        // that is what plays, and the model's idle for a clip the figure lacks.
        const std::string& key = body->followUp && !body->queuedKey.empty() ? body->queuedKey : body->clipKey;
        std::string name = fig->model()->name + "_" + RtFigureClipKey(key);
        if (!fig->HasClip(name)) name = fig->model()->name + "_idle";
        fig->Play(name, false, 1.0f);
        // This is the whole time into the clip, not the frame's step, with negative times held at
        // 0.
        fig->Advance(std::max(0.0f, body->clipTime));
        it->clip = name;
        // A blow flashes the figure briefly.
        const auto hp = static_cast<int32_t>(std::min<int64_t>(body->stat.HP(), INT32_MAX));
        // The comparison must come before hpSeen is overwritten; healing raises HP and starts no
        // flash.
        if (hp < it->hpSeen) it->flash = kHitFlash;
        it->hpSeen = hp;
        it->flash = std::max(0.0f, it->flash - dt);
        // The tint fades with the time left: a hit in a 0.05 s frame leaves 0.10 of 0.15, so alpha
        // is 0.4.
        fig->SetTint(it->flash > 0 ? engine::Color(1.0f, 0.25f, 0.2f, 0.6f * it->flash / kHitFlash)
                                   : engine::Color::clear());
    }
}

void FreeBattleFieldView::CollectShapes(std::vector<engine::render::BoardShape>& out) const {
    figuresDrawn = 0;
    if (!battle_) return;
    ++FramesDrawn();
    using engine::render::BoardShape;
    // The arena's ground first.
    for (const RtNavMesh::Rect& r : battle_->descriptor.mesh.Rects()) {
        BoardShape ground;
        ground.kind = BoardShape::Kind::Block;
        ground.corners[0] = {r.minX, 0, r.minZ};
        ground.corners[1] = {r.maxX, 0, r.minZ};
        ground.corners[2] = {r.maxX, 0, r.maxZ};
        ground.corners[3] = {r.minX, 0, r.maxZ};
        ground.color = engine::Color::FromBytes(58, 74, 52);
        out.push_back(ground);
    }
    engine::Camera* cam = camera_.get() ? camera_.get() : engine::Camera::main();
    // Without a camera the ground is still handed over, but no units.
    if (!cam) return;
    // Back to front along the camera's view.
    const engine::Vector3 eye = cam->transform()->position();
    const engine::Vector3 ahead = cam->transform()->rotation() * engine::Vector3{0, 0, 1};
    std::vector<std::pair<float, const Drawn*>> order;
    for (const Drawn& d : figures_) {
        const Figure::UnitFigure* fig = d.figure.get();
        if (!fig || !fig->gameObject()->activeInHierarchy()) continue;
        // Depth is the distance along the view direction: from z -10 looking along +Z, a figure at
        // z 5 has depth 15.
        order.emplace_back(engine::Vector3::Dot(fig->transform()->position() - eye, ahead), &d);
    }
    // Stable, so units at equal depth keep the order of figures_ from frame to frame.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, d] : order) {
        const Figure::UnitFigure* fig = d->figure.get();
        if (fig->model()) {
            fig->AppendShapes(out, *cam);
        } else {
            // A model without a figure still shows where its unit stands.
            BoardShape disc;
            disc.kind = BoardShape::Kind::Unit;
            disc.position = fig->transform()->position();
            disc.radius = 12;
            disc.color = d->body->info->MyTeam ? engine::Color::FromBytes(80, 160, 255) : engine::Color::FromBytes(240, 90, 80);
            out.push_back(disc);
        }
        // Counts discs as well as full figures.
        ++figuresDrawn;
    }
}

}  // namespace FreeBattle
