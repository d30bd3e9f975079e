#pragma once

#include <concepts>
#include <stdexcept>
#include <utility>

namespace engine {

/// Anything a Ref can point at.
class Referable {
public:
    /// Outlives its object for as long as a Ref shares it.
    struct Life {
        int holders = 1;
        bool alive = true;

        void Release() {
            if (--holders == 0) delete this;
        }
    };

    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    ~Referable() {
        EndLife();
        life->Release();
    }

    /// From here on every Ref to this reads as null.
    void EndLife() { life->alive = false; }

private:
    template <class>
    friend class Ref;

    Life* life = new Life;
};

struct DeadReference : std::logic_error {
    DeadReference() : logic_error("used a Ref that is null or whose object is gone") {}
};

/// A checked handle. It reads as null once its object is gone, and throws when it is followed then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target ? static_cast<const Referable*>(target)->life : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(static_cast<T*>(&target)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}
    Ref(const Ref& other) : Ref(other.target, other.life) {}
    Ref(Ref&& other) noexcept : target(other.target), life(std::exchange(other.life, nullptr)) {}

    ~Ref() {
        if (life) life->Release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(life, other.life);
        return *this;
    }

    T* Get() const { return life && life->alive ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!Get()) throw DeadReference();
        return target;
    }

private:
    Ref(T* target, Referable::Life* life) : target(target), life(life) {
        if (life) ++life->holders;
    }

    T* target = nullptr;
    Referable::Life* life = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
