#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/device.h"
#include "foundation/text/multi_language_string.h"
#include "foundation/text/placeholders.h"

namespace zorvi {

enum class KEY {
#define TEXT_KEY(name) name,
#include "foundation/text/text_keys.inc"
#undef TEXT_KEY
};

/// The interface texts of one language. Components reach it with `world.Get<TextManager>()`.
class TextManager {
public:
    using KEY = zorvi::KEY;
    using Language = zorvi::Language;
    /// Gives the text of the resource at a path such as "Texts/Languages/en".
    using Loader = std::function<std::string(std::string_view path)>;
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    explicit TextManager(Loader loader) : loader(std::move(loader)) {}

    /// Loads a language's file. Throws on a key that stands twice and on a line without a TAB.
    void Init(Language language);

    /// Throws when the loaded file lacks the key.
    const std::string& Get(KEY key) const;
    /// The same by the key's name, in any letter case.
    const std::string& Get(std::string_view key) const;
    /// A master record's or the server's text in the loaded language.
    const std::string& Get(const MultiLanguageString& text) const { return text.GetString(InitialzedLanguage); }

    /// `Format(KEY::MSG_TEMPLATE_GET_GOLD, {{CO::MSG_REPLACE_KEY_NUMBER, gold}})`. What goes in is kept on one line
    /// wherever it fits on one.
    std::string Format(KEY key, std::initializer_list<Placeholder> placeholders) const;

    const Dictionary& All() const { return dictionary; }

    static Language GetSystemLanguage(const engine::Device& device);
    /// The names of KEY's members, in order.
    static std::span<const std::string_view> KeyNames();

    Language InitialzedLanguage = Language::English;
    bool IsInitialized = false;

private:
    Loader loader;
    Dictionary dictionary;
};

}  // namespace zorvi
