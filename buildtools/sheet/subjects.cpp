/*
 * Turns names from the command line into objects in a world. ExpandSubject resolves a file or
 * folder by the root elements it finds, and InstantiateSubject makes a model or a template from
 * one result. RegisterStandIns has to run before templates that use unknown components are made.
 */
#include "subjects.h"

#include "engine/animation/animator.h"
#include "engine/render/model/placement.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/fields.h"

namespace sheet {
namespace {

using namespace engine;

// Reads whatever attributes its element has and accepts any children, keeping nothing.
class StandIn : public Component {
public:
    void Describe(Fields& fields) override {
        std::string ignored;
        for (const XmlAttribute& attribute : fields.Node().attributes) fields.Read(attribute.name, ignored);
        fields.Children("", [](const XmlNode&) {});
    }
};

void RegisterUnknownChildren(const XmlNode& holder, ComponentRegistry& registry) {
    for (const XmlNode& child : holder.children) {
        // These three only hold other elements, so the search goes inside them. The registry test
        // below also keeps a name met twice from being added twice.
        if (IsListed("Object Edit Repeat", child.name)) {
            RegisterUnknownChildren(child, registry);
        } else if (!IsListed("Params Remove", child.name) && !registry.Find(child.name)) {
            registry.Add<StandIn>(child.name);
        }
    }
}

// "Prefabs/Door open=1" gives "Prefabs/Door"; a name without "#" or space comes back whole.
std::string_view FileOf(std::string_view subject) {
    return subject.substr(0, subject.find_first_of("# "));
}

}  // namespace

std::vector<std::string> ExpandSubject(Resources& resources, const std::string& subject) {
    if (FileOf(subject) != subject) return {subject};
    const std::vector<std::string> files = resources.List(subject, ".xml");
    std::vector<std::string> subjects;
    // A file wins over a folder of the same name. When neither exists, the name itself goes on to
    // Xml.
    for (const std::string& file : resources.Exists(subject, ".xml") || files.empty() ? std::vector{subject} : files) {
        const XmlNode& root = resources.Xml(file);
        if (IsListed("Model Template Scene", root.name)) subjects.push_back(file);
        for (const XmlNode& child : root.children)
            if (root.name == "Models" && child.name == "Model") subjects.push_back(file + "#" + child.Require("name"));
    }
    return subjects;
}

void RegisterStandIns(World& world) {
    for (const char* folder : {"Prefabs", "Scenes"}) {
        for (const std::string& path : world.resources.List(folder, ".xml")) {
            try {
                RegisterUnknownChildren(world.resources.Xml(path), world.components);
            } catch (const ResourceError&) {
                // It is reported if it turns out to be needed.
            }
        }
    }
}

GameObject& InstantiateSubject(World& world, const std::string& subject, GameObject& parent) {
    if (!world.resources.Xml(FileOf(subject)).name.starts_with("Model")) {
        Parameters arguments;
        // Splits at the first "=", so "text=a=b" sets text to "a=b". Words without one are
        // ignored.
        for (const std::string_view word : Words(subject))
            if (const size_t equals = word.find('='); equals != word.npos)
                arguments.emplace(word.substr(0, equals), word.substr(equals + 1));
        return world.Instantiate(FileOf(subject), &parent, arguments);
    }
    GameObject& object = world.Create("Model", &parent);
    // The model goes in before the animator, whose SetGraph takes the clips from it.
    object.Add<ModelRenderer>().SetModel(subject);
    object.Add<Animator>().Play("Idle");
    return object;
}

}  // namespace sheet
