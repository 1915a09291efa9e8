// The summon result's suggestion popup: the product's suggested units, ranked, each row with its
// portrait, name, title and the product's comment; a row's tap opens the unit's detail over the
// summon screen. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/UnitDataBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "base/SocketJSONObject.h"
#include "state/SummonRecords.h"
#include "ui/framework/UIPopupBase.h"

namespace engine::ui {
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine::ui
class UIScrollView3;
class UIScrollView3Item;

class UIListItem_KnightSuggestion : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_KnightSuggestion";

    engine::Ref<engine::ui::UILabel> label_Rank, label_CharName, label_CharTitle, label_CharDesc;
    engine::Ref<engine::ui::UISprite> spr_RankBG;
    engine::Ref<engine::ui::UITexture> tex_CharIcon;
    std::optional<UnitMetaData> metaData;

    void SetInfo(const qoDB::GachaProductCommentData& commendData);
    void OnClick_CharInfo();
};

class UIUSuggestionPopup : public UIPopupBase<UIUSuggestionPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIUSuggestionPopup"};

    engine::Ref<UIScrollView3> svView;
    engine::Ref<engine::GameObject> grid;
    std::vector<std::shared_ptr<qoDB::GachaProductCommentData>> CommendList;

    // Opens the popup on the reply's comment array (nothing opens for an empty or bad one).
    static void Open(const SocketJSONObject::Ptr& comments);
    // Ranked by number, lowest first.
    void Initialize(std::vector<std::shared_ptr<qoDB::GachaProductCommentData>> list);
    void OnItemUpdate(UIScrollView3Item* item);
    void OnClick_Exit();
};
