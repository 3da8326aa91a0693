#include "platform/core/Random.h"

#include <random>

#include "platform/core/Errors.h"

namespace core {

namespace {

class SystemRandom : public RandomSource {
public:
    uint32_t Next(uint32_t range) override {
        if (range == 0) throw Exception("Random needs a positive range");
        return std::uniform_int_distribution<uint32_t>(0, range - 1)(engine_);
    }

private:
    std::mt19937 engine_{std::random_device{}()};
};

RandomSource* g_source = nullptr;

}  // namespace

RandomSource& CurrentRandom() {
    static SystemRandom system;
    return g_source ? *g_source : system;
}

void SetRandomSource(RandomSource* source) { g_source = source; }

uint32_t ScriptedRandom::Next(uint32_t range) {
    if (range == 0) throw Exception("Random needs a positive range");
    if (values_.empty()) throw Exception("No scripted random numbers");
    const uint32_t v = values_[next_ % values_.size()];
    ++next_;
    return v % range;
}

}  // namespace core
