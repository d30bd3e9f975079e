/*
 * Compares a fixed table of parameter names with the animator on the same object and answers with
 * the entries that it lacks. The animator itself is left unchanged. Each entry also carries a
 * kind, but the lookup goes by name alone, so a parameter that exists under another kind counts as
 * present.
 */
#include "runtime/character/zorvi_character_animation_parameters_initializer.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"

namespace zorvi {

using Initializer = ZorviCharacterAnimationParametersInitializer;
using enum Initializer::Kind;

// clang-format off
const std::vector<Initializer::Entry> Initializer::ParametersArray = {
    {"Alive", Bool}, {"Grounded", Bool}, {"Idle", Bool}, {"Walking", Bool}, {"Running", Bool}, {"Activating", Bool},
    {"Crouching", Bool}, {"Crawling", Bool}, {"Damage", Trigger}, {"Dashing", Bool}, {"DamageDashing", Bool},
    {"DashingDirectionX", Float}, {"DashingDirectionY", Float}, {"DashingDirectionZ", Float}, {"DashStarted", Bool},
    {"Death", Trigger}, {"FacingDirection2D", Float}, {"FallingDownHole", Bool}, {"WeaponEquipped", Bool},
    {"WeaponEquippedID", Int}, {"Jumping", Bool}, {"DoubleJumping", Bool}, {"HitTheGround", Bool},
    {"Random", Float}, {"RandomConstant", Int}, {"Direction", Float}, {"Speed", Float}, {"xSpeed", Float},
    {"ySpeed", Float}, {"zSpeed", Float}, {"HorizontalDirection", Float}, {"VerticalDirection", Float},
    {"RelativeForwardSpeed", Float}, {"RelativeLateralSpeed", Float}, {"RelativeForwardSpeedNormalized", Float},
    {"RelativeLateralSpeedNormalized", Float}, {"RemappedForwardSpeedNormalized", Float},
    {"RemappedLateralSpeedNormalized", Float}, {"RemappedSpeedNormalized", Float}, {"Stunned", Bool},
    {"Pushing", Bool}, {"YRotationSpeed", Float}, {"YRotationOffset", Float}, {"Attack_01", Bool},
    {"Attack_02", Bool}, {"Attack_03", Bool}};
// clang-format on

void Initializer::Describe(Fields& fields) {
    FIELDS(fields, AutoRemoveAfterInitialization);
}

std::vector<Initializer::Entry> Initializer::AddAnimationParameters() {
    const Animator* animator = Object().Get<Animator>();
    if (!animator) {
        LogError(Object().Path() + " has no animator to look parameters up in");
        return {};
    }
    // The table is shared and constant, so the search thins out a copy. What remains keeps the
    // table's order: if an animator has just Alive and Grounded, the answer begins with Idle.
    std::vector<Entry> missing = ParametersArray;
    std::erase_if(missing, [&](const Entry& entry) { return animator->HasParameter(entry.name); });
    // Reached only when an animator was found, so a failed call leaves the component enabled. It
    // is switched off here, not taken off its object.
    if (AutoRemoveAfterInitialization) SetEnabled(false);
    return missing;
}

}  // namespace zorvi
