/*
 * Turns the expanded XML tree into a flat list of nodes, parents first, with shapes and components
 * attached. Layout walks the tree depth first and hands a Place down by value, so what an element
 * does to its place reaches its contents but not its siblings. Visit makes the copies of an
 * element, VisitCopy sorts them by kind, and OpenNode and AddNode create or re-enter nodes.
 * `nodes` and `interiors` grow in step and share their indices. Covers are collected by name on
 * the way and linked after the walk.
 */
#include "engine/render/model/model_layout.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/model/placement.h"
#include "engine/render/noise.h"

namespace engine {
namespace {

// The flip is multiplied in on the right, so it acts on the contents' own x axis: under an
// identity matrix, a point at x = 2 lands at x = -2.
Mat4 Mirrored(const Mat4& matrix, bool isMirrored) {
    return isMirrored ? glm::scale(matrix, {-1, 1, 1}) : matrix;
}

// Two flips cancel out, so this tells whether an odd number of them is in the matrix.
bool Reflects(const Mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

/// Where the contents of an element go.
struct Place {
    /// The node that shows and hides them, and the one they move with. They differ inside `bone="..."`.
    int part = 0;
    int bone = 0;
    Mat4 matrix{1};
    // Whether an odd number of mirrored placements lies around this place. It decides which names
    // are swapped.
    bool isMirrored = false;
    Finish finish;
    /// Tells the nodes of one copy from those of another.
    std::string suffix;
    unsigned seed = 0;
};

/// The inside of a node, for elements that name it later.
struct Interior {
    int part = 0;
    int bone = 0;
    Mat4 matrix{1};
};

void CheckAttributes(const XmlNode& xml, std::string_view own) {
    for (const XmlAttribute& attribute : xml.attributes)
        if (!IsListed(own, attribute.name) && !IsListed(Placement::ATTRIBUTES, attribute.name) &&
            !IsListed(Finish::ATTRIBUTES, attribute.name))
            xml.FailUnknown(attribute);
}

class Layout {
public:
    // Starts with node 0, the root, which has no parent. A part or bone of 0 in a Place means this
    // node.
    std::vector<ModelNode> nodes{1};

    void Visit(const XmlNode& xml, const Place& outer) {
        const unsigned seed = xml.Get("seed", outer.seed);
        const std::vector<Placement> placements = ReadPlacements(xml, seed);
        // Without `in`, the single empty name makes the loop run once and leaves the place alone.
        // Two containers and three placements give six copies.
        for (const std::string& container : xml.Get<std::vector<std::string>>("in", {""})) {
            for (const Placement& placement : placements) {
                Place place = outer;
                // A mirrored copy inside a mirrored copy is the plain way round again.
                place.isMirrored ^= placement.isMirrored;
                if (!container.empty()) place.part = MoveInto(container, xml, outer, place).part;
                // Comes after `in`, so this bone and its matrix win, while a part chosen by `in`
                // stays.
                if (xml.Has("bone")) MoveInto(xml.Require("bone"), xml, outer, place);
                // MoveInto overwrites the matrix, so the placement can only be applied after it,
                // and is relative to the inside of the node named.
                place.matrix *= placement.matrix;
                place.seed = Noise(seed + static_cast<unsigned>(placement.number)).Bits();
                // The copy numbered 0 keeps the plain name and number 1 adds "2", so "Leg" is
                // followed by "Leg2". Nested copies append to the suffix they inherit.
                if (placement.number > 0) place.suffix += std::to_string(placement.number + 1);
                VisitCopy(xml, place);
            }
        }
    }

    /// Once all nodes are there, as a part may cover one that is written after it.
    void LinkCovers() {
        for (ModelNode& node : nodes)
            if (const auto found = covers.find(node.name); found != covers.end()) node.coveredBy = found->second;
    }

private:
    // Under a mirror the swapped name is tried first, then the name as written. Only nodes made
    // earlier in the walk can be found, and the first of several with one name is taken.
    const Interior& MoveInto(const std::string& name, const XmlNode& xml, const Place& outer, Place& place) const {
        auto found = place.isMirrored ? byName.find(MirroredName(name)) : byName.end();
        if (found == byName.end()) found = byName.find(name);
        if (found == byName.end()) xml.Fail(fmt::format("no bone or part \"{}\" so far", name));
        const Interior& interior = interiors[found->second];
        // A part that is already open goes on showing and hiding the contents; only the bone
        // changes.
        if (place.part == 0) place.part = interior.part;
        place.bone = interior.bone;
        // Interiors are stored without reflection, so that of the surroundings is put back here.
        // The copy's own placement follows in Visit.
        place.matrix = Mirrored(interior.matrix, outer.isMirrored);
        return interior;
    }

    void VisitCopy(const XmlNode& xml, Place& place) {
        if (const ShapeKind* kind = FindShapeKind(xml.name)) {
            CheckAttributes(xml, kind->attributes);
            place.finish = place.finish.With(xml);
            // The shape hangs on the part that switches it but records the bone that moves it, and
            // these may be different nodes.
            nodes[place.part].shapes.push_back({&xml, place.bone, place.matrix, place.finish, place.seed});
        } else if (IsListed("Group Bone Part", xml.name)) {
            CheckAttributes(xml, xml.name == "Group" ? "" : "name active choice covers");
            place.finish = place.finish.With(xml);
            if (xml.name != "Group") OpenNode(xml, place);
        } else {
            // A component keeps its XML whole, so its children are not visited as elements of the
            // model.
            return AddComponent(xml, place);
        }
        for (const XmlNode& child : xml.children) {
            Visit(child, place);
            // Moves the seed on, so that siblings without a `seed` of their own don't all get the
            // same one.
            place.seed = Noise(place.seed).Bits();
        }
    }

    /// Makes the node, or enters the one of that name that the parent already has.
    void OpenNode(const XmlNode& xml, Place& place) {
        const bool isBone = xml.name == "Bone";
        const std::string written = xml.Require("name");
        const std::string name = (place.isMirrored ? MirroredName(written) : written) + place.suffix;
        const int parent = isBone ? place.bone : place.part;
        // The size of `nodes` is the index that AddNode will give the new node, so no node may be
        // added between here and that call.
        const auto [entry, isNew] = byParentAndName.try_emplace({parent, name}, static_cast<int>(nodes.size()));
        const int index = entry->second;

        if (isNew) {
            AddNode(name, parent, isBone, place);
        } else if (xml.Has("at") || xml.Has("rot")) {
            xml.Fail(fmt::format("\"{}\" is placed twice; the name of a mirrored node ends in L or R", name));
        } else if (isBone || place.part == place.bone) {
            // The part has to be set first, as the test needs the bone that the next line
            // replaces.
            if (place.part == place.bone) place.part = interiors[index].part;
            place.bone = interiors[index].bone;
            place.matrix = Mirrored(interiors[index].matrix, place.isMirrored);
        } else {
            // The contents move with a bone outside this part, so only the part changes; bone and
            // matrix stay.
            place.part = index;
        }
        xml.Read("active", nodes[index].isActive);
        // Has to be read before the children are visited, because AddNode looks at the parent's
        // choice to see which child starts active.
        xml.Read("choice", nodes[index].choice);
        for (const std::string& covered : xml.Get<std::vector<std::string>>("covers", {}))
            covers[covered].push_back(index);
    }

    void AddNode(const std::string& name, int parent, bool isBone, Place& place) {
        const int index = static_cast<int>(nodes.size());
        ModelNode& node = nodes.emplace_back();
        node.name = name;
        node.parent = parent;
        // With the choice "Sword", a child "Sword" starts active and "Axe" does not. Without a
        // choice every child does.
        node.isActive = nodes[parent].choice.value_or(name) == name;

        // Taken before `place` changes, as both tests below depend on the old values. A part whose
        // contents move with some other bone gets no pose of its own.
        const bool movesWithItsPart = place.part == place.bone;
        if (!isBone || movesWithItsPart) place.part = index;
        if (isBone || movesWithItsPart) {
            place.bone = index;
            TakePose(node, place.matrix);
        }
        // Pushed for each new node, so that the index fits both lists. The reflection is taken out
        // because whoever enters later adds their own.
        interiors.push_back({place.part, place.bone, Mirrored(place.matrix, Reflects(place.matrix))});
        byName.emplace(name, index);
    }

    /// The node takes the position and rotation out of `matrix`, which keeps the scale and the reflection.
    static void TakePose(ModelNode& node, Mat4& matrix) {
        // A quaternion cannot hold a reflection, so the axes are read from a matrix without one.
        const Mat4 proper = Mirrored(matrix, Reflects(matrix));
        const Vec3 forward = glm::normalize(Vec3(proper[2]));
        const Vec3 right = glm::normalize(glm::cross(Vec3(proper[1]), forward));
        const glm::mat3 axes(right, glm::cross(forward, right), forward);
        node.position = matrix[3];
        node.rotation = glm::quat_cast(axes);
        // Undoes the rotation and drops the translation. A matrix that moves by (0, 2, 0) and
        // scales by 3 gives a node at (0, 2, 0) and leaves a plain scale of 3.
        matrix = Mat4(glm::transpose(axes) * glm::mat3(matrix));
    }

    void AddComponent(const XmlNode& xml, Place& place) {
        AddNode(xml.Get("name", xml.name), place.bone, true, place);
        // TakePose has left the scale in the matrix, and the length of each column is the scale
        // along that axis. A reflection is lost here, as lengths have no sign.
        for (int axis = 0; axis < 3; ++axis) nodes.back().scale[axis] = glm::length(place.matrix[axis]);
        XmlNode& component = nodes.back().component.emplace(xml);
        // The node has already used up its name and placement, so the component is not given them.
        std::erase_if(component.attributes, [](const XmlAttribute& attribute) {
            return attribute.name == "name" || IsListed(Placement::ATTRIBUTES, attribute.name);
        });
    }

    std::vector<Interior> interiors{1};
    StringMap<int> byName;
    /// For each name, the nodes that cover the parts of that name.
    StringMap<std::vector<int>> covers;
    std::map<std::pair<int, std::string>, int> byParentAndName;
};

}  // namespace

std::vector<ModelNode> LayOutModel(const XmlNode& body) {
    Layout layout;
    layout.Visit(body, {});
    layout.LinkCovers();
    return std::move(layout.nodes);
}

}  // namespace engine
