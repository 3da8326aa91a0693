#include "server/testing/DemoImage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include "server/Database.h"
#include "server/testing/FreshServer.h"

namespace {

namespace fs = std::filesystem;
using server::testing::ImageOnce;
using server::testing::OpenSharedImage;

// A small server with one table and one row, standing in for the demo image.
std::unique_ptr<db::engine::Server> SmallImage() {
    db::engine::Server::Options options;
    options.memoryName = server::testing::UniqueMemoryName();
    options.schemas = server::Schemas();
    auto s = std::make_unique<db::engine::Server>(options);
    auto session = s->OpenSession();
    session->Execute("CREATE TABLE ORVEX.MARCA (N NUMBER(3))");
    session->Execute("INSERT INTO ORVEX.MARCA (N) VALUES (7)");
    session->Execute("COMMIT");
    return s;
}

std::unique_ptr<db::engine::Server> FailingBuild() { throw std::runtime_error("demo rows of area X failed: ORA-00942"); }

struct PastaTemporaria {
    fs::path root = fs::temp_directory_path() / server::testing::UniqueMemoryName();
    ~PastaTemporaria() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

bool LivreAgora(const fs::path& lockFile) {
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool livre = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return livre;
}

TEST(DemoImage, AFailedBuildReportsItsOwnErrorAndFreesTheLock) {
    PastaTemporaria pasta;
    try {
        OpenSharedImage(pasta.root, "k1", FailingBuild);
        FAIL() << "a failed build must not give an image";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "demo rows of area X failed: ORA-00942");
    }
    EXPECT_TRUE(LivreAgora(pasta.root / "k1.lock")) << "the next test process would wait forever";
    EXPECT_FALSE(fs::exists(pasta.root / "k1"));
    for (const auto& entry : fs::directory_iterator(pasta.root))
        EXPECT_EQ(entry.path().filename(), "k1.lock") << "left behind: " << entry.path();
}

TEST(DemoImage, TheNextProcessBuildsAfterAFailureAndLaterOnesOpenWhatItWrote) {
    PastaTemporaria pasta;
    EXPECT_THROW(OpenSharedImage(pasta.root, "k2", FailingBuild), std::runtime_error);
    auto built = OpenSharedImage(pasta.root, "k2", SmallImage);
    ASSERT_TRUE(built);
    auto opened = OpenSharedImage(pasta.root, "k2", FailingBuild);  // not built again
    ASSERT_TRUE(opened);
    auto rs = opened->OpenSession()->Execute("SELECT N FROM ORVEX.MARCA");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].AsInteger(), 7);
}

TEST(DemoImage, AFailedBuildIsNotTriedAgainInTheSameProcess) {
    int builds = 0;
    ImageOnce image([&]() -> std::unique_ptr<db::engine::Server> {
        ++builds;
        throw std::runtime_error("schema ORVEX_PEC: duplicate column");
    });
    for (int i = 0; i < 2; ++i) {
        try {
            image.Get();
            FAIL() << "call " << i << " gave an image";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "schema ORVEX_PEC: duplicate column") << "call " << i;
        }
    }
    EXPECT_EQ(builds, 1);
}

TEST(DemoImage, ASuccessfulBuildIsKept) {
    int builds = 0;
    ImageOnce image([&] {
        ++builds;
        return SmallImage();
    });
    db::engine::Server* first = &image.Get();
    EXPECT_EQ(&image.Get(), first);
    EXPECT_EQ(builds, 1);
}

}  // namespace
