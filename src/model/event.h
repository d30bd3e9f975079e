#pragma once

#include <functional>

namespace zorvi {

/// Raises a single-handler event, if it is bound. The handler may rebind or clear the event while it runs.
template <class... Args>
void Raise(std::function<void(Args...)> event, std::type_identity_t<Args>... args) {
    if (event) event(args...);
}

}  // namespace zorvi
