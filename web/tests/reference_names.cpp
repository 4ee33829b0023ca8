// The native calendar library's answer for each line of standard input: the
// weekday name, or an empty line for a text that is not a date. The web
// tests compare the WebAssembly module's answers with these.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "calendar.hpp"

int main() {
    std::ios::sync_with_stdio(false);
    std::string text;
    std::string out;
    while (std::getline(std::cin, text)) {
        out += datewheel::weekdayOf(text);
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::ferror(stdout) ? 1 : 0;
}
