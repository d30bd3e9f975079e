#pragma once

namespace engine {

// Both tune the GNU C library's heap, and do nothing with another.

/// Gives every large block, such as a driver's copy of a texture, a mapping of its own, so that freeing it leaves no
/// resident hole.
void KeepLargeBlocksApart();

/// Hands the pages that hold nothing back to the system. It takes some milliseconds.
void ReturnFreeMemory();

}  // namespace engine
