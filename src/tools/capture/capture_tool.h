#pragma once

#include <string>

#include "tools/common/tool_behaviour.h"

namespace zorvi {

/// A tool that saves what its camera sees as PNGs with a transparent background.
class CaptureTool : public ToolBehaviour {
public:
    /// Created when needed. A relative path starts at the checkout that the program was built in.
    std::string outputFolder;
    /// The side of a picture in pixels; 0 takes the screen as it is.
    int pictureSize = 0;

    void Describe(Fields& fields) override;

    bool IsCapturing() const { return capture.IsRunning(); }

protected:
    /// Runs `work` with the guide hidden, unless a capture is under way.
    void StartCapture(Task work);
    /// `name` has no extension.
    Task Save(std::string name);

private:
    Task WithoutGuide(Task work);

    /// All that is on the screen besides the subject.
    Ref<GameObject> PicGuide;
    TaskHandle capture;
};

}  // namespace zorvi
