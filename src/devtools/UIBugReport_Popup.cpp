/*
 * Builds the bug report screen in code and carries a report from creation to upload. Opening the
 * screen configures the uploader if needed, asks for screenshots and a new report, and shows the
 * form a second later. When the report arrives, the captured log and a platform dimension are
 * added and its thumbnail is shown; Send then fills in the user's text and passes it to the
 * uploader. The uploader works through callbacks and is advanced by this screen's Update, so each
 * callback first checks that the screen still exists.
 */
#include "devtools/UIBugReport_Popup.h"

#include <cstdint>
#include <utility>

#include "base/CsFormat.h"
#include "enums/UiEnums.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "devtools/ScreenLog.h"
#include "engine/device/Crypto.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/UICommonPopup.h"

namespace {

using engine::ui::Build;

// Main, Info and InfoP are all left inactive here; ShowMain and the button handlers switch them on
// when needed. The component is added first because the buttons bind to it.
void BuildScreen(engine::GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 950);
    auto* screen = root.AddComponent<UIBugReport_Popup>();
    engine::GameObject* main = Build::Child(root, "Main");
    main->SetActive(false);
    screen->gMain = main;
    screen->uTitle = Build::Input(*main, "Input_Title", 600, 60);
    screen->uDesc = Build::Input(*main, "Input_Desc", 600, 300);
    screen->uDimension = Build::Label(*main, "Dimension", "Default", 20);
    screen->uCategory = Build::Label(*main, "Category", "Bug", 20);
    screen->uSum = Build::Texture(*main, "Thumbnail", 128, 128);
    Build::Button(*main, "Btn_Send", "Send", screen, &UIBugReport_Popup::Send_Click);
    Build::Button(*main, "Btn_Close", "Close", screen, &UIBugReport_Popup::Close_Click);
    Build::Button(*main, "Btn_Cancel", "Cancel", screen, &UIBugReport_Popup::Cancel_Click);
    Build::Button(*main, "Btn_Info", "?", screen, &UIBugReport_Popup::UNoti_Click);
    Build::Button(*main, "Btn_SaveLog", "Log", screen, &UIBugReport_Popup::SetClientNoti_Click);
    Build::Button(*main, "Btn_SendLog", "FTP", screen, &UIBugReport_Popup::In_Click);
    engine::GameObject* info = Build::Child(root, "Info");
    info->SetActive(false);
    screen->gInfo = info;
    engine::GameObject* progress = Build::Child(root, "InfoP");
    screen->ProgressText = Build::Label(*progress, "ProgressText", {}, 24);
    progress->SetActive(false);
    screen->gInfoP = progress;
}


// The size of a PNG picture from its header; none for other bytes.
bool PngSize(const engine::Bytes& bytes, int32_t& width, int32_t& height) {
    static const uint8_t kSignature[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    // A PNG starts with an 8-byte signature, then the IHDR chunk's 4-byte length and 4-byte name,
    // so the width lies at byte 16 and the height at byte 20. 24 bytes are therefore enough.
    if (bytes.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()))
        return false;
    auto be32 = [&](size_t at) {
        // Big-endian: the bytes 00 00 02 00 give 512. Each byte is widened to unsigned first, so
        // that shifting a high byte by 24 cannot overflow a signed int.
        return static_cast<int32_t>((uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) |
                                    (uint32_t{bytes[at + 2]} << 8) | uint32_t{bytes[at + 3]});
    };
    width = be32(16);
    height = be32(20);
    // A stored size of 2^31 or more turns negative in the cast and is refused here along with
    // zero.
    return width > 0 && height > 0;
}

}  // namespace

void UIBugReport_Popup::RegisterTemplate() {
    // Create calls this each time, so a template that is already registered is left alone.
    if (!engine::Templates::Has(kTemplate)) engine::Templates::Register(std::string(kTemplate), &BuildScreen);
}

void UIBugReport_Popup::Create() {
    RegisterTemplate();
    CreateFromBuiltIn(kTemplate, "UIBugReport_Popup");
}

void UIBugReport_Popup::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    BugReportUploader& uploader = BugReportUploader::Instance();
    if (!uploader.HasClient()) uploader.Configure();
    CreateBugReport();
    StartCoroutine(ShowMain());
}

engine::Routine UIBugReport_Popup::ShowMain() {
    co_await engine::WaitForSeconds{1.0};
    Show(gMain, true);
}

void UIBugReport_Popup::Update() {
    // The uploader's client advances once per frame while the screen exists.
    BugReportUploader::Instance().OnUpdate();
}

void UIBugReport_Popup::CreateBugReport() {
    // One creation at a time; the flag is cleared in OnReportCreated, once the report has arrived.
    if (isCreatingBugReport) return;
    isCreatingBugReport = true;
    BugReportUploader& uploader = BugReportUploader::Instance();
    uploader.TakeScreenshot(2048, 2048, {});
    uploader.TakeScreenshot(512, 512, {});
    // The report may arrive after the screen is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<UIBugReport_Popup> self(this);
    uploader.CreateBugReport([self](std::shared_ptr<BugReport> report) {
        if (UIBugReport_Popup* s = self.get()) s->OnReportCreated(std::move(report));
    });
}

void UIBugReport_Popup::OnReportCreated(std::shared_ptr<BugReport> report) {
    if (report->ProjectIdentifier.empty())
        Debug::LogWarning("The bug report's project identifier is not set: the report has no destination.");
    std::string log;
    if (ScreenLog* capture = ScreenLog::Instance())
        for (const std::string& entry : capture->LogQueue().oQueue) log.append(entry).append("\n");
    report->AddAttachment({"ULM log.txt", "ULMlog.txt", "text/plain", std::move(log)});
    // These defaults remain when the device metadata lacks an entry. With Platform "Android" and
    // Version "1.2" the dimension becomes "Android.1.2".
    std::string platform = "Unknown", version = "0.0";
    for (const auto& [name, value] : report->DeviceMetadata) {
        if (name == "Platform") platform = value;
        if (name == "Version") version = value;
    }
    report->AddDimension("Platform.Version", platform + "." + version);
    CurrentBugReport = std::move(report);
    isCreatingBugReport = false;
    // The thumbnail is read through CurrentBugReport, as the report parameter has been moved from
    // by now.
    ShowThumbnail(*CurrentBugReport);
}

void UIBugReport_Popup::ShowThumbnail(const BugReport& report) {
    engine::ui::UITexture* sum = uSum.get();
    if (!sum) return;
    std::optional<engine::Bytes> bytes = engine::Crypto::Base64Decode(report.Thumbnail);
    auto texture = std::make_shared<engine::Texture>();
    // PngSize writes straight into the new texture's size. Text that is not Base64, or bytes that
    // are not a PNG, leave the widget as it was.
    if (!bytes || !PngSize(*bytes, texture->width, texture->height)) {
        Debug::LogWarning("The bug report's thumbnail is not a picture.");
        return;
    }
    texture->name = "BugReportThumbnail";
    sum->mainTexture = texture;
    sum->set_width(texture->width);
    sum->set_height(texture->height);
}

void UIBugReport_Popup::Notice(std::string_view text) {
    UICommonPopup::SetActive(true, {}, {}, EUtil::COMMONPOPUP_TYPE::NOTICE, text,
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// Empties the input values, their visible labels and the stored copies together, so that no old
// text is left in one of them. Missing widgets are skipped.
void UIBugReport_Popup::ClearInputs() {
    for (engine::ui::UIInput* input : {uTitle.get(), uDesc.get()}) {
        if (!input) continue;
        input->set_value("");
        if (engine::ui::UILabel* label = input->label.get()) label->set_text("");
    }
    strTitle.clear();
    strDesc.clear();
}

// Checks title, description and report in that order and stops with a notice at the first one
// missing. Only after these checks is isSubmitting set, so a refused click does not block the next
// one.
void UIBugReport_Popup::Send_Click() {
    if (isSubmitting) return;
    strTitle = uTitle ? uTitle->value() : std::string();
    if (strTitle.empty()) {
        Notice(qoLocalization::Get("Text_Title_Input"));
        return;
    }
    strDesc = uDesc ? uDesc->value() : std::string();
    if (strDesc.empty()) {
        Notice(qoLocalization::Get("Text_Content_Input_Request"));
        return;
    }
    if (!CurrentBugReport) {
        Notice("정보가 없네요. ㅜ.ㅠ");
        return;
    }
    isSubmitting = true;
    const std::string category = uCategory ? uCategory->text() : std::string();
    // This second owner keeps the report alive while it is being sent, even if Close or Cancel
    // resets CurrentBugReport meanwhile.
    std::shared_ptr<BugReport> report = CurrentBugReport;
    report->AddDimension("Category", category);
    report->AddField("Category", category);
    report->Summary = strTitle;
    report->AddField("Description", strDesc);
    // The texts are already in the report at this point, so the inputs can be emptied before the
    // upload starts.
    ClearInputs();
    Show(gInfoP, true);

    engine::Ref<UIBugReport_Popup> self(this);
    BugReportUploader::Instance().SendBugReport(
        report,
        [self](float progress) {
            UIBugReport_Popup* s = self.get();
            if (s && s->ProgressText)
                s->ProgressText->set_text("Upload ...\n" + base::CsFormat::Format("{0:P2}", progress));
        },
        [self](bool sent) {
            UIBugReport_Popup* s = self.get();
            // With the screen gone there is no state left to restore, and the result is not
            // announced.
            if (!s) return;
            if (sent) {
                Notice("버그정보가 업로드 됬습니다.\n제보 감사합니다.");
            } else {
                Show(s->gInfoP, false);
                Notice("보내는데 실패했어요~\n다시시도해 주세요");
            }
            Show(s->gInfoP, false);
            s->CurrentBugReport.reset();
            s->isSubmitting = false;
            UIPopupBase<UIBugReport_Popup>::SetActive(false);
        });
}

void UIBugReport_Popup::Close_Click() {
    ClearInputs();
    Show(gInfoP, false);
    Show(gInfo, false);
    CurrentBugReport.reset();
    UIPopupBase<UIBugReport_Popup>::SetActive(false);
}

// Unlike Close, this leaves the screen open and the progress panel as it is; the current report is
// dropped, so Send finds none afterwards.
void UIBugReport_Popup::Cancel_Click() {
    ClearInputs();
    Show(gInfo, false);
    CurrentBugReport.reset();
}

void UIBugReport_Popup::UNoti_Click() {
    Show(gInfo, true);
}

void UIBugReport_Popup::SetClientNoti_Click() {
    // Without a ScreenLog instance the click does nothing.
    if (ScreenLog* capture = ScreenLog::Instance()) capture->SaveFile();
}

void UIBugReport_Popup::In_Click() {
    if (ScreenLog* capture = ScreenLog::Instance()) capture->SaveFile();
}
