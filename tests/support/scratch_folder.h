/*
 * Gives a test a uniquely named folder under the system's temporary directory, where files are
 * written and read by name as raw bytes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace support {

/// A new, empty folder that goes away with this object.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "zorvi-XXXXXX";
        // Replaces the six X's inside `name` itself, so the path is known only afterwards.
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
        path = name;
    }
    // A copy would delete the folder while the other object still used it.
    ScratchFolder(const ScratchFolder&) = delete;

    ~ScratchFolder() {
        std::error_code ignored;
        // The overload that does not throw on a failed removal, as an exception leaving a
        // destructor ends the program.
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }

    std::filesystem::path Write(const std::string& name, const std::string& content) const {
        std::ofstream(path / name, std::ios::binary) << content;
        return path / name;
    }

    std::string Read(const std::string& name) const {
        std::ifstream file(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::filesystem::path path;
};

}  // namespace support
