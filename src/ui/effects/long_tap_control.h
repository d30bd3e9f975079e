#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace zorvi {

/// Makes a button one that can be held: a short tap runs one action, a hold repeats another. On game time.
class LongTapControl : public Component {
public:
    float LongTapPressTime = 0.3f;
    float ProcessInterval = 0.2f;

    /// When the press becomes a hold, and at every repeat.
    std::function<void()> DuringTapProcess;
    std::function<void()> DuringTapProcessAfterInterval;
    /// At the release of a press that never became a hold.
    std::function<void()> NotLongTapAfterProcess;

    /// One run for a tap, and one at every repeat of a hold.
    void SetAction(const std::function<void()>& action) { DuringTapProcess = NotLongTapAfterProcess = action; }

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void Release(bool isCancelled);
    Task Hold();

    TaskHandle PressTask;
    bool isPressDown = false;
    bool isRunLongTapProcess = false;
};

}  // namespace zorvi
