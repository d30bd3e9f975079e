#pragma once

#include <iterator>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace zorvi::ZorviUtil {

/// Joins a base key and its ids or indices with "_": `GetPrefsKey("P_K_CHR_SKIL_LV", skillID, slot)`.
template <class... Suffixes>
std::string GetPrefsKey(std::string_view base, const Suffixes&... suffixes) {
    std::string key(base);
    (fmt::format_to(std::back_inserter(key), "_{}", suffixes), ...);
    return key;
}

}  // namespace zorvi::ZorviUtil
