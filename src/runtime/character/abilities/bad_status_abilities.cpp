/*
 * Puts bad statuses on a fighter and takes them off again, keeping the entry in the BadStatus set
 * and the visible effect together through BadStatusMark. A timed start runs Timer, which sets the
 * mark, waits and clears it; poison replaces that wait with a loop that deals ticks. Stun keeps
 * the timing of StunAbility and adds only the mark.
 */
#include "runtime/character/abilities/bad_status_abilities.h"

#include "foundation/co.h"

namespace zorvi {
namespace {

// Counts as time already waited, so the first tick comes early: 0.3 + 2.7 reaches the interval of
// 3 seconds.
constexpr float POISON_HEAD_START_SEC = 0.3f;

}  // namespace

void BadStatusMark::DescribeEffect(Fields& fields, std::string_view field) {
    fields.Read(field, particleSystem);
    if (!particleSystem) fields.Node().Fail(std::string(EnumName(type)) + " Particle system is null");
}

void BadStatusMark::Clear() const {
    if (particleSystem) particleSystem->SetActive(false);
    fighter->StatusManager().BadStatus.erase(type);
}

void BadStatusAbility::StartStatus() {
    mark.Set();
    ShowStart();
}

void BadStatusAbility::StartStatusFor(float duration) {
    if (!mark.IsSet()) RestartTimer(Timer(duration));
}

void BadStatusAbility::EndStatus() {
    // Ending a status early must also stop its timer, or the old timer could later clear a status
    // that has been started anew.
    StopTimer();
    mark.Clear();
    ShowEnd();
}

Task BadStatusAbility::Timer(float duration) {
    StartStatus();
    co_await Seconds(duration);
    EndStatus();
}

void ZorviCharacterPoison::Describe(Fields& fields) {
    BadStatusAbility::Describe(fields);
    mark.DescribeEffect(fields, "poisonParticleSystem");
}

Task ZorviCharacterPoison::Timer(float duration) {
    Poison();
    for (float elapsed = 0, interval = POISON_HEAD_START_SEC; elapsed < duration;) {
        // A refused tick leaves the interval as it is, so it is tried again in the next frame. A
        // tick that succeeds starts the count from 0, without the head start.
        if (interval >= CO::INTERVAL_SEC_POISON_DAMAGE && tryTick()) interval = 0;
        elapsed += DeltaTime();
        interval += DeltaTime();
        co_await NextFrame();
    }
    ExitPoison();
}

void ZorviCharacterDarkness::Describe(Fields& fields) {
    BadStatusAbility::Describe(fields);
    mark.DescribeEffect(fields, "darknessParticleSystem");
}

void ZorviCharacterStun::Describe(Fields& fields) {
    StunAbility::Describe(fields);
    mark.DescribeEffect(fields, "stunParticleSystem");
}

void ZorviCharacterStun::Initialization() {
    StunAbility::Initialization();
    mark.Attach(Object());
}

void ZorviCharacterStun::Stun() {
    mark.Set();
    StunAbility::Stun();
}

void ZorviCharacterStun::StunFor(float duration) {
    // A second stun during a running one is dropped, whatever its length.
    if (!mark.IsSet()) StunAbility::StunFor(duration);
}

void ZorviCharacterStun::ExitStun() {
    mark.Clear();
    StunAbility::ExitStun();
}

}  // namespace zorvi
