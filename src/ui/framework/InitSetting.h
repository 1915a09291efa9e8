// InitSetting: the placement presets of the render-texture character view. Screens that show a
// character choose the preset of their layout, which sets the view's local position and scale.
#pragma once

#include <vector>

#include "enums/UiEnums.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class InitSetting : public engine::MonoBehaviour {
public:
    engine::Vector3 vUILobbyLeftDownPos, vUILobbyLeftDownScale = engine::Vector3::one();
    engine::Vector3 vUIBattleCutScenePos, vUIBattleCutSceneScale = engine::Vector3::one();
    engine::Vector3 vUIBattleLeftDownPos, vUIBattleLeftDownScale = engine::Vector3::one();
    engine::Vector3 vUITutoPos, vUITutoScale = engine::Vector3::one();
    engine::Vector3 vUIBasePos, vUIBaseScale = engine::Vector3::one();
    engine::Vector3 vUIKnightBondPos, vUIKnightBondScale = engine::Vector3::one();
    engine::Ref<engine::GameObject> SkG;  // the 2D skeleton animation widget
    engine::Ref<engine::GameObject> anim;
    bool formationMainFlip = false;
    std::vector<engine::Ref<engine::GameObject>> gVisibleEffectList;

    // NONE and unknown presets change nothing.
    void SetUI(EUtil::RTexturePosType pType);
};
