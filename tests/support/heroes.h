#pragma once

#include "model/characters/player_character.h"

namespace support {

/// Gives the experience of that level, with its status and skill points unspent, and full HP and SP.
void RaiseToLevel(zorvi::PlayerCharacter& hero, int level);

/// Adds a copy of a master item to the inventory, and returns the entry that holds it.
zorvi::ItemPtr Give(zorvi::PlayerCharacter& hero, std::string_view itemID, int refineLevel = 0,
                    const std::string& rareContents = "-1");

/// Sets a skill's level, past the tree's rules and for no points.
zorvi::SkillInfo& Learn(zorvi::PlayerCharacter& hero, std::string_view skillID, int level);

/// Makes a level-40 sword fighter of the shipped tables out of a new character: stacks, refined rare copies of one
/// sword (the first of which has been sold), a full set of protectors, skills, running buffs, shortcuts, kills, quest
/// progress, a cleared dungeon and a few points unspent.
void MakeWellPlayed(zorvi::PlayerCharacter& hero);

/// A body that only notes what skills and items ask of it.
struct RecordingBody : zorvi::SkillCaster, zorvi::ItemUser {
    virtual ~RecordingBody() = default;

    void SetDamageToDamageOnTouch(const std::string&, const zorvi::SkillAttack& attack) override { hitVolume = attack; }
    void SetSkillProjectile(const std::string&, const zorvi::SkillAttack& attack) override { projectile = attack; }
    void SetGroundSkill(const std::string&, const zorvi::GroundSkillSetting& setting) override { ground = setting; }
    void PlaySkillFeedback(const std::string& feedback) override { played.push_back(feedback); }
    void ShowRecoveryHP(int amount) override { healed = amount; }
    bool PlayItemFeedback(const std::string& name) override {
        played.push_back(name);
        return true;
    }
    void RecoveryBadStatus(zorvi::BadStatusType type) override { cured.push_back(type); }

    std::optional<zorvi::SkillAttack> hitVolume, projectile;
    std::optional<zorvi::GroundSkillSetting> ground;
    std::vector<std::string> played;
    std::vector<zorvi::BadStatusType> cured;
    int healed = 0;
};

}  // namespace support
