#include <gtest/gtest.h>

#include "fakes/EDocFake.h"
#include "platform/net/HttpClient.h"

namespace {

const std::string kCookieEDocFake = "ManagerAPIWeb=cnpj=12345678000199&grupo=G1&usuario=orvex&senha=s3gr3d0;";

struct EDocFakeServidor : ::testing::Test {
    fakes::EDocFake fake{"orvex", "s3gr3d0", "12.345.678/0001-99", "G1"};
    net::HttpClient http;
    void SetUp() override {
        fake.Start();
        http.SetHeader("Cookie", kCookieEDocFake);
    }
    std::string Get(const std::string& caminho) { return http.Get(fake.BaseUrl() + caminho).Body; }
    std::string Post(const std::string& caminho, const std::string& corpo) {
        return http.Post(fake.BaseUrl() + caminho, corpo, "application/x-www-form-urlencoded").Body;
    }
    // A batch of documents with these ids, form-encoded by hand.
    std::string Envia(const std::string& lote, const std::vector<std::string>& ids, bool ignorarModo = false) {
        std::string corpo = "arquivo=NumLote%3D" + lote + "%0D%0AFormato%3Dtx2%0D%0A";
        for (const auto& id : ids) corpo += "INCLUIR%0D%0AID_A03%3D" + id + "%0D%0ANNF_B08%3D7%0D%0ASALVAR%0D%0A";
        if (ignorarModo) corpo += "ignorarmodo%3Dtrue%0D%0A";
        return Post("/ManagerAPIWeb/nfe/envia", corpo);
    }
    std::string Situacoes(const std::string& lote) {
        return Get("/ManagerAPIWeb/nfe/consulta?Campos=chave,cstat,situacao&Visao=TspdNFe&Filtro=lote=" + lote);
    }
};

const std::string kChaveEDocFakeA = "35261212345678000199550010000000071111111110";
const std::string kChaveEDocFakeB = "35261212345678000199550010000000081111111111";

TEST_F(EDocFakeServidor, CadaDesfechoRespondeNaConsultaDoLote) {
    fake.SetDesfechoPadrao(fakes::DesfechoEDoc::Rejeitar);
    fake.SetDesfecho(kChaveEDocFakeA, fakes::DesfechoEDoc::Denegar);
    EXPECT_EQ(Envia("5", {"NFe" + kChaveEDocFakeA, kChaveEDocFakeB}).rfind("OK|", 0), 0u);
    EXPECT_EQ(Situacoes("5"), kChaveEDocFakeA + "|302|DENEGADA\r\n" + kChaveEDocFakeB + "|225|REJEITADA\r\n");
    EXPECT_EQ(fake.Documentos()[0].id, "NFe" + kChaveEDocFakeA);
    EXPECT_EQ(fake.Documentos()[0].tx2, "ID_A03=NFe" + kChaveEDocFakeA + "\r\nNNF_B08=7\r\n");

    fake.SetDesfecho(kChaveEDocFakeA, fakes::DesfechoEDoc::Duplicidade);
    fake.SetDesfecho(kChaveEDocFakeB, fakes::DesfechoEDoc::Processando);
    Envia("6", {kChaveEDocFakeA, kChaveEDocFakeB});
    EXPECT_EQ(Situacoes("6"), kChaveEDocFakeA + "|204|REJEITADA\r\n" + kChaveEDocFakeB + "|105|ENVIADA\r\n");
    EXPECT_EQ(Situacoes("5"), "");
    EXPECT_EQ(fake.Documentos().size(), 2u);
    EXPECT_EQ(fake.Documentos()[1].envios, 2);
    // a document left waiting is authorised by its resolve
    EXPECT_EQ(Post("/ManagerAPIWeb/nfe/resolve", "chaveNota=" + kChaveEDocFakeB), "OK|Documento resolvido");
    EXPECT_EQ(fake.DocumentoPorChave(kChaveEDocFakeB)->situacao, "AUTORIZADA");
}

TEST_F(EDocFakeServidor, EpecSoAutorizaNoReenvioQueIgnoraOModo) {
    fake.SetDesfecho(kChaveEDocFakeA, fakes::DesfechoEDoc::Epec);
    Envia("8", {kChaveEDocFakeA});
    const std::string primeira = Get("/ManagerAPIWeb/nfe/consulta?Campos=cstat,xmotivo,situacao&Filtro=lote=8");
    EXPECT_NE(primeira.find("468|"), std::string::npos);
    EXPECT_NE(primeira.find(" EPEC "), std::string::npos);
    EXPECT_EQ(Post("/ManagerAPIWeb/nfe/descarta", "chaveNota=" + kChaveEDocFakeA), "OK|Documento descartado");
    EXPECT_EQ(Get("/ManagerAPIWeb/nfe/xml?ChaveNota=" + kChaveEDocFakeA).rfind("EXCEPTION|EspdManNFeHandleNotFoundException|", 0), 0u);
    Envia("9", {kChaveEDocFakeA}, true);
    EXPECT_EQ(Situacoes("9"), kChaveEDocFakeA + "|100|AUTORIZADA\r\n");
    EXPECT_EQ(Get("/ManagerAPIWeb/nfe/xml?ChaveNota=" + kChaveEDocFakeA).rfind("<nfeProc", 0), 0u);
}

TEST_F(EDocFakeServidor, ErrosStatusEModo) {
    fake.SetDesfecho(kChaveEDocFakeB, fakes::DesfechoEDoc::Erro);
    fake.SetClasseErro("EspdManNFeSchemaException");
    EXPECT_EQ(Envia("10", {kChaveEDocFakeA, kChaveEDocFakeB}).rfind("EXCEPTION|EspdManNFeSchemaException|", 0), 0u);
    EXPECT_TRUE(fake.Documentos().empty());

    const std::string status = Get("/ManagerAPIWeb/nfe/status");
    for (const char* marca : {"AMBIENTE=", "MODOATUAL=Normal", "SCAN=", "NORMAL=", "[Estatística]"})
        EXPECT_NE(status.find(marca), std::string::npos) << marca;
    EXPECT_EQ(Get("/ManagerAPIWeb/nfe/modo?Modo=FSDA").rfind("OK|", 0), 0u);
    EXPECT_EQ(Get("/ManagerAPIWeb/nfe/modo?GetConfig=1"), "Modo=FSDA\r\nNumeroAutomatico=0\r\n");
    EXPECT_EQ(Get("/ManagerAPIWeb/nfe/modo?Modo=SCAN").rfind("EXCEPTION|", 0), 0u);
    fake.SetCertificadoVencido("01/12/2026");
    EXPECT_EQ(Get("/ManagerAPIWeb/nfe/status"), "CERTIFICADO VENCIDO EM 01/12/2026");
    EXPECT_EQ(http.Get(fake.BaseUrl() + "/ManagerAPIWeb/nfe/inexistente").StatusCode, 404);
    EXPECT_EQ(http.Get(fake.BaseUrl() + "/outra").StatusCode, 404);
}

TEST_F(EDocFakeServidor, LoginDoCookieSenhaMascaradaERepasseAoCadastro) {
    http.SetHeader("Cookie", "ManagerAPIWeb=cnpj=12345678000199&grupo=G1&usuario=orvex&senha=errada;");
    EXPECT_EQ(Get("/ManagerAPIWeb/nfe/status").rfind("EXCEPTION|EspdManNFeException|", 0), 0u);
    http.RemoveHeader("Cookie");
    EXPECT_EQ(Get("/ManagerAPIWeb/nfe/status").rfind("EXCEPTION|", 0), 0u);
    for (const auto& r : fake.Requests()) EXPECT_EQ(r.Header("Cookie").find("errada"), std::string::npos);

    // the same server still relays the taxpayer registry with its basic login
    net::HttpClient cadastro;
    cadastro.SetBasicAuth("orvex", "s3gr3d0");
    cadastro.SetHeader("encode", "true");
    cadastro.SetHeader("cnpj", "12.345.678/0001-99");
    cadastro.SetHeader("grupo", "G1");
    const auto r = cadastro.Get(fake.BaseUrl() + "/ManagerAPIWeb/nfe/conscad?grupo=G1&cnpj=12.345.678/0001-99&CNPJConsCad=1&UF=SP");
    EXPECT_EQ(r.StatusCode, 200);
    EXPECT_NE(r.Body.find("<cStat>259</cStat>"), std::string::npos) << r.Body;
}

}  // namespace
