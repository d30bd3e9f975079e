/*
 * Lists the template folder when the component is created and makes one inactive child per file
 * whose name begins with "Enemy_". With a stand given, the enemy is made first, gives up its body
 * to the stand and is then destroyed.
 */
#include "tools/common/enemy_lineup.h"

#include "engine/animation/animator.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "foundation/co.h"

namespace zorvi {
namespace {

GameObject& InstantiateAsleep(std::string_view path, GameObject& parent) {
    return parent.GetWorld().InstantiateWith(path, &parent, [](GameObject& made) { made.SetActive(false); });
}

void MoveModelOntoStand(GameObject& enemy, GameObject& stand) {
    GameObject& body = *enemy.FindChild("Model/Body");
    body.Require<Animator>().stagger = false;
    body.SetParent(stand.FindDescendant("Pose"));
    stand.SetName(enemy.Name());
    // Detached at once, so that only the stand remains as a child, whenever the destruction takes
    // effect.
    enemy.SetParent(nullptr);
    enemy.Destroy();
}

}  // namespace

void EnemyLineup::Describe(Fields& fields) {
    FIELDS(fields, stand);
}

void EnemyLineup::OnCreate() {
    const std::string folder = CO::DIR_PATH_ENEMY_CHARACTER_TEMPLATE;
    for (const std::string& path : GetWorld().resources.List(folder, ".xml")) {
        if (!path.starts_with(folder + "Enemy_")) continue;
        GameObject& enemy = InstantiateAsleep(path, Object());
        if (!stand.empty()) MoveModelOntoStand(enemy, InstantiateAsleep(stand, Object()));
    }
}

}  // namespace zorvi
