#pragma once

#include <deque>
#include <functional>
#include <map>
#include <typeindex>

#include "engine/scene/component.h"

namespace engine {

/// Carries events, which are plain structs, between components that do not know each other.
class EventBus {
public:
    /// `handler` hears every `Event` while `listener` is running. Subscribe once, in OnCreate.
    template <class Event, class Handler>
    void Subscribe(Component& listener, Handler handler) {
        Add(typeid(Event), listener,
            [handler = std::move(handler)](const void* event) { handler(*static_cast<const Event*>(event)); });
    }

    /// Calls the listeners at once, in the order they subscribed.
    template <class Event>
    void Publish(const Event& event) {
        Deliver(typeid(Event), &event);
    }

private:
    struct Subscription {
        Ref<Component> listener;
        std::function<void(const void*)> handler;
    };

    void Add(std::type_index type, Component& listener, std::function<void(const void*)> handler);
    void Deliver(std::type_index type, const void* event);

    /// Deques, so that a handler stays where it is while it subscribes another.
    std::map<std::type_index, std::deque<Subscription>> subscriptions;
    int deliveriesUnderWay = 0;
};

}  // namespace engine
