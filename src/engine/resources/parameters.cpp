/*
 * Fills parameters into resource text and into trees of XML nodes. Substitute walks a text from
 * one dollar sign to the next, and gives a plain name to Lookup and a braced part to TakeBraced,
 * which may need a Calculation. Expand substitutes in one node and passes its children to
 * AppendExpanded, which drops, repeats or copies them and returns to Expand for what lies deeper.
 * Failures go through SourceLine::Fail, which throws, so no half-filled result comes back.
 */
#include "engine/resources/parameters.h"

#include <cctype>
#include <charconv>

#include <fmt/format.h>

namespace engine {
namespace {

std::string_view TakeName(std::string_view& text) {
    size_t length = 0;
    while (length < text.size() && std::isalnum(static_cast<unsigned char>(text[length])) != 0) ++length;
    const std::string_view name = text.substr(0, length);
    text.remove_prefix(length);
    return name;
}

const std::string& Lookup(std::string_view name, const Parameters& parameters, const SourceLine& source) {
    const auto found = parameters.find(name);
    if (found == parameters.end()) source.Fail(fmt::format("unknown parameter \"{}\"", name));
    return found->second;
}

/// Arithmetic by recursive descent.
struct Calculation {
    std::string_view rest;
    const Parameters& parameters;
    const SourceLine& source;

    // Text left over, as in "2 3", is a failure, and so is a result that is not finite, as of "1 /
    // 0". Blanks at the end are already gone, skipped by the last Take() in Sum().
    double Result() {
        const double value = Sum();
        if (!rest.empty() || !std::isfinite(value)) Fail();
        return value;
    }

    double Sum() {
        double value = Product();
        while (const char sign = Take("+-")) value += sign == '+' ? Product() : -Product();
        return value;
    }

    // Works from left to right, so "8 / 4 * 2" is 4. A remainder has the sign of its left operand:
    // "-7 % 3" is -1.
    double Product() {
        double value = Factor();
        while (const char operation = Take("*/%")) {
            const double operand = Factor();
            value = operation == '*' ? value * operand : operation == '/' ? value / operand : std::fmod(value, operand);
        }
        return value;
    }

    double Factor() {
        if (Take("-")) return -Factor();
        if (Take("(")) return Bracketed();
        double value = 0;
        // Letters must go to Named() before from_chars sees them, as it would read "inf" and "nan"
        // as numbers.
        if (!rest.empty() && std::isalpha(static_cast<unsigned char>(rest[0])) != 0) return Named(TakeName(rest));
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc()) Fail();
        rest.remove_prefix(end - rest.data());
        return value;
    }

    double Named(std::string_view name) {
        // A parameter's text is calculated by itself first: with a = "1 + 2", "a * 2" is 6. It
        // gets no parameters of its own, so a parameter's name in it fails and cannot lead round
        // in a circle.
        if (!Take("(")) return Calculation{Lookup(name, parameters, source), {}, source}.Result();
        if (name == "floor") return std::floor(Bracketed());
        if (name == "sin") return std::sin(glm::radians(Bracketed()));
        if (name == "cos") return std::cos(glm::radians(Bracketed()));
        Fail();
    }

    double Bracketed() {
        const double value = Sum();
        if (!Take(")")) Fail();
        return value;
    }

    char Take(std::string_view choices) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (rest.empty() || choices.find(rest[0]) == choices.npos) return 0;
        const char taken = rest[0];
        rest.remove_prefix(1);
        return taken;
    }

    [[noreturn]] void Fail() const { source.Fail(fmt::format("cannot calculate at \"{}\"", rest)); }
};

std::string TakeBraced(std::string_view& text, const Parameters& parameters, const SourceLine& source) {
    const size_t close = text.find('}');
    if (close == text.npos) source.Fail("\"${\" is never closed");
    const std::string_view inside = text.substr(1, close - 1);
    text.remove_prefix(close + 1);
    // A parameter's own text is returned as it stands, so "red" or "007" survives where a
    // calculation would fail or give 7.
    if (parameters.contains(inside)) return Lookup(inside, parameters, source);
    // Ten digits hide rounding errors, so 0.1 + 0.2 reads "0.3"; adding 0.0 turns a negative zero
    // into "0".
    return fmt::format("{:.10g}", Calculation{inside, parameters, source}.Result() + 0.0);
}

bool Holds(const XmlAttribute& condition, const Parameters& parameters) {
    const std::string value = Substitute(condition.value, parameters, condition.source);
    return !value.empty() && value != "false" && value != "0";
}

void AppendExpanded(const XmlNode& node, const Parameters& parameters, std::vector<XmlNode>& siblings);

// `parameters` is a copy, so the index and item set here do not reach the elements after the
// repeat.
void AppendRepeated(const XmlNode& repeat, Parameters parameters, std::vector<XmlNode>& siblings) {
    // The children are left out, as they can only be expanded once the index has its value. Expand
    // also drops "if" and "unless", which AllowOnly() would refuse.
    const XmlNode settings = Expand({repeat.name, {}, repeat.attributes, {}, repeat.source}, parameters);
    settings.AllowOnly({"count", "index", "from", "each", "as"});
    const auto items = settings.Get<std::vector<std::string>>("each", {});
    const int count = settings.Has("each") ? static_cast<int>(items.size()) : settings.Require<int>("count");
    for (int turn = 0; turn < count; ++turn) {
        parameters[settings.Get<std::string>("index", "i")] = std::to_string(settings.Get("from", 0) + turn);
        if (!items.empty()) parameters[settings.Require("as")] = items[turn];
        for (const XmlNode& child : repeat.children) AppendExpanded(child, parameters, siblings);
    }
}

void AppendExpanded(const XmlNode& node, const Parameters& parameters, std::vector<XmlNode>& siblings) {
    // Tested before the rest is expanded, so a dropped element may use unknown parameters
    // elsewhere. For a Repeat this happens once, before its index is set.
    if (const auto* condition = node.Find("if"); condition && !Holds(*condition, parameters)) return;
    if (const auto* condition = node.Find("unless"); condition && Holds(*condition, parameters)) return;
    if (node.name == "Repeat") return AppendRepeated(node, parameters, siblings);
    siblings.push_back(Expand(node, parameters));
}

}  // namespace

std::string Substitute(std::string_view text, const Parameters& parameters, const SourceLine& source) {
    std::string result;
    // What is already in `result` is not searched again, so a dollar sign inside a parameter's
    // value stays as it is.
    for (size_t dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (text.starts_with('$')) {
            result += '$';
            text.remove_prefix(1);
        } else {
            result += text.starts_with('{') ? TakeBraced(text, parameters, source)
                                            : Lookup(TakeName(text), parameters, source);
        }
    }
    return result += text;
}

// Leaves out the conditions of `node` itself without testing them; for children, AppendExpanded
// has done so beforehand.
XmlNode Expand(const XmlNode& node, const Parameters& parameters) {
    XmlNode result{node.name, Substitute(node.text, parameters, node.source), {}, {}, node.source};
    result.attributes.reserve(node.attributes.size());
    for (const auto& [name, value, source] : node.attributes)
        if (name != "if" && name != "unless")
            result.attributes.push_back({name, Substitute(value, parameters, source), source});
    for (const XmlNode& child : node.children) AppendExpanded(child, parameters, result.children);
    return result;
}

}  // namespace engine
