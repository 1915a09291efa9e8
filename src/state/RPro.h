// The owner of the player state and the facade everything reaches it through.
//
// qoDB::mgr (a lazily created process-wide instance) holds the player's MyData, whose LT is the
// qoTables; RPro::myData() and RPro::LT() read them (null before InitMyData). InitMyData runs
// once per start-loading screen, at its server-information step; a login reply refills the
// state (LoginSnapshot), and a login with another account starts from a fresh qoTables.
//
// Main thread only.
#pragma once

#include <memory>

#include "state/qoTables.h"

class MyData {
public:
    MyData() = default;

    // Replaces LT with a new, empty qoTables.
    void NewData();
    qoTables* GetData() const { return LT.get(); }

    std::shared_ptr<qoTables> LT;
};

namespace qoDB {

class mgr {
public:
    mgr() = default;

    static mgr& ins();
    bool IsInit() const { return m_Init; }
    // Logs "Init MyData Setting", makes a MyData with an empty state and marks the owner set up.
    bool InitMyData();

    std::shared_ptr<MyData> m_MyData;
    bool m_Init = false;

    // Drops the owner, so the next ins() makes a fresh one. Tests only.
    static void ResetForTests();
};

}  // namespace qoDB

class RPro {
public:
    RPro() = delete;

    static MyData* myData() { return qoDB::mgr::ins().m_MyData.get(); }
    static qoDB::mgr& ins() { return qoDB::mgr::ins(); }
    static void SetMyData(std::shared_ptr<MyData> data) { qoDB::mgr::ins().m_MyData = std::move(data); }
    // The current player state, or null before InitMyData.
    static qoTables* LT() {
        MyData* data = myData();
        return data ? data->LT.get() : nullptr;
    }
};
