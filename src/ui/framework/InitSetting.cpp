/*
 * Copies one of six stored position and scale pairs onto this object's transform. SetUI first
 * picks the pair by preset, then writes both values together, so a preset is applied whole or not
 * at all.
 */
#include "ui/framework/InitSetting.h"

#include "enums/UiEnums.h"
#include "engine/GameObject.h"

void InitSetting::SetUI(EUtil::RTexturePosType pType) {
    using P = EUtil::RTexturePosType;
    const engine::Vector3* pos = nullptr;
    const engine::Vector3* scale = nullptr;
    switch (pType) {
        case P::UIBattleLeftDown:
            pos = &vUIBattleLeftDownPos;
            scale = &vUIBattleLeftDownScale;
            break;
        case P::UILobbyLeftDown:
            pos = &vUILobbyLeftDownPos;
            scale = &vUILobbyLeftDownScale;
            break;
        case P::UIBattleCutScene:
            pos = &vUIBattleCutScenePos;
            scale = &vUIBattleCutSceneScale;
            break;
        case P::UITuto:
            pos = &vUITutoPos;
            scale = &vUITutoScale;
            break;
        case P::UIBase:
            pos = &vUIBasePos;
            scale = &vUIBaseScale;
            break;
        case P::UIKnightBond:
            pos = &vUIKnightBondPos;
            scale = &vUIKnightBondScale;
            break;
        // Leaving here keeps the previous placement and guarantees that both pointers are set
        // below.
        default:
            return;
    }
    transform()->set_localPosition(*pos);
    transform()->set_localScale(*scale);
}
