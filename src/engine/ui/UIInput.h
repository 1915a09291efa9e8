// A text field. It takes focus when its object is selected (pressed; see UICamera) and
// then takes the typed text of each frame (Input::inputString): characters are inserted at
// the caret (replacing a selection), "\b" deletes before the caret, "\n" or "\r" submits.
// The value never exceeds characterLimit UTF-16 code units (0: no limit): insertion stops
// at the limit and never splits a surrogate pair. Caret and selection are UTF-16 indexes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UICamera.h"

namespace engine::ui {

class UILabel;

class UIInput : public Behaviour, public UIEventHandler {
public:
    enum class InputType : int32_t { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum class Validation : int32_t { None = 0, Integer = 1, Float = 2, Alphanumeric = 3 };
    enum class OnReturnKey : int32_t { Default = 0, Submit = 1, NewLine = 2 };

    UIInput() = default;
    UIInput(const UIInput& other);
    Component* CloneTo(GameObject& target) const override;

    // The label that shows the value (the default text while empty and not focused;
    // asterisks for a password).
    Ref<UILabel> label;
    InputType inputType = InputType::Standard;
    Validation validation = Validation::None;
    OnReturnKey onReturnKey = OnReturnKey::Default;
    int32_t characterLimit = 0;
    bool hideInput = false;
    bool selectAllTextOnFocus = true;
    // Run after Submit (current() is the input).
    EventList onSubmit;
    // Run after every change of the value.
    EventList onChange;

    const std::string& value() const { return value_; }
    // Validated and cut to the limit; runs onChange when it changed; the caret goes to the end.
    void set_value(std::string_view text);
    const std::string& defaultText() const { return defaultText_; }
    void set_defaultText(std::string value);

    bool isSelected() const;
    void set_isSelected(bool value);
    int32_t cursorPosition() const { return caret_; }
    void set_cursorPosition(int32_t value);
    int32_t selectionStart() const;
    int32_t selectionEnd() const;

    // Typed text: inserts characters, "\b" deletes, "\n"/"\r" submits (or, with
    // onReturnKey NewLine, inserts a line break).
    void Insert(std::string_view text);
    void Submit();
    void RemoveFocus();

    // The input being typed into (focused), or nullptr.
    static UIInput* selection();
    // The input whose onSubmit or onChange is running.
    static UIInput* current();

    void OnSelect(bool selected) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    std::string Validate(std::string_view text) const;
    void UpdateLabel();
    void Changed();

    std::string value_;
    std::string defaultText_;
    int32_t caret_ = 0;
    int32_t selectionAnchor_ = 0;
};

}  // namespace engine::ui
