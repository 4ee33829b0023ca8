// Texts shown in failure messages: bytes above 127 and control bytes become
// \xNN, so that a failure is legible whatever bytes it is about.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace reference {

inline std::string printable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7e) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace reference
