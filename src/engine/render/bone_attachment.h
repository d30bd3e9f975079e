#pragma once

#include "engine/scene/fields.h"

namespace engine {

/// Moves an object of a template under a bone of the template's model. Its transform then counts from the bone.
class BoneAttachment : public Component {
public:
    void Describe(Fields& fields) override { BIND(fields, bone); }
    void OnCreate() override { Object().SetParent(bone); }

private:
    Ref<GameObject> bone;
};

}  // namespace engine
