// UIStoreConditionPackagePopup: one condition offer, opened by its lobby step in the lobby. It
// shows the offer's banner (fetched from the content server and kept on the device), the
// package's contents, the time left, the purchases left, the price and its label, and buys the package with game currency
// ("shop:buy") or money (the in-app road), or goes to a shop tab for a shortcut offer. Its
// not-today box hides the offer for the rest of the day. Closing it ends its lobby step.
//
// The socket layer calls "UIStoreConditionPackagePopup.RecvPackageBuy" by name after a
// purchase; the receiver is in the source file. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/lobby/UILobbyEventPopupBase.h"

namespace qoDB {
class ConditionPopupInfo;
}
struct ConditionPopupData;

class UIStoreConditionPackagePopup : public UILobbyEventPopupBase<UIStoreConditionPackagePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIStoreConditionPackagePopup"};

    std::shared_ptr<qoDB::ConditionPopupInfo> _data;
    std::shared_ptr<ConditionPopupData> _row;  // the table row of the offer; none: the popup only closes
    bool _noShowToday = false;
    engine::Ref<engine::ui::UITexture> uBanner;
    engine::Ref<engine::ui::UILabel> uPrice, uRemainTime, uBuyLimitNum, uName;
    engine::Ref<engine::ui::UISprite> uPriceIcon;  // the price's currency; hidden for money or a shortcut
    engine::Ref<engine::ui::UIGrid> uGrid;         // the package's contents, from its product's rewards
    engine::Ref<engine::GameObject> gSoldOut, gTodayCheck, gTodayMark, gBtn, gWordBalloon, gLabelTL, gNew, gLast,
        gLastChance;

    // Opens the popup for the offer and ties it to the step that opened it.
    static void InitUI(std::shared_ptr<qoDB::ConditionPopupInfo> data, std::weak_ptr<CustomEvent> step);
    void Initialize(std::shared_ptr<qoDB::ConditionPopupInfo> data);

    // The banner's address on the content server.
    static std::string BannerAddress(const std::string& banner);
    // "Txt_Shop_Buy_Count" with the purchases left and allowed.
    static std::string BuyLimitText(int32_t bought, int32_t total);

    void RecvPackageBuy(int32_t buyCount);
    void OnClick_Buy();
    void OnBuy();
    void OnClick_Exit();
    void OnClick_CheckDayView();
    void OnClick_GuildGetInfo();
    void OnClick_RefundTerms();

private:
    void SetDataInfo();
    void SetBuyCount();
    void SetContents();
    bool IsShortcut() const;
};
