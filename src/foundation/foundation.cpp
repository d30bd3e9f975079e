/*
 * Loads the release settings and fills a World with the services that the rest of the game gets
 * from it. Keys, passwords and the certificate file all come from the one ReleaseSettings passed
 * in. Master tables are deciphered as they are read, while the TextManager's files are read as
 * plain text.
 */
#include "foundation/foundation.h"

#include "engine/platform/consent_service.h"
#include "engine/platform/http_client.h"
#include "engine/platform/review_service.h"
#include "foundation/store/encrypted_prefs.h"
#include "foundation/tables/master_tables.h"
#include "foundation/text/text_manager.h"

namespace zorvi {
namespace {

std::string DecipherTable(const Resources& resources, const TextCipher& cipher, std::string_view path) {
    // Only a cipher's failure is turned into a ResourceError, to add the path that the cipher does
    // not know. Errors from ReadText pass through unchanged.
    try {
        return cipher.Decode(resources.ReadText(path));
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
    // A cipher of their own, as a cipher keeps its state between texts: the tables may be read on another thread
    // while the world's deciphers the server's answers.
    world.Emplace<MasterTables>([&resources = world.resources,
                                 cipher = std::make_shared<const TextCipher>(release.AES128_KEY, release.AES128_IV)](
                                    std::string_view path) { return DecipherTable(resources, *cipher, path); });
    // The UTC offset is read once, here; a later change of the device's time zone does not reach
    // this argument.
    world.Emplace<EncryptedPrefs>(store, release.PREFS_PASSWORD, release.PREFS_SALT, device.UtcOffset());
    world.Emplace<TextManager>([&world](std::string_view path) { return world.resources.ReadText(path); });
    world.Emplace<HttpClient>(HttpOptions{.caFile = release.CA_FILE});
    world.Emplace<ConsentService>();
    world.Emplace<ReviewService>();
}

}  // namespace zorvi
