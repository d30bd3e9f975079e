/*
 * Times the frames of a fight between one hero and a crowd of provoked enemies. Each crowd size
 * gets a fresh stage, which StageBrawl fills before FrameTimes runs 1,800 frames and keeps the
 * time of each. The median shows the usual frame and the 99th percentile the slow ones.
 */
#include "bench.h"
#include "support/combat_stage.h"

namespace bench {
namespace {

using namespace support;

constexpr int FRAMES = 1800;

/// A walled hall with pillars, in which every enemy has been provoked.
void StageBrawl(CombatStage& stage, int enemies) {
    for (const float side : {-1.0f, 1.0f}) {
        stage.Wall({side * 17, 0, 0}, {2, 36});
        stage.Wall({0, 0, side * 17}, {36, 2});
        stage.Wall({side * 5, 0, side * 4}, {1.5f, 1.5f});
    }
    stage.Equip("2100000");
    // The maximum is raised first, so that the recovery can fill up to it.
    stage.hero->StatusManager().SetAddition(StatusType::MaxHP, 1'000'000);
    stage.hero->StatusManager().FullRecovery();
    for (int index = 0; index < enemies; ++index) {
        // Indices 0, 4, 8 and so on shoot: 10 of 40 enemies.
        const bool shoots = index % 4 == 0;
        const Vec3 place = Turn(stage.random.Range(0.0f, 360.0f)) * FORWARD * stage.random.Range(8.0f, 14.0f);
        const TestEnemy enemy{shoots ? "Archer" : "Brawler", {shoots ? TestEnemy::ARROW : TestEnemy::SWIPE}, 1'000'000};
        ZorviCharacter& body = stage.Spawn(enemy, place);
        stage.RunFrames(2);
        stage.Strike(*stage.hero, body, 1);
    }
    stage.RunSeconds(2);
}

/// The hero walks a square and strikes all the while.
std::vector<double> FrameTimes(int enemies) {
    constexpr Key SQUARE[] = {Key::W, Key::D, Key::S, Key::A};
    CombatStage stage;
    StageBrawl(stage, enemies);
    std::vector<double> samples;
    for (int frame = 0; frame < FRAMES; ++frame) {
        // A side lasts 90 frames and a round 360, so 1,800 frames make five rounds. Setting all
        // four keys each time also releases the one from the side before.
        for (const Key key : SQUARE) stage.input.SetKey(key, key == SQUARE[frame / 90 % 4]);
        stage.hero->HandleWeapon().ShootStart();
        // Only the stage's frame is timed, not the input set above.
        samples.push_back(Milliseconds([&] { stage.RunFrames(); }));
    }
    return samples;
}

const Measurement COMBAT("combat", [](Figures& figures) {
    for (const int enemies : {40, 160}) {
        const std::vector<double> samples = FrameTimes(enemies);
        figures[fmt::format("fight_{}_median_ms", enemies)] = Percentile(samples, 50);
        figures[fmt::format("fight_{}_p99_ms", enemies)] = Percentile(samples, 99);
    }
});

}  // namespace
}  // namespace bench
