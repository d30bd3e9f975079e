/*
 * Starts the services and the game root for a test without showing anything. The constructor
 * installs the foundation on the fake device and the store, registers components, lets the
 * caller's prepare step run, and then loads a small scene. Message boxes go to a view that only
 * records them, and Hero makes a character on first use.
 */
#include "support/started_game.h"

#include "foundation/components.h"
#include "model/components.h"

namespace support {

using namespace zorvi;

GameObject& FakeMessageBoxView::Open(MessageBoxContent content) {
    return *boxes.emplace_back(world.Create("MessageBox"), std::move(content)).first;
}

std::vector<MessageBoxContent> FakeMessageBoxView::OpenBoxes() const {
    std::vector<MessageBoxContent> open;
    // A closed box stays in the list, so one whose object is gone or doomed is passed over here.
    for (const auto& [canvas, content] : boxes)
        if (canvas && !canvas->IsDoomed()) open.push_back(content);
    return open;
}

StartedGame::StartedGame(const GameOptions& options)
    : store(options.store ? *options.store : Emplace<KeyValueStore>()) {
    InstallFoundation(*this, device, store, options.release ? *options.release : LoadReleaseSettings());
    if (options.registerComponents) {
        options.registerComponents(components);
    } else {
        RegisterFoundationComponents(components);
        RegisterModelComponents(components);
    }
    if (options.prepare) options.prepare(*this);

    // As in the title scene, they all come to life together.
    resources.AddText("Scenes/Services.xml", R"(<Scene>
        <ZorviGameManager name="ZorviGameManager"/>
        <Object template="Prefabs/Services/Foundation"/>
    </Scene>)");
    scenes.Load("Services");
    scenes.Advance();
}

PlayerCharacter& StartedGame::Hero() {
    PlayerCharacterManager& slots = Game().PlayerCharacterManager();
    // Once a slot is selected, later calls return the same character.
    if (!slots.IsSelected()) {
        slots.SelectPlayerCharacter(0);
        slots.CurrentPlayerCharacter().GenerateCharacter("Wren");
    }
    return slots.CurrentPlayerCharacter();
}

}  // namespace support
