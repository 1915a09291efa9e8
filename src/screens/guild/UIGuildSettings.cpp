/*
 * Builds and drives the guild's mark picker and its settings screen. The builders lay out the
 * widgets and store them in popup fields; the handlers below then find some of those widgets again
 * by name. InitSetting copies the guild's record into the labels and into working values (mark,
 * joining method, limit kind and number), which the buttons edit locally until Apply or Save sends
 * a request. The settings screen opens the picker with its current mark, and MarkChange redraws
 * that mark from the record. The picker also serves guild creation, where Save hands the choice to
 * the creation popup instead of sending it.
 */
#include "screens/guild/UIGuildSettings.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "enums/ItemEnums.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "net/GuildRequests.h"
#include "net/SocketRequests.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/UIGuildCreation.h"
#include "screens/guild/UIGuildMainPopup.h"
#include "screens/guild/UIGuildMembers.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/shop/normal/UIStoreGoPopup.h"
#include "state/GuildRecords.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/GuildMarkWidgets.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;
using GMT = EUtil::GuildMemberType;
using JR = EUtil::GuildJoinRestriction;
using JT = EUtil::GuildJoinType;

namespace {

// Feeds both the price label in BuildMark and the gold check in OnClick_Save, so the amount shown
// and the amount required stay equal. The code here compares gold with it but deducts nothing.
constexpr int64_t kMarkChangeGold = 1000;

// The button gets no handler here because the cell does not know its popup; BuildGrid looks up
// "Btn_Cell" by name and attaches the click, so that name must stay the same in both places. The
// selection frame starts hidden and is switched by MarkFrames.
void BuildMarkCell(GameObject& root) {
    auto* c = LobbyUi::RowRoot<UIListItem_Guildmark>(root);
    Build::Button(root, "Btn_Cell", "", 70, 70, 2);
    c->uTex = Build::Texture(root, "uTex", 64, 64, 3);
    c->gSelect = Hidden(Build::Sprite(root, "gSelect", "Select_Frame", 72, 72, 4)->gameObject());
    c->gLock = Hidden(Build::Child(root, "gLock"));
}

void BuildMark(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildMarkPopup>(root, 40);
    Build::Sprite(root, "BG", "popup_bg", 1000, 600, 0);
    Build::At(Build::Button(root, "Btn_Exit", "X", p, &UIGuildMarkPopup::OnClick_Exit, 50, 50, 3), {470, 270, 0});
    p->uResultMarkBg = Build::At(Build::Texture(root, "uResultMarkBg", 100, 100, 2), {-380, 160, 0});
    p->uResultMark = Build::At(Build::Texture(root, "uResultMark", 90, 90, 3), {-380, 160, 0});
    p->uSelectMarkBg = Build::At(Build::Texture(root, "uSelectMarkBg", 100, 100, 2), {-380, -20, 0});
    p->uSelectMark = Build::At(Build::Texture(root, "uSelectMark", 90, 90, 3), {-380, -20, 0});
    // Makes an empty holder whose position is that of the first cell. BuildGrid then lays five
    // columns to the right and two rows downward from it, 80 units apart, so the cells of the
    // upper grid span x -80 to 240 and y 150 to 70.
    auto grid = [&](const char* name, float y) {
        return Build::At(Build::Child(root, name)->transform(), {-80, y, 0})->gameObject();
    };
    p->uMarkBgGrid = grid("uMarkBgGrid", 150);
    p->uMarkGrid = grid("uMarkGrid", -60);
    p->gBGLeftBtn = Build::At(Build::Button(root, "gBGLeftBtn", "<", p, &UIGuildMarkPopup::OnClick_BgLeft, 50, 50, 3), {-160, 80, 0})->gameObject();
    p->gBGRightBtn = Build::At(Build::Button(root, "gBGRightBtn", ">", p, &UIGuildMarkPopup::OnClick_BgRight, 50, 50, 3), {420, 80, 0})->gameObject();
    p->gMarkLeftBtn = Build::At(Build::Button(root, "gMarkLeftBtn", "<", p, &UIGuildMarkPopup::OnClick_IconLeft, 50, 50, 3), {-160, -130, 0})->gameObject();
    p->gMarkRightBtn = Build::At(Build::Button(root, "gMarkRightBtn", ">", p, &UIGuildMarkPopup::OnClick_IconRight, 50, 50, 3), {420, -130, 0})->gameObject();
    // The change's price: the gold icon before its amount.
    GameObject* price = Build::At(Build::Child(root, "gGold")->transform(), {-100, -240, 0})->gameObject();
    Build::Label(price, "uGoldCost", CFunc::T(kMarkChangeGold), 18);
    LobbyUi::AmountIcon(*price, "uIconGold", static_cast<int32_t>(EUtil::ItemType::Currency),
                        static_cast<int32_t>(EUtil::CurrencyType::Gold), {0, 0, 0});
    // The icon and the amount hang under one object, so OnStartAfter can hide the whole price with
    // a single call when the picker serves guild creation.
    p->gGold = price;
    Build::At(Build::Button(root, "Btn_Save", qoLocalization::Get("Txt_Save"), p, &UIGuildMarkPopup::OnClick_Save, 180, 56, 3),
              {100, -240, 0});
}

void BuildSetting(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildSettingPopup>(root, 30);
    Build::Sprite(root, "BG", "popup_bg", 1000, 640, 0);
    Build::At(Build::Button(root, "Btn_Exit", "X", p, &UIGuildSettingPopup::OnClick_Exit, 50, 50, 3), {470, 290, 0});
    p->uLabelGold = Build::At(Build::Label(root, "uLabelGold", "", 16), {220, 290, 0});
    p->uLabelGem = Build::At(Build::Label(root, "uLabelGem", "", 16), {380, 290, 0});
    LobbyUi::CurrencyIcons(root, {220, 290, 0}, {380, 290, 0});
    Build::At(Build::Button(root, "Btn_StoreGold", "+", p, &UIGuildSettingPopup::OnClick_StoreGold, 30, 30, 3), {280, 290, 0});
    Build::At(Build::Button(root, "Btn_StoreGem", "+", p, &UIGuildSettingPopup::OnClick_StoreGem, 30, 30, 3), {430, 290, 0});
    p->uIconBg = Build::At(Build::Texture(root, "uIconBg", 110, 110, 2), {-380, 190, 0});
    p->uIcon = Build::At(Build::Texture(root, "uIcon", 100, 100, 3), {-380, 190, 0});

    // Both views read as captioned facts: the guild, its master and its joining rule on the left,
    // its level, members and joining limit on the right, each caption right of its value's start.
    constexpr float kLeftX = -200, kRightX = 190, kRow0 = 235, kRow1 = 195, kRow2 = 150;
    // Captions end at their x and values start at theirs, so a pair meets around a column line
    // whatever the text length. With kLeftX at -200 the caption ends at -210 and the value starts
    // at -190, which leaves a gap of 20.
    auto caption = [](GameObject* parent, const char* key, float x, float y, engine::ui::Pivot pivot = engine::ui::Pivot::Right) {
        auto* l = Build::Label(parent, std::string("Caption_") + key, qoLocalization::Get(key), 15);
        l->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
        UILayout::Anchor(l, pivot, {x, y}, {}, {0, 0});
    };
    auto value = [](GameObject* parent, const char* name, float x, float y) {
        auto* l = Build::Label(parent, name, "", 16);
        UILayout::Anchor(l, engine::ui::Pivot::Left, {x, y}, {}, {0, 0});
        return engine::Ref<engine::ui::UILabel>(l);
    };
    // Both views share this block. The label fields come in by reference, so one call fills the
    // uMember set and the other the uMater set; the prefix only names the widgets, as in "uMember"
    // + "Name" giving "uMemberName". The four references share one type, so swapping two of them
    // would compile and put texts in the wrong place.
    auto header = [&](GameObject* parent, engine::Ref<engine::ui::UILabel>& level, engine::Ref<engine::ui::UILabel>& name,
                      engine::Ref<engine::ui::UILabel>& master, engine::Ref<engine::ui::UILabel>& num, const char* prefix) {
        const std::string p0(prefix);
        caption(parent, "Txt_Guild_Caption_Name", kLeftX - 10, kRow0);
        name = value(parent, (p0 + "Name").c_str(), kLeftX + 10, kRow0);
        caption(parent, "Txt_Guild_Master_Name_002", kLeftX - 10, kRow1);
        master = value(parent, (p0 + "MasterName").c_str(), kLeftX + 10, kRow1);
        caption(parent, "Txt_Level", kRightX - 10, kRow0);
        level = value(parent, (p0 + "Level").c_str(), kRightX + 10, kRow0);
        caption(parent, "Txt_Guild_Member", kRightX - 10, kRow1);
        num = value(parent, (p0 + "Num").c_str(), kRightX + 10, kRow1);
    };

    // The member's view: information only.
    GameObject* member = Build::Child(root, "gMember");
    // This view is built visible and the leader's view hidden, so the member's panel is what shows
    // until InitSetting has read the player's rank.
    p->gMember = member;
    auto line = [](GameObject* parent, const char* name, float x, float y, int32_t width = 0) {
        return Build::At(Build::Label(parent, name, "", 16, width), {x, y, 0});
    };
    header(member, p->uMemberLevel, p->uMemberName, p->uMemberMasterName, p->uMemberNum, "uMember");
    caption(member, "Txt_Guild_Caption_Join", kLeftX - 10, kRow2);
    p->uMemberJoinType = value(member, "uMemberJoinType", kLeftX + 10, kRow2);
    // The second method label belongs with the leader's drop-down; the member's view reads one.
    p->uMemberJoinType2 = line(member, "uMemberJoinType2", kLeftX + 10, kRow2);
    p->uMemberJoinType2->gameObject()->SetActive(false);
    caption(member, "Txt_Guild_Caption_Level", kRightX - 10, kRow2);
    p->uMemberLemitLevel = value(member, "uMemberLemitLevel", kRightX + 10, kRow2);
    caption(member, "Txt_Guild_Caption_Intro", -350, 97, engine::ui::Pivot::Left);
    p->uMemberIntro = line(member, "uMemberIntro", 0, 40, 700);
    caption(member, "Txt_Guild_Caption_Notice", -350, -25, engine::ui::Pivot::Left);
    p->uMemberNotice = line(member, "uMemberNotice", 0, -85, 700);

    // The leader's view: the same header with the editors.
    GameObject* master = Hidden(Build::Child(root, "gMaster"));
    p->gMaster = master;
    header(master, p->uMaterLevel, p->uMaterName, p->uMaterMasterName, p->uMaterNum, "uMater");
    p->uEdit0 = Hidden(Build::At(Build::Sprite(master, "uEdit0", "Icon_Edit", 24, 24, 4), {370, 40, 0})->gameObject());
    p->uEdit1 = Hidden(Build::At(Build::Sprite(master, "uEdit1", "Icon_Edit", 24, 24, 4), {370, -85, 0})->gameObject());
    caption(master, "Txt_Guild_Caption_Join", -200, 168, engine::ui::Pivot::Center);
    auto* joinType = Build::At(Build::Button(master, "Btn_JoinType", "", p, &UIGuildSettingPopup::OnClick_JoinTypeOpen, 200, 44, 3),
                               {-200, 130, 0});
    p->uMaterJoinType = Build::Label(joinType->gameObject(), "uMaterJoinType", "", 16);
    // Kept hidden, yet InitSetting and GuildJoinTypeDetail still write the method into it, so the
    // field has to exist alongside the button's own label.
    p->uMasterJoinType2 = line(master, "uMasterJoinType2", -200, 130);
    p->uMasterJoinType2->gameObject()->SetActive(false);
    // The two drop-down lists open beside the captions and clear of the introduction's text.
    GameObject* joinList = Hidden(Build::At(Build::Child(master, "uMasterJoinType")->transform(), {-150, 60, 0})->gameObject());
    // One letter separates two fields here: uMasterJoinType is the drop-down list object, while
    // uMaterJoinType is the label on the button that opens it.
    p->uMasterJoinType = joinList;
    // The open list lies over other widgets of the view, which use depths 2 to 4, so its parts
    // take 20 and up: background 20, buttons 21, check 23.
    Build::Sprite(joinList, "BG", "popup_bg", 220, 130, 20);
    // Each method's choice carries a check shown while it is the chosen one.
    auto choice = [&](const char* name, const char* key, float y) {
        // The widget name carries the choice: OnClick_GuildJoinType compares it with "Toggle01_00"
        // and "Toggle01_01", so renaming a button here without changing the handler would make its
        // click close the list and choose nothing.
        auto* b = Build::At(Build::Button(joinList, name, qoLocalization::Get(key), p, &UIGuildSettingPopup::OnClick_GuildJoinType, 200, 50, 21),
                            {0, y, 0});
        // ShowJoinChoice finds this sprite by the name "Check" under the button.
        Hidden(Build::At(Build::Sprite(b->gameObject(), "Check", "Icon_Check", 20, 20, 23), {-80, 0, 0})->gameObject());
        return engine::Ref<GameObject>(b->gameObject());
    };
    p->uMasterJoinTypeFree = choice("Toggle01_00", "Text_Guild_Join_Free", 30);
    p->uMasterJoinTypeNotFree = choice("Toggle01_01", "Text_Guild_Join_Sign", -30);
    caption(master, "Txt_Guild_Caption_Level", 185, 168, engine::ui::Pivot::Center);
    auto* limit = Build::At(Build::Button(master, "Btn_Limit", "", p, &UIGuildSettingPopup::OnClick_LimitOpen, 180, 44, 3), {60, 130, 0});
    // Starts with the level caption because InitSetting replaces this text only when the guild has
    // a restriction; for a guild without one the label keeps what it shows.
    p->uLimitTp = Build::Label(limit->gameObject(), "uLimitTp", qoLocalization::Get("Txt_Level"), 16);
    Build::At(Build::Button(master, "Btn_Left", "<", p, &UIGuildSettingPopup::OnClick_Left, 44, 44, 3), {190, 130, 0});
    p->uMasterLimitLevel = line(master, "uMasterLimitLevel", 250, 130);
    Build::At(Build::Button(master, "Btn_Right", ">", p, &UIGuildSettingPopup::OnClick_Right, 44, 44, 3), {310, 130, 0});
    GameObject* limitList = Hidden(Build::At(Build::Child(master, "LimitToggle")->transform(), {250, -10, 0})->gameObject());
    p->LimitToggle = limitList;
    Build::Sprite(limitList, "BG", "popup_bg", 200, 250, 20);
    // The two arrays run in parallel, so an entry must be moved in both. The name is what
    // OnClick_LimitType passes on to find the kind of restriction, and the key supplies the text.
    // The rows land at y 90, 30, -30 and -90.
    const char* names[] = {"Toggle01_00", "Toggle01_01", "Toggle01_02", "Toggle01_03"};
    const char* keys[] = {"Txt_Level", "Txt_Colosseum", "Txt_Fairarena", "Txt_Arena"};
    for (int i = 0; i < 4; ++i)
        Build::At(Build::Button(limitList, names[i], qoLocalization::Get(keys[i]), p, &UIGuildSettingPopup::OnClick_LimitType,
                                180, 50, 21),
                  {0, 90.0f - 60.0f * static_cast<float>(i), 0});
    caption(master, "Txt_Guild_Caption_Intro", -350, 97, engine::ui::Pivot::Left);
    p->uMasterIntro = Build::At(Build::Input(master, "uMasterIntro", 700, 90, 3), {0, 40, 0});
    caption(master, "Txt_Guild_Caption_Notice", -350, -25, engine::ui::Pivot::Left);
    p->uMasterNotice = Build::At(Build::Input(master, "uMasterNotice", 700, 90, 3), {0, -85, 0});

    // Hangs from the root and not from gMaster, so hiding the leader's view does not hide this
    // row; InitSetting has to switch it separately.
    GameObject* buttons = Hidden(Build::At(Build::Child(root, "gMaster_btn")->transform(), {0, -170, 0})->gameObject());
    p->gMaster_btn = buttons;
    Build::At(Build::Button(buttons, "Btn_Mark", qoLocalization::Get("Txt_Guild_Mark"), p, &UIGuildSettingPopup::OnClick_MarkChange,
                            170, 50, 3),
              {-300, 0, 0});
    Build::At(Build::Button(buttons, "Btn_JoinAccept", qoLocalization::Get("Txt_Guild_Join_Approve"), p,
                            &UIGuildSettingPopup::OnClick_JoinAccept, 170, 50, 3),
              {-100, 0, 0});
    Build::At(Build::Button(buttons, "Btn_MemberList", qoLocalization::Get("Txt_Guild_Member"), p,
                            &UIGuildSettingPopup::OnClick_GuildMemberList, 170, 50, 3),
              {100, 0, 0});
    Build::At(Build::Button(buttons, "Btn_Apply", qoLocalization::Get("Txt_Apply"), p, &UIGuildSettingPopup::OnClick_GuildEditApply,
                            170, 50, 3),
              {300, 0, 0});
    // Dissolving is the leader's, beside the leave button.
    Build::At(Build::Button(buttons, "Btn_Breakup", qoLocalization::Get("Txt_Guild_Dissolution"), p,
                            &UIGuildSettingPopup::OnClick_GuildBreakup, 170, 50, 3),
              {250, -90, 0});
    // Also a child of the root, which keeps it visible in both views. InitSetting rewrites its
    // label according to the number of members.
    auto* leave = Build::At(Build::Button(root, "Btn_Withdraw", "", p, &UIGuildSettingPopup::OnClick_GuildWithdraw, 200, 54, 3),
                            {0, -260, 0});
    p->uMasterOutLabel = Build::Label(leave->gameObject(), "uMasterOutLabel", qoLocalization::Get("Txt_Guild_Withdrawal"), 18);
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGuildMarkPopup, BuildMark);
TOV_UI_POPUP_TEMPLATE(UIGuildSettingPopup, BuildSetting);
// Registered under the same kTemplate key that BuildGrid passes to GuildUi::Row, which is how a
// grid cell comes to be made by BuildMarkCell.
TOV_UI_BUILTIN_TEMPLATE(ListItem_Guildmark, UIListItem_Guildmark::kTemplate, BuildMarkCell);

// These entries let other code reach the two popups by a text name. The calls that use an instance
// test GetActive before GetInst, so a call that arrives while the screen is closed does nothing.
TOV_CONTENT_SCREEN("UIGuildMarkPopup", [] { return UIGuildMarkPopup::GetActive(); });
TOV_CONTENT_CALL("UIGuildMarkPopup.OnClick_Exit", [](const SocketJSONObject::Ptr&) {
    if (UIGuildMarkPopup::GetActive()) UIGuildMarkPopup::GetInst()->OnClick_Exit();
});
TOV_CONTENT_SCREEN("UIGuildSettingPopup", [] { return UIGuildSettingPopup::GetActive(); });
TOV_CONTENT_CALL("UIGuildSettingPopup.InitSetting", [](const SocketJSONObject::Ptr&) {
    if (UIGuildSettingPopup::GetActive()) UIGuildSettingPopup::GetInst()->InitSetting();
});
TOV_CONTENT_CALL("UIGuildSettingPopup.MarkChange", [](const SocketJSONObject::Ptr&) {
    if (UIGuildSettingPopup::GetActive()) UIGuildSettingPopup::GetInst()->MarkChange();
});
// Changes the stored rank alone; the visible view stays as it was. The value is what
// OnClick_GuildMemberList hands on, and the next InitSetting overwrites it from the tables. A
// missing "type" field reads as 2, and a null argument is ignored.
TOV_CONTENT_CALL("UIGuildSettingPopup.SetMType", [](const SocketJSONObject::Ptr& arg) {
    if (UIGuildSettingPopup::GetActive() && arg)
        UIGuildSettingPopup::GetInst()->mType = static_cast<GMT>(arg->GetFieldInt("type", 2));
});
TOV_CONTENT_CALL("UIGuildSettingPopup.Close", [](const SocketJSONObject::Ptr&) { UIGuildSettingPopup::SetActive(false); });

// ---- a mark cell ------------------------------------------------------------------------------------

void UIListItem_Guildmark::Init(int32_t kind, int32_t number) {
    // Kind 0 is a background and any other kind a mark. Both values are stored before the texture
    // is loaded, so a cell whose picture is missing can still be clicked and reports its right
    // number.
    ntype = kind;
    nIndex = number;
    const std::string name = base::CsFormat::Format(kind == 0 ? "Guild_Icon_Back_{0}" : "Guild_Icon_Mark_{0}", number);
    engine::TexturePtr tex = UI::LoadTexture("icon", name);
    if (!tex) {
        Debug::Log(base::CsFormat::Format(kind == 0 ? "Iconbg textureName =>{0}" : "Icon textureName =>{0}", number),
                   DLogType::Log);
        return;
    }
    if (auto* t = uTex.get()) t->mainTexture = tex;
}

// ---- the mark screen --------------------------------------------------------------------------------

int32_t UIGuildMarkPopup::PageOf(int32_t number, int32_t lastPage, int32_t current) {
    // Numbers start at 1 and a page holds ten, so 10 lies on page 0 and 11 on page 1. With a last
    // page of 2 the accepted range is 1 to 30; 0 or 31 leaves the current page as it is, which
    // keeps the result a valid page as long as the current one was.
    if (number < 1 || number > (lastPage + 1) * 10) return current;
    return (number - 1) / 10;
}

// Closing goes straight to the base class and ignores the other arguments. Opening stores the
// state that OnStartAfter reads: the mode, the starting pair and the pages to show.
void UIGuildMarkPopup::SetActive(bool active, bool isCreate, int32_t mark, int32_t background) {
    if (!active) return UIPopupBase<UIGuildMarkPopup>::SetActive(false);
    UIGuildMarkPopup* p = Inst();
    if (!p) return;
    // The starting and the selected number begin equal; OnClick_Save later compares them to tell
    // whether the player picked something else.
    p->nBeforeIcon = p->nSelectIcon = mark;
    p->nBeforeIconBg = p->nSelectIconBG = background;
    p->IsCreate = isCreate;
    // Opens on the page that holds the current background, so its frame is visible at once. A
    // number outside the range keeps the page last shown.
    p->nBGCategory = PageOf(background, kLastBgPage, p->nBGCategory);
    p->nIconCategory = PageOf(mark, kLastMarkPage, p->nIconCategory);
}

void UIGuildMarkPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    // The price applies to changing an existing mark; during creation OnClick_Save asks for no
    // gold.
    Show(gGold, !IsCreate);
    Show(gBGLeftBtn, nBGCategory != 0);
    Show(gMarkLeftBtn, nIconCategory != 0);
    Show(gBGRightBtn, nBGCategory < kLastBgPage);
    Show(gMarkRightBtn, nIconCategory < kLastMarkPage);
    // This pair shows the mark the popup was opened with. Later picks are drawn on uSelectMark and
    // uSelectMarkBg, so the player can compare the two.
    CFunc::SetGuildMark(1, uResultMark.get(), nSelectIcon, uResultMarkBg.get(), nSelectIconBG);
    // Building a grid also refreshes its selection, so these two calls fill the selected-mark
    // preview as well as the cells.
    BuildGrid(false);
    BuildGrid(true);
}

// Rebuilds one page from nothing, for marks or for backgrounds. Old cells are cleared first, since
// the new ones take the same positions and would otherwise pile up on them.
void UIGuildMarkPopup::BuildGrid(bool marks) {
    GameObject* grid = (marks ? uMarkGrid : uMarkBgGrid).get();
    GuildUi::Clear(grid);
    const int32_t page = marks ? nIconCategory : nBGCategory;
    for (int32_t i = 0; i < 10; ++i) {
        // Inverse of PageOf: page 2 with i at 3 gives number 24, and PageOf(24) leads back to page
        // 2 when that page exists.
        const int32_t number = page * 10 + i + 1;
        GameObject* go = GuildUi::Row(UIListItem_Guildmark::kTemplate, grid, "Cell_" + std::to_string(number), 0);
        if (!go) continue;
        // Five cells to a row: i at 7 gives column 2 and row 1, so x 160 and y -80.
        go->transform()->set_localPosition({static_cast<float>((i % 5) * 80), static_cast<float>(-(i / 5) * 80), 0});
        auto* cell = go->GetComponent<UIListItem_Guildmark>();
        cell->Init(marks ? 1 : 0, number);
        // The click holds the cell through a Ref and checks it, because the cell is replaced
        // whenever its page is rebuilt.
        engine::Ref<UIListItem_Guildmark> held(cell);
        GuildUi::OnClick(go->transform()->Find("Btn_Cell") ? go->transform()->Find("Btn_Cell")->gameObject() : nullptr,
                         [this, held, marks] {
                             if (UIListItem_Guildmark* c = held.get()) marks ? OnClick_MarkIcon(c) : OnClick_MarkBG(c);
                         });
    }
    // Fresh cells start with their frames hidden, so the selection has to be applied again after
    // each rebuild.
    if (marks) IconSelected();
    else BGSelected();
}

// Picking only changes the popup's own selection; nothing leaves the popup before OnClick_Save.
void UIGuildMarkPopup::OnClick_MarkBG(UIListItem_Guildmark* cell) {
    if (!cell) return;
    nSelectIconBG = cell->nIndex;
    BGSelected();
}

void UIGuildMarkPopup::OnClick_MarkIcon(UIListItem_Guildmark* cell) {
    if (!cell) return;
    nSelectIcon = cell->nIndex;
    IconSelected();
}

namespace {

// Sets every cell's frame on or off instead of tracking the previous one. When the chosen number
// is on another page no cell matches and no frame shows. Children without the cell component are
// skipped.
void MarkFrames(GameObject* grid, int32_t chosen) {
    if (!grid) return;
    for (int32_t i = 0; i < grid->transform()->childCount(); ++i)
        if (auto* c = grid->transform()->GetChild(i)->gameObject()->GetComponent<UIListItem_Guildmark>())
            Show(c->gSelect, c->nIndex == chosen);
}

}  // namespace

// A texture that cannot be loaded is logged and ends the method before the preview and the frames
// are touched, so both stay as they were while nSelectIconBG keeps the new number.
void UIGuildMarkPopup::BGSelected() {
    engine::TexturePtr tex = UI::LoadTexture("icon", base::CsFormat::Format("Guild_Icon_Back_{0}", nSelectIconBG));
    if (!tex) return Debug::Log("CFun SetGuildMark Iconbg textureName =>" + std::to_string(nSelectIconBG), DLogType::Log);
    if (auto* t = uSelectMarkBg.get()) t->mainTexture = tex;
    MarkFrames(uMarkBgGrid.get(), nSelectIconBG);
}

void UIGuildMarkPopup::IconSelected() {
    engine::TexturePtr tex = UI::LoadTexture("icon", base::CsFormat::Format("Guild_Icon_Mark_{0}", nSelectIcon));
    if (!tex) return Debug::Log("CFun SetGuildMark Icon textureName =>" + std::to_string(nSelectIcon), DLogType::Log);
    if (auto* t = uSelectMark.get()) t->mainTexture = tex;
    MarkFrames(uMarkGrid.get(), nSelectIcon);
}

// A step left means there is a page to the right again, so that arrow is shown first; the left
// arrow then disappears on page 0. The clamp keeps a click on page 0 there. Turning pages leaves
// the selection alone.
void UIGuildMarkPopup::OnClick_BgLeft() {
    Show(gBGRightBtn, true);
    nBGCategory = std::max(nBGCategory - 1, 0);
    Show(gBGLeftBtn, nBGCategory != 0);
    BuildGrid(false);
}
void UIGuildMarkPopup::OnClick_BgRight() {
    Show(gBGLeftBtn, true);
    // Stops at the last page, where the right arrow is hidden on the next line.
    nBGCategory = std::min(nBGCategory + 1, kLastBgPage);
    Show(gBGRightBtn, nBGCategory < kLastBgPage);
    BuildGrid(false);
}
// Marks page on their own counter, so turning them rebuilds the mark grid and leaves the
// background page untouched.
void UIGuildMarkPopup::OnClick_IconLeft() {
    Show(gMarkRightBtn, true);
    nIconCategory = std::max(nIconCategory - 1, 0);
    Show(gMarkLeftBtn, nIconCategory != 0);
    BuildGrid(true);
}
void UIGuildMarkPopup::OnClick_IconRight() {
    Show(gMarkLeftBtn, true);
    nIconCategory = std::min(nIconCategory + 1, kLastMarkPage);
    Show(gMarkRightBtn, nIconCategory < kLastMarkPage);
    BuildGrid(true);
}

// During creation the choice is passed on and the popup closes, with no price and no comparison.
// For an existing guild the gold is tested before the comparison, so a player with 999 gold is
// sent to the store prompt even when nothing was changed.
void UIGuildMarkPopup::OnClick_Save() {
    if (IsCreate) {
        if (UIGuildcreationPopup::GetActive()) UIGuildcreationPopup::GetInst()->SetMark(nSelectIcon, nSelectIconBG);
        return SetActive(false);
    }
    if (GuildUi::Gold() < kMarkChangeGold)
        return UIStoreGoPopup::SetActive(true, static_cast<EUtil::ItemAcquisitionTargetUI>(4),
                                         static_cast<EUtil::ItemAcquisitionTargetValue>(7));
    // Both numbers must match the starting pair to count as unchanged; altering just one still
    // sends the two together. The popup stays open after sending.
    if (nSelectIcon == nBeforeIcon && nSelectIconBG == nBeforeIconBg) return GuildUi::Message("Text_Guild_Setting_Change_None");
    if (SocketManager* m = GuildUi::Socket()) GuildRequests::SendGuildMarkChange(*m, nSelectIcon, nSelectIconBG);
}

void UIGuildMarkPopup::OnClick_Exit() {
    SetActive(false);
}

// ---- the settings screen ------------------------------------------------------------------------------

void UIGuildSettingPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    UpdateCurrency();
    InitSetting();
}

void UIGuildSettingPopup::UpdateCurrency() {
    GuildUi::SetGemGold(uLabelGold.get(), uLabelGem.get());
}

// Fills the screen from the guild's record and resets the working values, so calling it again
// discards edits that were not applied. Without tables or a guild it returns at once and leaves
// the screen as it is.
void UIGuildSettingPopup::InitSetting() {
    qoTables* t = GuildUi::Tables();
    qoDB::Guild* g = GuildUi::MyGuild();
    if (!t || !g) return;
    const qoDB::GuildBase& b = *g->gBase;
    CFunc::SetGuildMark(b.id, uIcon.get(), b.markIcon, uIconBg.get(), b.markBackground);
    // Kept so that OnClick_MarkChange can open the picker on the mark now in use.
    nMark = b.markIcon;
    nMarkBg = b.markBackground;
    mType = t->MyGuildMemberType;
    // The level row is looked up from the guild's points and also supplies the member maximum, so
    // without it both the level and the count labels are left untouched. With 12 members and a
    // maximum of 30 the count reads "12/30".
    const auto level = GuildUi::Level(b.point);
    const std::string levelText = level ? base::CsFormat::Format("LV.{0}", level->level) : std::string();
    const std::string count = level ? base::CsFormat::Format("{0}/{1}", b.memberNum, level->memberMax) : std::string();
    const std::string method = GuildUi::JoinMethodText(b.joinMethod);
    // Vice leaders get the leader's view and its buttons too. The Show calls below use this flag
    // and its opposite, so exactly one of the two views is visible.
    const bool officer = mType == GMT::LEADER || mType == GMT::VICE_LEADER;
    Show(gMember, !officer);
    Show(gMaster, officer);
    Show(gMaster_btn, officer);
    Show(uEdit0, officer);
    Show(uEdit1, officer);
    if (!officer) {
        if (level) SetText(uMemberLevel, levelText);
        SetText(uMemberName, GuildUi::Escaped(b.name));
        SetText(uMemberMasterName, GuildUi::Escaped(b.masterName));
        if (level) SetText(uMemberNum, count);
        SetText(uMemberJoinType, method);
        SetText(uMemberJoinType2, method);
        SetText(uMemberIntro, GuildUi::Escaped(b.introduce));
        SetText(uMemberNotice, GuildUi::Escaped(b.notice));
        SetText(uMemberLemitLevel, std::to_string(b.joinRestrictionValue));
    } else {
        if (level) SetText(uMaterLevel, levelText);
        SetText(uMaterName, GuildUi::Escaped(b.name));
        SetText(uMaterMasterName, GuildUi::Escaped(b.masterName));
        if (level) SetText(uMaterNum, count);
        SetText(uMaterJoinType, method);
        SetText(uMasterJoinType2, method);
        SetText(uMemberJoinType, method);
        // The inputs hold the texts to edit, as written; they are sent back as typed.
        if (auto* i = uMasterNotice.get()) i->set_value(b.notice);
        if (auto* i = uMasterIntro.get()) i->set_value(b.introduce);
        // The method starts as the guild's own, a closed guild included: applying without a new
        // choice keeps the guild as it is.
        jType = b.joinMethod;
        ShowJoinChoice();
        // Without a restriction the kind and its label keep their earlier values, since the
        // drop-down offers no entry for none.
        if (b.joinRestriction != JR::NONE) {
            limitType = b.joinRestriction;
            SetText(uLimitTp, GuildUi::RestrictionKindText(limitType));
        }
        // Has to follow the assignment of limitType, because EditedValue chooses its storage by
        // the kind. Run earlier, a level limit of 30 could land in the number kept for the other
        // kinds.
        EditedValue() = b.joinRestrictionValue;
        SetText(uMasterLimitLevel, std::to_string(b.joinRestrictionValue));
    }
    // With one member left, leaving is labelled as dissolving the guild. The button's handler and
    // the request are the same under both labels.
    SetText(uMasterOutLabel, qoLocalization::Get(b.memberNum < 2 ? "Txt_Guild_Dissolution" : "Txt_Guild_Withdrawal"));
}

// Refreshes the mark and the currency without going through InitSetting, so texts and limits the
// leader is still editing are not overwritten.
void UIGuildSettingPopup::MarkChange() {
    if (qoDB::Guild* g = GuildUi::MyGuild()) {
        nMark = g->gBase->markIcon;
        nMarkBg = g->gBase->markBackground;
        CFunc::SetGuildMark(g->gBase->id, uIcon.get(), nMark, uIconBg.get(), nMarkBg);
    }
    UpdateCurrency();
    ContentRequests::HudCurrency();
}

// Accepts the two methods the drop-down offers and ignores others, so a closed guild's method can
// be held in jType but not chosen here. The choice stays local until OnYesApply sends it.
void UIGuildSettingPopup::GuildJoinTypeDetail(JT type) {
    if (type != JT::FREE && type != JT::GUILD_LEADER_AGREEMENT) return;
    jType = type;
    SetText(uMaterJoinType, GuildUi::JoinMethodText(type));
    SetText(uMasterJoinType2, GuildUi::JoinMethodText(type));
    ShowJoinChoice();
}

// The check on the drop-down's choice of the method held; a closed guild's method has none.
void UIGuildSettingPopup::ShowJoinChoice() {
    // A choice that was not built yields no check and is skipped. jType holds one method, so at
    // most one of the two checks is on.
    for (const auto& [choice, type] : {std::pair{uMasterJoinTypeFree.get(), JT::FREE},
                                       std::pair{uMasterJoinTypeNotFree.get(), JT::GUILD_LEADER_AGREEMENT}})
        if (engine::Transform* check = choice ? choice->transform()->Find("Check") : nullptr)
            check->gameObject()->SetActive(jType == type);
}

// Returns a reference to the number being edited, so callers read and write through it. Level has
// its own number and the other kinds share one: set level 30, switch to the arena and back, and 30
// is still there.
int32_t& UIGuildSettingPopup::EditedValue() {
    return limitType == JR::Level ? nLimitValue : nLimitValueEtc;
}
void UIGuildSettingPopup::ShowValue() {
    SetText(uMasterLimitLevel, CFunc::T(EditedValue()));
}

void UIGuildSettingPopup::OnClick_JoinTypeOpen() {
    Show(uMasterJoinType, true);
}
void UIGuildSettingPopup::OnClick_GuildJoinType(GameObject* chosen) {
    // A null object becomes an empty name that matches neither choice; the list closes in that
    // case too.
    const std::string name = chosen ? chosen->name() : std::string();
    if (name == "Toggle01_00") GuildJoinTypeDetail(JT::FREE);
    if (name == "Toggle01_01") GuildJoinTypeDetail(JT::GUILD_LEADER_AGREEMENT);
    Show(uMasterJoinType, false);
}
void UIGuildSettingPopup::OnClick_GuildJoinTypeEnd() {
    Show(uMasterJoinType, false);
}
void UIGuildSettingPopup::OnClick_LimitOpen() {
    Show(LimitToggle, true);
}
void UIGuildSettingPopup::OnClick_LimitType(GameObject* chosen) {
    // An unknown name gives no kind and changes nothing. After a real choice the number must be
    // redrawn, because the new kind may read a different one.
    if (const auto kind = GuildUi::RestrictionOfToggle(chosen ? chosen->name() : std::string())) {
        limitType = *kind;
        SetText(uLimitTp, GuildUi::RestrictionKindText(limitType));
        ShowValue();
    }
    Show(LimitToggle, false);
}
void UIGuildSettingPopup::OnClick_JoinLimitClose() {
    Show(LimitToggle, false);
}
void UIGuildSettingPopup::OnClick_Left() {
    const int32_t step = limitType == JR::Level ? 5 : 100;
    // Stops at 0, so a level limit of 3 goes to 0 and not to -2.
    EditedValue() = std::max(EditedValue() - step, 0);
    ShowValue();
}
void UIGuildSettingPopup::OnClick_Right() {
    // Levels move by 5 up to 100, the other kinds by 100 up to 2000. The cap also catches uneven
    // values: level 98 goes to 100, and 1950 goes to 2000.
    const int32_t step = limitType == JR::Level ? 5 : 100, top = limitType == JR::Level ? 100 : 2000;
    EditedValue() = std::min(EditedValue() + step, top);
    ShowValue();
}
void UIGuildSettingPopup::OnClick_GuildEditApply() {
    // The answer may come after the screen is gone, so the callback holds the popup through a Ref
    // and does nothing when it no longer resolves.
    GuildUi::YesNo(qoLocalization::Get("Text_Guild_Setting_Change_Save"), [self = engine::Ref<UIGuildSettingPopup>(this)] {
        if (UIGuildSettingPopup* p = self.get()) p->OnYesApply();
    });
}
void UIGuildSettingPopup::OnYesApply() {
    SocketManager* m = GuildUi::Socket();
    if (!m) return;
    // Sends the whole form, changed or not: notice first, then introduction, then method, kind and
    // number. The two texts have the same type, so swapping them would compile and store each in
    // the other's place. A missing input is sent as an empty text.
    GuildRequests::SendGuildSettingChange(*m, uMasterNotice.get() ? uMasterNotice->value() : std::string(),
                                          uMasterIntro.get() ? uMasterIntro->value() : std::string(), jType, limitType,
                                          EditedValue());
}
void UIGuildSettingPopup::OnClick_MarkChange() {
    // The false selects the change mode, in which the price is shown and the gold is checked.
    UIGuildMarkPopup::SetActive(true, false, nMark, nMarkBg);
}
void UIGuildSettingPopup::OnClick_JoinAccept() {
    if (SocketManager* m = GuildUi::Socket()) GuildRequests::SendGuildInviteList(*m);
}
void UIGuildSettingPopup::OnClick_GuildMemberList() {
    UIGuildMemberSettingCorrectPopup::SetActive(true, mType);
}
void UIGuildSettingPopup::OnClick_GuildWithdraw() {
    // The callback captures nothing and looks the popup up again when the player answers; if the
    // screen has been closed by then, no request is sent.
    GuildUi::YesNo(qoLocalization::Get("Text_Guild_Quit_Question"), [] {
        if (UIGuildSettingPopup::GetActive()) UIGuildSettingPopup::GetInst()->OnYes();
    });
}
void UIGuildSettingPopup::OnYes() {
    if (SocketManager* m = GuildUi::Socket()) GuildRequests::SendGuildLeave(*m);
}
void UIGuildSettingPopup::OnClick_GuildBreakup() {
    // Dissolving is not offered yet: the toast's own default text says so.
    SocketRequestsDetail::Toast(std::string());
}
void UIGuildSettingPopup::OnClick_StoreGold() {
    // Both guild screens are closed after the shop call, here and in OnClick_StoreGem, so neither
    // stays open over the shop.
    GuildUi::GoShop(2, 7, EUtil::UserContents::NoContents);
    SetActive(false);
    UIGuildMainPopup::SetActive(false);
}
void UIGuildSettingPopup::OnClick_StoreGem() {
    GuildUi::GoShop(1, 6, EUtil::UserContents::NoContents);
    SetActive(false);
    UIGuildMainPopup::SetActive(false);
}
void UIGuildSettingPopup::OnClick_Exit() {
    // Edits that were not applied are dropped: nothing is sent here, and InitSetting reloads the
    // guild's record when the screen starts again.
    SetActive(false);
}
