// UIGacha: the summon presentation and its result. Drawn cards are turned one by one (a tap turns
// the next; skip turns them all), then the result shows every card and its receive button,
// which ends the presentation: the summon screen shows again and its premium gauge fills. A
// presentation started by a lobby step ends that step when it closes.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "screens/lobby/UILobbyEventPopupBase.h"

class UIGacha : public UILobbyEventPopupBase<UIGacha> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGacha"};

    struct Card {
        int32_t itemType = 0, itemId = 0;
        int64_t amount = 0;
    };
    std::vector<Card> cards;
    int32_t kind = 0;        // 0 units, 1 spells
    int32_t revealed = 0;    // cards turned so far
    bool resultShown = false;
    engine::Ref<engine::ui::UIGrid> gridCards;
    engine::Ref<engine::GameObject> btn_Skip, btn_Next, btn_Receive;
    engine::Ref<engine::ui::UILabel> label_Title;
    std::vector<engine::Ref<engine::GameObject>> cells;
    // The lobby step a condition offer raised by this summon joins (its scene kind).
    std::shared_ptr<CustomEvent> ev;

    // The socket layer's summon-offer hooks (the pending step of the play view).
    static void WireHooks();

    // The drawn cards of a summon reply ("itemType", "itemId", "freeAmount" + "paidAmount").
    static std::vector<Card> ReadCards(const SocketJSONObject::Ptr& list);
    static void Play(std::vector<Card> cards, int32_t kind, std::weak_ptr<CustomEvent> step);

    void OnClick_Next();
    void OnClick_SkipAll();
    void OnClick_Receive();
    void OnDestroyAfter() override;

private:
    void Reveal(int32_t index);
    void ShowResult();
};
