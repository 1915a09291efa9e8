#include "screens/arena/ArenaHub.h"

#include <charconv>
#include <string>
#include <system_error>

#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "core/CFunc_LoginState.h"
#include "data/qoLocalization.h"
#include "core/Managers.h"
#include "diagnostics/Debug.h"
#include "diagnostics/ShellCommand.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "screens/arena/UIArena_High.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/adventure/UIOutside.h"
#include "screens/formation/FormationEntry.h"
#include "screens/lobby/ContentLocks.h"
#include "state/ArenaRecords.h"
#include "state/ItemInfo.h"
#include "state/NotifyManager.h"
#include "state/OtherUsers.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/widgets/UIRandom.h"

using AdventureUi::SetText;
using AdventureUi::Show;
using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using UC = EUtil::UserContents;
using BSM = EUtil::BattleSlotMode;

namespace {

ArenaGo HubObj(GameObject* parent, const char* name, bool on = true) {
    GameObject* g = Build::Child(parent, name);
    g->SetActive(on);
    return ArenaGo(g);
}
ArenaLabel HubText(GameObject* parent, const char* name, Vector3 at, int32_t size = 18) {
    return ArenaLabel(Build::At(Build::Label(parent, name, "", size), at));
}

void ComingSoon() {
    UINotice_Popup::SetActive(true, "");
}

// The hub's rows, in template order: the five arenas and one event row (always hidden).
struct HubRow {
    UC contents;
    bool isEvent;
    const char* title;
};
constexpr HubRow kHubRows[] = {
    {UC::Colloseum, false, "Txt_Info_Colloseum_Title"}, {UC::AdvancedArena, false, "Txt_Info_Arena_Title"},
    {UC::FairArena, false, "Txt_Fairarena"},            {UC::MayhemArena, false, "Txt_Mayhem_Arena"},
    {UC::RelationArena, false, "Txt_Relation_Arena"},   {UC::NoContents, true, "Txt_Common_Coming_Soon"},
};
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
        go->transform()->set_localPosition(Vector3(static_cast<float>(-500 + 200 * i++), 0, 0));
        auto* row = go->AddComponent<UIListItem_OutDoor_PVP>();
        row->contents = r.contents;
        row->isEvent = r.isEvent;
        Build::Button(go, "btn_Enter", base::EnumToString(r.contents), row, &UIListItem_OutDoor_PVP::OnClick_Enter,
                      170, 200, 3);
        row->label_ContentsTarget = HubText(go, "label_ContentsTarget", {0, 120, 0});
        SetText(row->label_ContentsTarget.get(), qoLocalization::Get(r.title));
        row->obj_Lock = HubObj(go, "obj_Lock", false);
        row->label_Lock = HubText(row->obj_Lock.get(), "label_Lock", {0, -40, 0});
        row->tr_TutoPos = HubObj(go, "tr_TutoPos");
        Build::At(Build::Button(go, "btn_Info", "?", row, &UIListItem_OutDoor_PVP::OnClick_Info, 40, 40, 4),
                  {70, 90, 0});
        hub->Items.push_back(engine::Ref<UIListItem_OutDoor_PVP>(row));
    }
    hub->obj_Char = HubObj(&root, "obj_Char");
    Build::At(Build::Button(hub->obj_Char.get(), "btn_Char", "", hub, &UIOutDoor_PVP::OnClick_Char, 120, 120, 2),
              {-480, -220, 0});
    hub->label_balloonMessage = HubText(&root, "label_balloonMessage", {-300, -220, 0});
    for (const char* k : kBalloonKeys) hub->balloonMessage.emplace_back(k);
    Build::At(Build::Button(root, "btn_Exit", "X", hub, &UIOutDoor_PVP::OnClick_Exit, 50, 50, 3), {620, 340, 0});
}

void BuildPanel(GameObject* parent, const char* name, Vector3 at, const char* title,
                engine::Ref<ArenaDungeonComponent>& out, UIArena* owner, void (UIArena::*fn)()) {
    GameObject* go = Build::Child(parent, name);
    go->transform()->set_localPosition(at);
    auto* c = go->AddComponent<ArenaDungeonComponent>();
    Build::Button(go, "btn", title, owner, fn, 300, 400, 3);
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
    BuildPanel(&root, "com_Hard", {380, 0, 0}, "Txt_Common_Coming_Soon", a->com_Hard, a, &UIArena::OnClick_Hard);
    Build::At(Build::Button(root, "btn_Exit", "X", a, &UIArena::OnClick_Exit, 50, 50, 3), {620, 340, 0});
}

template <class T>
void BuildNotice(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 80);
    auto* p = root.AddComponent<T>();
    p->label_Title = HubText(&root, "label_Title", {0, 120, 0}, 24);
    p->label_Desc = HubText(&root, "label_Desc", {0, 40, 0});
    p->label_Reward = HubText(&root, "label_Reward", {0, -40, 0});
    Build::At(Build::Button(root, "btn_Exit", "OK", p, &T::OnClick_Exit, 160, 50, 3), {0, -150, 0});
}

std::string RewardText(const std::optional<qoDB::RewardList>& rewards) {
    std::string out;
    for (const auto& item : qoDB::InGameReward::GetItemInfos(rewards)) {
        if (!item) continue;
        if (!out.empty()) out += ", ";
        out += AdventureUi::ItemText(item->ItemType, item->ItemID, item->Count());
    }
    return out;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIOutDoor_PVP, BuildOutDoorPvp);
TOV_UI_POPUP_TEMPLATE(UIArena, BuildArena);
TOV_UI_POPUP_TEMPLATE(UITierChangePopup, BuildNotice<UITierChangePopup>);
TOV_UI_POPUP_TEMPLATE(UISeasonEndPopup, BuildNotice<UISeasonEndPopup>);
TOV_UI_POPUP_TEMPLATE(UISeasonStartPopup, BuildNotice<UISeasonStartPopup>);

TOV_CONTENT_SCREEN("UIOutDoor_PVP", [] { return UIOutDoor_PVP::GetActive(); });
TOV_CONTENT_CALL("UIOutDoor_PVP.Close", [](const SocketJSONObject::Ptr&) {
    if (UIOutDoor_PVP* h = UIOutDoor_PVP::GetInst(); h && !h->IsClosing()) h->Close();
});
TOV_CONTENT_CALL("CFunc.UserArenaConfirmPopupOpen",
                 [](const SocketJSONObject::Ptr&) { ArenaHub::UserArenaConfirmPopupOpen(); });

// ---- the PvP hub ------------------------------------------------------------------------------------

void UIOutDoor_PVP::InitUI(const std::shared_ptr<qoDB::UserContentsInfo>& info) {
    if (!info) return;
    SetActive(true);
    if (UIOutDoor_PVP* h = GetInst()) h->Initialize(*info);
}

void UIOutDoor_PVP::InitUI() {
    const qoTables* t = RPro::LT();
    if (t && t->ContentsInfo) InitUI(t->ContentsInfo);
}

void UIOutDoor_PVP::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    NotifyManager::Current().OnDeleteNotiEvent(Notify::NotiDeleteCondition::OutDoor_Open, 0);
}

void UIOutDoor_PVP::OnDisableAfter() {
    UIPopupBase_::OnDisableAfter();
    RegisterBeforeUIContentsGo();
}

void UIOutDoor_PVP::OnDestroyAfter() {
    UIPopupBase_::OnDestroyAfter();
    Items.clear();
    CFunc::UnLoadBundle("lobby_uioutdoor_pvp");
}

void UIOutDoor_PVP::Initialize(const qoDB::UserContentsInfo& info) {
    for (auto& row : Items) {
        if (!row) continue;
        if (row->IsEvent() && !info.ContainEvent()) {
            Show(row->gameObject(), false);
            continue;
        }
        row->Initialize(info);
    }
    NotifyManager::Current().Show(Notify::ShowPosition::UIOutDoor_PVP);
    SetBalloonMessage();
}

UIListItem_OutDoor_PVP* UIOutDoor_PVP::GetUIListItem(UC contents) const {
    UIListItem_OutDoor_PVP* found = nullptr;
    for (const auto& row : Items)
        if (row && row->Contents() == contents) found = row.get();
    return found;
}

void UIOutDoor_PVP::SetBalloonMessage() {
    if (balloonMessage.empty()) return;
    const auto n = static_cast<float>(balloonMessage.size());
    auto pick = static_cast<int32_t>(UIRandom::Range(0.0f, n));
    if (pick >= static_cast<int32_t>(balloonMessage.size())) pick = static_cast<int32_t>(balloonMessage.size()) - 1;
    balloonIndex = pick;
    SetText(label_balloonMessage.get(), qoLocalization::Get(balloonMessage[static_cast<size_t>(pick)]));
}

void UIOutDoor_PVP::OnClick_Char() {
    SetBalloonMessage();
}

void UIOutDoor_PVP::OnClick_Exit() {
    Close();
}

bool UIListItem_OutDoor_PVP::IsLocked() const {
    return obj_Lock && obj_Lock->activeSelf();
}

void UIListItem_OutDoor_PVP::Initialize(const qoDB::UserContentsInfo&) {
    const bool open = contents != UC::NoContents && ContentLocks::IsContentOpen(contents);
    Show(obj_Lock.get(), !open);
    if (!open && contents != UC::NoContents) SetText(label_Lock.get(), ContentLocks::GetContentsLockStage(contents));
}

void UIListItem_OutDoor_PVP::OnClick_Enter() {
    if (IsLocked()) {
        if (contents == UC::NoContents) return ComingSoon();
        return ContentLocks::ShowContentsLock(contents);
    }
    if (isEvent) return ComingSoon();
    ArenaHub::GoArena(contents);
}

void UIListItem_OutDoor_PVP::OnClick_Info() {
    Debug::Log(std::string("OnClick_Info Contents :") + base::EnumToString(contents), DLogType::Log);
    UIOutsideInfoPopup::Open(contents);
}

// ---- the arena selector -------------------------------------------------------------------------------

void ArenaDungeonComponent::Initialize(bool locked) {
    isLock = locked;
    Show(obj_FxActive.get(), !locked);
    Show(obj_Lock.get(), locked);
    titleGrey = locked ? 137.0f / 255.0f : 224.0f / 255.0f;
    if (label_Title) label_Title->set_color(engine::Color{titleGrey, titleGrey, titleGrey, 1});
    if (locked) SetText(label_LockLevel.get(), ContentLocks::GetContentsLockStage(UC::Colloseum));
}

void UIArena::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    Initialize();
}

void UIArena::Initialize() {
    // Both panels open with the colosseum.
    const bool locked = !ContentLocks::IsContentOpen(UC::Colloseum);
    if (com_RealTime) com_RealTime->Initialize(locked);
    if (com_Async) com_Async->Initialize(locked);
}

void UIArena::OnClick_RealTime() {
    if (com_RealTime && com_RealTime->isLock) return ContentLocks::ShowContentsLock(UC::Colloseum);
    FormationEntry::OnFormation(BSM::AdvanceArena, 0, std::make_shared<qoDB::ExtraBattleInfo>(), 0);
}

void UIArena::OnClick_Async() {
    if (com_Async && com_Async->isLock) return ContentLocks::ShowContentsLock(UC::Colloseum);
    FormationEntry::OnCheckSlotDeck(BSM::Colloseum, 1);
}

void UIArena::OnClick_Hard() {
    ComingSoon();
}

void UIArena::OnClick_Exit() {
    Close();
}

// ---- season notices -----------------------------------------------------------------------------------

template <class T>
void UIArenaSeasonNotice<T>::Initialize(const std::shared_ptr<qoDB::UserArenaConfirm>& e) {
    entry = e;
    if (!e) return;
    std::string title, desc;
    std::optional<qoDB::RewardList> rewards;
    if (auto* tier = dynamic_cast<qoDB::UserArenaTierConfirm*>(e.get())) {
        title = qoLocalization::Get("Txt_Tier_Change");
        desc = std::to_string(tier->prevTier) + " -> " + std::to_string(tier->changeTier);
        rewards = tier->rewards;
    } else if (auto* season = dynamic_cast<qoDB::UserArenaSeasonConfirm*>(e.get())) {
        title = qoLocalization::Get(e->uiType == EUtil::ArenaSesonType::End ? "Txt_Season_End" : "Txt_Season_Start");
        desc = AdventureUi::Format(qoLocalization::Get("Txt_Rank_Season"), season->season);
        rewards = season->rewards;
    }
    SetText(label_Title.get(), title);
    SetText(label_Desc.get(), desc);
    SetText(label_Reward.get(), RewardText(rewards));
}

template <class T>
void UIArenaSeasonNotice<T>::OnDestroyAfter() {
    UIPopupBase<T>::OnDestroyAfter();
    // The reward list popup is not in this client: the rewards were shown on this popup, and the
    // next notice follows at once.
    ArenaHub::UserArenaConfirmPopupOpen();
}

template class UIArenaSeasonNotice<UITierChangePopup>;
template class UIArenaSeasonNotice<UISeasonEndPopup>;
template class UIArenaSeasonNotice<UISeasonStartPopup>;

namespace ArenaHub {

void WireReplies() {
    PopupManager::neighbours().arenaMode = [](bool) { UIArena::SetActive(true); };
    // The development console's look at another player's premium arena records.
    ShellCommand::Hooks& shell = ShellCommand::hooks();
    shell.isPremiumArenaOpen = [] { return UIArena_High::GetActive(); };
    shell.requestCustomReplay = [](const std::string& userId, int32_t page) {
        int64_t id = 0;
        const char* end = userId.data() + userId.size();
        const auto [at, ec] = std::from_chars(userId.data(), end, id);
        if (ec != std::errc{} || at != end) {
            Debug::LogWarning("CustomReplay: \"" + userId + "\" is not a user id; nothing is asked");
            return;
        }
        SocketManager* socket = Managers::IsInstance() ? Managers::I()->SocketMgr() : nullptr;
        if (socket) BattleContent::SendPremiumArenaRecord_Custom(*socket, id, page);
    };
}

void UserArenaConfirmClear() {
    CFunc::Login.ArenaSeasonPopupList.clear();
    CFunc::Login.ArenaSeasonUIType = EUtil::ArenaSesaonUIType::None;
}

void UserArenaConfirmPopupOpen() {
    auto& queue = CFunc::Login.ArenaSeasonPopupList;
    if (queue.empty()) return UserArenaConfirmClear();
    // One notice at a time: a notice still open plays the next when it closes.
    if (UITierChangePopup::GetActive() || UISeasonEndPopup::GetActive() || UISeasonStartPopup::GetActive()) return;
    const auto next = queue.front();
    queue.erase(queue.begin());
    if (!next) return UserArenaConfirmPopupOpen();
    switch (next->uiType) {
        case EUtil::ArenaSesonType::Tier:
            UITierChangePopup::SetActive(true);
            if (auto* p = UITierChangePopup::GetInst()) p->Initialize(next);
            return;
        case EUtil::ArenaSesonType::End:
            UISeasonEndPopup::SetActive(true);
            if (auto* p = UISeasonEndPopup::GetInst()) p->Initialize(next);
            return;
        case EUtil::ArenaSesonType::Start:
            UISeasonStartPopup::SetActive(true);
            if (auto* p = UISeasonStartPopup::GetInst()) p->Initialize(next);
            return;
    }
}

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
        default:
            return ComingSoon();
    }
}

}  // namespace ArenaHub
