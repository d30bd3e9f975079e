#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/system.h"

namespace engine {

/// What has been handed in, by type. Those that are Systems take part in every frame.
class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    ~Services();

    /// Lends `service`, which must outlive this. Name `T` to offer it under an interface.
    template <class T>
    T& Provide(T& service) {
        entries.resize(std::max(entries.size(), SLOT<T> + 1));
        entries[SLOT<T>] = &service;
        if constexpr (std::is_base_of_v<System, T>) systems.push_back(&service);
        return service;
    }

    /// Makes and owns a service. Owned ones outlive every object, and end in the reverse of this order.
    template <class T, class Concrete = T, class... Arguments>
    Concrete& Emplace(Arguments&&... arguments) {
        auto service = std::make_shared<Concrete>(std::forward<Arguments>(arguments)...);
        owned.push_back(service);
        Provide<T>(*service);
        return *service;
    }

    template <class T>
    T* TryGet() const {
        return SLOT<T> < entries.size() ? static_cast<T*>(entries[SLOT<T>]) : nullptr;
    }

    /// Throws when nothing of that type was handed in.
    template <class T>
    T& Get() const {
        if (T* service = TryGet<T>()) return *service;
        FailMissing(typeid(T));
    }

    /// For state that a feature keeps once in a world: made on first need.
    template <class T, class... Arguments>
    T& GetOrEmplace(Arguments&&... arguments) {
        T* service = TryGet<T>();
        return service ? *service : Emplace<T>(std::forward<Arguments>(arguments)...);
    }

protected:
    void EndServices();

    std::vector<System*> systems;

private:
    static size_t NextSlot();
    [[noreturn]] static void FailMissing(const std::type_info& type);

    template <class T>
    static inline const size_t SLOT = NextSlot();

    std::vector<void*> entries;
    std::vector<std::shared_ptr<void>> owned;
};

}  // namespace engine
