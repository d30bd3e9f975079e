#pragma once

#include <string>

namespace zorvi {

enum class Language { Japanese, English, Korean, ChineseTranditional, ChineseSimplfied };

/// One text in all five languages, in the order of the master tables' columns.
struct MultiLanguageString {
    std::string English;
    std::string Japanese;
    std::string ChineseSimplified;
    std::string ChineseTranditional;
    std::string Korean;

    /// English for anything that is not one of the other four.
    const std::string& GetString(Language language) const {
        switch (language) {
            case Language::Japanese: return Japanese;
            case Language::Korean: return Korean;
            case Language::ChineseTranditional: return ChineseTranditional;
            case Language::ChineseSimplfied: return ChineseSimplified;
            default: return English;
        }
    }

    bool operator==(const MultiLanguageString&) const = default;
};

}  // namespace zorvi
