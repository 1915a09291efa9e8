// The adventure screens' fixture: the formation fixture (UI root, managers, socket manager that
// keeps its requests, unit and spell tables, a player owning units 1001-1004) with the story table
// of the local test servers (chapter 1: stages 1010001-1010003, hard 2010001-2010003) and a
// player whose frontier is stage 1010002.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "../formation/FormationTestSupport.h"
#include "data/StoryDataBase.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIDriver.h"
#include "screens/adventure/UIWorldMap.h"
#include "state/StageClearRecords.h"
#include "ui/framework/UINotice_Popup.h"
#include "support/SourcePath.h"

// Tests build on a player who has cleared stage 1010001 and stands before 1010002; a test needing
// another frontier overwrites the Userinfo fields before it opens the map.
class AdventureTest : public FormationTest {
protected:
    void SetUp() override {
        FormationTest::SetUp();
        StoryDataBase::I().InitDataTable(PeerTable("storyPve.json"));
        auto& u = *t->Userinfo;
        u.nextNormalStoryPvEId = 1010002;
        u.selectStoryPvEId = 1010002;
        u.clearNormalStoryPvEId = 1010001;
        u.autoClearStagePvEId = 0;
    }
    // Closes the screens first and runs a frame while their tables still exist, then drops the
    // story and text stores so that nothing carries over to the next test. The base fixture goes
    // last.
    void TearDown() override {
        UIWorldMap::SetActive(false);
        UINotice_Popup::SetActive(false);
        Frame();
        StoryDataBase::ResetInstanceForTests();
        TextStore::ResetForTests();
        FormationTest::TearDown();
    }

    // Reads a JSON table from tests/peers/fixtures/tables, found from this header's own location
    // and not from the working directory. A file that can't be opened leaves the text empty.
    static SocketJSONObject::Ptr PeerTable(const char* name) {
        const auto path = SourcePath(__FILE__).parent_path() / ".." / ".." / "peers" / "fixtures" / "tables" / name;
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return SocketJSONObject::Create(text.str());
    }

    // Texts of the store, the same in every language.
    static void Texts(const std::vector<std::pair<std::string, std::string>>& texts) {
        TextStore::EnsureLoaded();
        std::unordered_map<std::string, std::vector<std::string>> d;
        // One copy per table language: with three languages, "A" is stored as A, A, A. A key given
        // twice keeps its last text.
        for (const auto& [k, v] : texts) d[k] = std::vector<std::string>(TextStore::TableLanguages().size(), v);
        TextStore::Install(std::move(d));
        TextStore::SetLanguage("English");
    }

    // Opens the map for ordinary browsing and runs one frame before handing it back. The result is
    // null if no instance came up.
    UIWorldMap* OpenMap() {
        UIWorldMap::SetActive(true);
        UIWorldMap* m = UIWorldMap::GetInst();
        if (m) m->Initialize(false, 0);
        Frame();
        return m;
    }

    // True only if the object and all its parents are active; a null reference or a path not found
    // counts as not shown.
    static bool Shown(const GoRef& go) { return go && go->activeInHierarchy(); }
    static bool Shown(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = engine::ui::UIDriver::Find(root, path);
        return go && go->activeInHierarchy();
    }
    // Text of the notice popup's first label, or an empty string when the popup, its label object
    // or the label is absent.
    static std::string Toast() {
        UINotice_Popup* p = UINotice_Popup::GetInst();
        if (!p || !p->tObjLabel) return {};
        auto labels = p->tObjLabel->GetComponentsInChildren<engine::ui::UILabel>(true);
        return labels.empty() ? std::string() : labels.front()->text();
    }
};
