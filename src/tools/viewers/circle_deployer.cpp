/*
 * Places the children by their rank in a sorted copy of the child list, once on creation and again
 * whenever the slider reports a value.
 */
#include "tools/viewers/circle_deployer.h"

#include "engine/scene/fields.h"

namespace zorvi {
namespace {

/// As in a dictionary: by the letters, and only then small ones before capitals.
bool ComesFirst(const GameObject* a, const GameObject* b) {
    const auto folded = [](std::string name) {
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        return name;
    };
    // The names are swapped in the second place because ASCII sorts capitals first: "axe" comes
    // before "Axe".
    return std::pair(folded(a->Name()), b->Name()) < std::pair(folded(b->Name()), a->Name());
}

}  // namespace

void CircleDeployer::Describe(Fields& fields) {
    FIELDS(fields, radius, sliderRadius);
}

void CircleDeployer::OnCreate() {
    SetRadius(radius);
    if (sliderRadius) sliderRadius->onValueChanged.Add(Guard([this](float value) { SetRadius(value); }));
}

void CircleDeployer::SetRadius(float value) {
    radius = value;
    std::vector<GameObject*> children = Object().Children();
    std::ranges::stable_sort(children, ComesFirst);
    for (float place = 0; GameObject * child : children) {
        // Four children get 90, 0, -90 and -180 degrees: top, right, bottom, left. Without
        // children the loop body, and so the division, is not reached.
        const float angle = glm::radians(90 - 360 / static_cast<float>(children.size()) * place++);
        child->transform.SetPosition(GetTransform().Position() + Vec3(std::cos(angle), std::sin(angle), 0) * radius);
    }
}

}  // namespace zorvi
