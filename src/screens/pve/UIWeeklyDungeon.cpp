/*
 * Builds the weekly dungeon screen and runs it from server replies and button presses. Initialize
 * stores the weekly record in _info, then SetListUI sets the difficulty and the day, SetDay fills
 * the stage rows and picks one, and SelectDungeon shows its facts and works out whether it can be
 * entered. The difficulty must be set before the day, because SetDay reads _difficulty for its
 * rows. _currentWeekIndex is the day that counts as today, _selectDayIndex the day being looked
 * at, and entering or sweeping needs the chosen dungeon to belong to today. Battles go on to the
 * formation, while sweeps, star rewards and ticket purchases go out through the current socket.
 */
#include "screens/pve/UIWeeklyDungeon.h"

#include <algorithm>

#include "core/CFunc.h"
#include "flow/Managers.h"
#include "enums/ItemEnums.h"
#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "screens/adventure/UIOutside.h"
#include "screens/formation/FormationEntry.h"
#include "screens/inventory/InventoryChecks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/pve/PveTickets.h"
#include "screens/pve/PveUi.h"
#include "screens/pve/UIDailyDungeonReward.h"
#include "state/BattleStartRecords.h"
#include "state/NotifyManager.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UI.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "screens/adventure/UIGoodsComponent.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "ui/framework/UICommon2Popup.h"
#include "state/UnitFormulas.h"
#include "tutorial/TutorialController.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using PveUi::SetText;
using PveUi::Show;
using Difficulty = EUtil::WeeklyDungeonDifficulty;

namespace {

// Parts made this way start hidden unless asked otherwise; the screen's methods switch them on
// when their state calls for it.
WeeklyGo WeeklyObj(GameObject* parent, const std::string& name, bool on = false) {
    GameObject* g = Build::Child(parent, name);
    g->SetActive(on);
    return WeeklyGo(g);
}

// A caption naming the number or name beside it, right-aligned against its value.
void Caption(GameObject* parent, const char* name, const char* key, Vector3 at) {
    auto* l = Build::Label(parent, name, qoLocalization::Get(key), 16);
    l->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
    UILayout::Anchor(l, engine::ui::Pivot::Right, {at.x, at.y}, {}, {0, 0});
}

void BuildWeekly(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 60);
    auto* s = root.AddComponent<UIWeeklydungeon>();
    Build::Sprite(root, "BG", "popup_bg", 1260, 700, 0);
    GameObject* days = Build::Child(&root, "Days");
    // The three day lists are filled in step, so index d in each of them belongs to day d + 1.
    // SetDay, Initialize and OnClick_Day rely on that offset.
    for (int d = 0; d < 7; ++d) {
        auto* b = Build::At(Build::Button(days, "btn_Day_" + std::to_string(d + 1), std::to_string(d + 1), s,
                                          &UIWeeklydungeon::OnClick_Day, 80, 50, 2),
                            {-300.0f + 100.0f * static_cast<float>(d), 300, 0});
        b->GetComponent<engine::ui::UISprite>()->set_spriteName("list_bg");
        s->btns_Days.push_back(WeeklyGo(b->gameObject()));
        WeeklyGo toggle = WeeklyObj(b->gameObject(), "toggle", false);
        Build::Sprite(toggle.get(), "Checkmark", "listitem_select", 80, 50, 2);
        // SetDay finds this child by its name, so the two must be renamed together. As it hangs
        // under the toggle, it can be seen only on the selected day.
        WeeklyObj(toggle.get(), "Notice");
        s->toggles_Days.push_back(toggle);
        s->obj_DaysCalendar.push_back(WeeklyObj(b->gameObject(), "obj_DaysCalendar"));
    }
    GameObject* list = Build::Child(&root, "listitems_Dungeons");
    // Row order is stage order within a difficulty: SetDay gives row i the i-th table row and the
    // number i + 1.
    for (int i = 0; i < 5; ++i) {
        auto* b = Build::At(Build::Button(list, "Stage_" + std::to_string(i + 1), "", 260, 90, 2),
                            {-440, 180.0f - 100.0f * static_cast<float>(i), 0});
        b->GetComponent<engine::ui::UISprite>()->set_spriteName("listitem_bg");
        GameObject* go = b->gameObject();
        auto* row = go->AddComponent<UIListItem_Weeklydungeon>();
        // Two selection frames, one for a day and difficulty that can be entered and one for those
        // that cannot. The row's Initialize chooses which of them it uses.
        row->obj_Active = WeeklyObj(go, "obj_Active");
        Build::Sprite(row->obj_Active.get(), "BG", "listitem_select", 260, 90, 3);
        row->obj_ActiveDisable = WeeklyObj(go, "obj_ActiveDisable");
        Build::Sprite(row->obj_ActiveDisable.get(), "BG", "listitem_received", 260, 90, 3);
        row->tex_Bg = Build::At(Build::Texture(go, "tex_Bg", 120, 76, 4), {-60, 0, 0});
        row->obj_Stamp = WeeklyObj(go, "obj_Stamp");
        Build::At(Build::Sprite(row->obj_Stamp.get(), "Stamp", "Icon_Complete", 40, 40, 6), {-100, 20, 0});
        row->obj_StampStatic = WeeklyObj(go, "obj_StampStatic");
        Build::At(Build::Sprite(row->obj_StampStatic.get(), "Stamp", "Icon_Complete", 40, 40, 6), {-100, 20, 0});
        row->label_Stage = Build::At(Build::Label(go, "label_Stage", "", 18), {65, 15, 0});
        row->label_Stage->set_depth(5);
        row->obj_Star = WeeklyObj(go, "obj_Star");
        row->obj_Star->transform()->set_localPosition({65, -20, 0});
        for (int k = 0; k < 3; ++k) {
            row->gStars.push_back(WeeklyObj(row->obj_Star.get(), "Star_" + std::to_string(k)));
            Build::At(Build::Sprite(row->gStars.back().get(), "Star", "Icon_Star", 24, 24, 5), {-26.0f + 26.0f * static_cast<float>(k), 0, 0});
        }
        // The press goes to the row, which knows its own data, and the row passes it on to the
        // screen.
        b->onClick.push_back({row, &UIListItem_Weeklydungeon::OnClick_Select});
        s->listitems_Dungeons.emplace_back(row);
    }
    // The chosen dungeon's facts in a column beside the stages, each value after its caption;
    // its rewards right of them.
    constexpr float kValueX = 150;
    constexpr float kCaptionX = 60;
    s->label_Difficulty = Build::At(Build::Label(&root, "label_Difficulty", "", 18), {kValueX, 220, 0});
    s->label_LeftTime = Build::At(Build::Label(&root, "label_LeftTime", "", 18), {kValueX, 160, 0});
    // This caption is a child of its value, so it disappears with it when SetDay hides the time
    // for another day. Its position is therefore relative: 60 - 150 puts it 90 to the left. The
    // symbol and entries captions hang on the root and stay.
    Caption(s->label_LeftTime->gameObject(), "Caption", "Txt_Weekly_Caption_Time", {kCaptionX - kValueX, 0, 0});
    s->label_Symbol = Build::At(Build::Label(&root, "label_Symbol", "", 18), {kValueX, 120, 0});
    s->tex_Symbol = Build::At(Build::Texture(&root, "tex_Symbol", 32, 32, 3), {kValueX + 120, 120, 0});
    Caption(&root, "Caption_Symbol", "Txt_Weekly_Caption_Symbol", {kCaptionX, 120, 0});
    s->label_EnterCount = Build::At(Build::Label(&root, "label_EnterCount", "", 18), {kValueX, 80, 0});
    Caption(&root, "Caption_Entries", "Txt_Weekly_Caption_Entries", {kCaptionX, 80, 0});
    // The ticket counter under the entries: the entry tickets over their maximum, the charge
    // tickets, the recharge time and the tickets' information; its "+" buys entries here.
    s->com_UIGoods = engine::Ref<UIGoodsComponent>(UIGoodsComponent::Make(&root));
    s->com_UIGoods->transform()->set_localPosition({kValueX + 110, 30, 0});
    if (engine::ui::UIButton* buy = s->com_UIGoods->btn_PlayCnt.get()) {
        // The component's own handler has to go first, or a press would run both it and this
        // screen's purchase.
        buy->onClick.clear();
        buy->onClick.push_back({s, &UIWeeklydungeon::OnClick_PlayCnt});
    }
    s->label_Coin = Build::At(Build::Label(&root, "label_Coin", "", 18), {500, 300, 0});
    Build::At(Build::Sprite(&root, "icon_Coin", UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, static_cast<int32_t>(EUtil::CurrencyType::DungeonCoinB)), 32, 32, 3),
              {440, 300, 0});
    Build::At(Build::Label(&root, "Caption_Rewards", qoLocalization::Get("Txt_Weekly_Caption_Rewards"), 16), {450, 220, 0})
        ->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
    s->grid_Items = WeeklyGo(Build::At(Build::Grid(&root, "grid_Items", 110, 110, 3), {370, 150, 0})->gameObject());
    s->grid_Items->transform()->set_localScale({0.8f, 0.8f, 1});
    s->obj_fxActive = WeeklyObj(&root, "obj_fxActive");
    // The enabled and the disabled start button lie on the same spot, and SetDungeonInfo shows one
    // of them at a time. The sweep pair below works the same way through SetSweepBtn.
    s->btn_BattleStart = WeeklyGo(Build::At(Build::Button(&root, "btn_BattleStart", "Start", s,
                                                          &UIWeeklydungeon::OnClick_EnterDungeon, 200, 70, 3),
                                            {450, -300, 0})
                                      ->gameObject());
    s->btn_BattleStartDis = WeeklyGo(Build::At(Build::Button(&root, "btn_BattleStartDis", "Start", s,
                                                             &UIWeeklydungeon::OnClick_EnterDungeon_Dis, 200, 70, 3),
                                               {450, -300, 0})
                                         ->gameObject());
    s->btn_BattleStartDis->GetComponent<engine::ui::UISprite>()->set_spriteName("btn_disabled");
    // The week's time left, again under the start button.
    s->label_LeftTimeDis = Build::At(Build::Label(&root, "label_LeftTimeDis", "", 14), {450, -348, 0});
    s->obj_BtnSweep = WeeklyGo(
        Build::At(Build::Button(&root, "obj_BtnSweep", "Sweep", s, &UIWeeklydungeon::OnClick_Sweep, 160, 60, 3),
                  {200, -300, 0})
            ->gameObject());
    s->obj_BtnDisSweep = WeeklyGo(
        Build::At(Build::Button(&root, "obj_BtnDisSweep", "Sweep", s, &UIWeeklydungeon::OnClick_DisSweep, 160, 60, 3),
                  {200, -300, 0})
            ->gameObject());
    s->obj_BtnDisSweep->GetComponent<engine::ui::UISprite>()->set_spriteName("btn_disabled");
    Build::At(Build::Button(&root, "toggle_Difficulty", "Difficulty", s, &UIWeeklydungeon::OnClick_Difficulty, 160,
                            50, 3),
              {-20, 220, 0});
    s->obj_HotTime = WeeklyObj(&root, "obj_HotTime");
    s->obj_HotTimeDis = WeeklyObj(&root, "obj_HotTimeDis");
    Build::At(Build::Button(&root, "btn_Store", "Shop", s, &UIWeeklydungeon::OnClick_Shop, 120, 50, 3), {-450, -300, 0});
    s->obj_DifficultySelector = WeeklyObj(&root, "obj_DifficultySelector");
    GameObject* sel = s->obj_DifficultySelector.get();
    // The buttons' own y of 150 adds to this offset, so the row appears at y = -60.
    sel->transform()->set_localPosition({0, -210, 0});  // a row of its own under the facts
    Build::At(Build::Button(sel, "btn_Easy", "Easy", s, &UIWeeklydungeon::OnClick_DifficultyEasy, 120, 50, 4), {-150, 150, 0});
    Build::At(Build::Button(sel, "btn_Normal", "Normal", s, &UIWeeklydungeon::OnClick_DifficultyNormal, 120, 50, 4), {0, 150, 0});
    Build::At(Build::Button(sel, "btn_Hard", "Hard", s, &UIWeeklydungeon::OnClick_DifficultyHard, 120, 50, 4), {150, 150, 0});
    Build::At(Build::Button(sel, "btn_VeryHard", "Very hard", s, &UIWeeklydungeon::OnClick_DifficultyVeryHard, 120, 50, 4), {300, 150, 0});
    Build::At(Build::Button(sel, "btn_ExitDifficulty", "X", s, &UIWeeklydungeon::OnClick_ExitDifficulty, 50, 50, 4), {420, 150, 0});
    Build::At(Build::Label(&root, "Caption_Stars", qoLocalization::Get("Txt_Weekly_Caption_Stars"), 16), {-200, -160, 0})
        ->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
    auto* g = DungeonProgressComponent::Make(&root, {0.0f, -200.0f, 0.0f});
    s->com_DungeonProgress = engine::Ref<DungeonProgressComponent>(g);
    Build::At(Build::Button(&root, "btn_Exit", "X", s, &UIWeeklydungeon::OnClick_Exit, 50, 50, 3), {610, 325, 0});
}

// Turns a record that fails to read into null after logging it, so callers need only one check and
// no exception leaves the reply handler.
std::shared_ptr<qoDB::WeeklyDungeonTotalInfo> ReadInfo(const SocketJSONObject::Ptr& data) {
    try {
        return qoDB::WeeklyDungeonTotalInfo::Read(data);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UIWeeklydungeon: the weekly record does not read: ") + e.what());
        return nullptr;
    }
}

// Replies can arrive when the screen is closed; those that only update it use this and then do
// nothing.
UIWeeklydungeon* Open() {
    return UIWeeklydungeon::GetActive() ? UIWeeklydungeon::GetInst() : nullptr;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIWeeklydungeon, BuildWeekly);

// ---- replies ------------------------------------------------------------------------------------------

TOV_CONTENT_SCREEN("UIWeeklydungeon", [] { return UIWeeklydungeon::GetActive(); });
// The record is read before the screen is opened, so a reply without a readable "info" does not
// bring up an empty screen.
TOV_CONTENT_CALL("UIWeeklydungeon.Initialize", [](const SocketJSONObject::Ptr& arg) {
    if (!arg || !arg->HasField("info")) return;
    auto info = ReadInfo(arg->GetField("info"));
    if (!info) return;
    // A missing flag counts as false. It travels down to the rows, where it decides which stamp
    // the last cleared stage shows.
    const bool isUiInit = arg->HasField("isUIInit") && arg->GetField("isUIInit")->b();
    UIWeeklydungeon::SetActive(true);
    if (UIWeeklydungeon* s = UIWeeklydungeon::GetInst()) s->Initialize(info, isUiInit);
});
// The row of the battle just played ({"id"}): its day counts as today, and it is entered again.
TOV_CONTENT_CALL("UIWeeklydungeon.SelectData", [](const SocketJSONObject::Ptr& arg) {
    UIWeeklydungeon* s = Open();
    if (!s || !s->_info || !arg || !arg->HasField("id")) return;
    const auto row = BattleDataBase::I().GetWeeklyDungeonData(static_cast<int32_t>(arg->GetField("id")->n()));
    if (!row) return;
    // This has to precede Initialize, which copies WeekDay into _currentWeekIndex. Otherwise a
    // battle from a day that has since passed would be judged as not today's and could not be
    // entered again.
    s->_info->WeekDay = row->DayWeek;
    s->Initialize(s->_info, true);
    s->SelectData(*row, true);
});
// Updates the record without redrawing. The new values show once something reads them again, such
// as ReFreshStarData for the star rewards or UpdateCharge for the chosen dungeon.
TOV_CONTENT_CALL("UIWeeklydungeon.UpdateWeeklyDungeonInfo", [](const SocketJSONObject::Ptr& data) {
    UIWeeklydungeon* s = Open();
    if (!s || !s->_info || !data) return;
    try {
        s->_info->UpdateInfos(*data);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UIWeeklydungeon: the update does not read: ") + e.what());
    }
});
TOV_CONTENT_CALL("UIWeeklydungeon.ReFreshStarData", [](const SocketJSONObject::Ptr&) {
    if (UIWeeklydungeon* s = Open()) s->SetStarRewards(s->_selectDayIndex);
});
TOV_CONTENT_CALL("UIWeeklydungeon.UpdateCharge", [](const SocketJSONObject::Ptr&) {
    if (UIWeeklydungeon* s = Open()) s->UpdateCharge();
});
// Releases the lock that OnClick_Sweep sets after sending; until then further sweep presses are
// ignored.
TOV_CONTENT_CALL("UIWeeklydungeon.SweepDone", [](const SocketJSONObject::Ptr&) {
    if (UIWeeklydungeon* s = Open()) s->isSweepBtn = false;
});

// ---- a stage row ----------------------------------------------------------------------------------------

void UIListItem_Weeklydungeon::Initialize(const WeeklyDungeonData& data, int32_t currentIndex, int32_t nStar,
                                          int32_t currentStage, bool enableEnter, bool isFirstInit) {
    _data = data;
    // currentIndex counts from 1 and currentStage is the stage to play next. With currentStage 3,
    // rows 1 and 2 are cleared, row 3 is next, and rows 4 and 5 are grey. When entry is not
    // enabled, every row is grey.
    grey = !(currentIndex <= currentStage && enableEnter);
    SetText(label_Stage.get(), PveUi::Fmt("Txt_Weekly_Dungeon_Stage", currentIndex));
    if (engine::ui::UITexture* tex = tex_Bg.get()) {
        tex->mainTexture = UI::LoadTexture("image", data.Icon);
        tex->set_color(grey ? engine::Color(0.45f, 0.45f, 0.45f, 1.0f) : engine::Color::white());
    }
    const bool next = currentIndex == currentStage;
    Show(obj_Active.get(), next && enableEnter);
    Show(obj_ActiveDisable.get(), next && !enableEnter);
    // Remembers the frame that fits this row, so OnSelectStage can show it without knowing the
    // entry state.
    _objActive = enableEnter ? obj_Active : obj_ActiveDisable;
    const bool cleared = currentIndex < currentStage;
    const bool lastCleared = currentIndex == currentStage - 1;
    // A cleared row shows exactly one of the two stamps. With currentStage 3 on a first showing,
    // row 2 gets obj_Stamp and row 1 obj_StampStatic; on later redraws both get the static one.
    Show(obj_Stamp.get(), cleared && lastCleared && isFirstInit);
    Show(obj_StampStatic.get(), cleared && !(lastCleared && isFirstInit));
    Show(obj_Star.get(), cleared);
    // Rows not cleared keep their old star objects, which does not matter because the parent was
    // just hidden.
    if (cleared) SetStar(nStar);
}

void UIListItem_Weeklydungeon::SetStar(int32_t nCnt) {
    // A count of 2 shows the stars at index 0 and 1; a count of 0 hides all of them.
    for (size_t j = 0; j < gStars.size(); ++j) Show(gStars[j].get(), static_cast<int32_t>(j) < nCnt);
}

void UIListItem_Weeklydungeon::OnClick_Select() {
    OnSelectStage();
    // SelectDungeon goes over all the rows, so it also takes the frame away from the row selected
    // before.
    if (UIWeeklydungeon* s = Open(); s && _data) s->SelectDungeon(*_data);
}

void UIListItem_Weeklydungeon::OnSelectStage() {
    if (_objActive && !_objActive->activeSelf()) _objActive->SetActive(true);
}

void UIListItem_Weeklydungeon::OnDeselectStage() {
    // Both frames are hidden, whichever one _objActive points to, because Initialize may have
    // shown either.
    Show(obj_Active.get(), false);
    Show(obj_ActiveDisable.get(), false);
}

// ---- the screen -----------------------------------------------------------------------------------------

int32_t UIWeeklydungeon::playCount() {
    // Read afresh on each call, so a purchase or a battle counts as soon as the ticket table has
    // it. Without tables it is 0, which also keeps the sweep disabled.
    const qoTables* t = RPro::LT();
    return t ? t->GetUserTicketAmount(kTicket) : 0;
}

void UIWeeklydungeon::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    NotifyManager::Current().OnDeleteNotiEvent(Notify::NotiDeleteCondition::WeeklyDungeon_Open, 0);
}

void UIWeeklydungeon::OnDestroyAfter() {
    // The rows go at once, not at the frame's end, and the screen's bundle with them.
    for (auto& row : listitems_Dungeons)
        if (UIListItem_Weeklydungeon* r = row.get()) engine::Object::DestroyImmediate(r->gameObject());
    listitems_Dungeons.clear();
    CFunc::UnLoadBundle("lobby_uiweeklydungeon");
}

void UIWeeklydungeon::Initialize(std::shared_ptr<qoDB::WeeklyDungeonTotalInfo> info, bool isUiInit) {
    if (!info) return;
    _info = std::move(info);
    // Must come before the calendar loop below, which needs the _currentWeekIndex that SetListUI
    // takes from the new record.
    SetListUI(isUiInit);
    SetText(label_LeftTime.get(), CFunc::TimeString_RemainTime(_info->endTime));
    SetText(label_LeftTimeDis.get(), CFunc::TimeString_RemainTime(_info->endTime));
    // This marks today's button; the toggles set in SetDay mark the day being viewed, which can be
    // a different one.
    for (size_t i = 0; i < obj_DaysCalendar.size(); ++i)
        Show(obj_DaysCalendar[i].get(), static_cast<int32_t>(i) == _currentWeekIndex - 1);
    const qoTables* t = RPro::LT();
    const bool hot = t && t->IsHotTimeActive(EUtil::EventDropBattleType::WeeklyDungeon);
    Show(obj_HotTime.get(), hot);
    Show(obj_HotTimeDis.get(), hot);
    if (UIGoodsComponent* goods = com_UIGoods.get())
        goods->Init(kTicket, kChargeTicket, TicketItem::WeeklyDungeon, true);
    // Runs after the goods component has been given its tickets, and chooses the current dungeon
    // again so its entry count and sweep button match the present amount.
    UpdateCharge();
    // Every showing, the first entry too: the content's own tutorial starts on entering it.
    Tutorial::TutorialController::ContentEntered(EUtil::UserContents::WeeklyDungeon);
}

void UIWeeklydungeon::SetListUI(bool isFirstInit) {
    if (!_info) return;
    _currentWeekIndex = _info->WeekDay;
    // A new record starts on the difficulty that the record gives as the day's default, not on the
    // one last viewed.
    SetDifficulty(_info->GetDefaultDifficulty(_currentWeekIndex));
    SetDay(_currentWeekIndex, isFirstInit);
}

// Stays on today's list; the other overload takes the day from the caller, as the day and
// difficulty buttons need.
void UIWeeklydungeon::SetListUI_(Difficulty diff, bool isFirstInit) {
    SetListUI_(diff, _currentWeekIndex, isFirstInit);
}

void UIWeeklydungeon::SetListUI_(Difficulty diff, int32_t dayIndex, bool isFirstInit) {
    SetDifficulty(diff);
    SetDay(dayIndex, isFirstInit);
}

void UIWeeklydungeon::UpdateCharge() {
    const qoTables* t = RPro::LT();
    SetText(label_Coin.get(),
            CFunc::T(t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::DungeonCoinB) : 0, true));
    if (UIGoodsComponent* goods = com_UIGoods.get()) goods->UpdateCharge();
    // With the charge tickets used up, their reminder goes.
    if (!t || t->GetUserTicketAmount(kChargeTicket) <= 0)
        NotifyManager::Current().OnDeleteNotiEvent(Notify::NotiDeleteCondition::Weekly_UseAllTicket, -1);
    // The outside screen shows entries of its own, so it is brought up to date too if it is open.
    if (UIOutside::GetActive())
        if (UIOutside* o = UIOutside::GetInst())
            o->ResetData(EUtil::UserContents::WeeklyDungeon, _currentWeekIndex, playCount(), 0);
    // Choosing the same dungeon again is the way its entry count and buttons are redrawn after the
    // tickets change.
    if (_selectDungeonData) SelectDungeon(*_selectDungeonData);
}

void UIWeeklydungeon::SelectData(const WeeklyDungeonData& data, bool isEnter) {
    // Filling the list selects a row by itself, so the wanted dungeon has to be chosen after it.
    // The list is always today's, whatever day the data carries.
    SetListUI_(data.Difficulty, false);
    SelectDungeon(data);
    // Goes through the button's handler, not straight to EnterDungeon, so a dungeon that cannot be
    // entered gives the usual message instead of a formation.
    if (isEnter) OnClick_EnterDungeon();
}

void UIWeeklydungeon::SetDifficulty(Difficulty difficulty) {
    if (difficulty == _difficulty) return;
    _difficulty = difficulty;
    // A difficulty other than these three leaves the label empty.
    const char* key = difficulty == Difficulty::Easy     ? "Lab_Difficulty_Easy"
                      : difficulty == Difficulty::Normal ? "Lab_Difficulty_Normal"
                      : difficulty == Difficulty::Hard   ? "Lab_Difficulty_Hard"
                                                         : nullptr;
    SetText(label_Difficulty.get(), key ? qoLocalization::Get(key) : std::string());
    // A changed difficulty also closes the selector, which covers the three difficulty buttons and
    // the changes made from code.
    OnDifficultyToggle(false);
}

void UIWeeklydungeon::OnDifficultyToggle(bool on) {
    Show(obj_DifficultySelector.get(), on);
}

void UIWeeklydungeon::SetDay(int32_t dayIndex, bool isFirstInit) {
    // Valid days are 1 to 7, one per toggle. Anything else leaves the current day and its rows
    // untouched, and the check also protects the index into toggles_Days below.
    if (!_info || dayIndex < 1 || dayIndex - 1 >= static_cast<int32_t>(toggles_Days.size())) return;
    _selectDayIndex = dayIndex;
    for (size_t i = 0; i < toggles_Days.size(); ++i) Show(toggles_Days[i].get(), static_cast<int32_t>(i) == dayIndex - 1);
    if (auto* notice = toggles_Days[static_cast<size_t>(dayIndex - 1)]->transform()->Find("Notice"))
        notice->gameObject()->SetActive(_info->EnableGetReward(dayIndex));
    _selectDungeonDatas = BattleDataBase::I().GetWeeklyDungeonData(dayIndex, _difficulty);
    const bool today = dayIndex == _currentWeekIndex;
    // Another day's list can be looked at, but its rows are drawn as not enterable even when the
    // difficulty itself is open there.
    const bool enable = today && _info->EnableDifficulty(dayIndex, _difficulty);
    // The remaining time is shown only with today's list; hiding the label's object hides its
    // caption as well.
    Show(label_LeftTime ? label_LeftTime->gameObject() : nullptr, today);
    Show(label_LeftTimeDis ? label_LeftTimeDis->gameObject() : nullptr, today);
    const int32_t currentStage = _info->GetStageCount(dayIndex, _difficulty);
    // A table with fewer rows than the list leaves the spare rows hidden.
    for (size_t i = 0; i < listitems_Dungeons.size(); ++i) {
        UIListItem_Weeklydungeon* row = listitems_Dungeons[i].get();
        if (!row) continue;
        if (i >= _selectDungeonDatas.size()) {
            Show(row->gameObject(), false);
            continue;
        }
        Show(row->gameObject(), true);
        const WeeklyDungeonData& data = _selectDungeonDatas[i];
        row->Initialize(data, static_cast<int32_t>(i) + 1, _info->GetStageStar(dayIndex, _difficulty, data.Stage),
                        currentStage, enable, isFirstInit);
    }
    if (!_selectDungeonDatas.empty()) {
        // Picks the stage to play next, held within the rows that exist. With five rows,
        // currentStage 3 gives index 2, currentStage 6 gives index 4 instead of 5, and 0 gives
        // index 0.
        const size_t pick = std::min(static_cast<size_t>(std::max(currentStage - 1, 0)),
                                     std::min(_selectDungeonDatas.size(), listitems_Dungeons.size()) - 1);
        SelectDungeon(_selectDungeonDatas[pick]);
    }
    SetStarRewards(dayIndex);
}

void UIWeeklydungeon::SelectDungeon(const WeeklyDungeonData& selectData) {
    // The screen keeps its own copy, so the selection outlives the next refill of
    // _selectDungeonDatas and of the rows.
    _selectDungeonData = selectData;
    for (auto& row : listitems_Dungeons) {
        // Rows that were never filled have no data to compare and are passed over.
        if (!row || !row->_data) continue;
        if (row->_data->Stage == selectData.Stage)
            row->OnSelectStage();
        else
            row->OnDeselectStage();
    }
    SetDungeonInfo(selectData);
}

void UIWeeklydungeon::SetDungeonInfo(const WeeklyDungeonData& d) {
    if (!_info) return;
    const int32_t diff = static_cast<int32_t>(_difficulty);
    // The first reason that applies wins: wrong day, then a stage beyond the progress, then a
    // difficulty not open. EnterToast turns the result into the player's message.
    if (d.DayWeek != _currentWeekIndex)
        _enterCondition = EnterCondition::NotToday;
    else if (_info->GetStageCount(d.DayWeek, _difficulty) + 5 * diff - 5 < d.Stage)
        _enterCondition = EnterCondition::TodayButNotPlayableDungeon;
    else if (_info->EnableDifficulty(_currentWeekIndex, _difficulty))
        _enterCondition = EnterCondition::Enable;
    else
        _enterCondition = EnterCondition::NotDifficulty;
    Show(btn_BattleStart.get(), _enablePlay());
    Show(btn_BattleStartDis.get(), !_enablePlay());
    Show(obj_fxActive.get(), _enablePlay());
    // The part after the slash is a fixed 1, so holding three tickets reads "3/1".
    SetText(label_EnterCount.get(), AdventureUi::Format("{0}/{1}", playCount(), 1));
    SetText(label_Symbol.get(), UnitFormulas::GetSymbolText(d.AbleSymbol));
    // If no icon is found, the texture keeps the one it had.
    if (engine::ui::UITexture* tex = tex_Symbol.get())
        if (engine::TexturePtr icon = SkillPanelWidgets::GetSymbolIconTexture(d.AbleSymbol, false)) tex->mainTexture = icon;
    PveUi::FillRewards(grid_Items.get(), PveUi::RewardGroup(d.RewardGroupId), false,
                       EUtil::EventDropBattleType::WeeklyDungeon, false);
    // Comes last because it judges the dungeon stored in _selectDungeonData, which SelectDungeon
    // sets before calling this method.
    SetSweepBtn();
}

void UIWeeklydungeon::SetSweepBtn() {
    bool sweep = false;
    if (_selectDungeonData && _info && _selectDungeonData->DayWeek == _currentWeekIndex) {
        Debug::Log("SetSweepBtn - DayWeek : " + std::to_string(_selectDungeonData->DayWeek) +
                   " | stage : " + std::to_string(_selectDungeonData->Stage), DLogType::Log);
        // A sweep needs today's dungeon, at least 3 stars on that stage and at least one ticket.
        // Two stars with five tickets still leave the disabled button, whose press explains the
        // reason.
        sweep = _info->GetStageStar(_selectDungeonData->DayWeek, _difficulty, _selectDungeonData->Stage) >= 3 &&
                playCount() >= 1;
    }
    Show(obj_BtnSweep.get(), sweep);
    Show(obj_BtnDisSweep.get(), !sweep);
}

void UIWeeklydungeon::SetStarRewards(int32_t nDay) {
    if (!com_DungeonProgress || !_info) return;
    // The component keeps the callback and may call it much later, so it holds a reference that is
    // checked on use instead of a bare this.
    engine::Ref<UIWeeklydungeon> self(this);
    com_DungeonProgress->WeeklyBattleInit(nDay, _info->GetWeekStar(nDay, _difficulty), *_info, _difficulty,
                                          [self](int32_t step) {
                                              if (UIWeeklydungeon* s = self.get()) s->OnClick_GetReward(step);
                                          });
}

// ---- buttons ------------------------------------------------------------------------------------------

void UIWeeklydungeon::OnClick_Day(GameObject* pressed) {
    if (!_info) return;
    // The position in btns_Days gives the day, so the third button means day 3. A press from an
    // object outside the list falls back to day 1.
    int32_t day = 1;
    for (size_t k = 0; k < btns_Days.size(); ++k)
        if (btns_Days[k].get() == pressed) day = static_cast<int32_t>(k) + 1;
    // Each day opens on its own default difficulty, so moving between days can change the
    // difficulty as well.
    SetListUI_(_info->GetDefaultDifficulty(day), day, false);
}

void UIWeeklydungeon::OnClick_Difficulty() {
    OnDifficultyToggle(true);
}
void UIWeeklydungeon::OnClick_ExitDifficulty() {
    OnDifficultyToggle(false);
}
void UIWeeklydungeon::OnClick_DifficultyEasy() {
    // The difficulty buttons keep the day being viewed, which need not be today.
    SetListUI_(Difficulty::Easy, _selectDayIndex, false);
}
void UIWeeklydungeon::OnClick_DifficultyNormal() {
    SetListUI_(Difficulty::Normal, _selectDayIndex, false);
}
void UIWeeklydungeon::OnClick_DifficultyHard() {
    SetListUI_(Difficulty::Hard, _selectDayIndex, false);
}

void UIWeeklydungeon::EnterToast() const {
    // Only the wrong day has a text of its own; the stage and difficulty reasons share the other
    // one, and an enterable dungeon gives no message.
    if (_enterCondition == EnterCondition::NotToday) return PveUi::Toast("Txt_Weekly_Dungeon_Enter_Error_Day");
    if (_enterCondition != EnterCondition::Enable) PveUi::Toast("Txt_WeeklyDungeon_Enter_Error");
}

void UIWeeklydungeon::OnClick_EnterDungeon() {
    // The condition is checked again here because SelectData also calls this method, without going
    // through the visible button.
    if (_enablePlay()) return EnterDungeon();
    EnterToast();
}

void UIWeeklydungeon::OnClick_EnterDungeon_Dis() {
    EnterToast();
}

void UIWeeklydungeon::EnterDungeon() {
    if (!_selectDungeonData || !_info) return;
    // The formation receives a copy of the dungeon's row and the stars already earned there, so a
    // later change of selection on this screen does not alter the battle being prepared.
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    extra->WeeklyDungeonInfo = *_selectDungeonData;
    extra->StarCount = _info->GetStageStar(_selectDungeonData->DayWeek, _difficulty, _selectDungeonData->Stage);
    FormationEntry::OnFormation(EUtil::BattleSlotMode::WeeklyDungeon, 0, extra, 0);
}

void UIWeeklydungeon::OnClick_Sweep() {
    if (!_selectDungeonData) return;
    // The day is checked again although the button is normally hidden for other days; the message
    // is the same one the disabled button gives.
    if (_selectDungeonData->DayWeek != _currentWeekIndex)
        return PveUi::MessageBox("Txt_WeeklyDungeon_Sweep_Error_DayOfWeek");
    // A full inventory stops here with its own prompt.
    if (isSweepBtn || CFunc::GoTo_InventoryCheck()) return;
    SocketManager* socket = Managers::CurrentSocket();
    // Returning here leaves isSweepBtn unset, so the player can press again once there is a
    // connection.
    if (!socket) return;
    BattleContent::SendWeeklyBattleSweep(*socket, _selectDungeonData->DayWeek, static_cast<int32_t>(_difficulty),
                                         _selectDungeonData->ID, _selectDungeonData->Stage);
    // Set only after the request has gone out, so that a second press before SweepDone does not
    // send another sweep.
    isSweepBtn = true;
}

void UIWeeklydungeon::OnClick_DisSweep() {
    if (!_selectDungeonData || !_info) return;
    // The requirements of SetSweepBtn are checked one by one and only the first that fails is
    // reported. With no ticket and one star, the player hears about the ticket.
    if (_selectDungeonData->DayWeek != _currentWeekIndex)
        return PveUi::MessageBox("Txt_WeeklyDungeon_Sweep_Error_DayOfWeek");
    if (playCount() < 1) return PveUi::MessageBox("Txt_WeeklyDungeon_Sweep_Error_Ticket");
    if (_info->GetStageStar(_selectDungeonData->DayWeek, _difficulty, _selectDungeonData->Stage) < 3)
        PveUi::MessageBox("Txt_WeeklyDungeon_Sweep_Error_Stars");
}

void UIWeeklydungeon::OnClick_PlayCnt() {
    // The slider prices, and BuyPlayCount checks and asks for, the same ladder window.
    const PveTickets::Window one = PveTickets::Ladder(kTicket, 1);
    // The window for a single purchase is enough to tell whether anything can still be bought, so
    // the slider does not open once the limit is reached.
    if (!one.withinLimit) return PveUi::MessageBox("Lab_Buy_Limit");
    // The slider may answer after this screen has gone; the reference is checked then, and the
    // purchase is dropped.
    engine::Ref<UIWeeklydungeon> self(this);
    UISliderBuyPopup::InitUI([self](int32_t n) { if (UIWeeklydungeon* s = self.get()) s->BuyPlayCount(n); },
                             qoLocalization::Get("Txt_Ticket_Recharge"),
                             qoLocalization::Get("Txt_Ticket_Recharge_Jam_Question"), EUtil::CurrencyType::Gem,
                             PveTickets::Remaining(one.limit, one.first), one.first, SliderBuyType::Ticket, {kTicket});
}

void UIWeeklydungeon::BuyPlayCount(int32_t buyCount) {
    // The window is worked out again for the chosen amount, since the one used to open the slider
    // covered a single ticket.
    const PveTickets::Window w = PveTickets::Ladder(kTicket, buyCount);
    switch (PveTickets::Buy(Managers::CurrentSocket(), w, PveTickets::GemsHeld())) {
        case PveTickets::BuyResult::LimitReached:
            return PveUi::MessageBox("Lab_Buy_Limit");
        case PveTickets::BuyResult::NotEnoughGems:
            return PveUi::Toast("Txt_Not_Enough_Gem");
        // The remaining results end without a message here; the display changes when UpdateCharge
        // is called.
        default:
            return;
    }
}

void UIWeeklydungeon::OnClick_GetReward(int32_t step) {
    // As with the sweep, a full inventory stops the request before anything is sent.
    if (CFunc::GoTo_InventoryCheck()) return;
    SocketManager* socket = Managers::CurrentSocket();
    // Steps are 0 to 2, one for each star reward of the day; a step outside that range sends
    // nothing.
    if (!socket || step < 0 || step > 2) return;
    // The request names the day being viewed, not today, so the reward of another day can be asked
    // for from its own list.
    BattleContent::SendWeeklyBattleStarReward(*socket, _selectDayIndex, static_cast<int32_t>(_difficulty), step);
    NotifyManager::Current().OnDeleteNotiEvent(Notify::NotiDeleteCondition::Weekly_GetAllDayReward, -1);
}

// A difficulty that is not there yet.
void UIWeeklydungeon::OnClick_DifficultyVeryHard() {
    PveUi::Toast("");
}

void UIWeeklydungeon::OnClick_After() {
    PveUi::Toast("");
}

void UIWeeklydungeon::OnClick_Shop() {
    // This screen and the outside screen are closed before the shop is opened. The last argument
    // passes the weekly dungeon on to the shop as the content the call came from.
    Close();
    if (UIOutside::GetActive()) UIOutside::SetActive(false);
    LobbyNavigation::OpenShop(LobbyNavigation::ShopCall::Normal, EUtil::ItemAcquisitionTargetValue::Wcoin,
                              EUtil::UserContents::WeeklyDungeon);
}

void UIWeeklydungeon::OnClick_Exit() {
    Close();
}
