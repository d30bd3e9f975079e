#pragma once

namespace zorvi {

enum class ItemType { General, Weapon, Protector };
enum class ItemProtectorType { Helmet, Armor, Boots, Shield, Pants };

/// Of a weapon or protector: the number of its rare contents.
enum class ItemRarity { N, HN, R, SR, SSR };

}  // namespace zorvi
