/*
 * Wires the buttons of grouped toggles to click handlers, enforces the rule between a group's
 * first toggle and the rest, and tells a listener which group changed. Awake adds the handlers; a
 * click finds its toggle through the current button, looks up the group that holds it, adjusts the
 * siblings and then calls the listener, which can ask the index methods for the new selection.
 * UIOneTotalToggle shares the helpers but switches no toggles: it updates its main labels and
 * reports.
 */
#include "ui/widgets/UITotalToggle.h"

#include <algorithm>

#include "base/EnumNames.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"

namespace {

using ToggleList = std::vector<engine::Ref<engine::ui::UIToggle>>;

// One callback serves all the toggles of a kind, so the clicked one is found through the current
// button. With no current button the result is null, and the handlers fall back to their default
// key.
engine::ui::UIToggle* CurrentToggle() {
    engine::ui::UIButton* button = engine::ui::UIButton::current();
    return button ? button->GetComponent<engine::ui::UIToggle>() : nullptr;
}

// Null is held by no list. Without the test on t, an empty reference in the list would match it.
bool Holds(const ToggleList& list, const engine::ui::UIToggle* t) {
    return t && std::any_of(list.begin(), list.end(), [t](const auto& r) { return r.get() == t; });
}

// The button must sit on the toggle's own object; a toggle without one gets no handler and its
// clicks go unreported here.
void AddClick(const ToggleList& list, engine::Behaviour* owner, std::function<void()> callback) {
    for (const auto& t : list) {
        if (!t) continue;
        if (auto* button = t->GetComponent<engine::ui::UIButton>())
            engine::ui::EventDelegate::Add(button->onClick, engine::ui::EventDelegate(owner, callback));
    }
}

void SwitchOff(const engine::Ref<engine::ui::UIToggle>& t) {
    if (t) t->set_value(false);
}

// The first label inside the first object of the toggle's activate (or deactivate) list.
engine::ui::UILabel* CaptionOf(const engine::ui::UIToggle* toggle, bool active) {
    if (!toggle) return nullptr;
    auto* objects = toggle->GetComponent<engine::ui::UIToggledObjects>();
    if (!objects) return nullptr;
    const auto& list = active ? objects->activate : objects->deactivate;
    if (list.empty() || !list.front()) return nullptr;
    return list.front()->GetComponentInChildren<engine::ui::UILabel>(true);
}

}  // namespace

bool UITotalToggle::IsOn(const engine::ui::UIToggle* toggle) {
    if (!toggle) return false;
    return toggle->isStarted() ? toggle->value() : toggle->startsActive;
}

void UITotalToggle::Awake() {
    for (const auto& group : TotalToggles) AddClick(group.value, this, [this] { OnClickTotalToggle(); });
    for (const auto& group : SubToggles) AddClick(group.value, this, [this] { OnClickSubToggle(); });
}

void UITotalToggle::OnClickTotalToggle() {
    engine::ui::UIToggle* t = CurrentToggle();
    const TotalToggleKey key = GetTotalToggleKey(t);
    // self tells whether this bar still exists once the toggles have switched. If it was destroyed
    // meanwhile, reading ToggleEventDelegate_ would touch a dead object.
    engine::Ref<UITotalToggle> self(this);
    ClickTotalToggleUI(t);
    if (!self) return;
    // The cast gives null for an unset listener and for a behaviour that does not implement this
    // class's own ToggleEventDelegate; the change is then not reported.
    if (auto* listener = dynamic_cast<ToggleEventDelegate*>(ToggleEventDelegate_.get()))
        listener->OnValueChangeTotalToggle(key, this);
}

void UITotalToggle::OnClickSubToggle() {
    engine::ui::UIToggle* t = CurrentToggle();
    // A toggle that no sort group holds is still reported, under this default key.
    SubToggleKey key = SubToggleKey::Ascending;
    for (const auto& group : SubToggles) {
        if (!Holds(group.value, t)) continue;
        // Nothing is switched back on here, so a sort group can end with no toggle on, the case
        // GetSubToggleIndex logs.
        if (group.value.front().get() == t) {
            for (size_t i = 1; i < group.value.size(); ++i) SwitchOff(group.value[i]);
        } else {
            SwitchOff(group.value.front());
        }
        key = group.key;
    }
    if (auto* listener = dynamic_cast<ToggleEventDelegate*>(ToggleEventDelegate_.get()))
        listener->OnValueChangeSubToggle(key, this);
}

// In a group of all, A and B, clicking all switches A and B off, while clicking A switches just
// all off and leaves B as it was. Holds has already shown that the list is not empty, so front()
// is valid.
void UITotalToggle::ClickTotalToggleUI(engine::ui::UIToggle* toggle) {
    for (const auto& group : TotalToggles) {
        if (!Holds(group.value, toggle)) continue;
        if (group.value.front().get() == toggle) {
            for (size_t i = 1; i < group.value.size(); ++i) SwitchOff(group.value[i]);
        } else {
            SwitchOff(group.value.front());
        }
    }
    // Covers every group, not just the clicked one, and must follow the switching above to see its
    // result. If A was the last filter and is cleared, no toggle is on and the first one returns.
    // An all-toggle that was on alone and is clicked off returns the same way.
    for (const auto& group : TotalToggles) {
        if (group.value.empty()) continue;
        const bool anyOn =
            std::any_of(group.value.begin(), group.value.end(), [](const auto& t) { return IsOn(t.get()); });
        if (anyOn) continue;
        engine::ui::UIToggle* first = group.value.front().get();
        if (!first) continue;
        // IsOn reads startsActive until a toggle has started, so that is the field to set for one
        // that has not.
        if (first->isStarted())
            first->Set(true, true);
        else
            first->startsActive = true;
    }
}

// Rarity is also the answer for a toggle in no group, so the caller cannot tell the two apart. If
// several groups hold the toggle, the last one wins.
UITotalToggle::TotalToggleKey UITotalToggle::GetTotalToggleKey(const engine::ui::UIToggle* toggle) const {
    TotalToggleKey key = TotalToggleKey::Rarity;
    for (const auto& group : TotalToggles)
        if (Holds(group.value, toggle)) key = group.key;
    return key;
}

const ToggleList* UITotalToggle::GetTotalToggle(TotalToggleKey key) const {
    for (const auto& group : TotalToggles)
        if (group.key == key) return &group.value;
    return nullptr;
}

const ToggleList* UITotalToggle::GetSubToggle(SubToggleKey key) const {
    for (const auto& group : SubToggles)
        if (group.key == key) return &group.value;
    return nullptr;
}

// Positions count from 0 within a group, so two groups sharing the key can put the same number in
// twice. With the second and fourth toggles on the result is {1, 3}; {0} is the all-toggle alone.
std::vector<int32_t> UITotalToggle::GetTotalToggleIndex(TotalToggleKey key) const {
    std::vector<int32_t> out;
    for (const auto& group : TotalToggles) {
        if (group.key != key) continue;
        for (size_t i = 0; i < group.value.size(); ++i)
            if (IsOn(group.value[i].get())) out.push_back(static_cast<int32_t>(i));
    }
    return out;
}

namespace {
std::string_view SubKeyName(UITotalToggle::SubToggleKey key) {
    return key == UITotalToggle::SubToggleKey::Ascending ? "Ascending"
           : key == UITotalToggle::SubToggleKey::Have    ? "Have"
                                                         : "";
}
}  // namespace

// The 0 given on failure is also the index of the first toggle, so the logged error is what tells
// them apart.
int32_t UITotalToggle::GetSubToggleIndex(SubToggleKey key) const {
    for (const auto& group : SubToggles) {
        if (group.key != key) continue;
        for (size_t i = 0; i < group.value.size(); ++i)
            if (IsOn(group.value[i].get())) return static_cast<int32_t>(i);
    }
    std::string name(SubKeyName(key));
    if (name.empty()) name = std::to_string(static_cast<int32_t>(key));
    Debug::LogError("[SubToggle] Value is null, key : " + name);
    return 0;
}

// Index 0 is the group's first toggle. The test for a negative index has to come before the cast,
// which would turn -1 into a huge unsigned number.
engine::ui::UILabel* UITotalToggle::GetToggleInLabel(TotalToggleKey key, int32_t secondToggleIndex,
                                                     bool active) const {
    const ToggleList* list = GetTotalToggle(key);
    if (!list || secondToggleIndex < 0 || static_cast<size_t>(secondToggleIndex) >= list->size())
        return nullptr;
    return CaptionOf((*list)[static_cast<size_t>(secondToggleIndex)].get(), active);
}

void UITotalToggle::OnClickToggleClose() {
    SwitchOff(MainToggle);
}

// ---- UIOneTotalToggle --------------------------------------------------------------------------------

void UIOneTotalToggle::Awake() {
    for (const auto& group : toggles) AddClick(group.value, this, [this] { OnClickTotalToggle(); });
}

void UIOneTotalToggle::OnClickTotalToggle() {
    engine::ui::UIToggle* t = CurrentToggle();
    const TotalToggleKey key = GetTotalToggleKey(t);
    // The main labels change before the listener is called, so it already finds the new caption
    // there.
    SetActiveToggleLabel(t);
    if (auto* listener = dynamic_cast<ToggleEventDelegate*>(ToggleEventDelegate_.get()))
        listener->OnValueChangeTotalToggle(key, this);
}

UIOneTotalToggle::TotalToggleKey UIOneTotalToggle::GetTotalToggleKey(
    const engine::ui::UIToggle* toggle) const {
    TotalToggleKey key = TotalToggleKey::All;
    for (const auto& group : toggles)
        if (Holds(group.value, toggle)) key = group.key;
    return key;
}

int32_t UIOneTotalToggle::GetTotalToggleIndex(TotalToggleKey key) const {
    for (const auto& group : toggles) {
        if (group.key != key) continue;
        for (size_t i = 0; i < group.value.size(); ++i)
            if (UITotalToggle::IsOn(group.value[i].get())) return static_cast<int32_t>(i);
    }
    return -1;
}

// Both captions get the text, so it stays the same whether the toggle is on or off. The search
// ends at the first group with the key, even when index is out of range there.
void UIOneTotalToggle::SetTotalToggleLabelText(TotalToggleKey key, int32_t index, const std::string& str) {
    for (const auto& group : toggles) {
        if (group.key != key) continue;
        if (index < 0 || static_cast<size_t>(index) >= group.value.size()) return;
        const engine::ui::UIToggle* t = group.value[static_cast<size_t>(index)].get();
        if (auto* on = CaptionOf(t, true)) on->set_text(str);
        if (auto* off = CaptionOf(t, false)) off->set_text(str);
        return;
    }
}

// Takes the caption from the activate list whatever the toggle's state. Without such a caption the
// main labels keep their text.
void UIOneTotalToggle::SetActiveToggleLabel(const engine::ui::UIToggle* toggle) {
    if (label_Main.empty()) return;
    engine::ui::UILabel* caption = CaptionOf(toggle, true);
    if (!caption) return;
    for (const auto& label : label_Main)
        if (label) label->set_text(caption->text());
}

// Fills the main labels from the first toggle of the first All group without a click, and does not
// call the listener.
void UIOneTotalToggle::SetActiveToggleLabelInit() {
    for (const auto& group : toggles) {
        if (group.key != TotalToggleKey::All) continue;
        if (!group.value.empty()) SetActiveToggleLabel(group.value.front().get());
        return;
    }
}
