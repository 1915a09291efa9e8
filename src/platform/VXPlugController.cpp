/*
 * Bridges the game to a host-side SDK object through engine::HostBridge and carries the SDK's
 * answers back to game handlers. An operation logs its arguments, stores a handler in a slot,
 * registers it in handlerMap under a fresh id, or both, then calls Facade with positional
 * arguments. Answers return as '|'-separated text to OnEvent, or in numbered parts to OnEvent2,
 * which joins them and hands the whole to OnEvent. An answer with a known id goes to that handler;
 * one with the id "main" is dispatched by method name to a slot or a VXEvent. The maps and slots
 * have no lock, so calls and answers must share one thread.
 */
#include "platform/VXPlugController.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/host/JsonText.h"
#include "engine/host/PushMessaging.h"
#include "core/NetLog.h"
#include "platform/VarroplexSettings.h"

using engine::JavaValue;

// Registers the two entry points under their method names, so the names themselves are an
// interface: renaming OnEvent or OnEvent2 changes what a caller by name has to send.
TOV_REGISTER_CALL(VXPlugController, OnEvent);
TOV_REGISTER_CALL(VXPlugController, OnEvent2);

namespace {

std::string B(bool v) {
    return v ? "True" : "False";
}

// Property members whose values never reach a log.
constexpr std::string_view kSecretProperties[] = {"app_key", "app_secret", "external_access_token"};

// Works on a parsed copy, so the caller's own string still reaches the SDK unmasked. Text that
// does not parse to an object is replaced by a fixed phrase and not echoed, because nothing in it
// could be masked reliably.
std::string RedactedProperties(const std::string& jsonString) {
    auto o = SocketJSONObject::Create(std::string_view(jsonString));
    if (!o || !o->IsObject()) return "(unreadable properties)";
    // The field is tested first so that masking does not make the log show a property the caller
    // never set.
    for (auto key : kSecretProperties)
        if (o->HasField(key)) o->SetField(key, SocketJSONObject::CreateStringObject("***"));
    return o->Print();
}

// A decimal 32-bit integer of digits only (an optional leading minus).
std::optional<int32_t> ParseDecimal(std::string_view s) {
    if (s.empty()) return std::nullopt;
    int32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The scan must consume the whole text: "12x" stops at the x and is refused, as are "+1" and "
    // 1". A value beyond 32 bits, such as 2147483648, comes back with an error code and gives
    // nullopt as well.
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// A purchase field that never reaches a log (the game server's payload, the buyer's identity
// code): only its length is written, enough to tell an empty one from a filled one.
std::string Withheld(const std::string& text) {
    return "(" + std::to_string(text.size()) + " characters)";
}

// Builds a random version 4 identifier in the usual 8-4-4-4-12 form, used as the id of a
// registered handler. The generator is a single static, seeded once on first use, so later calls
// continue one sequence.
std::string NewGuid() {
    static std::mt19937_64 rng{std::random_device{}()};
    uint64_t hi = rng();
    uint64_t lo = rng();
    // Clears and sets bits 12 to 15 of the high half. With four bits per digit from bit 60 down,
    // that is digit 13, the first one after the second dash, which therefore always reads 4.
    hi = (hi & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;  // version 4
    // Forces the top two bits to binary 10, so digit 17, the first one after the third dash, is 8,
    // 9, a or b.
    lo = (lo & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;  // variant 1
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (int i = 60; i >= 0; i -= 4) hex.push_back(kHex[(hi >> i) & 0xF]);
    for (int i = 60; i >= 0; i -= 4) hex.push_back(kHex[(lo >> i) & 0xF]);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20, 12);
}

// A member of an SDK answer whose value never reaches a log: the network log's secrets, the
// SDK's own property secrets and its snake-case tokens ("access_token", "purchase_token").
bool IsSecretAnswerKey(std::string_view key) {
    // Three tests are joined by or, so a name is masked as soon as one of them knows it. The
    // suffix test below also covers token and secret names that no list holds.
    if (NetLog::IsSecretKey(key)) return true;
    for (auto k : kSecretProperties)
        if (key == k) return true;
    return key.ends_with("_token") || key.ends_with("_secret");
}

// Where the secret values of an answer's text lie, read as JSON text that may be cut anywhere.
// insideString: the text starts within a string (its first quote closes it). unknownKey: the
// first value met before any member name belongs to a member cut off before the text.
class SecretSpans {
public:
    using Span = std::pair<size_t, size_t>;

    // Appends half-open [begin, end) ranges of secret values, quotes left outside. It remembers in
    // secretNext whether the last member name was secret and applies that to the next value. For
    // {"access_token":"abc"} the name ends at index 14, the colon follows, and the range is [17,
    // 20), so only abc is covered.
    static void Find(std::string_view t, bool insideString, bool unknownKey, std::vector<Span>& spans) {
        size_t i = 0;
        bool secretNext = unknownKey;
        if (insideString) {
            const size_t end = StringEnd(t, 0);
            if (end > 0) spans.emplace_back(0, end);  // the rest of a string whose member is cut off
            i = end < t.size() ? end + 1 : end;
            // If a colon follows the cut string, that string was the tail of a member name. The
            // full name cannot be known, so the value after it is treated as secret.
            secretNext = NextIs(t, i, ':');
        }
        while (i < t.size()) {
            const char c = t[i];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == ':' || c == '}' ||
                c == ']') {
                // Separators leave secretNext untouched. That is what carries the flag over the
                // colon and the spaces between a secret name and its value.
                ++i;
            } else if (c == '"') {
                const size_t end = StringEnd(t, i + 1);
                const size_t after = end < t.size() ? end + 1 : end;
                // Only a following colon tells a member name from a string value. When the text is
                // cut right after the string, no colon is found and the string counts as a value,
                // masked if the name before it was secret.
                if (NextIs(t, after, ':')) {
                    secretNext = IsSecretAnswerKey(t.substr(i + 1, end - i - 1));
                } else {
                    if (secretNext) spans.emplace_back(i + 1, end);
                    secretNext = false;
                }
                i = after;
            } else if (c == '{' || c == '[') {
                // A secret object or array is covered whole, brackets included, and skipped.
                // Otherwise the scan steps inside and judges each inner member by its own name.
                if (secretNext) {
                    const size_t end = ContainerEnd(t, i);
                    spans.emplace_back(i, end);
                    i = end;
                } else {
                    ++i;
                }
                secretNext = false;
            } else {
                // A bare value such as a number or true runs up to the next separator, quote or
                // opening bracket. Those characters were all handled by the branches above, so end
                // moves at least one place and the outer loop cannot stall.
                size_t end = i;
                while (end < t.size() &&
                       std::string_view(" \t\r\n,:}]\"{[").find(t[end]) == std::string_view::npos)
                    ++end;
                if (secretNext) spans.emplace_back(i, end);
                secretNext = false;
                i = end;
            }
        }
    }

private:
    // The index of the quote that closes a string whose text starts at from (or the end).
    static size_t StringEnd(std::string_view t, size_t from) {
        for (size_t i = from; i < t.size(); ++i) {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string. If the backslash is the last character, the loop simply runs out and the
            // length is returned.
            if (t[i] == '\\') {
                ++i;
            } else if (t[i] == '"') {
                return i;
            }
        }
        return t.size();
    }
    static bool NextIs(std::string_view t, size_t i, char wanted) {
        while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\r' || t[i] == '\n')) ++i;
        return i < t.size() && t[i] == wanted;
    }
    // One past the bracket that closes the object or array opening at from (or the end).
    static size_t ContainerEnd(std::string_view t, size_t from) {
        // One counter serves both kinds of bracket. For {"a":[1]} it goes 1, 2, 1, 0 and the
        // result is the index after the last brace. Unclosed input returns the text length, so a
        // cut container is covered to its end.
        int depth = 0;
        for (size_t i = from; i < t.size(); ++i) {
            if (t[i] == '"') {
                // Jumps over strings so that a bracket inside a value does not change the depth.
                i = StringEnd(t, i + 1);
            } else if (t[i] == '{' || t[i] == '[') {
                ++depth;
            } else if ((t[i] == '}' || t[i] == ']') && --depth == 0) {
                return i + 1;
            }
        }
        return t.size();
    }
};

// The text of an answer (or of a part of one) for an error line: whole, except the values of
// secret members, which print as "***". A part that is not the first of its answer may begin
// anywhere inside the answer, so both ways of reading its start are masked.
std::string RedactedAnswerText(std::string_view text, bool mayStartMidway) {
    // A part taken from the middle is read twice, once as starting between tokens and once as
    // starting inside a string, and both sets of ranges are masked. For abc"} both readings yield
    // [0, 3), and the output is ***"} with one mask. Masking too much is accepted here so that no
    // cut value slips through.
    std::vector<SecretSpans::Span> spans;
    SecretSpans::Find(text, false, mayStartMidway, spans);
    if (mayStartMidway) SecretSpans::Find(text, true, false, spans);
    // Sorting by start lets one pass join the ranges. Overlapping or touching ranges become one,
    // which the copy loop below depends on: it needs begin to be at or after the end of the
    // previous range, or begin - at would wrap around.
    std::sort(spans.begin(), spans.end());
    std::vector<SecretSpans::Span> merged;
    for (const auto& span : spans) {
        if (!merged.empty() && span.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, span.second);
        else
            merged.push_back(span);
    }
    std::string out;
    size_t at = 0;
    for (const auto& [begin, end] : merged) {
        out.append(text.substr(at, begin - at));
        out.append(NetLog::Mask);
        at = end;
    }
    // Adds the text after the last range. With no ranges at is still 0, so the whole text is
    // copied unchanged.
    out.append(text.substr(at));
    return out;
}

}  // namespace

// =====================================================================================
// VXEvent
// =====================================================================================

int32_t VXEvent::Add(Listener listener) {
    // Listeners live in an immutable list that is replaced, not edited: each change copies the
    // list, alters the copy and swaps it in atomically. The counter gives every listener its own
    // handle, which the caller keeps for Remove.
    const int32_t handle = nextHandle_.fetch_add(1);
    auto current = list_.load();
    for (;;) {
        auto next = std::make_shared<List>(*current);
        next->emplace_back(handle, std::move(listener));
        // If another change got in first, the exchange fails and loads the newer list into
        // current, and the loop copies that one. Without the retry the other change would be lost.
        if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(next))) return handle;
        // The listener was moved into the rejected copy, so it is taken back before the next
        // round. Otherwise the retry would store an empty function.
        listener = std::move(next->back().second);
    }
}

// Uses the same copy and swap as Add. An unknown or already removed handle returns without
// publishing a new list, so removing twice does no harm.
void VXEvent::Remove(int32_t handle) {
    auto current = list_.load();
    for (;;) {
        auto next = std::make_shared<List>(*current);
        auto it =
            std::find_if(next->rbegin(), next->rend(), [&](const auto& e) { return e.first == handle; });
        if (it == next->rend()) return;
        // base() of a reverse iterator points one element past the one it denotes, so the iterator
        // is advanced first to erase exactly the match.
        next->erase(std::next(it).base());
        if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(next))) return;
    }
}

bool VXEvent::HasListeners() const {
    return !list_.load()->empty();
}

void VXEvent::Raise(const std::string& param) const {
    // Holds one snapshot for the whole loop. A listener may add, remove or clear listeners while
    // it runs; the change takes effect from the next Raise, and one removed during this round can
    // still be called in it.
    auto list = list_.load();
    for (const auto& [handle, listener] : *list)
        if (listener) listener(param);
}

void VXEvent::Clear() {
    // Publishes a new empty list. The handle counter is not reset, so a handle kept from before
    // the clear cannot match a listener added later.
    list_.store(std::make_shared<const List>());
}

// =====================================================================================
// VXUtils and JSON
// =====================================================================================

void VXUtils::Log(std::string_view msg) {
    Debug::Log(msg, DLogType::Log);
}
void VXUtils::Log(std::string_view msg1, std::string_view jsonString) {
    Debug::Log(std::string(msg1) + "\n" + ArrangeJSON(jsonString), DLogType::Log);
}
void VXUtils::LogWarning(std::string_view msg) {
    Debug::LogWarning(msg);
}
void VXUtils::LogError(std::string_view msg) {
    Debug::LogError(msg);
}
void VXUtils::LogError(const std::exception& e) {
    Debug::LogError(e.what());
}

// Breaks lines after opening brackets and commas and before closing brackets, three spaces for
// each level. {"a":1,"b":2} becomes four lines, the middle two indented by three spaces. The text
// is meant for reading in a log: characters are handled one by one without parsing.
std::string VXUtils::ArrangeJSON(std::string_view jsonStr) {
    if (jsonStr.empty()) return {};
    std::string out;
    out.reserve(jsonStr.size() * 2);
    int depth = 0;
    auto indent = [&] {
        // A surplus closing bracket can take depth below zero; the loop then adds no spaces, so
        // malformed text still prints.
        for (int i = 0; i < depth; ++i) out += "   ";
    };
    for (char c : jsonStr) {
        if (c == '{' || c == '[') {
            out.push_back(c);
            out.push_back('\n');
            ++depth;
            indent();
        } else if (c == '}' || c == ']') {
            --depth;
            out.push_back('\n');
            indent();
            out.push_back(c);
        } else if (c == ',') {
            out.push_back(c);
            out.push_back('\n');
            indent();
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// =====================================================================================
// The bridge: instance, facade, answers
// =====================================================================================

VXPlugController* VXPlugController::Instance() {
    // Returns the live component when there is one. Otherwise it reuses the named object and its
    // component if they exist and creates only what is lacking, so one controller serves all
    // callers. The result is never null on the path that finds a live component, and the
    // operations dereference it directly.
    if (auto* live = _instance.get()) return live;
    engine::GameObject* go = engine::GameObject::Find(Constants::VARROPLEX_OBJECT);
    if (!go) go = engine::GameObject::Create(std::string(Constants::VARROPLEX_OBJECT));
    auto* c = go->GetComponent<VXPlugController>();
    if (!c) c = go->AddComponent<VXPlugController>();
    _instance = c;
    // Keeps the object across scene changes, because answers may arrive long after the scene that
    // asked for them, and pending slots live on this component.
    DontDestroyOnLoad(go);
    _initialize();
    return c;
}

// Creates the SDK facade once; later calls return at the first line. The facade is static, so it
// outlives the component and a recreated instance uses the same one.
void VXPlugController::_initialize() {
    if (vxFacade) return;
    // A missing player class is only logged. Creation of the facade is still tried, and that
    // result alone decides whether calls can be made.
    if (!engine::HostBridge::HasClass(MAIN_CLASS)) VXUtils::LogError("VX:: the host player class is missing");
    vxFacade = engine::HostBridge::NewObject(VXFACADE);
    // The pointer stays null on failure, so the next call through Facade tries the creation again.
    if (!vxFacade) {
        VXUtils::LogError("VX:: the SDK facade could not be created");
        return;
    }
    // Hands the host's activity to the facade before any other call reaches it, since Facade
    // forwards a method only after this function has run.
    vxFacade->Call("initialize", {engine::HostBridge::GetStaticField(MAIN_CLASS, MAIN_ACTIVITY_FIELD)});
}

// Common exit for the operations. It creates the facade on demand, and if that fails it logs the
// method name and returns an empty JavaValue, which the callers then pass to the JavaAs
// converters. Method names and argument order must match the host object, as nothing here checks
// them.
JavaValue VXPlugController::Facade(std::string_view method, std::vector<JavaValue> args) {
    if (!vxFacade) _initialize();
    if (!vxFacade) {
        VXUtils::LogError("VX:: no SDK facade for " + std::string(method));
        return {};
    }
    return vxFacade->Call(method, args);
}

// Stores the handler under a new id and returns the id to be sent with the call. A null handler is
// not stored and gives an empty id; an answer that carries an empty id is then logged and dropped
// by OnEvent.
std::string VXPlugController::registerCallback(const VXEventHandlerPtr& handler) {
    if (!handler) return {};
    std::string id = NewGuid();
    handlerMap[id] = handler;
    return id;
}

void VXPlugController::invokeCallback(std::string_view method, const std::string& param,
                                      const VXEventHandlerPtr& handler) {
    if (!handler) return;
    // The outcome is read from the method name alone: if it contains Fail anywhere, Fail is
    // called, otherwise Success. A side that was left unset is skipped, so a handler may supply
    // only one of them.
    if (method.find("Fail") != std::string_view::npos) {
        if (handler->Fail) handler->Fail(param);
    } else if (handler->Success) {
        handler->Success(param);
    }
}

// Many operations keep the same handler both in a slot and in handlerMap. Once it has been
// answered by id, it must leave its slot too, or a later answer under "main" would call it a
// second time.
void VXPlugController::ClearSlotsHolding(const VXEventHandlerPtr& handler) {
    for (VXEventHandlerPtr* slot :
         {&OnLogin, &OnLogout, &OnPurchase, &OnRestoreCompletedPurchases, &OnRestoreCompleted,
          &OnPriceLocalization, &OnPriceLocalizationCache, &OnRequest, &OnCheckPublisherPolicy, &GetMemberId,
          &OnPushGroup, &OnConflict, &OnCheckSubscriptionStatus, &OnLink, &OnUnlink, &OnSwap, &OnLeave}) {
        // Compares the shared pointers, not their contents, so only slots that hold this very
        // handler are emptied. A newer handler stored by a later call stays in place.
        if (*slot == handler) slot->reset();
    }
}

void VXPlugController::InvokeSlot(VXEventHandlerPtr& slot, const std::string& method,
                                  const std::string& param) {
    // The slot is emptied first: the answer completes its call, and a listener may store a new handler.
    VXEventHandlerPtr handler = std::move(slot);
    slot.reset();
    invokeCallback(method, param, handler);
}

void VXPlugController::OnEvent(std::string msg) {
    // Only the first two bars separate fields; further bars belong to the parameter. In main|m|a|b
    // they stand at 4 and 6, giving the id main, the method m and the parameter a|b.
    const size_t p1 = msg.find('|');
    const size_t p2 = p1 == std::string::npos ? std::string::npos : msg.find('|', p1 + 1);
    if (p2 == std::string::npos) {
        VXUtils::LogError("OnEvent1 VXListener parse error. source:" + RedactedAnswerText(msg, false) +
                          ",e:the answer has fewer than two '|'");
        return;
    }
    const std::string id = msg.substr(0, p1);
    const std::string method = msg.substr(p1 + 1, p2 - p1 - 1);
    const std::string param = msg.substr(p2 + 1);

    if (auto it = handlerMap.find(id); it != handlerMap.end()) {
        // The local copy keeps the handler alive once the map entry and the slots are cleared.
        // Clearing comes before the call so that the handler can start a new operation without its
        // fresh registration or slot being wiped.
        VXEventHandlerPtr handler = it->second;
        handlerMap.erase(it);
        ClearSlotsHolding(handler);
        invokeCallback(method, param, handler);
        return;
    }
    // Answers under "main" pass here too, so this warning also appears for every answer that is
    // dispatched by name below. Other unknown ids stop after it.
    VXUtils::LogWarning("Unregistered callback handler: " + method);
    if (id != "main") return;
    DispatchMain(method, param);
}

void VXPlugController::DispatchMain(const std::string& method, const std::string& param) {
    // Matches either the success or the failure name of an operation. InvokeSlot receives the
    // method itself and invokeCallback picks the side from it, so both names can share one line.
    auto is = [&](std::string_view a, std::string_view b = {}) {
        return method == a || (!b.empty() && method == b);
    };
    using CB = Constants::Callbacks;
    if (is(CB::onLogin, CB::onLoginFail)) return InvokeSlot(OnLogin, method, param);
    if (is(CB::onLogout, CB::onLogoutFail)) return InvokeSlot(OnLogout, method, param);
    if (is(CB::onPurchase, CB::onPurchaseFail)) {
        // With no purchase waiting, the answer belongs to no call of this session's slot and is
        // offered to the OnRetryPurchase listeners. They receive the parameter only, not whether
        // the method was the failure name. With no listeners either, the answer is dropped.
        if (OnPurchase) return InvokeSlot(OnPurchase, method, param);
        if (OnRetryPurchase.HasListeners()) {
            // A purchase answer carries its purchase token: the line shows it masked.
            VXUtils::LogWarning("call OnRetryPurchase for iOS. param:" + RedactedAnswerText(param, false));
            OnRetryPurchase.Raise(param);
        }
        return;
    }
    if (is(CB::onRestoreCompletedPurchases, CB::onRestoreCompletedPurchasesFail))
        return InvokeSlot(OnRestoreCompletedPurchases, method, param);
    if (is(CB::onRestoreCompleted, CB::onRestoreCompletedFail))
        return InvokeSlot(OnRestoreCompleted, method, param);
    if (is(CB::onPriceLocalization, CB::onPriceLocalizationFail))
        return InvokeSlot(OnPriceLocalization, method, param);
    if (is(CB::onPriceLocalizationCache, CB::onPriceLocalizationCacheFail))
        return InvokeSlot(OnPriceLocalizationCache, method, param);
    if (is(CB::onRequest, CB::onRequestFail)) return InvokeSlot(OnRequest, method, param);
    if (is(CB::onCheckPublisherPolicy, CB::onCheckPublisherPolicyFail))
        return InvokeSlot(OnCheckPublisherPolicy, method, param);
    if (is(CB::onCheckSubscriptionstatus, CB::onCheckSubscriptionstatusFail))
        return InvokeSlot(OnCheckSubscriptionStatus, method, param);
    if (is(CB::onConflict, CB::onConflictFail)) return InvokeSlot(OnConflict, method, param);
    if (is(CB::onLink, CB::onLinkFail)) return InvokeSlot(OnLink, method, param);
    if (is(CB::onUnlink, CB::onUnlinkFail)) return InvokeSlot(OnUnlink, method, param);
    if (is(CB::onSwap, CB::onSwapFail)) return InvokeSlot(OnSwap, method, param);
    if (is(CB::onLeave, CB::onLeaveFail)) return InvokeSlot(OnLeave, method, param);

    // These names have no slot: each raises an event whose listeners stay registered and can hear
    // it again. A failure such as onPromotionFail is an event of its own here, so the Success and
    // Fail choice of invokeCallback does not apply.
    const std::pair<std::string_view, VXEvent*> events[] = {
        {CB::onViewClose, &OnViewClose},
        {CB::onViewError, &OnViewError},
        {CB::onRetryPurchase, &OnRetryPurchase},
        {CB::onUnfinishPurchaseCount, &OnUnfinishPurchaseCount},
        {CB::onRetryUnfinishedPurchaseStart, &OnRetryUnfinishedPurchaseStart},
        {CB::onRetryUnfinishedPurchaseEnd, &OnRetryUnfinishedPurchaseEnd},
        {CB::onReceiveNotification, &OnReceiveNotification},
        {CB::onPromotion, &OnPromotion},
        {CB::onPromotionFail, &OnPromotionFail},
        {CB::onForceClose, &OnForceClose},
        {CB::onInspection, &OnInspection},
        {CB::onFinishPurchase, &OnFinishPurchase},
        {CB::onCredentialStatus, &OnCredentialStatus},
    };
    for (const auto& [name, event] : events) {
        if (method == name) {
            event->Raise(param);
            return;
        }
    }
    VXUtils::Log("Callback handler method : " + method);
}

void VXPlugController::OnEvent2(std::string msg) {
    // Splits off four header fields; whatever follows the fourth bar is the part, bars included.
    // In main|m|2|3|xyz the bars are at 4, 6, 8 and 10, and xyz is the second part of three.
    size_t bars[4];
    size_t from = 0;
    for (size_t& b : bars) {
        b = msg.find('|', from);
        if (b == std::string::npos) {
            // Without four '|' there is no part text after the header.
            VXUtils::LogError("OnEveent2 VXListener parse error. source:" + RedactedAnswerText(msg, false) +
                              ",e:the part has fewer than four '|'");
            return;
        }
        from = b + 1;
    }
    const std::string id = msg.substr(0, bars[0]);
    const std::string method = msg.substr(bars[0] + 1, bars[1] - bars[0] - 1);
    const std::string indexText = msg.substr(bars[1] + 1, bars[2] - bars[1] - 1);
    const std::string countText = msg.substr(bars[2] + 1, bars[3] - bars[2] - 1);
    VXUtils::Log("OnEvent2 Msg : " + id + "|" + method + "|" + indexText + "|" + countText);

    auto index = ParseDecimal(indexText);
    auto count = ParseDecimal(countText);
    const std::string header = id + "|" + method + "|" + indexText + "|" + countText;
    // The part for an error line: a part other than the first may begin inside a secret value.
    const std::string source =
        header + "|" + RedactedAnswerText(std::string_view(msg).substr(bars[3] + 1), index != 1);
    if (!index || !count) {
        VXUtils::LogError("OnEveent2 VXListener parse error. source:" + source +
                          ",e:index or count is not a number");
        return;
    }
    // A part outside 1..count could never complete the answer, or would complete it with a hole.
    if (*count < 1 || *index < 1 || *index > *count) {
        VXUtils::LogError("OnEveent2 VXListener parse error. source:" + source + ",e:index outside 1.." +
                          countText);
        return;
    }
    // Parts are collected per id and method. They may arrive in any order, since each is stored by
    // its own index and not appended.
    const std::string key = id + method;
    auto& parts = splitMsgsMap[key];
    // Indexes are 1-based in the message and 0-based in the map. emplace refuses an index that is
    // already there, so the first copy of a part is kept and the repeat is only logged.
    if (!parts.emplace(*index - 1, msg.substr(bars[3] + 1)).second) {
        VXUtils::LogError("OnEveent2 VXListener parse error. source:" + source +
                          ",e:an item with the same key has already been added");
        return;
    }
    // Waits until as many different parts are stored as the count names. For a count of 3, parts
    // arriving as 3, 1, 2 pass this line on the third call and are joined as 1, 2, 3.
    if (static_cast<int32_t>(parts.size()) != *count) return;
    std::string joined;
    for (int32_t i = 0; i < *count; ++i)
        if (auto it = parts.find(i); it != parts.end()) joined += it->second;
    // The entry is dropped after joining, because parts refers into it, and before OnEvent,
    // because a handler may start a call whose answer uses the same key again.
    splitMsgsMap.erase(key);
    OnEvent(id + "|" + method + "|" + joined);
}

engine::TexturePtr VXPlugController::ScaleTexture(const engine::Texture& source, int32_t targetWidth,
                                                  int32_t targetHeight) {
    // Textures carry no pixels on this platform: the copy is the source at the clamped size.
    auto t = std::make_shared<engine::Texture>();
    t->name = source.name;
    // Each side is limited on its own, so a size with one side above TEXTURE_LIMIT comes back with
    // other proportions than asked for. There is no lower limit: zero or negative sizes pass
    // through.
    t->width = targetWidth < TEXTURE_LIMIT ? targetWidth : TEXTURE_LIMIT;
    t->height = targetHeight < TEXTURE_LIMIT ? targetHeight : TEXTURE_LIMIT;
    return t;
}

JavaValue VXPlugController::javaArrayFromCS(const std::vector<std::string>& values) {
    return engine::JavaStringArray(values.begin(), values.end());
}

// Counts handlers registered by id that still await an answer; handlers held only in a slot are
// not included.
size_t VXPlugController::PendingCallbackCount() {
    return handlerMap.size();
}
// Counts answers that are still being collected, not the single parts received for them.
size_t VXPlugController::PendingPartCount() {
    return splitMsgsMap.size();
}
bool VXPlugController::HasFacade() {
    return vxFacade != nullptr;
}

void VXPlugController::ResetForTests() {
    // Slots and events belong to the component and go with its object. The maps and the facade are
    // static and would survive, so they are cleared by hand below, and the next use builds
    // everything anew.
    if (auto* live = _instance.get()) {
        if (auto* go = live->gameObject()) DestroyImmediate(go);
    }
    _instance.reset();
    handlerMap.clear();
    splitMsgsMap.clear();
    vxFacade.reset();
}

// =====================================================================================
// Operations
// =====================================================================================

void VXPlugController::Initialize(const std::string& jsonString) {
    // The log gets the masked copy while the facade gets the original text. Initialize and
    // SetProperties make the same host call.
    VXUtils::Log("VX::Initialize - jsonString:", RedactedProperties(jsonString));
    Facade("setProperties", {jsonString});
}

void VXPlugController::SetProperties(const std::string& jsonString) {
    VXUtils::Log("VX::SetProperties", RedactedProperties(jsonString));
    Facade("setProperties", {jsonString});
}

bool VXPlugController::OpenCustomerCenter() {
    VXUtils::Log("VX::OpenCustomerCenter");
    // The host method is always called with two strings; the shorter overloads fill the missing
    // ones with empty text so that one host signature serves all three.
    return engine::JavaAsBool(Facade("openCustomerCenter", {std::string(), std::string()}));
}
bool VXPlugController::OpenCustomerCenter(const std::string& nation_cd) {
    VXUtils::Log("VX::OpenCustomerCenter nation : " + nation_cd);
    return engine::JavaAsBool(Facade("openCustomerCenter", {nation_cd, std::string()}));
}
bool VXPlugController::OpenCustomerCenter(const std::string& forceLang, const std::string& typeCd) {
    VXUtils::Log("VX::OpenCustomerCenter force_lang : " + forceLang + " " + typeCd);
    return engine::JavaAsBool(Facade("openCustomerCenter", {forceLang, typeCd}));
}

void VXPlugController::OpenTermsAndPolicy() {
    VXUtils::Log("VX::OpenTermsAndPolicy");
    Facade("openTermsAndPolicy");
}
void VXPlugController::OpenTermsAndPolicy(const std::string& nationCd) {
    VXUtils::Log("VX::OpenTermsAndPolicy nation_cd : " + nationCd);
    if (nationCd.empty())
        Facade("openTermsAndPolicy");
    else
        Facade("openTermsAndPolicy", {nationCd});
}
void VXPlugController::OpenTermsAndPolicy(const std::string& nationCd, const std::string& anchor) {
    VXUtils::Log("VX::OpenTermsAndPolicy nation_cd : " + nationCd + " anchor : " + anchor);
    // Picks the host overload by what is filled in. An anchor without a nation still sends both
    // values, the nation as empty text, because the anchor is recognised by its second position.
    if (nationCd.empty() && anchor.empty())
        Facade("openTermsAndPolicy");
    else if (anchor.empty())
        Facade("openTermsAndPolicy", {nationCd});
    else
        Facade("openTermsAndPolicy", {nationCd, anchor});
}
void VXPlugController::OpenPrivacyPolicy(const std::string& nationCd) {
    VXUtils::Log("VX::OpenPrivacyAndPolicy");
    Facade("openPrivacyPolicy", {nationCd});
}
void VXPlugController::OpenPersonalPolicy() {
    VXUtils::Log("VX::OpenPersonalPolicy");
    Facade("openPersonalPolicy");
}

// ---- purchases ----------------------------------------------------------------------

bool VXPlugController::Purchase(const std::string& storeInAppId, VXEventHandlerPtr handler) {
    VXUtils::Log("VX::Purchase - storeInAppId:" + storeInAppId);
    // The slot is filled before the host call, so an answer that comes during the call finds its
    // handler. No id is sent, so the answer has to come back under "main", and a second purchase
    // started before it replaces the first handler. A null handler leaves the slot empty, and the
    // answer then goes to OnRetryPurchase.
    Instance()->OnPurchase = std::move(handler);
    return engine::JavaAsBool(Facade("purchase", {storeInAppId}));
}
bool VXPlugController::Purchase(const std::string& storeInAppId, bool isFirstPay, VXEventHandlerPtr handler) {
    VXUtils::Log("VX::Purchase - storeInAppId:" + storeInAppId + ", isFirstPay: " + B(isFirstPay));
    Instance()->OnPurchase = std::move(handler);
    return engine::JavaAsBool(Facade("purchase", {storeInAppId, isFirstPay}));
}
// Pass the payload as a std::string. Between this overload and the one with isFirstPay, a plain
// string literal converts to bool before it converts to std::string, and the payload would be
// lost.
bool VXPlugController::Purchase(const std::string& storeInAppId, const std::string& userPayload,
                                VXEventHandlerPtr handler) {
    // The payload is the game server's purchase secret: never logged.
    VXUtils::Log("VX::Purchase - storeInAppId:" + storeInAppId + ", userPayload: " + Withheld(userPayload));
    Instance()->OnPurchase = std::move(handler);
    return engine::JavaAsBool(Facade("purchase", {storeInAppId, userPayload}));
}
bool VXPlugController::Purchase(const std::string& storeInAppId, bool isFirstPay,
                                const std::string& userPayload, const std::string& ci,
                                const std::string& ciIssueDate, VXEventHandlerPtr handler) {
    VXUtils::Log("VX::Purchase - storeInAppId:" + storeInAppId + ", isFirstPay: " + B(isFirstPay) +
                 ", userPayload: " + Withheld(userPayload) + ", ci:" + Withheld(ci) +
                 ", ciIssueDate:" + ciIssueDate);
    Instance()->OnPurchase = std::move(handler);
    return engine::JavaAsBool(Facade("purchase", {storeInAppId, isFirstPay, userPayload, ci, ciIssueDate}));
}
bool VXPlugController::PurchaseSub(const std::string& toStoreInAppId, const std::string& fromStoreInAppId,
                                   const std::string& userPayload, const std::string& updown,
                                   Constants::RatioType ratioType, VXEventHandlerPtr handler) {
    // The ratio crosses to the host as the enum's 32-bit number, so changing the enum values
    // changes what is sent. The target product goes first and the current one second; updown
    // appears only in the log line.
    const auto ratio = static_cast<int32_t>(ratioType);
    VXUtils::Log("VX::PurchaseSub tier Change " + updown + " - From storeInAppId:" + fromStoreInAppId +
                 " to:" + toStoreInAppId + ", userPayload: " + Withheld(userPayload) +
                 ",ration: " + std::to_string(ratio));
    Instance()->OnPurchase = std::move(handler);
    return engine::JavaAsBool(Facade("purchaseSub", {toStoreInAppId, fromStoreInAppId, userPayload, ratio}));
}
// Takes no handler: answers named onPromotion and onPromotionFail are raised as events, so
// listeners should be added before this call.
void VXPlugController::RegisterPromotion() {
    VXUtils::Log("VX::Purchase - RegisterPromotion");
    Facade("registerpromotion");
}
void VXPlugController::UnregisterPromotion() {
    VXUtils::Log("VX::Purchase - UnregisterPromotion");
    Facade("unregisterpromotion");
}
void VXPlugController::RetryUnfinishedPurchase(VXEventHandlerPtr handler) {
    VXUtils::Log("VX::RetryUnfinishedPurchase");
    // The handler is registered by id and kept in no slot, so only an answer that carries this id
    // can reach it.
    Facade("retryUnfinishedPurchase", {registerCallback(handler)});
}
void VXPlugController::FinishPurchase(const std::string& purchaseId, const std::string& payId,
                                      VXEventHandlerPtr) {
    VXUtils::Log("VX::FinishPurchase - purchaseId:" + purchaseId + ", payId:" + payId);
    // No id goes out with the call. An onFinishPurchase answer under "main" is raised through the
    // OnFinishPurchase event.
    Facade("finishPurchase", {purchaseId, payId});
}
void VXPlugController::FinishPurchaseWithToken(const std::string& purchaseToken, const std::string& payId,
                                               VXEventHandlerPtr) {
    // The token is left out of the log line on purpose of the rule above that purchase tokens are
    // not printed; only payId is shown.
    VXUtils::Log("VX::FinishPurchase - purchaseId:, payId:" + payId);
    Facade("finishPurchaseWithToken", {purchaseToken, payId});
}
void VXPlugController::RestoreCompletedPurchases(VXEventHandlerPtr handler) {
    VXUtils::Log("VX::Restore");
    if (UseNewPurchase) {
        VXUtils::Log("VX::Use New Purchase Restore" + B(true));
        Instance()->OnPurchase = std::move(handler);
    } else {
        Instance()->OnRestoreCompleted = std::move(handler);
    }
}
void VXPlugController::RestoreAllTransaction(VXEventHandlerPtr handler) {
    VXUtils::Log("VX::RestoreAllTransaction");
    Instance()->OnRestoreCompletedPurchases = std::move(handler);
}

// ---- prices and subscriptions ---------------------------------------------------------

void VXPlugController::getPriceLocalization(std::string_view method,
                                            const std::vector<std::string>& productID,
                                            std::optional<int64_t> measure, VXEventHandlerPtr handler) {
    // Shared body of the four price calls below: method selects products or subscriptions. Only
    // the number of products is logged. The handler sits in one slot for all four, so a new query
    // replaces the handler of one still unanswered.
    VXUtils::Log("VX::PriceLocalization product count: " + std::to_string(productID.size()));
    Instance()->OnPriceLocalization = std::move(handler);
    std::vector<JavaValue> args{javaArrayFromCS(productID)};
    // The measure is appended only when given, which makes the call one or two arguments long and
    // so selects the host signature. A measure of 0 is still sent, unlike an absent one.
    if (measure) args.emplace_back(*measure);
    Facade(method, std::move(args));
}
void VXPlugController::GetPriceLocalization(const std::vector<std::string>& productID,
                                            VXEventHandlerPtr handler) {
    getPriceLocalization("getPriceLocalization", productID, std::nullopt, std::move(handler));
}
void VXPlugController::GetPriceLocalization(const std::vector<std::string>& productID, int64_t measure,
                                            VXEventHandlerPtr handler) {
    getPriceLocalization("getPriceLocalization", productID, measure, std::move(handler));
}
void VXPlugController::GetPriceLocalizationSubs(const std::vector<std::string>& productID,
                                                VXEventHandlerPtr handler) {
    getPriceLocalization("getPriceLocalizationSubs", productID, std::nullopt, std::move(handler));
}
void VXPlugController::GetPriceLocalizationSubs(const std::vector<std::string>& productID, int64_t measure,
                                                VXEventHandlerPtr handler) {
    getPriceLocalization("getPriceLocalizationSubs", productID, measure, std::move(handler));
}
void VXPlugController::GetPriceLocalizationCache(const std::vector<std::string>& productID,
                                                 const std::string& nation_cd, VXEventHandlerPtr handler) {
    VXUtils::Log("VX::PriceLocalizationCache product count: " + std::to_string(productID.size()));
    Instance()->OnPriceLocalizationCache = handler;
    // The handler is held both by slot and by id, so either form of answer reaches it. The id is
    // the last argument here, while most other calls send it first.
    Facade("getPriceLocalizationCache", {javaArrayFromCS(productID), nation_cd, registerCallback(handler)});
}
void VXPlugController::CheckSubscriptionStatus(int32_t beforeMonth, VXEventHandlerPtr handler) {
    VXUtils::Log("VX::CheckSubscriptionStatus beforeMonth: " + std::to_string(beforeMonth));
    Instance()->OnCheckSubscriptionStatus = handler;
    Facade("checkSubscriptionStatus", {registerCallback(handler), beforeMonth});
}

void VXPlugController::Request(const std::string& path, const std::string& jsonParam,
                               const std::string& method, bool requireAccessToken,
                               const std::string& extraInfo, VXEventHandlerPtr handler) {
    VXUtils::Log("VX::Request - path:" + path + ", jsonParam: " + jsonParam + ", method:" + method +
                 ", requireAccessToken:" + B(requireAccessToken) + ", extraInfo: " + extraInfo);
    // The handler has no slot here, so several requests can be open at once, each answered through
    // its own id.
    Facade("request", {path, jsonParam, method, requireAccessToken, extraInfo, registerCallback(handler)});
}

// ---- advertising and publisher policies ------------------------------------------------

void VXPlugController::SetAdvertisePolicy(bool adTermsAgree, bool adNightAgree) {
    VXUtils::Log("VX::SetAdvertisePolicy - adTermsAgree:" + B(adTermsAgree) +
                 ", adNightAgree:" + B(adNightAgree));
    Facade("setAdvertisePolicy", {adTermsAgree, adNightAgree});
}
// The nation must be passed as a std::string. With a plain literal, the overload ending in isShow
// is chosen, since a pointer converts to bool before it converts to std::string.
void VXPlugController::SetAdvertisePolicy(bool adTermsAgree, bool adNightAgree, const std::string& nationCd) {
    VXUtils::Log("VX::SetAdvertisePolicy - adTermsAgree:" + B(adTermsAgree) +
                 ", adNightAgree:" + B(adNightAgree) + ", nationCd:" + nationCd);
    Facade("setAdvertisePolicy", {adTermsAgree, adNightAgree, nationCd});
}
void VXPlugController::SetAdvertisePolicy(bool adTermsAgree, bool adNightAgree, bool isShow) {
    VXUtils::Log("VX::SetAdvertisePolicy - adTermsAgree:" + B(adTermsAgree) +
                 ", adNightAgree:" + B(adNightAgree) + "\nisShow:" + B(isShow));
    Facade("setAdvertisePolicy", {adTermsAgree, adNightAgree, isShow});
}
void VXPlugController::SetAdvertisePolicyLocal(bool adTermsAgree, bool adNightAgree) {
    VXUtils::Log("VX::SetAdvertisePolicyLocal - adTermsAgree:" + B(adTermsAgree) +
                 ", adNightAgree:" + B(adNightAgree));
    Facade("setAdvertisePolicyLocal", {adTermsAgree, adNightAgree});
}
bool VXPlugController::IsPrivacyPolicy() {
    VXUtils::Log("VX::isPrivacyPolicy");
    return engine::JavaAsBool(Facade("isPrivacyPolicy"));
}
bool VXPlugController::IsMobileService() {
    VXUtils::Log("VX::isMobileService");
    return engine::JavaAsBool(Facade("isMobileService"));
}
bool VXPlugController::IsAdvertiseTerm() {
    VXUtils::Log("VX::IsAdvertiseTerm");
    return engine::JavaAsBool(Facade("isAdvertiseTerm"));
}
bool VXPlugController::IsAdvertiseNightTerm() {
    VXUtils::Log("VX::IsAdvertiseNightTerm");
    return engine::JavaAsBool(Facade("isAdvertiseNightTerm"));
}
void VXPlugController::CheckPublisherPolicy(VXEventHandlerPtr handler) {
    VXUtils::Log("VX::CheckPublisherPolicy");
    Instance()->OnCheckPublisherPolicy = handler;
    Facade("checkPublisherPolicy", {registerCallback(handler)});
}
void VXPlugController::CheckPublisherPolicy(const std::optional<std::string>& nation_cd,
                                            VXEventHandlerPtr handler) {
    VXUtils::Log("VX::CheckPublisherPolicy nation : " + nation_cd.value_or(""));
    Instance()->OnCheckPublisherPolicy = handler;
    std::vector<JavaValue> args{registerCallback(handler)};
    // Only an absent nation selects the shorter host call. An empty string is a value and is sent
    // as the second argument, although the log line looks the same in both cases.
    if (nation_cd) args.emplace_back(*nation_cd);
    Facade("checkPublisherPolicy", std::move(args));
}
void VXPlugController::SetPublisherPolicy(bool agree) {
    VXUtils::Log("VX::SetPublisherPolicy");
    Facade("setPublisherPolicy", {agree});
}

// ---- push and alarms ---------------------------------------------------------------------

bool VXPlugController::IsPushAllow() {
    VXUtils::Log("VX::IsPushAllow");
    return engine::JavaAsBool(Facade("isPushAllow"));
}
void VXPlugController::SetPushAllow(bool allow) {
    VXUtils::Log("VX::SetPushAllow - allow:" + B(allow));
    Facade("setPushAllow", {allow});
}
void VXPlugController::PushPublish(const std::vector<std::string>& memberIds, const std::string& message,
                                   VXEventHandlerPtr) {
    std::string ids;
    for (const auto& m : memberIds) ids += (ids.empty() ? "" : ",") + m;
    VXUtils::Log("VX::PushSetAllow - memberIds:" + ids + ", message:" + message);
    VXUtils::LogError("VX::PushPublish is not implemented on this platform");
}
bool VXPlugController::IsLocalPushAllow() {
    VXUtils::Log("VX::IsLocalPushAllow");
    return engine::JavaAsBool(Facade("isLocalPushAllow"));
}
void VXPlugController::SetLocalPushAllow(bool allow) {
    VXUtils::Log("VX::SetLocalPushAllow - allow:" + B(allow));
    Facade("setLocalPushAllow", {allow});
}
void VXPlugController::RegisterAlarm(int32_t alarmId, int64_t intervalTime, const std::string& jsonMessage) {
    VXUtils::Log("VX::RegisterAlarm");
    // The alarmId chosen here is what CancelAlarm has to be given later, so the caller needs to
    // keep it.
    Facade("registerAlarm", {alarmId, intervalTime, jsonMessage});
}
void VXPlugController::CancelAlarm(int32_t alarmId) {
    VXUtils::Log("VX::CancelAlarm");
    Facade("cancelAlarm", {alarmId});
}
void VXPlugController::CancelAllAlarm() {
    VXUtils::Log("VX::CancelAllAlarm");
    Facade("cancelAllAlarm");
}
void VXPlugController::SetPushGroup(const std::string& pushgroup, const std::string& locale,
                                    VXEventHandlerPtr handler) {
    VXUtils::Log("VX::SetPushGroup pushgroup : " + pushgroup + "locale : " + locale);
    Instance()->OnPushGroup = handler;
    // The host takes the locale before the group, the reverse of this method's own parameters.
    // Both are strings, so swapping them would compile without complaint.
    Facade("setPushGroup", {registerCallback(handler), locale, pushgroup});
}
void VXPlugController::GetPushGroup(VXEventHandlerPtr handler) {
    VXUtils::Log("VX::GetPushGroup");
    Instance()->OnPushGroup = handler;
    Facade("getPushGroup", {registerCallback(handler)});
}

// ---- tracking ------------------------------------------------------------------------------

void VXPlugController::LogTrackingEvent(const std::string& category, const std::string& action) {
    VXUtils::Log("VX::logTrackingEvent category:" + category);
    Facade("logTrackingEvent", {category, action});
}
void VXPlugController::SendELK(const std::string& type, const std::string& jsonParam) {
    VXUtils::Log("VX::SendELK log : " + jsonParam);
    // The host name is all lower case. Java method names are case-sensitive, so the spelling of
    // these strings has to stay as it is, as with registerpromotion.
    Facade("sendelk", {type, jsonParam});
}
void VXPlugController::SendDownloadLog(const std::string& app_version, int32_t status, int32_t file_count,
                                       int32_t file_size, const std::string& jsonParam) {
    VXUtils::Log("VX::SendELK Download log: " + jsonParam);
    Facade("sendDownloadLog", {app_version, status, file_count, file_size, jsonParam});
}
bool VXPlugController::SetUserIdAndProperties(const std::string& userId, StringMap* userProperties) {
    VXUtils::Log("VX::SetUserIdAndProperties : " + userId);
    if (userId.empty() || !engine::PushMessaging::DefaultAppAvailable()) {
        VXUtils::LogError("userId or Firebase Instance null");
        return false;
    }
    StringMap local;
    // A null pointer means no properties of the caller's own, and a local map then carries just
    // the appId. With a map given, the entry is added to the caller's map itself.
    StringMap& map = userProperties ? *userProperties : local;
    // The map is filled with emplace_back, which does not refuse a repeated key, so the check is
    // made here. Since appId stays in the caller's map, passing the same map a second time ends
    // here with false.
    if (std::any_of(map.begin(), map.end(), [](const auto& e) { return e.first == "appId"; })) {
        VXUtils::LogError("An item with the same key has already been added. Key: appId");
        return false;
    }
    map.emplace_back("appId", std::to_string(VarroplexSettings::VarroAppId()));
    Facade("setUserIdAndProperties", {userId, engine::JavaHashMap(map.begin(), map.end())});
    return true;
}
bool VXPlugController::EventTracking(const std::string& eventName, const StringMap* eventParam) {
    VXUtils::Log("VX::EventTracking : " + eventName);
    // A null or empty parameter map is refused like an empty name, before the host is called. The
    // result true says only that the event was handed over.
    if (eventName.empty() || !eventParam || eventParam->empty() ||
        !engine::PushMessaging::DefaultAppAvailable()) {
        VXUtils::LogError("eventName or eventParam or Firebase Instance null");
        return false;
    }
    Facade("eventTracking", {eventName, engine::JavaHashMap(eventParam->begin(), eventParam->end())});
    return true;
}
std::string VXPlugController::GetAdvertisingID() {
    VXUtils::Log("VX::getAdvertisingID");
    return engine::JavaAsString(Facade("getAdvertisingID"));
}

// ---- permissions and network ------------------------------------------------------------------

void VXPlugController::GrantPermissions(const std::vector<Permission>& permissions,
                                        VXEventHandlerPtr handler) {
    std::string joined;
    for (auto p : permissions) {
        // Puts the separator before every entry but the first, so two permissions give name:name
        // with no colon at the ends. Each name carries its own prefix, and an empty list sends
        // empty text.
        if (!joined.empty()) joined += ":";
        joined += std::string(PERMISSION_PREFIX) + std::string(Constants::Android::PermissionName(p));
    }
    Facade("grantPermissions", {registerCallback(handler), joined});
}
// Returns the permissions that are not granted, in the order asked, so an empty result means that
// everything asked for is held. Each permission costs one host call.
std::vector<VXPlugController::Permission> VXPlugController::HasPermissions(
    const std::vector<Permission>& permissions) {
    std::vector<Permission> missing;
    for (auto p : permissions) {
        const std::string text =
            std::string(PERMISSION_PREFIX) + std::string(Constants::Android::PermissionName(p));
        if (!engine::JavaAsBool(Facade("hasPermission", {text}))) missing.push_back(p);
    }
    return missing;
}
int32_t VXPlugController::CheckNetworkStatus() {
    VXUtils::Log("VX::CheckNetworkStatus");
    return engine::JavaAsInt(Facade("checkNetworkStatus"));
}

// ---- members and logins -------------------------------------------------------------------------

void VXPlugController::CheckOldMember(const std::string& username, const std::string& password,
                                      VXEventHandlerPtr handler) {
    VXUtils::Log("VX::checkOldMember");
    // The GetMemberId slot has no branch in DispatchMain, so the answer is delivered through the
    // id. The slot is emptied by ClearSlotsHolding when that answer arrives.
    Instance()->GetMemberId = handler;
    Facade("checkOldMember", {registerCallback(handler), username, password});
}
void VXPlugController::LoginByGamePlayIdGuest(VXEventHandlerPtr handler) {
    VXUtils::Log("VX::LoginByGamePlayIdGuest");
    // All login calls share the OnLogin slot, so a newer login takes it over. The earlier handler
    // stays registered under its own id and can still be answered that way.
    Instance()->OnLogin = handler;
    Facade("loginByGamePlayIdGuest", {registerCallback(handler)});
}
std::string VXPlugController::LoginByGamePlayIdGuestCache(VXEventHandlerPtr handler) {
    VXUtils::Log("VX::LoginByGamePlayIdGuestCache");
    Instance()->OnLogin = handler;
    // Returns the host's text at once, while the handler is registered as well for an answer that
    // may come later.
    return engine::JavaAsString(Facade("loginByGamePlayIdGuestCache", {registerCallback(handler)}));
}
void VXPlugController::LoginByGlobalGuest(VXEventHandlerPtr handler) {
    VXUtils::Log("VX::LoginByGamePlayIdGuest_WBX");
    Instance()->OnLogin = handler;
    Facade("loginByGlobalGuest", {registerCallback(handler)});
}
void VXPlugController::LogoutWithGooglePlay(VXEventHandlerPtr handler) {
    VXUtils::Log("VX::LogoutWithGooglePlay");
    Instance()->OnLogin = handler;
    Facade("logoutWithGooglePlay", {registerCallback(handler)});
}
void VXPlugController::LoginByProviderSNS(const std::string& provider, const std::string& providerUserSrl,
                                          const std::string& accessToken,
                                          const std::string& accesstokenSecret, const std::string&,
                                          VXEventHandlerPtr handler) {
    VXUtils::Log("VX::LoginByProviderSNS");
    Instance()->OnLogin = handler;
    // This name, LogoutByProviderSNS and ConflictCheck begin with a capital on the host side,
    // unlike the other calls. Only the method name is logged, none of the account values or
    // tokens.
    Facade("LoginByProviderSNS",
           {registerCallback(handler), provider, providerUserSrl, accessToken, accesstokenSecret});
}
void VXPlugController::LogoutByProviderSNS() {
    VXUtils::Log("VX::LoginByProviderSNS UDID Cache Delete");
    Facade("LogoutByProviderSNS");
}
void VXPlugController::ConflictCheck(const std::string& provider, const std::string& providerUserSrl,
                                     VXEventHandlerPtr handler) {
    VXUtils::Log("VX::ConflictCheck");
    Facade("ConflictCheck", {registerCallback(handler), provider, providerUserSrl});
}
void VXPlugController::SwapMemberGuestToSNS(const std::string& provider, const std::string& providerUserSrl,
                                            VXEventHandlerPtr handler) {
    VXUtils::Log("VX::SwapMemberGuestToSNS");
    // The swap from a guest reports through OnLogin, whereas FirebaseMemberForSwap uses OnSwap.
    // Starting it while a login is pending replaces that login's handler in the slot.
    Instance()->OnLogin = handler;
    Facade("swapMemberGuestToSNS", {registerCallback(handler), provider, providerUserSrl});
}
void VXPlugController::CheckInspection() {
    VXUtils::Log("VX::checkInspection");
    // Has no handler of its own; an onInspection answer under "main" raises the OnInspection
    // event.
    Facade("checkInspection");
}
void VXPlugController::CheckAuthCredential() {
    VXUtils::Log("VX::checkAuthCredential");
}
void VXPlugController::OpenWebView(const std::string&, VXEventHandlerPtr) {
    VXUtils::Log("VX::openWebView");
}

// ---- federated logins ------------------------------------------------------------------------------

bool VXPlugController::FederatedAllowed() {
    // Gate for the calls in this section. When the setting is off they return before touching a
    // slot or handlerMap, so the handler passed in is neither stored nor called and the log line
    // is the only sign.
    if (VarroplexSettings::FirebaseAuthUse()) return true;
    VXUtils::Log("VX::Set Firebase Auth Use Property for use Firebase Auth API");
    return false;
}

void VXPlugController::LoginByFirebaseAuth(const std::string& provider, VXEventHandlerPtr handler) {
    VXUtils::Log("VX::LoginByFirebaseAuth");
    if (!FederatedAllowed()) return;
    Instance()->OnLogin = handler;
    VXUtils::Log("VX::AOS loginByFirebaseAuth");
    Facade("loginByFirebaseAuth", {registerCallback(handler), provider});
}
void VXPlugController::LogoutByFirebaseAuth(VXEventHandlerPtr handler) {
    VXUtils::Log("VX::LogoutByFirebaseAuth");
    if (!FederatedAllowed()) return;
    // Stored in OnLogout, so it does not disturb a login handler waiting in OnLogin.
    Instance()->OnLogout = handler;
    VXUtils::Log("VX::AOS logoutByFirebaseAuth");
    Facade("logoutByFirebaseAuth", {registerCallback(handler)});
}
void VXPlugController::AutoLoginWithFirebaseAuth(VXEventHandlerPtr handler) {
    VXUtils::Log("VX::AutoLoginWithFirebaseAuth");
    if (!FederatedAllowed()) return;
    Instance()->OnLogin = handler;
    VXUtils::Log("VX::AOS autoLoginWithFirebaseAuth");
    Facade("autoLoginWithFirebaseAuth", {registerCallback(handler)});
}
void VXPlugController::LinkSNSWithFirebaseAuth(const std::string& provider, VXEventHandlerPtr handler) {
    VXUtils::Log("VX::LinkSNSWithFirebaseAuth");
    if (!FederatedAllowed()) return;
    Instance()->OnLink = handler;
    VXUtils::Log("VX::AOS linkSNSWithFirebaseAuth");
    Facade("linkSNSWithFirebaseAuth", {registerCallback(handler), provider});
}
void VXPlugController::UnlinkSNSFromAuth(const std::string& provider, VXEventHandlerPtr handler) {
    VXUtils::Log("VX::UnlinkSNSFromAuth");
    if (!FederatedAllowed()) return;
    Instance()->OnUnlink = handler;
    VXUtils::Log("VX::AOS unlinkSNSFromAuth");
    Facade("unlinkSNSFromAuth", {registerCallback(handler), provider});
}
void VXPlugController::FirebaseMemberForSwap(const std::string& conflictMemberId, const std::string& provider,
                                             const std::string& providerSNSSrl, VXEventHandlerPtr handler) {
    VXUtils::Log("VX::FirebaseMemberForSwap");
    if (!FederatedAllowed()) return;
    Instance()->OnSwap = handler;
    VXUtils::Log("VX::AOS firebaseMemberForSwap");
    // The id is sent first, then the three account strings in the order of this method's
    // parameters. They share one type, so the order is the only thing that tells them apart on the
    // host side.
    Facade("firebaseMemberForSwap", {registerCallback(handler), conflictMemberId, provider, providerSNSSrl});
}
void VXPlugController::LeaveMember(int32_t delayDay, VXEventHandlerPtr handler) {
    VXUtils::Log("VX::LeaveNowMember");
    if (!FederatedAllowed()) return;
    Instance()->OnLeave = handler;
    VXUtils::Log("VX::AOS leaveMember");
    // The delay is passed on as given, with no range check here, so zero and negative values reach
    // the host too.
    Facade("leaveMember", {registerCallback(handler), delayDay});
}
