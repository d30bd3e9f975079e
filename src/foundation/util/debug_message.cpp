/*
 * Writes a prefixed message to the engine's log, as information or as an error.
 */
#include "foundation/util/debug_message.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace zorvi::ZorviUtil {

void DebugMessage(std::string_view msg, DebugMessageType type) {
    // Returns before the type is looked at, so a release build does not throw for an invalid one
    // either.
    if (!IS_DEVELOPMENT_BUILD) return;
    const std::string line = "zorvi:" + std::string(msg);
    switch (type) {
        case DebugMessageType::Normal: return engine::LogInfo(line);
        case DebugMessageType::Error: return engine::LogError(line);
    }
    throw std::invalid_argument("Invalid message type");
}

}  // namespace zorvi::ZorviUtil
