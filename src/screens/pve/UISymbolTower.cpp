/*
 * Builds two popups: a list of the five symbol towers, and the screen of one tower with its
 * floors, enemies, conditions, rewards and battle button. Tapping a tower opens UISymbolTower and
 * calls Init, which works out currentFloor, topFloor and isEnd from the player's record and the
 * dungeon table. InitData then draws one floor and keeps its row in tData; tapping another floor
 * runs InitData again without touching the progress fields. OnClick_Battle checks selectFloor
 * against that state and hands tData to the formation, so Init has to run before the floor and
 * battle handlers mean anything.
 */
#include "screens/lobby/LobbyCharTouch.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/pve/UISymbolTower.h"
#include "state/UnitFormulas.h"

#include <algorithm>
#include <memory>

#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "data/ConfigDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/UnitDataBase.h"
#include "data/UserDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/ContentRequests.h"
#include "screens/formation/FormationEntry.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/pve/PveUi.h"
#include "state/BattleStartRecords.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/UserDeckSlot.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UnitModels.h"
#include "tutorial/TutorialController.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using PveUi::SetText;
using PveUi::Show;
using SDT = EUtil::SymbolDungeonType;

namespace {

// The order matters twice: BuildEnter adds the rows in this order, and
// UISymbolTowerEnter::Initialize gives row i the tower at index i.
constexpr SDT kTowers[] = {SDT::Destory, SDT::Holy, SDT::Dark, SDT::Protect, SDT::Wild};

// The dungeon table and the formation call take the tower as a plain number, so the enum's own
// numeric values have to agree with the table's TowerType column.
int32_t Type(SDT t) {
    return static_cast<int32_t>(t);
}

// The enum's number is the index into kNames, so the keys must stand in the enum's numeric order,
// not in the order of kTowers. A number outside 0 to 4 gives an empty name instead of reading past
// the array.
std::string TowerName(SDT t) {
    static const char* kNames[] = {"Txt_Symbol_Destory", "Txt_Symbol_Holy", "Txt_Symbol_Dark", "Txt_Symbol_Protect",
                                   "Txt_Symbol_Wild"};
    const int32_t i = Type(t);
    return i >= 0 && i < 5 ? qoLocalization::Get(kNames[i]) : std::string();
}

// Without loaded tables or user info this answers 0, so a floor whose OpenCondition is above 0
// then counts as locked by the story.
int32_t StoryCleared() {
    const qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->clearNormalStoryPvEId : 0;
}

// Creates the child switched off unless told otherwise: most marks made with it wait for a later
// Show call, while containers that must be visible with their parent pass true.
SymbolGo SymbolObj(GameObject* parent, const std::string& name, bool on = false) {
    GameObject* g = Build::Child(parent, name);
    g->SetActive(on);
    return SymbolGo(g);
}

}  // namespace

namespace SymbolTowerProgress {

// Highest floor the player has cleared in this tower. Missing tables, a missing record and a
// negative entry all come out as 0, so callers can use the result + 1 as the next floor, starting
// at 1.
int32_t LastFloor(SDT type) {
    const qoTables* t = RPro::LT();
    if (!t || !t->Userinfo || !t->Userinfo->LastSymbolTowerFloor) return 0;
    const auto& floors = *t->Userinfo->LastSymbolTowerFloor;
    // A tower the record does not name counts as not climbed yet.
    int32_t last = 0;
    if (!floors.TryGetValue(type, last)) return 0;
    return std::max(0, last);
}

// Scans the rows of the one tower for the largest Floor instead of counting them, so gaps in the
// numbering do not lower the result. It is 0 when the table is absent or has no row for the tower;
// Init relies on that.
int32_t TopFloor(SDT type) {
    int32_t top = 0;
    const auto rows = BattleDataBase::I().SymbolDungeonDatabase();
    if (!rows) return 0;
    for (const SymbolDungeonData& row : *rows)
        if (row.TowerType == Type(type)) top = std::max(top, row.Floor);
    return top;
}

}  // namespace SymbolTowerProgress

// ---- templates --------------------------------------------------------------------------------------------

namespace {

void BuildEnter(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 60);
    auto* s = root.AddComponent<UISymbolTowerEnter>();
    // Opened over the lobby: its towers stand in a window on a dim.
    UILayout::DimmedWindow(&root, 1240, 680);
    for (SDT type : kTowers) {
        // The x position comes from the tower's number, not from the loop: number 0 stands at
        // -480, number 2 at 0 and number 4 at 480.
        auto* button = Build::At(Build::Button(&root, "Symbol_" + std::to_string(Type(type)), "", 200, 300, 3),
                                 {-480.0f + 240.0f * static_cast<float>(Type(type)), 0, 0});
        // A button this tall gets no drawn face of its own.
        Build::Sprite(button->gameObject(), "Bg", "list_bg", 200, 300, 2);
        auto* row = button->gameObject()->AddComponent<UIListItem_SymbolDungeon>();
        row->label_Floor = Build::Label(button->gameObject(), "label_Floor", "", 18);
        row->label_Floor->set_depth(4);
        // The tower's name over its floor.
        Build::At(Build::Label(button->gameObject(), "label_Name", TowerName(type), 22), {0, 60, 0})->set_depth(4);
        // The handler reads the row's symbol, which is only set later by
        // UISymbolTowerEnter::Initialize, not here.
        button->onClick.push_back({row, &UIListItem_SymbolDungeon::OnClick_Symbol});
        s->symbols.emplace_back(row);
    }
    Build::At(Build::Button(&root, "btn_Close", "X", s, &UISymbolTowerEnter::OnClick_Close, 50, 50, 3), {580, 300, 0});
}

void BuildSymbolTower(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 70);
    auto* s = root.AddComponent<UISymbolTower>();
    // The tower's name and floor over the chosen floor's enemies and conditions, right of the floors.
    s->uTitle = Build::At(Build::Label(&root, "uTitle", "", 24), {100, 290, 0});
    s->uFloor = Build::At(Build::Label(&root, "uFloor", "", 22), {100, 250, 0});
    s->rewardGrid = SymbolGo(Build::At(Build::Grid(&root, "rewardGrid", 100, 100, 0), {50, -220, 0})->gameObject());
    s->battlebtnEffect = SymbolObj(&root, "battlebtnEffect");
    // btnOK and btnDisable share one place and size. InitData shows one and hides the other, and
    // each has its own handler, so a tap on the disabled one can still explain itself.
    s->btnOK = SymbolGo(
        Build::At(Build::Button(&root, "btnOK", "Battle", s, &UISymbolTower::OnClick_Battle, 200, 70, 3), {450, -300, 0})
            ->gameObject());
    s->btnDisable = SymbolGo(Build::At(Build::Button(&root, "btnDisable", "Battle", s, &UISymbolTower::OnClick_BattleDis,
                                                     200, 70, 3),
                                       {450, -300, 0})
                                 ->gameObject());
    s->btnDisable_Complete = SymbolObj(s->btnDisable.get(), "btnDisable_Complete");
    s->Lock_Story = SymbolObj(&root, "Lock_Story");
    GameObject* column = Build::Child(&root, "gTower");
    for (int i = 0; i < 4; ++i) {
        // Rows are stacked upwards: y is -200, -90, 20 and 130 for i = 0 to 3. InitData numbers
        // them in the same direction, so higher floors stand higher on the screen.
        auto* button = Build::At(Build::Button(column, "Floor_" + std::to_string(i), "", 200, 80, 2),
                                 {-450, -200.0f + 110.0f * static_cast<float>(i), 0});
        GameObject* go = button->gameObject();
        auto* row = go->AddComponent<UISymbolTowerFloor>();
        row->label_Floor = Build::Label(go, "label_Floor", "", 18);
        row->obj_Boss = SymbolObj(go, "obj_Boss");
        row->obj_Select = SymbolObj(go, "obj_Select");
        row->obj_Clear = SymbolObj(go, "obj_Clear");
        row->obj_Lock = SymbolObj(go, "obj_Lock");
        row->obj_StoryLock = SymbolObj(go, "obj_StoryLock");
        row->button = SymbolGo(go);
        engine::Ref<GameObject> pressed(go);
        // The tap passes the button's own object, and OnClick_Floor looks up the
        // UISymbolTowerFloor on it. The row component therefore has to stay on the same object as
        // the button.
        button->onClick.push_back({s, [s, pressed] { s->OnClick_Floor(pressed.get()); }});
        s->gTower.emplace_back(row);
    }
    // The hand beside the battle button.
    s->tutorialAlarm = SymbolGo(
        Build::At(Build::Sprite(s->btnOK.get(), "tutorialAlarm", "tutorial_hand", 60, 60, 6), {80, 40, 0})->gameObject());
    // The hand is a child of btnOK and starts hidden; SetGuide decides for each drawn floor
    // whether it shows.
    s->tutorialAlarm->SetActive(false);
    s->stageNormal = SymbolObj(&root, "stageNormal");
    s->stageNormal->transform()->set_localPosition({100, 0, 0});
    // Five enemy slots in a row, each a portrait ("Icon_Ch_L") over its name.
    for (int i = 0; i < 5; ++i) {
        GameObject* slot = SymbolObj(s->stageNormal.get(), "gEnemy_" + std::to_string(i), true).get();
        // Slots are centred on the stage: x runs -220, -110, 0, 110, 220. SetEnemy later finds the
        // portrait by the child name "Icon_Ch_L", so the name used here and the one there must
        // match.
        slot->transform()->set_localPosition({-220.0f + 110.0f * static_cast<float>(i), 150, 0});
        Build::Texture(slot, "Icon_Ch_L", 96, 96, 4);
        s->gEnemy.emplace_back(slot);
        s->gEnemyName.emplace_back(Build::At(Build::Label(slot, "gEnemyName", "", 14, 104), {0, -62.0f, 0}));
    }
    s->texNormalSymbol = Build::At(Build::Texture(s->stageNormal.get(), "texNormalSymbol", 32, 32, 4), {-40, 215, 0});
    s->uNormalSymbol = Build::At(Build::Label(s->stageNormal.get(), "uNormalSymbol", "", 16), {40, 215, 0});
    s->gNormalInfoDesc = Build::At(Build::Label(s->stageNormal.get(), "gNormalInfoDesc", "", 16, 560), {0, 30, 0});
    for (int i = 0; i < 3; ++i)
        s->gNormalConditionDescs.emplace_back(Build::At(
            Build::Label(s->stageNormal.get(), "gNormalConditionDescs_" + std::to_string(i), "", 16, 560),
            {0, -30.0f - 40.0f * static_cast<float>(i), 0}));
    // The boss stage lies at the same place as stageNormal. SetEnemy switches between the two, so
    // only one should be active at a time.
    s->stageBoss = SymbolObj(&root, "stageBoss");
    s->stageBoss->transform()->set_localPosition({100, 0, 0});
    s->tr_BossPos = SymbolObj(s->stageBoss.get(), "tr_BossPos", true);
    s->uBossName = Build::At(Build::Label(s->stageBoss.get(), "uBossName", "", 20), {0, 180, 0});
    s->uBossSubName = Build::At(Build::Label(s->stageBoss.get(), "uBossSubName", "", 14), {0, 155, 0});
    s->uBossPower = Build::At(Build::Label(s->stageBoss.get(), "uBossPower", "", 18), {0, 125, 0});
    s->uBossConditionDescs = Build::At(Build::Label(s->stageBoss.get(), "uBossConditionDescs", "", 16, 560), {0, 40, 0});
    s->texBossSymbol = Build::At(Build::Texture(s->stageBoss.get(), "texBossSymbol", 32, 32, 4), {-40, 215, 0});
    s->uBossSymbol = Build::At(Build::Label(s->stageBoss.get(), "uBossSymbol", "", 16), {40, 215, 0});
    Build::At(Build::Button(&root, "btn_Close", "X", s, &UISymbolTower::OnClose_Click, 50, 50, 3), {600, 320, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UISymbolTowerEnter, BuildEnter);
TOV_UI_POPUP_TEMPLATE(UISymbolTower, BuildSymbolTower);
TOV_CONTENT_SCREEN("UISymbolTower", [] { return UISymbolTower::GetActive(); });

// ---- the list -------------------------------------------------------------------------------------------

void UIListItem_SymbolDungeon::Initialize(SDT symbolType) {
    symbol = symbolType;
    const int32_t last = SymbolTowerProgress::LastFloor(symbolType);
    // Shows the floor to be fought next. With 7 floors cleared and a row for floor 8, the label
    // says 8; when the tower ends at 7 there is no such row and it stays at 7.
    const auto next = BattleDataBase::I().GetSymbolDungeonData(last + 1, Type(symbolType));
    SetText(label_Floor.get(), PveUi::Fmt("Txt_Symbol_Tower_Current_Floor", next ? next->Floor : last));
}

// The popup has to be opened first, because GetInst is asked for it right after. Init then tells
// it which tower to show; opening alone does not choose one.
void UIListItem_SymbolDungeon::OnClick_Symbol() {
    UISymbolTower::SetActive(true);
    if (UISymbolTower* t = UISymbolTower::GetInst()) t->Init(symbol);
}

void UISymbolTowerEnter::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    Initialize();
}

// Stops at the shorter of the two lists, so a template with fewer or more rows than towers does
// not read past either end.
void UISymbolTowerEnter::Initialize() {
    for (size_t i = 0; i < symbols.size() && i < std::size(kTowers); ++i)
        if (symbols[i]) symbols[i]->Initialize(kTowers[i]);
    // After the rows know their towers: a tutorial starting here points at them.
    Tutorial::TutorialController::ContentEntered(EUtil::UserContents::SymbolTower);
}

// Matches on the symbol that Initialize wrote into the rows, so the answer is only meaningful
// after it has run. Null when no row carries the tower.
UIListItem_SymbolDungeon* UISymbolTowerEnter::GetSymbolDungeon(SDT type) const {
    for (const auto& row : symbols)
        if (row && row->symbol == type) return row.get();
    return nullptr;
}

void UISymbolTowerEnter::OnClick_Close() {
    Close();
}

// ---- a floor row ----------------------------------------------------------------------------------------

void UISymbolTowerFloor::OnSelectSymbolFloor(int32_t i, int32_t nFloor, SDT towerType, bool isEnd,
                                             int32_t currentFloor) {
    // Remembered because the row is reused for different floors: OnClick_Floor reads which floor
    // was tapped from here, and OnSelectFloor compares against it.
    floorCnt = i;
    SetText(label_Floor.get(), PveUi::Fmt("Txt_Floor", i));
    // The window of four rows can reach above the tower's top, where the lookup finds nothing.
    // Such a row shows no boss mark and, through the !row test below, gets the lock.
    const auto row = BattleDataBase::I().GetSymbolDungeonData(i, Type(towerType));
    bool boss = false;
    if (row)
        if (auto ai = MonsterDataBase::I().GetAIUnitData(row->MonsterId)) boss = ai->IsBoss;
    Show(obj_Boss.get(), boss);
    Show(obj_Select.get(), i == nFloor);
    Show(obj_Clear.get(), i < currentFloor || (isEnd && i == currentFloor));
    Show(obj_Lock.get(), i > currentFloor || !row);
    // Only the floor the player stands at can carry the story lock; floors above it already have
    // the plain one. The row is tested first because OpenCondition is read through it.
    Show(obj_StoryLock.get(), row && i == currentFloor && !isEnd && StoryCleared() < row->OpenCondition);
}

// Moves the highlight only. The floor number and the other marks stay as OnSelectSymbolFloor left
// them.
void UISymbolTowerFloor::OnSelectFloor(int32_t nFloor) {
    Show(obj_Select.get(), floorCnt == nFloor);
}

// ---- the tower --------------------------------------------------------------------------------------------

void UISymbolTower::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

void UISymbolTower::OnDestroyAfter() {
    AdventureUi::ClearChildren(rewardGrid.get());
    gTower.clear();
    if (GameObject* boss = objMesh.get()) {
        // The boss leaves its red tint behind before it goes.
        UnitModels::SetCharHaveColor(boss);
        engine::Object::Destroy(boss);
    }
    // Dropped whether or not a boss was shown, so the popup keeps no reference to the destroyed
    // mesh.
    objMesh.reset();
    if (UIHud_Lobby* hud = UIHud_Lobby::Get())
        if (UILobbyChSelect* select = hud->chSelect.get()) select->SetHaveColor();
    CFunc::UnLoadBundle("lobby_uitower");
}

void UISymbolTower::Init(SDT type) {
    symbol = type;
    const int32_t last = SymbolTowerProgress::LastFloor(type);
    // The tower ends at its own top floor, not at the row count of all five towers.
    topFloor = SymbolTowerProgress::TopFloor(type);
    // Without the topFloor > 0 test, a tower with no rows would count as finished for a new
    // player, since 0 >= 0.
    isEnd = topFloor > 0 && last >= topFloor;
    // Example with a top floor of 50: 12 cleared gives currentFloor 13 and isEnd false; 50 cleared
    // gives currentFloor 50 and isEnd true, because there is no floor 51 to stand at. The
    // selection starts on the same floor.
    currentFloor = selectFloor = isEnd ? topFloor : last + 1;
    InitData(currentFloor);
}

void UISymbolTower::ShowRewards(const SymbolDungeonData& row, bool received) {
    PveUi::FillRewards(rewardGrid.get(), PveUi::RewardGroup(row.RewardGroupId), received,
                       EUtil::EventDropBattleType::SymbolDungeon, false);
}

// Redraws the floor column, the buttons, the rewards and the enemies for nFloor. It reads symbol,
// currentFloor, topFloor and isEnd, so Init sets those first. It does not set selectFloor; the
// callers do that.
void UISymbolTower::InitData(int32_t nFloor) {
    SetText(uTitle.get(), UnitFormulas::GetSymbolDungeonTypeName(symbol));
    const bool low = nFloor <= 2;
    for (size_t i = 0; i < gTower.size(); ++i) {
        UISymbolTowerFloor* row = gTower[i].get();
        if (!row) continue;
        // The chosen floor normally sits in the third row: 13 gives 11, 12, 13, 14. Floors 1 and 2
        // would push the first row to -1 or 0, so the column then starts at 1 and shows 1 to 4.
        const int32_t floor = low ? static_cast<int32_t>(i) + 1 : nFloor - 2 + static_cast<int32_t>(i);
        row->OnSelectSymbolFloor(floor, nFloor, symbol, floor == nFloor && isEnd, currentFloor);
    }
    SetGuide(nFloor);
    tData = BattleDataBase::I().GetSymbolDungeonData(nFloor, Type(symbol));
    if (tData) {
        SetText(uFloor.get(), PveUi::Fmt("Txt_Floor", nFloor));
        // Just one floor can be fought: the first one not yet cleared. Cleared floors, floors
        // further up and a finished tower get the disabled button.
        const bool playable = nFloor == currentFloor && !isEnd;
        ShowRewards(*tData, !playable);
        Show(battlebtnEffect.get(), playable);
        Show(btnOK.get(), playable);
        Show(btnDisable.get(), !playable);
        // The complete mark separates the two reasons for a disabled button: floors below the
        // current one, and the top floor of a finished tower, carry it; floors not reached yet do
        // not.
        Show(btnDisable_Complete.get(), !playable && (nFloor < currentFloor || (isEnd && nFloor == currentFloor)));
        // A story lock does not disable the button. btnOK stays, and OnClick_Battle answers the
        // tap with the lock notice.
        Show(Lock_Story.get(), playable && StoryCleared() < tData->OpenCondition);
        SetEnemy(*tData);
        return;
    }
    // A missing row has two meanings. Up to topFloor it is a gap in the table, which is logged and
    // leaves tData null. Beyond it, the player tapped the row above the top, for example 51 in a
    // column showing 48 to 51.
    if (nFloor <= topFloor) {
        Debug::LogError("SymbolDungeonData == null");
        return;
    }
    // Past the tower's top: the floor below stands in, and the player is told more is coming.
    tData = BattleDataBase::I().GetSymbolDungeonData(nFloor - 1, Type(symbol));
    if (tData) ShowRewards(*tData, true);
    Show(battlebtnEffect.get(), false);
    Show(btnOK.get(), false);
    Show(btnDisable.get(), true);
    PveUi::Toast("Txt_Trial_Tower_Coming");
}

// Fills the condition's localized sentence. Type 1 stores a rarity number in Value1, which is
// turned into its name first; types 2 and 3 insert both numbers as they are. Other types give an
// empty text.
std::string UISymbolTower::GetValueByType(const ChallengeConditionData& data) {
    const std::string desc = qoLocalization::Get(data.Desc);
    switch (data.Type) {
        case 1:
            return AdventureUi::Format(desc, UnitFormulas::GetRarityString(static_cast<EUtil::Rarity>(data.Value1)),
                                       data.Value2);
        case 2:
        case 3:
            return AdventureUi::Format(desc, data.Value1, data.Value2);
        default:
            return {};
    }
}

void UISymbolTower::SetEnemy(const SymbolDungeonData& data) {
    const auto ai = MonsterDataBase::I().GetAIUnitData(data.MonsterId);
    const auto slots = MonsterDataBase::I().GetAiMonsterUnitSlotInfos(data.MonsterId);
    std::vector<std::string> conditions;
    for (const auto& c : BattleDataBase::I().GetChallengeConditionData(data.ChallangeCondition))
        conditions.push_back(GetValueByType(c));
    // Being true also proves that ai is set, which the boss branch relies on when it reads Power
    // and SymbolId. Without an AI row the floor is drawn as a normal one.
    const bool boss = ai && ai->IsBoss;
    Show(stageNormal.get(), !boss);
    Show(stageBoss.get(), boss);
    auto name = [](int32_t unitId) { return PveUi::EnemyName(unitId); };
    if (boss) {
        // The first slot is taken as the boss. If it is missing, the mesh and the names are left
        // alone, but conditions, power and symbol are still filled in.
        if (slots && !slots->empty() && slots->front()) {
            const int32_t id = slots->front()->ID;
            PveUi::SetBossMesh(tr_BossPos.get(), objMesh, id);
            // The boss's name and its title under it, from its display row.
            const auto model = UnitFormulas::GetMonsterUnitModel(id);
            SetText(uBossName.get(), model ? qoLocalization::Get(model->NameID) : name(id));
            SetText(uBossSubName.get(), model && !model->DescID.empty() ? qoLocalization::Get(model->DescID) : "");
        }
        std::string text;
        // The boss stage has a single label for its conditions, so they are joined with a line
        // break before each one but the first.
        for (size_t i = 0; i < conditions.size(); ++i) text += (i ? "\n" : "") + conditions[i];
        SetText(uBossConditionDescs.get(), conditions.empty() ? qoLocalization::Get("Txt_None_Condition") : text);
        SetText(uBossPower.get(), CFunc::T(ai->Power, true));
        if (auto* tex = texBossSymbol.get()) tex->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(ai->SymbolId, false);
        SetText(uBossSymbol.get(), UnitFormulas::GetSymbolDungeonTypeName(static_cast<SDT>(data.TowerType)));
        return;
    }
    for (size_t i = 0; i < gEnemyName.size(); ++i) {
        // True only for a slot that exists in the list and is filled; a floor with three enemies
        // makes it false for the last two positions, whose names are then blanked.
        const bool has = slots && i < slots->size() && (*slots)[i];
        SetText(gEnemyName[i].get(), has ? name((*slots)[i]->ID) : std::string());
        if (!has || i >= gEnemy.size() || !gEnemy[i]) continue;
        // The portrait of the enemy's model; a missing picture keeps the slot's previous one.
        const auto model = UnitFormulas::GetMonsterUnitModel((*slots)[i]->ID);
        const std::string icon = (model ? model->Icon : std::string()) + "_L";
        auto* portrait = gEnemy[i]->transform()->Find("Icon_Ch_L");
        auto* tex = portrait ? portrait->gameObject()->GetComponent<engine::ui::UITexture>() : nullptr;
        // Without a model no load is tried and the branch below logs the name, which is then just
        // "_L".
        if (engine::TexturePtr picture = model ? UI::LoadTexture("icon", icon) : nullptr) {
            if (tex) tex->mainTexture = picture;
        } else {
            Debug::Log("Error Texture Load Error = " + icon, DLogType::Log);
        }
    }
    if (auto* tex = texNormalSymbol.get()) tex->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(data.SymbolType, false);
    SetText(uNormalSymbol.get(), UnitFormulas::GetSymbolDungeonTypeName(static_cast<SDT>(data.TowerType)));
    SetText(gNormalInfoDesc.get(), PveUi::Fmt("Txt_Tower_Symbol_Desc", UnitFormulas::GetSymbolDungeonType(symbol)));
    for (size_t i = 0; i < gNormalConditionDescs.size(); ++i) {
        // Labels beyond the conditions are set to an empty text, so lines of the floor shown
        // before do not remain. With no conditions at all, the first label says so.
        std::string text = i < conditions.size() ? conditions[i] : std::string();
        if (i == 0 && conditions.empty()) text = qoLocalization::Get("Txt_None_Condition");
        SetText(gNormalConditionDescs[i].get(), text);
    }
}

// The hand points at the battle button only on the player's current floor and only up to the
// configured floor: with a setting of 5 it shows on floor 5 and no longer on 6. During a tutorial
// it stays hidden.
void UISymbolTower::SetGuide(int32_t nFloor) {
    if (UIFrameworkHooks::IsTutorial() || UIFrameworkHooks::IsActTutorial()) return Show(tutorialAlarm.get(), false);
    const int32_t end = static_cast<int32_t>(ConfigDataBase::I().GetConfigData("HANDGUIDE_ENDTOWER"));
    Show(tutorialAlarm.get(), nFloor == currentFloor && end >= nFloor);
}

void UISymbolTower::OnClick_Floor(GameObject* obj) {
    if (!obj) return;
    auto* row = obj->GetComponent<UISymbolTowerFloor>();
    if (!row || row->floorCnt == selectFloor) return;
    // Copied before InitData, which renumbers the rows. With 3 to 6 shown, tapping 6 turns the
    // column into 4 to 7, and the tapped row itself then holds 7; reading it afterwards would
    // select the wrong floor.
    const int32_t floor = row->floorCnt;
    for (auto& r : gTower)
        if (r) r->OnSelectFloor(floor);
    InitData(floor);
    selectFloor = floor;
}

// The checks narrow down in order: past the first two, the selection is exactly currentFloor. Then
// the row must exist, and the story condition comes last because it is read from that row.
void UISymbolTower::OnClick_Battle() {
    if (isEnd || selectFloor < currentFloor) return PveUi::Toast("Txt_TowerDungeon_Error_Already_Clear");
    if (selectFloor > currentFloor) return PveUi::Toast("Txt_TowerDungeon_Error_NotReached_Stage");
    // Comparing the floor as well as testing for null keeps out the row of the floor below, which
    // InitData puts into tData above the tower's top.
    if (!tData || tData->Floor != selectFloor) {
        // A floor without its row has nothing to hand to the formation.
        Debug::LogError("UISymbolTower: no row for floor " + std::to_string(selectFloor) + " of tower " +
                        std::to_string(Type(symbol)));
        return PveUi::Toast("Txt_Trial_Tower_Coming");
    }
    if (StoryCleared() < tData->OpenCondition) return UIContentsLock::Init(tData->OpenCondition);
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    extra->SymbolDungeonData = *tData;
    FormationEntry::OnFormation(EUtil::BattleSlotMode::SymbolDungeon, Type(symbol), extra, 0);
}

void UISymbolTower::OnClick_BattleDis() {
    // Asked before isEnd, because in a finished tower the row above the top can still be selected,
    // and it should be announced as coming rather than as already cleared.
    if (selectFloor > topFloor) return PveUi::Toast("Txt_Trial_Tower_Coming");
    if (isEnd) return PveUi::Toast("Txt_TowerDungeon_Error_Already_Clear");
    // In an unfinished tower the current floor has btnOK in this place, so there is no reason to
    // give here.
    if (selectFloor == currentFloor) return;
    PveUi::Toast(selectFloor < currentFloor ? "Txt_TowerDungeon_Error_Already_Clear"
                                            : "Txt_TowerDungeon_Error_NotReached_Stage");
}

void UISymbolTower::OnClose_Click() {
    Close();
}
