/*
 * Replaces marks by walking the text once from left to right and building a new string. Replace
 * and Compose share this walk and differ only in whether the inserted text is passed through
 * KeepTogether.
 */
#include "foundation/text/placeholders.h"

#include <algorithm>

#include "engine/widgets/text/line_breaks.h"
#include "foundation/constants/conventions.h"

namespace zorvi::ZorviUtil {
namespace {

std::string ReplaceMarks(std::string_view text, std::initializer_list<Placeholder> placeholders, bool keepTogether) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        // The first match in list order wins, so a mark that begins with another one must be
        // listed before it: "MM" before "M".
        const auto found = std::ranges::find_if(placeholders, [text](const Placeholder& placeholder) {
            // An empty mark would match everywhere and remove nothing from the text, so the loop
            // would never end.
            return !placeholder.mark.empty() && text.starts_with(placeholder.mark);
        });
        if (found == placeholders.end()) {
            result += text.front();
            text.remove_prefix(1);
            continue;
        }
        result += keepTogether && !found->text.empty() ? engine::KeepTogether(found->text) : found->text;
        text.remove_prefix(found->mark.size());
    }
    return result;
}

}  // namespace

std::string Replace(std::string_view text, std::initializer_list<Placeholder> placeholders) {
    return ReplaceMarks(text, placeholders, false);
}

std::string Compose(std::string_view text, std::initializer_list<Placeholder> placeholders) {
    return ReplaceMarks(text, placeholders, true);
}

std::string ConvertBreakMarkToBR(std::string_view text) {
    return Replace(text, {{CO::MARK_BREAK, "\n"}});
}

}  // namespace zorvi::ZorviUtil
