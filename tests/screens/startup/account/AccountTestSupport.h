// A fixture for the world selection, account and language screens: the UI framework's world
// with the screens' start-up wiring in place and every hook it sets put back afterwards.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/startup/account/AccountScreens.h"
#include "screens/startup/startload/StartLoading.h"
#include "screens/startup/title/UITitle.h"
#include "engine/GameObject.h"
#include "net/WebApiManager.h"
#include "state/LoginRecords.h"
#include "data/StateServices.h"
#include "ui/UITestSupport.h"

class AccountScreensTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        ResetHooks();
        RegisterAccountScreens();
    }
    void TearDown() override {
        UIFrameworkTest::TearDown();
        ResetHooks();
    }
    static void ResetHooks() { qoDB::StateServices::hooks().userLevel = nullptr; }

    // One world entry of the world list's JSON; user "null" for a world without a character.
    static std::string World(int id, bool recommand, const std::string& user, int banner = -1) {
        return R"({"uuid":"m1","guest":true,"world":{"id":)" + std::to_string(id) + R"(,"wid":"w)" +
               std::to_string(id) + R"(","name":"World_)" + std::to_string(id) + R"(","recommand":)" +
               (recommand ? "true" : "false") + R"(,"state":0,"banner":)" + std::to_string(banner) +
               R"(,"traffic":1,"options":[]},"user":)" + user + "}";
    }
    static std::string User(int64_t id, const std::string& name, int exp, const std::string& login) {
        return R"({"userId":)" + std::to_string(id) + R"(,"name":")" + name + R"(","exp":)" +
               std::to_string(exp) + R"(,"portrait":0,"online":true,"loginDatetime":")" + login +
               R"(","guildName":"","guildmarkIcon":1,"guildmarkBackground":2})";
    }
    // The entries of a world-list reply, parsed as the reply handler parses them.
    static std::vector<std::shared_ptr<qoDB::WorldInfoUserData>> Worlds(
        const std::vector<std::string>& items) {
        std::vector<std::shared_ptr<qoDB::WorldInfoUserData>> out;
        for (const auto& item : items) {
            auto w = qoDB::WorldInfoUserData::GetWorldInfoUserData(
                SocketJSONObject::Create(std::string_view(item)));
            EXPECT_TRUE(w) << item;
            if (w) out.push_back(w);
        }
        return out;
    }
};
