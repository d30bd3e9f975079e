/*
 * Reads one language's file into a dictionary and serves texts from it by key. Init has to succeed
 * before a text is fetched by key, since the dictionary starts out empty. Lookups by enum member
 * are turned into lookups by name, and Format fills placeholders into what such a lookup finds.
 */
#include "foundation/text/text_manager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "foundation/constants/conventions.h"
#include "foundation/util/value_text.h"

namespace zorvi {
namespace {

// Built from the same list as the KEY enum, so a member's value is the index of its name here.
constexpr std::string_view KEY_NAMES[] = {
#define TEXT_KEY(name) #name,
#include "foundation/text/text_keys.inc"
#undef TEXT_KEY
};

const char* PathOf(Language language) {
    switch (language) {
        case Language::Japanese: return "Texts/Languages/ja";
        case Language::Korean: return "Texts/Languages/kr";
        case Language::ChineseTranditional: return "Texts/Languages/han";
        case Language::ChineseSimplfied: return "Texts/Languages/kan";
        default: return "Texts/Languages/en";
    }
}

}  // namespace

void TextManager::Init(Language language) {
    InitialzedLanguage = language;
    dictionary.clear();
    const char* path = PathOf(language);
    const std::string file = loader(path);
    for (const std::string_view line : ZorviUtil::Split(file, "\r\n")) {
        // Empty cells are kept so that a key followed by a TAB and nothing else counts as an empty
        // text, not as a line without a TAB.
        const auto cells = ZorviUtil::Split(line, "\t", ZorviUtil::EmptyPieces::Keep);
        const std::string_view key = cells[0];
        // Skips comment lines and lines that begin with a TAB.
        if (key.empty() || key.starts_with("//")) continue;
        if (cells.size() < 2) throw std::runtime_error(fmt::format("{}: no TAB follows {}", path, key));
        // A backslash followed by the letter n in the file becomes a real line break, as the break
        // mark does. Cells after the second are ignored.
        std::string text = ZorviUtil::Replace(cells[1], {{"\\n", "\n"}, {CO::MARK_BREAK, "\n"}});
        if (!dictionary.emplace(key, std::move(text)).second)
            throw std::runtime_error(fmt::format("{}: {} stands twice", path, key));
    }
    // Set only once the whole file is read. If the first Init throws, it stays false, and
    // OpenMailer then does without the texts.
    IsInitialized = true;
}

const std::string& TextManager::Get(KEY key) const {
    return Get(KEY_NAMES[static_cast<size_t>(key)]);
}

// The reference is valid until the next Init clears the dictionary.
const std::string& TextManager::Get(std::string_view key) const {
    // Only the requested name is put in upper case. Keys are stored as the file writes them, so
    // they have to be in upper case there to be found.
    const auto found = dictionary.find(ZorviUtil::ToUpper(key));
    if (found == dictionary.end())
        throw std::out_of_range(fmt::format("{} has no text {}", PathOf(InitialzedLanguage), key));
    return found->second;
}

std::string TextManager::Format(KEY key, std::initializer_list<Placeholder> placeholders) const {
    return ZorviUtil::Compose(Get(key), placeholders);
}

Language TextManager::GetSystemLanguage(const engine::Device& device) {
    switch (device.Language()) {
        case engine::SystemLanguage::Japanese: return Language::Japanese;
        case engine::SystemLanguage::Korean: return Language::Korean;
        // Chinese without a stated script is taken as simplified.
        case engine::SystemLanguage::Chinese:
        case engine::SystemLanguage::ChineseSimplified: return Language::ChineseSimplfied;
        case engine::SystemLanguage::ChineseTraditional: return Language::ChineseTranditional;
        default: return Language::English;
    }
}

std::span<const std::string_view> TextManager::KeyNames() {
    return KEY_NAMES;
}

}  // namespace zorvi
