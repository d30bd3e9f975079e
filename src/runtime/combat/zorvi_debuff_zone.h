#pragma once

#include <functional>
#include <vector>

#include "framework/zones/activation_zone.h"
#include "runtime/character/fighter.h"

namespace zorvi {

enum class DebuffZoneType { None, GravityJail, EarthBind };

/// Holds the enemies inside it under its bad status: Gravity Jail halves their speed, and Earth Bind, which takes
/// precedence, roots them. It lets all go when it is switched off.
class ZorviDebuffZone : public ActivationZone {
public:
    static constexpr float SPEED_MULTIPLIER_GRAVITY_JAIL = 0.5f;
    static constexpr float SPEED_MULTIPLIER_PARALYZING_TRAP = 0;

    int DebuffLevel = 1;
    zorvi::DebuffZoneType DebuffZoneType = zorvi::DebuffZoneType::None;

    std::function<void(GameObject& target)> DebuffZoneEnterTarget;
    std::function<void()> DebuffZoneExitTarget, TargetDeath;

    void Describe(Fields& fields) override;
    void OnDisable() override { RemoveAllDebuff(); }

    void TriggerButtonAction() override;
    void RemoveAllDebuff();

protected:
    void OnZoneEnter(GameObject& visitor) override;
    void OnZoneStay(GameObject& visitor) override;
    void OnZoneExit(GameObject& visitor) override;

private:
    BadStatusType Status() const;
    Fighter* Caught(const GameObject& object) const;
    void AddDebuff(Fighter& target);
    void RemoveDebuff(Fighter& target);
    static void ChangeCharacterSpeedMultiplier(const Fighter& target);

    std::vector<Ref<Fighter>> DebuffZoneCollidingEntityList;
    Ref<Fighter> targetCharacter;
};

}  // namespace zorvi
