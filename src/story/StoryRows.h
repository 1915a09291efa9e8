// The rows of the story screen's log and choices: one line of the conversation log (speaker, text,
// picture, the line's voice) and one answer of a choice, which reports the press back to the
// running choice. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"
#include "state/MailNoticeRecords.h"

class UIListItem_TutoLog : public engine::MonoBehaviour {
public:
    static constexpr UIPopupAttribute Attribute{"listitem", "ListItem_TutoLog"};
    qoDB::LogConversationInfo _info;
    engine::Ref<engine::ui::UILabel> label_Name, label_Text;
    engine::Ref<engine::ui::UITexture> tex_Icon;
    engine::Ref<engine::GameObject> btn_Voice;
    // A row of the line under parent, named "ListItem_TutoLog".
    static UIListItem_TutoLog* Make(engine::GameObject* parent, const qoDB::LogConversationInfo& info);
    void Initialize(const qoDB::LogConversationInfo& info);
    void OnClick_PlayVoice();
};

class UIListItem_Tuto_Selection : public engine::MonoBehaviour {
public:
    static constexpr UIPopupAttribute Attribute{"listitem", "ListItem_Tuto_Selection"};
    engine::Ref<engine::ui::UILabel> label_Content;
    engine::Ref<engine::GameObject> On, obj_Hand, Anim_Exit;
    // The row of answer index under parent.
    static UIListItem_Tuto_Selection* Make(engine::GameObject* parent, int32_t index, const std::string& key);
    void Initialize(int32_t index, const std::string& key);
    void SetHandEnable(bool on);
    void OnClick_Select();
};
