/*
 * Reads, replaces and appends to files through POSIX descriptors, which OpenFile closes at the end
 * of each function. A failed system call comes back to the caller as an empty optional or as
 * false.
 */
#include "platform/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

class OpenFile {
public:
    // Non-blocking, so that a pipe left in a file's place cannot hang the game.
    OpenFile(const std::string& path, int flags)
        : _descriptor(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (_descriptor >= 0) close(_descriptor);
    }

    int Descriptor() const { return _descriptor; }

    // A failed open leaves a negative descriptor, for which fstat fails too, so callers that ask
    // for the size need no check of their own.
    std::optional<off_t> Size() const {
        struct stat status {};
        if (fstat(_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
        return status.st_size;
    }

    bool Write(std::string_view bytes) const {
        // One write may take only a part: when 4 of 10 bytes are taken, the next round offers the
        // other 6. A signal that interrupts it is no failure.
        while (!bytes.empty()) {
            const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            bytes.remove_prefix(written);
        }
        return true;
    }

private:
    int _descriptor;
};

bool WriteAndFlush(const std::string& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // With no bytes, Write succeeds even when the open failed; fsync then fails on the negative
    // descriptor and makes the result false.
    return file.Write(bytes) && fsync(file.Descriptor()) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    const auto size = file.Size();
    if (!size) return std::nullopt;

    std::string bytes(*size, '\0');
    for (size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = read(file.Descriptor(), &bytes[filled], bytes.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        // A count of 0 means that the file has shrunk since its size was taken, and the rest would
        // stay zeros.
        if (count <= 0) return std::nullopt;
        filled += count;
    }
    return bytes;
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::string beside = path + ".new";
    // The bytes are flushed and the file is closed before the rename, so the path never moves to
    // contents that are still unwritten.
    if (WriteAndFlush(beside, bytes) && std::rename(beside.c_str(), path.c_str()) == 0) return true;
    unlink(beside.c_str());
    return false;
}

bool AppendToFile(const std::string& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    const auto sizeBefore = file.Size();
    if (!sizeBefore) return false;
    if (file.Write(bytes)) return true;
    // Cuts off a partial append: with 100 bytes before and 30 of 50 written, the file goes back to
    // 100.
    [[maybe_unused]] const int ignored = ftruncate(file.Descriptor(), *sizeBefore);
    return false;
}

}  // namespace platform
