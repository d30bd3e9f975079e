#pragma once

#include "tools/common/tool_behaviour.h"

namespace zorvi {

/// Shows one model of a list at a time (1: the next, 2: the previous) and saves pictures of them (space), each a
/// transparent PNG named by the id that ends the model's name.
class IconMake : public ToolBehaviour {
public:
    std::string outputFolder;
    /// The side of a picture in pixels; 0 takes the screen as it is.
    int pictureSize = 0;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    /// Saves every model, and leaves the last one current.
    Task CaptureAll();

protected:
    IconMake(const char* saveKey, size_t idLength) : saveKey(saveKey), idLength(idLength) {}

    /// What the space key does.
    virtual Task Capture() = 0;
    /// Called whenever a model becomes current.
    virtual void Frame(std::string_view /*id*/) {}

    Task CaptureCurrent();

private:
    void Show(int index);
    Task Save();
    std::string CurrentId() const;

    const char* saveKey;
    size_t idLength;
    ObjectList ConfirmTargetObjectRoot;
    ObjectList confirmTargetObjectList;
    int confirmTargetObjectIndex = 0;
    bool IsLoadLastIndex = false;
    /// All that is on the screen besides the model.
    Ref<GameObject> PicGuide;
    TaskHandle capture;
};

/// Space saves the enemy as it stands; 3 all but stops it, to choose a pose.
class EnemyIconMake : public IconMake {
public:
    static constexpr char SAVE_KEY_INDEX[] = "ENEMY_ICON_MAKE_LAST_INDEX";

    EnemyIconMake() : IconMake(SAVE_KEY_INDEX, 6) {}

    void OnUpdate() override;

private:
    Task Capture() override { return CaptureCurrent(); }
};

/// Aims the main camera by the kind of equipment. Space saves all of it.
class EquipIconMake : public IconMake {
public:
    static constexpr char SAVE_KEY[] = "ICON_MAKE_LAST_INDEX";

    EquipIconMake() : IconMake(SAVE_KEY, 7) {}

private:
    Task Capture() override { return CaptureAll(); }
    void Frame(std::string_view id) override;
};

}  // namespace zorvi
