/*
 * Fills the book's page for one enemy. Show hands the enemy itself to the profile and its drop IDs
 * to the drop rows, but the status rows get a copy scaled to the chosen difficulty. STATUS_ROWS
 * drives both the binding of the labels in Describe and their filling in ShowStatus, which keeps
 * the two in step.
 */
#include "ui/dialogs/monster_book/monster_page.h"

#include "foundation/util/display_names.h"
#include "foundation/util/formatting.h"

namespace zorvi {
namespace {

// Each word completes a field name and is also the key of its label: "HP" binds
// textStatusInfoContentHP. A new row therefore needs a field of that name. The std::function type
// lets data members and member functions stand side by side. The map's keys are views of these
// literals, which live as long as the program.
const std::pair<std::string_view, std::function<int64_t(const StatusManager&)>> STATUS_ROWS[] = {
    {"Level", &StatusManager::Level}, {"HP", &StatusManager::MaxHPwithAddition},
    {"Exp", &StatusManager::Exp},     {"Agi", &StatusManager::AGI},
    {"Str", &StatusManager::STR},     {"Dex", &StatusManager::DEX},
    {"Vit", &StatusManager::VIT},     {"Int", &StatusManager::INT},
    {"Luk", &StatusManager::LUK},     {"Atk", &StatusManager::ATK},
    {"Matk", &StatusManager::MATK},   {"Def", &StatusManager::DEF},
    {"Mdef", &StatusManager::MDEF},   {"Cri", &StatusManager::CRI},
    {"Hit", &StatusManager::HIT},     {"Flee", &StatusManager::FLEE},
};

}  // namespace

Color AuraOf(const EnemyCharacter& enemy) {
    switch (enemy.StatusManager->ElementType) {
        case ElementType::Fire: return Color::FromRgb(0xF0602C);
        case ElementType::Water: return Color::FromRgb(0x4CA8F0);
        case ElementType::Earth: return Color::FromRgb(0x9CB03C);
        // Elements without a case of their own share this colour, including ones added later.
        default: return Color::FromRgb(0xA890C0);
    }
}

void MonsterPage::Describe(Fields& fields) {
    BIND(fields, imageEnemy, imageElement, imageAura, bossMark, textArrayDropItemName, imageArrayDropItemIcon);
    BIND(fields, textBasicInfoContentName, textBasicInfoContentElementType);
    BIND(fields, textBasicInfoContentKillCount, textBasicInfoContentEtcInfo);
    for (const auto& [word, value] : STATUS_ROWS)
        fields.Bind(fmt::format("textStatusInfoContent{}", word), textStatusInfoContent[word]);
}

void MonsterPage::Show(const EnemyCharacter& enemy) {
    // Scaling works on a clone, because applying it to the enemy's own status would change the
    // character data that the book reads from.
    const auto scaled = enemy.StatusManager->Clone();
    scaled->ReflectDifficulty(PlayerCharacter().SelectDifficulty);
    ShowProfile(enemy);
    ShowStatus(*scaled);
    ShowDrops(enemy.DropItemIDArray);
}

void MonsterPage::ShowProfile(const EnemyCharacter& enemy) {
    const ElementType element = enemy.StatusManager->ElementType;
    const std::string notes = enemy.EtcInfo();
    imageEnemy->SetSprite(enemy.GetMonsterBookDetailImagePath());
    imageElement->SetSprite(ZorviUtil::GetElementTypeIcon(element));
    imageAura->color = AuraOf(enemy);
    bossMark->SetActive(enemy.IsBoss);
    textBasicInfoContentName->SetText(enemy.CharacterName());
    textBasicInfoContentElementType->SetText(ZorviUtil::GetElementTypeText(Texts(), element));
    textBasicInfoContentKillCount->SetText(ZorviUtil::WithCommma(enemy.KillCount));
    // An enemy without notes gets a dash, so the label does not look as if it failed to load.
    textBasicInfoContentEtcInfo->SetText(notes.empty() ? "—" : notes);
}

void MonsterPage::ShowStatus(const StatusManager& status) {
    for (const auto& [word, value] : STATUS_ROWS)
        textStatusInfoContent[word]->SetText(ZorviUtil::WithCommma(value(status)));
}

void MonsterPage::ShowDrops(const std::vector<std::string>& itemIDs) {
    for (size_t row = 0; row < textArrayDropItemName.size(); ++row) {
        // There are six rows, and at() throws when the enemy has fewer than six drop IDs. IDs
        // beyond the sixth are not shown.
        const ItemPtr item = Game().ItemManagerMaster().NewItem(itemIDs.at(row));
        textArrayDropItemName[row]->SetText(item->Name());
        imageArrayDropItemIcon[row]->Show(*item);
    }
}

}  // namespace zorvi
