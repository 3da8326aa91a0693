#pragma once
// The random source every random choice of the modules draws from; tests replace it with a
// scripted sequence.
#include <cstdint>
#include <deque>
#include <memory>

namespace core {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number in [0, range); range must be positive.
    virtual uint32_t Next(uint32_t range) = 0;
};

// The process's source: the system's own until one is set (nullptr puts it back).
RandomSource& CurrentRandom();
void SetRandomSource(RandomSource* source);

// The toolkit's Random(range).
inline uint32_t Random(uint32_t range) { return CurrentRandom().Next(range); }

// Gives the queued numbers in order (each taken modulo the range), then starts over; with
// none queued it raises.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<uint32_t> values) : values_(std::move(values)) {}
    uint32_t Next(uint32_t range) override;

private:
    std::deque<uint32_t> values_;
    size_t next_ = 0;
};

// Makes a source current for a scope.
class ScopedRandom {
public:
    explicit ScopedRandom(RandomSource& source) { SetRandomSource(&source); }
    ~ScopedRandom() { SetRandomSource(nullptr); }
    ScopedRandom(const ScopedRandom&) = delete;
    ScopedRandom& operator=(const ScopedRandom&) = delete;
};

}  // namespace core
