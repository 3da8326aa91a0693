// The EPEC contingency list opened from the manager on loading list 7001: the four pending EPEC
// notes of the demo (7106, 7521-7523), the counters, ticks under a filter, and the runs that
// hand only the ticked notes to the manager's resolve, regenerating them first on "&Resolver".
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fiscal/edoc/eDocContingenciaEPEC.h"
#include "fiscal/edoc/eDoc_Impressao_Comprovantes.h"
#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "framework/Erro.h"
#include "platform/core/StringList.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"

namespace contingencia_epec_test {

class ContingenciaEPEC : public AmbienteEnvio {
protected:
    void SetUp() override {
        AmbienteEnvio::SetUp();
        // the server holds the three demo notes from their send in contingency
        for (int n : {7521, 7522, 7523}) {
            fakes::EDocFake::Documento d;
            d.id = std::to_string(n);
            d.chave = Chave(n);
            d.numero = d.id;
            d.serie = "1";
            servidor.AdicionaDocumento(d);
        }
    }
    // The list shown from the manager's alert, the actions run on it.
    void AbreLista(const std::function<void(TF_eDocContingenciaEPEC&)>& acoes) {
        AbreRomaneio([&](TF_eDoc& j) {
            pessoa.OnModal("F_eDocContingenciaEPEC", [&](ui::Form& f) {
                auto& l = dynamic_cast<TF_eDocContingenciaEPEC&>(f);
                acoes(l);
                f.Close();
            });
            ui::Dispatch::Click(*j.btnContingencia);
        });
    }
    // The SEL column as the grid shows it, with each row's note: "7106:1 7521:0 ...".
    static std::string Marcas(TF_eDocContingenciaEPEC& l) {
        ui::cxGridDBTableView& v = *l.cxGridNFeTB;
        std::string r;
        for (int linha = 1; linha <= v.DataSet()->RecordCount(); ++linha)
            r += (r.empty() ? "" : " ") + v.Value(linha, *v.GetColumnByFieldName("ID_NOTA_FISCAL")).AsString() + ":" +
                 v.Value(linha, *v.GetColumnByFieldName("SEL")).AsString();
        return r;
    }
    static void Alterna(TF_eDocContingenciaEPEC& l, int nota) {
        ui::cxGridDBTableView& v = *l.cxGridNFeTB;
        for (int linha = 1; linha <= v.DataSet()->RecordCount(); ++linha)
            if (v.Value(linha, *v.GetColumnByFieldName("ID_NOTA_FISCAL")).AsInteger() == nota)
                v.ToggleCheck(linha, *v.GetColumnByFieldName("SEL"));
    }
    int Resolvidas() { return static_cast<int>(Pedidos("resolve").size()); }
    static std::string UltimaLinha(TF_eDocContingenciaEPEC& l) {
        const core::StringList linhas = l.RichProgresso->Lines();
        return linhas.Count() ? linhas[linhas.Count() - 1] : std::string();
    }
};

TEST_F(ContingenciaEPEC, ListsThePendingNotesTickedWithTheirCounters) {
    std::vector<std::string> faltas;
    AbreLista([&](TF_eDocContingenciaEPEC& l) {
        EXPECT_EQ(Marcas(l), "7106:1 7521:1 7522:1 7523:1");
        EXPECT_EQ(l.lblTransmQTD->Caption(), "0 / 4");
        EXPECT_EQ(l.lblAutorizadosQTD->Caption(), "0");
        EXPECT_EQ(l.lblErrosQTD->Caption(), "4");
        EXPECT_FALSE(l.B_Novo->Visible());
        ui::LayOut(l);
        faltas = ui::LintLayout(l);
    });
    EXPECT_TRUE(faltas.empty()) << faltas.front();
}

TEST_F(ContingenciaEPEC, TransmitResolvesOnlyTheTickedNotesAndKeepsThemListed) {
    AbreLista([&](TF_eDocContingenciaEPEC& l) {
        Alterna(l, 7106);
        Alterna(l, 7523);
        ui::Dispatch::Click(*l.B_Grava);
        EXPECT_EQ(Resolvidas(), 2) << "the unticked notes are not handed to the manager";
        EXPECT_EQ(l.lblTransmQTD->Caption(), "2 / 4");
        EXPECT_EQ(UltimaLinha(l), "Processo Concluído");
        EXPECT_TRUE(l.B_Grava->Enabled());
        ui::Dispatch::Click(*l.b_localiza);
        EXPECT_EQ(Marcas(l), "7106:1 7521:0 7522:0 7523:1") << "the handled notes stay listed, authorised";
        EXPECT_EQ(l.lblAutorizadosQTD->Caption(), "2");
        EXPECT_EQ(l.lblErrosQTD->Caption(), "2");
    });
    EXPECT_EQ(Situacao(7521), "A");
    EXPECT_EQ(Situacao(7522), "A");
    EXPECT_EQ(Situacao(7523), "P");
    EXPECT_EQ(Situacao(7106), "P");
}

TEST_F(ContingenciaEPEC, NothingTickedHandsNothingToTheManager) {
    AbreLista([&](TF_eDocContingenciaEPEC& l) {
        ui::Dispatch::Click(*l.b_DesmarcarTodos);
        ui::Dispatch::Click(*l.b_Resolver);
        EXPECT_EQ(Resolvidas(), 0);
        EXPECT_EQ(l.lblTransmQTD->Caption(), "0 / 4");
        EXPECT_EQ(UltimaLinha(l), "Processo Concluído");
    });
}

TEST_F(ContingenciaEPEC, InvertSwapsTheVisibleRowsAndAFilteredRowKeepsItsTick) {
    AbreLista([&](TF_eDocContingenciaEPEC& l) {
        Alterna(l, 7521);
        l.Q_Nota->SetFilter("ID_NOTA_FISCAL <> 7106");
        l.Q_Nota->SetFiltered(true);
        ui::Dispatch::Click(*l.b_InverterSelecao);
        EXPECT_EQ(Marcas(l), "7521:1 7522:0 7523:0");
        l.Q_Nota->SetFiltered(false);
        EXPECT_EQ(Marcas(l), "7106:1 7521:1 7522:0 7523:0");
    });
}

TEST_F(ContingenciaEPEC, ResolveRegeneratesTheTickedNotesFromTheirSource) {
    Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, VALOR_TOTAL, PESO_BRUTO, ID_NOTA_FISCAL)"
        " VALUES (7521, 1, 1250, 61, 7521)");
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET ARQUIVO_TX2 = 'Formato=tx2' WHERE ID_NOTA_FISCAL IN (7521, 7522)");
    AbreLista([&](TF_eDocContingenciaEPEC& l) {
        ui::Dispatch::Click(*l.b_DesmarcarTodos);
        Alterna(l, 7521);
        ui::Dispatch::Click(*l.b_Resolver);
        EXPECT_EQ(Resolvidas(), 1);
    });
    EXPECT_EQ(Valor("SELECT VALOR_TOTAL FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7521").AsFloat(), 1250);
    EXPECT_EQ(Valor("SELECT PESO_BRUTO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7521").AsFloat(), 61);
    EXPECT_TRUE(Valor("SELECT ARQUIVO_TX2 FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7521").IsNull());
    EXPECT_FALSE(Valor("SELECT ARQUIVO_TX2 FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7522").IsNull())
        << "an unticked note is left alone";
    EXPECT_EQ(Valor("SELECT ORVEX.PKG_RPL.REPLICATION_MODE FROM DUAL").AsInteger(), 0)
        << "the replication switch is off again";
}

TEST_F(ContingenciaEPEC, ARegenerationFailureStopsTheRunWithTheDatabaseMessage) {
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SEQUENCIAL_NOTA = NULL WHERE ID_NOTA_FISCAL = 7522");
    AbreLista([&](TF_eDocContingenciaEPEC& l) {
        std::string erro;
        pessoa.OnModal("F_Erro", [&erro](ui::Form& f) {
            erro = dynamic_cast<TF_Erro&>(f).Memo1->Text();
            f.Close();
        });
        ui::Dispatch::Click(*l.b_Resolver);
        EXPECT_NE(erro.find("sem nota fiscal eletrônica"), std::string::npos) << erro;
        EXPECT_EQ(Resolvidas(), 0);
        EXPECT_TRUE(l.B_Grava->Enabled() && l.b_Resolver->Enabled()) << "the controls come back";
        EXPECT_FALSE(l.vEnviandoSefaz);
    });
    EXPECT_EQ(Valor("SELECT ORVEX.PKG_RPL.REPLICATION_MODE FROM DUAL").AsInteger(), 0);
}

// The demo's return notes turned back by the authority: "&Resolver" builds each again from its
// return as it stands now, and from no other return.
struct CasoDevolucao {
    const char* nome;
    int nota;
    const char* mudanca;  // what changed in the return since the note was issued
    double total, peso;
    const char* itens;    // the NF-e's items afterwards: code:quantity:total
};

class RegeracaoDevolucaoEPEC : public ContingenciaEPEC, public ::testing::WithParamInterface<CasoDevolucao> {};

TEST_P(RegeracaoDevolucaoEPEC, ResolveRebuildsTheReturnNoteFromItsReturn) {
    const CasoDevolucao& c = GetParam();
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'P', ARQUIVO_TX2 = 'Formato=tx2' WHERE ID_NOTA_FISCAL = " +
        std::to_string(c.nota));
    Sql(c.mudanca);
    AbreLista([&](TF_eDocContingenciaEPEC& l) {
        ui::Dispatch::Click(*l.b_DesmarcarTodos);
        Alterna(l, c.nota);
        ui::Dispatch::Click(*l.b_Resolver);
        EXPECT_EQ(UltimaLinha(l), "Processo Concluído");
    });
    const std::string nota = std::to_string(c.nota);
    EXPECT_DOUBLE_EQ(Valor("SELECT VALOR_TOTAL FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = " + nota).AsFloat(), c.total);
    EXPECT_DOUBLE_EQ(Valor("SELECT PESO_BRUTO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = " + nota).AsFloat(), c.peso);
    EXPECT_TRUE(Valor("SELECT ARQUIVO_TX2 FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = " + nota).IsNull());
    std::string itens;
    for (const auto& r : Sql("SELECT CODIGO_PRODUTO, QUANTIDADE, TOTAL_ITEM FROM ORVEX_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = " +
                             nota + " ORDER BY ID_ITEM_NOTA")
                             .rows)
        itens += (itens.empty() ? "" : " ") + r[0].AsString() + ":" + core::Variant(r[1].AsFloat()).AsString() + ":" +
                 core::Variant(r[2].AsFloat()).AsString();
    EXPECT_EQ(itens, c.itens);
    EXPECT_EQ(Valor("SELECT ORVEX.PKG_RPL.REPLICATION_MODE FROM DUAL").AsInteger(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RegeracaoDevolucaoEPEC,
    ::testing::Values(
        // two kilos of contrafilé were kept after all; another customer's return stays out
        CasoDevolucao{"Cliente", 8201,
                      "BEGIN UPDATE ORVEX_VEN.DEVOLUCAO_CLIENTE_ITEM SET QUANTIDADE = 10, PESO = 10, VALOR_TOTAL = 425"
                      " WHERE ID_DEVOLUCAO_CLIENTE_ITEM = 8201;"
                      " INSERT INTO ORVEX_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, CODIGO_EMPRESA) VALUES (8209, 1);"
                      " INSERT INTO ORVEX_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE,"
                      " SEQUENCIAL_NOTA_ENTRADA) VALUES (8209, 8209, 8299);"
                      " INSERT INTO ORVEX_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE,"
                      " SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_TOTAL) VALUES (8209, 8209, 7600, 1, 1, 42.5); END;",
                      833, 16, "7600:10:425 7601:6:408"},
        // a third ox goes back with the other two
        CasoDevolucao{"Produtor", 8202,
                      "UPDATE ORVEX_PEC.ITEM_NOTA_DEVOLUCAO SET QUANTIDADE = 3, PESO = 1450, VALOR_TOTAL = 7200"
                      " WHERE ID_ITEM_NOTA_DEVOLUCAO = 8202",
                      7200, 1450, "E1:3:7200"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace contingencia_epec_test

namespace comprovantes_test {

// The receipts dialog: OK only with a document ticked, previewing or printing as asked.
class ComprovantesEDoc : public ModuloCarregadoTest {};

TEST_F(ComprovantesEDoc, AChoiceIsNeededAndTheButtonSaysWhetherToPreview) {
    struct Caso {
        const char* nome;
        bool entrega, canhotos;
        bool visualiza;  // the button: preview or print
        ui::ModalResult resultado;
        int vVisualiza;
    };
    const Caso casos[] = {
        {"both ticked, print", true, true, false, ui::mrOk, 0},
        {"only the stubs, preview", false, true, true, ui::mrOk, 1},
        {"only the receipt, print", true, false, false, ui::mrOk, 0},
        {"none ticked", false, false, false, ui::mrCancel, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ui::Owned<TF_eDoc_Impressao_Comprovantes> d(ui::Create<TF_eDoc_Impressao_Comprovantes>(&ModuleApplication()));
        std::vector<std::string> faltas;
        pessoa.OnModal("F_eDoc_Impressao_Comprovantes", [&](ui::Form& f) {
            EXPECT_TRUE(d->cbxComprovanteEntrega->Checked() && d->cbxRelacaoCanhotos->Checked()) << "both ticked at start";
            ui::LayOut(f);
            faltas = ui::LintLayout(f);
            d->cbxComprovanteEntrega->SetChecked(c.entrega);
            d->cbxRelacaoCanhotos->SetChecked(c.canhotos);
            if (!c.entrega && !c.canhotos) pessoa.ExpectMessage("Não foi selecionado uma opção para impressão!");
            ui::Dispatch::Click(c.visualiza ? *d->B_Visualiza : *d->B_Imprime);
            if (f.GetModalResult() == ui::mrNone) {
                EXPECT_TRUE(f.Visible()) << "the window stays";
                ui::Dispatch::Click(*d->B_Sair);
            }
        });
        EXPECT_EQ(d->ShowModal(), c.resultado);
        EXPECT_EQ(d->vVisualiza, c.vVisualiza);
        EXPECT_TRUE(faltas.empty()) << faltas.front();
        pessoa.Verify();
    }
}

}  // namespace comprovantes_test
