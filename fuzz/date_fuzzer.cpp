// Differential fuzz target: any byte string goes through the program's own
// path from text to name (check, fields, dayNumber, weekdayName), and the
// outcome is compared with a plainly written check of the date layout and an
// independent count of days. Any disagreement aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "calendar.hpp"
#include "julian_reference.hpp"
#include "plain_date.hpp"

namespace {

[[noreturn]] void fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "datewheel fuzzer: %s for a %zu-byte input:", what, text.size());
    for (const char c : text) {
        std::fprintf(stderr, " %02x", static_cast<unsigned char>(c));
    }
    std::fprintf(stderr, "\n");
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string_view name = datewheel::weekdayOf(text);

    const std::optional<reference::PlainDate> plain = reference::readPlainly(text);
    if (datewheel::isADate(text) != plain.has_value()) {
        fail(plain ? "a date was rejected" : "a non-date was accepted", text);
    }
    if ((datewheel::dateProblem(text) == datewheel::DateProblem::none) != plain.has_value()) {
        fail(plain ? "a date has a problem" : "a non-date has no problem", text);
    }
    const datewheel::DateFields fields = datewheel::dateFields(text);
    if ((fields.day != 0) != plain.has_value()) {
        fail(plain ? "a date's fields have no day" : "a non-date's fields have a day", text);
    }
    if (plain && (fields.year != plain->year || fields.month != plain->month || fields.day != plain->day)) {
        fail("a date's fields differ from the plain reading", text);
    }
    if (!plain) {
        if (!name.empty()) {
            fail("a non-date was named", text);
        }
        return 0;
    }
    const auto [year, month, day] = *plain;
    if (name != reference::weekdayName(year, month, day)) {
        fail(name.empty() ? "a date got no name" : "a date got the wrong name", text);
    }
    const datewheel::Serial serial =
        datewheel::dayNumber(day, month, static_cast<datewheel::Year>(year), year < 0);
    if (serial != reference::serialNumber(year, month, day)) {
        fail("a date got the wrong day number", text);
    }
    return 0;
}
