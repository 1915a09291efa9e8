// A named value with a maximum, shown in the labels "Name", "Value" and "MaxValue" below the
// object (with a bar "Progress"); the value never shows above the maximum. Rarity holds the
// star objects of a rarity display. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "ui/framework/UITag.h"

class UIStatus : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIStatus>(*this);
    }

    engine::Ref<engine::ui::UILabel> Logic_Value;
    engine::Ref<engine::ui::UILabel> Logic_MaxValue;
    engine::Ref<engine::ui::UILabel> Logic_Name;
    engine::Ref<engine::ui::UIProgressBar> Logic_Progress;
    std::string StatusName;
    int32_t InitialValue = 0;

    // The numbers the labels show; a label without a number (or none) gives 0.
    int32_t GetValue() const;
    int32_t GetMaxValue() const;
    void SetValue(int32_t val);
    void SetMaxValue(int32_t max);
    void SetProgress(float ratio) { (void)ratio; }

    void Awake() override;
};

class Rarity : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<Rarity>(*this);
    }

    std::vector<engine::Ref<engine::GameObject>> RarityObjs;
};
