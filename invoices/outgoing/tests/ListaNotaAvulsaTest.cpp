// The manual invoice list: which invoices each status box shows, what a row allows, new and
// delete, the e-document button and the reprint release.
#include <algorithm>

#include "fiscal/edoc/eDoc.h"
#include "framework/Modulo.h"
#include "framework/ProcedimentosImpressao.h"
#include "invoices/outgoing/NotaFaturada.h"
#include "invoices/outgoing/NotaFaturadaBoletos.h"
#include "invoices/outgoing/tests/AmbienteListaNotaAvulsa.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"

namespace lista_nota_avulsa_test {

struct CasoFiltro {
    const char* nome;
    std::vector<ui::CheckBox* forms::NotaAvulsaMembers::*> marcadas;
    std::vector<int> chaves;  // newest first
};
class FiltroNotaAvulsa : public ListaManual, public ::testing::WithParamInterface<CasoFiltro> {};

TEST_P(FiltroNotaAvulsa, TheTickedBoxesChooseTheInvoicesListed) {
    TF_Nota_Avulsa& l = Lista();
    for (auto caixa : {&TF_Nota_Avulsa::CkbAbertas, &TF_Nota_Avulsa::CkbDivergentes, &TF_Nota_Avulsa::CkbEmEmissao,
                       &TF_Nota_Avulsa::CkbEmitidas, &TF_Nota_Avulsa::CkbCanceladas, &TF_Nota_Avulsa::CkbDenegadas})
        (l.*caixa)->SetChecked(false);
    for (auto caixa : GetParam().marcadas) (l.*caixa)->SetChecked(true);
    ASSERT_TRUE(ui::Dispatch::Click(*l.B_Localiza));
    EXPECT_EQ(Chaves(), GetParam().chaves);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FiltroNotaAvulsa,
    ::testing::Values(CasoFiltro{"Nothing", {}, {}},
                      CasoFiltro{"OpenOnly",
                                 {&TF_Nota_Avulsa::CkbAbertas},
                                 {7210, 7207, 7201, 7206, 7209}},
                      // 7202 has divergences
                      CasoFiltro{"DivergentOnly", {&TF_Nota_Avulsa::CkbDivergentes}, {7202}},
                      CasoFiltro{"InEmission", {&TF_Nota_Avulsa::CkbEmEmissao}, {7205}},
                      // 7320 is the authorised invoice printed as a PDF by its e-document, 8401
                      // the card sale whose receipts are printed
                      CasoFiltro{"IssuedAndCancelled",
                                 {&TF_Nota_Avulsa::CkbEmitidas, &TF_Nota_Avulsa::CkbCanceladas},
                                 {8401, 7320, 7204, 7203}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ListaManual, StartsOnTheCompanyTheLastMonthAndTheUnfinishedInvoices) {
    TF_Nota_Avulsa& l = Lista();
    EXPECT_TRUE(l.CkbAbertas->Checked() && l.CkbDivergentes->Checked() && l.CkbEmEmissao->Checked());
    EXPECT_FALSE(l.CkbEmitidas->Checked() || l.CkbCanceladas->Checked() || l.CkbDenegadas->Checked());
    EXPECT_EQ(l.ADTDataFinal->Date().Value() - l.ADTDataInicial->Date().Value(), 30);
    EXPECT_EQ(l.Empresa(), 1);
    // the captions and colours are the server's
    EXPECT_EQ(l.CkbEmitidas->Caption(), "* Emitidas");
    EXPECT_EQ(l.CkbEmitidas->GetFont().FontColor, ui::clGreen);
    EXPECT_EQ(Chaves(), (std::vector<int>{7210, 7207, 7205, 7201, 7202, 7206, 7209}));
    EXPECT_EQ(l.utiliza_nfe, 1);
    EXPECT_EQ(l.tipo_ambiente, 2);
}

TEST_F(ListaManual, WithoutDivergencesAnUnissuedInvoiceIsOpen) {
    EXPECT_EQ(NaNota(7202).FieldByName("SITUACAO_NOTA").AsString(), "D");
    Sql("DELETE FROM ORVEX_MAT.NOTA_SAIDA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_SAIDA = 7202");
    ASSERT_TRUE(ui::Dispatch::Click(*Lista().B_Localiza));
    EXPECT_EQ(NaNota(7202).FieldByName("SITUACAO_NOTA").AsString(), "P");
}

struct CasoLinha {
    const char* nome;
    int chave;
    const char* ajuste;
    bool altera, exclui;
    std::vector<std::string> editor;  // what alter asks of the editor
};
class LinhaNotaAvulsa : public ListaManual, public ::testing::WithParamInterface<CasoLinha> {};

TEST_P(LinhaNotaAvulsa, TheRowStateDecidesWhatMayBeDone) {
    const auto& c = GetParam();
    Sql(c.ajuste);
    TF_Nota_Avulsa& l = Lista();
    l.CkbEmitidas->SetChecked(true);
    l.CkbCanceladas->SetChecked(true);
    ASSERT_TRUE(ui::Dispatch::Click(*l.B_Localiza));
    NaNota(c.chave);
    EXPECT_EQ(l.B_Altera->Enabled(), c.altera);
    EXPECT_EQ(l.B_Exclui->Enabled(), c.exclui);
    if (!c.altera) return;
    ASSERT_TRUE(ui::Dispatch::DblClick(*l.DBGrid1));
    EXPECT_EQ(editor->chamadas, c.editor);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LinhaNotaAvulsa,
    ::testing::Values(
        CasoLinha{"Open", 7201, "SELECT 1 FROM DUAL", true, true, {"HabilitaTudo", "AlteraRegistro"}},
        CasoLinha{"IssuedOpensReadOnly", 7203, "UPDATE ORVEX_MAT.NOTA_SAIDA SET NOTA_MANUAL = 0 WHERE SEQUENCIAL_NOTA_SAIDA = 7203",
                  true, false, {"DesabilitaTudo", "MostraSemEditar"}},
        CasoLinha{"IssuedByHandMayBeDeleted", 7203, "SELECT 1 FROM DUAL", true, true,
                  {"DesabilitaTudo", "MostraSemEditar"}},
        CasoLinha{"Cancelled", 7204, "SELECT 1 FROM DUAL", false, false, {}},
        CasoLinha{"OneTransferRowLocks", 7201,
                  "INSERT INTO ORVEX_MAT.TRANSFERENCIA (ID_TRANSFERENCIA, SEQUENCIAL_NOTA_SAIDA) VALUES (7201, 7201)", true,
                  true, {"HabilitaTransferencia", "AlteraRegistro"}},
        CasoLinha{"TwoTransferRowsDoNot", 7201,
                  "INSERT INTO ORVEX_MAT.TRANSFERENCIA (ID_TRANSFERENCIA, SEQUENCIAL_NOTA_SAIDA)"
                  " SELECT 7200 + N, 7201 FROM (SELECT 1 N FROM DUAL UNION ALL SELECT 2 FROM DUAL)",
                  true, true, {"HabilitaTudo", "AlteraRegistro"}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ListaManual, ANewInvoiceStartsOpenOnTheChosenCompany) {
    TF_Nota_Avulsa& l = Lista();
    ASSERT_TRUE(ui::Dispatch::Click(*l.B_Novo));
    EXPECT_EQ(editor->chamadas, (std::vector<std::string>{"HabilitaTudo", "NovoRegistro"}));
    db::Query& q = Notas();
    q.Insert();
    EXPECT_EQ(q.FieldByName("ORIGEM").AsString(), "M");
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsFloat(), 1);
    EXPECT_EQ(q.FieldByName("SITUACAO_NOTA").AsString(), "P");
    EXPECT_TRUE(q.FieldByName("SITUACAO").IsNull());
    EXPECT_EQ(q.FieldByName("TIPO_FRETE").AsString(), "C");
    EXPECT_EQ(q.FieldByName("CODIGO_INDICE").AsFloat(), 1);  // the national currency
    EXPECT_GT(q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat(), 0);
    q.Cancel();
}

struct CasoExclusao {
    const char* nome;
    const char* ajuste;
    const char* mensagem;
};
class ExclusaoNotaAvulsa : public ListaManual, public ::testing::WithParamInterface<CasoExclusao> {};

TEST_P(ExclusaoNotaAvulsa, AnInvoiceWithItemsOrTitlesIsNotDeleted) {
    Sql(GetParam().ajuste);
    TF_Nota_Avulsa& l = Lista();
    NaNota(7201);
    pessoa.ExpectMessage(GetParam().mensagem);
    ui::Dispatch::Click(*l.B_Exclui);
    EXPECT_TRUE(editor->chamadas.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ExclusaoNotaAvulsa,
    ::testing::Values(
        CasoExclusao{"Items",
                     "INSERT INTO ORVEX_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA) VALUES (72011, 7201)",
                     "Atenção. A nota possui item(ns), é necessário excluir ele(s) primeiro e depois excluir a nota."},
        CasoExclusao{"Titles",
                     "BEGIN DELETE FROM ORVEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 7201;"
                     " INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR)"
                     " VALUES (72011, 1, 100); INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER"
                     " (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES (72011, 72011, 7201); END;",
                     "Atenção. A nota possui Título(s) a Receber, é necessário excluir ele(s) primeiro e depois excluir a nota."}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ListaManual, AnInvoiceWithoutFiscalDocumentHasNoManager) {
    TF_Nota_Avulsa& l = Lista();
    NaNota(7201);
    pessoa.ExpectMessage("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!");
    ASSERT_TRUE(ui::Dispatch::Click(*l.b_eDoc));
}

TEST_F(ListaManual, ACategoryTransmittedElsewhereHasNoManager) {
    TF_Nota_Avulsa& l = Lista();
    NaNota(7205);
    editor->foraDoSistema = true;
    pessoa.ExpectMessage("ATENÇÃO: Essa Nota Fiscal pertence a uma categoria que não transmite pelo Emissor Tervalia (eDoc).");
    ASSERT_TRUE(ui::Dispatch::Click(*l.b_eDoc));
}

TEST_F(ListaManual, AnNFeOpensTheManagerOnItsOwnDocument) {
    TF_Nota_Avulsa& l = Lista();
    l.CkbEmitidas->SetChecked(true);
    ASSERT_TRUE(ui::Dispatch::Click(*l.B_Localiza));
    NaNota(7203);
    bool abriu = false;
    // no e-document server in this test: the manager says so and opens all the same
    pessoa.ExpectMessageContaining("Manager eDoc");
    pessoa.OnModal("TF_eDoc", [&](ui::Form& f) {
        abriu = true;
        f.Close();
    });
    ui::Dispatch::Click(*l.b_eDoc);
    pessoa.Verify();
    EXPECT_TRUE(abriu);
    EXPECT_EQ(F_eDoc, nullptr);
}

TEST_F(ListaManual, OtherSpeciesHandEverySelectedDocumentToTheServiceTab) {
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = 7205, ESPECIE = 'NFSe' WHERE SEQUENCIAL_NOTA_SAIDA = 7210");
    TF_Nota_Avulsa& l = Lista();
    NaNota(7205);
    l.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    NaNota(7210);
    l.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    NaNota(7201);
    l.DBGrid1->SelectedRows().SetCurrentRowSelected(true);  // no document: not handed
    NaNota(7205);
    // the manager, with no e-document server to ask, shows the handed documents on its NFS-e tab
    pessoa.ExpectMessageContaining("Não foi possível localizar o certificado digital");
    int linhas = 0;
    bool abaNFSe = false;
    pessoa.OnModal("TF_eDoc", [&](ui::Form& f) {
        auto& j = dynamic_cast<TF_eDoc&>(f);
        linhas = j.Q_NFSe->RecordCount();
        abaNFSe = j.emModoNFSe();
        ui::Dispatch::CloseWindow(f);
    });
    ASSERT_TRUE(ui::Dispatch::Click(*l.b_eDoc));
    EXPECT_EQ(Valor("SELECT COUNT(*) || '/' || SUM(NUMERO) FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 10").AsString(), "2/14410");
    EXPECT_TRUE(abaNFSe);
    EXPECT_EQ(linhas, 2) << "invoices 7205 and 7210, both of document 7205";
}

TEST_F(ListaManual, ReleasingForANewPrintTakesEverySelectedInvoice) {
    TF_Nota_Avulsa& l = Lista();
    NaNota(7201);
    l.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    NaNota(7202);
    l.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    pessoa.ExpectMessage("Deseja liberar as Notas Selecionadas para uma nova impressão? ", ui::mrYes);
    pessoa.ExpectMessage("Processo concluído com sucesso!");
    l.SpeedButton1Click(nullptr);
    // 7205 was in emission already
    EXPECT_EQ(Valor("SELECT COUNT(*) || '/' || SUM(SEQUENCIAL_NOTA_SAIDA) FROM ORVEX_MAT.NOTA_SAIDA WHERE SITUACAO = 'G' AND ORIGEM = 'M'")
                  .AsString(),
              "3/21608");
}

TEST_F(ListaManual, TheCancelOperationSendsIssuerInvoicesToTheIssuer) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1, TIPO_EMISSOR = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET NOTA_MANUAL = 0 WHERE SEQUENCIAL_NOTA_SAIDA = 7203");
    TF_Nota_Avulsa& l = Lista();
    l.CkbEmitidas->SetChecked(true);
    ASSERT_TRUE(ui::Dispatch::Click(*l.B_Localiza));
    NaNota(7203);
    int abertos = 0;
    pessoa.ExpectMessage("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orvex.");
    l.b_cancelaClick(nullptr);
    pessoa.OnModal("TF_Nota_Avulsa_Cancela", [&](ui::Form& f) {
        ++abertos;
        f.Close();
    });
    NaNota(7201);  // no authorised document: cancelled here
    l.b_cancelaClick(nullptr);
    EXPECT_EQ(abertos, 1);
    EXPECT_EQ(Notas().FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat(), 7201);  // reloaded on the same row
}

TEST_F(ListaManual, ADuplicataWithoutAProcedureSaysSo) {
    TF_Nota_Avulsa& l = Lista();
    NaNota(7201);
    pessoa.ExpectMessage("Não foi possível executar a impressão da(s) duplicata(s)!");
    l.b_imprime_duplicataClick(nullptr);
    EXPECT_EQ(l.notaFaturada->clausula_in, "7201");
    EXPECT_EQ(Valor("SELECT SUM(NUMERO) FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0").AsFloat(), 7201);
    // the billed-invoice window's base of duplicatas from any title of the invoice
    EXPECT_EQ(l.notaFaturada->sql_impressao_duplicata, l.notaFaturada->Q_Impressao_Duplicata_MetodoC->SQL().Text());
}

TEST_F(ListaManual, TheDuplicataEntryGetsTheInvoiceWithTheManualInvoicesStatement) {
    TF_Nota_Avulsa& l = Lista();
    NaNota(7202);
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET IMPRIME_DUPLICATA = 'DuplicataManualTeste'");
    l.notaFaturada->VerificouCondEspeciais = true;
    bool verificou = true;
    std::string sql, clausula;
    RegistraProcedimentoImpressao("DuplicataManualTeste", [&](ui::Form& janela, double) {
        auto& f = dynamic_cast<faturadas::TF_Nota_Faturada&>(janela);
        verificou = f.VerificouCondEspeciais;
        sql = f.sql_impressao_duplicata;
        clausula = f.clausula_in;
    });
    l.b_imprime_duplicataClick(nullptr);
    ProcedimentosImpressao<ui::Form&, double>::Modulo().Remove("DuplicataManualTeste");
    EXPECT_FALSE(verificou);
    EXPECT_EQ(clausula, "7202");
    EXPECT_EQ(sql, l.notaFaturada->Q_Impressao_Duplicata_MetodoC->SQL().Text());
}

TEST_F(ListaManual, TheSlipOperationOpensTheSlipWindowOnTheCurrentInvoice) {
    TF_Nota_Avulsa& l = Lista();
    NaNota(7202);
    double nota = 0, empresa = 0;
    pessoa.OnModal("TF_Nota_Faturada_Detalhe_Impressao", [&](ui::Form& f) {
        auto& janela = dynamic_cast<faturadas::TF_Nota_Faturada_Detalhe_Impressao&>(f);
        nota = janela.Q_Nota->ParamByName("sequencial_nota_saida").AsFloat();
        empresa = janela.Empresa;
        f.Close();
    });
    l.b_imprime_boletoClick(nullptr);
    EXPECT_EQ(nota, 7202);
    EXPECT_EQ(empresa, 1);
}

TEST_F(ListaManual, ClosingReadsTheTaxationOfTheCurrentInvoiceAgain) {
    TF_Nota_Avulsa& l = Lista();
    NaNota(7202);
    l.Close();
    EXPECT_EQ(editor->chamadas, (std::vector<std::string>{"ReabreTributacao"}));
}

}  // namespace lista_nota_avulsa_test
