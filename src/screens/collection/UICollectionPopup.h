// The collections: the left list holds the collections of the table with their progress, the
// right list the entries of the chosen one (a reward, a battle or a story), each with the units,
// spells or items it needs and one button. The screen opens from the "collection:info" reply
// with the cleared entries; a claim's reply marks exactly the entry it was sent for.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "data/CollectionDataBase.h"
#include "engine/Ref.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "state/ItemInfo.h"
#include "ui/framework/UIPopupBase.h"

class UIListItem_Item;
namespace qoDB {
class AlbumHistoryInfo;
}

// One entry of a collection: its needed items as the album holds them now.
struct CollectionItemInfo_R {
    bool Select = false;
    int32_t GroupID = 0;
    int32_t Seq = 0;
    bool IsClear = false;
    CollectionGroupData Data;
    std::vector<CollectionConditionGroupData> ConditionDatas;
    std::vector<std::shared_ptr<qoDB::ItemInfo>> NeedItems;  // one per condition row, same order
    bool AllHave = false;
    int32_t LeftID = 0;  // the ID of its collection

    CollectionItemInfo_R(const CollectionData& left, const CollectionGroupData& data,
                         const std::vector<std::pair<int32_t, int32_t>>& cleared);
    // Counts the needed items against the album again.
    void UpdateItemInfo();
    std::optional<CollectionConditionGroupData> GetConditionData(EUtil::ItemType type, int32_t id) const;
    // Whether an album push names a needed item not owned yet (equipment by its original id).
    bool IsNeedItem(const std::vector<std::shared_ptr<qoDB::AlbumHistoryInfo>>& updates) const;
};
struct CollectionItemInfo_L {
    bool Select = false;
    std::vector<std::shared_ptr<CollectionItemInfo_R>> Infos;  // available entries first, table order kept
    CollectionData Data;
    CollectionItemInfo_L(const CollectionData& data, const std::vector<std::pair<int32_t, int32_t>>& cleared);
    bool AllClear() const { return ClearCount() >= TotalCount(); }
    int32_t ClearCount() const;
    int32_t TotalCount() const { return static_cast<int32_t>(Infos.size()); }
    int32_t ClearAndNotRewardCount() const;  // available and not claimed
};

// A collection of the left list: its banner, title and progress, its red dot while an entry
// waits to be claimed, the selection mark and the completed mark. A tap shows the collection.
class UIListItem_Collection_L : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_Collection_L";
    engine::Ref<engine::GameObject> obj_Notice, obj_Select, obj_Complete;
    engine::Ref<engine::ui::UISlider> slider_Complete;
    engine::Ref<engine::ui::UILabel> label_Complete, label_Title;
    engine::Ref<engine::ui::UITexture> tex_Bg;

    const std::shared_ptr<CollectionItemInfo_L>& Info() const { return info; }
    void Initialize(const std::shared_ptr<CollectionItemInfo_L>& collection);
    // The selection mark from the collection's Select, or as given.
    void SetSelect();
    void SetSelect(bool select);
    // The row's tap is its own (it shows the collection); this handler has nothing to add.
    void OnClick_Enter() {}
    // Shows this collection on the open screen.
    void OnClick_Row();

private:
    std::shared_ptr<CollectionItemInfo_L> info;
};

class UIListItem_Collection_R : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_Collection_R";
    // The background of the entry's kind (reward, battle, story), one shown.
    engine::Ref<engine::GameObject> obj_BgReward, obj_BgBattle, obj_BgStory;
    engine::Ref<engine::ui::UILabel> label_Title;
    // The needed items (each with its level, dimmed while not owned) and the entry's rewards.
    engine::Ref<engine::ui::UIGrid> grid_Items1, grid_Items2;
    std::vector<engine::Ref<UIListItem_Item>> listItem_items;
    engine::Ref<engine::GameObject> btn_Receive, btn_ReceiveDis, btn_ReceiveComplete, btn_Battle, btn_BattleDis, btn_Story,
        btn_StoryDis, obj_Notice;
    std::shared_ptr<CollectionItemInfo_R> entry;

    void Initialize(const std::shared_ptr<CollectionItemInfo_R>& e);
    // The one button shown: "receive", "receiveDis", "complete", "battle", "battleDis", "story", "storyDis".
    std::string ShownButton() const;
    void OnClick_Receive();
    void OnClick_Story();
    void OnClick_Battle();
    // An entry not available yet, or a reward already received: nothing to do.
    void OnClick_ReceiveDis() {}
    void OnClick_ReceiveComplete() {}
    void OnClick_BattleDis() {}
    void OnClick_StoryDis() {}

private:
    void DrawItems(const CollectionItemInfo_R& e);
};

class UICollectionPopup : public UIPopupBase<UICollectionPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICollectionPopup"};

    engine::Ref<engine::GameObject> grid_L, grid_R;
    engine::Ref<engine::ui::UIScrollView> sv_R;  // the entries' list

    // Builds the collections from the table and the cleared entries (group, seq); the entry
    // (groupId 0: none) chooses the collection shown first.
    static std::vector<std::shared_ptr<CollectionItemInfo_L>> BuildInfos(const std::vector<std::pair<int32_t, int32_t>>& cleared);
    void Initialize(const std::vector<std::pair<int32_t, int32_t>>& cleared, int32_t groupId, int32_t seq);
    void OnSelectLeftItem(const std::shared_ptr<CollectionItemInfo_L>& c);
    // Draws the collection row of the index / the entry row of the index of the shown collection.
    void OnLItemUpdate(engine::GameObject* row, int32_t index);
    void OnRItemUpdate(UIListItem_Collection_R* row, int32_t index);
    // The tutorial's targets: the row of the shown collection, the first entry row of the group
    // and the entry row the list holds first.
    engine::GameObject* GetSelectCollection_L() const;
    UIListItem_Collection_R* GetSelectCollection_R(int32_t groupId) const;
    UIListItem_Collection_R* GetSelectCollection_R_First() const;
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
    std::vector<engine::Ref<UIListItem_Collection_L>> _left;
    std::vector<engine::Ref<UIListItem_Collection_R>> _rows;
    int32_t _builds = 0;
};
