/*
 * Builds the PvP stat banner as a child placed 140 units below its parent's origin, with an empty
 * label, and plays it as a coroutine that shows the object and then holds for ShowCountTime
 * seconds.
 */
#include "battle/hud/UIPVPStat.h"

#include "engine/ui/UIBuild.h"
#include "engine/ui/UITools.h"

UIPVPStat* UIPVPStat::BuildInto(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::UITools::AddChild(&parent, "UIPVPStat");
    root->transform()->set_localPosition({0.0f, -140.0f, 0.0f});
    auto* banner = root->AddComponent<UIPVPStat>();
    engine::ui::Build::Label(*root, "label_Stat", "", 26, 600);
    return banner;
}

engine::Routine UIPVPStat::OnProc() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    co_await engine::WaitForSeconds{ShowCountTime};
}

engine::Coroutine UIPVPStat::Play() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    return StartCoroutine(OnProc());
}
