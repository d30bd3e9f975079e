// A program of its own, because it replaces the allocator.

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "support/skill_range.h"

namespace {

thread_local size_t allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size);
}
void* operator new(size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    operator delete(memory);
}

namespace playtest {
namespace {

constexpr glm::ivec2 SCREEN{108, 192};

/// In the middle one of some drawn frames, ranked by that count: a few frames fill caches or run timers.
size_t UsualAllocations(SkillRange& range) {
    RenderTarget target(SCREEN);
    std::vector<size_t> counts(21);
    for (size_t& count : counts) {
        allocations = 0;
        range.session.RunFrame();
        range.GetWorld().Get<Renderer>().DrawFrame(target);
        count = allocations;
    }
    std::ranges::sort(counts);
    return counts[counts.size() / 2];
}

TEST(IdleFrame, AllocatesNothingForEachObject) {
    constexpr int ENEMIES = 30;
    EnsureGraphicsContext();
    SkillRange range({.size = SCREEN});
    const size_t alone = UsualAllocations(range);
    EXPECT_LT(alone, 10u) << "among the hundreds of objects of a floor and its HUD";

    const size_t before = allocations;
    for (int index = 0; index < ENEMIES; ++index) range.Spawn(Vec3(index % 6 - 2.5f, 0, index / 6 + 2) * 1.5f);
    ASSERT_GT(allocations, before) << "nothing is being counted";
    range.session.Run(2);
    EXPECT_LE(UsualAllocations(range), alone);
}

}  // namespace
}  // namespace playtest
