#pragma once

#include "tools/capture/capture_tool.h"

namespace zorvi {

/// Shows one model of a list at a time (1: the next, 2: the previous) and saves pictures of them (space), each named by
/// the id that ends the model's name.
class IconMake : public CaptureTool {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    /// Saves every model, and leaves the last one current.
    void CaptureAll() { StartCapture(SaveAll()); }
    void CaptureCurrent() { StartCapture(Save(CurrentId())); }

protected:
    IconMake(const char* saveKey, size_t idLength) : saveKey(saveKey), idLength(idLength) {}

    /// What the space key does.
    virtual void Capture() = 0;
    /// Called whenever a model becomes current.
    virtual void Frame(std::string_view /*id*/) {}

private:
    void Show(int index);
    Task SaveAll();
    std::string CurrentId() const;

    const char* saveKey;
    size_t idLength;
    ObjectList ConfirmTargetObjectRoot;
    ObjectList confirmTargetObjectList;
    int confirmTargetObjectIndex = 0;
    bool IsLoadLastIndex = false;
};

/// Space saves the enemy as it stands; 3 all but stops it, to choose a pose.
class EnemyIconMake : public IconMake {
public:
    static constexpr char SAVE_KEY_INDEX[] = "ENEMY_ICON_MAKE_LAST_INDEX";
    static constexpr size_t ID_LENGTH = 6;

    EnemyIconMake() : IconMake(SAVE_KEY_INDEX, ID_LENGTH) {}

    void OnUpdate() override;

private:
    void Capture() override { CaptureCurrent(); }
};

/// Aims the main camera by the kind of equipment. Space saves all of it.
class EquipIconMake : public IconMake {
public:
    static constexpr char SAVE_KEY[] = "ICON_MAKE_LAST_INDEX";
    static constexpr size_t ID_LENGTH = 7;

    EquipIconMake() : IconMake(SAVE_KEY, ID_LENGTH) {}

private:
    void Capture() override { CaptureAll(); }
    void Frame(std::string_view id) override;
};

}  // namespace zorvi
