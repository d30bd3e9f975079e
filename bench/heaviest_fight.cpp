#include "heaviest_fight.h"

namespace bench {
namespace {

using namespace playtest;

/// The largest of each kind: a sphere, a storm, a wall, a pillar and a ball.
constexpr const char* SKILLS[] = {"513020", "516020", "515000", "517010", "512010"};

}  // namespace

void HeaviestFight::Stage(int enemies) {
    for (int slot = 0; slot < std::ssize(SKILLS); ++slot) range.Ready(SKILLS[slot], 10, slot);
    range.Status().SetAddition(StatusType::Matk, 2000);
    range.Status().SetAddition(StatusType::MaxHP, 100'000'000);
    range.Status().FullRecovery();
    body = range.Body();
    Random& random = range.GetWorld().random;
    for (int index = 0; index < enemies; ++index) {
        const Vec3 offset = Turn(random.Range(0.0f, 360.0f)) * FORWARD * random.Range(2.0f, 4.5f);
        range.Spawn(offset, fmt::format("1140{}0", index % 5), true);
    }
    range.session.Run(3);
}

void HeaviestFight::RunFrame() {
    if (frames++ % FRAMES_OF_A_VOLLEY == 0) CastAll();
    range.session.RunFrame();
}

/// In one frame, which no player could do.
void HeaviestFight::CastAll() {
    float coolDown = 0;
    for (const char* id : SKILLS) body->ExecuteSkill(*range.Hero().SkillManager.GetSkillInfo(id), true, coolDown);
}

}  // namespace bench
