#pragma once
// Internal to the engine: sequence numbers outside every transaction.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace db::engine {

class StorageConnection;

// A sequence as CREATE SEQUENCE defined it; serial tells a re-created sequence from the old one.
struct SequenceDef {
    double start = 1, increment = 1, minValue = 1, maxValue = 1e27;
    bool cycle = false;
    int64_t serial = 0;
};

// Hands out sequence values from a database of its own, so that no rollback takes one back and no
// transaction of a session makes another wait. Values are reserved in blocks shared by the
// sessions of the process; a clean close gives the unused rest back.
class SequenceStore {
public:
    // uri: a file or a shared in-memory database beside the server's.
    // synced false: reservations are not synced to the disk one by one (Server::Options::unsynced)
    explicit SequenceStore(const std::string& uri, int waitMs, bool synced = true);
    ~SequenceStore();
    SequenceStore(const SequenceStore&) = delete;
    SequenceStore& operator=(const SequenceStore&) = delete;

    // ORA-08004 when a sequence without CYCLE is exhausted.
    double Next(const std::string& owner, const std::string& name, const SequenceDef& def);
    // Takes over another store's sequences as they would stand after its clean close.
    void CopyFrom(SequenceStore& other);

private:
    struct Block {
        int64_t serial = 0;
        double next = 0, increment = 1;
        int left = 0;
        bool storedNull = false;  // what the store holds after this block (to give the rest back)
        double stored = 0;
    };
    void Reserve(const std::string& owner, const std::string& name, const SequenceDef& def,
                 Block& block);
    void GiveBack(const std::string& owner, const std::string& name, const Block& block);
    void GiveBackAll();

    std::unique_ptr<StorageConnection> db_;
    std::mutex mutex_;
    std::map<std::string, Block> blocks_;
};

}  // namespace db::engine
