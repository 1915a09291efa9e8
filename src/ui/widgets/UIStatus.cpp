/*
 * Keeps the value and its maximum as label text: the getters parse the labels and the setters
 * write them, with no numeric copy beside them. While a label is unset, its setter does nothing
 * and its getter gives 0.
 */
#include "ui/widgets/UIStatus.h"

#include <algorithm>

#include "base/CsFormat.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"

namespace {

template <class T>
T* Part(const engine::Transform* root, std::string_view name) {
    engine::Transform* t = root->Find(name);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

int32_t NumberOf(const engine::Ref<engine::ui::UILabel>& label) {
    if (!label) return 0;
    return base::CsFormat::ParseInt32(label->text()).value_or(0);
}

}  // namespace

void UIStatus::Awake() {
    Logic_Name = Part<engine::ui::UILabel>(transform(), "Name");
    Logic_Value = Part<engine::ui::UILabel>(transform(), "Value");
    Logic_MaxValue = Part<engine::ui::UILabel>(transform(), "MaxValue");
    Logic_Progress = Part<engine::ui::UIProgressBar>(transform(), "Progress");
    if (!Logic_Name || !Logic_Value || !Logic_MaxValue || !Logic_Progress) {
        Debug::LogError(name() + " : Find Logic Error.");
        return;
    }
    Logic_Name->set_text(StatusName);
    Logic_Value->set_text(std::to_string(InitialValue));
    Logic_MaxValue->set_text(std::to_string(InitialValue));
}

int32_t UIStatus::GetValue() const {
    return NumberOf(Logic_Value);
}

int32_t UIStatus::GetMaxValue() const {
    return NumberOf(Logic_MaxValue);
}

// Limits the upper end only, so a negative val is shown as it is. An unreadable maximum counts as
// 0, which turns 5 into 0.
void UIStatus::SetValue(int32_t val) {
    if (Logic_Value) Logic_Value->set_text(std::to_string(std::min(val, GetMaxValue())));
}

void UIStatus::SetMaxValue(int32_t max) {
    if (!Logic_MaxValue) return;
    // The maximum goes first because SetValue limits against this label. At 80 of 100, a new
    // maximum of 50 is written, then 50 < 80 holds and the value becomes 50.
    Logic_MaxValue->set_text(std::to_string(max));
    if (max < GetValue()) SetValue(max);
}
