#include "ui/framework/LayoutFacts.h"

#include <algorithm>
#include <cmath>

#include "data/qoLocalization.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/render/LayoutCheck.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITools.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UICommonPopup1.h"
#include "ui/framework/UINetworkPopup.h"
#include "ui/framework/UILoadingPopup.h"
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

// The screen a toast stands over: the open popup drawn on top (the deepest panel), else the scene.
// The toasts, the network notice and the loading spinner are no screens of their own: they
// come and go over whatever screen is up.
std::string TopScreen() {
    const UIPopupBase_* top = nullptr;
    int32_t topDepth = 0;
    for (UIPopupBase_* popup : engine::Object::FindObjectsOfType<UIPopupBase_>()) {
        if (!popup->enabled() || popup->isHide || popup->IsClosing()) continue;
        if (dynamic_cast<UINotice_Popup*>(popup) || dynamic_cast<UINoti_Popup*>(popup) ||
            dynamic_cast<UIGlobalNoticePopup*>(popup) || dynamic_cast<UINetworkPopup*>(popup) ||
            dynamic_cast<UILoadingPopup*>(popup))
            continue;
        const std::string path = Renderer::PathOf(popup->gameObject());
        if (path.find("/UIChild/") == std::string::npos) continue;
        const auto* panel = popup->gameObject()->GetComponent<engine::ui::UIPanel>();
        const int32_t depth = panel ? panel->depth() : 0;
        if (!top || depth >= topDepth) top = popup, topDepth = depth;
    }
    return top ? Renderer::PathOf(top->gameObject())
               : "the scene " + engine::SceneManager::GetActiveScene().name();
}

// The toast last raised and the screen it was raised over: a toast is raised when its time starts
// again or its text changes (watched every frame while pictures are taken).
struct Raised {
    const UINotice_Popup* toast = nullptr;
    float time = 0;
    std::string text;
    std::string over;
};

Raised& LastRaised() {
    static Raised raised;
    return raised;
}

std::string ToastText(UINotice_Popup* toast) {
    engine::GameObject* label = toast->tObjLabel.get();
    auto* l = label ? label->GetComponent<engine::ui::UILabel>() : nullptr;
    return l ? l->text() : std::string();
}

void WatchToast() {
    if (!engine::render::Screenshots::active()) return;
    UINotice_Popup* toast = UINotice_Popup::GetInst();
    Raised& raised = LastRaised();
    if (!toast || !toast->gameObject()->activeInHierarchy() || toast->IsClosing()) {
        raised = {};
        return;
    }
    const std::string text = ToastText(toast);
    if (raised.toast == toast && toast->m_fTime_cur >= raised.time && text == raised.text) {
        raised.time = toast->m_fTime_cur;
        return;
    }
    raised = {toast, toast->m_fTime_cur, text, TopScreen()};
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
    // The labels' colours: the colour most of the text takes.
    for (engine::ui::UILabel* label : engine::Object::FindObjectsOfType<engine::ui::UILabel>()) {
        if (!label->enabled() || !label->gameObject()->activeInHierarchy() || label->text().empty()) continue;
        engine::Color colour = label->color();
        if (label->supportEncoding()) {
            size_t most = 0;
            for (const auto& run : engine::ui::UILabel::ParseSymbols(label->text(), label->color()))
                if (run.text.size() > most) most = run.text.size(), colour = run.color;
        }
        ScreenFacts::Ink ink{Renderer::PathOf(label->gameObject()), colour.r, colour.g, colour.b};
        if (label->effectStyle != engine::ui::UILabel::Effect::None) {
            ink.edged = true;
            ink.er = label->effectColor.r, ink.eg = label->effectColor.g, ink.eb = label->effectColor.b;
        }
        facts.inks.push_back(std::move(ink));
    }
    for (engine::ui::UIProgressBar* bar : engine::Object::FindObjectsOfType<engine::ui::UIProgressBar>()) {
        if (!bar->enabled() || !bar->gameObject()->activeInHierarchy()) continue;
        // A scroll view's bar shows only while its list scrolls.
        if (dynamic_cast<engine::ui::UIScrollBar*>(bar)) continue;
        ScreenFacts::Bar entry{Renderer::PathOf(bar->gameObject()), {}, {}};
        for (engine::ui::UIWidget* w : {bar->foregroundWidget.get(), bar->backgroundWidget.get()})
            if (w) entry.parts.push_back(Renderer::PathOf(w->gameObject()));
        engine::ui::UIWidget* face = bar->backgroundWidget.get()
                                         ? bar->backgroundWidget.get()
                                         : bar->gameObject()->GetComponent<engine::ui::UIWidget>();
        if (!face || !face->enabled() || face->finalAlpha() < LayoutCheck::kShownAlpha) continue;
        for (const engine::Transform* t = face->transform(); t; t = t->parent())
            if (t->gameObject()->GetComponent<engine::ui::UIPanel>()) {
                entry.screen = Renderer::PathOf(t->gameObject());
                break;
            }
        // Its box as the renderer places it: the camera of its layer, frame rows from the top.
        if (engine::Camera* cam = engine::ui::UITools::FindCameraForLayer(face->gameObject()->layer())) {
            double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
            for (const engine::Vector3& corner : face->worldCorners()) {
                const engine::Vector3 p = cam->WorldToScreenPoint(corner);
                const double fy = static_cast<double>(engine::Screen::height()) - p.y;
                x0 = std::min(x0, static_cast<double>(p.x)), x1 = std::max(x1, static_cast<double>(p.x));
                y0 = std::min(y0, fy), y1 = std::max(y1, fy);
            }
            if (std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1))
                entry.x = x0, entry.y = y0, entry.w = x1 - x0, entry.h = y1 - y0;
        }
        facts.bars.push_back(std::move(entry));
    }
    if (const UINotice_Popup* toast = UINotice_Popup::GetInst();
        toast && toast->gameObject()->activeInHierarchy() && !toast->IsClosing() &&
        LastRaised().toast == toast)
        facts.toasts.push_back({Renderer::PathOf(toast->gameObject()), LastRaised().over, TopScreen()});
    return facts;
}

}  // namespace

void InstallLayoutFacts() {
    LayoutCheck::SetFactsSource(&Gather);
    // Installed again with each start (a new runtime drops the callbacks of the old).
    static int64_t watching = 0;
    if (watching) engine::Runtime::RemoveFrameCallback(watching);
    watching = engine::Runtime::AddFrameCallback(engine::FrameStage::LateUpdate, &WatchToast);
    LayoutCheck::SetTextMissed([](std::string_view text) { return TextStore::Missed(text); });
}

}  // namespace ui_framework
