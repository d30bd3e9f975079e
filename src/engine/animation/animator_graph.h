#pragma once

#include <optional>

#include "engine/animation/clip.h"
#include "engine/resources/resources.h"

namespace engine {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

/// The parameters, states and transitions that animators share; docs/animation.md describes the XML.
struct AnimatorGraph {
    static constexpr int NONE = -1;

    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float initial = 0;
    };

    struct Condition {
        enum class Test { Equal, Unequal, Above, Below };

        int parameter;
        Test test;
        float value;

        bool Holds(float actual) const;
    };

    struct Transition {
        int target;
        std::vector<Condition> conditions;
        /// Waits until this share of the clip has played.
        float after = 0;
        float fadeSeconds = 0.12f;
        /// Names or tags of states that it does not leave.
        std::vector<std::string> except;
        bool isTriggered = false;
    };

    struct State {
        std::string name;
        std::string tag;
        /// The first that exists is played; "{Name}" stands for the value of a parameter.
        std::vector<std::string> clips;
        float speed = 1;
        /// Parameters that multiply the speed, and that give the seconds the clip is stretched to.
        int speedBy = NONE;
        int lengthBy = NONE;
        std::vector<Transition> transitions;
    };

    struct Layer {
        /// The bones it moves, with all below them; empty for all.
        std::vector<std::string> mask;
        /// Adds to the layers before it instead of replacing them.
        bool additive = false;
        /// It starts in the first.
        std::vector<State> states;
        std::vector<Transition> fromAnyState;

        int FindState(std::string_view name) const;
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    /// Played when the model has none of the name.
    ClipSet clips;

    /// Read once and kept.
    static const AnimatorGraph& Load(Resources& resources, std::string_view path);
    /// One state that plays one clip.
    static const AnimatorGraph& ForClip(Resources& resources, std::string_view clip);

    int FindParameter(std::string_view name) const;
};

}  // namespace engine
