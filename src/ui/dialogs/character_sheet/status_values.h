#pragma once

#include "engine/widgets/text.h"
#include "model/status/status_manager.h"

namespace zorvi {

/// The fourteen status values, each with what equipment and buffs add to it.
class StatusValues : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const StatusManager& status);

private:
    std::map<StatusType, Ref<Text>> texts;
};

}  // namespace zorvi
