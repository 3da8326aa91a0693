#pragma once
// The demo image that the test servers of a build copy: shared between test processes through a
// data folder and a lock file, built once per process at most.
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/db/engine/Server.h"

namespace server::testing {

using ImageBuilder = std::function<std::unique_ptr<db::engine::Server>()>;

// The image `key` under `root`: the first process that needs it builds it with `build` and writes
// it there while the others wait on its lock; every later one opens it. A failed build writes
// nothing, frees the lock and hands its own error to the caller. Null when the lock cannot be made.
std::unique_ptr<db::engine::Server> OpenSharedImage(const std::filesystem::path& root, const std::string& key,
                                                    const ImageBuilder& build);

// Builds on first use; a failed build is not tried again: every later caller gets its error.
class ImageOnce {
public:
    explicit ImageOnce(ImageBuilder build) : build_(std::move(build)) {}
    db::engine::Server& Get();

private:
    ImageBuilder build_;
    std::mutex mutex_;
    std::unique_ptr<db::engine::Server> image_;
    std::exception_ptr failure_;
};

}  // namespace server::testing
