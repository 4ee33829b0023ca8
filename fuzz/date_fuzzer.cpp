// Differential fuzz target: any byte string is read by the library, as the
// program reads its argument (the reading: problem, fields, weekday), and the
// outcome is compared with a plainly written check of the date layout and an
// independent count of days. Any disagreement aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include <datewheel/calendar.hpp>
#include "julian_reference.hpp"
#include "plain_date.hpp"

namespace {

[[noreturn]] void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "datewheel fuzzer: %s for a %zu-byte input:", what, text.size());
    for (const char c : text) {
        std::fprintf(stderr, " %02x", static_cast<unsigned char>(c));
    }
    std::fprintf(stderr, "\n");
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const datewheel::Reading reading = datewheel::readDate(text);
    const std::optional<reference::PlainDate> plain = reference::readPlainly(text);
    const bool isDate = reading.problem == datewheel::DateProblem::none;
    if (isDate != plain.has_value()) {
        fail(plain ? "a date has a problem" : "a non-date has no problem", text);
    }
    // The program's own path, and the other answers of the reading.
    if (datewheel::weekdayOf(text) != reading.name || datewheel::isADate(text) != isDate ||
        datewheel::dateProblem(text) != reading.problem) {
        fail("weekdayOf, isADate or dateProblem differs from the reading", text);
    }
    const datewheel::DateFields& fields = reading.fields;
    if ((fields.day.value != 0) != isDate) {
        fail(isDate ? "a date's fields have no day" : "a non-date's fields have a day", text);
    }
    if (!plain) {
        if (!reading.name.empty() || reading.weekday != -1 || reading.date) {
            fail("a non-date was named", text);
        }
        return 0;
    }
    const auto [year, month, day] = *plain;
    if (fields.year.value != year || fields.month.value != month || fields.day.value != day) {
        fail("a date's fields differ from the plain reading", text);
    }
    if (reading.name != reference::weekdayName(year, month, day)) {
        fail(reading.name.empty() ? "a date got no name" : "a date got the wrong name", text);
    }
    if (reading.weekday < 0 || reading.weekday > 6 ||
        datewheel::kWeekdayNames[static_cast<std::size_t>(reading.weekday)] != reading.name) {
        fail("a date's weekday number is not its name's", text);
    }
    const datewheel::Serial serial = datewheel::dayNumber(fields.day, fields.month, fields.year, year < 0);
    if (serial != reference::serialNumber(year, month, day)) {
        fail("a date got the wrong day number", text);
    }
    // The reading's Date: the same date, its serial number, and back.
    if (!reading.date || reading.date->day() != fields.day || reading.date->month() != fields.month ||
        reading.date->year() != fields.year) {
        fail("a date's Date is not its fields", text);
    }
    if (reading.date->serial() != serial || datewheel::Date::fromSerial(serial) != reading.date) {
        fail("a date's Date has another serial number, or it leads to another date", text);
    }
    return 0;
}
