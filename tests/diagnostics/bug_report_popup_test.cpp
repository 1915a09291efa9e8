/*
 * Drives the bug report popup through gathering, sending, cancelling and failing, and reads the
 * outcome from the uploader and the notice box. Opening the popup builds a report over some frames
 * from the captured log and the device metadata; the send button then adds the title and
 * description typed in. The uploader is one shared instance, so each test sets its project,
 * metadata or failure flag before opening the popup, and the fixture resets it before and after.
 */
#include <gtest/gtest.h>

#include <string>

#include "devtools/BugReportUploader.h"
#include "devtools/ScreenLog.h"
#include "core/TovGameOption.h"
#include "devtools/UIBugReport_Popup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "support/CFuncStateFixture.h"
#include "ui/framework/UICommonPopup.h"

namespace bug_report_popup_test {

namespace {

class BugReportPopupTest : public CFuncStateFixture {
protected:
    void SetUp() override {
        CFuncStateFixture::SetUp();
        BugReportUploader::ResetForTests();
        // The capture must exist before a test writes its lines or opens the popup, because the
        // report's attachment is compared with this queue.
        capture_ = engine::GameObject::Create("Managers")->AddComponent<ScreenLog>();
        engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>()->debugLog = true;
    }
    void TearDown() override {
        CFuncStateFixture::TearDown();
        BugReportUploader::ResetForTests();
    }

    // The report is not there at once, so frames run until it appears, ten at most. The popup is
    // returned even if no report came, so a test that needs one asserts it.
    UIBugReport_Popup* Open() {
        UIBugReport_Popup::SetActive(true);
        UIBugReport_Popup* screen = UIBugReport_Popup::GetInst();
        for (int i = 0; i < 10 && screen && !screen->CurrentBugReport; ++i) Frame();
        return screen;
    }
    static std::string NoticeText() {
        UICommonPopup* box = UICommonPopup::GetInst();
        if (!box) return "<no box>";
        // The box colours its text: "[rrggbb]" + text + "[-]".
        std::string text = box->popupDesc;
        // The opening tag has 8 characters and the closing one 3, so a notice of 14 characters
        // yields the 3 from index 8. A text without both tags is returned as it is.
        if (text.size() > 11 && text[0] == '[' && text.compare(text.size() - 3, 3, "[-]") == 0)
            text = text.substr(8, text.size() - 11);
        return text;
    }
    static void Fill(UIBugReport_Popup* s, std::string title, std::string desc) {
        s->uTitle->set_value(title);
        s->uDesc->set_value(desc);
    }

    ScreenLog* capture_ = nullptr;
};

TEST_F(BugReportPopupTest, TheReportCarriesTheCapturedLogAndThePlatform) {
    // Five lines more than the queue keeps, so the oldest must have been dropped by the time the
    // log is attached.
    for (int i = 0; i < 305; ++i) engine::EngineLog::Write(engine::LogType::Log, "line " + std::to_string(i));
    BugReportUploader::Instance().projectIdentifier = "dev-project";
    UIBugReport_Popup* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->CurrentBugReport, nullptr);
    EXPECT_EQ(BugReportUploader::Instance().screenshots,
              (std::vector<std::pair<int32_t, int32_t>>{{2048, 2048}, {512, 512}}));
    const BugReport& report = *screen->CurrentBugReport;
    ASSERT_EQ(report.Attachments.size(), 1u);
    const BugReport::Attachment& log = report.Attachments[0];
    EXPECT_EQ(log.displayName, "ULM log.txt");
    EXPECT_EQ(log.fileName, "ULMlog.txt");
    EXPECT_EQ(log.contentType, "text/plain");
    std::string expected;
    for (const std::string& e : capture_->LogQueue().oQueue) expected += e + "\n";
    EXPECT_EQ(capture_->LogQueue().Count(), 300);
    EXPECT_EQ(log.bytes, expected);
    EXPECT_EQ(report.Dimensions,
              (std::vector<std::pair<std::string, std::string>>{{"Platform.Version", "Linux.0.0"}}));
    ASSERT_NE(screen->uSum->mainTexture, nullptr);
    EXPECT_EQ(screen->uSum->width(), 1);
    EXPECT_FALSE(Logged(engine::LogType::Warning, "project identifier"));

    // The popup's main panel stays hidden at first and is shown only some frames later, here
    // within 60.
    EXPECT_FALSE(screen->gMain->activeSelf());
    RunFrames(60);
    EXPECT_TRUE(screen->gMain->activeSelf());
}

TEST_F(BugReportPopupTest, MissingMetadataAndProjectAreNamedAsSuch) {
    // Replaces all the metadata with an unrelated key, so the platform's name cannot be found and
    // "Unknown" takes its place.
    BugReportUploader::Instance().deviceMetadata = {{"Other", "x"}};
    UIBugReport_Popup* screen = Open();
    ASSERT_NE(screen->CurrentBugReport, nullptr);
    EXPECT_EQ(screen->CurrentBugReport->Dimensions[0].second, "Unknown.0.0");
    EXPECT_TRUE(Logged(engine::LogType::Warning, "project identifier is not set"));
}

TEST_F(BugReportPopupTest, SendingChecksTheInputsAndSendsOneReport) {
    UIBugReport_Popup* screen = Open();
    screen->Send_Click();
    EXPECT_NE(UICommonPopup::GetInst(), nullptr);  // the title is asked for
    Fill(screen, "Crash on login", "");
    screen->Send_Click();
    EXPECT_FALSE(screen->isSubmitting);

    Fill(screen, "Crash on login", "Steps: tap title");
    screen->Send_Click();
    EXPECT_TRUE(screen->isSubmitting);
    EXPECT_EQ(screen->uTitle->value(), "");
    EXPECT_TRUE(screen->gInfoP->activeSelf());
    // A second report from this click would break the count of one sent report below.
    screen->Send_Click();  // ignored while sending
    Frame();
    EXPECT_EQ(screen->ProgressText->text(), "Upload ...\n50.00 %");
    Frame();
    const auto& sent = BugReportUploader::Instance().sentReports;
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Summary, "Crash on login");
    EXPECT_EQ(sent[0]->Fields, (std::vector<std::pair<std::string, std::string>>{
                                   {"Category", "Bug"}, {"Description", "Steps: tap title"}}));
    EXPECT_EQ(NoticeText(), "버그정보가 업로드 됬습니다.\n제보 감사합니다.");
    EXPECT_FALSE(UIBugReport_Popup::GetActive());
}

TEST_F(BugReportPopupTest, AFailedSendAndACancelledReportAreAnswered) {
    UIBugReport_Popup* screen = Open();
    // Cancelling drops the gathered report, so even with both inputs filled the send button only
    // answers with a notice, and the popup stays open.
    screen->Cancel_Click();
    Fill(screen, "t", "d");
    screen->Send_Click();
    EXPECT_EQ(NoticeText(), "정보가 없네요. ㅜ.ㅠ");
    EXPECT_TRUE(UIBugReport_Popup::GetActive());
    UICommonPopup::SetActive(false);
    screen->Close_Click();
    Frame();

    // A failed send closes the popup as a successful one does; only the notice and the empty list
    // of sent reports tell them apart.
    BugReportUploader::Instance().failSends = true;
    screen = Open();
    Fill(screen, "t", "d");
    screen->Send_Click();
    RunFrames(3);
    EXPECT_EQ(NoticeText(), "보내는데 실패했어요~\n다시시도해 주세요");
    EXPECT_TRUE(BugReportUploader::Instance().sentReports.empty());
    EXPECT_FALSE(UIBugReport_Popup::GetActive());
}

}  // namespace

}  // namespace bug_report_popup_test
