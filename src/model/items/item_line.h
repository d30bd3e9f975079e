#pragma once

#include "model/items/item_kinds.h"

namespace zorvi {

/// A record of one of the three item tables.
ItemPtr GetItemInstanceForMaster(const ItemContext& context, const TableRow& row);

/// An owned item as it is saved: "0105003|1|False|True|3|a,b,|Fire|". A general item has only the first four
/// cells, a protector the first six.
std::string ToOwnItemLine(const ItemBase& item);

/// The reverse. `copyOfMaster` gives a fresh copy of the master record with an id.
ItemPtr GetItemInstanceForOwnItem(std::string_view line, const std::function<ItemPtr(std::string_view)>& copyOfMaster);

}  // namespace zorvi
