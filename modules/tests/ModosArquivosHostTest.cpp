// What init, run, remessa, retorno and imprime write under DATA_DIR (bank files, returns,
// printed slips, the database) is its owner's only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "modules/tests/DadosHost.h"

namespace {

namespace fs = std::filesystem;

class ModosArquivosHost : public DadosHost<ModosArquivosHost> {
public:
    static constexpr const char* kRascunho = "orvex_modos_arquivos_";
};

// Every entry under the folder that group or others may read, write or enter.
std::vector<std::string> Abertos(const fs::path& pasta) {
    std::vector<std::string> abertos;
    const auto alheios = fs::perms::group_all | fs::perms::others_all;
    if ((fs::status(pasta).permissions() & alheios) != fs::perms::none) abertos.push_back(pasta.string());
    for (const auto& e : fs::recursive_directory_iterator(pasta))
        if ((e.symlink_status().permissions() & alheios) != fs::perms::none) abertos.push_back(e.path().string());
    return abertos;
}

TEST_F(ModosArquivosHost, InitAndEveryCommandWriteForTheOwnerOnly) {
    // init: the folder the runs copy is what init left
    EXPECT_EQ(Abertos(host::testing::ModeloDadosDemo(ORVEX_HOST_BIN, ORVEX_DEMO_TEMPLATE)), std::vector<std::string>{});
    const fs::path script = raiz_ / "imprime.script";
    std::ofstream(script) << "click B_Imprime\n";
    struct Comando {
        const char* nome;
        std::vector<std::string> args;
    };
    const Comando comandos[] = {
        {"run", {"run", dados_, "orvex_probe", "Ex_F_ProbeImpressao", "--modal", "--script", script.string(),
                 "--module-dir", ORVEX_MODULE_DIR}},
        {"remessa", {"remessa", dados_, "safra", "2"}},
        {"retorno", {"retorno", dados_, "safra", (fs::path(dados_) / "retornos" / "safra.RET").string()}},
        {"imprime",
         {"imprime", dados_, "ex_imprime_boletos_nota_saida_bradesco", "--notas", "3602", "--primeiro", "500"}},
    };
    for (const Comando& c : comandos) {
        SCOPED_TRACE(c.nome);
        auto r = Host(c.args, raiz_);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        if (std::string(c.nome) == "remessa") {
            const fs::path arquivo = UltimaLinha(r.out);
            ASSERT_TRUE(fs::exists(arquivo)) << r.out;
            EXPECT_EQ(fs::status(arquivo).permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write);
        }
        EXPECT_EQ(Abertos(dados_), std::vector<std::string>{});
    }
    for (const char* pasta : {"impressoes", "remessa", "retornos"})
        EXPECT_TRUE(fs::is_directory(fs::path(dados_) / pasta)) << pasta;
}

}  // namespace
