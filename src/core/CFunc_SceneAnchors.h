// CFunc::Scene: nodes and components of the current scene that any screen can reach. Each reads as null once
// its object is destroyed; the lazy getters then search again. Process-wide, main thread only;
// CFunc::ResetAllForTests restores the initial values.
#pragma once

#include "engine/Ref.h"

namespace engine {
class Component;
class GameObject;
class Object;
}  // namespace engine
class LobbyManager;
class ScrollRotationOnClick;
class SendBirdManager;
class TovGameOption;
class UIPVPMathing;
namespace FreeBattle {
class FreeBattleSceneRoot;
class UI_FreeBattle;
}  // namespace FreeBattle

namespace CFunc {

struct SceneAnchors {
    engine::Ref<engine::GameObject> tUI;      // the UI root's node
    engine::Ref<engine::GameObject> UIChild;  // the UI root's "UIChild": popups live under it
    engine::Ref<engine::GameObject> UIHUD;    // the HUD of the scene (the lobby HUD in the lobby)
    engine::Ref<engine::GameObject> UIHUDLobby;
    engine::Ref<engine::GameObject> UIHUDBattle;
    engine::Ref<engine::GameObject> UIHUDBattleTextList;
    engine::Ref<engine::GameObject> UIHUDBattleFirstLabel;
    engine::Ref<engine::GameObject> tUIBattle;
    engine::Ref<engine::GameObject> BattleHud;  // the battle HUD's "UIBattle" node, as it is built
    engine::Ref<engine::GameObject> LobbyMain;
    engine::Ref<engine::GameObject> LobbyMainCh;
    engine::Ref<engine::GameObject> BattleBG;
    engine::Ref<engine::GameObject> BGAttachPoint;
    engine::Ref<engine::GameObject> UIBoxDirection;
    engine::Ref<engine::GameObject> UITutorialTR;
    engine::Ref<engine::GameObject> LobbyChar;
    engine::Ref<engine::GameObject> LobbyPVP;
    engine::Ref<LobbyManager> LobbyMgr;
    engine::Ref<UIPVPMathing> LobbyPVPMathing;
    engine::Ref<engine::GameObject> CameraNode;
    engine::Ref<engine::GameObject> LeaderSkillPoint_Mine;
    engine::Ref<engine::GameObject> LeaderSkillPoint_Enermy;
    engine::Ref<engine::GameObject> FxPoint_Center;
    engine::Ref<engine::GameObject> CamMain;
    engine::Ref<engine::GameObject> CamChar;
    engine::Ref<engine::GameObject> CamUI;
    engine::Ref<engine::GameObject> CamMainShake;
    engine::Ref<engine::Component> cCan;  // the scene's canvas component
    engine::Ref<engine::GameObject> g3DMap;
    engine::Ref<engine::GameObject> Bg_Effect;
    engine::Ref<engine::GameObject> objEffect;
    engine::Ref<engine::GameObject> BgmObj;        // the scene object "BGM_Obj"
    engine::Ref<engine::GameObject> LoggerServer;  // the development console's object
    engine::Ref<TovGameOption> fOpt;
    engine::Ref<FreeBattle::FreeBattleSceneRoot> fMgr;  // the component on "FreeBattleManager"
    engine::Ref<FreeBattle::UI_FreeBattle> uFreeBattle;
    engine::Ref<ScrollRotationOnClick> Click;  // touch handler of the lobby's main character
    engine::Ref<engine::Object> matCh_S;       // unit materials of the battle client
    engine::Ref<engine::Object> matCh_S_Gray;
    engine::Ref<engine::Component> tweenAlpha;  // the fade tween of the lobby zoom
    engine::Ref<SendBirdManager> sendBird;      // the chat service's component; no build makes one
};
extern SceneAnchors Scene;

}  // namespace CFunc
