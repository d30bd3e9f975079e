/*
 * Parses XML with pugixml and copies it into a tree of XmlNode that no longer needs the parser's
 * document. ParseXml sets up a LineCounter, and Convert walks the elements in document order so
 * that each gets its line. Errors, here or later when the tree is read, run through
 * SourceLine::Fail and become a ResourceError that names file and line where they are known.
 */
#include "engine/resources/xml.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace engine {
namespace {

/// Turns offsets, asked for in rising order, into lines.
class LineCounter {
public:
    LineCounter(std::string_view text, std::string file)
        : text(text), current{std::make_shared<const std::string>(std::move(file)), 1} {}

    // Counts on from the last offset, so a whole document is scanned just once; going back to an
    // earlier offset could give too high a line.
    SourceLine At(size_t offset) {
        for (; counted < std::min(offset, text.size()); ++counted) current.line += text[counted] == '\n' ? 1 : 0;
        return current;
    }

private:
    std::string_view text;
    SourceLine current;
    size_t counted = 0;
};

// Asks for the element's line before going into its children, as offsets must rise. Attributes
// take the line of their element.
XmlNode Convert(pugi::xml_node element, LineCounter& lines) {
    XmlNode node{element.name(), element.child_value(), {}, {}, lines.At(element.offset_debug())};
    node.attributes.reserve(static_cast<size_t>(std::distance(element.attributes_begin(), element.attributes_end())));
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (node.Has(attribute.name())) node.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
        node.attributes.push_back({attribute.name(), attribute.value(), node.source});
    }
    for (const pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element) node.children.push_back(Convert(child, lines));
    node.children.shrink_to_fit();
    return node;
}

}  // namespace

void SourceLine::Fail(std::string_view why) const {
    // Without a file there is no line worth naming either, so the message is `why` alone.
    throw ResourceError(file ? fmt::format("{}:{}: {}", *file, line, why) : std::string(why));
}

void XmlAttribute::FailUnreadable() const {
    source.Fail(fmt::format("cannot read {}=\"{}\"", name, value));
}

// The pointer may dangle once Set() adds an attribute or Remove() erases one.
const XmlAttribute* XmlNode::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &XmlAttribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

const XmlNode* XmlNode::Child(std::string_view element) const {
    const auto found = std::ranges::find(children, element, &XmlNode::name);
    return found == children.end() ? nullptr : &*found;
}

void XmlNode::AllowOnly(std::initializer_list<std::string_view> known) const {
    for (const XmlAttribute& attribute : attributes)
        if (std::ranges::find(known, attribute.name) == known.end()) FailUnknown(attribute);
}

// An attribute of the same name is replaced in its place, so the order stays; a new one goes to
// the end.
void XmlNode::Set(XmlAttribute attribute) {
    const auto found = std::ranges::find(attributes, attribute.name, &XmlAttribute::name);
    (found == attributes.end() ? attributes.emplace_back() : *found) = std::move(attribute);
}

void XmlNode::Remove(std::string_view attribute) {
    const auto found = std::ranges::find(attributes, attribute, &XmlAttribute::name);
    if (found != attributes.end()) attributes.erase(found);
}

void XmlNode::FailMissing(std::string_view attribute) const {
    Fail(fmt::format("<{}> needs \"{}\"", name, attribute));
}

void XmlNode::FailUnknown(const XmlAttribute& attribute) const {
    attribute.source.Fail(fmt::format("<{}> has no field \"{}\"", name, attribute.name));
}

XmlNode ParseXml(std::string_view text, std::string file) {
    LineCounter lines(text, std::move(file));
    pugi::xml_document document;
    // load_buffer parses a copy, so `text` stays whole for counting lines.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    // Nothing has been counted yet, so the error's offset may lie anywhere in the text.
    if (!result) lines.At(result.offset).Fail(result.description());
    return Convert(document.document_element(), lines);
}

}  // namespace engine
