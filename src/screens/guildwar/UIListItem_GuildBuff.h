// One guild war buff as a small row: its icon and its value text. Shown by the war lobby (bought
// buffs, both guilds of the match) and the camp screen (the defender's buffs); tapping it in the
// lobby explains the buff there.
#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

class UIListItem_GuildBuff : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_GuildBuff";
    int32_t buffID = 0;
    engine::Ref<engine::ui::UITexture> tex_Icon;
    engine::Ref<engine::ui::UILabel> label_Value;

    // A row under the grid, placed after the rows already there.
    static UIListItem_GuildBuff* Make(engine::GameObject* grid, int32_t buffId, int32_t index);
    void Initialize(int32_t buffId);
    void OnClick_BuffInfo();
};
