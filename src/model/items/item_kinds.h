#pragma once

#include "model/items/item_base.h"

namespace zorvi {

/// A consumable, a material, or gems or gold. Owned pieces stack.
class ItemGeneral final : public ItemBase {
public:
    ItemGeneral(const ItemContext& context, const TableRow& row) : ItemBase(context, zorvi::ItemType::General, row) {}

private:
    ItemPtr Copy() const override { return std::make_shared<ItemGeneral>(*this); }
};

class ItemWeapon final : public ItemBase {
public:
    /// Bare hands.
    explicit ItemWeapon(const ItemContext& context) : ItemBase(context, zorvi::ItemType::Weapon) {}
    ItemWeapon(const ItemContext& context, const TableRow& row);

    /// With the bonus of its refine level.
    int ATK() const;
    bool Is2HandWeapon() const;

    std::string ItemElementTypeText() const override;
    std::string PerformanceText() const override;

    std::string GetModelTemplateName() const;
    /// Weapons whose ids begin with the same two digits share one attack logic for each combo count.
    std::string GetWeaponLogicTemplateName(int comboCount) const;
    std::string GetWeaponLogicTemplatePath(int comboCount) const;

    zorvi::ItemWeaponType ItemWeaponType = zorvi::ItemWeaponType::Unarmed;
    zorvi::ElementType ElementType = zorvi::ElementType::None;
    int BaseATK = 0;

private:
    ItemPtr Copy() const override { return std::make_shared<ItemWeapon>(*this); }
};

class ItemProtector final : public ItemBase {
public:
    /// Nothing worn in that slot.
    ItemProtector(const ItemContext& context, zorvi::ItemProtectorType type)
        : ItemBase(context, zorvi::ItemType::Protector), ItemProtectorType(type) {}
    ItemProtector(const ItemContext& context, const TableRow& row);

    /// With the bonus of its refine level.
    int DEF() const;
    float GetResistancePercentOfBadStatus(BadStatusType type) const;

    std::string PerformanceText() const override;
    std::string GetModelTemplateName() const;

    zorvi::ItemProtectorType ItemProtectorType;
    zorvi::ElementType ElementType = zorvi::ElementType::None;
    int BaseDEF = 0;

private:
    ItemPtr Copy() const override { return std::make_shared<ItemProtector>(*this); }
};

}  // namespace zorvi
