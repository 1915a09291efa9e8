/*
 * Runs the form for founding a guild: name, mark, join type, entry requirement and introduction.
 * Choices are kept in the popup's fields and sent together by OnClick_CreateGuild. Before that the
 * name must pass a server check: OnClick_NameCheck sends it, NameCheckAfter records the answer in
 * isNameCheck, and OnNameChanged withdraws it when the text is edited. The entry requirement keeps
 * two separate numbers, one for level and one shared by the other kinds, and limitType decides
 * which is shown, stepped and sent.
 */
#include "screens/guild/UIGuildCreation.h"

#include <algorithm>

#include "base/Utf16.h"
#include "core/CFunc.h"
#include "data/ConfigDataBase.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "net/GuildRequests.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/UIGuildSearch.h"
#include "screens/guild/UIGuildSettings.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/shop/normal/UIStoreGoPopup.h"
#include "state/UnitFormulas.h"
#include "ui/framework/SceneUI.h"
#include "ui/widgets/GuildMarkWidgets.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;
using JR = EUtil::GuildJoinRestriction;

namespace {

// The longest guild name, in UTF-16 code units as the servers count it.
constexpr int32_t kGuildNameUnits = 12;

// Exactly 12 units still pass. A character outside the basic plane takes two units in UTF-16, so
// six such emoji fit and a seventh makes 14, which is too long.
bool NameTooLong(const std::string& name) { return base::Utf16Length(name) > kGuildNameUnits; }

void BuildCreation(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildcreationPopup>(root, 30);
    Build::Sprite(root, "BG", "popup_bg", 900, 620, 0);
    Build::At(Build::Label(root, "label_Title", qoLocalization::Get("Txt_Guild_Make"), 26), {0, 270, 0});
    Build::At(Build::Button(root, "Btn_Exit", "X", p, &UIGuildcreationPopup::OnClick_Exit, 50, 50, 3), {420, 270, 0});
    p->uLabelGold = Build::At(Build::Label(root, "uLabelGold", "", 16), {170, 270, 0});
    p->uLabelGem = Build::At(Build::Label(root, "uLabelGem", "", 16), {320, 270, 0});
    LobbyUi::CurrencyIcons(root, {170, 270, 0}, {320, 270, 0});
    Build::At(Build::Button(root, "Btn_StoreGold", "+", p, &UIGuildcreationPopup::OnClick_StoreGold, 30, 30, 3), {225, 270, 0});
    Build::At(Build::Button(root, "Btn_StoreGem", "+", p, &UIGuildcreationPopup::OnClick_StoreGem, 30, 30, 3), {370, 270, 0});

    p->uIconBg = Build::At(Build::Texture(root, "uIconBg", 110, 110, 2), {-320, 140, 0});
    p->uIcon = Build::At(Build::Texture(root, "uIcon", 100, 100, 3), {-320, 140, 0});
    Build::At(Build::Button(root, "Btn_Mark", qoLocalization::Get("Txt_Guild_Mark"), p, &UIGuildcreationPopup::OnClick_Mark, 150, 44, 3),
              {-320, 50, 0});
    p->uGuildName = Build::At(Build::Input(root, "uGuildName", 360, 50, 3), {0, 170, 0});
    // Ties the name check to the text: without this hook a name could be checked, then edited, and
    // still count as checked.
    p->uGuildName->onChange.push_back({p, &UIGuildcreationPopup::OnNameChanged});
    Build::At(Build::Button(root, "Btn_NameCheck", qoLocalization::Get("Txt_Guild_Name_Check"), p,
                            &UIGuildcreationPopup::OnClick_NameCheck, 150, 50, 3),
              {280, 170, 0});

    auto* join = Build::At(Build::Button(root, "Btn_JoinType", "", p, &UIGuildcreationPopup::OnClick_JoinTypeOpen, 220, 50, 3),
                           {-60, 90, 0});
    p->uJoinTp = Build::Label(join->gameObject(), "uJoinTp", qoLocalization::Get("Text_Guild_Join_Free"), 16);
    // The drop-down starts hidden and is drawn at depths 20 and 21, over the form's widgets at 2
    // and 3 that it overlaps when open.
    GameObject* joinList = Hidden(Build::At(Build::Child(root, "uJoinType")->transform(), {-60, 20, 0})->gameObject());
    p->uJoinType = joinList;
    Build::Sprite(joinList, "BG", "popup_bg", 240, 130, 20);
    Build::At(Build::Button(joinList, "Toggle01_00", qoLocalization::Get("Text_Guild_Join_Free"), p,
                            &UIGuildcreationPopup::OnClick_JoinType, 220, 50, 21),
              {0, 30, 0});
    Build::At(Build::Button(joinList, "Toggle01_01", qoLocalization::Get("Text_Guild_Join_Sign"), p,
                            &UIGuildcreationPopup::OnClick_JoinType, 220, 50, 21),
              {0, -30, 0});

    auto* limit = Build::At(Build::Button(root, "Btn_Limit", "", p, &UIGuildcreationPopup::OnClick_LimitOpen, 220, 50, 3),
                            {-60, 20, 0});
    p->uLimitTp = Build::Label(limit->gameObject(), "uLimitTp", qoLocalization::Get("Txt_Level"), 16);
    p->limitLeftArrow =
        Build::At(Build::Button(root, "limitLeftArrow", "<", p, &UIGuildcreationPopup::OnClick_Left, 50, 50, 3), {100, 20, 0})->gameObject();
    p->uLimitLevel = Build::At(Build::Label(root, "uLimitLevel", "0", 18), {170, 20, 0});
    p->limitRightArrow =
        Build::At(Build::Button(root, "limitRightArrow", ">", p, &UIGuildcreationPopup::OnClick_Right, 50, 50, 3), {240, 20, 0})->gameObject();
    GameObject* limitList = Hidden(Build::At(Build::Child(root, "LimitToggle")->transform(), {-60, -90, 0})->gameObject());
    p->LimitToggle = limitList;
    Build::Sprite(limitList, "BG", "popup_bg", 240, 250, 20);
    // The handlers identify a choice by its object name, not by position, so these names must stay
    // in step with GuildUi::RestrictionOfToggle. The join list above reuses the first two names
    // without a clash, because it has its own parent and its own handler.
    const char* names[] = {"Toggle01_00", "Toggle01_01", "Toggle01_02", "Toggle01_03"};
    const char* keys[] = {"Txt_Level", "Txt_Colosseum", "Txt_Fairarena", "Txt_Arena"};
    // Buttons are placed downwards in steps of 60, at y = 90, 30, -30 and -90, in the order of the
    // two arrays.
    for (int i = 0; i < 4; ++i)
        Build::At(Build::Button(limitList, names[i], qoLocalization::Get(keys[i]), p, &UIGuildcreationPopup::OnClick_LimitType,
                                220, 50, 21),
                  {0, 90.0f - 60.0f * static_cast<float>(i), 0});

    p->uGuildIntro = Build::At(Build::Input(root, "uGuildIntro", 700, 110, 3), {0, -120, 0});
    p->label_CreateGold = Build::At(Build::Label(root, "label_CreateGold", "", 18), {-120, -250, 0});
    // What founding costs, by the gold's picture.
    Build::At(Build::Sprite(root, "uIconCreateGold",
                            UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, static_cast<int32_t>(EUtil::CurrencyType::Gold)), 26,
                            26, 3),
              {-185, -250, 0});
    Build::At(Build::Button(root, "Btn_Create", qoLocalization::Get("Txt_Guild_Make"), p,
                            &UIGuildcreationPopup::OnClick_CreateGuild, 200, 56, 3),
              {120, -250, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGuildcreationPopup, BuildCreation);
TOV_CONTENT_SCREEN("UIGuildcreationPopup", [] { return UIGuildcreationPopup::GetActive(); });
// A missing argument or "free" field counts as "not free", so an incomplete reply cannot approve a
// name. A reply that arrives when the popup is not active is dropped.
TOV_CONTENT_CALL("UIGuildcreationPopup.NameCheckAfter", [](const SocketJSONObject::Ptr& arg) {
    const auto free = arg ? arg->GetField("free") : nullptr;
    if (UIGuildcreationPopup::GetActive()) UIGuildcreationPopup::GetInst()->NameCheckAfter(free && free->b());
});
TOV_CONTENT_CALL("UIGuildcreationPopup.Close", [](const SocketJSONObject::Ptr&) { UIGuildcreationPopup::SetActive(false); });

void UIGuildcreationPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    GuildUi::SetGemGold(uLabelGold.get(), uLabelGem.get());
    // The price is read once at start and kept, so the label and the gold test in
    // OnClick_CreateGuild use the same number.
    createGold = static_cast<int32_t>(ConfigDataBase::I().GetConfigData("CREAETE_GOLD"));
    SetText(label_CreateGold, CFunc::T(createGold, true));
    // Draws the initial mark through the same path as a later change, using the IDs the popup
    // already holds.
    SetMark(MarkID, MarkBgID);
}

// Empty and overlong names are turned away locally, without a request. The name is remembered
// before sending because OnNameChanged compares the field against it.
void UIGuildcreationPopup::OnClick_NameCheck() {
    const std::string name = uGuildName.get() ? uGuildName->value() : std::string();
    if (name.empty()) return GuildUi::Message("Text_Guild_Name_Input");
    if (NameTooLong(name)) return GuildUi::Message("Txt_Guild_Name_Length");
    checkedName_ = name;
    if (SocketManager* m = GuildUi::Socket()) GuildRequests::SendGuildNameCheck(*m, name);
}

void UIGuildcreationPopup::NameCheckAfter(bool free) {
    GuildUi::Message(free ? "Text_Guild_Name_Check" : "Text_Guild_Name_Checkoverlap_error");
    // A taken name is cleared from the field so that the player enters another. The flag is
    // assigned last, so its final value is the server's answer, whatever a change callback did in
    // between.
    if (!free && uGuildName.get()) uGuildName->set_value("");
    isNameCheck = free;
}

// An edited name is no longer the name the server found free.
void UIGuildcreationPopup::OnNameChanged() {
    // This can only withdraw the approval, not restore it: after an edit, typing the old name back
    // still requires a new check.
    if (uGuildName.get() && uGuildName->value() != checkedName_) isNameCheck = false;
}

void UIGuildcreationPopup::OnClick_Mark() {
    UIGuildMarkPopup::SetActive(true, true, MarkID, MarkBgID);
}

// Stores the IDs before drawing, as the draw call reads the fields. OnClick_CreateGuild sends the
// same pair, so the picture shown and the mark sent agree.
void UIGuildcreationPopup::SetMark(int32_t mark, int32_t background) {
    MarkID = mark;
    MarkBgID = background;
    CFunc::SetGuildMark(1, uIcon.get(), MarkID, uIconBg.get(), MarkBgID);
}

void UIGuildcreationPopup::OnClick_JoinTypeOpen() {
    Show(uJoinType, true);
}
// A null object or an unknown name changes nothing and leaves the list open. Only a recognised
// choice updates type and caption and then closes it.
void UIGuildcreationPopup::OnClick_JoinType(GameObject* chosen) {
    if (!chosen) return;
    if (chosen->name() == "Toggle01_00") {
        jType = EUtil::GuildJoinType::FREE;
        SetText(uJoinTp, qoLocalization::Get("Text_Guild_Join_Free"));
    } else if (chosen->name() == "Toggle01_01") {
        jType = EUtil::GuildJoinType::GUILD_LEADER_AGREEMENT;
        SetText(uJoinTp, qoLocalization::Get("Text_Guild_Join_Sign"));
    } else {
        return;
    }
    Show(uJoinType, false);
}
void UIGuildcreationPopup::OnClick_JoinOptionClose() {
    Show(uJoinType, false);
}
void UIGuildcreationPopup::OnClick_LimitOpen() {
    Show(LimitToggle, true);
}

void UIGuildcreationPopup::OnClick_LimitType(GameObject* chosen) {
    const std::string name = chosen ? chosen->name() : std::string();
    // An unknown name gives no kind, so type and number stay as they were, but unlike the join
    // list this one closes anyway.
    const std::optional<JR> kind = GuildUi::RestrictionOfToggle(name);
    if (kind) {
        // Must be set before ShowValue, which picks the number by limitType; otherwise the label
        // would show the previous kind's value.
        limitType = *kind;
        SetText(uLimitTp, GuildUi::RestrictionKindText(*kind));
        if (*kind == JR::Level) SetText(uLimitLevel, std::to_string(nLimitValue));
        else ShowValue();
    }
    Show(LimitToggle, false);
}
void UIGuildcreationPopup::OnClick_JoinLimitClose() {
    Show(LimitToggle, false);
}

// Level has its own number while all other kinds share nLimitValueEtc. Switching from one of those
// to another therefore keeps the number, and returning to level brings back the earlier level.
void UIGuildcreationPopup::ShowValue() {
    SetText(uLimitLevel, CFunc::T(limitType == JR::Level ? nLimitValue : nLimitValueEtc));
}

void UIGuildcreationPopup::OnClick_Left() {
    // Levels stop at 1 and other values at 0. From level 3 a step gives max(-2, 1) = 1, and from
    // 50 the other kinds go to 0.
    if (limitType == JR::Level) nLimitValue = std::max(nLimitValue - 5, 1);
    else nLimitValueEtc = std::max(nLimitValueEtc - 100, 0);
    ShowValue();
}
void UIGuildcreationPopup::OnClick_Right() {
    // The upper ends are level 100 and 2000 for the rest. Steps count from the clamped value: 1
    // becomes 6, 96 becomes 100, and a step left from there gives 95.
    if (limitType == JR::Level) nLimitValue = std::min(nLimitValue + 5, 100);
    else nLimitValueEtc = std::min(nLimitValueEtc + 100, 2000);
    ShowValue();
}

void UIGuildcreationPopup::OnClick_CreateGuild() {
    // The tests run in order and the first failure ends the attempt with its own message or popup.
    // The name's length is tested again here because this is the text that will be sent.
    if (!isNameCheck) return GuildUi::Message("Text_Guild_Name_Checkoverlap");
    const std::string name = uGuildName.get() ? uGuildName->value() : std::string();
    if (name.empty() || NameTooLong(name)) return GuildUi::Message("Txt_Guild_Name_Length");
    // Having exactly the price is enough. With less, the store prompt opens and nothing is sent,
    // while the form keeps its entries.
    if (GuildUi::Gold() < createGold)
        return UIStoreGoPopup::SetActive(true, static_cast<EUtil::ItemAcquisitionTargetUI>(4),
                                         static_cast<EUtil::ItemAcquisitionTargetValue>(7));
    SocketManager* m = GuildUi::Socket();
    if (!m) return;
    // Sends one requirement number, chosen by limitType in the same way as ShowValue, so it
    // matches the label. The popup is not closed here; that is done by the registered Close call.
    GuildRequests::SendGuildCreate(*m, name, MarkID, MarkBgID, jType,
                                   limitType, limitType == JR::Level ? nLimitValue : nLimitValueEtc,
                                   uGuildIntro.get() ? uGuildIntro->value() : std::string(), "");
}

void UIGuildcreationPopup::OnClick_StoreGold() {
    // After the jump to the shop both this popup and the guild search popup are closed, so neither
    // stays open over it. Entries made in the form are not sent.
    GuildUi::GoShop(2, 7, EUtil::UserContents::NoContents);
    SetActive(false);
    UIGuildsearchMainPopup::SetActive(false);
}
void UIGuildcreationPopup::OnClick_StoreGem() {
    GuildUi::GoShop(1, 6, EUtil::UserContents::NoContents);
    SetActive(false);
    UIGuildsearchMainPopup::SetActive(false);
}
void UIGuildcreationPopup::OnClick_Exit() {
    SetActive(false);
}
