/*
 * Builds a two-button popup and runs one of two stored callbacks once it has closed. The static
 * SetActive opens the instance and stores the texts and callbacks in it, then InitInfo copies the
 * texts to the labels. Either button ends in Answer, which empties that stored state, closes the
 * popup and calls the chosen callback last.
 */
#include "screens/spells/UICommonCharacterPopup.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "screens/lobby/LobbyUi.h"


namespace {

// Above the spell collection (and its spell detail), below the request spinner.
constexpr int32_t kCharacterConfirmDepth = 700;

void BuildCharacterConfirm(engine::GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UICommonCharacterPopup>(root, kCharacterConfirmDepth);
    engine::ui::Build::Collider(engine::ui::Build::Sprite(root, "BG", "popup_bg", 560, 360, 0));
    p->label_Title = engine::ui::Build::At(engine::ui::Build::Label(root, "label_Title", "", 22), {0, 130, 0});
    p->label_Desc = engine::ui::Build::At(engine::ui::Build::Label(root, "label_Desc", "", 18, 480), {0, 20, 0});
    engine::ui::Build::At(engine::ui::Build::Button(root, "btn_Yes", "OK", p, &UICommonCharacterPopup::OnClick_Yes, 160, 50, 3), {-100, -120, 0});
    engine::ui::Build::At(engine::ui::Build::Button(root, "btn_No", "Cancel", p, &UICommonCharacterPopup::OnClick_No, 160, 50, 3), {100, -120, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UICommonCharacterPopup, BuildCharacterConfirm);

void UICommonCharacterPopup::SetActive(bool bActive, Callback callback_Ok, Callback callback_No, std::string title,
                                       std::string desc) {
    // Closing through here ignores the other four arguments and runs neither callback.
    if (!bActive) return UIPopupBase<UICommonCharacterPopup>::SetActive(false);
    UIPopupBase<UICommonCharacterPopup>::SetActive(true);
    // Without an instance the texts and callbacks are dropped, so neither answer ever runs.
    UICommonCharacterPopup* p = GetInst();
    if (!p) return;
    p->descStr = std::move(desc);
    p->titleStr = std::move(title);
    p->callback_Yes = std::move(callback_Ok);
    p->callback_No = std::move(callback_No);
    p->InitInfo();
}

void UICommonCharacterPopup::InitInfo() {
    engine::ui::SetText(label_Title, titleStr);
    engine::ui::SetText(label_Desc, descStr);
}

// The chosen callback moves to a local because the members are reset and the close destroys the
// popup; after that only the local is touched. An empty callback is skipped, so a caller may pass
// nullptr for either answer.
void UICommonCharacterPopup::Answer(bool yes) {
    // The popup is gone before the answer runs, so the callback may open another one.
    Callback run = std::move(yes ? callback_Yes : callback_No);
    callback_Yes = nullptr;
    callback_No = nullptr;
    titleStr.clear();
    descStr.clear();
    SetActive(false, nullptr, nullptr, {}, {});
    if (run) run();
}

void UICommonCharacterPopup::OnClick_Yes() {
    Answer(true);
}

void UICommonCharacterPopup::OnClick_No() {
    Answer(false);
}
