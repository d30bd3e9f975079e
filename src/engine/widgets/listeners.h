#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The handlers of one event of a widget. A handler may add and remove handlers; that counts from the next event.
template <class... Arguments>
class Listeners {
public:
    using Handler = std::function<void(Arguments...)>;

    /// For a handler whose captures live as long as the widget, such as the dialog that holds it.
    void Add(Handler handler) { handlers.push_back(std::move(handler)); }
    /// The handler falls silent once `owner` is gone.
    void Add(Component& owner, Handler handler) { Add(owner.Guard(std::move(handler))); }
    void Clear() { handlers.clear(); }
    bool IsEmpty() const { return handlers.empty(); }

    void operator()(Arguments... arguments) const {
        for (const Handler& handler : std::vector(handlers)) handler(arguments...);
    }

private:
    std::vector<Handler> handlers;
};

}  // namespace engine
