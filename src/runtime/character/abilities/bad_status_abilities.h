#pragma once

#include "framework/characters/abilities/stun_ability.h"
#include "runtime/character/fighter.h"

namespace zorvi {

/// One bad status of one character: its entry in the StatusManager's set, and the effect that shows it.
class BadStatusMark {
public:
    explicit BadStatusMark(BadStatusType type) : type(type) {}

    /// Reads the effect, which must be there, from that field.
    void DescribeEffect(Fields& fields, std::string_view field);
    void Attach(const GameObject& body) { fighter = &body.Require<Fighter>(); }

    bool IsSet() const { return fighter->StatusManager().BadStatus.contains(type); }
    void Set() const { fighter->StatusManager().BadStatus.insert(type); }
    void Clear() const;

private:
    BadStatusType type;
    Ref<Fighter> fighter;
    Ref<GameObject> particleSystem;
};

/// A bad status that does its harm by being in the set. One that is running is neither restarted nor lengthened.
class BadStatusAbility : public StatusAbility {
protected:
    explicit BadStatusAbility(BadStatusType type) : mark(type) {}

    void Initialization() override { mark.Attach(Object()); }
    void StartStatus();
    void StartStatusFor(float duration);
    void EndStatus() override;
    virtual Task Timer(float duration);

    BadStatusMark mark;
};

class ZorviCharacterPoison : public BadStatusAbility {
public:
    ZorviCharacterPoison() : BadStatusAbility(BadStatusType::Poison) {}

    /// Deals one tick, or answers false to be asked again in the next frame. Set by the health.
    std::function<bool()> tryTick;

    void Describe(Fields& fields) override;

    void Poison() { StartStatus(); }
    /// Ticks after 2.7 seconds, and then every 3.
    void PoisonFor(float duration) { StartStatusFor(duration); }
    void ExitPoison() { EndStatus(); }

protected:
    Task Timer(float duration) override;
};

class ZorviCharacterDarkness : public BadStatusAbility {
public:
    ZorviCharacterDarkness() : BadStatusAbility(BadStatusType::Darkness) {}

    void Describe(Fields& fields) override;

    void Darkness() { StartStatus(); }
    void DarknessFor(float duration) { StartStatusFor(duration); }
    void ExitDarkness() { EndStatus(); }
};

class ZorviCharacterEarthBind : public BadStatusAbility {
public:
    ZorviCharacterEarthBind() : BadStatusAbility(BadStatusType::EarthBind) {}

    void EarthBind() { StartStatus(); }
    void EarthBindFor(float duration) { StartStatusFor(duration); }
    void ExitEarthBind() { EndStatus(); }
};

class ZorviCharacterGravityJail : public BadStatusAbility {
public:
    ZorviCharacterGravityJail() : BadStatusAbility(BadStatusType::GravityJail) {}

    void GravityJail() { StartStatus(); }
    void GravityJailFor(float duration) { StartStatusFor(duration); }
    void ExitGravityJail() { EndStatus(); }
};

class ZorviCharacterStun : public StunAbility {
public:
    void Describe(Fields& fields) override;

    void Stun() override;
    void StunFor(float duration) override;
    void ExitStun() override;

protected:
    void Initialization() override;

private:
    BadStatusMark mark{BadStatusType::Stun};
};

}  // namespace zorvi
