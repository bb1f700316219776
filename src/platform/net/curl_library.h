#pragma once
// CurlLibrary: the libcurl functions the HTTP poster calls, reached through one table. The
// library is loaded when the first poster starts (a run that sends nothing to the studio's
// service never loads it, nor the TLS, name and authentication libraries it pulls in), and
// curl_global_init runs once then. Desktop only: the browser posts through its fetch.
//
// Main thread only, like the poster.

#include <string>

#include <curl/curl.h>

namespace platform::net {

struct CurlLibrary {
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;

    // Loads and initialises the library once per process: the table, or null with the reason
    // in `error` (then nothing is sent).
    static const CurlLibrary* Load(std::string& error);
    // The table Load answered. Only for code that holds a multi or easy handle: each of those
    // came through a loaded table.
    static const CurlLibrary& Loaded();
};

}  // namespace platform::net
