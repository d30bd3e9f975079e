#pragma once

#include "engine/scene/singleton_behaviour.h"
#include "model/root/master_reading.h"
#include "model/root/message_boxes.h"
#include "model/root/player_data.h"

namespace zorvi {

/// The game root. It starts the game up, and through it everything reaches the master tables, the settings, the
/// wallet, the slots, the clock and the message boxes. What it hands out outlives every scene object.
class ZorviGameManager : public SingletonBehaviour<ZorviGameManager> {
public:
    using Action = MessageBoxes::Action;

    /// The root of that world. Throws when there is none.
    static ZorviGameManager& Of(World& world);
    static ZorviGameManager& Of(const Component& asker) { return Of(asker.GetWorld()); }

    /// False after "InitError". The holders below then throw, and nothing is saved or uploaded.
    bool IsStarted() const { return data != nullptr; }

    const MasterData& Masters() const;
    const ItemManager& ItemManagerMaster() const { return Masters().ItemManagerMaster; }
    const SkillManager& SkillManagerMaster() const { return Masters().SkillManagerMaster; }
    const EnemyCharacterManager& EnemyCharacterManagerMaster() const { return Masters().EnemyCharacterManagerMaster; }

    zorvi::ConfigManager& ConfigManager() const { return Data().config; }
    zorvi::DungeonButtonInfoManager& DungeonButtonInfoManager() const { return Data().buttonLayout; }
    zorvi::TutorialManager& TutorialManager() const { return Data().tutorial; }
    zorvi::PlayerInfo& PlayerInfo() const { return Data().wallet; }
    zorvi::PlayerCharacterManager& PlayerCharacterManager() const { return Data().slots; }
    /// Throws while no slot is selected.
    PlayerCharacter& CurrentPlayerCharacter() const { return Data().slots.CurrentPlayerCharacter(); }

    DateTime DateTimeNow() const { return clock->Now(); }
    void GetServerDateTimeResult(DateTime serverDateTime) { clock->Set(serverDateTime); }

    /// The one call of every save point: one commit. When the disk refuses, the player is told, the previous save
    /// stays whole, the next save point tries again, and the answer is false.
    bool Save(SavePoint point);
    /// Empties the selected slot and saves, in one commit.
    bool DeleteCurrentPlayerCharacter();

    /// The enciphered backup record of the state in memory.
    std::string MakeBackupData() const;
    /// Replaces the wallet and the slots by an enciphered record, and takes over its owner's id. All or nothing:
    /// on false, memory and store are as they were. The caller tells the player how it went.
    bool RestoreFromBackupData(std::string_view gameData, const std::string& userID);
    /// Sends the login time and a backup record, if this installation has a user id.
    void UpdateLastLoginDateTime();
    void DeleteUserDataFromServer(std::function<void(bool isSuccess)> callback);
    /// Empties the store and starts afresh, in one commit. A refusal is told as in Save.
    bool DeleteUserDataFromLocal();

    // See MessageBoxes.
    void ShowMessageBox(std::string msg, Action actClose = {});
    void ShowMessageBoxYesNo(std::string msg, Action actYes, Action actNo = {});
    void ShowInputTextBox(std::string msg, std::string inputFieldText, MessageBoxes::OnClickButtonOKEvent actOK,
                          Action actCancel = {});
    void ShowFatalErrorMessageBox(std::string title, std::string msg);
    /// Opens a mail to support.
    void OnClickInquiryButton();

protected:
    void Init() override;

private:
    void StartUp();
    /// Tells the player of a save that the start refused, in their language where the texts can be read.
    void ShowDamagedSaveBox(const std::string& why);
    PlayerData& Data() const;
    bool TellIfRefused(bool isSaved);

    // The world owns these, so that they outlive the objects that use them.
    MasterReading* reading = nullptr;
    GameClock* clock = nullptr;
    MessageBoxes* boxes = nullptr;
    const MasterData* masters = nullptr;
    PlayerData* data = nullptr;

    Ref<GameObject> refusalBox;
};

}  // namespace zorvi
