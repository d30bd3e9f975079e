#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "model/items/rare_content.h"

namespace zorvi {

/// What the floor driver and the floor's objects ask of the user interface. The dungeon scene holds one.
class LevelView : public Component {
public:
    using Action = std::function<void()>;

    /// Covers the screen with the floor's title, and ends once that is fully shown.
    virtual Task ShowDungeonTitle(std::string name, std::string floorNo) = 0;
    /// Fades the title out.
    virtual void CloseDungeonTitle() = 0;
    /// Calls one of the two, and shows the notice when offline.
    virtual void CheckNetwork(Action connected, Action notConnected) = 0;

    virtual void SetDungeonCaption(const std::string& caption) = 0;
    virtual void ShowMiniMap(bool isShown) = 0;
    virtual void ShowBloodFrame(bool isShown) = 0;
    /// For the current hero, animated.
    virtual void RefreshPlayerInfoArea() = 0;

    /// A popup of the usual three seconds, at the top or in the centre.
    virtual void PopupTop(const std::string& message) = 0;
    virtual void PopupCenter(const std::string& message) = 0;

    virtual void ExecuteAutoSkill(const AutoSkillInfo& autoSkill) = 0;
    virtual void RemoveAllBuffIconFromBuffIconArea() = 0;

    /// The dialog charges the revival before it calls `reborn`.
    virtual void ShowGameOver(Action backToTop, Action reborn) = 0;
    /// The name is empty after the last dungeon.
    virtual void ShowGameClear(Action backToTop, const std::string& nextDungeonName) = 0;
    virtual void LoadHomeScene() = 0;
};

}  // namespace zorvi
