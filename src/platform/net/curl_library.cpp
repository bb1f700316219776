/*
 * Fills the table of libcurl functions by looking each one up by name, then runs the library's
 * global initialisation. Load passes Fill to a single shared table and Loaded reads that same
 * table, so Load must have succeeded before Loaded is used.
 */
#include "platform/net/curl_library.h"

#include "platform/core/shared_library.h"

namespace platform::net {
namespace {

// The library's name as the system's dynamic linker knows it (libcurl's ABI 4).
constexpr const char* kCurlSoname = "libcurl.so.4";

bool Fill(CurlLibrary& curl, std::string& error) {
    // Kept out of the table because it is called only here, once the lookups are done.
    decltype(&curl_global_init) globalInit = nullptr;
    const SharedLibrary library = SharedLibrary::Open(kCurlSoname, error);
    // The chain stops at the first lookup that fails, so a library lacking one function is refused
    // whole and is not initialised here.
    const bool bound = library.open() && library.Bind("curl_global_init", globalInit, error) &&
                       library.Bind("curl_easy_init", curl.easy_init, error) &&
                       library.Bind("curl_easy_cleanup", curl.easy_cleanup, error) &&
                       library.Bind("curl_easy_setopt", curl.easy_setopt, error) &&
                       library.Bind("curl_easy_getinfo", curl.easy_getinfo, error) &&
                       library.Bind("curl_easy_strerror", curl.easy_strerror, error) &&
                       library.Bind("curl_slist_append", curl.slist_append, error) &&
                       library.Bind("curl_slist_free_all", curl.slist_free_all, error) &&
                       library.Bind("curl_multi_init", curl.multi_init, error) &&
                       library.Bind("curl_multi_cleanup", curl.multi_cleanup, error) &&
                       library.Bind("curl_multi_add_handle", curl.multi_add_handle, error) &&
                       library.Bind("curl_multi_remove_handle", curl.multi_remove_handle, error) &&
                       library.Bind("curl_multi_perform", curl.multi_perform, error) &&
                       library.Bind("curl_multi_poll", curl.multi_poll, error) &&
                       library.Bind("curl_multi_info_read", curl.multi_info_read, error);
    if (!bound) return false;
    if (const CURLcode code = globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        error = "libcurl did not start (code " + std::to_string(static_cast<int>(code)) + ")";
        return false;
    }
    return true;
}

// The function-local static is built on the first call, so it does not depend on the order in
// which globals of other files are initialised.
OnceLoadedTable<CurlLibrary>& Table() {
    static OnceLoadedTable<CurlLibrary> table;
    return table;
}

}  // namespace

const CurlLibrary* CurlLibrary::Load(std::string& error) { return Table().Load(Fill, error); }

const CurlLibrary& CurlLibrary::Loaded() { return Table().Loaded(); }

}  // namespace platform::net
