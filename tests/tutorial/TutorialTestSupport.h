// The fixture of the tutorial tests: the lobby's world (stage manager, lobby queue, player state)
// with the settings store on disk, a "storyprefab" catalogue whose tutorial templates a test adds
// as text assets, and the tutorial table's rows.
#pragma once

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "data/DataTestSupport.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "data/UserDataBase.h"
#include "engine/device/PlayerPrefs.h"
#include "screens/lobby/LobbyTestSupport.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/UITutorial.h"

class TutorialTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::Open(dataFolder() / "prefs.db"));
        ResourceDataBase::ResetInstanceForTests();
        ResourceLoader::ResetForTests();
        store_.Install();
        UserDataBase::ResetInstanceForTests();
        Tutorial::TutorialWaitActions::ClearAction();
    }
    void TearDown() override {
        if (auto* c = Tutorial::TutorialController::Existing()) engine::Object::DestroyImmediate(c->gameObject());
        Tutorial::TutorialWaitActions::ClearAction();
        LobbyTest::TearDown();
        UserDataBase::ResetInstanceForTests();
        ResourceLoader::ResetForTests();
        ResourceDataBase::ResetInstanceForTests();
        engine::PlayerPrefs::Close();
    }

    // The tutorial table's rows (JSON text of the sheet), over the local servers' user table.
    void Rows(std::string_view rows) {
        auto doc = ReadTableFixture("user");
        doc->SetField("tutorialSequence", SocketJSONObject::Create(rows));
        UserDataBase::I().InitDataTable(doc);
    }
    // Adds tutorial templates by prefab name and makes the catalogue list them.
    void AddTemplates(const std::vector<std::pair<std::string, std::string>>& templates) {
        for (const auto& [key, text] : templates) {
            GameAsset a;
            a.kind = GameAsset::Kind::Text;
            a.name = key;
            a.text = text;
            store_.AddBundleAsset("storyprefab", key + ".prefab", a);
            catalogue_.emplace_back(key + ".prefab", "storyprefab\\\\Tutorial\\\\" + key + ".prefab");
        }
        WriteCatalogue();
    }
    // A sound clip of a bundle (a voice pack or "sound"), `length` seconds long.
    void AddClip(const std::string& bundle, const std::string& name, float length) {
        GameAsset a;
        a.kind = GameAsset::Kind::Binary;
        a.name = name;
        a.text = std::to_string(length);
        const std::string file = name + (bundle == "voicekr" ? "_kr.ogg" : bundle == "voicejp" ? "_jp.ogg" : ".ogg");
        store_.AddBundleAsset(bundle, file, a);
        catalogue_.emplace_back(file, bundle + "\\\\" + file);
        WriteCatalogue();
    }
    // A character model of the "charsp" category, built by the registered template `templateName`.
    void AddFigure(const std::string& name, const std::string& templateName) {
        GameAsset a;
        a.kind = GameAsset::Kind::Template;
        a.name = name;
        a.templateName = templateName;
        std::string lower;
        for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        store_.AddBundleAsset("charsp_" + lower, name + ".prefab", a);
        catalogue_.emplace_back(name + ".prefab", "charsp\\\\" + name + "\\\\" + name + ".prefab");
        WriteCatalogue();
    }
    void Completed(std::vector<int32_t> ids) { t->CompleteTutorials = std::move(ids); }

    static Tutorial::TutorialController& C() { return *Tutorial::TutorialController::Inst(); }
    static Tutorial::TutorialGroup* Group() { return C().CurrentTutorialGroup.get(); }
    static std::string Current() {
        Tutorial::TutorialSequence* s = Group() ? Group()->CurrentSequence() : nullptr;
        return s ? s->gameObject()->name() : std::string("<none>");
    }
    static void Report(Tutorial::WaitAction a) { Tutorial::TutorialController::NextWaitSequence(a); }

private:
    void WriteCatalogue() {
        std::string json = "{";
        for (const auto& [file, path] : catalogue_) {
            if (json.size() > 1) json += ",";
            json += "\"" + file + "\": \"" + path + "\"";
        }
        json += "}";
        ResourceDataBase::I().ResourcesDataTable(SocketJSONObject::Create(json));
    }
    MemoryAssetStore store_;
    std::vector<std::pair<std::string, std::string>> catalogue_;
};
