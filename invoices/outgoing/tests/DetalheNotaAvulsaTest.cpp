// The manual outgoing invoice's editor opened on the demo invoices: the header field checks,
// the suggested number, the category validation, tabs, saving and the totals it writes.
#include <string>
#include <vector>

#include "invoices/outgoing/tests/AmbienteDetalheNotaAvulsa.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"

namespace detalhe_nota_avulsa_test {

// Runs the exit of a field with the value set in it, as leaving the field does.
void SaiDoCampo(TF_Nota_Avulsa_Detalhe& e, ui::DBEdit& campo, const core::Variant& valor,
                void (TF_Nota_Avulsa_Detalhe::*saida)(ui::Component*)) {
    db::Query& m = e.Nota();
    if (m.State() == db::DataSetState::Browse) m.Edit();
    if (valor.IsNull())
        m.FieldByName(campo.DataField()).Clear();
    else
        m.FieldByName(campo.DataField()).SetValue(valor);
    ui::Dispatch::Run(&e, [&] { (e.*saida)(&campo); });
}

TEST_F(DetalheNotaAvulsa, AnOpenInvoiceShowsItsBodyEditableAndAnIssuedOneClosed) {
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        EXPECT_EQ(e.PageControl1->ActivePage(), e.tsCorpo);
        EXPECT_EQ(e.b_conferir_nota->Caption(), "Fec&har");
        EXPECT_FALSE(e.DBEdit22->ReadOnly());
        EXPECT_TRUE(e.b_moeda->Enabled());
        EXPECT_FALSE(e.edtDESCONTO_VALOR->Enabled());
        Sai(e);
    });
    Abre(7203, [&](TF_Nota_Avulsa_Detalhe& e) {
        EXPECT_EQ(e.b_conferir_nota->Caption(), "&Reabrir");
        EXPECT_EQ(e.b_conferir_nota->Hint(), "Reabri a Nota Fiscal");
        EXPECT_TRUE(e.DBEdit22->ReadOnly());
        EXPECT_TRUE(e.DBEdit11->ReadOnly());
        EXPECT_FALSE(e.b_moeda->Enabled());
        Sai(e);
    });
}

TEST_F(DetalheNotaAvulsa, ExportCategoryShowsThePortAndServiceCategoryTheActivity) {
    Abre(7206, [&](TF_Nota_Avulsa_Detalhe& e) {
        EXPECT_TRUE(e.pnlEmbarque->Visible());
        EXPECT_FALSE(e.pnlAtividadeServico->Visible());
        Sai(e);
    });
    Abre(7205, [&](TF_Nota_Avulsa_Detalhe& e) {
        EXPECT_FALSE(e.pnlEmbarque->Visible());
        EXPECT_TRUE(e.pnlAtividadeServico->Visible());
        Sai(e);
    });
}

// The goods, service (activity panel) and export (port panel) layouts, every tab turned.
TEST_F(DetalheNotaAvulsa, EveryLayoutPassesTheLint) {
    for (int nota : {7201, 7205, 7206}) {
        Abre(nota, [&](TF_Nota_Avulsa_Detalhe& e) {
            ui::LayOut(e);
            EXPECT_EQ(ui::LintLayout(e), std::vector<std::string>{}) << nota;
            Sai(e);
        });
    }
}

// The tax checks of items read the state the invoice was saved with, not the one being typed.
TEST_F(DetalheNotaAvulsa, TheStoredStateIsWhatTheTaxChecksRead) {
    Abre(7210, [&](TF_Nota_Avulsa_Detalhe& e) {
        EXPECT_EQ(e.UFNota().FieldByName("UF_CLIENTE_FORNECEDOR").AsString(), "SP");
        Nota().FieldByName("UF").SetAsString("MG");
        EXPECT_EQ(e.UFNota().FieldByName("UF_CLIENTE_FORNECEDOR").AsString(), "SP");
        Sai(e);
    });
}

// ---- suggested number (company 2 numbers its invoices by species and series)

struct CasoNumero {
    const char* nome;
    const char* preparo;
    const char* serie;
    double esperado;
};
class NumeroSugerido : public DetalheNotaAvulsa, public ::testing::WithParamInterface<CasoNumero> {};

TEST_P(NumeroSugerido, LeavingTheSeriesSuggestsTheNextNumber) {
    const CasoNumero& c = GetParam();
    if (*c.preparo) Sql(c.preparo);
    Abre(7208, [&](TF_Nota_Avulsa_Detalhe& e) {
        SaiDoCampo(e, *e.DBEdit5, core::Variant(std::string(c.serie)), &TF_Nota_Avulsa_Detalhe::SugereNumeroNotaExit);
        EXPECT_EQ(Nota().FieldByName("NOTA_SAIDA").AsFloat(), c.esperado);
        Sai(e);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NumeroSugerido,
    ::testing::Values(
        CasoNumero{"NewSeriesStartsAtOne", "", "2", 1},
        CasoNumero{"AfterTheHighestOutgoingInvoice",
                   "INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ESPECIE, SERIE)"
                   " VALUES (97001, 2, 41, 'NF', '2')",
                   "2", 42},
        CasoNumero{"IncomingInvoicesOfOwnIssueCount",
                   "INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, ESPECIE, SERIE,"
                   " ORIGEM) VALUES (97001, 2, 70, 'NF', '2', 'D')",
                   "2", 71},
        CasoNumero{"OtherIncomingInvoicesDoNot",
                   "INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, ESPECIE, SERIE,"
                   " ORIGEM) VALUES (97001, 2, 70, 'NF', '2', 'M')",
                   "2", 1},
        CasoNumero{"After999999Comes1000001",
                   "INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ESPECIE, SERIE)"
                   " VALUES (97001, 2, 999999, 'NF', '2')",
                   "2", 1000001},
        CasoNumero{"After1999999Comes2000001",
                   "INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ESPECIE, SERIE)"
                   " VALUES (97001, 2, 1999999, 'NF', '2')",
                   "2", 2000001},
        CasoNumero{"AnotherCompanysInvoicesDoNotCount",
                   "INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ESPECIE, SERIE)"
                   " VALUES (97001, 1, 500, 'NF', '2')",
                   "2", 1}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(DetalheNotaAvulsa, SeriesChangedBackRestoresTheInvoicesNumber) {
    Abre(7208, [&](TF_Nota_Avulsa_Detalhe& e) {
        SaiDoCampo(e, *e.DBEdit5, core::Variant(std::string("2")), &TF_Nota_Avulsa_Detalhe::SugereNumeroNotaExit);
        EXPECT_EQ(Nota().FieldByName("NOTA_SAIDA").AsFloat(), 1);
        SaiDoCampo(e, *e.DBEdit5, core::Variant(std::string("1")), &TF_Nota_Avulsa_Detalhe::SugereNumeroNotaExit);
        EXPECT_EQ(Nota().FieldByName("NOTA_SAIDA").AsFloat(), 801);
        Sai(e);
    });
}

TEST(ProximoNumeroNota, SixZerosPastTheSixthDigitAreSkipped) {
    const std::vector<std::pair<double, double>> casos{
        {0, 1}, {41, 42}, {999998, 999999}, {999999, 1000001}, {1000000, 1000001}, {1999999, 2000001}, {2000000, 2000001}};
    for (const auto& [maior, proximo] : casos) EXPECT_EQ(TF_Nota_Avulsa_Detalhe::ProximoNumeroNota(maior), proximo) << maior;
}

// ---- header field checks

struct CasoCampo {
    const char* nome;
    const char* preparo;
    ui::DBEdit* TF_Nota_Avulsa_Detalhe::*campo;
    void (TF_Nota_Avulsa_Detalhe::*saida)(ui::Component*);
    core::Variant valor;
    const char* mensagem;  // empty: none
};
class ChecagemCampo : public DetalheNotaAvulsa, public ::testing::WithParamInterface<CasoCampo> {};

TEST_P(ChecagemCampo, LeavingTheFieldChecksWhatWasTyped) {
    const CasoCampo& c = GetParam();
    for (const auto& sql : core::text::Split(c.preparo, ';'))
        if (!core::text::Trim(sql).empty()) Sql(sql);
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        if (*c.mensagem) pessoa.ExpectMessage(c.mensagem);
        SaiDoCampo(e, *(e.*c.campo), c.valor, c.saida);
        Sai(e);
    });
    EXPECT_FALSE(pessoa.Pending());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ChecagemCampo,
    ::testing::Values(
        CasoCampo{"InactiveClient", "UPDATE ORVEX_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 7202",
                  &TF_Nota_Avulsa_Detalhe::DBEdit1, &TF_Nota_Avulsa_Detalhe::DBEdit1Exit, core::Variant(7202.0),
                  "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        CasoCampo{"ActiveClient", "", &TF_Nota_Avulsa_Detalhe::DBEdit1, &TF_Nota_Avulsa_Detalhe::DBEdit1Exit,
                  core::Variant(7202.0), ""},
        CasoCampo{"InactiveCarrier",
                  "INSERT INTO ORVEX_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE)"
                  " VALUES (97001, 'Transportes Parados', 7206);"
                  "UPDATE ORVEX_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 7206",
                  &TF_Nota_Avulsa_Detalhe::DBEdit11, &TF_Nota_Avulsa_Detalhe::DBEdit11Exit, core::Variant(97001.0),
                  "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        CasoCampo{"CarrierWithoutEntity",
                  "INSERT INTO ORVEX_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL)"
                  " VALUES (97001, 'Transportes Sem Cadastro')",
                  &TF_Nota_Avulsa_Detalhe::DBEdit11, &TF_Nota_Avulsa_Detalhe::DBEdit11Exit, core::Variant(97001.0),
                  "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        CasoCampo{"NoCarrier", "", &TF_Nota_Avulsa_Detalhe::DBEdit11, &TF_Nota_Avulsa_Detalhe::DBEdit11Exit,
                  core::Variant(), ""},
        CasoCampo{"UnknownOrder", "", &TF_Nota_Avulsa_Detalhe::DBEditPedido, &TF_Nota_Avulsa_Detalhe::DBEditPedidoExit,
                  core::Variant(97001.0), "Pedido inexistente!"},
        CasoCampo{"UnknownActivity", "", &TF_Nota_Avulsa_Detalhe::DBCodigoAtividade,
                  &TF_Nota_Avulsa_Detalhe::DBCodigoAtividadeExit, core::Variant(std::string("9999")),
                  "Código Atividade não cadastrado!"},
        CasoCampo{"KnownActivity", "", &TF_Nota_Avulsa_Detalhe::DBCodigoAtividade,
                  &TF_Nota_Avulsa_Detalhe::DBCodigoAtividadeExit, core::Variant(std::string("0401")), ""},
        CasoCampo{"UnknownWeighing", "", &TF_Nota_Avulsa_Detalhe::edtPesagem, &TF_Nota_Avulsa_Detalhe::edtPesagemExit,
                  core::Variant(97001.0), "Pesagem inválida ou não cadastrada no sistema!"},
        CasoCampo{"CancelledWeighing", "", &TF_Nota_Avulsa_Detalhe::edtPesagem, &TF_Nota_Avulsa_Detalhe::edtPesagemExit,
                  core::Variant(7202.0), "ATENÇÃO! Pesagem Balanção informada foi Cancelada."}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(DetalheNotaAvulsa, AWeighingGivesItsWeightsAndPlateAndACancelledOneClearsThem) {
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        SaiDoCampo(e, *e.edtPesagem, core::Variant(7201.0), &TF_Nota_Avulsa_Detalhe::edtPesagemExit);
        EXPECT_EQ(Nota().FieldByName("PESO_BRUTO").AsFloat(), 18450);
        EXPECT_EQ(Nota().FieldByName("PESO_LIQUIDO").AsFloat(), 12300);
        EXPECT_EQ(Nota().FieldByName("PLACA_VEICULO").AsString(), "HRT4B21");
        EXPECT_EQ(Nota().FieldByName("UF_PLACA").AsString(), "MS");
        ui::Dispatch::Run(&e, [&] { e.edtPesagemEnter(e.edtPesagem); });
        pessoa.ExpectMessage("ATENÇÃO! Pesagem Balanção informada foi Cancelada.");
        SaiDoCampo(e, *e.edtPesagem, core::Variant(7202.0), &TF_Nota_Avulsa_Detalhe::edtPesagemExit);
        EXPECT_TRUE(Nota().FieldByName("ID_PESAGEM").IsNull());
        EXPECT_TRUE(Nota().FieldByName("PLACA_VEICULO").IsNull());
        EXPECT_TRUE(Nota().FieldByName("UF_PLACA").IsNull());
        Sai(e);
    });
}

TEST_F(DetalheNotaAvulsa, AnExistingOrderFillsItsKeysAndRomaneio) {
    Sql("INSERT INTO ORVEX_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, SITUACAO, SEQUENCIAL_ROMANEIO)"
        " VALUES (97001, 5501, 1, 'A', 97002)");
    Sql("INSERT INTO ORVEX_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, SITUACAO, SEQUENCIAL_ROMANEIO)"
        " VALUES (97003, 5502, 1, 'F', 97004)");
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        SaiDoCampo(e, *e.DBEditPedido, core::Variant(5501.0), &TF_Nota_Avulsa_Detalhe::DBEditPedidoExit);
        EXPECT_EQ(Nota().FieldByName("SEQUENCIAL_PEDIDO").AsFloat(), 97001);
        EXPECT_EQ(Nota().FieldByName("SEQUENCIAL_ROMANEIO").AsFloat(), 97002);
        // an invoiced order is not offered
        pessoa.ExpectMessage("Pedido inexistente!");
        SaiDoCampo(e, *e.DBEditPedido, core::Variant(5502.0), &TF_Nota_Avulsa_Detalhe::DBEditPedidoExit);
        EXPECT_EQ(Nota().FieldByName("NUMERO_PEDIDO").AsFloat(), 5502);
        Sai(e);
    });
}

// The company's line of business decides the rural property of a client.
struct CasoPropriedade {
    const char* nome;
    const char* preparo;
    bool habilitada, visivel;
};
class PropriedadeCliente : public DetalheNotaAvulsa, public ::testing::WithParamInterface<CasoPropriedade> {};

TEST_P(PropriedadeCliente, TheClientsRelationshipsOpenItsRuralProperty) {
    const CasoPropriedade& c = GetParam();
    for (const auto& sql : core::text::Split(c.preparo, ';'))
        if (!core::text::Trim(sql).empty()) Sql(sql);
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        SaiDoCampo(e, *e.DBEdit1, core::Variant(7202.0), &TF_Nota_Avulsa_Detalhe::DBEdit1Exit);
        EXPECT_EQ(e.DBEdit13->Enabled(), c.habilitada);
        EXPECT_EQ(e.SpeedButton1->Enabled(), c.habilitada);
        EXPECT_EQ(e.DBEdit13->Visible(), c.visivel);
        EXPECT_EQ(Nota().FieldByName("RAZAO_SOCIAL_CLIENTE").AsString(), "Supermercado Bom Preço Ltda");
        EXPECT_EQ(Nota().FieldByName("ESTADO_CLIENTE").AsString(), "MS");
        Sai(e);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PropriedadeCliente,
    ::testing::Values(
        CasoPropriedade{"AgribusinessAlways", "UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = 'AGRI' WHERE CODIGO_EMPRESA = 1",
                        true, true},
        CasoPropriedade{"PlantWithoutOwnerRelationship",
                        "UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = 'FRIG' WHERE CODIGO_EMPRESA = 1", false, true},
        CasoPropriedade{"PlantWithOwnerRelationship",
                        "UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = 'FRIG' WHERE CODIGO_EMPRESA = 1;"
                        "INSERT INTO ORVEX_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES (7202, 2205)",
                        true, true},
        CasoPropriedade{"OtherLineOfBusinessHidesIt",
                        "UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = 'TRAN' WHERE CODIGO_EMPRESA = 1", false, false}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(DetalheNotaAvulsa, AnEmptyClientClosesTheRuralPropertyAndStaysOnTheField) {
    Sql("UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = 'AGRI' WHERE CODIGO_EMPRESA = 1");
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        SaiDoCampo(e, *e.DBEdit1, core::Variant(7202.0), &TF_Nota_Avulsa_Detalhe::DBEdit1Exit);
        ASSERT_TRUE(e.DBEdit13->Enabled());
        bool terminou = false;
        Nota().FieldByName("CODIGO_CLIENTE").Clear();
        ui::Dispatch::Run(&e, [&] {
            e.DBEdit1Exit(e.DBEdit1);
            terminou = true;
        });
        EXPECT_FALSE(terminou);
        EXPECT_FALSE(e.DBEdit13->Enabled());
        EXPECT_FALSE(e.SpeedButton1->Enabled());
        Sai(e);
    });
}

// ---- category

TEST_F(DetalheNotaAvulsa, OnlyAChangedCategoryIsValidatedByItsKind) {
    Sql("UPDATE ORVEX_VEN.CATEGORIA_PEDIDO SET GERA_DOC_SEM_VALIDADE_FISCAL = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 7204");
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        auto leaveWith = [&](double categoria) {
            ui::Dispatch::Run(&e, [&] { e.DBEdit17Enter(e.DBEdit17); });
            SaiDoCampo(e, *e.DBEdit17, core::Variant(categoria), &TF_Nota_Avulsa_Detalhe::DBEdit17Exit);
        };
        leaveWith(7201);
        EXPECT_EQ(lista.validacoes_com + lista.validacoes_sem, 0);
        leaveWith(7202);
        EXPECT_EQ(lista.validacoes_com, 1);
        EXPECT_EQ(Nota().FieldByName("DESCRICAO_CATEGORIA").AsString(), "Venda de miúdos");
        leaveWith(7204);
        EXPECT_EQ(lista.validacoes_sem, 1);
        Sai(e);
    });
}

TEST_F(DetalheNotaAvulsa, ACategoryNotAllowedOnManualInvoicesLeavesNoDescription) {
    Sql("UPDATE ORVEX_VEN.CATEGORIA_PEDIDO SET PERMITE_NOTA_AVULSA = 0 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 7202");
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        SaiDoCampo(e, *e.DBEdit17, core::Variant(7202.0), &TF_Nota_Avulsa_Detalhe::DBEdit17Exit);
        EXPECT_TRUE(Nota().FieldByName("DESCRICAO_CATEGORIA").IsNull());
        Sai(e);
    });
}

// A category whose NF-e is transmitted outside the system keeps numbering editable.
TEST_F(DetalheNotaAvulsa, NumberingStaysOpenForACategoryTransmittedOutside) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET CONTROLA_NUMERACAO_NOTA = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_VEN.CATEGORIA_PEDIDO SET NFE_TRANSMITIDA_FORA_SISTEMA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 7202");
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        EXPECT_FALSE(e.DBEdit2->Enabled());
        SaiDoCampo(e, *e.DBEdit17, core::Variant(7202.0), &TF_Nota_Avulsa_Detalhe::DBEdit17Exit);
        EXPECT_TRUE(e.DBEdit2->Enabled());
        EXPECT_TRUE(e.DBEdit4->Enabled());
        EXPECT_TRUE(e.DBEdit_ChaveAcessoNFe->Enabled());
        SaiDoCampo(e, *e.DBEdit17, core::Variant(7201.0), &TF_Nota_Avulsa_Detalhe::DBEdit17Exit);
        EXPECT_FALSE(e.DBEdit2->Enabled());
        Sai(e);
    });
}

// ---- tabs and saving

TEST_F(DetalheNotaAvulsa, TabsStayOnTheBodyUntilAClientIsGiven) {
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET CODIGO_CLIENTE = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 7201");
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        pessoa.ExpectMessage("Cliente não informado, não é permitido mudar de aba antes de informar o cliente!");
        ui::Dispatch::Act(*e.PageControl1, [&] {
            e.PageControl1->SetActivePage(e.tsTransportador);
            e.PageControl1Change(e.PageControl1);
        });
        EXPECT_EQ(e.PageControl1->ActivePage(), e.tsCorpo);
        Sai(e);
    });
}

TEST_F(DetalheNotaAvulsa, ChangingTabsSavesTheHeaderAndTheDivergencesTabShowsTheRows) {
    Abre(7202, [&](TF_Nota_Avulsa_Detalhe& e) {
        Nota().FieldByName("OBSERVACOES_CORPO").SetAsString("Entregar pela manhã");
        ui::Dispatch::Act(*e.PageControl1, [&] {
            e.PageControl1->SetActivePage(e.tsDivergencias);
            e.PageControl1Change(e.PageControl1);
        });
        EXPECT_EQ(Nota().State(), db::DataSetState::Edit);
        EXPECT_EQ(e.Q_Divergencias->RecordCount(), 1);
        EXPECT_EQ(e.Q_Divergencias->FieldByName("DESCRICAO").AsString(), "Nota fiscal sem itens.");
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_Sair));
    });
    EXPECT_EQ(Valor("SELECT OBSERVACOES_CORPO FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7202").AsString(),
              "Entregar pela manhã");
}

// Saving from the weighing field runs its check first: the cancelled weighing is not saved.
TEST_F(DetalheNotaAvulsa, SavingFromAFieldRunsItsExitFirst) {
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        ui::Dispatch::Act(*e.PageControl1, [&] { e.PageControl1->SetActivePage(e.tsTransportador); });
        ASSERT_TRUE(ui::Dispatch::Focus(*e.edtPesagem));
        Nota().FieldByName("ID_PESAGEM").SetAsFloat(7202);
        pessoa.ExpectMessage("ATENÇÃO! Pesagem Balanção informada foi Cancelada.");
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_Grava));
    });
    EXPECT_TRUE(Valor("SELECT ID_PESAGEM FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7201").IsNull());
    EXPECT_FALSE(pessoa.Pending());
}

// Invoice 7202 typed 840.00 of products without items; a discount row of 50.00 lowers it.
TEST_F(DetalheNotaAvulsa, TotalsTakeTheInvoiceDiscountRows) {
    Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, ITEM, VALOR) VALUES (7202, 1, 50)");
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET DESPESAS_ACESSORIAS = 12 WHERE SEQUENCIAL_NOTA_SAIDA = 7202");
    Abre(7202, [&](TF_Nota_Avulsa_Detalhe& e) {
        ui::Dispatch::Run(&e, [&] { e.Calcula_Valores(); });
        EXPECT_EQ(Nota().FieldByName("TOTAL_PRODUTOS").AsFloat(), 840);
        EXPECT_EQ(Nota().FieldByName("DESCONTO_VALOR").AsFloat(), 50);
        EXPECT_EQ(Nota().FieldByName("VALOR_TOTAL").AsFloat(), 802);
        // no items: the typed weights give way to their sum, 0
        EXPECT_EQ(Nota().FieldByName("PESO_BRUTO").AsFloat(), 0);
        Sai(e);
    });
}

// ---- lookups: each button offers its rows and writes the chosen code, then runs the field's exit

struct CasoPesquisa {
    const char* nome;
    int nota;
    const char* preparo;
    ui::SpeedButton* TF_Nota_Avulsa_Detalhe::*botao;
    const char* colunaPesquisa;
    core::Variant escolha;
    const char* campo;
    const char* descricao;  // the column filled beside it, empty when none
    const char* textoDescricao;
};
class PesquisaCampo : public DetalheNotaAvulsa, public ::testing::WithParamInterface<CasoPesquisa> {};

TEST_P(PesquisaCampo, TheChosenRowFillsTheFieldAndItsDescription) {
    const CasoPesquisa& c = GetParam();
    for (const auto& sql : core::text::Split(c.preparo, ';'))
        if (!core::text::Trim(sql).empty()) Sql(sql);
    Abre(c.nota, [&](TF_Nota_Avulsa_Detalhe& e) {
        pessoa.OnModal("TF_PesquisaGlobal2", [&](ui::Form& f) {
            auto& p = static_cast<TF_PesquisaGlobal2&>(f);
            ASSERT_TRUE(p.Query->Locate(c.colunaPesquisa, c.escolha)) << c.nome;
            ASSERT_TRUE(ui::Dispatch::Click(*p.B_OK));
        });
        // the tab the button stands on comes to the front, as a click on its tab
        for (ui::Control* p = (e.*c.botao)->Parent(); p; p = p->Parent())
            if (auto* aba = dynamic_cast<ui::TabSheet*>(p))
                ui::Dispatch::Act(*e.PageControl1, [&] { e.PageControl1->SetActivePage(aba); });
        ASSERT_TRUE(ui::Dispatch::Click(*(e.*c.botao)));
        EXPECT_EQ(Nota().FieldByName(c.campo).AsString(), c.escolha.AsString());
        if (*c.descricao) {
            EXPECT_EQ(Nota().FieldByName(c.descricao).AsString(), c.textoDescricao);
        }
        Sai(e);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PesquisaCampo,
    ::testing::Values(
        CasoPesquisa{"Category", 7201, "", &TF_Nota_Avulsa_Detalhe::b_categoria, "Número", core::Variant(int64_t{7202}),
                     "SEQUENCIAL_CATEGORIA_PEDIDO", "DESCRICAO_CATEGORIA", "Venda de miúdos"},
        CasoPesquisa{"Client", 7201, "", &TF_Nota_Avulsa_Detalhe::b_cliente, "Código", core::Variant(int64_t{7203}),
                     "CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "Distribuidora Paulista de Carnes Ltda"},
        CasoPesquisa{"RuralProperty", 7201,
                     "UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = 'AGRI' WHERE CODIGO_EMPRESA = 1;"
                     "INSERT INTO ORVEX_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, ID_ENTIDADE)"
                     " VALUES (97001, 'Fazenda Santa Rita', 7201)",
                     &TF_Nota_Avulsa_Detalhe::SpeedButton1, "Código", core::Variant(int64_t{97001}),
                     "ID_PROPRIEDADE_RURAL", "DESCRICAO", "Fazenda Santa Rita"},
        CasoPesquisa{"Order", 7201,
                     "UPDATE ORVEX_VEN.PARAMETROS SET EXIBIR_PEDIDO_NOTA_AVULSA = 1 WHERE CODIGO_EMPRESA = 1;"
                     "INSERT INTO ORVEX_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, SITUACAO,"
                     " SEQUENCIAL_ROMANEIO) VALUES (97001, 5501, 1, 'A', 97002)",
                     &TF_Nota_Avulsa_Detalhe::b_pedido, "Número", core::Variant(int64_t{5501}), "NUMERO_PEDIDO",
                     "SEQUENCIAL_ROMANEIO", "97002"},
        CasoPesquisa{"Currency", 7201, "", &TF_Nota_Avulsa_Detalhe::b_moeda, "Código", core::Variant(int64_t{1}),
                     "CODIGO_INDICE", "DESCRICAO_INDICE", "Real"},
        CasoPesquisa{"PaymentCondition", 7201, "", &TF_Nota_Avulsa_Detalhe::b_condicao, "Código",
                     core::Variant(int64_t{30}), "CODIGO_CONDICAO_PAGAMENTO", "DESCRICAO_CONDICAO_PAGAMENTO", "30 dias"},
        CasoPesquisa{"Carrier", 7201,
                     "INSERT INTO ORVEX_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE)"
                     " VALUES (97001, 'Transportes Serra Azul', 7201)",
                     &TF_Nota_Avulsa_Detalhe::b_transportadora, "Código", core::Variant(int64_t{97001}),
                     "SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL_TRANSPORTADORA", "Transportes Serra Azul"},
        CasoPesquisa{"Port", 7206, "", &TF_Nota_Avulsa_Detalhe::btnportoEmbarque, "Código", core::Variant(int64_t{7201}),
                     "SEQUENCIAL_PORTO", "DESC_PORTO", "Porto de Paranaguá"},
        CasoPesquisa{"Activity", 7205, "UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 7205",
                     &TF_Nota_Avulsa_Detalhe::B_pesqCodigoAtividade, "Código", core::Variant(std::string("0401")),
                     "CODIGO_ATIVIDADE_SERVICO", "DESCRICAO_COD_ATIVIDADE", "Abate de bovinos para terceiros"},
        CasoPesquisa{"Weighing", 7201, "", &TF_Nota_Avulsa_Detalhe::btnPesagem, "Pesagem", core::Variant(int64_t{7201}),
                     "ID_PESAGEM", "PLACA_VEICULO", "HRT4B21"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(DetalheNotaAvulsa, TheWeighingLookupLeavesCancelledWeighingsOut) {
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        pessoa.OnModal("TF_PesquisaGlobal2", [&](ui::Form& f) {
            auto& p = static_cast<TF_PesquisaGlobal2&>(f);
            EXPECT_FALSE(p.Query->Locate("Pesagem", core::Variant(int64_t{7202})));
            ASSERT_TRUE(ui::Dispatch::Click(*p.B_Cancela));
        });
        ui::Dispatch::Act(*e.PageControl1, [&] { e.PageControl1->SetActivePage(e.tsTransportador); });
        ASSERT_TRUE(ui::Dispatch::Click(*e.btnPesagem));
        EXPECT_TRUE(Nota().FieldByName("ID_PESAGEM").IsNull());
        Sai(e);
    });
}

TEST_F(DetalheNotaAvulsa, F3InAFieldOpensItsLookup) {
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        bool abriu = false;
        pessoa.OnModal("TF_PesquisaGlobal2", [&](ui::Form& f) {
            abriu = true;
            ASSERT_TRUE(ui::Dispatch::Click(*static_cast<TF_PesquisaGlobal2&>(f).B_Cancela));
        });
        ASSERT_TRUE(ui::Dispatch::Focus(*e.DBEdit16));
        ASSERT_TRUE(ui::Dispatch::Key(e, ui::VK_F3));
        EXPECT_TRUE(abriu);
        Sai(e);
    });
}

// Two items typed on invoice 7202: 2 units at 100.00 with 10 % IPI, and 10.5 kg at 20.00
// with 5.00 of ICMS substitution.
TEST_F(DetalheNotaAvulsa, TotalsAreTheItemsOfTheItemsTab) {
    Sql("INSERT INTO ORVEX_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO, QUANTIDADE,"
        " VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, IPI) VALUES (97001, 7202, 'Fígado bovino', 2, 100, 200, 'UN', 10)");
    Sql("INSERT INTO ORVEX_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO, PESO,"
        " VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, VALOR_ICMS_ST) VALUES (97002, 7202, 'Rabada', 10.5, 20, 210,"
        " 'KG', 5)");
    Abre(7202, [&](TF_Nota_Avulsa_Detalhe& e) {
        ui::Dispatch::Run(&e, [&] { e.Calcula_Valores(); });
        EXPECT_EQ(Nota().FieldByName("TOTAL_PRODUTOS").AsFloat(), 410);
        EXPECT_EQ(Nota().FieldByName("VALOR_IPI").AsFloat(), 20);
        EXPECT_EQ(Nota().FieldByName("VALOR_ICMS_ST").AsFloat(), 5);
        EXPECT_EQ(Nota().FieldByName("VALOR_TOTAL").AsFloat(), 435);
        EXPECT_EQ(Nota().FieldByName("PESO_LIQUIDO").AsFloat(), 10.5);
        EXPECT_EQ(Nota().FieldByName("QUANTIDADE_VOLUMES").AsFloat(), 2);
        Sai(e);
    });
}

}  // namespace detalhe_nota_avulsa_test
