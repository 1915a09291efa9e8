// ChatManager: the chat channels, a component of the Managers object. Only the channels'
// creation is here; the guild, friend and chat work completes it (joining, messages).
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

class ChatManager : public engine::MonoBehaviour {
public:
    struct Channel {
        std::string name;
        std::deque<std::string> messages;
    };

    // Creates the empty normal and guild channels and the empty private channel list.
    void Initialize();
    // Nothing to release.
    void Delete() {}

    const std::shared_ptr<Channel>& NormalChannel() const { return normal_; }
    const std::shared_ptr<Channel>& GuildChannel() const { return guild_; }
    const std::vector<std::shared_ptr<Channel>>& PrivateChannels() const { return privates_; }

private:
    std::shared_ptr<Channel> normal_;
    std::shared_ptr<Channel> guild_;
    std::vector<std::shared_ptr<Channel>> privates_;
};
