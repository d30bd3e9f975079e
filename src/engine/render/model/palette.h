#pragma once

#include "engine/render/material.h"

namespace engine {

/// Turns the colour words of a model into colours: "#RRGGBB" or a palette name, then any of `*shade` and `@alpha`.
class Palette {
public:
    /// What a model says its names mean; one may be written in terms of another.
    using Entries = StringMap<XmlAttribute>;

    /// Both must outlive the palette. `overrides` win.
    Palette(const Entries& entries, const Material::Colors& overrides) : entries(entries), overrides(overrides) {}

    /// One colour for each word of the attribute; at least one.
    std::vector<Color> Resolve(const XmlAttribute& attribute) const;

private:
    Color ResolveWord(std::string_view word, const SourceLine& source, int depth) const;
    Color ResolveName(std::string_view name, const SourceLine& source, int depth) const;

    const Entries& entries;
    const Material::Colors& overrides;
};

}  // namespace engine
