#pragma once

#include "model/characters/player_character.h"

namespace playtest {

using namespace zorvi;

/// How one kind of player grows a character.
struct Build {
    struct Share {
        EditableStatusType type;
        /// Of all status points.
        int percent;
    };
    struct Lesson {
        std::string skillID;
        int level;
    };

    /// "melee", "dagger", "greatsword", "axe", "bow" or "magic"; any other name throws a Failure.
    static const Build& Named(std::string_view name);

    std::string name;
    ItemWeaponType weapon;
    /// A two-handed weapon leaves no hand for one.
    bool shield = true;
    std::vector<Share> shares;
    /// In the order in which skill points go to them.
    std::vector<Lesson> lessons;
    /// One for each shortcut of the first page, put there once it is learned.
    std::vector<std::string> favouriteSkills;
    /// How many SP potions it sets out with.
    int spPotions;
};

}  // namespace playtest
