// Numbers that roll to a new value. RollingComponent moves a progress bar (and, in trailing
// mode, a second bar behind it) to a new value over a given time while its label shows the
// final numbers at once; RollingNumbers rolls the numbers of labels to their targets in a
// fixed time; RollingSliders makes a bar follow such a label or fill in a fixed number of
// frames. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "enums/UiEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"

class RollingComponent : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<RollingComponent>(*this);
    }
    enum class LabelMarkType : int32_t { TotalValue = 0, CurrentValue = 1, TotalRate = 2, CurrentRate = 3 };

    engine::Ref<engine::ui::UIProgressBar> Slider;
    engine::Ref<engine::ui::UIProgressBar> LateValue;
    engine::Ref<engine::ui::UILabel> Label;
    engine::Ref<engine::GameObject> Complete;
    LabelMarkType LabelType = LabelMarkType::TotalValue;
    int64_t _startValue = 0;
    int64_t _finalValue = 0;
    int64_t _maxValue = 0;
    int64_t _finalLabel = 0;
    int64_t _maxLabel = 0;
    float _playTime = 0.0f;
    bool _isReverse = false;
    bool _isPlay = false;
    float _currentTime = 0.0f;
    int64_t _currentValue = 0;
    bool _isGuildBoss = false;
    bool _isWorldBoss = false;
    bool _isLateValue = false;

    // A roll of the bars from startValue to finalValue (of maxValue) in playTime seconds of
    // game time. A play time of 0 or less ends the roll on its first frame.
    void Play(int64_t startValue, int64_t finalValue, int64_t maxValue, float playTime);
    void PlayGuildBoss(int64_t startValue, int64_t finalValue, int64_t maxValue, int64_t finalLabel,
                       int64_t maxLabel, float playTime);
    void PlayWorldBoss(int64_t startValue, int64_t finalValue, int64_t maxValue, int64_t finalLabel,
                       int64_t maxLabel, float playTime);
    void SetValue(float value, int64_t maxValue);
    void SetLateValue(float value, int64_t maxValue);
    void SetLabel(int64_t value, int64_t maxValue, bool isDigits);
    int64_t Value() const { return _currentValue; }
    int64_t StartValue() const { return _startValue; }

    void OnEnable() override;
    void Update() override;

private:
    void ShowLabel();
};

class RollingNumbers : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<RollingNumbers>(*this);
    }
    std::vector<engine::Ref<engine::ui::UILabel>> m_Label;
    float m_During = 1.0f;
    bool isSlush = false;
    bool IntLabel = false;
    std::vector<float> m_fValue;
    std::vector<std::string> m_sValue;
    std::vector<float> m_staticValue;
    std::vector<float> _curValue;

    // Rolls label pos from the number it shows to value in m_During seconds; text that is no
    // number logs "[MoveToTime] Parse Error, text" and rolls from 0.
    void MoveToTime(int32_t pos, int32_t value, std::string affix);
    // Rolls from startValue to fValue in the value-affix-maximum form; only while active.
    void MoveToTime(int32_t pos, float startValue, float fValue, float staticValue, std::string affix);
    void InitValue(int32_t pos, int32_t value);
    float GetValue(int32_t index) const;
    float GetMaxValue(int32_t index) const;

    // The roll of one label (started by name, so it can be stopped by name).
    engine::Routine UpdateMoveToTime(int32_t pos);

    void Awake() override;

private:
    void MakeArrays();
    bool ValidPos(int32_t pos, const char* what) const;
    void WriteLabel(int32_t pos, float current, const std::string& affix, float staticValue);
};

class RollingSliders : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<RollingSliders>(*this);
    }
    engine::Ref<engine::ui::UIProgressBar> UISlider;
    engine::Ref<RollingNumbers> Compare;
    int32_t CompareLabelIndex = 0;
    engine::Ref<engine::GameObject> Complete;
    float maxValue = 0.0f;
    bool play = false;
    EUtil::RollingSliderType sliderType = EUtil::RollingSliderType::None;
    float playTime = 0.0f;
    float value01 = 0.0f;
    float value02 = 0.0f;
    float value03 = 0.0f;
    float addValue = 0.0f;
    float sliderValue = 0.0f;
    bool IsReverse = false;

    void Play(EUtil::RollingSliderType type, bool isReverse);
    void Stop() { play = false; }
    void PlayToTime(float startValue, float endValue);

    void Update() override;

private:
    engine::Routine MoveBar(float from, float to, float seconds);
    void SetBar(float v);
    float Bar() const;
};
