// SceneLoading: the first scene's start-up object. When it is created (and none was before) it
// keeps itself across scene changes and brings Managers into being from its template. A second
// one (the first scene loaded again) does nothing. Main thread only.
#pragma once

#include "base/CsDateTime.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class SceneLoading : public engine::MonoBehaviour {
public:
    SceneLoading();

    base::DateTime PauseTime;  // the local time at construction; not read

    static SceneLoading* Ins() { return ins.get(); }
    // Writes "0" to the stored user key, access token, dual token and dual server address, and
    // 0 to the last checked version.
    static void TokenReset();

    void Awake() override;

private:
    static inline engine::Ref<SceneLoading> ins;
};
