/*
 * Adds the foundation layer's manager types to the registry in one call; AdsManager becomes known
 * here through gdpr_manager.h.
 */
#include "foundation/components.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/consent/app_review_manager.h"
#include "foundation/consent/gdpr_manager.h"
#include "foundation/server/db_data_manager.h"

namespace zorvi {

void RegisterFoundationComponents(ComponentRegistry& registry) {
    registry.Add<DBDataManager, AudioManager, GDPRManager, AdsManager, AppReviewManager>();
}

}  // namespace zorvi
