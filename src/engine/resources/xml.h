#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/parse.h"

namespace engine {

/// A resource is missing or malformed. The message names its file and line.
struct ResourceError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Where something was written. It stays with it through inheritance and merging.
struct SourceLine {
    std::shared_ptr<const std::string> file;
    int line = 0;

    [[noreturn]] void Fail(std::string_view why) const;
};

struct XmlAttribute {
    std::string name;
    std::string value;
    SourceLine source;

    template <class Value>
    void ReadInto(Value& target) const {
        if (!Parse(value, target)) FailUnreadable();
    }

    [[noreturn]] void FailUnreadable() const;
};

/// An element of a resource, as a plain value that can be copied and changed.
struct XmlNode {
    std::string name;
    std::string text;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlNode> children;
    SourceLine source;

    const XmlAttribute* Find(std::string_view attribute) const;
    bool Has(std::string_view attribute) const { return Find(attribute) != nullptr; }
    const XmlNode* Child(std::string_view element) const;

    /// Leaves `target` alone, and answers false, when the attribute is not there.
    template <class Value>
    bool Read(std::string_view attribute, Value& target) const {
        const XmlAttribute* found = Find(attribute);
        if (found) found->ReadInto(target);
        return found != nullptr;
    }

    template <class Value>
    Value Get(std::string_view attribute, Value fallback) const {
        Read(attribute, fallback);
        return fallback;
    }

    template <class Value = std::string>
    Value Require(std::string_view attribute) const {
        Value value{};
        if (!Read(attribute, value)) FailMissing(attribute);
        return value;
    }

    /// Fails on the first attribute that is not one of these.
    void AllowOnly(std::initializer_list<std::string_view> known) const;

    /// Replaces the attribute of that name, or adds it.
    void Set(XmlAttribute attribute);
    void Remove(std::string_view attribute);

    [[noreturn]] void Fail(std::string_view why) const { source.Fail(why); }
    [[noreturn]] void FailMissing(std::string_view attribute) const;
    [[noreturn]] void FailUnknown(const XmlAttribute& attribute) const;
};

/// The root element of a document; `file` is for error messages.
XmlNode ParseXml(std::string_view text, std::string file);

}  // namespace engine
