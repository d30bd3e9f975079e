/*
 * Lets the player try out skill levels on a clone of the character's SkillManager and hands them
 * over only in Commit. ChangeLevel edits the clone, and RefreshSkillList then redraws buttons,
 * description and points from it. That refresh also executes the clone's passive skills, which act
 * on the live character, so a preview that is given up has to be undone by executing the
 * character's own passives again. OnClose does this through StartOver, and OnDestroy does it for a
 * dialog that goes away while open.
 */
#include "ui/dialogs/growth/skill_tree_dialog_manager.h"

#include "foundation/co.h"
#include "model/event.h"
#include "model/lookup.h"

namespace zorvi {

SkillTreeDialogManager::SkillTreeDialogManager()
    : PointsDialog({.kind = "Skill",
                    .isUsedFreeReset = &PlayerProfile::IsUsedFreeSkillReset,
                    .gemCount = CO::INIT_SKILL_NEED_GEM_COUNT,
                    .cannotInit = KEY::MSG_TEMPLATE_ERROR_CANNOT_INIT_SKILL,
                    .confirmInit = KEY::MSG_TEMPLATE_CONFIRM_INIT_SKILL,
                    .confirmClose = KEY::MSG_TEMPLATE_CONFIRM_SKILL_DIALOG_CLOSE}) {}

void SkillTreeDialogManager::Describe(Fields& fields) {
    PointsDialog::Describe(fields);
    FIELDS(fields, templateButtonSkillListIcon, chooserHeight);
    BIND(fields, imageBG, imageDialog, pointsArea, buttonArea, skillList, skillListContent, imageTrunk, noSkills);
    BIND(fields, skillDescriptionArea, buttonSelectSkill);
}

// A hero who falls with the tree open must not take its preview to town.
void SkillTreeDialogManager::OnDestroy() {
    DialogManager::OnDestroy();
    // OnClose has reset the pointer after a regular close, so nothing runs then. Being weak, it
    // also copes with a character that was destroyed first.
    if (const auto character = previewed.lock()) character->SkillManager.ExecutePassiveSkill();
}

// Mode and slot are stored before Open, because OnOpen lays out the dialog by them.
void SkillTreeDialogManager::ShowDialog(SkillDialogMode mode, Action actionClose, SkillShortcutPos pos) {
    skillDialogMode = mode;
    skillShortcutPos = pos;
    Open(std::move(actionClose));
}

void SkillTreeDialogManager::AttachEvent() {
    PointsDialog::AttachEvent();
    buttonSelectSkill->onClick.Add([this] { OnClickButtonSelectSkill(); });
}

// Has to run before the first ArrangeForMode, which moves this edge for the grid and comes back to
// the kept value for the tree.
void SkillTreeDialogManager::SetUp() {
    treeOffsetMax = imageDialog->OffsetMax();
}

void SkillTreeDialogManager::OnOpen() {
    selectedSkillID.clear();
    previewed = PlayerCharacter().weak_from_this();
    // The buttons must exist before StartOver, whose refresh fills them in.
    ArrangeForMode();
    StartOver();
}

void SkillTreeDialogManager::OnClose() {
    // Drops pending levels by cloning the decided ones again. The refresh in it executes their
    // passives in place of the previewed ones.
    StartOver();
    previewed.reset();
    PointsDialog::OnClose();
}

bool SkillTreeDialogManager::HasPendingPoints() const {
    return PendingPoints() > 0;
}

int SkillTreeDialogManager::PendingPoints() const {
    return tmpSkillManager.GetUsedSkillPoint() - PlayerCharacter().SkillManager.GetUsedSkillPoint();
}

// Behind the dialog the dungeon goes on, and a level gained there adds to the character's points only.
void SkillTreeDialogManager::CatchUpOnPoints() {
    // With 5 points on the character and 2 pending, the copy has 3. If a level gained adds 3, the
    // character has 8 and the copy gets 8 - 2 = 6.
    tmpSkillManager.RemainingSkillPoint = PlayerCharacter().SkillManager.RemainingSkillPoint - PendingPoints();
}

void SkillTreeDialogManager::Commit() {
    // Points gained since the last refresh must be in the copy before it is assigned to the
    // character.
    CatchUpOnPoints();
    PlayerCharacter().SkillManager.Assign(tmpSkillManager);
    PlayerCharacter().SkillManager.ExecutePassiveSkill();
    ReflectSkillManagerToPlayerCharacter();
}

// Works on the character itself, so the copy is out of date until StartOver clones it again.
void SkillTreeDialogManager::InitPoints() {
    PlayerCharacter().SkillManager.InitSkillPoint();
    ReflectSkillManagerToPlayerCharacter();
    PlayerCharacter().ShortcutManager.ClearAllSkillShortcut();
}

void SkillTreeDialogManager::StartOver() {
    tmpSkillManager = PlayerCharacter().SkillManager.Clone();
    RefreshSkillList();
}

void SkillTreeDialogManager::SelectSkill(const SkillButton& button) {
    selectedSkillID = button.SkillID();
    RefreshSkillList();
    // The description takes its room from the list.
    skillList->ScrollIntoView(button.Object());
}

void SkillTreeDialogManager::ChangeLevel(const std::string& skillID, int delta) {
    // The level the character already has goes along, the same value that StateOf gives to
    // CanDecLevel.
    tmpSkillManager.ChangeLevel(skillID, delta, Decided(skillID).Level);
    tmpSkillManager.ReCalcSkillLevel();
    RefreshSkillList();
}

void SkillTreeDialogManager::OnClickButtonSelectSkill() {
    // The slot gets the character's own entry, not the copy's, which is replaced at every
    // StartOver.
    PlayerCharacter().ShortcutManager.ChangeSkillShortcut(skillShortcutPos, Decided(selectedSkillID));
    SaveIfInTown();
    RefreshSkillList();
}

void SkillTreeDialogManager::ReflectSkillManagerToPlayerCharacter() {
    PlayerCharacter().StatusManager->AdjustStatusValue();
    Raise(PlayerCharacter().EquipManager.DungeonCharacterChangeEquipEvent);
}

void SkillTreeDialogManager::RefreshSkillList() {
    // Comes first, since canInc and the points shown depend on the copy's remaining points.
    CatchUpOnPoints();
    for (const auto& button : buttonSkillIconList) {
        const SkillInfo& skill = *tmpSkillManager.GetSkillInfo(button->SkillID());
        button->Show(skill, StateOf(skill));
    }
    RefreshDescription();
    RefreshPoints(tmpSkillManager.RemainingSkillPoint);

    tmpSkillManager.ExecutePassiveSkill();
    RecoverOutsideDungeon(*PlayerCharacter().StatusManager);
    playerInfoAreaManager->RefreshPlayerInfoArea();
}

void SkillTreeDialogManager::RefreshDescription() {
    // Without a selection no skill is found, and the description is hidden.
    const SkillInfo* skill = tmpSkillManager.GetSkillInfo(selectedSkillID);
    skillDescriptionArea->Object().SetActive(skill != nullptr);
    if (!skill) return;
    skillDescriptionArea->Show(*skill);
    const KEY caption = StateOf(*skill).isInSlot ? KEY::CAPTION_REMOVE : KEY::CAPTION_REGISTER;
    buttonSelectSkill->Caption().SetText(Texts().Get(caption));
}

SkillButton::State SkillTreeDialogManager::StateOf(const SkillInfo& skill) const {
    // A root finds no parent and is never locked. A child that needs parent level 3 is locked
    // while the copy has the parent at 2, and a pending point that makes it 3 unlocks it.
    const SkillInfo* parent = tmpSkillManager.GetSkillInfo(skill.ParentSkillID);
    return {.isSelected = skill.ID == selectedSkillID,
            .isInSlot = !IsTree() && PlayerCharacter().ShortcutManager.IsUseSkill(&skill, skillShortcutPos),
            .isLocked = parent && parent->Level < skill.NeedParentSkillLevel,
            .canInc = tmpSkillManager.CanIncLevel(skill.ID, 1),
            .canDec = tmpSkillManager.CanDecLevel(skill.ID, 1, Decided(skill.ID).Level)};
}

const SkillInfo& SkillTreeDialogManager::Decided(const std::string& skillID) const {
    return Known(PlayerCharacter().SkillManager.GetSkillInfo(skillID), "skill id", skillID);
}

}  // namespace zorvi
