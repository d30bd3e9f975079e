/*
 * Reads a component's fields from its XML element and resolves the object names in it. Take and
 * TakeChildren mark what was asked for, and RejectUnread, called after Describe, fails on whatever
 * is left unmarked.
 */
#include "engine/scene/fields.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/scene/world.h"

namespace engine {

Fields::Fields(const XmlNode& node, GameObject& owner, const std::vector<GameObject*>& scope)
    : node(node),
      owner(owner),
      scope(scope),
      attributesRead(node.attributes.size()),
      childrenRead(node.children.size()) {}

void Fields::Read(std::string_view name, LayerMask& mask) {
    if (const XmlAttribute* attribute = Take(name)) mask = owner.GetWorld().layers.Mask(attribute->value);
}

void Fields::RejectUnread() const {
    for (size_t index = 0; index < attributesRead.size(); ++index)
        if (!attributesRead[index]) node.FailUnknown(node.attributes[index]);
    for (size_t index = 0; index < childrenRead.size(); ++index)
        if (const XmlNode& child = node.children[index]; !childrenRead[index])
            child.Fail(fmt::format("<{}> cannot hold <{}>", node.name, child.name));
}

// Cuts one name off the front of the list. From "speed, part.color" the first call returns "speed"
// and leaves " part.color", from which the second returns "color". The minimum covers the last
// name, which has no comma after it.
std::string_view Fields::TakeName(std::string_view& names) {
    std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    name.remove_prefix(name.find_last_of(" .>") + 1);
    return name;
}

std::string Fields::Numbered(const std::string& stem, size_t index) {
    return fmt::format("{}_{}", stem, index);
}

const XmlAttribute* Fields::Take(std::string_view name) {
    const XmlAttribute* attribute = node.Find(name);
    // The distance from the start of the vector is the attribute's index, so Find must return a
    // pointer into this node's own attributes.
    if (attribute) attributesRead[attribute - node.attributes.data()] = true;
    return attribute;
}

std::vector<const XmlNode*> Fields::TakeChildren(std::string_view element) {
    std::vector<const XmlNode*> taken;
    for (size_t index = 0; index < node.children.size(); ++index) {
        if (!element.empty() && node.children[index].name != element) continue;
        childrenRead[index] = true;
        taken.push_back(&node.children[index]);
    }
    return taken;
}

std::string Fields::BoundName(std::string_view name) {
    if (const XmlAttribute* attribute = Take(name)) return attribute->value;
    std::string capitalised(name);
    capitalised[0] = static_cast<char>(std::toupper(capitalised[0]));
    return capitalised;
}

GameObject* Fields::Search(std::string_view path) const {
    if (path == ".") return &owner;
    if (path == "..") return owner.Parent();
    // The nearest level wins, and at each level the descendants come before the level itself. The
    // climb stops at a root being built, so that names outside it are not found.
    for (GameObject* level = &owner; level; level = level->Parent()) {
        if (GameObject* found = level->FindDescendant(path)) return found;
        if (level->Name() == path) return level;
        if (std::ranges::count(scope, level) > 0) break;
    }
    // Reaches the other roots built in the same batch. Here a root's own name comes before its
    // descendants.
    for (GameObject* root : scope)
        if (GameObject* found = root->Name() == path ? root : root->FindDescendant(path)) return found;
    return nullptr;
}

GameObject& Fields::ResolveObject(std::string_view path) const {
    if (GameObject* object = Search(path)) return *object;
    node.Fail(fmt::format("<{}> finds no object \"{}\"", node.name, path));
}

void Fields::FailLacking(std::string_view path, const std::type_info& type) const {
    node.Fail(fmt::format("<{}> needs a {} on \"{}\"", node.name, TypeName(type), path));
}

}  // namespace engine
