/*
 * Groups objects into buckets by text and stores each one's position in the object itself, so that
 * Remove needs no search through the bucket. Removal shuffles a bucket, so First and All go by id
 * to tell which object is oldest.
 */
#include "engine/scene/object_index.h"

#include <algorithm>

namespace engine {

void ObjectIndex::Add(GameObject& object) {
    if ((object.*key).empty()) return;
    auto& bucket = buckets[object.*key];
    object.*slot = bucket.size();
    bucket.push_back(&object);
}

void ObjectIndex::Remove(GameObject& object) {
    // The object must still carry the text it was added under; an empty one finds no bucket.
    const auto found = buckets.find(object.*key);
    if (found == buckets.end()) return;
    auto& bucket = found->second;
    // The last object fills the gap: taking A from [A, B, C] gives C slot 0 and leaves [C, B].
    bucket.back()->*slot = object.*slot;
    bucket[object.*slot] = bucket.back();
    bucket.pop_back();
    if (bucket.empty()) buckets.erase(found);
}

GameObject* ObjectIndex::First(std::string_view text) const {
    GameObject* oldest = nullptr;
    for (GameObject* object : Bucket(text))
        if (object->IsActive() && (!oldest || object->Id() < oldest->Id())) oldest = object;
    return oldest;
}

std::vector<GameObject*> ObjectIndex::All(std::string_view text) const {
    std::vector<GameObject*> objects;
    std::ranges::copy_if(Bucket(text), std::back_inserter(objects), &GameObject::IsActive);
    std::ranges::sort(objects, {}, &GameObject::Id);
    return objects;
}

std::span<GameObject* const> ObjectIndex::Bucket(std::string_view text) const {
    const auto found = buckets.find(text);
    return found == buckets.end() ? std::span<GameObject* const>() : found->second;
}

}  // namespace engine
