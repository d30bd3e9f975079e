#pragma once

#include "model/model_context.h"

namespace zorvi {

enum class BadStatusType { None, Poison, Darkness, Stun, GravityJail, EarthBind };

/// The values that a buff can change.
enum class StatusType {
    Agi,
    Str,
    Dex,
    Vit,
    Int,
    Luk,
    MaxHP,
    MaxSP,
    HP,
    SP,
    Atk,
    Matk,
    Def,
    Mdef,
    Cri,
    Hit,
    Flee,
    Aspd
};
enum class StatusChangeType { Numeric, Percent };

/// The values that status points raise.
enum class EditableStatusType { Agi, Str, Dex, Vit, Int, Luk };

enum class BuffTimeType {
    OneTime,    ///< Applied and forgotten.
    TargetSec,  ///< Lasts some seconds.
    Infinity,   ///< Lasts until it is removed.
};

}  // namespace zorvi
