// The lobby's main character row: five portrait buttons of the main-story deck's owned units,
// the leader first. The chosen unit's model stands in the lobby scene ("Char_001" under
// "LobbyMain"), its touch and zoom are the ScrollRotationOnClick inside the model, and the
// choice is kept per account member and deck slot ("lobbyUnit_{0}_{1}").
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIWidget.h"

namespace qoDB {
class Unitinfo;
}
namespace engine {
class SkeletonAnimation;
}

class UILobbyCh : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kTemplate = "ui/UILobbyCh";

    std::vector<engine::Ref<engine::ui::UITexture>> icon_Char;
    std::vector<engine::Ref<engine::ui::UIButton>> btn_Char;
    std::vector<engine::Ref<engine::GameObject>> go_Select;
    engine::Ref<engine::ui::UIGrid> uiGrid;
    std::vector<std::shared_ptr<qoDB::Unitinfo>> units;  // the leader first
    std::string aniName = "play";
    engine::Ref<engine::SkeletonAnimation> anim;
    int32_t leaderID = 0;
    int32_t changeIndex = -1;
    std::shared_ptr<qoDB::Unitinfo> mainUnit;

    static UILobbyCh* GetInst() { return s_inst.get(); }
    // "lobbyUnit_{member id}_{last deck slot index}".
    static std::string StoreKey();
    // The row under parent (the HUD's lobby node), built from its template.
    static UILobbyCh* Create(engine::GameObject* parent);
    // The row made by Create, shown or hidden.
    static UILobbyCh* Row() { return s_row.get(); }
    // The HUD's lobby button during a tutorial: the main scene and the row show again and the
    // row rebuilds itself silently.
    static void LobbyButtonInTutorial();
    // The HUD's zoom button: the main character's zoom toggles and multi-touch turns on.
    static void ZoomFromHud();

    void SetDeckInfo();
    void SetCh();
    void SetMainUnit(bool isSetDeckInfo);
    void AnimAndVoice(bool isVoice);
    void OnAnimationEnd(const std::string& animationName);
    void ChBtn_OnClick(engine::GameObject* button);
    // Rebuilds the row after a formation, costume or deck-slot change, or during a tutorial.
    void LobbyUIReset(bool isVoice);
    // The animation playing on the model's track 0, "" without one.
    std::string CurrentPose() const;
    void RePositionNow();
    engine::Routine RePosition();

    // The first lobby visit places the stored (or the leader's) character silently; then the
    // lobby shows its plain view, where the player picks the lobby character on the HUD's
    // characters row: this group shows only while a tutorial runs (its lobby button brings it
    // back), so one row of portraits stands on the lobby.
    void Start() override;
    void OnEnable() override { s_inst = this; }
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The skeleton beside the touch handler, and the pose of aniName mixed from "idle".
    void TakeAnimation(engine::Component* click);
    void PlayPose();

    static inline engine::Ref<UILobbyCh> s_inst;
    static inline engine::Ref<UILobbyCh> s_row;
};
