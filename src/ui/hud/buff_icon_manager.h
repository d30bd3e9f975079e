#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/prelude.h"

namespace zorvi {

/// The icon of one timed buff. It counts down once a game second, and removes itself a second after reaching 0.
class BuffIconManager : public Component {
public:
    void Describe(Fields& fields) override;
    void InitSkillInfo(std::string id, std::string_view iconPath, float totalSec, float remainingSec);

    /// The skill or item that it stands for.
    std::string skillID;

private:
    Task CountDown();
    void Refresh();

    Ref<Image> imageIcon, imageDelay;
    Ref<Text> textRemainingTime;
    float skillTotalSec = 0;
    float skillRemainingSec = 0;
};

}  // namespace zorvi
