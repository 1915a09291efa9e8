/*
 * Exercises a bounded queue and the log capture built on it, from an engine log write to the text
 * kept, shown and saved. The fixture adds a ScreenLog to a fresh object, and from then on log
 * writes turn into queue entries without further calls. Tests write through EngineLog or Debug and
 * read back the queue, the joined text, the open popup list or the saved file. Lines from a worker
 * thread take a detour: they wait for the next frame, so a test must run one before it looks.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "enums/SystemEnums.h"
#include "diagnostics/Debug.h"
#include "devtools/ScreenLog.h"
#include "diagnostics/TovQueue.h"
#include "devtools/UILogPopup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "support/CFuncStateFixture.h"

namespace log_capture_test {

namespace {

// With room for 300, the 301st value pushes out 1, so the front is 2 and the newest stays 301.
// Dequeue takes from that same old end.
TEST(TovQueueTest, EnqueueDropsTheOldestBeyondTheFixedCount) {
    TovQueue<int> q(300);
    for (int i = 1; i <= 301; ++i) q.Enqueue(i);
    EXPECT_EQ(q.Count(), 300);
    EXPECT_EQ(q.oQueue.front(), 2);
    EXPECT_EQ(q.LastValue(), 301);
    EXPECT_EQ(q.Dequeue(), 2);
}

// EnqueueOne ignores the limit: five items stay in a queue made for two. Without a constructor
// argument the limit is 100, and taking from an empty queue throws instead of returning a default.
TEST(TovQueueTest, EnqueueOneNeverDropsAndAnEmptyQueueFailsToDequeue) {
    TovQueue<std::string> q(2);
    for (int i = 0; i < 5; ++i) q.EnqueueOne(std::to_string(i));
    EXPECT_EQ(q.Count(), 5);
    EXPECT_EQ(q.LastValue(), "4");
    TovQueue<int> empty;
    EXPECT_EQ(empty.iFixedCount, 100);
    EXPECT_THROW(empty.Dequeue(), std::out_of_range);
}

class ScreenLogTest : public CFuncStateFixture {
protected:
    void SetUp() override {
        CFuncStateFixture::SetUp();
        capture_ = engine::GameObject::Create("Managers")->AddComponent<ScreenLog>();
    }
    ScreenLog* capture_ = nullptr;
};

TEST_F(ScreenLogTest, EntriesCarryTheSeverityNameAndExceptionsTheirStackTrace) {
    engine::EngineLog::Write(engine::LogType::Warning, "x");
    engine::EngineLog::Write(engine::LogType::Exception, "boom", {}, "at A()\nat B()");
    const auto& q = capture_->LogQueue().oQueue;
    // Two writes make three entries, because an exception's stack trace is queued separately from
    // its message.
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[0], "\n[Warning]:x");
    EXPECT_EQ(q[1], "\n[Exception]:boom");
    EXPECT_EQ(q[2], "\n<color=#ff0000>at A()\nat B()</color>");
    // The joined text needs no separator, since each entry brings its own leading line break.
    EXPECT_EQ(capture_->mLog(), q[0] + q[1] + q[2]);
    EXPECT_EQ(ScreenLog::Instance(), capture_);
}

TEST_F(ScreenLogTest, KeepsTheLast300EntriesAndStopsListeningWhenDisabled) {
    for (int i = 0; i < 300; ++i) Debug::LogError("line " + std::to_string(i));
    engine::EngineLog::Write(engine::LogType::Exception, "last", {}, "trace");
    const auto& q = capture_->LogQueue().oQueue;
    ASSERT_EQ(q.size(), 300u);
    EXPECT_EQ(q.front(), "\n[Error]:[Error] line 2");
    EXPECT_EQ(q.back(), "\n<color=#ff0000>trace</color>");

    // Disabling ends the listening but keeps what was captured, so the last entry is still the
    // trace.
    capture_->set_enabled(false);
    Debug::LogError("unseen");
    EXPECT_EQ(capture_->LogQueue().LastValue(), "\n<color=#ff0000>trace</color>");
}

TEST_F(ScreenLogTest, LinesOfOtherThreadsAreCapturedOnTheMainThreadNextFrame) {
    // Joining first means the write has finished, so a count of 0 shows that the line is waiting
    // and not that the thread was slow.
    std::thread([] { engine::EngineLog::Write(engine::LogType::Log, "from a worker"); }).join();
    EXPECT_EQ(capture_->LogQueue().Count(), 0);
    Frame();
    ASSERT_EQ(capture_->LogQueue().Count(), 1);
    EXPECT_EQ(capture_->LogQueue().LastValue(), "\n[Log]:from a worker");
}

TEST_F(ScreenLogTest, TheOpenLogListGetsEachNewEntryAndOnlyTheTraceOfAnException) {
    UILogPopup::SetActive(true);
    ASSERT_TRUE(UILogPopup::GetActive());
    engine::EngineLog::Write(engine::LogType::Log, "a");
    engine::EngineLog::Write(engine::LogType::Exception, "e", {}, "st");
    // The message entry of the exception never reaches the list, so two paragraphs stand for three
    // queue entries. The label ends each paragraph with a further line break.
    const auto& list = UILogPopup::GetInst()->Paragraphs();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], "\n[Log]:a");
    EXPECT_EQ(list[1], "\n<color=#ff0000>st</color>");
    EXPECT_EQ(UILogPopup::GetInst()->uList->text(), "\n[Log]:a\n\n<color=#ff0000>st</color>\n");

    UILogPopup::GetInst()->OnClick_Exit();
    EXPECT_FALSE(UILogPopup::GetActive());
    EXPECT_EQ(UILogPopup::GetInst(), nullptr);
}

TEST_F(ScreenLogTest, TheLogListKeepsItsNewestParagraphs) {
    UILogPopup* list = UILogPopup::Inst();
    // Five more than the list holds are added, counting from 0, so 0 to 4 are dropped and "5"
    // comes first.
    for (int i = 0; i < UILogPopup::kParagraphs + 5; ++i) list->AddData(std::to_string(i));
    EXPECT_EQ(list->Paragraphs().size(), static_cast<size_t>(UILogPopup::kParagraphs));
    EXPECT_EQ(list->Paragraphs().front(), "5");
}

TEST_F(ScreenLogTest, SaveFileWritesEveryEntryOnItsOwnLineNamedByUserAndTime) {
    // This id is 2^53 + 1, which a double cannot hold; a detour through floating point would
    // change the file name.
    CFunc::PlayerObjectIDSource = [] { return int64_t{9007199254740993}; };
    engine::EngineLog::Write(engine::LogType::Log, "one");
    engine::EngineLog::Write(engine::LogType::Warning, "two");
    // Starts as true so that the final false proves the callback ran, and did so before any frame
    // passed.
    bool uploaded = true;
    const std::filesystem::path path = capture_->SaveFile([&](bool ok) { uploaded = ok; });
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.parent_path(), dataFolder());
    // "{userId}_yyyy_MM_dd_HH_mm_ss.txt"
    const std::string name = path.filename().string();
    // A 'd' stands for any digit and every other character must match exactly.
    const std::string pattern = "9007199254740993_dddd_dd_dd_dd_dd_dd.txt";
    ASSERT_EQ(name.size(), pattern.size()) << name;
    for (size_t i = 0; i < name.size(); ++i)
        EXPECT_TRUE(pattern[i] == 'd' ? std::isdigit(static_cast<unsigned char>(name[i])) != 0
                                      : name[i] == pattern[i])
            << name;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Every entry begins with a line break, so the lines are separated by blank lines.
    EXPECT_EQ(text.str(), "\n[Log]:one\n\n[Warning]:two\n");
    // Without the option set's debugging the upload is refused, and says so.
    EXPECT_FALSE(uploaded);
}

TEST(ScreenLogFolderTest, TheLogFolderFollowsTheServerType) {
    EXPECT_EQ(ScreenLog::LogFolder(EUtil::ServerType::gDevelop), "wexa/log/alpha/");
    EXPECT_EQ(ScreenLog::LogFolder(EUtil::ServerType::gLocal), "wexa/log/real/");
    EXPECT_EQ(ScreenLog::LogFolder(EUtil::ServerType::gLive), "wexa/log/dev/");
    EXPECT_EQ(ScreenLog::LogFolder(EUtil::ServerType::gLocal_TIX), "wexa/log/dev/");
}

}  // namespace

}  // namespace log_capture_test
