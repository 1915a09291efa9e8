#include "ui/framework/LayoutFacts.h"

#include "data/qoLocalization.h"
#include "engine/Object.h"
#include "engine/render/LayoutCheck.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIPanel.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UICommonPopup1.h"
#include "ui/framework/UINetworkPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/framework/UIScrollView3.h"

namespace ui_framework {

namespace {

using engine::render::LayoutCheck;
using engine::render::Renderer;
using engine::render::ScreenFacts;

// A box is open while its object is active and not faded out (a note closing by its fade).
template <class Box>
void AddOpen(std::vector<std::string>& out) {
    Box* box = Box::GetInst();
    if (!box || !box->gameObject()->activeInHierarchy()) return;
    if (auto* panel = box->gameObject()->template GetComponent<engine::ui::UIPanel>();
        panel && panel->finalAlpha() < LayoutCheck::kShownAlpha)
        return;
    out.push_back(Renderer::PathOf(box->gameObject()));
}

ScreenFacts Gather() {
    ScreenFacts facts;
    for (UIScrollView3* list : engine::Object::FindObjectsOfType<UIScrollView3>()) {
        if (!list->enabled() || !list->gameObject()->activeInHierarchy()) continue;
        const engine::GameObject* rows = list->grid ? list->grid->gameObject() : list->gameObject();
        facts.lists.push_back({Renderer::PathOf(rows), list->totalSize});
    }
    auto& boxes = facts.messageBoxes;
    AddOpen<UICommonPopup>(boxes);
    AddOpen<UICommonEscapePopup>(boxes);
    AddOpen<UICommonPopup_Low>(boxes);
    AddOpen<UICommon3Popup>(boxes);
    AddOpen<UICommon4Popup>(boxes);
    AddOpen<UICommon5Popup>(boxes);
    AddOpen<UICommon_TitleDescPopup>(boxes);
    AddOpen<UICommonPopup1>(boxes);
    AddOpen<UICommon2Popup>(boxes);
    AddOpen<UINetworkPopup>(boxes);
    AddOpen<UINotice_Popup>(boxes);
    // The popups opened over the screens (under the popup root): not the HUDs, nor the
    // tutorial's overlay, whose pointer lies over what it points at on purpose.
    for (UIPopupBase_* popup : engine::Object::FindObjectsOfType<UIPopupBase_>()) {
        if (!popup->enabled() || popup->isHide || popup->IsClosing() || popup->IsFullScreenPopup) continue;
        std::string path = Renderer::PathOf(popup->gameObject());
        if (path.find("/UIChild/") != std::string::npos) facts.popups.push_back(std::move(path));
    }
    return facts;
}

}  // namespace

void InstallLayoutFacts() {
    LayoutCheck::SetFactsSource(&Gather);
    LayoutCheck::SetTextMissed([](std::string_view text) { return TextStore::Missed(text); });
}

}  // namespace ui_framework
