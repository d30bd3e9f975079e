#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace zorvi {

/// The first record whose `field` equals `value`, or null.
template <class Records, class Field, class Value>
auto* FindRecord(Records& records, Field field, const Value& value) {
    const auto found = std::ranges::find_if(records, [&](auto& record) { return std::invoke(field, record) == value; });
    return found == records.end() ? nullptr : std::to_address(found);
}

/// The record that a lookup of `id` found. Throws "Unknown `what` `id`" when it found none.
template <class Pointer>
auto& Known(const Pointer& record, std::string_view what, std::string_view id) {
    if (!record) throw std::runtime_error("Unknown " + std::string(what) + " " + std::string(id));
    return *record;
}

}  // namespace zorvi
