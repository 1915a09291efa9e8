// A word emoticon's row: its text on a button that hands its row back. The lobby's chat and the
// battle's emoticon picker both list them.
#pragma once

#include <functional>

#include "data/EmoticonDataBase.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"

class UIListItem_Emoticon_Word : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_Emoticon_Word";
    using Action = std::function<void(const EmoticonData&)>;
    engine::Ref<engine::ui::UILabel> label_Word;
    EmoticonData emoticonData;

    static UIListItem_Emoticon_Word* Make(engine::GameObject* parent, const EmoticonData& emoticon, Action onClick);
    void SetIndex(const EmoticonData& emoticon, Action onClick);
};
