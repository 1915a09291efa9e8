// UIBugReport_Popup: the development screen that files a bug report with a title, a
// description and a category. The uploader (BugReportUploader) takes two screenshots and makes
// the report; it carries the captured log (ScreenLog) as a text attachment and the device's
// platform and version. The screen also saves the captured log and sends it to the log server.
//
// The title goes into the report's summary, so what the tester typed is not lost. The toolkit
// has no drop-down list: the dimension and category choices are labels holding the choice.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "devtools/BugReportUploader.h"
#include "engine/Routine.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

class UIBugReport_Popup : public UIPopupBase<UIBugReport_Popup> {
public:
    static constexpr std::string_view kTemplate = "UI/UIBugReport_Popup";

    engine::Ref<engine::GameObject> gMain;
    engine::Ref<engine::GameObject> gInfo;
    engine::Ref<engine::GameObject> gInfoP;
    engine::Ref<engine::ui::UIInput> uTitle;
    engine::Ref<engine::ui::UIInput> uDesc;
    engine::Ref<engine::ui::UILabel> uDimension;
    engine::Ref<engine::ui::UILabel> uCategory;
    std::string strTitle;
    std::string strDesc;
    bool isSubmitting = false;
    bool isCreatingBugReport = false;
    engine::Ref<engine::ui::UITexture> uSum;
    engine::Ref<engine::ui::UILabel> ProgressText;
    std::shared_ptr<BugReport> CurrentBugReport;

    // Built from the built-in template.
    static void Create();
    static void RegisterTemplate();

    void Send_Click();
    void Close_Click();
    void Cancel_Click();
    void UNoti_Click();
    void SetClientNoti_Click();
    void In_Click();

    void OnStartAfter() override;
    void Update() override;

private:
    void CreateBugReport();
    void OnReportCreated(std::shared_ptr<BugReport> report);
    void ShowThumbnail(const BugReport& report);
    void ClearInputs();
    static void Notice(std::string_view text);
    engine::Routine ShowMain();
};
