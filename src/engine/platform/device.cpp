/*
 * Sorts a locale name into one of the engine's languages, by its language part first and, for
 * Chinese, by script and then region.
 */
#include "engine/platform/device.h"

#include <algorithm>

namespace engine {

SystemLanguage LanguageOfLocale(std::string_view locale) {
    const auto mentions = [locale](std::initializer_list<std::string_view> tags) {
        return std::ranges::any_of(tags, [locale](std::string_view tag) { return locale.find(tag) != locale.npos; });
    };
    // "ja_JP.UTF-8" is cut to "ja"; a name without separators stays whole.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language == "en") return SystemLanguage::English;
    if (language == "ja") return SystemLanguage::Japanese;
    if (language == "ko") return SystemLanguage::Korean;
    if (language != "zh") return SystemLanguage::Other;
    // The script outranks the region: "zh-Hans-HK" is simplified, though "zh_HK" is traditional.
    if (mentions({"Hans"})) return SystemLanguage::ChineseSimplified;
    if (mentions({"Hant", "TW", "HK", "MO"})) return SystemLanguage::ChineseTraditional;
    return mentions({"CN", "SG"}) ? SystemLanguage::ChineseSimplified : SystemLanguage::Chinese;
}

}  // namespace engine
