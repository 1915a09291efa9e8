/*
 * Builds and runs the guild war battlefield: both guilds' panels, a zoomable map of camp towers,
 * the ticket count, the war clock and the refresh cool-down. Its war data is read from the shared
 * GuildBattleFieldInfos records, and the content calls only say what to read again, the whole
 * field or one tower. Initialize schedules the towers, the next Update builds them, and later
 * Updates drive the timers. The zoom component on the map tells the popup when the zoom state
 * changes. Destroying the popup empties the records.
 */
#include "screens/guildwar/UIGuildWarBattleFieldPopup.h"
#include "screens/guildwar/GuildWarOpeners.h"

#include "screens/guildwar/UIGuildWarChatPopup.h"

#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIPanel.h"
#include "net/ContentRequests.h"
#include "net/GuildWarRequests.h"
#include "net/SocketManager.h"
#include "screens/guild/GuildUi.h"
#include "screens/guildwar/UIGuildWarLobbyPopup.h"
#include "screens/guildwar/UIGuildWarUserInfoPopup.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "state/GuildRecords.h"
#include "state/LoginRecords.h"
#include "data/StateServices.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/framework/UI.h"
#include "ui/widgets/GuildMarkWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;
using FI = qoDB::GuildBattleFieldInfos;
using CS = EUtil::GUILD_BATTLE_CAMP_STATE;
using ZS = GuildWarUi::FieldZoom::ZoomState;

namespace {

// Builds one tower with its state marks hidden; InitTower, SetState and SetFocus show them from
// the camp's record.
void BuildWarTowerRow(GameObject& root) {
    // A camp within its 110-high step of the map: the tower, its owner's name and its life below it.
    auto* r = LobbyUi::RowRoot<UIListItem_GuildWarTower>(root);
    r->tex_TowerImage = Build::At(Build::Texture(root, "tex_TowerImage", 64, 64, 2), {0, 10, 0});
    r->btn_Tower = Build::At(Build::Button(root, "btn_Tower", "", r, &UIListItem_GuildWarTower::OnClick_Tower, 90, 90, 3), {0, 0, 0})->gameObject();
    r->obj_MyLine = Hidden(Build::At(Build::Sprite(root, "obj_MyLine", "Line_Blue", 70, 4, 4), {0, -24, 0})->gameObject());
    r->obj_EnmeyLine = Hidden(Build::At(Build::Sprite(root, "obj_EnmeyLine", "Line_Red", 70, 4, 4), {0, -24, 0})->gameObject());
    r->tex_CharIcon = Build::At(Build::Texture(root, "tex_CharIcon", 30, 30, 5), {-44, 28, 0});
    r->label_UserName = Build::At(Build::Label(root, "label_UserName", "", 14), {0, -29, 0});
    r->label_UserName->set_depth(6);
    r->slider_Progress = Build::At(Build::ProgressBar(root, "slider_Progress", 80, 10, 4), {0, -52, 0});
    // The camp's life reads over its bar's light ground by a dark edge.
    r->label_Progress = Build::At(Build::OverPicture(Build::Label(root, "label_Progress", "", 12)), {0, -52, 0});
    r->label_Progress->set_depth(6);
    // An empty holder, so SetState can switch the rebuilding time by the camp's state while
    // ZoomEnable switches the label inside it by zoom. The text shows only when both are on.
    r->obj_RebuildingTime = Hidden(Build::At(Build::Child(root, "obj_RebuildingTime")->transform(), {0, 10, 0})->gameObject());
    r->label_RebuildingTime = Build::Label(r->obj_RebuildingTime.get(), "label_RebuildingTime", "", 14);
    r->label_RebuildingTime->set_depth(7);
    r->obj_Combat = Hidden(Build::At(Build::Sprite(root, "obj_Combat", "Icon_Combat", 26, 26, 6), {32, 34, 0})->gameObject());
    r->obj_Burning = Hidden(Build::At(Build::Sprite(root, "obj_Burning", "Fx_Burning", 60, 60, 5), {0, 10, 0})->gameObject());
    r->obj_Destory = Hidden(Build::At(Build::Sprite(root, "obj_Destory", "Tower_Destroyed", 64, 64, 5), {0, 10, 0})->gameObject());
    r->obj_DetailOrder = Hidden(Build::At(Build::Sprite(root, "obj_DetailOrder", "Icon_Focus", 26, 26, 6), {-32, -14, 0})->gameObject());
}

// The field's own texts read over the map's camps under them, and by a dark edge over the
// map's light ground.
engine::ui::UILabel* FieldLabel(GameObject* parent, const char* name, float x, float y, int32_t size = 16) {
    engine::ui::UILabel* label = Build::At(Build::OverPicture(Build::Label(parent, name, "", size)), {x, y, 0});
    // The tower rows use depths 2 to 7 and the guild marks 7 and 8, so 9 keeps these texts above
    // them.
    label->set_depth(9);
    return label;
}

// A guild's figure after the caption that says what it counts.
engine::ui::UILabel* CaptionedFieldLabel(GameObject* parent, const char* name, const char* captionKey, float y) {
    engine::ui::UILabel* value = FieldLabel(parent, name, 0, y, 14);
    // The value starts at -40 and grows to the right, while the caption ends at -46 and grows to
    // the left, so the gap of 6 holds for any text length.
    UILayout::Anchor(value, engine::ui::Pivot::Left, {-40, y}, {}, {0, 0});
    // Skips the six characters of "label_", so "label_GuildPoint" gives "Caption_GuildPoint".
    // Names passed in must carry that prefix.
    engine::ui::UILabel* caption = FieldLabel(parent, (std::string("Caption_") + (name + 6)).c_str(), 0, y, 13);
    caption->set_text(qoLocalization::Get(captionKey));
    UILayout::Anchor(caption, engine::ui::Pivot::Right, {-46, y}, {}, {0, 0});
    return value;
}

// A guild's panel at the top of the field: its mark, name, score and battle power.
GuildUIInfoComponent* BuildGuildPanel(GameObject& root, const char* name, float x) {
    GameObject* go = Build::At(Build::Child(root, name)->transform(), {x, 300, 0})->gameObject();
    auto* panel = go->AddComponent<GuildUIInfoComponent>();
    panel->tex_GuildBG = Build::At(Build::Texture(go, "tex_GuildBG", 60, 60, 7), {-120, 0, 0});
    panel->tex_GuildIcon = Build::At(Build::Texture(go, "tex_GuildIcon", 54, 54, 8), {-120, 0, 0});
    panel->label_GuildName = FieldLabel(go, "label_GuildName", 0, 15, 18);
    panel->label_GuildPoint = CaptionedFieldLabel(go, "label_GuildPoint", "Txt_Guildwar_Caption_Score", -10);
    panel->label_GuildBattlePower = CaptionedFieldLabel(go, "label_GuildBattlePower", "Txt_Guildwar_Caption_Power", -30);
    return panel;
}

// Builds the whole popup except the towers: the map gets empty slots here, and SetTowerInfo fills
// them once the camps are known.
void BuildWarField(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildWarBattleFieldPopup>(root, 26);
    p->IsFullScreenPopup = true;
    // The zoomed map pans under the screen's edges: what leaves the screen is cut at them.
    if (auto* panel = root.GetComponent<engine::ui::UIPanel>()) {
        panel->clipping = engine::ui::UIPanel::Clipping::SoftClip;
        panel->baseClipRegion = {0.0f, 0.0f, 1280.0f, 720.0f};
    }
    Build::Sprite(root, "BG", "Guildwar_Field_BG", 1280, 720, 0);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIGuildWarBattleFieldPopup::OnClick_Exit, 50, 50, 8), {610, 330, 0});
    Build::At(Build::Button(root, "btn_Chat", qoLocalization::Get("Txt_Chat"), p, &UIGuildWarBattleFieldPopup::OnClick_Chat, 120, 46, 8),
              {540, -320, 0});

    p->MyGuildInfo = BuildGuildPanel(root, "MyGuildInfo", -450);
    p->EnemyGuildInfo = BuildGuildPanel(root, "EnemyGuildInfo", 300);
    // Stands where the enemy panel stands; SetUsersInfo shows one of the two.
    p->obj_NotMathing = Hidden(Build::At(Build::Label(root, "obj_NotMathing", qoLocalization::Get("Txt_Guildwar_No_Matching"), 18),
                                         {300, 300, 0})->gameObject());

    p->label_GuildWarTicket = FieldLabel(&root, "label_GuildWarTicket", -100, 330);
    // The held tickets after the ticket's own icon.
    Build::At(Build::Sprite(root, "spr_GuildWarTicket", "Icon_Ticket_GuildWar", 28, 28, 9), {-130, 330, 0});
    Build::At(Build::Button(root, "btn_TicketInfo", "i", p, &UIGuildWarBattleFieldPopup::OnClick_TicketInfo, 30, 30, 8), {-50, 330, 0});
    p->obj_TicketTooltip = Hidden(Build::At(Build::Child(root, "obj_TicketTooltip")->transform(), {-100, 260, 0})->gameObject());
    Build::Sprite(p->obj_TicketTooltip.get(), "BG", "popup_bg", 300, 80, 9);
    // Over the tooltip's own box.
    Build::Label(p->obj_TicketTooltip.get(), "Label", qoLocalization::Get("Txt_Guildwar_Ticket_Info"), 14, 280)->set_depth(10);
    Build::At(Build::Button(p->obj_TicketTooltip.get(), "btn_TicketInfoClose", "X", p, &UIGuildWarBattleFieldPopup::OnClick_TicketInfoClose,
                            30, 30, 10),
              {140, 30, 0});
    p->label_WarRemainTime = FieldLabel(&root, "label_WarRemainTime", 80, 330);
    p->btn_Refresh = Build::At(Build::Button(root, "btn_Refresh", qoLocalization::Get("Txt_Refresh"), p, &UIGuildWarBattleFieldPopup::OnClick_Refresh,
                                             140, 46, 8),
                               {540, -260, 0})->gameObject();
    // Has no click handler and covers the same place as btn_Refresh; SetRefreshBtnState swaps the
    // two, and the label inside counts the cool-down.
    p->btn_Refresh_Dis = Hidden(Build::At(Build::Button(root, "btn_Refresh_Dis", "", 140, 46, 8), {540, -260, 0})->gameObject());
    p->label_RefreshDis = Build::Label(p->btn_Refresh_Dis.get(), "label_RefreshDis", "", 14);

    // The map: own camps at the left, the enemy's at the right, five to a column.
    GameObject* map = Build::Child(root, "map");
    p->map = map;
    // The component sits on the map object itself because Apply scales and moves its own
    // transform, and the tower slots follow as children.
    p->zoomCom = map->AddComponent<GuildWarTouchZoomCom>();
    // The animated zoom's two buttons beside the map.
    Build::At(Build::Button(root, "btn_ZoomIn", "+", p, &UIGuildWarBattleFieldPopup::OnClick_ZoomIn, 46, 46, 8), {-600, -260, 0});
    Build::At(Build::Button(root, "btn_ZoomOut", "-", p, &UIGuildWarBattleFieldPopup::OnClick_ZoomOut, 46, 46, 8), {-600, -320, 0});
    for (int32_t i = 0; i < UIGuildWarBattleFieldPopup::kSlots; ++i) {
        // Integer division picks the column and the remainder the row. For i = 7, camp 8, that is
        // column 1 and row 2: the own slot is at (-360, -20) and the enemy's at (360, -20).
        const float row = static_cast<float>(i % 5), column = static_cast<float>(i / 5);
        p->myTowers[i] = Build::At(Build::Child(map, "MyTower_" + std::to_string(i + 1))->transform(),
                                   {-520.0f + 160.0f * column, 200.0f - 110.0f * row, 0})->gameObject();
        p->enemyTowers[i] = Build::At(Build::Child(map, "EnemyTower_" + std::to_string(i + 1))->transform(),
                                      {200.0f + 160.0f * column, 200.0f - 110.0f * row, 0})->gameObject();
    }
}

// A time that has passed shows as zero, so a timer can keep running past its end.
std::string Colon(int64_t seconds) {
    return CFunc::TimeString_TotalSecond_ColonForm(seconds > 0 ? seconds : 0, false, false);
}

int64_t SecondsTo(const base::DateTime& when) {
    // Negative once the moment has passed, and fractions are cut towards zero: 1.9 seconds left
    // gives 1. Callers clamp the result themselves.
    const double left = (when - qoDB::StateServices::LocalNow()).TotalSeconds();
    return static_cast<int64_t>(left);
}

// Reads which tower a call means. A missing "isMy" means the enemy's side, while a missing or
// non-positive "campId" refuses the call.
bool CampFlag(const SocketJSONObject::Ptr& arg, bool& my, int32_t& campId) {
    if (!arg || !arg->IsObject()) return false;
    my = GuildWarUi::FlagOf(*arg, "isMy");
    campId = arg->GetFieldInt("campId", 0);
    return campId > 0;
}

// The field only while it is open. Calls that come in when it is closed are dropped here, since
// GetInst is reached only after GetActive.
UIGuildWarBattleFieldPopup* OpenField() {
    return UIGuildWarBattleFieldPopup::GetActive() ? UIGuildWarBattleFieldPopup::GetInst() : nullptr;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGuildWarBattleFieldPopup, BuildWarField);
// Registered under the name SetTowerInfo instantiates; the two must stay the same or the slots
// remain empty.
TOV_UI_BUILTIN_TEMPLATE(ListItem_GuildWarTower, UIListItem_GuildWarTower::kTemplate, BuildWarTowerRow);

TOV_CONTENT_SCREEN("UIGuildWarBattleFieldPopup", [] { return UIGuildWarBattleFieldPopup::GetActive(); });
// Only activates the popup. Initialize is a separate call and must come after this one, as it does
// nothing while the field is closed.
TOV_CONTENT_CALL("UIGuildWarBattleFieldPopup.Open", [](const SocketJSONObject::Ptr&) { UIGuildWarBattleFieldPopup::SetActive(true); });
TOV_CONTENT_CALL("UIGuildWarBattleFieldPopup.Initialize", [](const SocketJSONObject::Ptr&) {
    if (auto* f = OpenField()) f->Initialize();
});
TOV_CONTENT_CALL("UIGuildWarBattleFieldPopup.RecvRefresh", [](const SocketJSONObject::Ptr&) {
    if (auto* f = OpenField()) f->RecvRefresh();
});
TOV_CONTENT_CALL("UIGuildWarBattleFieldPopup.OnClick_Refresh", [](const SocketJSONObject::Ptr&) {
    if (auto* f = OpenField()) f->OnClick_Refresh();
});
TOV_CONTENT_CALL("UIGuildWarBattleFieldPopup.SetMapTouchEnable", [](const SocketJSONObject::Ptr& arg) {
    // A missing argument or flag counts as false and turns the map's touch off.
    if (auto* f = OpenField()) f->SetMapTouchEnable(arg && GuildWarUi::FlagOf(*arg, "enable"));
});
TOV_CONTENT_CALL("UIGuildWarBattleFieldPopup.SetTowerAllUpdate", [](const SocketJSONObject::Ptr& arg) {
    bool my = false;
    int32_t camp = 0;
    // Reads the whole tower again. The next two calls are narrower: state covers the combat mark
    // and the rebuilding time, focus only the focus mark.
    if (auto* f = OpenField(); f && CampFlag(arg, my, camp)) f->SetTowerAllUpdate(my, camp);
});
TOV_CONTENT_CALL("UIGuildWarBattleFieldPopup.SetTowerStateUpdate", [](const SocketJSONObject::Ptr& arg) {
    bool my = false;
    int32_t camp = 0;
    if (auto* f = OpenField(); f && CampFlag(arg, my, camp)) f->SetTowerStateUpdate(my, camp);
});
TOV_CONTENT_CALL("UIGuildWarBattleFieldPopup.SetTowerFocusUpdate", [](const SocketJSONObject::Ptr& arg) {
    bool my = false;
    int32_t camp = 0;
    if (auto* f = OpenField(); f && CampFlag(arg, my, camp)) f->SetTowerFocusUpdate(my, camp);
});
// The spinner, message box or toast of a request made on the field, moved over the map so that
// it is not drawn beneath it (the map's popups stand on the same layer).
TOV_CONTENT_CALL("UIGuildWarBattleFieldPopup.PromptOverField", [](const SocketJSONObject::Ptr& arg) {
    std::string prompt;
    if (arg) arg->GetField(prompt, "prompt");
    // Stays null for an unknown prompt or one that is not up, and then nothing is moved.
    engine::GameObject* go = nullptr;
    if (prompt == "spinner" && UILoadingPopup::GetActive()) go = UILoadingPopup::GetInst()->gameObject();
    if (prompt == "box" && UICommonPopup::GetActive()) go = UICommonPopup::GetInst()->gameObject();
    if (prompt == "toast" && UINotice_Popup::GetActive()) go = UINotice_Popup::GetInst()->gameObject();
    if (go) CFunc::ChangeLayerAllChild(go, GuildWarUi::kOverFieldLayer, true, true);
});
// ---- a tower ----

void UIListItem_GuildWarTower::InitTower(bool my, int32_t campNumber) {
    // Set first, because the record lookups here and in SetState and SetFocus go by these two
    // fields. The timer and the click use them later as well.
    index = campNumber;
    isMy = my;
    const auto entry = FI::GetTCGuildBattleCampBaseData(isMy, index);
    // A camp without a record counts as standing: it gets the intact tower and its side's line,
    // and the rest is left as it was.
    const bool destroyed = entry && entry->camp && entry->camp->state == CS::DESTORY;
    // A missing image leaves the picture that is already there.
    if (auto tex = GuildWarUi::GetTowerTexture(isMy, destroyed, index); tex && tex_TowerImage.get()) tex_TowerImage->mainTexture = tex;
    Show(obj_Destory, destroyed);
    Show(obj_MyLine, isMy);
    Show(obj_EnmeyLine, !isMy);
    if (!entry || !entry->camp) return;
    if (entry->user) {
        SetText(label_UserName, base::CsFormat::Format("{0}.{1}", index, GuildUi::Escaped(entry->user->name)));
        if (entry->user->portrait > 0) UnitIconWidgets::SetPortraitIcon(tex_CharIcon.get(), entry->user->portrait, false);
    }
    if (const auto row = GuildWarUi::GetGuildWarCampDataFromIdx(index)) {
        const float life = row->lifePoint;
        // The bar takes a fraction: 30 of 40 life gives 0.75. A table life of 0 gives an empty bar
        // instead of a division by zero.
        if (auto* bar = slider_Progress.get()) bar->set_value(life > 0 ? entry->camp->campLife / life : 0.0f);
        SetText(label_Progress, GuildWarUi::LifeText(entry->camp->campLife, life));
        // Burning means damaged but still standing, so at 30 of 40 it shows, and at full life or
        // once destroyed it does not.
        Show(obj_Burning, life > entry->camp->campLife && !destroyed);
    }
    SetState();
    SetFocus();
}

// Fetches the record again instead of taking it as a parameter, so a single-tower update can call
// it without InitTower. Without a record the marks stay as they are.
void UIListItem_GuildWarTower::SetState() {
    const auto entry = FI::GetTCGuildBattleCampBaseData(isMy, index);
    if (!entry || !entry->camp) return;
    Show(obj_Combat, entry->camp->state == CS::FIGHT);
    Show(obj_RebuildingTime, entry->camp->state == CS::DESTORY);
    // Fills in the time at once; otherwise the holder just shown would be blank or out of date
    // until the next one-second tick.
    RebuildingTimer();
}

void UIListItem_GuildWarTower::SetFocus() {
    const auto entry = FI::GetTCGuildBattleCampBaseData(isMy, index);
    if (!entry || !entry->camp) return;
    Show(obj_DetailOrder, entry->camp->opSign == EUtil::GUILD_BATTLE_CAMP_OP_SIGN::FOCUS);
}

void UIListItem_GuildWarTower::RebuildingTimer() {
    const auto entry = FI::GetTCGuildBattleCampBaseData(isMy, index);
    // Runs every second for every tower, and only a destroyed camp has a time to show.
    if (!entry || !entry->camp || entry->camp->state != CS::DESTORY) return;
    // regenLeftTime is the moment the camp is back, not a length of time, so the current time is
    // taken from it.
    const std::string text = Colon(SecondsTo(entry->camp->regenLeftTime));
    // Writes only when the text differs, which spares the label needless updates.
    if (label_RebuildingTime.get() && label_RebuildingTime->text() != text) label_RebuildingTime->set_text(text);
}

// In shows all four parts, Normal the rebuilding time and the life bar, Out only the life text.
// This switches the widgets' own objects and leaves the marks that SetState controls alone.
void UIListItem_GuildWarTower::ZoomEnable(ZS state) {
    auto show = [](auto& ref, bool on) {
        if (ref.get()) ref->gameObject()->SetActive(on);
    };
    show(label_RebuildingTime, state != ZS::Out);
    show(tex_CharIcon, state == ZS::In);
    show(label_Progress, state != ZS::Normal);
    show(slider_Progress, state != ZS::Out);
}

void UIListItem_GuildWarTower::OnClick_Tower() {
    const auto entry = FI::GetTCGuildBattleCampBaseData(isMy, index);
    if (!entry || !entry->user) return;
    const auto& guild = isMy ? FI::myGuild() : FI::enemyGuild();
    // Uses the guild stored with the camp's user; when that is absent, the guild of the tower's
    // side, and 0 when that is unknown too.
    const int64_t guildId = entry->user->guildId.value_or(guild && guild->guild ? guild->guild->id : 0);
    if (SocketManager* m = GuildUi::Socket())
        GuildWarRequests::SendGuildBattleCombatDetail(*m, isMy, guildId, entry->user->userId);
}

// ---- the map's zoom ----

void GuildWarTouchZoomCom::Update() {
    // Turning the component off stops the animated zoom as well as the touches; a zoom under way
    // holds its size and goes on once it is enabled again.
    if (!enabled()) return;
    // Three or more fingers match no branch, so the stored touches stay as they were.
    const int32_t n = engine::Input::touchCount();
    if (n == 0) {
        zoom.NoTouch();
    } else if (n == 1) {
        const engine::Touch t = engine::Input::GetTouch(0);
        // Only a moving finger counts. The first such frame records the start without panning,
        // because FieldZoom has no earlier point to measure from.
        if (t.phase == engine::TouchPhase::Moved) zoom.OneTouchMoved(t.position, screenHeight);
    } else if (n == 2) {
        zoom.TwoTouches(engine::Input::GetTouch(0).position, engine::Input::GetTouch(1).position, screenWidth, screenHeight);
    }
    // Runs after the touches, so during an animated zoom its size replaces the one a pinch has
    // just set. ChangePos follows because the bounds depend on the final size.
    zoom.ZoomStep(engine::Time::deltaTime());
    zoom.ChangePos(screenWidth, screenHeight);
    Apply();
    // Asking also marks the change as seen, so it is reported once; if the field is not open at
    // that moment, the towers are not told later.
    if (const auto changed = zoom.ZoomStateChange())
        if (auto* f = OpenField()) f->ChangeZoomState(*changed);
}

// The map stands for the camera's view: a smaller view size draws it larger.
void GuildWarTouchZoomCom::Apply() {
    // At the default start size of 1.0, a view size of 0.5 draws the map at twice its scale and
    // 2.0 at half.
    const float scale = zoom.size > 0 ? zoom.cfg.startZoomSize / zoom.size : 1.0f;
    gameObject()->transform()->set_localScale({scale, scale, 1});
    gameObject()->transform()->set_localPosition({-zoom.position.x * screenHeight / 2, -zoom.position.y * screenHeight / 2, 0});
}

// ---- the field ----

void UIGuildWarBattleFieldPopup::OnClick_ZoomIn() {
    // Ignored while the map's touch is off; a zoom started then would wait and run when the
    // component is enabled again.
    if (auto* z = zoomCom.get(); z && z->enabled()) z->zoom.ZoomIn();
}
void UIGuildWarBattleFieldPopup::OnClick_ZoomOut() {
    if (auto* z = zoomCom.get(); z && z->enabled()) z->zoom.ZoomOut();
}

void UIGuildWarBattleFieldPopup::CoverForFormation(EUtil::BattleSlotMode slotMode, int32_t slot) {
    auto* f = OpenField();
    // Acts only for a guild battle formation with a slot other than 0. Any other formation leaves
    // the field and the popups alone.
    if (!f || slotMode != EUtil::BattleSlotMode::GuildBattle || slot == 0) return;
    f->SetDisableInfo();
    if (PopupManager* popups = PopupManager::Live()) popups->HideAllPopup();
}

void UIGuildWarBattleFieldPopup::UncoverAfterFormation() {
    // Asks whether the field exists, not whether it is active, since HideAllPopup may have hidden
    // it. Whether it is open is asked after the popups are shown again.
    if (!UIGuildWarBattleFieldPopup::IsInst()) return;
    if (PopupManager* popups = PopupManager::Live()) popups->HideAllPopupReShow();
    if (auto* f = OpenField()) f->SetEnableInfo();
}

void UIGuildWarBattleFieldPopup::Initialize() {
    SoundManager* sound = Managers::IsInstance() ? Managers::I()->Sound() : nullptr;
    // Leaves the field's music alone when it is already playing, so a repeated Initialize does not
    // restart it.
    if (sound && sound->CurrentPlaySound() != CM_SOUND::Bgm_VFXR_GuildWar_Field) sound->Play_Music(CM_SOUND::Bgm_VFXR_GuildWar_Field, true);
    // These texts are kept as formats so that the ticks only fill in numbers and do not look them
    // up again.
    refreshTimeText = qoLocalization::Get("Txt_Refresh") + " " + qoLocalization::Get("Lab_Time_S");
    warStartstateText = qoLocalization::Get("Txt_Guildwar_Starttime");
    warEndStateText = qoLocalization::Get("Txt_Guildwar_Endtime");
    Show(obj_TicketTooltip, false);
    // The towers are made a frame later, once the map is on its layer.
    pendingBuild_ = true;
    // A full second is already on the clock, so the next Update runs OneSecond right after
    // building the towers and their timers do not wait.
    secondTick_ = 1.0f;
}

void UIGuildWarBattleFieldPopup::OnStartAfter() {
    // Puts the map at its starting scale and place before the zoom component's first Update.
    if (auto* z = zoomCom.get()) z->Apply();
}

void UIGuildWarBattleFieldPopup::SetUsersInfo() {
    // Either part may be missing: without a guild the name and mark keep their defaults, and
    // without match data the score and power do.
    auto panelInfo = [](const qoDB::GuildBase* guild, const std::shared_ptr<qoDB::TC_GuildBattleMatchData>& side) {
        GuildUIInfoComponent::GuildUIInfo info;
        if (guild) {
            info.guildName = GuildUi::Escaped(guild->name);
            info.guildId = guild->id;
            info.guildIcon = guild->markIcon;
            info.guildBG = guild->markBackground;
        }
        if (side && side->match) {
            info.guildPoint = side->match->totalScore;
            info.guildBattlePower = side->match->totalPower;
        }
        return info;
    };
    const qoDB::Guild* mine = GuildUi::MyGuild();
    // The own name and mark come from the player's guild, the score and power from the field's
    // record. For the enemy, both come from the field's record.
    if (auto* panel = MyGuildInfo.get()) panel->SetGuildInfo(panelInfo(mine ? mine->gBase.get() : nullptr, FI::myGuild()));
    const auto& e = FI::enemyGuild();
    // A side without a guild means no opponent was found; the panel is then hidden and not filled,
    // and the text shows in its place.
    const bool matched = e && e->guild;
    Show(obj_NotMathing, !matched);
    auto* enemyPanel = EnemyGuildInfo.get();
    if (enemyPanel) Show(enemyPanel->gameObject(), matched);
    if (matched && enemyPanel) enemyPanel->SetGuildInfo(panelInfo(e->guild.get(), e));
}

// With create, every slot is emptied and filled again; without it, only towers already standing
// are read again. A camp added after the build therefore gets no tower from a refresh.
void UIGuildWarBattleFieldPopup::SetTowerInfo(bool create) {
    auto side = [create](std::array<engine::Ref<GameObject>, kSlots>& slots, bool my) {
        const auto& camps = my ? FI::myGuildCamps() : FI::enemyGuildCamps();
        const size_t count = camps ? camps->size() : 0;
        for (size_t n = 0; n < slots.size(); ++n) {
            GameObject* slot = slots[n].get();
            if (!slot) continue;
            // A tower's number comes from its slot's position, not from the camp list, whose size
            // only decides how many slots are filled.
            const int32_t camp = static_cast<int32_t>(n) + 1;
            if (create) {
                // Cleared before the count is checked, so a slot beyond the camp list also loses
                // an old tower.
                GuildUi::Clear(slot);
                if (n >= count) continue;
                GameObject* go = engine::Templates::Instantiate(UIListItem_GuildWarTower::kTemplate, slot->transform());
                if (!go) continue;
                go->set_name("Tower");
                go->transform()->set_localPosition({0, 0, 0});
                if (auto* t = go->GetComponent<UIListItem_GuildWarTower>()) t->InitTower(my, camp);
            } else if (slot->transform()->childCount() > 0) {
                if (auto* t = slot->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_GuildWarTower>()) t->ReInitTower(my, camp);
            }
        }
    };
    side(myTowers, true);
    side(enemyTowers, false);
}

// Finds a tower by its 1-based camp number. The result is null for a number outside the slots or
// for an empty slot, so every caller tests it.
UIListItem_GuildWarTower* UIGuildWarBattleFieldPopup::Tower(bool my, int32_t campId) const {
    const auto& slots = my ? myTowers : enemyTowers;
    for (size_t n = 0; n < slots.size(); ++n) {
        if (static_cast<int32_t>(n) + 1 != campId) continue;
        GameObject* slot = slots[n].get();
        if (!slot || slot->transform()->childCount() == 0) return nullptr;
        // The tower is taken to be the slot's first child, as in SetTowerInfo; anything placed in
        // a slot ahead of it would hide it from both.
        return slot->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_GuildWarTower>();
    }
    return nullptr;
}

void UIGuildWarBattleFieldPopup::SetTicketCount() {
    SetText(label_GuildWarTicket, CFunc::T(GuildWarUi::Tickets(), true));
}

void UIGuildWarBattleFieldPopup::RecvRefresh() {
    SetUsersInfo();
    SetTowerInfo(false);
    SetTicketCount();
    // The button goes off before the cool-down starts, because the first step runs at once and
    // would turn it back on if refreshTime were 1.
    SetRefreshBtnState(false);
    StartRefreshCoolDown();
}

void UIGuildWarBattleFieldPopup::SetTowerAllUpdate(bool my, int32_t campId) {
    if (auto* t = Tower(my, campId)) t->ReInitTower(my, campId);
}
void UIGuildWarBattleFieldPopup::SetTowerStateUpdate(bool my, int32_t campId) {
    if (auto* t = Tower(my, campId)) t->SetState();
}
void UIGuildWarBattleFieldPopup::SetTowerFocusUpdate(bool my, int32_t campId) {
    if (auto* t = Tower(my, campId)) t->SetFocus();
}

void UIGuildWarBattleFieldPopup::SetMapTouchEnable(bool enable) {
    if (auto* z = zoomCom.get()) z->set_enabled(enable);
}

// Leaves the field without multi-touch and with its map on the hidden layer. Both covering for a
// formation and closing come through here; SetEnableInfo undoes it.
void UIGuildWarBattleFieldPopup::SetDisableInfo() {
    CFunc::SetMultiTouch(false);
    ChangeMapZoomLayer(GuildWarUi::kHiddenFieldLayer);
}

void UIGuildWarBattleFieldPopup::SetEnableInfo() {
    CFunc::SetMultiTouch(true);
    ChangeMapZoomLayer(GuildWarUi::kFieldLayer);
    // Makes the next Update run OneSecond, so clocks that stood still while the field was covered
    // are right at once.
    secondTick_ = 1.0f;
    // Tests whether a cool-down is running, not its count. One that is running starts over from
    // its full length.
    if (refreshCount_) StartRefreshCoolDown();
    Show(obj_TicketTooltip, false);
    SetTicketCount();
}

void UIGuildWarBattleFieldPopup::ChangeMapZoomLayer(int32_t layer) {
    if (map.get()) CFunc::ChangeLayerAllChild(map.get(), layer, true, true);
}

void UIGuildWarBattleFieldPopup::ChangeZoomState(ZS state) {
    for (bool my : {true, false})
        for (int32_t camp = 1; camp <= kSlots; ++camp)
            if (auto* t = Tower(my, camp)) t->ZoomEnable(state);
}

void UIGuildWarBattleFieldPopup::OneSecond() {
    for (bool my : {true, false})
        for (int32_t camp = 1; camp <= kSlots; ++camp)
            if (auto* t = Tower(my, camp)) t->RebuildingTimer();
    // The open user info popup has no call of its own here for its rebuilding time, so it follows
    // this tick.
    if (UIGuildWarUserInfoPopup::GetActive()) UIGuildWarUserInfoPopup::GetInst()->RebuildingTimer();
    const std::string* format = nullptr;
    if (FI::guildBattleState() == GuildWarUi::State::Operation) format = &warStartstateText;
    if (FI::guildBattleState() == GuildWarUi::State::Battle) format = &warEndStateText;
    // In any other war state the label keeps its last text.
    if (!format) return;
    // For 90000 seconds the text gets 25 hours and 0 minutes; seconds are not shown, so the last
    // 59 read as 0 and 0.
    int64_t left = SecondsTo(FI::guildBattleStateRemainTime());
    if (left < 0) left = 0;
    // Total hours: a war phase longer than a day still reads right.
    SetText(label_WarRemainTime, qoLocalization::FormatOrText(*format, left / 3600, left / 60 % 60));
}

// The cool-down's first step is taken at once, the next ones a second apart.
void UIGuildWarBattleFieldPopup::StartRefreshCoolDown() {
    // Giving refreshCount_ a value is what marks the cool-down as running; Update and
    // SetEnableInfo both test for it.
    refreshCount_ = 0;
    refreshTick_ = 0;
    RefreshTick();
}

void UIGuildWarBattleFieldPopup::RefreshTick() {
    if (!refreshCount_) return;
    ++*refreshCount_;
    // With a refreshTime of 10 the label shows 9 at once and 0 nine seconds later, when the button
    // comes back.
    SetText(label_RefreshDis, qoLocalization::FormatOrText(refreshTimeText, refreshTime - *refreshCount_));
    if (*refreshCount_ >= refreshTime) {
        SetRefreshBtnState(true);
        // Ends the cool-down; without the reset Update would go on ticking into negative numbers.
        refreshCount_.reset();
    }
}

void UIGuildWarBattleFieldPopup::SetRefreshBtnState(bool enable) {
    Show(btn_Refresh, enable);
    Show(btn_Refresh_Dis, !enable);
}

void UIGuildWarBattleFieldPopup::Update() {
    // Done before the timers, so the OneSecond call further down already finds the towers.
    if (pendingBuild_) {
        pendingBuild_ = false;
        ChangeMapZoomLayer(GuildWarUi::kFieldLayer);
        SetUsersInfo();
        SetTowerInfo(true);
        SetTicketCount();
        CFunc::SetMultiTouch(true);
    }
    const float dt = engine::Time::deltaTime();
    secondTick_ += dt;
    if (secondTick_ >= 1.0f) {
        // The remainder is carried over, so 1.3 leaves 0.3. After a long frame the rest is dropped
        // and OneSecond runs once, which loses nothing because it works from end times.
        secondTick_ -= 1.0f;
        if (secondTick_ >= 1.0f) secondTick_ = 0;
        OneSecond();
    }
    if (refreshCount_) {
        refreshTick_ += dt;
        if (refreshTick_ >= 1.0f) {
            // Carries the remainder in the same way, but this counter knows no end time: a frame
            // of 5 seconds counts as one step, and the cool-down lasts that much longer.
            refreshTick_ = refreshTick_ >= 2.0f ? 0 : refreshTick_ - 1.0f;
            RefreshTick();
        }
    }
}

void UIGuildWarBattleFieldPopup::OnClick_Refresh() {
    // The cool-down starts in RecvRefresh, not here, so a request that gets no answer leaves the
    // button usable.
    if (SocketManager* m = GuildUi::Socket()) GuildWarRequests::SendGuildBattleCombatEnter(*m, true);
}

void UIGuildWarBattleFieldPopup::OnClick_Chat() {
    // Over the field's own layer, as every screen opened above the map.
    if (UIGuildWarChatPopup* chat = UIGuildWarChatPopup::Inst())
        CFunc::ChangeLayerAllChild(chat->gameObject(), GuildWarUi::kOverFieldLayer, true, true);
}

void UIGuildWarBattleFieldPopup::OnClick_Exit() {
    SetActive(false);
}
void UIGuildWarBattleFieldPopup::OnClick_TicketInfo() {
    Show(obj_TicketTooltip, true);
}
void UIGuildWarBattleFieldPopup::OnClick_TicketInfoClose() {
    Show(obj_TicketTooltip, false);
}

void UIGuildWarBattleFieldPopup::OnDisableAfter() {
    // Switches multi-touch off with the field, so that the screens behind it do not keep the
    // setting the map's pinch needs.
    SetDisableInfo();
}

void UIGuildWarBattleFieldPopup::OnDestroyAfter() {
    CFunc::SetMultiTouch(false);
    // The towers go before the records are emptied below, since their timers and clicks read them.
    for (auto* slots : {&myTowers, &enemyTowers})
        for (auto& s : *slots) GuildUi::Clear(s.get());
    refreshCount_.reset();
    FI::ClearGuildBattleFieldInfo();
    // Initialize changed the music, so a lobby that is still open sets its own again.
    if (UIGuildWarLobbyPopup::GetActive()) UIGuildWarLobbyPopup::GetInst()->SetBGM();
}

void CoverGuildWarFieldForFormation(EUtil::BattleSlotMode slotMode, int32_t slot) {
    // The mode and slot are tested in CoverForFormation, so a caller can pass on any formation it
    // opens.
    UIGuildWarBattleFieldPopup::CoverForFormation(slotMode, slot);
}

void UncoverGuildWarFieldAfterFormation() {
    UIGuildWarBattleFieldPopup::UncoverAfterFormation();
}
