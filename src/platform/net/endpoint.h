#pragma once
// Endpoint rules of outgoing HTTP: a base URL ("scheme://host[:port][/path prefix]") may only
// be https://, except for loopback hosts (127.0.0.0/8, localhost, [::1]), where plain http://
// serves local receivers and tests. Credentials in the URL, queries and fragments are refused
// (a secret belongs in a header, never in a URL that may be logged).

#include <string>
#include <string_view>

namespace platform::net {

struct EndpointCheck {
    bool ok = false;
    std::string error;  // empty when ok; otherwise why the URL is refused (without the URL's secrets)
};

EndpointCheck CheckEndpoint(std::string_view baseUrl);

// True for "localhost", a dotted IPv4 address in 127.0.0.0/8 and "[::1]" (any letter case).
bool IsLoopbackHost(std::string_view host);

// `baseUrl` without its trailing '/' characters, followed by `path` (which starts with '/').
std::string JoinUrl(std::string_view baseUrl, std::string_view path);

}  // namespace platform::net
