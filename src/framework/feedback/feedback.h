#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/fields.h"
#include "framework/prelude.h"

namespace framework {

/// One playing of a FeedbackPlayer.
struct Cue {
    Component& player;
    Vec3 position;
    /// How long what it announces will take, when that is known.
    float seconds;
    std::string text;
};

/// One thing that a FeedbackPlayer does. docs/characters.md lists the kinds.
class Feedback {
public:
    virtual ~Feedback() = default;

    /// Of the kind that the element names.
    static std::unique_ptr<Feedback> Make(const XmlNode& element);

    float delay = 0;

    virtual void Describe(Fields& fields) = 0;
    virtual void Play(const Cue& cue) = 0;
    /// Undoes what lasts.
    virtual void Stop() {}
};

}  // namespace framework
