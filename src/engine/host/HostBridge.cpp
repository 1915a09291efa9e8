#include "engine/host/HostBridge.h"

#include <map>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

namespace {

struct BridgeRegistry {
    std::map<std::string, HostBridge::Factory, std::less<>> classes;
    std::map<std::pair<std::string, std::string>, JavaValue> fields;
};

BridgeRegistry& registry() {
    static BridgeRegistry r;
    return r;
}

}  // namespace

std::string_view JavaTypeName(const JavaValue& value) {
    static constexpr std::string_view kNames[] = {"null",   "String",   "boolean", "int",   "long",
                                                  "long[]", "String[]", "HashMap", "Object"};
    return kNames[value.index()];
}

bool JavaAsBool(const JavaValue& value, bool defaultValue) {
    if (const auto* b = std::get_if<bool>(&value)) return *b;
    return defaultValue;
}

int32_t JavaAsInt(const JavaValue& value, int32_t defaultValue) {
    if (const auto* i = std::get_if<int32_t>(&value)) return *i;
    return defaultValue;
}

std::string JavaAsString(const JavaValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    return {};
}

void HostBridge::RegisterClass(std::string qualifiedName, Factory constructor) {
    registry().classes[std::move(qualifiedName)] = std::move(constructor);
}

bool HostBridge::HasClass(std::string_view qualifiedName) {
    return registry().classes.find(qualifiedName) != registry().classes.end();
}

JavaObjectPtr HostBridge::NewObject(std::string_view qualifiedName) {
    auto it = registry().classes.find(qualifiedName);
    if (it == registry().classes.end() || !it->second) {
        EngineLog::Write(LogType::Error, "HostBridge: no host class " + std::string(qualifiedName));
        return nullptr;
    }
    return it->second();
}

void HostBridge::SetStaticField(std::string_view qualifiedName, std::string_view field, JavaValue value) {
    registry().fields[{std::string(qualifiedName), std::string(field)}] = std::move(value);
}

JavaValue HostBridge::GetStaticField(std::string_view qualifiedName, std::string_view field) {
    auto it = registry().fields.find({std::string(qualifiedName), std::string(field)});
    return it == registry().fields.end() ? JavaValue{} : it->second;
}

void HostBridge::SendMessage(std::string objectName, std::string method, std::string message) {
    Runtime::PostToMainThread(
        [objectName = std::move(objectName), method = std::move(method), message = std::move(message)]() {
            GameObject* target = GameObject::Find(objectName);
            if (!target) {
                EngineLog::Write(LogType::Warning, "HostBridge: message " + method + " for missing object " +
                                                       objectName + " dropped");
                return;
            }
            target->SendMessage(method, CallArg{message}, SendMessageOptions::DontRequireReceiver);
        });
}

void HostBridge::ResetForTests() {
    registry().classes.clear();
    registry().fields.clear();
}

}  // namespace engine
