/*
 * Turns log notifications into numbered entries and serves them as JSON. LogCallback settles the
 * level and the time, Log appends the entry and drops the oldest ones beyond the limit, and
 * FetchLog picks from what is left. Uids only rise between test resets, so a reader needs just the
 * last uid it holds to ask for news; entries dropped before it asks are not sent.
 */
#include "devtools/Console.h"

#include <optional>
#include <utility>

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "devtools/RequestContext.h"

int32_t LogEntry::nextUid = 1;

namespace {

// The log type whose name is exactly text (case matters).
std::optional<DLogType> LogTypeNamed(std::string_view text) {
    for (const auto& member : base::EnumTraits<DLogType>::members)
        if (member.name == text) return member.value;
    return std::nullopt;
}

// A value with no named member is given as its number, so the JSON field is still filled.
std::string LogTypeName(DLogType type) {
    for (const auto& member : base::EnumTraits<DLogType>::members)
        if (member.value == type) return std::string(member.name);
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace

// The JSON is built once here and shared by later fetches, so a change to the public fields
// afterwards does not reach it.
LogEntry::LogEntry(std::string logText, std::string stack, DLogType lvl, base::DateTime when)
    : uid(nextUid++), log(std::move(logText)), stacktrace(std::move(stack)), level(lvl), time(when) {
    auto object = std::make_shared<JsonObject>();
    object->Set("l", log);
    object->Set("t", LogTypeName(level));
    object->Set("tm", time.ToString("yyyy.MM.dd.HH.mm.ss"));
    object->Set("s", stacktrace);
    object->Set("id", uid);
    json = std::move(object);
}

Console& Console::Instance() {
    static Console instance;
    return instance;
}

void Console::ResetForTests() {
    Instance().m_output.clear();
    Instance().jsonBuilder.Clear();
    LogEntry::nextUid = 1;
}

void Console::LogCallback(std::string_view message, std::string_view stackTrace, engine::LogType type) {
    const base::DateTime now = CFunc::Now();
    DLogType level = DLogType::Log;
    switch (type) {
        case engine::LogType::Error:
            level = DLogType::Error;
            break;
        case engine::LogType::Assert:
            level = DLogType::Assert;
            break;
        case engine::LogType::Warning:
            level = DLogType::Warning;
            break;
        case engine::LogType::Exception:
            level = DLogType::Exception;
            break;
        case engine::LogType::Log: {
            const size_t close = message.find(']');
            // At least one character must stand between the first place and the bracket. In
            // "[Warning] low" the bracket is at 8, so the 7 characters from 1 give Warning. An
            // unknown name leaves the level at Log.
            if (close != std::string_view::npos && close > 1) {
                if (auto named = LogTypeNamed(message.substr(1, close - 1))) level = *named;
            }
            break;
        }
    }
    Log(std::string(message), std::string(stackTrace), level, now);
}

void Console::Log(std::string message, std::string stackTrace, DLogType level, base::DateTime time) {
    m_output.emplace_back(std::move(message), std::move(stackTrace), level, time);
    while (static_cast<int32_t>(m_output.size()) > MAX_LINES) m_output.pop_front();
}

void Console::FetchLog(RequestContext& context) {
    Console& console = Instance();
    int32_t last = 0;
    if (auto text = context.request.Param("last")) last = base::CsFormat::ParseInt32(*text).value_or(0);
    console.jsonBuilder.Clear();
    // After 130 entries the store holds uids 31 to 130, so a last of 128 sends 129 and 130.
    for (const LogEntry& entry : console.m_output)
        if (entry.uid > last) console.jsonBuilder.Add(entry.json);
    context.WriteString(console.jsonBuilder.ToJson(), "application/json");
}
