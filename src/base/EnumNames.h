// Name tables for enumerations: print a value by its member name and parse a
// member name back, the way the game's enumerations travel as text in tables,
// replies and local settings.
//
// An enumeration takes part by specialising EnumTraits:
//
//   template <> struct base::EnumTraits<EUtil::LoginType> {
//       static constexpr std::string_view typeName = "LoginType";
//       static constexpr EnumMember<EUtil::LoginType> members[] = {
//           {EUtil::LoginType::Before, "Before"}, ...};
//   };
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace base {

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

template <class E>
struct EnumTraits;  // specialised per enumeration

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumTraits<E>::typeName;
    EnumTraits<E>::members;
};

// The member name of a value; the first declared name where several members share it.
// Empty when no member has the value.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& m : EnumTraits<E>::members)
        if (m.value == value) return m.name;
    return {};
}

// As the platform prints an enumeration: the member name, or the number when no member has it.
template <NamedEnum E>
std::string EnumToString(E value) {
    auto name = EnumName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <NamedEnum E>
constexpr bool EnumIsDefined(E value) {
    return !EnumName(value).empty();
}

// A member by its exact (case-sensitive) name, or a decimal number of the underlying type,
// as the platform's enumeration parse accepts. Anything else: nullopt.
template <NamedEnum E>
std::optional<E> EnumParse(std::string_view text) {
    for (const auto& m : EnumTraits<E>::members)
        if (m.name == text) return m.value;
    using U = std::underlying_type_t<E>;
    std::string_view t = text;
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        if (!t.empty() && t.front() == '-') return std::nullopt;  // "+-5" is not a number
    }
    U number{};
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), number);
    if (ec == std::errc() && end == t.data() + t.size() && !t.empty()) return static_cast<E>(number);
    return std::nullopt;
}

template <NamedEnum E>
constexpr std::string_view EnumTypeName() {
    return EnumTraits<E>::typeName;
}

template <NamedEnum E>
constexpr std::size_t EnumCount() {
    return std::size(EnumTraits<E>::members);
}

}  // namespace base
