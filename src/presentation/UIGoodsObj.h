// The goods icon that pops up over a beaten lobby monster: it starts at the monster's point as
// the HUD camera sees it, rises in a short arc to a random side (in real time) and flies into
// the HUD's goods counter, where the pick-up effect plays and the icon goes.
#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui {
class UISprite;
}

class UIGoodsObj : public engine::MonoBehaviour {
public:
    static constexpr const char* kIcons[] = {"Icon_Coin", "Icon_UpGrade01", "Icon_UpGrade02",
                                             "Icon_GearUpItem"};

    engine::Ref<engine::Camera> worldCamera;
    engine::Ref<engine::Camera> guiCamera;
    engine::Vector3 vTarget;
    engine::Vector3 EndPos;
    engine::Vector3 hPos;
    engine::Vector3 startPos;
    float time = 0.0f;
    float timer = 0.0f;
    float htime = 0.0f;
    float htimer = 0.0f;
    int32_t targetLayer = -1;
    bool isFirst = false;
    int32_t iMode = 0;
    float fHeight = 0.35f;
    float fRandMinusX = -0.5f;
    float fRandPlusX = 0.5f;
    float Mode0Speed = 1.0f;
    float Mode1Speed = 0.2f;
    engine::Vector3 _startPos;
    engine::Ref<engine::ui::UISprite> uIcon;
    engine::Vector3 vStartPos2;

    void Setup(engine::Vector3 start, engine::Vector3 end, int32_t nLayer);
    static engine::Vector3 BezierCurve(float t, engine::Vector3 p0, engine::Vector3 p1);
    static engine::Vector3 BezierCurve(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2);
    void SetVisible(bool bcheck) { gameObject()->SetActive(bcheck); }
    void Delete();
    void SetEndEffect() {}

    void LateUpdate() override;
};
