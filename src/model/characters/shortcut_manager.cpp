/*
 * Binds HUD buttons to items and skills by ID and looks the records up only when asked, so a
 * binding can outlast the item it names. The Change methods set, move or toggle off a binding, and
 * the page methods choose which five skill slots show. Write and Read carry both slot arrays
 * through a save, while AssignSlots copies them, with the current page, from another manager.
 */
#include "model/characters/shortcut_manager.h"

#include "foundation/co.h"
#include "foundation/zorvi_util.h"

namespace zorvi {
namespace {

using ZorviUtil::GetPrefsKey;

// The save is addressed by these strings, so changing one makes Read miss the values that existing
// saves hold under it.
constexpr char PREFS_KEY_PLAYER_SHORTCUT_COUNT_ITEM[] = "P_K_P_SCUT_CNT_ITM";
constexpr char PREFS_KEY_PLAYER_SHORTCUT_ID_ITEM[] = "P_K_P_SCUT_ID_ITM";
constexpr char PREFS_KEY_PLAYER_SHORTCUT_SUB_ID_ITEM[] = "P_K_P_SCUT_SID_ITM";
constexpr char PREFS_KEY_PLAYER_SHORTCUT_COUNT_SKILL[] = "P_K_P_SCUT_CNT_SKIL";
constexpr char PREFS_KEY_PLAYER_SHORTCUT_ID_SKILL[] = "P_K_P_SCUT_ID_SKIL";

// Indexed by page number, so the enumerators must run from 0 without gaps, one for each five skill
// slots.
constexpr auto PAGES = EnumValues<SkillShortcutPagePos>();

// Integer division finds the page: slot 7 gives 7 / 5 = 1, the second page, and slot 14 gives 2,
// the third. Slot 15 gives 3, which at() rejects.
SkillShortcutPagePos PageOf(SkillShortcutPos pos) {
    return PAGES.at(pos / ShortcutManager::SKILL_SHORTCUT_COUNT_ON_PAGE);
}

bool IsEmptySlot(const std::string& id) {
    return id.empty() || id == CO::NOT_SET_ID;
}

}  // namespace

ShortcutManager::ShortcutManager(const ItemManager& itemMaster, const ItemManager& inventory,
                                 const SkillManager& skills)
    : itemMaster(itemMaster), inventory(inventory), skills(skills) {
    ClearAllSkillShortcut();
}

void ShortcutManager::ChangeItemShortcut(ItemShortcutPos pos, const ItemBase& item) {
    // Has to be read before the removal, which clears the slot. It also makes a bad position throw
    // before any slot changes. With the item in slot 2, a call for 4 empties 2 and fills 4; a
    // second call for 4 just empties it.
    const bool wasHere = IsUseItem(&item, pos);
    RemoveItemShortcut(item);
    if (!wasHere) itemSlots.at(pos) = {item.ID, item.SubID};
}

void ShortcutManager::RemoveItemShortcut(const ItemBase& item) {
    for (ItemShortcutPos pos = 0; pos < ITEM_SHORTCUT_COUNT; ++pos)
        if (IsUseItem(&item, pos)) ClearItemShortcut(pos);
}

ItemPtr ShortcutManager::GetShortcutItem(ItemShortcutPos pos) const {
    return inventory.GetItem(GetShortcutItemID(pos), GetShortcutItemSubID(pos));
}

bool ShortcutManager::IsUseItem(const ItemBase* item, ItemShortcutPos pos) const {
    return item && item->ID == GetShortcutItemID(pos) && item->SubID == GetShortcutItemSubID(pos);
}

std::string ShortcutManager::GetItemImagePath(ItemShortcutPos pos) const {
    // The master table is asked by ID alone, so the button keeps its picture after the last owned
    // copy is gone.
    const ItemPtr record = itemMaster.GetItem(GetShortcutItemID(pos));
    return record ? record->GetImagePath() : "";
}

void ShortcutManager::ChangeSkillShortcut(SkillShortcutPos pos, const SkillInfo& skill) {
    const bool wasHere = IsUseSkill(&skill, pos);
    // The search is limited to the page of `pos`, so one skill may sit on several pages. With it
    // in slots 1 and 6, a call for 8 clears 6, fills 8 and leaves 1.
    for (SkillShortcutPos other = 0; other < SKILL_SHORTCUT_COUNT; ++other)
        if (PageOf(other) == PageOf(pos) && IsUseSkill(&skill, other)) ClearSkillShortcut(other);
    if (!wasHere) skillSlots.at(pos) = skill.ID;
}

void ShortcutManager::ClearSkillShortcut(SkillShortcutPos pos) {
    skillSlots.at(pos) = CO::NOT_SET_ID;
}

void ShortcutManager::ClearAllSkillShortcut() {
    skillSlots.fill(CO::NOT_SET_ID);
}

bool ShortcutManager::IsRegistSkillShortcut(SkillShortcutPos pos) const {
    return !IsEmptySlot(GetShortcutSkillID(pos));
}

bool ShortcutManager::IsUseSkill(const SkillInfo* skill, SkillShortcutPos pos) const {
    return skill && skill->ID == GetShortcutSkillID(pos);
}

std::string ShortcutManager::GetSkillImagePath(SkillShortcutPos pos) const {
    const SkillInfo* skill = skills.GetSkillInfo(GetShortcutSkillID(pos));
    return skill ? skill->GetImagePath() : "";
}

bool ShortcutManager::IsRegistSkillShortcutOnPage(zorvi::SkillShortcutPagePos page) const {
    for (SkillShortcutPos pos = 0; pos < SKILL_SHORTCUT_COUNT; ++pos)
        if (PageOf(pos) == page && IsRegistSkillShortcut(pos)) return true;
    return false;
}

bool ShortcutManager::IsDisplaySkillShortcut(SkillShortcutPos pos) const {
    // Inside the class this name means the field with the current page, not the enumeration, which
    // is why the type is written zorvi::SkillShortcutPagePos.
    return PageOf(pos) == SkillShortcutPagePos;
}

bool ShortcutManager::IsNeedRotateSkillButton() const {
    return std::ranges::count_if(PAGES, [this](auto page) { return IsRegistSkillShortcutOnPage(page); }) > 1;
}

// Leaves the current page alone when it returns false. `page` may be 3, one past the last page,
// which gives an empty span, but no more.
bool ShortcutManager::ShowFirstPageFrom(int page, bool onlyRegisteredPage) {
    for (const auto candidate : std::span(PAGES).subspan(page)) {
        if (onlyRegisteredPage && !IsRegistSkillShortcutOnPage(candidate)) continue;
        SkillShortcutPagePos = candidate;
        return true;
    }
    return false;
}

void ShortcutManager::InitSkillShortcutPagePos(bool onlyRegisteredPage) {
    if (!ShowFirstPageFrom(0, onlyRegisteredPage)) SkillShortcutPagePos = PAGES.front();
}

void ShortcutManager::ChangeNextSkillShortcutPagePos(bool onlyRegisteredPage) {
    // From the second page the third is tried first. If that fails, the search wraps to the first
    // page and may end where it started.
    if (!ShowFirstPageFrom(static_cast<int>(SkillShortcutPagePos) + 1, onlyRegisteredPage))
        InitSkillShortcutPagePos(onlyRegisteredPage);
}

bool ShortcutManager::IsShortcutAllEmpty(ShortcutType type) const {
    switch (type) {
        case ShortcutType::Skill: return std::ranges::all_of(skillSlots, IsEmptySlot);
        case ShortcutType::Item: return std::ranges::all_of(itemSlots, IsEmptySlot, &ItemSlot::id);
    }
    throw std::runtime_error("Invalid ShortcutType");
}

int ShortcutManager::StoredSubID(ItemShortcutPos pos) const {
    return inventory.ListItem.StoredSubID(GetShortcutItemID(pos), GetShortcutItemSubID(pos));
}

void ShortcutManager::AssignSlots(const ShortcutManager& source) {
    // Sub IDs are taken in their stored form, the same that Write saves, not as the source holds
    // them.
    for (ItemShortcutPos pos = 0; pos < ITEM_SHORTCUT_COUNT; ++pos)
        itemSlots[pos] = {source.GetShortcutItemID(pos), source.StoredSubID(pos)};
    skillSlots = source.skillSlots;
    SkillShortcutPagePos = source.SkillShortcutPagePos;
}

void ShortcutManager::Write(SaveWriter& out, int slot) const {
    out.Write(GetPrefsKey(PREFS_KEY_PLAYER_SHORTCUT_COUNT_ITEM, slot), ITEM_SHORTCUT_COUNT);
    for (ItemShortcutPos pos = 0; pos < ITEM_SHORTCUT_COUNT; ++pos)
        out.Write(GetPrefsKey(PREFS_KEY_PLAYER_SHORTCUT_ID_ITEM, slot, pos), itemSlots[pos].id);
    for (ItemShortcutPos pos = 0; pos < ITEM_SHORTCUT_COUNT; ++pos)
        out.Write(GetPrefsKey(PREFS_KEY_PLAYER_SHORTCUT_SUB_ID_ITEM, slot, pos), StoredSubID(pos));

    out.Write(GetPrefsKey(PREFS_KEY_PLAYER_SHORTCUT_COUNT_SKILL, slot), SKILL_SHORTCUT_COUNT);
    for (SkillShortcutPos pos = 0; pos < SKILL_SHORTCUT_COUNT; ++pos)
        out.Write(GetPrefsKey(PREFS_KEY_PLAYER_SHORTCUT_ID_SKILL, slot, pos), skillSlots[pos]);
}

// Slots past the saved count keep what they held, and a larger count is cut to the array: a saved
// 8 fills the six item slots, a saved 4 leaves slots 4 and 5 alone. The current page is not part
// of the save.
void ShortcutManager::Read(const SaveReader& in, int slot) {
    const auto count = [&](const char* key, int most) {
        return std::min(most, in.NotNegative(in.Required(GetPrefsKey(key, slot), 0), "shortcut count"));
    };
    const auto id = [&](const char* key, int pos) {
        return in.Required<std::string>(GetPrefsKey(key, slot, pos), CO::NOT_SET_ID);
    };

    for (int pos = 0, end = count(PREFS_KEY_PLAYER_SHORTCUT_COUNT_ITEM, ITEM_SHORTCUT_COUNT); pos < end; ++pos)
        itemSlots[pos] = {id(PREFS_KEY_PLAYER_SHORTCUT_ID_ITEM, pos),
                          in.Optional(GetPrefsKey(PREFS_KEY_PLAYER_SHORTCUT_SUB_ID_ITEM, slot, pos), 0)};
    for (int pos = 0, end = count(PREFS_KEY_PLAYER_SHORTCUT_COUNT_SKILL, SKILL_SHORTCUT_COUNT); pos < end; ++pos)
        skillSlots[pos] = id(PREFS_KEY_PLAYER_SHORTCUT_ID_SKILL, pos);
}

}  // namespace zorvi
