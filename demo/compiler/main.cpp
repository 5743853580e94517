// Compiles the demo's readable sample data into the files that the two libraries read.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "phrase_tables.h"
#include "titles.h"

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::fputs("usage: sample_compiler SOURCE_FOLDER TARGET_FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    const SampleData data = ReadSampleData(std::string(argv[1]) + "/");
    const std::string target = std::string(argv[2]) + "/";
    WriteTitles(data, target);
    WritePhraseTables(data, target);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
