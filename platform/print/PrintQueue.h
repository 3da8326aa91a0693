#pragma once
// The print jobs this process has sent that the print sink has not finished yet. The sinks
// here finish a job before they return, so the count is 0 between calls; a caller waiting on
// its own jobs (rather than on the printer's whole queue) asks this.
namespace print {

int PendingJobs();

// Counts one job as pending while it lives: made before a job goes to the sink.
class PendingJob {
public:
    PendingJob();
    ~PendingJob();
    PendingJob(const PendingJob&) = delete;
    PendingJob& operator=(const PendingJob&) = delete;
};

}  // namespace print
