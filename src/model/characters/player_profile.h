#pragma once

#include "model/difficulty.h"
#include "model/saves/save_data.h"
#include "model/skills/skill_manager.h"

namespace zorvi {

enum class GenderType { Male, Female };

/// Who a character is and how it looks: the plain values of a slot.
struct PlayerProfile {
    /// Puts a character into an empty slot.
    void GenerateCharacter(std::string name);
    void ChangeCharacterName(std::string name) { CharacterName = std::move(name); }
    void ReceivedInitialEquip() { IsReceivedInitialEquip = true; }
    /// Takes the other's gender, hair and skin.
    void AssignCharacterStyle(const PlayerProfile& other);

    /// Paths of the three sprites of a portrait.
    std::string CharacterHead() const;
    std::string CharacterHair() const;
    std::string CharacterBody() const;
    std::string GetCharacterTemplatePath() const;

    void WriteProfile(SaveWriter& out) const;
    void ReadProfile(const SaveReader& in);

    bool IsEmpty = true;
    bool IsReceivedInitialEquip = false;
    bool IsInDungeon = false;  ///< Where it was last saved.
    bool IsUsedFreeStatusReset = false;
    bool IsUsedFreeSkillReset = false;
    std::string CharacterName, CharacterID;
    Difficulty SelectDifficulty = Difficulty::Normal;
    zorvi::JobType JobType = zorvi::JobType::Novice;
    zorvi::GenderType GenderType = zorvi::GenderType::Male;
    int HairColorIndex = 0, SkinColorIndex = 0, HairStyleIndex = 0;
    int CharacterIndex = 0;  ///< The slot, 0 to 2.
};

}  // namespace zorvi
