/*
 * Looks up its panel once in Start, then logs its x relative to the panel's clip offset each
 * frame.
 */
#include "devtools/FishEyeView.h"

#include "base/CsFormat.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"

void FishEyeView::Start() {
    myTrans = transform();
    // The panel is sought only on the grandparent; without one, Update uses an offset of 0.
    engine::Transform* up = transform()->parent();
    if (up) up = up->parent();
    myPanel = up ? up->gameObject()->GetComponent<engine::ui::UIPanel>() : nullptr;
    myWidget = GetComponent<engine::ui::UIWidget>();
    cellWidgetwidth = 180.0f;
    downWidgetScale = 0.4f;
}

void FishEyeView::Update() {
    const float offset = myPanel ? myPanel->clipOffset.x : 0.0f;
    pos = transform()->localPosition().x - offset;
    Debug::Log("@@@@" + base::CsFormat::Format("{0}", pos), DLogType::Log);
}
