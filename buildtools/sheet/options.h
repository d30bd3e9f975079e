/*
 * Plain data with defaults for one run. Studio keeps a reference to it, so it must outlive the
 * studio.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace sheet {

using namespace engine;

extern const char* const USAGE;

/// The command line; USAGE explains it.
struct Options {
    std::vector<std::string> subjects;
    std::string out = "sheet.png";
    int size = 320;
    int columns = 0;
    /// Yaw and pitch.
    std::vector<Vec2> views{{25, 50}};
    // Height the picture spans; zero or less fits the subject.
    float height = 0;
    std::vector<std::string> clips;
    // Zero or less leaves the length to the clip.
    float seconds = 0;
    int frames = 6;
    float move = 0;
    std::vector<std::string> set;
    std::vector<std::string> show;
    std::string each;
    std::string focus;
    Color background = Color::FromRgb(0x4A4858);
    bool floor = true;

    /// Throws std::invalid_argument.
    static Options Read(std::span<char*> arguments);
};

}  // namespace sheet
