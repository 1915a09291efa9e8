// The rows of the chat screen: system lines, the player's own lines, other players' lines (with
// their writer, for the profile panel), link lines (a shared or acquired unit, spell or item) and
// block-list lines; and the text each message kind shows. Everything another player wrote
// reaches a label only through UILabel::EscapeSymbols.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/CsDateTime.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "net/ChatManager.h"

class UIListItem_Chat_Normal : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> uMessage;
    engine::Ref<engine::GameObject> gCollider;
    void Init(const std::string& msg);
};

class UIListItem_Chat_My : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UITexture> Portrait;
    engine::Ref<engine::ui::UILabel> uNickName, uMessage, uTime;
    engine::Ref<engine::GameObject> gGuild, gCollider;
    // The player's guild mark, under gGuild.
    engine::Ref<engine::ui::UITexture> uGuildMark, uGuildMarkBg;
    int64_t userId = -1;
    void Init(int64_t id, const std::string& msg, const std::string& time, bool IsGuildChat);
};

class UIListItem_Chat_Other : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UITexture> Portrait;
    engine::Ref<engine::ui::UILabel> uNickName, message, uTime;
    engine::Ref<engine::GameObject> gGuild, gBen, gCollider;
    // The writer's guild mark, under gGuild.
    engine::Ref<engine::ui::UITexture> uGuildMark, uGuildMarkBg;
    int64_t userId = -1;
    std::optional<CHANNEL_USER> pUser;
    std::optional<GUILD_USER> gUser;
    bool IsBen = false;
    void Init(int64_t id, const CHANNEL_USER& p, const std::string& time);
    void Init(int64_t id, const GUILD_USER& p, const std::string& time);
    void UpdateBen(bool isBen);
};

class UIListItem_Chat_Click : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> uMessage;
    engine::Ref<engine::GameObject> gCollider;
    ChatDataInfo dataInfo;
    void Init(const ChatDataInfo& info, const std::string& msg);
};

class UIListItem_Chat_Ban : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UITexture> Portrait;
    engine::Ref<engine::ui::UILabel> uNickName;
    engine::Ref<engine::GameObject> btn;
    int64_t userID = -1;
    void Init(int64_t id, const std::string& nickName, int32_t portrait);
};

namespace ChatRows {

// The row kind of a message.
enum class Row { None, System, Own, Other, Link, Block };
enum class List { Channel, Private, Block };
Row RowOf(const ChatMessage& m, int64_t playerId);
List ListOf(const ChatMessage& m);
// The text of a system or link line (mark-up of other players escaped).
std::string LineText(const ChatMessage& m);
// The age of a message: "Txt_Chat_just" under a second (or in the future), else the largest unit.
std::string GetTimeLabel(base::DateTime time, base::DateTime now);
// A nickname cut to 16 characters with "..", escaped.
std::string Nick(const std::string& name);

}  // namespace ChatRows
