#include "platform/print/PrintQueue.h"

#include <atomic>

namespace print {

namespace {
std::atomic<int>& Pendentes() {
    static std::atomic<int> n{0};
    return n;
}
}  // namespace

int PendingJobs() { return Pendentes().load(); }

PendingJob::PendingJob() { ++Pendentes(); }
PendingJob::~PendingJob() { --Pendentes(); }

}  // namespace print
