/*
 * Checks which calls reach the engine log through Debug, with what text and severity, and then the
 * colour wrappers and the name ordering of CustomUtil. The fixture resets the runtime, registers a
 * listener that copies each message into a list, and the tests read that list back through Take.
 * What gets through depends on flags of a TovGameOption component, so a test that needs ordinary
 * lines creates one with Option before logging.
 */
#include "diagnostics/Debug.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/TovGameOption.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {

struct Line {
    engine::LogType type;
    std::string text;
};

class DebugTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::ResetForTests();
        engine::EngineLog::SetEchoToStdout(false);
        // The listener captures this, so TearDown has to remove it by its handle before the
        // fixture is destroyed.
        handle_ = engine::EngineLog::AddListener([this](const engine::LogMessage& m) {
            std::lock_guard lock(mutex_);
            lines_.push_back({m.type, m.condition});
        });
    }
    void TearDown() override {
        engine::EngineLog::RemoveListener(handle_);
        engine::Runtime::ResetForTests();
        engine::EngineLog::SetEchoToStdout(true);
    }

    // The object's name matters: the context warning test expects GameOption in its text.
    TovGameOption* Option(bool debugLog, bool isDebug = false) {
        auto* option = engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>();
        option->debugLog = debugLog;
        option->isDebug = isDebug;
        return option;
    }

    // Hands over the lines gathered so far and leaves the list empty, so a second call in the same
    // test sees only what was logged since the first. The lock keeps a push from the listener out
    // of the move.
    std::vector<Line> Take() {
        std::lock_guard lock(mutex_);
        auto out = std::move(lines_);
        lines_.clear();
        return out;
    }

    std::mutex mutex_;
    std::vector<Line> lines_;
    int handle_ = 0;
};

// Seven calls leave two lines while debugLog is off. LogErrorFormat is gated like the ordinary
// calls: its "3" never appears, and the plain error "c" comes first.
TEST_F(DebugTest, OrdinaryLinesNeedTheDebugLogErrorsAndExceptionsDoNot) {
    Option(false);
    Debug::Log("a", DLogType::Log);
    Debug::LogWarning("b");
    Debug::LogFormat("{0}", 1);
    Debug::LogWarningFormat("{0}", 2);
    Debug::LogErrorFormat("{0}", 3);
    Debug::LogError("c");
    Debug::LogException(std::runtime_error("boom"));
    auto lines = Take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "[Error] c");
    EXPECT_EQ(lines[0].type, engine::LogType::Error);
    EXPECT_EQ(lines[1].type, engine::LogType::Exception);
    EXPECT_NE(lines[1].text.find("boom"), std::string::npos);
}

TEST_F(DebugTest, NoOptionObjectMeansNoOrdinaryLines) {
    // The runtime was just reset and no option exists, which the gate treats as closed.
    EXPECT_FALSE(Debug::Gate());
    Debug::Log("x", DLogType::NETWORK);
    EXPECT_TRUE(Take().empty());
}

TEST_F(DebugTest, LineFormsAndSeverities) {
    auto* option = Option(true);
    Debug::Log("abc", DLogType::NETWORK);
    // The cast gives the null a string type for overload resolution. A null text is written as
    // empty after the prefix.
    Debug::Log(static_cast<const char*>(nullptr), DLogType::Log);
    Debug::LogError("e", option);
    Debug::LogErrorFormat("{0}", 5);
    // N0 groups thousands and drops decimals, so 12345 becomes 12,345.
    Debug::LogFormat("n={0:N0}", 12345);
    Debug::LogWarning("w");
    auto lines = Take();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].text, "[NETWORK] abc");
    EXPECT_EQ(lines[1].text, "[Log] ");
    // With a context an error goes out at information severity.
    EXPECT_EQ(lines[2].text, "[Error] e");
    EXPECT_EQ(lines[2].type, engine::LogType::Log);
    // LogErrorFormat adds no prefix, unlike LogFormat below, which puts [Log] in front.
    EXPECT_EQ(lines[3].text, "5");
    EXPECT_EQ(lines[3].type, engine::LogType::Error);
    EXPECT_EQ(lines[4].text, "[Log] n=12,345");
    EXPECT_EQ(lines[5].text, "[Warning] w");
    EXPECT_EQ(lines[5].type, engine::LogType::Warning);
}

TEST_F(DebugTest, BugReportLinesAreAlwaysWrittenInOrange) {
    Option(false);
    // The BugLogPoint argument selects an overload that ignores the closed gate.
    Debug::Log("x", BugLogPoint::None);
    auto lines = Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "<color=#FF9A00>[BugReport]/[None]x</color>");
}

TEST_F(DebugTest, ContextWarningFormatAlsoNeedsIsDebug) {
    auto* option = Option(true, false);
    Debug::LogWarningFormat(option, " {0}", 1);
    EXPECT_TRUE(Take().empty());
    option->isDebug = true;
    Debug::LogWarningFormat(option, " {0}", 1);
    auto lines = Take();
    ASSERT_EQ(lines.size(), 1u);
    // The context object's name precedes the formatted text; the space between them comes from the
    // format string " {0}".
    EXPECT_EQ(lines[0].text, "[Warning] GameOption 1");
}

TEST_F(DebugTest, ColourWrappers) {
    EXPECT_EQ(ColorString::RedString("a"), "<color=#ff0000>a</color>");
    // This wrapper pads its text with a space on both sides, which RedString does not.
    EXPECT_EQ(ColorString::GreenString2("a"), "<color=#82F451> a </color>");
    EXPECT_EQ(ColorString::TimeCheckString(""), "<color=#00FCFF></color>");
}

}  // namespace

#include "devtools/CustomUtil.h"

namespace {

TEST_F(DebugTest, CompareNameIndexReadsNumbers) {
    auto* ten = engine::GameObject::Create("10");
    auto* nine = engine::GameObject::Create("9");
    auto* a = engine::GameObject::Create("a");
    EXPECT_GT(CustomUtil::CompareNameIndex(ten, nine), 0);
    // A name that is not a number ties with a numeric one instead of being ordered as text.
    EXPECT_EQ(CustomUtil::CompareNameIndex(ten, a), 0);
    EXPECT_LT(CustomUtil::CompareName(ten, nine), 0);  // as text "10" < "9"
    std::vector<engine::GameObject*> list{ten, a, nine};
    // Starting from 10, a, 9, the two ends change places and a stays in the middle, although 10
    // ties with its neighbour a.
    CustomUtil::SortByNameIndex(list);
    EXPECT_EQ(list[0], nine);
    EXPECT_EQ(list[1], a);
    EXPECT_EQ(list[2], ten);
}

}  // namespace
