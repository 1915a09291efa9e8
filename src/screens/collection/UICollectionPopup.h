// The collections: the left list holds the collections of the table with their progress, the
// right list the entries of the chosen one (a reward, a battle or a story), each with the units,
// spells or items it needs and one button. The screen opens from the "collection:info" reply
// with the cleared entries; a claim's reply marks exactly the entry it was sent for.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "data/CollectionDataBase.h"
#include "engine/Ref.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UIPopupBase.h"

class UIListItem_Item;
namespace qoDB {
class AlbumHistoryInfo;
}

struct CollectionEntryInfo {
    CollectionGroupData Data;
    std::vector<CollectionConditionGroupData> NeedItems;
    bool IsClear = false;
    bool AllHave = false;
};
struct CollectionItemInfo_L {
    CollectionData Data;
    std::vector<std::shared_ptr<CollectionEntryInfo>> Entries;
    bool Select = false;
    int32_t ClearCount() const;
    int32_t TotalCount() const { return static_cast<int32_t>(Entries.size()); }
    int32_t ClearAndNotRewardCount() const;  // available and not claimed
};

class UIListItem_Collection_R : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_Collection_R";
    engine::Ref<engine::ui::UILabel> label_Title;
    // The needed items (each with its level, dimmed while not owned) and the entry's rewards.
    engine::Ref<engine::ui::UIGrid> grid_Items1, grid_Items2;
    std::vector<engine::Ref<UIListItem_Item>> listItem_items;
    engine::Ref<engine::GameObject> btn_Receive, btn_ReceiveDis, btn_ReceiveComplete, btn_Battle, btn_BattleDis, btn_Story,
        btn_StoryDis, obj_Notice;
    std::shared_ptr<CollectionEntryInfo> entry;

    void Initialize(const std::shared_ptr<CollectionEntryInfo>& e);
    // The one button shown: "receive", "receiveDis", "complete", "battle", "battleDis", "story", "storyDis".
    std::string ShownButton() const;
    void OnClick_Receive();
    void OnClick_Story();
    void OnClick_Battle();
    void OnClick_Nothing() {}

private:
    void DrawItems(const CollectionEntryInfo& e);
};

class UICollectionPopup : public UIPopupBase<UICollectionPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICollectionPopup"};

    engine::Ref<engine::GameObject> grid_L, grid_R;

    // Builds the collections from the table and the cleared entries (group, seq); the entry
    // (groupId 0: none) chooses the collection shown first.
    static std::vector<std::shared_ptr<CollectionItemInfo_L>> BuildInfos(const std::vector<std::pair<int32_t, int32_t>>& cleared);
    void Initialize(const std::vector<std::pair<int32_t, int32_t>>& cleared, int32_t groupId, int32_t seq);
    void OnSelectLeftItem(const std::shared_ptr<CollectionItemInfo_L>& c);
    void OnClick_Left(engine::GameObject* pressed);
    // The reply of a claim: the entry it was sent for is cleared and redrawn.
    void ReInitialize(int32_t groupId, int32_t seq);
    // An album push: the entries waiting for an item it names count their items again and the
    // rows are redrawn, in the same order.
    void InfoUpdate(const std::vector<std::shared_ptr<qoDB::AlbumHistoryInfo>>& updates);
    // Sets the album push's receiver.
    static void WireHooks();
    void OnClick_Exit();

    std::vector<std::shared_ptr<CollectionItemInfo_L>> Infos;
    std::shared_ptr<CollectionItemInfo_L> SelectInfo;
    const std::vector<engine::Ref<UIListItem_Collection_R>>& Rows() const { return _rows; }
    int32_t Builds() const { return _builds; }

protected:
    void OnStartAfter() override;
    void OnDestroyAfter() override;

private:
    void DrawLeft();
    std::vector<engine::Ref<engine::GameObject>> _left;
    std::vector<engine::Ref<UIListItem_Collection_R>> _rows;
    int32_t _builds = 0;
};
