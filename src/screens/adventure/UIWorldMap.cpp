/*
 * Builds the story world map in code and runs it as the normal map, the hard map or the
 * presentation after a cleared chapter. Each Initialize overload sets isNormalMode before it
 * draws, and the presentation one also raises isNextStage, because the drawing methods read these
 * flags along with selectStoryPveId. The normal map draws from local tables and the user's
 * progress, the hard map from a record passed in by a named call. SetScrollView builds the stage
 * rows and SetStageInfo picks the buttons that lead to formation or sweep. The presentation claims
 * the finish reward in SetChapterChange, and CheckWorldMapChange then starts WorldMapChange.
 */
#include "screens/adventure/UIWorldMap.h"
#include "screens/adventure/AdventureOpeners.h"

#include <algorithm>
#include <cstdio>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "data/ConfigDataBase.h"
#include "data/ItemTables.h"
#include "data/MonsterDataBase.h"
#include "data/StoryDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "net/BattleContentRequests.h"
#include "net/KingdomRewardRequests.h"
#include "net/ContentRequests.h"
#include "screens/adventure/AdventureUi.h"
#include "state/StoryProgress.h"
#include "screens/adventure/UISweepPopup.h"
#include "screens/adventure/UIWorldMap_Story.h"
#include "screens/adventure/WorldMapWalker.h"
#include "screens/formation/FormationEntry.h"
#include "ui/widgets/ContentLocks.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "ui/figure/UnitFigure.h"
#include "ui/widgets/UIFigureView.h"
#include "ui/widgets/UnitModels.h"
#include "screens/adventure/UIOutside.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "state/BattleStartRecords.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/StageClearRecords.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "data/CollectExchangeDataBase.h"
#include "data/CostumeDataBase.h"
#include "data/EventDataBase.h"
#include "data/UnitDataBase.h"
#include "engine/NamedCalls.h"
#include "engine/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "net/SocketRequests.h"
#include "screens/adventure/UIGoodsComponent.h"
#include "state/EventRecords.h"
#include "tutorial/TutorialController.h"

using AdventureUi::SetText;
using AdventureUi::Show;
using AdventureUi::Toast;
using engine::Vector3;
using engine::ui::Build;
using engine::ui::UIScrollView;
using UC = EUtil::UserContents;

// These three names are also used as strings, in InvokeRepeating and CancelInvoke and in the drag
// delegates, so renaming a method means changing its string too.
TOV_REGISTER_CALL(UIWorldMap, Animate);
TOV_REGISTER_CALL(UIWorldMap, OnDragMapFinish);
TOV_REGISTER_CALL(UIWorldMap, OnDragChapterFinish);

namespace {

// The result is a borrowed pointer into the tables and is null while there are no tables or no
// user, so each caller tests it.
qoDB::User* MapPlayer() {
    qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo.get() : nullptr;
}
// The normal frontier: the stage the user has to clear next. Without a user it is 0, which makes
// any stage with a positive id count as closed.
int32_t MapNext() {
    const qoDB::User* u = MapPlayer();
    return u ? u->nextNormalStoryPvEId : 0;
}
int32_t NextHard() {
    const qoDB::User* u = MapPlayer();
    return u ? u->nextHardStoryPvEId : 0;
}
// The limit is inclusive: with autoClearStagePvEId at 20, stage 20 can be swept and stage 21
// can't.
bool MapSweepable(int32_t id) {
    const qoDB::User* u = MapPlayer();
    return u && id <= u->autoClearStagePvEId;
}
// Falls back to 0 for an id of 0, a table that isn't loaded or an unknown row, so a label shows 0
// rather than the call failing.
int32_t Power(int32_t aiId) {
    if (aiId == 0 || !MonsterDataBase::HasInstance()) return 0;
    const auto row = MonsterDataBase::I().GetAIUnitData(aiId);
    return row ? row->Power : 0;
}
// A group of 0 or less means no reward and gives an empty list without touching the table.
std::vector<ItemData> Items(int32_t group) {
    return group > 0 && ItemDataBase::HasInstance() ? ItemDataBase::I().GetItemData(group) : std::vector<ItemData>{};
}

constexpr int32_t kWaitWorldMapEnter = 610;  // the tutorial's wait action of entering the world map
// WorldMapChange counts this many seconds for the reward and then afresh for the direction, so the
// two waits together can last up to 20 seconds.
constexpr float kPresentationLimit = 10.0f;  // the longest wait for the reward and the direction
// Seconds. WorldMapChange waits this long twice on either of its ways out: once around the redraw
// and once more before closing.
constexpr double kClosingPause = 1.5;

// The horizontal drag amount of a scroll view (0 at the left end of its content, 1 at the right).
float DragAmountX(UIScrollView* sv) {
    engine::ui::UIPanel* p = sv ? sv->panel() : nullptr;
    if (!p) return 0.0f;
    const engine::Bounds b = sv->bounds();
    // The clip region holds its centre in x and its full width in z, hence the halves below.
    const engine::Vector4 clip = p->finalClipRegion();
    // The leftmost and rightmost centres the view can take. With content from -100 to 2000 and a
    // view 1200 wide they are 500 and 1400, so a centre of 950 gives an amount of 0.5.
    float left = b.min().x + clip.z * 0.5f, right = b.max().x - clip.z * 0.5f;
    if (p->clipping == engine::ui::UIPanel::Clipping::SoftClip) {
        // A soft edge lets the content scroll further by the width of the fade, so the range grows
        // by it on both sides.
        left -= p->clipSoftness.x;
        right += p->clipSoftness.x;
    }
    // Content no wider than the view has nowhere to scroll; returning here also keeps the division
    // below from a zero or negative width.
    if (right <= left) return 0.0f;
    return std::clamp((clip.x - left) / (right - left), 0.0f, 1.0f);
}
// The lobby's background stage follows the frontier.
void LobbyMapLoading() {
    // Does nothing when no stage is running. It reads the frontier at the moment of the call, so
    // call it after the user's progress has been updated.
    StageManager* stage = Managers::CurrentStage();
    if (stage) stage->LobbyMapLoading(MapNext());
}

// A drag that starts on a row moves the list.
void DragsList(GameObject* row, const engine::Ref<UIScrollView>& list) {
    if (!row || !list) return;
    // Reuses a drag component the row already has, so calling this twice for one row doesn't stack
    // two of them.
    auto* drag = row->GetComponent<engine::ui::UIDragScrollView>();
    if (!drag) drag = row->AddComponent<engine::ui::UIDragScrollView>();
    drag->scrollView = list;
}

// Creates a plain child object and returns a reference to it; most groups of the screen are made
// this way, and those that depend on mode or state start with on set to false.
GoRef MapObj(GameObject* parent, const std::string& name, Vector3 at = {}, bool on = true) {
    GameObject* g = Build::Child(parent, name);
    g->transform()->set_localPosition(at);
    g->SetActive(on);
    return GoRef(g);
}
GoRef MapText(GameObject* parent, const char* name, Vector3 at) {
    return GoRef(Build::At(Build::Label(parent, name, "", 20), at)->gameObject());
}
// A chapter's text: kept within the chapter's column (a longer one wraps) so neighbours never meet.
GoRef ChapterText(GameObject* parent, const char* name, Vector3 at) {
    return GoRef(Build::At(Build::Label(parent, name, "", 14, 140), at)->gameObject());
}
// The method type is a template parameter so that any member function of UIWorldMap the button
// builder accepts can be passed without a cast.
template <class M>
GoRef Btn(GameObject* parent, const std::string& name, const char* caption, UIWorldMap* m, M method, Vector3 at,
          int w = 140, int h = 56) {
    return GoRef(Build::At(Build::Button(parent, name, caption, m, method, w, h, 3), at)->gameObject());
}

// The entries add up to 16 chapters, numbered through from 1. The positions and the ground picture
// are laid out for at most 12 in a season, so a longer season would run past the ground.
constexpr int32_t kChaptersPerSeason[UIWorldMap::kSeasons] = {12, 4};
// The views are stacked from here: the map's panel at +1, the stage list at +2 and the map arrows
// at +3. Keep that order when adding a panel, or clipped content covers the buttons.
constexpr int32_t kDepth = 60;  // the screen's panel; its clipped views draw above it
constexpr int32_t kMapWidth = 1200;
constexpr int32_t kChapterStep = 160;
constexpr int32_t kStageListWidth = 1100;
// The distance between stage rows. The grid, FocusStage and OnDragChapterFinish all compute with
// it, so the row spacing must be changed here and not in the grid alone.
constexpr int32_t kStageStep = 130;

// Creates the whole screen from code and stores each piece in the map's fields. Visibility starts
// as the normal map of season 1; the Initialize overloads set the real state later, so nothing
// here reads the user's progress.
void BuildWorldMap(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kDepth);
    auto* m = root.AddComponent<UIWorldMap>();
    GameObject* r = &root;

    // The map scrolls sideways inside its clipped panel; the chapters of a season run wider than it.
    auto* mapView = Build::At(Build::ScrollView(r, "sv_Map", kMapWidth, 300, UIScrollView::Movement::Horizontal, kDepth + 1),
                              {0, 100, 0});
    // The content hangs from its left edge, which makes the left end the resting position of the
    // scroll.
    mapView->contentPivot = engine::ui::Pivot::Left;
    m->sv_Map = engine::Ref<UIScrollView>(mapView);
    m->grid_Map = MapObj(mapView->gameObject(), "grid_Map");
    GameObject* map = m->grid_Map.get();
    {
        // The map's ground takes the drags that start between the chapters.
        auto* ground = Build::Widget(map, "tex_MapGround", kChapterStep * 12 + 160, 280, 1);
        Build::Collider(ground->gameObject());
        ground->gameObject()->AddComponent<engine::ui::UIDragScrollView>()->scrollView =
            engine::Ref<UIScrollView>(mapView);
    }
    // Not reset between seasons: season 1 takes chapters 1 to 12 and season 2 goes on with 13 to
    // 16. The other code finds a chapter by this number, not by its place within the season.
    int32_t chapter = 1;
    for (int32_t s = 0; s < UIWorldMap::kSeasons; ++s) {
        char name[32];
        std::snprintf(name, sizeof name, "WorldMapSeason_%d", s + 1);
        GameObject* season = MapObj(map, name, {}, s == 0).get();
        auto* seasonCom = season->AddComponent<WorldMap_Season>();
        seasonCom->decoNormal = MapObj(season, "decoNormal");
        seasonCom->decoHard = MapObj(season, "decoHard", {}, false);
        // The season's ground picture under its chapters, as wide as the map.
        seasonCom->mapList.push_back(
            {std::string("Map_Season") + std::to_string(s + 1),
             engine::Ref<engine::ui::UITexture>(Build::Texture(season, "tex_Map", kChapterStep * 12 + 160, 280, 0))});
        m->WorldMapSeason.push_back(engine::Ref<WorldMap_Season>(seasonCom));
        m->WorldMapSeasonEmpty.push_back(MapObj(r, std::string("WorldMapSeasonEmpty_") + std::to_string(s), {}, s == 0));
        for (int32_t c = 0; c < kChaptersPerSeason[s]; ++c, ++chapter) {
            std::snprintf(name, sizeof name, "Chapter_%02d", chapter);
            // Chapters stand 160 apart around the map's origin: c = 0 gives -880 and c = 11 gives
            // 880. The ground is 2080 wide, from -1040 to 1040, so the outer columns lie inside
            // it. Season 2's four chapters take the leftmost places, -880 to -400.
            GameObject* go = MapObj(season, name, {static_cast<float>(kChapterStep * (c - 6) + kChapterStep / 2), 0, 0}).get();
            auto* ch = go->AddComponent<WorldMap_Chapter>();
            ch->chapter = chapter;
            std::snprintf(name, sizeof name, "Txt_Chapter_Title_%02d", chapter);  // the story texts' key form
            ch->titleTextKey = name;
            ch->obj_Select = MapObj(go, "obj_Select", {}, false);
            // The chapter's picture over its button, the name under them, the finish reward's icon below.
            ch->tex_Active = GoRef(Build::At(Build::Sprite(go, "tex_Active", "", 140, 70, 2), {0, 58, 0})->gameObject());
            ch->obj_Disable = MapObj(go, "obj_Disable", {}, false);
            ch->obj_Title = MapObj(go, "obj_Title");
            ch->label_ChapterName = ChapterText(go, "label_ChapterName", {0, -38, 0});
            // The chapter's number over its picture, part of the title group.
            ch->label_Chapter = ChapterText(ch->obj_Title.get(), "label_Chapter", {0, 104, 0});
            SetText(ch->label_Chapter.get(), AdventureUi::Format(qoLocalization::Get("Txt_Mission_God_Chapter"), chapter));
            // Built hidden and at half size, since the full item icon would be too large for the
            // chapter's column.
            ch->uIListItem_Item = MapObj(go, "uIListItem_Item", {0, -80, 0}, false);
            ch->uIListItem_Item->transform()->set_localScale(Vector3(0.5f, 0.5f, 1));
            // The chapter's button between its picture and its name, clear of both.
            ch->btn_StageInfo = GoRef(
                Build::At(Build::Button(go, "btn_StageInfo", "Go", ch, &WorldMap_Chapter::OnClick_StageInfo, 80, 32, 3),
                          {0, 3, 0})
                    ->gameObject());
            ch->btn_Reward = GoRef(
                Build::At(Build::Button(go, "btn_Reward", "Reward", ch, &WorldMap_Chapter::OnClick_Reward, 80, 30, 3),
                          {0, -120, 0})
                    ->gameObject());
            ch->obj_GetReward = MapObj(go, "obj_GetReward", {}, false);
            ch->obj_Pos = MapObj(go, "obj_Pos", {0, 60, 0});
            ch->ani_Direction = MapObj(go, "ani_Direction");
            m->WorldMapChapters.push_back(engine::Ref<WorldMap_Chapter>(ch));
        }
        // The choice knows two handlers: the first season gets OnClick_Season1 and any later one
        // OnClick_Season2. A third season needs a handler of its own as well as a larger kSeasons.
        auto* toggle = Build::Button(r, std::string("ToggleWorldMapSeason_") + std::to_string(s),
                                     std::string("Season ") + std::to_string(s + 1), m,
                                     s == 0 ? &UIWorldMap::OnClick_Season1 : &UIWorldMap::OnClick_Season2, 120, 40, 3);
        toggle->transform()->set_localPosition(Vector3(static_cast<float>(-560 + 130 * s), 330, 0));
        // SetToggle looks this child up by the name Checkmark; a toggle without it can't show that
        // it is on.
        MapObj(toggle->gameObject(), "Checkmark", {}, s == 0);
        m->ToggleWorldMapSeason.push_back(GoRef(toggle->gameObject()));
    }
    // Each chapter's direction runs to the next chapter (the seasons share the map's origin); the
    // story's last chapter has none to run to.
    for (size_t k = 0; k + 1 < m->WorldMapChapters.size(); ++k) {
        WorldMap_Chapter* a = m->WorldMapChapters[k].get();
        WorldMap_Chapter* b = m->WorldMapChapters[k + 1].get();
        // The path is given as an offset from its own chapter: 160 to the right from chapter 1 to
        // 2, but from chapter 12 at 880 to chapter 13 at -880 it is -1760, back to the left.
        WorldMap_DirectionPath::Attach(a->ani_Direction.get(),
                                       b->transform()->localPosition() - a->transform()->localPosition());
    }
    // Starts under the root and moves: SetChapter, SetHardChapter and SetChapterChange hang it
    // under the obj_Pos of the chapter they mark.
    m->obj_NowChapter = MapObj(r, "obj_NowChapter", {}, false);
    m->obj_AlarmHand = MapObj(r, "obj_AlarmHand", {}, false);
    // The arrows lie over the map's edges: their own panel keeps them above it.
    GameObject* arrows = Build::Panel(r, "obj_MapArrows", kDepth + 3)->gameObject();
    m->btn_MapLeft = Btn(arrows, "btn_MapLeft", "<", m, &UIWorldMap::OnClick_LeftArrow, {-600, 100, 0}, 50, 50);
    m->btn_MapRight = Btn(arrows, "btn_MapRight", ">", m, &UIWorldMap::OnClick_RigtArrow, {600, 100, 0}, 50, 50);

    m->obj_HardModeToggles = MapObj(r, "obj_HardModeToggles", {300, 330, 0});
    m->toggle_Normal = Btn(m->obj_HardModeToggles.get(), "toggle_Normal", "Normal", m, &UIWorldMap::OnClick_Normal,
                           {0, 0, 0}, 110, 40);
    MapObj(m->toggle_Normal.get(), "Checkmark", {}, true);
    m->toggle_Hard =
        Btn(m->obj_HardModeToggles.get(), "toggle_Hard", "Hard", m, &UIWorldMap::OnClick_Hard, {120, 0, 0}, 110, 40);
    MapObj(m->toggle_Hard.get(), "Checkmark", {}, false);
    m->obj_HardInfo = Btn(m->obj_HardModeToggles.get(), "obj_HardInfo", "?", m, &UIWorldMap::OnClick_HardInfo,
                          {200, 0, 0}, 40, 40);
    // Takes the same place as obj_HardInfo; SetData shows one of the two, depending on whether
    // hard mode is open.
    m->obj_HardLock = MapObj(m->obj_HardModeToggles.get(), "obj_HardLock", {200, 0, 0}, false);
    m->obj_HardPlayCount = MapObj(r, "obj_HardPlayCount", {400, -150, 0}, false);
    m->label_HardPlayCount = MapText(m->obj_HardPlayCount.get(), "label_HardPlayCount", {});
    GameObject* bar = MapObj(r, "HardModeReward", {0, 280, 0}, false).get();
    m->HardModeReward = bar->AddComponent<WorldMap_HardModeReward>();
    m->HardModeReward->label_StarCount = MapText(bar, "label_StarCount", {-300, 0, 0});
    // The bar runs under the reward slots (at 0, 100 and 200), its marks 0.34, 0.67 and 1.0 at
    // their middles: the stars held fill it towards the rewards their counts ask for.
    m->HardModeReward->slider_HardReward = engine::Ref<engine::ui::UIProgressBar>(
        Build::At(Build::ProgressBar(bar, "slider_HardReward", 300, 10, 1), {50, 0, 0}));
    for (int i = 0; i < 3; ++i) {
        WorldMap_HardModeReward::RewardItem item;
        GameObject* slot = MapObj(bar, std::string("RewardItem_") + std::to_string(i), {100.0f * i, 0, 0}).get();
        // The stars the reward asks for over its icon.
        item.label_Num = MapText(slot, "label_Num", {10, 34, 0});
        Build::At(Build::Sprite(item.label_Num.get(), "icon_Star", "Icon_Star", 20, 20, 3), {-26, 0, 0});
        item.tr_Reward = MapObj(slot, "tr_Reward");
        item.tr_Reward->transform()->set_localScale(Vector3(0.45f, 0.45f, 1));
        item.obj_Received = MapObj(slot, "obj_Received", {}, false);
        // The notice is itself the button that takes the reward, so hiding it also removes the way
        // to press it.
        item.obj_Notice = GoRef(Build::Button(slot, "obj_Notice", "!", m->HardModeReward.get(),
                                              &WorldMap_HardModeReward::OnClick_Reward, 40, 40, 3)
                                    ->gameObject());
        item.obj_Notice->SetActive(false);
        m->HardModeReward->rewardItems.push_back(item);
    }
    m->label_Stage = MapText(r, "label_Stage", {-520, 290, 0});
    m->tex_Portrait = GoRef(Build::At(Build::Texture(r, "tex_Portrait", 56, 56, 3), {-600, 290, 0})->gameObject());
    m->com_UIGoods = engine::Ref<UIGoodsComponent>(UIGoodsComponent::Make(r));
    m->com_UIGoods->transform()->set_localPosition(Vector3(430, 285, 0));
    m->tr_Ticket = MapObj(m->com_UIGoods->gameObject(), "tr_Ticket");
    // Lies under the hard-mode bar and so disappears together with it on the normal map.
    m->tr_HardModeStarReward = MapObj(bar, "tr_HardModeStarReward");
    m->gCloud01 = MapObj(r, "gCloud01", {-500, 200, 0}, false);
    m->gCloud02 = MapObj(r, "gCloud02", {500, 200, 0}, false);

    // The stage list: rows outside its clipped panel are neither drawn nor touched.
    m->chapterList = MapObj(r, "chapterList", {0, -120, 0}, false);
    auto* stageView = Build::ScrollView(m->chapterList.get(), "scrollView_Chapter", kStageListWidth, 150,
                                        UIScrollView::Movement::Horizontal, kDepth + 2);
    // As on the map, the list rests at its left end; OnDragChapterFinish relies on that when it
    // takes a local x of 0 as the start.
    stageView->contentPivot = engine::ui::Pivot::Left;
    m->scrollView_Chapter = engine::Ref<UIScrollView>(stageView);
    auto* stageGrid = Build::Grid(stageView, "grid_ChapterGrid", kStageStep, 0, 0);
    // Puts the middle of the first row at -550 + 65 = -485, so that its left edge meets the left
    // edge of the 1100 wide list.
    stageGrid->transform()->set_localPosition(Vector3(-kStageListWidth / 2.0f + kStageStep / 2.0f, 0, 0));
    m->grid_ChapterGrid = GoRef(stageGrid->gameObject());
    // The walking unit stands on the frontier's row; its stand-in lives under this anchor.
    m->obj_SDCharacterPos = MapObj(r, "obj_SDCharacterPos", {0, -40, 0});
    m->cam_SDChar = MapObj(r, "cam_SDChar", {0, -40, 0});
    m->btn_ChapterLeft = Btn(m->chapterList.get(), "btn_ChapterLeft", "<", m, &UIWorldMap::OnClick_ChapterLeftArrow,
                             {-600, 0, 0}, 50, 50);
    m->btn_ChapterRight = Btn(m->chapterList.get(), "btn_ChapterRight", ">", m,
                              &UIWorldMap::OnClick_ChapterRightArrow, {600, 0, 0}, 50, 50);

    m->obj_StagePopup = MapObj(r, "obj_StagePopup", {0, -260, 0}, false);
    GameObject* sp = m->obj_StagePopup.get();
    m->label_StageName = MapText(sp, "label_StageName", {-400, 40, 0});
    // The enemies' power beside its mark.
    Build::At(Build::Sprite(sp, "icon_StageAP", "Icon_Power", 30, 30, 3), {-290, 40, 0});
    m->label_StageAP = MapText(sp, "label_StageAP", {-240, 40, 0});
    m->scroll_StageReward = GoRef(Build::Grid(sp, "scroll_StageReward", 170, 0, 0)->gameObject());
    m->scroll_StageReward->transform()->set_localPosition(Vector3(-420, -30, 0));
    m->tr_Reward = MapObj(sp, "tr_Reward", {-420, -30, 0});
    // Start and Retry share one place, and the narrower Play and Sweep pair takes the same area.
    // SetStageInfo and SetHardStageInfo show one of these three choices at a time; showing two
    // would make them overlap.
    m->obj_ReadyBtn = Btn(sp, "obj_ReadyBtn", "Start", m, &UIWorldMap::OnClick_GameStart, {450, 0, 0});
    m->obj_RetryBtn = Btn(sp, "obj_RetryBtn", "Retry", m, &UIWorldMap::OnClick_GameStart, {450, 0, 0});
    m->btn_ReplaySmall = Btn(sp, "btn_ReplaySmall", "Play", m, &UIWorldMap::OnClick_GameStart, {380, 0, 0}, 100);
    m->btn_Sweep = Btn(sp, "btn_Sweep", "Sweep", m, &UIWorldMap::OnClick_Sweep, {500, 0, 0}, 100);
    // Both story buttons sit in one place and call the same method. The disabled form stays
    // clickable so that OnClick_Story can tell the player why there is no story to watch.
    m->btn_Story = Btn(sp, "btn_Story", "Story", m, &UIWorldMap::OnClick_Story, {250, 0, 0}, 100);
    m->btn_StoryDis = Btn(sp, "btn_StoryDis", "Story", m, &UIWorldMap::OnClick_Story, {250, 0, 0}, 100);
    Btn(sp, "btn_CloseStagePopup", "x", m, &UIWorldMap::OnClick_CloseStagePopup, {600, 60, 0}, 40, 40);
    Btn(r, "btn_Exit", "X", m, &UIWorldMap::OnClick_Exit, {610, 325, 0}, 50, 50);
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIWorldMap, BuildWorldMap);

// The replies that reach the world map by name.
TOV_CONTENT_SCREEN("UIWorldMap", [] { return UIWorldMap::GetActive(); });
namespace {
// Reads a hard-mode record from a reply and hands it to the map. The record is read before the
// screen is opened, so one that can't be read is logged and leaves the screen as it was.
void HardRecord(const SocketJSONObject::Ptr& arg, bool open) {
    if (!arg) return;
    std::shared_ptr<qoDB::StoryHardInfoData> record;
    try {
        record = qoDB::StoryHardInfoData::Read(ContentRequests::Req(arg, "info"));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UIWorldMap: the hard-mode record cannot be read: ") + e.what());
        return;
    }
    // A missing stage becomes 0, which makes Initialize fall back to the stage named in the
    // record.
    const int32_t stage = ContentRequests::Int(arg, "storyHardPveId", 0);
    // The popup has to be activated before GetInst is asked for it. Without open, a record for a
    // map that doesn't exist is dropped.
    if (open) UIWorldMap::SetActive(true);
    if (UIWorldMap* m = UIWorldMap::GetInst()) m->Initialize(record, stage);
}
}  // namespace
// Refreshes a map that already exists; the Open call below differs in that it brings the screen up
// first.
TOV_CONTENT_CALL("UIWorldMap.Initialize", [](const SocketJSONObject::Ptr& arg) { HardRecord(arg, false); });
TOV_CONTENT_CALL("UIWorldMap.Open", [](const SocketJSONObject::Ptr& arg) { HardRecord(arg, true); });
TOV_CONTENT_CALL("UIWorldMap.UpdateGoods", [](const SocketJSONObject::Ptr&) {
    if (UIWorldMap* m = UIWorldMap::GetInst()) m->UpdateGoods();
});
TOV_CONTENT_CALL("UIWorldMap.Close", [](const SocketJSONObject::Ptr&) {
    if (UIWorldMap* m = UIWorldMap::GetInst()) m->OnClick_Exit();
});
// Comes after the finish reward has been claimed and carries the presentation on.
TOV_CONTENT_CALL("UIWorldMap.CheckWorldMapChange", [](const SocketJSONObject::Ptr&) {
    if (UIWorldMap* m = UIWorldMap::GetInst()) m->CheckWorldMapChange();
});
TOV_CONTENT_CALL("UIWorldMap.SetReceievedReward", [](const SocketJSONObject::Ptr& arg) {
    UIWorldMap* m = UIWorldMap::GetInst();
    if (!m || !arg) return;
    // A missing number reads as 0, and chapters are numbered from 1, so such a reply finds no
    // chapter and changes nothing.
    if (WorldMap_Chapter* ch = m->GetWorldMapChapter(ContentRequests::Int(arg, "kingdom", 0)))
        ch->SetReceievedReward(true);
});
// Delivers one stage's new state, which is merged into the record already held, so the whole
// chapter needn't be fetched again.
TOV_CONTENT_CALL("UIWorldMap.SetStoryHardInfoStageData", [](const SocketJSONObject::Ptr& data) {
    UIWorldMap* m = UIWorldMap::GetInst();
    if (!m || !data) return;
    try {
        m->SetStoryHardInfoStageData(qoDB::StoryHardInfoStageData::Read(ContentRequests::Req(data, "stage")));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UIWorldMap: the swept stage cannot be read: ") + e.what());
    }
});

// ---- life ---------------------------------------------------------------------------------------------

void UIWorldMap::OnStartAfter() {
    // The base class goes first, then the map declares itself full screen and pauses the lobby's
    // battle behind it.
    UIPopupBase_::OnStartAfter();
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    // Removed first so that a second start never registers them twice.
    if (sv_Map) {
        engine::ui::EventDelegate::Remove(sv_Map->onDragFinished, this, "OnDragMapFinish");
        engine::ui::EventDelegate::Add(sv_Map->onDragFinished, engine::ui::EventDelegate(this, std::string("OnDragMapFinish")));
    }
    if (scrollView_Chapter) {
        engine::ui::EventDelegate::Remove(scrollView_Chapter->onDragFinished, this, "OnDragChapterFinish");
        engine::ui::EventDelegate::Add(scrollView_Chapter->onDragFinished,
                                       engine::ui::EventDelegate(this, std::string("OnDragChapterFinish")));
    }
    Show(gCloud01.get(), true);
    Show(gCloud02.get(), true);
}

void UIWorldMap::OnDisableAfter() {
    // Ends the presentation state with the screen. If the flag stayed up, the next opening of the
    // same object would hide the stage list and skip centring the map.
    isNextStage = false;
    // The delegates point at this object, so they are taken off the scroll views before it can go
    // away.
    if (sv_Map) engine::ui::EventDelegate::Remove(sv_Map->onDragFinished, this, "OnDragMapFinish");
    if (scrollView_Chapter)
        engine::ui::EventDelegate::Remove(scrollView_Chapter->onDragFinished, this, "OnDragChapterFinish");
    CFunc::UnLoadBundle("lobby_uiworldmap");
}

void UIWorldMap::OnDestroyAfter() {
    // The repeating call is cancelled before the coroutines stop, since each tick of it would
    // start another one.
    CancelInvoke("Animate");
    for (engine::Coroutine* c : {&coSetChapter, &coSetNextChapter, &coMapChange, &coCharacter}) StopKept(*c);
    // The kept handles don't cover everything: Animate starts SetAni without keeping its handle,
    // so the rest is stopped here.
    StopAllCoroutines();
    selectChapter = {};
    worldMapChange = {};
    stagePveDataList.clear();
    stagePveHardDataList.clear();
}

// Stops a routine if its handle is set and empties the handle, so a second call is harmless.
// Callers use it before starting a routine again, which keeps one of each kind running.
void UIWorldMap::StopKept(engine::Coroutine& routine) {
    if (routine) StopCoroutine(routine);
    routine = {};
}

void UIWorldMap::OnClick_Exit() {
    Close();
}

// Tells a repeat from a first clear. With the frontier at 25, stage 24 is a repeat and 25 is not;
// once the last chapter's story is done every stage is a repeat, whatever the frontier says.
bool UIWorldMap::IsRepeat(int32_t stageId) const {
    return StoryProgress::IsLastChapterStory() || stageId < MapNext();
}

void UIWorldMap::SetToggle(GoRef& toggle, bool on) {
    if (!toggle) return;
    // Relies on a child named Checkmark; a toggle without one is left as it is.
    if (auto* mark = toggle->transform()->Find("Checkmark")) Show(mark->gameObject(), on);
}

// ---- normal mode --------------------------------------------------------------------------------------

void UIWorldMap::Initialize(bool isChange, int32_t retryPveId) {
    // Draws the normal map. The mode is set first because SetData and the methods reached through
    // SetChapter branch on it; set later, they would draw the hard-mode bar and list.
    isNormalMode = true;
    SetData(MapNext());
    const qoDB::User* u = MapPlayer();
    // A retry id above 0 wins; otherwise the stage the user had selected last is taken, and 0 when
    // there is no user.
    selectStoryPveId = retryPveId > 0 ? retryPveId : (u ? u->selectStoryPvEId : 0);
    const auto sel = StoryDataBase::GetNormalStoryPvE(selectStoryPveId);
    // An unknown stage falls back to season 1, so some season is always on show.
    currentSeason = sel ? sel->season : 1;
    // Skipped when called from the chapter-change presentation, which has already chosen the
    // seasons to show and may be showing two at once.
    if (!isChange) ShowSeason(currentSeason, true);
    for (auto& ch : WorldMapChapters)
        if (ch) ch->InitChapter(MapNext(), true);
    SetChapter(retryPveId);
}

// Seasons count from 1 and the lists from 0, so season 2 is entry 1. The empty backgrounds and the
// toggles are guarded separately because their lists may be shorter than the season list.
void UIWorldMap::ShowSeason(int32_t season, bool normal) {
    for (size_t j = 0; j < WorldMapSeason.size(); ++j) {
        const bool on = static_cast<int32_t>(j) == season - 1;
        if (WorldMapSeason[j]) {
            WorldMapSeason[j]->transform()->set_localPosition(Vector3(0, 0, 0));
            Show(WorldMapSeason[j]->gameObject(), on);
            WorldMapSeason[j]->InitSeason(normal);
        }
        if (j < WorldMapSeasonEmpty.size()) Show(WorldMapSeasonEmpty[j].get(), on);
        if (j < ToggleWorldMapSeason.size()) SetToggle(ToggleWorldMapSeason[j], on);
    }
}

// Draws the parts that don't depend on the chosen chapter: portrait, mode toggles, stage label,
// star bar, lock and ticket counts. In hard mode storyHardKingdomData must be stored beforehand,
// or the star bar appears without its data.
void UIWorldMap::SetData(int32_t lastIndex) {
    if (const qoDB::User* u = MapPlayer(); u && tex_Portrait)
        UnitIconWidgets::SetPortraitIcon(tex_Portrait->GetComponent<engine::ui::UITexture>(), u->Portrait, false);
    if (isNormalMode) {
        SetToggle(toggle_Normal, true);
        SetToggle(toggle_Hard, false);
        SetText(label_Stage.get(), StoryProgress::StageLabel(StoryDataBase::GetNormalStoryPvEtoKingdom(lastIndex),
                                                             lastIndex));
        Show(HardModeReward ? HardModeReward->gameObject() : nullptr, false);
    } else {
        const auto hard = StoryDataBase::GetStoryPvEHardData(lastIndex);
        // A stage that isn't in the hard table passes -1 as its chapter to the label instead of
        // reading a missing row.
        SetText(label_Stage.get(), StoryProgress::StageLabel(hard ? hard->kingdom : -1, lastIndex));
        if (HardModeReward) {
            Show(HardModeReward->gameObject(), true);
            if (storyHardKingdomData) HardModeReward->Initialize(*storyHardKingdomData);
        }
    }
    // Kept in a field because OnClick_Hard decides by it; it is as fresh as the last SetData.
    isHardModeOpen = ContentLocks::IsContentOpen(UC::Story_Hard);
    Show(obj_HardModeToggles.get(), true);
    Show(obj_HardInfo.get(), isHardModeOpen);
    Show(obj_HardLock.get(), !isHardModeOpen);
    if (com_UIGoods)
        com_UIGoods->Init(UISweepPopup::kTicket, UISweepPopup::kChargeTicket, TicketItem::StoryPVE, !isNextStage);
}

void UIWorldMap::UpdateGoods() {
    if (com_UIGoods) com_UIGoods->UpdateCharge();
}

// Sets two marks that may fall on different chapters: obj_NowChapter goes to the chapter of the
// frontier, the selection and the centring to the chapter of the selected stage. Someone replaying
// chapter 2 while the frontier is in chapter 5 sees both.
void UIWorldMap::SetChapter(int32_t retryPveId) {
    const qoDB::User* u = MapPlayer();
    selectStoryPveId = retryPveId >= 1 ? retryPveId : (u ? u->selectStoryPvEId : 0);
    const auto last = StoryDataBase::GetNormalStoryPvE(MapNext());
    const auto sel = StoryDataBase::GetNormalStoryPvE(selectStoryPveId);
    for (auto& ch : WorldMapChapters) {
        if (!ch) continue;
        if (last && ch->chapter == last->kingdom && obj_NowChapter && ch->obj_Pos) {
            // The marker keeps its local values under the new parent and is then moved to its
            // origin, so it lands exactly on the chapter's anchor whichever chapter held it
            // before.
            obj_NowChapter->transform()->SetParent(ch->obj_Pos->transform(), false);
            obj_NowChapter->transform()->set_localPosition(Vector3(0, 0, 0));
            Show(obj_NowChapter.get(), true);
        }
        if (sel && ch->chapter == sel->kingdom) {
            selectChapter = ch;
            if (!isNextStage && ch->ani_Direction && sv_Map)
                CenterMap(sv_Map->transform()->InverseTransformPoint(ch->ani_Direction->transform()->position()).x);
        }
    }
    SetSelectChapter();
    // During the presentation the chapter is only marked; the list, the walker and the stage popup
    // stay away, and the map is moved by the presentation itself.
    if (!isNextStage && sel) {
        SetScrollView(sel->kingdom);
        // Centring by code isn't a drag, so the arrows are refreshed by calling the drag handler
        // directly. The list above must exist before SetCharacter, which looks for a row in it.
        OnDragMapFinish();
        SetCharacter();
        SetStageInfo();
        SetGuide();
    }
    if (const auto& wait = SocketRequestHooks::Get().tutorialWaitAction) wait(kWaitWorldMapEnter);
}

// Centres the map on an x given in the scroll view's local space. The bounds are dropped first,
// because the amount is worked out from them and showing another season changes them.
void UIWorldMap::CenterMap(float x) {
    if (!sv_Map) return;
    sv_Map->InvalidateBounds();
    sv_Map->SetDragAmount(AdventureUi::CentreAmount(sv_Map.get(), x), 0.0f, false);
}

// The 0.01 of slack absorbs rounding: at 0.005 the map counts as being at its left end, so the
// left arrow hides and the right one shows.
void UIWorldMap::ShowMapArrows(float amount) {
    Show(btn_MapLeft.get(), amount > 0.01f);
    Show(btn_MapRight.get(), amount < 0.99f);
}

void UIWorldMap::OnDragMapFinish() {
    // Runs after a drag and also straight after centring. The scroll state is brought up to date
    // before the amount is measured.
    if (!sv_Map) return;
    sv_Map->UpdateScrollbars(true);
    ShowMapArrows(DragAmountX(sv_Map.get()));
}

void UIWorldMap::OnDragChapterFinish() {
    if (!scrollView_Chapter) return;
    engine::ui::UIPanel* p = scrollView_Chapter->panel();
    // The scroll view itself moves: x is 0 at the left end of the list and becomes negative as the
    // list is pulled to the left.
    const float x = scrollView_Chapter->transform()->localPosition().x;
    const size_t count = isNormalMode ? stagePveDataList.size() : stagePveHardDataList.size();
    if (x >= 0.0f) {
        Show(btn_ChapterLeft.get(), false);
        Show(btn_ChapterRight.get(), true);
        return;
    }
    Show(btn_ChapterLeft.get(), true);
    // The x at which the last row reaches the right edge. Twelve rows in a view 1100 wide without
    // a soft edge give 1100 - 1560 = -460; at x = -300 the right arrow still shows, at -460 it
    // hides.
    const float end = (p ? p->finalClipRegion().z : 0.0f) - static_cast<float>(kStageStep) * static_cast<float>(count) -
                      (p ? p->clipSoftness.x : 0.0f);
    Show(btn_ChapterRight.get(), x > end);
}

void UIWorldMap::SetSelectChapter() {
    // With no chapter selected, -1 matches none and every chapter is unmarked.
    const int32_t selected = selectChapter ? selectChapter->chapter : -1;
    for (auto& ch : WorldMapChapters)
        if (ch) ch->SetSelect(ch->chapter == selected);
}

void UIWorldMap::SelectChapter(int32_t chapter) {
    // The hard map can't be drawn from the tables alone, so the chapter is requested and the
    // redraw waits for Initialize to get the record.
    if (!isNormalMode) return SendHardInfo(chapter, 0);
    const int32_t next = MapNext();
    // Ends on the furthest open stage, counting on rows in ascending order. For rows 21 to 30, a
    // frontier of 25 selects 25 and a frontier of 41 selects 30; a chapter starting at 51 returns
    // at its first row.
    for (const auto& row : StoryDataBase::GetNormalStoryPveDatasKingdom(chapter)) {
        if (row->id > next) return;  // a closed stage met first: no redraw
        selectStoryPveId = row->id;
        if (row->id == next) break;
    }
    // The list is rebuilt before SetCharacter and SetStageInfo run, since the walker is placed on
    // one of the new rows.
    SetScrollView(chapter);
    selectChapter = GetWorldMapChapter(chapter);
    SetSelectChapter();
    SetCharacter();
    SetStageInfo();
}

void UIWorldMap::FocusStage(int32_t pos, size_t count) {
    // pos counts from 0, so the last of 10 rows is 9. An empty list counts as being at its end.
    const bool last = count == 0 || static_cast<size_t>(pos) + 1 >= count;
    Show(btn_ChapterLeft.get(), pos != 0);
    Show(btn_ChapterRight.get(), pos == 0 || !last);
    // The list shows the row after the selection in its middle, as far as its ends allow.
    if (!scrollView_Chapter || count == 0) return;
    // Row 3 of 10 centres row 4, at -485 + 130 * 4 = 35. On the last row the index is held at
    // count - 1, so it can't point past the list.
    const int32_t child = std::min(pos + 1, static_cast<int32_t>(count) - 1);
    const float x = grid_ChapterGrid ? grid_ChapterGrid->transform()->localPosition().x : 0.0f;
    // The rows have usually just been replaced, so the old bounds no longer describe the list.
    scrollView_Chapter->InvalidateBounds();
    scrollView_Chapter->SetDragAmount(
        AdventureUi::CentreAmount(scrollView_Chapter.get(), x + static_cast<float>(kStageStep) * static_cast<float>(child)), 0.0f,
        false);
}

// Throws the old rows away and builds those of the chapter, remembering the position of the
// selected stage for FocusStage. If that stage isn't in the chapter, the position stays 0 and the
// list opens at its start.
void UIWorldMap::SetScrollView(int32_t chapter) {
    Show(chapterList.get(), !isNextStage);
    AdventureUi::ClearChildren(grid_ChapterGrid.get());
    int32_t pos = 0;
    size_t count = 0;
    if (isNormalMode) {
        stagePveDataList = StoryDataBase::GetNormalStoryPveDatasKingdom(chapter);
        count = stagePveDataList.size();
        const int32_t next = MapNext();
        for (size_t i = 0; i < stagePveDataList.size(); ++i) {
            const auto& row = stagePveDataList[i];
            if (row->id == selectStoryPveId) pos = static_cast<int32_t>(i);
            auto* item = UIListItem_WorldMapStage::Make(grid_ChapterGrid.get(), "Stage_" + std::to_string(row->id));
            if (!item) continue;
            item->SetInfo(row, static_cast<int32_t>(i), next, selectStoryPveId);
            DragsList(item->button.get(), scrollView_Chapter);
            if (auto* b = item->button ? item->button->GetComponent<engine::ui::UIButton>() : nullptr) {
                // The handler holds a reference rather than the bare pointer: the list is rebuilt
                // often, and a click that arrives for a row already gone then does nothing.
                engine::Ref<UIListItem_WorldMapStage> ref(item);
                // Emptied first so that a click runs this handler alone.
                b->onClick.clear();
                b->onClick.push_back({this, [this, ref] {
                                          if (ref) OnClick_Stage(ref.get());
                                      }});
            }
        }
    } else {
        stagePveHardDataList = StoryDataBase::GetHardStoryPveDatasKingdom(chapter);
        count = stagePveHardDataList.size();
        for (size_t i = 0; i < stagePveHardDataList.size(); ++i) {
            const auto& row = stagePveHardDataList[i];
            if (row->id == selectStoryPveId) pos = static_cast<int32_t>(i);
            auto* item =
                UIListItem_WorldMapStage_Hard::Make(grid_ChapterGrid.get(), "Stage_" + std::to_string(row->id));
            if (!item) continue;
            OnUpdateHardItem(item, i);
            if (auto* b = item->button ? item->button->GetComponent<engine::ui::UIButton>() : nullptr) {
                engine::Ref<UIListItem_WorldMapStage_Hard> ref(item);
                b->onClick.clear();
                b->onClick.push_back({this, [this, ref] {
                                          if (ref) OnClick_Stage_Hard(ref.get());
                                      }});
            }
        }
    }
    // Laid out once after the loop, when all rows exist; FocusStage then scrolls over the finished
    // layout.
    if (grid_ChapterGrid)
        if (auto* grid = grid_ChapterGrid->GetComponent<engine::ui::UIGrid>()) grid->Reposition();
    FocusStage(pos, count);
}

void UIWorldMap::OnUpdateHardItem(UIListItem_WorldMapStage_Hard* item, size_t i) {
    // Fills one hard row from two sources: the table gives the stage and the record gives its
    // stars and rewards. A stage the record doesn't mention keeps what SetInfo drew.
    if (!item || i >= stagePveHardDataList.size()) return;
    const auto& row = stagePveHardDataList[i];
    const size_t count = stagePveHardDataList.size();
    const int32_t nextHard = NextHard();
    // The record's entries are matched by id over as many positions as the chapter has rows.
    std::shared_ptr<qoDB::StoryHardInfoStageData> entry;
    if (storyHardKingdomData) {
        const auto& stages = storyHardKingdomData->storyHardInfoStages;
        for (size_t k = 0; k < std::min(stages.size(), count); ++k)
            if (stages[k] && stages[k]->id == row->id) {
                entry = stages[k];
                break;
            }
    }
    item->SetInfo(row);
    DragsList(item->button.get(), scrollView_Chapter);
    if (entry) {
        // A stage that isn't open yet still shows its rewards, but it gets no stars, no clear mark
        // and no selection, even if its id is the selected one.
        if (entry->status == EUtil::HardModeStageStatus::NotOpen) {
            item->SetStar(false, 0);
            item->SetClear(false, false);
            item->SetLine(static_cast<int32_t>(i), nextHard, false);
            item->SetReward(*entry);
            item->SetSelect(false);
        } else {
            // One star means cleared and three mean cleared in full: a score of 2 gives
            // SetClear(true, false) and a line that isn't finished, a score of 3 sets both.
            const int32_t s = entry->score;
            item->SetStar(true, s);
            item->SetClear(s > 0, s > 2);
            item->SetLine(static_cast<int32_t>(i), nextHard, s > 2);
            item->SetReward(*entry);
            item->SetSelect(row->id == selectStoryPveId);
        }
    }
}

void UIWorldMap::OnClick_Stage(UIListItem_WorldMapStage* row) {
    if (!row || !row->storyPveData) return;
    const int32_t id = row->storyPveData->id;
    // The frontier itself may be chosen; stages beyond it are refused and the selection stays
    // where it was.
    if (id > MapNext()) return Toast("Txt_StoryPlay_Not");
    row->SetSelect(true);
    // The old row is looked up while selectStoryPveId still names it, so the field has to change
    // after this. The comparison with row keeps a second tap on the selected stage from unmarking
    // it.
    if (auto* previous = GetSelectStageListItem(selectStoryPveId); previous && previous != row)
        previous->SetSelect(false);
    selectStoryPveId = id;
    SetStageInfo();
}

void UIWorldMap::SetStageInfo() {
    // Fills the stage popup for the normal map and hands over to SetHardStageInfo for the hard
    // one. Whoever changes selectStoryPveId calls this afterwards.
    if (!isNormalMode) return SetHardStageInfo();
    const auto row = StoryDataBase::GetNormalStoryPvE(selectStoryPveId);
    if (!row) return;
    const bool finished = StoryProgress::IsLastChapterStory();
    const int32_t next = MapNext();
    const bool sweepable = MapSweepable(row->id);
    // The conditions exclude each other. With the frontier at 25 and sweeping open up to 20, stage
    // 18 gets Play and Sweep, stage 23 gets Retry and stage 25 gets Start.
    Show(obj_ReadyBtn.get(), !sweepable && !finished && row->id >= next);
    Show(obj_RetryBtn.get(), !sweepable && (finished || row->id < next));
    Show(btn_ReplaySmall.get(), sweepable);
    Show(btn_Sweep.get(), sweepable);
    Show(obj_HardPlayCount.get(), false);
    SetText(label_StageName.get(), StoryProgress::StageLabel(row->kingdom, row->id));
    // A repeat meets other enemies and gives another reward than the first clear, so this flag
    // picks both the power shown and the reward group.
    const bool repeat = finished || row->id < next;
    SetText(label_StageAP.get(), CFunc::T(Power(repeat ? row->pveRepeatAiId : row->pvEAiId), true));
    const qoDB::User* u = MapPlayer();
    // The story can be watched when the stage has at least one scene and the user has cleared it;
    // without a user it counts as locked.
    const bool storyLocked =
        (row->startScene.empty() && row->endScene.empty()) || !u || u->clearNormalStoryPvEId < row->id;
    Show(btn_Story.get(), !storyLocked);
    Show(btn_StoryDis.get(), storyLocked);
    const int32_t group = repeat ? row->rewardRepeatGroupId : row->rewardGroupId;
    if (group > 0)
        AdventureUi::ShowRewardLines(scroll_StageReward.get(), AdventureUi::WithEventExtras(
                                                                   AdventureUi::GroupLines(group),
                                                                   EUtil::EventDropBattleType::Story));
    Show(obj_StagePopup.get(), true);
}

void UIWorldMap::OnClick_CloseStagePopup() {
    Show(obj_StagePopup.get(), false);
}

void UIWorldMap::OnClick_GameStart() {
    // Start, Retry and Play all end here. The method packs what the battle needs to know about the
    // stage, opens the formation screen and closes the map; when it refuses, the map stays open.
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    extra->StroyPvEId = selectStoryPveId;
    if (isNormalMode) {
        extra->IsRepeatPvE = IsRepeat(selectStoryPveId);
        extra->IsStoryPvENormalMode = true;
    } else {
        const auto entry = HardEntry(selectStoryPveId, false);
        if (!entry) return;
        // A stage played 3 times with a limit of 3 is refused here, before anything is opened.
        if (entry->storyHardCount.count >= entry->storyHardCount.limit)
            return Toast("Txt_Adventure_Hard_Today_End");
        if (storyHardKingdomData) extra->StoryHardInfoStageData = storyHardKingdomData->storyHardInfoStages;
        extra->IsStoryPvENormalMode = false;
        // In hard mode a repeat is told by the stars already won, not by the frontier as in normal
        // mode.
        extra->IsRepeatPvE = entry->score > 0;
        extra->StarCount = entry->score;
    }
    FormationEntry::OnFormation(EUtil::BattleSlotMode::MainStory, 0, extra, 0);
    Close();
}

void UIWorldMap::OnClick_Sweep() {
    if (isNormalMode) {
        const auto row = StoryDataBase::GetNormalStoryPvE(selectStoryPveId);
        if (!row) return;
        // A stage that can be swept has been cleared before, so the repeat rewards are listed and
        // not those of the first clear.
        std::vector<ItemData> rewards = Items(row->rewardRepeatGroupId);
        // The event drops of story stages come first, each group in front of the ones before it.
        for (int32_t group : AdventureUi::EventDropGroups(EUtil::EventDropBattleType::Story)) {
            const std::vector<ItemData> items = Items(group);
            rewards.insert(rewards.begin(), items.begin(), items.end());
        }
        UISweepPopup::SetActive(true);
        if (UISweepPopup* p = UISweepPopup::GetInst()) {
            // The last argument is the number of sweeps left today, which counts in hard mode; the
            // normal map passes 0.
            p->Initialize(UC::StoryPveSweep, selectStoryPveId, true, 0);
            p->SetRewards(rewards);
        }
        return;
    }
    const auto entry = HardEntry(selectStoryPveId, true);
    // A limit of 3 with 1 play used leaves 2 sweeps. A stage without an entry counts as 0 left and
    // returns on the next line, which is what makes it possible to use entry without a test
    // further down.
    const int32_t remaining = entry ? entry->storyHardCount.limit - entry->storyHardCount.count : 0;
    if (remaining < 1) return Toast("Txt_Adventure_Hard_Today_End");
    UISweepPopup::SetActive(true);
    if (UISweepPopup* p = UISweepPopup::GetInst()) {
        p->Initialize(UC::StoryPveSweep, selectStoryPveId, false, remaining);
        p->SetRewards(entry->rewardPreview);
    }
}

void UIWorldMap::OnClick_Story() {
    const auto row = StoryDataBase::GetNormalStoryPvE(selectStoryPveId);
    if (!row) return;
    // The two refusals are kept apart so that the player learns whether the stage has no story or
    // has yet to be cleared.
    if (row->startScene.empty() && row->endScene.empty()) return Toast("Txt_StoryPlay_Nothing");
    const qoDB::User* u = MapPlayer();
    if (!u || row->id > u->clearNormalStoryPvEId) return Toast("Txt_StoryPlay_Not");
    WorldMap_Chapter* ch = GetWorldMapChapter(row->kingdom);
    if (!ch) return;
    UIWorldMap_Story::InitUI(row->kingdom, ch->titleTextKey, selectStoryPveId);
}

void UIWorldMap::SetGuide() {
    const qoDB::User* u = MapPlayer();
    // The tutorials point with their own guidance, so this hand stays hidden while one runs.
    if (UIFrameworkHooks::IsTutorial() || UIFrameworkHooks::IsActTutorial()) return Show(obj_AlarmHand.get(), false);
    const float end = ConfigDataBase::HasInstance() ? ConfigDataBase::I().GetConfigData("HANDGUIDE_ENDSTAGE") : 0.0f;
    // With an end stage of 30 the hand shows while the last cleared stage is below 30 and hides
    // from 30 on. Without the config table the end is 0 and the hand stays hidden.
    Show(obj_AlarmHand.get(), u && end > static_cast<float>(u->clearNormalStoryPvEId));
}

// ---- walking unit --------------------------------------------------------------------------------------

void UIWorldMap::SetCharacter() {
    // The old walker is stopped before the mode is tested, so calling this on the hard map is what
    // ends the walk begun on the normal one.
    CancelInvoke("Animate");
    StopKept(coCharacter);
    if (!isNormalMode) return;
    // A coroutine can't be started on an inactive object, so nothing begins until the map is on
    // screen.
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    coCharacter = StartCoroutine(SetSDCharacter());
    InvokeRepeating("Animate", 0.0f, static_cast<float>(WorldMapWalker::kAnimateEvery));
}

engine::Routine UIWorldMap::SetSDCharacter() {
    if (!obj_SDCharacterPos) co_return;
    AdventureUi::ClearChildren(obj_SDCharacterPos.get());
    sdCharMesh = {};
    const qoDB::User* u = MapPlayer();
    szPath = WorldMapWalker::PortraitPath(u ? u->Portrait : 0);
    if (szPath.empty()) {
        Debug::LogError("UIWorldMap: the portrait unit has no model; no unit walks");
        co_return;
    }
    // The model stand-in: an object named by the path, at the anchor's origin.
    sdCharMesh = MapObj(obj_SDCharacterPos.get(), szPath);
    // What the anchor's camera films shows on the frontier's row: the walker's figure stands there.
    rowCharMesh = WorldMapWalker::StandOnRow(GetSelectStageListItem(MapNext()), szPath);
    // The wait gives up control for the rest of the frame and the screen may be destroyed
    // meanwhile, hence the second test of the anchor.
    co_await engine::WaitForEndOfFrame{};
    if (!obj_SDCharacterPos) co_return;
    // Inactive children are included so that the whole model changes layer; the anchor itself
    // keeps its own.
    for (auto* t : obj_SDCharacterPos->GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject() != obj_SDCharacterPos.get()) t->gameObject()->set_layer(3);
}

void UIWorldMap::Animate() {
    // The repeating call outlives a close (the object goes inactive before it is destroyed).
    if (!gameObject()->activeInHierarchy()) return;
    // Each tick starts a new routine whose handle isn't kept; StopAllCoroutines in OnDestroyAfter
    // covers them.
    StartCoroutine(SetAni());
}

// One step of the walk: the clip with the _go ending plays and the row's effect shows for
// kStepTime, then the clip with the _groggy ending follows and the effect goes out.
engine::Routine UIWorldMap::SetAni() {
    sdCharClip = szPath + "_go";
    WorldMapWalker::PlayClip(rowCharMesh.get(), sdCharClip);
    const int32_t stage = selectStoryPveId;
    GameObject* fx = isNormalMode ? (GetSelectStageListItem(stage) ? GetSelectStageListItem(stage)->obj_CharFx.get()
                                                                   : nullptr)
                                  : (GetSelectHardStageListItem(stage)
                                         ? GetSelectHardStageListItem(stage)->obj_CharFx.get()
                                         : nullptr);
    // Held as a reference across the wait, since the row with its effect may be replaced by a new
    // list in between.
    engine::Ref<GameObject> fxRef(fx);
    Show(fx, true);
    co_await engine::WaitForSeconds{WorldMapWalker::kStepTime};
    if (sdCharMesh) sdCharClip = szPath + "_groggy";
    WorldMapWalker::PlayClip(rowCharMesh.get(), sdCharClip);
    if (fxRef) Show(fxRef.get(), false);
}

// ---- seasons, modes, arrows ---------------------------------------------------------------------------

void UIWorldMap::OnClick_Season1() {
    if (currentSeason == 1) return;
    if (isNormalMode) {
        const auto next = StoryDataBase::GetNormalStoryPvE(MapNext());
        // Reaches back to season 1 when the frontier has already left it, and opens on that
        // season's last stage because the frontier isn't there to select.
        if (next && next->season != 1) Initialize(false, Season1LastIndex);
        return;
    }
    const auto hard = StoryDataBase::GetHardStoryPvE(NextHard());
    // The season's last chapter is requested; the map stays as it is until the record arrives.
    if (hard && hard->season != 1) SendHardInfo(Season1LastKingdom, 0);
}

void UIWorldMap::OnClick_Season2() {
    if (currentSeason == 2) return;
    if (isNormalMode) {
        const auto next = StoryDataBase::GetNormalStoryPvE(MapNext());
        const int32_t season = next ? next->season : 1;
        // Season 2 is open once the frontier has left season 1, and it opens at the frontier.
        if (season != 1) return Initialize(false, MapNext());
        // Not open yet: the marks are put back on the season of the frontier, because the tap may
        // already have moved them, and the player is told why nothing changed.
        for (size_t j = 0; j < ToggleWorldMapSeason.size(); ++j)
            SetToggle(ToggleWorldMapSeason[j], static_cast<int32_t>(j) + 1 == season);
        return Toast("Txt_Season_Not_Ready_Message");
    }
    const auto hard = StoryDataBase::GetHardStoryPvE(NextHard());
    const int32_t season = hard ? hard->season : 1;
    if (season != 1) return SendHardInfo(0, 0);
    for (size_t j = 0; j < ToggleWorldMapSeason.size(); ++j)
        SetToggle(ToggleWorldMapSeason[j], static_cast<int32_t>(j) + 1 == season);
    Toast("Txt_Adventure_Hard_Continent_Warning_Msg");
}

void UIWorldMap::OnClick_Normal() {
    // Leaves hard mode for the frontier, not for the stage that was selected before. When already
    // in normal mode nothing is redrawn.
    if (!isNormalMode) Initialize(false, MapNext());
}

void UIWorldMap::OnClick_Hard() {
    if (!isHardModeOpen) {
        // The tap on a locked mode is undone on the toggles before the lock notice is shown.
        SetToggle(toggle_Normal, true);
        SetToggle(toggle_Hard, false);
        return ContentLocks::ShowContentsLock(UC::Story_Hard);
    }
    // The mode doesn't change here. isNormalMode stays true until Initialize gets the hard record,
    // so if no record comes the normal map remains usable.
    if (isNormalMode) SendHardInfo(0, 0);
}

void UIWorldMap::OnClick_HardInfo() {
    UIOutsideInfoPopup::Open(UC::Story_Hard);
}

void UIWorldMap::OnClick_LeftArrow() {
    // Jumps straight to the end of the map. The arrows are then set by hand to fit that end, as
    // the move isn't a drag that would report itself.
    if (sv_Map) sv_Map->SetDragAmount(0.0f, 0.0f, false);
    Show(btn_MapLeft.get(), false);
    Show(btn_MapRight.get(), true);
}
void UIWorldMap::OnClick_RigtArrow() {
    if (sv_Map) sv_Map->SetDragAmount(1.0f, 0.0f, false);
    Show(btn_MapLeft.get(), true);
    Show(btn_MapRight.get(), false);
}
void UIWorldMap::OnClick_ChapterLeftArrow() {
    if (scrollView_Chapter) scrollView_Chapter->SetDragAmount(0.0f, 0.0f, false);
    Show(btn_ChapterLeft.get(), false);
    Show(btn_ChapterRight.get(), true);
}
void UIWorldMap::OnClick_ChapterRightArrow() {
    if (scrollView_Chapter) scrollView_Chapter->SetDragAmount(1.0f, 0.0f, false);
    Show(btn_ChapterLeft.get(), true);
    Show(btn_ChapterRight.get(), false);
}

// ---- lookups ------------------------------------------------------------------------------------------

WorldMap_Chapter* UIWorldMap::GetWorldMapChapter(int32_t chapter) const {
    // Finds a chapter by its number rather than its index and gives null when there is none, which
    // callers test for.
    for (const auto& ch : WorldMapChapters)
        if (ch && ch->chapter == chapter) return ch.get();
    return nullptr;
}

UIListItem_WorldMapStage* UIWorldMap::GetSelectStageListItem(int32_t stageId) const {
    if (!grid_ChapterGrid) return nullptr;
    // Inactive rows are searched too, so a selection is found even while the list is hidden. On
    // the hard map this finds nothing, because the rows there are of another type.
    for (auto* row : grid_ChapterGrid->GetComponentsInChildren<UIListItem_WorldMapStage>(true))
        if (row->storyPveData && row->storyPveData->id == stageId) return row;
    return nullptr;
}

UIListItem_WorldMapStage_Hard* UIWorldMap::GetSelectHardStageListItem(int32_t stageId) const {
    if (!grid_ChapterGrid) return nullptr;
    for (auto* row : grid_ChapterGrid->GetComponentsInChildren<UIListItem_WorldMapStage_Hard>(true))
        if (row->storyPveData && row->storyPveData->id == stageId) return row;
    return nullptr;
}

GameObject* UIWorldMap::ReTryButton() const {
    // Follows the choice SetStageInfo makes for a cleared stage of the normal map, so the caller
    // gets the button that is on show.
    return MapSweepable(selectStoryPveId) ? btn_ReplaySmall.get() : obj_RetryBtn.get();
}

// ---- hard mode ----------------------------------------------------------------------------------------

void UIWorldMap::SendHardInfo(int32_t kingdom, int32_t stage) {
    SocketManager* socket = Managers::CurrentSocket();
    // Draws nothing itself. Without a socket the request is logged and dropped, and the current
    // map stays.
    if (!socket) return Debug::LogError("UIWorldMap: no socket manager; \"hard:battleInfo\" not sent");
    BattleContent::SendHardBattleInfo(*socket, kingdom, stage);
}

// Finds the record's entry for a stage, or null without a record or a match. Should an id occur
// twice, last decides which one counts: true goes through the whole list and keeps the final
// match, false stops at the first.
std::shared_ptr<qoDB::StoryHardInfoStageData> UIWorldMap::HardEntry(int32_t stageId, bool last) const {
    if (!storyHardKingdomData) return nullptr;
    std::shared_ptr<qoDB::StoryHardInfoStageData> found;
    for (const auto& s : storyHardKingdomData->storyHardInfoStages) {
        if (!s || s->id != stageId) continue;
        found = s;
        if (!last) break;
    }
    return found;
}

void UIWorldMap::Initialize(const std::shared_ptr<qoDB::StoryHardInfoData>& record, int32_t storyHardPveID) {
    if (!record) return;
    // Draws the hard map from a record. The mode and the record are stored before SetData, which
    // reads both.
    isNormalMode = false;
    SetToggle(toggle_Normal, false);
    SetToggle(toggle_Hard, true);
    storyHardKingdomData = record;
    // The user's hard frontier takes the stage from the record, and the NextHard calls below then
    // read it. Moved further down, the label and the chapters would be drawn with the old
    // frontier.
    if (qoDB::User* u = MapPlayer()) u->nextHardStoryPvEId = record->selectStageId;
    SetData(NextHard());
    selectStoryPveId = storyHardPveID >= 1 ? storyHardPveID : record->selectStageId;
    auto hard = StoryDataBase::GetStoryPvEHardData(selectStoryPveId);
    // The wanted stage may belong to another chapter than the record. Then the record's chapter
    // decides: with rows 21 to 30 and selectStageId at 24 the choice becomes 24, with
    // selectStageId at 45 it becomes 30.
    if (!hard || hard->kingdom != record->kingdom) {
        for (const auto& row : StoryDataBase::GetHardStoryPveDatasKingdom(record->kingdom)) {
            // A chapter whose first row lies beyond the record's stage is still closed, so the
            // method ends before any season or chapter is redrawn.
            if (row->id > record->selectStageId) return;
            selectStoryPveId = row->id;
            if (row->id == record->selectStageId) break;
        }
        hard = StoryDataBase::GetStoryPvEHardData(selectStoryPveId);
    }
    currentSeason = hard ? hard->season : 1;
    ShowSeason(currentSeason, false);
    for (auto& ch : WorldMapChapters)
        if (ch) ch->InitChapter(NextHard(), false);
    SetHardChapter(selectStoryPveId);
    // Asked once the chapter is drawn: a tutorial on entering hard mode points at it.
    Tutorial::TutorialController::ContentEntered(EUtil::UserContents::Story_Hard);
}

void UIWorldMap::SetHardChapter(int32_t retryPveId) {
    // The hard counterpart of SetChapter, using the hard table and frontier. It has no
    // presentation case, because chapter changes are presented on the normal map.
    const qoDB::User* u = MapPlayer();
    selectStoryPveId = retryPveId >= 1 ? retryPveId : (u ? u->selectStoryPvEId : 0);
    const auto last = StoryDataBase::GetStoryPvEHardData(NextHard());
    const auto sel = StoryDataBase::GetStoryPvEHardData(selectStoryPveId);
    for (auto& ch : WorldMapChapters) {
        if (!ch) continue;
        if (last && ch->chapter == last->kingdom && obj_NowChapter && ch->obj_Pos) {
            obj_NowChapter->transform()->SetParent(ch->obj_Pos->transform(), false);
            obj_NowChapter->transform()->set_localPosition(Vector3(0, 0, 0));
            Show(obj_NowChapter.get(), true);
        }
        if (sel && ch->chapter == sel->kingdom) {
            selectChapter = ch;
            if (ch->ani_Direction && sv_Map)
                CenterMap(sv_Map->transform()->InverseTransformPoint(ch->ani_Direction->transform()->position()).x);
        }
    }
    SetSelectChapter();
    // Without a known stage the markers above are still set, but there is no chapter whose list
    // could be shown.
    if (!sel) return;
    SetScrollView(sel->kingdom);
    OnDragMapFinish();
    SetCharacter();  // no unit walks in hard mode: a walker of the normal map stops
    SetStageInfo();
    SetGuide();
}

void UIWorldMap::OnClick_Stage_Hard(UIListItem_WorldMapStage_Hard* row) {
    if (!row || !row->storyPveData || !storyHardKingdomData) return;
    const int32_t id = row->storyPveData->id;
    // Two tests must pass: the stage isn't beyond the record's own, and the table says it is open.
    if (id > storyHardKingdomData->selectStageId || !StoryDataBase::IsOpenStoryPvEHard(id))
        return Toast("Txt_StoryPlay_Not");
    row->SetSelect(true);
    // As in OnClick_Stage, the old row has to be found before selectStoryPveId changes.
    if (auto* previous = GetSelectHardStageListItem(selectStoryPveId); previous && previous != row)
        previous->SetSelect(false);
    selectStoryPveId = id;
    SetStageInfo();
}

void UIWorldMap::SetHardStageInfo() {
    const auto row = StoryDataBase::GetStoryPvEHardData(selectStoryPveId);
    const auto entry = HardEntry(selectStoryPveId, true);
    // Both the table row and the record entry are needed; if one is missing the popup keeps what
    // it showed.
    if (!row || !entry) return;
    const int32_t s = entry->score;
    // The stars decide instead of the frontier: none gives Start, some but fewer than
    // HardModeStageMaxCount give Retry, and the full number gives Play and Sweep.
    Show(obj_ReadyBtn.get(), s < HardModeStageMaxCount && s == 0);
    Show(obj_RetryBtn.get(), s < HardModeStageMaxCount && s > 0);
    Show(btn_ReplaySmall.get(), s >= HardModeStageMaxCount);
    Show(btn_Sweep.get(), s >= HardModeStageMaxCount);
    Show(obj_HardPlayCount.get(), true);
    SetText(label_HardPlayCount.get(), AdventureUi::Format(qoLocalization::Get("Dat_Adventure_Hard_RemainingAttempts"),
                                                        entry->storyHardCount.count, entry->storyHardCount.limit));
    SetText(label_StageName.get(), StoryProgress::StageLabel(row->kingdom, row->id));
    // A stage without stars shows the power of its first-clear enemies, one with stars that of the
    // repeat enemies.
    SetText(label_StageAP.get(), CFunc::T(Power(s < 1 ? row->pvEAiId : row->pveRepeatAiId), true));
    Show(btn_Story.get(), false);
    Show(btn_StoryDis.get(), false);
    AdventureUi::ClearChildren(scroll_StageReward.get());
    std::vector<AdventureUi::RewardLine> lines;
    for (const auto& reward : entry->rewardPreview) {
        if (!reward) continue;
        // A special reward is drawn by its mark and not by a number, so its amount is passed as 0.
        AdventureUi::RewardLine line{reward->ItemType, reward->ItemId, reward->IsSpecial ? 0 : reward->ShowAmount, {}};
        if (reward->IsSpecial) line.mark = "special";
        // On a finished stage a reward with nothing left to win is marked as confirmed, except
        // reward points. The marks add up: a special reward that is used up carries "special,
        // confirmed".
        if (entry->status == EUtil::HardModeStageStatus::Finish && reward->ShowAmount < 1 &&
            reward->ItemType != EUtil::ItemType::RewardPoint)
            line.mark += line.mark.empty() ? "confirmed" : ", confirmed";
        lines.push_back(std::move(line));
    }
    AdventureUi::ShowRewardLines(scroll_StageReward.get(),
                                 AdventureUi::WithEventExtras(std::move(lines), EUtil::EventDropBattleType::StoryHard));
    Show(obj_StagePopup.get(), true);
}

void UIWorldMap::SetStoryHardInfoStageData(const std::shared_ptr<qoDB::StoryHardInfoStageData>& stage) {
    if (!stage || !storyHardKingdomData) return;
    // The loop takes the pointers by reference, so assigning to s replaces the entry inside the
    // stored record.
    for (auto& s : storyHardKingdomData->storyHardInfoStages)
        if (s && s->id == stage->id) {
            s = stage;
            break;
        }
    // A full redraw follows, so the star bar, the rows and the popup all show the new state of the
    // stage. The argument is the member itself, and storing it again inside Initialize changes
    // nothing.
    Initialize(storyHardKingdomData, stage->id);
}

// ---- chapter-clear presentation -----------------------------------------------------------------------

void UIWorldMap::Initialize(int32_t kingdom) {
    // Starts the presentation after a chapter has been cleared. The flag goes up first, since
    // SetData below reads it, and everything belonging to stage choice is hidden.
    isNextStage = true;
    isNormalMode = true;
    Show(chapterList.get(), false);
    Show(obj_StagePopup.get(), false);
    Show(obj_HardPlayCount.get(), false);
    Show(btn_MapLeft.get(), false);
    Show(btn_MapRight.get(), false);
    const auto cur = StoryDataBase::GetNormalStoryPvE(MapNext());
    // The frontier has already moved into the new chapter, so the stage just cleared is reached
    // through clearStoryPvEId. With a frontier of 31 that names 30, the map is drawn as it stood
    // at 30 and label and selection use 30.
    const auto prev = cur ? StoryDataBase::GetNormalStoryPvE(cur->clearStoryPvEId) : nullptr;
    selectStoryPveId = cur ? cur->clearStoryPvEId : 0;
    currentSeason = cur ? cur->season : 1;
    SetData(prev ? prev->id : 0);
    for (size_t j = 0; j < WorldMapSeason.size(); ++j) {
        const int32_t season = static_cast<int32_t>(j) + 1;
        // When the new chapter opens a new season, the old and the new season are both shown,
        // because the direction runs from a chapter of one to a chapter of the other.
        const bool on = (cur && cur->season == season) || (prev && prev->season == season);
        if (WorldMapSeason[j]) {
            Show(WorldMapSeason[j]->gameObject(), on);
            if (on) WorldMapSeason[j]->InitSeason(true);  // the normal mode's ground under the chapters
        }
        if (j < WorldMapSeasonEmpty.size()) Show(WorldMapSeasonEmpty[j].get(), false);
    }
    StopKept(coSetNextChapter);
    const bool nextSeason = cur && prev && cur->season != prev->season;
    // Coroutines need an active object; on an inactive one the presentation isn't started.
    if (gameObject() && gameObject()->activeInHierarchy())
        coSetNextChapter = StartCoroutine(SetChapterChange(kingdom, nextSeason));
}

engine::Routine UIWorldMap::SetChapterChange(int32_t kingdom, bool isNextSeason) {
    // Kept outside the loop on purpose: after the break it names the cleared chapter, and the last
    // loop goes on from there.
    size_t k = 0;
    for (; k < WorldMapChapters.size(); ++k) {
        WorldMap_Chapter* ch = WorldMapChapters[k].get();
        if (!ch) continue;
        // Chapters are drawn with the stage just cleared rather than the frontier, so the new
        // chapter doesn't look open before its presentation.
        ch->InitChapter(selectStoryPveId, true);
        if (ch->chapter == kingdom) break;
    }
    // The size is compared first, so the list isn't indexed past its end.
    if (k == WorldMapChapters.size() || !WorldMapChapters[k]) {
        // No chapter object of that number: nothing to present.
        Debug::LogError("UIWorldMap: no chapter object " + std::to_string(kingdom) + " for the chapter change");
        co_return Close();
    }
    engine::Ref<WorldMap_Chapter> ch = WorldMapChapters[k];
    if (obj_NowChapter && ch->obj_Pos) {
        obj_NowChapter->transform()->SetParent(ch->obj_Pos->transform(), false);
        obj_NowChapter->transform()->set_localPosition(Vector3(0, 0, 0));
        Show(obj_NowChapter.get(), true);
    }
    selectChapter = ch;
    SetSelectChapter();
    // One frame passes so that the seasons just shown are in place before positions are read. The
    // chapter may be gone afterwards, hence the test that follows.
    co_await engine::NextFrame{};
    if (!ch) co_return;
    if (ch->ani_Direction && sv_Map)
        CenterMap(sv_Map->transform()->InverseTransformPoint(ch->ani_Direction->transform()->position()).x);
    worldMapChange = engine::Ref<UIListItem_WorldMapChange>(UIListItem_WorldMapChange::Make(gameObject()));
    const auto items = Items(StoryDataBase::GetNormalStoryPvEChapterFinishReward(kingdom));
    // Only the first item of the reward group is presented; with an empty group the change item
    // exists but isn't initialized.
    if (!items.empty() && worldMapChange) {
        auto info = std::make_shared<qoDB::ItemInfo>();
        info->ItemType = items.front().ItemType;
        info->ItemID = items.front().ItemID;
        info->FreeAmount = items.front().Amount;
        const std::string title = qoLocalization::Get(isNextSeason ? "Txt_New_Continent_Open" : "Txt_New_Chapter_Open");
        const Vector3 at = ch->ani_Direction ? ch->ani_Direction->transform()->position() : Vector3{};
        worldMapChange->Initialize(at, info, title);
    }
    // The chapter's finish reward is claimed without a press; the reply moves the presentation on
    // (CheckWorldMapChange), a refusal closes the map after the list is fetched again.
    if (SocketManager* socket = Managers::CurrentSocket())
        KingdomRewardRequests::SendGetKingdomReward(*socket, kingdom, true);
    else
        Debug::LogError("UIWorldMap: no socket manager; \"kingdomReward:get\" not sent");
    // Draws the chapters behind the cleared one, which the first loop left out when it stopped.
    for (++k; k < WorldMapChapters.size(); ++k)
        if (WorldMapChapters[k]) WorldMapChapters[k]->InitChapter(selectStoryPveId, true);
}

void UIWorldMap::CheckWorldMapChange() {
    // Outside the presentation, or without its change item, there is nothing to continue and the
    // map closes.
    if (!isNextStage || !worldMapChange) return Close();
    BattleContentHooks::Screen("UIHud_Lobby.SetStage");
    if (selectChapter && GetWorldMapChapter(selectChapter->chapter)) {
        // Stops a run already under way, so a second reply restarts the presentation instead of
        // running two side by side.
        StopKept(coMapChange);
        coMapChange = StartCoroutine(WorldMapChange());
    }
}

engine::Routine UIWorldMap::WorldMapChange() {
    float t = 0.0f;
    // Polls frame by frame until the reward effect ends. Each condition is tested again after the
    // wait, since the change item may disappear meanwhile, and the time limit keeps a stuck effect
    // from holding the map open.
    while (worldMapChange && worldMapChange->IsPlayingReward() && t < kPresentationLimit) {
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (selectChapter) selectChapter->SetReceievedReward(true);
    // After the last chapter there is no direction to run, so the map is redrawn, the lobby's
    // background updated and the screen closed with two short pauses.
    if (StoryProgress::IsLastChapterStory()) {
        Initialize(true, 0);
        co_await engine::WaitForSeconds{kClosingPause};
        LobbyMapLoading();
        if (worldMapChange) worldMapChange->SetActive(false);
        co_await engine::WaitForSeconds{kClosingPause};
        co_return Close();
    }
    // The chapter's direction animation carries the change item along and the map follows it;
    // a direction that never ends is cut at the time limit.
    t = 0.0f;
    // Looked up anew at each use instead of being kept, because the chapter or its animation may
    // vanish during one of the waits.
    const auto direction = [this]() -> engine::Animation* {
        return selectChapter && selectChapter->ani_Direction ? selectChapter->ani_Direction->GetComponent<engine::Animation>()
                                                             : nullptr;
    };
    const auto follow = [this] {
        if (!selectChapter || !selectChapter->ani_Direction) return;
        const Vector3 at = selectChapter->ani_Direction->transform()->position();
        if (worldMapChange && worldMapChange->Direction) worldMapChange->Direction->transform()->set_position(at);
        if (sv_Map) CenterMap(sv_Map->transform()->InverseTransformPoint(at).x);
    };
    // When there is no animation, or it doesn't start, the loop is skipped and the presentation
    // goes on to its end.
    if (direction() && direction()->Play()) {
        ++directionsPlayed;
        while (direction() && direction()->isPlaying() && t < kPresentationLimit) {
            follow();
            t += engine::Time::deltaTime();
            co_await engine::NextFrame{};
        }
    }
    // Once more after the loop, so the change item and the map rest at the final position; without
    // an animation this is the only placing.
    follow();
    if (worldMapChange) worldMapChange->PlayActionFinish();
    co_await engine::WaitForSeconds{kClosingPause};
    // isNextStage is still up, so this redraw opens the new chapter on the map but shows neither
    // the stage list nor the popup.
    Initialize(true, 0);
    LobbyMapLoading();
    co_await engine::WaitForSeconds{kClosingPause};
    Close();
    // The lobby is told to begin the next chapter after the map has been asked to close, so the
    // full-screen popup isn't left in front of it.
    BattleContentHooks::Screen("UIHud_Lobby.StartNextChapter");
}

void ShowUIWorldMapFor(int32_t retryPveId) {
    // Opens the normal map from elsewhere. The popup is activated first so that GetInst can find
    // it; an id of 0 selects the stage saved with the user.
    UIWorldMap::SetActive(true);
    if (UIWorldMap* map = UIWorldMap::GetInst()) map->Initialize(false, retryPveId);
}
