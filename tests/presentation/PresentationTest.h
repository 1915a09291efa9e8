// The fixture of the presentation tests: an engine world on the manual clock, the debug log on,
// and a catalogue whose "action" category holds the test effects, each a registered template
// (tests replace a builder to give a template its own components).
#pragma once

#include <string>
#include <vector>

#include "base/SocketJSONObject.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "core/TovGameOption.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Triggers.h"
#include "support/EngineTest.h"

class PresentationTest : public EngineTest {
protected:
    // Action names the catalogue knows; "Fx_Missing" is listed but has no asset.
    static inline const std::vector<std::string> kActions = {
        "Fx_A", "Fx_A_1", "Fx_B", "Fx_C", "Fx_Proj", "Fx_Hit", "Fx_Player", "TokenAttack_Lobby", "Fx_Trap_Damage",
        "Fx_Missing"};

    void SetUp() override {
        EngineTest::SetUp();
        engine::TriggerContacts::Clear();
        TovGameOption::BuildValues values;
        values.debugLog = true;
        engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>(values);
        ResourceDataBase::ResetInstanceForTests();
        ResourceLoader::ResetForTests();
        std::string json = "{";
        for (const std::string& name : kActions) {
            if (json.size() > 1) json += ",";
            json += "\"" + name + ".prefab\": \"action\\\\" + name + ".prefab\"";
        }
        json += ",\"TovTransitions.mat\": \"material\\\\TovTransitions.mat\"}";
        ResourceDataBase::I().ResourcesDataTable(SocketJSONObject::Create(json));
        for (const std::string& name : kActions) {
            if (name == "Fx_Missing") continue;
            GameAsset a;
            a.kind = GameAsset::Kind::Template;
            a.name = name;
            a.templateName = "test_fx/" + name;
            store_.AddBundleAsset("action", name + ".prefab", a);
            engine::Templates::Register(a.templateName, [](engine::GameObject&) {});
        }
        GameAsset mat;
        mat.name = "TovTransitions";
        store_.AddBundleAsset("material", "TovTransitions.mat", mat);
        store_.Install();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResourceLoader::ResetForTests();
        ResourceDataBase::ResetInstanceForTests();
        engine::TriggerContacts::Clear();
    }
    static void Template(const std::string& name, engine::Templates::Builder builder) {
        engine::Templates::Register("test_fx/" + name, std::move(builder));
    }

    MemoryAssetStore store_;
};
