/*
 * Builds the Python enum Weekday at import and keeps its members and their English names in two
 * tables indexed by weekday number, Sunday as 0. Afterwards weekdayMember and weekdayNameText are
 * plain array reads. They answer null until addWeekdays has filled the tables, so it must run
 * before anything asks for a weekday.
 */
#include "weekdays.hpp"

#include <pybind11/pybind11.h>

#include <array>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace py = pybind11;

namespace datewheel::python {

namespace {

constexpr std::size_t kWeekdays = kWeekdayNames.size();

// Set once, by addWeekdays, and never changed.
std::array<PyObject*, kWeekdays> members{};
// Each table owns one reference to each of its objects for good; the lookups below lend it, and a
// caller that passes it on must take its own.
std::array<PyObject*, kWeekdays> names{};

constexpr const char* kWeekdayDoc =
    R"(A day of the week, numbered Sunday first as the program counts: SUNDAY = 0
to SATURDAY = 6, each with its English name and its ISO 8601 number.

These are not the numbers of datetime and calendar, which count from
Monday, 0 to 6 (date.weekday(), calendar.MONDAY == 0): a Weekday taken for
one of theirs is the day before, so that for a Sunday calendar.day_name[day]
is 'Monday'. Their number is iso - 1.

>>> Date(2000, 12, 25).weekday
<Weekday.MONDAY: 1>
>>> [day.name_en for day in Weekday][:3]
['Sunday', 'Monday', 'Tuesday']
>>> Weekday.SUNDAY.iso, Weekday.MONDAY.iso
(7, 1)
>>> import calendar
>>> monday = Date(2000, 12, 25).weekday
>>> monday == calendar.MONDAY, monday.iso - 1 == calendar.MONDAY == calendar.weekday(2000, 12, 25)
(False, True)
)";

// The cast to int works because an IntEnum member is itself an int.
Weekday weekdayOfMember(py::handle member) { return static_cast<Weekday>(member.cast<int>()); }

// A property of Weekday's members, from a function of the weekday.
template <typename Answer>
py::object memberProperty(Answer answer, const char* doc) {
    py::cpp_function getter([answer](py::handle member) { return answer(weekdayOfMember(member)); });
    // The two None arguments are the setter and the deleter, which makes the property read-only.
    return py::module_::import("builtins").attr("property")(getter, py::none(), py::none(), doc);
}

}  // namespace

// A Python failure leaves as a C++ exception, not as a false result, so the caller must be code
// where pybind11 catches it, as a module's initialisation is.
void addWeekdays(PyObject* module) {
    py::list pairs;
    for (std::size_t number = 0; number < kWeekdays; ++number) {
        // SUNDAY for "Sunday": the member's name is the library's name, in capitals.
        std::string memberName(kWeekdayNames[number]);
        for (char& c : memberName) {
            // toupper is undefined for a negative char, hence the cast to unsigned char first.
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        // The number is given explicitly because IntEnum counts from 1 when it gets names alone.
        pairs.append(py::make_tuple(memberName, number));
    }
    // Pickle finds the class by this module and name; otherwise enum would have to infer the
    // module from the calling frame.
    py::object weekdayEnum = py::module_::import("enum").attr("IntEnum")(
        "Weekday", pairs, py::arg("module") = "datewheel", py::arg("qualname") = "Weekday");
    weekdayEnum.attr("__doc__") = kWeekdayDoc;
    weekdayEnum.attr("name_en") = memberProperty(
        [](Weekday weekday) { return py::reinterpret_borrow<py::str>(weekdayNameText(weekday)); },
        "The English name, as the program writes it: 'Sunday' to 'Saturday'.");
    weekdayEnum.attr("iso") = memberProperty([](Weekday weekday) { return isoWeekdayNumber(weekday); },
                                             "The ISO 8601 number: 1 for Monday to 7 for Sunday.");
    for (std::size_t number = 0; number < kWeekdays; ++number) {
        const std::string_view name = weekdayName(static_cast<Weekday>(number));
        names[number] = py::str(name.data(), name.size()).release().ptr();
        // Interning may swap in an equal string that Python already holds, so it needs the address
        // of the table's own slot.
        PyUnicode_InternInPlace(&names[number]);
        // Calling the enum with a number looks up the existing member, so a date's weekday is the
        // same object as Weekday.MONDAY.
        members[number] = weekdayEnum(number).release().ptr();
    }
    py::handle(module).attr("Weekday") = weekdayEnum;
}

PyObject* weekdayMember(Weekday weekday) { return members[static_cast<std::size_t>(weekday)]; }

PyObject* weekdayNameText(Weekday weekday) { return names[static_cast<std::size_t>(weekday)]; }

}  // namespace datewheel::python
