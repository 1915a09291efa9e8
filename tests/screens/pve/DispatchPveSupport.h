// The dispatch, quest and tower screens' fixture: the formation fixture (UI root, managers, a socket manager
// that keeps its requests, a player owning units 1001-1004 at levels 11-14) with a clock the test
// moves (the dispatch end times and countdowns read it) and the table fixtures of the local
// test servers.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../formation/FormationTestSupport.h"
#include "base/CsDateTime.h"
#include "data/StateServices.h"
#include "ui/framework/UINotice_Popup.h"
#include "support/SourcePath.h"

class DispatchPveTest : public FormationTest {
protected:
    void SetUp() override {
        FormationTest::SetUp();
        now = base::DateTime(2026, 1, 1, 12, 0, 0);
        qoDB::StateServices::hooks().localNow = [this] { return now; };
    }
    void TearDown() override {
        UINotice_Popup::SetActive(false);
        Frame();
        FormationTest::TearDown();
    }

    static SocketJSONObject::Ptr PeerTable(const char* name) {
        const auto path =
            SourcePath(__FILE__).parent_path() / ".." / ".." / "peers" / "fixtures" / "tables" / name;
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return SocketJSONObject::Create(text.str());
    }

    // Moves the clock and runs the frames of that time (five frames a second: the engine takes
    // no frame longer than its maximum step).
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) {
            now = now.AddSeconds(1);
            RunFrames(5, 0.2);
        }
    }

    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    static std::string Toast() {
        UINotice_Popup* p = UINotice_Popup::GetInst();
        if (!p || !p->tObjLabel) return {};
        auto labels = p->tObjLabel->GetComponentsInChildren<engine::ui::UILabel>(true);
        return labels.empty() ? std::string() : labels.front()->text();
    }
    std::vector<std::string> EmitsOf(std::string_view event) const {
        std::vector<std::string> out;
        for (const auto& e : Emits())
            if (e.rfind(std::string(event) + " ", 0) == 0) out.push_back(e);
        return out;
    }

    base::DateTime now;
};
