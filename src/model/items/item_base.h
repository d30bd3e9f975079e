#pragma once

#include "model/items/rare_content_manager.h"

namespace zorvi {

/// What items look things up in. It has to outlive them.
struct ItemContext {
    const ModelContext& model;
    const RareContentManager& rareContents;
};

class ItemBase;
using ItemPtr = std::shared_ptr<ItemBase>;

/// A record of the item master, or an owned copy of one.
class ItemBase : public std::enable_shared_from_this<ItemBase> {
public:
    virtual ~ItemBase() = default;

    /// One piece of this item: Count 1, SubID 0, not selected.
    ItemPtr Clone() const;

    /// This item as an ItemGeneral, ItemWeapon or ItemProtector; null when it is of another kind.
    template <class Kind>
    std::shared_ptr<Kind> As() {
        return std::dynamic_pointer_cast<Kind>(shared_from_this());
    }
    template <class Kind>
    std::shared_ptr<const Kind> As() const {
        return std::dynamic_pointer_cast<const Kind>(shared_from_this());
    }

    // Texts, in the interface language.

    /// With the refine level: "Iron Sword + 3".
    std::string Name() const;
    std::string NameWithRarity() const;
    std::string Description() const;
    virtual std::string ItemElementTypeText() const { return {}; }
    virtual std::string PerformanceText() const { return {}; }
    std::string RequiredLevelText() const;
    std::string RefineryValueText() const;

    bool IsEquipment() const { return ItemType != zorvi::ItemType::General; }
    /// The item in an empty equipment slot.
    bool IsPlaceholder() const;
    bool IsCrystal() const;
    bool IsUseFeedback() const;
    bool HasAutoSkill() const { return !AutoSkillInfoList.empty(); }
    bool HasBadStatusEffect() const { return !BadStatusEffectInfoList.empty(); }
    bool IsUseable() const { return !IsEquipment() && (BuffInfo.IsRegistBuff() || HasBadStatusEffect()); }
    bool CanRegistShortcut() const { return IsEquipment() || IsUseable(); }
    bool IsSameItem(const ItemBase& other) const { return ID == other.ID && SubID == other.SubID; }

    // Prices in gold, and the blacksmith's work.

    int SellPrice() const;
    int ElementChangePrice() const;
    int UndoRefiningFailPrice() const;
    int ElementChangeCrystalCount() const;
    /// Percent, for the step from the current refine level.
    int GetRefiningSuccessRate() const;
    /// Raises the refine level on success. The caller checks the cap, and takes the item off meanwhile.
    bool TryRefining();

    /// Merges the contents with these comma-separated ids ("-1" for none) into a fresh copy of a master record.
    void InjectRareContent(std::string rareContentIDCsv);
    /// Puts the list of the item's bonuses under its description.
    void RefreshDescription();

    // Resource paths.

    std::string GetImageDirName() const;
    std::string GetImagePath() const;
    std::string GetBuffIconImagePath() const;
    std::string GetBackGroundImagePath() const;
    std::string GetLockButtonImagePath() const;
    /// The template of the item as it lies on the floor.
    std::string GetIconTemplatePath() const;
    Color GetParticleEffectColor() const;

    zorvi::ItemType ItemType;
    std::string ID;
    int SubID = 0;  ///< Tells the owned copies of one ID apart.
    MultiLanguageString MultiLanguageName, MultiLanguageDescription;
    zorvi::ItemRarity ItemRarity = zorvi::ItemRarity::N;
    int Price = 0;
    int SortOrder = 0;
    std::string IconTemplateName, UseFeedbackName;
    zorvi::BuffInfo BuffInfo;
    std::vector<AutoSkillInfo> AutoSkillInfoList;
    std::vector<BadStatusEffectInfo> BadStatusEffectInfoList;
    zorvi::EquipOptionManager EquipOptionManager;
    std::string RareContentIDCsv = "-1";
    int Count = 1;
    int RefineryValue = 0;
    int RequiredLevel = 0;
    bool IsSelect = false;  ///< The item list's selection mark; never stored.
    bool IsLock = false;
    bool IsConfirmed = true;  ///< False until the player has seen it.

protected:
    /// The placeholder of an empty equipment slot.
    ItemBase(const ItemContext& context, zorvi::ItemType itemType);
    /// A master record.
    ItemBase(const ItemContext& context, zorvi::ItemType itemType, const TableRow& row);
    ItemBase(const ItemBase&) = default;

    const TextManager& Texts() const { return context->model.texts; }

private:
    virtual ItemPtr Copy() const = 0;
    void Merge(const RareContent& content);
    std::string BonusText(Language language) const;

    const ItemContext* context;
};

}  // namespace zorvi
