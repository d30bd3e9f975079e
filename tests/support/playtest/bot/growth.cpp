// The bot's status points and skills.

#include "foundation/co.h"
#include "support/playtest/bot/menus.h"

namespace playtest {
namespace {

// The points it took to bring a status from 1 to its present value. A value of 4 sums the costs of
// leaving 1, 2 and 3; a value of 1 costs nothing.
int PointsIn(const PlayerStatusManager& status, EditableStatusType type) {
    int points = 0;
    for (int value = 1; value < status.BaseValue(type); ++value) points += status.NeedStatusPointForNextValue(value);
    return points;
}

/// The value that is furthest behind its share, if the points reach for it.
std::optional<EditableStatusType> NextToRaise(const PlayerStatusManager& status, const Build& build) {
    std::vector<Build::Share> open = build.shares;
    // A status at its cap can take no more, and would otherwise block the rest by staying furthest
    // behind.
    std::erase_if(open, [&](const Build::Share& each) { return status.BaseValue(each.type) >= CO::MAX_STATUS_POINT; });
    if (open.empty()) return std::nullopt;
    // Points spent per percent of the share, scaled by 1000 to keep precision in whole numbers.
    // With 30 points at 60 percent and 15 at 20, the results are 500 and 750, so the first is
    // raised. A percent must not be 0.
    const auto progress = [&](const Build::Share& each) { return 1000 * PointsIn(status, each.type) / each.percent; };
    const EditableStatusType type = std::ranges::min(open, {}, progress).type;
    // When the chosen status is too dear, nothing else is raised in its place: the points are
    // saved for it, which keeps the build in proportion.
    if (status.NeedStatusPointForNextValue(status.BaseValue(type)) > status.RemainingStatusPoint) return std::nullopt;
    return type;
}

std::string Capitals(std::string_view word) {
    std::string capitals(word);
    // Taking the letter as unsigned char matters, as toupper is undefined for negative values
    // other than EOF.
    std::ranges::transform(capitals, capitals.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return capitals;
}

void SpendStatusPoints(Menus& menus) {
    // The choices are worked out on a copy, which is raised in step with the taps, so the next
    // choice sees the points already spent in the dialog.
    const auto plan = menus.Hero().StatusManager->Clone();
    plan->ClearEvents();
    // Checked before the first tap, so that the dialog stays shut when no point can be spent.
    if (!NextToRaise(*plan, menus.build)) return;
    menus.Tap("ButtonStatus");
    while (const auto type = NextToRaise(*plan, menus.build)) {
        plan->IncStatusPoint(*type, 1);
        menus.Tap("ButtonInc" + Capitals(EnumName(*type)));
    }
    menus.Tap("ButtonDecideStatus");
    menus.Close();
}

/// A skill's id for each point to be spent.
std::vector<std::string> PlanLessons(const SkillManager& skills, const Build& build) {
    std::vector<std::string> steps;
    // Lessons are served in the order of the build, the first one up to its level before the next
    // gets a point. At level 2 with 5 wanted and two points left, the skill is listed twice and
    // the plan is full.
    for (const auto& [skillID, level] : build.lessons)
        while (std::ssize(steps) < skills.RemainingSkillPoint &&
               skills.GetSkillInfo(skillID)->Level + std::ranges::count(steps, skillID) < level)
            steps.push_back(skillID);
    return steps;
}

void SpendSkillPoints(Menus& menus) {
    const std::vector<std::string> steps = PlanLessons(menus.Hero().SkillManager, menus.build);
    if (steps.empty()) return;
    menus.Tap("ButtonSkill");
    for (const std::string& skillID : steps) {
        // The skill itself is tapped before the plus button inside it, for every single point.
        menus.Tap(menus.ButtonOfSkill(skillID));
        menus.Tap(menus.ButtonOfSkill(skillID) + "/ButtonArea/ButtonInc");
    }
    menus.Tap("ButtonDecideSkill");
    menus.Close();
}

void SetSkillShortcuts(Menus& menus) {
    const PlayerCharacter& hero = menus.Hero();
    for (int slot = 0; slot < std::ssize(menus.build.favouriteSkills); ++slot) {
        const std::string& skillID = menus.build.favouriteSkills[slot];
        // Skips skills not yet learned and slots that are already right, so a repeated call taps
        // nothing.
        if (!hero.SkillManager.GetSkillInfo(skillID)->IsMastered() ||
            hero.ShortcutManager.GetShortcutSkillID(slot) == skillID)
            continue;
        menus.Tap("ButtonCharacter");
        menus.Tap(fmt::format("ButtonSkillShortcutArray_{}", slot));
        menus.Tap(menus.ButtonOfSkill(skillID));
        menus.Tap("ButtonSelectSkill");
        menus.Close();
        menus.Close();
    }
}

}  // namespace

// Skill points go before the shortcuts, so that a skill learned just now can get its slot in the
// same errand.
void Grow(Menus& menus) {
    SpendStatusPoints(menus);
    SpendSkillPoints(menus);
    SetSkillShortcuts(menus);
}

}  // namespace playtest
