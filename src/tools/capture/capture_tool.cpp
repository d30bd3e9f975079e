/*
 * Wraps a picture-taking task so that the guide is out of sight while it runs, and writes the
 * pictures into a folder that it creates on demand.
 */
#include "tools/capture/capture_tool.h"

#include "engine/scene/fields.h"
#include "foundation/util/scene_helpers.h"

namespace zorvi {

void CaptureTool::Describe(Fields& fields) {
    ToolBehaviour::Describe(fields);
    FIELDS(fields, outputFolder, pictureSize);
    BIND(fields, PicGuide);
}

// A request made during a capture is dropped, not queued.
void CaptureTool::StartCapture(Task work) {
    if (!IsCapturing()) capture = StartTask(WithoutGuide(std::move(work)));
}

Task CaptureTool::Save(std::string name) {
    // An absolute outputFolder replaces the whole path before it, as operator/ does.
    const std::filesystem::path folder = (InstallFolder() / "../.." / outputFolder).lexically_normal();
    std::filesystem::create_directories(folder);
    co_await ZorviUtil::CaptureWithAlpha(GetWorld(), folder / (name + ".png"), glm::ivec2(pictureSize));
}

Task CaptureTool::WithoutGuide(Task work) {
    PicGuide->SetActive(false);
    const TaskHandle run = StartTask(std::move(work));  // On its own, so that the guide returns after a failure too.
    co_await run;
    PicGuide->SetActive(true);
}

}  // namespace zorvi
