#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/SocketJSONObject.h"

namespace {

// Restores the pause bound every test changes.
class SocketJSONStepsTest : public ::testing::Test {
protected:
    void TearDown() override { SocketJSONObject::maxFrameTime = 0.008; }

    static std::vector<std::string> Drain(base::Steps<std::string> steps) {
        std::vector<std::string> items;
        while (steps.Next()) items.push_back(steps.Current());
        return items;
    }
};

const char* const kStepTexts[] = {
    "{\"a\":1,\"b\":\"x\",\"c\":[true,null]}",
    "[]",
    "{}",
    "[[],{},[1,[2,[3]]]]",
    "{\"k\":{\"k\":{\"deep\":\"v\"}},\"n\":-1.5}",
    "\"plain\"",
    "42",
};

TEST_F(SocketJSONStepsTest, StepwiseTextMatchesTheDirectPrinterWhetherPausingOrNot) {
    for (const char* text : kStepTexts) {
        for (const bool pretty : {false, true}) {
            const auto value = SocketJSONObject::Create(text);
            const std::string expected = value->Print(pretty);

            SocketJSONObject::maxFrameTime = -1.0;  // pause before every value
            std::vector<std::string> items = Drain(value->PrintAsync(pretty));
            ASSERT_GE(items.size(), 2u) << text;
            EXPECT_EQ(items.back(), expected) << text << " pretty " << pretty;
            for (size_t i = 0; i + 1 < items.size(); ++i) EXPECT_TRUE(items[i].empty()) << text;

            SocketJSONObject::maxFrameTime = 1e9;  // never pause
            items = Drain(value->PrintAsync(pretty));
            ASSERT_EQ(items.size(), 1u) << text;
            EXPECT_EQ(items[0], expected);
        }
    }
}

TEST_F(SocketJSONStepsTest, PausesInsideChildrenReachTheOuterSequence) {
    // One pause before each of the 1 + 3 + 2 values.
    const auto value = SocketJSONObject::Create("[1,[2,3],4]");
    SocketJSONObject::maxFrameTime = -1.0;
    const std::vector<std::string> items = Drain(value->PrintAsync());
    EXPECT_EQ(items.size(), 6u + 1u);
}

TEST_F(SocketJSONStepsTest, StringifyAppendsAtTheGivenDepth) {
    const auto value = SocketJSONObject::Create("{\"a\":[1,2]}");
    std::string direct = "prefix";
    value->Stringify(2, direct, true);
    SocketJSONObject::maxFrameTime = -1.0;
    std::string stepped = "prefix";
    for (auto steps = value->StringifyAsync(2, stepped, true); steps.Next();) EXPECT_TRUE(steps.Current().empty());
    EXPECT_EQ(stepped, direct);
}

TEST_F(SocketJSONStepsTest, BakeInStepsIsLazyAndEndsBaked) {
    const auto value = SocketJSONObject::Create("{\"a\":[1,{\"b\":null}]}");
    const std::string compact = value->Print();
    SocketJSONObject::maxFrameTime = -1.0;
    auto steps = value->BakeAsync();
    EXPECT_EQ(value->type(), SocketJSONObject::Type::OBJECT);  // nothing runs before the first step
    size_t pauses = 0;
    while (steps.Next()) {
        EXPECT_TRUE(steps.Current().empty());
        ++pauses;
    }
    EXPECT_GT(pauses, 0u);
    EXPECT_EQ(value->type(), SocketJSONObject::Type::BAKED);
    EXPECT_EQ(value->Print(), compact);

    // Already baked: ends at once, text untouched.
    EXPECT_TRUE(Drain(value->BakeAsync()).empty());
    EXPECT_EQ(value->Print(), compact);
}

}  // namespace
