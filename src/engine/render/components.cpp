/*
 * Enters the components of rendering and of its effects in a registry.
 */
#include "engine/render/components.h"

#include "engine/render/bone_attachment.h"
#include "engine/render/camera.h"
#include "engine/render/effects/blob_shadow.h"
#include "engine/render/effects/ground_mark.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail.h"
#include "engine/render/highlight.h"
#include "engine/render/lights.h"
#include "engine/render/model_preloader.h"
#include "engine/render/model_renderer.h"
#include "engine/render/static_batch.h"
#include "engine/scene/component_registry.h"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Add<Camera, DirectionalLight, PointLight, FogPlane>();
    // Has a call of its own because the flag is set on what Add returns, and so reaches this
    // component alone.
    registry.Add<ModelRenderer>("ModelRenderer").addsObjects = true;
    registry.Add<ModelPreloader, StaticBatch, BoneAttachment, Highlight>();
    registry.Add<BlobShadow, GroundMark, ParticleSystem, Trail>();
}

}  // namespace engine
