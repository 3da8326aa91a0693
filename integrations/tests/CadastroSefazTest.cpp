#include <gtest/gtest.h>

#include "fakes/CadastroFake.h"
#include "integrations/SEFAZ.h"
#include "integrations/tests/AmbienteIntegracao.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace {

const char* const kSeller = "12.345.678/0001-95";

std::string Ender(const std::string& miolo) { return "<ender>" + miolo + "</ender>"; }

std::string InfCad(const std::string& ie, const std::string& cSit, const std::string& nome, const std::string& uf,
                   const std::string& ender) {
    return "<infCad><IE>" + ie + "</IE><CNPJ>12345678000195</CNPJ><UF>" + uf + "</UF><cSit>" + cSit +
           "</cSit><xNome>" + nome + "</xNome><xFant>BOA VISTA</xFant><xRegApur>NORMAL</xRegApur><CNAE>0151201</CNAE>" +
           ender + "</infCad>";
}

std::string Retorno(const std::string& cStat, const std::string& motivo, const std::string& infCads) {
    return "<retConsCad versao=\"2.00\"><infCons><verAplic>MS-1</verAplic><cStat>" + cStat + "</cStat><xMotivo>" +
           motivo + "</xMotivo><UF>MS</UF>" + infCads + "</infCons></retConsCad>";
}

const std::string kEnderCampoGrande =
    Ender("<xLgr>RODOVIA BR-163</xLgr><nro>KM 12</nro><xCpl>GALPAO 2</xCpl><xBairro>ZONA RURAL</xBairro>"
          "<cMun>5002704</cMun><xMun>CAMPO GRANDE</xMun><CEP>79114000</CEP>");

class CadastroSefazTest : public AmbienteIntegracao {
protected:
    void SetUp() override {
        AmbienteIntegracao::SetUp();
        fake.Start();
        Sql("UPDATE ORVEX_NFE.PARAMETROS SET EDOC_PORTA = '" + std::to_string(fake.Port()) + "'");
        sefaz = ui::Create<TF_SEFAZ>(&ModuleApplication());
    }
    void TearDown() override {
        sefaz->Free();
        AmbienteIntegracao::TearDown();
    }
    int Cache(const std::string& uf) {
        return static_cast<int>(
            Valor("SELECT COUNT(*) FROM ORVEX.CACHE_CADASTRO WHERE CNPJ = '" + std::string(kSeller) + "' AND UF = '" + uf + "'")
                .AsInteger());
    }

    fakes::CadastroFake fake{"edoc.serra", "Edoc-Demo-1", "47.231.085/0001-82", "SERRADOURADA"};
    TF_SEFAZ* sefaz = nullptr;
};

TEST_F(CadastroSefazTest, ActiveRegistrationThenTheCacheWithinADay) {
    fake.SetResposta(kSeller, "MS",
                     Retorno("111", "Consulta cadastro com uma ocorrencia",
                             InfCad("283915550", "1", "AGROPECU&#193;RIA BOA VISTA &amp; FILHOS", "MS", kEnderCampoGrande)));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kSeller, "MS"), 0);
    const TXMLCadastro& r = sefaz->XMLCadastro;
    EXPECT_EQ(r.SituacaoRetorno, "111");
    EXPECT_EQ(r.Nome, "AGROPECUÁRIA BOA VISTA & FILHOS");
    EXPECT_EQ(r.Endereco, "RODOVIA BR-163, GALPAO 2");
    EXPECT_EQ(r.CEP, "79114-000");
    EXPECT_EQ(r.Cidade, "CAMPO GRANDE");
    EXPECT_EQ(r.IE, "283915550");
    EXPECT_EQ(sefaz->L_cep->Caption(), "79114-000");
    EXPECT_EQ(sefaz->R_endereco1->Caption(), "RODOVIA BR-163, GALPAO 2 KM 12 ZONA RURAL CAMPO GRANDE-MS");
    EXPECT_EQ(sefaz->LProgresso->Caption(), "Retorno: 111 - Consulta cadastro com uma ocorrencia");
    ASSERT_EQ(fake.RequestCount(), 1u);
    auto pedido = fake.Requests()[0];
    EXPECT_EQ(pedido.Header("encode"), "true");
    EXPECT_EQ(pedido.Header("grupo"), "SERRADOURADA");
    EXPECT_NE(pedido.query.find("CNPJConsCad=12.345.678%2F0001-95"), std::string::npos) << pedido.query;
    EXPECT_EQ(Cache("MS"), 1);

    // the same CNPJ and state within a day: answered from the cache, nothing sent
    fake.SetResposta(kSeller, "MS", Retorno("111", "outra", InfCad("283915550", "0", "OUTRO", "MS", "")));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kSeller, "MS"), 0);
    EXPECT_EQ(sefaz->XMLCadastro.Nome, "AGROPECUÁRIA BOA VISTA & FILHOS");
    EXPECT_EQ(fake.RequestCount(), 1u);

    // another state goes to the manager
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kSeller, "GO"), -1);
    EXPECT_EQ(fake.RequestCount(), 2u);

    // a cached reply older than a day is not used
    Sql("UPDATE ORVEX.CACHE_CADASTRO SET DATA = SYSDATE - 1.5 WHERE UF = 'MS'");
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kSeller, "MS"), 1);
    EXPECT_EQ(sefaz->XMLCadastro.Nome, "OUTRO");
    EXPECT_EQ(fake.RequestCount(), 3u);
    EXPECT_EQ(Cache("MS"), 1);
}

TEST_F(CadastroSefazTest, SeveralRegistrationsStopAtTheSellersIe) {
    const std::string blocos =
        InfCad("111111111", "0", "PRIMEIRA", "MS", kEnderCampoGrande) +
        InfCad("28123456-7", "0", "SEGUNDA", "MS",
               Ender("<xLgr>AV AFONSO PENA</xLgr><nro>100</nro><xBairro>CENTRO</xBairro><xMun>CAMPO GRANDE</xMun>"
                     "<CEP>79002000</CEP>")) +
        InfCad("333333333", "1", "TERCEIRA", "MS", "");
    // the registered IE of the seller is 28.123.456-7: digits compared
    Sql("UPDATE ORVEX_FIN.CLIENTE SET INSCRICAO_ESTADUAL = '28123456-7' WHERE CODIGO_CLIENTE = 2101");
    fake.SetResposta(kSeller, "MS", Retorno("112", "Consulta cadastro com mais de uma ocorrencia", blocos));
    const int r = sefaz->ConsultaCNPJ(1, kSeller, "MS");
    // the block's IE as typed differs from the digits: the walk goes on to the active one
    EXPECT_EQ(r, 0);
    EXPECT_EQ(sefaz->XMLCadastro.Nome, "TERCEIRA");

    Sql("UPDATE ORVEX_FIN.CLIENTE SET INSCRICAO_ESTADUAL = '28.123.456-7' WHERE CODIGO_CLIENTE = 2101");
    Sql("DELETE FROM ORVEX.CACHE_CADASTRO");
    const std::string blocos2 = InfCad("111111111", "0", "PRIMEIRA", "MS", kEnderCampoGrande) +
                                InfCad("281234567", "0", "SEGUNDA", "MS",
                                       Ender("<xLgr>AV AFONSO PENA</xLgr><nro>100</nro><xBairro>CENTRO</xBairro>"
                                             "<xMun>CAMPO GRANDE</xMun><CEP>79002000</CEP>")) +
                                InfCad("333333333", "1", "TERCEIRA", "MS", "");
    fake.SetResposta(kSeller, "MS", Retorno("112", "Consulta cadastro com mais de uma ocorrencia", blocos2));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kSeller, "MS"), 1);
    EXPECT_EQ(sefaz->XMLCadastro.Nome, "SEGUNDA");
    EXPECT_EQ(sefaz->XMLCadastro.IE, "281234567");
    EXPECT_EQ(sefaz->XMLCadastro.Endereco, "AV AFONSO PENA");
    EXPECT_EQ(sefaz->XMLCadastro.CEP, "79002-000");
    EXPECT_EQ(sefaz->L_nome->Caption(), "SEGUNDA");
}

struct CasoSemResposta {
    const char* nome;
    const char* resposta;  // nullptr: nothing set, the fake's default
    const char* motivo;
};
class SemRespostaTest : public CadastroSefazTest, public ::testing::WithParamInterface<CasoSemResposta> {};

TEST_P(SemRespostaTest, AnswersMinusOneWithTheReason) {
    if (GetParam().resposta) fake.SetResposta(kSeller, "MS", GetParam().resposta);
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kSeller, "MS"), -1);
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, GetParam().motivo);
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno.find("Edoc-Demo-1"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SemRespostaTest,
    ::testing::Values(
        CasoSemResposta{"NaoCadastradoNaUf", nullptr,
                        "Rejeicao: CNPJ da consulta nao cadastrado como contribuinte na UF"},
        CasoSemResposta{"ExcecaoDoManager", "EXCEPTION|EspdManNFeException: Certificado vencido;|",
                        ": Certificado vencido"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CadastroSefazTest, LowerCaseExceptionIsReadAsAReply) {
    // only the exact words mark a manager failure; this reply has no cStat and is not cached
    fake.SetResposta(kSeller, "MS", "exception|falha|");
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kSeller, "MS"), -1);
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, "");
    EXPECT_EQ(Cache("MS"), 0);
}

TEST_F(CadastroSefazTest, WrongLoginAndMissingParameters) {
    Sql("UPDATE ORVEX_NFE.PARAMETROS SET EDOC_SENHA = 'SenhaTrocada99' WHERE CODIGO_EMPRESA = 1");
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kSeller, "MS"), -1);
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, "HTTP/1.1 401 Unauthorized");

    Sql("DELETE FROM ORVEX_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1");
    EXPECT_EQ(sefaz->ConsultaCNPJ(2, kSeller, "MS"), -1) << "the session's company is asked, not the argument";
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, "Parametros NFE não configurado para a empresa");
}

TEST_F(CadastroSefazTest, LongReplyIsUsedButNotCached) {
    std::string blocos;
    for (int i = 0; i < 30; ++i) blocos += InfCad(std::to_string(900000000 + i), "0", "FILIAL", "MS", kEnderCampoGrande);
    blocos += InfCad("281234567", "1", "MATRIZ", "MS", kEnderCampoGrande);
    const std::string xml = Retorno("112", "Consulta cadastro com mais de uma ocorrencia", blocos);
    ASSERT_GT(xml.size(), 4000u);
    fake.SetResposta(kSeller, "MS", xml);
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kSeller, "MS"), 0);
    EXPECT_EQ(sefaz->XMLCadastro.Nome, "MATRIZ");
    EXPECT_EQ(Cache("MS"), 0);
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kSeller, "MS"), 0);
    EXPECT_EQ(fake.RequestCount(), 2u);
}

struct CasoCidade {
    const char* nome;
    const char* uf;
    const char* xMun;  // nullptr: no tag
    const char* cidade;
};
class CidadeTest : public CadastroSefazTest, public ::testing::WithParamInterface<CasoCidade> {};

TEST_P(CidadeTest, CityFromTheMunicipalityCode) {
    const CasoCidade& c = GetParam();
    std::string ender = "<xLgr>RUA 1</xLgr><nro>10</nro><xBairro>SETOR NORTE</xBairro><cMun>1702109</cMun>";
    if (c.xMun) ender += std::string("<xMun>") + c.xMun + "</xMun>";
    // the state of the city lookup is the one the reply's registration gives
    const std::string consultada = std::string(c.uf).substr(0, 2);
    fake.SetResposta(kSeller, consultada,
                     Retorno("111", "ok", InfCad("29", "1", "FAZENDA", c.uf, Ender(ender + "<CEP>77813300</CEP>"))));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kSeller, consultada), 0);
    EXPECT_EQ(sefaz->XMLCadastro.Cidade, c.cidade);
}

INSTANTIATE_TEST_SUITE_P(Cidades, CidadeTest,
                         ::testing::Values(CasoCidade{"SemNomeUsaCodigo", "TO", nullptr, "ARAGUAINA"},
                                           CasoCidade{"HifenUsaCodigo", "TO", "-", "ARAGUAINA"},
                                           CasoCidade{"NomeDado", "TO", "ARAGUAÍNA", "ARAGUAÍNA"},
                                           CasoCidade{"CodigoDeOutroEstado", "GO", nullptr, ""},
                                           CasoCidade{"EstadoComAspasNaoEntraNoSql", "TO' OR '1'='1", nullptr, ""}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CadastroSefazTest, HostWithSchemeIsUsedAsIs) {
    Sql("UPDATE ORVEX_NFE.PARAMETROS SET EDOC_HOST = '  http://127.0.0.1' WHERE CODIGO_EMPRESA = 1");
    fake.SetResposta(kSeller, "MS", Retorno("111", "ok", InfCad("1", "1", "X", "MS", "")));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kSeller, "MS"), 0);
    EXPECT_EQ(fake.RequestCount(), 1u);
}

}  // namespace
