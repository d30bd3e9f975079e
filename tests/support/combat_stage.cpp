/*
 * Builds a small fight on an empty floor, with the real components but enemies whose numbers the
 * test chooses. The constructor makes the hero first, because Spawn hands that hero to every enemy
 * it sets up. Deaths, experience and triggered auto skills come back through callbacks that write
 * to the stage's counters, so the stage must outlive its characters.
 */
#include "support/combat_stage.h"

#include "app/components.h"
#include "engine/physics/collider.h"
#include "framework/ai/brain.h"
#include "support/heroes.h"

namespace support {
namespace {

GameOptions WholeGame() {
    GameOptions options;
    options.registerComponents = RegisterGameComponents;
    return options;
}

}  // namespace

CombatStage::CombatStage() : StartedGame(WholeGame()) {
    // Fills the status before the body is created from it.
    Hero().StatusManager->FullRecovery();
    hero = Instantiate(Hero().GetCharacterTemplatePath()).Require<ZorviCharacter>();
    hero->InitPlayerCharacter(
        Hero(), [this](const AutoSkillInfo& skill) { autoSkills.push_back(skill); }, {}, [this] { ++heroDeaths; });
    RunFrames(2);
}

ZorviCharacter& CombatStage::Spawn(const TestEnemy& enemy, Vec3 position) {
    // Works on a clone, so the changes below do not reach the master record.
    const std::shared_ptr<EnemyCharacter> record = Game().EnemyCharacterManagerMaster().GetEnemy("101020")->Clone();
    // The default enemy becomes "1,100,0,10,30,0,0,7,0,0,50,0,0,0,None": 100 HP, then the attack
    // as given and three times over. The cells go by position, so their order must stay.
    const std::string status =
        fmt::format("1,{},0,{},{},0,0,7,0,0,50,0,0,0,{}", enemy.hp, enemy.atk, enemy.atk * 3, enemy.element);
    record->StatusManager = std::make_shared<EnemyStatusManager>(random, TableRow(status, ','));
    record->WalkSpeed = 3;
    record->RunSpeed = 4.5f;
    // Drops the weapons that came with the record, leaving just those the test asked for.
    record->EnemyWeaponInfoManager.Items.clear();
    for (const std::string& cell : enemy.weapons)
        record->EnemyWeaponInfoManager.Items.emplace_back(TableRow(cell, ','));

    GameObject& body = Instantiate("Prefabs/Characters/Enemy/Roles/" + enemy.role, nullptr,
                                   {{"model", "Samples/Imp"}, {"graph", "Samples/ImpAnimator"}});
    body.transform.SetPosition(position);
    // An enemy without weapons stands still as a dummy.
    body.GetInChildren<Brain>()->SetEnabled(!enemy.weapons.empty());
    ZorviCharacter& character = body.Require<ZorviCharacter>();
    character.InitEnemyCharacter(
        record, *hero, [this](int64_t exp) { experience += exp; }, [this] { ++enemyDeaths; });
    return character;
}

GameObject& CombatStage::Wall(Vec3 center, Vec2 size) {
    GameObject& wall = Create("Wall");
    wall.layer = layers.Index("Obstacles");
    // The box is 4 high and raised by 2, so with a centre at height 0 it stands on the floor. The
    // second part of `size` is its depth along z.
    wall.transform.SetPosition(center + UP * 2.0f);
    wall.Add<BoxCollider>().size = {size.x, 4, size.y};
    return wall;
}

ItemPtr CombatStage::Equip(std::string_view itemID) {
    ItemPtr item = Give(Hero(), itemID);
    Hero().EquipManager.EquipItem(item);
    RunFrames(2);
    return item;
}

void CombatStage::Strike(ZorviCharacter& attacker, ZorviCharacter& victim, int damage,
                         std::vector<BadStatusEffectInfo> badStatuses, bool isSkillDamage) {
    // The volume serves to carry the attacker and the kind of damage. Health is called directly,
    // so no collision is needed and distance does not matter.
    auto& volume = Create("Volume").Add<ZorviDamageOnTouch>();
    volume.owner = attacker.Object();
    volume.Assign({damage, attacker.StatusManager().shared_from_this(), ElementType::None, false, isSkillDamage,
                   std::move(badStatuses)});
    victim.Health().Damage({static_cast<float>(damage), volume.Object(), 0, Vec3(0), {}});
}

}  // namespace support
