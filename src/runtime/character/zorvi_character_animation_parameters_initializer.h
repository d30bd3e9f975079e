#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace zorvi {

/// An aid for whoever writes an animator: put it beside one to learn which of the usual parameters it lacks. The game
/// itself never calls it.
class ZorviCharacterAnimationParametersInitializer : public Component {
public:
    enum class Kind { Bool, Trigger, Float, Int };

    struct Entry {
        std::string_view name;
        Kind kind;
    };

    static const std::vector<Entry> ParametersArray;
    bool AutoRemoveAfterInitialization = true;

    void Describe(Fields& fields) override;

    /// The entries that the animator lacks. Without an animator it logs an error and answers none.
    std::vector<Entry> AddAnimationParameters();
};

}  // namespace zorvi
