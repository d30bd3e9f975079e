/*
 * Adds the game to a world that already has the engine. InstallGame puts the foundation in first,
 * because ConnectWidgets fetches services from the world to give the widgets their fonts, sounds
 * and texts. Components are registered before MasterReading is made.
 */
#include "app/game.h"

#include "app/components.h"
#include "engine/audio/audio.h"
#include "engine/widgets/widgets.h"
#include "foundation/text/text_manager.h"
#include "model/root/master_reading.h"
#include "ui/dialogs/message_box_canvases.h"

namespace zorvi {
namespace {

FontFace FaceOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Korean: return FontFace::Korean;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return FontFace::SimplifiedChinese;
        case SystemLanguage::ChineseTraditional: return FontFace::TraditionalChinese;
        // Other languages, English among them, use the Japanese face, though WritingOf counts them
        // as English.
        default: return FontFace::Japanese;
    }
}

Writing WritingOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Japanese: return Writing::Japanese;
        case SystemLanguage::Korean: return Writing::Korean;
        // The Chinese variants share one way of writing and differ only in their face.
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional: return Writing::Chinese;
        default: return Writing::English;
    }
}

void ConnectWidgets(World& world) {
    Widgets& widgets = world.Get<Widgets>();
    const SystemLanguage language = world.Get<Device>().Language();
    widgets.fonts.SetFace(FaceOf(language));
    widgets.writing = WritingOf(language);
    // While the first scene is built, which is shown in their letters.
    widgets.fonts.OpenAhead();
    // Looks Audio up at each call and holds the world by reference. "Click" plays
    // "Audio/Sounds/Click".
    widgets.playSound = [&world](const std::string& sound) { world.Get<Audio>().PlayOneShot("Audio/Sounds/" + sound); };
    // When the language file is what broke the start-up, the screen behind the error box goes without captions.
    widgets.translate = [&texts = world.Get<TextManager>()](const std::string& key) {
        return texts.IsInitialized ? texts.Get(key) : std::string();
    };
}

}  // namespace

void InstallGame(World& world, Device& device, KeyValueStore& store, const ReleaseSettings& release) {
    InstallFoundation(world, device, store, release);
    world.Provide<KeyValueStore>(store);
    ConnectWidgets(world);
    // Filed under MessageBoxView, so users ask for that type and not for the canvases.
    world.Emplace<MessageBoxView, MessageBoxCanvases>(world);
    RegisterGameComponents(world.components);
    // While the first scene is built.
    world.Emplace<MasterReading>(world);
}

}  // namespace zorvi
