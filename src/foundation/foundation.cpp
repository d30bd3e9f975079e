#include "foundation/foundation.h"

#include "engine/platform/consent_service.h"
#include "engine/platform/http_client.h"
#include "engine/platform/review_service.h"
#include "foundation/store/encrypted_prefs.h"
#include "foundation/tables/master_tables.h"
#include "foundation/text/text_manager.h"

namespace zorvi {
namespace {

std::string DecipherTable(const World& world, std::string_view path) {
    try {
        return world.Get<TextCipher>().Decode(world.resources.ReadText(path));
    } catch (const CipherError& error) {
        throw ResourceError(std::string(path) + ": " + error.what());
    }
}

}  // namespace

ReleaseSettings LoadReleaseSettings() {
    return ReleaseSettings::Load(InstallFolder() / "config/release.json", ReleaseSettings::OverlayFromEnvironment());
}

void InstallFoundation(World& world, Device& device, KeyValueStore& store, const ReleaseSettings& release) {
    world.Provide<Device>(device);
    world.Emplace<ReleaseSettings>(release);
    world.Emplace<TextCipher>(release.AES128_KEY, release.AES128_IV);
    world.Emplace<MasterTables>([&world](std::string_view path) { return DecipherTable(world, path); });
    world.Emplace<EncryptedPrefs>(store, release.PREFS_PASSWORD, release.PREFS_SALT, device.UtcOffset());
    world.Emplace<TextManager>([&world](std::string_view path) { return world.resources.ReadText(path); });
    world.Emplace<HttpClient>(HttpOptions{.caFile = release.CA_FILE});
    world.Emplace<ConsentService>();
    world.Emplace<ReviewService>();
}

}  // namespace zorvi
