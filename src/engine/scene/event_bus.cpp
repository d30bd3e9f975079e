/*
 * Keeps the subscriptions by event type and calls those whose listener is alive and running.
 */
#include "engine/scene/event_bus.h"

#include "engine/scene/world.h"

namespace engine {

void EventBus::Add(std::type_index type, Component& listener, std::function<void(const void*)> handler) {
    auto& list = subscriptions[type];
    // Erasing during a delivery would shift the indices and move the handler being called.
    if (deliveriesUnderWay == 0) std::erase_if(list, [](const Subscription& entry) { return !entry.listener; });
    list.push_back({&listener, std::move(handler)});
}

void EventBus::Deliver(std::type_index type, const void* event) {
    const auto& list = subscriptions[type];
    ++deliveriesUnderWay;
    // The count is fixed beforehand, so a handler subscribed during this delivery misses the
    // current event.
    for (size_t index = 0, count = list.size(); index < count; ++index)
        if (const Subscription& entry = list[index]; entry.listener && entry.listener->IsRunning())
            entry.listener->GetWorld().Guarded([&] { entry.handler(event); });
    --deliveriesUnderWay;
}

}  // namespace engine
