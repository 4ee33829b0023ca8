// Nanoseconds per date, each of datewheel's paths beside the standard
// library's way of taking the same step, in the same run:
//
//   text to weekday name   weekdayOf, against std::from_chars for the fields,
//                          std::chrono::year_month_day::ok() for the check and
//                          sys_days for the weekday, over the same few thousand
//                          varied texts;
//   serial number to date  Date::fromSerial and the date's day, month and
//                          year, against year_month_day{sys_days} and its;
//   date to serial number  Date::serial(), against sys_days{year_month_day}.
//
// std::chrono counts in another calendar, the proleptic Gregorian one, so the
// two name many of these dates differently: what is compared is the cost of
// the steps, on texts that both take for dates or both reject, and on the same
// day counts and dates, each in its own calendar.
//
//   cmake --workflow --preset bench && build/bench/bench/calendar_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <datewheel/calendar.hpp>

namespace {

// Dates the standard library can also hold (years within +-32767, no year 0),
// with months and days spread over the whole calendar and one text in 16 not a
// date at all, so that both paths also take their rejections.
std::vector<std::string> makeTexts() {
    std::mt19937 random(20001225);
    std::uniform_int_distribution<int> year(-32767, 32767);
    std::uniform_int_distribution<int> month(1, 12);
    std::uniform_int_distribution<int> day(1, 28);
    std::uniform_int_distribution<int> oneIn(0, 15);
    std::vector<std::string> texts;
    char text[32];
    while (texts.size() < 4096) {
        const int y = year(random);
        if (y == 0) {
            continue;
        }
        const int d = oneIn(random) == 0 ? 32 : day(random);
        std::snprintf(text, sizeof text, "%02d/%02d/%d", month(random), d, y);
        texts.emplace_back(text);
    }
    return texts;
}

const std::vector<std::string>& texts() {
    static const std::vector<std::string> all = makeTexts();
    return all;
}

bool parseField(const char* first, const char* last, int& value) {
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc{} && end == last;
}

// The standard library's way: an empty view for a text that is not a date.
std::string_view standardWeekdayOf(std::string_view text) {
    static constexpr std::array<std::string_view, 7> kNames = {
        "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    if (text.size() <= 5 || text[2] != '/' || text[5] != '/') {
        return {};
    }
    const char* const begin = text.data();
    int month = 0;
    int day = 0;
    int year = 0;
    if (!parseField(begin, begin + 2, month) || !parseField(begin + 3, begin + 5, day) ||
        !parseField(begin + 6, begin + text.size(), year) || month < 1 || day < 1) {
        return {};
    }
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year},
                              std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok()) {
        return {};
    }
    return kNames[weekday{sys_days{date}}.c_encoding()];
}

template <typename Items>
void countPerDate(benchmark::State& state, const Items& items) {
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(items.size()));
    state.counters["ns_per_date"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(items.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <std::string_view (*WeekdayOf)(std::string_view)>
void perDate(benchmark::State& state) {
    const auto& all = texts();
    for (auto _ : state) {
        for (const auto& text : all) {
            benchmark::DoNotOptimize(WeekdayOf(text));
        }
    }
    countPerDate(state, all);
}

BENCHMARK(perDate<datewheel::weekdayOf>)->Name("datewheel");
BENCHMARK(perDate<standardWeekdayOf>)->Name("standard_library");

// Day counts from 1 January of year 1 (0 for that day, -1 for the day
// before), spread over about 30,000 years on each side, where the standard
// library's years reach too: the same counts for both, as datewheel's serial
// numbers (no 0) and as std::chrono's days from its 1970.
std::vector<std::int64_t> makeDayCounts() {
    std::mt19937_64 random(20001225);
    std::uniform_int_distribution<std::int64_t> day(-11'000'000, 11'000'000);
    std::vector<std::int64_t> days(4096);
    for (auto& d : days) {
        d = day(random);
    }
    return days;
}

// 1 January of year 1 in datewheel's calendar is 3 January of year 1 in the
// proleptic Gregorian one, the days from there to 1970 apart: the offset
// only gives both the same number of days to convert.
constexpr std::int64_t kDaysFromYearOneTo1970 = 719'162;

std::vector<datewheel::Serial> serials() {
    std::vector<datewheel::Serial> all;
    for (const std::int64_t d : makeDayCounts()) {
        all.push_back(d >= 0 ? d + 1 : d);
    }
    return all;
}

std::vector<std::chrono::sys_days> sysDays() {
    std::vector<std::chrono::sys_days> all;
    for (const std::int64_t d : makeDayCounts()) {
        all.emplace_back(std::chrono::days{d - kDaysFromYearOneTo1970});
    }
    return all;
}

// A Date keeps its place on the computational calendar and finds its fields
// when asked; a year_month_day keeps its fields. Both ways end with the
// fields, so that each does the whole of the step.
void datewheelFromSerial(benchmark::State& state) {
    const std::vector<datewheel::Serial> all = serials();
    for (auto _ : state) {
        for (const datewheel::Serial serial : all) {
            const std::optional<datewheel::Date> date = datewheel::Date::fromSerial(serial);
            const datewheel::Day day = date->day();
            const datewheel::Month month = date->month();
            const datewheel::Year year = date->year();
            benchmark::DoNotOptimize(day);
            benchmark::DoNotOptimize(month);
            benchmark::DoNotOptimize(year);
        }
    }
    countPerDate(state, all);
}

void chronoFromDays(benchmark::State& state) {
    const std::vector<std::chrono::sys_days> all = sysDays();
    for (auto _ : state) {
        for (const std::chrono::sys_days days : all) {
            const std::chrono::year_month_day date{days};
            const std::chrono::day day = date.day();
            const std::chrono::month month = date.month();
            const std::chrono::year year = date.year();
            benchmark::DoNotOptimize(day);
            benchmark::DoNotOptimize(month);
            benchmark::DoNotOptimize(year);
        }
    }
    countPerDate(state, all);
}

void datewheelSerial(benchmark::State& state) {
    std::vector<datewheel::Date> all;
    for (const datewheel::Serial serial : serials()) {
        all.push_back(*datewheel::Date::fromSerial(serial));
    }
    for (auto _ : state) {
        for (const datewheel::Date& date : all) {
            benchmark::DoNotOptimize(date.serial());
        }
    }
    countPerDate(state, all);
}

void chronoToDays(benchmark::State& state) {
    std::vector<std::chrono::year_month_day> all;
    for (const std::chrono::sys_days days : sysDays()) {
        all.emplace_back(days);
    }
    for (auto _ : state) {
        for (const std::chrono::year_month_day& date : all) {
            benchmark::DoNotOptimize(std::chrono::sys_days{date}.time_since_epoch().count());
        }
    }
    countPerDate(state, all);
}

BENCHMARK(datewheelFromSerial)->Name("datewheel_from_serial");
BENCHMARK(chronoFromDays)->Name("chrono_from_days");
BENCHMARK(datewheelSerial)->Name("datewheel_serial");
BENCHMARK(chronoToDays)->Name("chrono_to_days");

// Reports as usual and keeps each benchmark's time per date for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal.
    RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                nsPerDate[run.benchmark_name()] = run.counters.at("ns_per_date").value * 1e9;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> nsPerDate;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Both paths must agree on which texts are dates before they are timed.
    for (const auto& text : texts()) {
        if (datewheel::weekdayOf(text).empty() != standardWeekdayOf(text).empty()) {
            std::fprintf(stderr, "the two paths disagree on %s\n", text.c_str());
            return 1;
        }
    }
    // Every day count is a date of both calendars.
    for (const datewheel::Serial serial : serials()) {
        if (!datewheel::Date::fromSerial(serial)) {
            std::fprintf(stderr, "serial %lld is no date\n", static_cast<long long>(serial));
            return 1;
        }
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Each of datewheel's paths against the standard library's, in the order
    // they ran.
    const std::pair<const char*, const char*> pairs[] = {
        {"datewheel", "standard_library"},
        {"datewheel_from_serial", "chrono_from_days"},
        {"datewheel_serial", "chrono_to_days"},
    };
    std::printf("\n");
    for (const auto& [ours, standard] : pairs) {
        const auto a = reporter.nsPerDate.find(ours);
        const auto b = reporter.nsPerDate.find(standard);
        if (a != reporter.nsPerDate.end() && b != reporter.nsPerDate.end()) {
            std::printf("%s %.2f ns/date, %s %.2f ns/date, ratio %.2f\n",
                        ours,
                        a->second,
                        standard,
                        b->second,
                        a->second / b->second);
        }
    }
    return 0;
}
