// The unit detail popup: opening, what it shows and its refresh. Its actions are in
// UIChInfoShowPopup_Actions.cpp.
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/units/UnitOpeners.h"
#include "screens/adventure/StoryBadges.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "sound/SoundManager.h"
#include "sound/qoPlaySound.h"
#include "data/CData.h"
#include "data/MonsterDataBase.h"
#include "data/SkillDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "net/ContentRequests.h"
#include "screens/units/ListItem_Ch_S_SS_Nopanel.h"
#include "ui/framework/UIScrollView3.h"
#include "net/SocketRequests.h"
#include "screens/formation/FormationOpeners.h"
#include "ui/widgets/UIListItem_Item.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/shop/ShopOpeners.h"
#include "screens/units/UnitInfoPanels.h"
#include "screens/units/UnitInfoPanes.h"
#include "screens/units/UnitPresentations.h"
#include "state/BattlePowerExtraInfo.h"
#include "state/EquipmentItem.h"
#include "state/LobbyEvents.h"
#include "state/RPro.h"
#include "state/RealTimeBattleRecords.h"
#include "state/UnitFormulas.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/InitSetting.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UITooltips.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "ui/framework/InputBase.h"
#include "ui/widgets/UnitModels.h"
#include "ui/widgets/SliderBtnComponent.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;

namespace {

// Base depth of the popup's own panel. The costume list and the growth panes open panels at
// kDetailDepth + 1 (651), so they draw over the widgets built straight on the root and take
// touches before them. Keep that gap of one if this value moves.
constexpr int32_t kDetailDepth = 650;
// A slot's item cell drawn to the slot's 80-pixel frame.
constexpr float kEquipCellScale = 0.8f;
// The unit reinforcement material and the mystery powder (upgrade items).
constexpr int32_t kReinforceItem = 7100001;
// SetCurrency and SetFakeCurrency count items by this id and the icon row in BuildDetailPopup
// picks its sprite with it. The stone's icon there spells out 7100001 instead of using
// kReinforceItem, so a change of that id has to be made in both places.
constexpr int32_t kMysteryPowderItem = 7100003;
// How long the level-up effect shows after a level-up or a previewed level.
constexpr float kDetailUnitUpEffectSeconds = 1.0f;

// Lays out the widget tree and stores the parts in the popup's fields; what depends on a unit is
// filled in later by SetSelectUnitDetail and the methods it calls. Parts wrapped in Hidden stay
// off until a drawing method shows them. Some object names are looked up again later (the
// "btn_Empty..." frames, the "Toggle_..." names given to SetMode), so they cannot be renamed here
// alone.
void BuildDetailPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIChInfoShowPopup>(root, kDetailDepth);
    // The back key closes the detail (an open growth pane first); the zoom over it ranks higher.
    root.AddComponent<EscapeReceiver>()->nDepth = 8;
    // The collider on the backdrop catches touches that no widget above it takes, so they do not
    // reach what lies behind the popup. It is also why SetEquipIcon raises the depth of an item
    // cell's widgets.
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 1280, 720, 0));
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIChInfoShowPopup::OnClick_Exit, 50, 50, 3),
              {600, 320, 0});

    // The three amounts hang on one holder so that SetSimpleInfo and SetCurrency can show or hide
    // the whole row at once. The labels sit at 0, 140 and 280, the same x values the icon loop
    // below uses before it steps 50 to the left.
    p->gGoods = Build::At(Build::Child(root, "gGoods")->transform(), {200, 320, 0})->gameObject();
    p->label_Gold = Build::At(Build::Label(p->gGoods.get(), "label_Gold", "", 16), {0, 0, 0});
    p->label_UnitReinforce =
        Build::At(Build::Label(p->gGoods.get(), "label_UnitReinforce", "", 16), {140, 0, 0});
    p->label_MysteryPowder =
        Build::At(Build::Label(p->gGoods.get(), "label_MysteryPowder", "", 16), {280, 0, 0});
    // Each amount's goods stand left of it: gold, the reinforcement stone, the mystery powder.
    for (const auto& [name, type, id, x] :
         {std::tuple{"spr_Gold", EUtil::ItemType::Currency, static_cast<int32_t>(EUtil::CurrencyType::Gold), 0.0f},
          std::tuple{"spr_UnitReinforce", EUtil::ItemType::UpgradeItem, 7100001, 140.0f},
          std::tuple{"spr_MysteryPowder", EUtil::ItemType::UpgradeItem, kMysteryPowderItem, 280.0f}})
        Build::At(Build::Sprite(p->gGoods.get(), name, UnitFormulas::GetItemSprite(type, id), 24, 24, 3), {x - 50.0f, 0, 0});

    // The model at the left, with the browse arrows beside it.
    p->tr_Skeleton = Build::At(Build::Child(root, "tr_Skeleton")->transform(), {-360, -60, 0})->gameObject();
    // The flat picture stands where the 3D model does. SetChTexture gives it a new image on each
    // redraw, even when the model itself is kept.
    p->tex_ModelPicture = Build::At(Build::Texture(root, "tex_ModelPicture", 260, 340, 0), {-360, -20, 0});
    Build::At(
        Build::Button(root, "btn_Skeleton", "", p, &UIChInfoShowPopup::OnClick_SkeletonClick, 300, 420, 1),
        {-360, -20, 0});
    // Both arrows are switched together by SetSimpleInfo, which shows them only when more than one
    // unit is being browsed.
    p->btn_Left =
        Build::At(Build::Button(root, "btn_Left", "<", p, &UIChInfoShowPopup::OnClick_LeftBtn, 50, 80, 3),
                  {-590, 0, 0})
            ->gameObject();
    p->btn_Right =
        Build::At(Build::Button(root, "btn_Right", ">", p, &UIChInfoShowPopup::OnClick_RightBtn, 50, 80, 3),
                  {-130, 0, 0})
            ->gameObject();
    // The unit's voice plays through this component: SetChTexture hands it to the sound manager
    // and StopVoice silences it, so a new unit's line does not overlap the last one's.
    p->ttVoice = Build::Child(root, "Voice")->AddComponent<qoVoiceSound>();
    // Both effects are children of the model holder and move with it. Code that swaps the model
    // must therefore remove the model alone and not clear the holder's children.
    p->fx_ChangeCostume = Hidden(Build::Child(p->tr_Skeleton.get(), "fx_ChangeCostume"));
    p->obj_VfxPos = Hidden(Build::Child(p->tr_Skeleton.get(), "obj_VfxPos"));
    Build::At(Build::Button(root, "btn_Zoom", "+", p, &UIChInfoShowPopup::OnClick_Zoom, 44, 44, 3),
              {-200, -260, 0});
    p->btn_CharRank = Build::At(Build::Button(root, "btn_CharRank", qoLocalization::Get("Txt_Unit_Ranking"),
                                              p, &UIChInfoShowPopup::OnClick_UnitRanking, 150, 44, 3),
                                {-500, -260, 0})
                          ->gameObject();

    // Identity at the top right.
    p->rarity_Grade = Build::At(Build::Child(root, "rarity_Grade")->transform(), {10, 250, 0})->gameObject();
    // The six frames start hidden on one holder. SetChRarity passes that holder to UnitIconWidgets
    // with the row's rarity, so the objects made here are the ones it has to choose from. The
    // sprite name is the object name with "Icon_" in front, for example "Icon_Rarity_Hero".
    for (const char* r :
         {"Rarity_Normal", "Rarity_Rare", "Rarity_Hero", "Rarity_Legend", "Rarity_Monster", "Rarity_Event"})
        Hidden(Build::Sprite(p->rarity_Grade.get(), r, std::string("Icon_") + r, 60, 30, 3)->gameObject());
    p->tex_JobIcon = Build::At(Build::Texture(root, "tex_JobIcon", 40, 40, 3), {80, 250, 0});
    p->label_JobType = Build::At(Build::Label(root, "label_JobType", "", 16), {150, 250, 0});
    p->label_Name =
        UILayout::FitLabel(Build::At(Build::Label(root, "label_Name", "", 28), {230, 200, 0}), 440, 34);
    p->label_AnotherName = UILayout::FitLabel(
        Build::At(Build::Label(root, "label_AnotherName", "", 18), {230, 165, 0}), 440, 24);
    p->spr_GradeStar = Build::At(Build::Sprite(root, "spr_GradeStar", "", 120, 24, 3), {400, 250, 0});
    // The battle modes right of the grade, clear of the exit button above them.
    p->toggle_ModeSelect = UnitInfoPanelsBuild::BattleModeToggles(
        &root, p, [p] { p->OnClick_BattleModeA(); }, [p] { p->OnClick_BattleModeB(); },
        [p] { return p->CurrentBattleMode() == qoDB::BattleMode::Real ? 1 : 0; }, {490, 250, 0}, 48);

    // The three contents and their toggles.
    p->toggles = Build::At(Build::Child(root, "toggles")->transform(), {230, 120, 0})->gameObject();
    // Collected so the toggles can be spaced evenly once the loop has made them all.
    std::vector<GameObject*> modeToggles;
    for (const char* name : {"Toggle_Info", "Toggle_Story", "Toggle_Costume"}) {
        // Only the info toggle starts on, which matches the ModeType::Info that Initialize sets
        // and the visible state of gInfo; the story and costume holders are built hidden.
        auto* toggle =
            Build::Toggle(p->toggles.get(), name, 21, std::string(name) == "Toggle_Info", 140, 40, 2);
        // name + 7 skips the seven characters of "Toggle_", so "Toggle_Story" gives the text key
        // "Txt_Story". A new toggle needs the same prefix or its caption key comes out wrong.
        Build::Label(toggle->gameObject(), "Label", qoLocalization::Get(std::string("Txt_") + (name + 7)),
                     15);
        engine::Ref<GameObject> self(toggle->gameObject());
        // The callback acts only when the toggle's value is on, so a toggle being switched off
        // does not also open its own content. The toggle's object is passed on to tell
        // OnClick_Mode which content was chosen.
        toggle->onChange.push_back({p, [p, self, toggle] {
                                        if (toggle->value()) p->OnClick_Mode(self.get());
                                    }});
        modeToggles.push_back(toggle->gameObject());
        // The story toggle carries the badge of a new character story in its corner.
        if (std::string(name) == "Toggle_Story")
            p->notice_NewUnitStory = Build::At(Notice_NewUnitStoryComponent::Build(toggle->gameObject(), "notice_NewUnitStory", 28),
                                               {62, 14, 0});
    }
    // Centres the row on its holder: indexes 0, 1 and 2 give x = -150, 0 and 150, which leaves 10
    // pixels between toggles 140 wide.
    for (size_t i = 0; i < modeToggles.size(); ++i)
        UILayout::Place(modeToggles[i], {150.0f * (static_cast<float>(i) - 1.0f), 0, 0});

    // The info, story and costume holders share the position {230, -40}, so only one of them
    // should be visible at a time.
    GameObject* info = Build::At(Build::Child(root, "gInfo")->transform(), {230, -40, 0})->gameObject();
    p->gInfo = info;
    p->label_Level = Build::At(Build::Label(info, "label_Level", "", 22), {-180, 110, 0});
    p->label_LevelLimit = Build::At(Build::Label(info, "label_LevelLimit", "", 18), {-110, 110, 0});
    p->label_LevelMax =
        Hidden(Build::At(Build::Label(info, "label_LevelMax", "MAX", 18), {-110, 110, 0})->gameObject())
            ->GetComponent<engine::ui::UILabel>();
    // Holds the level text and the level chooser of the table kinds. SetSelectUnitDetail shows it
    // for Dictionary, Gacha and Store and hides it for My and Other, where the equipment row is
    // shown instead.
    p->obj_Dict = Hidden(Build::At(Build::Child(info, "obj_Dict")->transform(), {60, 110, 0})->gameObject());
    p->label_LevelDict = Build::Label(p->obj_Dict.get(), "label_LevelDict", "", 18);
    p->label_MaxLevelDict =
        Build::At(Build::Label(p->obj_Dict.get(), "label_MaxLevelDict", "", 18), {50, 0, 0});
    // The level chooser stands where the equipment row of an own unit would, which the table
    // kinds do not show; it comes and goes with obj_Dict.
    {
        // The offset is relative to obj_Dict at {60, 110}: adding {-60, -190} gives {0, -80},
        // exactly where obj_Equip stands. Moving either holder means changing this offset too.
        GameObject* node =
            Build::At(Build::Child(p->obj_Dict.get(), "sliderBtnComponent")->transform(), {-60, -190, 0})->gameObject();
        auto* slider = node->AddComponent<SliderBtnComponent>();
        slider->Slider = Build::Slider(node, "Slider", 300, 30, 2);
        slider->addButton = Build::At(Build::Button(node, "btn_LevelPlus", "+", 50, 50, 3), {190, 0, 0});
        slider->minusButton = Build::At(Build::Button(node, "btn_LevelMinus", "-", 50, 50, 3), {-190, 0, 0});
        using engine::ui::EventDelegate;
        // The slider bar and both buttons report to the component, which keeps the chosen count.
        // The popup hears of a change only through the component's changeCallback, which
        // SetChLevel sets.
        EventDelegate::Set(slider->Slider->onChange, EventDelegate(slider, &SliderBtnComponent::OnValueChange));
        EventDelegate::Set(slider->addButton->onClick, EventDelegate(slider, &SliderBtnComponent::OnClick_AddButton));
        EventDelegate::Set(slider->minusButton->onClick,
                           EventDelegate(slider, &SliderBtnComponent::onClick_MinusButton));
        p->sliderBtnComponent = slider;
    }
    // The grade chooser follows obj_Dict: shown for Dictionary, Gacha and Store, hidden for My and
    // Other, whose grade comes from the unit itself.
    p->obj_Grade =
        Hidden(Build::At(Build::Child(info, "obj_Grade")->transform(), {230, 110, 0})->gameObject());
    Build::At(Build::Button(p->obj_Grade.get(), "btn_GradeLeft", "-", p,
                            &UIChInfoShowPopup::OnClick_GradeLeft, 40, 40, 3),
              {-40, 0, 0});
    Build::At(Build::Button(p->obj_Grade.get(), "btn_GradeRight", "+", p,
                            &UIChInfoShowPopup::OnClick_GradeRight, 40, 40, 3),
              {40, 0, 0});
    // The three stats, each value right of its caption.
    // The row stays under the growth panes' window, which covers it while a pane is open.
    p->label_AP = Build::At(Build::Label(info, "label_AP", "", 20), {-150, 70, 0});
    p->label_HP = Build::At(Build::Label(info, "label_HP", "", 20), {-10, 70, 0});
    p->uBattlePower = Build::At(Build::Label(info, "uBattlePower", "", 20), {150, 70, 0});
    // Each caption ends just before its value, so a short one ("HP") stays by its figure.
    for (auto [name, key, x] : {std::tuple{"label_APCaption", "Txt_Stat_AP", -175.0f}, std::tuple{"label_HPCaption", "Txt_Stat_HP", -35.0f},
                                std::tuple{"label_BattlePowerCaption", "Txt_BattlePower", 118.0f}})
        Build::At(Build::Label(info, name, qoLocalization::Get(key), 14), {x, 70, 0})->set_pivot(engine::ui::Pivot::Right);
    p->uSkillIcon = Build::At(Build::Texture(info, "uSkillIcon", 56, 56, 3), {-190, 10, 0});
    p->uSkillName =
        UILayout::FitLabel(Build::At(Build::Label(info, "uSkillName", "", 18), {-20, 20, 0}), 300, 24);
    // Carries the skill's grade gauge under its name. SetChSkill shows the holder from grade 1 on,
    // so a unit at grade 0 has no gauge.
    p->gSkillLv = Build::At(Build::Child(info, "gSkillLv")->transform(), {-20, -5, 0})->gameObject();
    p->uGrade = Build::Sprite(p->gSkillLv.get(), "uGrade", "", 100, 18, 3);
    p->label_SkillLv = Build::At(Build::Label(info, "label_SkillLv", "", 14), {120, 20, 0});
    Build::At(Build::Button(info, "btn_Tooltip", "?", p, &UIChInfoShowPopup::OnClick_Tooltip, 36, 36, 4),
              {190, 10, 0});
    p->tr_Tooltip = Build::At(Build::Child(info, "tr_Tooltip")->transform(), {180, -5, 0})->gameObject();
    // Held areas over the stats, the skill and the job, with the panels they show.
    p->UnitInfoStatCom = UnitInfoPanelsBuild::StatPanel(info, "UnitInfoStatCom");
    p->UnitInfoSkillCom = UnitInfoPanelsBuild::SkillPanel(info, "UnitInfoSkillCom");
    p->UnitInfoClassCom = UnitInfoPanelsBuild::ClassPanel(info, "UnitInfoClassCom");
    p->trigger_StatTrigger =
        Build::At(UnitInfoPanelsBuild::PressArea(info, "trigger_StatTrigger", 440, 34), {-40, 70, 0});
    p->trigger_SkillTrigger =
        Build::At(UnitInfoPanelsBuild::PressArea(info, "trigger_SkillTrigger", 300, 56), {-80, 12, 0});
    // This area hangs on the root and not on the info holder because the job icon and its text do.
    // Centred at 115 and 150 wide, it spans x 40 to 190 and so covers the icon at 80 and the start
    // of the text at 150.
    p->trigger_ClassTrigger =
        Build::At(UnitInfoPanelsBuild::PressArea(&root, "trigger_ClassTrigger", 150, 44), {115, 250, 0});

    // Equipment: four slots with their better-item markers and the two auto buttons.
    p->obj_Equip = Build::At(Build::Child(info, "obj_Equip")->transform(), {0, -80, 0})->gameObject();
    // One row of the slot table. The pointers to members let a single loop fill the popup's
    // separate holder and notice fields. The holder name must start with the three characters
    // "tr_", because this loop and SetEquipIcon both cut them off to name the slot's empty frame.
    struct Slot {
        const char* holder;
        const char* notice;
        void (UIChInfoShowPopup::*empty)();
        engine::Ref<GameObject> UIChInfoShowPopup::*holderField;
        engine::Ref<GameObject> UIChInfoShowPopup::*noticeField;
    };
    // The order of the rows decides the order on screen. The accessories must stay third and
    // fourth, because the lock overlays further down are placed by fixed x values.
    const Slot slots[] = {
        {"tr_EquipAttack", "NoticeAttack", &UIChInfoShowPopup::OnClick_EmptyEquipAttack,
         &UIChInfoShowPopup::tr_EquipAttack, &UIChInfoShowPopup::NoticeAttack},
        {"tr_EquipDefense", "NoticeDefense", &UIChInfoShowPopup::OnClick_EmptyEquipDefence,
         &UIChInfoShowPopup::tr_EquipDefense, &UIChInfoShowPopup::NoticeDefense},
        {"tr_EquipAcce1", "NoticeAcce1", &UIChInfoShowPopup::OnClick_EmptyEquipAcce1,
         &UIChInfoShowPopup::tr_EquipAcce1, &UIChInfoShowPopup::NoticeAcce1},
        {"tr_EquipAcce2", "NoticeAcce2", &UIChInfoShowPopup::OnClick_EmptyEquipAcce2,
         &UIChInfoShowPopup::tr_EquipAcce2, &UIChInfoShowPopup::NoticeAcce2},
    };
    // Advancing by 100 puts the slots at -180, -80, 20 and 120. The last two are the positions
    // written out in the locks table, so a change of start or step has to be repeated there.
    float x = -180;
    for (const Slot& s : slots) {
        // An empty slot shows its frame and a "+": a tap offers the slot's equipment.
        auto* empty = Build::At(Build::Button(p->obj_Equip.get(), std::string("btn_Empty") + (s.holder + 3),
                                              "+", p, s.empty, 80, 80, 2),
                                {x, 0, 0});
        if (auto* frame = empty->GetComponent<engine::ui::UISprite>()) frame->set_spriteName("Frame_Empty");
        // The worn item's cell is put under this empty holder by SetEquipIcon. It is a sibling of
        // the "+" button, which lets the method find the button through the holder's parent.
        GameObject* holder =
            Build::At(Build::Child(p->obj_Equip.get(), s.holder)->transform(), {x, 0, 0})->gameObject();
        p->*s.holderField = holder;
        // The better-item dot sits 34 right and 34 up from the slot's centre, in the corner of an
        // 80-pixel frame. It hangs on the row and not on the holder, so replacing the item cell
        // does not remove it.
        p->*s.noticeField = Hidden(
            Build::At(Build::Sprite(p->obj_Equip.get(), s.notice, "Icon_Reddot", 16, 16, 6), {x + 34, 34, 0})
                ->gameObject());
        x += 100;
    }
    // The accessory slots' lock overlays cover the slot while its content is closed; they show
    // nothing until a popup of the player's own unit sets them.
    const std::pair<EUtil::UserContents, float> locks[] = {{EUtil::UserContents::EquipAcce1, 20.0f},
                                                          {EUtil::UserContents::EquipAcce2, 120.0f}};
    for (const auto& [content, at] : locks) {
        GameObject* slot = Build::At(Build::Child(p->obj_Equip.get(), content == EUtil::UserContents::EquipAcce1
                                                                          ? "EquipLock_Acce1"
                                                                          : "EquipLock_Acce2")
                                         ->transform(),
                                     {at, 0, 0})
                               ->gameObject();
        // The component is told which content it guards and which object covers the slot (Lock,
        // set below). It joins EquipLocks so that Initialize can update both overlays with one
        // SetLockAll call.
        auto* lock = slot->AddComponent<LockComponent>();
        lock->Contents = content;
        lock->ShowUnLock = false;  // the popup says where it opens (OnClick_LockContents)
        // Depth 7 draws the cover over the slot's "+" frame at 2 and its better-item dot at 6; the
        // lock picture goes on top at 8.
        auto* face = Build::Button(slot, "Lock", "", 80, 80, 7);
        if (auto* frame = face->GetComponent<engine::ui::UISprite>()) frame->set_spriteName("Frame_Empty");
        Build::Sprite(face->gameObject(), "LockMark", "Icon_Lock", 28, 28, 8);
        lock->Lock = Hidden(face->gameObject());
        p->EquipLocks.Components.push_back(lock);
    }
    // Comes after the loop, when both lock components are already in the list.
    p->EquipLocks.SetEventDelegate(p);
    p->obj_AutoEquip =
        Build::At(Build::Button(p->obj_Equip.get(), "obj_AutoEquip", qoLocalization::Get("Txt_Auto_Equip"), p,
                                &UIChInfoShowPopup::OnClick_AutoEquip, 150, 44, 3),
                  {260, 24, 0})
            ->gameObject();
    p->obj_AutoUnEquip = Build::At(Build::Button(p->obj_Equip.get(), "obj_AutoUnEquip",
                                                 qoLocalization::Get("Txt_Auto_UnEquip"), p,
                                                 &UIChInfoShowPopup::OnClick_AutoUnEquip, 150, 44, 3),
                                   {260, -28, 0})
                             ->gameObject();

    // Pieces and the growth buttons.
    p->obj_Piece = Build::At(Build::Child(info, "obj_Piece")->transform(), {-120, -170, 0})->gameObject();
    p->spr_Piece = Build::Sprite(p->obj_Piece.get(), "spr_Piece", "", 40, 40, 3);
    p->label_Piece = Build::At(Build::Label(p->obj_Piece.get(), "label_Piece", "", 16), {60, 0, 0});
    p->uLevelupBtn = Build::At(Build::Button(info, "uLevelupBtn", qoLocalization::Get("Txt_LevelUp"), p,
                                             &UIChInfoShowPopup::OnClick_LevelUp, 150, 50, 3),
                               {80, -170, 0})
                         ->gameObject();
    // The dot is a child of its button, so hiding the button hides the dot as well. SetLevelUp
    // decides whether it lights; the elevation dot below works the same way through SetUpgrade.
    p->LevelUpMark = Hidden(
        Build::At(Build::Sprite(p->uLevelupBtn.get(), "LevelUpMark", "Icon_Reddot", 16, 16, 6), {70, 20, 0})
            ->gameObject());
    p->uUpgradeBtn = Build::At(Build::Button(info, "uUpgradeBtn", qoLocalization::Get("Txt_Elevate"), p,
                                             &UIChInfoShowPopup::OnClick_Jump, 150, 50, 3),
                               {240, -170, 0})
                         ->gameObject();
    p->ElevateUpMark = Hidden(
        Build::At(Build::Sprite(p->uUpgradeBtn.get(), "ElevateUpMark", "Icon_Reddot", 16, 16, 6), {70, 20, 0})
            ->gameObject());

    GameObject* story =
        Hidden(Build::At(Build::Child(root, "gStory")->transform(), {230, -40, 0})->gameObject());
    p->gStory = story;
    p->label_Story = Build::Label(story, "label_Story", "", 16, 480);
    Build::At(Build::Button(story, "btn_CharStory", qoLocalization::Get("Txt_CharStory"), p,
                            &UIChInfoShowPopup::OnClick_CharStoryMode, 180, 50, 3),
              {0, -200, 0});

    GameObject* costume =
        Hidden(Build::At(Build::Child(root, "gCostume")->transform(), {230, -40, 0})->gameObject());
    p->gCostume = costume;
    p->label_CostumeName = Build::At(Build::Label(costume, "label_CostumeName", "", 20), {0, 120, 0});
    p->label_CostumeUnitName = Build::At(Build::Label(costume, "label_CostumeUnitName", "", 16), {0, 90, 0});
    // The looks as a row of cards between the names and the change button, scrolling sideways.
    {
        constexpr float kCostumeCell = 120.0f, kCostumeListW = 480.0f, kCostumeListH = 130.0f;
        // The list gets its own panel one depth above the popup. It is 480 wide with cells of 120,
        // so four looks fit before it has to scroll.
        engine::ui::UIScrollView* sv = Build::ScrollView(costume, "sv_Costumes", static_cast<int32_t>(kCostumeListW),
                                                         static_cast<int32_t>(kCostumeListH),
                                                         engine::ui::UIScrollView::Movement::Horizontal, kDetailDepth + 1);
        sv->contentPivot = engine::ui::Pivot::Left;
        sv->transform()->set_localPosition({0, -30, 0});
        auto* grid = Build::Grid(sv, "CostumeGrid", kCostumeCell, kCostumeCell);
        // Puts the first cell's centre at -240 + 60 = -180, so its left edge meets the left edge
        // of the 480-wide view. With the left content pivot, a short list starts at that edge
        // instead of being centred.
        grid->transform()->set_localPosition({-kCostumeListW / 2.0f + kCostumeCell / 2.0f, 0, 0});
        p->CostumeGrid = grid->gameObject();
        auto* list = sv->gameObject()->AddComponent<UIScrollView3>();
        list->grid = grid;
        list->ItemSize = engine::Vector2(kCostumeCell, kCostumeCell);
        // The instantiator is kept by the list and can run after this function has returned, so it
        // holds a reference to the grid and not a pointer to a local.
        engine::Ref<engine::GameObject> gridRef(grid->gameObject());
        // The rows are the collection's panel-less cards.
        list->Instantiator = [gridRef]() -> UIScrollView3Item* {
            // Each row is a card under the grid with a UIScrollView3Item added to it, the
            // component the list works with. If no card could be made the list receives null.
            ListItem_Ch_S_SS_Nopanel* card = ListItem_Ch_S_SS_Nopanel::Make(gridRef.get());
            return card ? card->gameObject()->AddComponent<UIScrollView3Item>() : nullptr;
        };
        p->sv_Costumes = list;
    }
    // The chosen look's 3D model beside the list; drags over it turn it.
    {
        GameObject* spin = Build::At(Build::Sprite(costume, "SpinMouse", "", 140, 200, 1), {330, -30, 0})->gameObject();
        Build::Collider(spin);
        p->SpinMouse = spin->AddComponent<UISpinMouse>();
        p->tr_CostumeModel = Build::At(Build::Child(spin, "tr_CostumeModel")->transform(), {0, -80, 0})->gameObject();
    }
    // The live button and its greyed twin below share the spot {0, -200}, so only one of them
    // should be visible. The live one starts hidden and the twin has no handler, so a tap does
    // nothing until the live one is shown.
    p->uCostumeBtn =
        Hidden(Build::At(Build::Button(costume, "uCostumeBtn", qoLocalization::Get("Txt_Costume_Change"), p,
                                       &UIChInfoShowPopup::OnClick_CostumeChange, 180, 50, 3),
                         {0, -200, 0})
                   ->gameObject());
    // The disabled look keeps the caption, greyed: a bare plate reads as a missing button.
    p->uCostumeBtn_Dis =
        Build::At(Build::Button(costume, "uCostumeBtn_Dis", qoLocalization::Get("Txt_Costume_Change"), 180, 50, 3),
                  {0, -200, 0})
            ->gameObject();
    // The growth panes over the info, on a panel of their own so the info's buttons stay below;
    // each pane has a backing that takes the touches over it.
    GameObject* panes = Build::Panel(root, "growthPanes", kDetailDepth + 1)->gameObject();
    // Both panes go on the separate panel and are kept as components, so the popup can address
    // them without searching the tree.
    p->UnitInfoLevelUpCom = UnitInfoPanesBuild::LevelUpPane(panes);
    p->UnitInfoElevateCom = UnitInfoPanesBuild::ElevatePane(panes);
    // The backing sits at depth -1, behind the pane's own widgets. It still covers the info's
    // buttons because the panel holding it is above the popup's.
    for (GameObject* pane : {p->UnitInfoLevelUpCom->gameObject(), p->UnitInfoElevateCom->gameObject()})
        Build::Collider(Build::Sprite(pane, "bg_Pane", "popup_bg", 380, 300, -1));
}

// Turns a full record into the lighter unit the popup works with. The level is the record's
// SyncLevel() and not its Level field, so a level the unit gains by syncing is the one shown. A
// record without an equipment map gives a unit with no items.
std::shared_ptr<qoDB::SimpleUnitData> FromRecord(const qoDB::Unitinfo& u) {
    qoDB::SimpleUnitData::Equips equips;
    if (u.UnitEquipmentItems)
        for (const auto& [type, item] : *u.UnitEquipmentItems) equips[type] = item;
    return std::make_shared<qoDB::SimpleUnitData>(u.UnitID, u.SyncLevel(), u.Grade, u.IsMonster, equips,
                                                  u.costumeID, false);
}

// The last position of the list whose unit has that id; 0 when none.
template <class List, class IdOf>
int32_t IndexOf(const List& list, int32_t id, IdOf idOf) {
    // The loop does not stop at a match, so later ones overwrite earlier ones: ids {5, 7, 5}
    // searched for 5 give 2. An absent id gives 0, which the caller cannot tell from a match on
    // the first entry.
    int32_t at = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (idOf(list[i]) == id) at = static_cast<int32_t>(i);
    return at;
}

// Compares pointers and not unit ids: a copy of a record, or another player's unit with the same
// id, is not the player's own. DisplayRecord relies on this to decide whether it may change a
// record in place. Null records and missing tables give false.
bool IsPlayersRecord(const std::shared_ptr<qoDB::Unitinfo>& rec) {
    const qoTables* t = RPro::LT();
    return rec && t && std::any_of(t->Units.begin(), t->Units.end(), [&](const auto& u) { return u == rec; });
}

// Shared by the unit's grade and the skill's gauge, so both show the same picture for the same
// grade. A missing sprite is skipped.
void SetStarGauge(engine::ui::UISprite* sprite, int32_t grade) {
    if (sprite) sprite->set_spriteName(UnitFormulas::GetChGradeName(grade, false));
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIChInfoShowPopup, BuildDetailPopup);

// ---- opening ------------------------------------------------------------------------------------

void UIChInfoShowPopup::Initialize(const UnitMetaData& row, bool isMonster, EUtil::InfoPopupType type,
                                   bool battleRealMode, int32_t aiId) {
    // A single table row is shown as somebody's unit at level 1 and grade 0. isMy is cleared
    // first, and the level and grade are set after ResetMyInfo so that these values are the ones
    // that remain.
    auto unit = std::make_shared<qoDB::SimpleUnitData>(row.ID, isMonster);
    unit->isMy = false;
    unit->ResetMyInfo();
    unit->SetLevel(1);
    unit->SetGrade(0);
    // The same object is both the shown unit and the only entry of the browse list. The last
    // overload therefore finds it at index 0, and with just one entry the arrows stay hidden.
    Initialize(unit, Units{unit}, type, battleRealMode, aiId, 1.0f, 1.0f);
    SetSimpleInfo();
}

void UIChInfoShowPopup::Initialize(const UnitMetaData& row, const std::vector<UnitMetaData>& rows,
                                   bool isMonster, EUtil::InfoPopupType type, bool battleRealMode,
                                   int32_t aiId, ::GameMode mode, float modAP, float modHP) {
    // The shown unit is a separate object from the list's entry for the same row, so changing its
    // level with the slider does not change that entry.
    auto unit = std::make_shared<qoDB::SimpleUnitData>(row.ID, isMonster);
    Units list;
    for (const UnitMetaData& r : rows)
        list.push_back(std::make_shared<qoDB::SimpleUnitData>(r.ID, isMonster));
    // Searched by id because the shown unit is not one of the list's objects. The pointer search
    // in the last overload then finds no match and leaves this index alone.
    arrowIndex = IndexOf(rows, row.ID, [](const UnitMetaData& r) { return r.ID; });
    // Set before the call to the last overload, which draws the stats: SetChStat reads the game
    // mode for its real-time revision.
    currentGameMode = mode;
    // The dictionary shows plain table values, so the shown unit and the ones the arrows lead to
    // are all put at level 1 and grade 0. Other types keep what SimpleUnitData set up from the id.
    if (type == EUtil::InfoPopupType::Dictionary) {
        unit->ResetMyInfo();
        unit->SetLevel(1);
        unit->SetGrade(0);
        for (const auto& u : list) {
            u->SetLevel(1);
            u->SetGrade(0);
        }
    }
    Initialize(unit, std::move(list), type, battleRealMode, aiId, modAP, modHP);
}

void UIChInfoShowPopup::Initialize(const std::shared_ptr<qoDB::Unitinfo>& unit, const Records& units,
                                   const std::vector<std::shared_ptr<qoDB::EquipmentItem>>& items,
                                   EUtil::InfoPopupType type, bool battleRealMode, int32_t aiId,
                                   ::GameMode mode, float modAP, float modHP) {
    (void)items;  // the records carry their items
    // Has to precede the call below, because drawing starts there and SetChStat reads the mode.
    currentGameMode = mode;
    Initialize(unit, units, type, battleRealMode, aiId, modAP, modHP);
}

void UIChInfoShowPopup::Initialize(const std::shared_ptr<qoDB::Unitinfo>& unit, const Records& units,
                                   EUtil::InfoPopupType type, bool battleRealMode, int32_t aiId, float modAP,
                                   float modHP) {
    // Without a unit nothing changes, and the popup keeps whatever it held before the call.
    if (!unit) return;
    Units list;
    for (const auto& u : units)
        if (u) list.push_back(FromRecord(*u));
    arrowIndex = IndexOf(units, unit->UnitID, [](const auto& u) { return u ? u->UnitID : 0; });
    Initialize(FromRecord(*unit), std::move(list), type, battleRealMode, aiId, modAP, modHP);
    // The new-story badge of the unit; the story list row is the story screen's (it shows when
    // the unit has a new character story and the content is open).
    if (Notice_NewUnitStoryComponent* badge = notice_NewUnitStory.get()) badge->SetOn(unit->UnitID);
}

void UIChInfoShowPopup::Initialize(std::shared_ptr<qoDB::SimpleUnitData> unit, Units units,
                                   EUtil::InfoPopupType type, bool bType, int32_t aiId, float modAP,
                                   float modHP) {
    (void)bType;  // the battle mode keeps its value
    // The other overloads all end here. The state goes in before the first drawing call, because
    // SetSelectUnitDetail and the methods under it read the type, the mode, the AI id and both
    // stat multipliers from these fields.
    _selectUnit = std::move(unit);
    mType = ModeType::Info;
    _units = std::move(units);
    // A shown unit that is one of the browsed ones is where the arrows start from.
    for (size_t i = 0; i < _units.size(); ++i)
        if (_units[i] && _units[i] == _selectUnit) arrowIndex = static_cast<int32_t>(i);
    _type = type;
    _aiId = aiId;
    _modAP = modAP;
    _modHP = modHP;
    // The name is that of the toggle object made in BuildDetailPopup, so the popup opens on the
    // info content whichever tab was open last time.
    SetMode("Toggle_Info");
    // true marks a first drawing, which is when SetChLevel sets up the level slider of the table
    // kinds.
    SetSelectUnitDetail(true);
    SetCurrency();
    SetEventTrigger();
    // Must follow the detail: SetSelectUnitDetail turns My into Other when the player does not own
    // the unit, and the lock overlays are meant only for the player's own units.
    if (_type == EUtil::InfoPopupType::My) EquipLocks.SetLockAll();
    SetSimpleInfo();
}

void UIChInfoShowPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

void UIChInfoShowPopup::OnDisableAfter() {
    // Releases the units, looks and copied record so that a closed popup keeps none of them alive.
    // Methods that can be reached afterwards test _selectUnit first, and the popup needs a new
    // Initialize before it can draw again.
    _units.clear();
    _selectUnit.reset();
    costumes.clear();
    displayCopy_.reset();
    _tooltips = nullptr;
    normalSkill_.reset();
    // The level-up effect does not outlive the popup.
    unitUpEffectLeft_ = 0.0f;
    engine::Show(obj_VfxPos, false);
    // A unit opened from a summon's result or its suggestion list hid them, which come back now.
    if (ShowUnitGacha()) SetHaveChar(true);
    ShowUnitSuggestion();
}

// ---- rendering ----------------------------------------------------------------------------------

void UIChInfoShowPopup::SetSimpleInfo() {
    engine::Show(gGoods, CurrencyEnable());
    // One unit, or none, leaves nothing to browse to, so both arrows go.
    const bool arrows = _units.size() > 1;
    engine::Show(btn_Left, arrows);
    engine::Show(btn_Right, arrows);
}

// Writes the amounts the player holds now; ReInitialize calls it first, so spent goods show at
// once after a reply. With no tables or no user record the amounts read 0.
void UIChInfoShowPopup::SetCurrency() {
    engine::Show(gGoods, CurrencyEnable());
    const qoTables* t = RPro::LT();
    const qoDB::User* u = t ? t->Userinfo.get() : nullptr;
    engine::ui::SetText(label_Gold,
                        CFunc::T(u ? u->GetCurrencyTotalCount(EUtil::CurrencyType::Gold) : 0, true));
    engine::ui::SetText(
        label_UnitReinforce,
        CFunc::T(t ? t->GetItemCount(EUtil::ItemType::UpgradeItem, kReinforceItem) : 0, true));
    engine::ui::SetText(
        label_MysteryPowder,
        CFunc::T(t ? t->GetItemCount(EUtil::ItemType::UpgradeItem, kMysteryPowderItem) : 0, true));
}

// Previews a cost: the labels show the holdings less the given amounts while the player's data
// stays as it is, for example 1000 gold less 300 reads as 700. The next SetCurrency puts the true
// figures back. The difference is not clamped at 0.
void UIChInfoShowPopup::SetFakeCurrency(int32_t minusGold, int32_t minusReinforce,
                                        int32_t minusMysteryPower) {
    const qoTables* t = RPro::LT();
    const qoDB::User* u = t ? t->Userinfo.get() : nullptr;
    const int64_t gold = u ? u->GetCurrencyTotalCount(EUtil::CurrencyType::Gold) : 0;
    engine::ui::SetText(label_Gold, CFunc::T(gold - minusGold, true));
    engine::ui::SetText(
        label_UnitReinforce,
        CFunc::T((t ? t->GetItemCount(EUtil::ItemType::UpgradeItem, kReinforceItem) : 0) - minusReinforce,
                 true));
    engine::ui::SetText(label_MysteryPowder,
                        CFunc::T((t ? t->GetItemCount(EUtil::ItemType::UpgradeItem, kMysteryPowderItem) : 0) -
                                     minusMysteryPower,
                                 true));
}

// Gives a record marked owned or not for display. One of the player's own records is copied first
// and the mark goes on the copy; a record that belongs to the popup's unit alone is marked in
// place. Returns null when the unit has no record.
std::shared_ptr<qoDB::Unitinfo> UIChInfoShowPopup::DisplayRecord(bool owned) {
    auto rec = _selectUnit->UnitInfo();
    if (!rec) return nullptr;
    if (IsPlayersRecord(rec)) {
        // Shown as owned without touching the player's state.
        if (!displayCopy_ || displayCopy_->UnitID != rec->UnitID)
            displayCopy_ = std::make_shared<qoDB::Unitinfo>(*rec);
        // The copy is reused while the unit id stays the same, so only the mark is refreshed here.
        // ReInitUpdateData and OnDisableAfter drop it, so that values changed by growth are copied
        // afresh next time.
        displayCopy_->IsHave = owned;
        return displayCopy_;
    }
    rec->IsHave = owned;
    return rec;
}

// A worn costume (id above 0) that has a row supplies the line with its own description key.
// Otherwise, including a costume id without a row, the unit's DescID is used.
std::string UIChInfoShowPopup::TitleKey() const {
    const UnitMetaData& row = _selectUnit->UnitData();
    const int32_t costume = _selectUnit->CostumeID();
    if (costume > 0)
        if (auto c = CostumeDataBase::I().GetCostumeData(costume)) return c->Desc;
    return row.DescID;
}

// Swaps the shown unit without touching the browse list or the type. A null unit is stored, but
// the drawing call then returns at once and the previous picture remains.
void UIChInfoShowPopup::SetSelectUnit(std::shared_ptr<qoDB::SimpleUnitData> unit, bool init) {
    _selectUnit = std::move(unit);
    SetSelectUnitDetail(init);
}

// Redraws the popup for the current unit. The switch on the type decides which holders and buttons
// are visible and whether the unit counts as owned; the calls after it fill in the values. It runs
// again when a unit is selected, when the level slider moves and after a growth reply, so it has
// to give the same result when repeated.
void UIChInfoShowPopup::SetSelectUnitDetail(bool init) {
    if (!_selectUnit) return;
    // -1 stands for no chosen look. My and Other replace it with the costume the unit wears; the
    // table kinds leave it.
    _selectCostumeId = -1;
    // Monsters count as owned, so they are not turned from My into Other by the next line.
    bool owned = _selectUnit->IsHave() || _selectUnit->IsMonster;
    if (_type == EUtil::InfoPopupType::My && !owned) _type = EUtil::InfoPopupType::Other;
    auto markers = [this](bool on) {
        // The four dots are switched off whatever the argument says; only the two auto buttons
        // follow it. The My case then lights the dots that apply, so none is left over from the
        // unit shown before.
        for (const auto& n : {NoticeAttack, NoticeDefense, NoticeAcce1, NoticeAcce2}) engine::Show(n, false);
        engine::Show(obj_AutoEquip, on);
        engine::Show(obj_AutoUnEquip, on);
    };
    // Covers the growth buttons and both looks of the costume button. The My case does not call
    // it; there SetLevelUp and SetUpgrade show the growth buttons again.
    auto growthButtons = [this](bool on) {
        engine::Show(uLevelupBtn, on);
        engine::Show(uUpgradeBtn, on);
        engine::Show(uCostumeBtn, on);
        engine::Show(uCostumeBtn_Dis, on);
    };
    switch (_type) {
        case EUtil::InfoPopupType::My: {
            _selectCostumeId = _selectUnit->CostumeID();
            markers(true);
            const int32_t id = _selectUnit->UnitID;
            // The dot lights when the inventory search returns an item for this slot and unit;
            // null means there is nothing to offer.
            engine::Show(NoticeAttack,
                         UnitFormulas::GetBestUnitInventory(EUtil::EquipmentType::Attack, id) != nullptr);
            engine::Show(NoticeDefense,
                         UnitFormulas::GetBestUnitInventory(EUtil::EquipmentType::Defense, id) != nullptr);
            // An accessory slot also needs its content to be open, otherwise the dot would point
            // at equipment for a slot that cannot be used yet. The test comes first, so the
            // inventory is not searched for a closed slot.
            engine::Show(NoticeAcce1,
                         ContentLocks::IsContentOpen(EUtil::UserContents::EquipAcce1) &&
                             UnitFormulas::GetBestUnitInventory(EUtil::EquipmentType::Accessory1, id));
            engine::Show(NoticeAcce2,
                         ContentLocks::IsContentOpen(EUtil::UserContents::EquipAcce2) &&
                             UnitFormulas::GetBestUnitInventory(EUtil::EquipmentType::Accessory2, id));
            engine::Show(obj_Equip, true);
            SetEquip(_selectUnit->AttackEquip(), _selectUnit->DefenceEquip());
            SetEquipRT(_selectUnit->Accessory1Equip(), _selectUnit->Accessory2Equip());
            engine::Show(obj_Dict, false);
            engine::Show(obj_Grade, false);
            engine::Show(toggles, true);
            break;
        }
        case EUtil::InfoPopupType::Other:
            // Somebody else's unit is drawn as owned whatever the player has, with its equipment
            // but without growth buttons, auto buttons or content toggles.
            _selectCostumeId = _selectUnit->CostumeID();
            DisplayRecord(true);
            markers(false);
            engine::Show(obj_Equip, true);
            SetEquip(_selectUnit->AttackEquip(), _selectUnit->DefenceEquip());
            SetEquipRT(_selectUnit->Accessory1Equip(), _selectUnit->Accessory2Equip());
            engine::Show(toggles, false);
            engine::Show(obj_Dict, false);
            engine::Show(obj_Grade, false);
            growthButtons(false);
            // Read further down by SetHaveChar and SetElevateLevelUpCom.
            owned = true;
            break;
        case EUtil::InfoPopupType::Dictionary:
        case EUtil::InfoPopupType::Gacha: {
            const qoTables* t = RPro::LT();
            // In the dictionary and in summon results a unit also counts as owned when the album
            // history has its pieces, even if the player does not hold the unit itself.
            owned = owned || (t && t->IsAlbumHistory(EUtil::ItemType::UnitPiece, _selectUnit->UnitID));
            DisplayRecord(owned);
            markers(false);
            engine::Show(obj_Equip, false);
            engine::Show(obj_Dict, true);
            engine::Show(obj_Grade, true);
            growthButtons(false);
            break;
        }
        // Shop goods are always drawn as owned, with the level and grade choosers in place of the
        // equipment row.
        case EUtil::InfoPopupType::Store:
            markers(false);
            engine::Show(obj_Equip, false);
            engine::Show(obj_Dict, true);
            engine::Show(obj_Grade, true);
            growthButtons(false);
            owned = true;
            break;
    }
    const UnitMetaData& row = _selectUnit->UnitData();
    // Has to run before SetChLevel and SetLevelUp: both read isSyncUnit, one for the colour of the
    // level and the other for the level-up dot.
    SetKnightsBond();
    SetChTexture();
    SetHaveChar(owned);
    SetChStat();
    SetChGrade();
    SetChRarity(row.Rarity);
    SetChLevel(_selectUnit->Level(), init);
    SetChStory();
    SetChSkill();
    // Only the player's own units have a piece count to show; the line after it hides the holder
    // for the other types.
    if (_type == EUtil::InfoPopupType::My) SetPeiceCount();
    engine::Show(obj_Piece, _type == EUtil::InfoPopupType::My);
    SetChName(row.NameID, TitleKey());
    SetChJob(row.JobType);
    engine::Show(btn_CharRank, !_selectUnit->IsMonster);
    if (mType == ModeType::Costume) {
        // Browsing in the costume tab lists the new unit's looks.
        CostumeBtn(false);
        SetCostume();
    } else if (mType == ModeType::Info && _type == EUtil::InfoPopupType::My) {
        // The growth buttons are set up only on the info content of the player's own unit, after
        // the level and pieces have been drawn.
        SetLevelUp(_selectUnit->Level());
        // A unit without a record of the player's counts as having 0 pieces, which keeps the
        // elevation dot off wherever pieces are needed.
        const auto mine = _selectUnit->MyUnit();
        SetUpgrade(_selectUnit->Grade(), mine ? mine->Piece() : 0);
    }
    SetElevateLevelUpCom(owned);
}

void UIChInfoShowPopup::SetKnightsBond() {
    // Cleared first, so that browsing from a synced unit to another one does not keep the mark.
    // Without tables, a user or a bond the unit simply counts as not synced.
    isSyncUnit = false;
    const qoTables* t = RPro::LT();
    const auto* bond = t && t->Userinfo ? t->Userinfo->KnightsBond.get() : nullptr;
    if (!bond) return;
    // Units are matched by id and empty slots are skipped.
    for (const auto& slot : bond->SyncUnits)
        if (slot && slot->UnitID == _selectUnit->UnitID) isSyncUnit = true;
}

void UIChInfoShowPopup::SetChTexture() {
    const UnitMetaData& row = _selectUnit->UnitData();
    const int32_t costume = _selectUnit->CostumeID();
    // Starts from the unit's own mesh; a costume replaces it only when its row exists, so an
    // unknown costume id still shows the unit.
    std::string mesh = row.MeshName;
    if (costume > 0)
        if (auto c = CostumeDataBase::I().GetCostumeData(costume)) mesh = c->MeshName;
    // Done before the early return below, so the flat picture is refreshed even when the model
    // stays.
    if (engine::ui::UITexture* picture = tex_ModelPicture.get())
        picture->mainTexture = UnitIconWidgets::GetUnitIcon(_selectUnit->UnitID, EUtil::CostumeCheck::IdCheck, costume,
                                                            _selectUnit->IsMonster, "_L");
    // A model whose name equals the wanted mesh is kept. Level and grade changes redraw through
    // here, and without this test each of them would rebuild the model and start the voice line
    // again.
    if (GameObject* model = skeletonModel_.get(); model && model->name() == mesh) return;
    // Only the old model goes: the holder also carries the costume-change and level-up effects.
    if (GameObject* old = skeletonModel_.get()) GameObject::DestroyImmediate(old);
    skeletonModel_ = UnitModels::GetSkeletonMesh_(_selectUnit->UnitID, tr_Skeleton.get(), false, _selectUnit->IsMonster,
                                                  false, true, false, true, costume);
    SetupSkeleton(skeletonModel_.get());
    // Silences the previous unit before a new line may start, also when the new unit has none to
    // play.
    StopVoice();
    // The line plays only while the lobby HUD exists and only for units the player owns; monsters
    // stay silent.
    if (UIHud_Lobby::Get() && _selectUnit->IsHave() && !_selectUnit->IsMonster)
        if (SoundManager* sound = Managers::I() ? Managers::I()->Sound() : nullptr)
            sound->PlayVoice(_selectUnit->UnitID, ttVoice.get(), true, false);
}

void UIChInfoShowPopup::SetupSkeleton(GameObject* model) {
    if (!model) return;
    if (auto* skeleton = model->GetComponentInChildren<engine::SkeletonAnimation>(true)) {
        engine::Vector3 at = skeleton->transform()->localPosition();
        // Only the depth is reset; the x and y offsets of the model are kept. This holds the
        // skeleton at its holder's own depth.
        at.z = 0;
        skeleton->transform()->set_localPosition(at);
    }
    // The model is not a widget, so widget depths do not order it; it gets a sorting layer and
    // order of its own to be drawn among the UI.
    UnitModels::SetSkeletonOrderlayer(model, 9, "UIUp");
    if (InitSetting* setting = model->GetComponentInChildren<InitSetting>(true))
        setting->SetUI(EUtil::RTexturePosType::UIBase);
}

void UIChInfoShowPopup::SetHaveChar(bool isHave) {
    (void)isHave;  // the model keeps its colours owned or not (the tint does not depend on it)
    if (GameObject* model = skeletonModel_.get()) UnitModels::SetCharHaveColor(model);
}

// Works out attack, health and battle power from the unit's base values plus its equipment. My
// reads the player's items by unit id, Other adds up the four items the unit carries, and the
// table kinds have no bonus. In the real-time battle mode the totals pass through one more
// revision before they are shown.
void UIChInfoShowPopup::SetChStat() {
    const int32_t id = _selectUnit->UnitID;
    const bool monster = _selectUnit->IsMonster;
    const int32_t level = _selectUnit->Level();
    const int32_t grade = _selectUnit->Grade();
    const bool real = currentBattleMode == qoDB::BattleMode::Real;
    // The real-time figures come from their own function, which takes no multipliers; the normal
    // ones are scaled by _modAP and _modHP. If no values are found the base counts as 0 and the
    // equipment alone makes up the total.
    const auto base = real ? UnitStat::GetStatValueRT(id, monster, level, grade, _aiId)
                           : UnitStat::GetStatValue(id, monster, level, grade, _aiId, _modAP, _modHP);
    const float baseAP = base ? base->AP() : 0.0f;
    const float baseHP = base ? base->HP() : 0.0f;
    qoDB::BattlePowerExtraInfo extra;
    extra.ModAP = _modAP;
    extra.ModHP = _modHP;
    float bonusAP = 0, bonusHP = 0;
    int32_t power = 0;
    // A monster's power can come straight from its stat row. 0 means there is none, for a unit
    // that is no monster or a monster without a row, and tells the callers to calculate the power
    // instead.
    auto monsterPower = [&]() -> int32_t {
        if (!monster) return 0;
        const auto stat = MonsterDataBase::I().GetAIUnitStatData(id);
        return stat ? stat->power : 0;
    };
    if (_type == EUtil::InfoPopupType::My) {
        // The bonus is cut to whole numbers before it is added to the base, so 12.9 counts as 12.
        const qoDB::StatInfo bonus = UnitStat::GetEquipItemStat(id);
        bonusAP = static_cast<float>(static_cast<int32_t>(bonus.AP()));
        bonusHP = static_cast<float>(static_cast<int32_t>(bonus.HP()));
        if (auto mine = _selectUnit->MyUnit()) power = mine->PowerPoint(real, true, 0, nullptr);
    } else if (_type == EUtil::InfoPopupType::Other) {
        const std::shared_ptr<qoDB::EquipmentItem> items[] = {
            _selectUnit->AttackEquip(), _selectUnit->DefenceEquip(), _selectUnit->Accessory1Equip(),
            _selectUnit->Accessory2Equip()};
        // Weapon and defence come first, because the accessories and options are worked out from
        // the result. Their values are in hundredths and each item is rounded down by itself: 1250
        // gives 12, and two items of 150 give 1 + 1 = 2 and not 3.
        float aAP = 0, aHP = 0;
        for (int i = 0; i < 2; ++i)
            if (items[i]) {
                const qoDB::StatInfo s = UnitStat::GetEquipItemStatFromEquipItem(items[i].get());
                aAP += std::floor(s.AP() / 100.0f);
                aHP += std::floor(s.HP() / 100.0f);
            }
        // The base plus weapon and defence is the reference for what follows: with a base of 100
        // and 12 from the gear, accessory rates and options are worked out from 112. They do not
        // build on one another.
        const float refAP = aAP + baseAP;
        const float refHP = aHP + baseHP;
        float bAP = 0, bHP = 0;
        for (int i = 2; i < 4; ++i)
            if (items[i]) {
                const qoDB::StatInfo s =
                    UnitStat::GetEquipItemStatAcceRate(items[i].get(), false, refAP, refHP);
                bAP += s.AP();
                bHP += s.HP();
            }
        // The additional options of all four items count here, rounded down item by item, unlike
        // the accessory values above, which keep their fractions until the sum is cut.
        for (const auto& item : items)
            if (item) {
                const qoDB::StatInfo s = UnitStat::GetEquipAddOptionStat(item.get(), refAP, refHP);
                bAP += std::floor(s.AP());
                bHP += std::floor(s.HP());
            }
        // One cut for the whole sum: 12 from the gear, 3.6 from accessories and 2 from options
        // make 17.6 and count as 17.
        bonusAP = static_cast<float>(static_cast<int32_t>(aAP + bAP));
        bonusHP = static_cast<float>(static_cast<int32_t>(aHP + bHP));
        power = monsterPower();
        if (power <= 0) {
            // A monster's listed power wins; without one, a throwaway record with the same level,
            // grade and items does the calculation. It is local to this block, so the player's
            // records are not involved.
            qoDB::Unitinfo u;
            u.UnitID = id;
            u.Level = level;
            u.Grade = grade;
            u.IsMonster = monster;
            const EUtil::EquipmentType types[] = {EUtil::EquipmentType::Attack, EUtil::EquipmentType::Defense,
                                                  EUtil::EquipmentType::Accessory1,
                                                  EUtil::EquipmentType::Accessory2};
            for (int i = 0; i < 4; ++i) u.SetOtherUnitEquipmentItem(types[i], items[i]);
            power = u.PowerPoint(real, false, _aiId, &extra);
        }
    } else {
        power = monsterPower();
        if (power <= 0) {
            // The table kinds calculate the same way but with no equipment. The level and grade
            // are the ones picked with the choosers, so the power follows them.
            qoDB::Unitinfo u;
            u.UnitID = id;
            u.Level = level;
            u.Grade = grade;
            u.IsMonster = monster;
            power = u.PowerPoint(real, false, 0, &extra);
        }
    }
    // The base may still have a fraction, so the total is cut again: 17 + 100.7 gives 117.
    int32_t ap = static_cast<int32_t>(bonusAP + baseAP);
    int64_t hp = static_cast<int64_t>(bonusHP + baseHP);
    // Only attack and health are revised here, in place; the power was already calculated with the
    // real-time flag. A mode of None is replaced by InfinityTower first, and the field keeps that
    // value for later redraws.
    if (real) {
        const UnitMetaData& row = _selectUnit->UnitData();
        if (currentGameMode == ::GameMode::None) currentGameMode = ::GameMode::InfinityTower;
        qoDB::EquipStatRT::SetRTStatRevision(currentGameMode, true,
                                             static_cast<EUtil::UnitJobType>(row.JobType), monster, hp, ap);
    }
    // The exact figures behind the three labels are kept as numbers, after any revision, so they
    // need not be read back from formatted text.
    shownAP_ = ap;
    shownHP_ = static_cast<int32_t>(hp);
    shownPower_ = power;
    engine::ui::SetText(label_AP, CFunc::T(ap, true));
    engine::ui::SetText(label_HP, CFunc::T(hp, true));
    engine::ui::SetText(uBattlePower, CFunc::T(power, true));
    // The detail panel receives the unit's id, level, grade and items, not the totals above. It
    // has to be called on each redraw to stay in step with the labels.
    if (UnitInfoStatComponent* stats = UnitInfoStatCom.get())
        stats->SetOtherStatInfo(id, level, grade, monster, _selectUnit->AttackEquip().get(),
                                _selectUnit->DefenceEquip().get(), _selectUnit->Accessory1Equip().get(),
                                _selectUnit->Accessory2Equip().get(), _aiId, real);
}

void UIChInfoShowPopup::SetChGrade() {
    SetStarGauge(spr_GradeStar.get(), _selectUnit->Grade());
}

void UIChInfoShowPopup::SetChRarity(EUtil::Rarity rarity) {
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarity_Grade.get()), rarity);
}

void UIChInfoShowPopup::SetChLevel(int32_t level, bool init) {
    const int32_t id = _selectUnit->UnitID;
    // Two limits are in play: the highest level the unit can ever reach and the highest its
    // present grade allows. At level 40 with a grade limit of 50 and a maximum of 100, an owned
    // unit reads "Lv.40" and "/50", while a table kind reads "Lv.40" and " / 100".
    const int32_t maxLevel = UnitDataBase::I().GetUnitMaxLevel(id);
    const int32_t limit = UnitDataBase::I().GetUnitLimitLevelFromUnitIdAndGrade(id, _selectUnit->Grade());
    engine::ui::SetText(label_LevelDict, "Lv." + std::to_string(level));
    engine::ui::SetText(label_Level, "Lv." + std::to_string(level));
    // Green marks a level that comes from syncing. The colour is set both ways on each call, so it
    // returns to normal when the next unit is not synced.
    if (engine::ui::UILabel* l = label_Level.get())
        l->set_color(isSyncUnit ? engine::Color(0.0f, 1.0f, 0.0f, 1.0f)
                                : engine::Color(1.0f, 203.0f / 255.0f, 107.0f / 255.0f, 1.0f));
    engine::ui::SetText(label_LevelLimit, "/" + std::to_string(limit));
    // Dictionary, Gacha and Store show the level in obj_Dict beside the chooser, so the "/limit"
    // text is kept off for them. It also goes for monsters and for units already at their maximum
    // level.
    const bool tableType = _type == EUtil::InfoPopupType::Dictionary ||
                           _type == EUtil::InfoPopupType::Gacha || _type == EUtil::InfoPopupType::Store;
    engine::Show(label_LevelLimit.get() ? label_LevelLimit->gameObject() : nullptr,
                 level < maxLevel && !tableType && !_selectUnit->IsMonster);
    engine::Show(label_LevelMax.get() ? label_LevelMax->gameObject() : nullptr, false);
    engine::ui::SetText(label_MaxLevelDict, " / " + std::to_string(maxLevel));
    if (tableType && init)
        if (SliderBtnComponent* slider = sliderBtnComponent.get()) {
            // The thumb starts at the shown level (a summon result or shop goods may be above 1);
            // the callback comes after, so placing the thumb does not re-render.
            slider->InitSlider(nullptr, maxLevel, 1, false, true);
            // A unit at level 0 puts the thumb at 1.
            slider->SetSelectCount(std::max(1, level));
            // The callback is stored in the slider, so it holds a reference and checks that the
            // popup, the slider and the unit still exist when it runs.
            engine::Ref<UIChInfoShowPopup> self(this);
            slider->changeCallback = [self] {
                UIChInfoShowPopup* p = self.get();
                SliderBtnComponent* s = p ? p->sliderBtnComponent.get() : nullptr;
                // An unchanged count ends here, so a callback that brings no new level does not
                // redraw the popup.
                if (!s || !p->_selectUnit || s->SelectCount() == p->_selectUnit->Level()) return;
                p->_selectUnit->SetLevel(s->SelectCount());
                // false keeps SetChLevel from setting the slider up again, which would otherwise
                // happen from inside the slider's own callback.
                p->SetSelectUnitDetail(false);
            };
        }
}

void UIChInfoShowPopup::SetChStory() {
    const auto& story = _selectUnit->StoryData();
    // Without story data the old text stays in the label, which is hidden by the next line.
    if (story) engine::ui::SetText(label_Story, qoLocalization::Get(story->StoryDetail));
    engine::Show(label_Story.get() ? label_Story->gameObject() : nullptr, story.has_value());
}

void UIChInfoShowPopup::SetChSkill() {
    const UnitMetaData& row = _selectUnit->UnitData();
    const int32_t grade = _selectUnit->Grade();
    // Built again on each redraw because it depends on the grade and the battle mode. If it cannot
    // be created, neither the icon and name nor the skill panel is updated.
    normalSkill_ = CommonModel::SkillCommonData::Create(row.nSkill, grade, 0, 0, currentBattleMode);
    if (normalSkill_) {
        SkillPanelWidgets::SetSkillInfo(EUtil::SkillType::UnitSkill, *normalSkill_, uSkillIcon.get(),
                                        uSkillName.get(), nullptr, nullptr, nullptr, nullptr, false);
    }
    // The held skill panel needs both the table row and the data created above, so it is updated
    // only when both exist.
    if (auto data = SkillDataBase::I().GetSkillData(row.nSkill)) {
        Debug::Log("SkillID : " + std::to_string(data->ID), DLogType::Log);
        if (UnitInfoSkillComponent* panel = UnitInfoSkillCom.get())
            if (normalSkill_) panel->SetSkillInfo(*normalSkill_, *data, false);
    }
    engine::ui::SetText(label_SkillLv, "");
    // The same grade drives the unit's stars and this gauge; at grade 0 the holder is hidden,
    // whatever sprite the next line sets.
    engine::Show(gSkillLv, grade >= 1);
    SetStarGauge(uGrade.get(), grade);
}

void UIChInfoShowPopup::SetPeiceCount() {
    const UnitMetaData& row = _selectUnit->UnitData();
    if (engine::ui::UISprite* s = spr_Piece.get())
        s->set_spriteName("Img_Piece_" + std::string(base::EnumName(row.Rarity)));
    const auto mine = _selectUnit->MyUnit();
    const int32_t pieces = mine ? mine->Piece() : 0;
    const auto elevate = UnitDataBase::GetUnitElevateData(row.ElevateId, _selectUnit->Grade());
    std::string text;
    // With no elevation row, or one whose next grade is -1, there is nothing left to collect for,
    // so the bare count is shown.
    if (!elevate || elevate->nextGrade == -1) {
        text = std::to_string(pieces);
    } else {
        // The count is coloured by inline label codes, where "[-]" ends the colour so that the
        // needed amount keeps the label's own. With 50 needed, 30 pieces give "[ff0000]30[-]/50"
        // and 50 give "[ffffff]50[-]/50".
        text = std::string(pieces < elevate->pieceNum ? "[ff0000]" : "[ffffff]") + std::to_string(pieces) +
               "[-]/" + std::to_string(elevate->pieceNum);
    }
    engine::ui::SetText(label_Piece, text);
}

void UIChInfoShowPopup::SetChName(const std::string& nameKey, const std::string& titleKey) {
    engine::ui::SetText(label_Name, qoLocalization::Get(nameKey));
    // An empty key leaves the second line as it was.
    if (!titleKey.empty()) engine::ui::SetText(label_AnotherName, qoLocalization::Get(titleKey));
}

void UIChInfoShowPopup::SetChJob(int32_t jobType) {
    const auto job = static_cast<EUtil::UnitJobType>(jobType);
    if (engine::ui::UITexture* tex = tex_JobIcon.get())
        tex->mainTexture = UI::LoadTexture("icon", UnitFormulas::GetJobTypeTextureName(job, false));
    engine::ui::SetText(label_JobType, CFunc::GetJobString(job));
    if (UnitInfoClassComponent* c = UnitInfoClassCom.get()) c->SetClassInfo(jobType);
}

void UIChInfoShowPopup::SetLevelUp(int32_t level) {
    // The form says whether a level-up is possible from the given level; only its
    // ImpossiblePopupType is used here, for the dot.
    const auto form = UnitFormulas::GetUnitLevelUpData(_selectUnit->UnitID, level, true);
    engine::Show(uLevelupBtn, true);
    // The button is enabled even when a level-up is not possible; the dot alone tells the player
    // whether it is.
    if (auto* b = uLevelupBtn.get() ? uLevelupBtn->GetComponent<engine::ui::UIButton>() : nullptr) b->set_isEnabled(true);
    engine::Show(uUpgradeBtn, true);
    const UnitMetaData& row = _selectUnit->UnitData();
    const int32_t limit =
        UnitDataBase::I().GetUnitLimitLevelFromElevateIdAndGrade(row.ElevateId, _selectUnit->Grade());
    // The dot needs all three: a level under the limit of the present grade, a form with no
    // obstacle (type 0) and a unit that is not synced. At a grade limit of 50, a unit at level 50
    // gets no dot however much the player holds.
    engine::Show(LevelUpMark,
                 level < limit && static_cast<int32_t>(form.ImpossiblePopupType()) == 0 && !isSyncUnit);
}

void UIChInfoShowPopup::SetUpgrade(int32_t grade, int32_t pieces) {
    engine::Show(uUpgradeBtn, true);
    if (grade > CData::UnitMaxGrade) return;
    const UnitMetaData& row = _selectUnit->UnitData();
    const auto elevate = UnitDataBase::GetUnitElevateData(row.ElevateId, grade);
    const qoTables* t = RPro::LT();
    const int64_t gold = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold) : 0;
    // The last grade, a missing elevation row or too few pieces switch the dot off. Otherwise gold
    // decides, and the exact amount is enough: with 50 pieces and 1000 gold needed, 50 and 1000
    // light it, while 49 or 999 do not.
    if (grade >= CData::UnitMaxGrade || !elevate || pieces < elevate->pieceNum) {
        engine::Show(ElevateUpMark, false);
    } else {
        engine::Show(ElevateUpMark, gold >= elevate->gold);
    }
}

// Fills the weapon and armour slots, as SetEquipRT below does for the accessories. A redraw calls
// both, so the cells of all four slots are replaced together and none is left from the unit shown
// before.
void UIChInfoShowPopup::SetEquip(const std::shared_ptr<qoDB::EquipmentItem>& weapon,
                                 const std::shared_ptr<qoDB::EquipmentItem>& armour) {
    SetEquipIcon(tr_EquipAttack.get(), weapon);
    SetEquipIcon(tr_EquipDefense.get(), armour);
}

void UIChInfoShowPopup::SetEquipRT(const std::shared_ptr<qoDB::EquipmentItem>& acce1,
                                   const std::shared_ptr<qoDB::EquipmentItem>& acce2) {
    SetEquipIcon(tr_EquipAcce1.get(), acce1);
    SetEquipIcon(tr_EquipAcce2.get(), acce2);
}

void UIChInfoShowPopup::SetEquipIcon(GameObject* holder, const std::shared_ptr<qoDB::EquipmentItem>& item) {
    if (!holder) return;
    // A holder carries at most one cell, so child 0 is the old one. It is hidden and detached
    // before it is destroyed, which leaves the holder empty at once even if the object goes later;
    // otherwise the old cell could still be counted beside the new one.
    if (holder->transform()->childCount() > 0) {
        GameObject* old = holder->transform()->GetChild(0)->gameObject();
        old->SetActive(false);
        old->transform()->SetParent(nullptr);
        engine::Object::Destroy(old);
    }
    // An item whose EquipmentID is 0 counts as an empty slot, the same as no item at all.
    const bool worn = item && item->EquipmentID != 0;
    // The slot's empty frame (its "+") shows only while nothing is worn there, and not under the
    // lock of the player's own accessory slot that is still closed.
    bool closed = false;
    if (_type == EUtil::InfoPopupType::My && holder == tr_EquipAcce1.get())
        closed = !ContentLocks::IsContentOpen(EUtil::UserContents::EquipAcce1);
    if (_type == EUtil::InfoPopupType::My && holder == tr_EquipAcce2.get())
        closed = !ContentLocks::IsContentOpen(EUtil::UserContents::EquipAcce2);
    // Builds the frame's name from the holder's: "tr_EquipAcce1" without its first three
    // characters gives "btn_EmptyEquipAcce1", looked up among the holder's siblings.
    // BuildDetailPopup names them by the same rule, and a mismatch would leave the "+" unchanged
    // without any error.
    if (engine::Transform* row = holder->transform()->parent())
        if (engine::Transform* empty = row->Find("btn_Empty" + holder->name().substr(3)))
            empty->gameObject()->SetActive(!worn && !closed);
    if (!worn) return;
    // The worn item's full cell (picture, grade frame, level, class mark); its own button opens
    // the item's information.
    UIListItem_Item* cell = SetEquipItemObj(item, holder, false);
    if (!cell) return;
    cell->transform()->set_localScale({kEquipCellScale, kEquipCellScale, 1});
    // Over the detail's backdrop, which takes the touches nothing above it takes: the cell's own
    // button must be the one a touch on the slot reaches.
    for (auto* w : cell->gameObject()->GetComponentsInChildren<engine::ui::UIWidget>(true)) w->set_depth(w->depth() + 4);
    // Keeps the item on the cell itself, so the object a press reports is enough to reach the
    // item.
    cell->equipItem = item;
    engine::Ref<UIChInfoShowPopup> self(this);
    // The pressed object is captured as a reference together with the popup, because the cell may
    // be replaced by a later redraw. A cell without an enter button passes null.
    engine::Ref<GameObject> pressed(cell->enterBtn ? cell->enterBtn->gameObject() : nullptr);
    cell->SetEnterBtnEvent([self, pressed] {
        if (UIChInfoShowPopup* p = self.get()) p->OnClick_EquipmentItem(pressed.get());
    });
}

// Refreshes the popup after a growth or equipment reply. With the effect flag, type 2 (elevation)
// opens the result screen and type 1 (level-up) plays the effect over the model; without the flag
// the data is just drawn again. The goods are refreshed in all cases.
void UIChInfoShowPopup::ReInitialize(bool isUnitUpEffect, int32_t reinforceType) {
    SetCurrency();
    if (isUnitUpEffect && reinforceType == 2 && _selectUnit) {
        // The elevation result plays first; skills the new grade opens are offered once it closes.
        UICharUpgradeDirCom::SetActive(true);
        if (UICharUpgradeDirCom* result = UICharUpgradeDirCom::GetInst()) {
            engine::Ref<UIChInfoShowPopup> self(this);
            // Runs when the result screen closes, by which time the popup may be gone or hold no
            // unit, so both are checked again.
            result->SetCallBack([self] {
                if (UIChInfoShowPopup* p = self.get(); p && p->_selectUnit) p->SetGetUnitSkillCondition(2);
            });
            result->SetInfo(_selectUnit->UnitData());
        }
        // The popup is brought up to date behind the result screen, so the new grade is already in
        // place when the screen closes. The return keeps the level-up steps below from running as
        // well.
        ReInitUpdateData();
        return;
    }
    if (!isUnitUpEffect || reinforceType == 1) ReInitUpdateData();
    if (isUnitUpEffect && reinforceType == 1 && _selectUnit) {
        // Comes after ReInitUpdateData, so the level passed on is the new one. The skill condition
        // follows for the same reason: it reads the level from the refreshed unit.
        UnitUpEffect(_selectUnit->Level(), false);
        SetGetUnitSkillCondition(reinforceType);
    }
}

// Plays the effect for a level that has not been bought yet. Only the label changes; the unit
// keeps its level, and the next SetChLevel writes the true one back.
void UIChInfoShowPopup::FakeUnitUpEffect(int32_t fakeLevel) {
    UnitUpEffect(fakeLevel, true);
}

void UIChInfoShowPopup::UnitUpEffect(int32_t level, bool isFake) {
    // A running effect is cut short: the new one starts over.
    engine::Show(obj_VfxPos, false);
    // Switching the object off and on again is what restarts the effect, and the timer below then
    // counts from its full length.
    engine::Show(obj_VfxPos, true);
    unitUpEffectLeft_ = kDetailUnitUpEffectSeconds;
    // After a real level-up SetChLevel has already written the label, so only a preview has to
    // write it here, in the same colours.
    if (!isFake) return;
    if (engine::ui::UILabel* l = label_Level.get()) {
        l->set_text(base::CsFormat::Format("Lv.{0}", level));
        l->set_color(isSyncUnit ? engine::Color::FromBytes(0, 255, 0) : engine::Color::FromBytes(255, 203, 107));
    }
}

void UIChInfoShowPopup::OnFUpdate(float deltaTime) {
    UIPopupBase<UIChInfoShowPopup>::OnFUpdate(deltaTime);
    if (unitUpEffectLeft_ <= 0) return;
    unitUpEffectLeft_ -= deltaTime;
    if (unitUpEffectLeft_ <= 0) engine::Show(obj_VfxPos, false);
}

void UIChInfoShowPopup::ReInitUpdateData() {
    if (!_selectUnit) return;
    // The order matters: the unit first takes the player's new values, then the outdated display
    // copy is dropped, and only then is the popup redrawn from both.
    _selectUnit->ResetMyInfo();
    displayCopy_.reset();
    // false leaves the level slider as it is, since this is a refresh and not a new opening.
    SetSelectUnitDetail(false);
    RefreshFormationBattlePower();
}

// Reports that a unit has grown, so that skills tied to that step can be offered. Type 2 sends
// UpgradeUnit with the grade, type 1 sends LevelUpUnit with the level, and any other type sends
// Custom with the level. _selectUnit is used without a test, so callers must check it first.
void UIChInfoShowPopup::SetGetUnitSkillCondition(int32_t reinforceType) {
    CustomEventType stepType = CustomEventType::Custom;
    int32_t value = _selectUnit->Level();
    if (reinforceType == 2) {
        stepType = CustomEventType::UpgradeUnit;
        value = _selectUnit->Grade();
    } else if (reinforceType == 1) {
        stepType = CustomEventType::LevelUpUnit;
    }
    auto step = std::make_shared<UnitSkillLevelUpEvent>(stepType, _selectUnit->UnitID, value);
    step->ActiveSceneType = CustomEventActiveSceneType::Custom;
    // The hook is optional: when none is set the step is dropped.
    if (const auto& h = SocketRequestHooks::Get().setGetUnitSkillConditionPopup)
        h(step, EUtil::SendGetUnitSkill_Source::None);
}

void UIChInfoShowPopup::StopVoice() {
    if (qoVoiceSound* voice = ttVoice.get()) voice->StopVoice();
}

// ---- the calls of the growth and equipment replies ----------------------------------------------

namespace {

// Gives the popup only while it is open, so a reply that arrives after it was closed does nothing.
UIChInfoShowPopup* OpenDetail() {
    return UIChInfoShowPopup::GetActive() ? UIChInfoShowPopup::GetInst() : nullptr;
}

}  // namespace

// Registers under the popup's name a test of whether it is open. The calls below use the same name
// as their prefix.
TOV_CONTENT_SCREEN("UIChInfoShowPopup", [] { return UIChInfoShowPopup::GetActive(); });
TOV_CONTENT_CALL("UIChInfoShowPopup.ReInitialize", [](const SocketJSONObject::Ptr& arg) {
    if (UIChInfoShowPopup* p = OpenDetail()) {
        bool effect = false;
        if (arg) arg->GetField(effect, "unitUpEffect");
        // Without an argument the effect is off and the type is 1, which amounts to a plain
        // refresh. An argument without "reinforceType" also counts as a level-up.
        p->ReInitialize(effect, arg ? arg->GetFieldInt("reinforceType", 1) : 1);
    }
});
// A reply that carries no costume id passes 0.
TOV_CONTENT_CALL("UIChInfoShowPopup.OnCostumeChange", [](const SocketJSONObject::Ptr& arg) {
    if (UIChInfoShowPopup::GetActive())
        UIChInfoShowPopup::GetInst()->OnCostumeChange(arg ? arg->GetFieldInt("costumeId", 0) : 0);
});
TOV_CONTENT_CALL("UIChInfoShowPopup.OnClick_Jump", [](const SocketJSONObject::Ptr&) {
    if (UIChInfoShowPopup* p = OpenDetail()) p->OnClick_Jump();
});

// Opens the popup on another player's units. It must be activated before the instance is fetched
// and filled. The arrows start from the shown unit only if that same object is also in the list,
// because the last Initialize compares pointers and not ids.
void OpenOthersUnitInfo(std::shared_ptr<qoDB::SimpleUnitData> shown,
                        std::vector<std::shared_ptr<qoDB::SimpleUnitData>> units) {
    UIChInfoShowPopup::SetActive(true);
    if (UIChInfoShowPopup* popup = UIChInfoShowPopup::GetInst())
        popup->Initialize(std::move(shown), std::move(units), EUtil::InfoPopupType::Other, false, 0, 1.0f,
                          1.0f);
}

void CloseUnitInfo() {
    if (UIChInfoShowPopup::GetActive()) UIChInfoShowPopup::SetActive(false);
}
