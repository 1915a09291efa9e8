/*
 * Runs DeleteRoom once for each listed server type and checks that it either posts one request or
 * logs a refusal. The post hook is replaced by a recorder, so the outcome is read from the stored
 * requests and the captured log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "enums/SystemEnums.h"
#include "core/TovGameOption.h"
#include "engine/GameObject.h"
#include "support/CFuncStateFixture.h"

namespace delete_room_server_type_test {

namespace {

class DeleteRoomServerTypeTest : public CFuncStateFixture {
protected:
    void SetUp() override {
        CFuncStateFixture::SetUp();
        // The reply callback is left unnamed and is never called, so a request is recorded but
        // gets no answer.
        TovGameOption::hooks().post = [this](const TovGameOption::DevRequest& request,
                                             std::function<void(const TovGameOption::DevReply&)>) {
            requests_.push_back(request);
        };
    }
    void TearDown() override {
        // The hook captures this and is reached through a static accessor, so it is emptied before
        // the fixture goes away.
        TovGameOption::hooks().post = {};
        CFuncStateFixture::TearDown();
    }
    std::vector<TovGameOption::DevRequest> requests_;
};

TEST_F(DeleteRoomServerTypeTest, OnlyDevelopmentServerTypesSendTheRoomDeletion) {
    auto* option = engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>();
    option->isDebug = true;
    using T = EUtil::ServerType;
    struct Case {
        T type;
        bool sent;
    };
    for (const Case& c :
         {Case{T::gDevelop, true}, Case{T::gAlpha, true}, Case{T::gDq, true}, Case{T::gLocal, true},
          Case{T::gLocal_TIX, true}, Case{T::gReview, false}, Case{T::gLive, false}}) {
        // Both records are emptied per case; otherwise a request or refusal from an earlier type
        // would count for the next.
        requests_.clear();
        ClearLogs();
        option->sType = c.type;
        option->DeleteRoom("5");
        EXPECT_EQ(requests_.size(), c.sent ? 1u : 0u) << static_cast<int>(c.type);
        // Exactly one outcome is expected: the refusal is logged when nothing was sent, and is
        // absent when a request went out.
        EXPECT_EQ(LogContains("not a development server type"), !c.sent) << static_cast<int>(c.type);
    }
}

}  // namespace

}  // namespace delete_room_server_type_test
