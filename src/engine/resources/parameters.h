#pragma once

#include <map>
#include <string>

#include "engine/resources/xml.h"

namespace engine {

using Parameters = std::map<std::string, std::string, std::less<>>;

/// Replaces `$name` by that parameter, `${2 * (name + 1)}` by its value (+ - * / % and floor(), sin(), cos() of
/// degrees) and `$$` by a dollar sign.
std::string Substitute(std::string_view text, const Parameters& parameters, const SourceLine& source);

/// A copy with parameters substituted throughout, in which
///  - `<Repeat count="3" index="i" from="0">` or `<Repeat each="a b c" as="x">` has become its children, over again;
///  - an element with `if="..."` is gone when that reads "", "false" or "0", and one with `unless` otherwise.
XmlNode Expand(const XmlNode& node, const Parameters& parameters);

}  // namespace engine
