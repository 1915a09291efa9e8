#include "screens/shop/summon/UIGacha.h"

#include <string>
#include <utility>

#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "net/SocketRequests.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/summon/UISummonPopup.h"
#include "state/LobbyEvents.h"
#include "ui/framework/EscapeSender.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildGacha(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 120);
    auto* p = root.AddComponent<UIGacha>();
    Build::Collider(Build::Sprite(root, "BG", "gacha_bg", 4000, 4000, 0));
    p->label_Title = Build::At(Build::Label(root, "label_Title", "", 28, 600), {0, 300, 0});
    p->gridCards = Build::At(Build::Grid(root, "gridCards", 150, 130, 5), {-300, 180, 0});
    p->btn_Next = Build::Button(root, "btn_Next", "", p, &UIGacha::OnClick_Next, 1280, 720, 1)->gameObject();
    p->btn_Skip = Build::At(Build::Button(root, "btn_Skip", "Skip", p, &UIGacha::OnClick_SkipAll, 160, 60, 6), {540, 300, 0})
                      ->gameObject();
    p->btn_Receive = Build::At(Build::Button(root, "btn_Receive", "OK", p, &UIGacha::OnClick_Receive, 240, 80, 6), {0, -280, 0})
                         ->gameObject();
    p->btn_Receive->SetActive(false);
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGacha, BuildGacha);

std::vector<UIGacha::Card> UIGacha::ReadCards(const SocketJSONObject::Ptr& list) {
    std::vector<Card> out;
    if (!list || !list->IsArray()) return out;
    for (const auto& e : list->list()) {
        if (!e || !e->IsObject()) continue;
        Card c;
        c.itemType = e->GetFieldInt("itemType", 0);
        c.itemId = e->GetFieldInt("itemId", 0);
        c.amount = static_cast<int64_t>(e->GetFieldInt("freeAmount", 0)) + e->GetFieldInt("paidAmount", 0);
        out.push_back(c);
    }
    return out;
}

void UIGacha::Play(std::vector<Card> drawn, int32_t kind, std::weak_ptr<CustomEvent> step) {
    // The summon screen waits hidden until the presentation ends.
    if (UISummonPopup* screen = UISummonPopup::GetInst()) screen->gameObject()->SetActive(false);
    UILobbyEventPopupBase::SetActive(true, std::move(step));
    UIGacha* p = GetInst();
    if (!p) return;
    p->cards = std::move(drawn);
    p->kind = kind;
    p->revealed = 0;
    p->resultShown = false;
    ShopUi::SetLabel(p->label_Title, std::to_string(p->cards.size()));
    if (p->cards.empty()) return p->ShowResult();
    p->Reveal(0);
}

void UIGacha::Reveal(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(cards.size()) || !gridCards.get()) return;
    const Card& c = cards[static_cast<size_t>(index)];
    cells.emplace_back(ShopUi::ItemCell(gridCards->gameObject(), "Card_" + std::to_string(index), c.itemType, c.itemId, c.amount));
    revealed = index + 1;
    gridCards->Reposition();
}

void UIGacha::OnClick_Next() {
    if (resultShown) return;
    if (revealed < static_cast<int32_t>(cards.size())) Reveal(revealed);
    if (revealed >= static_cast<int32_t>(cards.size())) ShowResult();
}

void UIGacha::OnClick_SkipAll() {
    while (revealed < static_cast<int32_t>(cards.size())) Reveal(revealed);
    ShowResult();
}

void UIGacha::ShowResult() {
    resultShown = true;
    engine::Show(btn_Skip, false);
    engine::Show(btn_Next, false);
    engine::Show(btn_Receive, true);
}

void UIGacha::OnClick_Receive() {
    Close();
}

void UIGacha::OnDestroyAfter() {
    if (UISummonPopup* screen = UISummonPopup::GetInst()) {
        screen->gameObject()->SetActive(true);
        screen->SetSummonCurrency();
        screen->SetPremiumComPlay();
    }
}

void UIGacha::WireHooks() {
    auto& h = SocketRequestHooks::Get();
    h.gachaPendingEvent = []() -> std::shared_ptr<CustomEvent> { return IsInst() ? GetInst()->ev : nullptr; };
    h.setGachaPendingEvent = [](std::shared_ptr<CustomEvent> step) {
        if (IsInst()) GetInst()->ev = std::move(step);
    };
}

TOV_CONTENT_SCREEN("UIGacha", [] { return UIGacha::GetActive(); });
TOV_CONTENT_CALL("UIGacha.Close", [](const SocketJSONObject::Ptr&) {
    if (UIGacha::IsInst()) UIGacha::SetActive(false);
});

// ---- the lobby steps that play it ----

void GachaPlayEvent::Show() {
    CustomEvent::Show();
    UIGacha::Play(UIGacha::ReadCards(cards), kind, weak_from_this());
    if (!UIGacha::IsInst()) End();  // no presentation could be made
}

void GetUnitEvent::Show() {
    CustomEvent::Show();
    UIGacha::Play({UIGacha::Card{2, unitId, count}}, 0, weak_from_this());
    if (!UIGacha::IsInst()) End();
}

void GetSkillEvent::Show() {
    CustomEvent::Show();
    UIGacha::Play({UIGacha::Card{3, skillId, 1}}, 1, weak_from_this());
    if (!UIGacha::IsInst()) End();
}
