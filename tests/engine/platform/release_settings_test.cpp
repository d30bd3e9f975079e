/*
 * Loads the shipped release settings with a small overlay on top and checks what an overlay
 * changes, which values are accepted and what a refusal says.
 */
#include "engine/platform/release_settings.h"

#include <gmock/gmock.h>

#include "engine/resources/resources.h"
#include "support/scratch_folder.h"

namespace engine {
namespace {

using namespace testing;

// The scratch folder lasts until the return, so the overlay is still there while Load reads it.
ReleaseSettings LoadWith(const std::string& overlay) {
    const support::ScratchFolder folder;
    return ReleaseSettings::Load(InstallFolder() / "config/release.json", folder.Write("overlay.json", overlay));
}

TEST(ReleaseSettings, AnOverlayChangesOnlyItsOwnKeys) {
    const ReleaseSettings settings = LoadWith(R"({"APP_VERSION": "2.3.4"})");
    EXPECT_EQ(settings.APP_VERSION, "2.3.4");
    // Compared with an empty overlay, so the shipped value does not have to appear here.
    EXPECT_EQ(settings.AES128_KEY, LoadWith("{}").AES128_KEY);
}

TEST(ReleaseSettings, TheServerAndThePrivacyPageHaveFixedPathsOnAnyHost) {
    const ReleaseSettings settings = LoadWith(
        R"({"URL_API": "https://game.example.net:8443/api/ardalun/api.php",
            "URL_PRIVACY_POLICY": "https://maker.example.net/privacy-policy/"})");
    EXPECT_EQ(settings.URL_API, "https://game.example.net:8443/api/ardalun/api.php");
    EXPECT_EQ(settings.URL_PRIVACY_POLICY, "https://maker.example.net/privacy-policy/");
    // Empty is accepted too, although any other address must end in the fixed path.
    EXPECT_EQ(LoadWith(R"({"URL_API": ""})").URL_API, "");
}

TEST(ReleaseSettings, AFaultIsNamedWithoutShowingTheValue) {
    const struct {
        const char *overlay, *named;
    } cases[] = {
        {R"({"AES128_KEY": "secret"})", "AES128_KEY"},
        {R"({"PREFS_SALT": null})", "PREFS_SALT"},
        {R"({"APP_VERSION": "1.0-beta"})", "APP_VERSION"},
        {R"({"APP_VERSION": 100})", "APP_VERSION"},
        {R"({"URL_API": "http://example.com/secret"})", "URL_API"},
        {R"({"URL_API": "https://secret.example.com"})", "URL_API"},
        {R"({"URL_API": "https://example.com/secret/api/ardalun/api.php"})", "URL_API"},
        {R"({"URL_API": "https:///api/ardalun/api.php"})", "URL_API"},
        {R"({"URL_PRIVACY_POLICY": "https://example.com/secret"})", "URL_PRIVACY_POLICY"},
        {R"({"CA_FILE": "/no/such/file"})", "CA_FILE"},
        {R"({"URL_APY": ""})", "URL_APY"},
        {R"({"AES128_KEY": "secret)", "overlay.json"},
    };
    // Several of the bad values carry the word secret, which must not turn up in the message. The
    // message has to name the key, or the file when the JSON itself breaks off.
    for (const auto& fault : cases)
        EXPECT_THAT([&] { LoadWith(fault.overlay); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(fault.named), Not(HasSubstr("secret")))));
}

}  // namespace
}  // namespace engine
