/*
 * Ends services newest first, and numbers service types in one sequence shared by every Services.
 */
#include "engine/scene/services.h"

#include "engine/scene/game_object.h"

namespace engine {

Services::~Services() {
    EndServices();
}

void Services::EndServices() {
    // These pointers may lead to owned services, so they go first.
    systems.clear();
    while (!owned.empty()) owned.pop_back();
}

size_t Services::NextSlot() {
    static size_t taken = 0;
    return taken++;
}

void Services::FailMissing(const std::type_info& type) {
    throw std::logic_error("the world was given no " + TypeName(type));
}

}  // namespace engine
