/*
 * Flies a goods icon from a world point to a HUD position. Setup must run first: it picks the
 * icon, converts the start through both cameras and fixes the peak of the rise; LateUpdate then
 * steps a RewardFlight over these fields until the icon is close enough to finish.
 */
#include "presentation/UIGoodsObj.h"

#include "core/CFunc_SceneAnchors.h"
#include "engine/Curves.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UIWidget.h"
#include "ui/widgets/UIGet.h"
#include "ui/widgets/UIRandom.h"

engine::Vector3 UIGoodsObj::BezierCurve(float t, engine::Vector3 p0, engine::Vector3 p1) {
    return engine::Curves::Linear(t, p0, p1);
}

engine::Vector3 UIGoodsObj::BezierCurve(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2) {
    return engine::Curves::Quadratic(t, p0, p1, p2);
}

void UIGoodsObj::Setup(engine::Vector3 start, engine::Vector3 end, int32_t nLayer) {
    if (engine::ui::UISprite* icon = uIcon.get()) {
        auto pick = static_cast<int32_t>(UIRandom::Range(0.0f, 4.0f));
        // The cast drops the fraction, so 2.7 picks entry 2; a draw of exactly 4 is held to 3, the
        // last entry.
        icon->set_spriteName(kIcons[pick > 3 ? 3 : pick]);
    }
    // A non-zero _startPos overrides the start passed in.
    vTarget = _startPos == engine::Vector3::zero() ? start : _startPos;
    EndPos = end;
    targetLayer = nLayer;
    isFirst = true;
    if (nLayer != -1) {
        worldCamera = engine::ui::UITools::FindCameraForLayer(nLayer);
        guiCamera = engine::ui::UITools::FindCameraForLayer(gameObject()->layer());
    }
    if (worldCamera && guiCamera) {
        // The viewport position is shared by both cameras, so the icon appears on the HUD where
        // the world point is seen.
        const engine::Vector3 p = guiCamera->ViewportToWorldPoint(worldCamera->WorldToViewportPoint(vTarget));
        transform()->set_position({p.x, p.y, 0.0f});
    }
    startPos = hPos = transform()->position();
    hPos.x += UIRandom::Range(fRandMinusX, fRandPlusX);
    hPos.y += fHeight;
    htime = (hPos - startPos).magnitude();
    time = (EndPos - hPos).magnitude();
}

void UIGoodsObj::Delete() {
    worldCamera.reset();
    guiCamera.reset();
}

void UIGoodsObj::LateUpdate() {
    // Without both cameras, as after Delete or a layer of -1 on a fresh icon, it stays still.
    if (!worldCamera || !guiCamera) return;
    const float left =
        RewardFlight{startPos, hPos, EndPos, vStartPos2, htimer, htime, timer, iMode, Mode0Speed, Mode1Speed}
            .Step(transform());
    if (left < 0.0f) return;
    time = left;
    if (time > 0.02f) return;
    if (engine::GameObject* hud = CFunc::Scene.UIHUD.get())
        if (engine::Transform* fx = hud->transform()->Find("fx_Get")) fx->gameObject()->SetActive(true);
    if (isFirst) {
        isFirst = false;
        engine::Object::Destroy(gameObject());
    }
}
