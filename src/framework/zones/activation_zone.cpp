/*
 * Filters contacts down to characters on the target layers and activates the zone for them. An
 * admitted visitor becomes lastVisitor, and a successful activation makes that visitor the
 * occupant, who can block further activations until leaving.
 */
#include "framework/zones/activation_zone.h"

#include "engine/scene/fields.h"
#include "framework/characters/character.h"

namespace framework {

void ActivationZone::Describe(Fields& fields) {
    FIELDS(fields, targetLayers, activable, autoActivation, OnlyOneActivationAtOnce, maxActivations,
           activationFeedback);
}

bool ActivationZone::Admits(const GameObject& other) const {
    return targetLayers.Contains(other.layer) && other.Get<Character>();
}

void ActivationZone::OnContactEnter(GameObject& other) {
    if (Admits(other)) OnZoneEnter(other);
}

void ActivationZone::OnContactStay(GameObject& other) {
    if (Admits(other)) OnZoneStay(other);
}

void ActivationZone::OnContactExit(GameObject& other) {
    // Done before the filter, so an occupant whose layer changed while inside still frees the
    // zone.
    if (occupant == &other) occupant = nullptr;
    if (Admits(other)) OnZoneExit(other);
}

void ActivationZone::OnZoneEnter(GameObject& visitor) {
    lastVisitor = &visitor;
    if (autoActivation) TriggerButtonAction();
}

bool ActivationZone::CanActivate() const {
    // With maxActivations at 2, the counts 0 and 1 pass and 2 is refused.
    return activable && (maxActivations == 0 || activations < maxActivations) && !(OnlyOneActivationAtOnce && occupant);
}

void ActivationZone::TriggerButtonAction() {
    if (!CanActivate()) return;
    ++activations;
    occupant = lastVisitor;
    if (activationFeedback) activationFeedback->Play();
}

}  // namespace framework
