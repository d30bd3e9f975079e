/*
 * InitSkillInfo fills in the icon and starts a coroutine that redraws it each second and destroys
 * the object at the end.
 */
#include "ui/hud/buff_icon_manager.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "model/rounding.h"

namespace zorvi {

void BuffIconManager::Describe(Fields& fields) {
    BIND(fields, imageIcon, imageDelay, textRemainingTime);
}

void BuffIconManager::InitSkillInfo(std::string id, std::string_view iconPath, float totalSec, float remainingSec) {
    skillID = std::move(id);
    imageIcon->SetSprite(iconPath);
    imageDelay->SetSprite(iconPath);
    skillTotalSec = totalSec;
    skillRemainingSec = remainingSec;
    StartTask(CountDown());
}

Task BuffIconManager::CountDown() {
    const Time& time = GetWorld().time;
    // The time left is taken from a fixed end, so waits that run a little long do not add up.
    const double end = time.now + skillRemainingSec;
    // Refresh runs before the first test, so even a buff with no time left is drawn once.
    for (Refresh(); skillRemainingSec > 0; Refresh()) {
        co_await Seconds(1);
        skillRemainingSec = std::max(static_cast<float>(end - time.now), 0.0f);
    }
    co_await Seconds(1);
    Object().Destroy();
}

void BuffIconManager::Refresh() {
    // The overlay fills as time runs out: 12 of 30 seconds left gives 0.6. A total of 0 shows it
    // full and avoids the division.
    imageDelay->fillAmount = skillTotalSec > 0 ? Clamp01(1 - skillRemainingSec / skillTotalSec) : 1;
    textRemainingTime->SetText(std::to_string(RoundToInt(skillRemainingSec)));
}

}  // namespace zorvi
