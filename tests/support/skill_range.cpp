/*
 * Puts a hero into a dungeon cleared of enemies, to try skills out. The constructor prepares the
 * hero with script commands and enters the dungeon, where the hero is placed in the most open
 * spot, facing FORWARD. From there Ready equips the hero for a skill and puts it in a slot, Cast
 * taps the button of that slot, and Spawn adds an enemy at an offset from the hero.
 */
#include "support/skill_range.h"

#include "engine/physics/physics.h"
#include "framework/ai/brain.h"
#include "support/heroes.h"
#include "ui/hud/skill_shortcuts.h"

namespace playtest {
namespace {

constexpr int PLENTY = 1'000'000;

const char* GearFor(const SkillInfo& skill) {
    // The order decides: a shield skill gets the shield whatever weapons it lists, and a staff
    // goes before a bow.
    if (skill.IsShieldSkill) return "7000000";
    if (skill.TargetWeaponType.contains(ItemWeaponType::Staff)) return "2500000";
    return skill.TargetWeaponType.contains(ItemWeaponType::Bow) ? "2400000" : "2100000";
}

}  // namespace

SkillRange::SkillRange(Options options, std::string_view departure) : session(std::move(options)) {
    for (const char* command : {"given hero", "given level 60", "given equipped 2100000"}) Play(command);
    Play(fmt::format("given departure {}", departure));
    Enter();
}

void SkillRange::Enter() {
    for (const char* command : {"scene DungeonScene", "until ButtonPause", "wait 1.1"}) Play(command);
    RemoveEnemies();
    Body().GetTransform().SetPosition(MostOpenPlace());
    Body().Motor().currentDirection = FORWARD;
    session.Run(0.5f);
}

// Looks for the floor cell with the largest clear sphere around it, growing the radius by 0.5 up
// to 12. A later cell has to beat the best so far: if that is 3 and the cell is clear at 3.5 and 4
// but not at 4.5, it wins with 4. Cells within 8 of the portal are skipped.
Vec3 SkillRange::MostOpenPlace() {
    const GridModel& plan = Level().CurrentFloor()->Model();
    const LayerMask obstacles = GetWorld().layers.Mask("Obstacles");
    std::pair<float, Vec3> best{0, Vec3(0)};
    plan.cells.Bounds().ForEach([&](GridPoint cell) {
        if (!plan.IsFloor(cell)) return;
        const Vec3 place = Level().CurrentFloor()->GetTransform().ToWorld(plan.CellCenter(cell));
        if (const GameObject* portal = GetWorld().Find("Portal"))
            if (glm::distance(portal->transform.Position(), place) < 8) return;
        const auto isClear = [&](float radius) {
            return !GetWorld().Get<Physics>().Overlaps(Volume::Sphere(place + UP * 2.0f, radius), obstacles);
        };
        while (best.first < 12 && isClear(best.first + 0.5f)) best = {best.first + 0.5f, place};
    });
    // Steps back by half the radius to leave more room ahead: with 12, the hero stands 6 behind
    // the centre and has about 18 in front.
    return best.second - FORWARD * (best.first / 2);
}

const SkillInfo& SkillRange::Ready(std::string_view skillID, int level, int slot) {
    const SkillInfo& skill = support::Learn(Hero(), skillID, level);
    Hero().ShortcutManager.ClearSkillShortcut(slot);
    Hero().ShortcutManager.ChangeSkillShortcut(slot, skill);
    // An earlier call may have left a staff or a bow equipped, so the weapon is set again before
    // the shield is added.
    if (skill.IsShieldSkill) Play("given equipped 2100000");
    Play(fmt::format("given equipped {}", GearFor(skill)));
    Status().SetAddition(StatusType::Hit, PLENTY);
    Status().FullRecovery();
    GetWorld().FindComponent<SkillShortcuts>()->InitButtonSkillShortcut();
    session.Run(0.1f);
    return skill;
}

void SkillRange::Cast(int slot) {
    // The slot has to be the one that was given to Ready.
    script.player.Tap(fmt::format("ButtonSkillShortcutRightArray_{}", slot));
}

ZorviCharacter& SkillRange::Spawn(Vec3 offset, const std::string& enemyID, bool thinks) {
    // A clone, so the raised health does not reach the master record that later spawns start from.
    const auto record = session.Game().EnemyCharacterManagerMaster().GetEnemy(enemyID)->Clone();
    record->StatusManager->SetAddition(StatusType::MaxHP, PLENTY);
    record->StatusManager->FullRecovery();
    // The offset follows the world's axes. The half turn makes an enemy placed along FORWARD face
    // the hero.
    GameObject& body =
        GetWorld().Instantiate(record->GetCharacterTemplatePath(), Body().GetTransform().Position() + offset, Turn(180),
                               GetWorld().Find("EnemySpawner"));
    // With `thinks` false the enemy's Brain is switched off.
    body.GetInChildren<Brain>()->SetEnabled(thinks);
    auto& enemy = body.Require<ZorviCharacter>();
    enemy.InitEnemyCharacter(record, Body(), {}, {});
    return enemy;
}

void SkillRange::RemoveEnemies() {
    GetWorld().FindComponent<EnemySpawner>()->RemoveAllEnemy();
    session.RunFrame();
}

}  // namespace playtest
