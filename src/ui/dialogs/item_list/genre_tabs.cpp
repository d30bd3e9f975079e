/*
 * Keeps one button for each item genre, found by name and stored in enum order. Clicks are only
 * reported through onChoose; the colours change when the owner calls Highlight.
 */
#include "ui/dialogs/item_list/genre_tabs.h"

#include "engine/scene/fields.h"
#include "ui/common/choice_colors.h"

namespace zorvi {
namespace {

/// Lighter than other tabs, for a greyed icon to stand out against.
constexpr Color RESTING_TAB = Color::FromRgb(0x9A8870);

}  // namespace

void GenreTabs::Describe(Fields& fields) {
    // Tab() uses the genre's numeric value as the index, so the buttons must be added in enum
    // order: Weapon has the value 1 and has to be the second one here.
    for (const ItemGenreType genre : EnumValues<ItemGenreType>())
        tabs.emplace_back(fields.Resolve<Button>(fmt::format("ButtonItemGenre{}", EnumName(genre))));
}

void GenreTabs::OnCreate() {
    for (const ItemGenreType genre : EnumValues<ItemGenreType>())
        Tab(genre).onClick.Add([this, genre] { onChoose(genre); });
}

void GenreTabs::Offer(ItemDialogMode mode, ItemGenreType opened) {
    for (const ItemGenreType genre : EnumValues<ItemGenreType>())
        Tab(genre).Object().SetActive(OffersGenre(mode, opened, genre));
}

void GenreTabs::Highlight(ItemGenreType shown) {
    for (const ItemGenreType genre : EnumValues<ItemGenreType>()) {
        Tab(genre).Face().color = genre == shown ? ChoiceColor(true) : RESTING_TAB;
        Tab(genre).Object().FindChild("Image")->Require<Image>().color = LitColor(genre == shown);
    }
}

}  // namespace zorvi
