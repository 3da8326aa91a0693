// orvex-host cupom, the point-of-sale program's stand-in: company 1's point of sale points at
// an e-document server of this process; coupon 1 is sent and authorised, coupon 2 cancelled,
// and sql reads back what the coupons keep.
#include <gtest/gtest.h>

#include <string>

#include "fakes/EDocFake.h"
#include "modules/tests/DadosHost.h"
#include "modules/tests/LoginEDocDemo.h"

namespace cupom_host_test {

using namespace edoc_demo;

const char* const kChave2 = "50261247231085000182650010000083021000083020";

class CupomHost : public DadosHost<CupomHost> {
public:
    static constexpr const char* kRascunho = "orvex_cupom_host_";

protected:
    host::testing::HostRun Sql(const std::string& comando) { return Host({"sql", dados_, comando}, raiz_); }
    void Aponta(const fakes::EDocFake& servidor) {
        auto r = Sql("UPDATE ORVEX_PDV.PARAMETROS SET EDOC_PORTA = '" + std::to_string(servidor.Port()) +
                     "' WHERE CODIGO_EMPRESA = 1");
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    fakes::EDocFake servidor{kUsuario, kSenha, kCnpj, kGrupo};
};

TEST_F(CupomHost, CouponOneIsSentAndAuthorisedWithItsTextXmlAndLog) {
    servidor.Start();
    Aponta(servidor);
    auto r = Host({"cupom", dados_, "envia", "1"}, raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("   Autorizado o uso da NFCe\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("result: true\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(kSenha), std::string::npos) << "the password is never printed";
    EXPECT_EQ(r.out.find("Cookie"), std::string::npos);
    auto cupom = Sql(
        "SELECT SITUACAO, CASE WHEN NUMERO_PROTOCOLO IS NULL THEN 'sem protocolo' ELSE 'protocolo' END,"
        " CASE WHEN TXT2 LIKE 'Formato=tx2%INCLUIR%SALVAR%' THEN 'txt2' ELSE 'sem txt2' END,"
        " CASE WHEN XML_SEFAZ LIKE '<nfeProc%' THEN 'xml' ELSE 'sem xml' END,"
        " CASE WHEN LOG_OPERACAO_VENDA LIKE '%Início do Envio da NFCe a SEFAZ%' THEN 'log' ELSE 'sem log' END,"
        " CASE WHEN LOG_OPERACAO_VENDA LIKE '%" + std::string(kSenha) + "%' THEN 'senha' ELSE 'sem senha' END"
        " FROM ORVEX_PDV.CUPOM WHERE ID_CUPOM = 1");
    ASSERT_EQ(cupom.exitCode, 0) << cupom.err;
    EXPECT_NE(cupom.out.find("\nA\tprotocolo\ttxt2\txml\tlog\tsem senha\n"), std::string::npos) << cupom.out << r.out;
    // the server printed nothing on its own: the terminal's print manager prints a first copy by itself
    ASSERT_EQ(servidor.Documentos().size(), 1u);
}

TEST_F(CupomHost, CouponTwoIsCancelledWithTheJustification) {
    servidor.AdicionaAutorizada(kChave2, "8302", "1");
    servidor.Start();
    Aponta(servidor);
    auto r = Host({"cupom", dados_, "cancela", "2", "--justificativa", "Cliente desistiu da compra"}, raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("   Evento Registrado e Vinculado a NFCe!\n"), std::string::npos) << r.out;
    auto cupom = Sql("SELECT SITUACAO, CANCELAMENTO_MOTIVO, SITUACAO_WS_OFFLINE FROM ORVEX_PDV.CUPOM WHERE ID_CUPOM = 2");
    ASSERT_EQ(cupom.exitCode, 0) << cupom.err;
    EXPECT_NE(cupom.out.find("\nC\tCliente desistiu da compra\tP\n"), std::string::npos) << cupom.out;
    ASSERT_EQ(servidor.Cancelamentos().size(), 1u);
    EXPECT_EQ(servidor.Cancelamentos()[0].justificativa, "Cliente desistiu da compra");
}

TEST_F(CupomHost, AFalseResultAndABadCommandLineHaveTheirExitCodes) {
    servidor.Start();
    Aponta(servidor);
    // coupon 2 is authorised already: a send is refused with the send warning
    auto recusado = Host({"cupom", dados_, "envia", "2"}, raiz_);
    EXPECT_EQ(recusado.exitCode, 1) << recusado.err << recusado.out;
    EXPECT_NE(recusado.out.find("result: false"), std::string::npos) << recusado.out;
    const std::vector<std::vector<std::string>> ruins = {
        {"cupom", dados_, "envia"},
        {"cupom", dados_, "despacha", "1"},
        {"cupom", dados_, "cancela", "2"},
        {"cupom", dados_, "envia", "1", "--tipo", "nfse"},
        {"cupom", dados_, "envia", "um"},
    };
    for (const auto& args : ruins) {
        auto r = Host(args, raiz_);
        EXPECT_EQ(r.exitCode, 2) << args[2] << "\n" << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

}  // namespace cupom_host_test
