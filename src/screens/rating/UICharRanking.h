// The community screens about units: the usage ranking (units ranked by how often players use
// them in a content, with their usage rate) and a unit's rating board (its ranks in the
// contents, the average stars, the player's own rating, and a paged board of comments that can
// be liked). Both are opened by server replies and updated in place by later ones. Other
// players' names and texts are shown literally. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "enums/BattleClientEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "base/SocketJSONObject.h"
#include "state/Unitinfo.h"
#include "ui/framework/UIPopupBase.h"

namespace engine::ui {
class UILabel;
class UISprite;
class UITexture;
class UIInput;
class UIButton;
class UIScrollView;
}  // namespace engine::ui

namespace CharRankingTexts {
// "Icon_Rank_01".."Icon_Rank_03" for the medals, "Icon_Rank_04" past them.
std::string RankSprite(int32_t rank);
// A usage rate as "12.50%".
std::string Rate(double rate);
// "(3.50)".
std::string Average(double average);
// The hour of the day in UTC+9, from the UTC time given.
int32_t UpdateHour(const base::DateTime& utcNow);
// A content line's rank: the rank, or "-" below 1.
std::string RankValue(int32_t rank);
}  // namespace CharRankingTexts

// One content button of the usage ranking, or one content line of the rating board.
struct CharRankMode {
    EUtil::BattleSlotMode battleSlotMode = EUtil::BattleSlotMode::MainStory;
    int32_t isDay = 0;  // 1: the world raid's morning, 2: its afternoon
};

// A content line of the rating board: the content's picture and name, and the unit's rank there.
class UIListItem_CharRankSubList : public engine::MonoBehaviour {
public:
    EUtil::BattleSlotMode battleSlotMode = EUtil::BattleSlotMode::MainStory;
    int32_t isDay = 0;
    engine::Ref<engine::ui::UITexture> uModeTexture;
    engine::Ref<engine::ui::UILabel> uMode, uRank;

    // The content's picture and name; the rank reads "-" until SetRank.
    void Init(const CharRankMode& mode);
    // The rank, or "-" below 1.
    void SetRank(int32_t rank);
};

class UIListItem_CharRanking : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> uRank, uName, uDesc, uBattleRate;
    engine::Ref<engine::ui::UISprite> uRankSprite;
    engine::Ref<engine::ui::UITexture> uPortraitTex;
    int32_t UnitId = 0;

    void Init(const qoDB::UnitCharRanking& record);
};

class UIListItem_CharMarkData : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> uUserLevel, uUserName, uBoard, uLikeCount, uLikeCountDis;
    engine::Ref<engine::GameObject> uLikeBtn, uLikeBtnDis;
    int32_t MyLike = 0;
    int32_t BoardId = 0;

    void Init(const qoDB::UnitCharRankingDetail::UnitBoardData& post);
    void SetLikeNum(int32_t likeNum, int32_t myLike);
    void OnClick_Like();
    void OnClick_UnLike();
};

class UICharRanking : public UIPopupBase<UICharRanking> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICharRanking"};

    std::vector<CharRankMode> modeList;
    std::vector<engine::Ref<engine::GameObject>> modeSelect;
    engine::Ref<engine::GameObject> gNoRankListItem, rankGrid;
    engine::Ref<engine::ui::UILabel> uRemainTime;

    using UIPopupBase<UICharRanking>::SetActive;
    static void SetActive(bool bActive, const SocketJSONObject::Ptr& data);
    void InitData(const SocketJSONObject::Ptr& data);
    void ReInitData(const SocketJSONObject::Ptr& data);
    void OnClick_Mode(int32_t index);
    void OnClick_Unit(int32_t unitId);
    // The world ranking's battle-power list, from its first page.
    void OnClick_UnitDetail();
    void OnCloseClick();

    const std::vector<qoDB::UnitCharRanking>& UnitList() const { return unitList; }
    const std::vector<UIListItem_CharRanking*>& Rows() const { return rows_; }

protected:
    void OnStartAfter() override;
    void OnDestroyAfter() override;

private:
    std::vector<qoDB::UnitCharRanking> unitList;
    std::vector<UIListItem_CharRanking*> rows_;
    int32_t selectedMode_ = 0;
};

class UICharMarkingPopup : public UIPopupBase<UICharMarkingPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICharMarkingPopup"};
    static constexpr int32_t kStars = 5;
    static constexpr float kPostHeight = 90.0f;

    engine::Ref<engine::ui::UITexture> uPortraitTex, uJobTypeTex;
    engine::Ref<engine::ui::UISprite> uGradeIcon;
    engine::Ref<engine::ui::UILabel> uName, uGradeLabel, uJobTypeLabel, uAverageLabel, uCountLabel, uToggleLabel;
    std::vector<engine::Ref<UIListItem_CharRankSubList>> rankLines;
    engine::Ref<engine::ui::UIButton> uEvaluationStarBtn;
    std::vector<engine::Ref<engine::ui::UIButton>> uMyStarBtns;
    std::vector<engine::Ref<engine::GameObject>> gActiveMyStars;
    engine::Ref<engine::GameObject> gNoBoardListItem, boardGrid, uEvaluationBoardBtn, uEvaluationBoardDisBtn, uToggle;
    engine::Ref<engine::ui::UIScrollView> uBoardScrollView;
    engine::Ref<engine::ui::UIInput> uEvaluationBoardInput;

    static void Open(const SocketJSONObject::Ptr& data);
    void InitData(const qoDB::UnitCharRankingDetail& detail);
    void ReInitData(const qoDB::UnitCharRankingDetail& detail);
    void SetStarAverage(int32_t myStar, float average, int32_t count);
    void SetLikeCount(int32_t boardId, int32_t likeNum, int32_t myLike);
    void Refresh();
    void OnDragFinish();
    void OnClickStar(int32_t index);
    void OnClickEvaluationStar();
    void OnClickEvaluationBoard();
    void OnValueChangeBoard();
    void OnClick_Toggle(int32_t index);
    void OnClick_OpenToggle();
    void OnCloseClick();

    int32_t UnitId() const { return detail_ ? detail_->unitId : 0; }
    int32_t StarCount() const { return starCount; }
    int32_t Page() const { return page; }
    bool IsLoading() const { return isLoading; }
    bool IsLastIndex() const { return isLastIndex; }
    // The rating is given: the star buttons do nothing and the rate button is off.
    bool IsStarLocked() const;
    const std::vector<UIListItem_CharMarkData*>& Posts() const { return posts_; }
    // The back key closes the board as its close button does.
    bool EscapeCloseEvent() override;

protected:
    void OnStartAfter() override;

private:
    void DrawHeader();
    void DrawStar(int32_t index);
    void SetStarButtons(int32_t myStar);
    void DrawPosts(const std::vector<qoDB::UnitCharRankingDetail::UnitBoardData>& posts, bool rebuild);
    void SetBoardButtons();
    void SetToggleLabel();

    std::shared_ptr<qoDB::UnitCharRankingDetail> detail_;
    int32_t order = 1;
    int32_t page = 1;
    int32_t starCount = 0;
    bool isLoading = false;
    bool isLastIndex = false;
    std::vector<UIListItem_CharMarkData*> posts_;
};
