#include "platform/db/engine/LockMarks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db::engine {

namespace {

// one byte of the file per mark
off_t Offset(uint64_t mark) { return static_cast<off_t>(mark & 0x3FFFFFFFFFFFull); }

bool Lock(int fd, uint64_t mark, short type) {
    struct flock l {};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    l.l_start = Offset(mark);
    l.l_len = 1;
    return ::fcntl(fd, F_SETLK, &l) == 0;
}

}  // namespace

LockMarks::~LockMarks() {
    if (fd_ >= 0) ::close(fd_);
}

bool LockMarks::Open() {
    if (fd_ < 0) fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    return fd_ >= 0;
}

bool LockMarks::HeldElsewhere(uint64_t mark) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!Open()) return false;
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    l.l_start = Offset(mark);
    l.l_len = 1;
    // locks of this process never conflict with its own: only another's is reported
    return ::fcntl(fd_, F_GETLK, &l) == 0 && l.l_type != F_UNLCK;
}

void LockMarks::Take(uint64_t mark) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!Open()) return;
    if (held_[mark]++ == 0 && !Lock(fd_, mark, F_WRLCK)) held_.erase(mark);
}

void LockMarks::Release(uint64_t mark) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = held_.find(mark);
    if (it == held_.end() || --it->second > 0) return;
    held_.erase(it);
    if (fd_ >= 0) Lock(fd_, mark, F_UNLCK);
}

uint64_t LockMarks::Of(const std::string& text) {
    // FNV-1a: the same in every program that opens the database
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace db::engine
