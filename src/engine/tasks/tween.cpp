/*
 * Drives values over time by calling an apply function with eased progress. Tweener owns the
 * states and drops those that are over, while Tween is a weak handle whose setters change the
 * state in place and do nothing once it has ended. A state ends by completing, by being killed,
 * through an error or with its owner.
 */
#include "engine/tasks/tween.h"

#include <optional>

#include "engine/scene/world.h"

namespace engine {

struct TweenState {
    Ref<Component> owner;
    float seconds;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    Ease ease = Ease::OutQuad;
    /// Negative while the delay lasts.
    float elapsed = 0;
    int loops = 1;
    bool yoyo = false;
    bool realTime = false;
    bool ended = false;

    bool IsOver() const { return ended || !owner; }

    void Advance(const Time& time) {
        elapsed += realTime ? time.realDelta : time.delta;
        if (elapsed < 0) return;
        // The test of `seconds` comes first because the division below needs it above 0.
        if (seconds <= 0 || (loops != Tween::FOREVER && elapsed >= seconds * static_cast<float>(loops)))
            return Complete();
        // With 2 seconds to a loop, 5 elapsed give 2.5 turns: loop 2, halfway through.
        const float turns = elapsed / seconds;
        Show(static_cast<int>(turns), turns - std::floor(turns));
    }

    void Complete() {
        // Set before the callbacks, so that they find the tween over and cannot complete it again
        // through a handle.
        ended = true;
        // Shows the end of the last loop: two loops with yoyo finish at 0, not at 1.
        Show(std::max(loops - 1, 0), 1);
        if (onComplete) onComplete();
    }

    void Show(int loop, float progress) {
        try {
            if (apply) apply(Eased(ease, yoyo && loop % 2 == 1 ? 1 - progress : progress));
        } catch (...) {
            ended = true;  // Or the same error would be reported in every frame.
            throw;
        }
    }
};

template <class Change>
Tween Tween::Changed(Change change) const {
    if (const auto held = state.lock(); held && !held->IsOver()) change(*held);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return Changed([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    // Overwrites the time already played, so a late call starts the tween over.
    return Changed([&](TweenState& tween) { tween.elapsed = -seconds; });
}

Tween Tween::SetLoops(int count, bool yoyo) const {
    return Changed([&](TweenState& tween) {
        tween.loops = count;
        tween.yoyo = yoyo;
    });
}

Tween Tween::InRealTime() const {
    return Changed([](TweenState& tween) { tween.realTime = true; });
}

Tween Tween::OnComplete(std::function<void()> action) const {
    return Changed([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

bool Tween::IsPlaying() const {
    const auto held = state.lock();
    return held && !held->IsOver();
}

void Tween::Kill() const {
    Changed([](TweenState& tween) { tween.ended = true; });
}

void Tween::Complete() const {
    // The callbacks run inside this call and not under Guarded, so their exceptions reach the
    // caller.
    Changed([](TweenState& tween) { tween.Complete(); });
}

Awaiter Tween::operator co_await() const {
    return UntilTrue([tween = *this] { return !tween.IsPlaying(); });
}

Tween Tweener::Start(Component& owner, float seconds, std::function<void(float)> apply) {
    return Tween(states.emplace_back(std::make_shared<TweenState>(TweenState{&owner, seconds, std::move(apply)})));
}

void Tweener::Advance() {
    // The count is fixed beforehand: a tween that a callback starts first moves in the next
    // Advance.
    for (size_t index = 0, count = states.size(); index < count; ++index)
        if (TweenState& tween = *states[index]; !tween.IsOver()) world.Guarded([&] { tween.Advance(world.time); });
    std::erase_if(states, [](const auto& tween) { return tween->IsOver(); });
}

Tween ScaleTo(Component& owner, GameObject& target, Vec3 localScale, float seconds) {
    return owner.StartTween(seconds, [=, object = Ref(&target), from = std::optional<Vec3>()](float progress) mutable {
        if (!object) return;
        // Read at the first call, which a delay postpones, and kept for the later ones.
        if (!from) from = object->transform.LocalScale();
        object->transform.SetLocalScale(glm::mix(*from, localScale, progress));
    });
}

}  // namespace engine
