/*
 * Times each activation and switches the object off at its end. Being switched off by other means
 * also destroys it if destroyWhenSpent is set.
 */
#include "framework/pools/poolable.h"

#include "engine/scene/fields.h"

namespace framework {

void Poolable::Describe(Fields& fields) {
    FIELDS(fields, lifetime, destroyWhenSpent);
}

void Poolable::OnEnable() {
    if (lifetime > 0) StartTask(Expire());
}

void Poolable::OnDisable() {
    if (destroyWhenSpent) Object().Destroy();
}

void Poolable::End() {
    Object().SetActive(false);
}

Task Poolable::Expire() {
    co_await Seconds(lifetime);
    End();
}

}  // namespace framework
