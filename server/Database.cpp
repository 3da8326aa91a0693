#include "server/Database.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <system_error>

#include "platform/core/Errors.h"
#include "platform/db/engine/Server.h"
#include "platform/db/engine/Storage.h"
#include "platform/db/engine/Tokenizer.h"
#include "server/Accounts.h"
#include "server/Routines.h"
#include "server/Scripts.h"

namespace server {

namespace fs = std::filesystem;

namespace {

db::engine::Server::Options ServerOptions(const std::string& dataDir, const Settings& settings) {
    db::engine::Server::Options options;
    options.dataDir = dataDir;
    options.schemas = Schemas();
    options.lockWaitMs = settings.lockWaitSeconds * 1000;
    if (settings.engine == "postgresql") {
        options.engine = db::engine::StorageEngine::Postgres;
        options.conninfo = settings.connection;
        options.password = settings.connectionPassword;
    }
    for (const auto& [name, folder] : settings.links) {
        db::engine::Server::Options::Link& link = options.links[name];
        // PostgreSQL: the link is this database
        if (settings.engine == "sqlite")
            link.dataDir = fs::path(folder).is_absolute() ? folder : (fs::path(dataDir) / folder).string();
    }
    return options;
}

}  // namespace

const std::vector<std::string>& Schemas() {
    static const std::vector<std::string> schemas = {"ORVEX",     "ORVEX_PEC", "ORVEX_FIN", "ORVEX_FIS", "ORVEX_MAT",
                                                     "ORVEX_VEN", "ORVEX_NFE", "ORVEX_GER", "ORVEX_RH",  "ORVEX_PCP",
                                                     "ORVEX_PDV", "ORVEX_AGR", "ORVEX_FRO", "ORVEX_COOP", "INAC"};
    return schemas;
}

void Install(db::engine::Server& server, const Settings& settings) {
    RegisterRoutines(server.GetCatalog());
    RegisterRoutinesParametros(server.GetCatalog());
    RegisterRoutinesIcms(server.GetCatalog());
    RegisterRoutinesIntegracoes(server.GetCatalog());
    RegisterRoutinesMonitoramento(server.GetCatalog());
    RegisterRoutinesRecebimentoOrdem(server.GetCatalog());
    RegisterRoutinesPkgTituloPagar(server.GetCatalog());
    RegisterRoutinesReciboPagar(server.GetCatalog());
    RegisterRoutinesContaEmpenho(server.GetCatalog());
    RegisterRoutinesDescricaoTitulo(server.GetCatalog());
    RegisterRoutinesDevolucaoPedido(server.GetCatalog());
    RegisterRoutinesTitulosPagosCheque(server.GetCatalog());
    RegisterRoutinesItemConversaoPagar(server.GetCatalog());
    RegisterRoutinesTabelaRateio(server.GetCatalog());
    RegisterRoutinesNotaEntradaCusto(server.GetCatalog());
    RegisterRoutinesOcorrenciaPagar(server.GetCatalog());
    RegisterRoutinesPagar(server.GetCatalog());
    RegisterRoutinesOrdemCompraEntregue(server.GetCatalog());
    RegisterRoutinesTituloReceber(server.GetCatalog());
    RegisterRoutinesNossoNumero(server.GetCatalog());
    RegisterRoutinesOrdemCompra(server.GetCatalog());
    RegisterRoutinesNotaEntrada(server.GetCatalog());
    RegisterRoutinesAcerto(server.GetCatalog());
    RegisterRoutinesValidaAcerto(server.GetCatalog());
    RegisterRoutinesAcertoNotaFiscal(server.GetCatalog());
    RegisterRoutinesDevolucaoAcerto(server.GetCatalog());
    RegisterRoutinesLoteAbate(server.GetCatalog());
    RegisterRoutinesEscalaAbate(server.GetCatalog());
    RegisterRoutinesNumeroNfe(server.GetCatalog());
    RegisterRoutinesNotaAvulsa(server.GetCatalog());
    RegisterRoutinesNotaAvulsaCancelamento(server.GetCatalog());
    RegisterRoutinesLotesPedido(server.GetCatalog());
    RegisterRoutinesCancelamentoCTe(server.GetCatalog());
    RegisterRoutinesRomaneioFaturado(server.GetCatalog());
    RegisterRoutinesRegeracaoNFe(server.GetCatalog());
    RegisterRoutinesSat(server.GetCatalog());
    RegisterRoutinesNotaAvulsaLista(server.GetCatalog());
    RegisterRoutinesItemNotaServico(server.GetCatalog());
    RegisterRoutinesComplementoTitulo(server.GetCatalog());
    RegisterRoutinesExtenso(server.GetCatalog());
    RegisterRoutinesGtin(server.GetCatalog());
    RegisterRoutinesNotaSaidaExportacao(server.GetCatalog());
    RegisterRoutinesAdiantamento(server.GetCatalog());
    RegisterRoutinesEDoc(server.GetCatalog(), settings);
    RegisterRoutinesPDV(server.GetCatalog());
    RegisterRoutinesFreteCTRC(server.GetCatalog());
    RegisterRoutinesNotaAvulsaTributos(server.GetCatalog());
    // e-document manager: Supplier Pay
    RegisterRoutinesSupplierPay(server.GetCatalog());
    // Billed outgoing invoices: the detail's routines and the cancellation; prescriptions.
    RegisterRoutinesNotaFaturada(server.GetCatalog());
    RegisterRoutinesReceituario(server.GetCatalog());
    // Road freight bills: the generation from billed invoices.
    RegisterRoutinesGeracaoFrete(server.GetCatalog());
    // Return orders' header and items.
    RegisterRoutinesPedidoDevolucao(server.GetCatalog());
    // Cargo manifests' descriptions.
    RegisterRoutinesMDFe(server.GetCatalog());
    // CT-e freight letters: their incoming invoice.
    RegisterRoutinesCartaFrete(server.GetCatalog());
    // The CT-e half of the e-document manager.
    RegisterRoutinesCTe(server.GetCatalog());
    // Point-of-sale coupons as NFC-e: batch numbers, situations and the text's formats.
    RegisterRoutinesCupom(server.GetCatalog());
    InstallAuthenticator(server);
    InstallAccountHooks(server, settings.hashIterations);
    server.SetAdministrator(kOwnerUser.name);
    // ORVEX_USER's password is the installation's, compared exactly as typed; the other roles
    // have none (the server checks they were granted).
    server.SetRoleCheck([password = settings.rolePassword](const std::string& role, const std::string& given) {
        if (role != "ORVEX_USER") return given.empty();
        return !password.empty() && given.size() == password.size() &&
               CRYPTO_memcmp(given.data(), password.data(), given.size()) == 0;
    });
}

namespace {

// The files of a folder and the folder itself on the disk.
void SyncFolder(const fs::path& dir) {
    auto sync = [](const fs::path& path, int flags) {
        int fd = ::open(path.c_str(), flags | O_CLOEXEC);
        const bool ok = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!ok) throw core::Exception("cannot write '" + path.string() + "' to the disk: " + std::strerror(errno));
    };
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file()) sync(entry.path(), O_RDONLY);
    sync(dir, O_RDONLY | O_DIRECTORY);
}

// The central database reached through the link MASTER: a copy of the new installation (same
// schemas, logins and demo) in DATA_DIR/master, with the rows only the central database has.
void BuildCentral(const fs::path& work, const Settings& settings) {
    const fs::path central = work / kCentralFolder;
    fs::create_directory(central);
    ::chmod(central.c_str(), S_IRWXU);
    for (const char* file : {"orvex.db", "orvex.db-wal", "orvex-seq.db", "orvex-seq.db-wal"})
        if (fs::exists(work / file)) fs::copy_file(work / file, central / file);
    Settings own = settings;
    own.links.clear();
    SaveSettings(central.string(), own);
    db::engine::Server::Options options = ServerOptions(central.string(), own);
    options.unsynced = true;
    db::engine::Server server(options);
    Install(server, own);
    auto session = server.OpenSession(kOwnerUser.name, kOwnerUser.uid);
    for (const auto* script : ScriptsOf("master", "")) RunScript(*session, script->text);
    session.reset();
}

// Builds the installation in a fresh owner-only folder beside DATA_DIR, so an interrupted run
// leaves DATA_DIR as it was and the folder is renamed into place only when complete.
fs::path BuildBeside(const fs::path& dir, Settings settings) {
    fs::path parent = dir.parent_path().empty() ? fs::path(".") : dir.parent_path();
    std::string pattern = (parent / ("." + dir.filename().string() + ".init-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw core::Exception("cannot create a folder beside '" + dir.string() + "': " + std::strerror(errno));
    const fs::path work(pattern);
    try {
        settings.rolePassword = NewRolePassword();
        settings.cryptKey = NewCryptKey();
        SaveSettings(work.string(), settings);
        // The database files (and after them their journal files) take this mode from the start.
        if (settings.engine == "sqlite") {
            for (const std::string& file : {db::engine::Server::DatabasePath(work.string()),
                                            (work / "orvex-seq.db").string()}) {
                int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
                if (fd < 0) throw core::Exception("cannot create the database in '" + work.string() + "'");
                ::close(fd);
            }
        }
        {
            // the e-document login's hash is made while the schema is built, as the demo logins' are
            EdocNFSeDefaults(settings);
            auto edocHash = std::async(std::launch::async, NewStoredPassword, settings.edocNFSePassword,
                                       settings.hashIterations);
            // nothing of it is in use before it is whole: synced once, at the end
            db::engine::Server::Options options = ServerOptions(work.string(), settings);
            options.unsynced = true;
            db::engine::Server server(options);
            Install(server, settings);
            auto session = server.OpenSession(kOwnerUser.name, kOwnerUser.uid);
            CreateSchemaAndDemoData(*session, settings.hashIterations);
            CreateEdocNFSeLogin(*session, settings, edocHash.get());
        }
        settings.links[kCentralLink] = settings.engine == "sqlite" ? kCentralFolder : "";
        if (settings.engine == "sqlite") BuildCentral(work, settings);
        SaveSettings(work.string(), settings);
        if (settings.engine == "sqlite") SyncFolder(work / kCentralFolder);
        SyncFolder(work);
    } catch (...) {
        std::error_code ec;
        fs::remove_all(work, ec);
        throw;
    }
    return work;
}

// The folder a new installation goes to: absent, or an empty folder.
fs::path NewFolder(const std::string& dataDir) {
    if (dataDir.empty()) throw core::Exception("no data folder given");
    std::error_code ec;
    fs::path dir(dataDir);
    while (dir.has_parent_path() && dir.filename().empty()) dir = dir.parent_path();  // "data/" -> "data"
    if (fs::exists(dir, ec)) {
        if (!fs::is_directory(dir, ec)) throw core::Exception("'" + dataDir + "' exists and is not a folder");
        if (!fs::is_empty(dir, ec)) throw core::Exception("'" + dataDir + "' already exists and is not empty");
    }
    return dir;
}

}  // namespace

namespace {

// Builds the installation beside DATA_DIR and renames it into place.
void CreateFolder(const std::string& dataDir, const Settings& settings) {
    const fs::path dir = NewFolder(dataDir);
    std::error_code ec;
    if (!fs::exists(dir, ec) && !dir.parent_path().empty() && !fs::create_directories(dir.parent_path(), ec) && ec)
        throw core::Exception("cannot create '" + dataDir + "': " + ec.message());
    const fs::path work = BuildBeside(dir, settings);
    // rename() replaces an empty folder in one step; a folder that filled meanwhile stays as it is.
    if (::rename(work.c_str(), dir.c_str()) != 0) {
        std::string why = std::strerror(errno);
        fs::remove_all(work, ec);
        throw core::Exception("cannot create '" + dataDir + "': " + why);
    }
}

// The schemas of a database on PostgreSQL, with the engine's own when it made them.
std::vector<std::string> PostgresSchemasBeforeInit(db::engine::StorageConnection& db) {
    std::vector<std::string> made = Schemas();
    for (const char* own : {"SYS", "ora"}) {
        auto st = db.Prepare("SELECT 1 FROM pg_namespace WHERE nspname = $1");
        st->Bind(1, core::Variant(std::string(own)));
        if (!st->Step()) made.emplace_back(own);
    }
    return made;
}

}  // namespace

std::unique_ptr<db::engine::Server> CreateDatabase(const std::string& dataDir) {
    CreateFolder(dataDir, Settings{});
    return OpenServer(dataDir);
}

void CreateDatabaseFolder(const std::string& dataDir) { CreateFolder(dataDir, Settings{}); }

std::unique_ptr<db::engine::Server> CreatePostgresDatabase(const std::string& dataDir, const std::string& conninfo) {
    CheckPostgresDatabase(dataDir, conninfo);
    const db::engine::PostgresConninfoParts parts = db::engine::SplitPostgresPassword(conninfo);
    Settings settings;
    settings.engine = "postgresql";
    settings.connection = parts.conninfo;
    settings.connectionPassword = parts.password;
    auto admin = db::engine::OpenPostgresStorage(parts.conninfo, parts.password, 10000);
    const std::vector<std::string> made = PostgresSchemasBeforeInit(*admin);
    try {
        CreateFolder(dataDir, settings);
    } catch (...) {
        // nothing of a failed installation stays in the database
        for (const auto& schema : made) {
            try {
                admin->Exec("DROP SCHEMA IF EXISTS \"" + schema + "\" CASCADE");
            } catch (const core::DatabaseError&) {
            }
        }
        throw;
    }
    return OpenServer(dataDir);
}

std::unique_ptr<db::engine::Server> OpenServer(const std::string& dataDir) {
    std::error_code ec;
    if (dataDir.empty() || !fs::exists(dataDir, ec)) throw core::Exception("no such folder: '" + dataDir + "'");
    if (!fs::is_directory(dataDir, ec)) throw core::Exception("'" + dataDir + "' is not a folder");
    // server.conf is written first by CreateDatabase; without it the engine would start
    // a fresh database in a folder that is not ours.
    const std::string noDatabase = "'" + dataDir + "' holds no Orvex database";
    if (!fs::exists(fs::path(dataDir) / kSettingsFile, ec)) throw core::Exception(noDatabase);
    const Settings settings = LoadSettings(dataDir);
    auto server = std::make_unique<db::engine::Server>(ServerOptions(dataDir, settings));
    Install(*server, settings);
    try {
        server->OpenSession(kOwnerUser.name, kOwnerUser.uid)->Execute("SELECT COUNT(*) FROM ORVEX.ORVEX_SESSION");
    } catch (const core::DatabaseError&) {
        throw core::Exception(noDatabase);
    }
    return server;
}

void CheckPostgresDatabase(const std::string& dataDir, const std::string& conninfo, int lockWaitMs) {
    NewFolder(dataDir);
    if (std::string why = db::engine::CheckPostgresConninfo(conninfo); !why.empty())
        throw core::Exception("--postgresql: " + why);
    std::unique_ptr<db::engine::StorageConnection> db;
    try {
        db = db::engine::OpenPostgresStorage(conninfo, "", lockWaitMs);
    } catch (const core::DatabaseError& e) {
        throw core::Exception(std::string("cannot reach the PostgreSQL database: ") + e.what());
    }
    // a schema made by hand without quotes has a lower-case name, and is still ours
    auto st = db->Prepare("SELECT string_agg(upper(nspname), ', ' ORDER BY upper(nspname)) FROM pg_namespace "
                          "WHERE upper(nspname) = ANY (string_to_array($1, ','))");
    std::string names;
    for (const auto& s : Schemas()) names += (names.empty() ? "" : ",") + s;
    st->Bind(1, names);
    const std::string held = st->Step() ? st->Column(0).AsString() : "";
    if (!held.empty())
        throw core::Exception("the PostgreSQL database already holds the schemas " + held + "; init needs one without them");
}

void PrepareSession(db::Connection& session, const Settings& settings, double empresa) {
    session.Execute("SET ROLE ORVEX_USER IDENTIFIED BY " + ClientRolePassword(settings));
    session.Execute("BEGIN ORVEX.SET_NLS_PARAMETERS; END;");
    db::BindList binds{{"empresa", empresa}};
    session.Execute("BEGIN ORVEX.PKG_ORVEX.SET_EMPRESA(:empresa); END;", binds);
}

}  // namespace server
