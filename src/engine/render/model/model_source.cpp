/*
 * Reads a model and all it refers to into one tree without parameters or calls. ReadModel finds
 * the element, declares its parameters and definitions, reads its base and appends the children;
 * AppendChildren expands each child, and Resolve replaces `<Use>` and `<Include>`, which lead back
 * to AppendChildren and ReadModel. A Scope carries parameters, definitions and depth through this
 * recursion. Palette entries and clips leave the tree on the way and collect in the result, where
 * the smallest depth wins.
 */
#include "engine/render/model/model_source.h"

#include <fmt/format.h>

#include "engine/render/model/finish.h"
#include "engine/render/model/placement.h"

namespace engine {
namespace {

// Ends the recursion of a model or definition that leads back to itself. Depth 32 still passes, 33
// fails.
constexpr int MAX_DEPTH = 32;

/// What the elements of a model can refer to.
struct Scope {
    // Where a reference that starts with "#" is looked up.
    std::string file;
    Parameters parameters;
    StringMap<const XmlNode*> definitions;
    /// How many files and definitions lie between here and the model asked for. The nearest palette entry or clip wins.
    int depth = 0;
};

bool IsGroupAttribute(std::string_view name) {
    return IsListed(Placement::ATTRIBUTES, name) || IsListed(Finish::ATTRIBUTES, name);
}

/// On the elements that declare or pass parameters, every attribute without another meaning is one.
bool IsParameter(std::string_view name) {
    return !IsGroupAttribute(name) && !IsListed("name extends model", name);
}

// The values are taken as they stand, because a call has been expanded with the caller's
// parameters before it gets here.
Parameters ArgumentsOf(const XmlNode& call) {
    Parameters arguments;
    for (const XmlAttribute& attribute : call.attributes)
        if (IsParameter(attribute.name)) arguments[attribute.name] = attribute.value;
    return arguments;
}

/// Gives the parameters that `declaration` names their defaults, unless they have a value.
void Declare(const XmlNode& declaration, Parameters& parameters) {
    // Defaults are worked out in the order written, so one can use the parameters before it. A
    // value passed by the caller is already there and wins.
    for (const auto& [name, value, source] : declaration.attributes)
        if (IsParameter(name) && !parameters.contains(name)) parameters[name] = Substitute(value, parameters, source);
}

// Keeps only placement and finish; names and parameters have done their work by now.
XmlNode GroupLike(const XmlNode& xml, const Parameters& parameters) {
    XmlNode group{"Group", {}, {}, {}, xml.source};
    for (const auto& [name, value, source] : xml.attributes)
        if (IsGroupAttribute(name)) group.attributes.push_back({name, Substitute(value, parameters, source), source});
    return group;
}

// Fills gaps only: a finish that `to` sets itself stays.
void HandDownFinish(const XmlNode& from, XmlNode& to) {
    for (const XmlAttribute& attribute : from.attributes)
        if (IsListed(Finish::ATTRIBUTES, attribute.name) && !to.Has(attribute.name)) to.attributes.push_back(attribute);
}

/// The group that a `<Use>` or `<Include>` becomes: placed by the call, which may also repaint `content`.
XmlNode Called(const XmlNode& call, XmlNode content) {
    // The call is expanded already, so there are no parameters to put in.
    XmlNode group = GroupLike(call, {});
    // Content sits inside the call's group, where its own finish would come after the call's.
    // Attributes that the call sets are therefore removed from it, and the others stay.
    for (const XmlAttribute& attribute : group.attributes)
        if (IsListed(Finish::ATTRIBUTES, attribute.name)) content.Remove(attribute.name);
    group.children.push_back(std::move(content));
    return group;
}

/// An expanded tree is large and stays for long.
void Trim(XmlNode& node) {
    node.attributes.shrink_to_fit();
    node.children.shrink_to_fit();
    for (XmlNode& child : node.children) Trim(child);
}

class SourceReader {
public:
    SourceReader(Resources& resources, ModelSource& result) : resources(resources), result(result) {}

    /// `scope` comes with the arguments, and leaves with all the model's parameters and definitions.
    XmlNode ReadModel(std::string_view reference, Scope& scope, const SourceLine& from) {
        const std::vector<const XmlNode*> holders = Locate(reference, scope, from);
        // The model goes before its `<Models>`, so its defaults and definitions win over shared
        // ones of the same name.
        for (const XmlNode* holder : holders) Enter(*holder, scope);
        const XmlNode& model = *holders.front();

        XmlNode base{"Group", {}, {}, {}, model.source};
        // Read before the model's own attributes and children, which may use parameters and
        // definitions that the base brings along.
        if (model.Has("extends")) base = ReadBase(model, scope);
        XmlNode group = GroupLike(model, scope.parameters);
        // Shared content goes first, then the base, then the model's own children. A layout finds
        // only nodes that came earlier, so the model can name those of its base.
        if (holders.size() > 1) {
            HandDownFinish(GroupLike(*holders.back(), scope.parameters), group);
            AppendChildren(*holders.back(), scope, group);
        }
        group.children.push_back(std::move(base));
        AppendChildren(model, scope, group);
        return group;
    }

private:
    /// The model's element, then its `<Models>` if it is one of several.
    std::vector<const XmlNode*> Locate(std::string_view reference, Scope& scope, const SourceLine& from) {
        const size_t hash = reference.find('#');
        // "#Pillar" stays in the current file, while "Crypt#Pillar" and "Crypt" change it.
        if (hash != 0) scope.file = reference.substr(0, hash);
        // The outermost reference comes from no file and has no line to report, so it skips this
        // check.
        if (from.file && !resources.Exists(scope.file, ".xml")) from.Fail(fmt::format("no model \"{}\"", reference));
        const XmlNode& root = resources.Xml(scope.file);
        if (!IsListed("Model Models Library", root.name)) root.Fail("expected <Model>, <Models> or <Library>");
        if (hash == reference.npos) return {&root};
        for (const XmlNode& child : root.children)
            if (child.name == "Model" && child.Require("name") == reference.substr(hash + 1)) return {&child, &root};
        (from.file ? from : root.source).Fail(fmt::format("no model \"{}\"", reference));
    }

    static void Enter(const XmlNode& holder, Scope& scope) {
        if (scope.depth > MAX_DEPTH) holder.Fail("this is made of itself");
        Declare(holder, scope.parameters);
        for (const XmlNode& child : holder.children)
            if (child.name == "Define") scope.definitions.emplace(child.Require("name"), &child);
    }

    XmlNode ReadBase(const XmlNode& model, Scope& scope) {
        // A copy, so the base sees the values already set here, and they win over its own
        // defaults.
        Scope inner = scope;
        ++inner.depth;
        XmlNode base =
            ReadModel(Substitute(model.Require("extends"), scope.parameters, model.source), inner, model.source);
        Adopt(inner, scope);
        return base;
    }

    static void Adopt(Scope& inner, Scope& outer) {
        // `merge` leaves keys that `outer` already has: with height 3 outside and 2 inside, 3
        // stays.
        outer.parameters.merge(inner.parameters);
        outer.definitions.merge(inner.definitions);
    }

    void AppendChildren(const XmlNode& holder, Scope& scope, XmlNode& group) {
        for (const XmlNode& child : holder.children) {
            // Definitions are expanded when used, with the parameters of that call, and a
            // neighbouring model only when asked for.
            if (child.name == "Define" || child.name == "Model") continue;
            // Children are expanded one at a time, since an `<Include>` adds parameters that those
            // after it may use. The wrapping group collects whatever comes of the child.
            XmlNode expanded = Expand({"Group", {}, {}, {child}, child.source}, scope.parameters);
            Resolve(expanded, scope);
            std::ranges::move(expanded.children, std::back_inserter(group.children));
        }
    }

    /// Takes the palettes and clips out of an expanded tree, and puts what calls stand for in their place.
    void Resolve(XmlNode& parent, Scope& scope) {
        for (XmlNode& child : parent.children) {
            if (child.name == "Palette") {
                for (const XmlAttribute& entry : child.attributes)
                    if (Claim("colour " + entry.name, scope)) result.palette[entry.name] = entry;
            } else if (child.name == "Clip") {
                if (Claim("clip " + child.Require("name"), scope)) result.clips[child.Require("name")] = child;
            } else if (child.name == "Use") {
                // What replaces a call has been through Resolve in AppendChildren, so it is not
                // visited again.
                child = Use(child, scope);
            } else if (child.name == "Include") {
                child = Include(child, scope);
            } else {
                Resolve(child, scope);
            }
        }
        // Left until the loop is over, as erasing would shift the children it is walking through.
        std::erase_if(parent.children, [](const XmlNode& child) { return IsListed("Palette Clip", child.name); });
    }

    // True if nothing nearer has set the key. After depth 1, depth 0 replaces the entry, but not
    // the other way round. At equal depth the later one wins, so a model overrides its `<Models>`.
    bool Claim(const std::string& key, const Scope& scope) {
        int& nearest = claims.try_emplace(key, scope.depth).first->second;
        nearest = std::min(nearest, scope.depth);
        return nearest == scope.depth;
    }

    XmlNode Use(const XmlNode& call, Scope& scope) {
        const auto found = scope.definitions.find(call.Require("name"));
        if (found == scope.definitions.end())
            call.Fail(fmt::format("nothing is defined as \"{}\"", call.Require("name")));
        const XmlNode& definition = *found->second;
        if (scope.depth > MAX_DEPTH) definition.Fail("this is made of itself");

        const Parameters outer = scope.parameters;
        // A caller's value must not slip in under a declared name. If the caller has height 3, the
        // definition defaults to 1 and the call passes none, the height is 1. The caller's other
        // parameters stay visible.
        for (const XmlAttribute& declared : definition.attributes) scope.parameters.erase(declared.name);
        for (const auto& [name, value] : ArgumentsOf(call)) {
            // Only parameters that the definition declares can be passed.
            if (!definition.Has(name)) call.FailUnknown(*call.Find(name));
            scope.parameters[name] = value;
        }
        Declare(definition, scope.parameters);
        XmlNode content = GroupLike(definition, scope.parameters);
        ++scope.depth;
        AppendChildren(definition, scope, content);
        --scope.depth;
        // The caller's later children need its own values back. Definitions that the content
        // brought in remain.
        scope.parameters = outer;
        return Called(call, std::move(content));
    }

    XmlNode Include(const XmlNode& call, Scope& scope) {
        // Unlike a base, an included model starts with the call's arguments alone and sees none of
        // the caller's parameters or definitions.
        Scope inner{scope.file, ArgumentsOf(call), {}, scope.depth + 1};
        XmlNode content = ReadModel(call.Require("model"), inner, call.source);
        Adopt(inner, scope);
        return Called(call, std::move(content));
    }

    Resources& resources;
    ModelSource& result;
    // The smallest depth that has set each colour or clip so far.
    StringMap<int> claims;
};

}  // namespace

ModelSource ModelSource::Read(Resources& resources, std::string_view reference, const Parameters& arguments) {
    ModelSource source;
    Scope scope{{}, arguments, {}, 0};
    // The reader fills the palette and clips of `source` directly and returns only the body.
    source.body = SourceReader(resources, source).ReadModel(reference, scope, {});
    Trim(source.body);
    return source;
}

}  // namespace engine
