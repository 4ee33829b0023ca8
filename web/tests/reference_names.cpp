// The native calendar library's answers for each line of standard input: the
// weekday name (empty for a text that is not a date), the month, day and year
// that dateFields reads, and the name of its dateProblem, separated by tabs. The web tests compare the
// WebAssembly module's answers with these.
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
        const datewheel::DateFields fields = datewheel::dateFields(text);
        out += datewheel::weekdayOf(text);
        for (const int field : {fields.month, fields.day, fields.year}) {
            out += '\t';
            out += std::to_string(field);
        }
        out += '\t';
        out += datewheel::dateProblemName(datewheel::dateProblem(text));
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::ferror(stdout) ? 1 : 0;
}
