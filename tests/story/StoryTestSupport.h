// The fixture of the story tests: an engine world on the manual clock with the settings store on
// disk, the UI root, and a "storyprefab" catalogue whose conversation templates a test adds as
// text assets.
#pragma once

#include <cctype>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"
#include "core/CFunc.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "core/TovGameOption.h"
#include "engine/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "story/UICutScene.h"
#include "story/engine/StoryFlow.h"
#include "support/EngineTest.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"

class StoryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TovGameOption::BuildValues values;
        values.debugLog = true;
        engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>(values);
        ASSERT_TRUE(engine::PlayerPrefs::Open(dataFolder() / "prefs.db"));
        engine::Object::Instantiate(UI::kTemplatePath);
        ResourceDataBase::ResetInstanceForTests();
        ResourceLoader::ResetForTests();
        store_.Install();
        CFunc::SetCutSceneAuto(false);
    }
    void TearDown() override {
        UICutScene::SetActive(false);
        Frame();
        EngineTest::TearDown();
        ResourceLoader::ResetForTests();
        ResourceDataBase::ResetInstanceForTests();
        engine::PlayerPrefs::Close();
    }

    // Adds conversation templates by key (each a template text) and makes the catalogue list them.
    void AddTemplates(const std::vector<std::pair<std::string, std::string>>& templates) {
        for (const auto& [key, text] : templates) {
            GameAsset a;
            a.kind = GameAsset::Kind::Text;
            a.name = key;
            a.text = text;
            store_.AddBundleAsset("storyprefab", key + ".prefab", a);
            catalogue_.emplace_back(key + ".prefab", "storyprefab\\\\Scene\\\\" + key + ".prefab");
        }
        WriteCatalogue();
    }
    // A sound clip of that length in a bundle ("sound", or a voice pack such as "voicejp").
    void AddClip(const std::string& bundle, const std::string& name, float length) {
        GameAsset a;
        a.kind = GameAsset::Kind::Binary;
        a.name = name;
        a.text = std::to_string(length);
        const std::string file = bundle == "voicejp" ? name + "_jp.ogg" : name + ".ogg";
        store_.AddBundleAsset(bundle, file, a);
        catalogue_.emplace_back(file, bundle + "\\\\" + file);
        WriteCatalogue();
    }
    // A movie of the "movies" category holding `bytes` (a clip's are its length in seconds).
    void AddMovie(const std::string& name, const std::string& bytes) {
        GameAsset a;
        a.kind = GameAsset::Kind::Binary;
        a.name = name;
        a.text = bytes;
        store_.AddBundleAsset("movies", name + ".mp4", a);
        catalogue_.emplace_back(name + ".mp4", "movies\\\\" + name + ".mp4");
        WriteCatalogue();
    }
    // An object template of the "ui" category, built by the registered template `templateName`.
    void AddUiTemplate(const std::string& name, const std::string& templateName) {
        GameAsset a;
        a.kind = GameAsset::Kind::Template;
        a.name = name;
        a.templateName = templateName;
        store_.AddBundleAsset("ui", name + ".prefab", a);
        catalogue_.emplace_back(name + ".prefab", "ui\\\\" + name + ".prefab");
        WriteCatalogue();
    }

    // A character template of the "charsp" category for each name: the story's stand-in figure.
    void AddActors(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            GameAsset a;
            a.kind = GameAsset::Kind::Template;
            a.name = name;
            a.templateName = std::string(Story::kActorFigureTemplate);
            std::string lower;
            for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            store_.AddBundleAsset("charsp_" + lower, name + ".prefab", a);
            catalogue_.emplace_back(name + ".prefab", "charsp\\\\" + name + "\\\\" + name + ".prefab");
        }
        WriteCatalogue();
    }

    static Story::UIManager* Screen() { return Story::UIManager::ui_manager; }
    static Story::ConversationManager* Current() { return Story::VNSceneManager::current_conversation; }
    static std::string Dialogue() {
        return Screen() && Screen()->lbl_Dialogue ? Screen()->lbl_Dialogue->text() : std::string("<no screen>");
    }
    static std::string CurrentNodeName() {
        Story::Node* n = Current() ? Current()->Get_Current_Node() : nullptr;
        return n ? n->gameObject()->name() : std::string();
    }
    // The dialogue box's touch (the headless roads touch it through the UI input).
    static void Tap() { Screen()->OnClick_Dialogue(); }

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
