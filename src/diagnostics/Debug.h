// The game's one logging entry point. Every line carries a log type in front; ordinary
// lines are written only while the development option for the debug log is on, errors
// and exceptions always. Callable from any thread: the gate reads one atomic flag.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "engine/Color.h"
#include "engine/Math.h"

namespace engine {
class Object;
}

enum class DLogType : int32_t {
    Assert = 0,
    Error = 1,
    Exception = 2,
    Warning = 3,
    System = 4,
    Log = 5,
    AI = 6,
    AUDIO = 7,
    CONTENT = 8,
    LOGIC = 9,
    UI = 10,
    INPUT = 11,
    NETWORK = 12,
    PVP = 13,
    IAP = 14,
};

// A point of interest for bug reports.
enum class BugLogPoint : int32_t { None = 0 };

template <>
struct base::EnumTraits<DLogType> {
    static constexpr std::string_view typeName = "DLogType";
    static constexpr EnumMember<DLogType> members[] = {
        {DLogType::Assert, "Assert"},   {DLogType::Error, "Error"},     {DLogType::Exception, "Exception"},
        {DLogType::Warning, "Warning"}, {DLogType::System, "System"},   {DLogType::Log, "Log"},
        {DLogType::AI, "AI"},           {DLogType::AUDIO, "AUDIO"},     {DLogType::CONTENT, "CONTENT"},
        {DLogType::LOGIC, "LOGIC"},     {DLogType::UI, "UI"},           {DLogType::INPUT, "INPUT"},
        {DLogType::NETWORK, "NETWORK"}, {DLogType::PVP, "PVP"},         {DLogType::IAP, "IAP"},
    };
};

template <>
struct base::EnumTraits<BugLogPoint> {
    static constexpr std::string_view typeName = "BugLogPoint";
    static constexpr EnumMember<BugLogPoint> members[] = {{BugLogPoint::None, "None"}};
};

class Debug {
public:
    // A message is any text; a null C string is the empty text.
    static void Log(const char* message, DLogType type) { Log(Text(message), type); }
    static void Log(std::string_view message, DLogType type);
    static void Log(const char* message, const engine::Object* context, DLogType type) {
        Log(Text(message), context, type);
    }
    static void Log(std::string_view message, const engine::Object* context, DLogType type);
    // Bug-report lines are always written.
    static void Log(const char* message, BugLogPoint point) { Log(Text(message), point); }
    static void Log(std::string_view message, BugLogPoint point);

    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        if (!Gate()) return;
        WriteFormatted(Info, std::string(Prefix(DLogType::Log)) + std::string(format), {}, args...);
    }
    template <class... Args>
    static void LogFormat(const engine::Object* context, std::string_view format, const Args&... args) {
        if (!Gate()) return;
        WriteFormatted(Info, std::string(Prefix(DLogType::Log)) + ContextText(context) + std::string(format),
                       ContextText(context), args...);
    }

    static void LogWarning(const char* message) { LogWarning(Text(message)); }
    static void LogWarning(std::string_view message);
    static void LogWarning(const char* message, const engine::Object* context) {
        LogWarning(Text(message), context);
    }
    static void LogWarning(std::string_view message, const engine::Object* context);
    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        if (!Gate()) return;
        WriteFormatted(Warn, std::string(Prefix(DLogType::Warning)) + std::string(format), {}, args...);
    }
    template <class... Args>
    static void LogWarningFormat(const engine::Object* context, std::string_view format, const Args&... args) {
        if (!Gate() || !DebugFlag()) return;
        WriteFormatted(Warn, std::string(Prefix(DLogType::Warning)) + ContextText(context) + std::string(format),
                       ContextText(context), args...);
    }

    static void LogError(const char* message) { LogError(Text(message)); }
    static void LogError(std::string_view message);
    // Written at information severity: the log capture files it as "Log".
    static void LogError(const char* message, const engine::Object* context) { LogError(Text(message), context); }
    static void LogError(std::string_view message, const engine::Object* context);
    // No prefix, and gated like the ordinary lines.
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        if (!Gate()) return;
        WriteFormatted(Err, std::string(format), {}, args...);
    }
    template <class... Args>
    static void LogErrorFormat(const engine::Object* context, std::string_view format, const Args&... args) {
        if (!Gate()) return;
        WriteFormatted(Err, std::string(format), ContextText(context), args...);
    }

    static void LogException(const std::exception& exception);
    static void LogException(const std::exception& exception, const engine::Object* context);

    // Assertions are accepted and do nothing, as in the game.
    template <class... Args>
    static void Assert(bool, const Args&...) {}
    template <class... Args>
    static void AssertFormat(bool, const Args&...) {}
    template <class... Args>
    static void LogAssertion(const Args&...) {}
    template <class... Args>
    static void LogAssertionFormat(const Args&...) {}

    static void Break();
    static void ClearDeveloperConsole();

    // The engine's debug lines, always drawn (the development views show them): white, for one
    // frame, depth-tested, unless told otherwise. A ray runs from start along dir's own length.
    static void DrawRay(engine::Vector3 start, engine::Vector3 dir, engine::Color color = engine::Color::white(),
                        float duration = 0.0f, bool depthTest = true);
    static void DrawLine(engine::Vector3 start, engine::Vector3 end, engine::Color color = engine::Color::white(),
                         float duration = 0.0f, bool depthTest = true);

    // The gate: the development option set's debug-log flag (false while there is none).
    static bool Gate();

    // "[" + type name + "] ".
    static std::string Prefix(DLogType type);

private:
    enum Severity { Info, Warn, Err };
    static std::string_view Text(const char* s) { return s ? std::string_view(s) : std::string_view(); }
    static bool DebugFlag();
    static std::string ContextText(const engine::Object* context);
    static void Write(Severity severity, std::string_view line, std::string_view contextName);
    template <class... Args>
    static void WriteFormatted(Severity severity, const std::string& format, const std::string& contextName,
                               const Args&... args) {
        Write(severity, base::CsFormat::Format(format, args...), contextName);
    }
};

// Rich-text wrappers of log messages: "<color=#" + code + ">{0}</color>".
class ColorString {
public:
    static std::string RedString(std::string_view text) { return Wrap("ff0000", text); }
    static std::string RedString2(std::string_view text) { return Wrap("FF7C9B", text); }
    static std::string RedString3(std::string_view text) { return Wrap("FF6161", text); }
    static std::string GreenString(std::string_view text) { return Wrap("8CFFB1", text); }
    static std::string GreenString2(std::string_view text) {
        return "<color=#82F451> " + std::string(text) + " </color>";
    }
    static std::string GreenString3(std::string_view text) { return Wrap("9FC380", text); }
    static std::string BlueString(std::string_view text) { return Wrap("00CDFF", text); }
    static std::string BlueString2(std::string_view text) { return Wrap("7BA5BA", text); }
    static std::string BlueString3(std::string_view text) { return Wrap("77D3EA", text); }
    static std::string OrangeString(std::string_view text) { return Wrap("FF9A00", text); }
    static std::string OrangeString2(std::string_view text) { return Wrap("FFAC25", text); }
    static std::string OrangeString3(std::string_view text) { return Wrap("FE7F00", text); }
    static std::string TimeCheckString(std::string_view text) { return Wrap("00FCFF", text); }

private:
    static std::string Wrap(std::string_view code, std::string_view text) {
        std::string s;
        s.reserve(text.size() + 24);
        s.append("<color=#").append(code).append(">").append(text).append("</color>");
        return s;
    }
};
