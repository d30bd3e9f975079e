/*
 * Shows the shortcuts held by the character's ShortcutManager and keeps no copy of them. Filling a
 * slot is left to the listeners of onChoose, while clearing a slot and turning the page change the
 * manager here and then call Refresh.
 */
#include "ui/dialogs/character_sheet/shortcut_slots.h"

namespace zorvi {
namespace {

GameObject& Child(const Button& slot, std::string_view name) {
    return *Ref(slot.Object().FindChild(name));
}

/// An empty path stands for an empty slot.
ItemIcon& ShowPicture(const Button& slot, std::string_view path) {
    // The mark and the clear button are opposites: an empty slot shows the mark and offers nothing
    // to clear.
    Child(slot, "TextMark").SetActive(path.empty());
    Child(slot, "ButtonClear").SetActive(!path.empty());
    ItemIcon& icon = slot.Object().Require<ItemIcon>();
    icon.ShowPicture(path);
    return icon;
}

}  // namespace

void ShortcutSlots::Describe(Fields& fields) {
    BIND(fields, buttonItemShortcutArray, buttonSkillShortcutArray);
    BIND(fields, buttonRotateSkillShortcutPage, textSkillShortcutPageNo);
}

void ShortcutSlots::OnCreate() {
    Attach(ShortcutType::Item, buttonItemShortcutArray);
    Attach(ShortcutType::Skill, buttonSkillShortcutArray);
    buttonRotateSkillShortcutPage->onClick.Add([this] {
        // The slots show the current page only, so turning it has to be followed by a Refresh.
        Shortcuts().ChangeNextSkillShortcutPagePos(false);
        Refresh();
    });
}

void ShortcutSlots::Refresh() {
    for (ItemShortcutPos pos = 0; pos < std::ssize(buttonItemShortcutArray); ++pos) {
        // ShowPicture comes first because it also sets the mark and the clear button. Where the
        // slot holds an item, Show then adds its count.
        ItemIcon& icon = ShowPicture(*buttonItemShortcutArray[pos], Shortcuts().GetItemImagePath(pos));
        if (const ItemPtr item = Shortcuts().GetShortcutItem(pos)) icon.Show(*item, item->Count);
    }
    for (SkillShortcutPos pos = 0; pos < std::ssize(buttonSkillShortcutArray); ++pos) {
        ShowPicture(*buttonSkillShortcutArray[pos], Shortcuts().GetSkillImagePath(pos));
        // A slot that is not to be displayed is switched off whole, after its picture has been
        // set.
        buttonSkillShortcutArray[pos]->Object().SetActive(Shortcuts().IsDisplaySkillShortcut(pos));
    }
    textSkillShortcutPageNo->SetText(std::to_string(Shortcuts().GetSkillShortcutPageNo()));
}

void ShortcutSlots::Attach(ShortcutType type, std::span<const Ref<Button>> buttons) {
    for (int index = 0; index < std::ssize(buttons); ++index) {
        // Type and index are captured by value, since the listeners outlive the loop. The index
        // counts from 0, like the positions in Refresh.
        buttons[index]->onClick.Add([this, type, index] { onChoose(type, index); });
        Child(*buttons[index], "ButtonClear").Require<Button>().onClick.Add([this, type, index] {
            OnClickButtonClearShortcut(type, index);
        });
    }
}

void ShortcutSlots::OnClickButtonClearShortcut(ShortcutType type, int index) {
    // For skills the index refers to a slot of the page on show.
    type == ShortcutType::Item ? Shortcuts().ClearItemShortcut(index) : Shortcuts().ClearSkillShortcut(index);
    SaveIfInTown();
    Refresh();
}

}  // namespace zorvi
