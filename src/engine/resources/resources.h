#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/string_map.h"
#include "engine/resources/xml.h"

namespace engine {

/// The folder above the running program's, which holds the built `assets` and `config`.
std::filesystem::path InstallFolder();

/// Reads resources by their path, such as "Prefabs/Kit/Button": relative, with slashes and without the extension.
/// A path that is missing, or that would leave the assets folder, is a ResourceError.
class Resources {
public:
    explicit Resources(std::filesystem::path folder = InstallFolder() / "assets");

    /// Lays another folder over the ones so far.
    void AddFolder(std::filesystem::path folder);

    /// Lays one file held in memory over all folders. `file` has its extension.
    void AddText(std::string file, std::string text);

    /// `extension` has its dot.
    bool Exists(std::string_view path, std::string_view extension) const;
    std::filesystem::path Locate(std::string_view path, std::string_view extension) const;
    std::string ReadText(std::string_view path, std::string_view extension = ".txt") const;

    /// The sorted paths of the resources of one kind in `folder` and below.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    /// Parsed once and kept.
    const XmlNode& Xml(std::string_view path);

    /// The one `Value` kept under `key`, which `make` gives the first time. It lives as long as the resources.
    template <class Value, class Make>
    const Value& Cached(std::string_view key, Make&& make) {
        auto& shelf = cache[typeid(Value)];
        auto found = shelf.find(key);
        if (found == shelf.end()) {
            std::shared_ptr<const Value> made(new Value(make()));
            found = shelf.emplace(key, std::move(made)).first;
        }
        return *static_cast<const Value*>(found->second.get());
    }

private:
    std::optional<std::filesystem::path> Search(const std::string& file) const;

    std::vector<std::filesystem::path> folders;
    StringMap<std::string> texts;
    std::map<std::type_index, StringMap<std::shared_ptr<const void>>> cache;
};

}  // namespace engine
