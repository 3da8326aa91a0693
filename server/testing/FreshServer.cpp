#include "server/testing/FreshServer.h"

#include "server/Scripts.h"

#include "server/testing/DemoImage.h"

#include "platform/core/Errors.h"
#include "platform/db/engine/Storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace server::testing {

std::string UniqueMemoryName() {
    static std::atomic<int> counter{0};
    return "orvex_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
}

namespace {

// An exclusive lock on a file, held until the end of the scope however it ends.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600)) {
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool Held() const { return fd_ >= 0; }

private:
    int fd_;
};

}  // namespace

std::unique_ptr<db::engine::Server> OpenSharedImage(const std::filesystem::path& root, const std::string& key,
                                                    const ImageBuilder& build) {
    namespace fs = std::filesystem;
    fs::create_directories(root);
    const fs::path dir = root / key;
    FileLock lock(root / (key + ".lock"));
    if (!lock.Held()) return nullptr;
    if (!fs::exists(dir)) {
        const fs::path work = root / (key + ".work-" + std::to_string(::getpid()));
        fs::remove_all(work);
        try {
            auto built = build();
            db::engine::Server::Options options;
            options.dataDir = work.string();
            options.schemas = Schemas();
            db::engine::Server file(options);
            file.CopyFrom(*built);
        } catch (...) {
            std::error_code ignored;
            fs::remove_all(work, ignored);
            throw;
        }
        fs::rename(work, dir);
    }
    db::engine::Server::Options options;
    options.dataDir = dir.string();
    options.schemas = Schemas();
    return std::make_unique<db::engine::Server>(options);
}

db::engine::Server& ImageOnce::Get() {
    std::lock_guard<std::mutex> guard(mutex_);
    if (failure_) std::rethrow_exception(failure_);
    if (!image_) {
        try {
            image_ = build_();
        } catch (...) {
            failure_ = std::current_exception();
            throw;
        }
    }
    return *image_;
}

std::unique_ptr<db::engine::Session> TestServer::Connect(const DemoUser& user, double empresa) const {
    auto s = server->Connect(user.name, user.password);
    PrepareSession(*s, settings, empresa);
    return s;
}

namespace {

Settings TestSettings() {
    Settings settings = DefaultSettings();
    settings.hashIterations = 1000;  // test logins need no brute-force resistance
    return settings;
}

std::unique_ptr<db::engine::Server> EmptyServer(const Settings& settings,
                                                const db::engine::Server* central = nullptr) {
    db::engine::Server::Options options;
    options.memoryName = UniqueMemoryName();
    options.schemas = Schemas();
    if (central) options.links[kCentralLink].memoryName = central->GetOptions().memoryName;
    auto server = std::make_unique<db::engine::Server>(options);
    Install(*server, settings);
    return server;
}

std::unique_ptr<db::engine::Server> BuildDemoImage() {
    Settings settings = TestSettings();
    auto server = EmptyServer(settings);
    auto owner = server->OpenSession(kOwnerUser.name, kOwnerUser.uid);
    CreateSchemaAndDemoData(*owner, settings.hashIterations);
    // the logins of an installation as init makes it (a test gives that one its own password)
    CreateEdocNFSeLogin(*owner, settings);
    return server;
}

// What the image depends on: the code and embedded scripts of this program and its libraries,
// and the day (demo rows may be dated from today).
std::string ImageKey() {
    std::set<std::string> files;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range, perms;
        fields >> range >> perms;
        auto slash = line.find('/');
        if (perms.find('x') != std::string::npos && slash != std::string::npos) files.insert(line.substr(slash));
    }
    size_t h = std::hash<std::string>{}(std::to_string(
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()).time_since_epoch().count()));
    for (const auto& f : files) {
        struct stat st{};
        if (::stat(f.c_str(), &st) != 0) continue;
        h = h * 31 + std::hash<std::string>{}(f + ":" + std::to_string(st.st_size) + ":" +
                                              std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec));
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016zx", h);
    return hex;
}

// Building the schema and demo data takes seconds; every test server starts from a copy of one
// built image: of every test process of the build (ORVEX_TEST_IMAGES; empty: of this process).
db::engine::Server& DemoImage() {
    static ImageOnce image([]() -> std::unique_ptr<db::engine::Server> {
        const char* root = std::getenv("ORVEX_TEST_IMAGES");
#ifdef ORVEX_TEST_IMAGES
        if (!root) root = ORVEX_TEST_IMAGES;
#endif
        std::unique_ptr<db::engine::Server> opened;
        if (root && *root) opened = OpenSharedImage(root, ImageKey(), BuildDemoImage);
        return opened ? std::move(opened) : BuildDemoImage();
    });
    return image.Get();
}

}  // namespace

TestServer FreshServer(const DemoUser& user, double empresa) {
    if (const char* cluster = std::getenv("ORVEX_TEST_PG_CLUSTER"); cluster && *cluster)
        return FreshPostgresServer(cluster, user, empresa);
    static std::mutex building;
    TestServer t;
    t.settings = TestSettings();
    t.server = EmptyServer(t.settings);
    {
        std::lock_guard<std::mutex> lock(building);
        t.server->CopyFrom(DemoImage());
    }
    t.session = t.Connect(user, empresa);
    return t;
}

TestServer FreshServerWithCentral(const DemoUser& user, double empresa) {
    if (const char* cluster = std::getenv("ORVEX_TEST_PG_CLUSTER"); cluster && *cluster)
        return FreshPostgresServer(cluster, user, empresa);
    static std::mutex building;
    TestServer t;
    t.settings = TestSettings();
    t.central = EmptyServer(t.settings);
    t.server = EmptyServer(t.settings, t.central.get());
    {
        std::lock_guard<std::mutex> lock(building);
        t.central->CopyFrom(DemoImage());
        t.server->CopyFrom(DemoImage());
    }
    {
        auto owner = t.central->OpenSession(kOwnerUser.name, kOwnerUser.uid);
        for (const auto* script : ScriptsOf("master", "")) RunScript(*owner, script->text);
    }
    t.session = t.Connect(user, empresa);
    return t;
}

namespace {

// The folder the test programs share, as it was when the program started: a test may point
// TMPDIR at a folder of its own while it runs.
const std::filesystem::path kPastaComum = std::filesystem::temp_directory_path();

// The demo installation on PostgreSQL as a database to copy, made once per build and day: the
// test processes take turns on a lock file; the first makes it, the others find it there.
struct PostgresImage {
    std::string name;
    Settings settings;
};

const PostgresImage& DemoPostgresImage(const std::string& conninfo) {
    static const PostgresImage image = [&] {
        namespace fs = std::filesystem;
        PostgresImage built;
        built.name = "orvex_image_" + ImageKey().substr(0, 12);
        const fs::path root = kPastaComum / ("orvex-pg-image-" + built.name);
        FileLock lock(root.string() + ".lock");
        auto admin = db::engine::OpenPostgresStorage(conninfo, "", 30000);
        auto st = admin->Prepare("SELECT 1 FROM pg_database WHERE datname = $1");
        st->Bind(1, core::Variant(built.name));
        const bool there = st->Step() && fs::exists(root / kSettingsFile);
        if (!there) {
            fs::remove_all(root);
            admin->Exec("DROP DATABASE IF EXISTS \"" + built.name + "\"");
            admin->Exec("CREATE DATABASE \"" + built.name + "\"");
            CreatePostgresDatabase(root.string(), conninfo + " dbname=" + built.name);
            // Nothing connects to the image again, not even autovacuum, whose visits made a copy
            // fail with "being accessed by other users" on a loaded machine.
            admin->Exec("ALTER DATABASE \"" + built.name + "\" WITH ALLOW_CONNECTIONS false");
        }
        built.settings = LoadSettings(root.string());
        return built;
    }();
    return image;
}

}  // namespace

TestServer FreshPostgresServer(const std::string& conninfo, const DemoUser& user, double empresa) {
    static std::atomic<int> counter{0};
    const PostgresImage& image = DemoPostgresImage(conninfo);
    const std::string name = "orvex_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
    auto admin = std::shared_ptr<db::engine::StorageConnection>(db::engine::OpenPostgresStorage(conninfo, "", 30000));
    admin->Exec("DROP DATABASE IF EXISTS \"" + name + "\"");
    // A copy waits only five seconds for sessions still leaving the image (an image made by an
    // earlier build may still take them): try again a few times before failing the test.
    for (int tentativa = 1;; ++tentativa) {
        try {
            admin->Exec("CREATE DATABASE \"" + name + "\" TEMPLATE \"" + image.name + "\"");
            break;
        } catch (const core::DatabaseError& e) {
            if (tentativa == 5 || std::string(e.what()).find("55006") == std::string::npos) throw;
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    }
    TestServer t;
    t.database = std::shared_ptr<void>(nullptr, [admin, name](void*) {
        try {
            admin->Exec("DROP DATABASE IF EXISTS \"" + name + "\" WITH (FORCE)");
        } catch (const core::DatabaseError&) {
        }
    });
    t.settings = image.settings;
    t.settings.connection = conninfo + " dbname=" + name;
    db::engine::Server::Options options;
    options.schemas = Schemas();
    options.engine = db::engine::StorageEngine::Postgres;
    options.conninfo = t.settings.connection;
    options.lockWaitMs = 10000;
    // as init --postgresql makes it: the central database is this one
    options.links[kCentralLink];
    t.server = std::make_unique<db::engine::Server>(options);
    Install(*t.server, t.settings);
    t.session = t.Connect(user, empresa);
    return t;
}

}  // namespace server::testing
