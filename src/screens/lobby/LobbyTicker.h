// The lobby HUD's ticker: one line of text that runs across the top of the lobby, one
// announcement at a time (what other players just obtained, the arena's best match, as the chat
// server reports them), and the standing notice text between announcements.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "enums/SocialEnums.h"
#include "diagnostics/TovQueue.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"

struct ChatMessage;

struct ChatNotiInfo {
    EUtil::ChatMessageType cType{};
    std::string sz;
};

// The running label: starts at its origin, moves left every frame and fades out once its right
// end (plus 100 screen units) is inside the screen; the end of the fade frees the ticker.
class MoveText : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::TweenAlpha> tAlphaAni;
    float flowSpeed = 0.002f;
    engine::Vector3 vOriginPos;
    engine::Ref<engine::ui::UILabel> uText;
    engine::Color vTextColor{1.0f, 237.0f / 255.0f, 216.0f / 255.0f, 1.0f};
    bool bMoveStart = false;
    engine::Ref<engine::Camera> uiCamera;

    void MoveStart(const std::string& text);
    void AlphaFinish();
    // The frame step after the updates (also called by tests).
    void Step();

    void Start() override;
    void LateUpdate() override { Step(); }

private:
    bool started_ = false;
};

class UIFlowTextPanel : public engine::MonoBehaviour {
public:
    // Announcements beyond this many waiting are dropped, oldest first.
    static constexpr int32_t kQueueLimit = 100;

    engine::Ref<MoveText> noti_Text;
    bool IsNotiAni = false;
    std::string NotiStr;

    // Queues the announcement of a chat message (kinds other than obtained units, spells,
    // items and the arena's best match are ignored, as are those whose table row is missing).
    void AddNoti(const ChatMessage& message);
    TovQueue<ChatNotiInfo>& NotiQueue() { return notiQueue_; }
    // One fixed-rate step: starts the next text when none runs.
    void Step();
    void FixedUpdate() override { Step(); }

    // Builds the ticker under the HUD's object.
    static UIFlowTextPanel* Build(engine::GameObject* parent);
    // Connects the chat store's live messages and notice text to the lobby HUD's ticker.
    static void WireHooks();

private:
    TovQueue<ChatNotiInfo> notiQueue_{kQueueLimit};
};

