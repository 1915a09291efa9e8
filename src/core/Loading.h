// Loading: the loading effect object screens can show, made from the "gameprefab" template
// "fx_Loading". One instance at a time, kept in s_inst while it is enabled. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

class Loading : public engine::MonoBehaviour {
public:
    static constexpr const char* kCategory = "gameprefab";
    static constexpr const char* kTemplate = "fx_Loading";

    // true creates the effect when absent; false deactivates and destroys it.
    static void SetActive(bool bActive);
    static bool GetActive();
    static Loading* GetInst() { return s_inst.get(); }
    // The instance, created when absent.
    static Loading* Inst();

    void OnEnable() override;
    void OnDisable() override;

private:
    static void Create();
    static inline engine::Ref<Loading> s_inst;
};
