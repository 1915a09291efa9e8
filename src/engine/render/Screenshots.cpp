#include "engine/render/Screenshots.h"

#include <cstdio>
#include <fstream>
#include <memory>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/LayoutCheck.h"
#include "engine/render/Renderer.h"

namespace engine::render {

namespace {

struct Pending {
    int64_t frame = 0;
    std::string label;
    int32_t postponed = 0;  // frames waited for a new screen's start
};

struct State {
    std::filesystem::path folder;
    std::unique_ptr<Renderer> renderer;
    std::vector<Pending> pending;
    std::vector<std::filesystem::path> written;
    struct Road {
        std::string name;
        std::vector<std::filesystem::path> pictures;
    };
    std::vector<Road> roads{{"start", {}}};
    std::string report;  // the layout check of every picture, in order
    int32_t findings = 0;
    int32_t counter = 0;
    int32_t sceneListener = 0;
    int64_t frameCallback = 0;
};

std::unique_ptr<State>& Current() {
    static std::unique_ptr<State> state;
    return state;
}

// A file name part made only of letters, digits, '-' and '_': a label never reaches outside
// the folder.
std::string Clean(std::string_view text) {
    std::string out;
    for (char c : text) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_';
        out += ok ? c : '_';
        if (out.size() >= 60) break;
    }
    return out;
}

void TakeDue() {
    State* s = Current().get();
    if (!s) return;
    const int64_t now = Time::frameCount();
    // A screen opened in this frame's update is drawn already but starts (and so sets itself up,
    // a full-screen one hiding what is under it) only in the next frame: a picture now would show
    // it half made over the screen below. Such pictures wait for its start, a few frames at most
    // (a run that opens something every frame still gets them).
    const bool unstarted = Runtime::startPending();
    std::vector<Pending> due;
    for (auto it = s->pending.begin(); it != s->pending.end();) {
        if (it->frame <= now && unstarted && it->postponed < Screenshots::kSettleFrames) {
            ++it->postponed;
            ++it;
        } else if (it->frame <= now) {
            due.push_back(std::move(*it));
            it = s->pending.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pending& p : due) Screenshots::CaptureNow(p.label);
}

}  // namespace

bool Screenshots::Start(const std::filesystem::path& folder, std::string* error) {
    Stop();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) {
        if (error) *error = "cannot make the folder " + folder.string();
        return false;
    }
    auto state = std::make_unique<State>();
    state->folder = folder;
    state->renderer = std::make_unique<Renderer>();
    state->sceneListener = SceneManager::AddSceneLoadedListener([](Scene, LoadSceneMode) { Request(""); });
    state->frameCallback = Runtime::AddFrameCallback(FrameStage::LateUpdate, &TakeDue);
    Current() = std::move(state);
    return true;
}

void Screenshots::Stop() {
    auto& s = Current();
    if (!s) return;
    // A run that ends (its goal reached) before a screen settled still leaves its picture.
    std::vector<Pending> pending = std::move(s->pending);
    s->pending.clear();
    for (const Pending& p : pending) CaptureNow(p.label);
    {
        std::ofstream report(s->folder / "layout-check.txt", std::ios::trunc);
        report << s->report << "total: " << s->findings << " findings on " << s->written.size()
               << " screens\n";
    }
    std::string error;
    if (!s->written.empty() && !LayoutCheck::WriteContactSheet(s->written, s->folder / "contact-sheet.png", &error))
        EngineLog::Write(LogType::Error, "contact sheet: " + error);
    // A page per road when the run walked more than one, so a road's pictures are looked
    // through in order.
    if (s->roads.size() > 1) {
        for (size_t i = 0; i < s->roads.size(); ++i) {
            const State::Road& road = s->roads[i];
            if (road.pictures.empty()) continue;
            char order[24];
            std::snprintf(order, sizeof order, "%02zu", i);
            const std::string title = std::string(order) + "-" + Clean(road.name);
            if (!LayoutCheck::WriteContactSheet(road.pictures, s->folder / ("contact-sheet-" + title + ".png"), &error,
                                                road.name))
                EngineLog::Write(LogType::Error, "contact sheet of " + road.name + ": " + error);
        }
    }
    SceneManager::RemoveSceneLoadedListener(s->sceneListener);
    Runtime::RemoveFrameCallback(s->frameCallback);
    s.reset();
}

bool Screenshots::active() {
    return Current() != nullptr;
}

void Screenshots::Request(std::string_view label) {
    if (State* s = Current().get())
        s->pending.push_back({Time::frameCount() + kSettleFrames, std::string(label)});
}

std::optional<std::filesystem::path> Screenshots::CaptureTouch(std::string_view label) {
    State* s = Current().get();
    if (!s) return std::nullopt;
    const int64_t now = Time::frameCount();
    // Asked for in an earlier frame: the screen has been up for the touch to find it.
    std::erase_if(s->pending, [now](const Pending& p) { return p.frame - Screenshots::kSettleFrames < now; });
    return CaptureNow(label);
}

std::optional<std::filesystem::path> Screenshots::CaptureNow(std::string_view label) {
    State* s = Current().get();
    if (!s) return std::nullopt;
    s->renderer->Draw(Screen::width(), Screen::height());
    char order[16];
    std::snprintf(order, sizeof order, "%03d", ++s->counter);
    std::string name = std::string(order) + "-" + Clean(SceneManager::GetActiveScene().name());
    if (!label.empty()) name += "-" + Clean(label);
    std::filesystem::path file = s->folder / (name + ".png");
    std::string error;
    if (!s->renderer->WritePng(file, &error)) {
        EngineLog::Write(LogType::Error, "screenshot " + file.string() + ": " + error);
        return std::nullopt;
    }
    s->written.push_back(file);
    s->roads.back().pictures.push_back(file);
    EngineLog::Write(LogType::Log, "screenshot " + file.string());
    // What a player could not read on this screen, beside its picture.
    const ScreenFacts facts = LayoutCheck::Facts();
    const std::vector<DrawnItem> checked = s->renderer->checkedList();
    auto findings = LayoutCheck::Check(checked, s->renderer->width(), s->renderer->height(),
                                       Renderer::debugDraw(), facts);
    const FramePixels pixels{s->renderer->data(), s->renderer->stride(), s->renderer->width(),
                             s->renderer->height()};
    // What only the pixels show a player (faint text, a lone figure, ...) is as much a fault.
    for (LayoutFinding& f : LayoutCheck::Read(checked, pixels, facts)) findings.push_back(std::move(f));
    s->findings += static_cast<int32_t>(findings.size());
    s->report += name + ": " + (findings.empty() ? "ok" : std::to_string(findings.size()) + " findings") + "\n";
    for (const LayoutFinding& f : findings) {
        const std::string line = std::string("  ") + LayoutCheck::KindName(f.kind) + ": " + f.what;
        s->report += line + "\n";
        // A fault of the screen: the road's error (a strict run fails on it).
        EngineLog::Write(LogType::Error, "layout " + name + line);
    }
    return file;
}

void Screenshots::BeginRoad(std::string_view name) {
    if (State* s = Current().get()) s->roads.push_back({std::string(name), {}});
}

const std::vector<std::filesystem::path>& Screenshots::written() {
    static const std::vector<std::filesystem::path> none;
    return Current() ? Current()->written : none;
}

}  // namespace engine::render
