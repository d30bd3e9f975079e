/*
 * Reads a bad status from a table row and puts it into words for an item's description. The
 * percent and duration are kept as read, and the texts come from the TextManager that the caller
 * passes.
 */
#include "model/status/bad_status_effect_info.h"

#include "foundation/co.h"
#include "foundation/zorvi_util.h"

namespace zorvi {

BadStatusEffectInfo BadStatusEffectInfo::Parse(const TableRow& record, int firstCell) {
    // The type needs its namespace here because the member of the same name hides it.
    return {.BadStatusType = record.Enum<zorvi::BadStatusType>(firstCell + CO::CSV_INDEX_BAD_STATUS_INFO_TYPE),
            .BaseActivatePercent = record.Float(firstCell + CO::CSV_INDEX_BAD_STATUS_INFO_ACTIVATE_PERCENT),
            .BaseDuration = record.Float(firstCell + CO::CSV_INDEX_BAD_STATUS_INFO_DURATION)};
}

std::string BadStatusEffectInfo::GetBadStatusName(const TextManager& texts) const {
    switch (BadStatusType) {
        case BadStatusType::Poison: return texts.Get(KEY::CAPTION_BAD_STATUS_POISON);
        case BadStatusType::Darkness: return texts.Get(KEY::CAPTION_BAD_STATUS_DARKNESS);
        case BadStatusType::Stun: return texts.Get(KEY::CAPTION_BAD_STATUS_STUN);
        default: throw std::runtime_error("Invalid Status type");
    }
}

std::string BadStatusEffectInfo::Description(ItemType itemType, const TextManager& texts) const {
    // Leaves before the name is looked up, so a general item may hold a status without a name. On
    // other items such a status throws, and whatever is not a weapon gets the protector text.
    if (itemType == ItemType::General) return {};
    const KEY key = itemType == ItemType::Weapon ? KEY::RARE_DESCRIPTION_WEAPON : KEY::RARE_DESCRIPTION_PROTECTOR;
    return texts.Format(key, {{CO::MSG_REPLACE_KEY_STRING, GetBadStatusName(texts)},
                              {CO::MSG_REPLACE_KEY_NUMBER, ZorviUtil::FloatToString(BaseActivatePercent)}}) +
           " ";
}

}  // namespace zorvi
