/*
 * Builds the word emoticon's row, a labelled button, and fills it from an emoticon row. The
 * template creates the button under the root and the label under the button; Make instantiates it
 * below the parent and hands over to SetIndex, which stores the data, sets the localized text and
 * wires the click.
 */
#include "battle/hud/UIListItem_Emoticon_Word.h"

#include <string>
#include <utility>

#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Templates.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "ui/framework/UIPopupBase.h"

using engine::GameObject;

namespace {

void BuildEmoticonRow(GameObject& root) {
    using engine::ui::Build;
    root.set_layer(Build::kUILayer);
    auto* row = root.AddComponent<UIListItem_Emoticon_Word>();
    // SetIndex finds this button again by the name "btn_Word", so both places must change
    // together. The button's own caption is empty because label_Word carries the text.
    auto* button = Build::Button(root, "btn_Word", "", 200, 50);
    row->label_Word = Build::Label(button->gameObject(), "label_Word");
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_Emoticon_Word, UIListItem_Emoticon_Word::kTemplate, BuildEmoticonRow);

UIListItem_Emoticon_Word* UIListItem_Emoticon_Word::Make(GameObject* parent, const EmoticonData& emoticon,
                                                         Action onClick) {
    // A parent is required here: without one no row is made and null comes back, with no log.
    if (!parent) return nullptr;
    GameObject* go = engine::Templates::Instantiate(kTemplate, parent->transform());
    if (!go) {
        Debug::LogError(std::string("UIListItem_Emoticon_Word: no row template ") + kTemplate);
        return nullptr;
    }
    go->transform()->set_localPosition({0, 0, 0});
    go->transform()->set_localScale({1, 1, 1});
    auto* row = go->GetComponent<UIListItem_Emoticon_Word>();
    // The component is used unchecked, relying on BuildEmoticonRow having added it to the
    // template's root.
    row->SetIndex(emoticon, std::move(onClick));
    return row;
}

void UIListItem_Emoticon_Word::SetIndex(const EmoticonData& emoticon, Action onClick) {
    emoticonData = emoticon;
    // The table row holds a text key, not the text to show.
    if (label_Word) label_Word->set_text(qoLocalization::Get(emoticon.textKey));
    engine::Transform* b = transform()->Find("btn_Word");
    auto* button = b ? b->gameObject()->GetComponent<engine::ui::UIButton>() : nullptr;
    if (!button) return;
    engine::ui::EventDelegate::Set(button->onClick, engine::ui::EventDelegate(engine::ui::EventDelegate::Callback(
                                                        [this, action = std::move(onClick)] {
                                                            // An empty action is accepted and the click then
                                                            // does nothing. The row's stored copy is passed, so
                                                            // the caller's EmoticonData need not outlive the
                                                            // call to SetIndex.
                                                            if (action) action(emoticonData);
                                                        })));
}
