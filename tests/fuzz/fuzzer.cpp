#include "fuzz/fuzzer.h"

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

// Writes the seeds into the working corpus, the first folder on the command line.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (const std::string argument : std::span(*argv + 1, *argv + *argc)) {
        if (argument.starts_with('-')) continue;
        if (std::filesystem::is_regular_file(argument)) break;
        std::filesystem::create_directories(argument);
        int number = 0;
        for (const Bytes& seed : FuzzSeeds())
            WriteWholeFile(argument + "/seed-" + std::to_string(++number), seed);
        break;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzOne({data, size});
    return 0;
}
