#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "framework/prelude.h"

namespace framework {

/// A parameter of a body's animator, looked up once. Writing does nothing when the body or its animator lacks it.
class AnimatorParameter {
public:
    AnimatorParameter() = default;
    AnimatorParameter(const GameObject& body, std::string_view name)
        : animator(body.GetInChildren<Animator>()), id(animator ? animator->FindParameter(name) : -1) {}

    template <class Value>
    void Set(Value value) const {
        if (id >= 0) animator->SetFloat(id, static_cast<float>(value));
    }

    void Fire() const { Set(true); }
    bool IsSet() const { return id >= 0 && animator->GetBool(id); }

private:
    Ref<Animator> animator;
    int id = -1;
};

}  // namespace framework
