// The CT-e text: whole documents of the three layouts against golden files (a trip order's CT-e
// with previous documents, one in ObsCont, an older one with five vehicles, a complement), the
// batch header by layout, and the checks that keep a CT-e out of a batch.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fiscal/edoc/TX2.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Errors.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "transport/CTeTx2.h"

namespace cte_tx2_test {

using transporte::TCTe;

class CTeTx2 : public ModuloCarregadoTest {
protected:
    void TearDown() override {
        delete janela;
        ModuloCarregadoTest::TearDown();
    }
    // The manager with the parameters of the company open, as the send finds it.
    transporte::JanelaEDocCTe& Janela(int empresa = 1) {
        janela = ui::Create<TF_eDoc>(&ModuleApplication());
        janela->Q_Parametros->Close();
        janela->Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsInteger(empresa);
        janela->Q_Parametros->Open();
        adaptador = std::make_unique<transporte::JanelaEDocCTe>(*janela);
        return *adaptador;
    }
    // The manager as the checks see it, its log lines kept with their colour.
    struct JanelaGravada : transporte::JanelaTX2CTe {
        transporte::JanelaTX2CTe& janela;
        std::string linhas;
        explicit JanelaGravada(transporte::JanelaTX2CTe& j) : janela(j) {}
        std::string versaoCteModal() const override { return janela.versaoCteModal(); }
        void log(const std::string& texto, TCorLogEDoc cor) override {
            linhas += std::string(cor == TCorLogEDoc::Vermelho ? "red " : "black ") + texto + "\n";
        }
        void adicionarEmailDestinatario(double id, std::vector<std::string>& lista) override {
            janela.adicionarEmailDestinatario(id, lista);
        }
    };
    JanelaGravada& Gravada(int empresa = 1) {
        gravada = std::make_unique<JanelaGravada>(Janela(empresa));
        return *gravada;
    }
    std::string Log() const { return gravada->linhas; }
    std::unique_ptr<JanelaGravada> gravada;
    static std::string Golden(const std::string& nome) {
        std::ifstream in(std::string(ORVEX_SCRIPTS_DIR) + "/../tx2-cte/" + nome + ".tx2", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::string Linhas(const std::vector<std::string>& linhas) {
        std::string texto;
        for (const auto& l : linhas) texto += l + "\n";
        return texto;
    }

    TF_eDoc* janela = nullptr;
    std::unique_ptr<transporte::JanelaEDocCTe> adaptador;
};

struct CasoGolden {
    const char* nome;
    int id_cte;
    const char* chave;
};

class CTeTx2Golden : public CTeTx2, public ::testing::WithParamInterface<CasoGolden> {};

TEST_P(CTeTx2Golden, TheDocumentTextIsTheGoldenOneAndIsStoredInTheRow) {
    const CasoGolden& c = GetParam();
    TCTe doc;
    doc.id_cte = c.id_cte;
    transporte::gerarTX2CTe(Janela(), doc);
    EXPECT_EQ(Linhas(doc.CTe), Golden(c.nome));
    EXPECT_EQ(doc.chave_acesso, c.chave);
    EXPECT_EQ(Valor("SELECT ARQUIVO_TX2 FROM ORVEX_FIS.CTE WHERE ID_CTE = " + std::to_string(c.id_cte)).AsString(),
              edoc::juntarTX2(doc.CTe));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CTeTx2Golden,
    ::testing::Values(CasoGolden{"viagem_4_00", 7801, "50261247231085000182570010000000211000078016"},
                      CasoGolden{"obscont_3_00", 7805, "17261247231085000263570010000000301000078056"},
                      CasoGolden{"cinco_veiculos", 7804, "50261247231085000182570010000000231000078045"},
                      CasoGolden{"complemento", 7806, "50261247231085000182570010000000241000078069"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CTeTx2, ACTeWithoutAKeyRaisesAndKeepsItsStoredText) {
    Sql("UPDATE ORVEX_FIS.CTE SET CHAVE_ACESSO = NULL, ARQUIVO_TX2 = 'anterior' WHERE ID_CTE = 7801");
    TCTe doc;
    doc.id_cte = 7801;
    try {
        transporte::gerarTX2CTe(Janela(), doc);
        FAIL() << "built without a key";
    } catch (const core::Exception& e) {
        EXPECT_STREQ(e.what(), "Atenção! A Chave de acesso não foi gerada corretamente!");
    }
    EXPECT_EQ(Valor("SELECT ARQUIVO_TX2 FROM ORVEX_FIS.CTE WHERE ID_CTE = 7801").AsString(), "anterior");
}

TEST_F(CTeTx2, TheBatchHeaderIsWrittenOnlyBelowLayoutFourAndANumberIsAlwaysDrawn) {
    std::vector<std::string> lista;
    const double primeiro = transporte::gerarCabecalhoLoteCTe(Janela(1), lista);
    EXPECT_TRUE(lista.empty()) << "company 1 is on layout 4.00";
    delete janela;
    janela = nullptr;
    const double segundo = transporte::gerarCabecalhoLoteCTe(Janela(2), lista);
    EXPECT_EQ(segundo, primeiro + 1);
    const std::vector<std::string> esperado = {"incluirenviCTe", "idLote=" + core::Variant(segundo).AsString(),
                                               "versao=3.00", "salvarenviCTe"};
    EXPECT_EQ(lista, esperado);
}

struct CasoUF {
    const char* uf;
    bool valida;
};

class UFValida : public ::testing::TestWithParam<CasoUF> {};

TEST_P(UFValida, AStateIsValidOnlyOnATwoLetterBoundary) {
    EXPECT_EQ(transporte::ufValida(GetParam().uf), GetParam().valida) << GetParam().uf;
}

INSTANTIATE_TEST_SUITE_P(Casos, UFValida,
                         ::testing::Values(CasoUF{"sp", true}, CasoUF{"MS", true}, CasoUF{"RO", true}, CasoUF{"", true},
                                           CasoUF{"PF", false}, CasoUF{"XX", false}));

TEST_F(CTeTx2, ACapacityOfSevenDigitsAndAWrongStateKeepTheCTeOut) {
    Sql("UPDATE ORVEX_FIS.CTE_VEICULO SET CAPACIDADE_KG = 1200000, UF = 'PF' WHERE ID_CTE_VEICULO = 7802");
    EXPECT_FALSE(transporte::validarTagsCTe(Gravada(), "23", 7804));
    EXPECT_EQ(Log(),
              "red \n"
              "red ERRO TAG CTe 23.O campo Capacidade (KG) do Veículo RBA2D34 ultrapassou 6 caracteres.\n"
              "red ERRO TAG CTe 23.O campo UF Placa do Veículo RBA2D34 está incorreto.\n");
}

TEST_F(CTeTx2, ACTeWithoutVehiclesIsToldInBlackAndStillPasses) {
    Sql("DELETE FROM ORVEX_FIS.CTE_VEICULO WHERE ID_CTE = 7801");
    EXPECT_TRUE(transporte::validarTagsCTe(Gravada(), "21", 7801));
    EXPECT_EQ(Log(), "black ERRO CTE: 21. É necessário informar um veículo.\n");
}

struct CasoICMS {
    const char* nome;
    const char* sql;
    const char* mensagem;
};

class ICMSCTe : public CTeTx2, public ::testing::WithParamInterface<CasoICMS> {};

TEST_P(ICMSCTe, AMissingICMSValueOfTheCSTKeepsTheCTeOut) {
    Sql(GetParam().sql);
    EXPECT_FALSE(transporte::validarTagsCTe(Gravada(2), "30", 7805));
    EXPECT_EQ(Log(), std::string("red \nred ERRO TAG CTe 30") + GetParam().mensagem + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ICMSCTe,
    ::testing::Values(
        CasoICMS{"ReducaoZero", "UPDATE ORVEX_FIS.CTE SET ICMS_ALIQUOTA_REDUCAO = '0.00' WHERE ID_CTE = 7805",
                 ".O campo Alíquota Redução ICMS deverá ser preenchido."},
        CasoICMS{"SemBase", "UPDATE ORVEX_FIS.CTE SET ICMS_BASE_CALCULO = NULL WHERE ID_CTE = 7805",
                 ".O campo Base de Cálculo ICMS deverá ser preenchido."},
        CasoICMS{"Cst00SemAliquota", "UPDATE ORVEX_FIS.CTE SET ICMS_CST = '00', ICMS_ALIQUOTA = NULL WHERE ID_CTE = 7805",
                 ".O campo Alíquota ICMS deverá ser preenchido."}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CTeTx2, ACompleteCTePassesItsChecksSilently) {
    EXPECT_TRUE(transporte::validarTagsCTe(Gravada(2), "30", 7805));
    EXPECT_EQ(Log(), "");
}

}  // namespace cte_tx2_test
