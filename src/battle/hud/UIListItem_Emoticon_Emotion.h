// An emoticon of the emoticon selection popup: its image and a click that hands its row back.
#pragma once

#include <functional>
#include <string>

#include "data/EmoticonDataBase.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIWidget.h"

namespace BattleClient {

class UIListItem_Emoticon_Emotion : public engine::MonoBehaviour {
public:
    using ClickEvent = std::function<void(const EmoticonData&)>;

    engine::Ref<engine::ui::UITexture> tex_Icon;
    EmoticonData emoticonData;
    // The image of the category "emote" shown (empty: the template's).
    std::string ShownImage;

    const EmoticonData& Data() const { return emoticonData; }

    static UIListItem_Emoticon_Emotion* Make(engine::GameObject* parent, const EmoticonData& data, ClickEvent clickEv);
    void SetIndex(const EmoticonData& data, ClickEvent clickEv);
};

}  // namespace BattleClient
