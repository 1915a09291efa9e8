/*
 * Edits a line of text held as UTF-8 but indexed by caret and anchor in UTF-16 units. Typed text
 * goes from Update to Insert, which tries each character against Validate, stores the result,
 * refreshes the label and then runs the change handlers. Focus is one reference shared by all
 * inputs, and OnSelect moves it, whether the call comes through UICamera or directly. Handlers can
 * change the value or destroy the input, so state is stored before they run and checked again
 * where editing goes on afterwards.
 */
#include "engine/ui/UIInput.h"

#include <algorithm>

#include "base/Utf16.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/UILabel.h"

namespace engine::ui {

namespace {

// The focused input and the one whose handlers are running. They are separate because a script can
// set the value of an input that has no focus.
Ref<UIInput> gSelection;
Ref<UIInput> gCurrentInput;

bool IsSurrogateHigh(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsSurrogateLow(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

// Copies the settings and the text but not the caret or the anchor, which start at 0. Focus is not
// copied either, as it belongs to one instance.
UIInput::UIInput(const UIInput& other)
    : Behaviour(other),
      label(other.label),
      inputType(other.inputType),
      validation(other.validation),
      onReturnKey(other.onReturnKey),
      characterLimit(other.characterLimit),
      hideInput(other.hideInput),
      selectAllTextOnFocus(other.selectAllTextOnFocus),
      onSubmit(other.onSubmit),
      onChange(other.onChange),
      value_(other.value_),
      defaultText_(other.defaultText_) {}

Component* UIInput::CloneTo(GameObject& target) const {
    return target.AddComponent<UIInput>(*this);
}

// Keeps the characters the validation allows, up to the limit.
std::string UIInput::Validate(std::string_view text) const {
    // Works in UTF-16 because characterLimit counts those units. The rules look at what has been
    // kept so far, not at the input: with Float, "1-2.5.3" becomes "12.53", while "a-5" under
    // Integer becomes "-5" since nothing precedes the minus once the letter is dropped.
    std::u16string in = base::Utf8ToUtf16(text);
    std::u16string out;
    for (size_t i = 0; i < in.size(); ++i) {
        char16_t c = in[i];
        size_t units = (IsSurrogateHigh(c) && i + 1 < in.size() && IsSurrogateLow(in[i + 1])) ? 2 : 1;
        bool ok = true;
        switch (validation) {
            case Validation::None:
                break;
            case Validation::Integer:
                ok = (c >= u'0' && c <= u'9') || (c == u'-' && out.empty());
                break;
            case Validation::Float:
                ok = (c >= u'0' && c <= u'9') || (c == u'-' && out.empty()) ||
                     (c == u'.' && out.find(u'.') == std::u16string::npos);
                break;
            case Validation::Alphanumeric:
                ok = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
                break;
        }
        if (ok) {
            // A character that does not fit whole is left out (a pair is never cut).
            if (characterLimit > 0 && out.size() + units > static_cast<size_t>(characterLimit)) break;
            out.append(in, i, units);
        }
        // Steps over the second half of a pair, kept or refused, so it is never judged alone.
        i += units - 1;
    }
    return base::Utf16ToUtf8(out);
}

void UIInput::set_value(std::string_view text) {
    std::string v = Validate(text);
    // The caret moves to the end even when the value turns out unchanged; only onChange is skipped
    // then. It is set before the handlers run, so they see it in place.
    caret_ = selectionAnchor_ = base::Utf16Length(v);
    if (v == value_) {
        UpdateLabel();
        return;
    }
    value_ = std::move(v);
    UpdateLabel();
    Changed();
}

void UIInput::set_defaultText(std::string value) {
    defaultText_ = std::move(value);
    UpdateLabel();
}

bool UIInput::isSelected() const {
    return gSelection.get() == this;
}

void UIInput::set_isSelected(bool value) {
    if (value == isSelected()) return;
    if (value) {
        UICamera::set_selectedObject(gameObject());
        // Selected directly when its object was the selection already.
        if (!isSelected()) OnSelect(true);
    } else {
        // Clearing the camera's selection is right only while it is this object; otherwise another
        // object's selection would be lost.
        if (UICamera::selectedObject() == gameObject()) {
            UICamera::set_selectedObject(nullptr);
        } else {
            OnSelect(false);
        }
    }
}

void UIInput::set_cursorPosition(int32_t value) {
    caret_ = selectionAnchor_ = std::clamp(value, 0, base::Utf16Length(value_));
}

int32_t UIInput::selectionStart() const {
    return std::min(caret_, selectionAnchor_);
}

int32_t UIInput::selectionEnd() const {
    return std::max(caret_, selectionAnchor_);
}

void UIInput::Insert(std::string_view text) {
    // Tells after each handler call whether this input still exists.
    Ref<UIInput> self(this);
    std::u16string v = base::Utf8ToUtf16(value_);
    std::u16string add = base::Utf8ToUtf16(text);
    bool changed = false;
    // Edits the working copy v, not value_, so caret and anchor index v until the text is stored.
    auto eraseSelection = [&] {
        int32_t a = selectionStart(), b = selectionEnd();
        if (a == b) return false;
        v.erase(static_cast<size_t>(a), static_cast<size_t>(b - a));
        caret_ = selectionAnchor_ = a;
        return true;
    };
    caret_ = std::clamp(caret_, 0, static_cast<int32_t>(v.size()));
    selectionAnchor_ = std::clamp(selectionAnchor_, 0, static_cast<int32_t>(v.size()));
    for (size_t i = 0; i < add.size(); ++i) {
        char16_t c = add[i];
        if (c == u'\b') {
            if (eraseSelection()) {
                changed = true;
            } else if (caret_ > 0) {
                // A surrogate pair is deleted as one character, so no half is left behind.
                int32_t n = (caret_ >= 2 && IsSurrogateLow(v[static_cast<size_t>(caret_ - 1)]) &&
                             IsSurrogateHigh(v[static_cast<size_t>(caret_ - 2)]))
                                ? 2
                                : 1;
                v.erase(static_cast<size_t>(caret_ - n), static_cast<size_t>(n));
                caret_ = selectionAnchor_ = caret_ - n;
                changed = true;
            }
            continue;
        }
        if ((c == u'\n' || c == u'\r') && onReturnKey != OnReturnKey::NewLine) {
            // Stored before the handlers run, so onSubmit sees what was typed ahead of the return
            // key. If every character is accepted, "a\nb" runs onChange, onSubmit and onChange
            // again.
            value_ = base::Utf16ToUtf8(v);
            if (changed) {
                UpdateLabel();
                Changed();
                if (!self) return;
                changed = false;
                // The onChange handler may have set another value, so the working copy is read
                // again.
                v = base::Utf8ToUtf16(value_);
            }
            Submit();
            if (!self) return;
            continue;
        }
        size_t units = (IsSurrogateHigh(c) && i + 1 < add.size() && IsSurrogateLow(add[i + 1])) ? 2 : 1;
        std::u16string piece = add.substr(i, units);
        i += units - 1;
        // The selection goes first so that its room counts: at a limit of 5, one character can
        // replace five selected ones.
        if (eraseSelection()) changed = true;
        // The character as the validation sees it in place.
        std::u16string trial = v;
        trial.insert(static_cast<size_t>(caret_), piece);
        std::string validated = Validate(base::Utf16ToUtf8(trial));
        // Validate drops what it refuses, so any difference means the character does not belong
        // here. With Integer and "12", "-" is accepted at caret 0, but at caret 1 "1-2" comes back
        // as "12" and is refused.
        if (base::Utf8ToUtf16(validated) != trial) continue;  // refused, or over the limit
        v = std::move(trial);
        caret_ = selectionAnchor_ = caret_ + static_cast<int32_t>(units);
        changed = true;
    }
    if (!changed) return;
    value_ = base::Utf16ToUtf8(v);
    UpdateLabel();
    Changed();
}

void UIInput::Submit() {
    // The earlier input is put back afterwards, so when a handler triggers another input's
    // handlers, current() is right again once they return. No member is touched after Execute.
    Ref<UIInput> previous = gCurrentInput;
    gCurrentInput = Ref<UIInput>(this);
    EventDelegate::Execute(onSubmit, this);
    gCurrentInput = previous;
}

void UIInput::Changed() {
    Ref<UIInput> previous = gCurrentInput;
    gCurrentInput = Ref<UIInput>(this);
    EventDelegate::Execute(onChange, this);
    gCurrentInput = previous;
}

void UIInput::RemoveFocus() {
    set_isSelected(false);
}

UIInput* UIInput::selection() {
    return gSelection.get();
}

UIInput* UIInput::current() {
    return gCurrentInput.get();
}

void UIInput::UpdateLabel() {
    UILabel* l = label.get();
    if (!l) return;
    if (value_.empty() && !isSelected()) {
        l->set_text(defaultText_);
    } else if (inputType == InputType::Password) {
        // One asterisk per UTF-16 unit, so a character stored as a surrogate pair shows as two.
        std::string stars(static_cast<size_t>(base::Utf16Length(value_)), '*');
        l->set_text(stars);
    } else {
        l->set_text(value_);
    }
}

void UIInput::OnSelect(bool selected) {
    if (selected) {
        if (gSelection.get() == this) return;
        if (UIInput* old = gSelection.get()) {
            // Cleared before the old input refreshes its label: UpdateLabel asks isSelected, and
            // an empty field shows its default text only when that is false.
            gSelection.reset();
            old->UpdateLabel();
        }
        gSelection = Ref<UIInput>(this);
        int32_t n = base::Utf16Length(value_);
        caret_ = n;
        // Anchor at 0 and caret at the end select everything, so the first typed character
        // replaces the old value.
        selectionAnchor_ = selectAllTextOnFocus ? 0 : n;
        UpdateLabel();
    } else if (gSelection.get() == this) {
        gSelection.reset();
        caret_ = selectionAnchor_ = base::Utf16Length(value_);
        UpdateLabel();
    }
}

void UIInput::Start() {
    // Read before UpdateLabel, which overwrites the label's text.
    if (defaultText_.empty() && label) defaultText_ = label->text();
    UpdateLabel();
}

void UIInput::Update() {
    if (!isSelected()) return;
    const std::string& typed = Input::inputString();
    // Insert gets its own copy, as it runs handlers while still reading the text.
    if (!typed.empty()) Insert(std::string(typed));
}

void UIInput::OnDisable() {
    if (isSelected()) {
        // Dropped before the camera's selection is cleared, so an OnSelect(false) arriving from
        // that call finds nothing to do.
        gSelection.reset();
        if (UICamera::selectedObject() == gameObject()) UICamera::set_selectedObject(nullptr);
    }
}

}  // namespace engine::ui
