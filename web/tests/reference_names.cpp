// The native calendar library's answers for each line of standard input, from
// its reading (readDate): the weekday name (empty for a text that is not a
// date), the month, day and year where they stand, the name of its problem,
// and the serial number and day of the year of its date (0 and 0 for none),
// separated by tabs. The web tests compare the WebAssembly module's answers
// with these.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include <datewheel/calendar.hpp>

int main() {
    std::ios::sync_with_stdio(false);
    std::string text;
    std::string out;
    while (std::getline(std::cin, text)) {
        const datewheel::Reading reading = datewheel::readDate(text);
        const datewheel::DateFields& fields = reading.fields;
        out += reading.name;
        for (const int field : {fields.month.value, fields.day.value, fields.year.value}) {
            out += '\t';
            out += std::to_string(field);
        }
        out += '\t';
        out += datewheel::dateProblemName(reading.problem);
        out += '\t';
        out += std::to_string(reading.date ? reading.date->serial() : 0);
        out += '\t';
        out += std::to_string(reading.date ? reading.date->dayOfYear() : 0);
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::ferror(stdout) ? 1 : 0;
}
