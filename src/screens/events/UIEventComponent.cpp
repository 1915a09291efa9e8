/*
 * Builds the lobby's two banner carousels from templates and keeps them turning, clickable and
 * marked by dots. Start hands over to SetupData, which sorts the table's banner records into two
 * lists; SetEvent then makes the rows, picks the dot row and installs the centring callback. Drags
 * and timed turns both end in CenterOn, which stores the front index that the next turn counts
 * from. One shared slot holds the live component, and the static calls work through it.
 */
#include "screens/events/UIEventComponent.h"
#include "screens/events/EventOpeners.h"

#include "data/ReplayDownload.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "state/EventRecords.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/widgets/UICenterOnChildEx.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// A function-local static is built on first use, so no call can meet it before its construction.
engine::Ref<UIEventComponent>& Live() {
    static engine::Ref<UIEventComponent> inst;
    return inst;
}

constexpr const char* kComponentTemplate = "ui/UIEventComponent";
constexpr int32_t kW = UIEventComponent::kBannerWidth, kH = UIEventComponent::kBannerHeight;
// A release this far from where the drag began pages to the neighbouring banner.
constexpr float kPageDrag = 40.0f;

// SetEvent finds the button again by the name "btn_Banner" and puts the click on it, so the name
// must stay the same in both places.
void BuildBannerRow(GameObject& root) {
    root.set_layer(engine::ui::Build::kUILayer);
    auto* b = LobbyUi::RowRoot<UIListItem_Banner>(root);
    auto* button = Build::Button(root, "btn_Banner", "", kW, kH, 2);
    // A drag that starts on a banner moves its carousel.
    button->gameObject()->AddComponent<engine::ui::UIDragScrollView>();
    b->uTex = Build::Texture(button->gameObject(), "uTex", kW, kH, 3);
}

// Fills the carousel's references as it builds. SetEvent later relies on them: the grid as the
// rows' parent, the center for the callback and Types for the dots.
void BuildCarousel(GameObject& root, const char* name, engine::Vector3 at, int32_t depth, UIEventComponent::Carousel& c) {
    GameObject* g = Build::Child(root, name);
    g->transform()->set_localPosition(at);
    c.gEvent = g;
    // One banner wide: a drag slides the neighbours in, the clip hides the rest. Over the lobby
    // HUD's panel (10), under every popup.
    c.sView = Build::ScrollView(g, "sView", kW, kH, engine::ui::UIScrollView::Movement::Horizontal, depth);
    c.sView->momentumAmount = 0.0f;  // a release pages one banner at a time, never flings past several
    c.grid = Build::Grid(c.sView->gameObject(), "centerOnChild", kW, kH)->gameObject();
    c.center = c.grid->AddComponent<UICenterOnChild>();
    c.center->set_nextPageThreshold(kPageDrag);
    constexpr UIEvent_Point::Look kDots{"Dot_Off", "Dot_On", 12, 18.0f, 4};
    for (int32_t k = 0; k < UIEventComponent::kDotVariants; ++k) {
        UIEvent_Point* row = UIEvent_Point::Make(*g, "Type_" + std::to_string(k + 1), k + 1, kDots);
        // Half the banner height is 55, so -66 puts the dots 11 units under the banner's lower
        // edge.
        row->transform()->set_localPosition({0, -66, 0});
        c.Types.emplace_back(row);
    }
}

void BuildComponent(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* p = root.AddComponent<UIEventComponent>();
    // The carousels lie 160 apart. The first one's dots fall at 140 - 66 = 74, clear of the second
    // one's upper edge at -20 + 55 = 35.
    BuildCarousel(root, "gEvent1", {470, 140, 0}, 12, p->first);
    BuildCarousel(root, "gEvent2", {470, -20, 0}, 13, p->second);
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(UIEventComponent, kComponentTemplate, BuildComponent);
TOV_UI_BUILTIN_TEMPLATE(ListItem_Banner, UIEventComponent::kBannerTemplate, BuildBannerRow);

UIEventComponent* UIEventComponent::GetInst() {
    return Live().get();
}

// Returns null when the template can't be instantiated, so callers must check. Without a UI root
// the object is made with no parent.
UIEventComponent* UIEventComponent::Inst() {
    if (UIEventComponent* c = Live().get()) return c;
    engine::Transform* parent = UI::UIChild.get() ? UI::UIChild->transform() : nullptr;
    GameObject* go = engine::Templates::Instantiate(kComponentTemplate, parent);
    if (!go) return nullptr;
    go->set_name("UIEventComponent");
    go->transform()->set_localPosition({0, 0, 0});
    Live() = go->GetComponent<UIEventComponent>();
    return Live().get();
}

// Switching off destroys the component instead of hiding it, so switching on again builds a new
// one whose Start reads the banner table afresh.
void UIEventComponent::SetActive(bool on) {
    if (on) {
        Inst();
        return;
    }
    if (UIEventComponent* c = Live().get()) {
        c->gameObject()->SetActive(false);
        engine::Object::Destroy(c->gameObject());
        // Emptied here without waiting for OnDestroy, so an Inst call straight afterwards makes a
        // new component and doesn't return the dying one.
        Live() = {};
    }
}

void UIEventComponent::SetEnable(bool on) {
    if (UIEventComponent* c = Live().get()) c->set_enabled(on);
}

void UIEventComponent::Awake() {
    Live() = this;
}

// An enabled component is the one the lobby finds.
void UIEventComponent::OnEnable() {
    Live() = this;
}

// Without the tables nothing is built, and this class doesn't try again by itself: SetupData has
// to be called once they are there.
void UIEventComponent::Start() {
    if (RPro::LT()) SetupData();
}

void UIEventComponent::OnDestroy() {
    if (!timer_.done()) StopCoroutine(timer_);
    // A newer component may already have taken the slot, so only the one still registered clears
    // it.
    if (Live().get() == this) Live() = {};
}

void UIEventComponent::SetupData() {
    first.list.clear();
    second.list.clear();
    const qoTables* t = RPro::LT();
    // One arm is a temporary, so the expression yields a copy of the list, and the const reference
    // keeps that copy alive to the end of the method.
    const auto& banners = t ? t->_EventBanner : qoTables::List<qoDB::EventIBannerInfo>{};
    if (banners.empty()) {
        LobbyUi::Show(first.gEvent, false);
        LobbyUi::Show(second.gEvent, false);
        return;
    }
    // The first record's id makes the first carousel; every other id goes to the second.
    const int32_t firstId = banners.front() ? banners.front()->Id : 0;
    // For ids 7, 7, 9, 7, 12 the first list gets the three 7s and the second gets 9 and 12, each
    // in table order. Null records are skipped.
    for (const auto& b : banners)
        if (b) (b->Id == firstId ? first.list : second.list).push_back(b);
    Debug::Log("Event1 Count : " + std::to_string(first.list.size()), DLogType::Log);
    SetFirstEvent();
    if (!second.list.empty()) {
        Debug::Log("Event2 Count : " + std::to_string(second.list.size()), DLogType::Log);
        SetSecondEvent();
    } else {
        LobbyUi::Show(second.gEvent, false);
    }
}

void UIEventComponent::SetFirstEvent() {
    SetEvent(first, true);
}

void UIEventComponent::SetSecondEvent() {
    SetEvent(second, false);
}

// Rebuilds one carousel from its list: old rows out, new rows in, grid laid out, dot row chosen,
// and last the first banner marked as in front. The marking needs panels and SelectType, so it
// must come after both.
void UIEventComponent::SetEvent(Carousel& c, bool isFirstCarousel) {
    c.nSelectPoint = 0;
    Util::UI::DestoryChildren(c.grid.get() ? c.grid->transform() : nullptr);
    c.panels.clear();
    c.nTotalCnt = static_cast<int32_t>(c.list.size());
    ReplayDownload* download = engine::Object::FindObjectOfType<ReplayDownload>();
    for (size_t i = 0; i < c.list.size(); ++i) {
        const auto& rec = *c.list[i];
        GameObject* go = engine::Templates::Instantiate(kBannerTemplate, c.grid->transform());
        auto* b = go ? go->GetComponent<UIListItem_Banner>() : nullptr;
        if (!b) break;
        go->SetActive(true);
        // The name is the row's place in the list, from "0" up.
        go->set_name(std::to_string(i));
        b->nID = rec.Id;
        b->seq = rec.seq;
        b->targetUl = rec.targetui;
        b->targetValue = rec.targetvalue;
        // Kept under a hash of the whole address: two banners named alike never share a picture.
        if (download && b->uTex.get()) download->DownLoadPngHashed(rec.banner, b->uTex);
        if (auto* button = go->transform()->Find("btn_Banner")->gameObject()->GetComponent<engine::ui::UIButton>()) {
            button->onClick.clear();
            GameObject* pressed = go;
            // The two handlers differ: the first carousel's click asks the content lock before it
            // navigates.
            if (isFirstCarousel)
                button->onClick.push_back({this, [this, pressed] { btn_OnClick1(pressed); }});
            else
                button->onClick.push_back({this, [this, pressed] { btn_OnClick2(pressed); }});
        }
        c.panels.emplace_back(b);
    }
    // Laid out once, after the rows are all in place.
    if (auto* grid = c.grid.get() ? c.grid->GetComponent<engine::ui::UIGrid>() : nullptr) grid->Reposition();
    if (isFirstCarousel) {
        // The old routine is stopped before a new one starts; two at once would turn the carousel
        // twice as often.
        if (!timer_.done()) StopCoroutine(timer_);
        timer_ = StartCoroutine(TurnRoutine());
    }
    c.SelectType = {};
    for (size_t k = 0; k < c.Types.size(); ++k) {
        // Three banners light up Types[2], the row with three dots. No banners, or more than
        // kDotVariants, match no row, and SelectType stays empty.
        const bool mine = c.nTotalCnt >= 1 && static_cast<int32_t>(k) == c.nTotalCnt - 1;
        if (UIEvent_Point* row = c.Types[k].get()) row->gameObject()->SetActive(mine);
        if (mine) c.SelectType = c.Types[k];
    }
    // The callback is stored in the center object, so it holds a reference and checks it on each
    // call instead of trusting a bare pointer.
    engine::Ref<UIEventComponent> self(this);
    if (UICenterOnChild* center = c.center.get())
        center->onCenter = [self, isFirstCarousel](GameObject* centered) {
            if (UIEventComponent* p = self.get()) isFirstCarousel ? p->OnCenter1(centered) : p->OnCenter2(centered);
        };
    // The dots of the first banner at once; the grid's own first centring agrees.
    GameObject* front = c.panels.empty() || !c.panels.front() ? nullptr : c.panels.front()->gameObject();
    if (isFirstCarousel)
        OnCenter1(front);
    else
        OnCenter2(front);
}

void UIEventComponent::OnCenter1(GameObject* centered) {
    CenterOn(first, centered);
}

void UIEventComponent::OnCenter2(GameObject* centered) {
    CenterOn(second, centered);
}

// An object that is not among the panels, null included, counts as index 0. With no dot row chosen
// the method returns before it stores the index.
void UIEventComponent::CenterOn(Carousel& c, GameObject* centered) {
    int32_t index = 0;
    for (size_t i = 0; i < c.panels.size(); ++i)
        if (c.panels[i] && c.panels[i]->gameObject() == centered) index = static_cast<int32_t>(i);
    UIEvent_Point* points = c.SelectType.get();
    if (!points) return;
    c.nSelectPoint = index;
    points->Select(index);
}

// Does nothing for an empty carousel or during a drag. The first tick that gets past this check
// only clears isFirst, which keeps the opening banner in front for one more interval.
void UIEventComponent::EvnetOnTimer1() {
    if (first.nTotalCnt < 1 || (first.sView.get() && first.sView->isDragging())) return;
    if (first.isFirst) {
        first.isFirst = false;
        return;
    }
    int32_t next = first.nSelectPoint + 1;
    // With three banners, index 2 goes to 3, which wraps to 0.
    if (next >= first.nTotalCnt) next = 0;
    first.nSelectPoint = next;
    GameObject* target = first.panels[static_cast<size_t>(next)] ? first.panels[static_cast<size_t>(next)]->gameObject() : nullptr;
    // Sprung into view as a drag's release does; the grid then calls OnCenter1.
    UICenterOnChild* center = first.center.get();
    // Without a scroll view to move, only the dots follow the turn.
    if (center && center->mScrollView.get() && target)
        center->CenterOn(target->transform());
    else
        OnCenter1(target);
}

// Ticks at 1 second and then every 4. As the first tick is normally spent on isFirst, the first
// turn comes about 5 seconds after the start. The loop has no end of its own; SetEvent and
// OnDestroy stop it.
engine::Routine UIEventComponent::TurnRoutine() {
    co_await engine::WaitForSeconds{1.0};
    while (true) {
        EvnetOnTimer1();
        co_await engine::WaitForSeconds{4.0};
    }
}

void UIEventComponent::btn_OnClick1(GameObject* pressed) {
    auto* b = pressed ? pressed->GetComponent<UIListItem_Banner>() : nullptr;
    if (!b) return;
    // While the banner content is locked, the press shows the lock's message and leads nowhere.
    if (!ContentLocks::IsContentOpen(EUtil::UserContents::Banner)) {
        ContentLocks::ShowContentsLock(EUtil::UserContents::Banner);
        return;
    }
    LobbyNavigation::GoToItemAcquisition(b->targetUl, b->targetValue);
}

void UIEventComponent::btn_OnClick2(GameObject* pressed) {
    auto* b = pressed ? pressed->GetComponent<UIListItem_Banner>() : nullptr;
    if (b) LobbyNavigation::GoToItemAcquisition(b->targetUl, b->targetValue);
}

void SetEventBannersActive(bool on) { UIEventComponent::SetActive(on); }
