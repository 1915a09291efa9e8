#include "diagnostics/Debug.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "diagnostics/LogSwitches.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/render/DebugLines.h"

namespace {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace

bool Debug::Gate() {
    return LogSwitches::DebugLog();
}

bool Debug::DebugFlag() {
    return LogSwitches::IsDebug();
}

std::string Debug::Prefix(DLogType type) {
    std::string s = "[";
    s += base::EnumToString(type);
    s += "] ";
    return s;
}

std::string Debug::ContextText(const engine::Object* context) {
    return context ? std::string(context->name()) : std::string();
}

void Debug::Write(Severity severity, std::string_view line, std::string_view contextName) {
    engine::LogType type = severity == Err    ? engine::LogType::Error
                           : severity == Warn ? engine::LogType::Warning
                                              : engine::LogType::Log;
    engine::EngineLog::Write(type, line, contextName);
}

void Debug::Log(std::string_view message, DLogType type) {
    if (!Gate()) return;
    Write(Info, Prefix(type).append(message), {});
}

void Debug::Log(std::string_view message, const engine::Object* context, DLogType type) {
    if (!Gate()) return;
    Write(Info, Prefix(type).append(message), ContextText(context));
}

void Debug::Log(std::string_view message, BugLogPoint point) {
    std::string text = "[BugReport]/[";
    text += base::EnumToString(point);
    text += "]";
    text += message;
    Write(Info, ColorString::OrangeString(text), {});
}

void Debug::LogWarning(std::string_view message) {
    if (!Gate()) return;
    Write(Warn, Prefix(DLogType::Warning).append(message), {});
}

void Debug::LogWarning(std::string_view message, const engine::Object* context) {
    if (!Gate()) return;
    Write(Warn, Prefix(DLogType::Warning).append(message), ContextText(context));
}

void Debug::LogError(std::string_view message) {
    Write(Err, Prefix(DLogType::Error).append(message), {});
}

void Debug::LogError(std::string_view message, const engine::Object* context) {
    Write(Info, Prefix(DLogType::Error).append(message), ContextText(context));
}

void Debug::LogException(const std::exception& exception) {
    engine::EngineLog::Write(engine::LogType::Exception,
                             TypeName(typeid(exception)) + ": " + exception.what());
}

void Debug::LogException(const std::exception& exception, const engine::Object* context) {
    engine::EngineLog::Write(engine::LogType::Exception,
                             TypeName(typeid(exception)) + ": " + exception.what(), ContextText(context));
}

void Debug::Break() {
    engine::EngineLog::Break();
}

void Debug::ClearDeveloperConsole() {
    engine::EngineLog::ClearDeveloperConsole();
}

void Debug::DrawRay(engine::Vector3 start, engine::Vector3 dir, engine::Color color, float duration, bool depthTest) {
    engine::render::DebugLines::DrawRay(start, dir, color, duration, depthTest);
}

void Debug::DrawLine(engine::Vector3 start, engine::Vector3 end, engine::Color color, float duration,
                     bool depthTest) {
    engine::render::DebugLines::DrawLine(start, end, color, duration, depthTest);
}
