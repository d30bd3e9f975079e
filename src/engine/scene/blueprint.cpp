/*
 * Turns the XML of a template or scene into one Blueprint tree. Load takes the root's parameters,
 * starts from the template that the root extends, and lets Apply write the root's own content over
 * it, so an heir overrides its base. Apply comes back to Load through AddObject when a child names
 * a template. Arguments travel down, and the names that were consumed travel back up in `taken`,
 * by which ReadBlueprint tells an argument that no template declared.
 */
#include "engine/scene/blueprint.h"

#include <set>

#include <fmt/format.h>

namespace engine {
namespace {

// Limits the Load calls open at one time: the 33rd is refused. Without it, a template that leads
// back to itself would recurse without end.
constexpr int DEEPEST_NESTING = 32;

/// The attributes offered to a template, and the names of those that it took as parameters.
struct Arguments {
    Parameters values;
    std::set<std::string, std::less<>> taken;
};

Blueprint* FindChild(Blueprint& parent, std::string_view name) {
    const auto found = std::ranges::find(parent.children, name, &Blueprint::name);
    return found == parent.children.end() ? nullptr : &*found;
}

// Tries the whole path from `root` first and only then inside each child, depth first. For "A/B",
// an A directly below `root` that holds a B wins over a deeper pair.
Blueprint* FindDescendant(Blueprint& root, std::string_view path) {
    Blueprint* found = &root;
    for (const std::string_view name : Split(path, '/')) found = found ? FindChild(*found, name) : nullptr;
    for (auto child = root.children.begin(); !found && child != root.children.end(); ++child)
        found = FindDescendant(*child, path);
    return found;
}

Blueprint& RequireDescendant(Blueprint& root, std::string_view path, const XmlNode& asker) {
    if (Blueprint* found = FindDescendant(root, path)) return *found;
    asker.Fail(fmt::format("there is no object \"{}\" in \"{}\"", path, root.name));
}

// The companion is ensured first, so that a new component follows it in the list. The returned
// reference holds only until the object's components are next added to or removed from, since the
// vector may then move its elements.
XmlNode& ComponentOf(Blueprint& object, const ComponentType& type, const XmlNode& asker, const std::string& id = {}) {
    if (type.companion) ComponentOf(object, *type.companion, asker);
    for (Blueprint::Part& part : object.components)
        if (part.type == &type && part.id == id) return part.element;
    object.components.push_back({&type, id, {type.name, {}, {}, {}, asker.source}});
    return object.components.back().element;
}

bool ReadOwnAttribute(Blueprint& object, const XmlAttribute& attribute) {
    const auto read = [&](std::string_view name, auto& value) {
        if (attribute.name == name) attribute.ReadInto(value);
        return attribute.name == name;
    };
    return read("name", object.name) || read("tag", object.tag) || read("layer", object.layer) ||
           read("active", object.active) || read("position", object.position) || read("rotation", object.rotation) ||
           read("scale", object.scale) || read("slot", object.slot);
}

class Reader {
public:
    Reader(Resources& resources, const ComponentRegistry& registry) : resources(resources), registry(registry) {}

    Blueprint Load(std::string_view path, Arguments& arguments) {
        XmlNode root = resources.Xml(path);
        if (root.name != "Template" && root.name != "Scene") root.Fail("expected a <Template> or a <Scene>");
        if (++nesting > DEEPEST_NESTING) root.Fail("this template contains or extends itself");
        const Parameters parameters = TakeParameters(root, arguments);
        root = Expand(root, parameters);
        root.Remove("preload");
        Blueprint object;
        object.name = path.substr(path.rfind('/') + 1);
        // Comes before any other change to `object`, because Inherit replaces all of it but the
        // name with the base. The path is added afterwards, which keeps the bases first.
        Inherit(object, root, "extends", arguments);
        object.templates.emplace_back(path);
        Apply(object, root);
        --nesting;
        return object;
    }

private:
    static Parameters TakeParameters(XmlNode& root, Arguments& arguments) {
        Parameters parameters;
        if (const XmlNode* declared = root.Child("Params")) {
            // A fallback is substituted with the parameters gathered so far, so it can use those
            // declared before it but not those after. A given argument is used as it stands.
            for (const auto& [name, fallback, source] : declared->attributes) {
                const auto given = arguments.values.find(name);
                if (given != arguments.values.end()) arguments.taken.insert(name);
                parameters[name] =
                    given != arguments.values.end() ? given->second : Substitute(fallback, parameters, source);
            }
        }
        std::erase_if(root.children, [](const XmlNode& child) { return child.name == "Params"; });
        return parameters;
    }

    /// Starts `object` from the template that `element` names, if any, and takes from the element the attributes
    /// that turn out to be parameters. The arguments from further out win over them.
    void Inherit(Blueprint& object, XmlNode& element, std::string_view keyword, Arguments& outer) {
        std::string path;
        if (!element.Read(keyword, path)) return;
        if (!resources.Exists(path, ".xml")) element.Fail(fmt::format("there is no template \"{}\"", path));
        element.Remove(keyword);
        Arguments arguments;
        for (const XmlAttribute& attribute : element.attributes) arguments.values[attribute.name] = attribute.value;
        // An outer argument replaces what the element wrote, unless the heir has already taken it
        // as a parameter and the element sets that name itself. With speed=5 from outside and
        // speed=8 on the element, the base gets 5 if the heir does not declare speed, and 8 if it
        // does.
        for (const auto& [name, value] : outer.values)
            if (!outer.taken.contains(name) || !element.Has(name)) arguments.values[name] = value;
        std::string name = std::move(object.name);
        object = Load(path, arguments);
        if (!name.empty()) object.name = std::move(name);
        // What served as a parameter must not be applied again as a field: if the template
        // declares only width, an element with width=3 and tag=x keeps just the tag for Apply.
        for (const std::string& taken : arguments.taken) element.Remove(taken);
        outer.taken.merge(arguments.taken);
    }

    void Apply(Blueprint& object, const XmlNode& element) {
        const ComponentType* main = registry.Find(element.name);
        if (main) ComponentOf(object, *main, element);
        // Read before the attributes, so that a template's own children do not go into the slot that it declares.
        const std::string slot = object.slot;
        for (const XmlAttribute& attribute : element.attributes) ApplyAttribute(object, main, element, attribute);
        if (main && !element.text.empty()) ComponentOf(object, *main, element).text = element.text;
        for (const XmlNode& child : element.children) ApplyChild(object, slot, main, child);
    }

    void ApplyAttribute(Blueprint& object, const ComponentType* main, const XmlNode& element,
                        const XmlAttribute& attribute) {
        if (ReadOwnAttribute(object, attribute)) return;
        // An element that names a component sends its attributes there, except those that the
        // companion shares. On other elements the attribute must be one that a registered
        // component shares, and that component is added if the object lacks it.
        const ComponentType* receiver = main;
        if (!main)
            receiver = registry.FindSharing(attribute.name);
        else if (main->companion && std::ranges::count(main->companion->sharedFields, attribute.name) > 0)
            receiver = main->companion;
        if (!receiver) element.FailUnknown(attribute);
        ComponentOf(object, *receiver, element).Set(attribute);
    }

    // The order of the tests matters. A registered name with a `name` or `template` attribute
    // makes a child object; without either it merges into this object's component. An unregistered
    // name becomes content of the main component, if there is one.
    void ApplyChild(Blueprint& object, const std::string& slot, const ComponentType* main, XmlNode element) {
        const ComponentType* type = registry.Find(element.name);
        if (element.name == "Edit") {
            Blueprint& target = RequireDescendant(object, element.Require("path"), element);
            element.Remove("path");
            Apply(target, element);
        } else if (element.name == "Remove") {
            Remove(object, element);
        } else if (element.name == "Object" || (type && (element.Has("name") || element.Has("template")))) {
            AddObject(slot.empty() ? object : RequireDescendant(object, slot, element), std::move(element));
        } else if (type) {
            MergeComponent(object, *type, std::move(element));
        } else if (main) {
            ComponentOf(object, *main, element).children.push_back(std::move(element));
        } else {
            element.Fail(fmt::format("unknown component <{}>", element.name));
        }
    }

    void AddObject(Blueprint& parent, XmlNode element) {
        Blueprint object;
        Arguments none;
        Inherit(object, element, "template", none);
        Apply(object, element);
        parent.children.push_back(std::move(object));
    }

    // Attributes merge one by one, but children replace the inherited ones as a whole: one new
    // child displaces two inherited ones, while an element without children leaves both.
    static void MergeComponent(Blueprint& object, const ComponentType& type, XmlNode element) {
        XmlNode& merged = ComponentOf(object, type, element, element.Get<std::string>("id", ""));
        element.Remove("id");
        for (XmlAttribute& attribute : element.attributes) merged.Set(std::move(attribute));
        if (!element.children.empty()) merged.children = std::move(element.children);
        if (!element.text.empty()) merged.text = std::move(element.text);
    }

    static void Remove(Blueprint& object, const XmlNode& element) {
        element.AllowOnly({"object", "component"});
        const auto child = element.Get<std::string>("object", "");
        const auto component = element.Get<std::string>("component", "");
        // Looks at direct children only, and takes components of that type whatever their id. The
        // check for an empty name keeps unnamed children when `object` is not given.
        const size_t removed =
            std::erase_if(object.children,
                          [&](const Blueprint& each) { return !child.empty() && each.name == child; }) +
            std::erase_if(object.components, [&](const Blueprint::Part& each) { return each.type->name == component; });
        if (removed == 0) element.Fail("there is no such thing to remove");
    }

    Resources& resources;
    const ComponentRegistry& registry;
    int nesting = 0;
};

}  // namespace

Blueprint ReadBlueprint(Resources& resources, const ComponentRegistry& registry, std::string_view path,
                        const Parameters& arguments) {
    Arguments offered{arguments, {}};
    Blueprint blueprint = Reader(resources, registry).Load(path, offered);
    // `taken` includes what the bases consumed, so an argument may be meant for a base. The
    // document is fetched again only to give the error a place.
    for (const auto& [name, value] : arguments)
        if (!offered.taken.contains(name)) resources.Xml(path).Fail(fmt::format("there is no parameter \"{}\"", name));
    return blueprint;
}

}  // namespace engine
