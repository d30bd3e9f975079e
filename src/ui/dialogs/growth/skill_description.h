#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/common/screen_behaviour.h"

namespace zorvi {

/// The panel that tells what the selected skill does and what it requires.
class SkillDescription : public ScreenBehaviour {
public:
    void Describe(Fields& fields) override;
    void Show(const SkillInfo& skill);

private:
    std::string Requirement(const SkillInfo& skill) const;

    Ref<Image> imageSkillIcon;
    Ref<Text> textSkillName, textSkillDescription, textSkillCondition, textSkillType, textSkillCostSP;
};

}  // namespace zorvi
