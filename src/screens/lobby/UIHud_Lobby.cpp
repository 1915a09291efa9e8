/*
 * Builds the lobby's HUD, keeps its numbers, badges and event buttons in step with the player's
 * state, and turns button clicks into requests or screens. BuildHudLobby lays out the whole tree
 * and stores references in the HUD component; Start then binds the badges, starts the one-second
 * timer and runs SetLobby, which refreshes each part in a fixed order. WireHooks lets network
 * replies and other screens reach the HUD through callbacks that look it up at the moment they
 * run. The idle-reward seconds in nTotalTime are shared by the set-up, the timer and the reward
 * box.
 */
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UIListItem_Event_LimitShop.h"
#include "engine/Color.h"
#include "screens/arena/ArenaOpeners.h"
#include "screens/formation/FormationOpeners.h"

#include "tutorial/TutorialController.h"
#include "screens/shop/ShopOpeners.h"


#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/CsFormat.h"
#include "screens/startup/account/AccountScreens.h"
#include "data/ConfigDataBase.h"
#include "data/CostumeDataBase.h"
#include "data/UnitDataBase.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UI.h"
#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "core/CFunc_ScreenFlags.h"
#include "core/LocalSettingKeys.h"
#include "core/CFunc_SceneAnchors.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "state/TimeManager.h"
#include "sound/qoPlaySound.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "data/EventDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/StoryDataBase.h"
#include "data/AutoBattleDataBase.h"
#include "data/UserDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "ui/framework/UILayout.h"
#include "engine/ui/UIButton.h"
#include "net/BattleContentRequests.h"
#include "net/CharRankingRequests.h"
#include "net/ManufactureRequests.h"
#include "net/EventRequests.h"
#include "net/QuestRequests.h"
#include "net/GuildRequests.h"
#include "net/SocketManager.h"
#include "net/DispatchRequests.h"
#include "net/SocketRequests.h"
#include "screens/events/EventOpeners.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/pve/PveOpeners.h"
#include "screens/adventure/AdventureOpeners.h"
#include "state/StoryProgress.h"
#include "diagnostics/MapData.h"
#include "screens/lobby/LobbyScene.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/LobbyRewardFlyIn.h"
#include "screens/lobby/UILevelUp_PopUp.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/InitSetting.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/widgets/UIGet.h"
#include "screens/lobby/LobbyCharTouch.h"
#include "screens/lobby/UILobbyCh.h"
#include "screens/lobby/LobbyEffects.h"
#include "screens/lobby/LobbyHudPanels.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyTicker.h"
#include "screens/lobby/UIMessagePopup.h"
#include "screens/lobby/UINicknameChangePopup.h"
#include "screens/lobby/UIOptions.h"
#include "net/WebApiManager.h"
#include "net/ChatManager.h"
#include "net/ChatRequests.h"
#include "net/FriendRequests.h"
#include "screens/lobby/UIChat_Popup.h"
#include "screens/lobby/CommunityRows.h"
#include "screens/lobby/UICommonNotice_Popup.h"
#include "screens/lobby/UICommunityPopup.h"
#include "screens/lobby/UIUserInfoPopup.h"
#include "state/BattleBeginInfo.h"
#include "state/EventManager.h"
#include "state/EventRecords.h"
#include "state/GuildRecords.h"
#include "state/MailNoticeRecords.h"
#include "screens/missions/MissionOpeners.h"
#include "screens/pass/PassOpeners.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "state/RaidRankingRecords.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UINotice_Popup.h"
#include "screens/units/UnitOpeners.h"
#include "screens/lobby/LobbyMainCharacter.h"
#include "ui/widgets/ClippedModel.h"
#include "engine/ui/UIDragDropItem.h"
#include "screens/altar/AltarOpeners.h"

using engine::GameObject;
using engine::ui::Build;
using EUtil::UserContents;
using UC = EUtil::UserContents;

// The timers are started and cancelled by name, so these registered names must stay equal to the
// strings given to InvokeRepeating and CancelInvoke further down.
TOV_REGISTER_CALL(UIHud_Lobby, OnTimer);
TOV_REGISTER_CALL(UIHud_Lobby, OnChatTimer);
TOV_REGISTER_CALL(UIHud_Lobby, OnGuildChatTimer);

namespace {

// The camera's move time of a lobby scene without its LobbyMain (LobbyMain's own default).
constexpr float kLobbyCameraMoveTime = 0.25f;

// Gives 0 while the tables or the alert list are absent, so a badge test of the form "> 0" simply
// leaves the dot out.
int32_t Alert(EUtil::ALERT_TYPE type) {
    qoTables* t = RPro::LT();
    return t && t->Alerts ? t->Alerts->GetAlertInfoValue(type) : 0;
}

using LobbyNavigation::Socket;

// The content buttons of the HUD, in the order of its template.
struct HudButton {
    UserContents content;
    const char* name;
};
// The list is built once, on the first call, and its order is the order in which slots, grid cells
// and lock components are created. The name feeds the object name, the picture and the caption
// key, and may differ from the content: LobbyBattleReward uses "Box". A content added here also
// needs a case in OnClick_UnLockContents, or its click falls through to the default and does
// nothing.
const std::vector<HudButton>& HudButtons() {
    static const std::vector<HudButton> buttons = {
        {UC::Profile, "Profile"},
        {UC::Gacha, "Gacha"},
        {UC::LobbyBattleReward, "Box"},
        {UC::MakingEquip, "Manufacture"},
        {UC::OutDoor, "OutDoor"},
        {UC::FairArena, "FairArena"},
        {UC::Manager, "Manager"},
        {UC::Shop, "Shop"},
        {UC::CashShop, "CashShop"},
        {UC::Event, "Event"},
        {UC::SpecialTimeMission, "SpecialTimeMission"},
        {UC::Guild, "Guild"},
        {UC::BattlePass, "BattlePass"},
        {UC::Altar, "Altar"},
        {UC::ConditionPopup, "LimitShop"},
        {UC::Inven, "Inven"},
        {UC::Mail, "Mail"},
        {UC::MoreOption, "MoreOption"},
        {UC::Chatting, "Chat"},
        {UC::Mission, "Mission"},
        {UC::GuideMission, "GuideMission"},
        {UC::Conctract, "Contract"},
        {UC::GuideBook, "GuideBook"},
        {UC::Ranking, "Ranking"},
        {UC::Friend, "Friend"},
        {UC::Notice, "Notice"},
        {UC::Option, "Option"},
        {UC::FirstPurchase, "FirstPurchase"},
        {UC::Dispatch, "Dispatch"},
        {UC::CharRanking, "CharRanking"},
        {UC::OutDoor_PVP, "OutDoorPVP"},
        {UC::MissionOfGod, "MissionOfGod"},
        {UC::EventCollect, "EventCollect"},
        {UC::EventStory, "EventStory"},
        {UC::GemMission, "GemMission"},
        {UC::NoSpellArena, "NoSpellArena"},
        {UC::WorldRaid, "WorldRaid"},
        {UC::LevelPassOne, "LevelPassOne"},
        {UC::LevelPassTwo, "LevelPassTwo"},
        {UC::WithOru, "WithOru"},
    };
    return buttons;
}

// A content button of the HUD: the content's picture over its name ("Icon_<name>",
// "Txt_Lobby_Btn_<name>"); a locked one wears a padlock over its picture.
GameObject* HudContentButton(GameObject* slot, const char* objectName, const std::string& name, bool locked) {
    // No handler is bound to the button here. Clicks come back through the lock components, to
    // which Start gives the HUD as event delegate.
    engine::ui::UIButton* button = Build::Button(slot, objectName, qoLocalization::Get("Txt_Lobby_Btn_" + name), 150, 60);
    GameObject* go = button->gameObject();
    LobbyUi::PictureOverCaption(*go, "Icon_" + name);
    if (locked) Build::At(Build::Sprite(go, "LockMark", "Icon_Lock", 18, 18, 3), {14, 4, 0});
    return go;
}

// A badge sits in its button's upper right corner, clear of the caption.
GameObject* Dot(GameObject* parent, const std::string& name, engine::Vector3 at = {63, 20, 0}) {
    GameObject* dot = Build::At(Build::Sprite(parent, name, "reddot", 16, 16, 5), at)->gameObject();
    // A dot starts hidden, so a badge whose state has not been read yet does not light.
    dot->SetActive(false);
    return dot;
}

// The reward fly-in's points: targets at the HUD's counters, nine start points over the screen.
UILobby* BuildRewardFlyIn(GameObject* lobby) {
    auto* fly = lobby->AddComponent<UILobby>();
    auto point = [lobby](const std::string& name, engine::Vector3 at) {
        GameObject* go = Build::Child(lobby, name);
        go->transform()->set_localPosition(at);
        return go->transform();
    };
    fly->CoinPoint = point("CoinPoint", {200, 330, 0});
    fly->GemPoint = point("GemPoint", {400, 330, 0});
    fly->ExpPoint = point("ExpPoint", {-300, 330, 0});
    fly->BoxPoint = point("BoxPoint", {-520, 250, 0});
    fly->MedalPoint = point("MedalPoint", {-100, 330, 0});
    fly->ChUpgradePoint = point("ChUpgradePoint", {-480, -300, 0});
    fly->InvenPoint = point("InvenPoint", {480, -300, 0});
    // The nine points step 100 to the right and cycle through three heights: point 0 is at (-400,
    // -120), point 1 at (-300, 0), point 2 at (-200, 120), and point 8 ends at (400, 120).
    for (int i = 0; i < 9; ++i)
        fly->RewardPoints.push_back(point("RewardPoint" + std::to_string(i),
                                          {-400.0f + 100.0f * static_cast<float>(i), (i % 3 - 1) * 120.0f, 0}));
    // While the lobby shows, dragged cards move under this root; the back key resets one left here.
    GameObject* dragRoot = Build::Child(lobby, "dragDropRoot");
    dragRoot->AddComponent<engine::ui::UIDragDropRoot>();
    fly->dragDropRoot = dragRoot->transform();
    return fly;
}

// The lobby character at the lower left: the model holder, the touch handler on it, the speech
// balloon (hidden until a line is spoken) and the characters row over the bottom bar, right of
// the mode buttons: five portrait buttons with the buttons that fold and open the row.
void BuildLobbyCharacter(UIHud_Lobby& hud, GameObject* lobby) {
    GameObject* root = Build::Child(lobby, "LobbyCh");
    root->transform()->set_localPosition({-450, -200, 0});
    auto* select = root->AddComponent<UILobbyChSelect>();
    select->tr_Character = Build::Child(root, "tr_Character")->transform();
    // The model stands on the lobby's lower band, right of the characters row and clear of the
    // buttons around it (its feet at the holder).
    select->tr_Character->set_localPosition({850.0f, -70.0f, 0.0f});
    GameObject* row = Build::Child(root, "CharRow");
    // Right of the mode buttons and above the zoom button, clear of their touch areas.
    row->transform()->set_localPosition({610, 40, 0});
    GameObject* grid = Build::Child(row, "gCharGrid");
    for (int i = 0; i < 5; ++i) {
        // The button and its selection frame are added in the same pass, so entry i of
        // btn_Character and entry i of obj_Select belong to the same character. Keep the two lists
        // equally long and in the same order.
        auto* button = Build::At(Build::Button(grid, "btn_Character" + std::to_string(i), "", 60, 60),
                                 {UIHud_Lobby::kCharCell * static_cast<float>(i), 0, 0});
        Build::Texture(button->gameObject(), "tex_Portrait", 56, 56, 3);
        select->btn_Character.push_back(button);
        GameObject* mark = Build::Sprite(button->gameObject(), "obj_Select", "select_frame", 64, 64, 2)->gameObject();
        mark->SetActive(false);
        select->obj_Select.push_back(mark);
    }
    hud.gCharGrid = grid;
    hud.gLeftBtn = Build::Button(row, "gLeftBtn", ">", &hud, &UIHud_Lobby::OnClick_LeftBtn, 40, 60)->gameObject();
    hud.gRightBtn = Build::Button(row, "gRightBtn", "<", &hud, &UIHud_Lobby::OnClick_RightBtn, 40, 60)->gameObject();
    hud.chSelect = select;
    hud.c_Click = select->tr_Character->gameObject()->AddComponent<CharClick>();
    // The touch's voice player: the lobby character's lines and the contract units' speak on it.
    hud.c_Click->tVoice = Build::Child(select->tr_Character->gameObject(), "tVoice")->AddComponent<qoVoiceSound>();
    // Its own place, for a line with no one to stand over: beside the character row, clear of the
    // content buttons and of the lobby character's own balloon to its right.
    auto* balloon = Build::At(Build::Child(lobby, "c_Bolloon"), {215, -90, 0})->AddComponent<UIBalloon>();
    Build::Sprite(balloon->gameObject(), "BG", "balloon", 180, 64, 20);
    balloon->Label_Word = Build::Label(balloon->gameObject(), "Label_Word", "", 15, 164);
    // Two lines at most inside the bubble: a longer line shrinks rather than running out of it.
    balloon->Label_Word->set_overflowMethod(engine::ui::UILabel::Overflow::ShrinkContent);
    balloon->Label_Word->set_height(50);
    balloon->Label_Word->set_depth(21);
    balloon->Label_Word->set_color(engine::Color(0.12f, 0.12f, 0.18f, 1.0f));  // dark on the light bubble
    balloon->gameObject()->SetActive(false);
    hud.c_Bolloon = balloon;
}

// The contents that sit in the more-menu instead of the HUD's grid.
bool InMoreMenu(UserContents content) {
    // This choice decides the parent of a slot in BuildHudLobby: a content named here goes under
    // the more-menu and gets a fixed position there, any other one becomes a cell of the event
    // grid.
    return content == UC::GuideBook || content == UC::CharRanking || content == UC::Notice ||
           content == UC::Option || content == UC::WithOru;
}

// The dungeon and arena hot-time buttons, each with its last-hour countdown.
void BuildHotTime(UIHud_Lobby& hud, GameObject* lobby) {
    // In the right-hand column under the adventure button.
    auto one = [&](const char* name, float y, engine::Ref<GameObject>& button, engine::Ref<GameObject>& remain,
                   engine::Ref<engine::ui::UILabel>& label) {
        auto* b = Build::At(Build::Button(lobby, name, "Hot Time", &hud, &UIHud_Lobby::OnClick_HotTime, 120, 50),
                            {560, y, 0});
        // The parameters are references to the HUD's own fields, so these assignments fill the HUD
        // directly. One call serves one button with its countdown.
        button = b->gameObject();
        remain = Build::Child(b->gameObject(), "obj_RemainHotTime");
        label = Build::At(Build::Label(remain.get(), "label_RemainHotTime", "", 14), {0, -30, 0});
        // The label hangs under this object, so switching it hides or shows the whole countdown
        // without touching the button.
        remain->SetActive(false);
        button->SetActive(false);
    };
    one("Btn_HotTime", 170, hud.obj_HotTime, hud.obj_RemainHotTime, hud.label_RemainHotTime);
    one("Btn_HotTimeArena", 90, hud.obj_HotTimeArena, hud.obj_RemainHotTimeArena, hud.label_RemainHotTimeArena);
}

// The guide-mission and chaptered-quest banners on the left, each with its message and arrows.
void BuildBanners(UIHud_Lobby& hud, GameObject* lobby) {
    GameObject* guide = Build::Child(lobby, "obj_GuildeMission");
    guide->transform()->set_localPosition({560, 10, 0});
    hud.obj_GuildeMission = guide;
    Build::Button(guide, "Btn_GuideQuest", "Guide", &hud, &UIHud_Lobby::OnClick_GuideQuest, 120, 50);
    // The category's picture on the button's left end, beside its caption.
    hud.tex_GuideIcon = Build::At(Build::Texture(guide, "tex_GuideIcon", 28, 28, 2), {-44, 0, 0});
    // Pairs each category number with its sprite name, so category 2 maps to
    // "Icon_GuideMission_2". A further category needs the bound raised and a sprite of that name.
    for (int32_t category = 1; category <= 3; ++category)
        hud.guideTextureInfos.push_back({category, "Icon_GuideMission_" + std::to_string(category)});
    hud.GuideMissionReddot = Dot(guide, "GuideMissionReddot", {52, 17, 0});
    hud.obj_GuideQuestMessage = Build::At(Build::Child(guide, "obj_GuideQuestMessage"), {0, -35, 0});
    hud.label_GuideQuestMessage = Build::Label(hud.obj_GuideQuestMessage.get(), "label_GuideQuestMessage", "", 14);
    hud.obj_GuideReceiveable = Build::Child(hud.obj_GuideQuestMessage.get(), "obj_GuideReceiveable");
    hud.obj_GuideReceiveable->SetActive(false);
    // The two toggles share one place, one wearing the close arrow and one the open arrow, so they
    // must be shown in turn and not together.
    hud.toggle_GuideMissionArrow = Build::At(Build::Toggle(guide, "Toggle_GuideMessage_On", 0, false, 34, 34), {60, 30, 0});
    hud.toggle_GuideMissionArrow->gameObject()->GetComponent<engine::ui::UISprite>()->set_spriteName("Icon_Arrow_Close");
    hud.toggle_GuideMissionArrowOff = Build::At(Build::Toggle(guide, "Toggle_GuideMessage_Off", 0, false, 34, 34), {60, 30, 0});
    hud.toggle_GuideMissionArrowOff->gameObject()->GetComponent<engine::ui::UISprite>()->set_spriteName("Icon_Arrow_Open");
    for (auto* t : {hud.toggle_GuideMissionArrow.get(), hud.toggle_GuideMissionArrowOff.get()}) {
        engine::Ref<GameObject> pressed(t->gameObject());
        // The click handler holds references instead of raw pointers and tests the HUD before the
        // call, so a click after the HUD is gone does nothing. Each toggle passes its own object,
        // which is how one handler can tell the two arrows apart.
        engine::Ref<UIHud_Lobby> self(&hud);
        t->gameObject()->GetComponent<engine::ui::UIButton>()->onClick.push_back(
            {&hud, [self, pressed] {
                 if (UIHud_Lobby* h = self.get()) h->OnClick_GuildToggle(pressed.get());
             }});
    }
    hud.obj_GuideQuestMessage->SetActive(false);
    guide->SetActive(false);

    GameObject* god = Build::Child(lobby, "MissionOfGodBanner");
    god->transform()->set_localPosition({560, -80, 0});
    hud.MIssionOfGodReddot = Dot(god, "MIssionOfGodReddot");
    hud.obj_MissionOfGodReceiveable = Build::Child(god, "obj_MissionOfGodReceiveable");
    hud.obj_MissionOfGodReceiveable->SetActive(false);
    hud.label_MissionOfGodMessage =
        UILayout::FitLabel(Build::At(Build::Label(god, "label_MissionOfGodMessage", "", 14), {0, -35, 0}), 150);
    hud.toggle_MissionOfGodArrow = Build::At(Build::Toggle(god, "Toggle_MissionOfGodMessage_On", 0, false, 34, 34), {60, 30, 0});
    hud.toggle_MissionOfGodArrow->gameObject()->GetComponent<engine::ui::UISprite>()->set_spriteName("Icon_Arrow_Close");
    hud.toggle_MissionOfGodArrowOff = Build::At(Build::Toggle(god, "Toggle_MissionOfGodMessage_Off", 0, false, 34, 34), {60, 30, 0});
    hud.toggle_MissionOfGodArrowOff->gameObject()->GetComponent<engine::ui::UISprite>()->set_spriteName("Icon_Arrow_Open");
    for (auto* t : {hud.toggle_MissionOfGodArrow.get(), hud.toggle_MissionOfGodArrowOff.get()}) {
        engine::Ref<GameObject> pressed(t->gameObject());
        engine::Ref<UIHud_Lobby> self(&hud);
        // Works like the guide banner's pair above, but leads to the handler of the other banner,
        // so the two messages fold independently.
        t->gameObject()->GetComponent<engine::ui::UIButton>()->onClick.push_back(
            {&hud, [self, pressed] {
                 if (UIHud_Lobby* h = self.get()) h->OnClick_MissionOfGodToggle(pressed.get());
             }});
    }
}

// The idle-reward box on its button: the glow once the first tier is gathered, the "MAX" mark of
// a full box beside the picture, a coin pile per reward tier along the picture's left, and the
// lock face's padlock as the box's lock.
constexpr int32_t kBoxGoodsPiles = 4;
// Needs lock.Lock to be built already, because the padlock is looked up under it at the end. That
// is why BuildHudLobby calls this after both faces of the slot have been made.
void BuildRewardBox(UIHud_Lobby& hud, GameObject* slot, LockComponent& lock) {
    hud.gBox = slot;
    auto* glow = Build::Sprite(slot, "gVFX_CLick", "fx_Glow", 190, 96, 0);
    glow->set_color(engine::Color(1, 0.85f, 0.3f, 0.7f));
    hud.gVFX_CLick = glow->gameObject();
    hud.gVFX_CLick->SetActive(false);
    auto* full = Build::OverPicture(Build::Label(slot, "gMax", "MAX", 14));
    full->set_depth(6);
    hud.gMax = Build::At(full, {44, 12, 0})->gameObject();
    hud.gMax->SetActive(false);
    // The piles stand at x -64, -49, -34 and -19 and are named Goods_1 to Goods_4. Their order in
    // boxGoods matters: CheckTimeResource lights pile i for reward tier i.
    for (int32_t i = 0; i < kBoxGoodsPiles; ++i) {
        GameObject* pile = Build::At(Build::Sprite(slot, "Goods_" + std::to_string(i + 1), "Icon_Gold", 14, 14, 4),
                                     {-64.0f + 15.0f * static_cast<float>(i), 16, 0})
                               ->gameObject();
        pile->SetActive(false);
        hud.boxGoods.push_back(pile);
    }
    // Without a lock face or without its "LockMark" child, gLock stays empty, and BoxPosition then
    // has no padlock to switch.
    if (engine::Transform* mark = lock.Lock ? lock.Lock->transform()->Find("LockMark") : nullptr)
        hud.gLock = mark->gameObject();
}

void BuildHudLobby(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 10);
    // The component comes first because the steps below write their references into it or bind
    // handlers to it.
    auto* hud = root.AddComponent<UIHud_Lobby>();
    GameObject* lobby = Build::Child(root, "UILobby");
    hud->tSound = Build::Child(root, "tSound")->AddComponent<qoPlaySound>();
    hud->uName = Build::At(Build::Label(lobby, "uName", "", 24), {-520, 330, 0});
    hud->uLevel = Build::At(Build::Label(lobby, "uLevel", "", 22), {-400, 330, 0});
    hud->uExp = Build::At(Build::Label(lobby, "uExp", "", 18), {-300, 330, 0});
    hud->uArenaPoint = Build::At(Build::Label(lobby, "uArenaPoint", "", 20), {-100, 330, 0});
    hud->uGold = Build::At(Build::Label(lobby, "uGold", "", 20), {200, 330, 0});
    hud->uGem = Build::At(Build::Label(lobby, "uGem", "", 20), {400, 330, 0});
    hud->uPortraitTex = Build::At(Build::Texture(lobby, "uPortraitTex", 80, 80), {-580, 300, 0});
    hud->uExpProgress = Build::At(Build::Slider(lobby, "uExpProgress", 120, 12), {-300, 310, 0});
    hud->obj_MaxExp = Build::At(Build::Label(hud->uExpProgress->gameObject(), "obj_MaxExp", "MAX", 14), {0, 0, 0})
                          ->gameObject();
    hud->obj_MaxExp->SetActive(false);
    // The player's own line is the top bar's (UITop): these stay hidden so no second bar lies over it.
    for (auto* label : {hud->uName.get(), hud->uLevel.get(), hud->uExp.get(), hud->uArenaPoint.get(), hud->uGold.get(),
                        hud->uGem.get()})
        label->gameObject()->SetActive(false);
    hud->uExpProgress->gameObject()->SetActive(false);
    hud->uPortraitTex->gameObject()->SetActive(false);  // the top bar's line holds the portrait's place
    // The screen's right-hand column: the adventure button, the stage reached under it, hot
    // times and banners below.
    hud->StageNum = Build::At(Build::Label(lobby, "StageNum", "", 20), {560, 245, 0});
    hud->GuildWarBeforeWeek = Build::Child(lobby, "GuildWarBeforeWeek");
    hud->GuildWarActive = Build::Child(lobby, "GuildWarActive");
    // In the free band between the content grid and the big mode buttons: the screen's centre is
    // inside the grid and covered its buttons' captions.
    hud->GuildWarMsg = Build::At(Build::Label(hud->GuildWarActive.get(), "GuildWarMsg", "", 18), {0, -95, 0});
    hud->GuildWarBeforeWeek->SetActive(false);
    hud->GuildWarActive->SetActive(false);
    hud->obj_Adventure =
        Build::At(Build::Button(lobby, "Btn_MapOpen", "Adventure", hud, &UIHud_Lobby::OnClick_MapOpen, 150, 60),
                  {560, 290, 0})
            ->gameObject();
    hud->obj_WorldMap = Build::Child(hud->obj_Adventure.get(), "obj_WorldMap");
    // Shares its place with the adventure button. SetStage picks which of the two shows, or
    // neither once the last chapter is reached.
    hud->obj_NextChapter =
        Build::At(Build::Button(lobby, "Btn_NextChapter", "Next Chapter", hud, &UIHud_Lobby::OnClick_MapOpenNext, 150,
                                60),
                  {560, 290, 0})
            ->gameObject();
    hud->obj_NextChapter->SetActive(false);
    hud->obj_NextChapterOpen = Build::At(Build::Label(lobby, "obj_NextChapterOpen", "The End", 18), {560, 215, 0})
                                   ->gameObject();
    hud->obj_NextChapterOpen->SetActive(false);
    hud->obj_AdventureComplete = Build::Child(lobby, "obj_AdventureComplete");
    hud->obj_AdventureComplete->SetActive(false);
    hud->uPostion_NowTex = engine::Ref<engine::ui::UITexture>(
        Build::At(Build::Texture(hud->obj_Adventure.get(), "uPostion_NowTex", 44, 44), {-100, 0, 0}));
    // The pointing hand, just below the point it is placed on.
    hud->obj_Guide = Build::Child(lobby, "obj_Guide");
    Build::At(Build::Sprite(hud->obj_Guide.get(), "Hand", "tutorial_hand", 80, 80, 30), {10, -50, 0});
    hud->obj_Guide->SetActive(false);
    hud->NextChapterTitle = Build::Child(lobby, "NextChapterTitle");
    hud->NextChapterNum = Build::Texture(hud->NextChapterTitle.get(), "NextChapterNum", 120, 120);
    hud->NextChapterTitle->SetActive(false);
    InstantiateUIMode(lobby->transform());
    GameObject* buttons = Build::Child(lobby, "Buttons");
    // The content buttons: a grid between the left menu and the right-hand column, six a row;
    // hidden ones take no cell.
    constexpr int32_t kPerRow = 6;
    // The grid leaves out inactive children, so hiding an event button closes its gap. That takes
    // effect at the next layout, which RepositionEventLocks asks for.
    hud->grid_EventLocks = Build::Grid(buttons, "grid_EventLocks", 160, 65, kPerRow);
    hud->grid_EventLocks->hideInactive = true;
    UILayout::Place(hud->grid_EventLocks->gameObject(), {-400, 235, 0});
    GameObject* more = Build::Child(buttons, "MoreMenu");
    more->transform()->set_localPosition({400, -90, 0});
    // Over the lobby character, which stands in the lower band the open menu unfolds over.
    Build::Panel(*more, 11);
    hud->objMoreMenu = more;
    auto* moreSetting = more->AddComponent<LobbyMoreBtnSetting>();
    // Each content gets a slot with a lock component, two faces and a dot. The tests after that
    // only add what a single content needs or store the slot's parts under the HUD's own field
    // names.
    for (const HudButton& b : HudButtons()) {
        const bool inMore = InMoreMenu(b.content);
        GameObject* slot =
            Build::Child(inMore ? more : hud->grid_EventLocks->gameObject(), std::string("Btn_") + b.name);
        auto* lock = slot->AddComponent<LockComponent>();
        lock->Contents = b.content;
        // The locked and the open face lie on the same spot, and the lock component switches
        // between them. Both must exist before the slot is added to Locks.Components, since Start
        // later applies the locks to that whole list.
        lock->Lock = HudContentButton(slot, "Lock", b.name, true);
        lock->UnLock = HudContentButton(slot, "UnLock", b.name, false);
        lock->obj_Reddot = Dot(slot, "Reddot", {24, 28, 0});  // on the picture's upper right corner
        hud->Locks.Components.push_back(lock);
        // Btns and Pos grow together, so index i in one belongs to index i in the other. The size
        // is read before the push: the first slot lies at 0, the second at -56, and the fifth at
        // -224.
        if (inMore) {
            moreSetting->Btns.push_back(lock);
            // A picture over its caption a slot: five slots stay above the screen's foot.
            moreSetting->Pos.push_back({0, -56.0f * static_cast<float>(moreSetting->Pos.size())});
        }
        if (b.content == UC::LobbyBattleReward) BuildRewardBox(*hud, slot, *lock);
        if (b.content == UC::Conctract) {
            hud->label_ContractMessage = Build::At(Build::Label(slot, "label_ContractMessage", "", 14), {0, -40, 0});
            // This is the slot's own dot under a second name, not another object, so showing it
            // through either reference has the same effect. The same holds for the other badges
            // taken from lock->obj_Reddot below.
            hud->ContractReddot = lock->obj_Reddot;
            hud->tex_ContractIcon = Build::At(Build::Texture(slot, "tex_ContractIcon", 32, 32, 4), {-50, 8, 0});
        }
        if (b.content == UC::BattlePass) {
            hud->gSeasonPassNoti = lock->obj_Reddot;
            hud->gSeasonPassLock = Build::Child(slot, "gSeasonPassLock");
            hud->gSeasonPassActivate = Build::Child(slot, "gSeasonPassActivate");
            hud->gSeasonPassLock->SetActive(false);
            hud->gSeasonPassActivate->SetActive(false);
        }
        if (b.content == UC::LevelPassOne) hud->gLevelPassNoti = lock->obj_Reddot;
        // A second dot beside the slot's own one. The slot's dot carries the badge model's state
        // (see BadgeOf), so the two can be switched separately.
        if (b.content == UC::OutDoor) hud->OutDoorReddot = Dot(slot, "OutDoorReddot");
        if (b.content == UC::EventStory)
            hud->tex_StoryEventIcon = Build::At(Build::Texture(slot, "tex_StoryEventIcon", 40, 40), {-60, 0, 0});
        if (b.content == UC::WorldRaid) {
            hud->obj_BtnWorldRaid = slot;
            hud->obj_WorldRaidOpenEffect = Build::Child(slot, "obj_WorldRaidOpenEffect");
            hud->obj_WorldRaidOpenEffect->SetActive(false);
            hud->obj_WorldRaidActive = Build::Child(slot, "obj_WorldRaidActive");
            // The phase's bar along the button's foot, its state beside the icon and the boss's
            // portrait on the other side, all inside the button: the row below covers what
            // hangs under it.
            hud->uWorldRaidPer = Build::At(Build::Slider(hud->obj_WorldRaidActive.get(), "uWorldRaidPer", 120, 6),
                                           {0, -26, 0});
            auto* condition =
                Build::OverPicture(Build::Label(hud->obj_WorldRaidActive.get(), "uWorldRaid_Condition_Label", "", 12));
            condition->set_depth(6);
            hud->uWorldRaid_Condition_Label = Build::At(condition, {44, 12, 0});
            hud->uWorldRaidPortrait = Build::At(Build::Texture(slot, "uWorldRaidPortrait", 28, 28, 6), {-50, 12, 0});
            hud->obj_WorldRaidActive->SetActive(false);
        }
        if (b.content == UC::ConditionPopup) {
            // Shown only while an offer runs (the offer list reply and push tell).
            auto* offer = slot->AddComponent<UIListItem_Event_LimitShop>();
            // The countdown beside the icon, inside the button (the row below starts under it),
            // over the button's face and edged so that it reads.
            auto* remain = Build::OverPicture(Build::Label(slot, "label_RemainTime", "", 14));
            remain->set_depth(6);
            offer->label_RemainTime = Build::At(remain, {44, 12, 0});
            // The last hour's glow around the button.
            auto* glow = Build::Sprite(slot, "fx_RemainTime", "fx_Glow", 120, 70, 0);
            glow->set_color(engine::Color(1, 0.8f, 0.3f, 0.7f));
            offer->fx_RemainTime = glow->gameObject();
            offer->fx_RemainTime->SetActive(false);
            hud->limitShop = offer;
            slot->SetActive(false);
        }
        if (b.content == UC::Manager) {
            hud->obj_FxSpellGet = Build::Child(slot, "obj_FxSpellGet");
            hud->obj_FxSpellGet->SetActive(false);
            hud->obj_FxSpellGetBalloon =
                Build::At(Build::Sprite(slot, "obj_FxSpellGetBalloon", "balloon", 90, 36, 4), {0, 45, 0})->gameObject();
            hud->obj_FxSpellGetBalloon->SetActive(false);
        }
        if (b.content == UC::Ranking) hud->RankReddot = lock->obj_Reddot;
        if (b.content == UC::Friend) hud->FriendsReddot = lock->obj_Reddot;
        if (b.content == UC::Chatting) hud->ChatsReddot = lock->obj_Reddot;
        if (b.content == UC::Shop) hud->StoreReddot = lock->obj_Reddot;
        if (b.content == UC::CashShop) hud->StoreCashReddot = lock->obj_Reddot;
        if (b.content == UC::Mail) hud->MailReddot = lock->obj_Reddot;
        if (b.content == UC::MoreOption) hud->HamburgerReddot = lock->obj_Reddot;
    }
    BuildMoreMenuExtras(*hud, buttons, more);
    // The menu is closed only after its slots and extras have been built into it.
    more->SetActive(false);
    // Over the whole lobby while a presentation plays on it.
    hud->obj_BlackBack = Build::Sprite(root, "obj_BlackBack", "black", 4000, 4000, 90)->gameObject();
    hud->obj_BlackBack->SetActive(false);
    BuildHotTime(*hud, lobby);
    BuildBanners(*hud, lobby);
    BuildLobbyBars(lobby);
    hud->ufPanel = UIFlowTextPanel::Build(lobby);
    // Must run before the zoom button is made further down, because that button's handler is bound
    // to the UILobby created here.
    hud->uiLobby = BuildRewardFlyIn(lobby);
    BuildLobbyCharacter(*hud, lobby);
    UILobbyCh::Create(lobby);
    Build::At(Build::Button(lobby, "Btn_ZoomCharacter", "Zoom", hud->uiLobby.get(), &UILobby::OnClick_ZoomCharacter, 80,
                            50),
              {560, -230, 0});
    hud->Chat_VFX = Build::Child(lobby, "Chat_VFX");
    hud->Chat_VFX->SetActive(false);
}

// The flag exists to run this lambda during static initialization, which registers the builder
// before a HUD is asked for. The badge provider looks the HUD up on each call, so it follows a
// rebuilt HUD and gives null while there is none.
[[maybe_unused]] const bool kHudTemplate = [] {
    engine::Templates::Register("ui/" + std::string(UIHud_Lobby::kTemplate), BuildHudLobby);
    NotifyManager::RegisterScreen(Notify::ShowPosition::HudLobby, []() -> NotifyObjects* {
        UIHud_Lobby* hud = UIHud_Lobby::Get();
        return hud ? &hud->Reddots : nullptr;
    });
    return true;
}();

// The content buttons whose dot is a badge of the model (the others follow the server's counts).
Notify::NotiPosition BadgeOf(UserContents content) {
    using P = Notify::NotiPosition;
    // None means that the content has no badge in the model: BindNotifyReddots skips it, and its
    // dot is left to the setters of this class. Two contents must not share a position, since
    // GetReddots returns the first match.
    switch (content) {
        case UC::LobbyBattleReward: return P::Lobby_AutoReward;
        case UC::Mission: return P::Lobby_Mission;
        case UC::Manager: return P::Lobby_Manage;
        case UC::Inven: return P::Lobby_Inventory;
        case UC::GuideMission: return P::Lobby_GuideQuest;
        // The contract's dot is the HUD's own (SetContract): the model's contract entry waits on a
        // server count nothing sends, and would put the dot out after each contract check.
        case UC::OutDoor: return P::Lobby_Outdoor;
        case UC::OutDoor_PVP: return P::Lobby_Outdoor_PVP;
        case UC::Guild: return P::Lobby_Guild;
        case UC::GuideBook: return P::Lobby_Hamburger_Album;
        case UC::MakingEquip: return P::Lobby_Hamburger_Making;
        case UC::Event: return P::Lobby_Event;
        default: return P::None;
    }
}

}  // namespace

// ---- finding and setting up ----------------------------------------------------------------------------

UIHud_Lobby* UIHud_Lobby::Get() {
    // Null while the scene has no HUD object or the object lacks the component. Each caller has to
    // test it, which is why the hooks below open with that check.
    GameObject* root = CFunc::Scene.UIHUD.get();
    return root ? root->GetComponent<UIHud_Lobby>() : nullptr;
}

qoPlaySound* UIHud_Lobby::SoundSource() {
    UIHud_Lobby* hud = Get();
    return hud ? hud->tSound.get() : nullptr;
}

namespace {
// The comma expression stores the set-up step in StageManager's table and then yields true, so the
// assignment happens during static initialization without an explicit call.
[[maybe_unused]] const bool kLobbyHudStepSet = (StageManager::screenSteps().setUpLobbyHud = &UIHud_Lobby::SetUpLobbyScene, true);
}  // namespace

bool UIHud_Lobby::SetUpLobbyScene() {
    // An existing HUD is kept, so running the step twice does not build a second one. A failed
    // creation is logged, and the tutorial check still runs because its result is what the caller
    // waits for.
    if (!Get()) SceneUI::CreateUIHUD_Lobby();
    if (!Get()) Debug::LogError("The lobby HUD could not be made");
    // The tutorials that start on arrival; a content tutorial started now keeps the deferred steps back.
    return Tutorial::TutorialController::LobbyEntryCheck();
}

void UIHud_Lobby::WireHooks() {
    // The world list's deletion check follows an open options screen.
    WebApiManager::hooks().optionsOpen = [] { return UIOptions::GetActive(); };
    // The callbacks capture no HUD and call Get each time they run. They can therefore be
    // installed before a lobby exists, they survive a change of scene, and they do nothing while
    // no HUD is there.
    SocketRequestHooks& h = SocketRequestHooks::Get();
    h.hudUpdateCurrency = [] {
        if (UIHud_Lobby* hud = Get()) hud->UpdateCurreny();
    };
    h.hudChangePortrait = [] {
        if (UIHud_Lobby* hud = Get()) hud->ChangePortrait();
    };
    // Without a HUD the answer is false, so the world chat then counts as not blocked.
    h.hudWorldChatBanned = [] {
        UIHud_Lobby* hud = Get();
        return hud && hud->IsChatNotInput;
    };
    h.hudStartWorldChatBan = [] {
        if (UIHud_Lobby* hud = Get()) hud->ChatNotInput();
    };
    // The name is shown in two places, the HUD and the top bar, and each is refreshed on its own,
    // so one of them missing does not hold back the other.
    h.hudSetUserInfo = [] {
        if (UIHud_Lobby* hud = Get()) hud->SetUserInfo();
        if (UITop* top = UITop::GetInst()) top->UserInfoUpdate();
    };
    h.hudRefreshAlertReddots = [] {
        if (UIHud_Lobby* hud = Get()) hud->RefreshAlertReddots();
    };
    h.hudSetLimitShopIcon = [](bool enable, base::DateTime endTime) {
        if (UIHud_Lobby* hud = Get()) hud->SetLimitShopIcon(enable, endTime);
    };
    // The limited offers are open once the lobby's offer button has lost its lock face.
    h.conditionPopupUnlocked = [] {
        UIHud_Lobby* hud = Get();
        const LockComponent* lock = hud ? hud->Locks.GetLockComponent(UC::ConditionPopup) : nullptr;
        // A component without a lock face counts as unlocked, while a missing HUD or a missing
        // component counts as locked.
        return lock && !(lock->Lock && lock->Lock->activeSelf());
    };
    TimeManager::hooks().showDispatchReddot = [] {
        if (UIHud_Lobby* hud = Get()) hud->SetTimerReddot(EUtil::RemainTimerType::Dispatch, true);
    };
    PopupManager::neighbours().beginnerMission = [] {
        if (UILeft* left = UILeft::GetInst()) left->BeginnerMission_OnClick();
    };
    UIGet2::Neighbours& get = UIGet2::neighbours();
    get.topBar = []() -> GameObject* {
        UITop* top = UITop::GetInst();
        return top ? top->gameObject() : nullptr;
    };
    get.topGoldLabel = []() -> GameObject* {
        UITop* top = UITop::GetInst();
        return top && top->label_Gold ? top->label_Gold->gameObject() : nullptr;
    };
    get.updateGoldCurrency = [](bool play) {
        if (UIHud_Lobby* hud = Get()) hud->UpdateGoldCurrency(play);
    };
    get.updateGemCurrency = [](bool play) {
        if (UIHud_Lobby* hud = Get()) hud->UpdateGemCurrency(play);
    };
    // A claimed quest reward redraws the HUD's quest banner.
    QuestRequests::hooks().hudQuestBanner = [] {
        if (UIHud_Lobby* hud = Get()) hud->SetMissionOfGod();
    };
    QuestRequests::hooks().hudGuideBanner = [] {
        if (UIHud_Lobby* hud = Get()) hud->NotServerGuideMission();
    };
    // Leaving the lobby for a story battle: the next story stage and which of the HUD's content
    // locks were open, so the lobby on return plays the unlock of what the battle opened.
    StageManager::hooks().rememberLobbyBeforeStoryBattle = [](StageManager& stage) {
        qoTables* t = RPro::LT();
        const qoDB::BattleBeginInfo* begin = t ? t->BattleBeginInfo.get() : nullptr;
        // Other battle modes and a start record without its extra info leave the remembered state
        // as it was.
        if (!begin || !begin->ExtraBattleInfo || begin->GameMode != ::GameMode::StoryPvE) return;
        // Stored before the HUD is looked up, so the stage number is remembered even when there is
        // no HUD to read the locks from.
        if (t->Userinfo) stage.beforeClearNormalStoryPvEId = t->Userinfo->nextNormalStoryPvEId;
        UIHud_Lobby* hud = Get();
        if (!hud) return;
        // Either branch leaves an empty map, so locks noted before an earlier battle cannot mix
        // with this snapshot.
        if (stage.ContectOpenDic) stage.ContectOpenDic->clear();
        else stage.ContectOpenDic.emplace();
        for (const auto& ref : hud->Locks.Components) {
            const LockComponent* lock = ref.get();
            // Components that play no unlock effect are left out. If a content appears twice, its
            // first component decides and the later one is skipped.
            if (!lock || !lock->isEffectPlay || stage.ContectOpenDic->count(lock->Contents)) continue;
            stage.ContectOpenDic->emplace(lock->Contents, ContentLocks::IsContentOpen(lock->Contents));
        }
    };
    WireBackKey();
    // The UI root's lobby set-up applies the HUD's content locks.
    UI::neighbours().lobbyLocksApply = [] {
        if (UIHud_Lobby* hud = Get()) hud->Locks.SetLockAll();
    };
    UIFrameworkHooks::Get().beforeUIContentGo = LobbyNavigation::BeforeUIContentGo;
    UIFrameworkHooks::Get().lobbyLeftSetActive = [](bool b) {
        UIDown* down = UIDown::GetInst();
        if (!down) return;
        // Showing goes through the bottom bar, hiding goes straight to the left menu. With no
        // bottom bar neither happens, because of the return above.
        if (b)
            down->ActiveLeft();
        else if (UILeft* left = UILeft::GetInst())
            left->SetActive(false);
    };
    // The zoom's rig: the main camera of the lobby scene and the character view below its
    // animated unit; no zoom without them.
    UIFrameworkHooks::Get().lobbyCameraRig = [] {
        UIFrameworkHooks::LobbyCameraRig rig;
        engine::Transform* view = SceneUI::GetCharTransform();
        // Returning the untouched rig is how the missing character view is reported to the zoom.
        if (!view) return rig;
        rig.camera = SceneUI::MainCamera();
        rig.charView = view->gameObject();
        GameObject* mainObj = CFunc::Scene.LobbyMain.get();
        auto* main = mainObj ? mainObj->GetComponent<LobbyMain>() : nullptr;
        // The scene's own time wins; without a LobbyMain the move takes the 0.25 set at the top.
        rig.moveTime = main ? main->fMainCameraTime : kLobbyCameraMoveTime;
        return rig;
    };
    // From here on each screen installs its own callbacks, so a new lobby screen with hooks needs
    // its call in this list.
    UINicknameChangePopup::WireHooks();
    UICommonNotice_Popup::WireHooks();
    WireMailBoxHooks();
    WireGuideBookHooks();
    WireAllMissionHooks();
    UIUserInfoPopup::WireHooks();
    UICommunityPopup::WireHooks();
    UIFlowTextPanel::WireHooks();
    UILobby::WireHooks();
    CharClick::WireHooks();
}

void UIHud_Lobby::WireBackKey() {
    EscapeSender::Neighbours& esc = EscapeSender::neighbours();
    // With nothing open in the lobby the key first folds the goods panel, then asks to quit.
    esc.lobbyGoodsInfoClose = [] {
        UITop* top = UITop::GetInst();
        GameObject* panel = top ? top->goodsInfoOn.get() : nullptr;
        // False tells the key handling that nothing was folded, so it can go on to its next step.
        // True means that this press has been used up.
        if (!panel || !panel->activeSelf()) return false;
        top->ActiveGoodsInfo(false);
        return true;
    };
    esc.lobbyBottomBarExists = [] { return UIDown::GetInst() != nullptr; };
    esc.isLevelUpScreen = [](GameObject* obj) { return obj && obj->GetComponent<UILevelUp_PopUp>() != nullptr; };
    EscapeSender::Checks& checks = EscapeSender::checks();
    checks.levelUpReward = [] {
        // The instance is fetched only when the popup is active, and the reward is taken only
        // while its button shows, so the key cannot claim what the player could not press.
        UILevelUp_PopUp* popup = UILevelUp_PopUp::GetActive() ? UILevelUp_PopUp::GetInst() : nullptr;
        GameObject* button = popup ? popup->rewardBtn.get() : nullptr;
        if (button && button->activeSelf()) popup->RewardOk_OnClick();
    };
    // A slot dragged over the lobby goes back to its place.
    checks.resetDraggedSlot = [] {
        GameObject* node = CFunc::Scene.UIHUDLobby.get();
        UILobby* lobby = node ? node->GetComponent<UILobby>() : nullptr;
        engine::Transform* root = lobby ? lobby->dragDropRoot.get() : nullptr;
        // The helper receives null when the lobby node, its UILobby or the drag root is missing,
        // so the chain above needs no early returns.
        return ResetDraggedSlotUnder(root ? root->gameObject() : nullptr);
    };
}

void UIHud_Lobby::SetChat_VFX() {
    // Switching the effect off and on again restarts it from the beginning, even if it is still
    // active from an earlier message.
    if (GameObject* fx = Chat_VFX.get()) {
        fx->SetActive(false);
        fx->SetActive(true);
    }
}

void UIHud_Lobby::BindNotifyReddots() {
    // Rebuilds the list from the lock components, so it can run again after they change. Contents
    // without a model badge and dead references are passed over.
    notifyDots_.clear();
    notifyDots_.reserve(Locks.Components.size());
    for (const auto& lock : Locks.Components) {
        LockComponent* l = lock.get();
        if (!l || BadgeOf(l->Contents) == Notify::NotiPosition::None) continue;
        notifyDots_.push_back({BadgeOf(l->Contents), 0, l->obj_Reddot});
    }
    Reddots.ShowPosition = Notify::ShowPosition::HudLobby;
    Reddots.Reddots.clear();
    // Reddots keeps pointers into notifyDots_, so they are taken after the vector has its final
    // size. Adding to notifyDots_ later could move its elements and leave these pointers dangling;
    // run the whole method again instead.
    for (NotifyObject& dot : notifyDots_) Reddots.Reddots.push_back(&dot);
}

engine::GameObject* UIHud_Lobby::GetReddots(Notify::NotiPosition notiPos) const {
    // Returns null when no entry has this position, and also when the entry's dot is gone, so
    // callers must test the result.
    for (const NotifyObject* o : Reddots.Reddots)
        if (o && o->NotiPosition == notiPos) return o->Reddot.get();
    return nullptr;
}

void UIHud_Lobby::ShowNotifyReddots() {
    NotifyManager::Current().Show(Notify::ShowPosition::HudLobby);
}

void UIHud_Lobby::Start() {
    // The badges have to be bound before SetLobby runs, because SetLobby asks the badge manager to
    // show them.
    BindNotifyReddots();
    BoxPosition();
    // Seeds the gathered seconds before the timer starts adding to them. Without a player record
    // nTotalTime keeps its earlier value.
    if (qoDB::User* user = LobbyUi::Player()) SetResetTime(user->AutoEventTime);
    InvokeRepeating("OnTimer", 1.0f, 1.0f);
    // The delegate is set before the locks are applied, so the buttons already know their receiver
    // when their faces are chosen.
    Locks.SetEventDelegate(this);
    Locks.SetLockAll();
    SetLobby();
    isSet_ = true;
}

void UIHud_Lobby::OnDestroy() {
    // The timers and the badge manager both refer to this object. The timers are stopped and the
    // manager is told to forget Reddots while that member still exists.
    CancelInvoke();
    if (NotifyManager* notify = NotifyManager::Existing()) notify->Forget(Reddots);
    Reddots.Reddots.clear();
}

// ---- refresh -------------------------------------------------------------------------------------------

void UIHud_Lobby::SetLobby() {
    // The order below counts: the model's badges come before the checks that add to them, and the
    // more-menu dot comes after the dots it sums up. A new badge that should light the more-menu
    // has to be set before SetHambugerReddot.
    SetUserInfo();
    UpdateArenaPoint();
    if (qoDB::User* user = LobbyUi::Player()) UpdateLevel(user->Exp());
    UpdateGoldCurrency(false);
    UpdateGemCurrency(false);
    SetGuide();
    SetHotTime();
    SetContract();
    // The badge model's dots first: the checks below only add to the ones they share.
    ShowNotifyReddots();
    // A stored 0 means that the character is open, and 0 is also the default, so a player who
    // never changed the setting sees it. The flag is set just before SetChList.
    CFunc::ScreenState.IsLobbyCharOpen = CFunc::GetLocalMemoryInt(LocalSettingKeys::lobbyUnits, 0) == 0;
    SetChList();
    NotServerGuideMission();
    SendTicketList();
    ChangePortrait();
    SetHUDWorldRaid();
    // A new lobby's ticker starts on the channel's standing notice, not only on the next one.
    if (UIFlowTextPanel* panel = ufPanel.get())
        if (ChatManager* chat = Managers::IsInstance() ? Managers::I()->ChatMgr() : nullptr)
            panel->NotiStr = chat->GetNormalNotice();
    SetStage();
    UpdateHUDSeasonPass();
    UpdateCollectEvent();
    HUDSeasonUpdateNoti();
    SetGuildWar();
    SetDispatchReddot();
    SetRankReddot();
    SetOutDoorReddotAddCollecion();
    SetFirstPaymentBtnCheck();
    SetFirstGemBtnCheck();
    SetNoSpellArenaEventCheck();
    SetFairArenaEventCheck();
    SetSummonStoryEventCheck();
    SetSpecialTimeMissionEventCheck();
    // This line only sends a request. The offer button stays hidden until the answer arrives
    // through the hudSetLimitShopIcon hook.
    SetLimitShopCheck();
    SetManagerReddot();
    SetMailReddot();
    SetSummonReddot();
    SetEventReddot();
    SetFriendReddot();
    SetMissionOfGod();
    SetStoreReddot();
    SetStoreCashReddot();
    SetGemReddot();
    SetKnightsBondReddot();
    SetManufactureReddot();
    // Reads whether the friend, ranking and crafting dots are active at this moment, so it must
    // follow the setters of all three.
    SetHambugerReddot();
    SetChatReddot();
    SetEventBannersActive(true);
    Debug::Log("UIHud_Lobby: set from the lobby snapshot", DLogType::Log);
    InappPurchaseLobbyEntry();
}

void UIHud_Lobby::SetUserInfo() {
    qoDB::User* user = LobbyUi::Player();
    if (!user) return;
    // The text "play_" is looked for anywhere in the nickname, not just at its start. A match
    // replaces the whole name with the localized default.
    const bool guest = user->NickName.find("play_") != std::string::npos;
    SetText(uName.get(), guest ? qoLocalization::Get("Txt_Name_Summoner") : user->NickName);
}

void UIHud_Lobby::ChangePortrait() {
    if (qoDB::User* user = LobbyUi::Player()) UnitIconWidgets::SetPortraitIcon(uPortraitTex.get(), user->Portrait, false);
}

void UIHud_Lobby::UpdateArenaPoint() {
    if (qoDB::User* user = LobbyUi::Player()) SetText(uArenaPoint.get(), CFunc::T(user->ArenaPoint));
}

void UIHud_Lobby::UpdateLevel(int32_t exp) {
    // Takes the total experience, not the experience within the level; the row found for it
    // supplies the level and its range.
    const auto row = UserDataBase::GetInitUserLevelData(exp);
    if (!row) return;  // outside the level table: the bar keeps what it shows
    SetText(uLevel.get(), std::to_string(row->Level));
    // With a row from 100 to 199 and 150 experience, shown is 50 and span is 99. The text then
    // reads 50 of 100, because the range includes both ends, while the bar stands at 50/99 and so
    // is full at 199.
    const int32_t shown = exp - row->MinExp;
    const int32_t span = row->MaxExp - row->MinExp;
    // A level whose range is a single point has no span: its bar stays empty.
    if (engine::ui::UISlider* bar = uExpProgress.get())
        bar->set_value(span > 0 ? static_cast<float>(shown) / static_cast<float>(span) : 0.0f);
    SetText(uExp.get(), CFunc::T(shown, false) + "/" + CFunc::T(static_cast<int64_t>(span) + 1, false));
    // The mark is cleared first and MaxExpSet brings it back at the top level. In the other order
    // it would be missing there.
    Show(obj_MaxExp.get(), false);
    MaxExpSet(row->Level, shown);
}

void UIHud_Lobby::MaxExpSet(int32_t curLevel, int32_t curShowExp) {
    // Below the top level this does nothing, and the bar keeps the share that UpdateLevel has just
    // set.
    if (curLevel == UserDataBase::GetInitUserMaxLevelData().Level) SetEXP(curShowExp);
}

void UIHud_Lobby::SetEXP(int32_t setEXP) {
    RollingExpMax(setEXP);
}

// The bar stays full and the mark stands where the number was.
void UIHud_Lobby::RollingExpMax(int32_t finExp) {
    // Overwrites the share set by UpdateLevel: at the top level there is no next level to fill
    // towards. The number is still written although its label is hidden, so the text is current if
    // the label is shown again.
    Show(obj_MaxExp.get(), true);
    if (engine::ui::UISlider* bar = uExpProgress.get()) bar->set_value(1.0f);
    SetText(uExp.get(), std::to_string(finExp));
    if (engine::ui::UILabel* label = uExp.get()) label->gameObject()->SetActive(false);
}

void UIHud_Lobby::SetLevelUp(int32_t level, int32_t maxExp) {
    SetText(uLevel.get(), std::to_string(level));
    SetText(uExp.get(), "1/" + std::to_string(maxExp));
}

void UIHud_Lobby::RollingEXP(int32_t startExp, int32_t finExp, int32_t staticValue) {
    (void)startExp;  // the number and the bar land at their end values
    // staticValue is the divisor below, so zero or less ends the call before the labels, the bar
    // or the top bar change.
    if (staticValue <= 0) return;
    Show(obj_MaxExp.get(), false);
    if (engine::ui::UILabel* label = uExp.get()) label->gameObject()->SetActive(true);
    SetText(uExp.get(), CFunc::T(finExp, false) + "/" + CFunc::T(staticValue, false));
    // The share is clamped because finExp may lie outside the level's range: 30 of 120 gives 0.25,
    // and 150 of 120 gives a full bar.
    if (engine::ui::UISlider* bar = uExpProgress.get())
        bar->set_value(std::clamp(static_cast<float>(finExp) / static_cast<float>(staticValue), 0.0f, 1.0f));
    // The top bar gets the same three values, so both show the same progress. Its start value is
    // passed on although the HUD does not use it.
    if (UITop* top = UITop::GetInst()) top->RollingEXP(startExp, finExp, staticValue);
}

void UIHud_Lobby::UpdateCurreny() {
    // False asks for no counting animation. The top bar is refreshed by its own call, since the
    // two setters above touch only the HUD's labels.
    UpdateGoldCurrency(false);
    UpdateGemCurrency(false);
    if (UITop* top = UITop::GetInst()) top->SetCashInfo();
}

namespace {
// The total less what a reward fly-in has still to add.
int64_t ShownCurrency(EUtil::CurrencyType type) {
    qoDB::User* user = LobbyUi::Player();
    if (!user) return 0;
    int64_t pending = 0;
    // The player's total already includes rewards that are still flying in. With 500 gold and 200
    // on the way the label shows 300; with 600 still pending it would fall to -100 and is held at
    // 0 instead.
    if (EventManager* events = EventManager::Current()) pending = events->GetAddResourceEventTotalCount(type);
    // A fly-in never shows the label below nothing.
    return std::max<int64_t>(0, user->GetCurrencyTotalCount(type) - pending);
}
}  // namespace

void UIHud_Lobby::UpdateGoldCurrency(bool play) {
    (void)play;  // the counting animation comes with the reward fly-in
    SetText(uGold.get(), CFunc::T(ShownCurrency(EUtil::CurrencyType::Gold), true));
}

void UIHud_Lobby::UpdateGemCurrency(bool play) {
    (void)play;
    SetText(uGem.get(), CFunc::T(ShownCurrency(EUtil::CurrencyType::Gem), true));
}

void UIHud_Lobby::SetStage() {
    qoDB::User* user = LobbyUi::Player();
    if (!user) return;
    // The two flags give three pictures. Inside a chapter the adventure button shows; at the start
    // of a new chapter the next-chapter button takes its place. If that start coincides with the
    // last chapter, neither button shows and the end label stands alone.
    const bool chapterStart = StoryProgress::IsNextChapterDirection();
    const bool lastChapter = StoryProgress::IsLastChapterStory();
    // When the table has no row for the next stage, the label keeps its earlier text.
    if (const auto row = StoryDataBase::GetNormalStoryPvE(user->nextNormalStoryPvEId))
        SetText(StageNum.get(), StoryProgress::StageLabel(row->kingdom, user->nextNormalStoryPvEId));
    Show(obj_Adventure.get(), !chapterStart);
    Show(obj_WorldMap.get(), !chapterStart);
    Show(obj_NextChapter.get(), chapterStart && !lastChapter);
    Show(obj_NextChapterOpen.get(), lastChapter);
    Show(obj_AdventureComplete.get(), false);
}

void UIHud_Lobby::SendTicketList() {
    if (SocketManager* socket = Socket()) BattleContent::SendTicketList(*socket);
}

void UIHud_Lobby::SetResetTime(base::DateTime eventTime) {
    // Counts from the server-kept start of the idle reward up to now; a start time in the future
    // gives a negative number.
    const double seconds = (qoDB::StateServices::LocalNow() - eventTime).TotalSeconds();
    // The fraction is dropped and the value limited while it is still a double. A start far in the
    // past could exceed the range of int32_t, and converting such a double would be undefined. The
    // limit below covers the negative end in the same way.
    const double capped = std::min(std::trunc(seconds), static_cast<double>(MAXTIME));
    nTotalTime = static_cast<int32_t>(std::max(capped, -2147483648.0));
    Debug::Log("SetResetTime TotalTime : " + std::to_string(nTotalTime), DLogType::Log);
    CheckTimeResource(nTotalTime);
}

void UIHud_Lobby::CheckTimeResource(int32_t nTime) {
    // Whole minutes only: 119 seconds count as 1 minute, so a tier of 2 minutes lights at second
    // 120.
    const int32_t minutes = nTime / 60;
    // An open message popup gets the raw seconds on each call, so its time moves with the timer
    // and not only when it opens.
    if (UIMessagePopup::GetActive()) UIMessagePopup::GetInst()->SetTime(nTime);
    const bool open = ContentLocks::IsContentOpen(UC::LobbyBattleReward);
    // Done before the tier table is checked, so the full mark works even when that table is empty.
    BoxMax(nTime >= MAXTIME && open);
    const auto tiers = AutoBattleDataBase::I().AutoBattleDatas();
    if (!tiers || tiers->empty()) return;
    if (GameObject* glow = gVFX_CLick.get()) {
        // Compares with the first tier, so the glow relies on the table being sorted by rising
        // time.
        const bool on = minutes >= tiers->front().Time && open;
        // The state is changed only when it differs. This runs every second, and the test spares
        // needless activation calls.
        if (glow->activeSelf() != on) glow->SetActive(on);
    }
    LobbyManager* lobby = CFunc::Scene.LobbyMgr.get();
    if (!lobby || !CFunc::Scene.UIHUD) return;
    if (lobby->goods.empty()) lobby->goods = boxGoods;  // a scene set up after the HUD started
    for (size_t i = 0; i < tiers->size(); ++i) {
        // A scene with fewer piles than tiers shows the ones it has.
        GameObject* pile = i < lobby->goods.size() ? lobby->goods[i].get() : nullptr;
        if (!pile) continue;
        // For tiers of, say, 10, 30 and 60 minutes, 2400 gathered seconds make 40 minutes: the
        // first two piles show and the third stays hidden. A lower time, as after a claim, hides
        // piles again.
        const bool on = minutes >= (*tiers)[i].Time;
        if (pile->activeSelf() != on) pile->SetActive(on);
    }
}

void UIHud_Lobby::BoxMax(bool isCheck) {
    Show(gMax.get(), isCheck);
}

// Hands the HUD's piles to the scene only when the scene has none, so goods that are already set
// are not replaced. The padlock is then drawn from the content's lock state.
void UIHud_Lobby::BoxPosition() {
    // This lobby's scene has no reward box of its own (no "ArenaBg" box): the box stands on the
    // HUD's button, whose piles are the scene's goods.
    if (LobbyManager* lobby = CFunc::Scene.LobbyMgr.get(); lobby && lobby->goods.empty()) lobby->goods = boxGoods;
    Show(gLock.get(), !ContentLocks::IsContentOpen(UC::LobbyBattleReward));
}

// Only the idle-reward seconds and the world-raid countdown move; everything else is refreshed
// by the set-up and by the replies that change it.
void UIHud_Lobby::OnTimer() {
    // The named timer keeps firing in other scenes, but the time stands still there. On return, a
    // fresh set-up computes it again from the start time.
    if (UIFrameworkHooks::CurrentSceneType() != EUtil::SceneType::Lobby) return;
    // The idle-reward tutorial shows the box full while the gathered time stands still.
    if (Tutorial::TutorialController::IsTutorial_Type(EUtil::TutorialType::AUTOREWARD)) {
        // nTotalTime is not changed here, so the true time returns to the box with the first tick
        // after the tutorial.
        CheckTimeResource(MAXTIME);
        return;
    }
    // The sum stops at MAXTIME, so a full box stays full and the counter cannot overflow however
    // long the lobby is open.
    nTotalTime = std::min(nTotalTime + 1, MAXTIME);
    // At 1 the count drops to 0 and SetWorldRaid still receives that 0, so the end of a phase is
    // drawn. From the next tick on, this block is skipped.
    if (nWorldRaidTime >= 1) {
        nWorldRaidTime = std::max(nWorldRaidTime - 1, 0);
        qoTables* t = RPro::LT();
        if (t && t->WorldRaid && t->WorldRaid->state) SetWorldRaid(nWorldRaidTime);
    }
    // The piles need the lobby scene (CheckTimeResource looks for it); the box's marks do not.
    CheckTimeResource(nTotalTime);
}

void UIHud_Lobby::SetGuildWar() {
    using S = qoDB::GuildBattleInfo::GuildBattleState;
    qoTables* t = RPro::LT();
    const qoDB::GuildBattleStateInfo* war = t ? t->GuildBattle.get() : nullptr;
    // No record, no season and the rest state look the same to the player: both marks are hidden
    // and the text is emptied.
    if (!war || war->seasonId < 1 || war->state == S::Rest) {
        Show(GuildWarBeforeWeek.get(), false);
        Show(GuildWarActive.get(), false);
        SetText(GuildWarMsg.get(), "");
        return;
    }
    const int32_t state = static_cast<int32_t>(war->state);
    if (state == 0) {
        Show(GuildWarBeforeWeek.get(), true);
        Show(GuildWarActive.get(), false);
    } else if (state >= 1 && state <= 4) {
        // The table starts at state 1, hence the index state - 1: state 3 reads entry 2, the
        // spying message. A reordered enum would need the table reordered with it.
        static const char* const kMessages[] = {"Txt_GuildWar_Applying", "Txt_GuildWar_Maintenance_Start",
                                                "Txt_GuildWar_Spying_Start", "Txt_GuildWar_War_Start"};
        Show(GuildWarBeforeWeek.get(), false);
        Show(GuildWarActive.get(), true);
        SetText(GuildWarMsg.get(), qoLocalization::Get(kMessages[state - 1]));
    } else if (state == 5) {
        // Hides both marks but leaves the message text, which cannot be seen under its hidden
        // parent. A state above 5 matches no branch and keeps the last picture.
        Show(GuildWarBeforeWeek.get(), false);
        Show(GuildWarActive.get(), false);
    }
}

namespace {
// The world chat screen's block warning, when the screen is open: shown with its seconds, or hidden.
void ChatWarning(const std::string& block, int32_t seconds, bool on) {
    // The instance is fetched only while the screen is active, so a block that starts or ends with
    // the chat closed does not open it.
    if (!UIChat_Popup::GetActive()) return;
    UIChat_Popup* chat = UIChat_Popup::GetInst();
    if (GameObject* warning = chat->gWarning_Chat.get(); warning && warning->activeSelf() != on) warning->SetActive(on);
    if (on) SetText(chat->uWarning_ChatLabel.get(), qoLocalization::FormatOrText(block, seconds));
}
}  // namespace

void UIHud_Lobby::StartChatBlock(std::string& text, int32_t& wait, bool& blocked, const char* timer) {
    // One method serves both the world and the guild chat: the references pick which text, counter
    // and flag are written, and the timer name picks which tick follows.
    text = qoLocalization::Get("Txt_Chatting_Ban");
    wait = 60;
    blocked = true;
    // The address, not the content, tells the world chat from the guild chat. The caller must pass
    // the member szBlock itself, because a copy would be taken for the guild's text.
    if (&text == &szBlock) ChatWarning(szBlock, wait, true);
    // A second block during a running one restarts the count at 60. Without the cancel two timers
    // would run under this name and the seconds would pass twice as fast.
    CancelInvoke(timer);
    InvokeRepeating(timer, 1.0f, 1.0f);
}

// The world chat's warning counts down here; the guild screens read the count themselves.
void UIHud_Lobby::TickChatBlock(int32_t& wait, bool& blocked, const char* timer) {
    // Compares addresses for the same reason as StartChatBlock, so the call has to pass the
    // counter member itself.
    const bool world = &wait == &nChatWaitTime;
    // The count is lowered first and tested afterwards. Starting from 60, the first tick shows 59,
    // and the sixtieth reaches 0, hides the warning, lifts the block and stops the timer.
    if (--wait > 0) {
        if (world) ChatWarning(szBlock, wait, true);
        return;
    }
    if (world) ChatWarning(szBlock, 0, false);
    blocked = false;
    CancelInvoke(timer);
}

void UIHud_Lobby::ChatNotInput() {
    // The timer name must belong to the method that ticks this same counter. A swapped name would
    // count down the other chat's block and leave this one standing.
    StartChatBlock(szBlock, nChatWaitTime, IsChatNotInput, "OnChatTimer");
}
void UIHud_Lobby::GuildChatNotInput() {
    StartChatBlock(szGuildBlock, nGuildChatWaitTime, IsGuildChatNotInput, "OnGuildChatTimer");
}
void UIHud_Lobby::OnChatTimer() {
    TickChatBlock(nChatWaitTime, IsChatNotInput, "OnChatTimer");
}
void UIHud_Lobby::OnGuildChatTimer() {
    TickChatBlock(nGuildChatWaitTime, IsGuildChatNotInput, "OnGuildChatTimer");
}

// ---- badges --------------------------------------------------------------------------------------------

void UIHud_Lobby::SetRankReddot() {
    // Hidden first, so both a locked ranking and a range without alerts leave the dot out.
    Show(RankReddot.get(), false);
    if (!ContentLocks::IsContentOpen(UC::Ranking)) return;
    // The ten alert values in this range share one dot, and the first positive one is enough to
    // light it.
    for (int32_t n = 10351; n <= 10360; ++n) {
        if (Alert(static_cast<EUtil::ALERT_TYPE>(n)) > 0) {
            Show(RankReddot.get(), true);
            return;
        }
    }
}

void UIHud_Lobby::ChatReddot(bool on) {
    Show(ChatsReddot.get(), on);
}
void UIHud_Lobby::SetFriendReddot() {
    // One dot stands for two reasons, a waiting request or friend coins to take, and goes out when
    // both counts are zero.
    Show(FriendsReddot.get(), Alert(EUtil::ALERT_TYPE::FRIEND_REQUEST_HOPE) > 0 ||
                                  Alert(EUtil::ALERT_TYPE::FRIEND_TAKE_POINT) > 0);
}

void UIHud_Lobby::SetMailReddot() {
    Show(MailReddot.get(), Alert(EUtil::ALERT_TYPE::MAIL) > 0 || Alert(EUtil::ALERT_TYPE::MAIL_AD) > 0);
}

void UIHud_Lobby::SetStoreReddot() {
    // With this content locked the dot is not touched at all, so it keeps the hidden state it was
    // built with.
    if (!ContentLocks::IsContentOpen(UC::Store_BlackMarket)) return;
    Show(StoreReddot.get(), Alert(EUtil::ALERT_TYPE::STORE) > 0);
}

void UIHud_Lobby::SetStoreCashReddot() {
    Show(StoreCashReddot.get(), Alert(EUtil::ALERT_TYPE::STORE_CASH) > 0);
}

void UIHud_Lobby::SetHambugerReddot() {
    auto on = [](const engine::Ref<GameObject>& go) { return go.get() && go->activeSelf(); };
    // The crafting dot counts too: the more-menu leads to the crafting as well.
    const engine::Ref<GameObject> making(GetReddots(Notify::NotiPosition::Lobby_Hamburger_Making));
    Show(HamburgerReddot.get(), on(FriendsReddot) || on(RankReddot) || on(making));
}

void UIHud_Lobby::RefreshAlertReddots() {
    // The more-menu dot has to come last, because it looks at the friend and ranking dots that are
    // set just before it.
    SetMailReddot();
    SetSummonReddot();
    SetFriendReddot();
    SetRankReddot();
    SetHambugerReddot();
}

// The result points into the shared alert list, which keeps ownership. Use it at once and do not
// store it, since a new list from the server may drop the entry.
qoDB::AlertInfo* UIHud_Lobby::GetReddotAlert(int32_t aType) {
    qoTables* t = RPro::LT();
    if (!t || !t->Alerts) return nullptr;
    for (const auto& info : t->Alerts->Infos)
        if (info && static_cast<int32_t>(info->Type) == aType) return info.get();
    return nullptr;
}

// Changes the count of entries that already exist and adds none, so an unknown type has no effect.
// The dot is not redrawn here; the matching setter has to run afterwards.
void UIHud_Lobby::SetReddotAlert(int32_t aType, int32_t nCnt) {
    qoTables* t = RPro::LT();
    if (!t || !t->Alerts) return;
    for (const auto& info : t->Alerts->Infos)
        if (info && static_cast<int32_t>(info->Type) == aType) info->Value = nCnt;
}

namespace {

bool Running(const qoDB::EventInfo& ev, base::DateTime now) {
    // The start belongs to the event and the close does not: an event from 10:00 to 11:00 runs at
    // 10:00 sharp and is over at 11:00 sharp. Forever skips both times.
    return ev.Forever || (ev.StartTime <= now && ev.CloseTime > now);
}

// An event button's whole object, shown or hidden with its offer.
void ShowEventButton(UIHud_Lobby& hud, UserContents content, bool on) {
    // The slot itself is switched, not one of its faces, so the grid can give its cell to the next
    // button. That is why a new layout is asked for right afterwards.
    if (LockComponent* lock = hud.Locks.GetLockComponent(content)) Show(lock->gameObject(), on);
    hud.RepositionEventLocks();
}

void ShowEventButtonDot(LockComponents& locks, UserContents content, bool on) {
    if (LockComponent* lock = locks.GetLockComponent(content)) Show(lock->obj_Reddot.get(), on);
}

}  // namespace

void UIHud_Lobby::RepositionEventLocks() {
    // This sets a request flag and does not move anything itself, so several buttons can change in
    // a row, as in SetLobby, without a layout pass for each.
    if (engine::ui::UIGrid* grid = grid_EventLocks.get()) grid->repositionNow = true;
}

void UIHud_Lobby::SetActiveBack(bool active) {
    if (GameObject* back = obj_BlackBack.get()) back->SetActive(active);
}

void UIHud_Lobby::SetFirstPaymentBtnCheck() {
    qoTables* t = RPro::LT();
    bool on = false;
    if (t && t->FirstPaymentEventInfo) {
        const base::DateTime now = qoDB::StateServices::LocalNow();
        // The button shows if at least one running offer has not been bought. With offer A bought
        // and offer B still open it stays; a missing purchase list counts as nothing bought.
        for (const auto& ev : *t->FirstPaymentEventInfo) {
            if (!ev || !Running(*ev, now)) continue;
            bool bought = false;
            if (t->userEventFirstPaymentForClientInfo)
                for (const auto& mine : *t->userEventFirstPaymentForClientInfo)
                    bought = bought || (mine && mine->eventId == ev->EventID);
            if (!bought) on = true;
        }
    }
    ShowEventButton(*this, UC::FirstPurchase, on);
}

void UIHud_Lobby::SetFirstGemBtnCheck() {
    qoTables* t = RPro::LT();
    ShowEventButton(*this, UC::GemMission, t && t->firstPaymentComplete == 1);
}

void UIHud_Lobby::SetNoSpellArenaEventCheck() {
    const bool running = LobbyNavigation::IsEventRunning(EUtil::EventDataType::NoSpellArena);
    ShowEventButton(*this, UC::NoSpellArena, running);
    // A stopped event hides the whole button, so its dot needs no update then. Either alert count,
    // new season or reward, is enough to light it.
    if (running)
        ShowEventButtonDot(Locks, UC::NoSpellArena,
                           Alert(EUtil::ALERT_TYPE::ARENA_NOSPELL_SEASON_NEW) +
                                   Alert(EUtil::ALERT_TYPE::ARENA_NOSPELL_SEASON_REWARD) >
                               0);
}

void UIHud_Lobby::SetFairArenaEventCheck() {
    const bool running = LobbyNavigation::IsEventRunning(EUtil::EventDataType::FairArena);
    ShowEventButton(*this, UC::FairArena, running);
    if (running)
        ShowEventButtonDot(Locks, UC::FairArena,
                           Alert(EUtil::ALERT_TYPE::ARENA_FAIREVENT_SEASON_NEW) +
                                   Alert(EUtil::ALERT_TYPE::ARENA_FAIREVENT_SEASON_REWARD) >
                               0);
}

void UIHud_Lobby::SetSpecialTimeMissionEventCheck() {
    // Both values must be initialized here, because IsSpecialTimeMissionReddot only adds to the
    // count and only ever sets the flag to true.
    int32_t claimable = 0;
    bool show = false;
    IsSpecialTimeMissionReddot(claimable, show);
    ShowEventButton(*this, UC::SpecialTimeMission, show);
    ShowEventButtonDot(Locks, UC::SpecialTimeMission, claimable > 0);
}

void UIHud_Lobby::SetLimitShopCheck() {
    if (SocketManager* socket = LobbyNavigation::Socket()) socket->SendConditionPopupList();
}

void UIHud_Lobby::IsSpecialTimeMissionReddot(int32_t& receivePossibleCount, bool& isShow) const {
    qoTables* t = RPro::LT();
    // Without event data both outputs stay as the caller set them, which hides the button and its
    // dot.
    if (!t || !t->SpecialTimeMissionEventInfo) return;
    const base::DateTime now = qoDB::StateServices::LocalNow();
    for (const auto& info : *t->SpecialTimeMissionEventInfo) {
        if (!info) continue;
        const auto rows = EventDataBase::I().GetSpecialEventTimeMissionGroupDatas(info->groupId);
        if (rows.empty()) continue;
        const size_t received = info->receiveSeq ? info->receiveSeq->size() : 0;
        for (const auto& row : rows) {
            const bool done =
                info->receiveSeq && std::find(info->receiveSeq->begin(), info->receiveSeq->end(), row.seq) !=
                                        info->receiveSeq->end();
            // A step opens conditionTime minutes after sourceTime: from 12:00 with 30 minutes it
            // counts from 12:30 on, unless its number is already among the received ones. The sum
            // runs over all the groups.
            if (!done && info->sourceTime + base::TimeSpan::FromMinutes(row.conditionTime) <= now)
                ++receivePossibleCount;
        }
        // The button stays while a group still has steps to receive, even if none is ready: 3 of 5
        // received shows it, 5 of 5 does not. One unfinished group is enough.
        if (rows.size() > received) isShow = true;
    }
}

// ---- buttons -------------------------------------------------------------------------------------------

void UIHud_Lobby::OnClick_LockContents(UserContents contents) {
    (void)contents;  // the lock overlay shows the lock screen itself
}

void UIHud_Lobby::OnClick_UnLockContents(UserContents content) {
    // Maps an open content to its handler; the handlers return nothing, so "return" merely ends
    // the switch. Some contents share a handler, and the two level passes differ in the index they
    // pass. Contents without a case are ignored silently.
    switch (content) {
        case UC::Profile:
            return OnClick_MyInfo();
        case UC::Gacha:
            return OnClick_Gacha();
        case UC::LobbyBattleReward:
            return onBoxClick();
        case UC::MakingEquip:
            return OnClick_Manufacture();
        case UC::OutDoor:
            return OnClick_OutDoor();
        case UC::FairArena:
            return OnClick_FairArena();
        case UC::Manager:
            return OnClick_Manager();
        case UC::Shop:
            return OnClick_Shop();
        case UC::CashShop:
            return OnClick_Shop_Cash();
        case UC::Event:
        case UC::SpecialTimeMission:
            return OnClick_Event();
        case UC::Guild:
            return Enter_Guild(UC::NoContents);
        case UC::BattlePass:
        case UC::RoyalPass:
            return OnClick_SeasonPass();
        case UC::Altar:
            return OnClick_Altar();
        case UC::ConditionPopup:
            return OnClick_LimitShop();
        case UC::Inven:
            return OnClick_Inven();
        case UC::Mail:
            return OnClick_MailBox();
        case UC::MoreOption:
            return OnClick_MoreOption();
        case UC::Chatting:
            return OnClick_Chat();
        case UC::Mission:
            return OnClick_Mission();
        case UC::GuideMission:
            return OnClick_GuideQuest();
        case UC::Conctract:
            return OnClick_Contract();
        case UC::GuideBook:
            return OnClick_Album();
        case UC::Ranking:
            return OnClick_Rank();
        case UC::Friend:
            return OnClick_Friend();
        case UC::Notice:
            return OnClick_CommonNotice();
        case UC::Option:
            return OnClick_Options();
        case UC::FirstPurchase:
            return OnClick_FirstPurchase();
        case UC::Dispatch:
            return OnClick_Dispatch();
        case UC::CharRanking:
            return OnClick_CharRanking();
        case UC::OutDoor_PVP:
            return OnClick_OutDoor_PVP();
        case UC::MissionOfGod:
            return OnClick_MissionOfGod();
        case UC::EventCollect:
            return OnClick_CollectionEvent();
        case UC::EventStory:
            return OnClick_EventStory();
        case UC::GemMission:
            return OnClick_GemMission();
        case UC::NoSpellArena:
            return OnClick_NoSpellArena();
        case UC::WorldRaid:
            return OnClick_WorldRaid();
        case UC::LevelPassOne:
            return OnClick_LevelPass(0);
        case UC::LevelPassTwo:
            return OnClick_LevelPass(1);
        case UC::WithOru:
            return OnClick_WithOru();
        default:
            return;
    }
}


void UIHud_Lobby::OnClick_MyInfo() {
    // The request needs the player's own object id, so without a player record or a connection the
    // click does nothing.
    qoDB::User* user = LobbyUi::Player();
    SocketManager* socket = Socket();
    if (user && socket)
        socket->SendGetProfile(user->ObjectID, SocketManager::SendUserType::UserInfo,
                               static_cast<int32_t>(EUtil::BattleSlotMode::MainStory), false);
}
void UIHud_Lobby::OnClick_Gacha() {
    LobbyNavigation::GoContents(UC::Gacha);
}
void UIHud_Lobby::OnClick_Manufacture() {
    if (SocketManager* socket = LobbyNavigation::Socket())
        ManufactureRequests::SendManufactureInfo(*socket, EUtil::ManufactureCategory::AttackWeapon);
}
void UIHud_Lobby::OnClick_MapOpen() {
    OpenAdventureWorldMap();
}
void UIHud_Lobby::OnClick_MapOpenNext() {
    // The next chapter is opened first, then the lobby's map pieces are removed. The search
    // includes inactive children, so hidden pieces go as well.
    OpenAdventureNextChapter();
    // The lobby's map pieces and skirmish give way to the world map.
    if (GameObject* bg = CFunc::Scene.BGAttachPoint.get())
        for (MapSetting* map : bg->GetComponentsInChildren<MapSetting>(true))
            engine::Object::Destroy(map->gameObject());
    if (LobbyManager* lobby = CFunc::Scene.LobbyMgr.get()) lobby->ResetLobbyBattle();
}
void UIHud_Lobby::OnClick_OutDoor() {
    if (SocketManager* socket = Socket())
        socket->SendContentsInfo(static_cast<int32_t>(UC::NoContents), static_cast<int32_t>(UC::NoContents));
}
void UIHud_Lobby::OnClick_OutDoor_PVP() {
    if (SocketManager* socket = Socket())
        socket->SendContentsArena(static_cast<int32_t>(UC::NoContents), static_cast<int32_t>(UC::NoContents));
}
void UIHud_Lobby::OnClick_FairArena() {
    // Checked again at the click, because the button's visibility comes from an earlier refresh
    // and the event may have closed since then.
    if (!LobbyNavigation::IsEventRunning(EUtil::EventDataType::FairArena)) {
        UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Event_End"));
        return;
    }
    CheckFormationSlotDeck(EUtil::BattleSlotMode::FairArena, 0);
}
void UIHud_Lobby::OnClick_NoSpellArena() {
    if (!LobbyNavigation::IsEventRunning(EUtil::EventDataType::NoSpellArena)) {
        UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Event_End"));
        return;
    }
    CheckFormationSlotDeck(EUtil::BattleSlotMode::NoSpellArena, 0);
}
void UIHud_Lobby::OnClick_Manager() {
    // Opening the unit list also puts out the effect and balloon on this button, since the player
    // has now followed them.
    OpenUnitList();
    SetSpellGetEffect(false);
}
void UIHud_Lobby::SetSpellGetEffect(bool enable) {
    if (GameObject* fx = obj_FxSpellGet.get()) fx->SetActive(enable);
    if (GameObject* balloon = obj_FxSpellGetBalloon.get()) balloon->SetActive(enable);
}
// The shop opens on its free advertised goods, the cash shop on its recommendations.
void UIHud_Lobby::OnClick_Shop() {
    LobbyNavigation::OpenShop(LobbyNavigation::ShopCall::Normal, EUtil::ItemAcquisitionTargetValue::FreeAdShop);
}
void UIHud_Lobby::OnClick_Shop_Cash() {
    LobbyNavigation::OpenShop(LobbyNavigation::ShopCall::Cash, EUtil::ItemAcquisitionTargetValue::Recommend);
}
void UIHud_Lobby::OnClick_LimitShop() {
    LobbyNavigation::OpenShop(LobbyNavigation::ShopCall::Cash, EUtil::ItemAcquisitionTargetValue::LimitShop);
}
void UIHud_Lobby::OnClick_Event() {
    // The -1 stands where other calls pass an event's id, so no particular event is asked for.
    if (SocketManager* socket = Socket()) EventRequests::SendEventInfo(*socket, -1);
}
void UIHud_Lobby::OnClick_Guild() {
    Enter_Guild(UC::NoContents);
}
void UIHud_Lobby::Enter_Guild(UserContents beforeContents) {
    qoTables* t = RPro::LT();
    // Falls back to 0 without a user record. The value goes to the log and the guild request;
    // whether the player is a member is decided by HasGuild.
    const int32_t guildId = t && t->Userinfo ? t->Userinfo->guildId : 0;
    Debug::Log("OnClick_Guild  guildID : " + std::to_string(guildId), DLogType::Log);
    SocketManager* socket = Socket();
    if (!socket) return;
    // A member enters the hub; a player without a guild gets the recommended guilds.
    if (t && GuildRequests::HasGuild(*t)) {
        // The tutorial is told before the request goes out, and only for a member; the
        // recommendation path does not count as entering a guild.
        Tutorial::TutorialController::GuildEntered();
        GuildRequests::SendGuildInfo(*socket, guildId, true, false, beforeContents);
    } else
        GuildRequests::SendGuildRecommend(*socket, beforeContents);
}
void UIHud_Lobby::OnClick_SeasonPass() {
    OpenSeasonPass(EUtil::SeasonPassType::battlePass);
}
void UIHud_Lobby::OnClick_Altar() {
    OpenAltarMain();
}
void UIHud_Lobby::OnClick_Inven() {
    LobbyNavigation::GoContents(UC::Inven);
}
void UIHud_Lobby::OnClick_MailBox() {
    if (SocketManager* socket = Socket()) socket->SendMailList();
}
void UIHud_Lobby::SetChatReddot() {
    // The dot is put out first, so each early return below means nothing unread.
    ChatReddot(false);
    ChatManager* chat = Managers::IsInstance() ? Managers::I()->ChatMgr() : nullptr;
    // The manager normally comes from Managers; the search through the scene is the fallback for
    // when Managers or its chat entry is absent.
    if (!chat) chat = engine::Object::FindObjectOfType<ChatManager>();
    if (!chat) return;
    for (const ChatChannelInfo& c : chat->Private_Chat())
        if (c.ctype == EUtil::ChatChannelType::PRIVATELIST && UIListItem_Chat_Private::IsUnread(c)) return ChatReddot(true);
}
void UIHud_Lobby::OnClick_Chat() {
    // The dot is refreshed even when the chat is already open; in that case the block list is not
    // requested again.
    SetChatReddot();
    if (UIChat_Popup::GetActive()) return;
    if (SocketManager* socket = Socket()) ChatRequests::SendChatBlockList(*socket);
}
void UIHud_Lobby::OnClick_Mission() {
    OpenAllMissions();
}
void UIHud_Lobby::OnClick_GuideQuest() {
    Open7DaysReward();
}
void UIHud_Lobby::OnClick_Contract() {
    qoTables* t = RPro::LT();
    if (!t) return;
    // A running contract opens its own screen, and without one the choice opens. A completed
    // contract does nothing on a click.
    switch (t->ContractState()) {
        case EUtil::ProcessState::Processing:
            if (auto running = t->GetContractAttendance(EUtil::ProcessState::Processing))
                OpenRunningContract(running);
            return;
        case EUtil::ProcessState::Stop:
        case EUtil::ProcessState::None:
            // An empty list opens the choice unfilled.
            OpenContractChoice(t->userContractAttendanceInfos
                                   ? *t->userContractAttendanceInfos
                                   : qoTables::List<qoDB::UserContractAttendanceInfo>{});
            return;
        case EUtil::ProcessState::Complete:
            return;
    }
}
void UIHud_Lobby::OnClick_HotTime() {
    qoTables* t = RPro::LT();
    // Without hot-time data the screen still opens, with an empty list.
    OpenHotTime(t && t->HottimeInfos ? *t->HottimeInfos : std::vector<std::shared_ptr<qoDB::HotTimeEventInfo>>{});
}
void UIHud_Lobby::OnClick_Album() {
    if (SocketManager* socket = Socket()) socket->SendAlbumInfo(SocketManager::GuideTabType::Unit);
}
void UIHud_Lobby::OnClick_Rank() {
    if (SocketManager* socket = Socket()) BattleContent::SendRankingInfo(*socket);
}
void UIHud_Lobby::OnClick_Friend() {
    if (SocketManager* socket = Socket()) FriendRequests::SendFriendMemberList(*socket);
}
void UIHud_Lobby::OnClick_CommonNotice() {
    // The notice must not open over a running tutorial, so the click is logged and dropped before
    // a request is sent.
    if (UIFrameworkHooks::IsTutorial()) {
        Debug::LogError("Tutorial, but Notice Click On");
        return;
    }
    if (SocketManager* socket = Socket()) socket->SendNotice();
}
void UIHud_Lobby::OnClick_Options() {
    UIOptions::SetActive(true);
}
void UIHud_Lobby::OnClick_FirstPurchase() {
    qoTables* t = RPro::LT();
    if (!t || !t->FirstPaymentEventInfo || t->FirstPaymentEventInfo->empty()) return;
    const base::DateTime now = qoDB::StateServices::LocalNow();
    std::shared_ptr<qoDB::EventInfo> offer;
    // Takes the first running offer in list order and looks no further; the purchase test below is
    // about that offer alone.
    for (const auto& ev : *t->FirstPaymentEventInfo) {
        if (ev && Running(*ev, now)) {
            offer = ev;
            break;
        }
    }
    bool bought = false;
    if (offer && t->userEventFirstPaymentForClientInfo)
        for (const auto& mine : *t->userEventFirstPaymentForClientInfo)
            bought = bought || (mine && mine->eventId == offer->EventID);
    // An offer still to be bought opens its own screen. If it was bought, or no offer runs, the
    // event screen is requested instead, with the offer's id or with -1.
    if (offer && !bought) {
        OpenFirstPaid(offer);
    } else if (SocketManager* socket = Socket()) {
        EventRequests::SendEventInfo(*socket, offer ? offer->EventID : -1);
    }
}
void UIHud_Lobby::OnClick_Dispatch() {
    if (SocketManager* socket = LobbyNavigation::Socket()) DispatchRequests::SendDispatchInfo(*socket);
}
void UIHud_Lobby::OnClick_CharRanking() {
    if (SocketManager* socket = LobbyNavigation::Socket())
        CharRankingRequests::SendCharRankingRank(*socket, EUtil::BattleSlotMode::MainStory, 0, 1);
}
void UIHud_Lobby::OnClick_MissionOfGod() {
    OpenMissionOfGodFromLobby();
}
void UIHud_Lobby::OnClick_CollectionEvent() {
    qoTables* t = RPro::LT();
    // The start value lets the first season id replace it. Both lists are searched for the lowest
    // id: seasons 12 and 9 give 9. If both are empty, the start value itself is looked up, and the
    // missing row ends the click.
    int32_t target = 10000000;
    if (t && t->CollectEventInfos)
        for (const auto& c : *t->CollectEventInfos)
            if (c) target = std::min(target, c->seasonId);
    if (t && t->CollectEventShopInfos)
        for (const auto& c : *t->CollectEventShopInfos)
            if (c) target = std::min(target, c->seasonId);
    const auto row = EventDataBase::I().GetEventTargetData(target);
    if (!row) return;  // no collect event at all
    if (SocketManager* socket = Socket()) EventRequests::SendEventInfo(*socket, row->ID);
}
void UIHud_Lobby::StoreGold() {
    // Gold is sold in the normal shop, which has a content lock, so a locked shop explains itself
    // instead of opening.
    if (!ContentLocks::IsContentOpen(UC::Shop)) {
        ContentLocks::ShowContentsLock(UC::Shop);
        return;
    }
    LobbyNavigation::OpenShop(LobbyNavigation::ShopCall::Normal, EUtil::ItemAcquisitionTargetValue::Gold);
}
void UIHud_Lobby::StoreGem() {
    LobbyNavigation::OpenShop(LobbyNavigation::ShopCall::Cash, EUtil::ItemAcquisitionTargetValue::Gem);
}
void UIHud_Lobby::ContentsAfter() {
    UINotice_Popup::SetActive(true, "");
}
void UIHud_Lobby::OnClick_EventStory() {
    // The lock asked here is the one of ChStory, the content that is opened, and not that of the
    // EventStory button which was clicked.
    if (!ContentLocks::IsContentOpen(UC::ChStory)) {
        ContentLocks::ShowContentsLock(UC::ChStory);
        return;
    }
    LobbyNavigation::GoContents(UC::ChStory);
}
void UIHud_Lobby::OnClick_GemMission() {
    OpenBuyGem();
}
void UIHud_Lobby::OnClick_WorldRaid() {
    // The reply opens the world raid lobby.
    if (SocketManager* socket = Socket()) BattleContent::SendWorldRaidInfo(*socket);
}
void UIHud_Lobby::OnClick_LevelPass(int32_t pType) {
    OpenLevelPass(pType);
}
void UIHud_Lobby::OnClick_WithOru() {
    if (SocketManager* socket = Socket()) BattleContent::SendOruInfo(*socket);
}
void UIHud_Lobby::OnClick_Arena() {
    // A missing lock object counts as open, so the arena is refused only while that object exists
    // and shows.
    if (obj_SubStoryLock.get() && obj_SubStoryLock->activeSelf()) return OnClick_ArenaLock();
    OpenArena();
}
void UIHud_Lobby::onBoxClick() {
    // Tested here as well because the box may be reached other than through the lock component; a
    // locked box shows its lock message.
    if (!ContentLocks::IsContentOpen(UC::LobbyBattleReward)) {
        ContentLocks::ShowContentsLock(UC::LobbyBattleReward);
        return;
    }
    // The box needs the enemy team of the next story stage (a missing stage counts as a missing team).
    qoDB::User* user = LobbyUi::Player();
    // A missing player gives a null story, so one test below covers a missing player, a missing
    // stage and a missing enemy team. In each case the reward list is not requested.
    const auto story = user ? StoryDataBase::GetNormalStoryPvE(user->nextNormalStoryPvEId) : nullptr;
    if (!story || !MonsterDataBase::I().GetAIUnitData(story->pvEAiId)) {
        Debug::LogError("onBoxClick AIMonsterData == NULL");
        return;
    }
    if (SocketManager* socket = Socket()) AutoRewardRequests::SendAutoBattleRewardList(*socket);
}
