// Filter bars of list screens. In each filter group (TotalToggle) the first toggle is the
// all-toggle, which means no filtering; the others are single filters. Either the all-toggle is
// on alone or one or more filters are on, and clearing the last filter brings the all-toggle
// back. Sort groups (SubToggle) work the same way without the return of the first toggle.
// UITotalToggle reports changes by group key to its listener; UIOneTotalToggle is a lighter bar
// that also copies the chosen toggle's caption into its main labels.
//
// Listeners are behaviours implementing the nested ToggleEventDelegate. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"

class UITotalToggle : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UITotalToggle>(*this);
    }
    enum class TotalToggleKey : int32_t { Rarity = 0, Job = 1, Symbol = 2, All = 3 };
    enum class SubToggleKey : int32_t { Ascending = 0, Have = 1 };

    struct TotalToggle {
        TotalToggleKey key = TotalToggleKey::Rarity;
        std::vector<engine::Ref<engine::ui::UIToggle>> value;
    };
    struct SubToggle {
        SubToggleKey key = SubToggleKey::Ascending;
        std::vector<engine::Ref<engine::ui::UIToggle>> value;
    };

    class ToggleEventDelegate {
    public:
        virtual ~ToggleEventDelegate() = default;
        virtual void OnValueChangeTotalToggle(TotalToggleKey key, UITotalToggle* bar) = 0;
        virtual void OnValueChangeSubToggle(SubToggleKey key, UITotalToggle* bar) = 0;
    };

    std::vector<TotalToggle> TotalToggles;
    std::vector<SubToggle> SubToggles;
    engine::Ref<engine::ui::UIToggle> MainToggle;
    engine::Ref<engine::Behaviour> ToggleEventDelegate_;  // the listener

    void OnClickTotalToggle();
    void OnClickSubToggle();
    // Applies the all-toggle rule for a toggle switched by the player or by code.
    void ClickTotalToggleUI(engine::ui::UIToggle* toggle);
    TotalToggleKey GetTotalToggleKey(const engine::ui::UIToggle* toggle) const;
    // The toggles of the first group with the key, or nullptr.
    const std::vector<engine::Ref<engine::ui::UIToggle>>* GetTotalToggle(TotalToggleKey key) const;
    const std::vector<engine::Ref<engine::ui::UIToggle>>* GetSubToggle(SubToggleKey key) const;
    // Positions of the toggles that are on, over every group with the key.
    std::vector<int32_t> GetTotalToggleIndex(TotalToggleKey key) const;
    // The first toggle on in a group with the key; none logs an error and answers 0.
    int32_t GetSubToggleIndex(SubToggleKey key) const;
    engine::ui::UILabel* GetToggleInLabel(TotalToggleKey key, int32_t secondToggleIndex, bool active) const;
    void OnClickToggleClose();
    void OnClickToggle() {}

    void Awake() override;

    // On by value once started, by its starting value before.
    static bool IsOn(const engine::ui::UIToggle* toggle);
};

class UIOneTotalToggle : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIOneTotalToggle>(*this);
    }
    using TotalToggleKey = UITotalToggle::TotalToggleKey;

    class ToggleEventDelegate {
    public:
        virtual ~ToggleEventDelegate() = default;
        virtual void OnValueChangeTotalToggle(TotalToggleKey key, UIOneTotalToggle* bar) = 0;
    };

    std::vector<engine::Ref<engine::ui::UILabel>> label_Main;
    std::vector<UITotalToggle::TotalToggle> toggles;
    engine::Ref<engine::Behaviour> ToggleEventDelegate_;  // the listener

    void OnClickTotalToggle();
    // All when no group holds the toggle.
    TotalToggleKey GetTotalToggleKey(const engine::ui::UIToggle* toggle) const;
    // The first toggle on in a group with the key; −1 when none.
    int32_t GetTotalToggleIndex(TotalToggleKey key) const;
    void SetTotalToggleLabelText(TotalToggleKey key, int32_t index, const std::string& str);
    void SetActiveToggleLabel(const engine::ui::UIToggle* toggle);
    void SetActiveToggleLabelInit();
    void ClickTotalToggleUI(engine::ui::UIToggle* toggle) { (void)toggle; }

    void Awake() override;
};
