#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

/// Values as they are written in tables, saves and backups: the same on every device, with "." as decimal point.
namespace zorvi::ZorviUtil {

enum class EmptyPieces { Drop, Keep };

/// Cuts `text` at every character of `separators`. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators,
                                    EmptyPieces empty = EmptyPieces::Drop);
std::string_view Trim(std::string_view text);
std::string ToUpper(std::string_view text);

/// Reads an int, std::uint32_t, std::int64_t or float, with an optional sign and white space around it.
template <class Number>
std::optional<Number> TryParse(std::string_view text);
/// "True" or "False", in any letter case.
template <>
std::optional<bool> TryParse(std::string_view text);
/// "x,y,z"
template <>
std::optional<glm::vec3> TryParse(std::string_view text);

/// Like TryParse, but throws std::invalid_argument.
template <class Value>
Value Parse(std::string_view text);

int StringToInt(std::string_view text);
/// True for the integer 1 and false for any other integer.
bool StringToBool(std::string_view text);

/// At most 7 significant digits.
std::string FloatToString(float value);
std::string Vector3ToString(glm::vec3 value);

}  // namespace zorvi::ZorviUtil
