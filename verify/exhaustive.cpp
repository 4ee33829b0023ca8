// exhaustive: checks every date of the calendar, every year as text, and every
// short text over the bytes that matter, and counts what passed and failed.
//
//   exhaustive                      everything, over the whole range
//   exhaustive --years A..B         the date and year-text walks over years A to B
//   exhaustive --short-texts        the short-text walk (texts of 0 to 10 bytes)
//   options:   --threads N          workers (default: all cores)
//              --max-length N       longest short text (default 10)
//
// The last line on stdout is "N passed, M failed"; the exit status is 0 only
// when M is 0. When stderr is a terminal it shows progress there.
#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <datewheel/calendar.hpp>
#include "julian_reference.hpp"
#include "printable.hpp"
#include "terminal.hpp"
#include "walks.hpp"

namespace {

constexpr std::int64_t kYearsPerChunk = 100'000;
constexpr std::uint64_t kShortTextsPerChunk = 20'000'000;
constexpr int kDefaultMaxLength = 10;

// One piece of work for one worker: the date and year-text walks over a span
// of years, or the short texts of one length numbered [first, last).
struct Chunk {
    bool shortTexts;
    std::int64_t first;
    std::int64_t last;
    int length;
    std::uint64_t checks;  // how many checks the chunk makes
};

// The years [first, last] without year 0, as the first and last real year;
// empty when the span holds no year (0..0).
std::optional<std::pair<std::int64_t, std::int64_t>> realYears(std::int64_t first, std::int64_t last) {
    first = first == 0 ? 1 : first;
    last = last == 0 ? -1 : last;
    if (first > last) {
        return std::nullopt;
    }
    return std::pair{first, last};
}

// The dates of the years [first, last]: the span of their serial numbers,
// without the 0 that no date has.
std::uint64_t datesIn(std::int64_t first, std::int64_t last) {
    const auto years = realYears(first, last);
    if (!years) {
        return 0;
    }
    const auto [a, b] = *years;
    const std::int64_t days = reference::serialNumber(b, 12, 31) - reference::serialNumber(a, 1, 1) + 1;
    return static_cast<std::uint64_t>(a < 0 && b > 0 ? days - 1 : days);
}

std::uint64_t yearsIn(std::int64_t first, std::int64_t last) {
    const auto years = realYears(first, last);
    if (!years) {
        return 0;
    }
    const auto [a, b] = *years;
    return static_cast<std::uint64_t>(b - a + 1 - (a < 0 && b > 0 ? 1 : 0));
}

struct Options {
    std::optional<std::pair<std::int64_t, std::int64_t>> years;
    bool shortTexts = false;
    int maxLength = kDefaultMaxLength;
    unsigned threads = 0;
};

bool parseInteger(std::string_view text, std::int64_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

std::optional<Options> parseOptions(int argc, char* argv[]) {
    Options options;
    bool chosen = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        std::int64_t number = 0;
        if (arg == "--years" && hasValue) {
            const std::string_view span = argv[++i];
            const std::size_t dots = span.find("..");
            std::int64_t first = 0;
            std::int64_t last = 0;
            if (dots == std::string_view::npos || !parseInteger(span.substr(0, dots), first) ||
                !parseInteger(span.substr(dots + 2), last) || first < datewheel::kMinYear ||
                last > datewheel::kMaxYear || !realYears(first, last)) {
                std::fprintf(stderr,
                             "exhaustive: --years takes A..B with %d <= A <= B <= %d, not just year 0\n",
                             datewheel::kMinYear,
                             datewheel::kMaxYear);
                return std::nullopt;
            }
            options.years = {first, last};
            chosen = true;
        } else if (arg == "--short-texts") {
            options.shortTexts = true;
            chosen = true;
        } else if (arg == "--max-length" && hasValue && parseInteger(argv[++i], number) && number >= 0 &&
                   number <= 12) {
            options.maxLength = static_cast<int>(number);
        } else if (arg == "--threads" && hasValue && parseInteger(argv[++i], number) && number >= 1 &&
                   number <= 1024) {
            options.threads = static_cast<unsigned>(number);
        } else {
            std::fprintf(stderr,
                         "usage: exhaustive [--years A..B] [--short-texts [--max-length N]] [--threads N]\n");
            return std::nullopt;
        }
    }
    if (!chosen) {
        options.years = {datewheel::kMinYear, datewheel::kMaxYear};
        options.shortTexts = true;
    }
    if (options.threads == 0) {
        options.threads = std::max(1U, std::thread::hardware_concurrency());
    }
    return options;
}

std::vector<Chunk> makeChunks(const Options& options) {
    std::vector<Chunk> chunks;
    if (options.years) {
        const auto [first, last] = *options.years;
        for (std::int64_t a = first; a <= last; a += kYearsPerChunk) {
            const std::int64_t b = std::min(last, a + kYearsPerChunk - 1);
            if (!realYears(a, b)) {
                continue;
            }
            chunks.push_back({false, a, b, 0, datesIn(a, b) + yearsIn(a, b)});
        }
    }
    if (options.shortTexts) {
        for (int length = 0; length <= options.maxLength; ++length) {
            const std::uint64_t count = verify::shortTextCount(length);
            for (std::uint64_t a = 0; a < count; a += kShortTextsPerChunk) {
                const std::uint64_t b = std::min(count, a + kShortTextsPerChunk);
                chunks.push_back(
                    {true, static_cast<std::int64_t>(a), static_cast<std::int64_t>(b), length, b - a});
            }
        }
    }
    // The longest first, so that no worker is left with a long chunk at the end.
    std::stable_sort(
        chunks.begin(), chunks.end(), [](const Chunk& a, const Chunk& b) { return a.checks > b.checks; });
    return chunks;
}

verify::Tally run(const Chunk& chunk, verify::Mismatches& mismatches) {
    if (chunk.shortTexts) {
        return verify::walkShortTexts(chunk.length,
                                      static_cast<std::uint64_t>(chunk.first),
                                      static_cast<std::uint64_t>(chunk.last),
                                      mismatches);
    }
    const auto first = static_cast<std::int32_t>(chunk.first);
    const auto last = static_cast<std::int32_t>(chunk.last);
    verify::Tally tally = verify::walkDates(first, last, mismatches);
    tally += verify::walkYearTexts(first, last, mismatches);
    return tally;
}

std::string duration(double seconds) {
    const auto whole = static_cast<long long>(seconds + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

void drawProgress(std::uint64_t done, std::uint64_t total, double seconds) {
    constexpr int kWidth = 30;
    const double fraction = total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total);
    const int filled = static_cast<int>(fraction * kWidth);
    const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0.0;
    const double left = rate > 0 ? static_cast<double>(total - done) / rate : 0.0;
    std::fprintf(stderr,
                 "\r[%s%s] %5.1f%%  %.2f G checks/s  %s left ",
                 std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(kWidth - filled), '.').c_str(),
                 fraction * 100,
                 rate / 1e9,
                 duration(left).c_str());
    std::fflush(stderr);
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        return 2;
    }
    const std::vector<Chunk> chunks = makeChunks(*options);
    std::uint64_t total = 0;
    for (const Chunk& chunk : chunks) {
        total += chunk.checks;
    }
    if (options->years) {
        const auto [first, last] = *options->years;
        std::printf("dates and year texts of the years %lld..%lld: %llu dates, %llu year texts\n",
                    static_cast<long long>(first),
                    static_cast<long long>(last),
                    static_cast<unsigned long long>(datesIn(first, last)),
                    static_cast<unsigned long long>(yearsIn(first, last)));
    }
    if (options->shortTexts) {
        std::uint64_t texts = 0;
        for (int length = 0; length <= options->maxLength; ++length) {
            texts += verify::shortTextCount(length);
        }
        std::printf("short texts of 0 to %d bytes over \"%s\": %llu texts\n",
                    options->maxLength,
                    reference::printable(verify::kShortTextAlphabet).c_str(),
                    static_cast<unsigned long long>(texts));
    }
    std::printf("%u threads\n", options->threads);
    std::fflush(stdout);

    const auto start = std::chrono::steady_clock::now();
    std::atomic<std::size_t> next{0};
    std::atomic<std::uint64_t> done{0};
    verify::Mismatches mismatches;
    std::vector<verify::Tally> tallies(options->threads);
    // The workers take chunks in turn until none is left; the main thread
    // draws the progress until the last worker says it has finished.
    std::mutex finishing;
    std::condition_variable finished;
    unsigned running = options->threads;
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < options->threads; ++t) {
        workers.emplace_back([&, t] {
            for (std::size_t i = next++; i < chunks.size(); i = next++) {
                tallies[t] += run(chunks[i], mismatches);
                done += chunks[i].checks;
            }
            const std::lock_guard<std::mutex> lock(finishing);
            --running;
            finished.notify_one();
        });
    }
    const bool showProgress = stderrIsATerminal();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    {
        std::unique_lock<std::mutex> lock(finishing);
        while (!finished.wait_for(lock, std::chrono::milliseconds(250), [&] { return running == 0; })) {
            if (showProgress) {
                drawProgress(done.load(), total, elapsed());
            }
        }
    }
    const double seconds = elapsed();
    for (auto& worker : workers) {
        worker.join();
    }
    if (showProgress) {
        std::fprintf(stderr, "\r%*s\r", 80, "");
    }

    verify::Tally tally;
    for (const auto& t : tallies) {
        tally += t;
    }
    std::printf("checked in %.1f s (%s), %.2f ns per check on %u threads\n",
                seconds,
                duration(seconds).c_str(),
                seconds * 1e9 * options->threads / static_cast<double>(std::max<std::uint64_t>(1, total)),
                options->threads);
    std::printf("%llu passed, %llu failed\n",
                static_cast<unsigned long long>(tally.passed),
                static_cast<unsigned long long>(tally.failed));
    return tally.failed == 0 && tally.passed == total ? 0 : 1;
}
