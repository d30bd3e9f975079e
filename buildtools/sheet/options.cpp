/*
 * Reads the command line into Options. Read walks the arguments, taking those without a leading
 * "--" as subjects and passing the others to ReadOption with the argument that follows. ReadOption
 * and ParseViews report failure by returning false, and Read alone turns that into an exception
 * naming the option.
 */
#include "options.h"

#include <fmt/format.h>

#include "engine/resources/parse.h"

namespace sheet {

const char* const USAGE = R"(usage: sheet [--option value]... SUBJECT...

Draws a labelled contact sheet from the source assets, and prints triangle counts and faults.
A subject is a model ("Models/Props/Crypt#Urn height=2"), a <Models> file, a template, a scene, or a folder of them.

  --out FILE           sheet.png
  --size PIXELS        of a cell; 320
  --columns N
  --views "A; B"       game (50 degrees down), front, side, back, top, or "yaw pitch"; "all" is four of them
  --height UNITS       what a cell shows, to compare sizes; otherwise each subject fills its cell
  --clips "A B"        a film strip of each clip or animator state; "all" for every clip of the model
  --seconds S          a film strip of the first S seconds, for effects
  --frames N           of a strip; 6
  --move SPEED         flies the subject forward, for trails
  --set "A=1 B=1"      animator parameters, written before a strip
  --show "A B"         switches parts on, and their alternatives off
  --each CONTAINER     a cell for each child of the container, shown wherever it has parts
  --focus NAME         looks at this bone; use it with --height
  --background COLOUR  the floor's; #4A4858
  --floor false        no floor of one-unit squares
)";

namespace {

bool ParseViews(std::string_view text, std::vector<Vec2>& views) {
    // Yaw and pitch in degrees, in the same order as a view typed as numbers.
    const std::map<std::string_view, Vec2> named{
        {"game", {25, 50}}, {"front", {0, 5}}, {"side", {90, 5}}, {"back", {205, 50}}, {"top", {0, 89}}};
    // The views given replace those already in the options instead of adding to them.
    views.clear();
    for (const std::string_view view : Split(text == "all" ? "game;front;side;back" : text, ';')) {
        const auto found = named.find(Words(view).at(0));
        // Anything that is not a known name is parsed as numbers into a new element, so "30 20"
        // means yaw 30 and pitch 20. After a failure the list is left partly filled, which does no
        // harm because Read then throws.
        if (found != named.end()) {
            views.push_back(found->second);
        } else if (!Parse(view, views.emplace_back())) {
            return false;
        }
    }
    return !views.empty();
}

// Tries the names in turn. `read` compares the name before it parses, so only the matching
// option's field can be written. An unknown name and a value that does not parse both come out as
// false.
bool ReadOption(std::string_view name, std::string_view text, Options& options) {
    const auto read = [&](std::string_view option, auto& value) { return name == option && Parse(text, value); };
    return read("out", options.out) || read("size", options.size) || read("columns", options.columns) ||
           read("height", options.height) || read("clips", options.clips) || read("seconds", options.seconds) ||
           read("frames", options.frames) || read("move", options.move) || read("set", options.set) ||
           read("show", options.show) || read("each", options.each) || read("focus", options.focus) ||
           read("background", options.background) || read("floor", options.floor) ||
           (name == "views" && ParseViews(text, options.views));
}

}  // namespace

Options Options::Read(std::span<char*> arguments) {
    Options options;
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        if (!argument.starts_with("--")) {
            // Subjects may stand before, between or after the options, and keep their order.
            options.subjects.emplace_back(argument);
        } else if (++index == arguments.size() || !ReadOption(argument.substr(2), arguments[index], options)) {
            throw std::invalid_argument(fmt::format("cannot read {}", argument));
        }
    }
    // Checked once everything is read, so the order of the arguments does not matter. At least one
    // frame is needed because a strip uses the frame count as its number of columns.
    if (options.subjects.empty() || options.size < 16 || options.frames < 1)
        throw std::invalid_argument("nothing to draw");
    return options;
}

}  // namespace sheet
