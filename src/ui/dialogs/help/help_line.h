#pragma once

#include "ui/common/screen_behaviour.h"

namespace zorvi {

/// Fills in the marks of the text on its object, so that the help always quotes what the game says and does.
class HelpLine : public ScreenBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    std::string Caption(size_t index) const;

    /// The keys of the texts for "#STRING#", or for "#STRING_1#" and on.
    std::vector<std::string> captions;
    /// Whose drop rate "#NUMBER#" is.
    Difficulty difficulty = Difficulty::Normal;
};

}  // namespace zorvi
