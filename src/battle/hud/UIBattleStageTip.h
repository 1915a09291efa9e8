// The stage tip and the tutorial tip: a title and a text, closed by the start button. Made on
// demand from "ui/UIBattleStageTip" / "ui/UIBattleTutoTip" under the UI root's "UIChild".
#pragma once

#include <string_view>

#include "battle/hud/HudPanel.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"

namespace BattleClient {

class UIBattleStageTip : public HudPanel<UIBattleStageTip> {
public:
    engine::Ref<engine::ui::UILabel> label_StageTip_Title, label_StageTip;
    static UIBattleStageTip* Create();
    void SetTip(std::string_view title, std::string_view tip);
    void Start_OnClick() { SetActive(false); }
};

class UIBattleTutoTip : public HudPanel<UIBattleTutoTip> {
public:
    engine::Ref<engine::ui::UILabel> label_TutoTip_Title, label_TutoTip;
    // Holds the optional marks a tip may show by name.
    engine::Ref<engine::GameObject> tutoTip;
    static UIBattleTutoTip* Create();
    void SetTip(std::string_view title, std::string_view tip);
    void SetTip(std::string_view title, std::string_view tip, std::string_view findName);
    void Start_OnClick() { SetActive(false); }
};

}  // namespace BattleClient
