/*
 * Wraps dlopen and dlsym: Open yields an object holding the handle, and Symbol looks names up in
 * it, with failures reported as text rather than thrown.
 */
#include "platform/core/shared_library.h"

#include <dlfcn.h>

namespace platform {

SharedLibrary SharedLibrary::Open(const char* soname, std::string& error) {
    SharedLibrary library;
    library._soname = soname;
    // RTLD_NOW resolves the library's undefined functions here, so a missing one fails the load
    // instead of a later call.
    library._handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library._handle) {
        const char* reason = dlerror();
        error = std::string("cannot load ") + soname + (reason ? std::string(": ") + reason : std::string());
    }
    return library;
}

void* SharedLibrary::Symbol(const char* name, std::string& error) const {
    if (!_handle) {
        error = _soname + " is not loaded";
        return nullptr;
    }
    dlerror();
    void* symbol = dlsym(_handle, name);
    if (!symbol) error = _soname + " lacks " + name;
    return symbol;
}

}  // namespace platform
