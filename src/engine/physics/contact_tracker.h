#pragma once

#include "engine/physics/collider_set.h"

namespace engine {

/// Finds what the triggers touch in each step and tells the objects what changed.
class ContactTracker {
public:
    /// Switches contacts between two layers off or on; all meet at first.
    void SetLayersMeet(int first, int second, bool meet);

    void Step(ColliderSet& colliders);

    /// Gives the exits now, while the collider's object still exists.
    void EndAllOf(const Collider& collider);

private:
    struct Contact {
        std::pair<uint64_t, uint64_t> serials;  ///< The lower first.
        float moment;                           ///< When within the step it began, from 0 to 1.
        Ref<Collider> trigger;
        Ref<Collider> other;
        bool entered = false;
    };

    static std::pair<uint64_t, uint64_t> SerialsOf(const Collider& first, const Collider& second);
    static Vec3 TravelOf(const Collider& collider);
    static bool IsLive(const Contact& contact);
    static void Tell(const Contact& contact, void (Component::*hook)(GameObject&));

    void FindContacts(Collider& trigger, ColliderSet& colliders);
    std::optional<float> MomentOfContact(const Collider& trigger, Vec3 travel, const Collider& other) const;
    bool WasTouching(const Collider& first, const Collider& second) const;
    void TellExits();
    void TellEntersAndStays();

    std::array<LayerMask, Layers::MAX> ignoredBy{};
    /// Both sorted by serials.
    std::vector<Contact> current;
    std::vector<Contact> previous;
    std::vector<Contact*> order;
};

}  // namespace engine
