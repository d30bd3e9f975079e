#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/resources/xml.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"

/// Reads each member from the attribute of its name, if there is one:  FIELDS(fields, speed, color, target);
#define FIELDS(fields, ...) (fields).ReadEach(#__VA_ARGS__, __VA_ARGS__)

/// Points each Ref at the object that bears its name, which must exist: `buttonLogin` at "ButtonLogin", the members
/// of the array or vector `buttonSlot` at "ButtonSlot_0" and on. An attribute can name another object instead.
#define BIND(fields, ...) (fields).BindEach(#__VA_ARGS__, __VA_ARGS__)

namespace engine {

/// Fills a component from its XML element. Whatever the element holds that Describe() does not ask for is an error.
///
/// A reference is a name, a path that ends in the object ("Panel/Title"), "." or "..". It is looked for below the
/// component's object, then below each ancestor in turn, as far as the template or scene being built reaches.
class Fields {
public:
    Fields(const XmlNode& node, GameObject& owner, const std::vector<GameObject*>& scope);

    const XmlNode& Node() const { return node; }

    /// Anything with a Parse overload.
    template <class Value>
    void Read(std::string_view name, Value& value) {
        if (const XmlAttribute* attribute = Take(name)) attribute->ReadInto(value);
    }

    void Read(std::string_view name, LayerMask& mask);

    template <class T>
    void Read(std::string_view name, Ref<T>& ref) {
        if (const XmlAttribute* attribute = Take(name))
            ref = attribute->value.empty() ? nullptr : &Resolve<T>(attribute->value);
    }

    template <class T>
    void Read(std::string_view name, std::vector<Ref<T>>& refs) {
        if (const XmlAttribute* attribute = Take(name))
            for (const std::string_view path : Words(attribute->value)) refs.emplace_back(&Resolve<T>(path));
    }

    template <class T>
    void Bind(std::string_view name, Ref<T>& ref) {
        ref = &Resolve<T>(BoundName(name));
    }

    template <class T, size_t COUNT>
    void Bind(std::string_view name, std::array<Ref<T>, COUNT>& refs) {
        const std::string stem = BoundName(name);
        for (size_t index = 0; index < COUNT; ++index) refs[index] = &Resolve<T>(Numbered(stem, index));
    }

    /// As many as there are, and at least one.
    template <class T>
    void Bind(std::string_view name, std::vector<Ref<T>>& refs) {
        const std::string stem = BoundName(name);
        do {
            refs.emplace_back(&Resolve<T>(Numbered(stem, refs.size())));
        } while (Search(Numbered(stem, refs.size())));
    }

    /// Calls `read` with each child element of that name; with all of them for an empty name.
    template <class Reader>
    void Children(std::string_view element, Reader&& read) {
        for (const XmlNode* child : TakeChildren(element)) read(*child);
    }

    /// Lets a part of the component, anything with a Describe(), fill itself from a child element.
    template <class Part>
    void Fill(const XmlNode& element, Part& part) {
        Fields fields(element, owner, scope);
        part.Describe(fields);
        fields.RejectUnread();
    }

    /// `T` is a component or GameObject. Fails when there is none.
    template <class T>
    T& Resolve(std::string_view path) const {
        GameObject& object = ResolveObject(path);
        if constexpr (std::is_same_v<T, GameObject>) {
            return object;
        } else {
            if (T* component = object.Get<T>()) return *component;
            FailLacking(path, typeid(T));
        }
    }

    template <class... Members>
    void ReadEach(std::string_view names, Members&... members) {
        (Read(TakeName(names), members), ...);
    }

    template <class... Members>
    void BindEach(std::string_view names, Members&... members) {
        (Bind(TakeName(names), members), ...);
    }

    void RejectUnread() const;

private:
    /// The next of a list of member expressions, without anything up to a dot.
    static std::string_view TakeName(std::string_view& names);
    static std::string Numbered(const std::string& stem, size_t index);

    const XmlAttribute* Take(std::string_view name);
    std::vector<const XmlNode*> TakeChildren(std::string_view element);
    std::string BoundName(std::string_view name);
    GameObject* Search(std::string_view path) const;
    GameObject& ResolveObject(std::string_view path) const;
    [[noreturn]] void FailLacking(std::string_view path, const std::type_info& type) const;

    const XmlNode& node;
    GameObject& owner;
    const std::vector<GameObject*>& scope;
    std::vector<bool> attributesRead;
    std::vector<bool> childrenRead;
};

}  // namespace engine
