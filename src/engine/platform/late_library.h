#pragma once

#include <optional>

namespace engine {
namespace detail {

void* OpenLibrary(const char* file);
void* FindInLibrary(void* library, const char* name);
void CloseLibrary(void* library);

}  // namespace detail

/// Opens a shared library when it is first needed rather than at the start, and fills `Functions` from it:
/// `fill(functions, find)` calls `find(functions.member, "symbol")` for each of them. Nothing when the library or any
/// of them is missing; otherwise the library stays open until the process ends.
template <class Functions, class Fill>
std::optional<Functions> OpenLateLibrary(const char* file, Fill fill) {
    void* library = detail::OpenLibrary(file);
    if (!library) return std::nullopt;
    Functions functions{};
    bool isComplete = true;
    fill(functions, [&]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(detail::FindInLibrary(library, name));
        isComplete = isComplete && function;
    });
    if (isComplete) return functions;
    detail::CloseLibrary(library);
    return std::nullopt;
}

}  // namespace engine
