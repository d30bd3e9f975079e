/*
 * Replaces the marks in a help text once, on creation, with captions from the text table and the
 * drop rate from the difficulty's rules.
 */
#include "ui/dialogs/help/help_line.h"

#include "engine/widgets/text.h"
#include "foundation/co.h"

namespace zorvi {

void HelpLine::Describe(Fields& fields) {
    FIELDS(fields, captions, difficulty);
}

void HelpLine::OnCreate() {
    Text& line = Object().Require<Text>();
    const std::string dropRate = fmt::format("{}", RulesOf(difficulty).dropCountRate);
    // The first caption serves both the plain mark and the one numbered 1, so texts in either
    // style use the same list.
    line.SetText(ZorviUtil::Compose(line.GetText(), {{CO::MSG_REPLACE_KEY_STRING, Caption(0)},
                                                     {CO::MSG_REPLACE_KEY_STRING_1, Caption(0)},
                                                     {CO::MSG_REPLACE_KEY_STRING_2, Caption(1)},
                                                     {CO::MSG_REPLACE_KEY_STRING_3, Caption(2)},
                                                     {CO::MSG_REPLACE_KEY_NUMBER, dropRate}}));
}

std::string HelpLine::Caption(size_t index) const {
    // A mark without a caption becomes empty text.
    if (index >= captions.size()) return {};
    std::string caption = Texts().Get(captions[index]);
    // A caption of two lines, "A" over "B", is quoted as "A/B" and stays within the sentence.
    std::ranges::replace(caption, '\n', '/');
    return "<color=#FFD680>" + caption + "</color>";
}

}  // namespace zorvi
