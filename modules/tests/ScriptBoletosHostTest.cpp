// orvex-host runs of the slip walks on the demo database: the clerk copies a bank's slip cuts
// in the bank register, makes and views the slip of a demo Itaú title, and registers one with
// the slip-registration service (a fake in this process); a manual title sent for approval,
// approved and given its slip. What they wrote is read back with sql.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "fakes/PlugBoletoFake.h"
#include "modules/tests/DadosHost.h"
#include "modules/tests/LinhaDigitavel.h"

namespace {

namespace fs = std::filesystem;

class ScriptBancoHost : public DadosHost<ScriptBancoHost> {
public:
    static constexpr const char* kRascunho = "orvex_script_banco_";

protected:
    // env: settings of the run besides the module folder.
    static host::testing::HostRun Roteiro(const char* janela, const char* arquivo,
                                          std::vector<std::pair<std::string, std::string>> env = {}) {
        const fs::path script = fs::path(ORVEX_SOURCE_DIR) / "finance" / "slips" / "emissao" / "tests" / "scripts" / arquivo;
        env.emplace_back("ORVEX_MODULE_DIR", ORVEX_MODULE_DIR);
        return host::testing::RunHost(ORVEX_HOST_BIN,
                                      {"run", dados_, "cattlebill", "--window", janela, "--script", script.string()},
                                      raiz_, env);
    }
};

TEST_F(ScriptBancoHost, ItauSlipCutsAreCopiedToUnibanco) {
    auto r = Roteiro("TF_Banco", "CopiaCortesBanco.script");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Copia Efetuada! -> Ok"), std::string::npos) << r.out;
    const std::string cortes =
        "SELECT TIPO, ORDEM, NOME_CAMPO, POSICAO, TAMANHO FROM ORVEX_FIN.V_CONFIG_BOLETO V, ORVEX_FIN.TIPO_CODBAR T"
        " WHERE T.ID_TIPO_CODBAR = V.ID_TIPO_CODBAR AND T.CODIGO_BARRA_PADRAO = 1 AND V.CODIGO_BANCO = ";
    auto itau = Host({"sql", dados_, cortes + "341 ORDER BY TIPO, ORDEM, POSICAO"}, raiz_);
    auto unibanco = Host({"sql", dados_, cortes + "409 ORDER BY TIPO, ORDEM, POSICAO"}, raiz_);
    ASSERT_EQ(unibanco.exitCode, 0) << unibanco.err;
    EXPECT_GT(std::count(itau.out.begin(), itau.out.end(), '\n'), 1) << itau.out;
    EXPECT_EQ(unibanco.out, itau.out);
}

TEST_F(ScriptBancoHost, DemoTitleSlipIsStoredWithItsLineAndMailed) {
    auto r = Roteiro("TF_Titulo_Receber_Novo", "BoletoDoTitulo.script");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("opened: "), std::string::npos) << "the slip is shown: " << r.out;
    auto boleto = Host({"sql", dados_,
                        "SELECT B.JUSTIFICATIVA, CASE WHEN B.BOLETO_IMPRESSO IS NULL THEN 'sem PDF' ELSE 'PDF' END,"
                        " SUBSTR(T.LINHA_DIGITAVEL_BOLETO, 1, 5) FROM ORVEX_FIN.TITULO_RECEBER_BOLETO B,"
                        " ORVEX_FIN.TITULO_RECEBER T WHERE T.NUMERO_TITULO = '4501-1'"
                        " AND B.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"},
                       raiz_);
    ASSERT_EQ(boleto.exitCode, 0) << boleto.err;
    EXPECT_NE(boleto.out.find("Cliente pediu a segunda via\tPDF\t34191"), std::string::npos) << boleto.out;
    auto anexo = Host({"sql", dados_,
                       "SELECT COUNT(*) FROM ORVEX.NOTIFICACAO N, ORVEX.NOTIFICACAO_ANEXO A, ORVEX_FIN.TITULO_RECEBER T"
                       " WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO AND T.NUMERO_TITULO = '4501-1'"
                       " AND N.CHAVE = TO_CHAR(T.SEQUENCIAL_TITULO_RECEBER) AND A.NOME_ARQUIVO LIKE '%.pdf'"},
                      raiz_);
    ASSERT_EQ(anexo.exitCode, 0) << anexo.err;
    EXPECT_NE(anexo.out.find("\n1\n"), std::string::npos) << "the e-mail carries the slip: " << anexo.out;
}

TEST_F(ScriptBancoHost, DemoTitleOfTheServiceAccountIsRegisteredAndItsSlipKept) {
    const std::string cnpj = "11222333000181", token = "5a4b3c2d1e0f";
    fakes::PlugBoletoFake servico(cnpj, token, cnpj);
    servico.Start();
    auto r = Roteiro("TF_Titulo_Receber_Novo", "BoletoRegistradoDoTitulo.script",
                     {{"ORVEX_PLUGBOLETO_URL", servico.BaseUrl()}, {"ORVEX_PLUGBOLETO_DOWNLOAD_URL", servico.BaseUrl()},
                      {"ORVEX_PLUGBOLETO_CNPJ_SH", cnpj}, {"ORVEX_PLUGBOLETO_CNPJ_CEDENTE", cnpj},
                      {"ORVEX_PLUGBOLETO_TOKEN", token}, {"ORVEX_PLUGBOLETO_TIMEOUT_MS", "3000"},
                      {"ORVEX_PLUGBOLETO_ESPERA_DOWNLOAD_MS", "0"}, {"ORVEX_PLUGBOLETO_ESPERA_LOTE_MS", "0"}});
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("opened: "), std::string::npos) << "the service's batch is shown: " << r.out;
    EXPECT_EQ(r.out.find(token), std::string::npos) << "the token is never shown";
    const auto registrados = servico.Registrados();
    ASSERT_EQ(registrados.size(), 1u);
    const std::vector<std::string> slip = {registrados.begin()->first};
    EXPECT_EQ(servico.Lotes(), (std::vector<std::vector<std::string>>{slip, slip}))
        << "one batch for the PDF the history keeps, one for the batch shown";
    auto titulo = Host({"sql", dados_,
                        "SELECT T.ID_INTEGRACAO_PLUGBOLETO, T.TIPO_REMESSA, CASE WHEN T.NUMERO_TITULO_BANCO IS NULL OR"
                        " T.NUMERO_TITULO_BANCO = '.' THEN 'sem número' ELSE 'numerado' END, B.JUSTIFICATIVA,"
                        " CASE WHEN B.BOLETO_IMPRESSO IS NULL THEN 'sem PDF' ELSE 'PDF' END"
                        " FROM ORVEX_FIN.TITULO_RECEBER T, ORVEX_FIN.TITULO_RECEBER_BOLETO B WHERE T.NUMERO_TITULO = '3404-1'"
                        " AND B.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"},
                       raiz_);
    ASSERT_EQ(titulo.exitCode, 0) << titulo.err;
    EXPECT_NE(titulo.out.find(registrados.begin()->first + "\tPA\tnumerado\tCliente pediu o boleto registrado\tPDF\n"),
              std::string::npos)
        << titulo.out;
}

TEST_F(ScriptBancoHost, ManualTitleApprovedGetsItsSlip) {
    const fs::path receber = fs::path(ORVEX_SOURCE_DIR) / "finance" / "receivables" / "tests" / "scripts";
    auto envio = host::testing::RunHost(ORVEX_HOST_BIN,
                                        {"run", dados_, "cattlebill", "--window", "TF_Titulo_Receber_Novo", "--script",
                                         (receber / "EnviaAprovacaoAV0031.script").string()},
                                        raiz_, {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR}});
    ASSERT_EQ(envio.exitCode, 0) << envio.err;
    auto aprova = Host({"aprova", dados_, "3306"}, raiz_);
    ASSERT_EQ(aprova.exitCode, 0) << aprova.err;
    auto r = Roteiro("TF_Titulo_Receber_Novo", "BoletoTituloManual.script");
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("opened: "), std::string::npos) << "the slip is shown: " << r.out;
    auto linha = Host({"sql", dados_,
                       "SELECT T.LINHA_DIGITAVEL_BOLETO FROM ORVEX_FIN.TITULO_RECEBER T, ORVEX_FIN.TITULO_RECEBER_BOLETO B"
                       " WHERE T.SEQUENCIAL_TITULO_RECEBER = 3306 AND B.SEQUENCIAL_TITULO_RECEBER = 3306"
                       " AND B.BOLETO_IMPRESSO IS NOT NULL"},
                      raiz_);
    ASSERT_EQ(linha.exitCode, 0) << linha.err;
    const std::string d = SoDigitos(linha.out.substr(linha.out.find('\n') + 1));
    ASSERT_EQ(d.size(), 47u) << linha.out;
    const LinhaDigitavel l(d);
    EXPECT_EQ(l.dv1, Modulo10(l.campo1)) << d;
    EXPECT_EQ(l.dv2, Modulo10(l.campo2)) << d;
    EXPECT_EQ(l.dv3, Modulo10(l.campo3)) << d;
    EXPECT_EQ(l.dvGeral, Modulo11(l.CodigoSemDv())) << d;
    const std::string& fatorValor = l.fatorValor;
    const std::string& livre = l.livre;
    // Itaú: bank 341, real 9, value 840,00; the free field holds wallet 109, the own number,
    // agency 1203 and account 45333 of collection account 103.
    EXPECT_EQ(d.substr(0, 4), "3419");
    EXPECT_EQ(fatorValor.substr(4), "0000084000");
    EXPECT_EQ(livre.substr(0, 3), "109") << livre;
    EXPECT_EQ(livre.substr(12, 9), "120345333") << livre;
}

}  // namespace
