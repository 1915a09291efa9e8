/*
 * Builds and runs two popups: a usage ranking of units per battle content, and the board of one
 * unit, with its ranks, star rating and posts. Build functions lay out the widgets and store them
 * in the popup's fields, which the draw methods then fill. A click only sends a request; the reply
 * comes back through the content calls registered at the end, which parse it and redraw. The board
 * tells a fresh list from a further page by the reply's page number. Both popups pause the lobby
 * battle, so closing the board must check whether the ranking is still open beneath it.
 */
#include "screens/rating/UICharRanking.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "net/BattleContentRequests.h"
#include "net/CharRankingRequests.h"
#include "net/ContentRequests.h"
#include "screens/lobby/ContentBanners.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "state/UnitFormulas.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using Mode = EUtil::BattleSlotMode;

namespace {

// The board's depth is above the ranking's because it opens over it. Each popup's scroll view
// takes its own depth plus 1, and the board's order list plus 2, so a new value here must leave
// room for those.
constexpr int32_t kRankingDepth = 640;
constexpr int32_t kMarkingDepth = 660;

void RatingToast(const char* key) {
    UINotice_Popup::SetActive(true, qoLocalization::Get(key));
}

// May give null, so each caller tests the result before sending. Without a socket a click sends
// nothing, though local state such as the chosen mode or order may already have changed.
SocketManager* RatingSocket() {
    return LobbyNavigation::Socket();
}

// Destroys at once rather than at the end of the frame, so that the grid's Reposition later in the
// same call does not lay out the old rows among the new. It counts down from the last child
// because each removal shifts the indices of the children behind it.
void RatingClearRows(GameObject* parent) {
    if (!parent) return;
    for (int32_t i = parent->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(parent->transform()->GetChild(i)->gameObject());
}

// The contents the ranking offers; the board shows a line for each.
std::vector<CharRankMode> RatingModes() {
    // The order here is the order on screen, and the ranking's mode buttons pass their index into
    // this list. The world raid appears twice under one battleSlotMode, so only isDay (1 or 2)
    // tells the two apart; the other contents use 0.
    return {{Mode::MainStory, 0}, {Mode::DailyDungeon, 0}, {Mode::InfinityTower, 0}, {Mode::Colloseum, 0},
            {Mode::WorldRaid, 1}, {Mode::WorldRaid, 2}};
}

// isDay is tested first because both raid entries share a battleSlotMode and could not be told
// apart by it. {WorldRaid, 2} gives "WorldRaid_Night", while {MainStory, 0} falls through to the
// lookup by mode. ModeName follows the same order.
std::string ModeTexture(const CharRankMode& m) {
    if (m.isDay == 1) return "WorldRaid";
    if (m.isDay == 2) return "WorldRaid_Night";
    return LobbyNavigation::ContentsTextureName(m.battleSlotMode);
}

std::string ModeName(const CharRankMode& m) {
    if (m.isDay == 1) return qoLocalization::Get("Txt_Title_World_Raid_Morning");
    if (m.isDay == 2) return qoLocalization::Get("Txt_Title_World_Raid_Afternoon");
    return LobbyNavigation::GetContentsName(m.battleSlotMode);
}

}  // namespace

// Keeps the mode and day as the key by which DrawHeader later finds this line's rank. Until then
// the rank reads "-", since SetRank(0) goes through RankValue.
void UIListItem_CharRankSubList::Init(const CharRankMode& mode) {
    battleSlotMode = mode.battleSlotMode;
    isDay = mode.isDay;
    if (engine::ui::UITexture* t = uModeTexture.get()) t->mainTexture = UI::LoadTexture("image", ModeTexture(mode));
    engine::ui::SetText(uMode, ModeName(mode));
    SetRank(0);
}

void UIListItem_CharRankSubList::SetRank(int32_t rank) {
    engine::ui::SetText(uRank, qoLocalization::Format("Txt_Rank_Reward_Rank", CharRankingTexts::RankValue(rank)));
}

namespace {

engine::ui::UILabel* RatingLabel(GameObject* parent, const std::string& name, engine::Vector3 at, int32_t size = 18) {
    return Build::At(Build::Label(parent, name, "", size), at);
}

// Builds the ranking's fixed parts. The rows are not made here: InitData makes them under rankGrid
// with each reply.
void BuildRanking(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UICharRanking>(root, kRankingDepth);
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 1280, 720, 0));
    Build::At(Build::Button(root, "btn_Close", "X", p, &UICharRanking::OnCloseClick, 50, 50, 3), {600, 320, 0});
    Build::At(Build::Button(root, "btn_UnitDetail", qoLocalization::Get("Txt_Ranking"), p,
                            &UICharRanking::OnClick_UnitDetail, 160, 50, 3),
              {480, 320, 0});
    // modeList and modeSelect are filled in step, one entry for each button, so one index serves
    // for the button, its highlight and the mode that is requested.
    p->modeList = RatingModes();
    for (size_t i = 0; i < p->modeList.size(); ++i) {
        const CharRankMode& m = p->modeList[i];
        // Buttons step down by 70 from y 220, so the sixth, at index 5, sits at 220 - 350 = -130.
        auto* b = Build::At(Build::Button(root, "Mode_" + std::to_string(i), ModeName(m), 200, 60, 3),
                            {-500, 220 - 70.0f * static_cast<float>(i), 0});
        Build::Texture(b->gameObject(), "uModeTexture", 60, 60, 4)->mainTexture = UI::LoadTexture("image", ModeTexture(m));
        p->modeSelect.push_back(Hidden(Build::Child(b->gameObject(), "gSelect")));
        // The lambda captures a copy of the index, because the loop variable is gone by the time
        // the button is clicked.
        const int32_t index = static_cast<int32_t>(i);
        b->onClick.clear();
        b->onClick.push_back({p, [p, index] { p->OnClick_Mode(index); }});
    }
    p->uRemainTime = RatingLabel(&root, "uRemainTime", {300, 280, 0});
    p->gNoRankListItem = Hidden(Build::Label(root, "gNoRankListItem", qoLocalization::Get("Txt_No_List"), 20)->gameObject());
    auto* sv = Build::At(Build::ScrollView(root, "uRankScrollView", 800, 520, engine::ui::UIScrollView::Movement::Vertical, kRankingDepth + 1), {150, -40, 0});
    p->rankGrid = Build::At(Build::Grid(sv->gameObject(), "grid", 780, 90, 1), {0, 210, 0})->gameObject();
}

// Makes an empty row; UIListItem_CharRanking::Init fills it. The click is bound to the popup with
// the unit's id, so the row needs no link back to its owner.
UIListItem_CharRanking* MakeRankRow(GameObject* parent, UICharRanking* owner, int32_t unitId) {
    GameObject* root = Build::Child(parent, std::to_string(unitId));
    auto* row = LobbyUi::RowRoot<UIListItem_CharRanking>(*root);
    // The row's frame under its texts.
    auto* b = Build::Button(root, "btn_Unit", "", 760, 84, -1);
    // The button's own sprite serves as the row's frame, so the whole 760 by 84 area takes the
    // click. Its depth of -1 keeps it behind the row's texts and pictures.
    if (auto* frame = b->GetComponent<engine::ui::UISprite>()) frame->set_spriteName("Frame_Empty");
    b->onClick.push_back({owner, [owner, unitId] { owner->OnClick_Unit(unitId); }});
    row->uRank = LobbyUi::OverArt(RatingLabel(root, "uRank", {-340, 0, 0}));  // over its medal
    row->uRankSprite = Build::At(Build::Sprite(root, "uRankSprite", "", 50, 50, 2), {-340, 0, 0});
    row->uPortraitTex = Build::At(Build::Texture(root, "uPortraitTex", 70, 70, 2), {-260, 0, 0});
    row->uName = RatingLabel(root, "uName", {-100, 15, 0});
    row->uDesc = RatingLabel(root, "uDesc", {-100, -15, 0}, 14);
    // Over the frame's olive art, where plain white falls just short of reading.
    row->uBattleRate = Build::OverPicture(RatingLabel(root, "uBattleRate", {300, 0, 0}));
    return row;
}

// Builds the board's fixed parts and one rank line for each content. Posts are made later by
// DrawPosts, and the star buttons get their click handlers from SetStarButtons, since those depend
// on whether the player has rated the unit.
void BuildMarking(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UICharMarkingPopup>(root, kMarkingDepth);
    // Over a unit's detail (8) the back key closes the board first; a zoom (10) ranks higher.
    root.AddComponent<EscapeReceiver>()->nDepth = 9;
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 1280, 720, 0));
    Build::At(Build::Button(root, "btn_Close", "X", p, &UICharMarkingPopup::OnCloseClick, 50, 50, 3), {600, 320, 0});
    p->uPortraitTex = Build::At(Build::Texture(root, "uPortraitTex", 120, 120, 2), {-500, 240, 0});
    p->uName = RatingLabel(&root, "uName", {-360, 270, 0}, 22);
    p->uGradeIcon = Build::At(Build::Sprite(root, "uGradeIcon", "", 40, 40, 2), {-400, 230, 0});
    p->uGradeLabel = RatingLabel(&root, "uGradeLabel", {-340, 230, 0});
    p->uJobTypeTex = Build::At(Build::Texture(root, "uJobTypeTex", 40, 40, 2), {-400, 190, 0});
    p->uJobTypeLabel = RatingLabel(&root, "uJobTypeLabel", {-340, 190, 0});
    const std::vector<CharRankMode> modes = RatingModes();
    for (size_t i = 0; i < modes.size(); ++i) {
        GameObject* line = Build::At(Build::Child(root, "RankLine_" + std::to_string(i))->transform(),
                                     {-500, 100 - 50.0f * static_cast<float>(i), 0})
                               ->gameObject();
        auto* sub = line->AddComponent<UIListItem_CharRankSubList>();
        sub->uModeTexture = Build::Texture(line, "uModeTexture", 40, 40, 2);
        // The content's name clear of its picture, the longest ("World Raid (Night)") included.
        sub->uMode = RatingLabel(line, "uMode", {115, 0, 0});
        sub->uRank = RatingLabel(line, "uRank", {250, 0, 0});
        sub->Init(modes[i]);
        p->rankLines.emplace_back(sub);
    }
    // The five stars end short of the rate button at their right.
    GameObject* stars = Build::At(Build::Child(root, "stars")->transform(), {160, 250, 0})->gameObject();
    for (int32_t i = 0; i < UICharMarkingPopup::kStars; ++i) {
        // Objects are named from 1 but indexed from 0: "Star_1" is index 0 in uMyStarBtns and
        // gActiveMyStars, the base that DrawStar and OnClickStar count from.
        auto* b = Build::At(Build::Button(stars, "Star_" + std::to_string(i + 1), "", 50, 50, 3),
                            {60.0f * static_cast<float>(i), 0, 0});
        if (auto* unlit = b->GetComponent<engine::ui::UISprite>()) unlit->set_spriteName("Icon_Star_Dis");
        p->uMyStarBtns.push_back(b);
        // The lit star is a hidden child laid over the unlit one, so DrawStar only has to show or
        // hide it.
        p->gActiveMyStars.push_back(Hidden(Build::Sprite(b->gameObject(), "on", "Icon_Star", 40, 40, 4)->gameObject()));
    }
    p->uEvaluationStarBtn = Build::At(Build::Button(root, "btn_Star", qoLocalization::Get("Txt_Evaluation"), p,
                                                    &UICharMarkingPopup::OnClickEvaluationStar, 160, 56, 3),
                                      {520, 250, 0});
    p->uAverageLabel = RatingLabel(&root, "uAverageLabel", {200, 200, 0});
    p->uCountLabel = RatingLabel(&root, "uCountLabel", {380, 200, 0});
    p->uToggle = Build::At(Build::Button(root, "uToggle", "", p, &UICharMarkingPopup::OnClick_OpenToggle, 180, 50, 3),
                           {-60, 140, 0})
                     ->gameObject();
    p->uToggleLabel = RatingLabel(p->uToggle.get(), "uToggleLabel", {0, 0, 0});
    GameObject* orders = Hidden(Build::At(Build::Child(p->uToggle.get(), "toggleSet")->transform(), {0, -60, 0})
                                    ->gameObject());
    // The open list drops over the posts: its own panel above the posts' scroll view.
    Build::Panel(*orders, kMarkingDepth + 2);
    // The button index is the value sent as the order: 0 asks for the new posts, 1 for the best.
    // SetToggleLabel uses the same mapping, so the two must change together.
    for (int32_t i = 0; i < 2; ++i) {
        auto* b = Build::At(Build::Button(orders, "Order_" + std::to_string(i),
                                          qoLocalization::Get(i == 1 ? "Txt_Board_Best " : "Txt_Board_New"), 180, 50, 4),
                            {0, -50.0f * static_cast<float>(i), 0});
        b->onClick.push_back({p, [p, i] { p->OnClick_Toggle(i); }});
    }
    p->gNoBoardListItem = Hidden(Build::Label(root, "gNoBoardListItem", qoLocalization::Get("Txt_No_List"), 20)->gameObject());
    p->uBoardScrollView = Build::At(Build::ScrollView(root, "uBoardScrollView", 760, 360, engine::ui::UIScrollView::Movement::Vertical, kMarkingDepth + 1), {250, -80, 0});
    // The cell height is kPostHeight, which OnDragFinish also uses to work out where the list
    // ends. Changing the height in one place only would make paging start too early or too late.
    p->boardGrid = Build::At(Build::Grid(p->uBoardScrollView->gameObject(), "grid", 740, UICharMarkingPopup::kPostHeight, 1),
                             {0, 130, 0})
                       ->gameObject();
    // The end of a drag is what triggers the loading of further posts.
    p->uBoardScrollView->onDragFinished.push_back({p, &UICharMarkingPopup::OnDragFinish});
    p->uEvaluationBoardInput = Build::At(Build::Input(root, "uEvaluationBoardInput", 600, 56, 3), {150, -300, 0});
    p->uEvaluationBoardInput->onChange.push_back({p, &UICharMarkingPopup::OnValueChangeBoard});
    // The field shows where the post is typed.
    if (auto* field = p->uEvaluationBoardInput->gameObject()->GetComponent<engine::ui::UISprite>()) field->set_spriteName("popup_window");
    // The enabled button and its disabled picture share one spot, and SetBoardButtons shows one of
    // them at a time. The enabled one starts hidden because the input starts empty.
    p->uEvaluationBoardBtn = Hidden(Build::At(Build::Button(root, "btn_Post", qoLocalization::Get("Txt_Register"), p,
                                                            &UICharMarkingPopup::OnClickEvaluationBoard, 140, 56, 3),
                                              {540, -300, 0})
                                        ->gameObject());
    p->uEvaluationBoardDisBtn =
        Build::At(Build::Sprite(root, "btn_PostDis", "Btn_Disable", 140, 56, 3), {540, -300, 0})->gameObject();
    // The disabled look says what it would do, as the enabled button does.
    Build::Label(p->uEvaluationBoardDisBtn.get(), "Label", qoLocalization::Get("Txt_Register"), 20)->set_depth(4);
}

UIListItem_CharMarkData* MakePostRow(GameObject* parent, int32_t boardId) {
    GameObject* root = Build::Child(parent, "Post_" + std::to_string(boardId));
    auto* row = LobbyUi::RowRoot<UIListItem_CharMarkData>(*root);
    row->uUserLevel = RatingLabel(root, "uUserLevel", {-320, 20, 0}, 14);
    row->uUserName = RatingLabel(root, "uUserName", {-200, 20, 0}, 16);
    row->uBoard = RatingLabel(root, "uBoard", {-50, -15, 0}, 16);
    // The two like buttons lie on the same spot and stand for the two states. uLikeBtn shows while
    // the player likes the post, so its click withdraws the like; uLikeBtnDis shows while the
    // player does not, so its click gives one.
    row->uLikeBtn = Build::At(Build::Button(root, "uLikeBtn", "", row, &UIListItem_CharMarkData::OnClick_UnLike, 50, 40, 2),
                              {320, 0, 0})
                        ->gameObject();
    // Each like button says what its count is: "Like" over the number.
    row->uLikeCount = RatingLabel(row->uLikeBtn.get(), "uLikeCount", {0, -7, 0}, 14);
    RatingLabel(row->uLikeBtn.get(), "uLikeCaption", {0, 10, 0}, 10)->set_text("Like");
    row->uLikeBtnDis = Build::At(Build::Button(root, "uLikeBtnDis", "", row, &UIListItem_CharMarkData::OnClick_Like, 50,
                                               40, 2),
                                 {320, 0, 0})
                           ->gameObject();
    row->uLikeCountDis = RatingLabel(row->uLikeBtnDis.get(), "uLikeCountDis", {0, -7, 0}, 14);
    RatingLabel(row->uLikeBtnDis.get(), "uLikeCaption", {0, 10, 0}, 10)->set_text("Like");
    return row;
}

}  // namespace

// Ties each popup class to the function that builds its widgets.
TOV_UI_POPUP_TEMPLATE(UICharRanking, BuildRanking);
TOV_UI_POPUP_TEMPLATE(UICharMarkingPopup, BuildMarking);

// ---- texts --------------------------------------------------------------------------------------

namespace CharRankingTexts {

// Ranks 1 to 3 have a medal each; any other value, 0 and negatives included, gets the fourth
// picture. Rank 2 gives "Icon_Rank_02" and rank 17 gives "Icon_Rank_04".
std::string RankSprite(int32_t rank) {
    return rank >= 1 && rank <= 3 ? "Icon_Rank_0" + std::to_string(rank) : std::string("Icon_Rank_04");
}

std::string Rate(double rate) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f%%", rate);
    return buf;
}

// Two decimals in brackets, as shown beside the stars: 4.5 becomes "(4.50)".
std::string Average(double average) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f)", average);
    return buf;
}

// The hour at UTC+9, from 0 to 23. The shift can cross midnight: 20:30 UTC is 05:30 on the next
// day there, so the result is 5.
int32_t UpdateHour(const base::DateTime& utcNow) {
    return utcNow.AddHours(9).Hour();
}

// Ranks start at 1, so 0 or less means no rank and shows as a dash.
std::string RankValue(int32_t rank) {
    return rank < 1 ? std::string("-") : std::to_string(rank);
}

}  // namespace CharRankingTexts

// ---- rows ---------------------------------------------------------------------------------------

void UIListItem_CharRanking::Init(const qoDB::UnitCharRanking& record) {
    UnitId = record.unitId;
    engine::ui::SetText(uRank, std::to_string(record.rank));
    if (engine::ui::UISprite* s = uRankSprite.get()) s->set_spriteName(CharRankingTexts::RankSprite(record.rank));
    UnitIconWidgets::SetPortraitIcon(uPortraitTex.get(), record.unitId, false);
    const auto row = UnitDataBase::GetUnitMetaData(record.unitId);
    // A unit without metadata keeps its rank, medal and click, while its name, description and
    // rate stay blank as they were built.
    if (!row) return;
    engine::ui::SetText(uName, qoLocalization::Get(row->NameID));
    engine::ui::SetText(uDesc, qoLocalization::Get(row->DescID));
    engine::ui::SetText(uBattleRate, CharRankingTexts::Rate(record.rate));
}

// BoardId identifies the post in the like requests and is what SetLikeCount matches rows on, so it
// must be set before the row can be clicked or updated.
void UIListItem_CharMarkData::Init(const qoDB::UnitCharRankingDetail::UnitBoardData& post) {
    MyLike = post.myLike;
    BoardId = post.id;
    engine::ui::SetText(uUserLevel, qoLocalization::Format("Dat_Lv", post.userLevel));
    // Other players write these: shown as written, never read as mark-up.
    engine::ui::SetText(uUserName, engine::ui::UILabel::EscapeSymbols(post.userName));
    engine::ui::SetText(uBoard, engine::ui::UILabel::EscapeSymbols(post.boardText));
    SetLikeNum(post.likeNum, post.myLike);
}

// Sets both counts, since either button may be the visible one, then picks the button from myLike.
// Only 1 and 0 are meaningful here: any other value would hide both buttons.
void UIListItem_CharMarkData::SetLikeNum(int32_t likeNum, int32_t myLike) {
    MyLike = myLike;
    engine::ui::SetText(uLikeCount, CFunc::T(likeNum));
    engine::ui::SetText(uLikeCountDis, CFunc::T(likeNum));
    engine::Show(uLikeBtn, MyLike == 1);
    engine::Show(uLikeBtnDis, MyLike == 0);
}

// Only sends the request. The count and the button change when SetLikeNum is called with new
// values, not on the click itself.
void UIListItem_CharMarkData::OnClick_Like() {
    if (SocketManager* s = RatingSocket()) CharRankingRequests::SendCharRankingLike(*s, BoardId);
}

void UIListItem_CharMarkData::OnClick_UnLike() {
    if (SocketManager* s = RatingSocket()) CharRankingRequests::SendCharRankingUnLike(*s, BoardId);
}

// ---- the usage ranking --------------------------------------------------------------------------

void UICharRanking::SetActive(bool bActive, const SocketJSONObject::Ptr& data) {
    // Hiding ignores the data. When showing, the popup is activated before GetInst is asked for
    // it, and the data is filled in only if there is an instance.
    if (!bActive) return SetActive(false);
    SetActive(true);
    if (UICharRanking* p = GetInst()) p->InitData(data);
}

void UICharRanking::OnStartAfter() {
    // The lobby battle stays paused while this popup exists; OnDestroyAfter ends the pause.
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

void UICharRanking::OnDestroyAfter() {
    // The row pointers are dropped together with the list, so none outlives the widgets it points
    // to.
    unitList.clear();
    rows_.clear();
    SceneUI::SetLobbyBattlePause(false);
    CFunc::UnLoadBundle("lobby_uicharranking");
}

void UICharRanking::InitData(const SocketJSONObject::Ptr& data) {
    // A reply without "favorite" leaves the present list on screen. An empty "favorite" is
    // different: it clears the rows and shows the notice for an empty list.
    const SocketJSONObject::Ptr list = data ? data->GetField("favorite") : nullptr;
    if (!list) {
        Debug::Log("UICharRanking Data NULL", DLogType::Log);
        return;
    }
    // Records are parsed into a local list first. If one of them throws, the method returns before
    // anything is touched, so unitList and the rows still agree with each other.
    std::vector<qoDB::UnitCharRanking> records;
    try {
        for (const auto& e : list->list())
            if (e) records.emplace_back(e);
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("UICharRanking: ") + ex.what());
        return;
    }
    // Stable, so units that share a rank keep the order in which the reply listed them.
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
    unitList = std::move(records);
    // The highlight follows selectedMode_ here and not in OnClick_Mode, so it moves together with
    // the list it belongs to, once the reply has arrived.
    for (size_t i = 0; i < modeSelect.size(); ++i) engine::Show(modeSelect[i], static_cast<int32_t>(i) == selectedMode_);
    RatingClearRows(rankGrid.get());
    rows_.clear();
    for (const auto& r : unitList) {
        UIListItem_CharRanking* row = MakeRankRow(rankGrid.get(), this, r.unitId);
        row->Init(r);
        rows_.push_back(row);
    }
    // The rows are laid out only after all of them have been added.
    if (auto* g = rankGrid ? rankGrid->GetComponent<engine::ui::UIGrid>() : nullptr) g->Reposition();
    engine::Show(gNoRankListItem, unitList.empty());
    engine::ui::SetText(uRemainTime, qoLocalization::Format("Txt_Update_Time", CharRankingTexts::UpdateHour(CFunc::UtcNow())));
}

void UICharRanking::ReInitData(const SocketJSONObject::Ptr& data) {
    InitData(data);
}

void UICharRanking::OnClick_Mode(int32_t index) {
    // Guards the access to modeList below; an index out of range neither changes the selection nor
    // sends a request.
    if (index < 0 || index >= static_cast<int32_t>(modeList.size())) return;
    selectedMode_ = index;
    if (SocketManager* s = RatingSocket())
        CharRankingRequests::SendCharRankingRank(*s, modeList[index].battleSlotMode, modeList[index].isDay, 1);
}

void UICharRanking::OnClick_Unit(int32_t unitId) {
    // Opens nothing itself: it asks for the first page of the unit's posts in order 1, and the
    // board appears when the reply reaches UICharMarkingPopup::Open.
    if (SocketManager* s = RatingSocket()) CharRankingRequests::SendCharRankingList(*s, unitId, 1, 1);
}

void UICharRanking::OnClick_UnitDetail() {
    if (SocketManager* s = RatingSocket()) BattleContent::SendNormalBattlePower(*s, 1);
}

void UICharRanking::OnCloseClick() {
    Close();
}

// ---- the rating board ---------------------------------------------------------------------------

void UICharMarkingPopup::Open(const SocketJSONObject::Ptr& data) {
    // Parsing comes before activation, so a reply that cannot be read is logged and neither opens
    // the board nor disturbs one already open.
    std::shared_ptr<qoDB::UnitCharRankingDetail> detail;
    try {
        detail = std::make_shared<qoDB::UnitCharRankingDetail>(data);
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("UICharMarkingPopup: ") + ex.what());
        return;
    }
    // Must be read before SetActive(true), after which it could no longer tell whether the board
    // was already open.
    const bool open = GetActive();
    SetActive(true);
    UICharMarkingPopup* p = GetInst();
    if (!p) return;
    // Only a later page for an open board goes to ReInitData and may be appended. Page 1 rebuilds
    // the list even when the board is open, which is how a refresh or a change of order replaces
    // the posts. A later page that arrives with the board closed also starts afresh through
    // InitData.
    if (open && detail->page != 1) p->ReInitData(*detail);
    else p->InitData(*detail);
}

void UICharMarkingPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

// Starts the board over from one reply. A missing post list counts as an empty one, a page of 0 or
// less becomes 1, and clearing isLoading lets OnDragFinish ask for more.
void UICharMarkingPopup::InitData(const qoDB::UnitCharRankingDetail& detail) {
    detail_ = std::make_shared<qoDB::UnitCharRankingDetail>(detail);
    page = detail.page > 0 ? detail.page : 1;
    isLoading = false;
    isLastIndex = !detail.posts || detail.posts->empty();
    DrawHeader();
    DrawPosts(detail.posts ? *detail.posts : std::vector<qoDB::UnitCharRankingDetail::UnitBoardData>{}, true);
    SetBoardButtons();
    SetToggleLabel();
}

void UICharMarkingPopup::ReInitData(const qoDB::UnitCharRankingDetail& detail) {
    isLoading = false;
    // A named local, because fresh may refer to it until the end of the method.
    const auto none = std::vector<qoDB::UnitCharRankingDetail::UnitBoardData>{};
    const auto& fresh = detail.posts ? *detail.posts : none;
    // Posts are appended only if the reply is for the unit and order already shown. A late reply
    // for another order or unit redraws the list instead, so the two never mix.
    if (detail_ && detail_->order == detail.order && detail_->unitId == detail.unitId) {
        // An empty page marks the end of the posts, after which OnDragFinish sends no further
        // request.
        isLastIndex = fresh.empty();
        // The old posts are copied out before detail_ is replaced. With 20 posts held and 10
        // arriving, detail_ ends with 30, but only the 10 new ones go to DrawPosts, as the others
        // already have rows.
        auto old = detail_->posts ? *detail_->posts : none;
        old.insert(old.end(), fresh.begin(), fresh.end());
        detail_ = std::make_shared<qoDB::UnitCharRankingDetail>(detail);
        detail_->posts = std::move(old);
        DrawPosts(fresh, false);
    } else {
        isLastIndex = false;
        detail_ = std::make_shared<qoDB::UnitCharRankingDetail>(detail);
        DrawPosts(fresh, true);
    }
    DrawHeader();
    SetBoardButtons();
    SetToggleLabel();
}

void UICharMarkingPopup::DrawHeader() {
    if (!detail_) return;
    const auto row = UnitDataBase::GetUnitMetaData(detail_->unitId);
    UnitIconWidgets::SetPortraitIcon(uPortraitTex.get(), detail_->unitId, false);
    if (row) {
        engine::ui::SetText(uName, qoLocalization::Get(row->NameID));
        if (engine::ui::UISprite* s = uGradeIcon.get()) s->set_spriteName(UnitFormulas::GetRarityIconSpriteName(row->Rarity));
        engine::ui::SetText(uGradeLabel, UnitFormulas::GetRarityString(row->Rarity));
        engine::ui::SetText(uJobTypeLabel, CFunc::GetJobString(static_cast<EUtil::UnitJobType>(row->JobType)));
        if (engine::ui::UITexture* job = uJobTypeTex.get())
            job->mainTexture =
                UI::LoadTexture("icon", UnitFormulas::GetJobTypeTextureName(static_cast<EUtil::UnitJobType>(row->JobType), false));
    }
    for (const auto& ref : rankLines) {
        UIListItem_CharRankSubList* line = ref.get();
        if (!line) continue;
        // Each line goes back to "-" before the search. Otherwise a content for which this unit
        // has no rank would keep showing the rank of the unit before it.
        line->SetRank(0);
        if (detail_->ranks)
            for (const auto& r : *detail_->ranks)
                if (r.mode == line->battleSlotMode && r.day == line->isDay) {
                    // Mode and day must both match: a rank for WorldRaid with day 2 goes to the
                    // second raid line only.
                    line->SetRank(r.rank);
                    break;
                }
    }
    // Draws the stars, the average and the count by the same path as a rating reply, so both cases
    // leave the buttons in the same state.
    SetStarAverage(detail_->myStar, static_cast<float>(detail_->average), detail_->count);
}

// Lights the stars up to and including the index: 2 lights three stars, and -1 lights none.
void UICharMarkingPopup::DrawStar(int32_t index) {
    for (size_t i = 0; i < gActiveMyStars.size(); ++i) engine::Show(gActiveMyStars[i], static_cast<int32_t>(i) <= index);
}

// A rating is given once. With myStar at 0 the stars can be picked and the rate button is enabled;
// with any other value the stars lose their handlers and the button is disabled.
void UICharMarkingPopup::SetStarButtons(int32_t myStar) {
    for (size_t i = 0; i < uMyStarBtns.size(); ++i) {
        engine::ui::UIButton* b = uMyStarBtns[i].get();
        if (!b) continue;
        // This runs on each header draw, so the old handlers are removed first; otherwise they
        // would pile up and one click would run several.
        b->onClick.clear();
        const int32_t index = static_cast<int32_t>(i);
        if (myStar == 0) b->onClick.push_back({this, [this, index] { OnClickStar(index); }});
    }
    if (engine::ui::UIButton* b = uEvaluationStarBtn.get()) b->set_isEnabled(myStar == 0);
}

// Reads the lock from the rate button that SetStarButtons switches, so no separate flag has to be
// kept in step. Without the button it reports unlocked.
bool UICharMarkingPopup::IsStarLocked() const {
    const engine::ui::UIButton* b = uEvaluationStarBtn.get();
    return b && !b->isEnabled();
}

void UICharMarkingPopup::SetStarAverage(int32_t myStar, float average, int32_t count) {
    // The stored detail is updated too, because OnClickEvaluationStar reads myStar from it to
    // refuse a second rating.
    if (detail_) {
        detail_->myStar = myStar;
        detail_->average = average;
        detail_->count = count;
    }
    starCount = myStar;
    // Turns a count into an index: a rating of 3 lights indices 0 to 2, and 0 becomes -1, which
    // lights none.
    DrawStar(myStar - 1);
    SetStarButtons(myStar);
    engine::ui::SetText(uAverageLabel, CharRankingTexts::Average(average));
    engine::ui::SetText(uCountLabel, qoLocalization::Format("Txt_Member_Appraisal_Count", count));
}

// Draws only the posts it is given: all of them after a rebuild, or just the new page when
// appending.
void UICharMarkingPopup::DrawPosts(const std::vector<qoDB::UnitCharRankingDetail::UnitBoardData>& posts, bool rebuild) {
    if (rebuild) {
        RatingClearRows(boardGrid.get());
        // posts_ must be emptied along with the rows. SetLikeCount uses its entries without a null
        // check, and OnDragFinish takes the list's length from its size.
        posts_.clear();
    }
    for (const auto& post : posts) {
        UIListItem_CharMarkData* row = MakePostRow(boardGrid.get(), post.id);
        row->Init(post);
        posts_.push_back(row);
    }
    if (auto* g = boardGrid ? boardGrid->GetComponent<engine::ui::UIGrid>() : nullptr) g->Reposition();
    engine::Show(gNoBoardListItem, posts_.empty());
}

void UICharMarkingPopup::SetBoardButtons() {
    // A missing input field counts as empty, which shows the disabled picture.
    const bool empty = !uEvaluationBoardInput || uEvaluationBoardInput->value().empty();
    engine::Show(uEvaluationBoardBtn, !empty);
    engine::Show(uEvaluationBoardDisBtn, empty);
}

void UICharMarkingPopup::SetToggleLabel() {
    engine::ui::SetText(uToggleLabel, qoLocalization::Get(order == 1 ? "Txt_Board_Best " : "Txt_Board_New"));
}

void UICharMarkingPopup::SetLikeCount(int32_t boardId, int32_t likeNum, int32_t myLike) {
    // Does not stop at the first match, so if a post has come in on two pages, both of its rows
    // are updated. An id that is not on the board changes nothing.
    for (UIListItem_CharMarkData* row : posts_)
        if (row->BoardId == boardId) row->SetLikeNum(likeNum, myLike);
}

// Asks for page 1 again in the current order and empties the input. The reply has page 1, so Open
// sends it to InitData, which rebuilds the list.
void UICharMarkingPopup::Refresh() {
    page = 1;
    if (uEvaluationBoardInput) uEvaluationBoardInput->set_value("");
    if (SocketManager* s = RatingSocket()) CharRankingRequests::SendCharRankingList(*s, UnitId(), order, 1);
}

void UICharMarkingPopup::OnDragFinish() {
    if (isLoading || !uBoardScrollView) return;
    engine::ui::UIPanel* panel = uBoardScrollView->panel();
    if (!panel) return;
    const float y = panel->transform()->localPosition().y;
    // How far the panel must have moved for the last post to be in view: the height of all the
    // posts, less the visible height and the soft edge. If kPostHeight were 100, ten posts in a
    // panel 360 high with a softness of 10 would give 1000 - 360 - 10 = 630. A list shorter than
    // the panel gives a negative end, so a drag at the resting position counts as reaching it.
    const float end = kPostHeight * static_cast<float>(posts_.size()) - panel->height() - panel->clipSoftness.y;
    if (y < end) return;
    // Set before sending, so another drag cannot ask for more while the reply is awaited. InitData
    // and ReInitData clear it.
    isLoading = true;
    ++page;
    if (isLastIndex) return;
    if (SocketManager* s = RatingSocket()) CharRankingRequests::SendCharRankingList(*s, UnitId(), order, page);
}

// Only marks the choice: index 2 stores 3 and lights three stars. Nothing is sent until the rate
// button is clicked, so the choice can still be changed.
void UICharMarkingPopup::OnClickStar(int32_t index) {
    starCount = index + 1;
    DrawStar(index);
}

void UICharMarkingPopup::OnClickEvaluationStar() {
    // A unit already rated is refused without a message; a missing choice, below, is answered with
    // a toast.
    if (detail_ && detail_->myStar != 0) return;
    if (starCount < 1) return RatingToast("Txt_Need_Star");
    if (SocketManager* s = RatingSocket()) CharRankingRequests::SendCharRankingStar(*s, UnitId(), starCount);
}

void UICharMarkingPopup::OnClickEvaluationBoard() {
    // The right to write is checked before the text, so a player who may not post gets the toast
    // whatever the field holds.
    if (!detail_ || !detail_->canWrite) return RatingToast("Txt_Comment_Over");
    const std::string text = uEvaluationBoardInput ? uEvaluationBoardInput->value() : std::string();
    if (text.empty()) return;
    // The text stays in the field after sending; Refresh is what empties it.
    if (SocketManager* s = RatingSocket()) CharRankingRequests::SendCharRankingAdd(*s, UnitId(), text);
}

void UICharMarkingPopup::OnValueChangeBoard() {
    SetBoardButtons();
}

void UICharMarkingPopup::OnClick_OpenToggle() {
    if (engine::Transform* set = uToggle ? uToggle->transform()->Find("toggleSet") : nullptr)
        set->gameObject()->SetActive(!set->gameObject()->activeSelf());
}

void UICharMarkingPopup::OnClick_Toggle(int32_t index) {
    // The label changes at once, while the posts of the former order stay until the page 1 reply
    // replaces them.
    order = index;
    page = 1;
    SetToggleLabel();
    if (engine::Transform* set = uToggle ? uToggle->transform()->Find("toggleSet") : nullptr)
        set->gameObject()->SetActive(false);
    isLastIndex = false;
    if (SocketManager* s = RatingSocket()) CharRankingRequests::SendCharRankingList(*s, UnitId(), order, 1);
}

void UICharMarkingPopup::OnCloseClick() {
    Close();
    // The ranking under it keeps the lobby paused.
    if (!UICharRanking::GetActive()) SceneUI::SetLobbyBattlePause(false);
}

// Makes the same pause decision as OnCloseClick for a close by the back key. It does not call
// Close itself.
bool UICharMarkingPopup::EscapeCloseEvent() {
    if (!UICharRanking::GetActive()) SceneUI::SetLobbyBattlePause(false);
    return true;
}

// ---- calls by name ------------------------------------------------------------------------------

namespace {
// A missing payload or field reads as 0, so the calls below need no check for each field.
double RatingNumberOf(const SocketJSONObject::Ptr& d, std::string_view key) {
    const SocketJSONObject::Ptr v = d ? d->GetField(key) : nullptr;
    return v ? v->n() : 0.0;
}
}  // namespace

TOV_CONTENT_SCREEN("UICharRanking", [] { return UICharRanking::GetActive(); });
TOV_CONTENT_CALL("UICharRanking.Open", [](const SocketJSONObject::Ptr& d) { UICharRanking::SetActive(true, d); });
// Ignored while the ranking is closed, so a reply that arrives after the player has left does not
// open it again.
TOV_CONTENT_CALL("UICharRanking.ReInitData", [](const SocketJSONObject::Ptr& d) {
    if (UICharRanking::GetActive()) UICharRanking::GetInst()->ReInitData(d);
});
TOV_CONTENT_SCREEN("UICharMarkingPopup", [] { return UICharMarkingPopup::GetActive(); });
TOV_CONTENT_CALL("UICharMarkingPopup.InitData", [](const SocketJSONObject::Ptr& d) { UICharMarkingPopup::Open(d); });
// Both names lead to Open, so the page number in the reply decides between a rebuild and an
// append, not the name that was called.
TOV_CONTENT_CALL("UICharMarkingPopup.ReInitData", [](const SocketJSONObject::Ptr& d) { UICharMarkingPopup::Open(d); });
TOV_CONTENT_CALL("UICharMarkingPopup.SetStarAverage", [](const SocketJSONObject::Ptr& d) {
    UICharMarkingPopup* p = UICharMarkingPopup::GetActive() ? UICharMarkingPopup::GetInst() : nullptr;
    if (!p || !d) return;
    p->SetStarAverage(static_cast<int32_t>(RatingNumberOf(d, "star")), static_cast<float>(RatingNumberOf(d, "average")),
                      static_cast<int32_t>(RatingNumberOf(d, "count")));
});
TOV_CONTENT_CALL("UICharMarkingPopup.Refresh", [](const SocketJSONObject::Ptr&) {
    if (UICharMarkingPopup::GetActive()) UICharMarkingPopup::GetInst()->Refresh();
});
// Here myLike arrives as a boolean and is turned into the 1 or 0 that SetLikeNum compares with; a
// missing field counts as not liked.
TOV_CONTENT_CALL("UICharMarkingPopup.SetLikeCount", [](const SocketJSONObject::Ptr& d) {
    UICharMarkingPopup* p = UICharMarkingPopup::GetActive() ? UICharMarkingPopup::GetInst() : nullptr;
    if (!p || !d) return;
    p->SetLikeCount(static_cast<int32_t>(RatingNumberOf(d, "boardId")), static_cast<int32_t>(RatingNumberOf(d, "likeNum")),
                    d->GetField("myLike") && d->GetField("myLike")->b() ? 1 : 0);
});
