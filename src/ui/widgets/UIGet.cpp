/*
 * Flies reward icons to a counter or node on the screen in two legs: a short rise, then a run to
 * the end point. Setup has to come first, since it finds both cameras, converts the start into the
 * GUI camera's space and fixes the path; LateUpdate then moves the object and destroys it on
 * arrival. UIGet2 and UIGetObj share RewardFlight and trigger an end effect, while UIGet has its
 * own straight-line motion and no effect. Places in the lobby, battle and top bar come from the
 * hooks in UIGet2::neighbours(), and an unset hook just skips its step.
 */
#include "ui/widgets/UIGet.h"

#include <algorithm>

#include "core/HookRegistry.h"
#include "enums/UiEnums.h"
#include "data/ResourceLoader.h"
#include "engine/Curves.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/UITools.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UIRandom.h"

namespace {

using UIGetNeighbours = UIGet2::Neighbours;

engine::GameObject* LobbyPoint(std::string_view name) {
    const UIGetNeighbours& n = UIGet2::neighbours();
    return n.lobbyPoint ? n.lobbyPoint(name) : nullptr;
}

void Activate(engine::GameObject* go) {
    if (go) go->SetActive(true);
}

// The lobby node a currency or item flies to, or the top bar's gold label; null when absent.
engine::GameObject* LobbyEnd(EUtil::GetUIType type) {
    switch (type) {
        case EUtil::GetUIType::Box:
            return LobbyPoint("BoxPoint");
        case EUtil::GetUIType::Coin:
            return LobbyPoint("CoinPoint");
        case EUtil::GetUIType::Exp:
            return LobbyPoint("ExpPoint");
        case EUtil::GetUIType::Gem:
            return LobbyPoint("GemPoint");
        case EUtil::GetUIType::Medal:
            return LobbyPoint("MedalPoint");
        // Types without a case here, such as Trophy or Emblem, also fly to the gold label.
        default: {
            const UIGetNeighbours& n = UIGet2::neighbours();
            return n.topGoldLabel ? n.topGoldLabel() : nullptr;
        }
    }
}

engine::Camera* CameraForLayer(int32_t layer) {
    return engine::ui::UITools::FindCameraForLayer(layer);
}

// What a reward fly-in prefab ("fx_GetCoin", "fx_GetExp", ...) builds in this engine: the flying
// object with its mover; a bundle's fly-in asset names this template.
[[maybe_unused]] const bool kFlyInTemplate = [] {
    engine::Templates::Register("fx/UIGet2", [](engine::GameObject& root) { root.AddComponent<UIGet2>(); });
    return true;
}();

}  // namespace

UIGet2::Neighbours& UIGet2::neighbours() {
    // Built on the first call, so the hooks can be reached even while other statics are still
    // being initialised.
    static Neighbours n;
    return n;
}

// Installs the two hooks through which UI starts a flight without knowing these classes. An object
// that lacks the expected component is left as it is.
void UIGet2::BindUIRoot() {
    UI::Neighbours& n = UI::neighbours();
    n.flyInSetup = [](engine::GameObject* fx, EUtil::GetUIType type, engine::Vector3 start, int32_t layer) {
        if (auto* get = fx ? fx->GetComponent<UIGet2>() : nullptr) {
            // Must be set before Setup, which chooses the end point by it.
            get->getType = type;
            get->Setup(start, layer);
        }
    };
    n.objFlyInSetup = [](engine::GameObject* fx, engine::Vector3 offset, EUtil::UIRewardStartType sType,
                         engine::Vector3 target, int32_t layer, bool equipment) {
        if (auto* get = fx ? fx->GetComponent<UIGetObj>() : nullptr)
            get->Setup(offset, sType, target, layer, equipment);
    };
}

engine::Vector3 UIGet2::BezierCurve(float t, engine::Vector3 p0, engine::Vector3 p1) {
    return engine::Curves::Linear(t, p0, p1);
}

engine::Vector3 UIGet2::BezierCurve(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2) {
    return engine::Curves::Quadratic(t, p0, p1, p2);
}

// Finds the point that the GUI camera shows at the same place on the screen as the world camera
// shows start, by going through viewport coordinates. If either camera is missing, start comes
// back unconverted.
engine::Vector3 UIGet2::ConvertStart(const engine::Camera* world, const engine::Camera* gui,
                                     engine::Vector3 start) {
    if (!world || !gui) return start;
    return gui->ViewportToWorldPoint(world->WorldToViewportPoint(start));
}

// ---- UIGet2 ---------------------------------------------------------------------------------------------

void UIGet2::Setup(engine::Vector3 _StartPos, int32_t nLayer) {
    // The field _startPos and the parameter _StartPos differ only in case. A field that is not
    // zero wins over the caller's position; the parameter counts only while the field is zero.
    vTarget = _startPos == engine::Vector3::zero() ? _StartPos : _startPos;
    const UIGetNeighbours& n = neighbours();
    engine::GameObject* end = nullptr;
    switch (getType) {
        case EUtil::GetUIType::MyStar:
        case EUtil::GetUIType::EnemyStar:
            if (n.battlePoint)
                end = n.battlePoint(getType == EUtil::GetUIType::MyStar ? "MyStarPoint" : "EnemyStarPoint");
            break;
        case EUtil::GetUIType::UnitSkill:
            if (n.battleOptionOpen && n.battleOptionOpen() && n.actingTransform) {
                if (engine::Transform* t = n.actingTransform(0)) end = t->gameObject();
            }
            break;
        case EUtil::GetUIType::Comfort:
            break;
        default:
            end = LobbyEnd(getType);
            break;
    }
    // With no end object (Comfort, an unset hook, a closed battle option for UnitSkill) EndPos
    // keeps the value it had before.
    if (end) EndPos = end->transform()->position();
    targetLayer = nLayer;
    isFirst = true;
    worldCamera = CameraForLayer(nLayer);
    guiCamera = CameraForLayer(gameObject()->layer());
    const engine::Vector3 p = ConvertStart(worldCamera.get(), guiCamera.get(), vTarget);
    transform()->set_position(p);
    startPos = p;
    hPos = p + engine::Vector3{0.0f, fHeight, 0.0f};
    // The length of the rise doubles as the limit for htimer in the first leg, so a larger fHeight
    // also makes that leg last longer.
    htime = engine::Vector3::Distance(hPos, startPos);
    time = engine::Vector3::Distance(EndPos, hPos);
    isSetup = true;
}

void UIGet2::OnEnable() {
    // isSetup holds this back until a first Setup has supplied a start. vTarget is the unconverted
    // start, so it can go through ConvertStart again; the converted startPos could not.
    if (isSetup && getType == EUtil::GetUIType::Exp) {
        Setup(vTarget, targetLayer);
        iMode = 0;
    }
}

void UIGet2::SetVisible(bool bcheck) {
    gameObject()->SetActive(bcheck);
}

// Dropping the cameras also halts the flight, because LateUpdate does nothing without both of
// them. The object itself stays.
void UIGet2::Delete() {
    worldCamera.reset();
    guiCamera.reset();
}

// Moves t by one frame and returns the distance left to EndPos, or -1 during the first leg, a
// value no distance can have. The method is const, yet it advances the timers, iMode and
// vStartPos2: callers build a RewardFlight anew each frame, and the progress has to live on in
// their own fields.
float RewardFlight::Step(engine::Transform* t) const {
    if (iMode == 0) {
        // The first leg follows the curve from startPos through the pull of hPos towards EndPos,
        // but leaves it once htimer passes htime. It runs on unscaled time, so it does not depend
        // on the game's time scale.
        t->set_position(UIGet2::BezierCurve(htimer, startPos, hPos, EndPos));
        htimer += engine::Time::unscaledDeltaTime() * mode0Speed;
        if (htimer > htime) {
            // The second leg begins exactly where the first one stopped, so the icon does not
            // jump.
            vStartPos2 = t->position();
            iMode = 1;
        }
        return -1.0f;
    }
    // Using EndPos as both control and end point makes the icon slow down on arrival: the distance
    // left is (1 - timer) squared times the whole leg. For a leg of length 2, timer 0.5 leaves
    // 0.5, and timer 0.9 leaves 0.02, the arrival limit of the callers.
    const engine::Vector3 p = UIGet2::BezierCurve(timer, vStartPos2, EndPos, EndPos);
    t->set_position(p);
    // The cap at 1 lets the curve end exactly on EndPos, so the distance does reach the arrival
    // limit.
    timer = std::min(1.0f, timer + engine::Time::fixedDeltaTime() * mode1Speed * 0.3f);
    return engine::Vector3::Distance(EndPos, p);
}

void UIGet2::LateUpdate() {
    if (!worldCamera || !guiCamera) return;
    // The values are matched by position and several are plain floats, so a swapped pair would
    // still compile.
    const float left =
        RewardFlight{startPos, hPos, EndPos, vStartPos2, htimer, htime, timer, iMode, Mode0Speed, Mode1Speed}
            .Step(transform());
    // Still in the first leg; arrival is not tested there, even if the end point happens to be
    // close.
    if (left < 0.0f) return;
    time = left;
    if (time <= 0.02f && isFirst) {
        isFirst = false;
        // The effect has to come before DestroyImmediate, which removes this component too; no
        // member may be touched after that call.
        SetEndEffect();
        DestroyImmediate(gameObject());
    }
}

void UIGet2::SetEndEffect() {
    const UIGetNeighbours& n = neighbours();
    switch (getType) {
        case EUtil::GetUIType::Box:
            Activate(LobbyPoint("BoxPoint"));
            break;
        case EUtil::GetUIType::Exp:
            Activate(LobbyPoint("ExpPoint"));
            break;
        case EUtil::GetUIType::Medal:
            Activate(LobbyPoint("MedalPoint"));
            break;
        case EUtil::GetUIType::Trophy:
            Activate(LobbyPoint("TrophyPoint"));
            break;
        case EUtil::GetUIType::Emblem:
            Activate(LobbyPoint("EmblemPoint"));
            break;
        case EUtil::GetUIType::UpgradeItem:
            Activate(LobbyPoint("ChUpgradePoint"));
            break;
        case EUtil::GetUIType::Coin:
            Activate(LobbyPoint("CoinPoint"));
            if (n.updateGoldCurrency) n.updateGoldCurrency(true);
            break;
        case EUtil::GetUIType::Gem:
            Activate(LobbyPoint("GemPoint"));
            if (n.updateGemCurrency) n.updateGemCurrency(true);
            break;
        case EUtil::GetUIType::MyStar:
        case EUtil::GetUIType::EnemyStar: {
            const bool mine = getType == EUtil::GetUIType::MyStar;
            engine::GameObject* point =
                n.battleOptionPoint ? n.battleOptionPoint(mine ? "MyTeamFxGetPoint" : "EnemyTeamFxGetPoint")
                                    : nullptr;
            // Tested before loading, so no effect is created without a parent to hold it.
            if (!point) break;
            const char* effectName = mine ? "fx_GetMy" : "fx_GetEnemy";
            if (engine::GameObject* fx = ResourceLoader::LoadInst("gameprefab", effectName)) {
                fx->set_name(effectName);
                // Joining without keeping the world position, then resetting the local position
                // and scale, puts the effect right on the point at the point's own scale.
                fx->transform()->SetParent(point->transform(), false);
                fx->transform()->set_localPosition(engine::Vector3::zero());
                fx->transform()->set_localScale(engine::Vector3::one());
            }
            break;
        }
        case EUtil::GetUIType::UnitSkill:
            if (n.actingEffectEnd) n.actingEffectEnd();
            break;
        default:
            break;
    }
}

// ---- UIGetObj -------------------------------------------------------------------------------------------

void UIGetObj::Setup(engine::Vector3 _StartPos, EUtil::UIRewardStartType sType, engine::Vector3 _EndPos,
                     int32_t nLayer, bool isEquip) {
    vTarget = _startPos == engine::Vector3::zero() ? _StartPos : _startPos;
    // Unlike UIGet2, the end point comes from the caller and is not looked up by type.
    EndPos = _EndPos;
    targetLayer = nLayer;
    IsEquip = isEquip;
    sT = sType;
    isFirst = true;
    worldCamera = CameraForLayer(nLayer);
    guiCamera = CameraForLayer(gameObject()->layer());
    engine::Vector3 p = UIGet2::ConvertStart(worldCamera.get(), guiCamera.get(), vTarget);
    // Flattens the start, so the rise stays in the plane z = 0.
    p.z = 0.0f;
    transform()->set_position(p);
    startPos = p;
    const float sideways = UIRandom::Range(fRandMinusX, fRandPlusX);
    // Equipment rises by a random amount and so scatters in both directions; other items vary only
    // sideways.
    const float up = isEquip ? UIRandom::Range(fRandMinusY, fRandPlusY) : fHeight;
    hPos = startPos + engine::Vector3{sideways, up, 0.0f};
    htime = engine::Vector3::Distance(hPos, startPos);
    time = engine::Vector3::Distance(EndPos, hPos);
}

void UIGetObj::SetVisible(bool bcheck) {
    gameObject()->SetActive(bcheck);
}

void UIGetObj::Delete() {
    worldCamera.reset();
    guiCamera.reset();
}

void UIGetObj::LateUpdate() {
    if (!worldCamera || !guiCamera) return;
    const float dt = engine::Time::unscaledDeltaTime();
    const float left =
        RewardFlight{startPos, hPos, EndPos, vStartPos2, htimer, htime, timer, iMode, Mode0Speed, Mode1Speed}
            .Step(transform());
    if (left < 0.0f) return;
    time = left;
    if (IsEquip) {
        const engine::Vector3 s = transform()->localScale();
        // Shrinks the icon during the second leg, each frame starting from the scale already
        // reached. At 60 frames a second the blend is 0.05, so a frame keeps 0.98 of the scale,
        // and 35 frames leave about half. One long frame can take it no lower than 0.6 of its
        // scale.
        transform()->set_localScale(engine::Vector3::Lerp(s, s * 0.6f, std::min(1.0f, 3.0f * dt)));
    }
    if (time <= 0.02f && isFirst) {
        isFirst = false;
        SetEndEffect();
        DestroyImmediate(gameObject());
    }
}

void UIGetObj::SetEndEffect() {
    Activate(LobbyPoint(sT == EUtil::UIRewardStartType::AutoBattleReward ? "InvenPoint" : "ChUpgradePoint"));
}

// ---- UIGet ----------------------------------------------------------------------------------------------

void UIGet::Setup(engine::Vector3 targetPos, engine::Vector3 Pos, float Scale, int32_t nLayer) {
    const UIGetNeighbours& n = UIGet2::neighbours();
    // Without a top bar, EndPos keeps its earlier value.
    if (engine::GameObject* top = n.topBar ? n.topBar() : nullptr) EndPos = top->transform()->position();
    vPos = Pos;
    vTarget = targetPos;
    fScale = Scale;
    targetLayer = nLayer;
    isFirst = true;
    worldCamera = CameraForLayer(nLayer);
    guiCamera = CameraForLayer(gameObject()->layer());
    // The start is raised by the scaled offset before conversion: a target y of 1 with Pos.y 0.5
    // and Scale 2 starts at y 2. Pos.x and Pos.z play no part.
    engine::Vector3 p = UIGet2::ConvertStart(worldCamera.get(), guiCamera.get(),
                                             {targetPos.x, targetPos.y + Pos.y * Scale, targetPos.z});
    p.z = 0.0f;
    transform()->set_position(p);
    startPos = p;
    // The random sideways shift spreads icons that start at the same place. It makes htime lie
    // between 0.35 and about 0.40.
    hPos = startPos + engine::Vector3{UIRandom::Range(-0.2f, 0.2f), 0.35f, 0.0f};
    htime = engine::Vector3::Distance(hPos, startPos);
    time = engine::Vector3::Distance(EndPos, p);
}

void UIGet::SetVisible(bool bcheck) {
    gameObject()->SetActive(bcheck);
}

void UIGet::Delete() {
    worldCamera.reset();
    guiCamera.reset();
}

void UIGet::LateUpdate() {
    if (!worldCamera || !guiCamera) return;
    if (iMode == 0) {
        // The timer is used directly as the fraction of the way to hPos, and the leg ends when it
        // passes htime. With htime 0.35 the icon therefore turns off after roughly a third of the
        // rise.
        const float f = std::clamp(htimer, 0.0f, 1.0f);
        transform()->set_position({engine::Curves::LerpClamped(startPos.x, hPos.x, f),
                                   engine::Curves::LerpClamped(startPos.y, hPos.y, f), startPos.z});
        htimer += engine::Time::unscaledDeltaTime() * Mode0Speed;
        if (htimer > htime) iMode = 1;
        return;
    }
    const engine::Vector3 cur = transform()->position();
    const float f = std::clamp(timer, 0.0f, 1.0f);
    // Each step starts from the current position with a growing fraction, so the remainders
    // multiply: fractions of 0.1 and then 0.2 leave 0.9 times 0.8, or 0.72 of the way. z takes the
    // end value at once.
    transform()->set_position({engine::Curves::LerpClamped(cur.x, EndPos.x, f),
                               engine::Curves::LerpClamped(cur.y, EndPos.y, f), EndPos.z});
    timer += engine::Time::fixedDeltaTime() * Mode1Speed * 0.3f;
    time = engine::Vector3::Distance(transform()->position(), EndPos);
    // Since z already matches, only the distance in x and y counts here. The limit is much wider
    // than the 0.02 of the other two classes, so the icon vanishes shortly before the end point.
    if (time < 0.5f && isFirst) {
        isFirst = false;
        DestroyImmediate(gameObject());
    }
}

// Lists the hooks by member name, so renaming one in Neighbours means renaming it here as well.
TOV_HOOK_STRUCT("UIGet2::Neighbours", UIGet2::neighbours(),
                lobbyPoint, battlePoint, battleOptionOpen, battleOptionPoint, actingTransform,
                actingEffectEnd, topBar, topGoldLabel, updateGoldCurrency, updateGemCurrency);
