/*
 * Turns a resource's path into a file name and finds what belongs to it. FileName checks the path
 * and adds the extension, and Search tries the folders from front to back. Exists and ReadText ask
 * the texts held in memory before that, while Xml keeps its parsed trees on the scene shelf.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/resources/scene_shelf.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string FileName(std::string_view path, std::string_view extension) {
    // An absolute path would replace the folder it is joined to, and ".." would climb out of it.
    // Only a whole part counts, so "a..b" passes.
    if (path.starts_with('/') || path.find('\0') != path.npos || std::ranges::count(Split(path, '/'), "..") > 0)
        throw ResourceError(fmt::format("\"{}\" leaves the assets folder", path));
    return fmt::format("{}{}", path, extension);
}

}  // namespace

fs::path InstallFolder() {
    // SDL hands over the string, so it must go back through SDL_free, also when an exception is
    // thrown below.
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
    if (!programFolder) throw ResourceError("cannot tell where the program is installed");
    return (fs::path(programFolder.get()) / "..").lexically_normal();
}

Resources::Resources(fs::path folder) : folders{std::move(folder)} {}

void Resources::AddFolder(fs::path folder) {
    // Search starts at the front, so the folder added last wins.
    folders.insert(folders.begin(), std::move(folder));
}

void Resources::AddText(std::string file, std::string text) {
    texts.insert_or_assign(std::move(file), std::move(text));
}

std::optional<fs::path> Resources::Search(const std::string& file) const {
    std::error_code unreadable;
    for (const fs::path& folder : folders)
        if (fs::is_regular_file(folder / file, unreadable)) return folder / file;
    return std::nullopt;
}

bool Resources::Exists(std::string_view path, std::string_view extension) const {
    const std::string file = FileName(path, extension);
    return texts.contains(file) || Search(file);
}

// Looks only on disk: a file known from AddText alone has no location and ends in the exception.
fs::path Resources::Locate(std::string_view path, std::string_view extension) const {
    const std::string file = FileName(path, extension);
    if (auto found = Search(file)) return *found;
    throw ResourceError(fmt::format("{}: no such resource", file));
}

std::string Resources::ReadText(std::string_view path, std::string_view extension) const {
    if (const auto held = texts.find(FileName(path, extension)); held != texts.end()) return held->second;
    const std::ifstream file(Locate(path, extension), std::ios::binary);
    if (!file) throw ResourceError(fmt::format("{}{}: cannot be read", path, extension));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
    // The set sorts the paths and keeps just one where several folders hold the same file.
    std::set<std::string> paths;
    // A root that lacks `folder` sets this and gives an empty range instead of an exception.
    std::error_code absent;
    for (const fs::path& root : folders)
        for (const auto& entry : fs::recursive_directory_iterator(root / FileName(folder, ""), absent))
            if (entry.path().extension() == extension)
                paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
    return {paths.begin(), paths.end()};
}

// The tree lives on the scene shelf, so the reference holds only until that shelf's contents are
// retired and dropped.
const XmlNode& Resources::Xml(std::string_view path) {
    return SceneShelf::Of(*this).Get<XmlNode>(path,
                                              [&] { return ParseXml(ReadText(path, ".xml"), FileName(path, ".xml")); });
}

}  // namespace engine
