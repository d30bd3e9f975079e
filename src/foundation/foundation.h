#pragma once

#include "engine/platform/device.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/release_settings.h"
#include "engine/scene/world.h"
#include "foundation/prelude.h"

namespace zorvi {

/// config/release.json, with the file that ZORVI_SETTINGS names laid over it.
ReleaseSettings LoadReleaseSettings();

/// Lets `world.Get<>()` give the Device, ReleaseSettings, TextCipher, MasterTables, EncryptedPrefs, TextManager (with
/// no language loaded yet), HttpClient, ConsentService and ReviewService. The last two are the desktop's, until others
/// are provided. `device` and `store` must outlive the world's objects.
void InstallFoundation(World& world, Device& device, KeyValueStore& store, const ReleaseSettings& release);

}  // namespace zorvi
