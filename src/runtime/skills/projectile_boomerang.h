#pragma once

#include "foundation/prelude.h"
#include "framework/weapons/projectile.h"

namespace zorvi {

/// Makes the projectile on its object slow to a stop, fly back to its owner and end there. On the way back nothing
/// blocks it, and it may strike again whom it struck on the way out.
class ProjectileBoomerang : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void TurnBack();

    Ref<Projectile> projectile;
    Ref<HitVolume> volume;
};

}  // namespace zorvi
