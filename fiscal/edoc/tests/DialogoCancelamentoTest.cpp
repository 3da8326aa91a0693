// The cancellation window over note 7500 of list 7001, whose order was loaded by reader and
// whose company demands a closed physical reception for a withdrawn sale: the justification,
// what shows outside the romaneio tab, the reception and destination refusals, and the box
// transfer (a recording stand-in) undone on a motive change and on leaving.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fiscal/edoc/DadosCancelamento.h"
#include "fiscal/edoc/DocumentosTransporte.h"
#include "fiscal/edoc/eDocCancelamento.h"
#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "framework/PesquisaGlobal.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"

namespace dialogo_cancelamento_test {

struct TransferenciaGravada : edoc::TransferenciaExpedicao {
    bool SetarPedidoOrigemDestino(ui::Component*, double origem, double destino) override {
        chamadas.push_back("transfere " + std::to_string(static_cast<int>(origem)) + ">" +
                           std::to_string(static_cast<int>(destino)));
        return finaliza;
    }
    bool DesfazerTransferenciaPedidoOrigemDestino(ui::Component*, double origem, double destino) override {
        chamadas.push_back("desfaz " + std::to_string(static_cast<int>(origem)) + ">" +
                           std::to_string(static_cast<int>(destino)));
        return desfaz;
    }
    std::vector<std::string> chamadas;
    bool finaliza = true;
    bool desfaz = true;
};

class DialogoCancelamento : public AmbienteEnvio {
protected:
    void SetUp() override {
        AmbienteEnvio::SetUp();
        NotaAutorizadaNaLista();
        edoc::dadosCancelamentoRegistrados() = edoc::DadosCancelamento{};
        edoc::RegistraTransferencia(&transferencia);
        // an approved order on the same list, nothing shipped yet: a destination for the goods
        Sql("INSERT INTO ORVEX_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_EMISSAO,"
            " SITUACAO, SEQUENCIAL_ROMANEIO) VALUES (7510, 7510, 1, 7103, TRUNC(SYSDATE), 'A', 7001)");
    }
    void TearDown() override {
        edoc::RegistraTransferencia(nullptr);
        edoc::dadosCancelamentoRegistrados() = edoc::DadosCancelamento{};
        AmbienteEnvio::TearDown();
    }

    // The window over note 7500 as the manager opens it; the actions must close it.
    void Dialogo(bool abaRomaneio, const std::function<void(TF_eDocCancelamento&)>& acoes) {
        AbreRomaneio([&](TF_eDoc& j) {
            ui::Dispatch::Click(*j.b_DesmarcarTodos);
            ui::cxGridDBColumn& sel = *j.DBTVRomaneio->GetColumnByFieldName("SEL");
            ui::cxGridDBColumn& id = *j.DBTVRomaneio->GetColumnByFieldName("ID_NOTA_FISCAL");
            for (int linha = 1; linha <= j.Q_Romaneio->RecordCount(); ++linha)
                if (j.DBTVRomaneio->Value(linha, id).AsInteger() == 7500) j.DBTVRomaneio->ToggleCheck(linha, sel);
            j.selecionarNFe();
            ui::Owned<TF_eDocCancelamento> dialogo(ui::Create<TF_eDocCancelamento>(&j));
            dialogo->Prepara(j.Q_NFeSelecionada, abaRomaneio, 1);
            pessoa.OnModal("TF_eDocCancelamento", [&](ui::Form& f) { acoes(dynamic_cast<TF_eDocCancelamento&>(f)); });
            dialogo->ShowModal();
        });
    }
    static void Ok(TF_eDocCancelamento& d) { ui::Dispatch::Click(*d.SpeedButton3); }
    static void Sai(TF_eDocCancelamento& d) { ui::Dispatch::Click(*d.B_Sair); }
    // "Novo Faturamento" towards the order typed, and its box transfer.
    void Transfere(TF_eDocCancelamento& d, const std::string& pedido) {
        ui::Dispatch::Click(*d.rdbNovoFaturamento);
        ui::Dispatch::Type(*d.edtPedidoDestino, pedido);
        ui::Dispatch::Focus(*d.MemoJustificativaCancelamento);
        pessoa.ExpectMessage("Transferência Concluída");
        ui::Dispatch::Click(*d.btnTranferenciaExpedicao);
    }

    TransferenciaGravada transferencia;
};

struct CasoJustificativa {
    const char* nome;
    const char* texto;
    bool aceita;
};

class JustificativaDialogoCancelamento : public DialogoCancelamento,
                                         public ::testing::WithParamInterface<CasoJustificativa> {};

TEST_P(JustificativaDialogoCancelamento, FifteenCharactersPass) {
    const CasoJustificativa& c = GetParam();
    Dialogo(true, [&](TF_eDocCancelamento& d) {
        ui::Dispatch::Type(*d.MemoJustificativaCancelamento, c.texto);
        ui::Dispatch::Type(*d.edtRecepcaoFisica, "7500");
        ui::Dispatch::Focus(*d.MemoJustificativaCancelamento);  // the reception's check runs on leaving it
        if (!c.aceita) pessoa.ExpectMessage("A justificativa deve conter mais de 15 caracteres!");
        Ok(d);
        EXPECT_EQ(d.ModalEnded(), c.aceita);
        if (!c.aceita) Sai(d);
    });
    const edoc::DadosCancelamento& dados = edoc::dadosCancelamentoRegistrados();
    EXPECT_EQ(dados.cancelamentoNota, c.aceita);
    if (c.aceita) {
        EXPECT_EQ(dados.justificativa, c.texto);
        EXPECT_EQ(dados.motivo, "D");
        EXPECT_EQ(dados.idRecepcaoProduto, 7500);
        EXPECT_EQ(dados.sequencialPedidoDestino, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, JustificativaDialogoCancelamento,
                         ::testing::Values(CasoJustificativa{"Catorze", "Venda desfeita", false},
                                           CasoJustificativa{"Quinze", "Venda desfeita.", true}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(DialogoCancelamento, OutsideTheRomaneioTabOnlyTheJustificationIsAsked) {
    Dialogo(false, [&](TF_eDocCancelamento& d) {
        EXPECT_FALSE(d.pnlMotivoCancelamento->Visible());
        EXPECT_FALSE(d.pnlRecepcaoFisica->Visible());
        EXPECT_FALSE(d.pnlPedidoDestino->Visible());
        EXPECT_FALSE(d.pnlDocumentosItensLeitor->Visible());
        ui::Dispatch::Type(*d.MemoJustificativaCancelamento, "Venda desfeita.");
        Ok(d);
    });
    EXPECT_TRUE(edoc::dadosCancelamentoRegistrados().cancelamentoNota);
    EXPECT_EQ(edoc::dadosCancelamentoRegistrados().idRecepcaoProduto, 0);
}

TEST_F(DialogoCancelamento, OnTheRomaneioTabTheReceptionIsAskedForTheReaderLoadedNote) {
    Dialogo(true, [&](TF_eDocCancelamento& d) {
        EXPECT_TRUE(d.pnlMotivoCancelamento->Visible());
        EXPECT_TRUE(d.rdbDesistenciaVenda->Checked());
        EXPECT_TRUE(d.pnlRecepcaoFisica->Visible());
        EXPECT_TRUE(d.edtRecepcaoFisica->Enabled());
        EXPECT_FALSE(d.edtPedidoDestino->Enabled());
        EXPECT_FALSE(d.pnlDocumentosItensLeitor->Visible());
        ui::Dispatch::Type(*d.MemoJustificativaCancelamento, "Venda desfeita.");
        pessoa.ExpectMessage(
            "ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada e a "
            "mesma se encontra sem preenchimento! Por favor, verifique!");
        Ok(d);
        EXPECT_FALSE(d.ModalEnded());
        // the invoice's second reception is still open
        pessoa.ExpectMessage(
            "Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!");
        ui::Dispatch::Type(*d.edtRecepcaoFisica, "7501");
        ui::Dispatch::Focus(*d.MemoJustificativaCancelamento);
        Sai(d);
    });
    EXPECT_FALSE(edoc::dadosCancelamentoRegistrados().cancelamentoNota);
}

TEST_F(DialogoCancelamento, TheReceptionPickedInTheLookupFillsTheFieldAndGoesToTheManager) {
    Dialogo(true, [&](TF_eDocCancelamento& d) {
        ui::Dispatch::Type(*d.MemoJustificativaCancelamento, "Venda desfeita.");
        bool ofereceu = false;
        pessoa.OnModal("TF_PesquisaGlobal2", [&](ui::Form& f) {
            ofereceu = true;
            db::Query& q = *static_cast<TF_PesquisaGlobal2&>(f).Query;
            ASSERT_TRUE(q.Locate(q.Fields(0).FieldName(), core::Variant(std::string("7500"))));
            ASSERT_TRUE(ui::Dispatch::Click(*static_cast<TF_PesquisaGlobal2&>(f).B_OK));
        });
        ui::Dispatch::Click(*d.spBtnPesquisaRecepFisica);
        EXPECT_TRUE(ofereceu);
        EXPECT_EQ(d.edtRecepcaoFisica->Text(), "7500");
        Ok(d);
    });
    EXPECT_TRUE(edoc::dadosCancelamentoRegistrados().cancelamentoNota);
    EXPECT_EQ(edoc::dadosCancelamentoRegistrados().idRecepcaoProduto, 7500);
}

struct CasoDestino {
    const char* nome;
    const char* sql;
    const char* pedido;
    const char* mensagem;
    const char* fica;  // what the destination field shows afterwards
};

class DestinoDialogoCancelamento : public DialogoCancelamento, public ::testing::WithParamInterface<CasoDestino> {};

TEST_P(DestinoDialogoCancelamento, TheDestinationIsRefused) {
    const CasoDestino& c = GetParam();
    if (*c.sql) Sql(c.sql);
    Dialogo(true, [&](TF_eDocCancelamento& d) {
        ui::Dispatch::Click(*d.rdbNovoFaturamento);
        EXPECT_TRUE(d.edtPedidoDestino->Enabled());
        pessoa.ExpectMessage(c.mensagem);
        ui::Dispatch::Type(*d.edtPedidoDestino, c.pedido);
        ui::Dispatch::Focus(*d.MemoJustificativaCancelamento);
        EXPECT_EQ(d.edtPedidoDestino->Text(), c.fica);
        Sai(d);
    });
    EXPECT_TRUE(transferencia.chamadas.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DestinoDialogoCancelamento,
    ::testing::Values(
        CasoDestino{"SemRomaneio", "", "7599",
                    "Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não está "
                    "na situação de Aprovado! Por favor, verifique!",
                    "7599"},
        CasoDestino{"ProprioPedido", "UPDATE ORVEX_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = 7500", "7500",
                    "O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! ", ""},
        // a product replaced by a similar one, then one romaneio-made of others: the boxes move by hand
        CasoDestino{"SimilarSubstituido",
                    "BEGIN INSERT INTO ORVEX_VEN.GRUPO_PRODUTO (SEQUENCIAL_PRODUTO, PRODUTO_SUBSTITUIDO) VALUES (7651, 7650);"
                    " INSERT INTO ORVEX_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO)"
                    " VALUES (7518, 7510, 7650); END;",
                    "7510",
                    "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a "
                    "transferência de produtos Expedidos manualmente! ",
                    "7510"},
        CasoDestino{"ComposicaoRomaneio",
                    "BEGIN UPDATE ORVEX_VEN.PRODUTO SET COMPOSICAO_ROMANEIO = 1 WHERE SEQUENCIAL_PRODUTO = 7652;"
                    " INSERT INTO ORVEX_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO)"
                    " VALUES (7518, 7510, 7652); END;",
                    "7510",
                    "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a "
                    "transferência de produtos Expedidos manualmente!",
                    "7510"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(DialogoCancelamento, ATransferIsUndoneWhenTheMotiveTurnsToWithdrawal) {
    Dialogo(true, [&](TF_eDocCancelamento& d) {
        Transfere(d, "7510");
        EXPECT_TRUE(d.ckbRealizaTransferencia->Checked());
        ui::Dispatch::Click(*d.rdbDesistenciaVenda);
        EXPECT_TRUE(d.rdbDesistenciaVenda->Checked());
        EXPECT_EQ(d.edtPedidoDestino->Text(), "");
        Sai(d);
    });
    EXPECT_EQ(transferencia.chamadas, (std::vector<std::string>{"transfere 7500>7510", "desfaz 7500>7510"}));
}

TEST_F(DialogoCancelamento, AFailedUndoKeepsNewBillingAndTheWindowOpen) {
    Dialogo(true, [&](TF_eDocCancelamento& d) {
        Transfere(d, "7510");
        transferencia.desfaz = false;
        ui::Dispatch::Click(*d.rdbDesistenciaVenda);
        EXPECT_TRUE(d.rdbNovoFaturamento->Checked()) << "the choice returns to Novo Faturamento";
        ui::Dispatch::CloseWindow(d);
        EXPECT_FALSE(d.ModalEnded()) << "the close is refused while the transfer stands";
        transferencia.desfaz = true;
        ui::Dispatch::CloseWindow(d);
        EXPECT_TRUE(d.ModalEnded());
    });
    EXPECT_EQ(transferencia.chamadas, (std::vector<std::string>{"transfere 7500>7510", "desfaz 7500>7510",
                                                                "desfaz 7500>7510", "desfaz 7500>7510"}));
    EXPECT_FALSE(edoc::dadosCancelamentoRegistrados().cancelamentoNota);
}

// Confirming keeps the transfer for the cancellation that follows.
TEST_F(DialogoCancelamento, ConfirmingANewBillingHandsTheDestinationOver) {
    Dialogo(true, [&](TF_eDocCancelamento& d) {
        ui::Dispatch::Type(*d.MemoJustificativaCancelamento, "Refaturar pedido");
        Transfere(d, "7510");
        Ok(d);
        EXPECT_TRUE(d.ModalEnded());
    });
    EXPECT_EQ(transferencia.chamadas, (std::vector<std::string>{"transfere 7500>7510"}));
    EXPECT_EQ(edoc::dadosCancelamentoRegistrados().motivo, "N");
    EXPECT_EQ(edoc::dadosCancelamentoRegistrados().sequencialPedidoDestino, 7510);
    EXPECT_TRUE(edoc::dadosCancelamentoRegistrados().cancelamentoNota);
}

}  // namespace dialogo_cancelamento_test

namespace dialogo_cancelamento_test {

// Two reader-loaded notes on the list: each names its own closed reception in the grid.
class VariosDialogoCancelamento : public DialogoCancelamento {
protected:
    void SetUp() override {
        DialogoCancelamento::SetUp();
        Sql("INSERT INTO ORVEX_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_EMISSAO,"
            " SITUACAO, SEQUENCIAL_ROMANEIO) VALUES (7511, 7511, 1, 7103, TRUNC(SYSDATE), 'F', 7001)");
        Sql("INSERT INTO ORVEX_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, CODIGO_PRODUTO, MODO_EMBARQUE)"
            " VALUES (7511, 7511, 2101, 'L')");
        Sql("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, TIPO_DOCUMENTO, SERIE,"
            " NUMERO_DOCUMENTO, CHAVE_ACESSO, SEQUENCIAL_NOTA_SAIDA, DATA_CRIACAO) VALUES (7511, 1, 'A', 1, 1, '1', 7511,"
            " '50261247231085000182550010000075111000075110', 7511, TRUNC(SYSDATE))");
        Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SITUACAO, SEQUENCIAL_ROMANEIO,"
            " SEQUENCIAL_PEDIDO, ID_NOTA_FISCAL) VALUES (7511, 1, 7511, 'F', 7001, 7511, 7511)");
    }
    // Both notes ticked alone on the romaneio tab and made the selection.
    static void MarcaAsDuasNotas(TF_eDoc& j) {
        ui::Dispatch::Click(*j.b_DesmarcarTodos);
        ui::cxGridDBColumn& sel = *j.DBTVRomaneio->GetColumnByFieldName("SEL");
        ui::cxGridDBColumn& id = *j.DBTVRomaneio->GetColumnByFieldName("ID_NOTA_FISCAL");
        for (int linha = 1; linha <= j.Q_Romaneio->RecordCount(); ++linha) {
            const int nota = j.DBTVRomaneio->Value(linha, id).AsInteger();
            if (nota == 7500 || nota == 7511) j.DBTVRomaneio->ToggleCheck(linha, sel);
        }
        j.selecionarNFe();
    }
    // The window over both notes as the manager opens it; the actions must close it.
    void DialogoVarios(const std::function<void(TF_eDocCancelamento&)>& acoes) {
        AbreRomaneio([&](TF_eDoc& j) {
            MarcaAsDuasNotas(j);
            ui::Owned<TF_eDocCancelamento> dialogo(ui::Create<TF_eDocCancelamento>(&j));
            dialogo->Prepara(j.Q_NFeSelecionada, true, 1);
            pessoa.OnModal("TF_eDocCancelamento", [&](ui::Form& f) { acoes(dynamic_cast<TF_eDocCancelamento&>(f)); });
            dialogo->ShowModal();
        });
    }
    // The grid's row of the note and the column of the field.
    static int Linha(ui::DBGrid& g, const char* numero) {
        for (int r = 1; r <= g.DataSet()->RecordCount(); ++r)
            if (g.CellText(r, 0) == numero) return r;
        ADD_FAILURE() << "no row for note " << numero;
        return 1;
    }
    static int Coluna(ui::DBGrid& g, const char* campo) { return g.ColumnByFieldName(campo)->Index(); }
    static std::string Celula(ui::DBGrid& g, const char* numero, const char* campo) {
        return g.CellText(Linha(g, numero), Coluna(g, campo));
    }
    // The order picked in the destination lookup.
    void EscolheNaPesquisa(const char* pedido) {
        pessoa.OnModal("TF_PesquisaGlobal2", [pedido](ui::Form& f) {
            auto& p = static_cast<TF_PesquisaGlobal2&>(f);
            db::Query& q = *p.Query;
            ASSERT_TRUE(q.Locate(q.Fields(0).FieldName(), core::Variant(std::string(pedido))));
            ASSERT_TRUE(ui::Dispatch::Click(*p.B_OK));
        });
    }
    static void Botao(ui::DBGrid& g, const char* numero, const char* campo) {
        ui::Dispatch::Act(g, [&] { EXPECT_TRUE(g.ClickEditButton(Linha(g, numero), Coluna(g, campo))); });
    }
};

// With an automatic reception the withdrawal's column is shown but not typed; each motive shows
// its own columns.
TEST_F(VariosDialogoCancelamento, TheGridShowsTheColumnsOfTheMotive) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET REALIZA_RECEPCAO_AUTO = 1 WHERE CODIGO_EMPRESA = 1");
    std::vector<std::string> faltas;
    DialogoVarios([&](TF_eDocCancelamento& d) {
        ui::DBGrid& g = *d.cxGrid2;
        auto mostra = [&](const char* campo) { return g.ColumnByFieldName(campo)->Visible(); };
        EXPECT_TRUE(d.pnlDocumentosItensLeitor->Visible());
        EXPECT_TRUE(mostra("ID_RECEPCAO_PRODUTO"));
        EXPECT_FALSE(g.ColumnByFieldName("ID_RECEPCAO_PRODUTO")->ButtonEnabled());
        EXPECT_TRUE(g.ColumnByFieldName("ID_RECEPCAO_PRODUTO")->ReadOnly());
        EXPECT_FALSE(mostra("SEQUENCIAL_PEDIDO_DESTINO"));
        EXPECT_FALSE(mostra("BOTAO_TRANFERENCIA_PEDIDO"));
        ui::Dispatch::Click(*d.rdbNovoFaturamento);
        EXPECT_FALSE(mostra("ID_RECEPCAO_PRODUTO"));
        EXPECT_TRUE(mostra("SEQUENCIAL_PEDIDO_DESTINO"));
        EXPECT_TRUE(mostra("FINALIZADA_TRANFERENCIA_PEDIDO"));
        EXPECT_TRUE(mostra("BOTAO_TRANFERENCIA_PEDIDO"));
        EXPECT_FALSE(d.btnTranferenciaExpedicao->Visible()) << "the grid has its own transfer button";
        ui::LayOut(d);
        faltas = ui::LintLayout(d);
        Sai(d);
    });
    EXPECT_TRUE(faltas.empty()) << faltas.front();
}

// A destination picked or typed per row, its transfer, and a former transfer undone before the
// row takes another destination, on the motive change and on closing; a failed undo keeps it.
TEST_F(VariosDialogoCancelamento, EachRowTakesItsDestinationAndItsTransferIsUndoneBeforeAChange) {
    Sql("INSERT INTO ORVEX_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_EMISSAO,"
        " SITUACAO, SEQUENCIAL_ROMANEIO) VALUES (7512, 7512, 1, 7103, TRUNC(SYSDATE), 'A', 7001)");
    DialogoVarios([&](TF_eDocCancelamento& d) {
        ui::DBGrid& g = *d.cxGrid2;
        ui::Dispatch::Click(*d.rdbNovoFaturamento);
        EscolheNaPesquisa("7512");
        Botao(g, "7500", "SEQUENCIAL_PEDIDO_DESTINO");
        EXPECT_EQ(Celula(g, "7500", "SEQUENCIAL_PEDIDO_DESTINO"), "7512");
        // typed over, Enter: taken and the same column of the next row is current
        ASSERT_TRUE(ui::Dispatch::Focus(g));
        g.ClickCell(Linha(g, "7500"), Coluna(g, "SEQUENCIAL_PEDIDO_DESTINO"));
        ui::Dispatch::Type(g, "7510");
        ui::Dispatch::Key(d, ui::VK_RETURN);
        EXPECT_EQ(Celula(g, "7500", "SEQUENCIAL_PEDIDO_DESTINO"), "7510");
        EXPECT_EQ(g.DataSet()->RecNo(), Linha(g, "7500") + 1);
        EXPECT_EQ(g.SelectedIndex(), Coluna(g, "SEQUENCIAL_PEDIDO_DESTINO"));
        EXPECT_TRUE(transferencia.chamadas.empty()) << "no transfer ran yet: nothing to undo";

        pessoa.ExpectMessage("Transferência Concluída");
        Botao(g, "7500", "BOTAO_TRANFERENCIA_PEDIDO");
        EXPECT_EQ(Celula(g, "7500", "FINALIZADA_TRANFERENCIA_PEDIDO"), "Sim");

        transferencia.desfaz = false;
        EscolheNaPesquisa("7512");
        Botao(g, "7500", "SEQUENCIAL_PEDIDO_DESTINO");
        EXPECT_EQ(Celula(g, "7500", "SEQUENCIAL_PEDIDO_DESTINO"), "7510") << "the transfer stands: so does its order";
        EXPECT_EQ(Celula(g, "7500", "FINALIZADA_TRANFERENCIA_PEDIDO"), "Sim");
        ui::Dispatch::Click(*d.rdbDesistenciaVenda);
        EXPECT_TRUE(d.rdbNovoFaturamento->Checked());
        ui::Dispatch::CloseWindow(d);
        EXPECT_FALSE(d.ModalEnded());
        transferencia.desfaz = true;
        ui::Dispatch::CloseWindow(d);
        EXPECT_TRUE(d.ModalEnded());
    });
    EXPECT_EQ(transferencia.chamadas, (std::vector<std::string>{"transfere 7500>7510", "desfaz 7500>7510",
                                                                "desfaz 7500>7510", "desfaz 7500>7510",
                                                                "desfaz 7500>7510"}));
    EXPECT_FALSE(edoc::dadosCancelamentoRegistrados().cancelamentoNota);
}

// A reception typed into a row is checked against that row's note when Enter takes it.
TEST_F(VariosDialogoCancelamento, AnOpenReceptionTypedIntoARowIsRefusedNamingItsNote) {
    DialogoVarios([&](TF_eDocCancelamento& d) {
        ui::DBGrid& g = *d.cxGrid2;
        ASSERT_TRUE(ui::Dispatch::Focus(g));
        g.ClickCell(Linha(g, "7500"), Coluna(g, "ID_RECEPCAO_PRODUTO"));
        ui::Dispatch::Type(g, "7500");
        ui::Dispatch::Key(d, ui::VK_RETURN);
        EXPECT_EQ(Celula(g, "7500", "ID_RECEPCAO_PRODUTO"), "7500");
        EXPECT_EQ(g.DataSet()->RecNo(), Linha(g, "7500") + 1) << "a closed reception: on to the next row";
        g.ClickCell(Linha(g, "7500"), Coluna(g, "ID_RECEPCAO_PRODUTO"));
        ui::Dispatch::Type(g, "7501");
        pessoa.ExpectMessage("Documento Nº 7500, não será possível cancelar a Nota porque a Recepção Física informada não "
                             "foi Encerrado! Por favor, verifique!");
        ui::Dispatch::Key(d, ui::VK_RETURN);
        EXPECT_EQ(g.DataSet()->RecNo(), Linha(g, "7500")) << "the row stays for another reception";
        // coming back to the row checks it again
        g.ClickCell(Linha(g, "7511"), Coluna(g, "ID_RECEPCAO_PRODUTO"));
        pessoa.ExpectMessageContaining("Documento Nº 7500, não será possível");
        g.ClickCell(Linha(g, "7500"), Coluna(g, "ID_RECEPCAO_PRODUTO"));
        Sai(d);
    });
}

TEST_F(VariosDialogoCancelamento, EachNoteNeedsItsReceptionBeforeTheConfirmation) {
    AbreRomaneio([&](TF_eDoc& j) {
        MarcaAsDuasNotas(j);
        ui::Owned<TF_eDocCancelamento> dialogo(ui::Create<TF_eDocCancelamento>(&j));
        dialogo->Prepara(j.Q_NFeSelecionada, true, 1);
        pessoa.OnModal("TF_eDocCancelamento", [&](ui::Form& f) {
            auto& d = dynamic_cast<TF_eDocCancelamento&>(f);
            EXPECT_TRUE(d.pnlDocumentosItensLeitor->Visible());
            EXPECT_FALSE(d.pnlRecepcaoFisica->Visible());
            ui::Dispatch::Type(*d.MemoJustificativaCancelamento, "Venda desfeita.");
            pessoa.ExpectMessage(
                "ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada "
                "para Documento Nº 7500,\r e a mesma se encontra sem preenchimento! Por favor, verifique!");
            Ok(d);
            EXPECT_FALSE(d.ModalEnded());
            db::Query& q = *j.Q_NFeSelecionada;
            for (q.First(); !q.Eof(); q.Next()) {
                q.Edit();
                q.FieldByName("ID_RECEPCAO_PRODUTO").SetAsInteger(q.FieldByName("ID_NOTA_FISCAL").AsInteger() == 7500 ? 7500 : 0);
                q.Post();
            }
            pessoa.ExpectMessageContaining("obrigatório informar uma Recepção Física encerrada para Documento Nº 7511,");
            Ok(d);
            EXPECT_FALSE(d.ModalEnded());
            Sai(d);
        });
        dialogo->ShowModal();
    });
    EXPECT_FALSE(edoc::dadosCancelamentoRegistrados().cancelamentoNota);
}

}  // namespace dialogo_cancelamento_test
