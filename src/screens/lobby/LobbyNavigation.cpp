/*
 * Takes the player from a named destination to the screen behind it, where the destination is a
 * content, an item's source, a link text or a lobby move. Some screens are opened directly, while
 * for others a request goes out through Socket and, as with the guild war and the world raid, the
 * reply opens the screen. GoToItemAcquisition checks locks and then often hands over to
 * GoContents, ContentsInfo or OpenShop, which check none themselves. Web addresses pass through
 * OpenLink and so through SecureLink. The community page first runs a chain of permission
 * callbacks that starts in OnClickCafe.
 */
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/arena/ArenaHub.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "base/CsFormat.h"
#include "core/CFunc_HandOver.h"
#include "core/CFunc_LinkFlags.h"
#include "core/AndroidPluginJar.h"
#include "flow/Managers.h"
#include "enums/ItemEnums.h"
#include "data/UserDataBase.h"
#include "screens/adventure/UIMode.h"
#include "ui/framework/UICommonPopup.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "net/CollectionRequests.h"
#include "net/EconomyRequests.h"
#include "net/BattleContentRequests.h"
#include "net/CharStoryRequests.h"
#include "net/DispatchRequests.h"
#include "net/FriendRequests.h"
#include "net/GuildRequests.h"
#include "net/GuildWarRequests.h"
#include "net/ManufactureRequests.h"
#include "net/SocketManager.h"
#include "screens/equipment/UIEquipment.h"
#include "screens/formation/FormationEntry.h"
#include "screens/formation/UIFormation.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/pve/UISymbolTower.h"
#include "state/EventRecords.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UINotice_Popup.h"
#include "screens/units/UIUnitList.h"
#include "screens/altar/UIAltarPopup.h"
#include "screens/spells/UISpellImprintingPopup.h"
#include "screens/adventure/UIOutside.h"
#include "screens/pass/UISeasonPassPopup.h"
#include "tutorial/TutorialController.h"

using EUtil::UserContents;
using UC = EUtil::UserContents;
using TUI = EUtil::ItemAcquisitionTargetUI;
using TV = EUtil::ItemAcquisitionTargetValue;

namespace {

int32_t Id(UserContents c) {
    return static_cast<int32_t>(c);
}

// Empty pieces are kept and the result has at least one element: "web|" gives "web" and an empty
// piece, and an empty text gives one empty piece. OpenTargetURL relies on this when it takes
// back() without a check.
std::vector<std::string> Split(std::string_view text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        out.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

// True when the content is closed (its lock screen is then shown).
bool Locked(UserContents c) {
    // The test has a visible side effect, so callers place it after their check of the target
    // value; asked first, it could show the lock screen of a content nobody requested.
    if (ContentLocks::IsContentOpen(c)) return false;
    ContentLocks::ShowContentsLock(c);
    return true;
}

// The altar hub's jumps: the hub opens on the tile of the target (a page of it for some), unless
// that tile's content is locked.
void AltarJump(EUtil::ItemAcquisitionTargetValue value) {
    using V = EUtil::ItemAcquisitionTargetValue;
    // The tile to open and the content whose lock decides are kept apart because they differ for
    // two targets: EquipmentConvert and EquipmentElevate both open the Altar_Equip tile but are
    // judged by Altar_EquipBreak and Altar_EquipElevate.
    UserContents tile = UC::NoContents;
    UserContents lock = UC::NoContents;
    // -1 means that no page was asked for. Page 0 is a real page, used by AltarConvert, so it
    // cannot serve as the marker.
    int32_t page = -1;
    switch (value) {
        case V::Equipment: tile = lock = UC::Altar_Equip; break;
        case V::Altar: tile = lock = UC::Altar_Unit; break;
        case V::Altar_Spell: tile = lock = UC::Altar_Spell; break;
        case V::EquipmentConvert: tile = UC::Altar_Equip, lock = UC::Altar_EquipBreak, page = 2; break;
        case V::AltarExtract: tile = lock = UC::Altar_Unit, page = 2; break;
        case V::AltarConvert: tile = lock = UC::Altar_Unit, page = 0; break;
        case V::Altar_SpellConvert: tile = lock = UC::Altar_Spell, page = 2; break;
        case V::EquipmentElevate: tile = UC::Altar_Equip, lock = UC::Altar_EquipElevate, page = 1; break;
        // A value without a tile leaves before the lock test and before the hub is opened, so
        // nothing appears.
        default: return;
    }
    if (Locked(lock)) return;
    UIAltarMain::Open();
    // The instance is fetched only after Open. If the hub or the tile's entry cannot be found, the
    // jump ends here and whatever Open has shown stays as it is.
    UIAltarMain* hub = UIAltarMain::GetInst();
    UIListItem_Dailydungeon* entry = hub ? hub->GetListItem(tile) : nullptr;
    if (!entry) return;
    if (page < 0) entry->OnClick_Enter();
    else entry->EnterListItemValue(page);
}

int32_t PlayerGuildId() {
    const qoTables* t = RPro::LT();
    // Missing tables or user data read as 0, which the callers treat the same as a player without
    // a guild.
    return t && t->Userinfo ? t->Userinfo->guildId : 0;
}

void ContentsInfo(UserContents go) {
    using LobbyNavigation::Socket;
    if (SocketManager* socket = Socket()) socket->SendContentsInfo(Id(go), Id(UC::NoContents));
}

}  // namespace

namespace LobbyNavigation {

SocketManager* Socket() {
    // The manager's socket is preferred; the search through the scene's objects is the fallback
    // when there are no managers or they hold none. The result can still be null, so callers test
    // it and drop the request without a message.
    if (Managers::IsInstance())
        if (SocketManager* m = Managers::I()->SocketMgr()) return m;
    return engine::Object::FindObjectOfType<SocketManager>();
}

void OpenStoryFormation() {
    FormationEntry::OnFormation(EUtil::BattleSlotMode::MainStory, 0, std::make_shared<qoDB::ExtraBattleInfo>(), 0);
}

void OpenShop(ShopCall call, TV value, UserContents before) {
    // The enums travel as plain integers: the kind of shop, the tab in it, and the content the
    // player came from.
    if (SocketManager* socket = Socket())
        EconomyRequests::SendShopList(*socket, static_cast<int32_t>(call), static_cast<int32_t>(value),
                                      static_cast<int32_t>(before));
}

// No lock is tested here, so a caller that must respect one calls Locked first, as
// GoToItemAcquisition does. Contents not listed are ignored.
void GoContents(UserContents contents) {
    switch (contents) {
        case UC::Gacha:
            if (SocketManager* socket = Socket()) EconomyRequests::SendGetSummonList(*socket, -1);
            return;
        case UC::SpellCount:
            return UISpellImprintingPopup::Open();
        case UC::ChStory:
            // These are the same arguments the more-menu's Char Story button sends, so both ways
            // lead to the same request.
            if (SocketManager* socket = Socket()) CharStoryRequests::SendCharStoryInfo(*socket, 0, -1, true, false);
            return;
        case UC::DailyDungeon:
            if (SocketManager* socket = Socket()) BattleContent::SendDailyInfo(*socket, false, false);
            return;
        case UC::WeeklyDungeon:
            if (SocketManager* socket = Socket()) BattleContent::SendWeeklyBattleInfo(*socket, nullptr, false, false);
            return;
        case UC::Collection:
            if (SocketManager* socket = Socket()) CollectionRequests::SendCollectionClearInfo(*socket, {});
            return;
        case UC::Colloseum:
        case UC::AdvancedArena:
        case UC::FairArena:
        case UC::MayhemArena:
        case UC::RelationArena:
            // The five arena contents share one entry, and the content itself tells ArenaHub which
            // of them is meant.
            return ArenaHub::GoArena(contents);
        case UC::Tower:
            if (SocketManager* socket = Socket()) BattleContent::SendTowerBattleInfo(*socket, false);
            return;
        case UC::GuildBattle:
            // The war-info reply opens the guild war lobby; a player without a guild has none.
            if (SocketManager* socket = Socket(); socket && PlayerGuildId() > 0) GuildWarRequests::SendGuildBattleInfo(*socket);
            return;
        case UC::WorldRaid:
            // The reply to the info request opens the world raid lobby.
            if (SocketManager* socket = Socket()) BattleContent::SendWorldRaidInfo(*socket);
            return;
        case UC::ChLvUp:
            UIUnitListPopup::SetActive(true);
            return;
        case UC::Inven:
            if (SocketManager* socket = Socket()) EconomyRequests::SendEquipList(*socket, false, 0);
            return;
        case UC::Altar_Equip:
            UIEquipment::Open(UIEquipment::ToggleUIType::Reinforce, nullptr);
            return;
        case UC::SymbolTower:
            UISymbolTowerEnter::SetActive(true);
            return;
        case UC::NoContents:
            UINotice_Popup::SetActive(true, "");
            return;
        default:
            return;
    }
}

void BeforeUIContentGo(UserContents content) {
    // While the game quits, or when it is not playing, no screen may be opened and no request
    // sent. The Managers instance is tested first because IsQuit is read through it.
    if (!Managers::IsInstance() || Managers::I()->IsQuit) return;
    if (content == UC::NoContents || !engine::Application::isPlaying()) return;
    using BSM = EUtil::BattleSlotMode;
    switch (content) {
        case UC::Gacha:
            if (SocketManager* socket = Socket()) EconomyRequests::SendGetSummonList(*socket, -1);
            return;
        case UC::DailyDungeon:
            // InitUI runs ahead of the request and does not depend on it: the outside UI is set up
            // even when there is no socket to send through.
            UIOutside::InitUI();
            if (SocketManager* socket = Socket()) BattleContent::SendDailyInfo(*socket, false, false);
            return;
        case UC::WeeklyDungeon:
            UIOutside::InitUI();
            if (SocketManager* socket = Socket()) BattleContent::SendWeeklyBattleInfo(*socket, nullptr, false, false);
            return;
        case UC::Colloseum:
            UIOutDoor_PVP::InitUI();
            // The arena's UI is set up first and the slot deck check follows for the matching
            // battle mode. The second argument is 1 for Colloseum and 0 for the other two arenas
            // handled this way.
            return FormationEntry::OnCheckSlotDeck(BSM::Colloseum, 1);
        case UC::AdvancedArena:
            UIOutDoor_PVP::InitUI();
            return FormationEntry::OnCheckSlotDeck(BSM::AdvanceArena, 0);
        case UC::FairArena:
            UIOutDoor_PVP::InitUI();
            return FormationEntry::OnCheckSlotDeck(BSM::FairArena, 0);
        case UC::Guild: {
            SocketManager* socket = Socket();
            if (!socket) return;
            const int32_t guildId = PlayerGuildId();
            // Guild ids start at 1 here. With 0, which also stands for missing user data, the
            // player gets the recommended guilds in place of a guild page.
            if (guildId < 1) return GuildRequests::SendGuildRecommend(*socket, UC::NoContents);
            // A running tutorial is ended before the guild's data is requested; a player without a
            // guild has already left above, so the tutorial goes on in that case.
            if (Tutorial::TutorialController::IsTutorial())
                if (Tutorial::TutorialController* tutorial = Tutorial::TutorialController::Inst())
                    tutorial->TutorialEnd(false);
            return GuildRequests::SendGuildInfo(*socket, guildId, true, false, UC::NoContents);
        }
        case UC::BattlePass:
            return UISeasonPassPopup::SetActive(true, EUtil::SeasonPassType::battlePass);
        case UC::RoyalPass:
            return UISeasonPassPopup::SetActive(true, EUtil::SeasonPassType::royalPass);
        case UC::Altar:
            return UIAltarMain::Open();
        case UC::Dispatch:
            if (SocketManager* socket = Socket()) DispatchRequests::SendDispatchInfo(*socket);
            return;
        case UC::OutDoor_PVP:
            if (SocketManager* socket = Socket()) socket->SendContentsArena(Id(UC::NoContents), Id(UC::NoContents));
            return;
        case UC::MayhemArena:
            if (SocketManager* socket = Socket()) BattleContent::SendMayhemArenaInfo(*socket);
            return;
        case UC::GuildBattle:
            if (SocketManager* socket = Socket()) GuildWarRequests::SendGuildBattleInfo(*socket);
            return;
        default:
            return;
    }
}

void GoToItemAcquisition(TUI targetUi, TV targetValue) {
    // Popups are closed before anything else, even if the target then proves locked or unknown.
    // The order matters for lock screens: they are shown later, so this call does not take them
    // away.
    if (PopupManager* popups = PopupManager::Live()) popups->DestroyAllPopup();
    using LobbyNavigation::Socket;
    // May be null, so each use below tests it. Branches that work through requests or popups do
    // without the HUD.
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    switch (targetUi) {
        case TUI::Lobby:
            switch (targetValue) {
                case TV::Autoreward:
                    // The lock is tested before the HUD, so a locked content shows its lock screen
                    // even when there is no HUD to act on.
                    if (!Locked(UC::LobbyBattleReward) && hud) hud->onBoxClick();
                    return;
                case TV::Announce:
                    if (hud) hud->OnClick_CommonNotice();
                    return;
                case TV::UserInfo:
                case TV::UserInfoChange: {
                    // The player's own profile; the change opens it on the portrait choice.
                    const qoTables* t = RPro::LT();
                    SocketManager* socket = Socket();
                    // Both cases send the same request for the player's own ObjectID; only the
                    // last argument differs, true for UserInfoChange and false for UserInfo.
                    if (t && t->Userinfo && socket)
                        socket->SendGetProfile(t->Userinfo->ObjectID, SocketManager::SendUserType::UserInfo,
                                               static_cast<int32_t>(EUtil::BattleSlotMode::MainStory),
                                               targetValue == TV::UserInfoChange);
                    return;
                }
                case TV::Dispatch:
                    if (!Locked(UC::Dispatch))
                        if (SocketManager* socket = Socket()) DispatchRequests::SendDispatchInfo(*socket);
                    return;
                case TV::Guild:
                    if (!Locked(UC::Guild) && hud) hud->Enter_Guild(UC::NoContents);
                    return;
                case TV::WorldRaid:
                    if (!Locked(UC::WorldRaid) && hud) hud->OnClick_WorldRaid();
                    return;
                case TV::FriendlyArena:
                    if (!Locked(UC::RelationArena)) GoContents(UC::RelationArena);
                    return;
                case TV::Mainstage:
                case TV::MainstageTeamedit:
                    // The lobby's story start; the team edit opens on its formation.
                    OpenStoryFormation();
                    // The button press is passed on only if the formation is active right after
                    // the call above; otherwise the team edit is left out and the move ends with
                    // the story formation request.
                    if (targetValue == TV::MainstageTeamedit)
                        if (UIFormation* formation = UIFormation::GetActive() ? UIFormation::GetInst() : nullptr)
                            formation->OnClick_MakeTeam();
                    return;
                case TV::WorldMap:
                    if (hud) hud->OnClick_MapOpen();
                    return;
                default:
                    return;
            }
        // Default sends 0 as the last argument and Equip sends 1. Other values send nothing,
        // though the popups are closed by then.
        case TUI::Inventory:
            // The equipment list, sorted as all items or as the inventory's own order.
            if (targetValue == TV::Default || targetValue == TV::Equip)
                if (SocketManager* socket = Socket())
                    EconomyRequests::SendEquipList(*socket, false, targetValue == TV::Equip ? 1 : 0);
            return;
        case TUI::Manufacture: {
            // Here the lock comes before the value, so even a value that no category fits shows
            // the lock screen when manufacturing is closed.
            if (Locked(UC::MakingEquip)) return;
            using MC = EUtil::ManufactureCategory;
            // Left without a value on purpose of the switch: each case that reaches the request
            // assigns it, and the default returns. A new case must do the same, or an
            // indeterminate category would be sent.
            MC category;
            switch (targetValue) {
                case TV::Default:
                case TV::Weapon: category = MC::AttackWeapon; break;
                case TV::Armor: category = MC::DefenceWeapon; break;
                case TV::Etc: category = MC::Etc; break;
                default: return;
            }
            if (SocketManager* socket = Socket()) ManufactureRequests::SendManufactureInfo(*socket, category);
            return;
        }
        case TUI::Summon: {
            // The summon list of the kind the item comes from: spells, knights or every product.
            int32_t productType;
            switch (targetValue) {
                case TV::Spell: productType = 2; break;
                case TV::Unit: productType = 1; break;
                case TV::Default: productType = -1; break;
                default: return;
            }
            if (SocketManager* socket = Socket()) EconomyRequests::SendGetSummonList(*socket, productType);
            // The bottom bar is told about the summon screen separately from the request, and also
            // when no socket was found. Unknown values have returned before this point.
            if (UIDown* bar = UIDown::GetInst()) bar->GachaOnClickSet();
            return;
        }
        case TUI::Shop:
            switch (targetValue) {
                case TV::SeasonPass:
                    return UISeasonPassPopup::SetActive(true, EUtil::SeasonPassType::battlePass);
                // The cash shop's tabs: gems, recommended, packages, the monthly fee and growth
                // packages, costumes, event packages and the limited offers.
                case TV::Gem:
                case TV::Recommend:
                case TV::Package:
                case TV::MonthlyFeeShop:
                case TV::GrowthPackageShop:
                case TV::CostumeCash:
                case TV::EventPackage:
                case TV::CostumePakege:
                case TV::LimitShop:
                    OpenShop(ShopCall::Cash, targetValue);
                    // The tab cases leave the inner switch with break so that they reach the bar's
                    // ShopOnClickSet below. The season pass and unknown values return instead and
                    // leave the bar alone.
                    break;
                // The coin shops' tabs; a plain shop link opens the gold tab.
                case TV::Default:
                case TV::Gold:
                case TV::Dcoin:
                case TV::Wcoin:
                case TV::ArenaCoin:
                case TV::Advance_Arena:
                case TV::FriendShop:
                case TV::GuildShop:
                case TV::BlackMarket:
                case TV::MileageShop:
                    OpenShop(ShopCall::Normal, targetValue == TV::Default ? TV::Gold : targetValue);
                    break;
                default:
                    return;
            }
            if (UIDown* bar = UIDown::GetInst()) bar->ShopOnClickSet();
            return;
        // Spell is translated to the SpellCount entry and Unit to ChLvUp; other values open no
        // hub.
        case TUI::Formation:
            // The unit management hub, on its spell or unit collection.
            if (targetValue == TV::Spell || targetValue == TV::Unit)
                OpenUnitHubEntry(targetValue == TV::Spell ? UC::SpellCount : UC::ChLvUp);
            return;
        case TUI::Dungeon:
            switch (targetValue) {
                case TV::Daily:
                // The coin names are used twice: as a shop target, Dcoin and Wcoin choose a coin
                // tab, while here they lead to the daily and the weekly dungeon.
                case TV::Dcoin:
                    if (!Locked(UC::DailyDungeon)) ContentsInfo(UC::DailyDungeon);
                    return;
                case TV::Weekly:
                case TV::Wcoin:
                    if (!Locked(UC::WeeklyDungeon)) ContentsInfo(UC::WeeklyDungeon);
                    return;
                case TV::Tower:
                    if (!Locked(UC::Tower)) ContentsInfo(UC::Tower);
                    return;
                case TV::Storymode:
                    if (!Locked(UC::ChStory)) ContentsInfo(UC::ChStory);
                    return;
                case TV::Collection:
                    if (!Locked(UC::Collection)) ContentsInfo(UC::Collection);
                    return;
                case TV::SymbolTower:
                    if (!Locked(UC::Tower)) ContentsInfo(UC::SymbolTower);  // the tower's lock
                    return;
                default:
                    return;
            }
        case TUI::Arena:
            // The comparison stands before Locked in each condition, so at most the requested
            // arena's lock screen appears. If it is locked, the chain goes on, but the remaining
            // comparisons fail on the value and nothing is sent.
            if (targetValue == TV::Default && !Locked(UC::Colloseum)) {
                if (SocketManager* socket = Socket())
                    socket->SendContentsArena(Id(UC::Colloseum), Id(UC::NoContents));
            } else if (targetValue == TV::Premium && !Locked(UC::AdvancedArena)) {
                if (SocketManager* socket = Socket())
                    socket->SendContentsArena(Id(UC::AdvancedArena), Id(UC::NoContents));
            } else if (targetValue == TV::Equal && !Locked(UC::FairArena)) {
                GoContents(UC::FairArena);
            } else if (targetValue == TV::Mayhem && !Locked(UC::MayhemArena)) {
                GoContents(UC::MayhemArena);
            }
            return;
        case TUI::Story:
            if (targetValue == TV::Default && !Locked(UC::ChStory)) GoContents(UC::ChStory);
            return;
        case TUI::Friend:
            if (targetValue == TV::Default || targetValue == TV::List)
                if (SocketManager* socket = Socket()) FriendRequests::SendFriendMemberList(*socket);
            return;
        case TUI::GuideBook:
            if (targetValue == TV::Default)
                if (SocketManager* socket = Socket()) socket->SendAlbumInfo(SocketManager::GuideTabType::Unit);
            return;
        case TUI::AltarMain:
            // Two locks apply in turn: the hub's own here, then in AltarJump the one belonging to
            // the chosen tile or page.
            if (!Locked(UC::Altar)) AltarJump(targetValue);
            return;
        default:
            return;
    }
}

void OpenUnitHubEntry(UserContents entry) {
    // With a lobby HUD the hub is opened through its handler, as if the player had pressed the
    // button; elsewhere the unit list is switched on directly.
    if (UIHud_Lobby* hud = UIHud_Lobby::Get())
        hud->OnClick_Manager();
    else
        UIUnitList::SetActive(true);
    // The entry is chosen only when the hub is already active at this point; if it is not, the
    // entry is dropped and not remembered for later.
    if (UIUnitList* hub = UIUnitList::GetActive() ? UIUnitList::GetInst() : nullptr) hub->EnterEntry(entry);
}

bool IsEventRunning(EUtil::EventDataType type) {
    return qoDB::EventInfo::Running(type) != nullptr;
}

// ---- links -----------------------------------------------------------------------------------------

std::string& CommunityPageAddress() {
    // Lives until the program ends and is handed out by reference, so the address is set by
    // assigning to the result. Until then it is empty, and OpenCafe opens nothing.
    static std::string address;
    return address;
}

// Gives back an address that starts with the https scheme, or nullopt after logging why. A text
// without a scheme gets the prefix, http is rewritten, https passes unchanged and any other scheme
// is refused. The address is not otherwise checked: a host that does not exist passes too.
std::optional<std::string> SecureLink(std::string_view address) {
    if (address.empty()) {
        Debug::LogError("An empty link is refused");
        return std::nullopt;
    }
    // A scheme is letters, digits, "+", "-" or "." before the first ":", with or without "//"
    // after it ("mailto:x", "intent:...", "tel:123"); a dotted host with a port
    // ("example.com:8080/x") is none.
    const size_t colon = address.find(':');
    // A scheme must begin with a letter, so a numeric host with a port is no scheme and simply
    // gets the prefix. The cast to unsigned char is needed because the character functions are
    // undefined for negative values.
    bool hasScheme = colon != std::string_view::npos && colon > 0 &&
                     std::isalpha(static_cast<unsigned char>(address[0]));
    // One character outside the scheme's set ends the search. A colon further down the path, as in
    // "a.b/c:d", is recognised this way: the "/" before it shows that no scheme is there.
    for (size_t i = 0; hasScheme && i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(address[i]);
        hasScheme = std::isalnum(c) || c == '+' || c == '-' || c == '.';
    }
    if (hasScheme && address.substr(colon + 1, 2) != "//") {
        const std::string_view rest = address.substr(colon + 1);
        // Without a "/" find returns npos, the largest value, and min turns that into the full
        // length. For "8080/x" the result is 4, and the four characters before it are tested as
        // digits.
        const size_t end = std::min(rest.find('/'), rest.size());
        const bool port = end > 0 && std::all_of(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(end),
                                                 [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
        // Digits alone do not decide, since "tel:123" has them too. The dot before the colon tells
        // the two apart: "tel" has none and stays a scheme, which is refused below. A host name
        // without a dot is refused with its port for the same reason.
        if (port && address.substr(0, colon).find('.') != std::string_view::npos) hasScheme = false;
    }
    if (!hasScheme) return "https://" + std::string(address);
    std::string scheme(address.substr(0, colon));
    // Schemes are compared without regard to case. Only this copy is lowered; an https address is
    // returned in its original spelling.
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool slashes = address.substr(colon + 1, 2) == "//";
    if (slashes && scheme == "https") return std::string(address);
    // Skips the colon and both slashes: for "http" the colon is at index 4, so the rest starts at
    // 7.
    if (slashes && scheme == "http") return "https://" + std::string(address.substr(colon + 3));
    Debug::LogError("A link of the scheme \"" + scheme + "\" is refused: only https addresses are opened");
    return std::nullopt;
}

void OpenLink(std::string_view address) {
    // A refused link opens nothing, and SecureLink has already logged the reason, so there is no
    // message here.
    if (auto secure = SecureLink(address)) engine::Device::OpenURL(*secure);
}

void OpenTargetURL(std::string_view targetUrl) {
    const std::vector<std::string> pieces = Split(targetUrl, '|');
    const std::string& argument = pieces.back();
    // The markers are looked for anywhere in the text, not just at its start, and the first match
    // in this order wins. A text holding both "web|" and "ui|" is therefore treated as a web link,
    // and a text with none of them does nothing.
    if (targetUrl.find("web|") != std::string_view::npos) {
        OpenLink(argument);
    } else if (targetUrl.find("moot|") != std::string_view::npos) {
        // an integer argument and no action
    } else if (targetUrl.find("cafe|") != std::string_view::npos) {
        OnClickCafe();
    } else if (targetUrl.find("youtube|") != std::string_view::npos) {
        OpenLink(argument);
    } else if (targetUrl.find("ui|") != std::string_view::npos) {
        // With exactly three pieces the name is the middle one, so "ui|UIShop|3" and "ui|UIShop"
        // both open UIShop.
        SetUIOpen(pieces.size() == 3 ? pieces[1] : argument);
    }
}

void SetUIOpen(std::string_view sz) {
    if (sz == "UIGacha" || sz == "UIShop") {
        if (UIDown* bar = UIDown::GetInst()) sz == "UIGacha" ? bar->Gacha_OnClick() : bar->Shop_OnClick();
    } else if (sz == "UIEventTrade") {
        // Nothing is opened for this name; it just empties the list of remembered popups, if a
        // live manager has one.
        if (PopupManager* popups = PopupManager::Live(); popups && popups->PopupInfos)
            popups->PopupInfos->clear();
    }
}

// Reads texts of the form kind|verb("argument"). From ui|lobbyOpenPopup("Name") it takes the kind
// ui, the verb lobbyOpenPopup and the argument Name. A text without "|" or with an unknown pair of
// kind and verb is ignored without a message.
void GoTargetUrl(std::string_view targetUrl) {
    if (targetUrl.empty()) return;
    const size_t bar = targetUrl.find('|');
    if (bar == std::string_view::npos) return;
    const std::string_view kind = targetUrl.substr(0, bar);
    const std::string_view call = targetUrl.substr(bar + 1);
    const size_t paren = call.find('(');
    // Without a parenthesis paren is npos, so the verb is the whole call and the argument stays
    // empty.
    const std::string_view verb = call.substr(0, paren);
    std::string argument;
    // Quotes, closing parentheses and backslashes are dropped wherever they stand, not just at the
    // ends, so an argument cannot contain them. An address with a ")" in it would lose that
    // character.
    if (paren != std::string_view::npos)
        for (char c : call.substr(paren + 1))
            if (c != '"' && c != ')' && c != '\\') argument += c;
    if (kind == "ui" && verb == "lobbyOpenPopup") {
        const std::string resolved = UIFrameworkHooks::ResolveTemplate("ui", argument);
        engine::GameObject* made = resolved.empty() ? nullptr : engine::Object::Instantiate(resolved);
        // Covers both failures at once: a name that resolves to no template, and a template that
        // could not be instantiated.
        if (!made) {
            Debug::LogError("GoTargetUrl: no template " + argument);
            return;
        }
        made->set_name(argument);
        SceneUI::UIChildAttach(made);
    } else if (kind == "web" && verb == "openurl") {
        OpenLink(argument);
    }
}

std::string GetTargetData(std::string_view targetUrl) {
    if (targetUrl.empty()) return {};
    const std::vector<std::string> pieces = Split(targetUrl, '|');
    // A text without a separator is its own result. From here on there are at least two pieces,
    // which makes the access to pieces[1] below valid.
    if (pieces.size() == 1) return pieces[0];
    // Of three pieces, the second is the text's key and the third the value put into it; the first
    // is not looked at. If the text cannot be formatted, the player sees it unformatted.
    if (pieces.size() == 3) {
        try {
            return qoLocalization::Format(pieces[1], pieces[2]);
        } catch (const std::exception& e) {
            Debug::LogError("GetTargetData: the text of " + pieces[1] + " is no format: " + e.what());
            return qoLocalization::Get(pieces[1]);
        }
    }
    // Reached with two pieces, or with more than three. Only the kind "data" yields a text, so
    // "data|Key" gives the text of Key.
    return pieces[0] == "data" ? qoLocalization::Get(pieces[1]) : std::string();
}

void OnClickCafe() {
    AndroidPluginJar& jar = AndroidPluginJar::Ins();
    if (jar.IsPermitted(EUtil::AndroidPermission::WRITE_EXTERNAL_STORAGE)) {
        OpenCafe();
        return;
    }
    // A refusal leads to one of two places: OnNo, which explains and offers a second request, or
    // OnNo2, which goes straight to the plugin's dialog. IsPermissionCheck decides between them at
    // the moment of asking.
    jar.RequestPremission(EUtil::AndroidPermission::WRITE_EXTERNAL_STORAGE, OnYes,
                          jar.IsPermissionCheck() ? OnNo2 : OnNo);
}

void OnYes() {
    OpenCafe();
}

void OnNo() {
    // The flag is set while the explanation is up and cleared again by TwoRequest, the callback
    // handed to the popup.
    CFunc::Link.isPermissionCheck = true;
    UICommonPopup::SetActive(true, TwoRequest, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE,
                             qoLocalization::Get("Txt_Cafe_Terms_Confirm"), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void TwoRequest() {
    CFunc::Link.isPermissionCheck = false;
    // The second request passes OnNo2 for a refusal, not OnNo, so the explanation is not shown in
    // an endless circle.
    AndroidPluginJar::Ins().RequestPremission(EUtil::AndroidPermission::WRITE_EXTERNAL_STORAGE, OnYes, OnNo2);
}

void OnNo2() {
    CallFunc();
}

void CallFunc() {
    AndroidPluginJar::Ins().CALLDialog();
}

void OpenCafe() {
    // Tested here and not before the permission request, so without an address the player may be
    // asked for the permission and still see no page open.
    if (CommunityPageAddress().empty()) {
        Debug::LogWarning("OpenCafe: no community page address is set");
        return;
    }
    OpenLink(CommunityPageAddress());
}

// ---- lobby moves -------------------------------------------------------------------------------------

void InstanceEvent_GoLobbyAction(EUtil::LobbyMove move) {
    using M = EUtil::LobbyMove;
    // The level field a move waits for and the notice shown below it.
    struct Gate {
        // A pointer to the member, not a value: the row is looked up once further down and the
        // required level is then read from it, whichever gate was chosen.
        int32_t InitUserLevelData::*field;
        const char* key;
    };
    std::optional<Gate> gate;
    // Chooses the gate only; the move itself is made by the second switch. Moves without a case
    // here are open at any level.
    switch (move) {
        case M::GoFormaionCheckEmblem: gate = Gate{&InitUserLevelData::ButtonOpenEmblem, "Txt_Emblem_Lock_Notice"}; break;
        case M::GoBoxCheckEnable: gate = Gate{&InitUserLevelData::MenuOpenArena, "Lab_Box_Lock_Notice"}; break;
        case M::GoMainStory: gate = Gate{&InitUserLevelData::MenuOpenStory, "Lab_MainStory_Lock_Notice"}; break;
        case M::GoSubStoryCheckEnable: gate = Gate{&InitUserLevelData::MenuOpenSubStory, "Lab_Story_Lock_Notice"}; break;
        case M::GoArenaCheckEnable: gate = Gate{&InitUserLevelData::MenuOpenArena, "Lab_Arena_Lock_Notice"}; break;
        case M::GoStorageCheckEnable: gate = Gate{&InitUserLevelData::MenuOpenInventory, "Lab_Inven_Lock_Notice"}; break;
        case M::GoRoomCheckEnable: gate = Gate{&InitUserLevelData::MenuOpenHouse, "Lab_House_Lock_Notice"}; break;
        case M::GoRoomQuestCheckEnable: gate = Gate{&InitUserLevelData::MenuOpenHouse, "Lab_Work_Lock_Notice"}; break;
        case M::GoReplayCheckEnable: gate = Gate{&InitUserLevelData::MenuOpenReplay, "Lab_Replay_Lock_Notice"}; break;
        default: break;
    }
    if (gate) {
        const qoTables* t = RPro::LT();
        // Without loaded user data the lookup uses an experience of 0, so the player is judged by
        // the row for that amount.
        const auto row = UserDataBase::GetInitUserLevelData(t && t->Userinfo ? t->Userinfo->Exp() : 0);
        if (!row) {
            // Without the player's level row no gate can be judged: the move is not made.
            Debug::LogError("InstanceEvent_GoLobbyAction: no level row for the player's experience");
            return;
        }
        const int32_t need = (*row).*(gate->field);
        // The required level itself is enough: with a need of 12, level 11 gets the notice and
        // level 12 goes on.
        if (row->Level < need) {
            std::string text = qoLocalization::Get(gate->key);
            try {
                // Puts the required level into the notice. If formatting throws, text has not been
                // assigned and the notice appears with its placeholder.
                text = base::CsFormat::Format(text, need);
            } catch (const std::exception& e) {
                Debug::LogError(std::string("The text of ") + gate->key + " is no format: " + e.what());
            }
            UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES, text,
                                     EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
            return;
        }
    }
    // Drops the popups remembered for reopening. The cases below call it after their click, so
    // what that click does still finds the list as it was.
    const auto clear = [] {
        if (PopupManager* popups = PopupManager::Live()) popups->ClearInfos();
    };
    UIDown* down = UIDown::GetInst();
    UILeft* left = UILeft::GetInst();
    switch (move) {
        // These moves stay in the lobby as far as this switch goes: past the gate, they just clear
        // the remembered popups.
        case M::None: case M::GoMainStory: case M::GoSubStoryCheckEnable:
            clear();
            return;
        case M::GoFormation: case M::GoFormaionCheckEmblem:
            if (down) down->Formation_OnClick();
            clear();
            return;
        case M::GoGacha:
            if (down) down->Gacha_OnClick();
            clear();
            return;
        case M::GoGemShop:
            // Must be set before the shop is opened, so that the wanted currency is already there
            // when the click is handled.
            CFunc::HandOver.GotoCurrecyType = static_cast<int32_t>(EUtil::CurrencyType::Gem);
            if (down) down->Shop_OnClick();
            clear();
            return;
        case M::GoCommunity:
            if (down) down->Friend_OnClick();
            clear();
            return;
        case M::GoBoxCheckEnable:
            // From here on the list is cleared only if the target bar or screen exists. The moves
            // above clear it in either case.
            if (down) {
                down->Box_OnClick();
                clear();
            }
            return;
        case M::GoArenaCheckEnable:
            if (UIMode* mode = UIMode::GetInst()) {
                mode->ArenaMode_OnClick();
                clear();
            }
            return;
        case M::GoStorageCheckEnable:
            if (left) {
                left->InventoryOnClick();
                clear();
            }
            return;
        case M::GoReplayCheckEnable:
            if (left) {
                left->ReplayOnClick();
                clear();
            }
            return;
        default:
            return;
    }
}

}  // namespace LobbyNavigation
