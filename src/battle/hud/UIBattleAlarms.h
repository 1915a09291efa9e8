// Three small overlays for short in-battle messages, each made on demand: the game alarm (a
// queue of texts shown one after another for 2 s each), the notice alarm (one localized text for
// 1 s) and the network alarm (a network-problem mark flashed for one frame).
#pragma once

#include <string>
#include <vector>

#include "battle/hud/BattlePanel.h"
#include "engine/Routine.h"

namespace engine::ui {
class UILabel;
}

class UIBattleGameArlam : public BattlePanel<UIBattleGameArlam> {
public:
    static constexpr BattlePanelTemplate Template{"ui", "UIBattleGameArlam", BattlePanelParent::UIChild};

    engine::GameObject* gameArlam = nullptr;
    engine::ui::UILabel* label_GameArlam = nullptr;
    // Texts waiting to be shown; append to queue one.
    std::vector<std::string> Msgs;

    engine::Routine MsgOn();

protected:
    void OnPanelEnable() override;

private:
    engine::Coroutine msgLoop;
};

class UIBattleNoticeAlram : public BattlePanel<UIBattleNoticeAlram> {
public:
    static constexpr BattlePanelTemplate Template{"ui", "UIBattleNoticeAlram", BattlePanelParent::UIChild};

    std::string noticeMsg;
    engine::ui::UILabel* label_NoticeAlram = nullptr;
    engine::GameObject* noticeAlram = nullptr;

    void OnMsg(const std::string& msgId);
    engine::Routine MsgOn();

protected:
    void OnPanelEnable() override;
};

class UIBattleNetworkAlram : public BattlePanel<UIBattleNetworkAlram> {
public:
    static constexpr BattlePanelTemplate Template{"ui", "UIBattleNetworkAlram", BattlePanelParent::UIChild};

    engine::GameObject* networkArlam = nullptr;

    void StartNetErrorMsg();
    engine::Routine MsgOn();
};
