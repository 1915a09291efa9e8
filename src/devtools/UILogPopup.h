// UILogPopup: the development screen that shows the captured log lines live (ScreenLog adds
// each new entry while it is open). A component of its own over the built-in template
// "Resource/UI/UILogPopup", not a popup-base screen.
//
// Its text list keeps the newest 100 paragraphs, as the toolkit's text lists do, so a screen
// left open for hours does not grow without bound. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"

class UILogPopup : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kTemplate = "Resource/UI/UILogPopup";
    static constexpr int32_t kParagraphs = 100;

    // The text list widget.
    engine::Ref<engine::ui::UILabel> uList;

    // The open instance; made from the template under the UI root's child node when none is.
    static UILogPopup* Inst();
    static UILogPopup* GetInst();
    static bool GetActive();
    // True opens it; false deactivates the open one and destroys it.
    static void SetActive(bool open);
    static void RegisterTemplate();

    // Appends the text and a line break to the list.
    void AddData(std::string_view text);
    void OnClick_Exit();
    void InitData() {}

    // The list's paragraphs, oldest first.
    const std::deque<std::string>& Paragraphs() const { return paragraphs_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::deque<std::string> paragraphs_;
};
