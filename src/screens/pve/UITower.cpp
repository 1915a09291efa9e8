/*
 * Builds and runs the popup of a tower climbed floor by floor, together with the small list of
 * friends who stand on one floor. The "UITower.SetActive" call stores the floor to fight and the
 * friend data through SetActive, and Init then lays out a column of four floor rows and fills the
 * detail area. Tapping a row passes through its owner to OnClick_Floor, which moves the selection
 * and refills the details by UpdateData. currentFloor is the floor that may be fought, selectFloor
 * the one being looked at, and isEnd marks a finished tower. The battle buttons decide from these
 * three, and OnBattle_Click sends the row kept in tData to the formation.
 */
#include "screens/pve/UITower.h"

#include <algorithm>
#include <memory>

#include "core/CFunc.h"
#include "enums/ContentEnums.h"
#include "enums/UiEnums.h"
#include "data/ConfigDataBase.h"
#include "data/ItemTables.h"
#include "data/MonsterDataBase.h"
#include "data/StoryDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "screens/adventure/AdventureUi.h"
#include "state/StoryProgress.h"
#include "screens/formation/FormationEntry.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyCharTouch.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/pve/PveUi.h"
#include "state/BattleStartRecords.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "state/NotifyManager.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "state/UnitFormulas.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using AdventureUi::SetText;
using AdventureUi::Show;
using AdventureUi::Toast;
using ContentRequests::Int;
using ContentRequests::Opt;

namespace {

GameObject* TowerObj(GameObject* parent, const std::string& name, bool active = true) {
    GameObject* go = Build::Child(parent, name);
    go->SetActive(active);
    return go;
}

// Without a loaded user record this gives 0, so a floor with a StoryIndex above 0 counts as
// story-locked until the record is there.
int32_t ClearedStory() {
    const qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->clearNormalStoryPvEId : 0;
}

std::string FloorText(int32_t n) {
    return AdventureUi::Format(qoLocalization::Get("Txt_Floor"), n);
}

void ShowProfile(int64_t userId) {
    if (SocketManager* m = LobbyNavigation::Socket())
        m->SendGetProfile(userId, SocketManager::SendUserType::UserInfoShow,
                          static_cast<int32_t>(EUtil::BattleSlotMode::AdvanceArena), false);
}

// Builds the widgets without data; texts, marks and button states come later from InitData and
// UpdateData. Rows are pushed to gTower from the bottom up, and InitData relies on that order when
// it matches row k to a floor number.
void BuildTower(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 100);
    auto* p = root.AddComponent<UITower>();
    GameObject* column = TowerObj(&root, "gTower");
    for (int32_t k = 0; k < 4; ++k) {
        GameObject* go = Build::Button(column, "Floor_" + std::to_string(k), "", 240, 100, 3)->gameObject();
        go->GetComponent<engine::ui::UISprite>()->set_spriteName("listitem_bg");
        // Row 0 is the lowest: the four rows sit at y -200, -80, 40 and 160, so higher floors
        // stand higher on the screen.
        go->transform()->set_localPosition(Vector3(-380, -200.0f + 120.0f * static_cast<float>(k), 0));
        auto* f = go->AddComponent<UITowerFloor>();
        // The row needs its screen to forward taps; OnClick does nothing without an owner.
        f->owner = p;
        // Edged: the grey of a floor not chosen reads on the floor's plate.
        f->ufloor = Build::OverPicture(Build::Label(go, "ufloor", "", 20));
        // Depth 6 keeps the number above the selection frame (4) and the marks (5).
        f->ufloor->set_depth(6);
        // The floor's marks: the selection frame around it, the lock or the cleared mark at its
        // right, the boss mark at its left.
        f->gSelect = Build::Sprite(go, "gSelect", "Frame_Select", 250, 110, 4)->gameObject();
        f->gSelect->SetActive(false);
        // The lock and the cleared mark share one place at the row's right, so a layout may show
        // only one of them at a time.
        f->gLock = Build::At(Build::Sprite(go, "gLock", "Icon_Lock", 32, 32, 5), {90, 0, 0})->gameObject();
        f->gLock->SetActive(false);
        f->gLock_Story = TowerObj(go, "gLock_Story", false);
        f->gLock_Story->transform()->set_localPosition({0, -32, 0});
        f->gLock_StoryLabel = Build::Label(f->gLock_Story.get(), "Label_Stage", "", 14);
        f->gClear = Build::At(Build::Sprite(go, "gClear", "Icon_Complete", 36, 36, 5), {90, 0, 0})->gameObject();
        f->gClear->SetActive(false);
        f->gBoss = Build::At(Build::Sprite(go, "gBoss", "Stage_Boss_UnClear", 40, 40, 5), {-90, 0, 0})->gameObject();
        f->gBoss->SetActive(false);
        // The friend badge starts hidden and is shown by OnFriend once the floor has at least one
        // friend.
        f->gFriend = Build::Button(go, "gFriend", "", f, &UITowerFloor::OnClickFriend, 40, 40, 4)->gameObject();
        f->gFriend->SetActive(false);
        f->gFriendIcon = Build::Texture(f->gFriend.get(), "gFriendIcon", 36, 36, 5);
        f->gFriendLabel = Build::Label(f->gFriend.get(), "gFriendLabel", "", 14);
        go->GetComponent<engine::ui::UIButton>()->onClick.push_back({f, &UITowerFloor::OnClick});
        p->gTower.push_back(f);
    }
    // The chosen floor's title, power and symbol above its enemies, right of the floors; its
    // rewards below and the start at the corner.
    p->uFloor = Build::At(Build::Label(root, "uFloor", "", 22), {150, 280, 0});
    p->rewardGrid = Build::At(Build::Grid(&root, "rewardGrid", 100, 100, 0), {100, -180, 0})->gameObject();
    // The point the tutorial's hand shows the rewards at: their middle (SetPos).
    p->tr_RewardGrid = Build::Child(root, "tr_RewardGrid")->transform();
    p->tr_RewardGrid->set_localPosition({100, -180, 0});
    // btnOK and btnDisable lie at the same spot with the same caption. UpdateData switches them as
    // a pair, so a tap reaches either the battle start or the message explaining why there is
    // none.
    p->btnOK = Build::At(Build::Button(root, "btnOK", "Battle", p, &UITower::OnBattle_Click, 160, 60, 3), {450, -290, 0})->gameObject();
    p->battlebtnEffect = TowerObj(&root, "battlebtnEffect");
    p->btnDisable =
        Build::At(Build::Button(root, "btnDisable", "Battle", p, &UITower::OnClick_BattleDis, 160, 60, 3), {450, -290, 0})->gameObject();
    p->btnDisable_Complete = TowerObj(p->btnDisable.get(), "btnDisable_Complete", false);
    p->Lock_Story = TowerObj(&root, "Lock_Story", false);
    p->tutorialAlarm = TowerObj(&root, "tutorialAlarm", false);
    // The normal and the boss stage occupy the same place; SetEnemy shows one and hides the other.
    p->stageNormal = TowerObj(&root, "stageNormal");
    p->stageBoss = TowerObj(&root, "stageBoss", false);
    p->stageNormal->transform()->set_localPosition({150, 0, 0});
    p->stageBoss->transform()->set_localPosition({150, 0, 0});
    // Five enemy slots in a row, each a portrait ("Icon_Ch_L") over its name.
    for (int32_t k = 0; k < 5; ++k) {
        // gEnemy and gEnemyName grow together, so index k means the same slot in both. The slots
        // are centred on the stage: x runs -220, -110, 0, 110, 220.
        GameObject* slot = TowerObj(p->stageNormal.get(), "gEnemy_" + std::to_string(k));
        slot->transform()->set_localPosition({-220.0f + 110.0f * static_cast<float>(k), 90, 0});
        // SetEnemy finds this texture again by its name, so the two strings must stay equal.
        Build::Texture(slot, "Icon_Ch_L", 96, 96, 4);
        p->gEnemy.emplace_back(slot);
        p->gEnemyName.push_back(
            Build::At(Build::Label(slot, "gEnemyName", "", 14, 104), {0, -62.0f, 0}));
    }
    p->tr_BossPos = TowerObj(p->stageBoss.get(), "tr_BossPos");
    p->uBossName = Build::At(Build::Label(p->stageBoss.get(), "uBossName", "", 18), {0, 150, 0});
    p->uBossSubName = Build::At(Build::Label(p->stageBoss.get(), "uBossSubName", "", 14), {0, 120, 0});
    p->uPower = Build::At(Build::Label(root, "uPower", "", 16), {190, 240, 0});
    // The enemy's power, captioned.
    Build::At(Build::Label(root, "uPowerTitle", qoLocalization::Get("Txt_BattlePower"), 16), {90, 240, 0});
    p->uSymbol = Build::At(Build::Label(root, "uSymbol", "", 16), {150, 210, 0});
    p->texSymbol = Build::At(Build::Texture(root, "texSymbol", 32, 32, 4), {60, 210, 0});
    p->tr_TowerCenter = TowerObj(&root, "tr_TowerCenter");
    Build::At(Build::Button(root, "btn_Close", "X", p, &UITower::OnClose_Click, 60, 60, 3), {580, 330, 0});
}

void BuildFloorInfo(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 300);
    auto* p = root.AddComponent<UITowerFloorInfoPopup>();
    p->uFloor = Build::At(Build::Label(root, "uFloor", "", 20), {0, 250, 0});
    p->uGrid = Build::At(Build::Grid(root, "uGrid", 400, 60, 1), {0, 150, 0})->gameObject();
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UITowerFloorInfoPopup::OnClick_Exit, 60, 60, 3), {300, 250, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UITower, BuildTower);
TOV_UI_POPUP_TEMPLATE(UITowerFloorInfoPopup, BuildFloorInfo);

TOV_CONTENT_SCREEN("UITower", [] { return UITower::GetActive(); });
// SetActive must come before Init: it stores the floor and the friend data that Init reads. A
// missing floor counts as 1 and a missing lastskillindex as 0, while a call without an argument
// changes nothing.
TOV_CONTENT_CALL("UITower.SetActive", [](const SocketJSONObject::Ptr& arg) {
    if (!arg) return;
    UITower::SetActive(true, Opt(arg, "friendRanks"), Int(arg, "floor", 1), Int(arg, "lastskillindex", 0));
    if (UITower* t = UITower::GetInst()) t->Init();
});
// Takes the same path as a tap on the button, so the checks for cleared, unreached and
// story-locked floors apply here too.
TOV_CONTENT_CALL("UITower.OnBattle_Click", [](const SocketJSONObject::Ptr&) {
    if (UITower* t = UITower::GetInst()) t->OnBattle_Click();
});

fRank fRank::Read(const SocketJSONObject::Ptr& data) {
    fRank r;
    r.floor = Int(data, "floor");
    r.userId = ContentRequests::Long(data, "userId");
    r.exp = Int(data, "exp");
    r.portrait = Int(data, "portrait");
    r.guildId = Int(data, "guildId");
    SocketJSONObject::Ptr name = Opt(data, "name");
    r.name = name ? std::string(name->str()) : std::string();
    SocketJSONObject::Ptr guild = Opt(data, "guildName");
    // The sent guild name counts only with a guildId of 1 or more; otherwise the localized "no
    // guild" text stands in. A guild without a sent name gives an empty string.
    r.guildName = r.guildId >= 1 ? (guild ? std::string(guild->str()) : std::string())
                                 : qoLocalization::Get("Txt_UserInfo_Guild_None");
    return r;
}

// ---- floor widget ------------------------------------------------------------------------------------------

void UITowerFloor::OnSelectFloor(int32_t i, int32_t nFloor, const std::vector<fRank>* fInfo, bool isEnd) {
    floorCnt = i;
    SetText(ufloor.get(), FloorText(i));
    // A row can stand for a floor the table does not have, such as the one above the top; it then
    // shows no boss mark.
    if (auto row = BattleDataBase::I().GetTowerDungeonData(i)) {
        storyIndex = row->StoryIndex;
        const auto set = MonsterDataBase::I().GetAIUnitData(row->MonsterId);
        Show(gBoss.get(), set && set->IsBoss);
    } else {
        Show(gBoss.get(), false);
    }
    if (i == nFloor) {
        Show(gSelect.get(), true);
        Show(gLock.get(), false);
        // The floor to fight carries the cleared mark only when the whole tower is finished, since
        // there is no higher floor to move on to.
        Show(gClear.get(), isEnd);
        if (ufloor) ufloor->set_color(SelectColor);
        // The story stage itself must be cleared: with a storyIndex of 120, a last cleared stage
        // of 119 locks the floor and 120 opens it.
        const bool locked = storyIndex > ClearedStory();
        Show(gLock_Story.get(), locked);
        if (locked)
            SetText(gLock_StoryLabel.get(),
                    StoryProgress::StageLabel(StoryDataBase::GetNormalStoryPvEtoKingdom(storyIndex), storyIndex));
    } else {
        Show(gSelect.get(), false);
        // With nFloor 7, rows 5 and 6 get the cleared mark and row 8 gets the lock.
        Show(gLock.get(), i > nFloor);
        Show(gClear.get(), i <= nFloor);
        if (ufloor) ufloor->set_color(noSelectColor);
    }
    if (fInfo) {
        // The list is copied because InitData passes a local one, while OnClickFriend needs it
        // long after that call has ended.
        friendInfo = *fInfo;
        OnFriend(*fInfo);
    }
}

// Moves only the frame and the label colour. Lock and cleared marks depend on progress, not on the
// selection, so they stay as the full layout set them.
void UITowerFloor::OnSelectFloor(int32_t nFloor) {
    Show(gSelect.get(), floorCnt == nFloor);
    if (ufloor) ufloor->set_color(floorCnt == nFloor ? SelectColor : noSelectColor);
}

// The badge shows the first friend's portrait; the count appears only when it says something, so
// one friend has no number and three friends show "3".
void UITowerFloor::OnFriend(const std::vector<fRank>& fInfo) {
    if (fInfo.empty()) return;
    Show(gFriendLabel.get() ? gFriendLabel->gameObject() : nullptr, fInfo.size() != 1);
    SetText(gFriendLabel.get(), std::to_string(fInfo.size()));
    UnitIconWidgets::SetPortraitIcon(gFriendIcon.get(), fInfo.front().portrait, false);
    Show(gFriend.get(), true);
}

void UITowerFloor::OnClickFriend() {
    // A single friend needs no list, so the tap goes straight to the profile; several friends open
    // the popup for this floor.
    if (friendInfo.size() == 1) return ShowProfile(friendInfo.front().userId);
    UITowerFloorInfoPopup::SetActive(true, floorCnt, friendInfo);
}

void UITowerFloor::OnClick() {
    if (UITower* t = owner.get()) t->OnClick_Floor(this);
}

// ---- friend popup -------------------------------------------------------------------------------------------

void UITowerFloorInfoPopup::SetActive(bool bActive, int32_t floor, const std::vector<fRank>& list) {
    if (!bActive) return UIPopupBase<UITowerFloorInfoPopup>::SetActive(false);
    UITowerFloorInfoPopup* p = Inst();
    if (!p) return;
    // The floor and the list must be set before InitData, which draws from these two fields alone.
    p->nFloor = floor;
    p->friendInfo = list;
    p->InitData();
}

void UITowerFloorInfoPopup::InitData() {
    SetText(uFloor.get(), FloorText(nFloor));
    // Rows of an earlier showing are removed first; otherwise the friends of two floors would pile
    // up in one grid.
    AdventureUi::ClearChildren(uGrid.get());
    for (const fRank& f : friendInfo) {
        GameObject* row = Build::Child(uGrid.get(), "ListItem_TowerFloorInfo");
        auto* item = row->AddComponent<UIListItem_TowerFloorInfo>();
        Build::Button(row, "btn_User", "", item, &UIListItem_TowerFloorInfo::OnClick_User, 380, 50, 4);
        item->uIcon = Build::At(Build::Texture(row, "uIcon", 44, 44, 5), {-160, 0, 0});
        item->userName = Build::At(Build::Label(row, "userName", "", 16), {-80, 0, 0});
        // Depth 5 lifts the name over the row-wide button at depth 4, which takes the tap for the
        // whole row.
        item->userName->set_depth(5);
        item->guildName = Build::At(Build::Label(row, "guildName", "", 14), {100, 0, 0});
        item->guildName->set_depth(5);
        item->Init(f);
    }
}

void UIListItem_TowerFloorInfo::Init(const fRank& fFriend) {
    UnitIconWidgets::SetPortraitIcon(uIcon.get(), fFriend.portrait, false);
    SetText(userName.get(), fFriend.name);
    SetText(guildName.get(), fFriend.guildName);
    userId = fFriend.userId;
}

void UIListItem_TowerFloorInfo::OnClick_User() {
    // A userId of -1 stands for no user, and the tap is then ignored.
    if (userId != -1) ShowProfile(userId);
}

void UITowerFloorInfoPopup::OnClick_Exit() {
    UIPopupBase<UITowerFloorInfoPopup>::SetActive(false);
}

// ---- the screen ------------------------------------------------------------------------------------------------

void UITower::SetActive(bool bActive, SocketJSONObject::Ptr fData, int32_t floor, int32_t lastskill) {
    if (!bActive) return UIPopupBase<UITower>::SetActive(false);
    UITower* p = Inst();
    if (!p) return;
    const int32_t count = BattleDataBase::I().GetTowerDungeonCount();
    // A floor past the last row means that the tower is finished. With 100 rows, a floor of 101
    // becomes 100 with isEnd set, so the top floor is shown as cleared instead of a floor that has
    // no data.
    if (floor > count) {
        floor = count;
        p->isEnd = true;
    }
    p->currentFloor = floor;
    p->lastskillindex = lastskill;
    p->friendData = std::move(fData);
}

void UITower::OnDestroyAfter() {
    UIPopupBase_::OnDestroyAfter();
    // The lobby character under the tower takes its standard tint again.
    if (UIHud_Lobby* hud = UIHud_Lobby::Get())
        if (UILobbyChSelect* select = hud->chSelect.get()) select->SetHaveColor();
}

void UITower::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    // Opening the tower settles its "tower open" notice; Existing is used so that a missing
    // manager is simply passed over.
    if (NotifyManager* n = NotifyManager::Existing()) n->OnDeleteNotiEvent(Notify::NotiDeleteCondition::Tower_Open, -1);
}

// Expects SetActive to have stored the floor and the friends. The friend list must be read before
// InitData, because each row asks for its friends while it is laid out.
void UITower::Init() {
    selectFloor = currentFloor;
    CFunc::SetLocalMemoryInt("TowerLevel", currentFloor, true);
    FriendDataSet();
    InitData(currentFloor);
}

void UITower::FriendDataSet() {
    // Cleared first, so a second Init does not double the entries and missing or non-array data
    // leaves the list empty.
    FriendList.clear();
    if (!friendData || !friendData->IsArray()) return;
    for (const auto& e : friendData->list()) {
        if (!e) continue;
        // The try block surrounds a single entry, so one that cannot be read costs only itself and
        // the remaining friends still appear.
        try {
            FriendList.push_back(fRank::Read(e));
        } catch (const std::exception& ex) {
            Debug::LogError(std::string("UITower: an unreadable friend entry is skipped: ") + ex.what());
        }
    }
}

std::vector<fRank> UITower::GetFloorFriend(int32_t nFloor) const {
    std::vector<fRank> out;
    for (const fRank& f : FriendList)
        if (f.floor == nFloor) out.push_back(f);
    return out;
}

// Lays out the four rows around floor n, then fills the details for n.
void UITower::InitData(int32_t n) {
    if (gTower.size() < 4) return;
    // The first two floors would put floor 0 or below into the column, so it stays at floors 1 to
    // 4 and the floor to fight sits in row n - 1.
    if (n <= 2) {
        for (int32_t k = 0; k < 4; ++k) {
            const auto friends = GetFloorFriend(k + 1);
            if (gTower[static_cast<size_t>(k)]) gTower[static_cast<size_t>(k)]->OnSelectFloor(k + 1, n, &friends, false);
        }
    } else {
        // From floor 3 on the column shows two floors below and one above: n = 7 gives 5, 6, 7, 8.
        // The floor to fight is therefore at index 2, the only row that receives isEnd.
        const int32_t floors[4] = {n - 2, n - 1, n, n + 1};
        for (int32_t k = 0; k < 4; ++k) {
            const auto friends = GetFloorFriend(floors[k]);
            if (gTower[static_cast<size_t>(k)])
                gTower[static_cast<size_t>(k)]->OnSelectFloor(floors[k], n, &friends, k == 2 ? isEnd : false);
        }
    }
    UpdateData(n);
}

void UITower::SetRewards(int32_t groupId, bool greyed) {
    PveUi::FillRewards(rewardGrid.get(), PveUi::RewardGroup(groupId), greyed, EUtil::EventDropBattleType::InfinityTower,
                       false);
    rewardsGreyed = greyed;
}

// Puts the point halfway between the first and the last reward in world space; first and last at x
// 2 and 6 give 4. It reads the children's positions, so the grid must be filled and arranged
// beforehand. With an empty grid the point stays where it was.
void UITower::SetPos() {
    engine::Transform* at = tr_RewardGrid.get();
    engine::GameObject* grid = rewardGrid.get();
    if (!at || !grid || grid->transform()->childCount() == 0) return;
    const engine::Vector3 first = grid->transform()->GetChild(0)->position();
    const engine::Vector3 last = grid->transform()->GetChild(grid->transform()->childCount() - 1)->position();
    at->set_position({(first.x + last.x) / 2, (first.y + last.y) / 2, (first.z + last.z) / 2});
}

// Fills the details for floor n and leaves selectFloor alone. Whether the floor can be fought
// follows from n, currentFloor and isEnd, so the caller may update the selection afterwards.
void UITower::UpdateData(int32_t n) {
    const int32_t count = BattleDataBase::I().GetTowerDungeonCount();
    // With 100 floors, the row above the top is 101: it has no data of its own, so floor 100
    // supplies the rewards.
    if (n > count) {
        // The floor above the top: the top floor's rewards, no battle.
        tData = BattleDataBase::I().GetTowerDungeonData(n - 1);
        SetRewards(tData ? tData->RewardGroupId : 0, true);
        Show(battlebtnEffect.get(), false);
        Show(btnOK.get(), false);
        Show(btnDisable.get(), true);
        Toast("Txt_Trial_Tower_Coming");
        return;
    }
    tData = BattleDataBase::I().GetTowerDungeonData(n);
    if (!tData) {
        Debug::LogError("TowerDungeonData == null");
        return;
    }
    SetText(uFloor.get(), FloorText(n));
    // Only the floor to fight in an unfinished tower gets the live button; lower, higher and
    // finished floors get greyed rewards and the disabled one.
    if (n != currentFloor || isEnd) {
        SetRewards(tData->RewardGroupId, true);
        Show(battlebtnEffect.get(), false);
        Show(btnOK.get(), false);
        Show(btnDisable.get(), true);
        Show(Lock_Story.get(), false);
        if (n < currentFloor) Show(btnDisable_Complete.get(), true);
        if (n > currentFloor) Show(btnDisable_Complete.get(), false);
    } else {
        SetRewards(tData->RewardGroupId, false);
        Show(battlebtnEffect.get(), true);
        Show(btnOK.get(), true);
        Show(btnDisable.get(), false);
        Show(btnDisable_Complete.get(), false);
        // A story lock leaves btnOK in place; OnBattle_Click checks the same condition and opens
        // the lock notice instead of the formation.
        Show(Lock_Story.get(), tData->StoryIndex > ClearedStory());
    }
    SetGuide(n);
    SetEnemy(tData->MonsterId);
}

void UITower::SetGuide(int32_t n) {
    // The hand stays hidden during a tutorial, so that it does not compete with the tutorial's own
    // pointing.
    if (UIFrameworkHooks::IsTutorial() || UIFrameworkHooks::IsActTutorial()) return Show(tutorialAlarm.get(), false);
    const int32_t end = static_cast<int32_t>(ConfigDataBase::I().GetConfigData("HANDGUIDE_ENDTOWER"));
    // The last guided floor is configurable and included: with a value of 5 the hand still shows
    // on floor 5 and is gone from floor 6. Looking at another floor hides it as well.
    Show(tutorialAlarm.get(), n == currentFloor && n <= end);
}

// index is the floor's MonsterId, which names a whole enemy set. If the set is unknown, the
// display stays as it was.
void UITower::SetEnemy(int32_t index) {
    const auto set = MonsterDataBase::I().GetAIUnitData(index);
    if (!set) return;
    const auto slots = MonsterDataBase::I().GetAiMonsterUnitSlotInfos(index);
    Show(stageBoss.get(), set->IsBoss);
    Show(stageNormal.get(), !set->IsBoss);
    if (set->IsBoss) {
        if (slots && !slots->empty() && slots->front()) {
            // A boss stage shows one model, so only the first unit of the set is used.
            const int32_t id = slots->front()->ID;
            PveUi::SetBossMesh(tr_BossPos.get(), objMesh, id);
            // The boss's name and its title under it, from its display row.
            const auto row = UnitFormulas::GetMonsterUnitModel(id);
            // Without a display row the name falls back to PveUi::EnemyName, and the subtitle is
            // emptied so that no earlier boss's title remains.
            SetText(uBossName.get(), row ? qoLocalization::Get(row->NameID) : PveUi::EnemyName(id));
            SetText(uBossSubName.get(), row && !row->DescID.empty() ? qoLocalization::Get(row->DescID) : std::string());
        }
    } else if (slots) {
        // Each unit's portrait and name; slots past the set's units keep what they showed.
        for (size_t k = 0; k < slots->size() && k < gEnemyName.size() && k < gEnemy.size(); ++k) {
            if (!(*slots)[k]) continue;
            const int32_t id = (*slots)[k]->ID;
            const auto row = UnitFormulas::GetMonsterUnitModel(id);
            const std::string icon = (row ? row->Icon : std::string()) + "_L";
            GameObject* slot = gEnemy[k].get();
            auto* portrait = slot ? slot->transform()->Find("Icon_Ch_L") : nullptr;
            auto* tex = portrait ? portrait->gameObject()->GetComponent<engine::ui::UITexture>() : nullptr;
            // When the texture is missing the slot keeps its former picture and the error is
            // logged; the name is still set.
            if (engine::TexturePtr t = row ? UI::LoadTexture("icon", icon) : nullptr) {
                if (tex) tex->mainTexture = t;
            } else {
                Debug::LogError("Error Texture Load Error = " + icon);
            }
            SetText(gEnemyName[k].get(), PveUi::EnemyName(id));
        }
    }
    // Power and symbol belong to the set as a whole, so they are filled in the same way for boss
    // and normal floors.
    SetText(uPower.get(), CFunc::T(set->Power, true));
    SetText(uSymbol.get(), UnitFormulas::GetSymbolText(set->SymbolId));
    if (auto* tex = texSymbol.get()) tex->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(set->SymbolId, false);
}

void UITower::OnClick_Floor(UITowerFloor* obj) {
    // Tapping the floor already selected does nothing, which avoids rebuilding rewards and
    // enemies.
    if (!obj || obj->floorCnt == selectFloor) return;
    const int32_t floor = obj->floorCnt;
    for (const auto& f : gTower)
        if (f) f->OnSelectFloor(floor);
    UpdateData(floor);
    selectFloor = floor;
}

void UITower::OnBattle_Click() {
    // These two checks leave only selectFloor equal to currentFloor, so past them tData is the row
    // of the floor to fight.
    if (isEnd || selectFloor < currentFloor) return Toast("Txt_TowerDungeon_Error_Already_Clear");
    if (selectFloor > currentFloor) return Toast("Txt_TowerDungeon_Error_NotReached_Stage");
    if (!tData) return;
    if (tData->StoryIndex > ClearedStory()) return UIContentsLock::Init(tData->StoryIndex);
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    // A copy is changed, so the floor and slot written here do not alter the row the screen keeps.
    TowerDungeonData row = *tData;
    row.Floor = currentFloor;
    qoTables* t = RPro::LT();
    // The formation opens on the slot used last, or on slot 1 when no user record is loaded.
    row.SlotIndex = t && t->Userinfo ? t->Userinfo->LastSlotIndex() : 1;
    extra->TowerDungeonData = row;
    FormationEntry::OnFormation(EUtil::BattleSlotMode::InfinityTower, 0, extra, 0);
}

void UITower::OnClick_BattleDis() {
    const int32_t count = BattleDataBase::I().GetTowerDungeonCount();
    // Must come before the isEnd check: in a finished tower of 100 floors, row 101 would otherwise
    // answer "already clear" instead of "coming".
    if (selectFloor > count) return Toast("Txt_Trial_Tower_Coming");
    if (isEnd) return Toast("Txt_TowerDungeon_Error_Already_Clear");
    if (selectFloor == currentFloor) return;
    Toast(selectFloor < currentFloor ? "Txt_TowerDungeon_Error_Already_Clear" : "Txt_TowerDungeon_Error_NotReached_Stage");
}

void UITower::OnClose_Click() {
    UIPopupBase<UITower>::SetActive(false);
}
