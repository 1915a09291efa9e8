#include "platform/VXJson.h"

#include <type_traits>

std::string JSON::ToJson(const Map& obj) {
    auto o = SocketJSONObject::obj();
    for (const auto& member : obj) {
        // A named reference: clang 14 cannot capture a structured binding in a lambda.
        const auto& key = member.first;
        const auto& value = member.second;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>)
                    o->AddField(key, SocketJSONObject::nullJO());
                else if constexpr (std::is_same_v<T, std::string>)
                    o->AddField(key, std::string_view(v));
                else
                    o->AddField(key, v);
            },
            value);
    }
    return o->Print();
}

SocketJSONObject::Ptr JSON::FromJson(std::string_view json) {
    return SocketJSONObject::Create(json);
}
