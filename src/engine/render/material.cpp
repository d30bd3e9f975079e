/*
 * Holds named colours and numbers, and keeps the main colour apart from the rest because it is no
 * part of the palette. Changes to the other colours raise `revision`, by which users of
 * PaletteColors() can tell that theirs is out of date. Read() goes through the same setters as
 * later changes do.
 */
#include "engine/render/material.h"

namespace engine {

Material& Material::Shared(Resources& resources, std::string_view path) {
    return *resources.Cached<std::unique_ptr<Material>>(path, [&] {
        auto material = std::make_unique<Material>();
        material->Read(resources.Xml(path));
        return material;
    });
}

void Material::Read(const XmlNode& xml) {
    for (const XmlAttribute& property : xml.attributes) {
        if (property.value.starts_with('#')) {
            SetColor(property.name, xml.Require<Color>(property.name));
        } else {
            SetFloat(property.name, xml.Require<float>(property.name));
        }
    }
}

void Material::SetColor(std::string_view name, Color value) {
    if (name == MAIN_COLOR) {
        mainColor = value;
    } else if (const auto found = colors.find(name); found == colors.end() || found->second != value) {
        // Setting the value a colour already has leaves `revision` alone, so repeating it costs no
        // palette update. A new name counts as a change.
        colors.insert_or_assign(std::string(name), value);
        ++revision;
    }
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    // `fallback` plays no part here, as the main colour is a member and not looked up.
    if (name == MAIN_COLOR) return mainColor;
    const auto found = colors.find(name);
    return found == colors.end() ? fallback : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
    floats.insert_or_assign(std::string(name), value);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const auto found = floats.find(name);
    return found == floats.end() ? fallback : found->second;
}

}  // namespace engine
