/*
 * Fills a component registry with the widget types, pairing each C++ class with the string it is
 * registered under. The rect type comes first, since the reference to its entry is then passed to
 * most of the later registrations. The strings stand apart from the class names: RowLayout, for
 * one, goes by "Row".
 */
#include "engine/widgets/components.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/dropdown.h"
#include "engine/widgets/controls/event_trigger.h"
#include "engine/widgets/controls/hotkey.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/scrollbar.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/keep_clear.h"
#include "engine/widgets/layout/layout.h"
#include "engine/widgets/mask.h"
#include "engine/widgets/perspective.h"
#include "engine/widgets/spin.h"

namespace engine {

void RegisterWidgetComponents(ComponentRegistry& registry) {
    // This reference is used again after many further Add calls, so the registry has to keep
    // earlier entries in place while it grows.
    const ComponentType& rect = registry.Add<RectTransform>("Rect").ShareFields(
        {"anchor", "pivot", "size", "width", "height", "margin", "at", "area", "ignoreLayout"});

    registry.Add<Canvas>("Canvas").With(rect);
    registry.Add<CanvasGroup>("CanvasGroup").With(rect);
    registry.Add<Mask>("Mask").With(rect);
    registry.Add<Image>("Image").With(rect);
    registry.Add<Text>("Text").With(rect);
    // Unlike the widgets around them, these three are added without the rect type.
    registry.Add<Spin>("Spin");
    registry.Add<KeepClear>("KeepClear");
    registry.Add<Perspective>("Perspective");

    registry.Add<RowLayout>("Row").With(rect);
    registry.Add<ColumnLayout>("Column").With(rect);
    registry.Add<GridLayout>("Grid").With(rect);

    registry.Add<Button>("Button").With(rect);
    registry.Add<Toggle>("Toggle").With(rect);
    registry.Add<Slider>("Slider").With(rect);
    registry.Add<Dropdown>("Dropdown").With(rect);
    registry.Add<InputField>("InputField").With(rect);
    registry.Add<ScrollView>("ScrollView").With(rect);
    registry.Add<Scrollbar>("Scrollbar").With(rect);
    registry.Add<EventTrigger>("EventTrigger").With(rect);
    registry.Add<Hotkey>("Hotkey").With(rect);
}

}  // namespace engine
