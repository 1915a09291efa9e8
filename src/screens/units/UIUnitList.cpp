/*
 * Builds the widget trees of two popups, a hub of entry tiles and the unit collection it opens,
 * and runs the collection's logic. Unit metadata goes through FilterUnits and OrderUnits into
 * units, and the pooled one-column and three-column lists both draw their cards from that vector.
 * A tap, an arrow or a rebuild ends in SetSelectUnit, which redraws the detail side and moves the
 * selection mark. selectIndex is a position in units while selectUnitID is an id, and a filter
 * that matches nothing leaves the id on a unit that units no longer holds. Other code reaches the
 * open screen by name through the content calls, where ReInitialize redraws it without sorting
 * again.
 */
#include "screens/units/UIUnitList.h"
#include "screens/units/UnitOpeners.h"
#include "ui/framework/InputBase.h"
#include "state/DungeonRecords.h"
#include "screens/adventure/AdventureOpeners.h"
#include "screens/adventure/StoryBadges.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <unordered_map>
#include <cmath>

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "core/CFunc_SceneAnchors.h"
#include "flow/Managers.h"
#include "sound/qoPlaySound.h"
#include "sound/SoundManager.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UILabel.h"
#include "net/CharRankingRequests.h"
#include "net/ContentRequests.h"
#include "screens/lobby/UIZoomPopup.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UINotice_Popup.h"
#include "net/EconomyRequests.h"
#include "net/SocketRequests.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyScene.h"
#include "screens/lobby/LobbyUi.h"
#include "ui/framework/SceneUI.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/units/UnitPresentations.h"
#include "screens/formation/FormationTeams.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/StateLinks.h"
#include "state/UnitFormulas.h"
#include "ui/framework/UI.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "data/SkillCommonData.h"
#include "data/SkillDataBase.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UITooltips.h"
#include "ui/widgets/Anim_UV.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "ui/widgets/UnitModels.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/InitSetting.h"
#include "screens/units/ListItem_Ch_S_SS_Nopanel.h"
#include "screens/units/UnitInfoPanels.h"
#include "screens/units/UnitInfoPanes.h"
#include "state/NotifyManager.h"
#include "state/LobbyEvents.h"
#include "state/RealTimeBattleRecords.h"
#include "battle/rules/BattleEnums.h"
#include "engine/ui/UIToggle.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialGroup.h"
#include "tutorial/TutorialFunc.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

// The units tile goes straight to its handler, while the spell and team tiles go through
// EnterEntry, which applies the content lock. Both red dots have to start hidden: NotiSet reads a
// dot that is already active as a reason to keep it lit.
void BuildHub(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIUnitList>(root, 600);
    UILayout::PopupFrame(root, "BG", "popup_bg", 900, 600, 0);
    p->btn_Units = Build::Button(root, "btn_Units", "Units", p, &UIUnitList::OnClick_Units, 200, 120)->gameObject();
    p->reddot_Units = LobbyUi::Hidden(Build::Child(p->btn_Units.get(), "reddot"));
    auto* spellsTile = Build::At(Build::Button(root, "btn_Spells", "Spells", 200, 120), {250, 0, 0});
    // The spell collection, behind the spell count content's lock.
    spellsTile->onClick.push_back({p, [p] { p->EnterEntry(EUtil::UserContents::SpellCount); }});
    GameObject* spells = spellsTile->gameObject();
    p->reddot_Spells = LobbyUi::Hidden(Build::Child(spells, "reddot"));
    // The saved teams' list, behind the team-save content's lock.
    auto* teamsTile = Build::At(Build::Button(root, "btn_Teams", "Teams", 200, 120), {-250, 0, 0});
    teamsTile->onClick.push_back({p, [p] { p->EnterEntry(EUtil::UserContents::MakeTeamSave); }});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIUnitList::OnClick_Exit, 50, 50), {400, 250, 0});
}

// OnClick_SubToggle and OnClick_Mode get the tapped object and read its name, so the name passed
// here is what picks the sort or the mode. It has to match the strings compared in SortOfToggle
// and SetMode; the caption is free to change.
GameObject* ListToggleButton(GameObject* parent, const std::string& name, const std::string& caption,
                             UIUnitListPopup* p, void (UIUnitListPopup::*handler)(GameObject*), engine::Vector3 at,
                             int32_t width = 110) {
    return Build::At(Build::Button(parent, name, caption, p, handler, width, 40), at)->gameObject();
}

// The lists' column: the first card's centre x, the panels' top edge and height, a row's height.
constexpr float kListLeft = -560.0f;
// The panel runs from 195 down to 195 - 550 = -355, with its middle at -80. The first row's centre
// is 195 - 55 = 140 and the third's is 140 - 220 = -80, which is why five rows of 110 put the
// third on the middle. Changing one of the three numbers breaks that.
constexpr float kListTop = 195.0f;
// Five rows, the third's centre on the panel's middle (where the grid's centring puts a row).
constexpr float kListHeight = 550.0f;
// Serves as the grid's cell height and as the scroller's ItemSize.y, by which Recenter divides the
// scrolled distance, so layout and scrolling have to share it.
constexpr float kListRow = 110.0f;
// Over the screen's own panel; the growth panes' panel covers only the right-hand side.
constexpr int32_t kListDepth = 612;
// The one column slides this far left (off the screen) while the three columns come in.
constexpr float kLine1SlideOutX = -400.0f;
// Seconds the three columns take to slide in, counted from the end of the kLine3SlideWait that the
// one column's slide out takes.
constexpr float kLine3SlideIn = 0.3f;

// Stores the widgets that the popup's methods redraw later; no unit is drawn before Initialize.
// Parts that hang under gInfo, gStory or gCostume are switched as a whole by ShowMode. The growth,
// obtain, slot and auto-equip buttons hang on the root instead, so ShowInfoSide has to hide them
// one by one. A new button on the root shows in all three modes unless it is added there.
void BuildList(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIUnitListPopup>(root, 610);
    // The back key closes the collection (an open growth pane first); what opens over it ranks higher.
    root.AddComponent<EscapeReceiver>()->nDepth = 6;
    p->label_Gold = Build::At(Build::Label(root, "label_Gold"), {-300, 300, 0});
    p->label_UnitReinforce = Build::At(Build::Label(root, "label_UnitReinforce"), {-150, 300, 0});
    p->label_MysteryPowder = Build::At(Build::Label(root, "label_MysteryPowder"), {0, 300, 0});
    {
        // Each amount's goods stand left of it: gold, the reinforcement stone, the mystery powder.
        using EUtil::ItemType;
        // The two upgrade item ids are the ones SetCurrency counts through kListReinforceItem and
        // kListPowderItem, so an icon and its amount have to change together. The last value is
        // the x of the amount's label; the icon goes 55 left of it, at -355, -205 and -55.
        const std::tuple<const char*, ItemType, int32_t, float> goods[] = {
            {"spr_Gold", ItemType::Currency, static_cast<int32_t>(EUtil::CurrencyType::Gold), -300.0f},
            {"spr_UnitReinforce", ItemType::UpgradeItem, 7100001, -150.0f},
            {"spr_MysteryPowder", ItemType::UpgradeItem, 7100003, 0.0f}};
        for (const auto& [name, type, id, x] : goods)
            Build::At(Build::Sprite(root, name, UnitFormulas::GetItemSprite(type, id), 26, 26, 3), {x - 55.0f, 300, 0});
    }
    {
        // The filter bar: one choice at a time among All, the five jobs and the four rarities.
        using Key = UIOneTotalToggle::TotalToggleKey;
        GameObject* barObject = Build::At(Build::Child(&root, "totalToggle_Unit")->transform(), {-560, 250, 0})->gameObject();
        // Makes one toggle with its caption twice, under On and under Off, and lets
        // UIToggledObjects swap the two when the state changes. The first state is set by hand as
        // well, so the visible part agrees with the toggle before any change has happened.
        const auto toggle = [barObject](const std::string& name, bool on, float x) {
            auto* t = Build::Toggle(barObject, name, 31, on, 60, 40, 3);
            t->transform()->set_localPosition(engine::Vector3(x, 0, 0));
            auto* objects = t->gameObject()->AddComponent<engine::ui::UIToggledObjects>();
            GameObject* onPart = Build::Child(t, "On");
            Build::Label(onPart, "label", name, 12);
            GameObject* offPart = Build::Child(t, "Off");
            Build::Label(offPart, "label", name, 12);
            objects->activate = {onPart};
            objects->deactivate = {offPart};
            onPart->SetActive(on);
            offPart->SetActive(!on);
            return engine::Ref<engine::ui::UIToggle>(t);
        };
        // Places are 64 apart: All stands at 0, the jobs at 64 to 320 and the rarities at 384 to
        // 576.
        constexpr float kStep = 64.0f;
        UITotalToggle::TotalToggle all{Key::All, {toggle("All", true, 0)}};
        UITotalToggle::TotalToggle jobs{Key::Job, {}};
        // The number in the name is the job type, and the position in the group is one less: Job_3
        // sits at position 2, and SetupScrollView adds the one back. The rarities below follow the
        // same rule, so the order of creation matters.
        for (int i = 0; i < 5; ++i) jobs.value.push_back(toggle("Job_" + std::to_string(i + 1), false, kStep * static_cast<float>(i + 1)));
        UITotalToggle::TotalToggle rarities{Key::Rarity, {}};
        for (int i = 0; i < 4; ++i)
            rarities.value.push_back(toggle("Rarity_" + std::to_string(i + 1), false, kStep * static_cast<float>(i + 6)));
        // The bar is inactive while its component is added and filled, so the toggles, the main
        // label and the delegate are in place by the time it becomes active.
        barObject->SetActive(false);
        auto* bar = barObject->AddComponent<UIOneTotalToggle>();
        bar->toggles = {all, jobs, rarities};
        // Above the bar's own two-line captions.
        bar->label_Main.emplace_back(Build::At(Build::Label(barObject, "label_Main", "", 14), {0, 45, 0}));
        bar->ToggleEventDelegate_ = p;
        barObject->SetActive(true);
        p->totalToggle_Unit = bar;
    }
    // The sort drop-down.
    p->popupList = Build::At(Build::Child(&root, "popupList")->transform(), {100, 250, 0})->gameObject();
    ListToggleButton(p->popupList.get(), "SubToggle_Level", "Level", p, &UIUnitListPopup::OnClick_SubToggle, {0, 0, 0});
    ListToggleButton(p->popupList.get(), "SubToggle_BattlePower", "Power", p, &UIUnitListPopup::OnClick_SubToggle,
                     {115, 0, 0});
    ListToggleButton(p->popupList.get(), "SubToggle_Rare", "Rarity", p, &UIUnitListPopup::OnClick_SubToggle, {230, 0, 0});
    Build::At(Build::Button(p->popupList.get(), "btn_SortClose", qoLocalization::Get("Txt_Close"), p, &UIUnitListPopup::OnClick_Sort_Close, 60, 40),
              {320, 0, 0});
    // The two lists: each holder (resting at 0, sliding on x) carries a clipping panel over the left
    // column, from under the filter bar's two-line captions to the screen's bottom.
    const auto list = [&root, p](const char* holderName, const char* viewName, const char* gridName, float width,
                                 float rowWidth, float centreX, auto onUpdate) {
        GameObject* holder = Build::Child(&root, holderName);
        engine::ui::UIScrollView* sv =
            Build::ScrollView(holder, viewName, static_cast<int32_t>(width), static_cast<int32_t>(kListHeight),
                              engine::ui::UIScrollView::Movement::Vertical, kListDepth);
        sv->contentPivot = engine::ui::Pivot::Top;
        if (auto* panel = sv->GetComponent<engine::ui::UIPanel>())
            panel->baseClipRegion = {centreX, kListTop - kListHeight / 2.0f, width, kListHeight};
        auto* grid = Build::Grid(sv, gridName, rowWidth, kListRow);
        // The first row's top at the panel's top edge.
        grid->transform()->set_localPosition({kListLeft, kListTop - kListRow / 2.0f, 0});
        // The scroller works with a pool of cells: it is given the grid, the size of a cell and a
        // spring, and asks OnItemUpdate to draw a cell for an index. ItemSize has to equal the
        // grid's cell size, or the scroll positions would not match the rows.
        auto* scroller = sv->gameObject()->AddComponent<UIScrollView3>();
        scroller->grid = grid;
        scroller->ItemSize = engine::Vector2(rowWidth, kListRow);
        scroller->Springer = sv->gameObject()->AddComponent<engine::ui::SpringPanel>();
        scroller->OnItemUpdate = [p, onUpdate](UIScrollView3Item* item) { (p->*onUpdate)(item); };
        return std::tuple{holder, grid->gameObject(), scroller};
    };
    UIScrollView3* one = nullptr;
    UIScrollView3* three = nullptr;
    std::tie(p->obj_Line1, p->grid_Units, one) =
        list("obj_Line1", "scrollView", "grid_Units", 140.0f, 120.0f, kListLeft, &UIUnitListPopup::OnItemUpdate_1Line);
    // Cards are made as direct children of grid_Units because GetUnitListItem and OnSelectedUnit
    // find them by walking that grid's children. The UIScrollView3Item sits on the card's own
    // object, so OnItemUpdate_1Line gets the card from the item with a plain GetComponent.
    one->Instantiator = [p]() -> UIScrollView3Item* {
        ListItem_Ch_S_SS_Nopanel* card = ListItem_Ch_S_SS_Nopanel::Make(p->grid_Units.get());
        return card ? card->gameObject()->AddComponent<UIScrollView3Item>() : nullptr;
    };
    p->scrollView = one;
    // The centre is -560 + 115 = -445, the middle card of a row, since MakeRow_3Line sets the
    // cards 115 apart. At 380 wide the panel spans -635 to -255.
    std::tie(p->obj_Line3, p->grid_3Line, three) =
        list("obj_Line3", "scrollView_3Line", "grid_3Line", 380.0f, 360.0f, kListLeft + 115.0f, &UIUnitListPopup::OnItemUpdate_3Line);
    three->Instantiator = [p] { return p->MakeRow_3Line(); };
    p->scrollView_3Line = three;
    LobbyUi::Hidden(p->obj_Line3.get());
    // The column switches stand left of the filter bar, one over the other: the three-column
    // grid and the one-column list.
    for (auto [name, caption, open, y] :
         {std::tuple{"btn_Line3Open", "Grid", true, 300.0f}, std::tuple{"btn_Line3Close", "List", false, 250.0f}}) {
        auto* b = Build::Button(root, name, caption, p,
                                open ? &UIUnitListPopup::OnClick_ScrollView_Line3_Open
                                     : &UIUnitListPopup::OnClick_ScrollView_Line3_Close,
                                40, 40);
        if (auto* label = b->GetComponentInChildren<engine::ui::UILabel>()) label->set_fontSize(13);
        Build::At(b, {-620, y, 0});
    }
    // The modes of the right-hand side and the two battle modes.
    ListToggleButton(&root, "Toggle_Info", "Info", p, &UIUnitListPopup::OnClick_Mode, {100, 300, 0}, 90);
    GameObject* storyToggle =
        ListToggleButton(&root, "Toggle_Story", "Story", p, &UIUnitListPopup::OnClick_Mode, {195, 300, 0}, 90);
    // The badge of the selected unit's new character story, in the story toggle's corner.
    p->notice_NewUnitStory =
        Build::At(Notice_NewUnitStoryComponent::Build(storyToggle, "notice_NewUnitStory", 24), {40, 14, 0});
    ListToggleButton(&root, "Toggle_Costume", "Costume", p, &UIUnitListPopup::OnClick_Mode, {290, 300, 0}, 90);
    // The two battle modes, one on at a time: A the turn mode, B the real-time one.
    p->toggle_ModeSelect = UnitInfoPanelsBuild::BattleModeToggles(
        &root, p, [p] { p->OnClick_BattleModeA(); }, [p] { p->OnClick_BattleModeB(); },
        [p] { return p->currentBattleMode == qoDB::BattleMode::Real ? 1 : 0; }, {385, 300, 0}, 58);
    // The info block starts shown and the other two hidden, in line with the mode Initialize
    // selects.
    p->gInfo = Build::Child(&root, "gInfo");
    p->gStory = LobbyUi::Hidden(Build::Child(&root, "gStory"));
    p->label_Story = Build::At(Build::Label(p->gStory.get(), "label_Story", "", 14, 300), {250, 60, 0});
    // Under the unit's picture, clear of the growth buttons and equipment slots.
    p->grid_UnitStoryList = LobbyUi::Hidden(Build::At(Build::Child(p->gStory.get(), "grid_UnitStoryList"), {-140, -210, 0}));
    MakeUnitStoryList(p->listitem_StoryList, p->grid_UnitStoryList.get());
    p->gCostume = LobbyUi::Hidden(Build::Child(&root, "gCostume"));
    p->CostumeGrid = Build::Grid(p->gCostume.get(), "CostumeGrid", 110, 110, 4)->gameObject();
    // Under the selected unit's name, level and pieces.
    p->CostumeGrid->transform()->set_localPosition({100, 50, 0});
    // The costume's names in the right column, clear of the unit's own name and level.
    p->label_CostumeName =
        UILayout::FitLabel(Build::At(Build::Label(p->gCostume.get(), "label_CostumeName"), {530, 150, 0}), 210, 28);
    p->label_CostumeUnitName =
        UILayout::FitLabel(Build::At(Build::Label(p->gCostume.get(), "label_CostumeUnitName"), {530, 120, 0}), 210, 28);
    // The chosen look's 3D model in the right column under its names; drags over it turn it.
    {
        GameObject* spin = Build::At(Build::Sprite(p->gCostume.get(), "SpinMouse", "", 200, 220, 1), {530, -40, 0})
                               ->gameObject();
        Build::Collider(spin);
        p->SpinMouse = spin->AddComponent<UISpinMouse>();
        p->tr_CostumeModel = Build::At(Build::Child(spin, "tr_CostumeModel")->transform(), {0, -80, 0})->gameObject();
    }
    p->uCostumeBtn = Build::At(Build::Button(p->gCostume.get(), "uCostumeBtn", "Wear", p,
                                             &UIUnitListPopup::OnClick_CostumeChange), {250, -120, 0})->gameObject();
    p->uCostumeBtn_Dis = Build::At(Build::Button(p->gCostume.get(), "uCostumeBtn_Dis", "Wear", p,
                                                 &UIUnitListPopup::OnClick_CostumeChange), {250, -120, 0})->gameObject();
    // The selected unit.
    p->label_Name = Build::At(Build::Label(root, "label_Name"), {250, 200, 0});
    // The level and its cap read as one figure ("Lv.5/20"): the level ends where the cap begins.
    p->label_Level = Build::At(Build::Label(root, "label_Level"), {280, 160, 0});
    p->label_Level->set_pivot(engine::ui::Pivot::Right);
    p->label_LevelLimit = Build::At(Build::Label(root, "label_LevelLimit"), {280, 160, 0});
    p->label_LevelLimit->set_pivot(engine::ui::Pivot::Left);
    p->label_Piece = Build::At(Build::Label(root, "label_Piece"), {250, 120, 0});
    // The piece count leads with the unit's piece picture.
    p->spr_Piece = Build::At(Build::Sprite(root, "spr_Piece", "Img_Piece_Normal", 24, 24, 3), {200, 120, 0});
    // The rarity frame left of the level, the grade gauge right of the pieces.
    p->rarityObj = Build::At(Build::Child(root, "rarityObj")->transform(), {175, 160, 0})->gameObject();
    // One frame for each rarity name, hidden at first. SetSelectUnitDetail passes their parent to
    // UnitIconWidgets along with the rarity of the unit being drawn.
    for (const char* r : {"Rarity_Normal", "Rarity_Rare", "Rarity_Hero", "Rarity_Legend", "Rarity_Monster", "Rarity_Event"})
        LobbyUi::Hidden(Build::Sprite(p->rarityObj.get(), r, std::string("Icon_") + r, 60, 30, 3)->gameObject());
    p->spr_GradeStar = Build::At(Build::Sprite(root, "spr_GradeStar", "", 100, 20, 3), {340, 120, 0});
    p->uCharName2 = UILayout::FitLabel(Build::At(Build::Label(root, "uCharName2", "", 14), {250, 225, 0}), 300, 20);
    p->label_JobType = Build::At(Build::Label(p->gInfo.get(), "label_JobType", "", 14), {400, 200, 0});
    p->tex_JobType = Build::At(Build::Texture(p->gInfo.get(), "tex_JobType", 24, 24, 5), {345, 200, 0});
    p->uSkillIcon = Build::At(Build::Texture(p->gInfo.get(), "uSkillIcon", 40, 40, 5), {360, 90, 0});
    p->uSkillName = Build::At(Build::Label(p->gInfo.get(), "uSkillName", "", 14), {420, 90, 0});
    p->gSkillLv = Build::At(Build::Sprite(p->gInfo.get(), "gSkillLv", "", 80, 16, 5), {420, 68, 0});
    LobbyUi::Hidden(p->gSkillLv->gameObject());
    // The three stats, each value right of its caption.
    // Captions end and values start at one line, so a short caption ("HP") stays by its value.
    p->uAP = Build::At(Build::Label(p->gInfo.get(), "uAP", "", 14), {500, 160, 0});
    p->uHP = Build::At(Build::Label(p->gInfo.get(), "uHP", "", 14), {500, 140, 0});
    p->uBattlePower = Build::At(Build::Label(p->gInfo.get(), "uBattlePower", "", 14), {500, 120, 0});
    for (auto* value : {p->uAP.get(), p->uHP.get(), p->uBattlePower.get()}) value->set_pivot(engine::ui::Pivot::Left);
    for (auto [name, key, y] : {std::tuple{"label_APCaption", "Txt_Stat_AP", 160.0f}, std::tuple{"label_HPCaption", "Txt_Stat_HP", 140.0f},
                                std::tuple{"label_BattlePowerCaption", "Txt_BattlePower", 120.0f}})
        Build::At(Build::Label(p->gInfo.get(), name, qoLocalization::Get(key), 14), {485, y, 0})->set_pivot(engine::ui::Pivot::Right);
    // The large picture fills the free middle (clear of the three columns), under the model; the
    // whole area takes the touch.
    p->tex_ModelPicture = Build::At(Build::Texture(root, "tex_ModelPicture", 220, 300, 0), {-140, -20, 0});
    p->tr_Spine = Build::At(Build::Child(&root, "tr_Spine")->transform(), {-140, -60, 0})->gameObject();
    // The greeting in SetChTexture and the tap voice in OnClick_SpineClick share this one source,
    // and both stop it before they play, so one unit's voice does not run on over the next.
    p->ttVoice = Build::Child(&root, "Voice")->AddComponent<qoVoiceSound>();
    Build::At(Build::Button(root, "btn_Spine", "", p, &UIUnitListPopup::OnClick_SpineClick, 230, 310, 1),
              {-140, -20, 0});
    p->obj_VfxPos = LobbyUi::Hidden(Build::Child(&root, "obj_VfxPos"));
    // Beside the model, not under it: a new model clears tr_Spine's children.
    p->fx_ChangeCostume =
        LobbyUi::Hidden(Build::At(Build::Child(&root, "fx_ChangeCostume")->transform(), {-140, -60, 0})->gameObject());
    p->btn_LvUp = Build::At(Build::Button(root, "btn_LvUp", "Level up", p, &UIUnitListPopup::OnClick_LvUp), {250, 40, 0})
                      ->gameObject();
    // As a child of the button the mark disappears with it, so SetLevelup can set the mark without
    // asking whether the button is shown. ElevateUpMark hangs on its button for the same reason.
    p->LevelUpMark = LobbyUi::Hidden(Build::At(Build::Sprite(p->btn_LvUp.get(), "LevelUpMark", "Icon_Reddot", 14, 14, 4),
                                               {70, 25, 0})->gameObject());
    p->btn_Elevate =
        Build::At(Build::Button(root, "btn_Elevate", "Elevate", p, &UIUnitListPopup::OnClick_Elevate), {250, -30, 0})
            ->gameObject();
    // Two fields name one button here, so showing or hiding it through either of them acts on
    // both.
    p->btn_Upgrade = p->btn_Elevate;
    p->ElevateUpMark = LobbyUi::Hidden(
        Build::At(Build::Sprite(p->btn_Elevate.get(), "ElevateUpMark", "Icon_Reddot", 14, 14, 4), {70, 25, 0})->gameObject());
    // Both obtain buttons stand on one spot and share a handler; SetLevelup shows one of them
    // according to the pieces. The second can be tapped too, so OnClick_GetUnit checks the pieces
    // again for itself.
    p->btn_Get = Build::At(Build::Button(root, "btn_Get", "Obtain", p, &UIUnitListPopup::OnClick_GetUnit), {250, -50, 0})
                     ->gameObject();
    p->label_GetPice = Build::At(Build::Label(p->btn_Get.get(), "label_GetPice", "", 12), {0, -22, 0});
    p->btn_Get_Dis = Build::At(Build::Button(root, "btn_Get_Dis", "Obtain", p, &UIUnitListPopup::OnClick_GetUnit), {250, -50, 0})
                         ->gameObject();
    // Either button carries the piece count against the need, beside the unit's piece icon.
    p->label_GetPice_Dis = Build::At(Build::Label(p->btn_Get_Dis.get(), "label_GetPice_Dis", "", 12), {0, -22, 0});
    p->spr_GetPieceIcon = Build::At(Build::Sprite(p->btn_Get.get(), "spr_GetPieceIcon", "Img_Piece_Normal", 18, 18, 4),
                                    {-60, -18, 0});
    p->spr_GetDisPieceIcon = Build::At(
        Build::Sprite(p->btn_Get_Dis.get(), "spr_GetDisPieceIcon", "Img_Piece_Normal", 18, 18, 4), {-60, -18, 0});
    p->obj_GetBtnDesc = LobbyUi::Hidden(
        Build::At(Build::Label(root, "obj_GetBtnDesc", "Gather the unit's pieces to obtain it.", 12), {250, -100, 0})
            ->gameObject());
    p->btn_Zoom = Build::At(Build::Button(p->gInfo.get(), "btn_Zoom", "Zoom", p, &UIUnitListPopup::OnClick_UnitZoomCharactor,
                                          70, 36),
                            {590, 250, 0})->gameObject();
    // Right of the sort row.
    Build::At(Build::Button(p->gInfo.get(), "btn_UnitRanking", "Rating", p, &UIUnitListPopup::OnClick_UnitRanking, 70, 36),
              {510, 250, 0});
    Build::At(Build::Button(p->gStory.get(), "btn_CharStoryMode", "Story", p, &UIUnitListPopup::OnClick_CharStoryMode, 90, 40),
              {250, 0, 0});
    Build::At(Build::Button(root, "btn_LeftBtn", "<", p, &UIUnitListPopup::OnClick_LeftBtn, 40, 40), {150, 200, 0});
    Build::At(Build::Button(root, "btn_RightBtn", ">", p, &UIUnitListPopup::OnClick_RightBtn, 40, 40), {470, 200, 0});
    static constexpr const char* kSlotNames[4] = {"EquipAttack", "EquipDefense", "EquipAcce1", "EquipAcce2"};
    // The index is the slot's identity throughout: it picks the name, the holder and the notice,
    // and it is what OnClick_EquipSlot receives. The slots stand at x 100, 215, 330 and 445, and 0
    // and 1 take no lock.
    for (int32_t i = 0; i < 4; ++i) {
        // An empty slot shows a "+" (the worn item's icon takes its place); the slot's frame is the
        // screen's art behind it.
        auto* slot = Build::At(Build::Button(root, std::string("btn_") + kSlotNames[i], "+", 80, 80),
                               {100.0f + 115.0f * static_cast<float>(i), -180, 0});
        slot->onClick.push_back(engine::ui::EventDelegate(p, [i] {
            if (UIUnitListPopup* s = UIUnitListPopup::GetInst()) s->OnClick_EquipSlot(i);
        }));
        p->equipSlot[i] = slot->gameObject();
        p->equipNotice[i] = LobbyUi::Hidden(Build::Child(slot->gameObject(), std::string("Notice_") + kSlotNames[i]));
        // The worn item's cell stands alone in its holder.
        p->equipHolder[i] = Build::Child(slot->gameObject(), "tr_Item");
        if (i < 2) continue;
        // The accessory slots open with their contents: while closed, a lock face covers the
        // slot; the slot's own button is the open face (its taps come back through the lock).
        auto* lock = slot->gameObject()->AddComponent<LockComponent>();
        // Slot 2 waits for the first accessory content and slot 3 for the second, so one accessory
        // slot can be open while the other is still covered.
        lock->Contents = i == 2 ? EUtil::UserContents::EquipAcce1 : EUtil::UserContents::EquipAcce2;
        lock->ShowUnLock = false;  // the screen says where it opens (OnClick_LockContents)
        auto* face = Build::Button(slot->gameObject(), "Lock", "", 80, 80, 7);
        if (auto* frame = face->GetComponent<engine::ui::UISprite>()) frame->set_spriteName("Frame_Empty");
        Build::Sprite(face->gameObject(), "LockMark", "Icon_Lock", 28, 28, 8);
        // The face starts hidden; Initialize calls EquipLocks.SetLockAll before the first unit is
        // drawn.
        lock->Lock = LobbyUi::Hidden(face->gameObject());
        p->EquipLocks.Components.push_back(lock);
    }
    p->EquipLocks.SetEventDelegate(p);
    p->obj_AutoEquip = Build::At(Build::Button(root, "btn_AutoEquip", "Auto equip", p, &UIUnitListPopup::OnClick_AutoEquip),
                                 {150, -250, 0})->gameObject();
    p->obj_AutoUnEquip =
        Build::At(Build::Button(root, "btn_AutoUnEquip", "Take off all", p, &UIUnitListPopup::OnClick_AutoUnEquip),
                  {350, -250, 0})->gameObject();
    // The held info panels: stats, skill and class, each shown while its area is pressed.
    p->UnitInfoStatCom = UnitInfoPanelsBuild::StatPanel(p->gInfo.get(), "UnitInfoStatCom");
    p->UnitInfoSkillCom = UnitInfoPanelsBuild::SkillPanel(p->gInfo.get(), "UnitInfoSkillCom");
    p->UnitInfoClassCom = UnitInfoPanelsBuild::ClassPanel(p->gInfo.get(), "UnitInfoClassCom");
    // These areas do nothing until SetEventTrigger binds them to the three panels built above.
    // They sit under gInfo, so they take no presses in the story and costume modes.
    p->trigger_StatTrigger =
        Build::At(UnitInfoPanelsBuild::PressArea(p->gInfo.get(), "trigger_StatTrigger", 240), {490, 140, 0});
    p->trigger_SkillTrigger =
        Build::At(UnitInfoPanelsBuild::PressArea(p->gInfo.get(), "trigger_SkillTrigger"), {400, 90, 0});
    p->trigger_ClassTrigger =
        Build::At(UnitInfoPanelsBuild::PressArea(p->gInfo.get(), "trigger_ClassTrigger"), {400, 200, 0});
    // The skill tooltip's button right of the skill name; the tooltip opens below-left of it.
    Build::At(Build::Button(p->gInfo.get(), "btn_Tooltip", "?", p, &UIUnitListPopup::OnClick_Tooltip, 36, 36, 6),
              {590, 90, 0});
    p->tr_Tooltip = Build::At(Build::Child(p->gInfo.get(), "tr_Tooltip")->transform(), {580, 75, 0})->gameObject();
    // The growth panes open over the detail.
    // The growth panes over the detail, on a panel of their own with a backing that hides the
    // detail's texts below them (the detail's buttons stay touchable: the list's own level-up and
    // elevate buttons switch between the panes).
    GameObject* panes = Build::Panel(root, "growthPanes", 611)->gameObject();
    p->UnitInfoLevelUpCom = UnitInfoPanesBuild::LevelUpPane(panes);
    p->UnitInfoElevateCom = UnitInfoPanesBuild::ElevatePane(panes);
    for (GameObject* pane : {p->UnitInfoLevelUpCom->gameObject(), p->UnitInfoElevateCom->gameObject()})
        // From just over the stat lines (covered whole) to just above the equipment slots (left whole).
        // Under the pane's own texts, which keep the default depth.
        Build::At(Build::Sprite(pane, "bg_Pane", "popup_bg", 440, 302, -1), {0, 18, 0});
    // Clear of the battle mode buttons A and B to its left.
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIUnitListPopup::OnClick_Exit, 50, 50), {520, 300, 0});
}

// The result can be null, and the callers are written for that: OrderUnits puts such a unit in its
// last block, RecordOrBlank replaces it and OnClick_GetUnit returns.
std::shared_ptr<qoDB::Unitinfo> RecordOf(int32_t unitId) {
    return UnitStat::GetUnitInfo_(unitId);
}

void Toast(const std::string& text) {
    SocketRequestsDetail::Toast(text);
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIUnitList, BuildHub);
TOV_UI_POPUP_TEMPLATE(UIUnitListPopup, BuildList);
TOV_CONTENT_SCREEN("UIUnitListPopup", [] { return UIUnitListPopup::GetActive(); });
// With no argument this is a plain data refresh: updateData true, no effect, reinforceType 0.
// ReInitialize runs before the reply's presentation, so the screen under it already shows the new
// state. A call while the collection is closed is dropped.
TOV_CONTENT_CALL("UIUnitListPopup.ReInitialize", [](const SocketJSONObject::Ptr& arg) {
    UIUnitListPopup* p = UIUnitListPopup::GetActive() ? UIUnitListPopup::GetInst() : nullptr;
    if (!p) return;
    bool updateData = true;
    bool effect = false;
    if (arg) {
        arg->GetField(updateData, "updateData");
        arg->GetField(effect, "unitUpEffect");
    }
    p->ReInitialize(updateData, effect, arg ? arg->GetFieldInt("reinforceType", 0) : 0);
    // The callback can run after the screen has closed, so it looks the popup up again and does
    // not use p. The 2 it passes stands for an elevation; the level-up case, 1, is handled inside
    // ReInitialize.
    UICharUpgradeDirCom::ShowForReply(arg, p->selectUnitID, [] {
        if (UIUnitListPopup::GetActive()) UIUnitListPopup::GetInst()->SetGetUnitSkillCondition(2);
    });
});
TOV_CONTENT_CALL("UIUnitListPopup.ScrollViewUpdateData", [](const SocketJSONObject::Ptr&) {
    if (UIUnitListPopup::GetActive()) UIUnitListPopup::GetInst()->ScrollViewUpdateData();
});
// A call without an argument is passed on as costume 0.
TOV_CONTENT_CALL("UIUnitListPopup.OnCostumeChange", [](const SocketJSONObject::Ptr& arg) {
    if (UIUnitListPopup::GetActive())
        UIUnitListPopup::GetInst()->OnCostumeChange(arg ? arg->GetFieldInt("costumeId", 0) : 0);
});
TOV_CONTENT_CALL("UIUnitListPopup.OnClick_Jump", [](const SocketJSONObject::Ptr&) {
    if (UIUnitListPopup* p = UIUnitListPopup::GetInst()) p->OnClick_Jump();
});

// ---- the hub -----------------------------------------------------------------------------------------------

void UIUnitList::OnStartAfter() {
    Initialize();
}

void UIUnitList::Initialize() {
    NotiSet();
}

// The collection calls this when it closes over an open hub, so the dots are worked out again
// after units may have been obtained there.
void UIUnitList::ReInitialize() {
    NotiSet();
}

// Each dot has two sources joined by "or": what the notify manager sets and what the tables say.
// The manager has to go first, because its answer is read back from the dots' active state.
// Without tables the dots stay as the manager left them.
void UIUnitList::NotiSet() {
    NotifyManager::Current().Show(Notify::ShowPosition::UIUnitList);
    qoTables* t = RPro::LT();
    if (!t) return;
    bool units = reddot_Units && reddot_Units->activeSelf();
    for (const auto& u : t->Units) units = units || (u && u->GetEnableGet());
    bool spells = reddot_Spells && reddot_Spells->activeSelf();
    // A spell counts when it is still at level 0 and has 20 pieces or more: 19 leave the dot dark,
    // 20 light it.
    for (const auto& s : t->HeroSkills) spells = spells || (s && s->Level == 0 && s->Piece > 19);
    Show(reddot_Units.get(), units);
    Show(reddot_Spells.get(), spells);
}

void UIUnitList::OnClick_Units() {
    UIUnitListPopup::SetActive(true);
}

// ChLvUp opens the collection with no lock check here. Of the rest, SpellCount and MakeTeamSave go
// on and other contents return without effect. A closed content shows its lock notice in place of
// the screen. The team list is a popup opened directly, while the spells go through the lobby's
// navigation.
void UIUnitList::EnterEntry(EUtil::UserContents entry) {
    if (entry == EUtil::UserContents::ChLvUp) return OnClick_Units();
    if (entry != EUtil::UserContents::SpellCount && entry != EUtil::UserContents::MakeTeamSave) return;
    if (!ContentLocks::IsContentOpen(entry)) return ContentLocks::ShowContentsLock(entry);
    if (entry == EUtil::UserContents::MakeTeamSave) return UISelectTeamPopup::InitUI();
    LobbyNavigation::GoContents(entry);
}

void UIUnitList::OnClick_Exit() {
    SetActive(false);
}

void UIUnitList::OnDisableAfter() {
    // Back to the content the hub was reached from; its art is let go; the lobby's marks come back.
    RegisterBeforeUIContentsGo();
    CFunc::UnLoadBundle("lobby_uiunitlist");
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) {
        NotifyManager::Current().Show(Notify::ShowPosition::HudLobby);
        hud->SetManagerReddot();
    }
}

// ---- the order ---------------------------------------------------------------------------------------------

int32_t UIUnitListPopup::Compare2(const qoDB::Unitinfo* left, const qoDB::Unitinfo* right, const UnitMetaData& l,
                                  const UnitMetaData& r, SortType sort, int32_t tutorialFirstId) {
    // A negative result puts left first, a positive one right, and 0 is a tie; the size tells
    // which key decided, from 20 for the tutorial unit down to 7 for the id. The test for
    // different ids is needed because a unit compared with itself would otherwise come before
    // itself, and a sort must not be given such an order.
    if (tutorialFirstId != 0 && l.ID != r.ID) {
        if (l.ID == tutorialFirstId) return -20;
        if (r.ID == tutorialFirstId) return 20;
    }
    struct Keys {
        int32_t level = 0, grade = 0, power = 0;
        bool bonded = false;
    };
    // Reads one side's keys. A missing record keeps the zeros and counts as not bonded. The level
    // is SyncLevel, the same figure the card and the detail use, so the order agrees with what is
    // shown.
    auto keys = [sort](const qoDB::Unitinfo* u) {
        Keys k;
        if (!u) return k;
        k.level = u->SyncLevel();
        k.grade = u->Grade;
        k.bonded = u->IsSync;
        // Battle power (cached on the record) only where it orders.
        if (sort == SortType::BattlePower) k.power = const_cast<qoDB::Unitinfo*>(u)->PowerPoint(false, true, 0, nullptr);
        return k;
    };
    const Keys a = keys(left), b = keys(right);
    // The larger value goes first: higher(30, 20, 11) gives -11, higher(20, 30, 11) gives 11, and
    // equal values give 0 so that the next key can decide.
    auto higher = [](auto x, auto y, int32_t weight) { return x > y ? -weight : x < y ? weight : 0; };
    // The unit whose flag is false goes first: unbondedFirst(false, true, 10) gives -10.
    auto unbondedFirst = [](bool x, bool y, int32_t weight) { return x == y ? 0 : (!x ? -weight : weight); };
    const int32_t ra = static_cast<int32_t>(l.Rarity), rb = static_cast<int32_t>(r.Rarity);
    int32_t c = 0;
    // In each chain c is assigned and tested at once, so a later key is reached while the earlier
    // ones tie. Level goes by level, bond, rarity; BattlePower by power, rarity, bond; Rare by
    // rarity, level, bond. Two units at level 40 of which one is bonded are settled by the bond
    // under Level, whatever their rarities.
    switch (sort) {
        case SortType::Level:
            if (!(c = higher(a.level, b.level, 11)) && !(c = unbondedFirst(a.bonded, b.bonded, 10)))
                c = higher(ra, rb, 9);
            break;
        case SortType::BattlePower:
            if (!(c = higher(a.power, b.power, 11)) && !(c = higher(ra, rb, 10)))
                c = unbondedFirst(a.bonded, b.bonded, 9);
            break;
        case SortType::Rare:
            if (!(c = higher(ra, rb, 11)) && !(c = higher(a.level, b.level, 10)))
                c = unbondedFirst(a.bonded, b.bonded, 9);
            break;
        default: return 0;
    }
    // Ties left over go to the higher grade and then to the higher id. OrderUnits lets an id in
    // once, so under the three sorts above two different rows do not end in a tie.
    if (c) return c;
    if ((c = higher(a.grade, b.grade, 8))) return c;
    return higher(l.ID, r.ID, 7);
}

// The result 0 means no unit is to be put first, and Compare2 then skips that rule. The type alone
// is not enough: the target id belongs to the find-target kind of group, so a running group of
// another class also gives 0.
int32_t UIUnitListPopup::TutorialFirstUnitId() {
    const Tutorial::TutorialGroup* group = Tutorial::TutorialController::RunningGroup();
    if (!group || (group->TutorialType != EUtil::TutorialType::CHLVUP && group->TutorialType != EUtil::TutorialType::EQUIP))
        return 0;
    const auto* find = dynamic_cast<const Tutorial::TutorialGroup_FindTarget*>(group);
    return find ? find->FindTargetId : 0;
}

// Splits the rows into three blocks, sorts each and joins them: units that can be obtained now,
// owned units, then the rest. The chosen sort and the tutorial unit act on the owned block alone;
// the outer two go by rarity. A tutorial unit therefore leads the owned units but still stands
// behind those that can be obtained.
std::vector<UnitMetaData> UIUnitListPopup::OrderUnits(const std::vector<UnitMetaData>& rows, SortType sort,
                                                      int32_t tutorialFirstId) {
    std::vector<UnitMetaData> obtainable, owned, rest;
    std::vector<int32_t> seen;
    for (const UnitMetaData& row : rows) {
        // The first row with an id wins, and a repeat is logged and dropped. Later code relies on
        // unique ids: the record map, MoveToItem and SetSelectUnit look a unit up by its id.
        if (std::find(seen.begin(), seen.end(), row.ID) != seen.end()) {
            Debug::LogError("UnitWrong, ID" + std::to_string(row.ID));
            continue;
        }
        seen.push_back(row.ID);
        const auto record = RecordOf(row.ID);
        if (record && record->Level == 0 && record->GetEnableGet())
            obtainable.push_back(row);
        else if (record && record->Level >= 1)
            owned.push_back(row);
        else
            rest.push_back(row);
    }
    // Stable sorts with strict comparators: equal units keep table order.
    auto byRarity = [](const UnitMetaData& a, const UnitMetaData& b) { return a.Rarity > b.Rarity; };
    std::stable_sort(obtainable.begin(), obtainable.end(), byRarity);
    std::stable_sort(rest.begin(), rest.end(), byRarity);
    // The records looked up once, not at every comparison.
    std::unordered_map<int32_t, std::shared_ptr<qoDB::Unitinfo>> records;
    for (const UnitMetaData& row : owned) records[row.ID] = RecordOf(row.ID);
    std::stable_sort(owned.begin(), owned.end(),
                     [sort, tutorialFirstId, &records](const UnitMetaData& a, const UnitMetaData& b) {
                         // The ids in owned were all entered in the map just above, so the square
                         // brackets find an entry and do not add one in the middle of the sort.
                         return Compare2(records[a.ID].get(), records[b.ID].get(), a, b, sort, tutorialFirstId) < 0;
                     });
    std::vector<UnitMetaData> out = std::move(obtainable);
    out.insert(out.end(), owned.begin(), owned.end());
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

// ---- the collection screen ---------------------------------------------------------------------------------

namespace {

constexpr int32_t kListReinforceItem = 7100001;
constexpr int32_t kListPowderItem = 7100003;
// Seconds the effect object stays on after FakeUnitUpEffect; OnFUpdate counts them down.
constexpr float kListEffectSeconds = 1.0f;

// Does not return null, so the drawing code can read level, grade and costume without a test. A
// blank is made anew for each call and is not put into the player's tables, so a unit that is just
// looked at leaves no trace there.
std::shared_ptr<qoDB::Unitinfo> RecordOrBlank(int32_t unitId) {
    if (auto record = RecordOf(unitId)) return record;
    // A unit the player lacks is drawn from a blank record of its own, never the player's.
    auto blank = std::make_shared<qoDB::Unitinfo>();
    blank->UnitID = unitId;
    blank->Grade = 0;
    blank->Level = 0;
    blank->IsHave = false;
    return blank;
}

// A record by itself does not mean the unit is owned. OrderUnits, for one, meets records at level
// 0 whose unit can still be obtained, and those count as not owned here.
bool ListOwned(const qoDB::Unitinfo* record) {
    return record && record->Level >= 1;
}

// Seconds left of the level-up effect. The value is a function static and not a popup field, so it
// outlives the popup; OnDisableAfter has to zero it, or the next opening would begin with time
// left over.
float& ListEffectLeft() {
    static float left = 0;
    return left;
}

}  // namespace

// An unknown or empty name reads as Level, which is also what OnClick_SubToggle gets for a null
// toggle.
UIUnitListPopup::SortType UIUnitListPopup::SortOfToggle(const std::string& name) {
    if (name == "SubToggle_BattlePower") return SortType::BattlePower;
    if (name == "SubToggle_Rare") return SortType::Rare;
    return SortType::Level;
}

// A row passes when its job or its rarity matches, and 0 stands for a group with no choice. The
// bar allows one choice at a time, so job 3 with rarity 0 keeps the units of job type 3. The order
// of the rows is kept.
std::vector<UnitMetaData> UIUnitListPopup::FilterUnits(const std::vector<UnitMetaData>& rows, int32_t jobType,
                                                       int32_t rarity, bool isAll) {
    std::vector<UnitMetaData> out;
    for (const UnitMetaData& row : rows)
        if (isAll || row.JobType == jobType || static_cast<int32_t>(row.Rarity) == rarity) out.push_back(row);
    return out;
}

void UIUnitListPopup::OnStartAfter() {
    // A full screen: the lobby's background battle waits while it is open.
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    Initialize();
}

// Lets go of the rows, records and items the screen was holding, so the next opening draws from
// current data. The hub is refreshed last, after the collection's own state has gone.
void UIUnitListPopup::OnDisableAfter() {
    if (LobbyManager* lobby = CFunc::Scene.LobbyMgr.get()) lobby->ResetLobbyBattle();
    units.clear();
    costumes.clear();
    metaData.reset();
    SelectUnitInfo.reset();
    normalSkill.reset();
    _tooltips = nullptr;
    for (auto& item : equipItems) item.reset();
    ListEffectLeft() = 0;
    if (UIUnitList::GetActive())
        if (UIUnitList* hub = UIUnitList::GetInst()) hub->ReInitialize();
}

// The order matters. ShowMode runs before there is a list, and SetupScrollView then fills units
// and selects the first. SetJobCount and SetRarityCount count what units holds, so they have to
// follow this unfiltered fill; later filters do not recount, and the captions keep the full
// totals. The bar's label is set last, once those captions are written.
void UIUnitListPopup::Initialize() {
    SetEventTrigger();
    EquipLocks.SetLockAll();
    scrollViewType = ScollViewType::Line_1;
    ShowMode(ModeType::Info);
    SetCurrency();
    SetupScrollView(0, 0, true, true);
    SetJobCount();
    SetRarityCount();
    if (UIOneTotalToggle* bar = totalToggle_Unit.get()) bar->SetActiveToggleLabelInit();
}

void UIUnitListPopup::SetCurrency() {
    qoTables* t = RPro::LT();
    const int64_t gold = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold) : 0;
    SetText(label_Gold.get(), CFunc::T(gold, true));
    SetText(label_UnitReinforce.get(), CFunc::T(UnitFormulas::GetUpgradeItemCount(kListReinforceItem), true));
    SetText(label_MysteryPowder.get(), CFunc::T(UnitFormulas::GetUpgradeItemCount(kListPowderItem), true));
}

// Shows the totals less the given amounts and leaves the stored counts alone: 5000 gold with
// minusGold 300 reads 4700. The next SetCurrency puts the true figures back.
void UIUnitListPopup::SetFakeCurrency(int64_t minusGold, int64_t minusReinforce, int64_t minusMysteryPowder) {
    qoTables* t = RPro::LT();
    const int64_t gold = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold) : 0;
    SetText(label_Gold.get(), CFunc::T(gold - minusGold, true));
    SetText(label_UnitReinforce.get(),
            CFunc::T(UnitFormulas::GetUpgradeItemCount(kListReinforceItem) - minusReinforce, true));
    SetText(label_MysteryPowder.get(),
            CFunc::T(UnitFormulas::GetUpgradeItemCount(kListPowderItem) - minusMysteryPowder, true));
}

// Writes fakeLevel into the level label without changing the record, so the next
// SetSelectUnitDetail puts the record's own level back. The two colours are the ones used there
// for bonded and other units. Calling it again during an effect starts the second over.
void UIUnitListPopup::FakeUnitUpEffect(int32_t fakeLevel) {
    Show(obj_VfxPos.get(), true);
    ListEffectLeft() = kListEffectSeconds;
    if (engine::ui::UILabel* l = label_Level.get()) {
        l->set_text(base::CsFormat::Format("Lv.{0}", fakeLevel));
        l->set_color(SelectUnitInfo && SelectUnitInfo->IsSync ? engine::Color::FromBytes(0, 255, 0)
                                                              : engine::Color::FromBytes(255, 203, 107));
    }
}

bool UIUnitListPopup::CharUpgradeDirOpen() {
    return UICharUpgradeDirCom::GetActive();
}

// Turns the bar's state into filter values. An index below 0 means that nothing in the group is on
// and becomes 0; otherwise it is a position from 0, so position 2 becomes job 3. Without a bar the
// whole list is shown.
void UIUnitListPopup::SetupScrollView() {
    int32_t job = 0, rarity = 0;
    bool isAll = true;
    if (const UIOneTotalToggle* bar = totalToggle_Unit.get()) {
        using Key = UIOneTotalToggle::TotalToggleKey;
        const int32_t j = bar->GetTotalToggleIndex(Key::Job), r = bar->GetTotalToggleIndex(Key::Rarity);
        job = j >= 0 ? j + 1 : 0;
        rarity = r >= 0 ? r + 1 : 0;
        isAll = bar->GetTotalToggleIndex(Key::All) >= 0;
    }
    SetupScrollView(job, rarity, isAll, false);
}

// Rebuilds units from the metadata and selects its first entry. selectIndex is cleared at the
// start because a position in the old order means nothing in the new one. Each rebuild thus moves
// the selection to the top, which is why ReInitialize does not come through here.
void UIUnitListPopup::SetupScrollView(int32_t jobType, int32_t rarity, bool isAll, bool isInit) {
    selectIndex = 0;
    std::vector<UnitMetaData> rows;
    // Without the unit database rows stays empty, and the rest runs as it does for a filter that
    // matches nothing.
    if (UnitDataBase::HasInstance())
        if (const auto list = UnitDataBase::I().UnitMetaDatabase()) rows.assign(list->begin(), list->end());
    rows = FilterUnits(rows, jobType, rarity, isAll);
    if (HideUnitList)
        std::erase_if(rows, [this](const UnitMetaData& r) {
            return std::find(HideUnitList->begin(), HideUnitList->end(), r.ID) != HideUnitList->end();
        });
    // A unit level-up or equipment tutorial finds its unit first among the owned ones.
    units = OrderUnits(rows, currentSubToggleType, TutorialFirstUnitId());
    // A tutorial step that asked for its unit at a place in the list gets it once.
    if (Tutorial::TutorialFunc::IsTutoUISetInfo(Tutorial::Tutorial_TargetUI::UIUnitList,
                                                Tutorial::Tutorial_SetUIType::Sort)) {
        // This has to happen between ordering and SetupUnits, since the cards are drawn from units
        // in the order it has at that point. Resetting SetInfo keeps a later rebuild from moving
        // the unit again.
        SetUnitsCustomSort(Tutorial::TutorialFunc::SetInfo->TargetValue, Tutorial::TutorialFunc::SetInfo->SubValue1);
        Tutorial::TutorialFunc::SetInfo.reset();
    }
    SetupUnits(isInit);
    // A tutorial step that asked to see its unit gets the list scrolled to it once.
    if (Tutorial::TutorialFunc::IsTutoUISetInfo(Tutorial::Tutorial_TargetUI::UIUnitList,
                                                Tutorial::Tutorial_SetUIType::Move)) {
        // Comes after SetupUnits, because the list must have been filled for the new order before
        // it can be scrolled to a place in it.
        MoveToItem(Tutorial::TutorialFunc::SetInfo->TargetValue);
        Tutorial::TutorialFunc::SetInfo.reset();
    }
    // A filter that matches nothing leaves the detail on the unit shown before.
    if (!units.empty()) SetSelectUnit(units.front().ID);
}

void UIUnitListPopup::SetupUnits(bool isInit) {
    if (units.empty()) {
        // A filter that matches nothing leaves no cards of the last one.
        SetScrollView_Line1();
        return;
    }
    // The one-column list is refilled in either layout, the three-column one while it is the
    // layout in use. Otherwise its flag is cleared, and ScrollviewAnimation fills it when it next
    // opens, so a filter change does not draw rows nobody sees.
    SetScrollView_Line1();
    if (scrollViewType == ScollViewType::Line_3)
        SetScrollView_Line3();
    else if (!isInit)
        scrollview3Line_init = false;  // rebuilt when next opened
    StartCoroutine(RecenterAtFrameEnd());
}

// Waits for the end of the frame so that the scrolled position is read after this frame's changes
// to the lists.
engine::Routine UIUnitListPopup::RecenterAtFrameEnd() {
    co_await engine::WaitForEndOfFrame{};
    Recenter(scrollView.get());
    if (scrollViewType == ScollViewType::Line_3) Recenter(scrollView_3Line.get());
}

void UIUnitListPopup::Recenter(UIScrollView3* list) {
    // Along the list only: the line nearest to the scrolled-to place comes to the start edge.
    if (!list || !list->panelTransform || !(list->ItemSize.y > 0.0f)) return;
    const float scrolled = std::abs(list->panelTransform->localPosition().y - list->originPosition);
    list->FirstOnChild(static_cast<int32_t>(std::lround(scrolled / list->ItemSize.y)) * list->groupSize);
}

// An id that is not in units leaves the position at 0, so the list goes to its top.
void UIUnitListPopup::MoveToItem(int32_t id) {
    int32_t position = 0;
    for (size_t i = 0; i < units.size(); ++i)
        if (units[i].ID == id) position = static_cast<int32_t>(i);
    StartCoroutine(MoveScrollview(position));
}

// SetupUnits starts a recentring that waits one frame end. Waiting for three lets that finish
// first, so it cannot pull the list back from here. The cell before the target is asked for:
// position 5 focuses cell 4.
engine::Routine UIUnitListPopup::MoveScrollview(int32_t index) {
    for (int32_t i = 0; i < 3; ++i) co_await engine::WaitForEndOfFrame{};
    // The list clamps the cell before the first to the first.
    if (UIScrollView3* list = scrollView.get()) list->FocusOnChild(std::max(index - 1, 0));
}

// Moves one unit to a place in the finished order and does nothing if a filter has left it out.
// The row is copied first because erasing makes found invalid. count is the size before the erase,
// so count - 1 is the end of what remains: of 10 units, pos 50 becomes 9, behind the other nine. A
// negative pos goes to the front.
void UIUnitListPopup::SetUnitsCustomSort(int32_t unitID, int32_t pos) {
    const auto found = std::find_if(units.begin(), units.end(), [unitID](const UnitMetaData& u) { return u.ID == unitID; });
    if (found == units.end()) return;
    const auto count = static_cast<int32_t>(units.size());
    UnitMetaData moved = *found;
    units.erase(found);
    const int32_t at = std::clamp(pos, 0, count - 1);
    units.insert(units.begin() + at, std::move(moved));
}

// Element 0 of both arrays holds the figures for All, and 1 to 5 those of the job types, so a job
// type can be used as the index directly.
void UIUnitListPopup::SetJobCount() {
    UIOneTotalToggle* bar = totalToggle_Unit.get();
    if (!bar) return;
    std::array<int32_t, 6> total{}, owned{};
    for (const UnitMetaData& row : units) {
        const bool have = UnitStat::GetUnitInfo_Have(row.ID);
        ++total[0];
        if (have) ++owned[0];
        // A row whose job lies outside 1 to 5 has been counted under All by now and goes into no
        // job. The check also keeps the index within the six elements.
        if (row.JobType < 0 || row.JobType > 5 || row.JobType == 0) continue;
        ++total[static_cast<size_t>(row.JobType)];
        if (have) ++owned[static_cast<size_t>(row.JobType)];
    }
    const std::string fmt = "{0}\n({1}/{2})";
    using Key = UIOneTotalToggle::TotalToggleKey;
    // Owned comes before total: 12 owned units of 40 read as the caption with (12/40) on a second
    // line. Job and rarity captions have the same form.
    bar->SetTotalToggleLabelText(Key::All, 0, base::CsFormat::Format(fmt, qoLocalization::Get("Txt_All"), owned[0], total[0]));
    for (int32_t j = 1; j <= 5; ++j)
        bar->SetTotalToggleLabelText(
            Key::Job, j - 1,
            base::CsFormat::Format(fmt, qoLocalization::Get(CFunc::GetJobString(static_cast<EUtil::UnitJobType>(j))),
                                   owned[static_cast<size_t>(j)], total[static_cast<size_t>(j)]));
}

// Counts as SetJobCount does, for rarities 1 to 4. Element 0 stays unused so that the rarity is
// the index, and r - 1 turns it back into the toggle's position. Rows of another rarity are left
// out.
void UIUnitListPopup::SetRarityCount() {
    UIOneTotalToggle* bar = totalToggle_Unit.get();
    if (!bar) return;
    std::array<int32_t, 5> total{}, owned{};
    for (const UnitMetaData& row : units) {
        const int32_t r = static_cast<int32_t>(row.Rarity);
        if (r < 1 || r > 4) continue;
        ++total[static_cast<size_t>(r)];
        if (UnitStat::GetUnitInfo_Have(row.ID)) ++owned[static_cast<size_t>(r)];
    }
    for (int32_t r = 1; r <= 4; ++r)
        bar->SetTotalToggleLabelText(UIOneTotalToggle::TotalToggleKey::Rarity, r - 1,
                                     base::CsFormat::Format("{0}\n({1}/{2})",
                                                            UnitFormulas::GetRarityStringColor(static_cast<EUtil::Rarity>(r)),
                                                            owned[static_cast<size_t>(r)], total[static_cast<size_t>(r)]));
}

// Neither argument is used: SetupScrollView reads the whole state from the bar, so it makes no
// difference which toggle reported the change.
void UIUnitListPopup::OnValueChangeTotalToggle(UIOneTotalToggle::TotalToggleKey, UIOneTotalToggle*) {
    SetupScrollView();
}

// Tapping the sort already in use must not rebuild the list, because a rebuild moves the selection
// to the first unit.
void UIUnitListPopup::OnClick_SubToggle(GameObject* toggle) {
    const SortType sort = SortOfToggle(toggle ? toggle->name() : std::string());
    if (sort == currentSubToggleType) return;
    currentSubToggleType = sort;
    SetupScrollView();
}

void UIUnitListPopup::OnClick_Sort_Close() {
    Show(popupList.get(), false);
}

// A pooled card may have shown another unit before, so InitInfo comes first and the adventure and
// selection marks are set either way, on or off. index is the line the card stands in, which the
// tap handlers use to scroll; in the three-column list it is the row's number. hideStats is set
// for the one-column cards.
void UIUnitListPopup::FillCard(ListItem_Ch_S_SS_Nopanel* card, const UnitMetaData& row, int32_t index,
                               bool hideStats) {
    if (!card) return;
    const auto record = RecordOrBlank(row.ID);
    card->InitInfo(record, true, true, true, true, EUtil::CostumeCheck::MyCheck, 0, true, 0);
    card->SetReddotCheck(true);
    card->Index = index;
    card->SetInfoVisible(true, true);
    if (hideStats) card->SetOffStat();
    card->SetAttackArrow(true, false);
    card->SetSkillStatFromGameMode(0.0f, currentBattleMode);
    // A unit without growth rows has no piece gauge.
    if (!ListOwned(record.get()) && row.nGradeAbilityID > 0) {
        const qoDB::LevelupCheckForm form = UnitFormulas::GetUnitLevelUpData(row.ID, record->SyncLevel(), true);
        card->SetGetPeiceInfo(false, form.CurPiece, form.NeedPiece);
    }
    card->SetAdventureUse(std::find(adventureIds_.begin(), adventureIds_.end(), row.ID) != adventureIds_.end());
    card->Selected(row.ID == selectUnitID);
}

namespace {

// The list's pool is made once and refilled after (a new Initialize would leave the old pool's
// rows in the grid).
void FillList(UIScrollView3* list, size_t count) {
    // Both lists get their OnItemUpdate in BuildList; without it there would be nothing to draw
    // the cells with.
    if (!list || !list->OnItemUpdate) return;
    if (list->items.empty())
        list->Initialize(static_cast<int32_t>(count), list->OnItemUpdate);
    else
        list->SetTotalSize(static_cast<int32_t>(count));
}

}  // namespace

// AdventureIds has to come before the fill, because the fill draws cards through FillCard, which
// reads that cache.
void UIUnitListPopup::SetScrollView_Line1() {
    AdventureIds();
    FillList(scrollView.get(), units.size());
}

// Indexes outside units are ignored, so a request left from a longer list does no harm. The
// object's name is written on each draw because a pooled cell passes from unit to unit.
void UIUnitListPopup::OnItemUpdate_1Line(UIScrollView3Item* item) {
    if (!item || item->Index < 0 || item->Index >= static_cast<int32_t>(units.size())) return;
    auto* card = item->GetComponent<ListItem_Ch_S_SS_Nopanel>();
    if (!card) return;
    const UnitMetaData& row = units[static_cast<size_t>(item->Index)];
    card->gameObject()->set_name("Unit_" + std::to_string(row.ID));
    FillCard(card, row, item->Index, true);
    if (auto* button = card->GetComponent<engine::ui::UIButton>()) {
        // The handlers are cleared first because the cell is drawn again and again; otherwise each
        // draw would add one more and a single tap would fire them all. The unit is read from the
        // card at the moment of the tap, so the handler matches whatever the card shows by then.
        button->onClick.clear();
        engine::Ref<ListItem_Ch_S_SS_Nopanel> ref(card);
        button->onClick.push_back(engine::ui::EventDelegate(this, [ref] {
            if (UIUnitListPopup* p = UIUnitListPopup::GetInst()) p->OnClick_Unit_1Line(ref.get());
        }));
    }
}

// The scroll comes before the selection and also happens for the unit already selected, for which
// OnClick_Unit_ returns at once.
void UIUnitListPopup::OnClick_Unit_1Line(ListItem_Ch_S_SS_Nopanel* card) {
    if (!card) return;
    Debug::Log("OnClick_Unit_1Line : " + card->gameObject()->name() + " | index : " + std::to_string(card->Index),
               DLogType::UI);
    // The tapped line springs to the list's start edge (held within the list's ends).
    if (UIScrollView3* list = scrollView.get()) list->FirstOnChild(card->Index * list->groupSize);
    OnClick_Unit_(card->UnitID());
}

void UIUnitListPopup::OnClick_Unit_3Line(ListItem_Ch_S_SS_Nopanel* card) {
    if (!card) return;
    Debug::Log("OnClick_Unit_3Line : " + card->gameObject()->name() + " | index : " + std::to_string(card->Index),
               DLogType::UI);
    // The tapped line springs to the list's start edge (held within the list's ends).
    if (UIScrollView3* list = scrollView_3Line.get()) list->FirstOnChild(card->Index * list->groupSize);
    OnClick_Unit_(card->UnitID());
    // The tapped card itself: the one-column card of the unit is not the one on show here.
    card->SetReddotCheck(true);
}

// Collects the ids once per fill or update, so FillCard can test a card without walking the
// tables. Cards drawn while scrolling use the same cache, so a change of the slots shows after the
// next fill or ScrollViewUpdateData.
void UIUnitListPopup::AdventureIds() {
    adventureIds_.clear();
    if (const qoTables* t = RPro::LT())
        for (const auto& u : t->GetLastSlotUnit())
            if (u) adventureIds_.push_back(u->UnitID);
}

// Makes one pooled row of three cards at x 0, 115 and 230, each with a placeholder on the same
// spot. Listitem_Nopanels and Default have to grow in step, because OnItemUpdate_3Line pairs them
// by position. The row is the pooled item here, not the card, so the cards lie one level deeper
// than in the one-column list.
UIScrollView3Item* UIUnitListPopup::MakeRow_3Line() {
    GameObject* grid = grid_3Line.get();
    if (!grid) return nullptr;
    GameObject* line = Build::Child(grid, "Row");
    auto* row = line->AddComponent<UIListItem_Ch_S_SS_NoPanel_3Line>();
    for (int32_t j = 0; j < 3; ++j) {
        const engine::Vector3 pos(static_cast<float>(j) * 115.0f, 0, 0);
        ListItem_Ch_S_SS_Nopanel* card = ListItem_Ch_S_SS_Nopanel::Make(line);
        if (!card) return nullptr;
        card->gameObject()->set_name("Card_" + std::to_string(j));
        card->transform()->set_localPosition(pos);
        row->Listitem_Nopanels.emplace_back(card);
        // Past the last unit the row shows its placeholder instead.
        row->Default.emplace_back(LobbyUi::Hidden(
            Build::At(Build::Sprite(line, "Empty_" + std::to_string(j), "Frame_Empty", 100, 100, 4), pos)->gameObject()));
    }
    return line->AddComponent<UIScrollView3Item>();
}

void UIUnitListPopup::OnItemUpdate_3Line(UIScrollView3Item* item) {
    if (!item) return;
    GameObject* line = item->gameObject();
    line->set_name("Row_" + std::to_string(item->Index));
    auto* row = line->GetComponent<UIListItem_Ch_S_SS_NoPanel_3Line>();
    if (!row) return;
    for (size_t j = 0; j < row->Listitem_Nopanels.size() && j < row->Default.size(); ++j) {
        ListItem_Ch_S_SS_Nopanel* card = row->Listitem_Nopanels[j].get();
        if (!card) continue;
        // The unit's position is the row times three plus the column: row 2, column 1 is unit 7.
        // With seven units, 0 to 6, that is past the end, and the placeholder shows in place of
        // the card.
        const size_t at = static_cast<size_t>(item->Index) * 3 + j;
        const bool listed = at < units.size();
        Show(card->gameObject(), listed);
        Show(row->Default[j].get(), !listed);
        if (!listed) {
            // A hidden card gives its unit name back, so a search by name does not find a card
            // that is not on show.
            card->gameObject()->set_name("Card_" + std::to_string(j));
            continue;
        }
        const int32_t id = units[at].ID;
        card->gameObject()->set_name("Unit_" + std::to_string(id));
        FillCard(card, units[at], item->Index, false);
        if (auto* button = card->GetComponentInChildren<engine::ui::UIButton>()) {
            button->onClick.clear();
            engine::Ref<ListItem_Ch_S_SS_Nopanel> ref(card);
            button->onClick.push_back(engine::ui::EventDelegate(this, [ref] {
                if (UIUnitListPopup* p = UIUnitListPopup::GetInst()) p->OnClick_Unit_3Line(ref.get());
            }));
        }
    }
}

// Adding 2 before dividing rounds up: 6 units make 2 rows and 7 make 3. Setting the flag tells
// ScrollviewAnimation that the rows are current and need no fill on opening.
void UIUnitListPopup::SetScrollView_Line3() {
    AdventureIds();
    FillList(scrollView_3Line.get(), (units.size() + 2) / 3);
    scrollview3Line_init = true;
}

// Redraws the cells in place and keeps order, count and scroll position as they are. A
// three-column list that has not been filled yet has totalSize 0 and is skipped; it gets current
// data when it is filled.
void UIUnitListPopup::ScrollViewUpdateData() {
    AdventureIds();
    if (UIScrollView3* list = scrollView.get()) list->UpdateItems();
    if (UIScrollView3* list = scrollView_3Line.get())
        if (list->totalSize > 0) list->UpdateItems();
}

// Counts the active children, since pooled rows that are not in use can stay in the grid.
int32_t UIUnitListPopup::Line3RowCount() const {
    GameObject* grid = grid_3Line.get();
    if (!grid) return 0;
    int32_t shown = 0;
    for (int32_t i = 0; i < grid->transform()->childCount(); ++i)
        if (grid->transform()->GetChild(i)->gameObject()->activeSelf()) ++shown;
    return shown;
}

// Looks through the one-column cards alone. The pool need not hold a card for every unit, so a
// unit scrolled out of reach gives null and the caller has to test for it. Inactive cards are
// passed over because they can still carry the id of an earlier unit.
ListItem_Ch_S_SS_Nopanel* UIUnitListPopup::GetUnitListItem(int32_t unitId) const {
    GameObject* grid = grid_Units.get();
    if (!grid) return nullptr;
    for (int32_t i = 0; i < grid->transform()->childCount(); ++i)
        if (auto* card = grid->transform()->GetChild(i)->gameObject()->GetComponent<ListItem_Ch_S_SS_Nopanel>())
            if (card->gameObject()->activeSelf() && card->UnitID() == unitId) return card;
    return nullptr;
}

// Sets the mark on or off on the cards of both lists, so the earlier selection is cleared in the
// same pass. Cards without a tCharacter are skipped. A card drawn later gets its mark from
// FillCard, which compares with selectUnitID.
void UIUnitListPopup::OnSelectedUnit(int32_t unitId) {
    // The cards are the one-column grid's children and the three-column rows' children.
    const auto mark = [unitId](GameObject* parent) {
        for (int32_t i = 0; i < parent->transform()->childCount(); ++i)
            if (auto* card = parent->transform()->GetChild(i)->gameObject()->GetComponent<ListItem_Ch_S_SS_Nopanel>())
                if (card->tCharacter) card->Selected(card->UnitID() == unitId);
    };
    if (GameObject* grid = grid_Units.get()) mark(grid);
    if (GameObject* grid = grid_3Line.get())
        for (int32_t r = 0; r < grid->transform()->childCount(); ++r) mark(grid->transform()->GetChild(r)->gameObject());
}

// A second tap ends the earlier run, so two openings do not move the holders at the same time.
void UIUnitListPopup::OnClick_ScrollView_Line3_Open() {
    if (line3Opening_) StopCoroutine(line3Opening_);
    line3Opening_ = StartCoroutine(ScrollviewAnimation(true));
}

void UIUnitListPopup::OnClick_ScrollView_Line3_Close() {
    // A closing during the opening's slide ends the opening: its late half would hide the one column.
    if (line3Opening_) StopCoroutine(line3Opening_);
    line3Opening_ = {};
    StartCoroutine(ScrollviewAnimation(false));
}

// Slides a holder along x and keeps its y and z. It is put at fromX at once, and the tween's start
// is set to the same value, so the slide does not depend on where an earlier one left the holder.
void UIUnitListPopup::PlaySlide(GameObject* holder, float fromX, float toX, float seconds) {
    if (!holder) return;
    engine::Vector3 at = holder->transform()->localPosition();
    at.x = fromX;
    holder->transform()->set_localPosition(at);
    at.x = toX;
    if (auto* tween = engine::ui::TweenPosition::Begin(holder, seconds, at)) tween->from.x = fromX;
}

// Closing is finished in one step without a slide, while opening runs over several frames. Both
// bring the list's cells up to date and set the selection mark again, as the selection may have
// changed while the other list was on show.
engine::Routine UIUnitListPopup::ScrollviewAnimation(bool is3Line) {
    if (!is3Line) {
        scrollViewType = ScollViewType::Line_1;
        GameObject* one = obj_Line1.get();
        if (one) {
            // A slide out that is still running would move the holder again after it is put back
            // at 0, so the tween is switched off first.
            if (auto* tween = one->GetComponent<engine::ui::TweenPosition>()) tween->set_enabled(false);
            engine::Vector3 at = one->transform()->localPosition();
            at.x = 0.0f;
            one->transform()->set_localPosition(at);
        }
        Show(one, true);
        Show(obj_Line3.get(), false);
        if (UIScrollView3* list = scrollView.get()) list->UpdateItems();
        OnSelectedUnit(selectUnitID);
        co_return;
    }
    // The type changes before the wait, so a refill that arrives during the slide already reaches
    // the three-column list.
    scrollViewType = ScollViewType::Line_3;
    GameObject* three = obj_Line3.get();
    if (three) {
        engine::Vector3 at = three->transform()->localPosition();
        at.x = scrollView3Line_StartPos.x;
        three->transform()->set_localPosition(at);
    }
    Show(three, true);
    // Fills the rows just when SetupUnits has marked them as out of date or they have not been
    // filled yet; otherwise the pool is shown as it stands.
    if (!scrollview3Line_init) SetScrollView_Line3();
    OnSelectedUnit(selectUnitID);
    PlaySlide(obj_Line1.get(), 0.0f, kLine1SlideOutX, kLine3SlideWait);
    co_await engine::WaitForSeconds{kLine3SlideWait};
    PlaySlide(three, scrollView3Line_StartPos.x, 0.0f, kLine3SlideIn);
    // Besides clearing the view, this active state is what Browse reads to decide which of the two
    // lists it has to scroll.
    Show(obj_Line1.get(), false);
    if (UIScrollView3* list = scrollView_3Line.get()) list->UpdateItems();
    OnSelectedUnit(selectUnitID);
    // The run is over, so the handle is dropped and a later tap has nothing to stop.
    line3Opening_ = {};
}

void UIUnitListPopup::OnClick_Mode(GameObject* toggle) {
    SetMode(toggle ? toggle->name() : std::string());
}

// The mode is taken from the toggle's object name, and a tap on the mode already shown returns
// before ShowMode, so nothing is redrawn.
void UIUnitListPopup::SetMode(const std::string& name) {
    ModeType mode;
    if (name == "Toggle_Info") {
        mode = ModeType::Info;
    } else if (name == "Toggle_Story") {
        mode = ModeType::Story;
    } else if (name == "Toggle_Costume") {
        mode = ModeType::Costume;
    } else {
        // Another toggle changes no mode; the costume list is drawn again all the same.
        if (mType == ModeType::Costume) SetCostume();
        return;
    }
    if (mode == mType) return;
    ShowMode(mode);
}

// mType changes in the middle on purpose. Putting the worn look back needs the mode being left,
// while SetSelectUnit, ShowInfoSide and the costume code read the mode being entered. before keeps
// the old value for the check further down.
void UIUnitListPopup::ShowMode(ModeType mode) {
    const ModeType before = mType;
    // Leaving the costume mode puts the unit's worn look back in place of the one tried on.
    if (mType == ModeType::Costume && mode != ModeType::Costume && metaData && SelectUnitInfo)
        SetChTexture(*metaData, *SelectUnitInfo, true);
    mType = mode;
    Show(gInfo.get(), mode == ModeType::Info);
    Show(gStory.get(), mode == ModeType::Story);
    Show(gCostume.get(), mode == ModeType::Costume);
    // The growth panes belong to the info side: another mode closes them rather than leaving
    // them over its own block, and coming back shows the plain detail.
    if (mode != ModeType::Info) {
        if (UnitInfoLevelUpComponent* l = UnitInfoLevelUpCom.get()) l->OnClick_Exit();
        if (UnitInfoElevateComponent* e = UnitInfoElevateCom.get()) e->OnClick_Exit();
    }
    // The costume block names the look it shows; the detail's title over it would say it twice.
    Show(uCharName2 ? uCharName2->gameObject() : nullptr, mode != ModeType::Costume);
    if (mode == ModeType::Info) {
        for (const auto& slot : equipSlot) Show(slot.get(), true);
        // Coming back from another mode needs the full redraw, because that is what shows the
        // growth buttons again that ShowInfoSide had hidden. During Initialize there is no
        // metaData yet, so no unit is drawn ahead of the list. Passing true keeps the greeting
        // silent.
        if (before != ModeType::Info && metaData) SetSelectUnit(selectUnitID, true);
    } else {
        ShowInfoSide();
    }
    if (mode == ModeType::Costume) {
        CostumeBtn(false);
        SetCostume();
    }
}

// The mode has to be stored before the redraw, since the stats, the skill and the cards all read
// currentBattleMode. With isReinit false, SetChTexture keeps a model that already has the right
// name, so switching modes restarts neither the model nor the greeting.
void UIUnitListPopup::OnClick_BattleModeA() {
    currentBattleMode = qoDB::BattleMode::Turn;
    UnitInfoPanelsBuild::SetBattleModeToggle(toggle_ModeSelect, 0);
    if (metaData) SetSelectUnitDetail(*metaData, false);
    SetScrollViewSkillStat();
}

void UIUnitListPopup::OnClick_BattleModeB() {
    currentBattleMode = qoDB::BattleMode::Real;
    UnitInfoPanelsBuild::SetBattleModeToggle(toggle_ModeSelect, 1);
    if (metaData) SetSelectUnitDetail(*metaData, false);
    SetScrollViewSkillStat();
}

// Updates the skill figures on the cards in place, without filling the lists again. Inactive cards
// are left out; FillCard gives them the current mode when they are next drawn.
void UIUnitListPopup::SetScrollViewSkillStat() {
    if (GameObject* grid = grid_Units.get())
        for (auto* card : grid->GetComponentsInChildren<ListItem_Ch_S_SS_Nopanel>(false))
            card->SetSkillStatFromGameMode(0.0f, currentBattleMode);
    if (GameObject* grid = grid_3Line.get())
        for (auto* row : grid->GetComponentsInChildren<UIListItem_Ch_S_SS_NoPanel_3Line>(false))
            row->SetSkillStatFromGameMode(0.0f, currentBattleMode);
}

// ---- the selected unit -------------------------------------------------------------------------------------

void UIUnitListPopup::OnClick_Unit_(int32_t unitId) {
    Debug::Log("OnClick_Unit : " + std::to_string(unitId), DLogType::UI);
    // A tap on the unit already shown stops here, so its effect, model and greeting do not start
    // over.
    if (unitId == selectUnitID) return;
    for (size_t i = 0; i < units.size(); ++i)
        if (units[i].ID == unitId) selectIndex = static_cast<int32_t>(i);
    ReplayChangeEffect();
    if (ListEffectLeft() > 0) {
        // A running level-up effect stops and its preview level goes.
        ListEffectLeft() = 0;
        Show(obj_VfxPos.get(), false);
    }
    SetSelectUnit(unitId);
    if (ListItem_Ch_S_SS_Nopanel* card = GetUnitListItem(unitId)) card->SetReddotCheck(true);
}

void UIUnitListPopup::OnClick_LeftBtn() {
    Browse(-1);
}

void UIUnitListPopup::OnClick_RightBtn() {
    Browse(1);
}

// Steps through units and wraps at both ends: with 10 units, left from 0 goes to 9 and right from
// 9 goes to 0. The change effect is played for a plain step and left out on a wrap.
void UIUnitListPopup::Browse(int32_t step) {
    if (units.empty()) return;
    const int32_t count = static_cast<int32_t>(units.size());
    const int32_t next = selectIndex + step;
    const bool wrapped = next < 0 || next >= count;
    selectIndex = next < 0 ? count - 1 : next >= count ? 0 : next;
    if (!wrapped) ReplayChangeEffect();
    // A running level-up effect goes on: only a tap on a cell stops it.
    SetSelectUnit(units[static_cast<size_t>(selectIndex)].ID);
    // The unit's line comes to the top of the list shown (three cards to a line in three columns).
    if (obj_Line1.get() && obj_Line1->activeSelf()) {
        if (UIScrollView3* list = scrollView.get()) list->FirstOnChild(selectIndex);
    } else if (UIScrollView3* list = scrollView_3Line.get()) {
        // The list works in rows here, so the unit at position 7 is reached through row 2.
        list->FirstOnChild(selectIndex / 3);
    }
}

// Switching off and on restarts the effect. Setting an object active that is active already would
// change nothing, so a quick second change would go unseen.
void UIUnitListPopup::ReplayChangeEffect() {
    if (GameObject* fx = fx_ChangeCostume.get()) {
        fx->SetActive(false);
        fx->SetActive(true);
    }
}

// Stops at the ends where Browse wraps: asked for the left neighbour of the first unit it returns
// the first unit itself. An empty list gives no value.
std::optional<UnitMetaData> UIUnitListPopup::GetNextUnitMeataData(bool left) const {
    if (units.empty()) return std::nullopt;
    const int32_t last = static_cast<int32_t>(units.size()) - 1;
    const int32_t at = std::clamp(selectIndex + (left ? -1 : 1), 0, last);
    return units[static_cast<size_t>(at)];
}

void UIUnitListPopup::OnClick_Tooltip() {
    UITooltips::Toggle(_tooltips, tr_Tooltip.get() ? tr_Tooltip->transform() : nullptr,
                       SkillPanelWidgets::GetSkillToolTipDatas(normalSkill.get()));
}

// Hides the three panels first, so the screen opens without them, then binds each area so that a
// press shows its panel and the release hides it.
void UIUnitListPopup::SetEventTrigger() {
    OnClick_ClassDetailInfo(false);
    OnClick_StatDetailInfo(false);
    OnClick_SkillDetailInfo(false);
    UnitInfoPanelsBuild::BindPress(trigger_StatTrigger.get(), this, [this](bool on) { OnClick_StatDetailInfo(on); });
    UnitInfoPanelsBuild::BindPress(trigger_SkillTrigger.get(), this, [this](bool on) { OnClick_SkillDetailInfo(on); });
    UnitInfoPanelsBuild::BindPress(trigger_ClassTrigger.get(), this, [this](bool on) { OnClick_ClassDetailInfo(on); });
}

void UIUnitListPopup::OnClick_StatDetailInfo(bool pressed) {
    if (UnitInfoStatComponent* c = UnitInfoStatCom.get()) Show(c->gameObject(), pressed);
}

void UIUnitListPopup::OnClick_SkillDetailInfo(bool pressed) {
    if (UnitInfoSkillComponent* c = UnitInfoSkillCom.get()) Show(c->gameObject(), pressed);
}

void UIUnitListPopup::OnClick_ClassDetailInfo(bool pressed) {
    if (UnitInfoClassComponent* c = UnitInfoClassCom.get()) Show(c->gameObject(), pressed);
}

void UIUnitListPopup::OnClick_UnitRanking() {
    if (SocketManager* socket = LobbyNavigation::Socket()) CharRankingRequests::SendCharRankingList(*socket, selectUnitID, 1, 1);
}

// SetSelectUnit hides the button for a unit that is not owned; the test here holds the rule for
// the handler as well and makes sure that SelectUnitInfo is set before its costume is read.
void UIUnitListPopup::OnClick_UnitZoomCharactor() {
    if (!ListOwned(SelectUnitInfo.get())) return;
    UIZoomPopup::SetActive(true);
    if (UIZoomPopup* zoom = UIZoomPopup::GetInst())
        zoom->Initialize(selectUnitID, SelectUnitInfo->costumeID, SelectUnitInfo->IsMonster);
}

void UIUnitListPopup::OnClick_CharStoryMode() {
    // The story mode does not open from here: the empty toast, which tells it is coming.
    UINotice_Popup::SetActive(true, std::string_view{});
}

// The detail has to be drawn first, because it sets SelectUnitInfo, which the zoom button's test
// reads. ShowInfoSide has to follow it, because SetLevelup and SetUpgrade show the growth buttons
// without asking for the mode. A unit that the current filter leaves out can still be drawn;
// selectIndex then keeps its value.
void UIUnitListPopup::SetSelectUnit(int32_t unitId, bool isReinit) {
    Debug::Log("UnitID : " + std::to_string(unitId), DLogType::UI);
    selectUnitID = unitId;
    for (size_t i = 0; i < units.size(); ++i)
        if (units[i].ID == unitId) selectIndex = static_cast<int32_t>(i);
    // This runs on each selection, so stepping to a unit with the arrows or landing on it after a
    // rebuild counts as touching it, just as a tap does.
    NotifyManager::Current().OnDeleteNotiEvent(Notify::NotiDeleteCondition::Manage_TouchNewUnit, unitId);
    const auto row = UnitDataBase::GetUnitMetaData(unitId);
    if (row) SetSelectUnitDetail(*row, isReinit);
    SetEquip();
    if (Notice_NewUnitStoryComponent* badge = notice_NewUnitStory.get()) badge->SetOn(unitId);
    SetUnitStoryList(unitId);
    Show(btn_Zoom.get(), ListOwned(SelectUnitInfo.get()));
    ShowInfoSide();
    OnSelectedUnit(unitId);
}

void UIUnitListPopup::ShowInfoSide() {
    // The growth buttons, the equipment slots and their auto buttons stand beside the info block
    // only: the story and costume blocks take their place. The drawing of the unit shows them
    // again in the info mode.
    if (mType == ModeType::Info) return;
    for (GameObject* o : {btn_LvUp.get(), btn_Elevate.get(), btn_Get.get(), btn_Get_Dis.get(), obj_AutoEquip.get(),
                          obj_AutoUnEquip.get()})
        Show(o, false);
    for (const auto& slot : equipSlot) Show(slot.get(), false);
}

// The list shows when the tables hold a new story for this unit and the story content is open. The
// tests stand in this order so that no pointer is followed before it is known to be set.
void UIUnitListPopup::SetUnitStoryList(int32_t unitId) {
    const qoTables* t = RPro::LT();
    const bool pending = t && t->NewCharacterStoryInfos && t->NewCharacterStoryInfos->GetInfo(unitId) &&
                         ContentLocks::IsContentOpen(EUtil::UserContents::ChStory);
    Show(grid_UnitStoryList.get(), pending);
    if (pending) InitUnitStoryList(listitem_StoryList, unitId);
}

// metaData and SelectUnitInfo are replaced together and have to describe the same unit, since the
// panes, the zoom and the voice use them later without looking the unit up. RecordOrBlank always
// gives a record, so the code below reads it without a test.
void UIUnitListPopup::SetSelectUnitDetail(const UnitMetaData& row, bool isReinit) {
    metaData = row;
    SelectUnitInfo = RecordOrBlank(row.ID);
    const qoDB::Unitinfo* record = SelectUnitInfo.get();
    const bool owned = ListOwned(record);
    const int32_t level = record->SyncLevel(), grade = record->Grade;
    SetText(label_Name.get(), qoLocalization::Get(row.NameID));
    // An unowned unit reads level 1; its record is never written by the screen.
    if (engine::ui::UILabel* l = label_Level.get()) {
        l->set_text(base::CsFormat::Format("Lv.{0}", level == 0 ? 1 : level));
        l->set_color(record->IsSync ? engine::Color::FromBytes(0, 255, 0) : engine::Color::FromBytes(255, 203, 107));
    }
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarityObj.get()), row.Rarity);
    CFunc::SetStarGradeGauge(spr_GradeStar.get(), grade);
    // The story of the look the unit wears.
    const auto story = UnitFormulas::GetUnitStoryData(row.ID, EUtil::CostumeCheck::IdCheck, record->costumeID, false);
    SetText(label_Story.get(), story ? qoLocalization::Get(story->StoryDetail) : std::string());
    const int32_t cap = UnitDataBase::I().GetUnitLimitLevelFromUnitIdAndGrade(row.ID, grade);
    SetText(label_LevelLimit.get(), base::CsFormat::Format("/{0}", cap));
    // The cap comes from the grade, while MaxUpgrade is the unit's final limit. With cap 20 and
    // MaxUpgrade 100, level 20 still reads Lv.20/20; the cap disappears once the level has reached
    // 100.
    Show(label_LevelLimit.get() ? label_LevelLimit->gameObject() : nullptr, (level == 0 ? 1 : level) < row.MaxUpgrade);
    // Pieces against the next grade's need (the count alone on the last grade).
    const auto elevate = UnitDataBase::GetUnitElevateData(row.ElevateId, grade);
    const int32_t pieces = record->Piece();
    // The sprite name is put together from the rarity's enum name, as in Img_Piece_Normal, so
    // renaming an enum value would lose the picture.
    const std::string pieceSprite = "Img_Piece_" + base::EnumToString(row.Rarity);
    for (const auto& icon : {spr_Piece, spr_GetPieceIcon, spr_GetDisPieceIcon})
        if (engine::ui::UISprite* sprite = icon.get()) sprite->set_spriteName(pieceSprite);
    // Below the last grade the count turns red while it is short: 12 pieces against 30 show a red
    // 12 before /30, and 30 against 30 show it in white.
    if (elevate && elevate->nextGrade == -1)
        SetText(label_Piece.get(), std::to_string(pieces));
    else if (elevate)
        SetText(label_Piece.get(), base::CsFormat::Format(pieces < elevate->pieceNum ? "[ff0000]{0}[-]/{1}"
                                                                                    : "[ffffff]{0}[-]/{1}",
                                                          pieces, elevate->pieceNum));
    SetText(label_JobType.get(), qoLocalization::Get(CFunc::GetJobString(static_cast<EUtil::UnitJobType>(row.JobType))));
    if (engine::ui::UITexture* job = tex_JobType.get())
        job->mainTexture = UI::LoadTexture("icon", UnitFormulas::GetJobTypeTextureName(static_cast<EUtil::UnitJobType>(row.JobType), false));
    if (UnitInfoClassComponent* c = UnitInfoClassCom.get()) c->SetClassInfo(row.JobType);
    SetChTexture(row, *record, isReinit);
    SetChStat(row.ID, level, grade, row.JobType);
    // The active skill at the unit's grade, in the battle mode shown.
    normalSkill.reset();
    // normalSkill has just been emptied and is set again when the database, the row and the
    // created skill are all there. If one is missing, the tooltip cannot show the skill of the
    // unit selected before.
    if (SkillDataBase::HasInstance())
        if (const auto skillRow = SkillDataBase::I().GetSkillData(row.nSkill))
            if (auto skill = CommonModel::SkillCommonData::Create(row.nSkill, grade, 0, 0, currentBattleMode)) {
                normalSkill = skill;
                SkillPanelWidgets::SetSkillInfo(EUtil::SkillType::UnitSkill, *skill, uSkillIcon.get(), uSkillName.get(),
                                                nullptr, nullptr, nullptr, nullptr, false);
                if (UnitInfoSkillComponent* panel = UnitInfoSkillCom.get()) panel->SetSkillInfo(*skill, *skillRow, false);
            }
    // Grade 0 has no stars to show, so the gauge is hidden instead of drawn empty.
    Show(gSkillLv.get() ? gSkillLv->gameObject() : nullptr, grade >= 1);
    if (grade >= 1) CFunc::SetStarGradeGauge(gSkillLv.get(), grade);
    // The title: the worn costume's, else the unit's own.
    std::string title = row.DescID;
    if (record->costumeID >= 1 && CostumeDataBase::HasInstance())
        if (const auto costume = CostumeDataBase::I().GetCostumeData(record->costumeID)) title = costume->Desc;
    SetText(uCharName2.get(), title.empty() ? std::string() : qoLocalization::Get(title));
    SetLevelup(row, record);
    SetUpgrade(row, record);
    if (mType == ModeType::Costume) {
        CostumeBtn(false);
        SetCostume();
    }
    // Runs last, when the record and the buttons are settled, so an open growth pane is filled
    // from the unit now shown.
    SetElevateLevelUpCom(owned);
}

// The worn costume's mesh takes the place of the unit's own when the costume has a row; otherwise
// the unit's mesh stays. The flat picture is set each time, whether or not the model has to
// change.
void UIUnitListPopup::SetChTexture(const UnitMetaData& row, const qoDB::Unitinfo& record, bool isReinit) {
    std::string mesh = row.MeshName;
    if (record.costumeID > 0 && CostumeDataBase::HasInstance())
        if (const auto c = CostumeDataBase::I().GetCostumeData(record.costumeID)) mesh = c->MeshName;
    if (engine::ui::UITexture* picture = tex_ModelPicture.get())
        picture->mainTexture =
            UnitIconWidgets::GetUnitIcon(row.ID, EUtil::CostumeCheck::MyCheck, 0, false, "_L");
    // A model that already has the right name is kept, and this return also skips the voice
    // handling below. isReinit forces a new one, which ShowMode needs when it puts the worn look
    // back after a costume was tried on.
    if (GameObject* model = obj_MeshSpine.get(); model && model->name() == mesh && !isReinit) return;
    obj_MeshSpine = UnitModels::GetSkeletonMesh(mesh, tr_Spine.get());
    if (qoVoiceSound* voice = ttVoice.get()) voice->StopVoice();
    if (GameObject* model = obj_MeshSpine.get()) {
        // Drawn over the screen's panels, placed as a UI model.
        UnitModels::SetSkeletonOrderlayer(model, 1, "UIUp");
        if (InitSetting* setting = model->GetComponentInChildren<InitSetting>(true))
            setting->SetUI(EUtil::RTexturePosType::UIBase);
        UnitModels::SetCharHaveColor(model);
    }
    // The greeting of a newly drawn owned unit; a redraw after a reply stays silent.
    if (UIHud_Lobby::Get() && !isReinit && !Tutorial::TutorialController::IsTutorial() && ListOwned(&record))
        if (SoundManager* sound = Managers::CurrentSound()) sound->PlayVoice(record.UnitID, ttVoice.get(), true, false);
}

// A running voice stops even when the unit is not owned, and nothing more happens then. Without
// the lobby's hud the model plays its pose in silence. A worn costume that the player's tables do
// not hold ends the tap before both voice and pose.
void UIUnitListPopup::OnClick_SpineClick() {
    if (qoVoiceSound* voice = ttVoice.get()) voice->StopVoice();
    const qoDB::Unitinfo* record = SelectUnitInfo.get();
    if (!record || !ListOwned(record)) return;
    if (UIHud_Lobby::Get()) {
        const int32_t costume = record->costumeID;
        const qoTables* t = RPro::LT();
        if (costume <= 0)
            Debug::Log("OnSpineClilck Voice : " + std::to_string(record->UnitID) + ", " + std::to_string(costume),
                       DLogType::Log);
        else if (!t || !t->GetCostume(costume))
            return;
        else
            Debug::Log("OnSpineClilck Voice : " + std::to_string(record->UnitID), DLogType::Log);
        if (Managers::IsInstance())
            if (SoundManager* sound = Managers::I()->Sound()) sound->PlayVoice(record->UnitID, ttVoice.get(), true, false);
    }
    if (GameObject* model = obj_MeshSpine.get()) AnimationUtil::PlayPoseThenIdle(model, "Pose_Touch");
}

// Adds the equipment to the base stats. The equipment's part is cut to a whole number before it is
// added, so 20.9 counts as 20. Level 0 is taken as 1, so a unit not yet owned shows its starting
// figures. Without base stats both values stay 0, whatever is worn.
void UIUnitListPopup::SetChStat(int32_t unitId, int32_t level, int32_t grade, int32_t jobType) {
    if (currentBattleMode == qoDB::BattleMode::Real) return SetChStatRT(unitId, level, grade, jobType);
    int64_t ap = 0, hp = 0;
    if (const auto base = UnitStat::GetStatValue(unitId, false, level == 0 ? 1 : level, grade, 0, 1.0f, 1.0f)) {
        const qoDB::StatInfo equip = UnitStat::GetEquipItemStat(unitId);
        ap = static_cast<int64_t>(base->ap + std::trunc(equip.ap));
        hp = static_cast<int64_t>(base->hp + std::trunc(equip.hp));
    }
    ShowChStat(unitId, ap, hp, false);
}

// The real-time version cuts both parts to whole numbers before adding them and passes the sums
// through SetRTStatRevision before they are shown. That call takes h before a, while ShowChStat
// takes the attack figure first, so take care when editing either.
void UIUnitListPopup::SetChStatRT(int32_t unitId, int32_t level, int32_t grade, int32_t jobType) {
    const auto base = UnitStat::GetStatValueRT(unitId, false, level == 0 ? 1 : level, grade, 0);
    const qoDB::StatInfoRT equip = qoDB::EquipStatRT::GetEquipItemStatRT(unitId);
    int32_t a = base ? static_cast<int32_t>(base->ap) + static_cast<int32_t>(equip.ap) : 0;
    int64_t h = base ? static_cast<int64_t>(equip.hp) + static_cast<int64_t>(base->hp) : 0;
    qoDB::EquipStatRT::SetRTStatRevision(GameMode::InfinityTower, true, static_cast<EUtil::UnitJobType>(jobType), false, h,
                                         a);
    ShowChStat(unitId, a, h, true);
}

// The power is asked from the record and is not worked out from ap and hp, so SelectUnitInfo has
// to be the unit with unitId already. SetSelectUnitDetail sets it before the stats are drawn.
void UIUnitListPopup::ShowChStat(int32_t unitId, int64_t ap, int64_t hp, bool real) {
    SetText(uAP.get(), CFunc::T(ap, true));
    SetText(uHP.get(), CFunc::T(hp, true));
    const int32_t power = SelectUnitInfo ? SelectUnitInfo->PowerPoint(real, true, 0, nullptr) : 0;
    SetText(uBattlePower.get(), CFunc::T(power, true));
    if (UnitInfoStatComponent* stats = UnitInfoStatCom.get()) stats->SetMyStatInfo(unitId, real);
}

void UIUnitListPopup::SetLevelup(const UnitMetaData& row, const qoDB::Unitinfo* record) {
    const int32_t level = record->SyncLevel();
    const int32_t cap = UnitDataBase::I().GetUnitLimitLevelFromElevateIdAndGrade(row.ElevateId, record->Grade);
    // Only a next level below the cap (or the obtain step of a unit with growth rows) has a cost.
    const bool costed = ListOwned(record) ? level < cap && level < row.MaxUpgrade : row.nGradeAbilityID > 0;
    // Without a cost the form keeps its default values and says nothing about this unit. That is
    // why the mark below tests costed before it looks at the form. A bonded unit gets no mark,
    // even when its form has no obstacle.
    const qoDB::LevelupCheckForm form = costed ? UnitFormulas::GetUnitLevelUpData(row.ID, level, true) : qoDB::LevelupCheckForm();
    Show(LevelUpMark.get(), costed && level < cap && !record->IsSync &&
                                form.ImpossiblePopupType() == EUtil::UpgradeImpossibleType::None);
    if (ListOwned(record)) {
        Show(btn_LvUp.get(), true);
        Show(btn_Get.get(), false);
        Show(btn_Get_Dis.get(), false);
        Show(obj_GetBtnDesc.get(), false);
        return;
    }
    const int32_t pieces = record->Piece();
    // Either the record itself says that the unit can be obtained or the pieces reach the need.
    // The test for a need above 0 matters because a need of 0 would be met by no pieces at all.
    const bool enough = record->GetEnableGet() || (form.NeedPiece > 0 && pieces >= form.NeedPiece);
    Show(btn_Get.get(), enough);
    Show(btn_Get_Dis.get(), !enough);
    Show(obj_GetBtnDesc.get(), true);
    // The count sits on whichever button shows, so a short unit still says how far it is.
    const std::string count = base::CsFormat::Format(
        pieces < form.NeedPiece ? "[ff0000]{0}[-]/{1}" : "[ffffff]{0}[-]/{1}", pieces, form.NeedPiece);
    SetText(enough ? label_GetPice.get() : label_GetPice_Dis.get(), count);
    Show(btn_LvUp.get(), false);
    Show(btn_Elevate.get(), false);
}

// The button shows for an owned unit even at the last grade; the mark is what tells whether
// elevating is possible now.
void UIUnitListPopup::SetUpgrade(const UnitMetaData& row, const qoDB::Unitinfo* record) {
    if (!ListOwned(record)) {
        Show(btn_Elevate.get(), false);
        return;
    }
    Show(btn_Elevate.get(), true);
    if (record->Grade > 5) return;
    const auto elevate = UnitDataBase::GetUnitElevateData(row.ElevateId, record->Grade);
    qoTables* t = RPro::LT();
    const int64_t gold = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold) : 0;
    // The mark needs a grade below 5 and both the pieces and the gold of the next step: 50 pieces
    // against 40 light it at grade 4 if the gold is there too, while at grade 5 it stays off.
    Show(ElevateUpMark.get(), elevate && record->Grade < 5 && record->Piece() >= elevate->pieceNum && gold >= elevate->gold);
}

// Makes an open growth pane follow the selection: it is filled again for an owned unit and closed
// for one that is not. One pane at most is handled, which is enough because opening one closes the
// other. SelectUnitInfo is read without a test since the caller has just set it.
void UIUnitListPopup::SetElevateLevelUpCom(bool owned) {
    if (!metaData) return;
    UnitInfoElevateComponent* elevate = UnitInfoElevateCom.get();
    UnitInfoLevelUpComponent* levelUp = UnitInfoLevelUpCom.get();
    if (elevate && elevate->gameObject()->activeSelf()) {
        if (owned)
            elevate->Initialize(*metaData, currentBattleMode);
        else
            elevate->gameObject()->SetActive(false);
    } else if (levelUp && levelUp->gameObject()->activeSelf()) {
        if (owned)
            levelUp->Initialize(*metaData, SelectUnitInfo->SyncLevel(), currentBattleMode);
        else
            levelUp->gameObject()->SetActive(false);
    }
}

// Closes the elevate pane before opening this one, because both lie on the same panel and the same
// spot. The pane is made active before it is filled.
void UIUnitListPopup::OnClick_LvUp() {
    UnitInfoLevelUpComponent* pane = UnitInfoLevelUpCom.get();
    if (!pane || !metaData || !ListOwned(SelectUnitInfo.get())) return;
    if (UnitInfoElevateComponent* e = UnitInfoElevateCom.get()) e->gameObject()->SetActive(false);
    pane->gameObject()->SetActive(true);
    pane->Initialize(*metaData, SelectUnitInfo->SyncLevel(), currentBattleMode);
}

void UIUnitListPopup::OnClick_Elevate() {
    OnClick_Jump();
}

// Reached from the elevate button and by name as a content call, so it checks the pane, the row
// and ownership itself and does not rely on the button being hidden. It closes the level-up pane
// for the same reason that OnClick_LvUp closes this one.
void UIUnitListPopup::OnClick_Jump() {
    UnitInfoElevateComponent* pane = UnitInfoElevateCom.get();
    if (!pane || !metaData || !ListOwned(SelectUnitInfo.get())) return;
    if (UnitInfoLevelUpComponent* l = UnitInfoLevelUpCom.get()) l->gameObject()->SetActive(false);
    pane->gameObject()->SetActive(true);
    pane->Initialize(*metaData, currentBattleMode);
}

// Sends obtaining as an upgrade from level 0. Nothing on the screen or in the record is changed
// here. The costs are read afresh at the tap, so they do not depend on when the button was last
// drawn.
void UIUnitListPopup::OnClick_GetUnit() {
    const auto record = RecordOf(selectUnitID);
    if (!record) return;
    const qoDB::LevelupCheckForm form = UnitFormulas::GetUnitLevelUpData(selectUnitID, 0, true);
    // Missing pieces are tested ahead of the general check so that they get their own message,
    // even when gold or material is short as well.
    if (form.CurPiece < form.NeedPiece) {
        Toast(qoLocalization::Get("Txt_Unit_notEnoughPieces"));
        return;
    }
    const EUtil::UpgradeImpossibleType refusal = UnitFormulas::TotalUpgradeCheck(form);
    if (refusal != EUtil::UpgradeImpossibleType::None) {
        Toast(UnitFormulas::UpgradeImpossibleStr(EUtil::UpgradeType::Unit, refusal));
        return;
    }
    qoDB::SendUnitInfos infos{std::make_shared<qoDB::SendUnitInfo>(
        selectUnitID, 0, form.NeedGold, form.NeedMaterial1, form.NeedPiece, form.NeedMaterial1_ID)};
    // The unit obtained here is presented at once, over the collection.
    infos.front()->DirectShowEvent = true;
    if (SocketManager* socket = LobbyNavigation::Socket()) EconomyRequests::SendUnitUpgrade(*socket, infos, nullptr);
}

void UIUnitListPopup::OnClick_Exit() {
    SetActive(false);
}

// One press closes one layer. With a growth pane open the press is used up on it, and false keeps
// the collection open; the next press finds no pane and returns true.
bool UIUnitListPopup::EscapeCloseEvent() {
    UIPopupBase<UIUnitListPopup>::EscapeCloseEvent();
    if (UnitInfoLevelUpComponent* l = UnitInfoLevelUpCom.get(); l && l->gameObject()->activeSelf()) {
        l->OnClick_Exit();
        return false;
    }
    if (UnitInfoElevateComponent* e = UnitInfoElevateCom.get(); e && e->gameObject()->activeSelf()) {
        e->OnClick_Exit();
        return false;
    }
    return true;
}

// Hides the effect in the frame in which the time runs out: 0.01 left and a frame of 0.016 give
// -0.006. From then on the early return holds, which is also why setting the value to 0 elsewhere
// is enough to end the count.
void UIUnitListPopup::OnFUpdate(float deltaTime) {
    UIPopupBase<UIUnitListPopup>::OnFUpdate(deltaTime);
    float& left = ListEffectLeft();
    if (left <= 0) return;
    left -= deltaTime;
    if (left <= 0) Show(obj_VfxPos.get(), false);
}

// Redraws after a change without rebuilding units, so filter, order and selection stay. An effect
// with a reinforceType other than 1 or 2 refreshes the amounts and nothing more. For 1, a
// level-up, the effect has to start after SetSelectUnit, which would otherwise write over its
// level label.
void UIUnitListPopup::ReInitialize(bool isUpdateData, bool isUnitUpEffect, int32_t reinforceType) {
    SetCurrency();
    if (isUnitUpEffect && reinforceType != 1 && reinforceType != 2) return;
    // The order stays: an obtained unit keeps its place until the list is rebuilt.
    if (isUpdateData || isUnitUpEffect) SetScrollView_Line1();
    if (scrollViewType == ScollViewType::Line_3 && (isUpdateData || isUnitUpEffect)) SetScrollView_Line3();
    SetSelectUnit(selectUnitID, true);
    if (isUnitUpEffect && reinforceType == 1) {
        // A level-up tutorial waits for the level-up to be shown before it goes on.
        Tutorial::TutorialController::NextWaitSequence(Tutorial::WaitAction::ChLevelupShow);
        if (SelectUnitInfo) FakeUnitUpEffect(SelectUnitInfo->SyncLevel());
        SetGetUnitSkillCondition(1);
    }
}

// Hands the growth step to the hook, if one is set: type 1 as a level-up with the level, type 2 as
// an elevation with the grade, and other types do nothing. It reads SelectUnitInfo, so the redraw
// with the new values has to come first, as it does in ReInitialize.
void UIUnitListPopup::SetGetUnitSkillCondition(int32_t reinforceType) {
    const qoDB::Unitinfo* record = SelectUnitInfo.get();
    if (!record || (reinforceType != 1 && reinforceType != 2)) return;
    const bool elevated = reinforceType == 2;
    auto step = std::make_shared<UnitSkillLevelUpEvent>(elevated ? CustomEventType::UpgradeUnit : CustomEventType::LevelUpUnit,
                                                        record->UnitID, elevated ? record->Grade : record->SyncLevel());
    step->ActiveSceneType = CustomEventActiveSceneType::Custom;
    if (const auto& h = SocketRequestHooks::Get().setGetUnitSkillConditionPopup) h(step, EUtil::SendGetUnitSkill_Source::None);
}

void OpenUnitList() { UIUnitList::SetActive(true); }
