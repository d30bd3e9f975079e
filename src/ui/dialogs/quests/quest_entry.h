#pragma once

#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/slider.h"
#include "model/quests/quest_info.h"

namespace zorvi {

/// One quest in the list: its goal, its progress and the button that claims its reward.
class QuestEntry : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const QuestInfo& quest, std::function<void()> claim);

private:
    void ShowReward(const QuestInfo& quest);

    Color finishedColor;
    Ref<Image> imageGoal;
    Ref<Text> textContent, textMeterContent, textCost;
    Ref<Slider> sliderProgress;
    Ref<Button> buttonGetReward;
    Ref<GameObject> textTitle, cost, imageTreasureBox, imageCover, imageClaimable, completed;
};

}  // namespace zorvi
