/*
 * Switches off parts of a character; among the components on the character itself, only a
 * BlobShadow is spared.
 */
#include "tools/common/puppet.h"

#include "engine/render/effects/blob_shadow.h"
#include "engine/render/highlight.h"
#include "framework/feedback/progress_bar.h"

namespace zorvi {

void MakePuppet(GameObject& character) {
    for (const auto& component : character.Components())
        if (!dynamic_cast<BlobShadow*>(component.get())) component->SetEnabled(false);
    for (Highlight* outline : character.GetAllInChildren<Highlight>()) outline->SetEnabled(false);
    // Only direct children are tested, by name or by a bar of their own.
    for (GameObject* child : character.Children())
        if (child->Name().starts_with("EnemyAI_") || child->Get<ProgressBar>()) child->SetActive(false);
}

}  // namespace zorvi
