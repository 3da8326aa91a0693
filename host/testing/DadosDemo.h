#pragma once
// The demo data folder of `orvex-host init`, made once and copied for every test that needs
// one: init hashes passwords and writes the whole schema, which takes seconds under the
// sanitizers, while a copy takes milliseconds. Tests write, so each gets its own copy.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "host/testing/RunHost.h"
#include "platform/core/Errors.h"
#include "platform/db/engine/Storage.h"

namespace host::testing {

namespace detail {

// A folder made by this process alone, removed when it ends.
struct ModeloDoProcesso {
    std::filesystem::path raiz;
    std::filesystem::path dados;
    ModeloDoProcesso(const char* hostBin) {
        raiz = std::filesystem::temp_directory_path() / ("orvex_modelo_" + std::to_string(::getpid()));
        std::filesystem::remove_all(raiz);
        std::filesystem::create_directories(raiz);
        dados = raiz / "data";
        auto r = RunHost(hostBin, {"init", dados.string()}, raiz);
        if (r.exitCode != 0) throw std::runtime_error("orvex-host init: " + r.err);
    }
    ~ModeloDoProcesso() {
        std::error_code ec;
        std::filesystem::remove_all(raiz, ec);
    }
};

}  // namespace detail

// The template: the one CTest made for the whole run (`modeloCtest`, present only while a
// run that asked for it lasts), else one made on first use by this process.
inline std::filesystem::path ModeloDadosDemo(const char* hostBin, const char* modeloCtest) {
    std::error_code ec;
    if (modeloCtest && *modeloCtest && std::filesystem::is_directory(modeloCtest, ec)) return modeloCtest;
    static detail::ModeloDoProcesso modelo(hostBin);
    return modelo.dados;
}

namespace detail {

// The value of `key` in the text of a server.conf, "" without it.
inline std::string ValorConf(const std::string& conf, const std::string& key) {
    const std::string start = key + "=";
    for (size_t at = 0; at < conf.size();) {
        size_t end = conf.find('\n', at);
        if (end == std::string::npos) end = conf.size();
        if (conf.compare(at, start.size(), start) == 0) return conf.substr(at + start.size(), end - at - start.size());
        at = end + 1;
    }
    return "";
}

// The database a libpq connection string names: its last dbname, as libpq reads it (the
// installation writes values quoted: dbname='x').
inline std::string NomeBanco(const std::string& conninfo) {
    const size_t at = conninfo.rfind("dbname=");
    if (at == std::string::npos) return "";
    size_t start = at + 7;
    const bool quoted = start < conninfo.size() && conninfo[start] == '\'';
    if (quoted) ++start;
    return conninfo.substr(start, conninfo.find(quoted ? '\'' : ' ', start) - start);
}

// A connection to the cluster of `conninfo`, outside the database it names (a template or a
// database being dropped must have no session).
inline std::unique_ptr<db::engine::StorageConnection> Cluster(const std::string& conf) {
    return db::engine::OpenPostgresStorage(ValorConf(conf, "postgresql_connection") + " dbname=postgres",
                                           ValorConf(conf, "postgresql_password"), 30000);
}

}  // namespace detail

// Drops the PostgreSQL database of a data folder copied from the PostgreSQL template; nothing for
// one on SQLite.
inline void RemoveBancoCopia(const std::filesystem::path& dados) {
    const std::string conf = ReadFile(dados / "server.conf");
    if (detail::ValorConf(conf, "engine") != "postgresql") return;
    detail::Cluster(conf)->Exec("DROP DATABASE IF EXISTS \"" + detail::NomeBanco(detail::ValorConf(conf, "postgresql_connection")) +
                                "\" WITH (FORCE)");
}

// The template on PostgreSQL: a data folder of `init --postgresql` (CTest makes it, see
// host/CMakeLists.txt) whose database each copy is made from (CREATE DATABASE ... TEMPLATE);
// the copy's folder names its own database.
inline void CopiaDadosDemoPostgres(const std::filesystem::path& modelo, const std::filesystem::path& destino) {
    static std::atomic<int> copias{0};
    std::filesystem::copy(modelo, destino, std::filesystem::copy_options::recursive);
    const std::filesystem::path arquivo = destino / "server.conf";
    std::string conf = ReadFile(arquivo);
    const std::string conexao = detail::ValorConf(conf, "postgresql_connection");
    const std::string banco = "orvex_copia_" + std::to_string(::getpid()) + "_" + std::to_string(++copias);
    auto cluster = detail::Cluster(conf);
    cluster->Exec("DROP DATABASE IF EXISTS \"" + banco + "\"");
    // the template must be free of sessions for a moment: another copy's may be closing
    for (int tentativa = 0;; ++tentativa) {
        try {
            cluster->Exec("CREATE DATABASE \"" + banco + "\" TEMPLATE \"" + detail::NomeBanco(conexao) + "\"");
            break;
        } catch (const core::DatabaseError& e) {
            if (tentativa == 50 || std::string(e.what()).find("being accessed by other users") == std::string::npos) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    const std::string linha = "postgresql_connection=" + conexao;
    conf.replace(conf.find(linha), linha.size(), linha + " dbname=" + banco);
    std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << conf;
}

// A data folder at `destino` as a fresh `orvex-host init destino` leaves it; on PostgreSQL when
// ORVEX_PG_DEMO_TEMPLATE names the template made by `init --postgresql`.
inline void CopiaDadosDemo(const char* hostBin, const char* modeloCtest, const std::filesystem::path& destino) {
    std::error_code ec;
    if (std::filesystem::exists(destino / "server.conf", ec)) RemoveBancoCopia(destino);
    std::filesystem::remove_all(destino);
    if (const char* pg = std::getenv("ORVEX_PG_DEMO_TEMPLATE"); pg && *pg) {
        CopiaDadosDemoPostgres(pg, destino);
        return;
    }
    std::filesystem::copy(ModeloDadosDemo(hostBin, modeloCtest), destino, std::filesystem::copy_options::recursive);
}

}  // namespace host::testing
