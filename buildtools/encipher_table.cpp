// encipher_table SETTINGS TABLE OUTPUT: writes a master table as the game ships it, enciphered and without its
// "#" lines.
#include <fstream>
#include <iostream>

#include "engine/platform/release_settings.h"
#include "foundation/cipher/text_cipher.h"

namespace {

// Drops lines with "#" in the first column and keeps the rest, blank ones included. Each kept line
// ends in a newline, even if the table's last one had none.
std::string ReadRecords(const std::string& table) {
    std::ifstream input(table);
    if (!input) throw std::runtime_error("Cannot read " + table);
    std::string records;
    for (std::string line; std::getline(input, line);)
        if (!line.starts_with('#')) records += line + '\n';
    return records;
}

void Write(const std::filesystem::path& file, const std::string& text) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // The flush forces the text out before the stream is tested, so a failed write is reported
    // too.
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 4) throw std::invalid_argument("Usage: encipher_table SETTINGS TABLE OUTPUT");
    const auto release = engine::ReleaseSettings::Load(argv[1]);
    // The settings and the table are read before Write opens the output, so a failure in either
    // leaves an existing output untouched.
    Write(argv[3], zorvi::TextCipher(release.AES128_KEY, release.AES128_IV).Encode(ReadRecords(argv[2])));
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
