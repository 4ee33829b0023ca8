// Runs the fuzz target over files without libFuzzer, so that the checked-in
// corpus is exercised by every ordinary build of the tests.
//
//   date_fuzzer_replay FILE_OR_DIRECTORY...
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Arguments are first expanded into one list of paths; each file is then read whole and passed to
// the fuzz target in this same process. The target aborts on a disagreement, so the closing count
// is printed only when every input has passed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

bool replay(const std::filesystem::path& file) {
    // Binary mode keeps line-ending bytes as stored, since the target judges exact bytes.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", file.string().c_str());
        return false;
    }
    // The extra parentheses stop this from parsing as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        if (std::filesystem::is_directory(path)) {
            // Lists one level only, in unspecified order.
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                files.push_back(entry.path());
            }
        } else {
            files.push_back(path);
        }
    }
    // An empty directory also ends here, so a corpus without files fails instead of reporting 0
    // inputs.
    if (files.empty()) {
        std::fprintf(stderr, "usage: date_fuzzer_replay FILE_OR_DIRECTORY...\n");
        return 2;
    }
    for (const auto& file : files) {
        if (!replay(file)) {
            return 1;
        }
    }
    std::printf("replayed %zu inputs\n", files.size());
    return 0;
}
