// The host's Java bridge as the game sees it: classes opened by their qualified name, objects
// made from them, methods called by name with Java values, static fields read, and the host's
// text messages to a named operation of a named scene object.
//
// On a device the classes live in the host's virtual machine. Here each is a C++ stand-in that
// registers a factory under its qualified name (the publisher SDK's stand-in is SdkStandIn).
// A call is synchronous; what the host answers later comes back through SendMessage, which
// delivers on the main thread, at the next frame, to the active scene object of that name
// (GameObject::SendMessage by method name), as the engine delivers the host's messages.
//
// Threads: SendMessage may be called from any thread; everything else runs on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class JavaObject;
using JavaObjectPtr = std::shared_ptr<JavaObject>;

// java.lang.String[], long[] and a java.util.HashMap filled by put in this order.
using JavaStringArray = std::vector<std::string>;
using JavaLongArray = std::vector<int64_t>;
using JavaHashMap = std::vector<std::pair<std::string, std::string>>;

// One argument or result. std::monostate is Java's null (and the result of a void method).
using JavaValue = std::variant<std::monostate, std::string, bool, int32_t, int64_t, JavaLongArray,
                               JavaStringArray, JavaHashMap, JavaObjectPtr>;

// The Java type name of a value's kind, for logs and recorded calls: "null", "String", "boolean",
// "int", "long", "long[]", "String[]", "HashMap", "Object".
std::string_view JavaTypeName(const JavaValue& value);

// A result read as the kind a caller expects; another kind reads as the default.
bool JavaAsBool(const JavaValue& value, bool defaultValue = false);
int32_t JavaAsInt(const JavaValue& value, int32_t defaultValue = 0);
std::string JavaAsString(const JavaValue& value);

class JavaObject {
public:
    virtual ~JavaObject() = default;
    virtual std::string className() const = 0;
    // Calls an instance method by name. An unknown method logs an error and answers null.
    virtual JavaValue Call(std::string_view method, const std::vector<JavaValue>& args) = 0;
};

class HostBridge {
public:
    using Factory = std::function<JavaObjectPtr()>;

    // Makes a class known under its qualified name; registering a name again replaces it.
    static void RegisterClass(std::string qualifiedName, Factory constructor);
    static bool HasClass(std::string_view qualifiedName);
    // A new object of the class by its constructor without arguments; null, with an error
    // line, for a class the host does not have.
    static JavaObjectPtr NewObject(std::string_view qualifiedName);

    static void SetStaticField(std::string_view qualifiedName, std::string_view field, JavaValue value);
    // Null for a field that was never set.
    static JavaValue GetStaticField(std::string_view qualifiedName, std::string_view field);

    // The host's message to the scene: on the main thread, next frame, calls method with the
    // text on the active object named objectName. No such object: a warning, the message is
    // dropped (as the engine drops messages to missing objects).
    static void SendMessage(std::string objectName, std::string method, std::string message);

    // Classes and static fields forgotten. Tests only.
    static void ResetForTests();
};

}  // namespace engine
