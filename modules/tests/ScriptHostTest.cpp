// orvex-host run --script and --window over buyparams on the demo database, and what the
// host refuses before it calls anything.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "modules/tests/DadosHost.h"

namespace script_host_test {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(ORVEX_SOURCE_DIR) / "purchase" / "parameters" / "tests" / "scripts";

class ScriptHost : public DadosHost<ScriptHost> {
public:
    static constexpr const char* kRascunho = "orvex_script_host_";

protected:
    static host::testing::HostRun Buyparams(std::vector<std::string> extra, const fs::path& input = {}) {
        std::vector<std::string> args = {"run", dados_, "buyparams"};
        args.insert(args.end(), extra.begin(), extra.end());
        return host::testing::RunHost(ORVEX_HOST_BIN, args, raiz_, {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR}}, input);
    }
    static fs::path Script(const std::string& name, const std::string& text) {
        const fs::path p = raiz_ / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    static std::string Funrural(int empresa) {
        auto r = Host({"sql", dados_, "SELECT DESCRICAO_FUNRURAL FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = " +
                                          std::to_string(empresa)},
                      raiz_);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }
};

TEST_F(ScriptHost, ChangedFieldIsSavedAndSqlSeesIt) {
    ASSERT_EQ(Funrural(2), "DESCRICAO_FUNRURAL\nDesconto\n");
    auto r = Buyparams(
        {"Ex_F_ParametrosCompraGado", "--script", (kScripts / "AlteraDescricaoFunrural.script").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "");  // no box was shown and no outline asked for
    EXPECT_EQ(Funrural(2), "DESCRICAO_FUNRURAL\nDesconto na nota\n");
}

TEST_F(ScriptHost, CancellingTheCloseQuestionKeepsTheWindowAndNoLeavesTheRowUnchanged) {
    // The script comes on standard input.
    auto r = Buyparams({"Ex_F_ParametrosCompraGado", "--modal", "--script", "-"}, kScripts / "CancelaFechamento.script");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "message: Confirmação: Dados alterados. Deseja gravar o registro? -> Cancel\n"
              "message: Confirmação: Dados alterados. Deseja gravar o registro? -> No\n");
    EXPECT_EQ(Funrural(1), "DESCRICAO_FUNRURAL\nDesconto\n");
}

TEST_F(ScriptHost, StepsThatCannotBeTakenExit3NamingTheirLineAfterClosingTheWindows) {
    struct Case {
        const char* name;
        const char* script;
        const char* err;
    };
    const Case cases[] = {
        {"FailingExpect", "select DBGrid1 CODIGO_EMPRESA=1\nclick B_Altera\n# nothing asks\nclick B_Sair\nexpect Gravado\n",
         "orvex-host: script line 5: no message box since the previous expect said \"Gravado\"\n"},
        {"DisabledControl", "click B_Altera\nclick b_empresa\nset edtDescricaoFunrural Nunca\n",
         "orvex-host: script line 2: b_empresa is disabled\n"},
        {"ReadOnlyField", "click B_Altera\nclick tsFaturamento\nset edtSerie 9\n",
         "orvex-host: script line 3: edtSerie is read-only\n"},
        {"HiddenPage", "click B_Altera\nset edtDescricaoFunrural Nunca\n",
         "orvex-host: script line 2: edtDescricaoFunrural is hidden\n"},
        {"NoSuchRow", "select DBGrid1 CODIGO_EMPRESA=9\n",
         "orvex-host: script line 1: no row of DBGrid1 shows CODIGO_EMPRESA = \"9\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = Buyparams({"Ex_F_ParametrosCompraGado", "--modal", "--script", Script("falha.script", c.script)});
        EXPECT_EQ(r.exitCode, 3);
        EXPECT_EQ(r.err, c.err);
    }
    EXPECT_EQ(Funrural(1), "DESCRICAO_FUNRURAL\nDesconto\n");
}

TEST_F(ScriptHost, AFailedScriptSavesNothingOnTheWayOut) {
    // The close question that Esc raises would save at its default answer.
    auto r = Buyparams({"Ex_F_ParametrosCompraGado", "--modal", "--script",
                        Script("meio.script", "select DBGrid1 CODIGO_EMPRESA=1\nclick B_Altera\nclick tsFaturamento\n"
                                              "set edtDescricaoFunrural \"Pela metade\"\nvalue edtDescricaoFunrural Outra\n")});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, "orvex-host: script line 5: edtDescricaoFunrural shows \"Pela metade\", not \"Outra\"\n");
    EXPECT_EQ(r.out, "message: Confirmação: Dados alterados. Deseja gravar o registro? -> No\n");
    EXPECT_EQ(Funrural(1), "DESCRICAO_FUNRURAL\nDesconto\n");
}

TEST_F(ScriptHost, MalformedScriptsExit2BeforeTheEntryRuns) {
    const std::pair<const char*, const char*> cases[] = {
        {"click B_Altera\nclik B_Sair\n", "orvex-host: script line 2: unknown step clik\n"},
        {"\n\nset edtSerie\n", "orvex-host: script line 3: set takes 2 arguments\n"},
        {"answer Talvez\n", "orvex-host: script line 1: unknown button Talvez (Ok, Yes, No, Cancel, Abort, Retry, Ignore)\n"},
        {"key Ctrl+Nada\n", "orvex-host: script line 1: unknown key Ctrl+Nada\n"},
    };
    for (const auto& [text, err] : cases) {
        auto r = Buyparams({"Ex_F_ParametrosCompraGado", "--script", Script("ruim.script", text)});
        EXPECT_EQ(r.exitCode, 2) << text;
        EXPECT_EQ(r.err, err);
        EXPECT_EQ(r.out, "");  // the window never showed
    }
    auto r = Buyparams({"Ex_F_ParametrosCompraGado", "--script", (raiz_ / "nao-existe.script").string()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "orvex-host: cannot read the script " + (raiz_ / "nao-existe.script").string() + "\n");
}

TEST_F(ScriptHost, WindowOpensATopWindowOfTheModuleByItsClassName) {
    auto r = Buyparams({"--window", "TF_Grupo_Icms", "--modal", "--script", Script("icms.script", "outline\n")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("== ", 0), 0u) << r.out;
    EXPECT_NE(r.out.find(": TF_Grupo_Icms] =="), std::string::npos) << r.out;

    r = Buyparams({"--window", "TF_Nada", "--batch"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "orvex-host: module 'buyparams' has no window 'TF_Nada' (its windows: TF_ParametrosCompraGado, "
                     "TF_Grupo_Icms, TF_ParametrosCompraGadoDetalhe)\n");

    // The editor opens as Altera opens it from the list, on the first company.
    r = Buyparams({"--window", "TF_ParametrosCompraGadoDetalhe", "--batch"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("== Detalhe dos Parâmetros [F_ParametrosCompraGadoDetalhe: TF_ParametrosCompraGadoDetalhe]", 0),
              0u)
        << r.out;
    EXPECT_EQ(r.out.find("[F_ParametrosCompraGado: "), std::string::npos) << "the list is not shown: " << r.out;
}

TEST_F(ScriptHost, OnlyTheModulesOwnEntriesAreCalled) {
    const char* listed = "orvex-host: module 'buyparams' has no entry '%s' (its entries: Ex_F_ParametrosCompraGado)\n";
    for (const char* entry : {"strlen", "abort", "OrvexModuleState", "Ex_F_Nada"}) {
        auto r = Buyparams({entry, "--batch"});
        EXPECT_EQ(r.exitCode, 2) << entry;
        char expected[200];
        std::snprintf(expected, sizeof expected, listed, entry);
        EXPECT_EQ(r.err, expected);
    }
    auto r = Host({"run", dados_, "cattlebill", "Ex_F_Nada"}, raiz_);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err,
              "orvex-host: module 'cattlebill' has no entry 'Ex_F_Nada' (its entries: Ex_F_Faturamento, "
              "Ex_F_DevolucaoMercadoriaAssistente, Ex_F_AprovacaoTituloPagarDetalhe)\n");
}

TEST_F(ScriptHost, UserWithoutPasswordIsRefused) {
    auto r = Buyparams({"Ex_F_ParametrosCompraGado", "--batch", "--user", "CONSULTA"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err.rfind("orvex-host: --user needs its password (--password P, --password - for standard input, or "
                              "ORVEX_PASSWORD); usage: orvex-host run ", 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");
}

TEST_F(ScriptHost, HelpPrintsTheUsage) {
    for (const char* flag : {"--help", "-h"}) {
        auto r = Host({flag}, raiz_);
        EXPECT_EQ(r.exitCode, 0) << flag;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.rfind("usage:\n", 0), 0u) << r.out;
        for (const char* command : {"  orvex-host init DATA_DIR", "  orvex-host sql ", "  orvex-host run ",
                                    "  orvex-host remessa ", "  orvex-host retorno "})
            EXPECT_NE(r.out.find(command), std::string::npos) << command;
    }
}

}  // namespace

namespace script_host_test {

TEST_F(ScriptHost, PrintJobsLandNumberedInTheDataFolder) {
    const fs::path script = raiz_ / "imprime.script";
    std::ofstream(script) << "click B_Imprime\n";
    auto r = host::testing::RunHost(ORVEX_HOST_BIN,
                                    {"run", dados_, "orvex_probe", "Ex_F_ProbeImpressao", "--modal", "--script",
                                     script.string(), "--module-dir", ORVEX_MODULE_DIR},
                                    raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const fs::path pasta = fs::path(dados_) / "impressoes";
    EXPECT_EQ(r.out, "printed: " + (pasta / "0001-printer.prn").string() + "\nopened: " +
                         (pasta / "0002-TF_ProbeImpressao.pdf").string() + "\n");
    EXPECT_EQ(host::testing::ReadFile(pasta / "0001-printer.prn"), "linha 1\r\n\f");
    EXPECT_EQ(host::testing::ReadFile(pasta / "0002-TF_ProbeImpressao.pdf"), "%PDF-1.4 probe");
}

}  // namespace
