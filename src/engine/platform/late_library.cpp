/*
 * Thin wrappers over the dynamic loader, so that the template in the header needs no dlfcn.h.
 */
#include "engine/platform/late_library.h"

#include <dlfcn.h>

namespace engine::detail {

void* OpenLibrary(const char* file) {
    return dlopen(file, RTLD_NOW | RTLD_LOCAL);
}

void* FindInLibrary(void* library, const char* name) {
    return dlsym(library, name);
}

void CloseLibrary(void* library) {
    dlclose(library);
}

}  // namespace engine::detail
