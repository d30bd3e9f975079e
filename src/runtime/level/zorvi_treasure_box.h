#pragma once

#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace zorvi {

/// A chest that the hero's first hit opens. It holds something that one of the floor's enemies could have dropped.
class ZorviTreasureBox : public Component {
public:
    bool IsOpened() const { return isOpened; }

    void Describe(Fields& fields) override;
    void OnContactEnter(GameObject& other) override;

private:
    void Open();
    void DropReward();

    /// Switched on as it opens.
    Ref<GameObject> openEffect;
    bool isOpened = false;
};

}  // namespace zorvi
