/*
 * Defines the element and weapon kinds as scoped enums counting from zero.
 */
#pragma once

namespace zorvi {

enum class ElementType { None, Fire, Earth, Water };

enum class ItemWeaponType { Unarmed, Dagger, Sword, TowHandSword, Axe, Bow, Staff };

}  // namespace zorvi
