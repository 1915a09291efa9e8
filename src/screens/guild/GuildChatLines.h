// The guild chat's rows, shared by the guild hub and the guild war chat: one row per guild line
// by its kind, the notice line's text, and the lines the chat store holds, oldest first. The war
// chat leaves out the war focus and regeneration lines, which the hub shows.
//
// Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/ChatManager.h"
#include "net/ChatRepeatGuard.h"

namespace engine {
class GameObject;
namespace ui {
class UIInput;
class UILabel;
class UIScrollView;
}  // namespace ui
}  // namespace engine

namespace GuildChatLines {

constexpr float kRowHeight = 50.0f;
constexpr int32_t kNoticeCut = 28;

struct Options {
    bool warLines = true;  // rows for the war focus and regeneration lines
    // Another member's line was tapped.
    std::function<void(const GUILD_USER&)> onUser;
    // A notice line arrived: its text.
    std::function<void(const std::string&)> onNotice;
};

// A chat view whose lines outgrow its height is dragged to the newest line at its bottom; true
// when it was (the view's position then holds that place). A hidden view is left alone.
bool ScrollToNewest(engine::ui::UIScrollView* view, float viewHeight);

// The row of one line under the table; false when the line has no row.
bool Add(engine::GameObject* table, const ChatMessage& message, const Options& options);

// The notice line: the newest notice, or "Sys_GuildChat_BaseNotice" with the guild's name; cut
// to 28 characters with "..".
std::string NoticeLine(const std::string& notice, const std::string& guildName);

// The guild lines of the chat store ordered by time (equal times keep their order), and the
// newest notice among them.
std::vector<ChatMessage> Stored(std::string& notice);

// The guild chat's input of the hub and the war chat: a line is sent unless the HUD's ban runs,
// the repeat guard counts it, and the ban's warning shows its seconds while it runs.
struct Input {
    std::string hsMessage;
    ChatRepeatGuard repeatGuard;
    int32_t shownBanSeconds = -1;

    // Sends the typed line as a guild line and empties the input.
    void Submit(engine::ui::UIInput* input);
    // The frame step: starts the ban when the guard says so and keeps the warning current.
    void Step(engine::ui::UILabel* warningLabel, engine::GameObject* warning);
};

// "Txt_Guild_Position_Master", "_SubMaster", "_Member" by rank number; empty for the others.
std::string RankName(int32_t rank);

}  // namespace GuildChatLines
