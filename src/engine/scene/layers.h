#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// Numbers the layers by name, in the order they are first named. "Default" is 0.
class Layers {
public:
    static constexpr int MAX = 32;

    int Index(std::string_view name);
    const std::string& Name(int layer) const { return names.at(layer); }

    /// From a list such as "Ground Enemies"; "*" is every layer and "!UI" takes one away.
    LayerMask Mask(std::string_view list);

private:
    std::vector<std::string> names{"Default"};
};

}  // namespace engine
