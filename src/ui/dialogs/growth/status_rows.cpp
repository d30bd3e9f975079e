/*
 * Draws the status dialog's rows from a preview that already contains the pending raises. A base
 * row works back to the committed value by subtracting incPoint, while a derived row compares the
 * preview with the committed manager.
 */
#include "ui/dialogs/growth/status_rows.h"

#include "engine/scene/fields.h"
#include "foundation/co.h"
#include "foundation/util/formatting.h"
#include "ui/dialogs/growth/step_button.h"

namespace zorvi {
namespace {

// The cast keeps the fraction: with a cap of 200, a value of 50 fills 0.25, where whole-number
// division would give 0.
float ShareOfCap(int value) {
    return static_cast<float>(value) / CO::MAX_STATUS_POINT;
}

}  // namespace

void BaseStatusRow::Describe(Fields& fields) {
    FIELDS(fields, type, addition);
    BIND(fields, buttonInc, buttonDec, imageCommitted, imagePending);
    BIND(fields, textStatusPoint, textStatusPointAddition, textStatusPointInc, textStatusPointNeed);
}

void BaseStatusRow::OnChange(const std::function<void(int)>& change) {
    OnStep(*buttonInc, [change] { change(+1); });
    OnStep(*buttonDec, [change] { change(-1); });
}

void BaseStatusRow::Show(const PlayerStatusManager& preview) {
    const int value = preview.BaseValue(type);
    const int cost = preview.NeedStatusPointForNextValue(value);
    textStatusPoint->SetText(std::to_string(value));
    textStatusPointAddition->SetText(ZorviUtil::ConvertStatusAdditionValueString(preview.Addition(addition)));
    textStatusPointInc->SetText(incPoint > 0 ? ZorviUtil::ConvertStatusAdditionValueString(incPoint) : "");
    textStatusPointNeed->SetText(std::to_string(cost));
    // With a preview value of 12 and incPoint 2, this bar ends at 10 and the pending one at 12.
    imageCommitted->fillAmount = ShareOfCap(value - incPoint);
    imagePending->fillAmount = ShareOfCap(value);
    // The cost is that of the next step from the previewed value, so it is judged anew after each
    // raise.
    buttonInc->interactable = value < CO::MAX_STATUS_POINT && preview.RemainingStatusPoint >= cost;
    buttonDec->interactable = incPoint > 0;
}

void DerivedStatusRow::Describe(Fields& fields) {
    FIELDS(fields, type, color, raisedColor);
    BIND(fields, textStatusPoint, imageRaised);
}

void DerivedStatusRow::Show(const StatusManager& preview, const StatusManager& committed) {
    // Compares the texts as displayed, so a change too small to appear in them does not light the
    // row.
    const bool isRaised = preview.WithAdditionString(type) != committed.WithAdditionString(type);
    textStatusPoint->SetText(preview.WithAdditionString(type));
    textStatusPoint->color = isRaised ? raisedColor : color;
    imageRaised->SetActive(isRaised);
}

}  // namespace zorvi
