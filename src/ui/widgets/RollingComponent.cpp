/*
 * Moves bars and label numbers a little each frame until they reach a target. RollingComponent
 * computes its position from the elapsed time in Update, while RollingNumbers runs a coroutine per
 * label and keeps its state in arrays indexed like m_Label. RollingSliders either steps its own
 * bar in Update, reads the current and maximum value of a RollingNumbers label, or runs a timed
 * coroutine. The coroutines share StepToward, and Ratio turns amounts into bar values.
 */
#include "ui/widgets/RollingComponent.h"

#include <cmath>

#include "base/CSharpMath.h"
#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "enums/UiEnums.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/Time.h"

// Both MoveToTime overloads start this routine by the string "UpdateMoveToTime", so renaming the
// method means changing those strings too.
TOV_REGISTER_CALL(RollingNumbers, UpdateMoveToTime);

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

// value / max as a bar value; a maximum of 0 shows an empty bar.
float Ratio(float value, float max) {
    return max != 0.0f ? value / max : 0.0f;
}

// One step of a timed roll: distance × dt / during toward target, landing on it when within
// a step (a zero or undefined step lands at once).
float StepToward(float current, float target, float distance, float dt, float during) {
    const float step = distance * (dt / during);
    // The comparison is negated on purpose: with during 0 the step is infinite or NaN, and both
    // then land on the target. For a normal roll from 0 to 100 in 1 second, a frame of 0.02
    // seconds gives a step of 2.
    if (!(std::fabs(target - current) > step)) return target;
    return current < target ? current + step : current - step;
}

}  // namespace

// ---- RollingComponent ------------------------------------------------------------------------------

void RollingComponent::OnEnable() {
    // Trailing mode is decided here, when the component is enabled; assigning LateValue afterwards
    // has no effect until the next OnEnable.
    _isLateValue = static_cast<bool>(LateValue);
}

// A call during a running roll takes over from it. In trailing mode the new roll starts at
// _currentValue instead of startValue; otherwise the old roll is first finished at its final value
// and startValue is used as given.
void RollingComponent::Play(int64_t startValue, int64_t finalValue, int64_t maxValue, float playTime) {
    int64_t start = startValue;
    if (_isLateValue) {
        SetActive(Complete, false);
        if (_isPlay) start = _currentValue;
    } else {
        if (_isPlay) {
            SetValue(static_cast<float>(_finalValue), _maxValue);
            _isPlay = false;
        }
        SetActive(Complete, false);
    }
    _startValue = start;
    _finalValue = finalValue;
    _maxValue = maxValue;
    _playTime = playTime;
    _currentTime = 0.0f;
    // The direction comes from the start actually used, not from the argument, because Update
    // picks its end test by it.
    _isReverse = finalValue < start;
    _isPlay = true;
}

void RollingComponent::PlayGuildBoss(int64_t startValue, int64_t finalValue, int64_t maxValue,
                                     int64_t finalLabel, int64_t maxLabel, float playTime) {
    // Play sets up the bars; the label pair is stored apart, so the text can show other amounts
    // than the bars. Update reads both on a later frame.
    Play(startValue, finalValue, maxValue, playTime);
    _isGuildBoss = true;
    _finalLabel = finalLabel;
    _maxLabel = maxLabel;
}

void RollingComponent::PlayWorldBoss(int64_t startValue, int64_t finalValue, int64_t maxValue,
                                     int64_t finalLabel, int64_t maxLabel, float playTime) {
    Play(startValue, finalValue, maxValue, playTime);
    _isWorldBoss = true;
    _finalLabel = finalLabel;
    _maxLabel = maxLabel;
}

void RollingComponent::ShowLabel() {
    if (_isGuildBoss || _isWorldBoss)
        SetLabel(_finalLabel, _maxLabel, true);
    else
        SetLabel(_finalValue, _maxValue, true);
}

void RollingComponent::Update() {
    if (!_isPlay) return;
    _currentTime += engine::Time::deltaTime();
    const auto span = static_cast<float>(base::WrapSub(_finalValue, _startValue));
    // The position is worked out from the total elapsed time, so uneven frames add up to no drift.
    // From 100 to 40 in 2 seconds, after 0.5 seconds: 0.25 * -60 + 100 = 85.
    float v = _playTime > 0.0f ? _currentTime / _playTime * span + static_cast<float>(_startValue)
                               : static_cast<float>(_finalValue);
    const auto final = static_cast<float>(_finalValue);
    // A falling roll ends at or below the final value, a rising one at or above it. Equal start
    // and final values give a span of 0 and end on the first frame. The exact final value then
    // replaces any overshoot.
    if (_playTime <= 0.0f || (_isReverse ? v <= final : v >= final)) {
        _isPlay = false;
        SetActive(Complete, true);
        v = final;
    }
    if (_isLateValue) {
        // In trailing mode the main bar stands at the final value from the first frame, and the
        // second bar gets the moving value. SetValue also puts the final value in _currentValue,
        // which is where Play resumes if it interrupts this roll.
        SetValue(final, _maxValue);
        ShowLabel();
        if (!_isGuildBoss && !_isWorldBoss) SetLateValue(v, _maxValue);
    } else {
        SetValue(v, _maxValue);
        ShowLabel();
    }
}

void RollingComponent::SetValue(float value, int64_t maxValue) {
    // Kept even when there is no Slider, since Play and Value() read it.
    _currentValue = base::CastToInt64(value);
    if (Slider) Slider->set_value(Ratio(value, static_cast<float>(maxValue)));
}

void RollingComponent::SetLateValue(float value, int64_t maxValue) {
    if (LateValue) LateValue->set_value(Ratio(value, static_cast<float>(maxValue)));
}

// isDigits chooses between CFunc::T and plain formatting for the two value styles; the rate styles
// ignore it. For 45 of 60 they give "75%/100%" and "75%", and a maximum of 0 gives 0 percent.
void RollingComponent::SetLabel(int64_t value, int64_t maxValue, bool isDigits) {
    if (!Label) return;
    switch (LabelType) {
        case LabelMarkType::TotalValue:
            Label->set_text(isDigits ? CFunc::T(value) + "/" + CFunc::T(maxValue)
                                     : base::CsFormat::Format("{0}/{1}", value, maxValue));
            break;
        case LabelMarkType::CurrentValue:
            Label->set_text(isDigits ? CFunc::T(value) : base::CsFormat::Format("{0}", value));
            break;
        case LabelMarkType::TotalRate:
        case LabelMarkType::CurrentRate: {
            const float p = Ratio(static_cast<float>(value), static_cast<float>(maxValue)) * 100.0f;
            const int32_t whole = base::CastToInt32(p);
            Label->set_text(
                base::CsFormat::Format(LabelType == LabelMarkType::TotalRate ? "{0}%/100%" : "{0}%", whole));
            break;
        }
    }
}

// ---- RollingNumbers --------------------------------------------------------------------------------

void RollingNumbers::Awake() {
    // Labels already assigned take precedence; otherwise the label on this object becomes position
    // 0. With neither, the arrays stay empty and ValidPos rejects every position.
    if (!m_Label.empty()) {
        MakeArrays();
    } else if (auto* label = GetComponent<engine::ui::UILabel>()) {
        m_Label = {engine::Ref<engine::ui::UILabel>(label)};
        MakeArrays();
    }
}

// The four arrays run parallel to m_Label, one entry per label. Calling this again resets the
// values of all labels, not just one.
void RollingNumbers::MakeArrays() {
    const size_t n = m_Label.size();
    m_fValue.assign(n, 0.0f);
    m_sValue.assign(n, std::string());
    _curValue.assign(n, 0.0f);
    m_staticValue.assign(n, 0.0f);
}

bool RollingNumbers::ValidPos(int32_t pos, const char* what) const {
    // Both sizes are tested because m_Label can be changed from outside without the arrays being
    // rebuilt.
    if (pos >= 0 && static_cast<size_t>(pos) < m_Label.size() && static_cast<size_t>(pos) < _curValue.size())
        return true;
    Debug::LogError(std::string("[") + what + "] label index out of range : " + std::to_string(pos));
    return false;
}

void RollingNumbers::InitValue(int32_t pos, int32_t value) {
    if (!ValidPos(pos, "InitValue")) return;
    // Writes the text alone and leaves _curValue as it is. The integer MoveToTime picks the number
    // up from there, since it parses the label's text for its start.
    if (auto* label = m_Label[static_cast<size_t>(pos)].get()) label->set_text(std::to_string(value));
}

void RollingNumbers::MoveToTime(int32_t pos, int32_t value, std::string affix) {
    // Covers calls that come before Awake or after the label list changed in length; a rebuild
    // here also clears the other labels' values.
    if (_curValue.size() != m_Label.size()) MakeArrays();
    if (!ValidPos(pos, "MoveToTime")) return;
    const auto i = static_cast<size_t>(pos);
    m_fValue[i] = static_cast<float>(value);
    m_sValue[i] = std::move(affix);
    const std::string text = m_Label[i] ? m_Label[i]->text() : std::string();
    if (auto parsed = base::CsFormat::ParseDouble(text)) {
        _curValue[i] = static_cast<float>(*parsed);
    } else {
        Debug::LogError("[MoveToTime] Parse Error, text" + text);
        _curValue[i] = 0.0f;
    }
    StartCoroutine("UpdateMoveToTime", pos);
}

void RollingNumbers::MoveToTime(int32_t pos, float startValue, float fValue, float staticValue,
                                std::string affix) {
    if (_curValue.size() != m_Label.size()) MakeArrays();
    if (!ValidPos(pos, "MoveToTime")) return;
    const auto i = static_cast<size_t>(pos);
    m_fValue[i] = fValue;
    m_sValue[i] = std::move(affix);
    _curValue[i] = startValue;
    m_staticValue[i] = staticValue;
    // The flag belongs to the component, not to one label, so it selects the form for every label
    // that has an affix.
    isSlush = true;
    // On an inactive object the values are stored but no roll starts, so GetValue reports
    // startValue.
    if (gameObject()->activeInHierarchy()) StartCoroutine("UpdateMoveToTime", pos);
}

// Without an affix the number stands alone. With isSlush set, 35 with affix "/" and a static value
// of 50 reads "35/50"; without it the affix goes in front of the number.
void RollingNumbers::WriteLabel(int32_t pos, float current, const std::string& affix, float staticValue) {
    engine::ui::UILabel* label = m_Label[static_cast<size_t>(pos)].get();
    if (!label) return;
    const int64_t n = base::CastToInt64(current);
    if (affix.empty())
        label->set_text(CFunc::T(n));
    else if (isSlush)
        label->set_text(std::to_string(n) + affix + std::to_string(base::CastToInt64(staticValue)));
    else
        label->set_text(affix + CFunc::T(n));
}

engine::Routine RollingNumbers::UpdateMoveToTime(int32_t pos) {
    if (!ValidPos(pos, "UpdateMoveToTime")) co_return;
    const auto i = static_cast<size_t>(pos);
    // Target, start and affix are copied before the first wait, so a later change to the arrays
    // does not redirect a roll already under way.
    const float target = m_fValue[i];
    float current = _curValue[i];
    const float distance = std::fabs(current - target);
    float timeLeft = m_During;
    const std::string affix = m_sValue[i];
    const float staticValue = m_staticValue[i];
    co_await engine::NextFrame{};
    while (true) {
        const float dt = engine::Time::deltaTime();
        current = StepToward(current, target, distance, dt, m_During);
        // The arrays or labels may have been replaced by a shorter list while the routine waited,
        // so the index is tested again before each write.
        if (i >= _curValue.size() || i >= m_Label.size()) co_return;
        WriteLabel(pos, current, affix, staticValue);
        // Publishes the rolled number, which RollingSliders reads through GetValue in Exp mode.
        _curValue[i] = current;
        // Time is taken off only after this test, so the steps made by then cover more than
        // m_During and current has reached the target.
        if (timeLeft < 0.0f) {
            WriteLabel(pos, current, affix, staticValue);
            co_return;
        }
        timeLeft -= dt;
        co_await engine::NextFrame{};
    }
}

float RollingNumbers::GetValue(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _curValue.size()) return 0.0f;
    return _curValue[static_cast<size_t>(index)];
}

float RollingNumbers::GetMaxValue(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_staticValue.size()) return 0.0f;
    return m_staticValue[static_cast<size_t>(index)];
}

// ---- RollingSliders --------------------------------------------------------------------------------

void RollingSliders::SetBar(float v) {
    if (UISlider) UISlider->set_value(v);
}

float RollingSliders::Bar() const {
    return UISlider ? UISlider->value() : 0.0f;
}

void RollingSliders::Play(EUtil::RollingSliderType type, bool isReverse) {
    // Update hides this object once the bar is full and Complete is set, so it must be shown again
    // before it can run.
    gameObject()->SetActive(true);
    sliderType = type;
    sliderValue = 0.0f;
    IsReverse = isReverse;
    if (type == EUtil::RollingSliderType::Direction) {
        if (isReverse) {
            // The step is fixed per frame, not per second. Falling from 80 gives 3.6 a frame and
            // reaches 0 on frame 23; rising from 20 to 80 of 100 gives 3 a frame, about 20 frames.
            addValue = value01 * 0.045f;
        } else {
            const float end = Ratio(value02, value03) >= 1.0f ? value03 : value02;
            addValue = (end - value01) * 2.0f * 0.025f;
        }
    }
    SetActive(Complete, false);
    play = true;
}

void RollingSliders::Update() {
    if (play && sliderType == EUtil::RollingSliderType::Direction) {
        sliderValue += addValue;
        if (!IsReverse) {
            SetBar(Ratio(value01 + sliderValue, value03));
            if (value01 + sliderValue > value02) play = false;
        } else if (value01 - sliderValue > 0.0f) {
            SetBar(Ratio(value01 - sliderValue, value03));
        } else {
            SetBar(0.0f);
            play = false;
        }
    } else if (play && sliderType == EUtil::RollingSliderType::Exp && Compare) {
        // Follows the label by index. An index outside its arrays yields 0 for both numbers, which
        // empties the bar and ends the play.
        const float v = Compare->GetValue(CompareLabelIndex);
        const float max = Compare->GetMaxValue(CompareLabelIndex);
        SetBar(Ratio(v, max));
        // Exact equality works because StepToward returns the target itself on landing. A roll
        // whose target is not the maximum keeps play set until Stop is called.
        if (v == max) play = false;
    }
    // Runs on each frame without a play, not just when one ends. The limit of 0.99 lets a bar just
    // short of 1 count as full; then Complete takes this object's place.
    if (!play && Complete) {
        if (Bar() >= 0.99f) {
            Complete->SetActive(true);
            gameObject()->SetActive(false);
        } else {
            Complete->SetActive(false);
            gameObject()->SetActive(true);
        }
    }
}

void RollingSliders::PlayToTime(float startValue, float endValue) {
    value01 = startValue;
    value02 = endValue;
    // Start and end go to the bar as they are, without division by value03, so they must already
    // be bar values. The play flag is not touched.
    StartCoroutine(MoveBar(value01, value02, playTime));
}

engine::Routine RollingSliders::MoveBar(float from, float to, float seconds) {
    float current = from;
    const float distance = std::fabs(to - from);
    float timeLeft = seconds;
    co_await engine::NextFrame{};
    while (true) {
        const float dt = engine::Time::deltaTime();
        current = StepToward(current, to, distance, dt, seconds);
        SetBar(current);
        if (timeLeft < 0.0f) co_return;
        timeLeft -= dt;
        co_await engine::NextFrame{};
    }
}
