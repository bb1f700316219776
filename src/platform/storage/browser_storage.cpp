#include "platform/storage/browser_storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

void PersistBrowserStorage() {
#ifdef __EMSCRIPTEN__
    // The page's index.html defines persistDataFolder; a page without it keeps files in memory.
    EM_ASM({
        if (Module.persistDataFolder) Module.persistDataFolder();
    });
#endif
}

}  // namespace platform
