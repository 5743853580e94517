/*
 * Creates and removes scratch folders, and lists, reads and writes files.
 */
#include "support/temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::random_device random;
    fs::path folder;
    // create_directory() returns false for a folder that exists, so names are drawn until one is
    // new.
    do {
        folder = fs::temp_directory_path() / ("test" + std::to_string(random()));
    } while (!fs::create_directory(folder));
    // Appending an empty name adds the trailing separator that File() relies on.
    path_ = (folder / "").make_preferred().string();
}

TempDir::~TempDir() {
    // Taking an error code keeps a file that cannot be removed from throwing out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::vector<std::string> ListFolder(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

Bytes ReadWholeFile(const std::string& path) {
    // Opens at the end, so that tellg() gives the size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw std::runtime_error("cannot read " + path);
    Bytes content(static_cast<size_t>(in.tellg()));
    in.seekg(0).read(reinterpret_cast<char*>(content.data()), std::ssize(content));
    return content;
}

void WriteWholeFile(const std::string& path, ByteSpan content) {
    std::ofstream out(path, std::ios::binary);
    // Flushing brings out write errors that the buffer would otherwise hide until the file closes.
    if (!(out << AsText(content)).flush()) throw std::runtime_error("cannot write " + path);
}
