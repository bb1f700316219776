/*
 * Decides whether a base URL may be used for outgoing requests and joins it with a path. The check
 * peels the URL from the left: scheme, then authority, then host and port, and the first broken
 * rule returns its reason. The loopback test comes last because it needs the host without its
 * port.
 */
#include "platform/net/endpoint.h"

#include <algorithm>
#include <cctype>

namespace platform::net {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned because tolower is undefined for negative char values other than
    // EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool IsLoopbackIpv4(std::string_view host) {
    int parts = 0;
    size_t start = 0;
    // The bound includes the end so that a trailing dot yields an empty last part: "127.0.0." is
    // refused.
    while (start <= host.size()) {
        const size_t dot = std::min(host.find('.', start), host.size());
        const std::string_view part = host.substr(start, dot - start);
        // At most three digits reach stoi, so it can neither throw nor overflow.
        if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), ::isdigit)) return false;
        const int value = std::stoi(std::string(part));
        if (value > 255 || (parts == 0 && value != 127)) return false;
        ++parts;
        start = dot + 1;
        if (dot == host.size()) break;
    }
    // Short forms such as "127.1" pass the range tests but have only two parts, so they are not
    // loopback here.
    return parts == 4;
}

EndpointCheck Refused(std::string error) { return {false, std::move(error)}; }

}  // namespace

bool IsLoopbackHost(std::string_view host) {
    const std::string lower = Lower(host);
    return lower == "localhost" || lower == "[::1]" || IsLoopbackIpv4(lower);
}

EndpointCheck CheckEndpoint(std::string_view baseUrl) {
    // Lowering keeps the length, so offsets found in this copy also hold in baseUrl.
    const std::string lower = Lower(baseUrl);
    bool secure = false;
    size_t authorityStart = 0;
    if (lower.rfind("https://", 0) == 0) {
        secure = true;
        authorityStart = 8;
    } else if (lower.rfind("http://", 0) == 0) {
        authorityStart = 7;
    } else {
        return Refused("the host must start with https:// (http:// only for loopback hosts)");
    }
    const std::string_view rest = baseUrl.substr(authorityStart);
    if (rest.find_first_of("?#") != std::string_view::npos) return Refused("the host must not carry a query or fragment");
    if (rest.find_first_of(" \t\r\n") != std::string_view::npos) return Refused("the host must not contain white space");
    // Without a slash, find gives npos and substr takes all of the rest.
    const std::string_view authority = rest.substr(0, rest.find('/'));
    if (authority.find('@') != std::string_view::npos) return Refused("the host must not carry credentials");

    std::string_view host = authority;
    std::string_view port;
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return Refused("the host has an unclosed '['");
        // The brackets stay in the host because IsLoopbackHost compares against "[::1]"; the
        // colons inside them are not port separators.
        host = authority.substr(0, close + 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return Refused("unexpected text after the host's ']'");
            port = after.substr(1);
        }
    } else if (const size_t colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty()) return Refused("the host name is missing");
    // Tells "localhost:" from "localhost", which both leave the port empty.
    if (authority.find(':') != std::string_view::npos && host.front() != '[' && port.empty()) {
        return Refused("the host's port is empty");
    }
    if (!port.empty()) {
        // Five digits fit an int; 99999 gets this far and fails the range test below.
        if (port.size() > 5 || !std::all_of(port.begin(), port.end(), ::isdigit)) return Refused("the host's port is not a number");
        const int value = std::stoi(std::string(port));
        if (value < 1 || value > 65535) return Refused("the host's port is out of range");
    }
    if (!secure && !IsLoopbackHost(host)) {
        return Refused("plain http:// is refused for " + std::string(host) +
                       ": use https:// (http:// is allowed only for loopback hosts: 127.0.0.0/8, localhost, [::1])");
    }
    return {true, {}};
}

std::string JoinUrl(std::string_view baseUrl, std::string_view path) {
    while (!baseUrl.empty() && baseUrl.back() == '/') baseUrl.remove_suffix(1);
    return std::string(baseUrl) + std::string(path);
}

}  // namespace platform::net
