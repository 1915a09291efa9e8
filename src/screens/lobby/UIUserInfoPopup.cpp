/*
 * Builds the two profile popups out of widgets, one for the player's own profile and one for
 * another player's, and fills them through a shared template base. A profile arrives through the
 * hooks set in WireHooks, and Initialize stores it in totalUserProfile, fills the header and
 * selects a tab. Selecting a tab either draws a deck the profile already holds or sends a request,
 * and RecvChangeData later redraws from the same stored profile. The drawing methods take no data
 * of their own: they read totalUserProfile, leftToggle and advanceToggle, so these must be set
 * before a draw. WireHooks has to run before the socket code can open or refresh either popup.
 */
#include "screens/spells/SpellOpeners.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "screens/lobby/UIUserInfoPopup.h"

#include <tuple>

#include "screens/lobby/UIChangeCharPopup.h"

#include <utility>

#include "core/CFunc.h"
#include "data/CostumeDataBase.h"
#include "data/EquipmentDataBase.h"
#include "data/SkillDataBase.h"
#include "data/StoryDataBase.h"
#include "data/UnitDataBase.h"
#include "data/UserDataBase.h"
#include "data/qoLocalization.h"
#include "ui/widgets/GuildMarkWidgets.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/ChatRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "screens/formation/FormationOpeners.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyEffects.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/UIChat_Popup.h"
#include "engine/ui/UIPanel.h"
#include "screens/lobby/UINicknameChangePopup.h"
#include "state/LoginRecords.h"
#include "state/OtherUsers.h"
#include "state/RPro.h"
#include "state/UnitAndSkillDeckData.h"
#include "state/UnitFormulas.h"
#include "state/User.h"
#include "state/UserDeckSlot.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "screens/units/UnitOpeners.h"

using engine::GameObject;
using engine::ui::Build;
using Mode = EUtil::BattleSlotMode;

namespace ProfileTabs {

// Modes without a tab of their own fall to the story tab. The mapping is therefore not reversible:
// such a mode becomes Advance here, and SlotModeOf turns Advance into MainStory, so the main story
// deck is what gets shown for it.
LeftToggleType GetLeftToggleFromSlotMode(Mode mode) {
    switch (mode) {
        case Mode::Colloseum: return LeftToggleType::Collosseum;
        case Mode::FairArena: return LeftToggleType::FairArena;
        case Mode::AdvanceArena: return LeftToggleType::AdvanceArena;
        default: return LeftToggleType::Advance;
    }
}
Mode SlotModeOf(LeftToggleType tab) {
    switch (tab) {
        case LeftToggleType::Collosseum: return Mode::Colloseum;
        case LeftToggleType::FairArena: return Mode::FairArena;
        case LeftToggleType::AdvanceArena: return Mode::AdvanceArena;
        default: return Mode::MainStory;
    }
}
// The names must match those given to the toggles in BuildCommon, because a click handler learns
// its tab from the object's name alone. "Toggle_Average" has no line here and reaches Advance
// through the fallback, as do an unknown and an empty name.
LeftToggleType TabOfToggleName(std::string_view name) {
    if (name == "Toggle_Pvp") return LeftToggleType::Collosseum;
    if (name == "Toggle_Arena") return LeftToggleType::FairArena;
    if (name == "Toggle_HighArena") return LeftToggleType::AdvanceArena;
    return LeftToggleType::Advance;
}
// Pairs with the drop-down entries built in BuildCommon: "Toggle01_01" selects Accrue, while
// "Toggle01_00" and whatever else comes in, an empty name included, selects Final.
AdvanceToggleType BlockOfToggleName(std::string_view name) {
    return name == "Toggle01_01" ? AdvanceToggleType::Accrue : AdvanceToggleType::Final;
}
const char* DeckTitleKey(LeftToggleType tab) {
    switch (tab) {
        case LeftToggleType::Collosseum: return "Txt_profile_deckTitle_2";
        case LeftToggleType::FairArena: return "Txt_profile_deckTitle_3";
        case LeftToggleType::AdvanceArena: return "Txt_profile_deckTitle_4";
        default: return "Txt_profile_deckTitle_1";
    }
}
// The marker counts at any position, so both "play_12" and "xplay_12" show the localized summoner
// name. Other names are escaped before they reach a label, since players choose them freely.
std::string ShownNickName(const std::string& name) {
    if (name.find("play_") != std::string::npos) return qoLocalization::Get("Txt_Name_Summoner");
    return engine::ui::UILabel::EscapeSymbols(name);
}

}  // namespace ProfileTabs

namespace {

// Gives 0 while the user table is not loaded, so callers need no null check of their own.
int64_t ProfilePlayerId() {
    qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->ObjectID : 0;
}

// A template over the concrete popup because the buttons bind to member functions of P and the
// widgets are stored straight into its fields. Both popups must therefore offer the same field and
// handler names. Nothing here reads a profile; blocks that depend on one start hidden.
template <class P>
void BuildCommon(GameObject& root, P* p) {
    root.set_layer(Build::kUILayer);
    // The profile covers the lobby and takes every touch until it closes.
    auto* dim = Build::Sprite(root, "BG_Block", "blank", 4000, 4000, -2);
    dim->set_color(engine::Color(0, 0, 0, 0.85f));
    Build::Collider(dim);
    Build::Sprite(root, "BG", "popup_window", 960, 680, -1);
    // The portrait in the corner, clear of the level caption below it.
    p->tex_ProfileIcon = Build::Texture(root, "tex_ProfileIcon", 90, 90, 1);
    Build::At(p->tex_ProfileIcon->transform(), {-370, 265, 0});
    p->label_NickName = Build::At(Build::Label(root, "label_NickName"), {-200, 280, 0});
    p->label_UserID = Build::At(Build::Label(root, "label_UserID"), {-200, 240, 0});
    p->label_UserLevel = Build::At(Build::Label(root, "label_UserLevel"), {-200, 200, 0});
    p->label_GuildName = Build::At(Build::Label(root, "label_GuildName"), {-200, 160, 0});
    p->spr_emptyGuild = Build::Child(root, "spr_emptyGuild");
    p->tex_GuildMarkBG = Build::At(Build::Texture(root, "tex_GuildMarkBG", 44, 44, 2), {-320, 160, 0});
    p->tex_GuildMark = Build::At(Build::Texture(root, "tex_GuildMark", 40, 40, 3), {-320, 160, 0});
    // The first tab's statistics, shown on that tab only.
    GameObject* stats = Build::Child(root, "obj_AdvanceInfo");
    p->obj_AdvanceInfo = stats;
    // Labels parented to stats vanish with it when another tab is shown. The deck name and battle
    // power below hang on the root instead, because they apply to each tab's deck.
    p->label_CurrentToggleText = Build::At(Build::Label(stats, "label_CurrentToggleText"), {150, 280, 0});
    p->label_LastStage = Build::At(Build::Label(stats, "label_LastStage"), {150, 240, 0});
    p->label_DeckName = Build::At(Build::Label(root, "label_DeckName"), {150, 200, 0});
    p->label_BattlePower = Build::At(Build::Label(root, "label_BattlePower"), {350, 200, 0});
    // With a step of 160 the four tabs stand at x = -300, -140, 20 and 180.
    float x = -300;
    using Tab = ProfileTabs::LeftToggleType;
    static const std::tuple<const char*, const char*, Tab> kTabs[] = {
        {"Toggle_Average", "Txt_Story", Tab::Advance},
        {"Toggle_Pvp", "Txt_Info_Colloseum_Title", Tab::Collosseum},
        {"Toggle_Arena", "Txt_Arena", Tab::FairArena},
        {"Toggle_HighArena", "Txt_Info_Arena_Title", Tab::AdvanceArena}};
    // The handler captures the toggle's object rather than the tab, and OnClick_LeftToggle maps
    // its name back through TabOfToggleName. A new row here needs a matching name there, or its
    // clicks land on the story tab. The raw pointers stay valid because the toggles are children
    // of the popup's own root.
    for (const auto& [name, caption, tab] : kTabs) {
        auto* t = Build::At(Build::Toggle(root, name, 0, false, 140, 50), {x, 66, 0});
        x += 160;
        GameObject* go = t->gameObject();
        // The shown tab wears the selection frame.
        if (auto* mark = dynamic_cast<engine::ui::UISprite*>(t->activeSprite.get())) mark->set_spriteName("select_frame");
        Build::Label(go, "Label", qoLocalization::Get(caption), 20)->set_depth(3);
        if (auto* b = go->GetComponent<engine::ui::UIButton>())
            engine::ui::EventDelegate::Add(b->onClick,
                                           engine::ui::EventDelegate::Callback([p, go] { p->OnClick_LeftToggle(go); }));
        // ShowLeftToggles walks this list to decide which toggle is lit, so a toggle missing from
        // it would never be switched by code.
        p->leftToggles.push_back({tab, engine::Ref<engine::ui::UIToggle>(t)});
    }
    Build::At(Build::Button(root, "btn_Exit", "X", p, &P::OnClick_Exit, 50, 50), {420, 320, 0});
    // The numbers' captions beside them.
    for (const auto& [caption, x, y] : {std::tuple{"Level", -330.0f, 200.0f}, std::tuple{"Power", 275.0f, 200.0f}})
        Build::At(Build::Label(root, std::string("caption_") + caption, caption, 16), {x, y, 0});
    for (const auto& [caption, y] : {std::pair{"Units", 160.0f}, std::pair{"Spells", 130.0f}, std::pair{"Exclusives", 100.0f}})
        Build::At(Build::Label(stats, std::string("caption_") + caption, caption, 16), {40, y, 0});
    p->label_TotalUnitCount = Build::At(Build::Label(stats, "label_TotalUnitCount"), {150, 160, 0});
    p->label_TotalSkillCount = Build::At(Build::Label(stats, "label_TotalSkillCount"), {150, 130, 0});
    p->label_TotalExclusiveEquipmentCount =
        Build::At(Build::Label(stats, "label_TotalExclusiveEquipmentCount"), {150, 100, 0});
    float fx = -300;
    // The loop goes over pointers to the three fields so that it can assign them. Each item stays
    // hidden until SetAdvanceInfo finds a favourite with a known row, and the child must keep the
    // name "label_Name", by which that method looks it up.
    for (auto* item : {&p->listItem_Unit, &p->listItem_Symbol, &p->listItem_Spell}) {
        *item = Build::Child(stats, "listItem");
        (*item)->transform()->set_localPosition({fx, -60, 0});
        Build::Label(item->get(), "label_Name");
        (*item)->SetActive(false);
        fx += 160;
    }
    // The loop gave all three the same name, so they receive their distinct ones here.
    p->listItem_Unit->set_name("listItem_Unit");
    p->listItem_Symbol->set_name("listItem_Symbol");
    p->listItem_Spell->set_name("listItem_Spell");
    // The caption opens the statistics-block drop-down under it, over a dim of the profile: a tap
    // outside its two choices closes it again.
    Build::At(Build::Button(stats, "btn_AdvanceToggle", "", p, &P::OnClick_AdvanceToggleOpen, 220, 36), {150, 280, 0});
    // Parented to the root and not to stats, with depths 60 and 61, so that it lies above the rest
    // of the profile. The closing area takes 60 and the two choices 61; at equal depths a tap on a
    // choice could hit the closing area instead.
    p->toggle_Advance = Build::Child(root, "toggle_Advance");
    GameObject* close = Build::Button(p->toggle_Advance.get(), "btn_AdvanceToggleClose", "", p,
                                      &P::OnClick_AdvanceToggleClose, 4000, 4000, 60)
                            ->gameObject();
    if (auto* sprite = close->GetComponent<engine::ui::UISprite>()) {
        sprite->set_spriteName("blank");
        sprite->set_color(engine::Color(0, 0, 0, 0.7f));
    }
    // The choices stand at y = 240 and 196: 40 high with a step of 44, which leaves a gap of 4
    // between them.
    float dy = 240;
    for (const auto& [name, caption] : {std::pair{"Toggle01_00", "Txt_LastStage"}, std::pair{"Toggle01_01", "Txt_AllAccrue"}}) {
        auto* b = Build::At(Build::Button(p->toggle_Advance.get(), name, qoLocalization::Get(caption), 220, 40, 61),
                            {150, dy, 0});
        dy -= 44;
        GameObject* go = b->gameObject();
        engine::ui::EventDelegate::Add(b->onClick,
                                       engine::ui::EventDelegate::Callback([p, go] { p->OnClick_StageToggle(go); }));
    }
    p->toggle_Advance->SetActive(false);
    float sy = 20;
    // All three blocks share one position, since sy does not change. That works because
    // RecvChangeData shows at most one of them, the one that belongs to the selected tab.
    for (auto* block : {&p->CollosseumInfo, &p->FairArenaInfo, &p->AdvanceArenaInfo}) {
        GameObject* go = Build::Child(root, "SeasonInfo");
        // Right of the unit cards, so its captions stay clear of them.
        go->transform()->set_localPosition({250, sy, 0});
        auto* info = go->AddComponent<Profile_SeasonInfo>();
        int32_t y = 0;
        // Each figure of the block on its row after the caption that says what it counts.
        const std::pair<engine::Ref<engine::ui::UILabel>*, const char*> rows[] = {
            {&info->label_PrevBestRanking, "Txt_UserInfo_Caption_PrevRank"},
            {&info->label_PrevBestScore, "Txt_UserInfo_Caption_PrevScore"},
            {&info->label_CurrentBestRanking, "Txt_UserInfo_Caption_Rank"},
            {&info->label_CurrentBestScore, "Txt_UserInfo_Caption_Score"},
            {&info->label_WinTotal, "Txt_UserInfo_Caption_Wins"},
            {&info->label_WinContinue, "Txt_UserInfo_Caption_Streak"},
            {&info->label_ScoreTatal, "Txt_UserInfo_Caption_TotalScore"},
            {&info->label_WinRate, "Txt_UserInfo_Caption_WinRate"}};
        // The table holds pointers to the label fields, so this loop both builds a label and
        // stores it in the component. The offset drops before use: the first row is at y = -18 and
        // the eighth at -144.
        for (const auto& [l, caption] : rows) {
            y -= 18;
            *l = Build::At(Build::Label(go, "label", "", 16), {0, static_cast<float>(y), 0});
            Build::At(Build::Label(go, "caption", qoLocalization::Get(caption), 14), {-110, static_cast<float>(y), 0});
        }
        go->SetActive(false);
        *block = info;
    }
    // Five slots, named from 1 while the vectors count from 0: "tr_MyUnit1" is tr_MyUnits[0] at x
    // = -300 and "tr_MyUnit5" is tr_MyUnits[4] at x = 140. Deck positions are 1-based as well,
    // hence the pos - 1 in the methods that fill the slots.
    for (int32_t i = 0; i < 5; ++i) {
        GameObject* unit = Build::Child(root, "tr_MyUnit" + std::to_string(i + 1));
        unit->transform()->set_localPosition({-300.0f + 110.0f * static_cast<float>(i), -140, 0});
        p->tr_MyUnits.push_back(unit->transform());
        GameObject* spell = Build::Child(root, "tr_MySkill" + std::to_string(i + 1));
        spell->transform()->set_localPosition({-300.0f + 110.0f * static_cast<float>(i), -250, 0});
        p->tr_MySkills.push_back(spell->transform());
    }
    p->CollosseumInfo->gameObject()->set_name("CollosseumInfo");
    p->FairArenaInfo->gameObject()->set_name("FairArenaInfo");
    p->AdvanceArenaInfo->gameObject()->set_name("AdvanceArenaInfo");
}

// The component must exist before BuildCommon, which writes into its fields, and BuildCommon must
// come before the lock button, whose parent obj_AdvanceInfo it creates.
void BuildOwn(GameObject& root) {
    Build::Panel(root, 620);
    auto* p = root.AddComponent<UIUserInfoPopup>();
    BuildCommon(root, p);
    p->btn_NickNameChange =
        Build::At(Build::Button(root, "btn_NickNameChange", "Rename", p, &UIUserInfoPopup::OnClick_NickNameChange, 120, 50),
                  {330, -140, 0})->gameObject();
    p->btn_PortraitChange = Build::At(Build::Button(root, "btn_PortraitChange", "Portrait", p,
                                                    &UIUserInfoPopup::OnClick_PortraitIconChange, 120, 50),
                                      {330, -200, 0})->gameObject();
    // Built without a handler; SetSpellLock attaches it. It sits on the row of the spell count (y
    // = 130) and, as a child of the statistics, disappears with them on the arena tabs.
    p->btn_LockSpell =
        Build::At(Build::Button(p->obj_AdvanceInfo.get(), "btn_LockSpell", "Locked", 120, 40), {300, 130, 0})->gameObject();
}

// Another player's profile: at the profiles' depth, or above the chat when the chat's profile
// panel opens it.
constexpr int32_t kProfileDepth = 620, kOverChatDepth = 760;

// The depth given here is just the starting value, as UIUserInfoShowPopup::Initialize sets it anew
// at each opening.
void BuildOtherProfile(GameObject& root) {
    Build::Panel(root, kProfileDepth);
    auto* p = root.AddComponent<UIUserInfoShowPopup>();
    BuildCommon(root, p);
    Build::At(Build::Button(root, "btn_PrivateMessage", "Whisper", p, &UIUserInfoShowPopup::OnClick_PrivateMessage, 120,
                            50),
              {330, -140, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIUserInfoPopup, BuildOwn);
TOV_UI_POPUP_TEMPLATE(UIUserInfoShowPopup, BuildOtherProfile);

TOV_CONTENT_SCREEN("UIUserInfoShowPopup", [] { return UIUserInfoShowPopup::GetActive(); });
// Reached by its string name, so renaming the method does not rename the call. The popup may have
// been closed by the time the call arrives, which is why GetActive is asked before GetInst.
TOV_CONTENT_CALL("UIUserInfoShowPopup.OnAfter_PrivateMessage", [](const SocketJSONObject::Ptr&) {
    if (UIUserInfoShowPopup::GetActive()) UIUserInfoShowPopup::GetInst()->OnAfter_PrivateMessage();
});
TOV_CONTENT_CALL("UIUserInfoShowPopup.Close", [](const SocketJSONObject::Ptr&) { UIUserInfoShowPopup::SetActive(false); });

template <class T>
void UIUserInfoPopupBase<T>::SetNickName(const std::string& name) {
    SetText(label_NickName, ProfileTabs::ShownNickName(name));
}

template <class T>
void UIUserInfoPopupBase<T>::SetGuildIcon(int64_t guildId, const std::string& guildName, int32_t markIcon,
                                          int32_t markBackground) {
    // An id of 0 or less means no guild. SetCommonInfo turns an absent id into 0, so a player
    // without one gets the "none" text and the empty-guild object, and SetGuildMark is not called.
    const bool none = guildId < 1;
    SetText(label_GuildName, none ? qoLocalization::Get("Txt_Guild_State_None") : engine::ui::UILabel::EscapeSymbols(guildName));
    // The background goes with its mark: a player who left a guild shows no mark's background.
    if (tex_GuildMark.get()) Show(tex_GuildMark->gameObject(), !none);
    if (tex_GuildMarkBG.get()) Show(tex_GuildMarkBG->gameObject(), !none);
    Show(spr_emptyGuild, none);
    if (!none) CFunc::SetGuildMark(guildId, tex_GuildMark.get(), markIcon, tex_GuildMarkBG.get(), markBackground);
}

// Fills the header parts that both popups share. Without a user it returns at once and leaves the
// labels as they were.
template <class T>
void UIUserInfoPopupBase<T>::SetCommonInfo() {
    // The conditional yields a temporary copy of the pointer, and binding it to a const reference
    // keeps that copy alive to the end of the method. The same form is used in ClickLeftToggle.
    const auto& user = totalUserProfile ? totalUserProfile->user : nullptr;
    if (!user) return;
    // The profile carries experience, not a level, so the level is looked up from the table.
    // Experience without a matching row shows as level 0.
    const auto level = UserDataBase::GetInitUserLevelData(user->exp);
    SetText(label_UserLevel, std::to_string(level ? level->Level : 0));
    SetNickName(user->name);
    SetProtraitIcon(user->portrait);
    SetGuildIcon(user->guildId.value_or(0), user->guildName, user->guildmarkIcon, user->guildmarkBackground);
}

template <class T>
void UIUserInfoPopupBase<T>::SetProtraitIcon(int32_t portrait) {
    UnitIconWidgets::SetPortraitIcon(tex_ProfileIcon.get(), portrait, false);
}

// Makes the toggles behave as one group: the one whose type equals leftToggle goes on and the
// others go off. leftToggle must be set first. The flag is handed to Set, so a caller that merely
// corrects the display passes false.
template <class T>
void UIUserInfoPopupBase<T>::ShowLeftToggles(bool notify) {
    for (const auto& entry : leftToggles)
        if (auto* toggle = entry.toggle.get()) toggle->Set(entry.type == leftToggle, notify);
}

// Goes straight to ClickLeftToggle, without the "same tab" test of OnClick_LeftToggle. A popup
// opened on the tab that leftToggle already names must still draw or request its deck.
template <class T>
void UIUserInfoPopupBase<T>::InitToggle(Mode mode) {
    leftToggle = ProfileTabs::GetLeftToggleFromSlotMode(mode);
    ShowLeftToggles(true);
    ClickLeftToggle(leftToggle);
}

// When the deck is not held, this sends a request and returns, and the widgets keep showing the
// previous tab until RecvChangeData runs. That method draws whichever tab leftToggle names at that
// moment, not the tab the request was sent for, so leftToggle is set before anything else.
template <class T>
void UIUserInfoPopupBase<T>::ClickLeftToggle(Tab tab) {
    leftToggle = tab;
    const Mode mode = ProfileTabs::SlotModeOf(tab);
    // A tab whose deck the profile holds (from an earlier reply, or the record it was opened
    // with) is shown as it is.
    const auto* deck = totalUserProfile ? totalUserProfile->decks.Find(mode) : nullptr;
    // Two tests because Find returns a pointer to an entry and the entry is itself a pointer. An
    // entry that is present but null counts as not loaded and leads to a request.
    if (deck && *deck) return RecvChangeData();
    const auto& user = totalUserProfile ? totalUserProfile->user : nullptr;
    if (!user) return;
    if (SocketManager* socket = LobbyNavigation::Socket())
        socket->SendGetProfile(user->userId,
                               IsOwnPopup() ? SocketManager::SendUserType::UserInfo : SocketManager::SendUserType::UserInfoShow,
                               static_cast<int32_t>(mode), false);
}

// Redraws the selected tab from the stored profile. It runs directly from ClickLeftToggle when the
// deck is held, and through the hooks after a reply, so it must cope with a deck or rank record
// that is absent.
template <class T>
void UIUserInfoPopupBase<T>::RecvChangeData() {
    if (leftToggle == Tab::Advance) SetAdvanceInfo();
    SetDeckInfo(ProfileTabs::SlotModeOf(leftToggle), qoLocalization::Get(ProfileTabs::DeckTitleKey(leftToggle)));
    Show(obj_AdvanceInfo, leftToggle == Tab::Advance);
    // The arena tabs' season record, the others' blocks hidden.
    const Mode mode = ProfileTabs::SlotModeOf(leftToggle);
    const std::pair<Tab, Profile_SeasonInfo*> blocks[] = {{Tab::Collosseum, CollosseumInfo.get()},
                                                         {Tab::FairArena, FairArenaInfo.get()},
                                                         {Tab::AdvanceArena, AdvanceArenaInfo.get()}};
    // The rank is looked up for the selected tab's mode in each round, but a block is filled just
    // when its own tab is the selected one. On the story tab no block matches and all three are
    // hidden; an arena tab without a rank record hides them too.
    for (const auto& [tab, block] : blocks) {
        if (!block) continue;
        const auto* rank = totalUserProfile ? totalUserProfile->rankInfo.Find(mode) : nullptr;
        const bool shown = tab == leftToggle && rank && *rank;
        if (shown) block->SetInfo(**rank);
        block->gameObject()->SetActive(shown);
    }
}

// Empties the slots but keeps the holders, which BuildCommon creates once and the next deck uses
// again as parents.
template <class T>
void UIUserInfoPopupBase<T>::Clear() {
    for (auto* holders : {&tr_MyUnits, &tr_MySkills})
        for (auto& holder : *holders)
            if (engine::Transform* h = holder.get()) Util::UI::DestoryChildren(h);
}

// Clear has to come first, because the two fill methods add cards without removing old ones and
// return early when there is no deck. A missing deck thus ends as empty slots with a power of "0",
// and not as the previous tab's cards.
template <class T>
void UIUserInfoPopupBase<T>::SetDeckInfo(Mode mode, const std::string& title) {
    Clear();
    SetUnitDeckInfo(mode);
    SetSkillDeckInfo(mode);
    // The deck's battle power in the battle kind the slot mode is fought in.
    const auto* deck = totalUserProfile ? totalUserProfile->decks.Find(mode) : nullptr;
    if (deck && *deck) {
        const bool bMode = ::IsBMode(FormationGameMode(mode, 0));
        SetText(label_BattlePower, CFunc::T(UnitFormulas::GetSlotPowerPointOther((*deck)->Units, (*deck)->Skills, bMode,
                                                                                nullptr, nullptr),
                                            false));
    } else {
        SetText(label_BattlePower, "0");
    }
    SetText(label_DeckName, title);
}

namespace {

// A card under the slot holder of a 1-based position (none for a position outside the holders).
// Its click opens the content's detail popup, a screen of a later issue.
engine::ui::UILabel* Card(std::vector<engine::Ref<engine::Transform>>& holders, int32_t pos, const std::string& name,
                          const std::string& text, std::function<void()> open) {
    // With five holders, position 1 gives holders[0] and position 5 gives holders[4], while 0 and
    // 6 give no card. The test for pos < 1 comes before the cast, since a negative number cast to
    // size_t would become a huge one.
    if (pos < 1 || static_cast<size_t>(pos) > holders.size() || !holders[static_cast<size_t>(pos - 1)]) return nullptr;
    auto* button = Build::Button(holders[static_cast<size_t>(pos - 1)]->gameObject(), name, "", 100, 100);
    engine::ui::EventDelegate::Add(button->onClick, engine::ui::EventDelegate::Callback(std::move(open)));
    // The label's parent is the button object, which SetSkillDeckInfo relies on to hang the icon
    // beside the name.
    return Build::Label(button->gameObject(), "label_Name", text, 16);
}

// The profile unit's look in the detail popup, as another player's, with the items it wears.
std::shared_ptr<qoDB::SimpleUnitData> ProfileShownUnit(const qoDB::BattleUserUnit& unit) {
    // A unit without an equipment dictionary leaves the map empty and is shown wearing nothing.
    qoDB::SimpleUnitData::Equips equips;
    if (auto items = unit.GetEquipmentItemToDictionary())
        for (const auto& [type, item] : *items) equips[type] = item;
    return std::make_shared<qoDB::SimpleUnitData>(unit.unitSlots.ID, unit.unitSlots.ShowLevel(), unit.unitSlots.Grade,
                                                  false, equips, unit.Costume, false);
}

}  // namespace

// Converts the whole deck, so that the detail popup can browse from the pressed unit to the
// others. It uses no popup state, just its arguments, so a card's handler can call it without
// holding the popup.
template <class T>
void UIUserInfoPopupBase<T>::ListItemUnit_OnClick(const qoDB::BattleUserUnit& pressed,
                                                  const std::vector<std::shared_ptr<qoDB::BattleUserUnit>>& deck) {
    std::vector<std::shared_ptr<qoDB::SimpleUnitData>> units;
    std::shared_ptr<qoDB::SimpleUnitData> shown;
    // A unit the tables do not know cannot be shown; it is left out of the browsing.
    auto known = [](const qoDB::BattleUserUnit& u) { return UnitDataBase::GetUnitMetaData(u.unitSlots.ID).has_value(); };
    if (!known(pressed)) {
        Debug::LogError("UIUserInfoPopup: no unit row for the profile unit " + std::to_string(pressed.unitSlots.ID));
        return;
    }
    for (const auto& unit : deck) {
        if (!unit || !known(*unit)) continue;
        units.push_back(ProfileShownUnit(*unit));
        // Compared by address, not by unit ID, so two deck entries with the same ID stay distinct.
        // It requires that the card's handler passes the same unit object that the deck list
        // holds. The shown unit is then also the very object inside the browsing list.
        if (unit.get() == &pressed) shown = units.back();
    }
    // Reached when the pressed unit is not an entry of the given deck; the list then holds that
    // one unit alone.
    if (!shown) {
        shown = ProfileShownUnit(pressed);
        units = {shown};
    }
    OpenOthersUnitInfo(shown, units);
}

// Puts a card under the holder of each unit's position. Null units and positions outside the
// holders are skipped, so the remaining cards still appear.
template <class T>
void UIUserInfoPopupBase<T>::SetUnitDeckInfo(Mode mode) {
    const auto* deck = totalUserProfile ? totalUserProfile->decks.Find(mode) : nullptr;
    if (!deck || !*deck) return;
    const ::GameMode gameMode = FormationGameMode(mode, 0);
    for (const auto& unit : (*deck)->Units) {
        if (!unit) continue;
        const qoDB::UnitSlotInfo& slot = unit->unitSlots;
        const int32_t pos = slot.Pos;
        if (pos < 1 || static_cast<size_t>(pos) > tr_MyUnits.size() || !tr_MyUnits[static_cast<size_t>(pos - 1)]) continue;
        engine::MonoBehaviour* card =
            MakeDeckUnitCard(tr_MyUnits[static_cast<size_t>(pos - 1)]->gameObject(), *unit, gameMode);
        if (!card) continue;
        if (auto* b = card->gameObject()->GetComponent<engine::ui::UIButton>()) {
            // Drops whatever click handlers the card came with, so a tap opens the detail popup
            // and does nothing else.
            b->onClick.clear();
            // The handler keeps its own shared pointers to the unit and the deck's units. A card
            // can therefore be tapped even after totalUserProfile has been replaced. Copying the
            // vector copies pointers, not units, which keeps the address comparison in
            // ListItemUnit_OnClick valid.
            const std::shared_ptr<qoDB::BattleUserUnit> pressed = unit;
            const auto deckUnits = (*deck)->Units;
            b->onClick.push_back({card, [pressed, deckUnits] { ListItemUnit_OnClick(*pressed, deckUnits); }});
        }
    }
}

template <class T>
void UIUserInfoPopupBase<T>::SetSkillDeckInfo(Mode mode) {
    const auto* deck = totalUserProfile ? totalUserProfile->decks.Find(mode) : nullptr;
    if (!deck || !*deck) return;
    // A card opens the detail popup on its spell, browsing the deck's spells as the profile shows them.
    std::vector<qoDB::SimpleSkillData> list;
    // The list is completed before the first card is built, because each card's handler takes a
    // copy of it. Built within the second loop, it would lack the later spells in the earlier
    // cards. Spells without a table row are in it as well, unlike unknown units in the unit
    // browsing.
    for (const auto& spell : (*deck)->Skills)
        if (spell) list.emplace_back(spell->skillId, spell->level, spell->grade, spell->engrave);
    for (const auto& spell : (*deck)->Skills) {
        if (!spell) continue;
        const auto row = SkillDataBase::I().GetSkillData(spell->skillId);
        const qoDB::SimpleSkillData shown(spell->skillId, spell->level, spell->grade, spell->engrave);
        // The spell's icon with its name under it; a spell the tables do not know keeps its number.
        engine::ui::UILabel* name = Card(tr_MySkills, spell->pos, std::to_string(spell->skillId),
                                         row ? qoLocalization::Get(row->NameID) : std::to_string(spell->skillId), [shown, list] {
                                             OpenOthersSpellInfo(shown, list);
                                         });
        // A null label means the position has no holder. Without a row there is no icon to load,
        // so the card keeps its number in the label's default place instead of below an icon.
        if (!name || !row) continue;
        name->transform()->set_localPosition({0, -58, 0});
        Build::Texture(name->transform()->parent()->gameObject(), "tex_Icon", 80, 80, 2)->mainTexture =
            SkillPanelWidgets::GetSkillIconTexture(*row, 0);
    }
}

// Fills the story tab's statistics from the block that advanceToggle selects. If the profile has
// no statistics or lacks that block, it returns before touching a widget, and the earlier figures
// stay.
template <class T>
void UIUserInfoPopupBase<T>::SetAdvanceInfo() {
    if (!totalUserProfile || !totalUserProfile->userProfileStat) return;
    const auto& blocks = *totalUserProfile->userProfileStat;
    // The enum value serves as the index into userProfileStat, so the order of AdvanceToggleType
    // must match the order of the blocks. The bounds test covers a profile that carries fewer
    // blocks.
    const auto index = static_cast<size_t>(advanceToggle);
    const auto stat = index < blocks.size() ? blocks[index] : nullptr;
    if (!stat) return;
    // The last stage, "chapter-stage" (the stage number follows the first five digits).
    int32_t stage = stat->stage;
    // The own popup prefers the stage in the local user table to the one in the profile, whichever
    // block is selected.
    if (IsOwnPopup())
        if (qoTables* t = RPro::LT(); t && t->Userinfo) stage = t->Userinfo->nextNormalStoryPvEId;
    const std::string id = std::to_string(stage);
    // For an id such as 1010203, substr(5) is "03" and stoi makes it 3; the chapter comes from the
    // kingdom lookup, not from the digits. The length test also protects stoi, which throws on an
    // empty string. An id that is too short or has no row leaves the label unchanged.
    if (id.size() > 5 && StoryDataBase::GetNormalStoryPvE(stage))
        SetText(label_LastStage, std::to_string(StoryDataBase::GetNormalStoryPvEtoKingdom(stage)) + "-" +
                                     std::to_string(std::stoi(id.substr(5))));
    // Owned against the number of table entries: 12 units of 80 read "12/80".
    auto count = [](int32_t have, size_t total) { return std::to_string(have) + "/" + std::to_string(total); };
    SetText(label_TotalUnitCount, count(stat->unitCount, UnitDataBase::GetTotalUnits().size()));
    SetText(label_TotalSkillCount, count(stat->spellCount, SkillDataBase::I().GetTotalSkills(false).size()));
    SetText(label_TotalExclusiveEquipmentCount,
            count(stat->exclusiveEquipmentCount, EquipmentDataBase::I().GetTotalExclusiveEquipments().size()));
    // The favourites: an item shows only for an id above 0 that has its row.
    auto favourite = [](const engine::Ref<GameObject>& item, int32_t favId, auto nameOf) {
        GameObject* go = item.get();
        if (!go) return;
        // The lookup runs for ids above 0, and an id whose row is missing gives no name either.
        // Both cases hide the item, so a favourite of an earlier block does not linger.
        std::optional<std::string> name = favId > 0 ? nameOf(favId) : std::nullopt;
        go->SetActive(name.has_value());
        if (!name) return;
        if (engine::Transform* label = go->transform()->Find("label_Name"))
            if (auto* l = label->gameObject()->GetComponent<engine::ui::UILabel>()) l->set_text(*name);
    };
    favourite(listItem_Unit, stat->unit, [](int32_t fav) -> std::optional<std::string> {
        const auto row = UnitDataBase::GetUnitMetaData(fav);
        return row ? std::optional(qoLocalization::Get(row->NameID)) : std::nullopt;
    });
    favourite(listItem_Symbol, stat->symbol, [](int32_t fav) -> std::optional<std::string> {
        const auto row = SymbolDataBase::I().GetSkillSymbolData(fav);
        return row ? std::optional(qoLocalization::Get(row->name)) : std::nullopt;
    });
    favourite(listItem_Spell, stat->skill, [](int32_t fav) -> std::optional<std::string> {
        const auto row = SkillDataBase::I().GetSkillData(fav);
        return row ? std::optional(qoLocalization::Get(row->NameID)) : std::nullopt;
    });
    SetSpellLock();
}

// advanceToggle is stored before SetAdvanceInfo, which uses it to choose the block. The caption is
// set here because SetAdvanceInfo does not touch it, and the drop-down closes once the choice is
// applied.
template <class T>
void UIUserInfoPopupBase<T>::ClickAdvanceToggle(ProfileTabs::AdvanceToggleType block) {
    advanceToggle = block;
    SetAdvanceInfo();
    SetText(label_CurrentToggleText, qoLocalization::Get(block == ProfileTabs::AdvanceToggleType::Accrue
                                                             ? "Txt_AllAccrue"
                                                             : "Txt_LastStage"));
    Show(toggle_Advance, false);
}

template <class T>
void UIUserInfoPopupBase<T>::OnClick_StageToggle(GameObject* toggle) {
    const auto block = ProfileTabs::BlockOfToggleName(toggle ? toggle->name() : std::string());
    if (block != advanceToggle) ClickAdvanceToggle(block);
}

template <class T>
void UIUserInfoPopupBase<T>::OnClick_AdvanceToggleOpen() {
    Show(toggle_Advance, true);
}

template <class T>
void UIUserInfoPopupBase<T>::OnClick_AdvanceToggleClose() {
    Show(toggle_Advance, false);
}

// A tap on the tab already shown neither redraws nor sends a request. The toggles are still set
// again, without notification, after each tap.
template <class T>
void UIUserInfoPopupBase<T>::OnClick_LeftToggle(GameObject* toggle) {
    const Tab tab = ProfileTabs::TabOfToggleName(toggle ? toggle->name() : std::string());
    if (tab != leftToggle) ClickLeftToggle(tab);
    // The tap flipped the pressed toggle; the shown tab's toggle stays the one that is on.
    ShowLeftToggles(false);
}

// The base's member templates are defined in this source file, so these two instantiations provide
// them to other translation units. They cover the members defined above this point, which is why a
// new base method belongs before them.
template class UIUserInfoPopupBase<UIUserInfoPopup>;
template class UIUserInfoPopupBase<UIUserInfoShowPopup>;

// The profile is stored before SetUserInfo and InitToggle, as both read it. The portrait popup is
// opened last, when the profile behind it is already filled.
void UIUserInfoPopup::Initialize(Profile profile, Mode mode, bool portraitChange) {
    SetText(label_CurrentToggleText, qoLocalization::Get("Txt_LastStage"));
    totalUserProfile = std::move(profile);
    SetUserInfo();
    InitToggle(mode);
    if (portraitChange) OnClick_PortraitIconChange();
}

// Compares the profile's user with the logged-in player, so it is about the data and not about
// which popup class shows it. A profile without a user is never the player's own.
bool UIUserInfoPopup::IsMyData() const {
    return totalUserProfile && totalUserProfile->user && totalUserProfile->user->userId == ProfilePlayerId();
}

void UIUserInfoPopup::SetUserInfo() {
    std::string id = qoLocalization::Get("Txt_Kiva_Id_Key_New") + " X";
    // The source is a callable that may be unset, so it is tested before the call. If it is unset
    // or returns an empty id, the label keeps the "X" placed after the key text.
    const std::string member = CFunc::PlayerMemberIDSource ? CFunc::PlayerMemberIDSource() : std::string();
    if (!member.empty()) id = qoLocalization::Get("Txt_Kiva_Id_Key_New") + " " + member;
    SetText(label_UserID, id);
    SetCommonInfo();
    Show(btn_NickNameChange, IsMyData());
    Show(btn_PortraitChange, IsMyData());
}

// Takes the portrait from the local user table, not from totalUserProfile, whose stored portrait
// this method leaves as it is.
void UIUserInfoPopup::PhotoChange() {
    if (!IsMyData()) return;
    if (const qoTables* t = RPro::LT(); t && t->Userinfo) SetProtraitIcon(t->Userinfo->Portrait);
}

// Changes the label alone; the name inside totalUserProfile stays the same until a new profile is
// stored.
void UIUserInfoPopup::SetChangeNickName(const std::string& name) {
    SetNickName(name);
}

void UIUserInfoPopup::OnClick_NickNameChange() {
    UINicknameChangePopup::Open(totalUserProfile ? totalUserProfile->nickNameChangePrice : 0);
}

// The spell count and the lock button exclude each other: open content shows the count, closed
// content the button. SetAdvanceInfo calls this after writing the count, so a hidden label still
// holds current text.
void UIUserInfoPopup::SetSpellLock() {
    const bool open = ContentLocks::IsContentOpen(EUtil::UserContents::Profile_Spell);
    if (auto* l = label_TotalSkillCount.get()) l->gameObject()->SetActive(open);
    Show(btn_LockSpell, !open);
    if (GameObject* go = btn_LockSpell.get())
        if (auto* b = go->GetComponent<engine::ui::UIButton>()) {
            // This runs again on each refresh of the statistics, so the old handler is removed
            // first; otherwise one tap would show the lock message once for each refresh so far.
            b->onClick.clear();
            engine::ui::EventDelegate::Add(b->onClick,
                                           engine::ui::EventDelegate(this, &UIUserInfoPopup::OnClick_LockSpell));
        }
}

void UIUserInfoPopup::OnClick_LockSpell() {
    ContentLocks::ShowContentsLock(EUtil::UserContents::Profile_Spell);
}

void UIUserInfoPopup::OnClick_PortraitIconChange() {
    UIChangeCharPopup::SetActive(true);
}

// Gives the socket code its way into the popups. The hooks that read or refresh a popup test
// GetActive first, so a reply that arrives after closing has no effect. The two that open one use
// Inst and check it for null. The lambdas capture nothing and find the popup at call time, so they
// stay usable while popups come and go.
void UIUserInfoPopup::WireHooks() {
    auto& h = SocketRequestHooks::Get();
    h.userInfoProfile = [] { return UIUserInfoPopup::GetActive() ? UIUserInfoPopup::GetInst()->totalUserProfile : nullptr; };
    h.userInfoRecvChangeData = [] {
        if (UIUserInfoPopup::GetActive()) UIUserInfoPopup::GetInst()->RecvChangeData();
    };
    // Reports whether there was a popup to fill, which the hook for the other player's profile
    // does not do.
    h.openUserInfo = [](Profile profile, Mode mode, bool portraitChange) {
        UIUserInfoPopup* p = UIUserInfoPopup::Inst();
        if (!p) return false;
        p->Initialize(std::move(profile), mode, portraitChange);
        return true;
    };
    h.userInfoPhotoChange = [] {
        if (UIUserInfoPopup::GetActive()) UIUserInfoPopup::GetInst()->PhotoChange();
    };
    h.userInfoSetNickName = [](const std::string& name) {
        if (UIUserInfoPopup::GetActive()) UIUserInfoPopup::GetInst()->SetChangeNickName(name);
    };
    h.userInfoShowProfile = [] {
        return UIUserInfoShowPopup::GetActive() ? UIUserInfoShowPopup::GetInst()->totalUserProfile : nullptr;
    };
    h.userInfoShowRecvChangeData = [] {
        if (UIUserInfoShowPopup::GetActive()) UIUserInfoShowPopup::GetInst()->RecvChangeData();
    };
    h.openUserInfoShow = [](Profile profile, Mode mode) {
        if (UIUserInfoShowPopup* p = UIUserInfoShowPopup::Inst()) p->Initialize(std::move(profile), mode);
    };
}

void UIUserInfoShowPopup::Initialize(Profile profile, Mode mode) {
    // Chosen at each opening, because the same popup can be opened with or without the chat: 760
    // while the chat is active, 620 otherwise. A depth left over from the last opening could put
    // it on the wrong side.
    if (auto* panel = gameObject()->GetComponent<engine::ui::UIPanel>())
        panel->set_depth(UIChat_Popup::GetActive() ? kOverChatDepth : kProfileDepth);
    SetText(label_CurrentToggleText, qoLocalization::Get("Txt_LastStage"));
    totalUserProfile = std::move(profile);
    SetUserInfo();
    InitToggle(mode);
}

// Empties the ID label, so another player's profile shows no number there.
void UIUserInfoShowPopup::SetUserInfo() {
    SetText(label_UserID, "");
    SetCommonInfo();
}

// With the chat already active, the private chat is requested at once. Otherwise this click asks
// for the block list and ends; the private chat request is then left to a later call of
// OnAfter_PrivateMessage.
void UIUserInfoShowPopup::OnClick_PrivateMessage() {
    if (UIChat_Popup::GetActive()) return OnAfter_PrivateMessage();
    if (SocketManager* socket = LobbyNavigation::Socket()) ChatRequests::SendChatBlockList(*socket);
}

// Checks the profile again because it can be called by name long after the click, and the user id
// for the request is read at this moment.
void UIUserInfoShowPopup::OnAfter_PrivateMessage() {
    if (!totalUserProfile || !totalUserProfile->user) return;
    if (SocketManager* socket = LobbyNavigation::Socket())
        ChatRequests::SendPrivateChatInfo(*socket, totalUserProfile->user->userId);
}
