/*
 * Turns the places of the triggers into enter, stay and exit calls. Step first collects all
 * contacts, then tells the exits, then the rest in order of their moment. A contact is known by
 * the serials of its two colliders, and comparing the last step's list with the new one shows what
 * began or ended. The entered mark is carried from step to step, and an exit goes only to a
 * contact that has it.
 */
#include "engine/physics/contact_tracker.h"

#include "engine/scene/game_object.h"

namespace engine {
namespace {

/// A collider found further than this from where it was enabled was put there, and did not fly there.
constexpr float LONGEST_FIRST_STEP = 3;

}  // namespace

void ContactTracker::SetLayersMeet(int first, int second, bool meet) {
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        const uint32_t bit = LayerMask::Of(other).bits;
        // Kept both ways round, since FindContacts reads just the row of the trigger's own layer.
        ignoredBy[layer].bits = meet ? ignoredBy[layer].bits & ~bit : ignoredBy[layer].bits | bit;
    }
}

void ContactTracker::Step(ColliderSet& colliders) {
    std::swap(previous, current);
    current.clear();
    // No hook runs inside this loop: one that enabled or disabled a collider would change the list
    // being walked.
    for (Collider* collider : colliders.All()) {
        if (collider->isTrigger) FindContacts(*collider, colliders);
        // Moved on only after FindContacts, which measures the trigger's travel from the old
        // value.
        collider->filing.lastStepCenter = collider->filing.volume.center;
        collider->filing.hasStepped = true;
    }
    // Two triggers find each other twice.
    std::ranges::sort(current, {}, [](const Contact& contact) { return std::pair(contact.serials, contact.moment); });
    // Equal pairs lie side by side with the earlier moment first, so of 0.3 and 1.0 the 0.3 stays.
    current.erase(std::ranges::unique(current, {}, &Contact::serials).begin(), current.end());
    TellExits();
    TellEntersAndStays();
}

void ContactTracker::EndAllOf(const Collider& collider) {
    // Clearing the mark as the exit is told keeps the next step from telling it again.
    for (Contact& contact : current)
        if ((contact.trigger == &collider || contact.other == &collider) && std::exchange(contact.entered, false))
            Tell(contact, &Component::OnContactExit);
}

std::pair<uint64_t, uint64_t> ContactTracker::SerialsOf(const Collider& first, const Collider& second) {
    // Serials 7 and 3 give (3, 7) whichever comes first, so a pair has a single key.
    return std::minmax(first.filing.serial, second.filing.serial);
}

/// The way a trigger came since the last step, or zero when it is too short for anything to be skipped.
Vec3 ContactTracker::TravelOf(const Collider& collider) {
    const Vec3 travel = collider.filing.volume.center - collider.filing.lastStepCenter;
    const float length = glm::length(travel);
    // Only the first step is judged by distance. Later jumps count as flight unless Teleported()
    // has moved the starting point.
    const bool placed = !collider.filing.hasStepped && length > LONGEST_FIRST_STEP;
    return placed || length <= collider.filing.volume.Thickness() ? Vec3(0) : travel;
}

bool ContactTracker::IsLive(const Contact& contact) {
    const auto isLive = [](const Collider* collider) {
        return collider && collider->IsRunning() && !collider->Object().IsDoomed();
    };
    // A hook earlier in the same pass may have switched a collider off and on. Its new serial then
    // no longer matches, and this contact is void.
    return isLive(contact.trigger) && isLive(contact.other) &&
           SerialsOf(*contact.trigger, *contact.other) == contact.serials;
}

void ContactTracker::Tell(const Contact& contact, void (Component::*hook)(GameObject&)) {
    if (!contact.trigger || !contact.other) return;
    contact.trigger->Object().Notify(hook, contact.other->Object());
    contact.other->Object().Notify(hook, contact.trigger->Object());
}

void ContactTracker::FindContacts(Collider& trigger, ColliderSet& colliders) {
    const int layer = trigger.filing.layer;
    const Vec3 travel = TravelOf(trigger);
    const LayerMask layers{trigger.touches.bits & ~ignoredBy[layer].bits};
    // The volume already stands at the end of its way, so the box is stretched backwards to cover
    // the path.
    for (Collider* other : colliders.Near(trigger.filing.volume.Bounds().Swept(-travel), layers)) {
        if (&other->Object() == &trigger.Object() || !other->touches.Contains(layer)) continue;
        if (const auto moment = MomentOfContact(trigger, travel, *other))
            current.push_back({SerialsOf(trigger, *other), *moment, trigger, other, WasTouching(trigger, *other)});
    }
}

std::optional<float> ContactTracker::MomentOfContact(const Collider& trigger, Vec3 travel,
                                                     const Collider& other) const {
    const Volume &volume = trigger.filing.volume, &target = other.filing.volume;
    // A pair already in touch is tested only where the trigger ends. For a new one, 0 means it
    // overlapped at the start, a fraction such as 0.4 is where the sweep met it, and 1 means an
    // overlap found just at the end.
    if (travel != Vec3(0) && !WasTouching(trigger, other)) {
        const Volume start = volume.MovedBy(-travel);
        if (Penetrate(start, target)) return 0.0f;
        if (const auto impact = Sweep(start, travel, target)) return impact->fraction;
    }
    return Penetrate(volume, target) ? std::optional(1.0f) : std::nullopt;
}

bool ContactTracker::WasTouching(const Collider& first, const Collider& second) const {
    const auto serials = SerialsOf(first, second);
    const auto found = std::ranges::lower_bound(previous, serials, {}, &Contact::serials);
    // A contact that was found but never told counts as not touching, so it can still get its
    // enter.
    return found != previous.end() && found->serials == serials && found->entered;
}

void ContactTracker::TellExits() {
    for (const Contact& contact : previous)
        if (contact.entered && !std::ranges::binary_search(current, contact.serials, {}, &Contact::serials))
            Tell(contact, &Component::OnContactExit);
}

// In the order things happened: a shot that a wall ends never reaches what stands behind the wall.
void ContactTracker::TellEntersAndStays() {
    order.clear();
    // Pointers are sorted instead of the contacts, because the list must stay in serial order for
    // the next step's searches.
    for (Contact& contact : current) order.push_back(&contact);
    std::ranges::sort(order, {}, [](const Contact* contact) { return std::pair(contact->moment, contact->serials); });
    for (Contact* contact : order) {
        if (!IsLive(*contact)) continue;
        // The mark is set before the hooks run, so EndAllOf sees it even when called from inside
        // one.
        Tell(*contact, std::exchange(contact->entered, true) ? &Component::OnContactStay : &Component::OnContactEnter);
    }
}

}  // namespace engine
