// The drawn field of the real-time battle: the arena's ground, then every unit on the field as
// its figure, posed by the clip its unit plays at the battle's own clip time and turned the way
// the unit looks, seen through the battle's zoom camera (its zoom and follow included). A unit
// just hit flashes, a falling one plays its death clip and goes when the battle hides it. The
// view only reads the battle: a battle plays the same with or without it. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/BoardShapes.h"

namespace engine {
class Camera;
}
namespace Figure {
class UnitFigure;
struct FigureModel;
}

namespace FreeBattle {

class CBody;
class FreeBattleManager;

// The figure's clip for a unit's clip key (its walk is the figure's "move", its hurt "hit").
std::string RtFigureClipKey(const std::string& unitClipKey);

class FreeBattleFieldView : public engine::MonoBehaviour, public engine::render::BoardSource {
public:
    static constexpr const char* kObjectName = "FreeBattleFieldView";
    static constexpr float kHitFlash = 0.15f;  // seconds a hit unit shows its flash

    // The battle drawn and the camera it is seen through (none: the main camera).
    void Bind(const FreeBattleManager* battle, engine::Camera* camera);
    // The figures follow their units: made for units that came, posed, placed, flashed.
    void Sync();
    void LateUpdate() override { Sync(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void CollectShapes(std::vector<engine::render::BoardShape>& out) const override;
    engine::Camera* camera() const override { return camera_.get(); }

    // Where a unit's figure model comes from by its model path: the bundles unless set.
    std::function<std::shared_ptr<const Figure::FigureModel>(const std::string& modelPath)> models;

    // The camera the shown field is seen through (null while no field shows): what floats over
    // a unit (its bar, its numbers) is placed through it.
    static engine::Camera* LiveCamera();

    // The figures drawn by the last collection (tests and the roads).
    mutable int32_t figuresDrawn = 0;
    static int64_t& FramesDrawn();

    struct Drawn {
        const CBody* body = nullptr;
        engine::Ref<Figure::UnitFigure> figure;
        std::string clip;       // the figure clip playing
        int32_t hpSeen = 0;     // the unit's HP last frame, for the hit flash
        float flash = 0;
    };
    const std::vector<Drawn>& figures() const { return figures_; }

private:
    const FreeBattleManager* battle_ = nullptr;
    engine::Ref<engine::Camera> camera_;
    std::vector<Drawn> figures_;
    bool registered_ = false;
};

}  // namespace FreeBattle
