/*
 * Builds an AnimatorGraph from an Animator element, turning the names of target states and of the
 * parameters used in conditions and speeds into indices. Load runs a GraphReader inside the
 * resource cache. The reader gathers parameters and clips in one pass over the children and reads
 * the layers afterwards, because states and conditions can refer only to parameters already in the
 * graph. Within a layer the states likewise come before the transitions that point at them.
 * ForClip needs no XML and builds a graph with a single state.
 */
#include "engine/animation/animator_graph.h"

#include <fmt/format.h>

#include "engine/resources/parameters.h"

namespace engine {
namespace {

using Graph = AnimatorGraph;
using Test = Graph::Condition::Test;

// When names repeat, the first one wins, so a later parameter or state of the same name can't be
// reached by name.
template <class Item>
int IndexOf(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? Graph::NONE : static_cast<int>(found - items.begin());
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n";
    // Text of nothing but blanks gives npos here, and the minimum turns that into removing
    // everything. On the empty rest, npos + 1 wraps round to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

// Good for one Read, which moves the graph out of the reader.
class GraphReader {
public:
    Graph Read(const XmlNode& root) {
        if (root.name != "Animator") root.Fail("expected an <Animator>");
        StringMap<XmlNode> clips;
        // States and Any transitions placed directly under the root are gathered into this
        // stand-alone layer, which takes its mask and additive setting from the root's attributes.
        XmlNode base{"Layer", {}, root.attributes, {}, root.source};
        for (const XmlNode& child : root.children) {
            if (child.name == "Parameters") {
                ReadParameters(child);
            } else if (child.name == "Clip") {
                // A later clip of the same name replaces the earlier one.
                clips[child.Require("name")] = child;
            } else if (child.name != "Layer") {
                base.children.push_back(child);
            }
        }
        // Layers are read after the loop so that the Parameters element may stand anywhere among
        // the children. The base layer goes first and so becomes layer 0, even if Layer elements
        // precede its states.
        graph.clips = ClipSet(clips);
        if (!base.children.empty()) ReadLayer(base);
        for (const XmlNode& child : root.children)
            if (child.name == "Layer") ReadLayer(child);
        if (graph.layers.empty()) root.Fail("an animator needs a state");
        return std::move(graph);
    }

private:
    void ReadParameters(const XmlNode& xml) {
        using enum AnimatorParameterType;
        xml.AllowOnly({"bool", "int", "float", "trigger"});
        // The order of this list, not that of the attributes in the XML, decides the parameter
        // indices: bools first, triggers last.
        for (const auto& [attribute, type] :
             {std::pair("bool", Bool), {"int", Int}, {"float", Float}, {"trigger", Trigger}}) {
            const auto list = xml.Get<std::string>(attribute, "");
            for (const std::string_view item : Split(list, ',')) {
                // For "speed = 1.5, aim" as the float list, speed starts at 1.5 and aim, having no
                // equals sign, keeps the default of 0.
                const size_t equals = item.find('=');
                Graph::Parameter& parameter = graph.parameters.emplace_back();
                parameter = {std::string(Trimmed(item.substr(0, equals))), type};
                if (equals != item.npos && !Parse(Trimmed(item.substr(equals + 1)), parameter.initial))
                    xml.Find(attribute)->FailUnreadable();
            }
        }
    }

    void ReadLayer(const XmlNode& xml) {
        xml.AllowOnly({"name", "mask", "additive"});
        Graph::Layer& layer = graph.layers.emplace_back();
        xml.Read("mask", layer.mask);
        xml.Read("additive", layer.additive);
        // The states go in first, so that a transition can name a state that is written further
        // down.
        for (const XmlNode& child : xml.children)
            if (child.name == "State") layer.states.push_back(ReadState(child));
        if (layer.states.empty()) xml.Fail("a layer needs a state");

        // Moves in step with the State children, which were pushed in this same order. The vector
        // must not grow during this loop, or the iterator would dangle.
        auto state = layer.states.begin();
        for (const XmlNode& child : xml.children) {
            if (child.name != "State") {
                // Anything that is not a State must be an Any element; ReadTransition fails on
                // other names.
                layer.fromAnyState.push_back(ReadTransition(child, "Any", layer));
                continue;
            }
            for (const XmlNode& exit : child.children) state->transitions.push_back(ReadTransition(exit, "To", layer));
            ++state;
        }
    }

    Graph::State ReadState(const XmlNode& xml) const {
        xml.AllowOnly({"name", "tag", "clip", "speed", "speedBy", "lengthBy"});
        Graph::State state{xml.Require("name"), xml.Get<std::string>("tag", "")};
        // A state that names no clip plays the one that shares its own name.
        state.clips = xml.Get("clip", std::vector{state.name});
        // Checks the placeholders while reading, so that AnimatorContext::ClipFor can index the
        // values without testing for NONE. For "walk{Dir}" it looks up "Dir".
        for (std::string_view clip : state.clips)
            for (size_t open; (open = clip.find('{')) != clip.npos; clip.remove_prefix(open + 1))
                RequireParameter(clip.substr(open + 1, clip.find('}', open) - open - 1), xml);
        xml.Read("speed", state.speed);
        if (xml.Has("speedBy")) state.speedBy = RequireParameter(xml.Require("speedBy"), xml);
        if (xml.Has("lengthBy")) state.lengthBy = RequireParameter(xml.Require("lengthBy"), xml);
        return state;
    }

    Graph::Transition ReadTransition(const XmlNode& xml, std::string_view element, const Graph::Layer& layer) const {
        if (xml.name != element) xml.Fail(fmt::format("<{}> does not belong here", xml.name));
        xml.AllowOnly({"state", "when", "after", "fade", "except"});
        Graph::Transition transition{layer.FindState(xml.Require("state"))};
        if (transition.target == Graph::NONE) xml.Fail(fmt::format("there is no state \"{}\"", xml.Require("state")));
        const auto when = xml.Get<std::string>("when", "");
        for (const std::string_view text : Split(when, ',')) {
            const Graph::Condition& condition = transition.conditions.emplace_back(ReadCondition(Trimmed(text), xml));
            // One trigger among the conditions is enough. LayerPlayer lets such a transition from
            // any state start its own target over.
            transition.isTriggered |= graph.parameters[condition.parameter].type == AnimatorParameterType::Trigger;
        }
        // Without conditions a transition waits for one full round of the clip, since it would
        // otherwise leave at once. With conditions it may leave as soon as they hold.
        transition.after = xml.Get("after", when.empty() ? 1.0f : 0.0f);
        xml.Read("fade", transition.fadeSeconds);
        xml.Read("except", transition.except);
        return transition;
    }

    Graph::Condition ReadCondition(std::string_view text, const XmlNode& xml) const {
        // "!=" has to be tried before "=", which it contains: "ammo!=0" would otherwise be split
        // into "ammo!" and "0".
        for (const auto& [sign, test] : {std::pair<std::string_view, Test>("!=", Test::Unequal),
                                         {"=", Test::Equal},
                                         {">", Test::Above},
                                         {"<", Test::Below}}) {
            const size_t at = text.find(sign);
            if (at == text.npos) continue;
            Graph::Condition condition{RequireParameter(Trimmed(text.substr(0, at)), xml), test, 0};
            if (!Parse(Trimmed(text.substr(at + sign.size())), condition.value)) xml.Find("when")->FailUnreadable();
            return condition;
        }
        // A bare name is a test against 0: "grounded" holds when the value is not 0, "!grounded"
        // when it is.
        const bool isNegated = text.starts_with('!');
        return {RequireParameter(text.substr(isNegated ? 1 : 0), xml), isNegated ? Test::Equal : Test::Unequal, 0};
    }

    int RequireParameter(std::string_view name, const XmlNode& xml) const {
        const int index = graph.FindParameter(name);
        if (index == Graph::NONE) xml.Fail(fmt::format("there is no parameter \"{}\"", name));
        return index;
    }

    Graph graph;
};

}  // namespace

bool AnimatorGraph::Condition::Holds(float actual) const {
    if (test == Test::Above) return actual > value;
    if (test == Test::Below) return actual < value;
    // Equal wants the comparison to be true and Unequal wants it false. With 2 against 2, Unequal
    // gives true == false, so it does not hold. The floats are compared exactly.
    return (actual == value) == (test == Test::Equal);
}

int AnimatorGraph::Layer::FindState(std::string_view name) const {
    return IndexOf(states, name);
}

int AnimatorGraph::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}

const AnimatorGraph& AnimatorGraph::Load(Resources& resources, std::string_view path) {
    return resources.Cached<AnimatorGraph>(path, [&] { return GraphReader().Read(Expand(resources.Xml(path), {})); });
}

const AnimatorGraph& AnimatorGraph::ForClip(Resources& resources, std::string_view clip) {
    // The prefix in the key keeps a clip's name apart from a path that Load caches for the same
    // type.
    return resources.Cached<AnimatorGraph>(fmt::format("clip {}", clip), [&] {
        AnimatorGraph graph;
        // The graph's own clip set stays empty, so the clip has to come from the model's clips.
        graph.layers.emplace_back().states.push_back({std::string(clip), {}, {std::string(clip)}});
        return graph;
    });
}

}  // namespace engine
