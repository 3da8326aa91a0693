// The billed-invoice list of a romaneio: what it lists and totals, what each row allows by
// state, rights and form control, the line-of-business rules, the colours, adding, modifying
// and deleting with their audit rows, the row checks, releasing for a new print, undoing the
// billing and the cancel refusal.
#include "finance/receivables/NotasSaidaAbertas.h"
#include "invoices/outgoing/tests/AmbienteListaNotaFaturada.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Menus.h"

namespace lista_nota_faturada_test {

TEST_F(NotasFaturadas, ListsTheRomaneiosInvoicesByNumberWithItsTotals) {
    faturadas::TF_Nota_Faturada& l = Lista();
    EXPECT_EQ(l.Caption(), "Notas Faturadas  -  Romaneio: 7401");
    // numbers 4100, 4101, 4102, 7401, 7402, 7403; the other romaneio's are not there
    EXPECT_EQ(Chaves(), (std::vector<int>{7406, 7404, 7405, 7401, 7402, 7403}));
    EXPECT_EQ(l.Label3->Caption(), "6");
    // the cancelled 800,00 stays out of the value and of the weight: 100 + 48 + 155 + 70,2
    // and 7402's 42,75 kg of picanha and two boxes of 2,4 kg
    EXPECT_EQ(l.Label4->Caption(), "9.605,90");
    EXPECT_DOUBLE_EQ(l.Q_Peso_Romaneio->FieldByName("PESO").AsFloat(), 420.75);
    db::Query& q = NaNota(7402);
    EXPECT_EQ(q.FieldByName("NUMERO_PEDIDO").AsFloat(), 87402);
    EXPECT_EQ(q.FieldByName("DESCRICAO_SITUACAO").AsString(), "Gerada");
    EXPECT_EQ(q.FieldByName("BOLETO").AsString(), "Sim");
    EXPECT_EQ(q.FieldByName("DUPLICATA").AsString(), "Não");
    EXPECT_EQ(q.FieldByName("MAIOR_NOTA").AsFloat(), 7403);
    EXPECT_EQ(q.FieldByName("ALTERAR_NOTA_SAIDA").AsFloat(), 1);
}

TEST_F(NotasFaturadas, AUserWithoutAnEmployeeRowSeesNothingAndCannotCancel) {
    Sql("DELETE FROM ORVEX_RH.FUNCIONARIO WHERE USERNAME = 'FATURISTA'");
    faturadas::TF_Nota_Faturada& l = Lista();
    EXPECT_TRUE(Notas().IsEmpty());
    EXPECT_EQ(l.Label3->Caption(), "0");
    EXPECT_FALSE(l.b_imprime_nota->Enabled());
    EXPECT_FALSE(l.b_Cancelar->Enabled());
}

TEST_F(NotasFaturadas, ARomaneioWithoutInvoicesShowsNoneAndZero) {
    Sql("INSERT INTO ORVEX_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (7439, 1)");
    faturadas::TF_Nota_Faturada& l = Lista(7439);
    EXPECT_EQ(l.Label3->Caption(), "0");
    EXPECT_EQ(l.Label4->Caption(), "0,00");
    EXPECT_FALSE(l.b_imprime_nota->Enabled());
}

struct CasoBotoes {
    const char* nome;
    std::vector<std::string> antes;
    int nota;
    bool cancela, modifica, exclui, notaFiscal, observacao, desfazer;
};
class BotoesNotaFaturada : public AmbienteListaNotaFaturada, public ::testing::WithParamInterface<CasoBotoes> {};

TEST_P(BotoesNotaFaturada, EachRowAllowsWhatItsStateRightsAndFormControlLetIt) {
    for (const std::string& s : GetParam().antes) Sql(s);
    faturadas::TF_Nota_Faturada& l = Lista();
    NaNota(GetParam().nota);
    EXPECT_EQ(l.b_Cancelar->Enabled(), GetParam().cancela);
    EXPECT_EQ(l.b_modifica->Enabled(), GetParam().modifica);
    EXPECT_EQ(l.b_excluir->Enabled(), GetParam().exclui);
    EXPECT_EQ(l.b_imprime_nota->Enabled(), GetParam().notaFiscal);
    EXPECT_EQ(l.SpeedButton2->Enabled(), GetParam().observacao);
    EXPECT_EQ(l.B_Desfazer->Enabled(), GetParam().desfazer);
}

const char* const kSemFormularioNumerado = "UPDATE ORVEX.CONFIG_ORVEX SET CONTROLA_FORMULARIO = 0";
INSTANTIATE_TEST_SUITE_P(
    Casos, BotoesNotaFaturada,
    ::testing::Values(
        CasoBotoes{"Generated", {}, 7401, false, true, true, true, true, false},
        CasoBotoes{"GeneratedWithTheHighestNumber", {}, 7403, false, true, true, true, true, true},
        CasoBotoes{"PrintedOnNumberedForms", {}, 7404, true, false, false, false, false, false},
        CasoBotoes{"PrintedWithoutFormControl", {kSemFormularioNumerado}, 7404, true, false, false, true, false, false},
        CasoBotoes{"PrintedWithoutTheRightToCancel",
                   {"UPDATE ORVEX_RH.FUNCIONARIO SET CANCELAR_PEDIDO = 0 WHERE USERNAME = 'FATURISTA'"},
                   7404, false, false, false, false, false, false},
        CasoBotoes{"Cancelled", {kSemFormularioNumerado}, 7406, false, false, false, false, false, false},
        CasoBotoes{"GeneratedWithoutTheRightToAlter",
                   {"UPDATE ORVEX_RH.FUNCIONARIO SET ALTERAR_NOTA_SAIDA = 0 WHERE USERNAME = 'FATURISTA'"},
                   7401, false, false, false, true, true, false},
        CasoBotoes{"GeneratedWhoseOrderHasACancelledInvoice",
                   {"UPDATE ORVEX_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = 7402 WHERE SEQUENCIAL_NOTA_SAIDA = 7406"},
                   7402, false, true, false, true, true, false},
        CasoBotoes{"PrintedHoldingTheHighestNumber",
                   {"UPDATE ORVEX_MAT.NOTA_SAIDA SET NOTA_SAIDA = 9000 WHERE SEQUENCIAL_NOTA_SAIDA = 7404"},
                   7404, true, false, false, false, false, false},
        CasoBotoes{"GeneratedBelowAPrintedHighest",
                   {"UPDATE ORVEX_MAT.NOTA_SAIDA SET NOTA_SAIDA = 9000 WHERE SEQUENCIAL_NOTA_SAIDA = 7404"},
                   7403, false, true, true, true, true, false}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(NotasFaturadas, AnOtherBusinessChangesVolumesAndNeverReleases) {
    faturadas::TF_Nota_Faturada& l = Lista();
    EXPECT_TRUE(l.b_volumes->Visible());
    EXPECT_FALSE(l.SpeedButton1->Visible());
    EXPECT_TRUE(l.DBGrid1->Columns(faturadas::TF_Nota_Faturada::kColunaRazaoSocial)->Visible());
    EXPECT_FALSE(l.DBGrid1->Columns(faturadas::TF_Nota_Faturada::kColunaFantasia)->Visible());
    EXPECT_EQ(l.sql_impressao_duplicata, l.Q_Impressao_Duplicata.SQL().Text());
    // its duplicata button follows the order's charge species
    NaNota(7401);
    EXPECT_TRUE(l.b_imprime_duplicata->Enabled());
    NaNota(7402);
    EXPECT_FALSE(l.b_imprime_duplicata->Enabled());
    EXPECT_FALSE(l.b_receituario->Visible());
    EXPECT_FALSE(l.b_Exportacao_Frete->Visible());
}

TEST_F(NotasFaturadas, APlantShowsTradeNamesAndReleasesPrintedInvoices) {
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = 7408");
    faturadas::TF_Nota_Faturada& l = Lista(7402);
    EXPECT_FALSE(l.b_volumes->Visible());
    EXPECT_FALSE(l.DBGrid1->Columns(faturadas::TF_Nota_Faturada::kColunaRazaoSocial)->Visible());
    EXPECT_EQ(l.DBGrid1->Columns(faturadas::TF_Nota_Faturada::kColunaFantasia)->Width(), 225);
    // a distribution romaneio prints its duplicatas from the invoices' own titles
    EXPECT_EQ(l.sql_impressao_duplicata, l.Q_Duplicata_Marchant->SQL().Text());
    EXPECT_TRUE(l.SpeedButton1->Visible());
    NaNota(7407);
    EXPECT_FALSE(l.SpeedButton1->Enabled());
    NaNota(7408);
    EXPECT_TRUE(l.SpeedButton1->Enabled());
}

TEST_F(NotasFaturadas, APlantWithNFeInProductionThroughItsOwnEmitterNeverReleases) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 1, TIPO_EMISSOR = 1"
        " WHERE CODIGO_EMPRESA = 1");
    EXPECT_FALSE(Lista(7402).SpeedButton1->Visible());
}

TEST_F(NotasFaturadas, EachStateHasItsColourAndMarkedRowsAreWhite) {
    faturadas::TF_Nota_Faturada& l = Lista();
    const std::pair<int, ui::Color> casos[] = {
        {7401, ui::clGreen}, {7404, ui::clBlack}, {7406, ui::clGray}};
    ui::Column* coluna = l.DBGrid1->Columns(2);
    for (const auto& [nota, cor] : casos) {
        NaNota(nota);
        l.DBGrid1DrawColumnCell(nullptr, ui::Rect{}, 2, coluna, 0);
        EXPECT_EQ(l.DBGrid1->Canvas().Style.Font.FontColor, cor) << nota;
    }
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = 'R' WHERE SEQUENCIAL_NOTA_SAIDA = 7405");
    l.Ativa_Query(7401);
    NaNota(7405);
    l.DBGrid1DrawColumnCell(nullptr, ui::Rect{}, 2, coluna, 0);
    EXPECT_EQ(l.DBGrid1->Canvas().Style.Font.FontColor, static_cast<ui::Color>(10853917));
    l.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    l.DBGrid1DrawColumnCell(nullptr, ui::Rect{}, 2, coluna, 0);
    EXPECT_EQ(l.DBGrid1->Canvas().Style.Font.FontColor, ui::clWhite);
}

TEST_F(NotasFaturadas, SelectingAllMarksEveryRowAndGoesBackToTheFirst) {
    faturadas::TF_Nota_Faturada& l = Lista();
    NaNota(7403);
    ASSERT_TRUE(ui::Dispatch::Click(*l.b_Selecionar));
    EXPECT_EQ(l.DBGrid1->SelectedRows().Count(), 6);
    EXPECT_EQ(Notas().FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat(), 7406);
}

// ---- adding, modifying, deleting

TEST_F(NotasFaturadas, AddingModifyingAndDeletingLeaveTheirAuditRows) {
    faturadas::TF_Nota_Faturada& l = Lista();
    const std::string data = core::text::DateToStr(DataServidor().DateOf());
    struct Caso {
        ui::SpeedButton* botao;
        const char* acao;
        std::string texto;
        const char* chamada;
    };
    NaNota(7401);
    const Caso casos[] = {
        {l.b_modifica, "update", "(Alteração) - Nota Saída: 7401 - Valor Total: 1850 - Usuário: FATURISTA - Data: " + data,
         "AlteraRegistro"},
        {l.b_excluir, "delete", "(Exclusão) - Nota Saída: 7401 - Usuário: FATURISTA - Data: " + data, "ExcluiRegistro"},
        {l.b_Adiciona, "insert", "(Inclusão) - Usuário: FATURISTA - Data: " + data, "NovoRegistro"}};
    for (const Caso& c : casos) {
        NaNota(7401);
        ASSERT_TRUE(ui::Dispatch::Click(*c.botao)) << c.acao;
        EXPECT_EQ(Texto("SELECT ACTION || '|' || OBSERVACAO FROM ORVEX.LOG_ORVEX WHERE ROWNUM = 1 AND OBSERVACAO LIKE '(%'"
                        " AND ACTION = '" + std::string(c.acao) + "'"),
                  std::string(c.acao) + "|" + c.texto);
        EXPECT_EQ(editor->chamadas.back(), c.chamada);
    }
    EXPECT_EQ(l.novo_registro, 1);
}

TEST_F(NotasFaturadas, ANewRowComesOnlyFromAdding) {
    faturadas::TF_Nota_Faturada& l = Lista();
    EXPECT_THROW(Notas().Append(), core::Abort);
    EXPECT_NE(Notas().State(), db::DataSetState::Insert);
    l.novo_registro = 1;
    Notas().Append();
    EXPECT_EQ(Notas().FieldByName("SITUACAO").AsString(), "G");
    EXPECT_EQ(Notas().FieldByName("ESPECIE").AsString(), "NF");
    EXPECT_EQ(Notas().FieldByName("SERIE").AsString(), "1");
    EXPECT_EQ(Notas().FieldByName("TIPO_FRETE").AsString(), "C");
    EXPECT_EQ(Notas().FieldByName("SEQUENCIAL_ROMANEIO").AsFloat(), 7401);
    EXPECT_EQ(Notas().FieldByName("CODIGO_EMPRESA").AsFloat(), 1);
    // an other business is numbered when printed
    EXPECT_TRUE(Notas().FieldByName("NOTA_SAIDA").IsNull());
    Notas().Cancel();
}

TEST_F(NotasFaturadas, APlantsNewInvoiceInASeriesWithoutInvoicesIsNumberOne) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET SERIE = '9' WHERE CODIGO_EMPRESA = 2");
    // another company's invoices of the series do not count
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SERIE = '9', NOTA_SAIDA = 50 WHERE SEQUENCIAL_NOTA_SAIDA = 7401");
    faturadas::TF_Nota_Faturada& l = Lista(7402);
    l.novo_registro = 1;
    Notas().Append();
    EXPECT_EQ(Notas().FieldByName("NOTA_SAIDA").AsFloat(), 1);
    EXPECT_EQ(Notas().FieldByName("ESPECIE_VOLUMES").AsString(), "CARNE BOVINA");
    EXPECT_EQ(Notas().FieldByName("SEQUENCIAL_TRANSPORTADORA").AsFloat(), 4101);
    EXPECT_EQ(Notas().FieldByName("SEQUENCIAL_PEDIDO").AsFloat(), 0);
    Notas().Cancel();
}

TEST_F(NotasFaturadas, AnOrderOfAnotherRomaneioIsRefusedAndTheChargeSpeciesSetsTheFlags) {
    Lista();
    db::Query& q = NaNota(7401);
    q.Edit();
    q.FieldByName("SEQUENCIAL_PEDIDO").SetAsFloat(7407);
    pessoa.ExpectMessage("O Pedido digitado não consta no Romaneio a ser Faturado !");
    EXPECT_THROW(q.Post(), core::Abort);
    // order 7402 pays by slip
    q.FieldByName("SEQUENCIAL_PEDIDO").SetAsFloat(7402);
    q.Post();
    EXPECT_EQ(q.FieldByName("BOLETO").AsString(), "Sim");
    EXPECT_EQ(q.FieldByName("DUPLICATA").AsString(), "Não");
}

TEST_F(NotasFaturadas, ASealPrintedOnAnotherInvoiceIsRefused) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET UTILIZA_SELO_FISCAL = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SELO_FISCAL = 'S-77' WHERE SEQUENCIAL_NOTA_SAIDA = 7404");
    faturadas::TF_Nota_Faturada& l = Lista();
    EXPECT_TRUE(l.DBGrid1->Columns(faturadas::TF_Nota_Faturada::kColunaSelo)->Visible());
    db::Query& q = NaNota(7401);
    EXPECT_FALSE(l.DBGrid1->ReadOnly());
    q.Edit();
    q.FieldByName("SELO_FISCAL").SetAsString("S-77");
    pessoa.ExpectMessage("Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! ");
    EXPECT_THROW(q.Post(), core::Abort);
    q.Cancel();
    // a printed invoice's seal is not edited
    NaNota(7404);
    EXPECT_TRUE(l.DBGrid1->ReadOnly());
}

// ---- releasing for a new print

struct CasoLiberacao {
    const char* nome;
    std::vector<int> marcadas;
    ui::ModalResult resposta;
    const char* esperado;  // number/state of 7404, 7405 and 7401
};
class LiberacaoNotaFaturada : public AmbienteListaNotaFaturada, public ::testing::WithParamInterface<CasoLiberacao> {};

TEST_P(LiberacaoNotaFaturada, OnlyMarkedPrintedInvoicesGoBackShiftedByAThousand) {
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET NOTA_SAIDA = 123 WHERE SEQUENCIAL_NOTA_SAIDA = 7404");
    faturadas::TF_Nota_Faturada& l = Lista();
    for (int n : GetParam().marcadas) Marca({n});
    pessoa.ExpectMessage("Deseja liberar as Notas Selecionadas para uma nova impressão? ", GetParam().resposta);
    if (GetParam().resposta == ui::mrYes) pessoa.ExpectMessage("Processo concluído com sucesso!");
    l.SpeedButton1Click(nullptr);
    std::string numeros;
    for (const auto& r : Sql("SELECT NOTA_SAIDA || SITUACAO FROM ORVEX_MAT.NOTA_SAIDA"
                             " WHERE SEQUENCIAL_NOTA_SAIDA IN (7401, 7404, 7405) ORDER BY SEQUENCIAL_NOTA_SAIDA")
                             .rows)
        numeros += (numeros.empty() ? "" : " ") + r[0].AsString();
    EXPECT_EQ(numeros, GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LiberacaoNotaFaturada,
    ::testing::Values(CasoLiberacao{"APrintedOne", {7404}, ui::mrYes, "7401G 1123G 4102I"},
                      CasoLiberacao{"PrintedAndGeneratedMarked", {7401, 7404, 7405}, ui::mrYes, "7401G 1123G 5102G"},
                      CasoLiberacao{"AnsweredNo", {7404, 7405}, ui::mrNo, "7401G 123I 4102I"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(NotasFaturadas, ReleasingWithoutTheCurrentRowMarkedAsksForASelection) {
    faturadas::TF_Nota_Faturada& l = Lista();
    Marca({7404});
    NaNota(7405);
    pessoa.ExpectMessage("ATENÇÃO: É necessário selecionar a(s) nota(s) !");
    EXPECT_THROW(l.SpeedButton1Click(nullptr), core::Abort);
    EXPECT_EQ(Texto("SELECT SITUACAO FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7404"), "I");
}

// ---- undoing the billing, cancelling

TEST_F(NotasFaturadas, UndoingTheBillingRemovesTheOrdersGeneratedInvoice) {
    faturadas::TF_Nota_Faturada& l = Lista();
    NaNota(7403);
    ASSERT_TRUE(l.B_Desfazer->Visible() && l.B_Desfazer->Enabled());
    pessoa.ExpectMessage("Deseja desfazer faturamento?", ui::mrYes);
    pessoa.ExpectMessage("Processamento Concluído!");
    ASSERT_TRUE(ui::Dispatch::Click(*l.B_Desfazer));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7403").AsFloat(), 0);
    EXPECT_EQ(Texto("SELECT SITUACAO FROM ORVEX_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 7403"), "A");
    EXPECT_EQ(l.Label3->Caption(), "5");
    EXPECT_EQ(l.Label4->Caption(), "8.645,90");
    // on the last row
    EXPECT_EQ(Notas().FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat(), 7402);
}

TEST_F(NotasFaturadas, AnsweringNoKeepsTheBilling) {
    faturadas::TF_Nota_Faturada& l = Lista();
    NaNota(7403);
    pessoa.ExpectMessage("Deseja desfazer faturamento?", ui::mrNo);
    EXPECT_THROW(l.B_DesfazerClick(nullptr), core::Abort);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7403").AsFloat(), 1);
}

TEST_F(NotasFaturadas, CancellingThroughTheOwnEmitterInProductionIsRefusedWithoutAudit) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1, TIPO_EMISSOR = 1 WHERE CODIGO_EMPRESA = 1");
    faturadas::TF_Nota_Faturada& l = Lista();
    NaNota(7404);
    const double antes = Valor("SELECT COUNT(*) FROM ORVEX.LOG_ORVEX").AsFloat();
    pessoa.ExpectMessage("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orvex.");
    ASSERT_TRUE(ui::Dispatch::Click(*l.b_Cancelar));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.LOG_ORVEX").AsFloat(), antes);
}

TEST_F(NotasFaturadas, TheMenuClicksOnlyEnabledButtons) {
    faturadas::TF_Nota_Faturada& l = Lista();
    NaNota(7406);
    l.Modifica1Click(nullptr);
    EXPECT_TRUE(editor->chamadas.empty());
    NaNota(7401);
    l.Modifica1Click(nullptr);
    l.DBGrid1DblClick(nullptr);
    EXPECT_EQ(editor->chamadas, (std::vector<std::string>{"AlteraRegistro", "AlteraRegistro"}));
}

TEST_F(NotasFaturadas, TheReceivableTitlesLinkToTheCurrentInvoiceAndOrder) {
    Lista();
    NaNota(7402);
    const receber::JanelaNotaSaida& j = receber::JanelasNotaSaida().faturada;
    EXPECT_TRUE(j.aberta);
    EXPECT_EQ(j.sequencialNotaSaida, 7402);
    EXPECT_EQ(j.sequencialPedido, 7402);
    F_Nota_Faturada->Free();
    EXPECT_FALSE(receber::JanelasNotaSaida().faturada.aberta);
}

// ---- text helpers

TEST(NotaFaturadaTextos, PadAndCutToTheirWidth) {
    struct Caso {
        std::string (*f)(const std::string&, int);
        const char* texto;
        int largura;
        const char* esperado;
    };
    const Caso casos[] = {{faturadas::TF_Nota_Faturada::RetZero, "123", 5, "00123"},
                          {faturadas::TF_Nota_Faturada::RetZero, "123456", 5, "123456"},
                          {faturadas::TF_Nota_Faturada::RetRec, "12", 4, "  12"},
                          {faturadas::TF_Nota_Faturada::RetSpace, "ABC", 2, "AB"},
                          {faturadas::TF_Nota_Faturada::RetSpace, "Ação", 6, "Ação  "}};
    for (const Caso& c : casos) EXPECT_EQ(c.f(c.texto, c.largura), c.esperado) << c.texto << "/" << c.largura;
}

}  // namespace lista_nota_faturada_test
