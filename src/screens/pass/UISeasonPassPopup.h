// The season pass: the running season's battle and royal tracks on two tabs, one row a level with
// its free reward (upper cell) and its paid reward (lower cell), the header with the level, the
// points and the bonus boxes past the last level, one level bought for gems, everything received
// at once, and the pass itself bought through the store's purchase road.
//
// The screen keeps no pass state of its own: every draw reads the season tables and the player's
// seasonPass record, and the pass replies redraw the open screen by name ("UISeasonPassPopup.*").
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "enums/ItemEnums.h"
#include "data/SeasonPassDataBase.h"
#include "engine/Ref.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UILabel.h"
#include "screens/pass/PassRewardCell.h"
#include "ui/widgets/RollingComponent.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class SeasonPass;
}

// Where a reward cell stands: the level is still ahead, it can be claimed, or it was received.
enum class PassRewardState : int32_t { Disable = 0, Enable = 1, AlreadyReward = 2 };

class UIListItem_PassItem_001 : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_PassItem_001";

    engine::Ref<engine::ui::UILabel> uLevel, topLabel, downLabel, middleCount;
    engine::Ref<engine::GameObject> gProgress, topNotice, topAlready, downNotice, downAlready, gLock_Cash, gMiddleItem;
    engine::Ref<engine::ui::UISprite> middleItemIcon;  // the gem of the level price
    // The bonus box of the track, on the row of its last regular level: the track goes on in
    // boxes past it.
    engine::Ref<engine::GameObject> btn_Box;
    engine::Ref<UIListItem_PassItem> topItem, downItem;  // the free and the paid reward
    // The glow of a level just reached by a purchase.
    engine::Ref<engine::GameObject> LevelupEffect;

    // levelUpRefresh lets the glow play on the row of the track's level.
    void Initialize(const SeasonPassLevelGroupData& row, int32_t index, int32_t lastLevel, bool levelUpRefresh = false);
    // After a purchase: index is the row's level, so the glow plays on the level now reached.
    void Refresh() { Initialize(PassLevelData, nLevel, LastIndex, true); }
    void ResetData() { Initialize(PassLevelData, nUIIndex, LastIndex); }
    void SelectItem_OnClick_Top();
    void SelectItem_OnClick_Down();
    // Claims the lowest bonus level above the last regular one, up to the track's level, whose
    // box was not received; nothing when every box reached was.
    void SelectItem_OnClickBox();
    // The gem price of one level, in the goods information.
    void OnClick_NextGem();
    // The bonus level the box button claims: the first level from maxLv + 1 to reached without a
    // received box on the track, -1 when none.
    static int32_t NextBoxLevel(const qoDB::SeasonPass& pass, int32_t passType, int32_t maxLv, int32_t reached);

    int32_t nLevel = -1, nUIIndex = -1, LastIndex = -1;
    PassRewardState topState = PassRewardState::Disable, downState = PassRewardState::Disable;
    SeasonPassLevelGroupData PassLevelData;
};

class UISeasonPassPopup : public UIPopupBase<UISeasonPassPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UISeasonPassPopup"};

    engine::Ref<engine::ui::UILabel> uLevel, uExp, uBoxCnt, uPassLabel, uGem, uGemCnt, uPassPriceLabel, uRemainTime;
    engine::Ref<engine::GameObject> sg_grid, ubtnPassBuy, ubtnPassBuy_Dis, ubtnReceiveAll, ubtnReceiveAll_Dis, ubtnLevelUp,
        ubtnLevelUpDis, gBoxNotice, gBattlePassNotice, gRoyalPassNotice;
    // The track's banner behind the title and its key beside the level.
    engine::Ref<engine::ui::UITexture> uBG;
    engine::Ref<engine::ui::UISprite> uKeySprite;
    // The points bar: within the level, or within the bonus box past the last level.
    engine::Ref<RollingSliders> slider_Exp;
    // The tip of the guild reward that comes with the pass product, and its button.
    engine::Ref<engine::GameObject> gBtn, gWordBalloon;

    // The track's highlighted paid rewards (levels of the season row's reward-image text), each
    // with its glow; a tap focuses the list on its level.
    static constexpr int32_t kRewardSlots = 4;
    engine::Ref<engine::GameObject> tReward[kRewardSlots], tEffect[kRewardSlots];

    // true opens the screen on a track (closing nothing else); false closes an open one.
    static void SetActive(bool active, EUtil::SeasonPassType type);

    // What the header shows of a track at a point count. Past the last regular level the
    // level is "Max", the points count within the current bonus box and boxes are those reached
    // but not opened.
    struct Header {
        std::string level;  // the level as a number text, or "Max"
        int64_t progress = 0, need = 0;
        int32_t boxes = 0;  // bonus boxes waiting
        bool max = false;
        int32_t nextGem = 0;  // price of one level, 0 at "Max"
        float fill = 0;       // of the points bar, 0 to 1
    };
    static std::optional<Header> HeaderOf(int32_t passType);
    // The state of one cell of a level from the reached level and the cell's received flag. A
    // paid cell of a track not bought is Enable too: only its claimable mark and its tap wait
    // for the purchase.
    static PassRewardState CellState(int32_t level, int32_t reached, bool received);
    // The purchase notice's text key: a warning inside the last minutes of the season.
    static std::string BuyTextKey(EUtil::SeasonPassType type, double minutesLeft, int32_t limitMinutes);

    void InitData();
    void InitRewardData(EUtil::SeasonPassType type);
    void SetType();
    void UpdateCurrency();
    void IsCheckAllReceiveBtn();
    void selectItemChange();
    void ReFreshItem();
    void SetTitleReward();
    void OnClick_RewardPosition(UIChildInfo* slot);
    // The list moved to show the row of that index (clamped to the rows), second under the row
    // before it.
    void FocusOn(int32_t index);
    int32_t Focused() const { return focused_; }
    // The level a highlight slot shows, -1 for a hidden slot.
    int32_t HighlightedLevel(int32_t slot) const;

    void OnClick_Exit();
    void OnClick_Toggle(engine::GameObject* toggle);
    void OnClick_AllGet();
    void OnClick_BoxGet();
    // What one bonus box holds: the box points and the first reward of the box's group.
    void OnClick_BoxInfo();
    void OnClick_OneLevelup();
    // The level purchase's confirmations: one level of the battle / royal track for gems. They
    // need no open pass screen: the reply redraws whatever is open.
    static void OnClick_BattleYes();
    static void OnClick_RoyalYes();
    void OnClick_DisOneLevelup();
    void OnClick_Buy();
    void OnClick_BuyDis() {}
    void OnClick_AllGetDis() {}
    void OnBuyPass();
    // The guild reward of the pass not bought yet (the battle pass first), in the word balloon.
    void OnClick_GuildGetInfo();

    EUtil::SeasonPassType bType = EUtil::SeasonPassType::battlePass;
    int32_t _curTabIndex = -1;
    std::optional<SeasonPassData> PassData;
    std::vector<SeasonPassLevelGroupData> SeansonPassLevelDatas;
    int32_t nLastIndex = -1;
    engine::Ref<UIListItem_PassItem_001> selectItem;
    const std::vector<engine::Ref<UIListItem_PassItem_001>>& Rows() const { return _rows; }
    int32_t Builds() const { return _builds; }

protected:
    void OnStartAfter() override;
    void OnDestroyAfter() override;

private:
    std::vector<engine::Ref<UIListItem_PassItem_001>> _rows;
    int32_t _builds = 0;
    int32_t focused_ = -1;
};

// The purchase notice of a pass: its text and a confirm that starts the purchase.
class UIBattlePassBuyPopup : public UIPopupBase<UIBattlePassBuyPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIBattlePassBuyPopup"};

    engine::Ref<engine::ui::UILabel> uDesc;
    std::string szRemainNoti;
    std::function<void()> callback_Yes;

    static void SetActive(bool active, const std::string& text, std::function<void()> confirm);
    void OnBtnClick(engine::GameObject* pressed);
    void OnClick_Exit();
    // The terms page, for a player who chose Korean; nothing for any other language.
    void OnClick_Warning();

protected:
    void OnStartAfter() override;
};
