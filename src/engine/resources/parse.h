#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace engine {

// How values are written in resources. Each overload answers false for text it cannot read; a type of your own
// becomes readable, in attributes and in fields, by declaring a `Parse` beside it.

/// Splits at white space and commas.
std::vector<std::string_view> Words(std::string_view text);

bool Parse(std::string_view text, std::string& value);
/// "true" or "false".
bool Parse(std::string_view text, bool& value);
bool Parse(std::string_view text, int& value);
bool Parse(std::string_view text, unsigned& value);
bool Parse(std::string_view text, float& value);
/// One number for each axis, or one for all of them.
bool Parse(std::string_view text, Vec2& value);
bool Parse(std::string_view text, Vec3& value);
bool Parse(std::string_view text, Vec4& value);
/// Three Euler angles.
bool Parse(std::string_view text, Quat& value);
/// "#RGB", "#RRGGBB" or "#RRGGBBAA".
bool Parse(std::string_view text, Color& value);

template <class Enum>
requires std::is_enum_v<Enum>
bool Parse(std::string_view text, Enum& value) {
    const std::optional<Enum> named = EnumFromName<Enum>(text);
    if (named) value = *named;
    return named.has_value();
}

template <class Value>
bool Parse(std::string_view text, std::optional<Value>& value) {
    return Parse(text, value.emplace());
}

/// A list of words; of vectors, separated by semicolons.
template <class Value>
bool Parse(std::string_view text, std::vector<Value>& values);

std::vector<std::string_view> Split(std::string_view text, char separator);

template <class Value>
bool Parse(std::string_view text, std::vector<Value>& values) {
    constexpr bool OF_VECTORS = requires(Value value) {
        value.x;
    };
    values.clear();
    for (const std::string_view item : OF_VECTORS ? Split(text, ';') : Words(text))
        if (!Parse(item, values.emplace_back())) return false;
    return true;
}

}  // namespace engine
