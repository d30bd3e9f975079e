#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/widgets/widgets.h"
#include "support/test_world.h"

namespace engine {

/// A world whose screen is 1080x1920 unless a test changes it, so that canvas units are pixels.
class ScreenTest : public testing::Test {
protected:
    GameObject& Show(const std::string& content, int order = 0) {
        return world.Build(fmt::format("<Template><Canvas order='{}'/>{}</Template>", order, content));
    }

    GameObject& Named(std::string_view name) { return *Ref(world.Find(name)); }
    Rect RectOf(std::string_view name) { return RectTransform::Of(Named(name)).ScreenRect(); }
    Vec2 MiddleOf(std::string_view name) { return RectOf(name).Center(); }

    template <class T>
    T& The(std::string_view name) {
        return Named(name).Require<T>();
    }

    void Touch(TouchPhase phase, Vec2 position, int finger = 0) {
        world.input.touches.push_back({finger, phase, position});
        world.RunFrames();
    }

    void Tap(Vec2 position) {
        Touch(TouchPhase::Down, position);
        Touch(TouchPhase::Up, position);
    }

    /// Leaves the finger down, and answers where.
    Vec2 Drag(Vec2 from, Vec2 travel, int frames) {
        Touch(TouchPhase::Down, from);
        for (int frame = 1; frame <= frames; ++frame)
            Touch(TouchPhase::Move, from + travel * static_cast<float>(frame) / static_cast<float>(frames));
        return from + travel;
    }

    support::TestWorld world;
    Widgets& widgets = world.Get<Widgets>();
};

/// Left, bottom, right and top, to the nearest pixel.
inline std::array<long, 4> Sides(const Rect& rect) {
    return {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.max.x), std::lround(rect.max.y)};
}

inline std::array<long, 4> Sides(long left, long bottom, long right, long top) {
    return {left, bottom, right, top};
}

}  // namespace engine
