// The player's own leader panel (leader figures, first-attack mark, own emoticon list) and the two
// single-line turn banners. No battle flow opens them; the HUD shut-down closes the leader panel
// and the guide keeps quiet while the own emoticon list is open.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/hud/BattlePanel.h"

namespace engine::ui {
class UILabel;
}

class UIBattleLeader : public BattlePanel<UIBattleLeader> {
public:
    static constexpr BattlePanelTemplate Template{"ui", "UIBattleLeader", BattlePanelParent::UIChild};

    engine::GameObject* My_EmoticonList = nullptr;
    // The leader's own AP, RP and HP despite the names.
    engine::ui::UILabel* Label_EnemyAP = nullptr;
    engine::ui::UILabel* Label_EnemyRP = nullptr;
    engine::ui::UILabel* Label_EnemyHP = nullptr;
    engine::GameObject* Obj_FirstAttackMark = nullptr;
    std::string _aniName = "idle";
    std::string playing;
    float emoticonTime = 2.5f;
    float EmoticonTime() const { return emoticonTime; }

    void Initialize() {}
    void OnBtnLeaderClick() {}
    void UpdateAP(int32_t value);
    void UpdateHP(int64_t value);
    void UpdateRP(int32_t value);
    void SetChSpineAni(const std::string& animation, bool afterIdle);
    void OnAnimationEnd(const std::string& finished);
    void Emoticon_OnClick();
    void SetFirstAttack(bool on);
    bool EmoticonListOpen() const;
};

// The shape both single-line banners share.
template <class T>
class SingleLineTurnBanner : public BattlePanel<T> {
public:
    std::vector<std::function<void()>> OnActionEnd;
    engine::ui::UILabel* label_MyTurn = nullptr;
    engine::ui::UILabel* label_MaxTurn = nullptr;
    engine::ui::UILabel* label_Phase = nullptr;

    void SetMyTurn(const std::string& text, const std::string& phaseText);
    // The template's animation event at the end of the banner.
    void EndActionTurn() {
        for (const auto& callback : OnActionEnd)
            if (callback) callback();
    }
};

class UIBattleMyTurn : public SingleLineTurnBanner<UIBattleMyTurn> {
public:
    static constexpr BattlePanelTemplate Template{"ui", "UIBattleMyTurn", BattlePanelParent::UIChild};
};

class UIBattleEnemyturn : public SingleLineTurnBanner<UIBattleEnemyturn> {
public:
    static constexpr BattlePanelTemplate Template{"ui", "UIBattleEnemyturn", BattlePanelParent::UIChild};
};
