// The HUD half of the battle presenter: the battle client's HUD calls reach the panels of the
// battle HUD here. The battle scene makes it with Create, which builds the HUD template under
// the UI root, and joins it with its board in a ScenePresenter:
//
//   auto hud = BattleClient::HudPresenter::Create({.onComplete = ...});
//   BattleClient::ScenePresenter presenter(board, *hud);
//
// The panels reach the running battle through GameLogic_Total::Current().
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/client/BattlePresenter.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace BattleClient {

class HudPresenter final : public IBattleHud {
public:
    struct SceneLinks {
        // The battle is complete: the scene flow opens the result screen.
        std::function<void(const StageCompleteView&)> onComplete;
        // A tutorial step of the battle starts.
        std::function<void(int32_t tutorialID)> onTutorial;
    };

    // Builds the battle HUD ("ui/HUD_Battle") under the UI root (SceneUI::CreateUIHUD_Battle);
    // when there is no UI root, at the top of the scene.
    static std::unique_ptr<HudPresenter> Create(SceneLinks links);
    // Over a HUD that already exists (its root object).
    HudPresenter(engine::GameObject* hud, SceneLinks links);
    ~HudPresenter() override;

    engine::GameObject* HudObject() const { return hud_.get(); }
    // The unknown HUD steps (logged; steps with no panel by design are named in HudPresenter.cpp).
    const std::vector<std::string>& Unhandled() const { return unhandled_; }
    // Every step name Hud has a receiver for.
    static std::vector<std::string_view> StepNames();

    void Toast(std::string_view text) override;
    void ContentAfter(std::string_view text) override;
    void ShowSelectTargets(const BattleCommon::Action_UIShowTarget& targets) override;
    void CardsChanged(const std::vector<BattleCommon::CardSkillInfo*>& mine,
                      const std::vector<BattleCommon::CardSkillInfo*>& enemy) override;
    bool CardsDealing() const override;
    void ActionPoints(int32_t points, BattleCommon::TeamIndex team, int32_t turn, bool fly,
                      int32_t useSkillUnitID) override;
    void Hud(std::string_view step, std::string_view detail) override;
    void StartTutorial(int32_t tutorialID) override;
    void BattleComplete(const StageCompleteView& result) override;

private:
    engine::Ref<engine::GameObject> hud_;
    SceneLinks links_;
    std::vector<std::string> unhandled_;
};

}  // namespace BattleClient
