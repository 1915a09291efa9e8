// The word exchange: an exchange shop whose currencies are letters. Each exchange of the season
// is a word laid out as letter tiles (its "spacing": "o" a letter, "x" a gap), greyed where the
// player lacks the letter; completing a word buys its rewards, one at a time. A season with a
// leftover-letters row adds a last row that converts every letter left into a consolation
// reward. The letters popup lists every letter the season uses with the number held.
//
// The panel (102) is found by the events screen through its class; the exchange replies refresh
// it (ExChangeRefresh). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/events/EventPanels.h"
#include "state/EventRecords.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/framework/UIScrollView3.h"

class UIListItem_Item;

struct ExchangeData;

namespace WordExchange {
// A letter of the season: its display order (the currency row's seq, -1 without one), its
// currency id and the number held.
struct NumData {
    int32_t Seq = -1, NeedId = 0, Amount = 0;
};
// Every letter any word of the record needs, once, ordered by Seq (ties in word order).
// The letter entry of a currency id, or none.
std::optional<NumData> GetNumData(const std::vector<NumData>& list, int32_t id);
std::vector<NumData> Letters(const qoDB::CollectEventShopInfo& shop);
// The need of a letter in a word: the sum over the word's cost entries of that letter.
int32_t NeedOf(const ExchangeData& word, int32_t letter);
// Affordable: every letter held at least at its need.
bool Affordable(const ExchangeData& word, const qoDB::EventCoinList& coins);
// The tiles of a spacing: true a letter, false a gap; other characters give nothing.
std::vector<bool> Tiles(const std::string& spacing);
}  // namespace WordExchange

class UIListItem_Alphabet : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UISprite> uSprite;
    engine::Color falseColor{0.5f, 0.5f, 0.5f, 1}, trueColor{1, 1, 1, 1};
    bool grey = false;
    void IsGrayScale(bool isGrey);
};

// A letter of the collected-letters popup: its sprite, greyed while none is held, and the count.
class UIListItem_CollectionItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_CollectionItem";
    engine::Ref<engine::ui::UISprite> uSprite;
    engine::Ref<engine::ui::UILabel> uNum;
    engine::Color falseColor{0.5f, 0.5f, 0.5f, 1}, trueColor{1, 1, 1, 1};
    void Initialize(const WordExchange::NumData& data);
};

// A letter of the leftover-letters popup, drawn as in the collected-letters popup.
class UIListItem_RemainWord : public UIListItem_CollectionItem {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_RemainWord";
};

class UIListItem_CollectionEvent_03 : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_CollectionEvent_03";
    engine::Ref<engine::GameObject> gAlphabets, gRemainAll, gVip, uGrid, btn_Change, btn_ChangeDis, btn_ChangeColplete;
    engine::Ref<engine::ui::UILabel> uChangeText;
    engine::Ref<engine::ui::UIGrid> uGridReward;  // the word's reward icons, without names
    std::shared_ptr<qoDB::CollectEventShopInfo> eShopInfo;
    std::shared_ptr<qoDB::UserCollectExchangeShopInfo> uInfo;
    std::vector<engine::Ref<UIListItem_Alphabet>> al_List;
    std::function<void(UIListItem_CollectionEvent_03*)> onButton;
    int32_t gaps = 0;  // blank tiles laid out

    void Initialize(const std::shared_ptr<qoDB::CollectEventShopInfo>& shop, const std::shared_ptr<qoDB::UserCollectExchangeShopInfo>& info);
    void InitializeRemain(const std::shared_ptr<qoDB::CollectEventShopInfo>& shop,
                          const std::shared_ptr<qoDB::UserCollectExchangeShopInfo>& info);
    void UpdateData();
    void SetAlphabet();
    void SetRemainData();
    void OnClick_Change();
};

class UIListItem_EventPackage_Type102 : public UIListItem_EventPackage {
public:
    engine::Ref<engine::GameObject> uGrid;
    engine::Ref<UIScrollView3> uView;  // the words; its rows live under uGrid
    engine::Ref<engine::ui::UITexture> uBG;  // the season's background picture
    int32_t seasonId = 0;
    int32_t SelectIndex = 0;

    void Initialize(const std::shared_ptr<qoDB::EventInfo>& info) override;
    using UIListItem_EventPackage::Initialize;
    void RefreshData();
    void SetData() {}
    void OnClick_GetInfo();
    void SelectReceive_OnClick(UIListItem_CollectionEvent_03* row);
    void SelectRemain_OnClick(UIListItem_CollectionEvent_03* row);
    // Sort keys as the exchange shop's: 1 limited and affordable, 2 limited and short, 3 unlimited,
    // 4 sold out.
    static int32_t SortKey(const ExchangeData& word, int32_t buyCount, const qoDB::EventCoinList& coins);
    const std::vector<std::shared_ptr<qoDB::UserCollectExchangeShopInfo>>& Shown() const { return mCurrentInfoList; }
    // The list's rows that show an entry, by the entry's place in Shown().
    std::vector<UIListItem_CollectionEvent_03*> Rows() const;

protected:
    void OnDestroy() override;

private:
    void FindShopEvent(int32_t season);
    // Writes each word's sort key.
    void GetShopEventGetCheck();
    void SettingScrollView();
    // At the end of the frame: the list filled and scrolled to SelectIndex.
    engine::Routine SettingScrollViewDetail();
    void OnItemUpdate(UIScrollView3Item* item);
    std::shared_ptr<qoDB::CollectEventShopInfo> eShopInfo;
    std::vector<std::shared_ptr<qoDB::UserCollectExchangeShopInfo>> mCurrentInfoList;
    engine::Coroutine detail_;  // the fill still waiting for the frame's end
};

// The letters of the season with the number held.
class UICollectWordPopup : public UIPopupBase<UICollectWordPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICollectWordPopup"};
    engine::Ref<engine::GameObject> uGrid;
    std::vector<WordExchange::NumData> numList;
    std::vector<engine::Ref<UIListItem_CollectionItem>> rows;

    void InitSetting(const std::shared_ptr<qoDB::CollectEventShopInfo>& shop);
    void OnClick_Info();
    void OnClick_Exit();

protected:
    void OnStartAfter() override;
};

// Every letter left converted at once into the season's consolation reward.
class UIChangeRemainWordPopup : public UIPopupBase<UIChangeRemainWordPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIChangeRemainWordPopup"};
    engine::Ref<engine::GameObject> uGrid, trReward;
    engine::Ref<engine::ui::UILabel> label_Count;
    engine::Ref<UIListItem_Item> rewardIcon;  // under trReward, while the season has a reward
    std::vector<WordExchange::NumData> numList;
    std::vector<engine::Ref<UIListItem_RemainWord>> rows;
    std::shared_ptr<qoDB::CollectEventShopInfo> eShopInfo;
    int64_t rewardAmount = 0;

    void Initialize(const std::shared_ptr<qoDB::CollectEventShopInfo>& shop);
    void OnClick_ChangeAll();
    void OnClick_Exit();
};
