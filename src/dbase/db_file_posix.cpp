/*
 * Implements DbFile on a POSIX descriptor that the object owns. Reads and writes carry their own
 * offset, so no call depends on a file position left by another.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dbase/db_file.h"

namespace {

class PosixFile final : public DbFile {
public:
    explicit PosixFile(int descriptor) : descriptor_(descriptor) {}
    // A copy would close the same descriptor twice.
    PosixFile(const PosixFile&) = delete;
    ~PosixFile() override { close(descriptor_); }

    uint64_t Size() const override {
        struct stat status {};
        return fstat(descriptor_, &status) == 0 ? status.st_size : 0;
    }

    bool ReadAt(uint64_t offset, std::span<uint8_t> into) const override {
        // An error (-1) and a short count, as at the end of the file, both differ from the wanted
        // size and so give false.
        return pread(descriptor_, into.data(), into.size(), offset) == std::ssize(into);
    }

    bool WriteAt(uint64_t offset, ByteSpan bytes) override {
        return pwrite(descriptor_, bytes.data(), bytes.size(), offset) == std::ssize(bytes);
    }

    bool Flush() override { return fsync(descriptor_) == 0; }

private:
    int descriptor_;
};

}  // namespace

std::unique_ptr<DbFile> DbFile::Open(const std::string& path, DbAccess access) {
    const int mode = access == DbAccess::kRead ? O_RDONLY : O_RDWR;
    // Without O_CREAT a missing file is an error and is not created.
    const int descriptor = open(path.c_str(), mode | O_CLOEXEC);
    return descriptor < 0 ? nullptr : std::make_unique<PosixFile>(descriptor);
}
