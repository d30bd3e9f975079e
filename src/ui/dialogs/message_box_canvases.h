#pragma once

#include "model/root/message_box_view.h"

namespace zorvi {

/// Shows the game root's boxes with the templates of "Prefabs/MessageBoxes".
class MessageBoxCanvases : public MessageBoxView {
public:
    explicit MessageBoxCanvases(World& world) : world(world) {}

    GameObject& Open(MessageBoxContent content) override;

private:
    World& world;
};

}  // namespace zorvi
