// UIProbabilityInfoPopup: the published chances of a draw (a summon pull, a box, a synthesis) or
// of the options equipment can roll, from the "info" table: results grouped by rarity from
// Legend down, each group under its title and total, two results to a row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/InfoDataBase.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

class UIListItem_Probability : public engine::MonoBehaviour {
public:
    enum class UIType : int32_t { Title = 0, List = 1 };
    // One result: a unit shows its portrait (and a piece mark), anything else its item icon in
    // its rarity's frame (and a piece mark, and a spell piece its symbol).
    struct Half {
        engine::Ref<engine::GameObject> obj;
        engine::Ref<engine::ui::UILabel> name, rate, num;
        engine::Ref<engine::GameObject> objChar, objCharPiece;
        engine::Ref<engine::ui::UITexture> texChar;
        engine::Ref<engine::GameObject> objItem, rarity, objItemPiece, objSymbol;
        engine::Ref<engine::ui::UITexture> texItemIcon, texSymbol;
    };
    UIType type = UIType::List;
    engine::Ref<engine::ui::UILabel> label_Grade, label_Rate;
    Half left, right;

    static UIListItem_Probability* Make(engine::GameObject* parent, UIType type);
    void SetTitleInfo(const std::string& title, const std::string& rate);
    void SetDefaultListInfo(const RatioInfoData& a, const RatioInfoData* b);
    void SetEquipOptionListInfo(const RatioInfoData& a, const RatioInfoData* b);
    static bool IsEquipOptionPercent(int32_t statType);
    // A result's shown name: the unit, spell or item name, "Txt_Probability_Piece" around it for pieces.
    static std::string ResultName(const RatioInfoData& r);
};

class UIProbabilityInfoPopup : public UIPopupBase<UIProbabilityInfoPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIProbabilityInfoPopup"};
    enum class ProbabilityInfoType : int32_t { Default = 0, EquipOption = 1 };

    engine::Ref<engine::ui::UIGrid> table;
    std::vector<RatioInfoData> RatioInfoDatas;
    ProbabilityInfoType pInfoType = ProbabilityInfoType::Default;
    int32_t ratioInfo = 0;
    std::vector<engine::Ref<UIListItem_Probability>> rows;

    // CFunc.ProbabilityPopupOpen: opens the popup for a display id.
    static void Open(int32_t ratioInfo, ProbabilityInfoType type);
    void Initialize(int32_t id, ProbabilityInfoType type);
    void OnClick_Exit();
    void OnDisableAfter() override { RatioInfoDatas.clear(); }

    // The rarity a result is grouped under.
    static EUtil::Rarity RarityOf(const RatioInfoData& r);

private:
    void SetDefault();
    void SetEquipOption();
};
