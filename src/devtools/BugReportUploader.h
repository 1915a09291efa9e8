// The crash and bug-report uploader, a platform service, as a stand-in: it takes screenshots,
// makes reports with the device's metadata, and "sends" them by recording them, answering the
// way the real service does (asynchronously, advanced once per frame by its updater). Tests
// and a development build read the recorded reports and can make the next sends fail.
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct BugReport {
    struct Attachment {
        std::string displayName;
        std::string fileName;
        std::string contentType;
        std::string bytes;
    };
    std::string Summary;
    std::vector<std::pair<std::string, std::string>> Dimensions;
    std::vector<std::pair<std::string, std::string>> Fields;
    std::vector<Attachment> Attachments;
    std::vector<std::pair<std::string, std::string>> DeviceMetadata;
    std::string ProjectIdentifier;
    std::string Thumbnail;  // an image in Base64 text

    void AddDimension(std::string name, std::string value) {
        Dimensions.emplace_back(std::move(name), std::move(value));
    }
    void AddField(std::string name, std::string value) {
        Fields.emplace_back(std::move(name), std::move(value));
    }
    void AddAttachment(Attachment a) { Attachments.push_back(std::move(a)); }
};

class BugReportUploader {
public:
    static BugReportUploader& Instance();

    bool HasClient() const { return configured_; }
    // The default settings.
    void Configure();

    // A screenshot at most that large; done runs at the next update.
    void TakeScreenshot(int32_t maxWidth, int32_t maxHeight, std::function<void()> done);
    // A new report with the device metadata, the project identifier and the thumbnail of the
    // last screenshot; done runs at the next update.
    void CreateBugReport(std::function<void(std::shared_ptr<BugReport>)> done);
    // Sends a report: progress runs at the next update (0.5), then done with the result.
    void SendBugReport(std::shared_ptr<BugReport> report, std::function<void(float)> progress,
                       std::function<void(bool sent)> done);
    // The per-frame updater: runs the step that is due.
    void OnUpdate();

    // ---- The stand-in's own controls -------------------------------------------------------------
    std::vector<std::pair<std::string, std::string>> deviceMetadata;
    std::string projectIdentifier;
    bool failSends = false;
    std::vector<std::shared_ptr<BugReport>> sentReports;
    std::vector<std::pair<int32_t, int32_t>> screenshots;  // the sizes asked for

    static void ResetForTests();

private:
    BugReportUploader();
    bool configured_ = false;
    std::deque<std::function<void()>> due_;
};
