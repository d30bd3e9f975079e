#pragma once

#include "ui/common/item_icon.h"
#include "ui/common/screen_behaviour.h"

namespace zorvi {

/// The light that an enemy is pictured in: that of its element.
Color AuraOf(const EnemyCharacter& enemy);

/// What the monster book knows of one enemy.
class MonsterPage : public ScreenBehaviour {
public:
    void Describe(Fields& fields) override;
    /// Shows its values as they are on the character's difficulty.
    void Show(const EnemyCharacter& enemy);

private:
    void ShowProfile(const EnemyCharacter& enemy);
    void ShowStatus(const StatusManager& status);
    void ShowDrops(const std::vector<std::string>& itemIDs);

    Ref<Image> imageEnemy, imageElement, imageAura;
    Ref<GameObject> bossMark;
    Ref<Text> textBasicInfoContentName, textBasicInfoContentElementType;
    Ref<Text> textBasicInfoContentKillCount, textBasicInfoContentEtcInfo;
    /// By the word that ends the label's name.
    std::map<std::string_view, Ref<Text>> textStatusInfoContent;
    std::array<Ref<Text>, 6> textArrayDropItemName;
    std::array<Ref<ItemIcon>, 6> imageArrayDropItemIcon;
};

}  // namespace zorvi
