// A peer-test fixture on top of a connection fixture: Connect() starts the local servers
// (tests/peers/local_servers.js) and connects the fixture's socket client to their game server;
// the servers stop when the fixture goes, after its tear-down. For test_*_peer programs
// (TOV_PEERS_DIR).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CFunc_LinkFlags.h"
#include "core/NetUtil.h"
#include "support/NodePeer.h"

template <class Base>
class WithLocalServers : public Base {
protected:
    // The fixture's player as the roads meet it by default (a new account would list its
    // tutorials ahead), or another account preset of the servers.
    void Connect(const std::string& account = "road") {
        NodePeer::Options options;
        options.script = "local_servers.js";
        options.args = {"--account", account, "--max-seconds", "60"};
        servers = std::make_unique<NodePeer>(TOV_PEERS_DIR, options);
        ASSERT_TRUE(servers->started()) << servers->failure();
        for (const auto& e : servers->Events())
            if (e.ev == "listening") NetUtil::mpUrl = e.Text("game");
        ASSERT_FALSE(NetUtil::mpUrl.empty());
        auto* s = this->AttachSocket();
        ASSERT_TRUE(this->PumpUntil([&] { return s->IsWsConnected() && CFunc::Link.isConnecting; }));
    }

    std::unique_ptr<NodePeer> servers;
};
