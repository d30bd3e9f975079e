/*
 * Maps element and weapon types to their display texts and, for elements, to icon paths. The
 * element functions share one lookup that pairs name and icon, while the texts themselves come
 * from the TextManager passed in, which must have loaded a language.
 */
#include "foundation/util/display_names.h"

#include <stdexcept>

#include "foundation/constants/paths.h"

namespace zorvi::ZorviUtil {
namespace {

struct ElementLook {
    KEY name;
    const char* icon;
};

// There is no default case, so compilers that check switches can warn when an element is added
// without a look. The throw after the switch catches values outside the listed ones.
ElementLook LookOf(ElementType element) {
    switch (element) {
        case ElementType::None: return {KEY::CAPTION_ELEMENT_NAME_NONE, CO::FILE_PATH_ELEMENT_ICON_NONE};
        case ElementType::Fire: return {KEY::CAPTION_ELEMENT_NAME_FIRE, CO::FILE_PATH_ELEMENT_ICON_FIRE};
        case ElementType::Earth: return {KEY::CAPTION_ELEMENT_NAME_EARTH, CO::FILE_PATH_ELEMENT_ICON_EARTH};
        case ElementType::Water: return {KEY::CAPTION_ELEMENT_NAME_WATER, CO::FILE_PATH_ELEMENT_ICON_WATER};
    }
    throw std::invalid_argument("Invalid Element Type");
}

}  // namespace

// The reference points into the dictionary of `texts` and lasts until its next Init.
const std::string& GetElementTypeText(const TextManager& texts, ElementType element) {
    return texts.Get(LookOf(element).name);
}

const char* GetElementTypeIcon(ElementType element) {
    return LookOf(element).icon;
}

// As with elements, the result belongs to `texts`. A new weapon type needs a case here, or it
// falls into the default and throws.
const std::string& GetItemWeaponTypeText(const TextManager& texts, ItemWeaponType type) {
    switch (type) {
        case ItemWeaponType::Dagger: return texts.Get(KEY::CAPTION_WEAPON_TYPE_DAGGER);
        case ItemWeaponType::Sword: return texts.Get(KEY::CAPTION_WEAPON_TYPE_SWORD);
        case ItemWeaponType::TowHandSword: return texts.Get(KEY::CAPTION_WEAPON_TYPE_TOWHAND_SWORD);
        case ItemWeaponType::Axe: return texts.Get(KEY::CAPTION_WEAPON_TYPE_AXE);
        case ItemWeaponType::Bow: return texts.Get(KEY::CAPTION_WEAPON_TYPE_BOW);
        case ItemWeaponType::Staff: return texts.Get(KEY::CAPTION_WEAPON_TYPE_STAFF);
        default: throw std::invalid_argument("Invalid Weapon Type");
    }
}

}  // namespace zorvi::ZorviUtil
