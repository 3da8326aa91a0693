// The documents of the manager's selected CT-e: which kinds each CT-e offers, one contract file
// per CT-e merged with its own CT-e, and the freight letters that need no word processor.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "fakes/AutomacaoFake.h"
#include "fiscal/edoc/ImpressaoDocumentosCTe.h"
#include "fiscal/edoc/eDocImpressaoDocumentos.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/os/Os.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"

namespace documentos_cte_test {

class DocumentosCTe : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        // the trip's two CT-e authorised, as the dialog prints only authorised ones
        Sql("UPDATE ORVEX_FIS.CTE SET SITUACAO = 'A' WHERE ID_CTE IN (7801, 7802)");
    }
    struct Caixas {
        bool contrato, declaracao, carta, abastecimento;
        bool operator==(const Caixas&) const = default;
    };
    // Shows the dialog over the CT-e, notes which boxes it enabled, runs the actions and leaves.
    Caixas Abre(const std::vector<int>& ctes, const std::function<void(TF_eDocImpressaoDocumentos&)>& acoes = {}) {
        Sql("DELETE FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 16");
        for (int id : ctes) Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (16, " + std::to_string(id) + ")");
        Caixas habilitadas{};
        pessoa.OnModal("TF_eDocImpressaoDocumentos", [&](ui::Form& f) {
            auto& j = static_cast<TF_eDocImpressaoDocumentos&>(f);
            habilitadas = {j.chkContrato->Enabled(), j.chkDeclaracao->Enabled(), j.chkCartaFrete->Enabled(),
                           j.chkAbastecimento->Enabled()};
            ui::LayOut(j);
            faltas = ui::LintLayout(j);
            if (acoes) acoes(j);
            ui::Dispatch::Click(*j.B_Sair);
        });
        DocumentosCTeDoModulo().MostrarModal(nullptr);
        return habilitadas;
    }
    static std::vector<std::string> Chamadas(const fakes::AutomacaoGravada& app, const std::string& trecho) {
        std::vector<std::string> r;
        for (const auto& l : app.Registro())
            if (l.find(trecho) != std::string::npos) r.push_back(l);
        return r;
    }
    std::vector<std::string> faltas;
};

TEST_F(DocumentosCTe, TwoCTeWithContractsGiveTwoFilesEachMergedWithItsOwnCTe) {
    fakes::AutomacaoGravada word("Word.Application", "Word");
    const Caixas caixas = Abre({7801, 7802}, [&](TF_eDocImpressaoDocumentos& j) {
        ui::Dispatch::Click(*j.chkDeclaracao);
        ui::Dispatch::Click(*j.chkAbastecimento);
        pessoa.ExpectMessage("Processo Concluído!");
        ui::Dispatch::Click(*j.B_Visualiza);
    });
    EXPECT_EQ(caixas, (Caixas{true, true, false, true}));
    EXPECT_EQ(faltas, std::vector<std::string>{});
    const std::string pasta = os::TempFolder();
    EXPECT_EQ(Chamadas(word, ".Open("),
              (std::vector<std::string>{"Word.Documents[1].Open(\"" + pasta + "ContratoSubcontratacao.fodt-7801\")",
                                        "Word.Documents[1].Open(\"" + pasta + "ContratoSubcontratacao.fodt-7802\")"}));
    EXPECT_TRUE(std::filesystem::exists(pasta + "ContratoSubcontratacao.fodt-7801"));
    EXPECT_TRUE(std::filesystem::exists(pasta + "ContratoSubcontratacao.fodt-7802"));
    EXPECT_EQ(Chamadas(word, "FindText:=\"<<NUMERO_DOCUMENTO>>\""),
              (std::vector<std::string>{
                  "Word.Documents[1].Open[1].Content.Find.Execute(FindText:=\"<<NUMERO_DOCUMENTO>>\", ReplaceWith:=\"21\")",
                  "Word.Documents[1].Open[2].Content.Find.Execute(FindText:=\"<<NUMERO_DOCUMENTO>>\", ReplaceWith:=\"22\")"}));
    EXPECT_EQ(word.Registro().back(), "Word.Visible = true");
}

TEST_F(DocumentosCTe, ASubstitutedCTeGivesNoDeclarationAndAnOwnCompanySubcontractorNoContractNorLetter) {
    // the authorised CT-e 7803 pays the supermarket's declaration until another CT-e substitutes it
    EXPECT_EQ(Abre({7803}), (Caixas{false, true, false, false}));
    Sql("INSERT INTO ORVEX_FIS.CTE (ID_CTE, CODIGO_EMPRESA, TIPO_CTE, SITUACAO, FORMA_EMISSAO, ID_CTE_SUBSTITUIDO)"
        " VALUES (8020, 1, 3, 'D', 1, 7803)");
    EXPECT_EQ(Abre({7803}), (Caixas{false, false, false, false}));
    // the trip's carrier letters; 7801 subcontracted to the company's own carrier
    Sql("INSERT INTO ORVEX_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE) VALUES (8020, 7801)");
    Sql("UPDATE ORVEX_FIS.CTE SET SUBCONTRATADO_ID_ENTIDADE = 7800 WHERE ID_CTE = 7801");
    EXPECT_EQ(Abre({7801}), (Caixas{false, true, false, true}));
    Sql("UPDATE ORVEX_FIS.CTE SET SUBCONTRATADO_ID_ENTIDADE = 7801 WHERE ID_CTE = 7801");
    EXPECT_EQ(Abre({7801}), (Caixas{true, true, true, true}));
}

TEST_F(DocumentosCTe, TheFreightLetterAloneStartsNoWordProcessor) {
    Sql("INSERT INTO ORVEX_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE) VALUES (8021, 7802)");
    fakes::AutomacaoGravada word("Word.Application", "Word");
    const Caixas caixas = Abre({7802}, [&](TF_eDocImpressaoDocumentos& j) {
        ui::Dispatch::Click(*j.chkContrato);
        ui::Dispatch::Click(*j.chkDeclaracao);
        ui::Dispatch::Click(*j.chkAbastecimento);
        pessoa.ExpectMessage("Processo Concluído!");
        ui::Dispatch::Click(*j.B_Imprime);
    });
    EXPECT_EQ(caixas, (Caixas{true, true, true, true}));
    // only the choice made when the window was shown
    EXPECT_EQ(word.Registro(), (std::vector<std::string>{"CreateOleObject", "Word.Quit()"}));
}

TEST_F(DocumentosCTe, NothingTickedOrACTeNotAuthorisedPrintsNothing) {
    Sql("UPDATE ORVEX_FIS.CTE SET SITUACAO = 'D' WHERE ID_CTE = 7802");
    fakes::AutomacaoGravada word("Word.Application", "Word");
    Abre({7801, 7802}, [&](TF_eDocImpressaoDocumentos& j) {
        pessoa.ExpectMessage("O CT-e 22 Não esta com situação Autorizada! Por favor Verifique.");
        ui::Dispatch::Click(*j.B_Visualiza);
        for (ui::CheckBox* c : {j.chkContrato, j.chkDeclaracao, j.chkCartaFrete, j.chkAbastecimento})
            if (c->Checked()) ui::Dispatch::Click(*c);
        pessoa.ExpectMessage("É Necessário Informar um Tipo de Documento!");
        ui::Dispatch::Click(*j.B_Visualiza);
    });
    EXPECT_TRUE(Chamadas(word, ".Open(").empty());
}

}  // namespace documentos_cte_test
