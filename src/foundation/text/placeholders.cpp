#include "foundation/text/placeholders.h"

#include <algorithm>

#include "foundation/constants/conventions.h"

namespace zorvi::ZorviUtil {

std::string Replace(std::string_view text, std::initializer_list<Placeholder> placeholders) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const auto found = std::ranges::find_if(placeholders, [text](const Placeholder& placeholder) {
            return !placeholder.mark.empty() && text.starts_with(placeholder.mark);
        });
        const bool isMark = found != placeholders.end();
        result += isMark ? std::string_view(found->text) : text.substr(0, 1);
        text.remove_prefix(isMark ? found->mark.size() : 1);
    }
    return result;
}

std::string ConvertBreakMarkToBR(std::string_view text) {
    return Replace(text, {{CO::MARK_BREAK, "\n"}});
}

}  // namespace zorvi::ZorviUtil
