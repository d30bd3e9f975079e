#pragma once

#include "model/status/bad_status_effect_info.h"

namespace zorvi {

/// The effect of an equipment option at the strength `baseValue`. Each kind overrides one operation.
class EquipOptionExecuteBase {
public:
    virtual ~EquipOptionExecuteBase() = default;

    virtual int GetIncDamage(int /*baseValue*/, int /*baseDamage*/, bool /*isCriticalDamage*/, ElementType) const {
        return 0;
    }
    virtual int GetDecDamage(int /*baseValue*/, int /*baseDamage*/, ElementType) const { return 0; }
    virtual int GetRecoveryValueHP(int /*baseValue*/) const { return 0; }
    virtual int GetRecoveryValueSP(int /*baseValue*/) const { return 0; }
    virtual float GetDelayCutSec(int /*baseValue*/, float /*baseDelaySec*/) const { return 0.0f; }
    virtual void GetBadStatusEffectInfoList(int /*baseValue*/, std::vector<BadStatusEffectInfo>&) const {}
};

/// The effect that the option table calls `className`. Throws for an unknown name.
std::shared_ptr<const EquipOptionExecuteBase> GetEquipOptionExecuteInstance(std::string_view className);

}  // namespace zorvi
