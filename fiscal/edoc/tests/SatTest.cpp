// The CF-e SAT coupon against the point of sale's manager stand-in: the coupon's TX2 text, the
// settings refused before any request, send, consult, cancel and print, and the replies read
// by position.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>

#include "fakes/SatFake.h"
#include "fiscal/edoc/SAT.h"
#include "fiscal/edoc/eDoc.h"
#include "fiscal/edoc/tests/AmbienteSat.h"
#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/ui/Application.h"

namespace sat_test {

class SatCupom : public AmbienteSat {
protected:
    std::string Cupom(const char* coluna, int id = 7540) { return AmbienteSat::Cupom(coluna, id); }
    // The coupon's settings row, as the manager's send passes it.
    std::string Tx2(int id) {
        TSAT s(id, tcDBE);
        TNFCe c;
        c.id_NFCe = id;
        s.GerarTX2Sat(false, c, *F_SAT->Q_PDV_CUPOM, nullptr);
        std::string r;
        for (const auto& l : c.NFCe) r += l + "\n";
        return r;
    }
    static std::string Mensagem(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "<nothing raised>";
    }

    os::RecordingShellSink shell;
    os::ScopedShellSink comShell{shell};
};

TEST(SatTexto, AccentsAndOrdinalsAreReplacedKeepingTheLength) {
    const std::pair<const char*, const char*> casos[] = {
        {"Ação", "Acao"},
        {"ÁÉÍÓÚ àèìòù âêîôû ãõ çÇ", "AEIOU aeiou aeiou ao cC"},
        {"ËÜ", "eu"},  // listed twice: the first place, lower case
        {"nº 1ª", "n. 1."},
        {"Ñandú €", "Ñandu €"},
    };
    for (const auto& [entrada, esperado] : casos) EXPECT_EQ(TF_SAT::ReplaceCaracteres(entrada), esperado) << entrada;
}

TEST_F(SatCupom, TheCouponsTx2TextMatchesItsGolden) {
    std::ifstream in(std::string(ORVEX_EDOC_TESTDATA) + "/sat-cupom-7540.tx2", std::ios::binary);
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(Tx2(7540), golden.str());
}

TEST_F(SatCupom, ACouponWithoutBuyerWritesABlankCnpjAndNoAddress) {
    const std::string t = Tx2(7545);
    EXPECT_NE(t.find("\nCNPJ_E02=\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\nIM_C13=\n"), std::string::npos) << t;
    for (const char* ausente : {"CPF_E03", "xLgr_G02", "nro_G03", "xMun_G06", "vDesc_I12", "cAdmC_WA05"})
        EXPECT_EQ(t.find(ausente), std::string::npos) << ausente << "\n" << t;
    EXPECT_NE(t.find("INCLUIRPARTE=PAGAMENTO\ncMP_WA03=01\nvMP_WA04=29.95\nSALVARPARTE=PAGAMENTO\n"), std::string::npos) << t;
}

TEST_F(SatCupom, MissingSettingsAreRefusedInOrderBeforeAnyRequest) {
    const std::pair<const char*, const char*> casos[] = {
        {"UPDATE ORVEX_PDV.CLIENTE SET ENDERECO = NULL",
         "O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no cadastro do cliente."},
        {"UPDATE ORVEX_PDV.CLIENTE SET BAIRRO = NULL",
         "O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do cliente."},
        {"UPDATE ORVEX_PDV.CIDADE SET NOME = NULL",
         "O município do cliente não foi informado. Por favor verifique se o município está informado no cadastro do cliente."},
        {"UPDATE ORVEX_PDV.CEP SET ID_CIDADE = NULL",
         "A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado."},
        {"UPDATE ORVEX_PDV.PDV SET SAT_SIGN_AC = NULL", "A assinatura do SAT não está parametrizada."},
        {"UPDATE ORVEX_PDV.PARAMETRO_EMPRESA SET SAT_ID_MODELO_DOCUMENTO = NULL",
         "O modelo de documento utilizado para o SAT não está parametrizado."},
        {"UPDATE ORVEX_PDV.PDV SET SAT_VERSAO = NULL", "A versão do SAT utilizado não está parametrizada."},
        {"UPDATE ORVEX_PDV.PARAMETROS SET CNPJ_SOFTWARE_HOUSE = NULL", "O CNPJ da Software House não está parametrizado."},
        {"UPDATE ORVEX_PDV.PARAMETROS SET SAT_DELIMITADOR = NULL",
         "O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na orvex_pdv.parametros "
         "campo sat_delimitador."},
        {"UPDATE ORVEX_PDV.PDV SET SAT_IP = NULL",
         "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."},
    };
    // each case adds one more missing setting, so the earlier check in the order must win
    for (const auto& [preparo, mensagem] : casos) {
        Sql(preparo);
        EXPECT_EQ(Mensagem([] { TSAT s(7540, tcDBE); }), mensagem) << preparo;
    }
    EXPECT_EQ(sat.RequestCount(), 0u);
}

TEST_F(SatCupom, ACouponWithoutBuyerNeedsNoAddress) {
    Sql("UPDATE ORVEX_PDV.CEP SET ID_CIDADE = NULL");
    EXPECT_EQ(Mensagem([] { TSAT s(7545, tcBDE); }), "<nothing raised>");
}

TEST_F(SatCupom, AnEmittedCouponIsAuthorisedNumberedAndItsExtractPrinted) {
    TNFCe c;
    c.id_NFCe = 7540;
    TRetornoManager r;
    {
        TSAT s(7540, tcDBE);
        r = s.enviarCFESat(false, c, *F_SAT->Q_PDV_CUPOM, nullptr);
    }
    ASSERT_EQ(sat.Cupons().size(), 1u);
    const auto cupom = sat.Cupons()[0];
    EXPECT_EQ(cupom.idIntegracao, "7540");
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(r.codigoRetorno, "100");
    EXPECT_EQ(r.descricaoRetorno, "Autorizado o uso da CFe pelo SAT.");
    EXPECT_EQ(r.chaveAcesso, cupom.chave);
    EXPECT_EQ(r.numero_documento, cupom.numero);
    EXPECT_EQ(Cupom("SITUACAO"), "A");
    EXPECT_EQ(Cupom("CHAVE_ACESSO"), cupom.chave);
    EXPECT_EQ(Cupom("SERIE_NFE"), "900001");
    EXPECT_EQ(Cupom("TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')"), "19/12/2026 10:15:30");
    EXPECT_EQ(Cupom("TXT2"), cupom.tx2) << "the plain text is stored";
    ASSERT_EQ(sat.Impressoes().size(), 1u);
    EXPECT_TRUE(sat.Impressoes()[0].pdf);
    ASSERT_EQ(shell.requests.size(), 1u);
    const std::string pdf = os::TempFolder() + "/" + cupom.chave + ".pdf";
    EXPECT_EQ(std::filesystem::path(shell.requests[0].file).lexically_normal(), std::filesystem::path(pdf).lexically_normal());
    EXPECT_EQ(shell.requests[0].kind, os::ShellRequest::Kind::Print);
    std::filesystem::remove(pdf);
    for (const auto& p : sat.Requests()) EXPECT_EQ(p.Header("Cookie").find(kSenhaSat), std::string::npos);
}

TEST_F(SatCupom, AConsultOfAnAuthorisedCouponKeepsItsDate) {
    fakes::SatFake::Cupom c{"7540", "", "35261247231085000182599000010000010007540", "000123", "SAT1"};
    sat.AdicionaCupom(c);
    Sql("UPDATE ORVEX_PDV.CUPOM SET SITUACAO = 'R', DATA_AUTORIZACAO = TO_DATE('2026-12-18 09:00:00', 'YYYY-MM-DD HH24:MI:SS')"
        " WHERE ID_CUPOM = 7540");
    TSAT s(7540, tcDBE);
    const TRetornoManager r = s.ConsultarCFeSAT();
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(Cupom("SITUACAO"), "A");
    EXPECT_EQ(Cupom("NUMERO_DOCUMENTO"), "123");
    EXPECT_EQ(Cupom("TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')"), "18/12/2026 09:00:00");
}

TEST_F(SatCupom, ARefusedSendRaisesAfterTheTextIsStored) {
    sat.SetCenario(fakes::CenarioSat::Recusar);
    TNFCe c;
    c.id_NFCe = 7540;
    TSAT s(7540, tcDBE);
    const std::string m = Mensagem([&] { s.enviarCFESat(false, c, *F_SAT->Q_PDV_CUPOM, nullptr); });
    const std::string protocolo = sat.Cupons().at(0).protocolo;
    EXPECT_EQ(m, "Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\rProblema ao Enviar CFe ao SAT: " +
                     protocolo + "||06010|Erro de validação do conteúdo");
    EXPECT_EQ(Cupom("TXT2"), sat.Cupons().at(0).tx2);
    EXPECT_EQ(Cupom("SITUACAO"), "P");
    EXPECT_TRUE(sat.Impressoes().empty());
}

TEST_F(SatCupom, AnUnknownCouponIsReportedAsNotFound) {
    sat.SetCenario(fakes::CenarioSat::NaoEncontrado);
    TSAT s(7540, tcDBE);
    try {
        s.ConsultarCFeSAT();
        ADD_FAILURE() << "nothing raised";
    } catch (const TRegistroNaoEncontrado& e) {
        EXPECT_STREQ(e.what(), "O Cupom Consultado não foi encontrado no SAT.");
    }
    EXPECT_EQ(Cupom("SITUACAO"), "P");
}

TEST_F(SatCupom, CancelReadsTheStatusAndDescription) {
    fakes::SatFake::Cupom c{"7540", "", "35261247231085000182599000010000010007540", "000123", "SAT1"};
    sat.AdicionaCupom(c);
    TSAT s(7540, tcDBE);
    sat.SetCenario(fakes::CenarioSat::Recusar);
    TRetornoManager r = s.CancelarCFESAT(c.chave, "Cliente desistiu da compra");
    EXPECT_EQ(r.situacao, "");
    EXPECT_EQ(r.descricaoRetorno, "\r Problema ao Cancelar CFe pelo SAT. \r07007: Cancelamento fora do prazo");
    sat.SetCenario(fakes::CenarioSat::Emitir);
    r = s.CancelarCFESAT(c.chave, "Cliente desistiu da compra");
    EXPECT_EQ(r.situacao, "C");
    EXPECT_EQ(r.descricaoRetorno, "Cupom cancelado com sucesso + conteúdo CF-e-SAT cancelado.");
    EXPECT_EQ(sat.Requests().back().body, "chavenota%3D" + c.chave);
    EXPECT_EQ(Cupom("SITUACAO"), "P") << "the cancel leaves the row to its caller";
}

TEST_F(SatCupom, RepliesWithoutTheDelimiterOrWithAnExceptionAreRaised) {
    const std::string delimitador =
        "O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do Delimitador "
        "configurado no NeverStop, por favor verifique.";
    TSAT s(7540, tcDBE);
    sat.SetCenario(fakes::CenarioSat::SemDelimitador);
    EXPECT_EQ(Mensagem([&] { s.CancelarCFESAT("3526", ""); }), delimitador);
    sat.SetCenario(fakes::CenarioSat::Vazio);
    EXPECT_EQ(Mensagem([&] { s.CancelarCFESAT("3526", ""); }), delimitador) << "an empty cancel reply too";
    EXPECT_EQ(Mensagem([&] { s.ConsultarCFeSAT(); }),
              "Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT");
    sat.SetCenario(fakes::CenarioSat::Excecao);
    EXPECT_EQ(Mensagem([&] { s.ConsultarCFeSAT(); }), " SAT sem comunicação");
    TNFCe c;
    c.id_NFCe = 7540;
    sat.SetCenario(fakes::CenarioSat::SemDelimitador);
    EXPECT_EQ(Mensagem([&] { s.enviarCFESat(false, c, *F_SAT->Q_PDV_CUPOM, nullptr); }),
              "Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r" + delimitador);
}

TEST_F(SatCupom, TheManagerPrintsOnTheTerminalsPrinterWhenItPrints) {
    Sql("UPDATE ORVEX_PDV.PDV SET FORMA_IMPRESSAO = 'E' WHERE SEQUENCIAL_PDV = 7530");
    TSAT s(7540, tcDBE);
    EXPECT_EQ(s.ImprimirCFE("35261247231085000182599000010000010007540"), "Impressão enviada");
    ASSERT_EQ(sat.Impressoes().size(), 1u);
    EXPECT_EQ(sat.Impressoes()[0].impressora, "Bematech MP-4200");
    EXPECT_EQ(sat.Impressoes()[0].modo, "impressora");
    EXPECT_EQ(sat.Requests().back().query,
              "ChaveNota=35261247231085000182599000010000010007540&Url=0&ModoImpressao=impressora"
              "&Impressora=Bematech+MP-4200&quantidade=1");
    EXPECT_TRUE(shell.requests.empty());
}

TEST_F(SatCupom, AnExtractAddressOnAnotherHostIsNotFetched) {
    sat.SetBaseEnderecoPdf("http://192.0.2.10:" + std::to_string(sat.Port()));
    TSAT s(7540, tcDBE);
    const std::string m = Mensagem([&] { s.ImprimirCFE("35261247231085000182599000010000010007540"); });
    EXPECT_NE(m.find("Endereço de arquivo fora do Manager eDoc"), std::string::npos) << m;
    EXPECT_TRUE(shell.requests.empty());
    EXPECT_EQ(m.find(kSenhaSat), std::string::npos);
}

}  // namespace sat_test

namespace sat_test {

TEST_F(SatCupom, AnAccountTheManagerRefusesIsReportedWithoutItsPassword) {
    ConfiguracaoInstalacao c = Instalacao();
    c.satSenha = "Outra-Senha-77";
    DefineInstalacao(c);
    TSAT s(7540, tcDBE);
    const std::string m = Mensagem([&] { s.ConsultarCFeSAT(); });
    EXPECT_NE(m.find("401"), std::string::npos) << m;
    EXPECT_EQ(m.find("Outra-Senha-77"), std::string::npos) << m;
    EXPECT_EQ(Cupom("SITUACAO"), "P");
}

TEST_F(SatCupom, AnExtractThatIsNoPdfIsNeitherKeptNorPrinted) {
    sat.SetExtratoNaoPdf(true);
    const std::string chave = "35261247231085000182599000010000010007540";
    TSAT s(7540, tcDBE);
    const std::string m = Mensagem([&] { s.ImprimirCFE(chave); });
    EXPECT_NE(m.find("O extrato do CF-e recebido não é um PDF"), std::string::npos) << m;
    EXPECT_FALSE(std::filesystem::exists(os::TempFolder() + "/" + chave + ".pdf"));
    EXPECT_TRUE(shell.requests.empty());
}

}  // namespace sat_test
