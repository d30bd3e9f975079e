/*
 * Copies the current character and wallet into the bar each time it is asked; nothing here watches
 * for changes, so code that alters them has to request a refresh. The amounts count up or down
 * from the number on the label, while the gauges jump to their values.
 */
#include "ui/common/player_info_area_manager.h"

#include <charconv>

#include "foundation/util/formatting.h"
#include "ui/common/safe_area.h"
#include "ui/effects/zorvi_effect.h"

namespace zorvi {
namespace {

// Reads "1,234" as 1234. Text without a leading number, such as an empty label, gives 0.
int ShownNumber(Text& label) {
    std::string digits = label.GetText();
    std::erase(digits, ',');
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

/// `count` is the label's running animation, which would otherwise write over the new amount.
void ShowAmount(Text& label, Tween& count, int amount, bool isAnimated) {
    count.Kill();
    // Unanimated, start and end are both `amount`, so the label shows it with no counting.
    count = ZorviEffect::CoutUpDownAnimationText(label, isAnimated ? ShownNumber(label) : amount, amount);
}

template <class Number>
void ShowGauge(Slider& gauge, Number value, Number maximum) {
    // The range comes first, so that the value is set on the new scale.
    gauge.SetRange(0, static_cast<float>(maximum));
    gauge.SetValue(static_cast<float>(value));
}

}  // namespace

void PlayerInfoAreaManager::RefreshIn(World& world, bool isAnimated) {
    // A scene without the bar is passed over, so callers need not check. An object of that name
    // must carry the component, though.
    if (const GameObject* bar = world.Find("PlayerInfoArea"))
        bar->Require<PlayerInfoAreaManager>().RefreshPlayerInfoArea(nullptr, isAnimated);
}

void PlayerInfoAreaManager::Describe(Fields& fields) {
    BIND(fields, canvasDialog, characterFrameManager, textName, textGem, textGold, textHP, textSP, textEXP);
    BIND(fields, sliderHP, sliderSP, sliderEXP);
}

void PlayerInfoAreaManager::OnCreate() {
    // Kept before LiftOver can change it, as that is the order it restores.
    ownOrder = canvasDialog->sortingOrder;
}

void PlayerInfoAreaManager::LiftOver(const Canvas* dialog) {
    // Over a dialog of order 10 the bar gets 11.
    canvasDialog->sortingOrder = dialog ? dialog->sortingOrder + 1 : ownOrder;
}

void PlayerInfoAreaManager::OnStart() {
    LowerBelowNotch(*canvasDialog, "InfoArea");
}

void PlayerInfoAreaManager::RefreshPlayerInfoArea(const PlayerStatusManager* status, bool isAnimated) {
    characterFrameManager->RefreshCharacterFrame(PlayerCharacter());
    textName->SetText(PlayerCharacter().CharacterName);
    ShowAmount(*textGem, gemCount, PlayerInfo().Gem, isAnimated);
    ShowAmount(*textGold, goldCount, PlayerInfo().Gold, isAnimated);

    // Only the gauges and their texts follow a `status` passed in; portrait, name and wallet above
    // belong to the current character regardless.
    if (!status) status = PlayerCharacter().StatusManager.get();
    textHP->SetText(status->HPString());
    textSP->SetText(status->SPString());
    textEXP->SetText(status->EXPString());
    ShowGauge(*sliderHP, status->HP(), status->MaxHPwithAddition());
    ShowGauge(*sliderSP, status->SP(), status->MaxSPwithAddition());
    ShowGauge(*sliderEXP, status->GetSliderValueEXP(), status->GetSliderMaxValueEXP());
}

}  // namespace zorvi
