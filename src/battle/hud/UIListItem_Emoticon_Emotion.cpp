/*
 * Builds the picture emoticon's list item and fills it from an emoticon row. The template puts the
 * component, collider and button on one root object; Make instantiates it, resets its placement
 * under the parent and calls SetIndex, which stores the data and wires the click.
 */
#include "battle/hud/UIListItem_Emoticon_Emotion.h"

#include "data/ResourceLoader.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/UIPopupBase.h"

using engine::GameObject;
using engine::ui::Build;

namespace BattleClient {

namespace {

void BuildEmotion(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* item = root.AddComponent<UIListItem_Emoticon_Emotion>();
    // Collider and button sit on the root itself, because SetIndex looks for the button on the
    // item's own object.
    Build::Collider(root);
    root.AddComponent<engine::ui::UIButton>();
    item->tex_Icon = Build::Texture(root, "tex_Icon", 100, 100, 1);
}

TOV_UI_BUILTIN_TEMPLATE(ListItem_Emoticon_Emotion, "listitem/ListItem_Emoticon_Emotion", BuildEmotion);

}  // namespace

UIListItem_Emoticon_Emotion* UIListItem_Emoticon_Emotion::Make(GameObject* parent, const EmoticonData& data,
                                                               ClickEvent clickEv) {
    // Must match the path the template is registered under; without an instance Make returns null.
    GameObject* go = engine::Object::Instantiate("listitem/ListItem_Emoticon_Emotion");
    if (!go) return nullptr;
    go->set_name("ListItem_Emoticon_Emotion");
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->set_localPosition(engine::Vector3::zero());
    go->transform()->set_localScale(engine::Vector3::one());
    auto* item = go->GetComponent<UIListItem_Emoticon_Emotion>();
    if (item) item->SetIndex(data, std::move(clickEv));
    return item;
}

void UIListItem_Emoticon_Emotion::SetIndex(const EmoticonData& data, ClickEvent clickEv) {
    emoticonData = data;
    // A missing image keeps the template's.
    if (ResourceLoader::Load("emote", data.imageName)) ShownImage = data.imageName;
    auto* button = gameObject()->GetComponent<engine::ui::UIButton>();
    if (!button) return;
    // Old handlers go before the empty-callback check, so an item refilled without a callback
    // stops answering clicks instead of calling the previous one.
    button->onClick.clear();
    if (!clickEv) return;
    // The handler holds an engine Ref instead of a bare pointer, so a click after the item is gone
    // finds null and does nothing. The data is read at click time from the item's own copy.
    engine::Ref<UIListItem_Emoticon_Emotion> self(this);
    button->onClick.push_back({this, [self, clickEv] {
                                   if (auto* item = self.get()) clickEv(item->emoticonData);
                               }});
}

}  // namespace BattleClient
