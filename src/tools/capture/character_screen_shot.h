#pragma once

#include <optional>

#include "engine/render/model_renderer.h"
#include "model/characters/player_profile.h"
#include "runtime/character/looks/part_lists.h"
#include "tools/capture/capture_tool.h"

namespace zorvi {

/// Styles the hero's model below it (1 and 2: the hair, 3: the head on or off) and saves the screen (0) as a PNG named
/// by the time.
class CharacterScreenShot : public CaptureTool {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Dress();
    void ChangeHairStyle(int step);
    void ToggleHead() const;

    Ref<ModelRenderer> model;
    Ref<GameObject> characterModelMalePartsRoot, characterModelFemalePartsRoot;
    Ref<GameObject> characterHeadRootMale, characterEyebrowRootMale, characterHeadRootFemale,
        characterEyebrowRootFemale;
    GenderType genderType = GenderType::Male;
    Color colorHair{0.8f, 0.8f, 0.8f, 1};
    Color colorSkin{0.68235296f, 0.5372549f, 0.45098042f, 1};
    Color colorScar{0.8980393f, 0.06666667f, 0, 1};
    int hairStyleIndex = 0;
    std::optional<CharacterObjectGroups> male, female;
    std::optional<CharacterObjectListsAllGender> allGender;
};

}  // namespace zorvi
