/*
 * Turns each screenshot, report and send request into steps queued in due_. OnUpdate runs one step
 * per call, so callbacks come in request order and not from inside the call that asked. A single
 * instance, made on first use, holds the queue and the recorded results.
 */
#include "devtools/BugReportUploader.h"

#include "engine/device/Crypto.h"
#include "engine/Device.h"

namespace {

// A 1 x 1 picture: what the stand-in's screenshots look like.
const uint8_t kPixelPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00,
    0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0x0f, 0x00, 0x00, 0x01, 0x01, 0x00,
    0x05, 0x18, 0xd8, 0x4d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

std::unique_ptr<BugReportUploader>& Slot() {
    static std::unique_ptr<BugReportUploader> uploader;
    return uploader;
}

}  // namespace

BugReportUploader::BugReportUploader() {
    deviceMetadata = {
        {"Platform", "Linux"}, {"Version", "0.0"}, {"DeviceModel", engine::Device::deviceModel()}};
}

BugReportUploader& BugReportUploader::Instance() {
    // make_unique cannot reach the private constructor, hence reset with new.
    if (!Slot()) Slot().reset(new BugReportUploader());
    return *Slot();
}

void BugReportUploader::ResetForTests() {
    Slot().reset(new BugReportUploader());
}

void BugReportUploader::Configure() {
    configured_ = true;
}

void BugReportUploader::TakeScreenshot(int32_t maxWidth, int32_t maxHeight, std::function<void()> done) {
    screenshots.emplace_back(maxWidth, maxHeight);
    due_.push_back([done = std::move(done)] {
        if (done) done();
    });
}

// The metadata and project identifier are copied when the step runs, so changes made before that
// update still reach the report.
void BugReportUploader::CreateBugReport(std::function<void(std::shared_ptr<BugReport>)> done) {
    due_.push_back([this, done = std::move(done)] {
        auto report = std::make_shared<BugReport>();
        report->DeviceMetadata = deviceMetadata;
        report->ProjectIdentifier = projectIdentifier;
        report->Thumbnail = engine::Crypto::Base64Encode(kPixelPng);
        if (done) done(std::move(report));
    });
}

void BugReportUploader::SendBugReport(std::shared_ptr<BugReport> report, std::function<void(float)> progress,
                                      std::function<void(bool)> done) {
    due_.push_back([progress] {
        if (progress) progress(0.5f);
    });
    // failSends is read when this step runs, after the progress step has had its own update. A
    // sent report is recorded before done is called, so done can already find it.
    due_.push_back([this, report = std::move(report), done = std::move(done)] {
        const bool ok = !failSends;
        if (ok) sentReports.push_back(report);
        if (done) done(ok);
    });
}

void BugReportUploader::OnUpdate() {
    if (due_.empty()) return;
    // The step leaves the queue before it runs, since its callback may queue another; that one
    // waits for a later update.
    std::function<void()> next = std::move(due_.front());
    due_.pop_front();
    next();
}
