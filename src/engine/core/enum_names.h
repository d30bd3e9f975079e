#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
namespace detail {

/// The compiler spells a template argument out as "Scope::Name", or as "(Scope)7" when it has no name.
template <auto VALUE>
consteval std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("VALUE = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(": )") + 1);
    return text[0] >= '0' && text[0] <= '9' ? std::string_view() : text;
}

template <class Enum>
inline constexpr auto ENUM_NAMES = []<int... VALUES>(std::integer_sequence<int, VALUES...>) {
    return std::array{EnumeratorName<static_cast<Enum>(VALUES)>()...};
}
(std::make_integer_sequence<int, 64>());

}  // namespace detail

/// The enumerator as it is spelled in the code, for any `enum class` with values from 0 to 63. Empty for a value
/// that has no enumerator.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < detail::ENUM_NAMES<Enum>.size() ? detail::ENUM_NAMES<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    for (size_t index = 0; index < detail::ENUM_NAMES<Enum>.size() && !name.empty(); ++index)
        if (detail::ENUM_NAMES<Enum>[index] == name) return static_cast<Enum>(index);
    return std::nullopt;
}

/// Every enumerator of an enum that counts up from 0.
template <class Enum>
constexpr auto EnumValues() {
    constexpr size_t COUNT = [] {
        size_t count = 0;
        while (!EnumName(static_cast<Enum>(count)).empty()) ++count;
        return count;
    }();
    std::array<Enum, COUNT> values{};
    for (size_t index = 0; index < COUNT; ++index) values[index] = static_cast<Enum>(index);
    return values;
}

}  // namespace engine
