// A clean game-data world for each test: the engine fixture (fresh runtime on a manual clock,
// temporary data folder, settings in memory, log captured) with the debug log on, so gated
// lines can be checked, and every table, text store and hook of the data pipeline at its start.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "data/ConfigDataBase.h"
#include "data/InfoDataBase.h"
#include "data/LoadingDataBase.h"
#include "data/qoLocalization.h"
#include "core/NetUtil.h"
#include "core/TovGameOption.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "support/SourcePath.h"

inline std::string ReadFixture(const char* name) {
    const std::filesystem::path path = SourcePath(__FILE__).parent_path() / "fixtures" / name;
    std::ifstream in(path, std::ios::binary);
    if (!in) ADD_FAILURE() << "no fixture file " << path;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A table file of the local test servers (tests/peers/fixtures/tables), the same file the
// start-up road loads.
inline SocketJSONObject::Ptr ReadTableFixture(const char* fileName) {
    const std::filesystem::path path = SourcePath(__FILE__).parent_path().parent_path() / "peers" / "fixtures" /
                                       "tables" / (std::string(fileName) + ".json");
    std::ifstream in(path, std::ios::binary);
    if (!in) ADD_FAILURE() << "no table fixture " << path;
    std::stringstream text;
    text << in.rdbuf();
    return SocketJSONObject::Create(text.str());
}

// The document with one cell replaced (value is JSON text) or, for an empty value, removed.
inline SocketJSONObject::Ptr WithCell(const SocketJSONObject::Ptr& doc, std::string_view sheet, int row,
                                      std::string_view column, std::string_view value) {
    auto copy = SocketJSONObject::Create(doc->ToString());
    auto target = (*copy->GetField(sheet))[row];
    if (value.empty())
        target->RemoveField(column);
    else
        target->SetField(column, SocketJSONObject::Create(value));
    return copy;
}

// The document without one sheet.
inline SocketJSONObject::Ptr WithoutSheet(const SocketJSONObject::Ptr& doc, std::string_view sheet) {
    auto copy = SocketJSONObject::Create(doc->ToString());
    copy->RemoveField(sheet);
    return copy;
}

class DataWorldTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetTables();
        TovGameOption::BuildValues values;
        values.debugLog = true;
        engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>(values);
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetTables();
    }
    static void ResetTables() {
        ConfigDataBase::ResetInstanceForTests();
        InfoDataBase::ResetInstanceForTests();
        LoadingDataBase::ResetInstanceForTests();
        LocalDataBase::ResetInstanceForTests();
        TextStore::ResetForTests();
        NetUtil::szLang.clear();
    }

    // A captured line exactly equal to line.
    bool Has(std::string_view line) const {
        for (const auto& m : logs())
            if (m.condition == line) return true;
        return false;
    }
    bool AnyContains(std::string_view part) const {
        for (const auto& m : logs())
            if (m.condition.find(part) != std::string::npos) return true;
        return false;
    }
};
