/*
 * Turns a plain item into a rare one and rewrites its description to match. The ids are resolved
 * through the context, each content is merged into the item's own lists, and the bonus text is
 * then rebuilt from those lists.
 */
#include "foundation/co.h"
#include "foundation/zorvi_util.h"
#include "model/items/item_base.h"
#include "model/lookup.h"

namespace zorvi {
namespace {

/// Bonuses stand on lines that begin with "[".
std::string WithoutBonusLines(std::string_view description) {
    std::string text = ZorviUtil::ConvertBreakMarkToBR(description);
    // Cuts from the line break up to the next one, or to the end of the text. "Sharp\n[A]\nOld"
    // becomes "Sharp\nOld".
    for (size_t start; (start = text.find("\n[")) != std::string::npos;)
        text.erase(start, text.find('\n', start + 1) - start);
    return text;
}

}  // namespace

// Merging adds to what is there, so a second call on the same item would keep the earlier bonuses
// and add the new ones.
void ItemBase::InjectRareContent(std::string rareContentIDCsv) {
    RareContentIDCsv = std::move(rareContentIDCsv);
    ItemRarity = ItemRarity::N;
    if (RareContentIDCsv != CO::NOT_SET_ID) {
        const auto ids = ZorviUtil::Split(RareContentIDCsv, ",");
        // Rarity depends on the number of ids alone; a repeated id counts, and is merged, again.
        ItemRarity = RareContentManager::GetItemRarityFromRareContentCount(static_cast<int>(ids.size()));
        for (const std::string_view id : ids)
            Merge(Known(context->rareContents.GetRareContent(id), "rare content id", id));
    }
    RefreshDescription();
}

void ItemBase::Merge(const RareContent& content) {
    BuffInfo.Merge(content.BuffInfo);
    if (content.AutoSkillInfo) AutoSkillInfoList.push_back(*content.AutoSkillInfo);
    if (content.BadStatusEffectInfo) BadStatusEffectInfoList.push_back(*content.BadStatusEffectInfo);
    if (content.EquipOptionInfo) EquipOptionManager.Items.push_back(*content.EquipOptionInfo);
}

// Has to run after the merges, since it reads the merged lists.
void ItemBase::RefreshDescription() {
    const auto in = [this](Language language) {
        return WithoutBonusLines(MultiLanguageDescription.GetString(language)) + "\n" + BonusText(language);
    };
    MultiLanguageDescription = {in(Language::English), in(Language::Japanese), in(Language::ChineseSimplfied),
                                in(Language::ChineseTranditional), in(Language::Korean)};
}

std::string ItemBase::BonusText(Language language) const {
    std::string text = BuffInfo.Description();
    for (const BadStatusEffectInfo& effect : BadStatusEffectInfoList) text += effect.Description(ItemType, Texts());
    for (const AutoSkillInfo& autoSkill : AutoSkillInfoList) {
        const SkillInfo& skill = context->rareContents.SkillOf(autoSkill);
        text += fmt::format("[{}:Lv{}] ", skill.MultiLanguageName.GetString(language), autoSkill.Level);
    }
    for (const EquipOptionInfo& option : EquipOptionManager.Items) text += option.Caption(language) + " ";
    return text;
}

}  // namespace zorvi
