#pragma once

#include <string>

#include "foundation/shared_enums.h"
#include "foundation/text/text_manager.h"

namespace zorvi::ZorviUtil {

const std::string& GetElementTypeText(const TextManager& texts, ElementType element);
/// The resource path of the element's icon.
const char* GetElementTypeIcon(ElementType element);
/// Throws for Unarmed, which is no weapon.
const std::string& GetItemWeaponTypeText(const TextManager& texts, ItemWeaponType type);

}  // namespace zorvi::ZorviUtil
