// Nanoseconds per date text, from text to weekday name: datewheel's path
// against the same steps taken with the standard library (std::from_chars for
// the fields, std::chrono::year_month_day::ok() for the check, sys_days for
// the weekday), over the same few thousand varied texts. std::chrono counts in
// another calendar, the proleptic Gregorian one, so the two name many of these
// dates differently: what is compared is the cost of the steps, on texts that
// both take for dates or both reject.
//
//   cmake --workflow --preset bench && build/bench/bench/calendar_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <string_view>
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

template <std::string_view (*WeekdayOf)(std::string_view)>
void perDate(benchmark::State& state) {
    const auto& all = texts();
    for (auto _ : state) {
        for (const auto& text : all) {
            benchmark::DoNotOptimize(WeekdayOf(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(all.size()));
    state.counters["ns_per_date"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(all.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(perDate<datewheel::weekdayOf>)->Name("datewheel");
BENCHMARK(perDate<standardWeekdayOf>)->Name("standard_library");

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
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto ours = reporter.nsPerDate.find("datewheel");
    const auto standard = reporter.nsPerDate.find("standard_library");
    if (ours != reporter.nsPerDate.end() && standard != reporter.nsPerDate.end()) {
        std::printf("\ndatewheel %.2f ns/date, standard library %.2f ns/date, ratio %.2f\n",
                    ours->second,
                    standard->second,
                    ours->second / standard->second);
    }
    return 0;
}
