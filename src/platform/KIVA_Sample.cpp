/*
 * Draws a grid of test buttons and passes their presses to the publisher SDK through the
 * VXPlugController bridge, showing the answers in a log panel with secrets masked. Some operations
 * run at the press; the others open the parameter panel and store a function in a slot, which
 * ParameterPanelOK runs with the inputs as they then stand. Handler builds the usual success and
 * fail callbacks, and several operations replace or wrap one of them to keep ids for a later step.
 * Start subscribes to bridge and push events and adds the drawer, and OnDestroy takes these back.
 * Timed calls share one stopwatch.
 */
#include "platform/KIVA_Sample.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iostream>
#include <utility>

#include "base/SocketJSONObject.h"
#include "diagnostics/Debug.h"
#include "engine/device/Http.h"
#include "engine/ImmediateGui.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/host/PushMessaging.h"
#include "platform/PropertyBuilder.h"
#include "platform/VarroplexSettings.h"

namespace {

void EngineLog(std::string_view text) {
    engine::EngineLog::Write(engine::LogType::Log, text);
}
void EngineError(std::string_view text) {
    engine::EngineLog::Write(engine::LogType::Error, text);
}
void GameLog(std::string_view text) {
    Debug::Log(text, DLogType::Log);
}

std::string TrueFalse(bool v) {
    return v ? "True" : "False";
}

// Dereferences the instance without a check, so it must exist whenever a button's operation runs.
// OnDestroy goes through bridgeRef_ instead, because by then the bridge may already be gone.
VXPlugController& Bridge() {
    return *VXPlugController::Instance();
}

// C#'s int.Parse / long.Parse on the invariant culture: blanks around, an optional sign, digits.
template <class T>
std::optional<T> ParseDecimal(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    // std::from_chars accepts a leading minus but not a leading plus, so the plus is taken off by
    // hand.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    T v{};
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up and must fit T. "12a" stops at the "a" and gives nullopt, and
    // so does "2147483648" for a 32-bit T, where from_chars reports out of range.
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// Purchase answers may come with a four-character head before their JSON; an answer that already
// is a JSON object is read whole, so no character of it is lost.
std::string DropAnswerHead(const std::string& answer) {
    // An answer with a head, such as abcd{"value":1}, falls through to the next line and comes out
    // as {"value":1}.
    if (!answer.empty() && answer.front() == '{') return answer;
    // The size test keeps substr within the text; an answer of four characters or fewer has
    // nothing after its head and becomes empty.
    return answer.size() > 4 ? answer.substr(4) : std::string();
}

// A member read as text: a string member's text, a number's printed form, else empty.
std::string KivaTextOf(const SocketJSONObject::Ptr& object, std::string_view name) {
    // A null object is accepted, so callers can pass the result of ValueOf straight in and read a
    // missing "value" as empty text. A numeric pay_id such as 12345 comes back as "12345", the
    // text form that the finish calls take.
    if (!object || !object->IsObject()) return {};
    auto field = object->GetField(name);
    if (!field) return {};
    if (field->IsString()) return std::string(field->str());
    if (field->IsNumber()) return field->Print();
    return {};
}

// Parses an SDK answer and hands back its "value" member, which may be an object, an array or
// something else. The result is null when the text does not parse or its root is not an object, so
// callers check it or pass it to KivaTextOf.
SocketJSONObject::Ptr ValueOf(const std::string& answer) {
    auto root = SocketJSONObject::Create(std::string_view(answer));
    if (!root || !root->IsObject()) return nullptr;
    return root->GetField("value");
}

// Matches by substring and without regard to case, so "purchase_token" and "accessToken" both
// count. The match is broad: a flag such as "is_token_finish" counts too, and MaskTokens hides its
// value as well.
bool IsSecretKey(std::string_view key) {
    std::string lower(key);
    // The character goes in as unsigned char because std::tolower is undefined for negative
    // values, which a plain char can hold for bytes of UTF-8 text.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("token") != std::string::npos || lower.find("secret") != std::string::npos;
}

// The end of the quoted string starting at open (the index after its closing quote).
size_t StringEnd(std::string_view text, size_t open) {
    size_t i = open + 1;
    while (i < text.size()) {
        if (text[i] == '\\') {
            // A backslash is skipped together with the character after it, so an escaped quote
            // does not end the string: in "a\"b" the end is found after the last quote, not after
            // the middle one.
            i += 2;
            continue;
        }
        if (text[i] == '"') return i + 1;
        ++i;
    }
    // Reached when the closing quote is missing. i may stand one past the end here, after a
    // backslash as the last character, so the size is returned rather than i.
    return text.size();
}

// Ties a button's caption to the member that OnGUI calls when it is pressed. The pointer type
// admits only handlers without arguments or result, so an operation with parameters is listed by
// its arming handler, such as PurchaseDelegate, and not by the operation itself.
struct NamedHandler {
    const char* name;
    void (KIVA_Sample::*handler)();
};

// The panel's buttons, in drawing order.
constexpr NamedHandler kButtons[] = {
    {"Init", &KIVA_Sample::Init},
    {"LoginByPlayIdGuest", &KIVA_Sample::LoginByPlayIdGuest},
    {"LoginByPlayIdGuestCache", &KIVA_Sample::LoginByPlayIdGuestCache},
    {"LoginByProviderSNS", &KIVA_Sample::LoginByProviderSNSDelegate},
    {"LogoutGooglePlay", &KIVA_Sample::LogoutGooglePlay},
    {"LogoutProviderSNS", &KIVA_Sample::LogoutProviderSNS},
    {"ConflictCheck", &KIVA_Sample::ConflictCheckDelegate},
    {"SwapMemberGuestToSNS", &KIVA_Sample::SwapMemberGuestToSNSDelegate},
    {"LoginByFirebaseAuth", &KIVA_Sample::LoginByFirebaseAuthDelegate},
    {"LogoutByFirebaseAuth", &KIVA_Sample::LogoutByFirebaseAuth},
    {"AutoLoginWithFirebaseAuth", &KIVA_Sample::AutoLoginWithFirebaseAuth},
    {"LinkSNSWithFirebaseAuth", &KIVA_Sample::LinkSNSWithFirebaseAuthDelegate},
    {"UnlinkSNSFromAuth", &KIVA_Sample::UnlinkSNSFromAuthhDelegate},
    {"FirebaseExitMemberForSwap", &KIVA_Sample::FirebaseExitMemberForSwapDelegate},
    {"LeaveMember", &KIVA_Sample::LeaveMemberDelegate},
    {"OpenCustomerCenter", &KIVA_Sample::OpenCustomerCenterDelegate},
    {"OpenTermAndPolicy", &KIVA_Sample::OpenTermAndPolicyDelegate},
    {"OpenPersonalPolicy", &KIVA_Sample::OpenPersonalPolicy},
    {"CheckPublisherPolicy", &KIVA_Sample::CheckPublisherPolicyDelegate},
    {"SetPublisherPolicy", &KIVA_Sample::SetPublisherPolicy},
    {"SetAdvertisePolicy", &KIVA_Sample::SetAdvertisePolicy},
    {"SetAdvertisePolicyJudge", &KIVA_Sample::SetAdvertisePolicyJudge},
    {"SetAdvertisePolicyLocal", &KIVA_Sample::SetAdvertisePolicyLocal},
    {"IsAdvertiesTerm", &KIVA_Sample::IsAdvertiesTerm},
    {"IsAdvertiseNightTerm", &KIVA_Sample::IsAdvertiseNightTerm},
    {"Purchase", &KIVA_Sample::PurchaseDelegate},
    {"Purchase2", &KIVA_Sample::PurchaseDelegate2},
    {"FinishPurchase", &KIVA_Sample::FinishPurchaseDelegate},
    {"RetryUnfinishedPurchase", &KIVA_Sample::RetryUnfinishedPurchase},
    {"GetPriceLocalization", &KIVA_Sample::GetPriceLocalization},
    {"GetPriceLocalizationInTime", &KIVA_Sample::GetPriceLocalizationInTime},
    {"SetPushGroup", &KIVA_Sample::SetPushGroupDelegate},
    {"GetPushGroup", &KIVA_Sample::GetPushGroup},
    {"SaveLocalPushAllow", &KIVA_Sample::SaveLocalPushAllow},
    {"IsLocalPushAllow", &KIVA_Sample::IsLocalPushAllow},
    {"RegisterAlarm", &KIVA_Sample::RegisterAlramDelegate},
    {"CancelAlarm", &KIVA_Sample::CancelAlarmDelegate},
    {"CancelAllAlarm", &KIVA_Sample::CancelAllAlarm},
    {"SendELK", &KIVA_Sample::SendELK},
    {"SendDownloadLog", &KIVA_Sample::SendDownloadLog},
    {"LogTrackingEvent", &KIVA_Sample::LogTrackingEvent},
    {"CheckInspection", &KIVA_Sample::CheckInspection},
    {"Request", &KIVA_Sample::Request},
    {"GetAdvertisingID", &KIVA_Sample::GetAdvertisingID},
    {"CheckNetworkStatus", &KIVA_Sample::CheckNetworkStatus},
    {"FCMTest", &KIVA_Sample::FCMTest},
};

// Indexed by the numeric value of Slot, in SlotName and when ParameterPanelOK logs what it runs.
// The order must therefore follow the order of the enum; a swapped pair would compile and log the
// wrong name.
constexpr std::string_view kSlotNames[] = {
    "LoginProviderSNSFunc",   "LoginByFirebaseAuthFunc",  "LinkSNSWithFirebaseAuthFunc",
    "UnlinkSNSFromAuthFunc",  "LeaveMemberFunc",          "checkPublicyFunc",
    "ConflictCheckFunc",      "SwapMemberGuestToSNSFunc", "FirebaseExitMemberForSwapFunc",
    "openCustomerCenterFunc", "openTermsAndPolicyFunc",   "purchaseFunc",
    "purchaseFunc_2",         "finishPurchaseFunc",       "registerAlramFunc",
    "calcelAlramFunc",        "setPushGroupFunc"};
// Catches a slot added without its name, or the reverse. It compares the counts and not the order.
static_assert(std::size(kSlotNames) == static_cast<size_t>(KIVA_Sample::Slot::Count));

}  // namespace

// =====================================================================================
// Widgets, stopwatch, masking
// =====================================================================================

std::string KIVA_Sample::Dropdown::Selected() const {
    // Covers both an empty option list and a stale or negative index; the caller then receives an
    // empty string as its choice.
    if (value < 0 || static_cast<size_t>(value) >= options.size()) return {};
    return options[static_cast<size_t>(value)];
}

// Starting a running watch changes nothing, so the first start time is kept. Starting a stopped
// one adds to the time already gathered, which is why users of the shared watch call Reset after
// reading it.
void KIVA_Sample::Stopwatch::Start() {
    if (running_) return;
    startedAt_ = engine::Time::realtimeSinceStartupAsDouble();
    running_ = true;
}

void KIVA_Sample::Stopwatch::Stop() {
    if (!running_) return;
    // Adds the stretch that has just ended, so two stretches of 0.2 and 0.3 seconds without a
    // Reset between them read as 500 ms.
    accumulated_ += engine::Time::realtimeSinceStartupAsDouble() - startedAt_;
    running_ = false;
}

void KIVA_Sample::Stopwatch::Reset() {
    accumulated_ = 0;
    running_ = false;
}

// Can be read while the watch runs: the open stretch is added to a local sum, and the stored total
// stays as it was.
int64_t KIVA_Sample::Stopwatch::ElapsedMilliseconds() const {
    double seconds = accumulated_;
    if (running_) seconds += engine::Time::realtimeSinceStartupAsDouble() - startedAt_;
    // The cast cuts off the fraction. The small addition keeps a product that lands just below a
    // whole number, such as 1000.9999999999999, from being reported as 1000 instead of 1001.
    return static_cast<int64_t>(seconds * 1000.0 + 1e-6);
}

// Copies the text and replaces the values of secret keys in one pass, without building a JSON
// tree, so text that is not valid JSON goes through as well. For example,
// {"purchase_token":"abc","n":1} becomes {"purchase_token":"***","n":1}. It is for display: code
// that needs the values reads the raw answer.
std::string KIVA_Sample::MaskTokens(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            out.push_back(text[i++]);
            continue;
        }
        const size_t end = StringEnd(text, i);
        // The key is the text between the quotes. A lone quote as the last character gives end - i
        // = 1, and without the test the unsigned subtraction of 2 would wrap round to a huge
        // length.
        const std::string_view key = text.substr(i + 1, end - i >= 2 ? end - i - 2 : 0);
        out.append(text.substr(i, end - i));
        i = end;
        size_t j = i;
        while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        // A quoted string counts as a key only when a colon follows it; a string value is
        // therefore copied as it is, even if it contains the word "token". i still stands just
        // after the string, so the blanks looked over here are copied by the main loop.
        if (j >= text.size() || text[j] != ':' || !IsSecretKey(key)) continue;
        ++j;
        while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        // Copies the colon and the blanks around it unchanged, so that masking leaves the layout
        // of the answer alone.
        out.append(text.substr(i, j - i));
        i = j;
        if (i >= text.size()) break;
        if (text[i] == '"') {
            out += "\"***\"";
            // Moves past the hidden string without copying it, escaped quotes included. An object
            // or array takes neither branch: the main loop walks into it and judges the keys
            // inside one by one.
            i = StringEnd(text, i);
        } else if (text[i] != '{' && text[i] != '[') {
            // A number, a literal: up to the next separator.
            size_t k = i;
            // Stops at the separator without consuming it, so "token":123} becomes "token":***}
            // and the closing brace is still copied.
            while (k < text.size() && text[k] != ',' && text[k] != '}' && text[k] != ']' &&
                   !std::isspace(static_cast<unsigned char>(text[k])))
                ++k;
            out += "***";
            i = k;
        }
    }
    return out;
}

// =====================================================================================
// Life cycle
// =====================================================================================

KIVA_Sample::KIVA_Sample() {
    list = {"kiva.sample.consumable.01", "kiva.sample.consumable.02", "kiva.sample.subscription.01",
            "kiva.sample.subscription.02"};
    productList = {list[0], list[1]};
    // These are the ids sent by the two price requests, while the purchase panels offer the
    // choices in AndroidproductList. A product added for purchase has to be added here too if its
    // price is to be asked for.
    getPriceAndroidproductList = {"kiva.sample.consumable.01", "kiva.sample.consumable.02",
                                  "kiva.sample.consumable.03"};
    AndroidproductList = {"kiva.sample.consumable.01", "kiva.sample.consumable.02",
                          "kiva.sample.consumable.03", "kiva.sample.subscription.01",
                          "kiva.sample.subscription.02"};
    LogPanelButton.label.text = "success";
}

// A value outside the table, Slot::Count included, gives an empty view instead of reading past the
// end.
std::string_view KIVA_Sample::SlotName(Slot slot) {
    const auto i = static_cast<size_t>(slot);
    return i < std::size(kSlotNames) ? kSlotNames[i] : std::string_view();
}

bool KIVA_Sample::IsArmed(Slot slot) const {
    const auto i = static_cast<size_t>(slot);
    return i < std::size(slots_) && static_cast<bool>(slots_[i]);
}

void KIVA_Sample::Start() {
    // The callbacks below capture this reference and not a bare pointer, because they can arrive
    // after the panel has gone; get() then yields null and the event is dropped.
    engine::Ref<KIVA_Sample> self(this);
    engine::PushMessaging::CheckAndFixDependenciesAsync([self](int32_t status) {
        KIVA_Sample* panel = self.get();
        if (!panel) return;
        // Message and token handlers are added only once the dependencies are available. On
        // failure the panel goes on working with the bridge, just without push events.
        if (status != engine::PushMessaging::kAvailable) {
            EngineError("Could not resolve all push-messaging dependencies: status " +
                        std::to_string(status));
            return;
        }
        EngineLog("check dependency success");
        panel->messageHandle_ = engine::PushMessaging::AddMessageReceived([self](const std::string& from) {
            if (auto* p = self.get()) p->OnMessageReceived(from);
        });
        panel->tokenHandle_ = engine::PushMessaging::AddTokenReceived([self](const std::string& token) {
            if (auto* p = self.get()) p->OnTokenReceived(token);
        });
    });

    PushAgree = false;
    PublisherAgree = false;
    nation_enum = 0;

    VXPlugController& bridge = Bridge();
    bridgeRef_ = &bridge;
    // Subscribes one member function to one bridge event and records the event's address with its
    // handle. OnDestroy needs both to undo the subscription, so a new bridge event should be added
    // through this helper and not by calling Add directly.
    auto subscribe = [&](VXEvent& event, void (KIVA_Sample::*handler)(const std::string&)) {
        const int32_t handle = event.Add([self, handler](const std::string& msg) {
            if (auto* p = self.get()) (p->*handler)(msg);
        });
        bridgeEvents_.emplace_back(&event, handle);
    };
    subscribe(bridge.OnViewClose, &KIVA_Sample::OnViewClose);
    subscribe(bridge.OnViewError, &KIVA_Sample::OnViewError);
    subscribe(bridge.OnInspection, &KIVA_Sample::OnCheckInspection);
    subscribe(bridge.OnRetryUnfinishedPurchaseStart, &KIVA_Sample::OnRetryUnfinishedPurchaseStart);
    subscribe(bridge.OnRetryUnfinishedPurchaseEnd, &KIVA_Sample::OnRetryUnfinishedPurchaseEnd);
    subscribe(bridge.OnFinishPurchase, &KIVA_Sample::OnFinishPurchase);
    subscribe(bridge.OnReceiveNotification, &KIVA_Sample::OnReceiveNotification);
    subscribe(bridge.OnCredentialStatus, &KIVA_Sample::OnCredentialStatus);

    ParameterPanel.SetActive(false);
    LogPanel.SetActive(false);
    // This function holds a bare this, unlike the event callbacks above, so the drawer must be
    // removed before the panel goes; OnDestroy does so with the handle kept here.
    drawer_ = engine::ImmediateGui::AddDrawer(this, [this] { OnGUI(); });
}

void KIVA_Sample::OnDestroy() {
    // The bridge outlives scenes; its events must not keep calling a panel that has gone.
    if (bridgeRef_.get())
        for (auto& [event, handle] : bridgeEvents_) event->Remove(handle);
    // Runs whether or not the bridge is still there. The stored addresses point at the bridge's
    // own events, so they are followed only while bridgeRef_ is set and are dropped here in either
    // case.
    bridgeEvents_.clear();
    // Zero stands for "not registered", which is the case when the dependency check failed or has
    // not answered yet.
    if (messageHandle_) engine::PushMessaging::RemoveMessageReceived(messageHandle_);
    if (tokenHandle_) engine::PushMessaging::RemoveTokenReceived(tokenHandle_);
    messageHandle_ = tokenHandle_ = 0;
    if (drawer_) engine::ImmediateGui::RemoveDrawer(drawer_);
    drawer_ = 0;
}

// =====================================================================================
// Log panel and parameter panel
// =====================================================================================

void KIVA_Sample::LogPanelOpen(const std::string& text, bool isSuccess) {
    // There is one log panel, so a later answer overwrites the text of an earlier one that is
    // still open.
    LogText.text = text;
    LogPanel.SetActive(true);
    LogPanelButton.label.text = isSuccess ? "success" : "error";
}

void KIVA_Sample::LogPanelClose() {
    LogText.text.clear();
    LogPanel.SetActive(false);
}

// Sets just the hints. OnGUI shows a hint while its input is empty, but the operation receives the
// input's text, so an untouched field arrives as an empty string and not as the word in the hint.
void KIVA_Sample::PrepareInputs(std::string_view placeholder1, std::string_view placeholder2) {
    InputParameter.placeholder = std::string(placeholder1);
    InputParameter2.placeholder = std::string(placeholder2);
}

void KIVA_Sample::FillChoices(const std::vector<std::string>& choices) {
    Parameters.ClearOptions();
    Parameters.AddOptions(choices);
}

void KIVA_Sample::ClearParameterInputs() {
    Parameters.ClearOptions();
    InputParameter.text.clear();
    InputParameter2.text.clear();
    // The panel is closing, so typed characters must stop going into an input that is no longer
    // drawn.
    focused_ = nullptr;
}

// Opens the parameter panel and stores the operation without running it. The stored function reads
// the inputs and the dropdown when it is called, so whatever the user changes before pressing OK
// counts. Arming a slot again replaces its function. A bare this is enough in these functions
// because the panel itself owns the slots.
void KIVA_Sample::Arm(Slot slot, std::function<bool()> run) {
    ParameterPanel.SetActive(true);
    slots_[static_cast<size_t>(slot)] = std::move(run);
}

void KIVA_Sample::ParameterPanelOK() {
    ParameterPanel.SetActive(false);
    for (size_t i = 0; i < std::size(slots_); ++i) {
        if (!slots_[i]) continue;
        EngineLog(kSlotNames[i]);
        // Emptied before it runs: one OK runs one operation once.
        std::function<bool()> run = std::move(slots_[i]);
        // A moved-from std::function is left in an unspecified state and may still test as filled,
        // so the slot is emptied explicitly.
        slots_[i] = nullptr;
        run();
        // The search stops at the first filled slot, in the order of the enum, so one press of OK
        // runs at most one operation.
        break;
    }
    // Must come after run(), which still reads the dropdown and the input texts; clearing earlier
    // would hand the operation empty parameters.
    ClearParameterInputs();
}

void KIVA_Sample::ParemterPanelClose() {
    ParameterPanel.SetActive(false);
    ClearParameterInputs();
}

// =====================================================================================
// Answers
// =====================================================================================

VXEventHandlerPtr KIVA_Sample::Handler(std::string label, Timed timed) {
    // Builds a fresh pair of callbacks for one bridge call, with the label copied into both.
    // Callers may change the result before passing it on: ConflictCheck wraps Success, while
    // Purchase and LinkSNSWithFirebaseAuth replace one side. A replaced side loses the logging,
    // masking and timing done by AnswerSuccess or AnswerFail and has to do them itself.
    engine::Ref<KIVA_Sample> self(this);
    return MakeVXHandler(
        [self, label, timed](const std::string& answer) {
            if (auto* p = self.get()) p->AnswerSuccess(label, timed, answer);
        },
        [self, label](const std::string& answer) {
            if (auto* p = self.get()) p->AnswerFail(label, answer);
        });
}

void KIVA_Sample::StopWatchAndLog(Timed timed) {
    const char* head = nullptr;
    switch (timed) {
        case Timed::GuestLogin:
            head = "LoginByGamePlayIdGuest api time = ";
            break;
        case Timed::Purchase:
            head = "Purchase api time = ";
            break;
        case Timed::Price:
            head = "GetPriceLocalization api time = ";
            break;
        case Timed::None:
            // Leaves before the watch is touched, so the answer to an untimed call cannot stop a
            // measurement that another call has started.
            return;
    }
    // Stop fixes the time before it is printed, and Reset clears it for the next timed call.
    // Without the Reset, a 300 ms login followed by a 200 ms price request would report the second
    // as 500 ms.
    watch.Stop();
    VXUtils::Log(std::string(head) + std::to_string(watch.ElapsedMilliseconds()));
    watch.Reset();
}

// The answer is masked once, and both the log and the panel get the masked copy.
void KIVA_Sample::AnswerSuccess(const std::string& label, Timed timed, const std::string& answer) {
    StopWatchAndLog(timed);
    const std::string shown = MaskTokens(answer);
    VXUtils::Log(label + " success");
    VXUtils::Log(shown);
    LogPanelOpen(label + " success\n" + shown, true);
}

void KIVA_Sample::AnswerFail(const std::string& label, const std::string& answer) {
    const std::string shown = MaskTokens(answer);
    VXUtils::Log(label + " fail");
    VXUtils::Log(shown);
    LogPanelOpen(label + " fail\n" + shown, false);
}

// Keeps the provider and user id of the latest successful check so that
// SwapMemberGuestToSNSDelegate can fill them in. Both are overwritten together; a member missing
// from the answer leaves its field empty instead of holding the previous value.
void KIVA_Sample::OnConflictCheckSuccess(const std::string& answer) {
    auto value = ValueOf(answer);
    conflict_provider = KivaTextOf(value, "provider");
    conflict_provider_user_srl = KivaTextOf(value, "provider_user_srl");
}

void KIVA_Sample::OnLinkFail(const std::string& answer) {
    std::string shown = MaskTokens(answer);
    VXUtils::Log("LinkSNSWithFirebaseAuth fail");
    VXUtils::Log(shown);
    // Parses the raw answer; shown is for the log and the panel, where masked values may have
    // replaced real ones.
    auto value = ValueOf(answer);
    auto conflicts = value && value->IsObject() ? value->GetField("conflict_list") : nullptr;
    // The swap works on a single member, so the conflict is remembered only when the list has
    // exactly one entry. With none, or with two or more, the fields keep what they held before and
    // a hint is added to the panel text.
    if (conflicts && conflicts->IsArray() && conflicts->Count() == 1) {
        auto only = (*conflicts)[0];
        link_conflict_memberId = KivaTextOf(only, "member_id");
        link_conflict_provider_sns = KivaTextOf(only, "provider_sns");
        link_conflict_provider_sns_srl = KivaTextOf(only, "provider_sns_srl");
    } else {
        shown += "\n Exit Swap is only use conflict_list count 1";
    }
    LogPanelOpen("LinkSNSWithFirebaseAuth fail\n" + shown, false);
}

void KIVA_Sample::OnPurchaseSuccess(std::string answer) {
    // The head has to go before the parse in ValueOf, which expects JSON from the first character.
    // Purchase and Purchase2 both end here in place of AnswerSuccess, which is why the stopwatch,
    // the masking and the panel are handled in this method.
    answer = DropAnswerHead(answer);
    StopWatchAndLog(Timed::Purchase);
    const std::string shown = MaskTokens(answer);
    VXUtils::Log("Purchase success");
    VXUtils::Log(shown);
    auto value = ValueOf(answer);
    LogPanelOpen("Purchase success\n" + shown, true);
    const std::string transactionId = KivaTextOf(value, "transaction_id");
    if (transactionId.empty()) {
        // Nothing to finish later: keeping an empty id would only make a broken entry.
        VXUtils::LogError("Purchase success without a transaction id");
        return;
    }
    // FinishPurchase needs both records: this list supplies the choices in its panel, and the map
    // beside it supplies the pay id for the chosen transaction.
    transaction_list.push_back(transactionId);
    payid_list[transactionId] = KivaTextOf(value, "pay_id");
    // The ids logged are those of the oldest purchase still in the list, not necessarily the new
    // one. With T1 unfinished and T2 just bought, the log names T1.
    const std::string& first = transaction_list.front();
    auto pay = payid_list.find(first);
    VXUtils::Log("transaction id = " + first);
    VXUtils::Log("pay id = " + (pay != payid_list.end() ? pay->second : std::string()));
}

// Finishes one retried purchase by the ids in the answer. It neither reads nor changes
// transaction_list and payid_list, which hold the purchases made from this panel.
void KIVA_Sample::FinishRetried(const std::string& transactionId, const std::string& payId) {
    VXUtils::Log("OnRetryPurchaseDelegate Finish " + payId);
    if (transactionId.empty()) {
        VXUtils::LogError("OnRetryPurchaseDelegate: an entry without a transaction id is not finished");
        return;
    }
    Bridge().FinishPurchase(transactionId, payId);
}

void KIVA_Sample::OnRetryPurchaseDelegate(const std::string& answer) {
    VXUtils::Log("OnRetryPurchaseDelegate", MaskTokens(answer));
    const std::string rest = DropAnswerHead(answer);
    auto value = ValueOf(rest);
    // "value" may be a list of purchases or a single one. The entries of a list are finished one
    // after another, and an empty list finishes nothing.
    if (value && value->IsArray()) {
        for (const auto& entry : value->list())
            FinishRetried(KivaTextOf(entry, "transaction_id"), KivaTextOf(entry, "pay_id"));
        return;
    }
    VXUtils::Log("retry count 1");
    // A missing or unreadable "value" also arrives here. It then reads as two empty ids, and
    // FinishRetried logs an error instead of calling the bridge.
    FinishRetried(KivaTextOf(value, "transaction_id"), KivaTextOf(value, "pay_id"));
}

// =====================================================================================
// Arming handlers and their operations
// =====================================================================================

void KIVA_Sample::OpenCustomerCenterDelegate() {
    PrepareInputs("type_cd", "nullable");
    FillChoices(languageList);
    // The usual arming pattern: set the hints, fill the choices, then store a function that reads
    // them at OK. The parameters of the operation come from the dropdown first and the text input
    // second.
    Arm(Slot::openCustomerCenterFunc,
        [this] { return OpenCustomerCenter(Parameters.Selected(), InputParameter.text); });
}

bool KIVA_Sample::OpenCustomerCenter(const std::string& nation_cd, const std::string& type_cd) {
    EngineLog("OpenCustomerCenter nation_cd = " + nation_cd);
    EngineLog("OpenCustomerCenter type_cd = " + type_cd);
    Bridge().OpenCustomerCenter(nation_cd, type_cd);
    return true;
}

void KIVA_Sample::CheckPublisherPolicyDelegate() {
    PrepareInputs("nullable", "nullable");
    FillChoices(nationList);
    Arm(Slot::checkPublicyFunc,
        [this] { return CheckPublisherPolicy(Parameters.Selected(), InputParameter2.text); });
}

bool KIVA_Sample::CheckPublisherPolicy(const std::string& nation_cd, const std::string&) {
    EngineLog("CheckPublisherPolicy nation_cd = " + nation_cd);
    // The code is wrapped even when it is empty, so with nothing selected the bridge receives an
    // optional that holds an empty string, not an empty optional.
    Bridge().CheckPublisherPolicy(std::optional<std::string>(nation_cd), Handler("CheckPublisherPolicy"));
    return true;
}

void KIVA_Sample::OpenTermAndPolicyDelegate() {
    PrepareInputs("anchor", "nullable");
    FillChoices(nationList);
    Arm(Slot::openTermsAndPolicyFunc,
        [this] { return OpenTermAndPolicy(Parameters.Selected(), InputParameter.text); });
}

bool KIVA_Sample::OpenTermAndPolicy(const std::string& nation_cd, const std::string& anchor) {
    Bridge().OpenTermsAndPolicy(nation_cd, anchor);
    return true;
}

void KIVA_Sample::LoginByProviderSNSDelegate() {
    PrepareInputs("provider", "provider_user_srl");
    Arm(Slot::LoginProviderSNSFunc,
        [this] { return LoginbyProviderSNS(InputParameter.text, InputParameter2.text); });
}

bool KIVA_Sample::LoginbyProviderSNS(const std::string& provider, const std::string& provider_user_srl) {
    EngineLog("provider = " + provider);
    EngineLog("provider_user_srl = " + provider_user_srl);
    // The panel supplies just the provider and its user id; the remaining credentials are two
    // empty strings and a fixed placeholder.
    Bridge().LoginByProviderSNS(provider, provider_user_srl, std::string(), std::string(),
                                std::string(kAppleAuthCodeDummy), Handler("LoginByProviderSNS"));
    return true;
}

void KIVA_Sample::ConflictCheckDelegate() {
    PrepareInputs("provider_user_srl", "nullable");
    FillChoices(aosProviderList);
    Arm(Slot::ConflictCheckFunc,
        [this] { return ConflictCheck(Parameters.Selected(), InputParameter.text); });
}

bool KIVA_Sample::ConflictCheck(const std::string& provider, const std::string& provider_user_srl) {
    EngineLog("ConflictChceck provider = " + provider);
    EngineLog("ConflictChceck provider_user_srl = " + provider_user_srl);
    engine::Ref<KIVA_Sample> self(this);
    auto handler = Handler("ConflictChceck");
    // The standard callback is copied out before Success is overwritten. Calling handler->Success
    // from inside the new function would make it call itself without end.
    auto shown = handler->Success;
    handler->Success = [self, shown](const std::string& answer) {
        shown(answer);
        // The ids are kept in addition to the normal display, and only if the panel still exists
        // when the answer comes.
        if (auto* p = self.get()) p->OnConflictCheckSuccess(answer);
    };
    Bridge().ConflictCheck(provider, provider_user_srl, handler);
    return true;
}

void KIVA_Sample::SwapMemberGuestToSNSDelegate() {
    // Fills in the ids kept by the last successful ConflictCheck, as editable text and not as
    // hints. Without an earlier check both inputs start out empty.
    InputParameter.text = conflict_provider;
    InputParameter2.text = conflict_provider_user_srl;
    Parameters.ClearOptions();
    Arm(Slot::SwapMemberGuestToSNSFunc,
        [this] { return SwapMemberGuestToSNS(InputParameter.text, InputParameter2.text); });
}

bool KIVA_Sample::SwapMemberGuestToSNS(const std::string& provider, const std::string& provider_user_srl) {
    EngineLog("SwapMemberGuestToSNS provider = " + provider);
    EngineLog("SwapMemberGuestToSNS provider_user_srl = " + provider_user_srl);
    Bridge().SwapMemberGuestToSNS(provider, provider_user_srl, Handler("SwapMemberGuestToSNS"));
    return true;
}

void KIVA_Sample::LoginByFirebaseAuthDelegate() {
    PrepareInputs("nullable", "nullable");
    FillChoices(aosProviderList);
    Arm(Slot::LoginByFirebaseAuthFunc, [this] { return LoginByFirebaseAuth(Parameters.Selected()); });
}

bool KIVA_Sample::LoginByFirebaseAuth(const std::string& provider) {
    EngineLog("provider = " + provider);
    Bridge().LoginByFirebaseAuth(provider, Handler("LoginByFirebaseAuth"));
    return true;
}

void KIVA_Sample::LinkSNSWithFirebaseAuthDelegate() {
    PrepareInputs("nullable", "nullable");
    FillChoices(aosProviderList);
    Arm(Slot::LinkSNSWithFirebaseAuthFunc, [this] { return LinkSNSWithFirebaseAuth(Parameters.Selected()); });
}

bool KIVA_Sample::LinkSNSWithFirebaseAuth(const std::string& provider) {
    EngineLog("provider = " + provider);
    engine::Ref<KIVA_Sample> self(this);
    auto handler = Handler("LinkSNSWithFirebaseAuth");
    // Fail is replaced and not wrapped, because OnLinkFail writes the log and opens the panel
    // itself; calling the standard callback as well would log the failure twice. Success keeps its
    // standard form.
    handler->Fail = [self](const std::string& answer) {
        if (auto* p = self.get()) p->OnLinkFail(answer);
    };
    Bridge().LinkSNSWithFirebaseAuth(provider, handler);
    return true;
}

void KIVA_Sample::FirebaseExitMemberForSwapDelegate() {
    // Continues from a failed link: the member id comes from the single conflict that OnLinkFail
    // recorded, and the user can still change it before pressing OK.
    InputParameter.text = link_conflict_memberId;
    InputParameter2.placeholder = "nullable";
    Parameters.ClearOptions();
    Arm(Slot::FirebaseExitMemberForSwapFunc, [this] { return FirebaseMemberForSwap(InputParameter.text); });
}

bool KIVA_Sample::FirebaseMemberForSwap(const std::string& memberId) {
    engine::Ref<KIVA_Sample> self(this);
    auto handler = Handler("FirebaseExitMemberForSwap");
    auto shown = handler->Success;
    // After a successful exit the recorded conflict is settled, so its three fields are cleared
    // and the next panel does not offer it again. A failed exit keeps them, and the operation can
    // be armed again with the same values.
    handler->Success = [self, shown](const std::string& answer) {
        shown(answer);
        if (auto* p = self.get()) {
            p->link_conflict_memberId.clear();
            p->link_conflict_provider_sns.clear();
            p->link_conflict_provider_sns_srl.clear();
        }
    };
    // Only the member id comes from the parameter. The provider and its user id are the ones
    // recorded with the conflict, so an edited member id is still sent with those.
    Bridge().FirebaseMemberForSwap(memberId, link_conflict_provider_sns, link_conflict_provider_sns_srl,
                                   handler);
    return true;
}

void KIVA_Sample::UnlinkSNSFromAuthhDelegate() {
    PrepareInputs("nullable", "nullable");
    FillChoices(aosProviderList);
    Arm(Slot::UnlinkSNSFromAuthFunc, [this] { return UnlinkSNSFromAuth(Parameters.Selected()); });
}

bool KIVA_Sample::UnlinkSNSFromAuth(const std::string& provider) {
    EngineLog("provider = " + provider);
    Bridge().UnlinkSNSFromAuth(provider, Handler("UnlinkSNSFromAuth"));
    return true;
}

void KIVA_Sample::LeaveMemberDelegate() {
    PrepareInputs("nullable", "nullable");
    FillChoices(leaveDelayList);
    Arm(Slot::LeaveMemberFunc, [this] { return LeaveNowMember(Parameters.Selected()); });
}

bool KIVA_Sample::LeaveNowMember(const std::string& delayDays) {
    auto days = ParseDecimal<int32_t>(delayDays);
    // Text that is not a whole number, including an empty choice, ends here. It must not turn into
    // a default such as 0, because the next call asks for the member to leave.
    if (!days) {
        EngineError("LeaveNowMember: \"" + delayDays + "\" is not a number of days");
        return false;
    }
    Bridge().LeaveMember(*days, Handler("LeaveNowMember"));
    return true;
}

void KIVA_Sample::PurchaseDelegate() {
    PrepareInputs("userPayload", "nullable");
    FillChoices(AndroidproductList);
    Arm(Slot::purchaseFunc, [this] { return Purchase(Parameters.Selected(), InputParameter.text); });
}

bool KIVA_Sample::Purchase(const std::string& storeProductId, const std::string& userPayload) {
    EngineLog("Purchase : " + storeProductId);
    // Started before the bridge is called, so the measured time covers the whole call up to the
    // answer. OnPurchaseSuccess stops the watch.
    watch.Start();
    auto handler = Handler("Purchase", Timed::Purchase);
    engine::Ref<KIVA_Sample> self(this);
    // Replaces the standard success callback, since a purchase answer may carry a head to strip
    // and its ids have to be recorded. A failure still goes through AnswerFail.
    handler->Success = [self](const std::string& answer) {
        if (auto* p = self.get()) p->OnPurchaseSuccess(answer);
    };
    return Bridge().Purchase(storeProductId, userPayload, handler);
}

void KIVA_Sample::PurchaseDelegate2() {
    PrepareInputs("nullable", "nullable");
    FillChoices(AndroidproductList);
    Arm(Slot::purchaseFunc_2, [this] { return Purchase2(Parameters.Selected()); });
}

// Buys through the bridge overload without a user payload. The answer takes the same path as in
// Purchase and is recorded in the same lists, so FinishPurchase can handle either kind.
bool KIVA_Sample::Purchase2(const std::string& storeProductId) {
    auto handler = Handler("Purchase", Timed::Purchase);
    engine::Ref<KIVA_Sample> self(this);
    handler->Success = [self](const std::string& answer) {
        if (auto* p = self.get()) p->OnPurchaseSuccess(answer);
    };
    Bridge().Purchase(storeProductId, handler);
    return true;
}

void KIVA_Sample::FinishPurchaseDelegate() {
    PrepareInputs("nullable", "nullable");
    // Offers the transactions recorded by OnPurchaseSuccess and not yet finished here. The list
    // starts empty with a new panel, and OK then passes an empty id, which FinishPurchase refuses.
    FillChoices(transaction_list);
    Arm(Slot::finishPurchaseFunc,
        [this] { return FinishPurchase(Parameters.Selected(), InputParameter.text); });
}

bool KIVA_Sample::FinishPurchase(const std::string& purchaseId, const std::string&) {
    // The lookup comes before the bridge call because both ids are needed to finish. An unknown or
    // empty transaction id returns here with the records untouched.
    auto pay = payid_list.find(purchaseId);
    if (pay == payid_list.end()) {
        EngineError("FinishPurchase : no pay id is recorded for transaction id = " + purchaseId);
        return false;
    }
    const std::string payId = pay->second;
    EngineLog("FinishPurchase : transaction id = " + purchaseId + " Pay id = " + payId);
    Bridge().FinishPurchase(purchaseId, payId);
    for (const auto& t : transaction_list) std::cout << t << '\n';
    VXUtils::Log("transaction_list remove = " + purchaseId);
    for (const auto& t : transaction_list) std::cout << t << '\n';
    std::cout.flush();
    // The records are dropped as soon as the request has been passed on; this call takes no
    // callback to wait for. An event about the finish reaches OnFinishPurchase, which only logs
    // it.
    if (auto it = std::find(transaction_list.begin(), transaction_list.end(), purchaseId);
        it != transaction_list.end())
        transaction_list.erase(it);
    // purchaseId is used here after the list entry has been erased, so callers must not pass a
    // reference to an element of transaction_list. The arming function passes the copy returned by
    // Selected().
    payid_list.erase(purchaseId);
    return true;
}

void KIVA_Sample::SetPushGroupDelegate() {
    PrepareInputs("PushGroup", "nation_cd");
    Parameters.ClearOptions();
    Arm(Slot::setPushGroupFunc, [this] { return SetPushGroup(InputParameter.text, InputParameter2.text); });
}

bool KIVA_Sample::SetPushGroup(const std::string& pushGroup, const std::string& nation_cd) {
    VXUtils::Log("SetPushGroup Group :" + pushGroup + "locale : " + nation_cd);
    Bridge().SetPushGroup(pushGroup, nation_cd, Handler("SetPushGroup"));
    return true;
}

void KIVA_Sample::RegisterAlramDelegate() {
    PrepareInputs("int id", "long ms time");
    Parameters.ClearOptions();
    Arm(Slot::registerAlramFunc, [this] { return RegisterAlarm(InputParameter.text, InputParameter2.text); });
}

bool KIVA_Sample::RegisterAlarm(const std::string& id, const std::string& time) {
    VXUtils::Log("Register Alarm alram id = " + id);
    VXUtils::Log("Register Alarm time= " + time);
    alarmIdList.push_back(id);
    auto alarmId = ParseDecimal<int32_t>(id);
    auto ms = ParseDecimal<int64_t>(time);
    // Both numbers must parse before the bridge is called. An id of "3000000000" is refused
    // because it exceeds 32 bits, though the same text would be accepted as the time.
    if (!alarmId || !ms) {
        EngineError("RegisterAlarm: the id must be a 32-bit and the time a 64-bit decimal number");
        return false;
    }
    Bridge().RegisterAlarm(*alarmId, *ms, std::string(kAlarmMessage));
    return true;
}

void KIVA_Sample::CancelAlarmDelegate() {
    FillChoices(alarmIdList);
    Arm(Slot::calcelAlramFunc, [this] { return CancelAlarm(Parameters.Selected()); });
}

bool KIVA_Sample::CancelAlarm(const std::string& id) {
    auto alarmId = ParseDecimal<int32_t>(id);
    if (!alarmId) {
        EngineError("CancelAlarm: \"" + id + "\" is not an alarm id");
        return false;
    }
    // The list holds the ids as they were typed, so the entry is matched by its text, while the
    // bridge receives the parsed number.
    if (auto it = std::find(alarmIdList.begin(), alarmIdList.end(), id); it != alarmIdList.end())
        alarmIdList.erase(it);
    VXUtils::Log("Cancel Alarm alram id = " + id);
    Bridge().CancelAlarm(*alarmId);
    return true;
}

// =====================================================================================
// Operations run at once
// =====================================================================================

void KIVA_Sample::Init() {
    // The toggles are read at the moment of the press, so a change made afterwards takes effect
    // with the next Init. The resulting text contains the app key and secret, so it goes to the
    // bridge and not to a log.
    const std::string json =
        PropertyBuilder(VarroplexSettings::VarroAppId(), VarroplexSettings::VarroAppKey(),
                        VarroplexSettings::VarroAppSecret())
            .TargetServer(VarroplexSettings::TargetServer())
            .LogLevel(VarroplexSettings::LogLevel())
            .ShareUdid(SHARED_UDID.isOn)
            .UseAnalytics(USEAnalytics.isOn)
            .UseRetryUnfinishedPurchaseOnLogin(useRetry.isOn)
            .UseFacebookADTracking(true)
            .IS_DSA(IS_DSA.isOn)
            .FirebaseAuthUse(VarroplexSettings::FirebaseAuthUse())
            .ToJSON();
    Bridge().Initialize(json);
    // The credential check follows Initialize, so the bridge already has its settings when it is
    // asked.
    Bridge().CheckAuthCredential();
}

void KIVA_Sample::OpenPersonalPolicy() {
    Bridge().OpenPersonalPolicy();
}

void KIVA_Sample::SendELK() {
    Bridge().SendELK("downloadtime", std::string(kElkJson));
}

void KIVA_Sample::SendDownloadLog() {
    Bridge().SendDownloadLog("123", 2, 2, 400, std::string(kDownloadLogJson));
}

void KIVA_Sample::GetAdvertisingID() {
    watch.Start();
    // This call returns its result directly, so the watch is stopped here and not by
    // StopWatchAndLog. CheckNetworkStatus is measured in the same way.
    const std::string id = Bridge().GetAdvertisingID();
    watch.Stop();
    VXUtils::Log("GetAdvertisingID api time = " + std::to_string(watch.ElapsedMilliseconds()));
    watch.Reset();
    LogPanelOpen("GetAdvertisingID : " + id, true);
}

void KIVA_Sample::CheckNetworkStatus() {
    watch.Start();
    const int32_t status = Bridge().CheckNetworkStatus();
    watch.Stop();
    VXUtils::Log("CheckNetworkStatus api time = " + std::to_string(watch.ElapsedMilliseconds()));
    watch.Reset();
    LogPanelOpen("Check Network status = " + std::to_string(status), true);
}

void KIVA_Sample::LogTrackingEvent() {
    VXUtils::Log("LogTrackingEvent");
    Bridge().LogTrackingEvent("login", "click");
}

void KIVA_Sample::CheckInspection() {
    VXUtils::Log("CheckInspection");
    Bridge().CheckInspection();
}

void KIVA_Sample::Request() {
    VXUtils::Log("Request");
    // The JSON is put together by hand without escaping, so kRequestIp must not contain a quote or
    // a backslash.
    const std::string param = "{\"ip\":\"" + std::string(kRequestIp) + "\"}";
    Bridge().Request("/geoip/country/code", param, "GET", false, "", Handler("Request"));
}

void KIVA_Sample::LoginByPlayIdGuest() {
    // Must precede the bridge call; the watch is stopped by the success answer, through
    // Timed::GuestLogin.
    watch.Start();
    Bridge().LoginByGamePlayIdGuest(Handler("LoginByGamePlayIdGuest", Timed::GuestLogin));
}

void KIVA_Sample::LoginByPlayIdGuestCache() {
    watch.Start();
    // Two results come from one call: the member id is returned at once and logged below, while
    // the login answer arrives through the handler.
    const std::string memberId =
        Bridge().LoginByGamePlayIdGuestCache(Handler("LoginByGamePlayIdGuestCache", Timed::GuestLogin));
    VXUtils::Log("LoginByGamePlayIdGuestCache member_id = " + memberId);
}

void KIVA_Sample::LogoutGooglePlay() {
    Bridge().LogoutWithGooglePlay(Handler("LogoutWithGooglePlay"));
}

void KIVA_Sample::LogoutProviderSNS() {
    Bridge().LogoutByProviderSNS();
}

void KIVA_Sample::LogoutByFirebaseAuth() {
    Bridge().LogoutByFirebaseAuth(Handler("LogoutByFirebaseAuth"));
}

void KIVA_Sample::AutoLoginWithFirebaseAuth() {
    Bridge().AutoLoginWithFirebaseAuth(Handler("AutoLoginWithFirebaseAuth"));
}

void KIVA_Sample::GetPriceLocalization() {
    EngineLog("GetPriceLocalization");
    std::string ids;
    for (const auto& id : AndroidproductList) ids += id + "\n";
    EngineLog(ids);
    watch.Start();
    Bridge().GetPriceLocalization(getPriceAndroidproductList, Handler("GetPriceLocalization", Timed::Price));
}

void KIVA_Sample::GetPriceLocalizationInTime() {
    EngineLog("GetPriceLocalizationInTime For Android");
    std::string ids;
    for (const auto& id : AndroidproductList) ids += id + "\n";
    EngineLog(ids);
    watch.Start();
    Bridge().GetPriceLocalization(getPriceAndroidproductList, 50,
                                  Handler("GetPriceLocalization", Timed::Price));
}

void KIVA_Sample::RetryUnfinishedPurchase() {
    Bridge().RetryUnfinishedPurchase(Handler("RetryUnfinishedPurchase"));
}

void KIVA_Sample::GetPushGroup() {
    Bridge().GetPushGroup(Handler("GetPushGroup"));
}

void KIVA_Sample::SetPublisherPolicy() {
    // Sends the opposite of the current state and then stores it. Start sets the flag to false, so
    // the first press sends true, the second false, and so on.
    Bridge().SetPublisherPolicy(!PublisherAgree);
    PublisherAgree = !PublisherAgree;
}

void KIVA_Sample::SetAdvertisePolicy() {
    // PushAgree is shared with the Judge and Local variants and with SaveLocalPushAllow. Pressing
    // two of these buttons in turn therefore sends true and then false, not true twice.
    PushAgree = !PushAgree;
    // Guards the index before it is used. An empty nationList also sets it to 0, and the next
    // statement then takes an empty nation instead of indexing the list.
    if (nation_enum < 0 || static_cast<size_t>(nation_enum) >= nationList.size()) nation_enum = 0;
    const std::string nation =
        nationList.empty() ? std::string() : nationList[static_cast<size_t>(nation_enum)];
    VXUtils::Log("SetAdvertisePolicy adTerms = " + TrueFalse(PushAgree) +
                 " adNight = " + TrueFalse(PushAgree) + " nation_cd = " + nation);
    Bridge().SetAdvertisePolicy(PushAgree, PushAgree, nation);
    // Moves on to the next nation for the next press. With three nations, and no other button
    // changing the flag, four presses after Start send true with the first, false with the second,
    // true with the third and false with the first again.
    ++nation_enum;
    if (static_cast<size_t>(nation_enum) >= nationList.size()) nation_enum = 0;
}

void KIVA_Sample::SetAdvertisePolicyJudge() {
    PushAgree = !PushAgree;
    VXUtils::Log("SetAdvertisePolicy adTerms = " + TrueFalse(PushAgree) +
                 " adNight = " + TrueFalse(PushAgree) + " isShow = " + TrueFalse(PushAgree));
    // The bool as third argument selects a different overload from the one that takes a nation, so
    // nation_enum is neither used nor moved here.
    Bridge().SetAdvertisePolicy(PushAgree, PushAgree, PushAgree);
}

void KIVA_Sample::SetAdvertisePolicyLocal() {
    PushAgree = !PushAgree;
    VXUtils::Log("SetAdvertisePolicyLocal adTerms = " + TrueFalse(PushAgree) +
                 " adNight = " + TrueFalse(PushAgree));
    Bridge().SetAdvertisePolicyLocal(PushAgree, PushAgree);
}

void KIVA_Sample::SaveLocalPushAllow() {
    PushAgree = !PushAgree;
    VXUtils::Log("setLocalPushAllow :: Push Allow = " + TrueFalse(PushAgree));
    Bridge().SetLocalPushAllow(PushAgree);
}

void KIVA_Sample::CancelAllAlarm() {
    VXUtils::Log("Cancel All Local Alarm");
    Bridge().CancelAllAlarm();
}

void KIVA_Sample::IsLocalPushAllow() {
    const bool allow = Bridge().IsLocalPushAllow();
    LogPanelOpen(allow ? "IS LOCAL PUSH ALLOW IS TRUE" : "IS LOCAL PUSH ALLOW IS FALSE", true);
}

void KIVA_Sample::IsAdvertiesTerm() {
    const bool agreed = Bridge().IsAdvertiseTerm();
    LogPanelOpen(agreed ? "IS AdvertiesTerm IS TRUE" : "IS AdvertiesTerm IS FALSE", true);
}

void KIVA_Sample::IsAdvertiseNightTerm() {
    const bool agreed = Bridge().IsAdvertiseNightTerm();
    LogPanelOpen(agreed ? "IS AdvertiseNightTerm IS TRUE" : "IS AdvertiseNightTerm IS FALSE", agreed);
}

void KIVA_Sample::FCMTest() {
    GameLog("FCMTest");
    // The upload waits for a web answer, so it runs as a coroutine and the button press returns
    // without blocking the drawing.
    StartCoroutine(UploadFcmTest());
}

engine::Routine KIVA_Sample::UploadFcmTest() {
    GameLog("FCMTest");
    std::string host = VarroplexSettings::Instance().accountBaseUrlQa;
    // The setting names the service's API root; the test path carries its own "/api".
    if (host.size() >= 4 && host.compare(host.size() - 4, 4, "/api") == 0) host.resize(host.size() - 4);
    // Catches an unset address and also a setting that was nothing but "/api", which the line
    // above has cut down to nothing.
    if (host.empty()) {
        GameLog("FCMTest: no QA host of the account service is set");
        co_return;
    }
    const std::string url = host + "/api/test/" + "AOS" + "/" + "5033" + "/sendTopic";
    auto op = engine::Http::Send(engine::HttpRequest::PostForm(
        url, {{"topic", "QA"}, {"title", "FCM 테스트 자동화"}, {"body", "FCM 테스트 자동화"}}));
    // The function holds its own copy of op, so the state it asks about does not depend on the
    // local variable.
    auto done = [op] { return op->isDone(); };
    engine::WaitUntil completed{done};
    co_await completed;
    // Read only after the wait, when the request is done. It is a reference into op, which stays
    // alive in the coroutine's frame until the end.
    const engine::HttpResponse& response = op->response();
    if (!response.ok())
        GameLog(response.error);
    else
        GameLog("Form upload complete!");
}

// =====================================================================================
// Bridge and push events
// =====================================================================================

void KIVA_Sample::OnViewClose(const std::string& msg) {
    const std::string shown = MaskTokens(msg);
    VXUtils::Log("OnViewClose", shown);
    LogPanelOpen("OnViewClose \n" + shown, true);
}

void KIVA_Sample::OnViewError(const std::string& msg) {
    const std::string shown = MaskTokens(msg);
    VXUtils::Log("OnViewError", shown);
    LogPanelOpen("OnViewError \n" + shown, true);
}

void KIVA_Sample::OnCheckInspection(const std::string& msg) {
    // Logged without opening the panel, so an answer on display is not overwritten. The retry
    // start, retry end and finish events are treated the same way.
    VXUtils::Log("OnCheckInspection", MaskTokens(msg));
}

void KIVA_Sample::OnRetryUnfinishedPurchaseStart(const std::string& msg) {
    VXUtils::Log("OnRetryUnfinishedPurchaseStart", MaskTokens(msg));
}

void KIVA_Sample::OnRetryUnfinishedPurchaseEnd(const std::string& msg) {
    VXUtils::Log("OnRetryUnfinishedPurchaseEnd", MaskTokens(msg));
}

void KIVA_Sample::OnFinishPurchase(const std::string& msg) {
    VXUtils::Log("OnFinishPurchase", MaskTokens(msg));
}

void KIVA_Sample::OnReceiveNotification(const std::string& msg) {
    const std::string shown = MaskTokens(msg);
    VXUtils::Log("OnReceiveNotification", shown);
    LogPanelOpen("OnReceiveNotification success\n" + shown, true);
}

void KIVA_Sample::OnCredentialStatus(const std::string& msg) {
    const std::string shown = MaskTokens(msg);
    VXUtils::Log("OnCredentialStatus", shown);
    LogPanelOpen("OnCredentialStatus success\n" + shown, true);
}

void KIVA_Sample::OnMessageReceived(const std::string& from) {
    EngineLog("Received a new message from: " + from);
    LogPanelOpen("FCM Message Receive success\n" + from, true);
}

void KIVA_Sample::OnTokenReceived(const std::string&) {
    // Records just the arrival; the parameter has no name, which keeps the token itself out of the
    // log.
    EngineLog("Received a push registration token");
}

// =====================================================================================
// Drawing
// =====================================================================================

void KIVA_Sample::OnGUI() {
    using engine::ImmediateGui;
    using engine::Rect;
    // Typing goes to the input last clicked.
    if (focused_) {
        for (char c : engine::Input::inputString()) {
            if (c == '\b') {
                // A character may take several bytes in UTF-8, and its later bytes have the form
                // 10xxxxxx, which the mask 0xC0 picks out. For "é", stored as C3 A9, the loop
                // removes A9 and the line after it removes C3, so one backspace deletes one
                // character and leaves no broken half behind.
                while (!focused_->text.empty() &&
                       (static_cast<unsigned char>(focused_->text.back()) & 0xC0) == 0x80)
                    focused_->text.pop_back();
                // Checked again because the text may have been empty from the start, or may have
                // held nothing but continuation bytes.
                if (!focused_->text.empty()) focused_->text.pop_back();
            } else if (c == '\n' || c == '\r') {
                // Enter ends the typing. The break is needed because the loop would otherwise use
                // the null focused_ for the next character of the same frame.
                focused_ = nullptr;
                break;
            } else {
                focused_->text.push_back(c);
            }
        }
    }

    // The panels act as modal layers: the log panel hides the parameter panel, which hides the
    // buttons, and each returns before the layer beneath is drawn. An answer that arrives while
    // parameters are being entered covers them until it is closed, and the inputs keep their text.
    if (LogPanel.active) {
        ImmediateGui::Box(Rect(40, 40, 880, 520), LogText.text);
        if (ImmediateGui::Button(Rect(400, 570, 160, 40), LogPanelButton.label.text)) LogPanelClose();
        return;
    }
    if (ParameterPanel.active) {
        ImmediateGui::Box(Rect(200, 60, 560, 540), "Parameters");
        for (InputField* input : {&InputParameter, &InputParameter2}) {
            const float y = input == &InputParameter ? 100.0f : 150.0f;
            const std::string shown = input->text.empty() ? input->placeholder : input->text;
            // The inputs are drawn as buttons: a click makes one the target of the typing handled
            // at the top, and "> " marks it.
            if (ImmediateGui::Button(Rect(220, y, 520, 40), (focused_ == input ? "> " : "") + shown))
                focused_ = input;
        }
        for (size_t i = 0; i < Parameters.options.size(); ++i) {
            const bool selected = static_cast<int32_t>(i) == Parameters.value;
            // Four choices to a row: index 5 falls in column 1 of row 1, at x = 220 + 130 = 350
            // and y = 200 + 46 = 246.
            const Rect r(220 + static_cast<float>(i % 4) * 130, 200 + static_cast<float>(i / 4) * 46, 120,
                         40);
            if (ImmediateGui::Button(r, (selected ? "* " : "") + Parameters.options[i]))
                Parameters.value = static_cast<int32_t>(i);
        }
        // Handled after the loop over the choices, because both OK and Close clear them.
        if (ImmediateGui::Button(Rect(220, 540, 250, 40), "OK")) {
            ParameterPanelOK();
        } else if (ImmediateGui::Button(Rect(490, 540, 250, 40), "Close")) {
            ParemterPanelClose();
        }
        return;
    }
    int index = 0;
    for (const NamedHandler& b : kButtons) {
        // The same four-column layout with wider steps: index 5 is drawn at x = 10 + 235 = 245 and
        // y = 10 + 46 = 56.
        const Rect r(10 + static_cast<float>(index % 4) * 235, 10 + static_cast<float>(index / 4) * 46, 225,
                     40);
        ++index;
        if (ImmediateGui::Button(r, b.name)) {
            (this->*b.handler)();
            break;  // the handler may have opened a panel
        }
    }
}
