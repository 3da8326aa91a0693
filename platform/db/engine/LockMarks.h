#pragma once
// On SQLite one transaction writes at a time, so a FOR UPDATE NOWAIT refused for a busy database
// cannot tell whether another program holds the rows it asks for or only some unrelated write.
// The request a session holds is also marked in a file beside the database (a byte-range lock,
// gone with the process that holds it): another program asking the same is refused at once, and
// one that finds no mark only waits for the database as any write.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace db::engine {

class LockMarks {
public:
    explicit LockMarks(std::string path) : path_(std::move(path)) {}
    ~LockMarks();
    LockMarks(const LockMarks&) = delete;
    LockMarks& operator=(const LockMarks&) = delete;

    // Another process holds the mark.
    bool HeldElsewhere(uint64_t mark);
    // This process holds it until as many releases as takes.
    void Take(uint64_t mark);
    void Release(uint64_t mark);

    // The mark of a request: its statement and the values bound to it.
    static uint64_t Of(const std::string& text);

private:
    bool Open();
    std::string path_;
    int fd_ = -1;
    std::mutex mutex_;
    std::map<uint64_t, int> held_;
};

}  // namespace db::engine
