// The e-document manager's frame on the demo: the entries, the selection of a romaneio's notes,
// the status button's timer and the window as the slips' manager while it shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fakes/EDocFake.h"
#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "finance/slips/emissao/GerenciadorDocumentos.h"
#include "finance/slips/emissao/NotificacaoBoleto.h"
#include "finance/slips/emissao/tests/TitulosBoleto.h"
#include "fiscal/edoc/eDoc.h"
#include "fiscal/edoc/eDocObservacao.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/DateTime.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Timer.h"

namespace edoc_janela_test {

class JanelaEDoc : public ServidorEDocDemo {
protected:
    void TearDown() override {
        if (janela) janela->Free();
        boleto::DefineGerenciadorEDoc(nullptr);
        ServidorEDocDemo::TearDown();
    }
    TF_eDoc& Janela() {
        if (!janela) janela = ui::Create<TF_eDoc>(&ModuleApplication());
        return *janela;
    }
    // Loading list 7500 with 60 typed notes: ids 8001.. carry the numbers 9060 down to 9001, so
    // the grid's order (by number) is not the notes' own.
    void Romaneio60() {
        Sql("INSERT INTO ORVEX_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA) VALUES (7500, 1, TRUNC(SYSDATE))");
        for (int i = 1; i <= 60; ++i) {
            const std::string id = std::to_string(8000 + i), numero = std::to_string(9061 - i);
            Sql("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, TIPO_DOCUMENTO,"
                " ESPECIE, SERIE, NUMERO_DOCUMENTO, VALOR_TOTAL, SEQUENCIAL_NOTA_SAIDA) VALUES (" +
                id + ", 1, 'D', 1, 1, 'NFE', '1', " + numero + ", 10, " + id + ")");
            Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NUMERO_NOTA, SEQUENCIAL_ROMANEIO,"
                " ID_NOTA_FISCAL) VALUES (" +
                id + ", 1, " + numero + ", 7500, " + id + ")");
        }
    }
    void AbreRomaneio(double lista, const std::function<void(TF_eDoc&)>& acoes) {
        Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, " + std::to_string(static_cast<int>(lista)) + ")");
        pessoa.OnModal("F_eDoc", [acoes](ui::Form& f) {
            acoes(dynamic_cast<TF_eDoc&>(f));
            f.Close();
        });
        Janela().gerenciarRomaneio();
        pessoa.Verify();
    }
    // The SEL column as the grid shows it, row by row.
    static std::string Marcas(TF_eDoc& j) {
        ui::cxGridDBTableView& v = *j.DBTVRomaneio;
        ui::cxGridDBColumn& sel = *v.GetColumnByFieldName("SEL");
        std::string r;
        for (int linha = 1; linha <= v.DataSet()->RecordCount(); ++linha) r += v.Value(linha, sel).AsString();
        return r;
    }
    TF_eDoc* janela = nullptr;
};

TEST_F(JanelaEDoc, SelectAllOnSixtyRowsWithYesTicksTheFirstFiftyInGridOrder) {
    Romaneio60();
    std::vector<double> selecionadas;
    std::string numeros;
    AbreRomaneio(7500, [&](TF_eDoc& j) {
        EXPECT_EQ(j.DBTVRomaneio->DataSet()->RecordCount(), 60);
        ui::Dispatch::Click(*j.b_DesmarcarTodos);
        EXPECT_EQ(Marcas(j), std::string(60, '0'));
        pessoa.ExpectMessage("Deseja selecionar apenas as 50 primeiras NFe´s ?", ui::mrYes);
        ui::Dispatch::Click(*j.b_SelecionarTodos);
        EXPECT_EQ(Marcas(j), std::string(50, '1') + std::string(10, '0'));
        db::Query* notas = j.selecionarNFe();
        for (notas->First(); !notas->Eof(); notas->Next()) {
            selecionadas.push_back(notas->FieldByName("ID_NOTA_FISCAL").AsFloat());
            numeros = notas->FieldByName("NUMERO_DOCUMENTO").AsString();
        }
        pessoa.ExpectMessage("Deseja selecionar apenas as 50 primeiras NFe´s ?", ui::mrNo);
        ui::Dispatch::Click(*j.b_SelecionarTodos);
        EXPECT_EQ(Marcas(j), std::string(60, '1')) << "No selects every row";
    });
    ASSERT_EQ(selecionadas.size(), 50u);
    for (double id : selecionadas) EXPECT_GE(id, 8011) << "the notes numbered 9001 to 9050 are ids 8011 to 8060";
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 14").AsInteger(), 0)
        << "the entry clears its lists at the end";
}

TEST_F(JanelaEDoc, InvertingTwiceRestoresTheTicks) {
    Romaneio60();
    AbreRomaneio(7500, [&](TF_eDoc& j) {
        ui::Dispatch::Click(*j.b_DesmarcarTodos);
        ui::cxGridDBColumn& sel = *j.DBTVRomaneio->GetColumnByFieldName("SEL");
        j.DBTVRomaneio->ToggleCheck(2, sel);
        j.DBTVRomaneio->ToggleCheck(5, sel);
        const std::string antes = Marcas(j);
        ASSERT_EQ(antes, "0100100000" + std::string(50, '0'));
        ui::Dispatch::Click(*j.b_InverterSelecao);
        EXPECT_EQ(Marcas(j), "1011011111" + std::string(50, '1'));
        ui::Dispatch::Click(*j.b_InverterSelecao);
        EXPECT_EQ(Marcas(j), antes);
    });
}

TEST_F(JanelaEDoc, DemoListShowsItsThreeNotesTickedAndKeepsItsNumber) {
    AbreRomaneio(7001, [&](TF_eDoc& j) {
        EXPECT_EQ(j.queryAtiva(), j.Q_Romaneio);
        EXPECT_EQ(j.gridAtiva(), j.DBTVRomaneio);
        EXPECT_EQ(Marcas(j), "111");
        EXPECT_EQ(j.sequencial_romaneio, 7001);
        EXPECT_FALSE(j.TabSheetNFe->TabVisible());
        EXPECT_TRUE(j.btnExportaRomaneioExcel->Visible());
        EXPECT_EQ(j.Q_Romaneio->FieldByName("VALOR_TOTAL").DisplayFormat(), "#,0.00");
    });
}

TEST_F(JanelaEDoc, ObservationsOfThreeNotesAnsweredNoWriteNothing) {
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'antes' WHERE SEQUENCIAL_ROMANEIO = 7001");
    std::string mostrado;
    AbreRomaneio(7001, [&](TF_eDoc& j) {
        pessoa.OnModal("F_eDocObservacao", [&](ui::Form& f) {
            auto& o = dynamic_cast<TF_eDocObservacao&>(f);
            mostrado = o.DBMemo1->Text();
            o.DBMemo1->SetText("depois");
            pessoa.ExpectMessageContaining("Existe mais de uma NFe selecionada", ui::mrNo);
            ui::Dispatch::Click(*o.B_Grava);
        });
        ui::Dispatch::Click(*j.btnObservacoesRomaneio);
    });
    EXPECT_EQ(mostrado, "antes");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 7001"
                    " AND OBSERVACOES_CORPO = 'antes'").AsInteger(),
              3);
}

TEST_F(JanelaEDoc, ObservationsRefuseNoSelectionAndNotesPastTyping) {
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 7102");
    AbreRomaneio(7001, [&](TF_eDoc& j) {
        ui::Dispatch::Click(*j.b_DesmarcarTodos);
        pessoa.ExpectMessage("Selecione uma nota para prosseguir!");
        ui::Dispatch::Click(*j.btnObservacoesRomaneio);
        ui::cxGridDBColumn& sel = *j.DBTVRomaneio->GetColumnByFieldName("SEL");
        j.DBTVRomaneio->ToggleCheck(1, sel);
        j.DBTVRomaneio->ToggleCheck(2, sel);
        pessoa.ExpectMessage("Somente é permitido alterar observações de notas fiscais em digitaçao!");
        ui::Dispatch::Click(*j.btnObservacoesRomaneio);
    });
}

struct CasoUtilizaNFe {
    int utiliza;
    bool painelNFe;
    int altura;  // 0: 607 less the NF-e panel
};

TEST_F(JanelaEDoc, CompanyWithoutElectronicNotesGetsThePrintingPanelAlone) {
    for (const CasoUtilizaNFe& c : {CasoUtilizaNFe{0, false, 0}, CasoUtilizaNFe{1, true, 605}}) {
        SCOPED_TRACE(c.utiliza);
        Sql("UPDATE ORVEX_VEN.PARAMETROS SET UTILIZA_NFE = " + std::to_string(c.utiliza) + " WHERE CODIGO_EMPRESA = 1");
        bool painel = !c.painelNFe, impressao = c.painelNFe, certificado = !c.painelNFe, formulario = false;
        int altura = 0, alturaEsperada = 0;
        pessoa.OnModal("F_eDoc", [&](ui::Form& f) {
            auto& j = dynamic_cast<TF_eDoc&>(f);
            painel = j.Panel1->Visible();
            impressao = j.Pnl_Impressao->Visible();
            certificado = j.pnlVerificaCertificado->Visible();
            formulario = j.btnCancelaFormulario->Enabled();
            altura = j.Height();
            alturaEsperada = c.altura ? c.altura : 607 - j.Panel1->Height();
            f.Close();
        });
        TNFe nfe = Janela().gerenciarNFe(7103);
        pessoa.Verify();
        EXPECT_EQ(painel, c.painelNFe);
        EXPECT_EQ(impressao, !c.painelNFe);
        EXPECT_EQ(certificado, c.painelNFe);
        EXPECT_EQ(formulario, c.painelNFe);
        EXPECT_EQ(altura, alturaEsperada);
        EXPECT_EQ(nfe.id_nota, 7103);
        EXPECT_EQ(nfe.situacao, "D");
        EXPECT_EQ(nfe.descricao_situacao, "Digitação");
        janela->Free();
        janela = nullptr;
    }
}

TEST_F(JanelaEDoc, NoNoteWarnsAndShowsNoWindow) {
    pessoa.ExpectMessage("Nenhum documento eletrônico (Próprio) a ser gerenciado");
    TNFe nfe = Janela().gerenciarNFe(999999);
    pessoa.Verify();
    EXPECT_EQ(nfe.id_nota, 0);
}

TEST_F(JanelaEDoc, StatusButtonComesBackWhenItsTimerFires) {
    core::ScopedClock relogio(core::DateTime(46000.5));
    bool antes = true, depois = false, timerParado = false;
    pessoa.OnModal("F_eDoc", [&](ui::Form& f) {
        auto& j = dynamic_cast<TF_eDoc&>(f);
        // what a status refresh does: the button off, the timer started again
        j.btnAtualizaStatus->SetEnabled(false);
        j.TimerAtualizaStatus->SetEnabled(false);
        j.TimerAtualizaStatus->SetEnabled(true);
        core::Clock::Advance(179.0 / 86400);
        ui::Timer::FireDue();
        antes = j.btnAtualizaStatus->Enabled();
        core::Clock::Advance(2.0 / 86400);
        ui::Timer::FireDue();
        depois = j.btnAtualizaStatus->Enabled();
        timerParado = !j.TimerAtualizaStatus->Enabled();
        f.Close();
    });
    Janela().gerenciarNFe(7103);
    pessoa.Verify();
    EXPECT_FALSE(antes) << "still off after 179 s";
    EXPECT_TRUE(depois);
    EXPECT_TRUE(timerParado);
}

TEST_F(JanelaEDoc, ShownWindowIsTheSlipsManagerAndLogsAMissingAddress) {
    InsereTitulosBoleto([this](const std::string& q) { Sql(q); });
    boleto::NovaGeracaoBoletos();
    Sql("UPDATE ORVEX.PROCESSO_NOTIFICACAO SET REMETENTE_DEFAULT = ' ' WHERE ID_PROCESSO_NOTIFICACAO = 1");
    EXPECT_EQ(boleto::GerenciadorEDoc(), nullptr);
    bool exibindo = false;
    std::string linha;
    ui::TextAttributes atributos;
    pessoa.OnModal("F_eDoc", [&](ui::Form& f) {
        auto& j = dynamic_cast<TF_eDoc&>(f);
        ASSERT_NE(boleto::GerenciadorEDoc(), nullptr);
        exibindo = boleto::GerenciadorEDoc()->Exibindo() && boleto::GerenciadorEDoc()->AbaNFeVisivel();
        EXPECT_FALSE(boleto::GerarNotificacaoEnvioBoleto(3401, true));
        const core::StringList linhas = j.RichProgresso->Lines();
        ASSERT_GE(linhas.Count(), 1);
        linha = linhas[linhas.Count() - 1];
        atributos = j.RichProgresso->LineAttributes(static_cast<size_t>(linhas.Count() - 1));
        f.Close();
    });
    Janela().gerenciarNFe(7103);
    pessoa.Verify();
    EXPECT_TRUE(exibindo);
    EXPECT_EQ(linha.rfind("É necessário informar o email do remetente(Processo Notificação 1) para a NFe ", 0), 0u) << linha;
    EXPECT_EQ(atributos.color, ui::clRed);
    EXPECT_TRUE(atributos.bold);
    EXPECT_EQ(boleto::GerenciadorEDoc(), nullptr) << "unset once the window closed";
}

}  // namespace edoc_janela_test
