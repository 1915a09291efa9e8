// Reward fly-ins: a small picture of what the player received flies from where it was earned
// to the place that counts it, plays the target's arrival effect and is destroyed. UIGet2 flies
// currencies, experience and battle stars, UIGetObj upgrade items and equipment; both follow a
// quadratic Bézier curve in two legs: a first leg in real time toward the control point above
// the start, then a second leg that eases into the end by a fixed step per frame. UIGet is a
// straight-line variant. UIListItem_UseReward is the passive reward row of the shop screens.
//
// The second leg's parameter stops at 1, where the curve reaches the end, so a fly-in whose
// steps would jump past the end still arrives.
//
// The fly-ins reach the lobby and battle screens only through UIGet2::neighbours(). Updated
// once per frame after the regular updates; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "enums/UiEnums.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

// One frame of the two-leg flight the reward fly-ins share (UIGet2, UIGetObj and the lobby's
// goods icon): the first leg runs the curve's parameter in real time up to htime, the second
// eases into the end by a fixed step per frame, its parameter stopping at 1. Answers the
// distance left to the end during the second leg, a negative number during the first.
struct RewardFlight {
    engine::Vector3& startPos;
    engine::Vector3& hPos;
    engine::Vector3& EndPos;
    engine::Vector3& vStartPos2;
    float& htimer;
    float& htime;
    float& timer;
    int32_t& iMode;
    float mode0Speed;
    float mode1Speed;
    float Step(engine::Transform* t) const;
};

class UIGet2 : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIGet2>(*this);
    }

    // What the fly-ins reach of the lobby and battle screens; an unset hook answers null (the
    // end position then stays as it is and no arrival effect plays).
    struct Neighbours {
        // A node of the lobby screen (UILobby on the lobby HUD): "BoxPoint", "CoinPoint",
        // "ExpPoint", "GemPoint", "MedalPoint", "TrophyPoint", "EmblemPoint", "ChUpgradePoint",
        // "InvenPoint".
        std::function<engine::GameObject*(std::string_view name)> lobbyPoint;
        // A node of the battle screen (UIBattle on the battle HUD): "MyStarPoint", "EnemyStarPoint".
        std::function<engine::GameObject*(std::string_view name)> battlePoint;
        // Whether the battle options panel is open.
        std::function<bool()> battleOptionOpen;
        // A node of the battle options panel while it exists ("MyTeamFxGetPoint",
        // "EnemyTeamFxGetPoint"), null otherwise.
        std::function<engine::GameObject*(std::string_view name)> battleOptionPoint;
        // UIBattleOption_Acting.GetTransform and SetActingEffectEnd.
        std::function<engine::Transform*(int32_t index)> actingTransform;
        std::function<void()> actingEffectEnd;
        // The top bar (UITop) and its gold label.
        std::function<engine::GameObject*()> topBar;
        std::function<engine::GameObject*()> topGoldLabel;
        // UIHud_Lobby.UpdateGoldCurrency / UpdateGemCurrency.
        std::function<void(bool play)> updateGoldCurrency;
        std::function<void(bool play)> updateGemCurrency;
    };
    static Neighbours& neighbours();
    // Lets the UI root set up the fly-ins it spawns (its flyInSetup and objFlyInSetup hooks).
    static void BindUIRoot();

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
    int32_t iMode = 0;
    bool isFirst = false;
    EUtil::GetUIType getType = EUtil::GetUIType::Box;
    float fHeight = 0.35f;
    float fRandMinusX = -0.5f;
    float fRandPlusX = 0.5f;
    float Mode0Speed = 1.0f;
    float Mode1Speed = 0.2f;
    bool IsPlay = false;
    engine::Vector3 _startPos;
    bool isSetup = false;
    engine::Vector3 vStartPos2;

    // Starts the flight from a position in the space of the camera that draws nLayer.
    void Setup(engine::Vector3 _StartPos, int32_t nLayer);
    void SetVisible(bool bcheck);
    // Forgets both cameras, which stops the flight.
    void Delete();
    void SetEndEffect();

    static engine::Vector3 BezierCurve(float t, engine::Vector3 p0, engine::Vector3 p1);
    static engine::Vector3 BezierCurve(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2);
    // guiCamera's world point of worldCamera's viewport point of start.
    static engine::Vector3 ConvertStart(const engine::Camera* worldCamera, const engine::Camera* guiCamera,
                                        engine::Vector3 start);

    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override { Delete(); }
};

class UIGetObj : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIGetObj>(*this);
    }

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
    int32_t iMode = 0;
    bool isFirst = false;
    float fHeight = 0.35f;
    float fRandMinusX = -0.5f;
    float fRandPlusX = 0.5f;
    float fRandMinusY = -0.5f;
    float fRandPlusY = 0.5f;
    float Mode0Speed = 1.0f;
    float Mode1Speed = 0.2f;
    engine::Vector3 _startPos;
    bool IsEquip = false;
    EUtil::UIRewardStartType sT = EUtil::UIRewardStartType::None;
    engine::Vector3 vStartPos2;

    // Starts the flight to a world end position; equipment shrinks while it flies.
    void Setup(engine::Vector3 _StartPos, EUtil::UIRewardStartType sType, engine::Vector3 _EndPos,
               int32_t nLayer, bool isEquip);
    void SetVisible(bool bcheck);
    void Delete();
    void SetEndEffect();

    void LateUpdate() override;
    void OnDestroy() override { Delete(); }
};

class UIGet : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIGet>(*this);
    }

    float Mode0Speed = 1.0f;
    float Mode1Speed = 0.2f;
    engine::Ref<engine::Camera> worldCamera;
    engine::Ref<engine::Camera> guiCamera;
    engine::Vector3 vPos;
    engine::Vector3 vTarget;
    engine::Vector3 EndPos;
    engine::Vector3 hPos;
    engine::Vector3 startPos;
    float fScale = 1.0f;
    float fAddHeight = 0.5f;
    float time = 0.0f;
    float timer = 0.0f;
    float htime = 0.0f;
    float htimer = 0.0f;
    int32_t targetLayer = -1;
    int32_t iMode = 0;
    bool isFirst = false;

    // Flies in straight lines to the top bar; no arrival effect.
    void Setup(engine::Vector3 targetPos, engine::Vector3 Pos, float Scale, int32_t nLayer);
    void SetVisible(bool bcheck);
    void Delete();

    void LateUpdate() override;
    void OnDestroy() override { Delete(); }
};

class UIListItem_UseReward : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIListItem_UseReward>(*this);
    }

    engine::Ref<engine::ui::UISprite> uIcon;
    engine::Ref<engine::ui::UILabel> uCnt;
    int32_t totalCnt = 0;
};
