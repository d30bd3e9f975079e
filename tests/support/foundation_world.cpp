/*
 * Installs the foundation into a test world when it is constructed; components, settings and the
 * service prefab wait for a separate call.
 */
#include "support/foundation_world.h"

#include "foundation/components.h"
#include "foundation/settings/config_manager.h"
#include "foundation/text/text_manager.h"

namespace support {

FoundationWorld::FoundationWorld(const engine::ReleaseSettings& release) {
    // Member initialisers have run by now, so device and store already exist.
    zorvi::InstallFoundation(*this, device, store, release);
    Get<zorvi::TextManager>().Init(zorvi::Language::English);
}

void FoundationWorld::StartServices() {
    zorvi::RegisterFoundationComponents(components);
    Emplace<zorvi::ConfigManager>(Get<zorvi::EncryptedPrefs>(), device);
    Instantiate("Prefabs/Services/Foundation");
}

}  // namespace support
