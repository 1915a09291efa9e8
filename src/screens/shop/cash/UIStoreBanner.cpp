/*
 * Turns the banners of a shop reply into pages laid side by side under one centre object, and
 * shifts that object to bring a page into view. Init filters the reply into EventList, and
 * SetFirstEvent rebuilds pages, points and timer from that list. OnCenter then moves the page and
 * the point mark together. Init needs an active cash shop whose shops are already read, because it
 * asks that shop about a banner's target. A press leaves through btn_OnClick, either to a tab of
 * the open shop or to the lobby's navigation.
 */
#include "screens/shop/cash/UIStoreBanner.h"

#include <string>
#include <utility>

#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "enums/UiEnums.h"
#include "data/ReplayDownload.h"
#include "diagnostics/Debug.h"
#include "engine/Object.h"
#include "engine/Texture.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "core/NetUtil.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/shop/cash/UIStore_Cash.h"

using engine::GameObject;
using engine::ui::Build;
using TUI = EUtil::ItemAcquisitionTargetUI;
using TV = EUtil::ItemAcquisitionTargetValue;

namespace {

// Gives a field as text whatever its JSON type: a string yields its bare content, another value
// its printed form. A missing field yields empty text.
std::string TextField(const SocketJSONObject& o, std::string_view key) {
    if (!o.HasField(key)) return {};
    const auto v = o.GetField(key);
    if (!v) return {};
    return v->IsString() ? std::string(v->str()) : v->Print();
}

}  // namespace

std::optional<StoreBannerInfo> StoreBannerInfo::GetEventBannerInfo(const SocketJSONObject::Ptr& data) {
    if (!data || !data->IsObject()) return std::nullopt;
    const std::string ui = TextField(*data, "targetUi"), value = TextField(*data, "targetValue");
    const auto targetui = base::EnumParse<TUI>(ui);
    const auto targetvalue = base::EnumParse<TV>(value);
    if (!targetui || !targetvalue) {
        Debug::LogWarning("UIStoreBanner: banner " + TextField(*data, "seq") + " names an unknown target \"" + ui +
                          "\" / \"" + value + "\"; skipped");
        return std::nullopt;
    }
    StoreBannerInfo b;
    // id is what SetFirstEvent later compares with kDefaultId to choose between a download and a
    // named asset.
    b.id = b.seq = data->GetFieldInt("seq", 0);
    // The parts are joined as they are; nothing adds a separator between the country path and the
    // file name.
    b.banner = NetUtil::szCDNUrl + "event/" + NetUtil::GetCountryPath() + TextField(*data, "banner");
    b.targetui = *targetui;
    b.targetvalue = *targetvalue;
    return b;
}

StoreBannerInfo StoreBannerInfo::Default() {
    StoreBannerInfo b;
    b.id = kDefaultId;
    b.seq = 0;
    b.banner = "Img_CashRecommend_NoBanner" + CFunc::GetBannerLangName();
    b.targetui = TUI::Shop;
    b.targetvalue = TV::Gem;
    return b;
}

UIStoreBanner* UIStoreBanner::Make(GameObject* parent, int32_t maxPages) {
    GameObject* root = Build::Child(parent, "UIStoreBanner");
    root->set_layer(Build::kUILayer);
    auto* c = root->AddComponent<UIStoreBanner>();
    c->gEvent = root;
    c->sView = root->AddComponent<engine::ui::UIScrollView>();
    c->centerOnChild = Build::Child(root, "centerOnChild");
    GameObject* points = Build::At(Build::Child(root, "Points"), {0, -90, 0});
    constexpr UIEvent_Point::Look kPoints{"point_off", "point_on", 16, 24.0f, 3};
    for (int32_t k = 0; k < maxPages; ++k)
        c->Types.emplace_back(UIEvent_Point::Make(*points, "Type_" + std::to_string(k + 1), k + 1, kPoints));
    return c;
}

void UIStoreBanner::Init(const SocketJSONObject::Ptr& banners) {
    EventList.clear();
    // Without an active shop no target can be checked, so the reply's banners are passed over and
    // the default page is shown.
    UIStore_Cash* shop = UIStore_Cash::GetActive() ? UIStore_Cash::GetInst() : nullptr;
    if (banners && banners->IsArray() && shop) {
        for (const auto& b : banners->list()) {
            auto info = StoreBannerInfo::GetEventBannerInfo(b);
            if (info && shop->IsStoreOpen(info->targetvalue)) EventList.push_back(std::move(*info));
        }
    }
    // From here on the list holds at least one entry, so a page is built even for an empty reply.
    if (EventList.empty()) EventList.push_back(StoreBannerInfo::Default());
    SetupData();
}

void UIStoreBanner::SetupData() {
    Debug::Log("Event Count : " + std::to_string(EventList.size()), DLogType::Log);
    SetFirstEvent();
}

void UIStoreBanner::SetFirstEvent() {
    nSelectPoint = 0;
    isFirst = true;
    panels.clear();
    GameObject* center = centerOnChild.get();
    if (!center) return;
    // Walks from the last child down, so a removal cannot shift the indexes still to be visited.
    for (int32_t i = center->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::Destroy(center->transform()->GetChild(i)->gameObject());
    nTotalCnt = static_cast<int32_t>(EventList.size());
    ReplayDownload* download = engine::Object::FindObjectOfType<ReplayDownload>();
    engine::Ref<UIStoreBanner> self(this);
    for (int32_t i = 0; i < nTotalCnt; ++i) {
        const StoreBannerInfo& info = EventList[static_cast<size_t>(i)];
        GameObject* page = Build::At(Build::Child(center, std::to_string(i)), {kPageWidth * static_cast<float>(i), 0, 0});
        auto* row = page->AddComponent<UIListItem_Banner>();
        row->nID = info.id;
        row->seq = info.seq;
        row->targetUl = info.targetui;
        row->targetValue = info.targetvalue;
        auto* button = Build::Button(page, "btn_Banner", "", static_cast<int32_t>(kPageWidth), 200, 2);
        // The picture's depth, 3, puts it over the button's face at 2.
        row->uTex = Build::Texture(button->gameObject(), "uTex", static_cast<int32_t>(kPageWidth), 200, 3);
        if (info.id == StoreBannerInfo::kDefaultId) {
            auto tex = std::make_shared<engine::Texture>();
            tex->name = info.banner;
            row->uTex->mainTexture = tex;
        } else if (download) {
            // Kept under a name made from the whole address: a changed address is fetched anew.
            download->DownLoadPngHashed(info.banner, row->uTex);
        }
        // The handler holds references instead of raw pointers: a press that arrives after a
        // rebuild finds null and btn_OnClick returns.
        engine::Ref<UIListItem_Banner> pageRef(row);
        button->onClick.push_back({row, [self, pageRef] {
                                       if (UIStoreBanner* b = self.get()) b->btn_OnClick(pageRef.get());
                                   }});
        panels.emplace_back(row);
    }
    // The old timer must end before a new one starts, or two of them would turn the pages. The
    // emptied handle also tells OnEnable that none is running.
    if (timer_) StopCoroutine(timer_);
    timer_ = {};
    // A shop opened on another tab fills the hidden carousel: its pages turn once it shows.
    if (gameObject()->activeInHierarchy()) timer_ = StartCoroutine(Timer());
    SelectType = {};
    for (size_t k = 0; k < Types.size(); ++k) {
        // Three pages use index 2, the set named Type_3. A count above the number of sets selects
        // none, and OnCenter then leaves the page where it is.
        const bool used = static_cast<int32_t>(k) == nTotalCnt - 1;
        if (UIEvent_Point* set = Types[k].get()) set->gameObject()->SetActive(used);
        if (used) SelectType = Types[k];
    }
    // Has to follow the choice of SelectType, without which OnCenter returns at once.
    OnCenter(0);
}

// Page 2 stands at x = 1720, so the centre object moves to -1720 to show it.
void UIStoreBanner::OnCenter(int32_t index) {
    UIEvent_Point* points = SelectType.get();
    if (!points || index < 0 || index >= nTotalCnt) return;
    nSelectPoint = index;
    points->Select(index);
    if (GameObject* center = centerOnChild.get())
        center->transform()->set_localPosition({-kPageWidth * static_cast<float>(index), 0, 0});
}

// Ticks come at 1, 5 and 9 s. The first merely clears isFirst, the second shows page 1 and the
// third page 2.
engine::Routine UIStoreBanner::Timer() {
    co_await engine::WaitForSeconds{1.0};
    for (;;) {
        EvnetOnTimer();
        co_await engine::WaitForSeconds{4.0};
    }
}

void UIStoreBanner::EvnetOnTimer() {
    if (panels.empty()) return;
    // A tick during a drag is dropped, not delayed; the next chance to turn comes 4 s later.
    if (engine::ui::UIScrollView* view = sView.get(); view && view->isDragging()) return;
    if (isFirst) {
        isFirst = false;  // the first page stays 5 s
        return;
    }
    OnCenter(nSelectPoint + 1 < nTotalCnt ? nSelectPoint + 1 : 0);
}

// In an open shop the press switches its tab directly; elsewhere the lobby has to find the way to
// the target.
void UIStoreBanner::btn_OnClick(UIListItem_Banner* page) {
    if (!page) return;
    if (!UIStore_Cash::GetActive()) return LobbyNavigation::GoToItemAcquisition(page->targetUl, page->targetValue);
    UIStore_Cash::GetInst()->SelectCategory(page->targetValue);
}

bool UIStoreBanner::isFirstEventCheck(int32_t seq) const {
    for (const auto& e : EventList)
        if (e.seq == seq) return true;
    return false;
}

// Starts the timer that SetFirstEvent left out while the carousel was hidden. If isFirst was
// cleared earlier, the first turn comes after 1 s instead of 5.
void UIStoreBanner::OnEnable() {
    if (!timer_ && !panels.empty()) timer_ = StartCoroutine(Timer());
}

// Emptying the handle is what lets the next OnEnable start a new timer.
void UIStoreBanner::OnDisable() {
    if (timer_) StopCoroutine(timer_);
    timer_ = {};
}
