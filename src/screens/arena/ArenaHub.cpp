/*
 * Builds and runs the PvP screens: the hub with its arena tiles, the three-panel arena selector,
 * and the notices for a tier change, a season end and a season start. The Build functions put each
 * screen's objects together and fill its fields; the Initialize methods later add the player's
 * data. Tiles and panels check the content locks and then hand over to FormationEntry. Notices
 * wait in a queue in CFunc::Login and play one at a time: UserArenaConfirmPopupOpen opens the
 * front one, and its destruction leads back there, by way of a reward list if something was
 * granted. The notices also read the season type stored beside that queue.
 */
#include "screens/arena/ArenaHub.h"
#include "screens/arena/ArenaOpeners.h"

#include <charconv>
#include <string>
#include <system_error>

#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "core/CFunc_LoginState.h"
#include "data/qoLocalization.h"
#include "ui/framework/UILayout.h"
#include "flow/Managers.h"
#include "data/ArenaDataBase.h"
#include "diagnostics/Debug.h"
#include "diagnostics/ShellSeams.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIWidget.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "screens/arena/UIArena_High.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/adventure/UIOutside.h"
#include "screens/events/EventPanels.h"
#include "screens/formation/FormationEntry.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "presentation/SmallBehaviours.h"
#include "ui/widgets/ContentLocks.h"
#include "state/ArenaRecords.h"
#include "state/ItemInfo.h"
#include "state/NotifyManager.h"
#include "state/OtherUsers.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/qoTables.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/widgets/Anim_UV.h"
#include "ui/widgets/UIRandom.h"
#include "ui/widgets/UnitModels.h"

using AdventureUi::SetText;
using AdventureUi::Show;
using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using UC = EUtil::UserContents;
using BSM = EUtil::BattleSlotMode;

namespace {

// The flag set here is live state, not only looks: UIListItem_OutDoor_PVP::IsLocked reads the
// active flag of obj_Lock, so a tile built with its lock off counts as unlocked until its
// Initialize runs.
ArenaGo HubObj(GameObject* parent, const char* name, bool on = true) {
    GameObject* g = Build::Child(parent, name);
    g->SetActive(on);
    return ArenaGo(g);
}
// Labels start empty and get their text later through SetText or set_text.
ArenaLabel HubText(GameObject* parent, const char* name, Vector3 at, int32_t size = 18) {
    return ArenaLabel(Build::At(Build::Label(parent, name, "", size), at));
}

void ComingSoon() {
    UINotice_Popup::SetActive(true, "");
}

// The hub's rows, in template order: the five arenas and one event row (always hidden), each
// with the badge mark its red dot stands for.
struct HubRow {
    UC contents;
    // Copied to the tile, where entering an unlocked event row brings the coming-soon notice
    // instead of an arena.
    bool isEvent;
    const char* title;
    // None keeps the row out of the list that BindReddots makes for the badge model.
    Notify::NotiPosition mark;
};
using NP = Notify::NotiPosition;
// The order here is the order of the tiles from left to right. A new arena also needs its case in
// ArenaHub::GoArena, or entering it ends in the coming-soon notice.
constexpr HubRow kHubRows[] = {
    {UC::Colloseum, false, "Txt_Info_Colloseum_Title", NP::OutSide_Colloseum},
    {UC::AdvancedArena, false, "Txt_Info_Arena_Title", NP::OutSide_HighArena},
    {UC::FairArena, false, "Txt_Fairarena", NP::OutSide_FairArena},
    {UC::MayhemArena, false, "Txt_Mayhem_Arena", NP::None},
    {UC::RelationArena, false, "Txt_Relation_Arena", NP::None},
    {UC::NoContents, true, "Txt_Common_Coming_Soon", NP::None},
};
// The keys are looked up each time a line is shown, and their number sets the range of the random
// pick in SetBalloonMessage.
constexpr const char* kBalloonKeys[] = {"Txt_Arena_Balloon_1", "Txt_Arena_Balloon_2", "Txt_Arena_Balloon_3"};

void BuildOutDoorPvp(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 60);
    auto* hub = root.AddComponent<UIOutDoor_PVP>();
    // The hub covers the lobby from its first frame (its start says so again).
    hub->IsFullScreenPopup = true;
    GameObject* sv = Build::Child(root, "sv");
    int i = 0;
    for (const HubRow& r : kHubRows) {
        GameObject* go = Build::Child(sv, std::string("Row_") + base::EnumToString(r.contents) + (r.isEvent ? "_Event" : ""));
        // Tiles stand 200 apart: i = 0 gives -500 and i = 5 gives 500, so six rows are centred on
        // the parent, with gaps of 30 between cards 170 wide. Another row would need a new start
        // value to stay centred.
        go->transform()->set_localPosition(Vector3(static_cast<float>(-500 + 200 * i++), 0, 0));
        auto* row = go->AddComponent<UIListItem_OutDoor_PVP>();
        row->contents = r.contents;
        row->isEvent = r.isEvent;
        // The tile's card, the whole of it the enter button; its face reads the arena's name (the
        // content's code name is no text for a player).
        Build::Sprite(go, "BG", "listitem_bg", 170, 200, 2);
        Build::Button(go, "btn_Enter", "", row, &UIListItem_OutDoor_PVP::OnClick_Enter, 170, 200, 3);
        row->label_ContentsTarget = HubText(go, "label_ContentsTarget", {0, 0, 0}, 22);
        row->label_ContentsTarget->set_depth(5);  // over the button's face
        SetText(row->label_ContentsTarget.get(), qoLocalization::Get(r.title));
        row->obj_Lock = HubObj(go, "obj_Lock", false);
        // The text is a child of the lock object, so showing or hiding the lock takes it along.
        row->label_Lock = HubText(row->obj_Lock.get(), "label_Lock", {0, -40, 0});
        row->tr_TutoPos = HubObj(go, "tr_TutoPos");
        row->Reddot.NotiPosition = r.mark;
        row->Reddot.Reddot = ArenaGo(Build::At(Build::Sprite(go, "Reddot", "Icon_Reddot", 24, 24, 5), {-75, 90, 0})->gameObject());
        row->Reddot.Reddot->SetActive(false);
        // Under the card: the arena's hot time while one runs.
        GameObject* hot = HubObj(go, "HotTime", false).get();
        hot->transform()->set_localPosition({0, -125, 0});
        row->hotTime = hot->AddComponent<HotTimeComponent>();
        row->hotTime->label_Reward = HubText(hot, "label_Reward", {0, 8, 0}, 12);
        row->hotTime->label_Time = HubText(hot, "label_Time", {0, -8, 0}, 12);
        // Depth 4 lifts this button over the enter button at 3, because the two overlap: the card
        // reaches 85 across and 100 up from its centre, while this one spans 50 to 90 across and
        // 70 to 110 up.
        Build::At(Build::Button(go, "btn_Info", "?", row, &UIListItem_OutDoor_PVP::OnClick_Info, 40, 40, 4),
                  {70, 90, 0});
        // Items is what the hub later walks to show rows, find a tile by content and collect the
        // badges.
        hub->Items.push_back(engine::Ref<UIListItem_OutDoor_PVP>(row));
    }
    hub->obj_Char = HubObj(&root, "obj_Char");
    GameObject* charButton =
        Build::At(Build::Button(hub->obj_Char.get(), "btn_Char", "", hub, &UIOutDoor_PVP::OnClick_Char, 120, 120, 2),
                  {-480, -220, 0})
            ->gameObject();
    // The hub's guide, drawn as her portrait where she stands.
    auto* face = Build::Texture(charButton, "tex_Char", 120, 120, 3);
    face->mainTexture = UI::LoadTexture("icon", "Icon_Char_1001_L");
    hub->label_balloonMessage = HubText(&root, "label_balloonMessage", {-300, -220, 0});
    for (const char* k : kBalloonKeys) hub->balloonMessage.emplace_back(k);
    Build::At(Build::Button(root, "btn_Exit", "X", hub, &UIOutDoor_PVP::OnClick_Exit, 50, 50, 3), {610, 325, 0});
    // Comes after the loop because it reads Items and the mark set on each tile; run earlier it
    // would find no rows.
    hub->BindReddots();
}

// Builds one panel of the selector and stores it in out, a field of the owner, from which
// Initialize and the click handlers later reach the panel and its lock state. A press on the panel
// calls fn on the owner.
void BuildPanel(GameObject* parent, const char* name, Vector3 at, const char* title,
                engine::Ref<ArenaDungeonComponent>& out, UIArena* owner, void (UIArena::*fn)()) {
    GameObject* go = Build::Child(parent, name);
    go->transform()->set_localPosition(at);
    auto* c = go->AddComponent<ArenaDungeonComponent>();
    c->tex_Bg = engine::Ref<engine::ui::UITexture>(Build::Texture(go, "tex_Bg", 300, 400, 1));
    // The whole panel is the button: its title is the panel's own label, its face a window.
    auto* button = Build::Button(go, "btn", "", owner, fn, 300, 400, 0);
    if (auto* face = button->GetComponent<engine::ui::UISprite>()) face->set_spriteName("popup_window");
    c->obj_FxActive = HubObj(go, "obj_FxActive", false);
    c->obj_Lock = HubObj(go, "obj_Lock", false);
    c->label_LockLevel = HubText(c->obj_Lock.get(), "label_LockLevel", {0, -60, 0});
    c->label_Title = HubText(go, "label_Title", {0, 160, 0}, 22);
    SetText(c->label_Title.get(), qoLocalization::Get(title));
    out = engine::Ref<ArenaDungeonComponent>(c);
}

void BuildArena(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 60);
    auto* a = root.AddComponent<UIArena>();
    BuildPanel(&root, "com_RealTime", {-380, 0, 0}, "Txt_Info_Arena_Title", a->com_RealTime, a, &UIArena::OnClick_RealTime);
    BuildPanel(&root, "com_Async", {0, 0, 0}, "Txt_Info_Colloseum_Title", a->com_Async, a, &UIArena::OnClick_Async);
    // UIArena::Initialize leaves this third panel out, so it keeps the look it is built with: lock
    // and effect off, title in its first colour. Its click only brings the coming-soon notice.
    BuildPanel(&root, "com_Hard", {380, 0, 0}, "Txt_Common_Coming_Soon", a->com_Hard, a, &UIArena::OnClick_Hard);
    Build::At(Build::Button(root, "btn_Exit", "X", a, &UIArena::OnClick_Exit, 50, 50, 3), {610, 325, 0});
}

ArenaGo NoticeObj(GameObject* parent, const char* name, Vector3 at, bool on) {
    GameObject* g = Build::Child(parent, name);
    g->transform()->set_localPosition(at);
    g->SetActive(on);
    return ArenaGo(g);
}
engine::Ref<engine::ui::UITexture> NoticeIcon(GameObject* parent, const char* name, Vector3 at) {
    return engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(parent, name, 120, 120, 4), at));
}
engine::Ref<engine::ui::UISprite> RewardIcon(GameObject* parent, const char* name, Vector3 at) {
    return engine::Ref<engine::ui::UISprite>(Build::At(Build::Sprite(parent, name, "", 64, 64, 4), at));
}
// A notice covers the arena below it and takes every touch until it closes.
void NoticeBackdrop(GameObject& root) {
    // The blocker is far larger than the 900 by 560 frame, so touches beside the frame are caught
    // too. The negative depths keep both sprites under the notice's own icons and button.
    Build::Collider(Build::Sprite(root, "BG_Block", "blank", 4000, 4000, -2));
    Build::Sprite(root, "BG", "popup_bg", 900, 560, -1);
}
// A timed activator of the promotion or demotion effect; off until the popup picks one.
void EffectActivator(GameObject* direction, const char* name, const ArenaGo& target) {
    GameObject* g = Build::Child(direction, name);
    auto* a = g->AddComponent<ActiveTime>();
    a->activeTime = 0.3f;
    // This reference also serves as the key: UITierChangePopup::Initialize compares it with
    // vfx_Success and vfx_Failed to tell the two activators apart.
    a->activeObject = target;
    a->isActiveOff = false;
    // Stays disabled until Initialize has compared the tiers, so that neither effect is started
    // before the outcome is known.
    a->set_enabled(false);
}

void BuildTierChange(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 80);
    auto* p = root.AddComponent<UITierChangePopup>();
    NoticeBackdrop(root);
    p->tex_PrevTierIcon = NoticeIcon(&root, "tex_PrevTierIcon", {-200, 90, 0});
    p->label_Before = HubText(&root, "label_Before", {-200, 10, 0}, 22);
    p->tex_AfterTierIcon = NoticeIcon(&root, "tex_AfterTierIcon", {200, 90, 0});
    p->label_After = HubText(&root, "label_After", {200, 10, 0}, 22);
    // Both outcomes share one place and start hidden. The reward icon and its number sit under the
    // success object, so a demotion does not show them.
    p->vfx_Success = NoticeObj(&root, "vfx_Success", {0, -50, 0}, false);
    p->label_SuccessTier = HubText(p->vfx_Success.get(), "label_SuccessTier", {0, 0, 0}, 22);
    p->spr_SuccessRewardIcon = RewardIcon(p->vfx_Success.get(), "spr_SuccessRewardIcon", {-40, -60, 0});
    p->label_SuccessRewardNum = HubText(p->vfx_Success.get(), "label_SuccessRewardNum", {40, -60, 0});
    p->vfx_Failed = NoticeObj(&root, "vfx_Failed", {0, -50, 0}, false);
    p->label_FailTier = HubText(p->vfx_Failed.get(), "label_FailTier", {0, 0, 0}, 22);
    p->direction = NoticeObj(&root, "direction", {0, 0, 0}, true);
    // The activators copy the references to the two effects, so both effects must be built before
    // this point.
    EffectActivator(p->direction.get(), "Active_Success", p->vfx_Success);
    EffectActivator(p->direction.get(), "Active_Failed", p->vfx_Failed);
    Build::At(Build::Button(root, "btn_Exit", "OK", p, &UITierChangePopup::OnClick_Exit, 160, 50, 3), {0, -200, 0});
}

void BuildSeasonEnd(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 80);
    auto* p = root.AddComponent<UISeasonEndPopup>();
    NoticeBackdrop(root);
    p->tex_TierIcon = NoticeIcon(&root, "tex_TierIcon", {-200, 60, 0});
    p->label_TierNumber = HubText(&root, "label_TierNumber", {-200, -20, 0}, 22);
    p->label_Grade = HubText(&root, "label_Grade", {-200, -60, 0});
    p->label_Point = HubText(&root, "label_Point", {150, 80, 0});
    p->label_Ranking = HubText(&root, "label_Ranking", {150, 30, 0});
    // What the popup tells, and what each figure is.
    HubText(&root, "label_Title", {0, 200, 0}, 24)->set_text(qoLocalization::Get("Txt_Arena_Caption_SeasonEnd"));
    // The heights repeat those of label_Point (80) and label_Ranking (30); if a figure is moved,
    // its caption has to move with it.
    for (const auto& [key, y] : {std::pair{"Txt_Arena_Caption_Points", 80.0f}, std::pair{"Txt_Ranking", 30.0f}}) {
        auto* c = Build::Label(&root, std::string("Caption_") + key, qoLocalization::Get(key), 16);
        c->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
        // Pinned by its right edge at x = 100, so a longer translation grows to the left, away
        // from the figure placed at 150.
        UILayout::Anchor(c, engine::ui::Pivot::Right, {100, y}, {}, {0, 0});
    }
    p->spr_RewardIcon = RewardIcon(&root, "spr_RewardIcon", {80, -60, 0});
    // The amount hangs under its icon, as does the second one, so Initialize only has to switch
    // the icon off to hide an unused reward completely.
    p->label_RewardNum = HubText(p->spr_RewardIcon->gameObject(), "label_RewardNum", {0, -50, 0});
    p->spr_RewardIcon2 = RewardIcon(&root, "spr_RewardIcon2", {220, -60, 0});
    p->label_RewardNum2 = HubText(p->spr_RewardIcon2->gameObject(), "label_RewardNum2", {0, -50, 0});
    Build::At(Build::Button(root, "btn_Exit", "OK", p, &UISeasonEndPopup::OnClick_Exit, 160, 50, 3), {0, -200, 0});
}

void BuildSeasonStart(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 80);
    auto* p = root.AddComponent<UISeasonStartPopup>();
    NoticeBackdrop(root);
    p->label_seasonTitle = HubText(&root, "label_seasonTitle", {0, 120, 0}, 24);
    p->label_seasonDesc = HubText(&root, "label_seasonDesc", {0, 50, 0});
    p->label_prevPoint = HubText(&root, "label_prevPoint", {-150, -30, 0}, 22);
    HubText(&root, "label_Arrow", {0, -30, 0}, 22)->set_text(">>");
    p->label_nextPoint = HubText(&root, "label_nextPoint", {150, -30, 0}, 22);
    // The points the last season left, and those the new one starts with, under their captions.
    for (const auto& [key, x] : {std::pair{"Lab_Rank_Last_Season", -150.0f}, std::pair{"Txt_Season_Start", 150.0f}}) {
        // Each caption shares the x of its figure and stands 35 above it, at 5 against -30.
        auto* c = Build::At(Build::Label(&root, std::string("Caption_") + key, qoLocalization::Get(key), 16), {x, 5, 0});
        c->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
    }
    Build::At(Build::Button(root, "btn_Exit", "OK", p, &UISeasonStartPopup::OnClick_Exit, 160, 50, 3), {0, -150, 0});
}

// One reward on an icon: its sprite, and the amount granted (free and paid).
void ShowReward(engine::ui::UISprite* icon, engine::ui::UILabel* num, const qoDB::InGameReward& r) {
    // The sum is made in 64 bits: 2,000,000,000 free and 500,000,000 paid give 2,500,000,000,
    // which a 32-bit integer cannot hold.
    const int64_t amount = static_cast<int64_t>(r.FreeAmount) + r.PaidAmount;
    if (icon) {
        icon->gameObject()->SetActive(true);
        icon->set_spriteName(UnitFormulas::GetItemSprite(r.ItemType, r.ItemId));
    }
    // The tier change popup passes no label here and writes its own number afterwards.
    SetText(num, AdventureUi::Format("{0}", amount));
}

bool HasRewards(const std::optional<qoDB::RewardList>& rewards) {
    // A missing list and an empty one both mean that nothing was granted. A list that passes may
    // still hold null entries, which the popups check one by one.
    return rewards && !rewards->empty();
}

// A closing tier change or season end shows what it granted in the reward list, and the next
// notice follows when that closes; with nothing granted the next follows at once.
void ContinueAfterRewards(const std::optional<qoDB::RewardList>& rewards) {
    if (!HasRewards(rewards)) return ArenaHub::UserArenaConfirmPopupOpen();
    // Called from the notices' OnDestroyAfter, so the list is handed over while the closing popup
    // still owns it.
    UIStoreResultPopup::SetActive(true, *rewards, nullptr);
    // The instance is fetched after SetActive, since the close handler has to go on the popup just
    // opened. If there is none, the next notice is opened directly, otherwise the queue would stop
    // here with entries still waiting.
    if (UIStoreResultPopup* p = UIStoreResultPopup::GetInst())
        p->onClose = [] { ArenaHub::UserArenaConfirmPopupOpen(); };
    else
        ArenaHub::UserArenaConfirmPopupOpen();
}

void ShowTierIcon(engine::ui::UITexture* tex, const std::optional<ArenaNoticeTier>& row) {
    // With no row, no icon name or no loaded texture, the picture stays as it was.
    if (!tex || !row || row->TierIcon.empty()) return;
    if (auto t = UI::LoadTexture("icon", row->TierIcon)) tex->mainTexture = t;
}

std::string TierTitleText(const std::optional<ArenaNoticeTier>& row) {
    return qoLocalization::Get(row ? row->TierTitle : std::string());
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIOutDoor_PVP, BuildOutDoorPvp);
// The constant exists to run the registration while globals are initialised; the true it holds has
// no further use.
[[maybe_unused]] const bool kPvpHubBadges = [] {
    NotifyManager::RegisterScreen(Notify::ShowPosition::UIOutDoor_PVP, []() -> NotifyObjects* {
        // The hub is looked up on each call instead of being captured, so the badge model gets
        // null while the hub is not active and no pointer to an old one is kept here.
        UIOutDoor_PVP* h = UIOutDoor_PVP::GetActive() ? UIOutDoor_PVP::GetInst() : nullptr;
        return h ? &h->reddots : nullptr;
    });
    return true;
}();
TOV_UI_POPUP_TEMPLATE(UIArena, BuildArena);
TOV_UI_POPUP_TEMPLATE(UITierChangePopup, BuildTierChange);
TOV_UI_POPUP_TEMPLATE(UISeasonEndPopup, BuildSeasonEnd);
TOV_UI_POPUP_TEMPLATE(UISeasonStartPopup, BuildSeasonStart);

TOV_CONTENT_SCREEN("UIOutDoor_PVP", [] { return UIOutDoor_PVP::GetActive(); });
TOV_CONTENT_CALL("UIOutDoor_PVP.Close", [](const SocketJSONObject::Ptr&) {
    // A hub that is already closing is left alone, so a repeated call does not start a second
    // close.
    if (UIOutDoor_PVP* h = UIOutDoor_PVP::GetInst(); h && !h->IsClosing()) h->Close();
});
TOV_CONTENT_CALL("CFunc.UserArenaConfirmPopupOpen",
                 [](const SocketJSONObject::Ptr&) { ArenaHub::UserArenaConfirmPopupOpen(); });

// ---- the PvP hub ------------------------------------------------------------------------------------

void UIOutDoor_PVP::OnDestroyAfter() {
    UIPopupBase_::OnDestroyAfter();
    // The badge model keeps no mark of a hub that is gone.
    if (NotifyManager* notify = NotifyManager::Existing()) notify->Forget(reddots);
    // This list holds plain pointers to members of the tiles, so it is emptied before Items lets
    // go of them.
    reddots.Reddots.clear();
    Items.clear();
    CFunc::UnLoadBundle("lobby_uioutdoor_pvp");
}

// Rebuilds the badge list from Items and can be run again after the rows change. Rows without a
// mark are skipped: of the six built above, three are listed. The pointers aim into the tile
// components, not into the Items vector, so growth of that vector does not move them.
void UIOutDoor_PVP::BindReddots() {
    reddots.ShowPosition = Notify::ShowPosition::UIOutDoor_PVP;
    reddots.Reddots.clear();
    for (const auto& row : Items)
        if (row && row->Reddot.NotiPosition != Notify::NotiPosition::None) reddots.Reddots.push_back(&row->Reddot);
}

void UIOutDoor_PVP::Initialize(const qoDB::UserContentsInfo& info) {
    OutdoorHub::ShowRows(Items, info, [](const UIListItem_OutDoor_PVP& row) { return row.IsEvent(); });
    // Asked for once the rows have been set up, so the badges are refreshed for the tiles as they
    // now stand.
    NotifyManager::Current().Show(Notify::ShowPosition::UIOutDoor_PVP);
    // The guide is drawn in her own colours.
    if (GameObject* ch = obj_Char.get()) UnitModels::SetCharHaveColor(ch);
    SetBalloonMessage();
}

// The search does not stop at a match, so if two rows had the same content the later one would be
// returned. Null means no row has it.
UIListItem_OutDoor_PVP* UIOutDoor_PVP::GetUIListItem(UC contents) const {
    UIListItem_OutDoor_PVP* found = nullptr;
    for (const auto& row : Items)
        if (row && row->Contents() == contents) found = row.get();
    return found;
}

void UIOutDoor_PVP::SetBalloonMessage() {
    if (balloonMessage.empty()) return;
    const auto n = static_cast<float>(balloonMessage.size());
    // Cutting off the fraction turns the range into an index: with three lines, 0.4 gives 0 and
    // 2.9 gives 2.
    auto pick = static_cast<int32_t>(UIRandom::Range(0.0f, n));
    // Covers a draw of exactly the upper bound: with three lines, 3.0 would give index 3, one past
    // the end, and is brought back to 2.
    if (pick >= static_cast<int32_t>(balloonMessage.size())) pick = static_cast<int32_t>(balloonMessage.size()) - 1;
    balloonIndex = pick;
    SetText(label_balloonMessage.get(), qoLocalization::Get(balloonMessage[static_cast<size_t>(pick)]));
}

void UIOutDoor_PVP::OnClick_Char() {
    // The line changes even when there is no character object to animate.
    SetBalloonMessage();
    GameObject* ch = obj_Char.get();
    if (!ch) return;
    // The touch pose, then back to idle when it ends.
    engine::Ref<UIOutDoor_PVP> self = this;
    // The callback can outlive the hub, so it holds a Ref and looks the hub up again when it runs,
    // instead of keeping a plain this.
    AnimationUtil::ChangeChEmotion(
        ch, "Pose_Touch", "Pose_idle",
        [self](engine::TrackEntry* entry) {
            UIOutDoor_PVP* me = self.get();
            // The end of the idle animation is ignored; without this test each finished idle would
            // start the idle change again.
            if (!me || !entry || entry->animationName == "Pose_idle") return;
            if (GameObject* c = me->obj_Char.get()) AnimationUtil::ChangeChEmotion(c, "Pose_idle", "Pose_Touch", {}, true);
        },
        true);
}

void UIOutDoor_PVP::OnClick_Exit() {
    Close();
}

bool UIListItem_OutDoor_PVP::IsLocked() const {
    // The lock object is the only record of the state, so the answer holds only after Initialize
    // has set it. A tile without a lock object counts as open.
    return obj_Lock && obj_Lock->activeSelf();
}

void UIListItem_OutDoor_PVP::Initialize(const qoDB::UserContentsInfo&) {
    // A row without contents is treated as closed without asking ContentLocks. It also gets no
    // stage text below, as there is no stage that would open it.
    const bool open = contents != UC::NoContents && ContentLocks::IsContentOpen(contents);
    if (HotTimeComponent* hot = hotTime.get()) hot->SetHotTime(contents);
    Show(obj_Lock.get(), !open);
    if (!open && contents != UC::NoContents) SetText(label_Lock.get(), ContentLocks::GetContentsLockStage(contents));
}

void UIListItem_OutDoor_PVP::OnClick_Enter() {
    // The lock is tested first. Initialize locks a row without contents, so such a row ends in the
    // coming-soon notice here; the event test below matters only for an event row whose content is
    // open.
    if (IsLocked()) {
        if (contents == UC::NoContents) return ComingSoon();
        return ContentLocks::ShowContentsLock(contents);
    }
    if (isEvent) return ComingSoon();
    ArenaHub::GoArena(contents);
}

void UIListItem_OutDoor_PVP::OnClick_Info() {
    Debug::Log(std::string("OnClick_Info Contents :") + base::EnumToString(contents), DLogType::Log);
    // Information opens for locked arenas too; unlike entering, it does not look at the lock.
    UIOutsideInfoPopup::Open(contents);
}

// ---- the arena selector -------------------------------------------------------------------------------

void ArenaDungeonComponent::Initialize(bool locked) {
    isLock = locked;
    Show(obj_FxActive.get(), !locked);
    Show(obj_Lock.get(), locked);
    // The title's brightness, used for red, green and blue alike: 137 / 255 is about 0.54 when
    // locked, 224 / 255 about 0.88 when open.
    titleGrey = locked ? 137.0f / 255.0f : 224.0f / 255.0f;
    // The stand-in renderer has no grey shader: a locked panel's picture is tinted grey.
    if (tex_Bg) tex_Bg->set_color(locked ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color(1, 1, 1, 1));
    if (label_Title) label_Title->set_color(engine::Color{titleGrey, titleGrey, titleGrey, 1});
    // Names the colosseum's stage on either panel, because UIArena::Initialize takes the lock of
    // both from the colosseum.
    if (locked) SetText(label_LockLevel.get(), ContentLocks::GetContentsLockStage(UC::Colloseum));
}

void UIArena::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    // OpenArena and the arenaMode hook only call SetActive, so the panels receive their lock state
    // here.
    Initialize();
}

void UIArena::Initialize() {
    // Both panels open with the colosseum.
    const bool locked = !ContentLocks::IsContentOpen(UC::Colloseum);
    if (com_RealTime) com_RealTime->Initialize(locked);
    if (com_Async) com_Async->Initialize(locked);
}

void UIArena::OnClick_RealTime() {
    // Needs the isLock that Initialize stored; a missing panel counts as unlocked.
    if (com_RealTime && com_RealTime->isLock) return ContentLocks::ShowContentsLock(UC::Colloseum);
    // Goes straight to OnFormation with a fresh ExtraBattleInfo, while GoArena reaches the same
    // battle mode through OnCheckSlotDeck.
    FormationEntry::OnFormation(BSM::AdvanceArena, 0, std::make_shared<qoDB::ExtraBattleInfo>(), 0);
}

void UIArena::OnClick_Async() {
    if (com_Async && com_Async->isLock) return ContentLocks::ShowContentsLock(UC::Colloseum);
    // The same call GoArena makes for the colosseum tile, so both ways in should be changed
    // together.
    FormationEntry::OnCheckSlotDeck(BSM::Colloseum, 1);
}

void UIArena::OnClick_Hard() {
    ComingSoon();
}

void UIArena::OnClick_Exit() {
    Close();
}

// ---- season notices -----------------------------------------------------------------------------------

void UITierChangePopup::Initialize(const qoDB::UserArenaTierConfirm& d) {
    // Kept until the popup is destroyed, when OnDestroyAfter decides from it whether a reward list
    // comes before the next notice.
    rewards = d.rewards;
    // Tier ids are looked up per arena, so the season type must still be set when the popup is
    // filled; with None neither tier is found and both numbers are blank.
    const auto type = CFunc::Login.ArenaSeasonUIType;
    const auto prev = ArenaHub::NoticeTier(type, d.prevTier);
    const auto next = ArenaHub::NoticeTier(type, d.changeTier);
    ShowTierIcon(tex_PrevTierIcon.get(), prev);
    ShowTierIcon(tex_AfterTierIcon.get(), next);
    SetText(label_Before.get(), prev ? prev->NumberIcon : std::string());
    SetText(label_After.get(), next ? next->NumberIcon : std::string());
    // Tier ids grow with the tier.
    const bool promoted = d.prevTier < d.changeTier;
    if (GameObject* dir = direction.get()) {
        // Passing true takes in children that are inactive as well. An activator aimed at any
        // other object is left as it is.
        for (ActiveTime* a : dir->GetComponentsInChildren<ActiveTime>(true)) {
            if (a->activeObject == vfx_Success) a->set_enabled(promoted);
            else if (a->activeObject == vfx_Failed) a->set_enabled(!promoted);
        }
    }
    if (promoted) {
        SetText(label_SuccessTier.get(), AdventureUi::Format(qoLocalization::Get("Txt_Arena_Tier_Increase"), TierTitleText(next)));
        const bool any = HasRewards(rewards);
        if (any) {
            int64_t free = 0;
            for (const auto& r : *rewards)
                if (r) free += r->FreeAmount;
            if (const auto& first = rewards->front()) ShowReward(spr_SuccessRewardIcon.get(), nullptr, *first);
            SetText(label_SuccessRewardNum.get(), AdventureUi::Format("{0}", free));
        }
        // The success object is shown with or without a reward, so the icon and the number need
        // hiding by themselves when nothing was granted.
        Show(spr_SuccessRewardIcon ? spr_SuccessRewardIcon->gameObject() : nullptr, any);
        Show(label_SuccessRewardNum ? label_SuccessRewardNum->gameObject() : nullptr, any);
    } else {
        SetText(label_FailTier.get(), AdventureUi::Format(qoLocalization::Get("Txt_Arena_Tier_Decrease"), TierTitleText(next)));
    }
}

void UITierChangePopup::OnDestroyAfter() {
    // The base teardown runs before the queue goes on, because UserArenaConfirmPopupOpen opens
    // nothing while a tier change popup still counts as active.
    UIPopupBase::OnDestroyAfter();
    ContinueAfterRewards(rewards);
}

void UISeasonEndPopup::Initialize(const qoDB::UserArenaSeasonConfirm& d) {
    rewards = d.rewards;
    const auto type = CFunc::Login.ArenaSeasonUIType;
    const auto row = ArenaHub::NoticeTier(type, d.prevTier);
    ShowTierIcon(tex_TierIcon.get(), row);
    SetText(label_TierNumber.get(), row ? row->NumberIcon : std::string());
    // Only the colosseum names its tier here; the other arenas show their number alone.
    if (type == EUtil::ArenaSesaonUIType::Colosseum) SetText(label_Grade.get(), TierTitleText(row));
    SetText(label_Point.get(), std::to_string(d.prevPoint));
    SetText(label_Ranking.get(), std::to_string(d.ranking));
    const size_t count = rewards ? rewards->size() : 0;
    // There are two icons, so a longer list is not shown on them; it still appears in full in the
    // reward list when the popup closes.
    if (count > 2) return;  // the template's own look stays
    engine::ui::UISprite* icons[] = {spr_RewardIcon.get(), spr_RewardIcon2.get()};
    engine::ui::UILabel* nums[] = {label_RewardNum.get(), label_RewardNum2.get()};
    for (size_t i = 0; i < 2; ++i) {
        // A missing entry and a null one are treated alike. With one reward, i = 0 fills the first
        // icon and i = 1 gives null, which hides the second.
        const auto* r = i < count ? (*rewards)[i].get() : nullptr;
        if (r) ShowReward(icons[i], nums[i], *r);
        else if (icons[i]) icons[i]->gameObject()->SetActive(false);
    }
}

void UISeasonEndPopup::OnDestroyAfter() {
    UIPopupBase::OnDestroyAfter();
    ContinueAfterRewards(rewards);
}

void UISeasonStartPopup::Initialize(const qoDB::UserArenaSeasonConfirm& d) {
    SetText(label_seasonTitle.get(), AdventureUi::Format(qoLocalization::Get("Txt_Rank_Season"), d.season));
    // Only the colosseum has its own wording; the other season types share the arena text.
    const bool colosseum = CFunc::Login.ArenaSeasonUIType == EUtil::ArenaSesaonUIType::Colosseum;
    SetText(label_seasonDesc.get(), qoLocalization::Get(colosseum ? "Txt_Colosseum_Point_Reset" : "Txt_Arena_Point_Reset"));
    SetText(label_prevPoint.get(), CFunc::T(d.prevPoint, true));
    SetText(label_nextPoint.get(), CFunc::T(d.changePoint, true));
}

void UISeasonStartPopup::OnDestroyAfter() {
    UIPopupBase::OnDestroyAfter();
    // A season start keeps no rewards, so the next notice follows directly.
    ArenaHub::UserArenaConfirmPopupOpen();
}

namespace ArenaHub {

void WireReplies() {
    // Must run before anything calls these hooks. The flag passed to arenaMode is ignored: the
    // selector opens either way.
    PopupManager::neighbours().arenaMode = [](bool) { UIArena::SetActive(true); };
    // The development console's look at another player's premium arena records.
    ShellSeams::Hooks& shell = ShellSeams::hooks();
    shell.isPremiumArenaOpen = [] { return UIArena_High::GetActive(); };
    shell.requestCustomReplay = [](const std::string& userId, int32_t page) {
        int64_t id = 0;
        const char* end = userId.data() + userId.size();
        const auto [at, ec] = std::from_chars(userId.data(), end, id);
        // The whole text has to be a number: "12a" parses as 12 but stops before the end, and
        // empty or too large input sets an error code, so all three are refused.
        if (ec != std::errc{} || at != end) {
            Debug::LogWarning("CustomReplay: \"" + userId + "\" is not a user id; nothing is asked");
            return;
        }
        // Without a Managers instance or a socket the request is dropped silently.
        SocketManager* socket = Managers::IsInstance() ? Managers::I()->SocketMgr() : nullptr;
        if (socket) BattleContent::SendPremiumArenaRecord_Custom(*socket, id, page);
    };
}

void UserArenaConfirmClear() {
    CFunc::Login.ArenaSeasonPopupList.clear();
    // Reset together with the queue, so that a later notice cannot be read against the arena of an
    // earlier season.
    CFunc::Login.ArenaSeasonUIType = EUtil::ArenaSesaonUIType::None;
}

void UserArenaConfirmPopupOpen() {
    auto& queue = CFunc::Login.ArenaSeasonPopupList;
    // The end of the chain. With two notices, the first call opens A, closing A opens B, and
    // closing B finds the queue empty and clears the type, so the last notice could still read it.
    if (queue.empty()) return UserArenaConfirmClear();
    // One notice at a time: a notice still open plays the next when it closes.
    if (UITierChangePopup::GetActive() || UISeasonEndPopup::GetActive() || UISeasonStartPopup::GetActive()) return;
    // The pointer is copied before the erase, which keeps the record alive while the popup is
    // filled from it.
    const auto next = queue.front();
    // Taken out before the popup opens, so the call made when it closes finds the following entry
    // and not this one again.
    queue.erase(queue.begin());
    // Each repeated call has removed one entry, so a run of null entries ends at the latest when
    // the queue is empty.
    if (!next) return UserArenaConfirmPopupOpen();
    switch (next->uiType) {
        case EUtil::ArenaSesonType::Tier:
            // The kind alone is not enough: the record must really be of the matching type, or the
            // switch is left and the next entry is tried.
            if (auto* tier = dynamic_cast<qoDB::UserArenaTierConfirm*>(next.get())) {
                UITierChangePopup::SetActive(true);
                // The popup has to be active before it can be filled, as its instance is fetched
                // only after SetActive.
                if (auto* p = UITierChangePopup::GetInst()) p->Initialize(*tier);
                return;
            }
            break;
        case EUtil::ArenaSesonType::End:
            if (auto* season = dynamic_cast<qoDB::UserArenaSeasonConfirm*>(next.get())) {
                UISeasonEndPopup::SetActive(true);
                if (auto* p = UISeasonEndPopup::GetInst()) p->Initialize(*season);
                return;
            }
            break;
        case EUtil::ArenaSesonType::Start:
            if (auto* season = dynamic_cast<qoDB::UserArenaSeasonConfirm*>(next.get())) {
                UISeasonStartPopup::SetActive(true);
                if (auto* p = UISeasonStartPopup::GetInst()) p->Initialize(*season);
                return;
            }
            break;
    }
    // An entry whose kind and record disagree is skipped.
    UserArenaConfirmPopupOpen();
}

std::optional<ArenaNoticeTier> NoticeTier(EUtil::ArenaSesaonUIType type, int32_t tierId) {
    // Before the arena tables are loaded the answer is empty, and the popups then leave the icon
    // alone and the number blank.
    if (!ArenaDataBase::HasInstance()) return std::nullopt;
    const ArenaDataBase& db = ArenaDataBase::I();
    // Generic because each table has its own row type; they need only share the three field names
    // read here. A missing row gives an empty result.
    auto look = [](const auto& row) -> std::optional<ArenaNoticeTier> {
        if (!row) return std::nullopt;
        return ArenaNoticeTier{row->TierIcon, row->NumberIcon, row->TierTitle};
    };
    using T = EUtil::ArenaSesaonUIType;
    switch (type) {
        case T::Colosseum: return look(db.GetColosseumTierData(tierId));
        case T::FairArena: return look(db.GetArenaPvpFair(tierId));
        case T::HighArena: return look(db.GetArena(tierId));
        case T::MayHemArena: return look(db.GetMayhemTierData(tierId));
        // Reached by None, among others, which is the value UserArenaConfirmClear leaves behind.
        default: return std::nullopt;
    }
}

// Does not check locks itself; OnClick_Enter does that before calling, and any other caller has to
// do the same.
void GoArena(UC contents) {
    switch (contents) {
        case UC::Colloseum:
            return FormationEntry::OnCheckSlotDeck(BSM::Colloseum, 1);
        case UC::AdvancedArena:
            return FormationEntry::OnCheckSlotDeck(BSM::AdvanceArena, 0);
        case UC::FairArena:
            return FormationEntry::OnCheckSlotDeck(BSM::FairArena, 0);
        case UC::MayhemArena:
            return FormationEntry::OnCheckSlotDeck(BSM::MayhemArena, 0);
        case UC::RelationArena:
            return FormationEntry::OnCheckSlotDeck(BSM::RelationArena, 0);
        // A content without an arena, such as NoContents, gets the notice instead of a formation
        // screen.
        default:
            return ComingSoon();
    }
}

}  // namespace ArenaHub

void OpenArena() { UIArena::SetActive(true); }

void OpenOutdoorPvp(std::shared_ptr<qoDB::UserContentsInfo> info) {
    UIOutDoor_PVP::InitUI(info);
}

void PressOutdoorPvpRow(EUtil::UserContents content) {
    // Goes through the tile's own click handler, so locks and notices apply as they do for a
    // touch. Without a hub or a matching row nothing happens.
    if (UIOutDoor_PVP* h = UIOutDoor_PVP::GetInst())
        if (UIListItem_OutDoor_PVP* row = h->GetUIListItem(content)) row->OnClick_Enter();
}

void SetOutdoorPvpBeforeContents(EUtil::UserContents content) {
    // The content is kept only by an existing hub; without one the call has no effect, so the hub
    // must be opened first.
    if (UIOutDoor_PVP* h = UIOutDoor_PVP::GetInst()) h->SetBeforeContents(content);
}
