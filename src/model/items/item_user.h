#pragma once

#include "model/status/status_types.h"

namespace zorvi {

/// The body on which an item is used.
class ItemUser {
public:
    /// Plays the body's feedback of that name. False when it has none.
    virtual bool PlayItemFeedback(const std::string& name) = 0;
    virtual void RecoveryBadStatus(BadStatusType type) = 0;

protected:
    ~ItemUser() = default;
};

}  // namespace zorvi
