#pragma once
// Level messages are one line each, whatever the file quotes back (a key or a name holding a
// line break or another control character): those are written as escapes (\n, \r, \t, \xNN).

#include <cstdio>
#include <string>
#include <string_view>

namespace Game::Content {

inline std::string OneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\t') {
            line += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            line += escaped;
        } else {
            line += c;
        }
    }
    return line;
}

}  // namespace Game::Content
