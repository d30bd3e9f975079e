#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/resources.h"

namespace engine {

/// Named colours and numbers. A model's palette takes the colours of the same names from its material.
class Material {
public:
    using Colors = std::map<std::string, Color, std::less<>>;

    /// Multiplies everything drawn with the material; its alpha fades it.
    static constexpr std::string_view MAIN_COLOR = "_Color";

    /// Shifts the renderer's texture, in repeats.
    Vec2 mainTextureOffset{0};

    /// The one instance of a material resource, `<Material _Color_Skin="#E8B890" _Alpha="0.5"/>`.
    /// A change to it shows on every renderer that lists it.
    static Material& Shared(Resources& resources, std::string_view path);

    /// Takes every attribute as a property: a colour when it begins with '#', else a number.
    void Read(const XmlNode& xml);

    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name, Color fallback = WHITE) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0) const;

    /// Every colour but the main one.
    const Colors& PaletteColors() const { return colors; }
    /// Grows whenever PaletteColors() changes.
    unsigned Revision() const { return revision; }

private:
    Color mainColor;
    Colors colors;
    std::map<std::string, float, std::less<>> floats;
    unsigned revision = 0;
};

}  // namespace engine
