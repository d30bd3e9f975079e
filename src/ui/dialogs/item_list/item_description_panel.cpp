/*
 * Fills the panel from one item, with colour tags in the text for its bonuses and for a level the
 * hero has not reached. Show does all the work at each call and keeps nothing of the item.
 */
#include "ui/dialogs/item_list/item_description_panel.h"

namespace zorvi {
namespace {

/// From N to SSR, in the hues of the rarity backgrounds.
constexpr uint32_t RARITY_COLORS[] = {0x77707A, 0x3E9A48, 0x3C66D0, 0xA23CC0, 0xDE9A1E};
constexpr char BONUS_COLOR[] = "#8FE08A";
constexpr char WARNING_COLOR[] = "#FF6A55";

std::string Colored(std::string_view text, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, text);
}

/// The bonuses follow the prose, each in brackets. They get a line each.
std::string WithBonusesLit(std::string description) {
    // For a text of nothing but blanks the search gives npos, and npos + 1 wraps to 0, so
    // everything is erased.
    description.erase(description.find_last_not_of(" \n") + 1);
    // "Sharp.\n[A] [B]" is cut after "Sharp."; the rest becomes "\n[A]\n[B]" inside a single
    // colour tag.
    const size_t bonuses = description.find("\n[");
    if (bonuses == std::string::npos) return description;
    const std::string lines = ZorviUtil::Replace(description.substr(bonuses), {{"] [", "]\n["}});
    return description.substr(0, bonuses) + Colored(lines, BONUS_COLOR);
}

}  // namespace

void ItemDescriptionPanel::Describe(Fields& fields) {
    BIND(fields, itemIcon, imageRarity, imageRarityGlow);
    BIND(fields, textItemName, textItemRarity, textItemElementType, textItemPerformance, textItemDescription);
}

void ItemDescriptionPanel::Show(const ItemBase* item) {
    Object().SetActive(item);
    if (!item) return;
    itemIcon->Show(*item);
    // The rarity's numeric value is the index, so each rarity needs its entry in RARITY_COLORS.
    imageRarity->color = imageRarityGlow->color = Color::FromRgb(RARITY_COLORS[static_cast<int>(item->ItemRarity)]);
    textItemRarity->SetText(std::string(EnumName(item->ItemRarity)));
    textItemName->SetText(item->Name());
    textItemElementType->SetText(item->ItemElementTypeText());
    textItemPerformance->Object().SetActive(item->IsEquipment());
    textItemPerformance->SetText(PerformanceText(*item));
    textItemDescription->SetText(WithBonusesLit(item->Description()));
}

std::string ItemDescriptionPanel::PerformanceText(const ItemBase& item) const {
    // A hero of level 10 meets a required level of 10; only a lower level brings the warning
    // colour.
    const bool isOutOfReach = PlayerCharacter().StatusManager->Level < item.RequiredLevel;
    const std::string level = item.RequiredLevelText();
    return item.PerformanceText() + "\n" + (isOutOfReach ? Colored(level, WARNING_COLOR) : level);
}

}  // namespace zorvi
