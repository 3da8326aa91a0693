// The manifests' PDF: which manifests are fetched, and a refused reply read before any download.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fakes/LoopbackServer.h"
#include "fakes/TempDir.h"
#include "fiscal/edoc/ClienteManager.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/MemTable.h"
#include "transport/ImpressaoTransporte.h"

namespace {

struct Manifesto {
    const char* situacao;
    int forma;
    const char* numero;
    const char* chave;
};

class ImpressaoMDFe : public ::testing::Test {
protected:
    void SetUp() override {
        manifestos.GetFieldDefs().Add("SITUACAO_MDFE", db::FieldType::String, 1);
        manifestos.GetFieldDefs().Add("FORMA_EMISSAO", db::FieldType::Float, 0);
        manifestos.GetFieldDefs().Add("NUMERO_MDFE", db::FieldType::String, 9);
        manifestos.GetFieldDefs().Add("CHAVE_ACESSO", db::FieldType::String, 44);
        manifestos.CreateDataSet();
        servidor.Start();
        manager.definir(servidor.BaseUrl(), "", "|");
    }
    void Adiciona(const Manifesto& m) {
        manifestos.AppendRecord({core::Variant(std::string(m.situacao)), core::Variant(static_cast<double>(m.forma)),
                                 core::Variant(std::string(m.numero)), core::Variant(std::string(m.chave))});
    }
    std::vector<std::string> Baixa(std::string& naoImpressos) {
        return transporte::BaixaPdfsMDFe(
            manifestos, manager,
            [](const std::string& r) {
                if (core::text::UpperCase(r).find("EXCEPTION") != std::string::npos) throw core::Exception(r);
            },
            [](const std::string& t) { return t; }, pasta.Path() + "/", naoImpressos);
    }
    db::MemTable manifestos;
    fakes::LoopbackServer servidor;
    edoc::ClienteManager manager;
    fakes::TempDir pasta;
};

TEST_F(ImpressaoMDFe, OnlyClosedAuthorisedCancelledOrContingencyManifestsAreFetched) {
    servidor.Script("GET", "/ManagerAPIWeb/mdfe/imprime", {200, servidor.BaseUrl() + "/pdf/m.pdf", "text/plain", {}, 0});
    servidor.Script("GET", "/pdf/m.pdf", {200, "%PDF-1.4 manifesto", "application/pdf", {}, 0});
    Adiciona({"E", 1, "31", "K31"});
    Adiciona({"D", 1, "32", "K32"});  // typing, normal emission: not printed
    Adiciona({"D", 2, "33", "K33"});  // the same in contingency: fetched
    Adiciona({"P", 1, "34", "K34"});
    std::string naoImpressos;
    const auto arquivos = Baixa(naoImpressos);
    EXPECT_EQ(naoImpressos, "32, 34");
    ASSERT_EQ(arquivos.size(), 2u);
    EXPECT_EQ(arquivos[0], pasta.Path() + "/K31.pdf");
    EXPECT_EQ(arquivos[1], pasta.Path() + "/K33.pdf");
    EXPECT_TRUE(std::filesystem::exists(arquivos[1]));
    const auto pedidos = servidor.Requests();
    ASSERT_EQ(pedidos.size(), 4u);
    EXPECT_EQ(pedidos[0].query, "ChaveNota=K31&Url=1");
}

TEST_F(ImpressaoMDFe, ARefusedReplyEndsThePrintBeforeAnyDownload) {
    servidor.Script("GET", "/ManagerAPIWeb/mdfe/imprime",
                    {200, "EXCEPTION|Documento não encontrado|" + servidor.BaseUrl() + "/pdf/m.pdf", "text/plain", {}, 0});
    servidor.Script("GET", "/pdf/m.pdf", {200, "%PDF-1.4", "application/pdf", {}, 0});
    Adiciona({"A", 1, "35", "K35"});
    std::string naoImpressos;
    EXPECT_THROW(Baixa(naoImpressos), core::Exception);
    const auto pedidos = servidor.Requests();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].path, "/ManagerAPIWeb/mdfe/imprime");
    EXPECT_FALSE(std::filesystem::exists(pasta.Path() + "/K35.pdf"));
}

}  // namespace
