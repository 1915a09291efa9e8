/*
 * Builds the battle formation screen in code, opens it on a request and takes the player's deck
 * through showing, editing and saving. The request stays in info, whose Slot is the deck last
 * accepted; edits go to currentSlot, a copy, and _slotChange marks it as needing a save.
 * Initialize sets the parts in a fixed order, because later steps read limits and lists that
 * earlier ones fill, and ends by entering show or edit mode. SendDeckSave sends the copy out, and
 * the hooks set in WireReplies bring the answer back to OnChangeSlot, which accepts it, or to
 * RecvDeckSaveError, which restores the old deck.
 */
#include "screens/formation/UIFormation.h"
#include "screens/formation/FormationOpeners.h"
#include "screens/lobby/LobbyScene.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UITweener.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/formation/UIListItem_Ch_S.h"

#include "screens/guildwar/GuildWarOpeners.h"

#include <string>
#include <tuple>

#include "base/CSharpMath.h"
#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/CFunc_SceneAnchors.h"
#include "flow/Managers.h"
#include "sound/SoundManager.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "data/CData.h"
#include "data/ConfigDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/StoryDataBase.h"
#include "data/qoLocalization.h"
#include "net/ContentRequests.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UILayout.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "net/BattleContentRequests.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketManager_Deck.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/adventure/AdventureOpeners.h"
#include "screens/formation/FormationEntry.h"
#include "screens/formation/FormationInfoRows.h"
#include "screens/formation/FormationPower.h"
#include "screens/formation/StorymodeFormationComponent.h"
#include "screens/adventure/UIGoodsComponent.h"
#include "state/UnitFormulas.h"
#include "screens/lobby/LobbyCharTouch.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UICenterOnChildEx.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "engine/ui/UIWidget.h"
#include "state/ArenaOpponents.h"
#include "state/DungeonRecords.h"
#include "state/RPro.h"
#include "state/RaidRankingRecords.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "ui/widgets/ContentLocks.h"
#include "state/qoTables.h"
#include "tutorial/TutorialController.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;

namespace {

// The position is local to the parent, so a child placed in a group moves, scales and hides with
// that group. The coordinates in BuildFormation have to be added up along the parents to find a
// place on the screen.
GameObject* Group(GameObject& parent, const std::string& name, Vector3 at) {
    GameObject* g = Build::Child(parent, name);
    g->transform()->set_localPosition(at);
    return g;
}

// Gives back the label's object and not the label, because the screen's fields for these texts
// hold objects; SetText finds the label on the object when the text is written.
GameObject* Labelled(GameObject& parent, const char* name, Vector3 at) {
    auto* l = Build::Label(parent, name, "", 22);
    l->transform()->set_localPosition(at);
    return l->gameObject();
}

// The handler is a method of UIFormation called on f. Buttons that answer to another component,
// such as the story button or the raid popup's exit, are therefore made with Build::Button
// directly.
template <class M>
GameObject* Btn(GameObject* parent, const char* name, const char* caption, UIFormation* f, M method,
                Vector3 at, int32_t width = 150) {
    auto* b = Build::Button(parent, name, caption, f, method, width, 56, 3);
    b->transform()->set_localPosition(at);
    return b->gameObject();
}

void BuildFormation(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 100);
    auto* f = root.AddComponent<UIFormation>();
    f->IsFullScreenPopup = true;

    // The two slot grids are left empty here. InitSlots fills the unit grid when the first deck is
    // drawn and takes a grid that already has children as done, so a child put in here would keep
    // the board's slots from being made.
    f->grid_ChSlot = Build::Grid(root, "Grid_ChSlot", 130, 130, 2)->gameObject();
    f->grid_ChSlot->transform()->set_localPosition(Vector3(-560, 260, 0));
    f->grid_SkillSlot = Build::Grid(root, "Grid_SkillSlot", 110, 0)->gameObject();
    f->grid_SkillSlot->transform()->set_localPosition(Vector3(-560, -200, 0));

    f->obj_ListUnit = Group(root, "obj_ListUnit", Vector3(150, 260, 0));
    f->obj_ListSkill = Group(root, "obj_ListSkill", Vector3(150, -60, 0));
    // Where each list centres the card it brings forward, and the middle of each team.
    f->tr_SlotCenter = Group(*f->obj_ListUnit.get(), "tr_SlotCenter", Vector3(180, -190, 0));
    f->tr_SkillCenter = Group(*f->obj_ListSkill.get(), "tr_SkillCenter", Vector3(200, -65, 0));
    // Each list scrolls in a clipped view around its centre, and its centring component brings
    // the card nearest that centre to rest there when a drag ends; the first card starts there.
    // The unit list's view stands below the filter row.
    // The unit list scrolls up and down (its cards drag sideways onto the board), the spell list
    // sideways (its cards drag up onto the slots).
    const auto centringList = [](GameObject* list, const char* view, const char* gridName, Vector3 centre,
                                 float cellWidth, float cellHeight, int32_t perLine, int32_t width, int32_t height,
                                 engine::ui::UIScrollView::Movement movement) {
        engine::ui::UIScrollView* sv = Build::ScrollView(list, view, width, height, movement, 101);
        sv->transform()->set_localPosition(centre);
        GameObject* grid = Build::Grid(sv, gridName, cellWidth, cellHeight, perLine)->gameObject();
        // The view stands at the list's centre, so the grid is shifted back by the same x to start
        // at the list's own left origin: for the units 180 - 180 = 0, for the spells 200 - 200 =
        // 0. The centres passed in repeat the positions of tr_SlotCenter and tr_SkillCenter above
        // and have to change together with them.
        grid->transform()->set_localPosition(Vector3(-centre.x, 0, 0));
        return engine::Ref<UICenterOnChildEx>(grid->AddComponent<UICenterOnChild>());
    };
    f->centerOnChildEx = centringList(f->obj_ListUnit.get(), "ScrollView_Ch", "Grid_Ch", Vector3(180, -190, 0), 120,
                                      120, 4, 500, 220, engine::ui::UIScrollView::Movement::Vertical);
    // The centring component sits on the grid object itself, so its object is the grid that
    // receives the cards; no separate lookup by name is needed.
    f->grid_Ch = f->centerOnChildEx->gameObject();
    f->centerOnChildExSkill = centringList(f->obj_ListSkill.get(), "ScrollView_Skill", "Grid_Skill",
                                           Vector3(200, -65, 0), 100, 130, 0, 520, 150,
                                           engine::ui::UIScrollView::Movement::Horizontal);
    f->grid_Skill = f->centerOnChildExSkill->gameObject();
    f->tr_MyTeamCenter = Group(root, "tr_MyTeamCenter", Vector3(-495, 0, 0));
    f->tr_EnemyTeamCenter = Group(root, "tr_EnemyTeamCenter", Vector3(440, 262, 0));

    // The enemy's five cards, drawn smaller, fit between the title bar and the list's tabs, clear of
    // the exit button.
    f->EnemyPoints = Group(root, "EnemyPoints", Vector3(230, 262, 0));
    f->EnemyPoints->transform()->set_localScale(Vector3(0.7f, 0.7f, 1));
    for (int i = 1; i <= 5; ++i) {
        GameObject* p = Build::Child(f->EnemyPoints.get(), "EnemyPoint_0" + std::to_string(i));
        // The group's scale of 0.7 applies to these offsets too: the step of 100 becomes 70 on the
        // screen, which puts the first card at 230 + 70 = 300 and the fifth at 230 + 350 = 580.
        p->transform()->set_localPosition(Vector3(static_cast<float>(i * 100), 0, 0));
        p->SetActive(false);
    }
    f->obj_Pvp = Group(root, "obj_Pvp", Vector3(400, 300, 0));
    // The boss panel takes the enemy cards' place: the portrait, and beside it the name over the
    // level, health and attack lines, all above the list's filter row.
    f->obj_GuildRaidMonster = Group(root, "obj_GuildRaidMonster", Vector3(330, 270, 0));
    f->tex_GuildRaidIcon = Build::Texture(f->obj_GuildRaidMonster.get(), "tex_GuildRaidIcon", 70, 70);
    f->label_GuildRaidName = Build::At(Build::Label(f->obj_GuildRaidMonster.get(), "label_GuildRaidName", "", 18),
                                       Vector3(140, 25, 0));
    float line = 4;
    // The tuples carry the addresses of the fields, so the loop fills the screen's own members.
    // The names decay to plain character pointers, which gives the three tuples one type, as the
    // braced list needs. The rows stand at 4, -16 and -36, because line drops by 20 after each.
    for (auto [obj, label, name] : {std::tuple{&f->obj_GuildRaidLevel, &f->label_GuildRaidLevel, "Level"},
                                    std::tuple{&f->obj_GuildRaidHp, &f->label_GuildRaidHp, "Hp"},
                                    std::tuple{&f->obj_GuildRaidAp, &f->label_GuildRaidAp, "Ap"}}) {
        *obj = Build::Child(f->obj_GuildRaidMonster.get(), std::string("obj_GuildRaid") + name);
        (*obj)->transform()->set_localPosition(Vector3(140, line, 0));
        line -= 20;
        *label = Build::Label(obj->get(), std::string("label_GuildRaid") + name, "", 16);
    }
    // The boss's skills, attack and health open beside its portrait.
    Btn(f->obj_GuildRaidMonster.get(), "btn_RaidInfo", qoLocalization::Get("Txt_WorldRaid_BossSkill").c_str(), f,
        &UIFormation::OnClick_RaidInfo, Vector3(-120, 0, 0), 130);
    f->obj_GuildRaidMonster->SetActive(false);
    f->obj_Chapter = Group(root, "obj_Chapter", Vector3(0, 340, 0));
    f->uTitle = Labelled(*f->obj_Chapter.get(), "uTitle", Vector3(0, 0, 0));
    f->label_WinCondition = Build::At(Build::Label(f->obj_Chapter.get(), "label_WinCondition",
                                                   qoLocalization::Get("Txt_Win_Condition") + ": " +
                                                       qoLocalization::Get("Txt_Story_Win_Condition_All_Kill"),
                                                   16),
                                      Vector3(0, -26, 0))
                                ->gameObject();
    f->com_StoryMode = Group(root, "com_StoryMode", Vector3(150, 100, 0));
    // The component has to exist before the next line looks it up, since the story button below is
    // bound to it and not to the screen. The button is a child of the stage panel, so it
    // disappears with the panel in edit mode.
    StorymodeFormationComponent::BuildInto(*f->com_StoryMode.get());
    auto* story = f->com_StoryMode->GetComponent<StorymodeFormationComponent>();
    f->btn_Story = Build::At(Build::Button(f->com_StoryMode.get(), "btn_Story", qoLocalization::Get("Txt_Story"), story,
                                           &StorymodeFormationComponent::OnClick_ShowStory, 110, 40, 3),
                             Vector3(250, 20, 0))
                       ->gameObject();
    // The world raid's panel over the stage panel: the boss's skills, the relics and the gimmicks.
    f->obj_WorldRaid = Group(root, "obj_WorldRaid", Vector3(100, -80, 0));
    Btn(f->obj_WorldRaid.get(), "btn_RaidInfo", qoLocalization::Get("Txt_WorldRaid_BossSkill").c_str(), f,
        &UIFormation::OnClick_RaidInfo, Vector3(-160, 0, 0));
    Build::At(Build::Button(f->obj_WorldRaid.get(), "btn_Relic", qoLocalization::Get("Txt_WorldRaid_Relic"), f,
                            &UIFormation::OnClick_WorldRaidRelic, 150, 56, 3),
              Vector3(0, 0, 0));
    Build::At(Build::Button(f->obj_WorldRaid.get(), "btn_Gimmick", qoLocalization::Get("Txt_WorldRaid_Gimmick"), f,
                            &UIFormation::OnClick_WorldRaidGimmick, 150, 56, 3),
              Vector3(160, 0, 0));
    f->obj_WorldRaid->SetActive(false);
    // The friendly arena's panel in place of the stage's story: its name and the way onto the
    // waiting list.
    f->obj_RelationArena = Group(root, "obj_RelationArena", Vector3(100, -80, 0));
    Build::Sprite(f->obj_RelationArena.get(), "BG", "popup_bg", 440, 70, 1);
    Build::Label(f->obj_RelationArena.get(), "label_Title", qoLocalization::Get("Txt_Relation_Arena"), 24)->set_depth(3);
    f->obj_RelationArena->SetActive(false);
    // The spell lock's reason stands under the stage panel, clear of the board.
    f->obj_SkillLock = Group(root, "obj_SkillLock", Vector3(0, -185, 0));
    Build::Sprite(f->obj_SkillLock.get(), "BG", "tooltip_bg", 460, 76, 1);
    // This reason and obj_SkillLockContentOpen share one background, and SetSkillLimitData shows
    // exactly one of the two whenever it shows the lock: this one in the arenas without spells,
    // the other when no spell slot is open yet.
    f->obj_SkillLockNoSpellArenaCondition =
        Build::Child(f->obj_SkillLock.get(), "obj_SkillLockNoSpellArenaCondition");
    Build::Label(f->obj_SkillLockNoSpellArenaCondition.get(), "label_Info", qoLocalization::Get("Txt_NoSpellArena_Desc"),
                 18, 420)
        ->set_depth(3);
    // Spells not open yet: what opens them; a dungeon that prescribes its symbol says so instead.
    f->obj_SkillLockContentOpen = Build::Child(f->obj_SkillLock.get(), "obj_SkillLockContentOpen");
    f->label_SkillLockTitle = Build::At(Build::Label(f->obj_SkillLockContentOpen.get(), "label_SkillLockTitle",
                                                     qoLocalization::Get("Txt_Contents_Title_4"), 20, 420),
                                        Vector3(0, 22, 0))
                                  ->gameObject();
    f->label_SkillLockInfo = Build::Label(f->obj_SkillLockContentOpen.get(), "label_SkillLockInfo",
                                          qoLocalization::Get("Txt_Contents_Open_4"), 18, 420)
                                 ->gameObject();
    f->label_SkillLockInfo2 = Build::At(Build::Label(f->obj_SkillLockContentOpen.get(), "label_SkillLockInfo2",
                                                     qoLocalization::Get("Txt_Contents_Open_4"), 18, 420),
                                        Vector3(0, 0, 0))
                                  ->gameObject();
    // The title and its info end up 14 above and 14 below the middle, while the second info stands
    // alone at 0. They may share the space because SetSkillLimitData shows either the pair or the
    // single line, never all three.
    f->label_SkillLockTitle->transform()->set_localPosition(Vector3(0, 14, 0));
    f->label_SkillLockInfo->transform()->set_localPosition(Vector3(0, -14, 0));
    for (GameObject* l : {f->label_SkillLockTitle.get(), f->label_SkillLockInfo.get(), f->label_SkillLockInfo2.get()})
        l->GetComponent<engine::ui::UILabel>()->set_depth(3);
    f->obj_SkillLock2 = Group(root, "obj_SkillLock2", Vector3(150, -60, 0));
    // Where the spell list stands in edit mode, a spell-less arena says why it is not there.
    f->obj_SkillLock2_NoSpellArenaCondition =
        Group(root, "obj_SkillLock2_NoSpellArenaCondition", Vector3(150, -60, 0));
    Build::Label(f->obj_SkillLock2_NoSpellArenaCondition.get(), "label_NoSpellArena", "", 22);
    f->obj_SkillLock2_NoSpellArenaCondition->SetActive(false);
    f->obj_SymbolDungeon = Group(root, "obj_SymbolDungeon", Vector3(-600, 340, 0));
    for (int i = 0; i < 5; ++i) {
        auto* icon = Build::Texture(f->obj_SymbolDungeon.get(), "Icon_" + std::to_string(i), 50, 50, 3);
        // The icons follow the symbol ids in order, 1000001 to 1000005 for the indices 0 to 4.
        // InitSymbolIcon turns a symbol back into an index by subtracting 1000001, so this order
        // and that base belong together.
        icon->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(1000001 + i, false);
        f->obj_SymbolDungeonIcons.emplace_back(icon->gameObject());
    }
    f->toggleSet_Symbol = Group(root, "toggleSet_Symbol", Vector3(-600, 340, 0));
    // The places the shown toggles pack into, from the right end leftwards.
    GameObject* symbolPos = Group(root, "toggleSetSymbolPos", Vector3(-600, 340, 0));
    // Entry 0 is the right end: Pos_0 stands at 4 * 60 = 240 and Pos_4 at 0. OnEdit walks the
    // toggles from the last to the first and takes these places from entry 0 on, which keeps the
    // row flush right.
    for (int i = 0; i < 5; ++i)
        f->toggleSetSymbolPos.emplace_back(
            Group(*symbolPos, "Pos_" + std::to_string(i), Vector3(static_cast<float>((4 - i) * 60), 0, 0)));
    // The child's position in this set is the symbol's index, for InitSymbolIcon and OnEdit both
    // go through the children by number. An extra child put among them would be treated as a
    // symbol and shift the meaning of those after it. The names "Lock" and "On" are looked up
    // there as well, and a child that is not found is passed over without a message.
    for (int i = 0; i < 5; ++i) {
        auto* b = Build::Button(f->toggleSet_Symbol.get(), "Symbol_" + std::to_string(i), {}, f,
                                &UIFormation::OnClick_Symbol, 50, 50, 3);
        b->transform()->set_localPosition(Vector3(static_cast<float>(i * 60), 0, 0));
        Build::Texture(b->gameObject(), "Icon", 44, 44, 4)->mainTexture =
            SkillPanelWidgets::GetSymbolIconTexture(1000001 + i, false);
        Build::Child(b->gameObject(), "Lock")->SetActive(false);
        Build::Child(b->gameObject(), "On")->SetActive(false);
    }
    // The ticket counter above the start, clear of the condition button's row.
    f->obj_ChargeTicket = Group(root, "obj_ChargeTicket", Vector3(500, -205, 0));
    f->com_UIGoods = engine::Ref<UIGoodsComponent>(UIGoodsComponent::Make(f->obj_ChargeTicket.get()));
    // Its buy button goes through the screen, which knows the mode's tickets.
    if (engine::ui::UIButton* buy = f->com_UIGoods->btn_PlayCnt.get()) {
        // The list is emptied first, otherwise the handler the component may have brought along
        // would run besides the screen's own on the same press.
        buy->onClick.clear();
        engine::ui::EventDelegate::Add(buy->onClick, engine::ui::EventDelegate(f, [f] { f->OnClick_PlayCnt(); }));
        f->obj_PlayCnt = buy->gameObject();
    }
    f->obj_NoChargeGoods = Group(root, "obj_NoChargeGoods", Vector3(460, -205, 0));
    f->spr_NoChargeGoods = Build::At(Build::Sprite(f->obj_NoChargeGoods.get(), "spr_NoChargeGoods", "", 30, 30, 4),
                                     Vector3(-40, 0, 0));
    f->label_NoChargeGoods = Build::Label(f->obj_NoChargeGoods.get(), "label_NoChargeGoods", "", 20)->gameObject();
    f->btn_GuildwarTicketInfo = Btn(&root, "btn_GuildwarTicketInfo", "?", f, &UIFormation::OnClick_GuildWarTicketInfo,
                                    Vector3(560, -205, 0), 50);
    f->btn_GuildwarTicketInfo->SetActive(false);
    f->btn_GuildBattleDefenseTooltip = Btn(&root, "btn_GuildBattleDefenseTooltip", "?", f,
                                           &UIFormation::OnClick_GuildBattleDefenseTooltip, Vector3(560, -140, 0), 50);
    f->btn_GuildBattleDefenseTooltip->SetActive(false);
    f->obj_GuildWarTicketInfo = Group(root, "obj_GuildWarTicketInfo", Vector3(300, -120, 0));
    // An overlay gets a panel of its own at 106, above the screen's 100, the scrolling lists' 101
    // and the close button's 105. As a plain child of the screen's panel it would be drawn beneath
    // the cards.
    Build::Panel(f->obj_GuildWarTicketInfo.get(), 106);
    Build::Sprite(f->obj_GuildWarTicketInfo.get(), "BG", "tooltip_bg", 420, 120, 0);
    Build::Label(f->obj_GuildWarTicketInfo.get(), "label_Info", qoLocalization::Get("Txt_Guildwar_Ticket_Info"), 18);
    Btn(f->obj_GuildWarTicketInfo.get(), "btn_GuildWarTicketInfoClose", "X", f,
        &UIFormation::OnClick_GuildWarTicketInfoClose, Vector3(190, 45, 0));
    f->obj_GuildWarTicketInfo->SetActive(false);
    f->obj_MySymbolInfoPos = Group(root, "obj_MySymbolInfoPos", Vector3(-600, 280, 0));
    f->obj_MySymbolAndSpell = {f->obj_MySymbolInfoPos};
    // The world raid panel's three lists, each over the screen with its own close button.
    const auto listPopup = [&root](const char* name) {
        GameObject* popup = Group(root, name, Vector3(0, 0, 0));
        Build::Panel(popup, 106);
        Build::Sprite(popup, "BG", "popup_bg", 480, 460, 0);
        return popup;
    };
    f->com_RaidMonster = listPopup("com_RaidMonster");
    auto* raid = f->com_RaidMonster->AddComponent<RaidMonsterInfoPopupComponent>();
    // The boss's attack and health head the panel; its skills scroll below them.
    raid->label_Attack = Build::At(Build::Label(f->com_RaidMonster.get(), "label_Attack", "", 20), Vector3(-110, 195, 0));
    raid->label_Hp = Build::At(Build::Label(f->com_RaidMonster.get(), "label_Hp", "", 20), Vector3(70, 195, 0));
    for (engine::ui::UILabel* l : {raid->label_Attack.get(), raid->label_Hp.get()}) l->set_depth(3);
    // The scroll view has its own clipping panel at 107, one above the popup's 106, so that the
    // skill rows are drawn over the popup's background.
    raid->sv_Skills = Build::At(Build::ScrollView(f->com_RaidMonster.get(), "sv_Skills", 440, 380,
                                                  engine::ui::UIScrollView::Movement::Vertical, 107),
                                Vector3(0, -25, 0));
    // The 145 is half the view's height less half a row: 380 / 2 - 90 / 2 = 190 - 45. That lets
    // the first row touch the view's upper edge; a change of either height calls for a new value
    // here.
    raid->grid_Skills = Build::At(Build::Grid(raid->sv_Skills->gameObject(), "grid_Skills", 400, 90, 1), Vector3(0, 145, 0))
                            ->gameObject();
    Build::At(Build::Button(f->com_RaidMonster.get(), "btn_Exit", "X", raid, &RaidMonsterInfoPopupComponent::OnClick_Exit,
                            50, 50, 3),
              Vector3(215, 205, 0));
    f->com_RaidMonster->SetActive(false);
    f->PopupWorldRaid_Relic = listPopup("PopupWorldRaid_Relic");
    f->uGridRelic = Build::At(Build::Grid(f->PopupWorldRaid_Relic.get(), "uGridRelic", 400, 90, 1), Vector3(0, 160, 0))
                        ->gameObject();
    Btn(f->PopupWorldRaid_Relic.get(), "btn_Close", "X", f, &UIFormation::OnClick_Close_WorldRaidRelic,
        Vector3(215, 205, 0), 50);
    f->PopupWorldRaid_Relic->SetActive(false);
    f->PopupWorldRaid_Gimmick = listPopup("PopupWorldRaid_Gimmick");
    f->uGridGimmick = Build::At(Build::Grid(f->PopupWorldRaid_Gimmick.get(), "uGridGimmick", 400, 90, 1), Vector3(0, 160, 0))
                          ->gameObject();
    Btn(f->PopupWorldRaid_Gimmick.get(), "btn_Close", "X", f, &UIFormation::OnClick_Close_WorldRaidGimmick,
        Vector3(215, 205, 0), 50);
    f->PopupWorldRaid_Gimmick->SetActive(false);
    f->obj_ChargeTicketUse = Group(root, "obj_ChargeTicketUse", Vector3(520, -280, 0));
    f->spr_ChargeTicketUse = Build::Sprite(f->obj_ChargeTicketUse.get(), "spr_ChargeTicketUse", "", 40, 40, 5);
    f->obj_ChargeTicketUse->SetActive(false);
    // The top line: own power, the stage's title in the middle, the enemy's power, then the
    // currencies before the exit in the corner.
    f->label_MyBattlePower = Labelled(root, "label_MyBattlePower", Vector3(-400, 340, 0));
    f->label_EnemyBattlePower = Labelled(root, "label_EnemyBattlePower", Vector3(200, 340, 0));
    f->uGold = Labelled(root, "uGold", Vector3(360, 340, 0));
    f->uGem = Labelled(root, "uGem", Vector3(480, 340, 0));
    // What the top line's figures count: the power mark before the own power, the goods' icons.
    Build::At(Build::Sprite(root, "spr_MyBattlePower", "Icon_Power", 26, 26, 3), {-455, 340, 0});
    Build::At(Build::Sprite(root, "spr_EnemyBattlePower", "Icon_Power", 26, 26, 3), {145, 340, 0});
    // The enemy's figure stands by the stage's title: its caption under it says whose power it is.
    Build::At(Build::Label(root, "label_EnemyBattlePowerCaption", qoLocalization::Get("Txt_BattlePower"), 14), {200, 316, 0});
    // The two places repeat those of uGold and uGem just above, so that each icon stands by its
    // figure; moving a label means moving its icon here too.
    LobbyUi::CurrencyIcons(root, {360, 340, 0}, {480, 340, 0});
    f->obj_FilterOpen = Group(root, "obj_FilterOpen", Vector3(600, 200, 0));
    {
        // The unit filter: one choice at a time among All, the five jobs and the four rarities.
        using Key = UIOneTotalToggle::TotalToggleKey;
        // One row of ten choices, each caption held within its step.
        constexpr float kStep = 85.0f;
        // Below the enemy cards and their stat lines.
        GameObject* barObject = Group(root, "totaltoggle_Unit", Vector3(-250, 195, 0));
        const auto toggle = [barObject](const std::string& name, const std::string& caption, bool on, float x) {
            auto* t = Build::Toggle(barObject, name, 16, on, 46, 40, 3);
            t->transform()->set_localPosition(Vector3(x, 0, 0));
            auto* objects = t->gameObject()->AddComponent<engine::ui::UIToggledObjects>();
            GameObject* onPart = Build::Child(t, "On");
            // Each face carries its own copy of the caption, because the toggle swaps the whole On
            // and Off objects and does not recolour one label. Both are held to 85 - 6 = 79 units,
            // which leaves a gap to the next choice.
            UILayout::FitLabel(Build::Label(onPart, "label", caption, 16), static_cast<int32_t>(kStep) - 6);
            GameObject* offPart = Build::Child(t, "Off");
            UILayout::FitLabel(Build::Label(offPart, "label", caption, 16), static_cast<int32_t>(kStep) - 6);
            objects->activate = {onPart};
            objects->deactivate = {offPart};
            // One of the two captions from the first frame, before the toggle applies its state.
            onPart->SetActive(on);
            offPart->SetActive(!on);
            return engine::Ref<engine::ui::UIToggle>(t);
        };
        // Captioned by the jobs and rarities in their order (jobs 1..5, rarities 1..4).
        const char* jobTexts[] = {"Txt_Job_Warrior", "Txt_Job_Berserker", "Txt_Job_Thief", "Txt_Job_Wizard", "Txt_Job_Archer"};
        const char* rarityTexts[] = {"Txt_Rarity_Normal", "Txt_Rarity_Rare", "Txt_Rarity_Hero", "Txt_Rarity_Legend"};
        UITotalToggle::TotalToggle all{Key::All, {toggle("All", qoLocalization::Get("Txt_All"), true, 0)}};
        UITotalToggle::TotalToggle jobs{Key::Job, {}};
        // The choices lie on one line of equal steps: All at 0, the jobs at steps 1 to 5, which is
        // 85 to 425, and the rarities at steps 6 to 9, which is 510 to 765. A sixth job would land
        // on the first rarity unless the offset of 6 below grows with it.
        for (int i = 0; i < 5; ++i)
            jobs.value.push_back(toggle("Job_" + std::to_string(i + 1), qoLocalization::Get(jobTexts[i]), false, kStep * static_cast<float>(i + 1)));
        UITotalToggle::TotalToggle rarities{Key::Rarity, {}};
        for (int i = 0; i < 4; ++i)
            rarities.value.push_back(
                toggle("Rarity_" + std::to_string(i + 1), qoLocalization::Get(rarityTexts[i]), false, kStep * static_cast<float>(i + 6)));
        // The bar is switched off while its component is added and filled and switched on again
        // afterwards, so the component first becomes active with its toggles and its delegate
        // already in place.
        barObject->SetActive(false);
        auto* bar = barObject->AddComponent<UIOneTotalToggle>();
        bar->toggles = {all, jobs, rarities};
        bar->ToggleEventDelegate_ = f;
        barObject->SetActive(true);
        f->totaltoggle_Unit = bar;
    }

    // Each mode's buttons ride one "BtnAni" row that rises into place when the mode is entered.
    auto buttonRow = [f](GameObject& mode) {
        // WaitFrameButtonAni recognises the row by the name "BtnAni" and skips any name it does
        // not know, so a renamed row would simply appear without moving.
        GameObject* row = Group(mode, "BtnAni", Vector3(0, 0, 0));
        auto* tween = row->AddComponent<engine::ui::TweenPosition>();
        tween->from = Vector3(0, f->btnAniStartPosY, 0);
        tween->to = Vector3(0, 0, 0);
        tween->duration = 0.25f;
        tween->method = engine::ui::UITweener::Method::EaseOut;
        // The tween stays off until WaitFrameButtonAni plays it; left on, it would run as soon as
        // the screen is built, whichever mode is entered.
        tween->set_enabled(false);
        return std::pair{row, tween};
    };
    f->objs_ShowMode = Group(root, "objs_ShowMode", Vector3(0, 0, 0));
    auto [showRow, showAni] = buttonRow(*f->objs_ShowMode.get());
    f->anims_ShowMode.emplace_back(showAni);
    f->btn_MakeTeam = Btn(showRow, "btn_MakeTeam", "Team", f, &UIFormation::OnClick_MakeTeam, Vector3(100, -330, 0));
    f->objs_EditMode = Group(root, "objs_EditMode", Vector3(0, 0, 0));
    auto [editRow, editAni] = buttonRow(*f->objs_EditMode.get());
    f->anims_EditMode.emplace_back(editAni);
    f->btn_SaveTeam = Btn(editRow, "btn_SaveTeam", "Save", f, &UIFormation::OnClick_SaveTeam, Vector3(300, -330, 0));
    f->btn_CancelSaveTeam =
        Btn(editRow, "btn_CancelSaveTeam", "Cancel", f, &UIFormation::OnClick_CancelSaveTeam, Vector3(-100, -330, 0));
    // Between cancel and save, where show mode's team button stands: the story-skip switch holds
    // the row's left end.
    f->obj_BtnAutoEquip = Group(*editRow, "obj_BtnAutoEquip", Vector3(100, -330, 0));
    f->btn_AutoFormation = Btn(f->obj_BtnAutoEquip.get(), "btn_AutoFormation", "Auto", f,
                               &UIFormation::AutoFormation_OnClick, Vector3(0, 0, 0));
    // The row under the list, right of the board's slots (whose last line reaches down to it) and
    // left of the condition button.
    f->btn_LoadTeam =
        Btn(showRow, "btn_LoadTeam", "Import", f, &UIFormation::OnClick_LoadTeam, Vector3(-290, -260, 0), 130);
    f->btn_ExportTeam =
        Btn(showRow, "btn_ExportTeam", "Export", f, &UIFormation::OnClick_ExportTeam, Vector3(-150, -260, 0), 130);
    f->btn_EnemySkillShow = Btn(&root, "btn_EnemySkillShow", "", f, &UIFormation::OnClick_EnemySkillShow,
                                Vector3(0, -260, 0));
    {
        // The switch names the enemy's symbol above it and says which side's spells it brings.
        GameObject* sw = f->btn_EnemySkillShow.get();
        f->col_EnemySkillShowBtn = sw;
        f->tex_EnemySymbol = Build::At(Build::Texture(sw, "tex_EnemySymbol", 30, 30, 4), Vector3(-55, 44, 0));
        f->label_EnemySymbol = Build::At(Build::Label(sw, "label_EnemySymbol", "", 16), Vector3(10, 44, 0))->gameObject();
        GameObject* showEnemy = Build::At(Build::Label(sw, "label_ShowEnemy", "Enemy spells", 16), Vector3(10, 0, 0))->gameObject();
        GameObject* showMine = Build::At(Build::Label(sw, "label_ShowMine", "My spells", 16), Vector3(10, 0, 0))->gameObject();
        showMine->SetActive(false);
        auto* faces = sw->AddComponent<engine::ui::UIToggledObjects>();
        faces->activate = {showEnemy};
        faces->deactivate = {showMine};
        f->toggled_EnemySkillShow = faces;
        f->obj_LockShowEnemySkill =
            Build::At(Build::Sprite(sw, "obj_LockShowEnemySkill", "Icon_Lock", 24, 24, 5), Vector3(-62, 0, 0))->gameObject();
        f->obj_LockShowEnemySkill->SetActive(false);
    }
    // This button is kept in no field. SetSkillLimitData finds it under the screen by this very
    // name to move it in the tower, so the name and its place directly under the root have to
    // stay.
    Btn(&root, "btn_AutoAlarm", "Auto?", f, &UIFormation::OnClick_AutoAlarm, Vector3(150, -260, 0));
    // The imported team's name, right of the board, under the title.
    f->obj_TeamName = Group(root, "obj_TeamName", Vector3(-160, 270, 0));
    Build::Sprite(f->obj_TeamName.get(), "BG", "tooltip_bg", 260, 36, 1);
    Build::Label(f->obj_TeamName.get(), "label_TeamName", "", 18)->set_depth(3);
    f->obj_TeamName->SetActive(false);
    GameObject* empties = Group(root, "MySlots_EmptyAble", Vector3(-560, 260, 0));
    for (int i = 1; i <= 10; ++i) {
        // The names count from 1 and the list from 0, so Empty_1 is entry 0 and Empty_10 is entry
        // 9. All of them start hidden.
        GameObject* m = Build::Child(empties, "Empty_" + std::to_string(i));
        m->SetActive(false);
        f->MySlots_EmptyAble.emplace_back(m);
    }
    // Both start buttons stand on the same spot and call the same handler. Initialize shows at
    // most one of them: the ticket version with its price for a hard story stage, the plain one
    // otherwise, and neither when the deck cannot start a battle.
    f->Btn_Start = Btn(&root, "Btn_Start", "Start", f, &UIFormation::OnBattleStart, Vector3(520, -330, 0));
    f->Btn_Start_Ticket =
        Btn(&root, "Btn_Start_Ticket", "Start", f, &UIFormation::OnBattleStart, Vector3(520, -330, 0));
    f->Btn_Start_Ticket_Count =
        Labelled(*f->Btn_Start_Ticket.get(), "Btn_Start_Ticket_Count", Vector3(52, 0, 0));
    // The friendly arena's panel: the way onto its waiting list.
    f->Btn_JoinRelationRoom = Btn(&root, "Btn_JoinRelationRoom", qoLocalization::Get("Txt_Ui_Join_Room").c_str(), f, &UIFormation::OnClick_JoinRelationRoom,
                                  Vector3(300, -330, 0));
    f->Btn_JoinRelationRoom->SetActive(false);
    // The mode's picture and hot-time marks by the title; the switches and the difficulty panels
    // under the stage panel.
    f->tex_GameMode = Build::At(Build::Texture(&root, "tex_GameMode", 48, 48, 2), Vector3(-200, 330, 0));
    // Under the mode picture, clear of the stage panel's victory condition.
    f->obj_HotTime = Group(root, "obj_HotTime", Vector3(-200, 290, 0));
    Build::Label(f->obj_HotTime.get(), "label_HotTime", qoLocalization::Get("Txt_HotTime"), 16);
    f->obj_HotTime->SetActive(false);
    f->obj_FxActive = Group(root, "obj_FxActive", Vector3(520, -330, 0));
    f->obj_FxArenaActive = Group(root, "obj_FxArenaActive", Vector3(520, -330, 0));
    f->obj_FxArenaActive->SetActive(false);
    f->btnCondition = Btn(&root, "btnCondition", qoLocalization::Get("Txt_Adventure_Get_Star_Condition").c_str(), f,
                          &UIFormation::OnClick_ConditonBtn, Vector3(300, -260, 0));
    for (int i = 0; i < 3; ++i) {
        auto* star = Build::Sprite(f->btnCondition.get(), "Star_" + std::to_string(i), "Icon_Star", 24, 24, 4);
        // The three stars stand at -30, 0 and 30, centred above the button, and as its children
        // they are shown and hidden together with it.
        star->transform()->set_localPosition(Vector3(static_cast<float>(-30 + i * 30), 36, 0));
        f->starCondition.emplace_back(star->gameObject());
    }
    f->btnCondition->SetActive(false);
    f->btnConditionDesc = Btn(&root, "btnConditionDesc", qoLocalization::Get("Txt_Challenge_Condition").c_str(), f,
                              &UIFormation::OnClick_ConditonDescBtn, Vector3(300, -260, 0));
    f->btnConditionDesc->SetActive(false);
    f->gWeeklyCondition = Group(root, "gWeeklyCondition", Vector3(0, 0, 0));
    Build::Panel(f->gWeeklyCondition.get(), 106);
    Build::Sprite(f->gWeeklyCondition.get(), "BG", "popup_bg", 560, 300, 0);
    for (int i = 1; i <= 3; ++i) {
        GameObject* line = Build::Child(f->gWeeklyCondition.get(), "Condition_0" + std::to_string(i));
        // The three lines stand at 80, 20 and -40. The names run from Condition_01 to
        // Condition_03, and each line's label has the same name "Txt_", so a line can be filled by
        // its own name and then the label's.
        line->transform()->set_localPosition(Vector3(0, static_cast<float>(80 - (i - 1) * 60), 0));
        Build::Label(line, "Txt_", "", 20);
    }
    Btn(f->gWeeklyCondition.get(), "btn_ConditionClose", "X", f, &UIFormation::OnClick_ConditonClose,
        Vector3(230, 120, 0));
    f->gWeeklyCondition->SetActive(false);
    f->popup_ConditionDesc = Group(root, "popup_ConditionDesc", Vector3(0, 0, 0));
    Build::Panel(f->popup_ConditionDesc.get(), 106);
    Build::Sprite(f->popup_ConditionDesc.get(), "BG", "popup_bg", 560, 340, 0);
    f->grid_ConditionDesc = Build::At(Build::Grid(f->popup_ConditionDesc.get(), "grid_ConditionDesc", 520, 50, 1),
                                      Vector3(0, 100, 0))->gameObject();
    f->label_ConditionEmpty = Labelled(*f->popup_ConditionDesc.get(), "label_ConditionEmpty", Vector3(0, 0, 0));
    Btn(f->popup_ConditionDesc.get(), "btn_ConditionDescClose", "X", f, &UIFormation::OnClick_ConditonDescClose,
        Vector3(230, 140, 0));
    f->popup_ConditionDesc->SetActive(false);
    f->obj_BlessOfEve = Btn(&root, "obj_BlessOfEve", qoLocalization::Get("Txt_ReduceLevel").c_str(), f,
                            &UIFormation::OnClick_BlessOfEve, Vector3(-100, -200, 0));
    f->label_BlessOfEveLevel = Labelled(*f->obj_BlessOfEve.get(), "label_BlessOfEveLevel", Vector3(0, 36, 0));
    // The explanation hangs from the button's object, so hiding the button in SetModeUI takes an
    // open explanation away as well. Its own panel lifts it above the cards all the same. The
    // other level button below is built in the same way.
    f->obj_BlessOfEveInfo = Group(*f->obj_BlessOfEve.get(), "obj_BlessOfEveInfo", Vector3(0, 90, 0));
    Build::Panel(f->obj_BlessOfEveInfo.get(), 106);
    Build::Sprite(f->obj_BlessOfEveInfo.get(), "BG", "tooltip_bg", 360, 80, 0);
    f->label_BlessOfEveDesc = Labelled(*f->obj_BlessOfEveInfo.get(), "label_BlessOfEveDesc", Vector3(0, 0, 0));
    Btn(f->obj_BlessOfEveInfo.get(), "btn_BlessOfEveClose", "X", f, &UIFormation::OnClick_BlessOfEveClose,
        Vector3(160, 30, 0));
    f->obj_BlessOfEveInfo->SetActive(false);
    f->obj_BlessOfEve->SetActive(false);
    f->obj_CurseOfCain = Btn(&root, "obj_CurseOfCain", qoLocalization::Get("Txt_IncreaseLevel").c_str(), f,
                             &UIFormation::OnClick_CurseOfCain, Vector3(60, -200, 0));
    f->obj_CurseOfCainInfo = Group(*f->obj_CurseOfCain.get(), "obj_CurseOfCainInfo", Vector3(0, 90, 0));
    Build::Panel(f->obj_CurseOfCainInfo.get(), 106);
    Build::Sprite(f->obj_CurseOfCainInfo.get(), "BG", "tooltip_bg", 360, 80, 0);
    f->label_CurseOfEveDesc = Labelled(*f->obj_CurseOfCainInfo.get(), "label_CurseOfEveDesc", Vector3(0, 0, 0));
    Btn(f->obj_CurseOfCainInfo.get(), "btn_CurseOfCainClose", "X", f, &UIFormation::OnClick_CurseOfCainClose,
        Vector3(160, 30, 0));
    f->obj_CurseOfCainInfo->SetActive(false);
    f->obj_CurseOfCain->SetActive(false);
    // One gimmick anchor under each enemy position.
    for (int i = 1; i <= 5; ++i) {
        GameObject* at = Build::Child(&root, "tr_GimmickPos_0" + std::to_string(i));
        // The anchors stand at 200 + 90 * i, which is 290 for the first and 650 for the fifth.
        // Their step is not that of the scaled enemy cards, so the two rows have to be adjusted
        // separately.
        at->transform()->set_localPosition(Vector3(static_cast<float>(200 + i * 90), 230, 0));
        f->tr_GimmickPos.emplace_back(at);
    }
    // The story, world raid and arena matching switches all stand at (-420, -330) and start
    // hidden. Two of them shown together would cover each other, so the steps that show them must
    // not overlap in mode.
    f->obj_StorySkip = Group(root, "obj_StorySkip", Vector3(-420, -330, 0));
    f->toggle_StorySkip = Build::Toggle(f->obj_StorySkip.get(), "toggle_StorySkip", f, &UIFormation::OnClickChangeSkip,
                                        0, false, 40, 40, 3);
    Build::At(Build::Label(f->obj_StorySkip.get(), "label_StorySkip", qoLocalization::Get("Txt_CutScene_Skip"), 18),
              Vector3(115, 0, 0));
    f->gStoryLock = Btn(f->obj_StorySkip.get(), "gStoryLock", "", f, &UIFormation::OnClick_StoryLock, Vector3(0, 0, 0));
    Build::Sprite(f->gStoryLock.get(), "Lock", "Icon_Lock", 30, 30, 4);
    f->gStoryLock->SetActive(false);
    f->obj_StorySkip->SetActive(false);
    f->obj_WorldRaidSkip = Group(root, "obj_WorldRaidSkip", Vector3(-420, -330, 0));
    f->toggle_WorldRaidSkip = Build::Toggle(f->obj_WorldRaidSkip.get(), "toggle_WorldRaidSkip", f,
                                            &UIFormation::OnClick_ChangeWorldRaidSkip, 0, false, 40, 40, 3);
    Build::At(Build::Label(f->obj_WorldRaidSkip.get(), "label_WorldRaidSkip", qoLocalization::Get("Txt_CutScene_Skip"), 18),
              Vector3(115, 0, 0));
    f->obj_WorldRaidSkip->SetActive(false);
    f->obj_ArenaMatchingToggle = Group(root, "obj_ArenaMatchingToggle", Vector3(-420, -330, 0));
    f->tg_ArenaMatchingToggle = Build::Toggle(f->obj_ArenaMatchingToggle.get(), "tg_ArenaMatchingToggle", f,
                                              &UIFormation::OnClickArenaMatchingToggle, 0, false, 40, 40, 3);
    Build::At(Build::Label(f->obj_ArenaMatchingToggle.get(), "label_ArenaMatching",
                           qoLocalization::Get("Txt_Arena_Matching_User"), 18),
              Vector3(100, 0, 0));
    f->obj_ArenaMatchingToggle->SetActive(false);
    // Each switch shows its box; the box's mark is the toggle's own state.
    for (engine::ui::UIToggle* t : {f->toggle_StorySkip.get(), f->toggle_WorldRaidSkip.get(), f->tg_ArenaMatchingToggle.get()})
        Build::Sprite(t->gameObject(), "Background", "toggle_bg", 40, 40, 2);
    // The hand is a child of the plain start button, so it can only be seen while that button is
    // shown, whatever its own state.
    f->obj_AlarmHand = Build::At(Build::Sprite(f->Btn_Start.get(), "obj_AlarmHand", "tutorial_hand", 60, 60, 6),
                                 Vector3(40, -40, 0))->gameObject();
    f->obj_AlarmHand->SetActive(false);
    f->btn_Resurrection = Btn(&root, "btn_Resurrection", qoLocalization::Get("Txt_Ressurrection_Btn").c_str(), f,
                              &UIFormation::OnClick_Resurrection, Vector3(300, -330, 0));
    f->btn_Resurrection->SetActive(false);
    // Holding the own symbol's icon shows its information row.
    f->trigger_MySymbolInfo =
        Build::At(Build::Widget(f->obj_MySymbolInfoPos.get(), "trigger_MySymbolInfo", 44, 44, 3), Vector3(0, 60, 0))
            ->gameObject();
    Build::Label(f->trigger_MySymbolInfo.get(), "label_Info", "i", 22);
    // The icon is a bare widget and not a button, so it needs a collider of its own to be hit by a
    // press; without one the trigger added below would never hear of it.
    Build::Collider(f->trigger_MySymbolInfo.get());
    f->trigger_MySymbolInfo->AddComponent<FormationPressTrigger>();
    // The close button draws above the cards (the four panels just above the screen's), which
    // reach the top-right corner when the enemy row is full.
    GameObject* close = Btn(&root, "btn_Close", "X", f, &UIFormation::SetCloseBtn, Vector3(605, 325, 0), 56);
    constexpr int32_t kAboveCardsDepth = 105;
    Build::Panel(close, kAboveCardsDepth);
}

TOV_UI_POPUP_TEMPLATE(UIFormation, BuildFormation);

using AdventureUi::SetText;  // a label found on an object

// The result may be null while no player tables are there; SetGoods, CheckAutoEquipSymbloAndSkill
// and the opening hook test it before they read from it.
qoTables* State() {
    return RPro::LT();
}

}  // namespace

// ---- derived from the request -------------------------------------------------------------------

::GameMode UIFormation::Mode() const {
    // None means either that there is no request yet or that the request is for no battle, for
    // example a team edited from the list of teams. The questions below can therefore be asked
    // before Initialize has run.
    return info ? info->Mode : ::GameMode::None;
}

bool UIFormation::StartBtnOn() const {
    // Three kinds of deck cannot be taken into battle from here: one opened for no battle, the
    // arena's defence deck, and deck 0 of the guild battle, the one for which SetModeUI shows the
    // defence tooltip. For a guild battle with deck 1 the result is true.
    const ::GameMode m = Mode();
    if (m == ::GameMode::None || m == ::GameMode::AsyncPvpDefence) return false;
    return !(m == ::GameMode::GuildBattle && info->Slot && info->Slot->Slot == 0);
}

bool UIFormation::OnlyEditMode() const {
    // Without a deck the answer is true as well. OnClick_CancelSaveTeam relies on this: past its
    // first test it reads info->Slot without checking it. The decision rests on the mode of the
    // deck's slot and not on the battle's, so a common deck has no show mode even if a battle mode
    // is set.
    if (!info || !info->Slot) return true;
    const auto mode = info->Slot->Mode;
    if (mode == EUtil::BattleSlotMode::Common) return true;
    return (mode == EUtil::BattleSlotMode::GuildBattle || mode == EUtil::BattleSlotMode::Colloseum) &&
           info->Slot->Slot == 0;
}

// The two dungeons prescribe their symbol, which DungeonSymbol gives, so the toggles are not
// offered there. InitSymbolIcon then shows the single prescribed icon in their place.
bool UIFormation::EnableSkillSelect() const {
    return Mode() != ::GameMode::SymbolDungeon && Mode() != ::GameMode::WeeklyDungeon;
}

bool UIFormation::IsSetCharacterStoryAiUnits() const {
    return CData::CharStoryTest && Mode() == ::GameMode::CharacterPve;
}

// Both forms of the fair arena count. GetMyBattlePower passes the opposite of this on when it adds
// up the units, because there the units are lent and are not the player's own.
bool UIFormation::IsFair() const {
    return Mode() == ::GameMode::FairArena || Mode() == ::GameMode::FairArenaAsync;
}

bool UIFormation::IsSpellLess() const {
    return Mode() == ::GameMode::NoSpellArena || Mode() == ::GameMode::NoSpellArnea_AI;
}

// Gives None when the request carries no data for the dungeon. Any mode but the symbol dungeon
// falls through to the weekly data, so InitSymbolIcon and CheckAutoEquipSymbloAndSkill first test
// for the two dungeon modes before they use the answer.
EUtil::SkillDeckType UIFormation::DungeonSymbol() const {
    const auto* x = info && info->Extra ? info->Extra.get() : nullptr;
    if (!x) return EUtil::SkillDeckType::None;
    if (Mode() == ::GameMode::SymbolDungeon)
        return x->SymbolDungeonData ? static_cast<EUtil::SkillDeckType>(x->SymbolDungeonData->SymbolType)
                                    : EUtil::SkillDeckType::None;
    return x->WeeklyDungeonInfo ? static_cast<EUtil::SkillDeckType>(x->WeeklyDungeonInfo->AbleSymbol)
                                : EUtil::SkillDeckType::None;
}

// A null object is passed over, so the callers can hand in a reference to a part that was not
// built or is already destroyed without testing it first.
void UIFormation::SetShown(GameObject* go, bool show) const {
    if (go) go->SetActive(show);
}

// ---- wiring -------------------------------------------------------------------------------------

void UIFormation::WireReplies() {
    // Other players' decks in the arena records count by the same rule as the formation's enemies.
    qoDB::ArenaDeckPower::hook() = [](const qoDB::BattleUnitList& units, const qoDB::BattleSkillList& skills,
                                      bool bMode) { return FormationPower::OtherDeck(units, skills, bMode); };
    // A raid deck saved by a reply redraws the open formation.
    qoDB::GuildRaidServices::hooks().refreshOpenFormation = [] {
        // A reply can arrive after the screen was closed. The open test comes first, because the
        // instance is used below without a test of its own. Power is set last, after the deck and
        // its spells have been redrawn.
        if (!UIFormation::GetActive()) return;
        UIFormation* f = UIFormation::GetInst();
        f->SetCurrentDeck();
        f->SetCurrentDeckSkill(false);
        f->SetBattlePower();
    };
    auto& h = FormationReplyHooks::Get();
    h.openFormation = [] {
        const qoTables* t = State();
        if (!t || !t->RecentFormationInfo) return;
        // A shared pointer of its own keeps the request alive through the calls below, even if one
        // of them replaces the record in the tables. The field is covered before the screen opens,
        // and the screen is activated before its instance is asked for, so that there is an
        // instance to initialise.
        auto recent = t->RecentFormationInfo;
        CoverGuildWarFieldForFormation(recent->SlotMode, recent->SlotNumber);
        UIFormation::SetActive(true);
        if (UIFormation* f = UIFormation::GetInst()) f->Initialize(recent);
    };
    h.formationOpen = [] { return UIFormation::GetActive(); };
    h.closeFormation = [] { UIFormation::SetActive(false); };
    h.formationChangeSlot = [](const FormationReplyHooks::Deck& deck) {
        // The two true values mean that the accepted deck is redrawn and that the screen returns
        // to show mode. In a screen that can only edit, NextSetMakeTeam leaves the mode as it is.
        if (UIFormation* f = UIFormation::GetInst()) f->OnChangeSlot(deck, true, true);
    };
    h.formationSaveError = [] {
        if (UIFormation* f = UIFormation::GetInst()) f->RecvDeckSaveError();
    };
    h.formationRedraw = [](const FormationReplyHooks::Redraw& r) {
        if (!UIFormation::GetActive()) return;
        UIFormation* f = UIFormation::GetInst();
        // The reply says which parts it touched, and only those are redrawn, with power last
        // because it is added up from the deck. The follow-up action comes after all of them, so
        // an automatic equip or the battle's start meets a screen that is already up to date.
        if (r.deck) f->SetCurrentDeck();
        if (r.skill) f->SetCurrentDeckSkill(false);
        if (r.power) f->SetBattlePower();
        if (r.afterAction == static_cast<int32_t>(EUtil::AfterFormationAction::CheckAutoSkill))
            f->CheckAutoEquipSymbloAndSkill(EUtil::AfterFormationAction::None, true);
        else if (r.afterAction == static_cast<int32_t>(EUtil::AfterFormationAction::GameStart))
            f->OnBattleStartAfter();
    };
    h.formationStartRefused = [] {
        if (UIFormation* f = UIFormation::GetInst()) f->RecvStartRefused();
    };
    h.symbolSave = [](const FormationReplyHooks::Deck& deck, EUtil::SkillDeckType symbol) {
        FormationEntry::OnSymbolSave(deck, symbol);
    };
    h.slotDeckAfterAction = [](EUtil::BattleSlotMode mode, int32_t slot) {
        FormationEntry::OnSlotDeck_AfterAction(mode, slot);
    };
    h.deckSaved = &UIFormation::OnDeckSaved;
    h.deckSaveRefused = &UIFormation::OnDeckSaveRefused;
    // A unit's voice under the formation is its attack line, unless the unit detail is open over it.
    SoundManager::hooks().formationShown = [] { return UIFormation::GetActive() && !UIChInfoShowPopup::GetActive(); };
}

// ---- opening, set-up and closing ----------------------------------------------------------------

void UIFormation::OnStartAfter() {
    IsFullScreenPopup = true;
    isBattleStart = false;
    InitSymbolInfoTrigger();
    // The lobby's scene stops behind the board's models while the screen is open.
    SceneUI::SetLobbyBattlePause(true);
}

// Sets up the screen for a request, whether it has just been opened or is shown already. It may be
// called again on the same instance, so each step has to undo what another mode left behind and
// not count on a freshly built screen.
void UIFormation::Initialize(std::shared_ptr<qoDB::FormationInfo> request) {
    // A request without a deck is refused before anything is changed, so a screen that is already
    // open keeps its earlier request and its working copy.
    if (!request || !request->Slot) {
        Debug::LogError("UIFormation.Initialize: no request or no deck");
        return;
    }
    SocketHooks::LoadingPopup(false);
    info = std::move(request);
    // An empty record is put in when the request has none, because the test for a hard story stage
    // further down reads Extra without checking it.
    if (!info->Extra) info->Extra = std::make_shared<qoDB::ExtraBattleInfo>();
    // Edits are made on this copy, while info->Slot keeps the deck as it was accepted. Cancelling
    // and a failed save both return to it by copying it again, which would be impossible if the
    // two shared one object.
    currentSlot = info->Slot->Copy();
    _slotChange = false;
    isSlotChangeSkill = false;
    isStartPending = false;
    MaxUnitCount = 5;
    SetShown(obj_TeamName.get(), false);
    curseOfCainSetting = false;

    // The order matters. SetModeUI fills the spell list of a story's own team, which
    // SetCurrentDeckSkill draws, and SetSkillLimitData stores the spell count and the highest
    // symbol, which the symbol icons, the automatic equip and SetMakeTeam read later.
    SetModeUI();
    SetSkillLimitData();
    SetCurrentDeck();
    SetCurrentDeckSkill(false);
    SetGoods();
    ClearEnemy();
    SetEnemy();
    curseOfCainSetting = true;
    InitStageLabel(info->EnemyAiId);
    InitGameModeTexture(Mode());
    SetChListStat();
    SetStoryModeUI();
    InitSymbolIcon(currentSlot->Symbol, EnableSkillSelect());
    SetHottime();
    SetShown(btn_Resurrection.get(), Mode() == ::GameMode::DailyDungeon);

    // A hard stage is paid for with tickets, so its start button shows the price: a need of 2 is
    // written as "-2". The check for a startable deck comes first and overrides this choice.
    const bool hardStory = Mode() == ::GameMode::StoryPvE && !info->Extra->IsStoryPvENormalMode;
    if (!StartBtnOn()) {
        SetShown(Btn_Start.get(), false);
        SetShown(Btn_Start_Ticket.get(), false);
    } else if (hardStory) {
        SetShown(Btn_Start.get(), false);
        SetShown(Btn_Start_Ticket.get(), true);
        SetText(Btn_Start_Ticket_Count.get(), "-" + std::to_string(TicketNeed()));
    } else {
        SetShown(Btn_Start.get(), true);
        SetShown(Btn_Start_Ticket.get(), false);
    }
    SetShown(Btn_JoinRelationRoom.get(), Mode() == ::GameMode::RelationArena);
    SetShown(obj_FxActive.get(), Mode() != ::GameMode::AsyncPvpAttack);
    SetShown(obj_FxArenaActive.get(), Mode() == ::GameMode::AsyncPvpAttack);

    // Missing spells or a prescribed symbol are equipped, and saved at once, before the power is
    // worked out; the other way round the figure would leave out what was just added.
    CheckAutoEquipSymbloAndSkill(EUtil::AfterFormationAction::None, true);
    SetStarConditions();
    SetBattlePower();

    // The flag is set to the other mode first so that the switch always runs.
    const bool edit = OnlyEditMode();
    isMakeTeamClick = !edit;
    SetMakeTeam(edit, false);
    SetEnemySkillButton();
    SetShown(obj_FilterOpen.get(), Mode() == ::GameMode::None);
    SetGimmickUI();
    SetStorySkipUI();
    SetWorldRaidSkipUI();
    SetArenaMathingToggle();
    SetGuide();
    Tutorial::TutorialController::NextWaitSequence(Tutorial::WaitAction::UIFormationInit);
}

// Starts over with the same request. Edits that were not saved are lost, because the working copy
// is taken anew from info->Slot and the change marks are cleared. Without an earlier request,
// Initialize logs an error and does nothing.
void UIFormation::ReInitialize() {
    Initialize(info);
}

void UIFormation::SetModeUI() {
    if (!info) return;
    // The optional panels are hidden first, since the branches below return early and show only
    // what their own mode needs; what the previous mode opened would otherwise stay.
    SetShown(obj_BlessOfEve.get(), false);
    SetShown(obj_CurseOfCain.get(), false);
    SetShown(gWeeklyCondition.get(), false);
    const auto slotMode = info->Slot ? info->Slot->Mode : EUtil::BattleSlotMode::Common;
    SetShown(btn_GuildBattleDefenseTooltip.get(),
             slotMode == EUtil::BattleSlotMode::GuildBattle && info->Slot && info->Slot->Slot == 0);
    if (slotMode == EUtil::BattleSlotMode::WeeklyDungeon) {
        // The first weekly stage opens with its star conditions.
        if (info->Extra && info->Extra->WeeklyDungeonInfo && info->Extra->WeeklyDungeonInfo->Stage == 1)
            OnClick_ConditonBtn();
        return;
    }
    if (slotMode == EUtil::BattleSlotMode::GuildBattle) return;
    if (!IsSetCharacterStoryAiUnits()) {
        // Only the normal path gets here: weekly and guild battle decks have already returned, and
        // a story's own team goes on below. Both the deck's slot and the battle must belong to the
        // main story, as a main story deck can also be opened for no battle.
        if (slotMode == EUtil::BattleSlotMode::MainStory && Mode() == ::GameMode::StoryPvE) SetStoryRelief();
        return;
    }
    {
        SetShown(btn_MakeTeam.get(), false);
        isMakeTeamClick = false;
        CharStoryAiUserSkillList.clear();
        CharStoryAiUserSkillSlot.clear();
        // Since one side of the choice is empty, the result is a new value and not a reference
        // into the request. Binding it to a constant reference keeps that value alive to the end
        // of the block. An empty stage leads to no user, no spell set and thus two empty lists.
        const auto& stage = info->Extra ? info->Extra->CharacterStageData : std::nullopt;
        const auto user = stage && MonsterDataBase::HasInstance() ? MonsterDataBase::I().GetAIUnitData(stage->AiUserId)
                                                                  : std::nullopt;
        const auto set = user ? MonsterDataBase::I().GetAISkillSetData(user->SkillSetId) : std::nullopt;
        if (set) {
            // Empty places are skipped and the others keep their position: spells in places 1 and
            // 3 give two entries with Pos 1 and 3, not 1 and 2. The lists' indices are therefore
            // no slot numbers.
            for (int32_t seq = 1; seq <= kSkillSlots; ++seq) {
                const auto entry = MonsterDataBase::I().GetAISkillSetDataSeq(set->ID, seq);
                if (!entry || entry->Skill < 1) continue;
                auto slot = std::make_shared<qoDB::SkillPosSlot>();
                slot->Pos = seq;
                slot->SkillID = entry->Skill;
                // Both lists refer to the same slot object, one of them with level and grade
                // added. This entry has to be made before the next line moves the pointer away, or
                // it would hold an empty one.
                CharStoryAiUserSkillList.push_back(
                    std::make_shared<qoDB::SkillPosSlot_AddGradeInfo>(slot, 0, entry->SkillLevel, entry->SkillGrade));
                CharStoryAiUserSkillSlot.push_back(std::move(slot));
            }
        }
    }
}

// Gives the units to be drawn, without null entries, so SetCurrentDeck_Ch can use each one
// unchecked. For the player's deck these are the very objects of currentSlot, and writing to them
// would change the working copy; for a story's own team they are made anew on each call.
std::vector<std::shared_ptr<qoDB::UnitPosSlot>> UIFormation::ShownDeckUnits() const {
    std::vector<std::shared_ptr<qoDB::UnitPosSlot>> out;
    if (IsSetCharacterStoryAiUnits()) {
        // The story's own team: its AI user's line-up, whatever the saved deck holds.
        const auto& stage = info && info->Extra ? info->Extra->CharacterStageData : std::nullopt;
        if (!stage || !MonsterDataBase::HasInstance()) return out;
        for (const auto& unit : MonsterDataBase::I().GetAiUserUnitSlotInfos(stage->AiUserId)) {
            if (!unit) continue;
            auto slot = std::make_shared<qoDB::UnitPosSlot>();
            slot->Pos = unit->Pos;
            slot->UnitID = unit->ID;
            out.push_back(std::move(slot));
        }
        return out;
    }
    if (currentSlot)
        for (const auto& u : currentSlot->Units)
            if (u) out.push_back(u);
    return out;
}

// Reads how far the player's spells and symbols are open and shows the lock or the slots
// accordingly. Zero stands for not open in both fields. Everything that depends on the limits has
// to run after this, or it would work with those of the previous opening.
void UIFormation::SetSkillLimitData() {
    _skillMaxCount = FormationLinks::LastContentOpenParam(EUtil::UserContents::SpellCount).value_or(0);
    _symbolMaxId = FormationLinks::LastContentOpenParam(EUtil::UserContents::Symbol).value_or(0);
    // The lock has two causes, and the arena's rule takes precedence over a missing unlock when
    // the reason is chosen. With no spell slots open, a weekly dungeon shows the single line,
    // while a story stage shows the title and the info.
    const bool lock = _skillMaxCount == 0 || IsSpellLess();
    SetShown(obj_SkillLock.get(), lock);
    if (lock) {
        SetShown(obj_SkillLockNoSpellArenaCondition.get(), IsSpellLess());
        SetShown(obj_SkillLockContentOpen.get(), !IsSpellLess());
        if (!IsSpellLess()) {
            const bool dungeon = Mode() == ::GameMode::SymbolDungeon || Mode() == ::GameMode::WeeklyDungeon;
            SetShown(label_SkillLockTitle.get(), !dungeon);
            SetShown(label_SkillLockInfo.get(), !dungeon);
            SetShown(label_SkillLockInfo2.get(), dungeon);
        }
    }
    // The tower's ten unit slots run down the whole left edge: its spell row starts right of them,
    // above the team buttons. Other modes keep the row under the slots, also on a screen the tower
    // opened before.
    if (grid_SkillSlot)
        grid_SkillSlot->transform()->set_localPosition(
            Vector3(Mode() == ::GameMode::InfinityTower ? -320.0f : -560.0f, -200, 0));
    // There the spell row reaches under the team buttons' row: import, export and the condition
    // button go down beside the team button, clear of the spells.
    const bool tower = Mode() == ::GameMode::InfinityTower;
    if (btn_LoadTeam) btn_LoadTeam->transform()->set_localPosition(tower ? Vector3(-280, -330, 0) : Vector3(-290, -260, 0));
    if (btn_ExportTeam) btn_ExportTeam->transform()->set_localPosition(tower ? Vector3(-140, -330, 0) : Vector3(-150, -260, 0));
    if (engine::Transform* alarm = transform()->Find("btn_AutoAlarm"))
        alarm->set_localPosition(tower ? Vector3(300, -330, 0) : Vector3(150, -260, 0));
    // The slots follow the spell count, while the list of spells follows the symbols. With a
    // symbol open but no spell slot yet, the list's grid is on and the slots are hidden behind the
    // lock's reason.
    SetShown(grid_SkillSlot.get(), !lock);
    SetShown(grid_Skill.get(), _symbolMaxId != 0);
}

// Ends in one of three states: nothing shown for a fixed team, an arena without spells or no open
// symbol; the row of toggles when the symbol may be chosen; or a single icon when it may not.
// SetMakeTeam passes the edit mode as the second argument, so the same deck changes from icon to
// toggles on editing.
void UIFormation::InitSymbolIcon(EUtil::SkillDeckType symbol, bool enableSkillSelect) {
    GameObject* set = toggleSet_Symbol.get();
    if (!set) return;
    if (IsSetCharacterStoryAiUnits() || IsSpellLess()) SetShown(trigger_MySymbolInfo.get(), false);
    if (IsSetCharacterStoryAiUnits() || IsSpellLess() || _symbolMaxId == 0) {
        SetShown(set, false);
        SetShown(obj_SymbolDungeon.get(), false);
        return;
    }
    // This is the number of open symbols: a highest id of 1000003 gives 3, so the toggles 0 to 2
    // are free and 3 and 4 show their lock. The index below is counted from 0, hence the base one
    // higher: symbol 1000003 is index 2. A symbol outside the five ids matches no toggle and
    // leaves all of them unmarked.
    const int32_t open = _symbolMaxId - 1000000;
    int32_t index = static_cast<int32_t>(symbol) - 1000001;
    for (int32_t i = 0; i < set->transform()->childCount(); ++i) {
        GameObject* toggle = set->transform()->GetChild(i)->gameObject();
        if (auto* lock = toggle->transform()->Find("Lock")) lock->gameObject()->SetActive(i >= open);
        if (auto* on = toggle->transform()->Find("On")) on->gameObject()->SetActive(i == index);
    }
    if (enableSkillSelect) {
        SetShown(set, true);
        SetShown(obj_SymbolDungeon.get(), false);
        return;
    }
    // In the dungeons the prescribed symbol is shown and not the deck's own, since the two can
    // differ until CheckAutoEquipSymbloAndSkill has changed the deck.
    if (Mode() == ::GameMode::SymbolDungeon || Mode() == ::GameMode::WeeklyDungeon)
        index = static_cast<int32_t>(DungeonSymbol()) - 1000001;
    SetShown(set, false);
    // The tower's panel stands on the top line beside the symbol's "i", clear of it and of the
    // screen's edge.
    if (obj_SymbolDungeon)
        obj_SymbolDungeon->transform()->set_localPosition(Mode() == ::GameMode::InfinityTower
                                                              ? engine::Vector3(-540, 335, 0)
                                                              : engine::Vector3(-600, 340, 0));
    SetShown(obj_SymbolDungeon.get(), true);
    // Exactly the icon of the chosen index stays visible. An index below 0 or above 4, such as a
    // dungeon without symbol data gives, hides all five.
    for (size_t i = 0; i < obj_SymbolDungeonIcons.size(); ++i)
        SetShown(obj_SymbolDungeonIcons[i].get(), static_cast<int32_t>(i) == index);
}

// Fills the currencies and decides which ticket display the mode gets: a counter with a buy
// button, the guild war's plain amount, or none. It also stores the ids and the message key in the
// screen's fields, where they keep the last ticket mode's values if the new mode has none;
// isTicketMode tells whether they apply.
void UIFormation::SetGoods() {
    const qoTables* t = State();
    if (t && t->Userinfo) {
        SetText(uGold.get(), CFunc::T(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold), true));
        SetText(uGem.get(), CFunc::T(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem), true));
    }
    // Only the guild battle's branch shows these two again, so they are hidden for all modes first
    // and the other branches need not mention them.
    SetShown(obj_NoChargeGoods.get(), false);
    SetShown(btn_GuildwarTicketInfo.get(), false);
    isTicketMode = false;
    TicketItem kind = TicketItem::StoryPVE;
    switch (Mode()) {
        case ::GameMode::StoryPvE:
            isTicketMode = true;
            ticketId = 8000105;
            chargeTicketId = 8000005;
            notEnoughKey = "Txt_Adventure_Ticket_Not_Enough";
            break;
        case ::GameMode::WeeklyDungeon:
            isTicketMode = true;
            kind = TicketItem::WeeklyDungeon;
            ticketId = 8000101;
            chargeTicketId = 8000001;
            notEnoughKey = "Txt_Weekly_Dungeon_Enter_Error_Ticket";
            break;
        case ::GameMode::AsyncPvpAttack:
        // The arena's attack and defence share one ticket, so the counter also stands on the
        // defence deck, although StartBtnOn gives that deck no start button.
        case ::GameMode::AsyncPvpDefence:
            isTicketMode = true;
            kind = TicketItem::AsyncPvp;
            ticketId = 8000102;
            chargeTicketId = 8000002;
            notEnoughKey = "Txt_Colosseum_Ticket_Not_Enough";
            break;
        default:
            break;
    }
    if (isTicketMode) {
        SetShown(obj_PlayCnt.get(), true);
        SetShown(obj_ChargeTicket.get(), true);
        if (UIGoodsComponent* goods = com_UIGoods.get())
            goods->Init(ticketId, chargeTicketId, kind, true);
    } else if (Mode() == ::GameMode::CharacterPve) {
        // left as the template has it
    } else if (Mode() == ::GameMode::GuildBattle) {
        // The guild war's tickets have no charge version here, so the amount is written as a plain
        // figure beside its icon and the counter with the buy button is put away.
        SetShown(obj_PlayCnt.get(), false);
        SetShown(obj_ChargeTicket.get(), false);
        SetShown(obj_NoChargeGoods.get(), true);
        if (t) SetText(label_NoChargeGoods.get(), CFunc::T(t->GetUserTicketAmount(8000111), true));
        if (engine::ui::UISprite* icon = spr_NoChargeGoods.get())
            icon->set_spriteName(UnitFormulas::GetItemSprite(EUtil::ItemType::Ticket, 8000111));
        SetShown(btn_GuildwarTicketInfo.get(), true);
    } else {
        SetShown(obj_PlayCnt.get(), false);
        SetShown(obj_ChargeTicket.get(), false);
    }
}

// Adds up the working copy, so the figure follows edits that are not saved yet. Units and spells
// whose record is not found are left out of the sum without a message.
int32_t UIFormation::GetMyBattlePower() const {
    if (!currentSlot) return 0;
    // The fair arena lends its own units and spells: their power, not that of the player's own.
    std::vector<std::shared_ptr<qoDB::Unitinfo>> units;
    for (const auto& u : currentSlot->Units)
        if (u)
            if (auto record = FindUnitRecord(u->UnitID)) units.push_back(std::move(record));
    // The daily dungeon's units fight on with the health its earlier stages left them.
    const auto& daily = info && info->Extra ? info->Extra->DailyDungeonInfo : nullptr;
    // The list is a local copy, so the address handed over below stays valid for the whole call.
    // Without a daily dungeon the copy is empty and a null pointer is passed in its place, which
    // keeps "no such dungeon" apart from "a dungeon without unit states".
    const std::vector<std::shared_ptr<qoDB::DailyUnitInfo>> states = daily ? daily->UserUnits
                                                                          : std::vector<std::shared_ptr<qoDB::DailyUnitInfo>>{};
    int32_t power = UnitStat::GetBattlePowerPointUnit(units, false, !IsFair(), qoDB::GameModeRules::IsBMode(Mode()), 0,
                                                      daily ? &states : nullptr);
    if (Mode() == ::GameMode::NoSpellArena) return power;
    std::vector<std::shared_ptr<qoDB::Skill>> skills;
    for (const auto& s : currentSlot->Skills)
        if (s)
            if (auto record = FindSkillRecord(s->SkillID)) skills.push_back(std::move(record));
    // A sum beyond the 32-bit range wraps round to negative values here; with the plain operator a
    // signed overflow would be undefined behaviour in C++.
    return base::WrapAdd(power, UnitStat::GetBattlePowerPointSkills(skills));
}

void UIFormation::SetBattlePower() {
    const ::GameMode m = Mode();
    const bool mineHidden = IsSetCharacterStoryAiUnits();
    // The enemy's power is kept back against other players, in both raids, in the arena attack and
    // for a story's own team. It is still computed below, but neither the text nor the colour lets
    // it out: with the enemy hidden the own figure stays white.
    const bool enemyHidden = m == ::GameMode::AsyncPvpAttack || m == ::GameMode::GuildRaid ||
                             m == ::GameMode::WorldRaid || mineHidden || CFunc::IsPvp(m);
    const int32_t mine = mineHidden ? 0 : GetMyBattlePower();
    const int32_t enemy = GetEnemyBattlePower();
    SetText(label_MyBattlePower.get(), mineHidden ? "???" : CFunc::T(mine, false));
    SetText(label_EnemyBattlePower.get(), enemyHidden ? "???" : CFunc::T(enemy, false));
    auto* label = label_MyBattlePower.get() ? label_MyBattlePower->GetComponent<engine::ui::UILabel>() : nullptr;
    // Both figures are already written at this point, so a missing label costs only the colour.
    if (!label) return;
    // Red well below the enemy, green well above; the gaps are percentages of the enemy's power.
    engine::Color colour = engine::Color::white();
    if (!enemyHidden) {
        const auto& config = ConfigDataBase::I();
        // The configured gap is added to 100 per cent: with a gap of -10 and an enemy of 5000 the
        // lower limit is 90 * 5000 / 100 = 4500, and with a gap of 10 the upper one is 5500.
        // Exactly 4500 or 5500 is still white, as both comparisons are strict.
        const float low = (config.GetConfigData("GAP_POWER_UNDER") + 100.0f) * static_cast<float>(enemy) / 100.0f;
        const float high = (config.GetConfigData("GAP_POWER_OVER") + 100.0f) * static_cast<float>(enemy) / 100.0f;
        const float p = static_cast<float>(mine);
        if (p < low) colour = engine::Color::red();
        else if (p > high) colour = engine::Color::green();
    }
    label->set_color(colour);
}

bool UIFormation::EscapeCloseEvent() {
    // True lets the caller close the screen; false means that it stays or is closed by another
    // path. The first press in edit mode, or with unsaved changes, only cancels the edit. In a
    // screen that can only edit, the cancel closes it itself, and false keeps the caller from
    // closing it twice.
    if ((isMakeTeamClick && !OnlyEditMode()) || _slotChange) {
        OnClick_CancelSaveTeam();
        return false;
    }
    // The daily dungeon hid its models behind the formation.
    if (Mode() == ::GameMode::DailyDungeon && BattleContentHooks::IsOpen("UIDailyDungeon"))
        BattleContentHooks::Screen("UIDailyDungeon.SetEnableDailyComObj");
    // The world map comes back only if the formation was opened from it. A normal stage opens the
    // map straight away and goes on to close, whereas a hard stage has to ask the server first.
    if (Mode() == ::GameMode::StoryPvE && isOpenWorldMap && info && info->Extra) {
        const int32_t stage = info->Extra->StroyPvEId;
        if (!info->Extra->IsStoryPvENormalMode) {
            // The hard map needs the kingdom's record: its reply closes this screen and opens it.
            isOpenWorldMap = false;
            const auto hard = StoryDataBase::GetHardStoryPvE(stage);
            SocketManager* socket = Managers::CurrentSocket();
            // With the request under way the screen remains open until the reply arrives. The flag
            // was lowered above, so a second press during the wait closes the screen and does not
            // send the request again. Without a stage record or a socket no reply would come, so
            // the screen closes at once.
            if (hard && socket) {
                BattleContent::SendHardBattleInfo(*socket, hard->kingdom, stage);
                return false;
            }
            FormationLog("UIFormation: no hard stage " + std::to_string(stage) + " or no socket; closed");
            return true;
        }
        ShowUIWorldMapFor(stage);
    }
    if (Mode() == ::GameMode::GuildBattle) UncoverGuildWarFieldAfterFormation();
    return true;
}

void UIFormation::SetCloseBtn() {
    // A story's own team skips the close event altogether, because there is no edit to cancel. For
    // all others the event decides, and false leaves the screen open.
    if (!IsSetCharacterStoryAiUnits() && !EscapeCloseEvent()) return;
    SetActive(false);
}

void UIFormation::OnDisableAfter() {
    // A scene change destroying the screen leaves the lobby and the bundles to the change.
    if (!gameObject()->scene().isLoaded()) return;
    // The lobby's skirmish stood still behind the screen; it starts over with the saved deck.
    if (LobbyManager* lobby = CFunc::Scene.LobbyMgr.get()) lobby->ResetLobbyBattle();
    RegisterBeforeUIContentsGo();
    chSlots.clear();
    skillSlots.clear();
    SortList.clear();
    SortBaseList.clear();
    SkillItems.clear();
    SortSkills.clear();
    SortSkillBaseList.clear();
    mobUnitInfos.clear();
    CFunc::UnLoadBundle("lobby_uiformation");
}

// ---- show and edit modes ------------------------------------------------------------------------

void UIFormation::SetMakeTeam(bool isMakeTeam, bool play) {
    // A call for the mode already set does nothing, so a caller that needs all the parts set again
    // has to turn the flag round beforehand, as Initialize does.
    if (isMakeTeamClick == isMakeTeam) return;
    isMakeTeamClick = isMakeTeam;
    // With a fixed team the lists, the filter and the panels are left as they are, since none of
    // them can be used; the buttons further down are still set, so that neither the team button
    // nor import and export are offered.
    const bool fixed = IsSetCharacterStoryAiUnits();
    const bool spellLess = IsSpellLess();
    if (!fixed) {
        // The world raid's panel stands over the lists' place: it makes way in edit mode, and the
        // switch is not animated.
        if (Mode() == ::GameMode::WorldRaid) {
            SetShown(obj_WorldRaid.get(), !isMakeTeam);
            play = false;
        }
        SetShown(com_StoryMode.get(), !isMakeTeam);
        SetShown(obj_ListSkill.get(), isMakeTeam && !spellLess);
        SetShown(obj_ListUnit.get(), isMakeTeam);
        // The filter sorts the unit list: it stands with the list, not over the stage panel.
        if (UIOneTotalToggle* filter = totaltoggle_Unit.get()) SetShown(filter->gameObject(), isMakeTeam);
        const bool dungeon = Mode() == ::GameMode::WeeklyDungeon || Mode() == ::GameMode::SymbolDungeon;
        // The lock over the spell list appears only in edit mode and only while no symbol is open.
        // The dungeons are left out, since they bring their own symbol and have their own line in
        // SetSkillLimitData.
        SetShown(obj_SkillLock2.get(), _symbolMaxId == 0 && isMakeTeam && !dungeon);
        if (GameObject* reason = obj_SkillLock2_NoSpellArenaCondition.get(); reason && spellLess) {
            if (auto* label = reason->GetComponentInChildren<engine::ui::UILabel>(true))
                label->set_text(qoLocalization::Get("Txt_NoSpellArena_Desc"));
            SetShown(reason, isMakeTeam);
        }
    }
    // The dungeons keep the icon that Initialize has set, for their symbol does not change with
    // the mode. Elsewhere the edit mode turns the single icon into the toggles and back.
    if (Mode() != ::GameMode::WeeklyDungeon && Mode() != ::GameMode::SymbolDungeon && currentSlot) {
        SetShown(trigger_MySymbolInfo.get(), !isMakeTeam && !fixed && !spellLess);
        InitSymbolIcon(currentSlot->Symbol, isMakeTeam);
    }
    // The spell slots are edited as the player's own: the enemy's are put away.
    if (isMakeTeam && enemySkillShow) OnClick_EnemySkillShow();
    SetOnMyTeamEmptyZone(isMakeTeam);
    SetShown(obj_BtnAutoEquip.get(), isMakeTeam);
    SetShown(btn_MakeTeam.get(), !isMakeTeam && !fixed);
    // Saved teams come and go in show mode, where the deck is not fixed and may be any team.
    const bool teams = !isMakeTeam && !fixed && ContentLocks::IsContentOpen(EUtil::UserContents::MakeTeamSave) &&
                       Mode() != ::GameMode::WorldRaid && !IsFair();
    SetShown(btn_LoadTeam.get(), teams);
    SetShown(btn_ExportTeam.get(), teams);
    // Runs after InitSymbolIcon, and passes the new mode on to the cards: they can be dragged
    // while editing and stand still otherwise.
    OnEdit(isMakeTeam);
    SetShown(objs_EditMode.get(), isMakeTeam);
    SetShown(objs_ShowMode.get(), !isMakeTeam);
    // A friendly room has no story to tell; its panel makes way for the lists in edit mode.
    if (Mode() == ::GameMode::RelationArena) {
        SetShown(obj_RelationArena.get(), !isMakeTeam);
        // The story's information lies inside the stage panel, which was shown again above for
        // show mode, so it has to be hidden on its own here.
        if (auto* panel = com_StoryMode.get() ? com_StoryMode->GetComponent<StorymodeFormationComponent>() : nullptr)
            SetShown(panel->obj_StoryInfo.get(), false);
    }
    // The animation starts only after the rows have been switched, so the row that is to move is
    // already active.
    if (play) StartCoroutine(WaitFrameButtonAni(isMakeTeam));
}

engine::Routine UIFormation::WaitFrameButtonAni(bool isMakeTeam) {
    // This is a copy held by the coroutine, so the loop after the wait does not depend on the
    // member lists staying unchanged. The entries are references that are tested again after the
    // wait, because a row can be destroyed in that frame.
    const auto anims = isMakeTeam ? anims_EditMode : anims_ShowMode;
    for (const auto& ref : anims) {
        engine::ui::TweenPosition* ani = ref.get();
        if (!ani) continue;
        engine::Transform* t = ani->transform();
        Vector3 at = t->localPosition();
        const std::string& name = ani->gameObject()->name();
        // A button row starts at its own x and the common start height; a "MoveAni" row starts at
        // the common x and its own height. The start is written both to the transform and to the
        // tween, so the row is already in place for the frame that passes before the tween runs.
        if (name == "BtnAni") at = Vector3(at.x, btnAniStartPosY, 0);
        else if (name == "MoveAni") at = Vector3(moveAniStartPosX, at.y, 0);
        else continue;
        t->set_localPosition(at);
        ani->from = at;
    }
    // The frame's end is awaited so that the row, just switched on, is laid out once at its start.
    // Then the tween is put back to its beginning, since it may have finished an earlier run, and
    // played forwards.
    co_await engine::WaitForEndOfFrame{};
    for (const auto& ref : anims)
        if (engine::ui::TweenPosition* ani = ref.get()) {
            ani->ResetToBeginning();
            ani->PlayForward();
        }
}

// Returns to show mode after a save, with the animation. A screen that can only edit has no show
// mode and stays as it is; closing it is up to the save's own action.
void UIFormation::NextSetMakeTeam() {
    if (!OnlyEditMode()) SetMakeTeam(false, true);
}

void UIFormation::OnEdit(bool active) {
    _isEdit = false;
    // The cards are reached through references that turn empty when a card is destroyed, so an
    // entry left from an earlier deck is skipped.
    for (auto& ref : myFieldDeck)
        if (auto* card = ref.get() ? ref->GetComponent<FormationDeckCard>() : nullptr)
            card->SetDragEnabled(active);
    // Spells can be moved only in edit mode and only if EnableChangeSkill allows it as well, while
    // the units need the edit mode alone.
    for (UIListItem_Slot* slot : skillSlots)
        for (FormationDeckCard* card : slot->Cards()) card->SetDragEnabled(active && EnableChangeSkill());
    // The shown symbol toggles close up from the right end, so a locked-out one leaves no gap.
    if (GameObject* set = toggleSet_Symbol.get()) {
        // Places are used up only by toggles that are shown. With toggle 3 hidden, toggle 4 takes
        // Pos_0 at 240, toggle 2 takes Pos_1 at 180, and toggles 1 and 0 follow at 120 and 60. The
        // loop also ends when the places run out, so more toggles than places do no harm.
        size_t next = 0;
        for (int32_t i = set->transform()->childCount() - 1; i >= 0 && next < toggleSetSymbolPos.size(); --i) {
            GameObject* toggle = set->transform()->GetChild(i)->gameObject();
            if (!toggle->activeSelf()) continue;
            if (GameObject* at = toggleSetSymbolPos[next++].get())
                toggle->transform()->set_localPosition(at->transform()->localPosition());
        }
    }
}

void UIFormation::OnClick_MakeTeam() {
    SetMakeTeam(true, true);
}

void UIFormation::OnClick_CancelSaveTeam() {
    // In a screen that can only edit, cancelling means closing, and the unsaved copy goes with it;
    // nothing is sent.
    if (OnlyEditMode()) {
        SetActive(false);
        return;
    }
    if (_slotChange || isSlotChangeSkill) {
        // The accepted deck replaces the working copy, and units, spells and power are drawn again
        // from it. Neither info nor its deck can be null here, because OnlyEditMode answers true
        // without them and the method has returned by then. The return to show mode is not
        // animated in this case.
        currentSlot = info->Slot->Copy();
        SetCurrentDeck();
        SetCurrentDeckSkill(false);
        _slotChange = false;
        isSlotChangeSkill = false;
        SocketHooks::LoadingPopup(false);
        SetBattlePower();
        SetMakeTeam(false, false);
    } else {
        SetMakeTeam(false, true);
    }
    SetBattlePower();
}

void UIFormation::OnClick_SaveTeam() {
    if (!currentSlot) return;
    // A deck without units is refused here with a notice. SendDeckSave would drop it too, but
    // without telling the player.
    if (currentSlot->Units.empty()) {
        SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE,
                                 qoLocalization::Get("Err_Popup_Cha_1Under"),
                                 EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        return;
    }
    // The unit last placed speaks its line, without a balloon, through the lobby HUD's character.
    if (changeUnitId != 0)
        if (UIHud_Lobby* hud = UIHud_Lobby::Get())
            if (CharClick* click = hud->c_Click.get()) {
                click->UnitID = changeUnitId;
                click->nonBallonClick();
            }
    // A common team (edited from the list of teams) closes the screen once saved.
    const auto action =
        OnlyEditMode() ? EUtil::SaveDeckAfterAction::UIFormationOff : EUtil::SaveDeckAfterAction::UIFormationUpdate;
    // The check has to stand first: it runs even when _slotChange is set, fills in a missing
    // symbol or spells, and may set _slotChange itself. It is told not to send, because the save
    // right after it carries its changes along with the player's.
    if (CheckAutoEquipSymbloAndSkill(EUtil::AfterFormationAction::None, false) || _slotChange) {
        SendDeckSave(action);
        return;
    }
    // Nothing changed: closed in only-edit mode, else back to the show mode.
    if (OnlyEditMode()) {
        // With nothing changed this sends no request: SendDeckSave finds _slotChange false and,
        // for the action UIFormationOff, only closes the screen.
        SendDeckSave(action);
        return;
    }
    NextSetMakeTeam();
}

void UIFormation::OnChangeSlot(const std::shared_ptr<qoDB::UserDeckSlot>& slot, bool isSetMakeTeam,
                               bool update) {
    if (!slot || !info) return;
    // The deck from the reply becomes the accepted one, as a copy, so later changes to the reply's
    // object do not reach the screen. With update false the working copy and the cards stay as
    // they are, and only the deck to return to on a cancel is replaced.
    info->Slot = slot->Copy();
    if (update) {
        currentSlot = info->Slot->Copy();
        SetCurrentDeck();
        SetCurrentDeckSkill(false);
    }
    SetBattlePower();
    if (isSetMakeTeam) NextSetMakeTeam();
}

// Unlike a cancel, this keeps the screen in its present mode, so a player whose save failed while
// editing can go on from the restored deck.
void UIFormation::RecvDeckSaveError() {
    if (!info || !info->Slot) return;
    // The cache and info.Slot still hold the server's deck: the working copy goes back to it.
    currentSlot = info->Slot->Copy();
    _slotChange = false;
    isSlotChangeSkill = false;
    SetCurrentDeck();
    SetCurrentDeckSkill(false);
    SocketHooks::LoadingPopup(false);
    SetBattlePower();
}

// ---- deck display ---------------------------------------------------------------------------------

void UIFormation::SetCurrentDeck() {
    // The template's name is looked up once and kept; an empty name means that it has not been
    // resolved yet. The slots come next, since SetCurrentDeck_Ch finds each unit's place among
    // them.
    if (listItem_Ch.empty()) listItem_Ch = UIFrameworkHooks::ResolveTemplate("listitem", "ListItem_Ch_S_SS");
    InitSlots();
    // Units and list: UIFormation_Units.cpp.
    SetCurrentDeck_Ch();
    SetSortList();
    if (!IsSetCharacterStoryAiUnits()) MoveItem();
    if (UICenterOnChildEx* center = centerOnChildEx.get()) {
        // The callback is kept by the centring component, so it holds a reference that can turn
        // empty and not the plain pointer; a callback that comes after the screen is destroyed
        // then does nothing.
        engine::Ref<UIFormation> self(this);
        center->onCenter = [self](GameObject* card) {
            if (UIFormation* f = self.get()) f->OnCenterObj(FormationDeckCard::Of(card));
        };
    }
    SetChListStat();
    isSlotChange = false;
    isEquip = false;
    SocketHooks::LoadingPopup(false);
    // The cards on the board have just been made anew and know nothing of the current mode, so the
    // drag setting is applied to them again here.
    OnEdit(isMakeTeamClick);
}

void UIFormation::SetDeck_Ch() {
    // The unit placed last is noted before the redraw, so the list that is rebuilt there can bring
    // its card to the centre. Zero means that no unit was placed, and then the earlier target
    // stays.
    if (changeUnitId != 0) moveCenterOnUnitId = changeUnitId;
    SetCurrentDeck();
    SetBattlePower();
}

void UIFormation::SetCurrentDeck_Ch() {
    for (UIListItem_Slot* slot : chSlots) {
        // The old cards are destroyed at once and not at the end of the frame, since new ones are
        // put into the same slots below and both would otherwise stand there together for the rest
        // of it. The slot's id and item are cleared with them, so that a position without a unit
        // in the new deck reads as empty.
        for (FormationDeckCard* c : slot->Cards()) engine::Object::DestroyImmediate(c->Body());
        slot->equipID = 0;
        slot->equipItem = nullptr;
    }
    myFieldDeck.clear();
    TempUnits.clear();
    TempUnitsModAp = TempUnitsModHp = 1.0f;
    if (!currentSlot) return;
    // The story's own team is drawn from its line-up's records, not the player's units, with its
    // AI user's modifiers and equipment set.
    std::vector<std::shared_ptr<qoDB::UnitSlotInfo>> fixedTeam;
    // Both stay empty for the player's own deck. The loop below then finds no member for a unit
    // and takes the path for owned units, with the modifiers left at 1.
    std::optional<AIMonsterData> aiUser;
    if (IsSetCharacterStoryAiUnits() && MonsterDataBase::HasInstance())
        if (const auto& stage = info && info->Extra ? info->Extra->CharacterStageData : std::nullopt) {
            aiUser = MonsterDataBase::I().GetAIUnitData(stage->AiUserId);
            fixedTeam = MonsterDataBase::I().GetAiUserUnitSlotInfos(stage->AiUserId);
        }
    if (aiUser) {
        TempUnitsModAp = aiUser->modAp;
        TempUnitsModHp = aiUser->modHp;
    }
    for (const auto& u : ShownDeckUnits()) {
        // A unit whose position does not exist on the board is reported and left out, and the rest
        // of the team is still drawn. The deck itself keeps the unit.
        UIListItem_Slot* slot = GetSlot(u->Pos);
        if (!slot) {
            Debug::LogError("UIFormation: deck unit " + std::to_string(u->UnitID) + " at no board position " +
                            std::to_string(u->Pos));
            continue;
        }
        // The slots were emptied above, so this matters only when two units claim the same
        // position: the later one in the list takes the slot and the earlier card goes.
        for (FormationDeckCard* c : slot->Cards()) engine::Object::DestroyImmediate(c->Body());
        std::shared_ptr<qoDB::Unitinfo> record;
        for (const auto& member : fixedTeam)
            if (member && member->ID == u->UnitID) {
                // The player need not own this unit, so a record is made up from the line-up's
                // values, with its id used both as ObjectID and as UnitID. TempUnits keeps the
                // record, so that it can still be found once the board is drawn.
                record = std::make_shared<qoDB::Unitinfo>();
                record->ObjectID = record->UnitID = member->ID;
                record->Pos = member->Pos;
                record->Level = member->Level;
                record->Grade = member->Grade;
                record->IsSync = member->IsSync;
                record->syncLevel = member->syncLevel;
                record->IsMonster = true;
                record->IsHave = true;
                if (aiUser) MonsterEquipment(*aiUser, *record);
                TempUnits.push_back(record);
                break;
            }
        // With a record from the line-up, the card is drawn from it and from the AI user's
        // modifiers; without one, only the unit's id is passed and no record.
        UIListItem_Ch_S* card = record ? MakeUnitCard(slot->gameObject(), u->UnitID, true, record, false, false,
                                                      TempUnitsModAp, TempUnitsModHp)
                                       : MakeUnitCard(slot->gameObject(), u->UnitID, true, nullptr, true);
        if (!card) continue;
        card->equipSlot = slot->slotIndex;
        slot->equipID = u->UnitID;
        slot->equipItem = card->Body();
        myFieldDeck.emplace_back(card->Body());
    }
    ChItemBtn_Reset();
}

void UIFormation::InitSlots() {
    GameObject* grid = grid_ChSlot.get();
    // The slots are made once for each grid. Redrawing a deck only exchanges the cards in them, so
    // a second call leaves both the slots and their order alone.
    if (!grid || grid->transform()->childCount() > 0) return;
    chSlots.clear();
    // The grid has two cells to a line, so the two halves of the board are made in turn: with a
    // length of 5 the order is 1, 6, 2, 7 and so on, and each line holds position i beside i + 5.
    // Filled in plain order, the lines would pair 1 with 2.
    for (int32_t i = 1; i <= kBoardLength; ++i)
        for (int32_t index : {i, i + kBoardLength}) InitSlot(UIListItem_Slot::kUnitSlotTemplate, index);
    if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
}

void UIFormation::InitSlot(std::string_view slotTemplate, int32_t index) {
    GameObject* grid = grid_ChSlot.get();
    GameObject* go = grid ? engine::Object::Instantiate(slotTemplate, grid->transform()) : nullptr;
    if (!go) return;
    go->SetActive(true);
    // The number is written with at least two digits, as in Slot_Ch_01 and Slot_Ch_10, which keeps
    // the names in the right order when they are sorted as text.
    go->set_name(base::CsFormat::Format("Slot_Ch_{0:00}", index));
    auto* slot = go->GetComponent<UIListItem_Slot>();
    if (!slot) return;
    slot->slotIndex = index;
    chSlots.push_back(slot);
    if (auto* button = go->GetComponent<engine::ui::UIButton>()) {
        // The handlers that came with the template are removed first, so a click on the slot runs
        // the screen's handler alone.
        button->onClick.clear();
        FormationDeckCard::OnClick(go, this, [this] { ListItemSlot_OnClick(); });
    }
}

void UIFormation::SetCurrentDeckSkill(bool isChange) {
    (void)isChange;
    // This arena draws neither slots nor spell list, and SetMakeTeam keeps the list hidden there.
    // The change marks for spells are left as they were, too.
    if (Mode() == ::GameMode::NoSpellArena) return;
    if (listItem_Skill.empty())
        listItem_Skill = UIFrameworkHooks::ResolveTemplate("listitem", "ListItem_SkillCard_Lobby");
    SlotSettingSkill();
    // The slots are copied because FillSkillSlots runs as a coroutine: the deck can be edited or
    // replaced before it has finished, and it has to go on with the spells as they were at this
    // moment.
    std::vector<std::shared_ptr<qoDB::SkillPosSlot>> slots;
    if (IsSetCharacterStoryAiUnits()) {
        for (const auto& s : CharStoryAiUserSkillSlot) slots.push_back(std::make_shared<qoDB::SkillPosSlot>(*s));
    } else if (currentSlot) {
        for (const auto& s : currentSlot->Skills)
            if (s) slots.push_back(std::make_shared<qoDB::SkillPosSlot>(*s));
    }
    SetCurrentDeck_Skill(std::move(slots), true);
    // A story's own team has no list to choose from, so only its slots are filled; the list and
    // its centring belong to the player's own spells.
    if (!IsSetCharacterStoryAiUnits()) {
        SetSortListSkill();
        MoveItemSkill();
        if (UICenterOnChildEx* center = centerOnChildExSkill.get()) {
            engine::Ref<UIFormation> self(this);
            center->onCenter = [self](GameObject* card) {
                if (UIFormation* f = self.get(); f && card) f->OnCenterObjSkill(card);
            };
        }
    }
    isSlotChangeSkill = false;
    isEquipSkill = false;
    SocketHooks::LoadingPopup(false);
}

void UIFormation::SetCurrentDeck_Skill(std::vector<std::shared_ptr<qoDB::SkillPosSlot>> slotSkills, bool mySkill) {
    // The list is moved into the coroutine, which owns it from then on; a reference to the
    // argument would be left hanging as soon as this method returns.
    StartCoroutine(FillSkillSlots(std::move(slotSkills), mySkill));
}

// Fills in what the deck lacks and tells whether anything changed. With sendEquip the change is
// saved at once; without it the caller has to save, as OnClick_SaveTeam does. The symbol comes
// before the spells, because the spells are counted by the deck's symbol.
bool UIFormation::CheckAutoEquipSymbloAndSkill(EUtil::AfterFormationAction afterAction, bool sendEquip) {
    if (!currentSlot || !info) return false;
    bool symbolChanged = false;
    if (_symbolMaxId >= 1) {
        if (Mode() == ::GameMode::SymbolDungeon || Mode() == ::GameMode::WeeklyDungeon) {
            const EUtil::SkillDeckType want = DungeonSymbol();
            // Nothing is equipped when the dungeon names no symbol or the deck has the right one
            // already, so opening the same dungeon again causes no further save.
            if (want != EUtil::SkillDeckType::None && want != currentSlot->Symbol) {
                AutoEquipSymbol(want);
                symbolChanged = true;
            }
        } else if (currentSlot->Symbol == EUtil::SkillDeckType::None) {
            // A deck without a symbol outside the dungeons gets this one as its default; a symbol
            // the player has chosen is never replaced here.
            AutoEquipSymbol(EUtil::SkillDeckType::Destory);
            symbolChanged = true;
        }
    }
    bool spellsChanged = false;
    const qoTables* t = State();
    const size_t owned = t ? t->GetMySkills(currentSlot->Symbol).size() : 0;
    const size_t limit = _skillMaxCount > 0 ? static_cast<size_t>(_skillMaxCount) : 0;
    // Spells are added only while the deck holds fewer than both the owned ones and the open
    // slots. With 2 equipped, 6 owned and 4 slots it is filled up; with 2 owned or 2 slots it
    // stays as it is.
    if (currentSlot->Skills.size() < owned && currentSlot->Skills.size() < limit) {
        spellsChanged = AutoEquipSkill(afterAction);
    } else if (isSlotChangeSkill && !_slotChange) {
        // An edit of the spells alone sets only its own mark. It is carried over here, because
        // SendDeckSave looks at _slotChange and would otherwise send nothing.
        _slotChange = true;
    }
    if (_skillMaxCount == 0 && !currentSlot->Skills.empty()) {
        // Only the working copy loses them; the saved deck changes with the save reply.
        currentSlot->Skills.clear();
        _slotChange = true;
        spellsChanged = true;
    }
    if (sendEquip && (symbolChanged || spellsChanged))
        SendDeckSave(EUtil::SaveDeckAfterAction::UIFormationUpdate_Skill);
    return symbolChanged || spellsChanged;
}

void UIFormation::SendDeckSave(EUtil::SaveDeckAfterAction afterAction,
                               const std::function<void()>& callBack) {
    // The mark is cleared before sending, so a second call does not send the same deck twice. Once
    // a changed deck with units is handled, the method returns without calling callBack, even if
    // no socket was there and only the error was logged; what follows a save is passed along as
    // afterAction.
    if (_slotChange) {
        _slotChange = false;
        if (currentSlot && !currentSlot->Units.empty()) {
            SocketManager* s = Managers::CurrentSocket();
            if (s) {
                s->SendDeckSave(*currentSlot, afterAction);
            } else {
                Debug::LogError("UIFormation: no socket manager; the deck is not saved");
            }
            return;
        }
    } else if (afterAction == EUtil::SaveDeckAfterAction::UIFormationOff) {
        SetActive(false);
    }
    // Reached when nothing was sent: the deck was unchanged, in which case the screen may just
    // have been closed, or it was changed but has no units.
    if (callBack) callBack();
}

void CloseFormation() {
    if (UIFormation::GetActive()) UIFormation::SetActive(false);
}

void RefreshFormationBattlePower() {
    // The open test comes first, so a refresh asked for while the formation is closed does nothing
    // and the instance is not touched.
    if (UIFormation::GetActive()) UIFormation::GetInst()->SetBattlePower();
}
