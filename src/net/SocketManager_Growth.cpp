// Unit and spell growth: obtaining from pieces (by button, or automatically after a reward),
// level-ups, elevations, engraving, piece changes and the almighty piece exchange. Each reply
// reads all of its data before it changes the player state, so a reply that does not read
// applies nothing (the lobby's wait step is still released).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "net/PendingReplies.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "platform/AuthManager.h"
#include "state/CustomEvents.h"
#include "state/EventManager.h"
#include "state/ItemInfo.h"
#include "state/LobbyEvents.h"
#include "state/RPro.h"
#include "data/RecordFields.h"
#include "state/Skill.h"
#include "state/StateLinks.h"
#include "data/StateServices.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"

// Pairs growth requests with their replies through the queues in EconomyRequests::State(). A
// sender queues what its reply will need and then sends; the handler bound to the same event name
// takes the oldest entry, checks the result, updates the player tables behind RPro::LT() and
// refreshes the screens that are open. The obtain replies subtract locally what the queued records
// say was spent, while the reinforce and exchange replies store the totals the server sent.
// WireHooks connects the state and purchase code to the senders, so it has to run before that code
// can send through its hooks.
TOV_SOCKET_EVENTS_FILE(Growth);

using namespace ContentRequests;
using namespace EconomyRequests;

namespace {

using K = Kind;
using Src = EUtil::SendGetUnitSkill_Source;

// The two obtain requests declare no fields, because their payload holds a nested list that
// SendUnitUpgrade and SendSkillUpGrade build by hand and give to SendPayload.
const Request kGrowthUnitUpgrade{"lobby:unitupgrade", "SendUnitUpgrade !!!!!", {}};
const Request kGrowthSkillUpgrade{"lobby:skillupgrade", "SendSkillGrade !!!!!", {}};
// The field order is also the order in which SendUnitReinforce lists its values, so a change on
// one side needs the same change on the other.
const Request kGrowthUnitReinforce{"lobby:unitreinforce", "SendUnitReinforce !!!!!",
                                   {{"unitId", K::Int}, {"type", K::Int}, {"count", K::Int}}};
const Request kGrowthSkillReinforce{"lobby:skillreinforce", "SendSkillReinforce !!!!!",
                                    {{"skillId", K::Int}, {"type", K::Int}, {"count", K::Int}}};
const Request kGrowthPieceExchange{"lobby:globalPieceExchange", "SendGlobalPieceExchange !!!!!",
                                   {{"targetId", K::Int}, {"materialId", K::Int}, {"count", K::Int}}};

constexpr int32_t kWaitChLevelUp = 210;
constexpr int32_t kWaitSpellLevelup = 570;

// Replies are matched to requests by arrival order and not by an id. The handlers call this before
// they look at the result code: a refused reply has to use up its entry too, or later replies
// would be given the context of an earlier request.
template <class T>
std::optional<T> TakeOldest(std::deque<T>& q, std::string_view who) {
    // A reply nobody waits for is no error. The handlers then go on with an empty context, or with
    // type 1 for the reinforce replies.
    if (q.empty()) {
        Debug::LogWarning(std::string(who) + ": a reply with no request waiting for it");
        return std::nullopt;
    }
    T v = std::move(q.front());
    q.pop_front();
    return v;
}

bool TutorialRunning() {
    const auto& h = SocketRequestHooks::Get().isActTutorial;
    return h && h();
}

// Without the hook the offer is simply dropped.
void ConditionOffer(const std::shared_ptr<CustomEvent>& step, Src source) {
    if (const auto& h = SocketRequestHooks::Get().setGetUnitSkillConditionPopup) h(step, source);
}

// Calls into a screen only while it is open, so a reply that arrives after the player closed it
// does nothing there. The screen tested and the call need not share a prefix: UIWaitingRoom_Popup
// also guards a call on UIWaitingRoom_Unit.
void Refresh(std::string_view screen, std::string_view call, const JsonPtr& arg = nullptr) {
    if (BattleContentHooks::IsOpen(screen)) BattleContentHooks::Screen(call, arg);
}

JsonPtr ChangeArg(bool change) {
    auto o = SocketJSONObject::obj();
    o->AddField("change", change);
    return o;
}

JsonPtr IdArg(std::string_view key, int64_t id) {
    auto o = SocketJSONObject::obj();
    o->AddField(key, id);
    return o;
}

// The unit screens that show a unit's level, pieces and power.
void RefreshUnitScreens(int32_t unitId, bool effect, int32_t reinforceType) {
    // One argument object serves both unit popups. An obtain reply passes no effect and type 1; a
    // reinforce reply passes the effect and the type kept from its request.
    auto arg = SocketJSONObject::obj();
    arg->AddField("unitUpEffect", effect);
    arg->AddField("reinforceType", reinforceType);
    Refresh("UIChInfoShowPopup", "UIChInfoShowPopup.ReInitialize", arg);
    Refresh("UIUnitListPopup", "UIUnitListPopup.ReInitialize", arg);
    Refresh("UIFormation", "UIFormation.SetCurrentDeck");
    Refresh("UIFormation", "UIFormation.SetCurrentDeckSkill", ChangeArg(false));
    Refresh("UIFormation", "UIFormation.SetBattlePower");
    Refresh("UIFormationMayhem", "UIFormationMayhem.RefreshUnitSlot");
    Refresh("UIFormationMayhem", "UIFormationMayhem.SetFormationSlot");
    Refresh("UIWaitingRoom_Popup", "UIWaitingRoom_Unit.ReInitializeOnUnit", IdArg("unitId", unitId));
    Refresh("UIWaitingRoom_Popup", "UIWaitingRoom_Popup.UpdateCurrency");
    HudCurrency();
}

// Releases the wait steps of one obtain request, first those of the single units and then the one
// of the whole request. It must run on success and on failure alike, or the step would go on
// waiting. A missing context, record or step is passed over.
void MarkUnitsChecked(const std::optional<ObtainUnits>& ctx) {
    if (!ctx) return;
    for (const auto& u : ctx->units)
        if (u && u->Ev) u->Ev->CheckUnitTrue();
    if (ctx->ev) ctx->ev->CheckUnitTrue();
}

void MarkSkillsChecked(const std::optional<ObtainSkills>& ctx) {
    if (!ctx) return;
    for (const auto& s : ctx->skills)
        if (s && s->Ev) s->Ev->CheckSkillTrue();
    if (ctx->ev) ctx->ev->CheckSkillTrue();
}

// One entry of an obtain reply. A refused entry keeps id and objectId at 0 because its data is not
// read, so res has to be checked before either is used.
struct ObtainElement {
    int32_t res = 0;
    // Kept whole so that a refused entry can still be turned into an error message.
    JsonPtr element;
    int32_t id = 0;  // unit or skill table id
    int64_t objectId = 0;
};

// The reply's elements, read whole before anything is applied.
std::vector<ObtainElement> ReadObtainElements(const JsonPtr& data, std::string_view idKey) {
    // Throws rather than answering an empty list, so that ObtainReply reports a bad reply and
    // releases the wait steps.
    if (!data || !data->IsArray()) throw qoDB::RecordParseError("\"data\" is not an array");
    std::vector<ObtainElement> out;
    for (const auto& el : data->list()) {
        ObtainElement o;
        o.element = el;
        o.res = Int(el, "res");
        // Accepted and refused entries can be mixed. With res 0 and then 5, the first is read in
        // full and the second keeps only its res and its element.
        if (o.res == 0) {
            JsonPtr d = Req(el, "data");
            o.id = Int(d, idKey);
            o.objectId = Long(d, "id");
        }
        out.push_back(std::move(o));
    }
    return out;
}

// The shared start of the two obtain replies: the log and the result code. Answers the data
// when the reply is a success that reads; otherwise the wait steps are released by release.
std::optional<std::vector<ObtainElement>> ObtainReply(SocketManager& m, const SocketIOEvent& e,
                                                      std::string_view idKey, bool errorHandler,
                                                      const std::function<void()>& release) {
    SocketRequestsDetail::LogReply(m, e);
    const auto code = SocketManager::ResultCode(e);
    // A reply without a result code is handled like a refusal.
    if (!code || *code != 0) {
        // Units go through the common check in Succeeded, whose answer is ignored because the
        // failure is already known. Spells only close the loading popup.
        if (errorHandler) {
            release();
            SocketRequestsDetail::Succeeded(m, e);
        } else {
            SocketHooks::LoadingPopup(false);
            release();
        }
        return std::nullopt;
    }
    // An entry that does not read ends up here before the caller has applied any: a bad third
    // entry leaves the first two unapplied as well.
    try {
        return ReadObtainElements(SocketRequestsDetail::Data(e), idKey);
    } catch (const std::exception& ex) {
        SocketRequestsDetail::BadReply(m, ex);
        release();
        return std::nullopt;
    }
}

std::shared_ptr<qoDB::SendUnitInfo> UnitRecordOf(const ObtainUnits& ctx, int32_t unitId) {
    for (const auto& u : ctx.units)
        if (u && u->UnitID == unitId) return u;
    return nullptr;
}

// Applies one accepted entry. Only the ids are read from the reply, so the old grade and the costs
// come from the request's own record, found by unit id. An entry that was not asked for changes
// nothing.
void UpdateUnitItem(const ObtainUnits& ctx, const ObtainElement& el) {
    qoTables* t = RPro::LT();
    auto record = UnitRecordOf(ctx, el.id);
    if (!t || !record) {
        Debug::LogWarning("RecvUnitUpgrade: unit " + std::to_string(el.id) + " was not asked for; skipped");
        return;
    }
    for (const auto& unit : t->Units) {
        if (!unit || unit->UnitID != el.id) continue;
        unit->ObjectID = el.objectId;
        // The record holds the grade from before the request, so Grade 0 gives Level 1. With 50
        // pieces and a UsePiece of 30, 20 remain.
        unit->Level = record->Grade + 1;
        unit->Piece(unit->Piece() - record->UsePiece);
        unit->IsHave = true;
        break;
    }
    // Gold and material are deducted locally because no new totals are read from an obtain reply.
    if (t->Userinfo && record->UseGold > 0) t->Userinfo->UseCurrency(EUtil::CurrencyType::Gold, record->UseGold);
    if (record->UseUpdateItem > 0) t->LocalUseItem(record->MaterialID, record->UseUpdateItem);
}

template <class Record>
std::shared_ptr<GetUnitEvent> UnitStepOf(const Record& r) {
    auto step = std::make_shared<GetUnitEvent>(r.UnitID, r.UsePiece);
    // A sort value of 0 means none was given, and the step keeps its own.
    if (r.AddEventSort != 0) step->SetSortValue(r.AddEventSort);
    return step;
}

// The got-unit or got-spell step of a record: queued when it shows, else only offered.
template <class Record, class Step>
void RaiseStep(const Record& r, const std::shared_ptr<Step>& step) {
    const Src source = r.Ev ? r.Ev->Source : Src::None;
    if (r.ShowEvent) {
        if (r.Ev) step->ActiveSceneType = r.Ev->ActiveSceneType;
        // Comes after the scene type taken from Ev, so that a direct show wins over it. It has to
        // be Custom because StartEvent below is called for that scene type.
        if (r.DirectShowEvent) step->ActiveSceneType = CustomEventActiveSceneType::Custom;
        EventManager* events = qoDB::StateLinks::Events();
        // The step must be queued before StartEvent runs, or that call could not find it. Without
        // an event manager the step is still offered.
        if (events) events->AddEvent(step);
        if (r.DirectShowEvent && events) events->StartEvent(false, CustomEventActiveSceneType::Custom);
        ConditionOffer(step, source);
    } else if (r.Ev) {
        // This step is not queued, so its scene type follows from the source: Gacha gives Custom,
        // ConfirmedGacha gives Lobby, and another source leaves it as it was.
        if (source == Src::Gacha) step->ActiveSceneType = CustomEventActiveSceneType::Custom;
        if (source == Src::ConfirmedGacha) step->ActiveSceneType = CustomEventActiveSceneType::Lobby;
        ConditionOffer(step, source);
    }
}

void ToastText(const std::string& text) {
    if (!text.empty()) SocketRequestsDetail::Toast(text);
}

// Applies the reply entry by entry. Entry i is paired with record i of the request for the refresh
// and the got-unit step, while UpdateUnitItem finds its record by id. The wait steps are released
// by ObtainReply on failure and after the loop on success, when the new steps are already queued.
void RecvUnitUpgrade(SocketManager& m, const SocketIOEvent& e) {
    const auto ctx = TakeOldest(State().unitUpgrade, "RecvUnitUpgrade");
    auto elements = ObtainReply(m, e, "unitId", true, [&] { MarkUnitsChecked(ctx); });
    if (!elements) return;
    SocketHooks::LoadingPopup(false);
    // Used when no request was waiting, so that the loop needs no null check on the context. It
    // has to outlive c, which may refer to it.
    const ObtainUnits empty;
    const ObtainUnits& c = ctx ? *ctx : empty;
    for (size_t i = 0; i < elements->size(); ++i) {
        const ObtainElement& el = (*elements)[i];
        if (el.res != 0) {
            // The refused unit stays as it was; its step is not raised.
            ToastText(CFunc::ApiErrorMsg(el.element, 0));
            continue;
        }
        UpdateUnitItem(c, el);
        const auto record = i < c.units.size() ? c.units[i] : nullptr;
        RefreshUnitScreens(record ? record->UnitID : el.id, false, 1);
        // Only grade 0 before the request means a newly obtained unit; from grade 1 on, the
        // screens are refreshed but no got-unit step is raised.
        if (!record || record->Grade != 0) continue;
        RaiseStep(*record, UnitStepOf(*record));
    }
    MarkUnitsChecked(ctx);
    if (TutorialRunning()) SocketRequestsDetail::WaitAction(kWaitChLevelUp);
    // Records the player state collected for a later send are answered now.
    if (qoTables* t = RPro::LT())
        std::erase_if(t->sendUnitInfos, [&](const auto& r) {
            // Compares pointers and not contents, so only the very records sent with this request
            // leave the list.
            return std::find(c.units.begin(), c.units.end(), r) != c.units.end();
        });
}

// The spell counterpart of UpdateUnitItem. The old value is taken from record->Level here, so
// Level 3 becomes 4.
void UpdateSkillItem(ObtainSkills& ctx, const ObtainElement& el) {
    qoTables* t = RPro::LT();
    std::shared_ptr<qoDB::SendSkillInfo> record;
    for (const auto& s : ctx.skills)
        if (s && s->SkillID == el.id) {
            record = s;
            break;
        }
    if (!t || !record) {
        Debug::LogWarning("RecvSkillUpGrade: spell " + std::to_string(el.id) + " was not asked for; skipped");
        return;
    }
    // Taken by reference because the list entry itself is replaced below; with a copied pointer
    // HeroSkills would keep the old record.
    for (auto& skill : t->HeroSkills) {
        if (!skill || skill->SkillID != el.id) continue;
        skill->ObjectID = el.objectId;
        skill->Piece -= record->UsePiece;
        skill->Level = record->Level + 1;
        skill->IsHave = true;
        // A new record: its battle values are those of the new level.
        skill = std::make_shared<qoDB::Skill>(*skill);
        break;
    }
    if (t->Userinfo && record->UseGold > 0) t->Userinfo->UseCurrency(EUtil::CurrencyType::Gold, record->UseGold);
    if (record->UseMaterialID > 0) t->LocalUseItem(record->UseMaterialID, record->UseMaterialCount);
}

// Follows RecvUnitUpgrade, except that the loading popup is closed at each accepted entry and a
// refused entry goes to the common error check instead of a toast.
void RecvSkillUpGrade(SocketManager& m, const SocketIOEvent& e) {
    auto ctx = TakeOldest(State().skillUpgrade, "RecvSkillUpGrade");
    auto elements = ObtainReply(m, e, "skillId", false, [&] { MarkSkillsChecked(ctx); });
    if (!elements) return;
    ObtainSkills empty;
    ObtainSkills& c = ctx ? *ctx : empty;
    for (size_t i = 0; i < elements->size(); ++i) {
        const ObtainElement& el = (*elements)[i];
        if (el.res != 0) {
            // The common error handling of the refused element (it shows the element's code).
            m.ReConnectErrorCheck(el.element);
            continue;
        }
        SocketHooks::LoadingPopup(false);
        UpdateSkillItem(c, el);
        if (qoTables* t = RPro::LT()) t->LocalGetRewardsNone(0, 0, {}, EUtil::UIRewardStartType::None);
        const auto record = i < c.skills.size() ? c.skills[i] : nullptr;
        // Level 0 before the request means the spell is new. A higher level only refreshes the
        // screens.
        if (record && record->Level == 0) {
            auto step = std::make_shared<GetSkillEvent>(record->SkillID);
            if (record->AddEventSort != 0) step->SetSortValue(record->AddEventSort);
            RaiseStep(*record, step);
        }
        Refresh("UIFormation", "UIFormation.SetCurrentDeckSkill", ChangeArg(true));
        Refresh("UISpellImprintingPopup", "UISpellImprintingPopup.ReInitialize_Spell",
                IdArg("skillId", record ? record->SkillID : el.id));
        Refresh("UISpellInfoShowPopup", "UISpellInfoShowPopup.ReInitialize");
    }
    MarkSkillsChecked(ctx);
    if (qoTables* t = RPro::LT())
        std::erase_if(t->sendSkillInfos, [&](const auto& r) {
            return std::find(c.skills.begin(), c.skills.end(), r) != c.skills.end();
        });
}

// The new totals of what a request spent.
Items GrowthUpdateInfos(const JsonPtr& data) {
    // Without "updateInfos" the list is empty, and SetCounts then changes nothing.
    JsonPtr u = Opt(data, "updateInfos");
    return u ? qoDB::ItemInfo::GetItemInfosReward(u) : Items{};
}

// Takes totals and not differences: with 120 held and 100 in the reply, 100 is the new count,
// whatever the client believed was spent.
void SetCounts(const Items& items) {
    qoTables* t = RPro::LT();
    if (!t) return;
    for (const auto& i : items)
        if (i) t->LocalSetItemCount(*i);
}

// A growth reply's "unit": the player's first record of it takes the new level and grade.
std::shared_ptr<qoDB::Unitinfo> UpdateUnitItem_New(int32_t unitId, int32_t level, int32_t grade) {
    if (qoTables* t = RPro::LT())
        for (const auto& u : t->Units)
            if (u && u->UnitID == unitId) {
                u->Level = level;
                u->Grade = grade;
                return u;
            }
    return nullptr;
}

// A growth reply's "skill": the player's first record of it takes the new grade, level and engrave step.
std::shared_ptr<qoDB::Skill> UpdateSkillItem_New(int32_t skillId, int32_t grade, int32_t level, int32_t engrave) {
    // The null answered for a spell the player does not hold makes RecvSkillReinforce skip the
    // condition offer.
    if (qoTables* t = RPro::LT())
        for (const auto& k : t->HeroSkills)
            if (k && k->SkillID == skillId) {
                k->Grade = grade;
                k->Level = level;
                k->Engrave = engrave;
                return k;
            }
    return nullptr;
}

void RecvUnitReinforce(SocketManager& m, const SocketIOEvent& e) {
    // Taken outside Reply, so that a refused reply uses up its entry as well.
    const int32_t type = TakeOldest(State().SendUnitReinforceType, "RecvUnitReinforce").value_or(1);
    Reply(m, e, kGrowthUnitReinforce, [&](const JsonPtr& data) {
        JsonPtr unit = Req(data, "unit");
        const int32_t unitId = Int(unit, "unitId");
        const int32_t level = Int(unit, "level");
        const int32_t grade = Int(unit, "grade");
        // Read before the unit changes, so that item totals which do not read leave level and
        // grade untouched.
        const Items spent = GrowthUpdateInfos(data);
        UpdateUnitItem_New(unitId, level, grade);
        SetCounts(spent);
        RefreshUnitScreens(unitId, true, type);
        if (TutorialRunning()) SocketRequestsDetail::WaitAction(kWaitChLevelUp);
    });
}

// The condition offer after a spell's growth step.
void SetGetSkillCondition(int32_t type, const qoDB::Skill& skill) {
    // Type 1 offers the new level, type 2 the engrave step, and another type a Custom step with
    // the level. For Level 7 and Engrave 3, type 2 gives UpgradeSkill with 3.
    CustomEventType stepType = CustomEventType::Custom;
    int32_t value = skill.Level;
    if (type == 1) stepType = CustomEventType::LevelUpSkill;
    if (type == 2) {
        stepType = CustomEventType::UpgradeSkill;
        value = skill.Engrave;
    }
    auto step = std::make_shared<UnitSkillLevelUpEvent>(stepType, skill.SkillID, value);
    step->ActiveSceneType = CustomEventActiveSceneType::Custom;
    ConditionOffer(step, Src::None);
}

void RecvSkillReinforce(SocketManager& m, const SocketIOEvent& e) {
    const int32_t type = TakeOldest(State().SendSkillReinforceType, "RecvSkillReinforce").value_or(1);
    Reply(m, e, kGrowthSkillReinforce, [&](const JsonPtr& data) {
        JsonPtr s = Req(data, "skill");
        const int32_t skillId = Int(s, "skillId");
        const int32_t grade = Int(s, "grade");
        const int32_t level = Int(s, "level");
        const int32_t engrave = Int(s, "engrave");
        const Items spent = GrowthUpdateInfos(data);
        JsonPtr rewardObj = Opt(data, "rewards");
        // The rewards are converted before the spell is updated, because this conversion is the
        // last read that can fail.
        const Items rewards = rewardObj ? qoDB::ItemInfo::GetItemInfosReward(rewardObj) : Items{};
        const std::shared_ptr<qoDB::Skill> skill = UpdateSkillItem_New(skillId, grade, level, engrave);
        SetCounts(spent);
        Refresh("UISpellImprintingPopup", "UISpellImprintingPopup.ReInitialize", IdArg("skillId", skillId));
        Refresh("UISpellInfoShowPopup", "UISpellInfoShowPopup.ReInitialize", IdArg("isLevelup", 1));
        Refresh("UIFormation", "UIFormation.SetCurrentDeckSkill", ChangeArg(true));
        Refresh("UIFormation", "UIFormation.SetSkillList");
        Refresh("UIFormation", "UIFormation.SetBattlePower");
        HudCurrency();
        // Tests the object and not the list, so an empty "rewards" object still goes through the
        // reward and result steps.
        if (rewardObj) {
            if (qoTables* t = RPro::LT()) {
                t->LocalGetRewardsDirect(0, 0, rewards, EUtil::UIRewardStartType::None);
                t->CheckGetUnitsAndSkillsDirectShow(rewards, 0, true);
            }
            // An opened box takes the place of the result popup. Otherwise the hook receives the
            // rewards, and without a hook the result screen is called by name.
            if (!OpenFirstImmediateBox(m, rewards)) {
                if (const auto& h = SocketRequestHooks::Get().openStoreResultItems)
                    h(rewards, nullptr);
                else
                    BattleContentHooks::Screen("UIStoreResultPopup.SetActive");
            }
        }
        if (skill) SetGetSkillCondition(type, *skill);
        // Called whether or not a tutorial is running, unlike the wait action of
        // RecvUnitReinforce.
        SocketRequestsDetail::WaitAction(kWaitSpellLevelup);
    });
}

void RecvGlobalPieceExchange(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGrowthPieceExchange, [&](const JsonPtr& data) {
        // The counts are stored before the screens are called, so that they find the new totals.
        SetCounts(GrowthUpdateInfos(data));
        Refresh("UIGlobalPieceExchangePopup", "UIGlobalPieceExchangePopup.ExchangeAfter");
        Refresh("UIChInfoShowPopup", "UIChInfoShowPopup.OnClick_Jump");
        Refresh("UIUnitListPopup", "UIUnitListPopup.OnClick_Jump");
        Refresh("UISpellImprintingPopup", "UISpellImprintingPopup.Initialize_Imprinting");
    });
}

// The contexts this file's replies take, dropped with a request that is lost (net/PendingReplies.h).
[[maybe_unused]] const bool kGrowthRepliesKept = [] {
    // Registered during static initialisation. The lambdas return auto& because plain auto would
    // copy the queue, and a drop would then act on the copy. The piece exchange is absent since
    // its reply takes no context.
    PendingReplies::RegisterQueue(
        kGrowthUnitUpgrade.event, []() -> auto& { return State().unitUpgrade; });
    PendingReplies::RegisterQueue(
        kGrowthSkillUpgrade.event, []() -> auto& { return State().skillUpgrade; });
    PendingReplies::RegisterQueue(
        kGrowthUnitReinforce.event, []() -> auto& { return State().SendUnitReinforceType; });
    PendingReplies::RegisterQueue(
        kGrowthSkillReinforce.event, []() -> auto& { return State().SendSkillReinforceType; });
    return true;
}();

}  // namespace

// These names must equal the event names in the Request constants above, since a reply arrives
// under the name of its request.
TOV_SOCKET_EVENT_FN("lobby:unitupgrade", RecvUnitUpgrade);
TOV_SOCKET_EVENT_FN("lobby:skillupgrade", RecvSkillUpGrade);
TOV_SOCKET_EVENT_FN("lobby:unitreinforce", RecvUnitReinforce);
TOV_SOCKET_EVENT_FN("lobby:skillreinforce", RecvSkillReinforce);
TOV_SOCKET_EVENT_FN("lobby:globalPieceExchange", RecvGlobalPieceExchange);

namespace EconomyRequests {

// Built at the first call, so the queues exist even when a static initialiser is the first to ask
// for them.
PendingContexts& State() {
    static PendingContexts c;
    return c;
}

void ResetForTests() {
    State() = PendingContexts{};
}

// Sends all units in one request with one queue entry. The entry shares the record objects with
// the caller, so costs changed on a record before the reply arrives also change what
// UpdateUnitItem deducts.
void SendUnitUpgrade(SocketManager& m, const qoDB::SendUnitInfos& units,
                     std::shared_ptr<CheckGetUnitAndSkillEvent> ev) {
    const int64_t user = CFunc::PlayerObjectID();
    auto list = SocketJSONObject::arr();
    for (const auto& u : units) {
        if (!u) continue;
        u->UserID = user;
        auto o = SocketJSONObject::obj();
        o->AddField("userId", user);
        o->AddField("unitId", u->UnitID);
        o->AddField("grade", u->Level);
        list->Add(o);
    }
    auto payload = SocketJSONObject::obj();
    payload->AddField("userId", user);
    payload->AddField("units", list);
    // Queued before sending, so that the entry is there whenever the reply or the loss of the
    // request is handled.
    State().unitUpgrade.push_back({units, std::move(ev)});
    SendPayload(m, kGrowthUnitUpgrade, payload);
}

void SendSkillUpGrade(SocketManager& m, const qoDB::SendSkillInfos& skills,
                      std::shared_ptr<CheckGetUnitAndSkillEvent> ev) {
    const int64_t user = CFunc::PlayerObjectID();
    auto list = SocketJSONObject::arr();
    for (const auto& s : skills) {
        if (!s) continue;
        s->UserID = user;
        auto o = SocketJSONObject::obj();
        o->AddField("userId", user);
        o->AddField("skillId", s->SkillID);
        // The field named "grade" carries the record's Level, the value that UpdateSkillItem
        // raises by one once the entry is accepted.
        o->AddField("grade", s->Level);
        list->Add(o);
    }
    auto payload = SocketJSONObject::obj();
    payload->AddField("userId", user);
    payload->AddField("skills", list);
    State().skillUpgrade.push_back({skills, std::move(ev)});
    SendPayload(m, kGrowthSkillUpgrade, payload);
}

// The type is kept because RecvUnitReinforce does not read it from the reply, yet has to pass it
// to the unit screens.
void SendUnitReinforce(SocketManager& m, int32_t unitId, int32_t type, int32_t count) {
    State().SendUnitReinforceType.push_back(type);
    Send(m, kGrowthUnitReinforce, {int64_t{unitId}, int64_t{type}, int64_t{count}});
}

// The kept type later decides whether the condition offer reports a level or an engrave step.
void SendSkillReinforce(SocketManager& m, int32_t skillId, int32_t type, int32_t count) {
    State().SendSkillReinforceType.push_back(type);
    Send(m, kGrowthSkillReinforce, {int64_t{skillId}, int64_t{type}, int64_t{count}});
}

void SendGlobalPieceExchange(SocketManager& m, int32_t targetId, int32_t materialId, int32_t count) {
    Send(m, kGrowthPieceExchange, {int64_t{targetId}, int64_t{materialId}, int64_t{count}});
}

// socket is a getter that is asked each time a hook fires, so a replaced connection is picked up
// without wiring again. When it answers null, the request is dropped and nothing is queued.
void WireHooks(std::function<SocketManager*()> socket) {
    if (!socket) socket = [] { return SocketManager::Current(); };
    auto& links = qoDB::StateLinks::hooks();
    links.sendUnitUpgrade = [socket](const qoDB::SendUnitInfos& units, std::shared_ptr<CheckGetUnitAndSkillEvent> ev) {
        if (SocketManager* m = socket()) SendUnitUpgrade(*m, units, std::move(ev));
    };
    links.sendSkillUpGrade = [socket](const qoDB::SendSkillInfos& skills, std::shared_ptr<CheckGetUnitAndSkillEvent> ev) {
        if (SocketManager* m = socket()) SendSkillUpGrade(*m, skills, std::move(ev));
    };
    qoDB::StateServices::hooks().settingInvenSlot = [](qoDB::User& user) { CFunc::SettingInvenSlot(user); };
    auto& auth = AuthManager::hooks();
    auth.sendInappEffectuate = [socket](const qoDB::InappProduct& product, int32_t type, int32_t groupId) {
        if (SocketManager* m = socket()) SendInappEffectuate(*m, product, type, groupId);
    };
    // True marks the battle pass as paid and false the royal pass. Without a loaded season pass
    // nothing happens.
    auth.setSeasonPassPaid = [](bool battlePass) {
        qoTables* t = RPro::LT();
        if (!t || !t->seasonPass) return;
        (battlePass ? t->seasonPass->battlePaid : t->seasonPass->royalPaid) = 1;
    };
}

}  // namespace EconomyRequests

// ---- CFunc ---------------------------------------------------------------------------------------

std::string CFunc::ApiErrorMsg(const std::shared_ptr<SocketJSONObject>& element, int32_t /*packetType*/) {
    // Besides building the text, this turns off the lobby background and the loading popup, so a
    // caller that only wants the string gets those effects too.
    CFunc::SetLobbyUIBackground(false);
    SocketHooks::LoadingPopup(false);
    int32_t code = 0;
    std::string message;
    if (element && element->IsObject()) {
        // The code may come as a number or as text, and both are parsed the same way. A missing or
        // unreadable one becomes 0.
        if (JsonPtr r = element->GetField("res"))
            code = base::CsFormat::ParseInt32(r->IsString() ? std::string(r->str()) : r->Print()).value_or(0);
        if (JsonPtr msg = element->GetField("message"); msg && msg->IsString()) message = std::string(msg->str());
    }
    const std::string key = std::to_string(code);
    // Getting the key back counts as no translation. For code 1203 without one, the message "Not
    // enough" gives "Not enough (1203)", and with no message either the result is "1203 (1203)".
    std::string text = qoLocalization::Get(key);
    if (text.empty() || text == key) text = message;
    if (text.empty()) text = key;
    return text + " (" + key + ")";
}
