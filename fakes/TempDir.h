#pragma once
#include <string>

namespace fakes {

// A fresh folder of its own under the temporary folder, removed with the object: test runs
// at the same time never write into each other's files.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "orvex-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace fakes
