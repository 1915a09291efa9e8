/*
 * Reads a login reply into a LoginSnapshot and then writes that snapshot over the player state.
 * ApplyLoginReply drives both halves: Read throws RecordParseError on a bad reply, and Apply runs
 * only once Read has returned, so a reply that fails to parse is not applied. Optional members
 * carry the difference between a key that was not sent, which leaves the held value alone, and one
 * sent as 0 or as an empty list, which overwrites it. Apply first decides whether the current
 * tables can be reused, and ApplyTo then fills them in an order where later steps use what earlier
 * ones wrote.
 */
#include "state/LoginSnapshot.h"

#include <algorithm>

#include "core/CFunc.h"
#include "core/CFunc_LoginState.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "diagnostics/Debug.h"
#include "state/EventManager.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/StateLinks.h"
#include "data/StateServices.h"
#include "state/Unitinfo.h"
#include "state/UserDeckSlot.h"

namespace qoDB {

using namespace RecordFields;

namespace {

// Currencies read from every login reply. Mileage is left out because Read takes it only when its
// key is present.
constexpr EUtil::CurrencyType kPurseOrder[] = {
    EUtil::CurrencyType::Gold,           EUtil::CurrencyType::Gem,
    EUtil::CurrencyType::DungeonCoinA,   EUtil::CurrencyType::DungeonCoinB,
    EUtil::CurrencyType::AsyncArenaCoin, EUtil::CurrencyType::GuildCoin,
    EUtil::CurrencyType::FriendCoin,     EUtil::CurrencyType::AdvanceArenaCoin,
    EUtil::CurrencyType::WorldRaidCoin,
};

// The dungeons ApplyTo sets to floor 0 before it writes the floors that were sent. A type missing
// here would have no entry unless the reply names it.
constexpr EUtil::SymbolDungeonType kSymbolDungeons[] = {
    EUtil::SymbolDungeonType::Destory, EUtil::SymbolDungeonType::Holy, EUtil::SymbolDungeonType::Dark,
    EUtil::SymbolDungeonType::Protect, EUtil::SymbolDungeonType::Wild,
};

// Keeps "not sent" apart from a sent 0 or empty text: none makes ApplyTo leave the player's value
// as it is. A present key goes to the given reader, which decides what happens to a bad value.
template <class T>
std::optional<T> OptionalOf(const SocketJSONObject& data, std::string_view key,
                            T (*read)(const SocketJSONObject&, std::string_view)) {
    if (!data.HasField(key)) return std::nullopt;
    return read(data, key);
}

// Checks the kind before anything is read from the member, so a "userdata" sent as an array is
// rejected under its own key name.
const SocketJSONObject& ObjectMember(const SocketJSONObject& data, std::string_view key) {
    const SocketJSONObject& value = Member(data, key);
    if (!value.IsObject()) throw RecordParseError("key \"" + std::string(key) + "\": not an object");
    return value;
}

}  // namespace

// None means there was no list, while an empty vector means a list without usable entries; callers
// can treat the two differently. Null elements are skipped.
std::optional<LoginSnapshot::ActiveTargets> LoginSnapshot::ReadActiveTargets(const JsonPtr& data) {
    if (!data) return std::nullopt;
    JsonPtr list = data->GetField("activeTargets");
    if (IsAbsent(list)) return std::nullopt;
    ActiveTargets targets;
    for (const auto& e : list->list()) {
        if (IsAbsent(e)) continue;
        targets.push_back(std::make_shared<ActiveTargetData>(*e));
    }
    return targets;
}

// Collects everything in a local snapshot, so a throw part-way returns nothing to apply. The
// relogin flag affects the tutorial list alone.
LoginSnapshot LoginSnapshot::Read(const JsonPtr& data, bool relogin) {
    if (IsAbsent(data)) throw RecordParseError("missing login data");
    const SocketJSONObject& d = *data;
    LoginSnapshot s;
    if (d.HasField("sessionId")) s.sessionId = Text(d, "sessionId");
    const SocketJSONObject& user = ObjectMember(d, "user");
    const SocketJSONObject& ud = ObjectMember(user, "userdata");
    (void)Member(ud, "name");

    s.towerBattleFloor = Int(user, "towerBattleFloor");
    if (JsonPtr floors = user.GetField("symbolDungeons")) {
        for (const auto& e : floors->list()) {
            if (IsAbsent(e)) continue;
            s.symbolDungeons.emplace_back(static_cast<EUtil::SymbolDungeonType>(Int(*e, "type")),
                                          Int(*e, "floor"));
        }
    }

    s.userId = Long(ud, "userId");
    s.userToken = Text(ud, "userToken");
    s.lastSlotIndex = Int(ud, "lastSlotIndex");
    s.clearStoryPveId = Int(ud, "clearStoryPveId");
    s.lastSkillSymbol = Int(ud, "lastSkillSymbol");
    s.portrait = Int(ud, "portrait");
    s.autoBattleLevel = Int(ud, "autoBattleLevel");
    s.inventoryExtend = Int(ud, "inventoryExtend");
    s.exp = Int(ud, "exp");
    s.name = Text(ud, "name");
    s.lastStoryPveId = Int(ud, "lastStoryPveId");
    for (EUtil::CurrencyType type : kPurseOrder) s.purse.Set(type, Currency(type, ud));
    // Without the key the purse is left with no mileage set by this reply.
    if (ud.HasField("mileage"))
        s.purse.Set(EUtil::CurrencyType::Mileage,
                    Currency(EUtil::CurrencyType::Mileage, Int(ud, "mileage"), 0));
    s.eventDatetime = OptionalOf<base::DateTime>(ud, "eventDatetime", DateTime);
    s.firstDatetime = OptionalOf<base::DateTime>(ud, "firstDatetime", DateTime);
    s.loginDatetime = OptionalOf<base::DateTime>(ud, "loginDatetime", DateTime);
    s.arenaPoint = Int(ud, "arenaPoint");
    s.guildId = OptionalOf<int32_t>(ud, "guildId", Int);
    s.guildLeaveTime = OptionalOf<base::DateTime>(ud, "guildLeaveTime", DateTime);
    s.guildName = OptionalOf<std::string>(ud, "guildName", Text);
    s.guildMarkIcon = OptionalOf<int32_t>(ud, "guildMarkIcon", Int);
    s.guildMarkBackground = OptionalOf<int32_t>(ud, "guildMarkBackground", Int);
    s.dailyMissionPoint = OptionalOf<int32_t>(ud, "dailyMissionPoint", Int);
    s.weeklyMissionPoint = OptionalOf<int32_t>(ud, "weeklyMissionPoint", Int);

    // The empty list is created before the loop, so "userUnits": [] clears the player's units
    // later, while a missing key keeps them. The lists below follow the same pattern. Entries for
    // which the factory returns null are dropped.
    if (JsonPtr list = user.GetField("userUnits")) {
        s.units.emplace();
        for (const auto& e : list->list())
            if (auto unit = Unitinfo::GetUnitinfo(e, &s.wornItems)) s.units->push_back(std::move(unit));
    }
    if (JsonPtr list = user.GetField("userSkills")) {
        s.skills.emplace();
        for (const auto& e : list->list())
            if (auto skill = Skill::GetSkill(e)) s.skills->push_back(std::move(skill));
    }
    s.equipments = qoTables::ReadEquipList(user.GetField("userEquipments"));
    if (JsonPtr list = user.GetField("userDeck")) {
        s.decks.emplace();
        for (const auto& e : list->list())
            if (auto deck = UserDeckSlot::GetUserDeckSlot(e)) s.decks->push_back(std::move(deck));
    }
    if (JsonPtr list = user.GetField("userCostume")) {
        s.costumes.emplace();
        for (const auto& e : list->list())
            if (auto costume = CostumeInfo::GetCostumeInfo(e)) s.costumes->push_back(std::move(costume));
    }
    // Three outcomes are kept apart: outer none (a relogin or no "tutorial") leaves the tutorial
    // state alone, a set outer with no inner list empties the completed tutorials, and an inner
    // list has its progress worked out in ApplyTo.
    if (!relogin) {
        if (JsonPtr tutorial = user.GetField("tutorial")) {
            s.tutorials.emplace();
            JsonPtr list = tutorial->GetField("completelist");
            if (list) {
                s.tutorials->emplace();
                for (const auto& e : list->list())
                    if (e) (*s.tutorials)->push_back(IntOf(*e, "completelist"));
            }
        }
    }
    s.autoClearStageId = OptionalOf<int32_t>(user, "autoClearStageId", Int);
    if (JsonPtr link = user.GetField("unitLinkData")) s.unitLink = std::make_shared<KnightsBondData>(link);
    return s;
}

// Reuses the tables when the same account logs in again, so that values the reply omits survive.
// With ObjectID 7 held, a reply for user 9 starts from new data; a held ObjectID of 0 marks a
// record not yet filled, which is reused.
void LoginSnapshot::Apply(MyData& myData) const {
    qoTables* current = myData.LT.get();
    const bool otherAccount = current && current->Userinfo && current->Userinfo->ObjectID != 0 &&
                              current->Userinfo->ObjectID != userId;
    if (!current || otherAccount) myData.NewData();
    ApplyTo(*myData.LT);
    // The settings helpers key per-player values by these; they read the live state.
    CFunc::PlayerObjectIDSource = [] {
        // Looks the tables up on each call instead of capturing them, because NewData can replace
        // them at a later login. With no player the sources answer 0 and an empty string.
        qoTables* lt = RPro::LT();
        return lt && lt->Userinfo ? lt->Userinfo->ObjectID : int64_t{0};
    };
    CFunc::PlayerMemberIDSource = [] {
        qoTables* lt = RPro::LT();
        return lt && lt->Userinfo ? lt->Userinfo->MemberID : std::string();
    };
}

// Needs t.Userinfo to exist. Plain members are overwritten, optional ones only when they were
// sent.
void LoginSnapshot::ApplyTo(qoTables& t) const {
    User& u = *t.Userinfo;
    if (sessionId) u.SessionID = *sessionId;
    u.LastTowerFloor = towerBattleFloor;
    u.LastSymbolTowerFloor.reset();
    u.LastSymbolTowerFloor.emplace();
    for (EUtil::SymbolDungeonType type : kSymbolDungeons) u.LastSymbolTowerFloor->Set(type, 0);
    // Runs after the zeros, so sent floors win: with only Holy at 12 in the reply, Holy reads 12
    // and the other four 0, whatever an earlier login had stored.
    for (const auto& [type, floor] : symbolDungeons) u.LastSymbolTowerFloor->Set(type, floor);

    // A record no login has filled yet has no shown experience to roll from: its first fill shows
    // the account's experience as it is (from 0, the top bar would read 0 until a reward came).
    const bool firstFill = u.ObjectID == 0;
    // firstFill has to be taken before this line, since an ObjectID of 0 is what marks an unfilled
    // record.
    u.ObjectID = userId;
    u.AccountCode = userToken;
    u.DeckOpenCount = 1;
    u.lastSlotIndex = lastSlotIndex;
    u.clearNormalStoryPvEId = clearStoryPveId;
    u.lastskillsymbol = lastSkillSymbol;
    u.Portrait = portrait;
    u.AutoBattleLevel = autoBattleLevel;
    u.InventoryExtend = inventoryExtend;
    // The hook runs once InventoryExtend is new, but experience, name and currencies have not been
    // written yet, so it must not rely on those.
    if (auto& hook = StateServices::hooks().settingInvenSlot) hook(u);
    u.Exp(exp);
    if (firstFill) u.BeforeExp = u.Exp();
    u.NickName = name;
    u.nextNormalStoryPvEId = lastStoryPveId;
    u.selectStoryPvEId = lastStoryPveId;

    // The currencies are replaced as a whole and not merged, so nothing from the previous
    // dictionary carries over.
    u.CurrencyDict.reset();
    u.CurrencyDict.emplace(purse);

    if (eventDatetime) u.AutoEventTime = *eventDatetime;
    // Comes after the reply's eventDatetime so that it can override it; if the saved text does not
    // parse, the reply's time stays. The text is wrapped in a JSON object to reach the same date
    // parser the replies use.
    if (!CFunc::Login.szEventTime.empty()) {
        // An event time returned by a tutorial save overrides the reply's.
        auto holder = SocketJSONObject::Create(SocketJSONObject::Type::OBJECT);
        holder->AddField("v", CFunc::Login.szEventTime);
        if (auto time = holder->GetFieldDateTime("v"))
            u.AutoEventTime = *time;
        else
            Debug::LogError("the saved tutorial event time is no date and time");
    }
    if (firstDatetime) u.FirstLoginTime = *firstDatetime;
    if (loginDatetime) u.LastLoginTIme = *loginDatetime;

    u.ArenaGrade = 1;
    u.ArenaPoint = arenaPoint;

    if (guildId) u.guildId = *guildId;
    if (guildLeaveTime) u.guildLeaveTime = *guildLeaveTime;
    // Tests the id just written, or the held one if none was sent. Without a guild, the name, icon
    // and background in the reply are not taken.
    if (u.guildId > 0) {
        if (guildName) u.guildName = *guildName;
        if (guildMarkIcon) u.guildMark = *guildMarkIcon;
        if (guildMarkBackground) u.guildBg = *guildMarkBackground;
    }
    if (dailyMissionPoint) u.DayMissionPoint = *dailyMissionPoint;
    if (weeklyMissionPoint) u.WeekMissionPoint = *weeklyMissionPoint;

    // Worn items were collected while the units were read, so both are replaced together or not at
    // all.
    if (units) {
        t.Units = *units;
        t.UnitEquipItems = wornItems;
    }
    if (skills) t.HeroSkills = *skills;
    // Called even when the reply had no equipment list, unlike its neighbours; ReadEquipList and
    // ApplyEquipList deal with that case between them.
    t.ApplyEquipList(equipments);
    if (decks) {
        t.Decks.Clear();
        for (const auto& deck : *decks) t.AddSlot(deck);
    }
    if (costumes) {
        // Cleared first so that the lookup below finds only costumes from this reply; of two with
        // the same id, the first stays.
        t.Costumes.clear();
        for (const auto& costume : *costumes)
            if (!t.GetCostume(costume->CostumeId)) t.Costumes.push_back(costume);
    }
    if (tutorials) {
        t.CompleteTutorials.emplace();
        if (*tutorials) {
            std::vector<int32_t> done;
            for (int32_t id : **tutorials)
                if (std::find(done.begin(), done.end(), id) == done.end()) done.push_back(id);
            std::sort(done.begin(), done.end());
            int32_t last = done.empty() ? 1 : done.back();
            const int32_t start = StateServices::TutorialStartIndex();
            // A completed id beyond the start index, or a start index below 1, removes the lobby
            // tutorial event; otherwise the start index becomes the last cleared one. For [3, 1,
            // 3], done is [1, 3] and last is 3: a start of 2 removes the event and keeps 3, while
            // a start of 5 leaves the event and stores 5. An empty list counts as last 1.
            if (start < 1 || last > start) {
                if (EventManager* events = StateLinks::Events())
                    events->RemoveEvent(CustomEventType::LobbyTutorial);
            } else {
                last = start;
            }
            t.LastClearTutorialID = last;
            auto& gameStart = StateServices::hooks().gameStartTutorials;
            if (gameStart) {
                const std::vector<int32_t> more = gameStart();
                // Added after last was taken, so these ids do not move LastClearTutorialID. They
                // are also not sorted or checked for repeats, so the final list need not be in
                // order.
                done.insert(done.end(), more.begin(), more.end());
            }
            t.CompleteTutorials = std::move(done);
        }
    }
    if (autoClearStageId) u.autoClearStagePvEId = *autoClearStageId;
    // Has to follow the unit step, because the bond is set against t.Units and should see this
    // reply's units.
    if (unitLink) u.SetKnightsBond(unitLink, t.Units);
}

// Only RecordParseError is turned into a false result; any other exception passes through to the
// caller.
bool LoginSnapshot::ApplyLoginReply(const JsonPtr& data, bool relogin, std::string* error) {
    std::optional<LoginSnapshot> snapshot;
    try {
        snapshot = Read(data, relogin);
    } catch (const RecordParseError& e) {
        Debug::LogError(std::string("login reply unreadable, the player state is kept: ") + e.what());
        if (error) *error = e.what();
        return false;
    }
    mgr& owner = mgr::ins();
    // Player data is created only after a successful read, so a bad first reply does not leave an
    // empty player behind.
    if (!owner.m_MyData) owner.InitMyData();
    snapshot->Apply(*owner.m_MyData);
    return true;
}

}  // namespace qoDB
