/*
 * Sets the process-wide disposition of one signal, which threads share.
 */
#include "engine/platform/signals.h"

#include <csignal>

namespace engine {

void SetUpSignals() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace engine
