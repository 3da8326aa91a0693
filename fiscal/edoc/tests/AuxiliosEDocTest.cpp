// The manager's helpers: the EPEC watch on the clock, the billing-date check, the FS-DA item
// of the mode list, the commitment term of the marked notes and the traceability run.
#include <string>
#include <utility>
#include <vector>

#include "fiscal/edoc/DocumentoModelo.h"
#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/ui/Timer.h"
#include "platform/ui/testing/ScriptedInteraction.h"

namespace auxilios_edoc_test {

class AuxiliosEDoc : public AmbienteEnvio {};

// Notes held for their EPEC event show in the alert once the stand-by timer, set from the
// company's interval in minutes, has run.
TEST_F(AuxiliosEDoc, TheEpecWatchRunsEveryIntervalOfTheCompany) {
    Sql("UPDATE ORVEX_NFE.PARAMETROS SET ATIVA_CONTROLE_EPEC = 1, CONTROLE_EPEC_INTERVALO = 5 WHERE CODIGO_EMPRESA = 1");
    core::ScopedClock relogio(core::DateTime(46000.5));
    unsigned intervalo = 0;
    bool ligado = false, antes = true, depois = false;
    AbreRomaneio([&](TF_eDoc& j) {
        intervalo = j.TimerStandBy->Interval();
        ligado = j.TimerStandBy->Enabled();
        j.pnlAlerta->SetVisible(false);
        core::Clock::Advance(299.0 / 86400);
        ui::Timer::FireDue();
        antes = j.pnlAlerta->Visible();
        core::Clock::Advance(2.0 / 86400);
        ui::Timer::FireDue();
        depois = j.pnlAlerta->Visible();
    });
    EXPECT_EQ(intervalo, 300000u);
    EXPECT_TRUE(ligado);
    EXPECT_FALSE(antes) << "not yet at 299 s";
    EXPECT_TRUE(depois) << "note 7106 waits for its EPEC event";
}

TEST_F(AuxiliosEDoc, AnEpecWatchWithoutIntervalWarnsAndStaysOff) {
    Sql("UPDATE ORVEX_NFE.PARAMETROS SET ATIVA_CONTROLE_EPEC = 1, CONTROLE_EPEC_INTERVALO = 0 WHERE CODIGO_EMPRESA = 1");
    Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 7001)");
    janela = ui::Create<TF_eDoc>(&ModuleApplication());
    pessoa.ExpectMessage(
        "Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!");
    EXPECT_THROW(janela->gerenciarRomaneio(), core::Abort);
    pessoa.Verify();
    EXPECT_FALSE(janela->TimerStandBy->Enabled());
}

// Company 1's days: the 20th closed, the 21st open, the 22nd not opened, the 23rd without a row.
TEST_F(AuxiliosEDoc, TheBillingDateTakesOnlyNotesLeavingOnAnOpenDay) {
    struct Caso {
        const char* faturamento;
        const char* saida;
        const char* mensagem;  // nullptr: passes
    };
    const Caso casos[] = {
        {"21/12/2026", "21/12/2026", nullptr},
        {"21/12/2026", "20/12/2026",
         "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela "
         "principal! (Data Saída Nota: 20/12/2026 Data de Faturamento: 21/12/2026)"},
        {"21/12/2026", "22/12/2026", "A Data Movimento 22/12/2026 maior que a Data do Faturamento 21/12/2026"},
        {"20/12/2026", "20/12/2026", "Operação não permitida! A Data de Faturamento escolhida está Fechada! "},
        {"22/12/2026", "22/12/2026", "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
        {"23/12/2026", "23/12/2026", "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
    };
    AbreRomaneio([&](TF_eDoc& j) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.faturamento) + " " + c.saida);
            if (!c.mensagem) {
                EXPECT_NO_THROW(j.validarDataFaturamento(c.faturamento, c.saida, 1));
                continue;
            }
            pessoa.ExpectMessage(c.mensagem);
            EXPECT_THROW(j.validarDataFaturamento(c.faturamento, c.saida, 1), core::Abort);
        }
    });
}

// The send of a list whose notes leave the day before the billing date is refused at once.
TEST_F(AuxiliosEDoc, TheSendOfAListLeavingOnAnotherDayIsRefused) {
    AbreRomaneio([&](TF_eDoc& j) {
        j.vParametroDataFaturamento = 1;
        j.vDataFaturamento = "21/12/2026";
        j.vCodigoEmpresa = 1;
        ui::Dispatch::Click(*j.b_SelecionarTodos);
        pessoa.ExpectMessageContaining("(Data Saída Nota: 18/12/2026 Data de Faturamento: 21/12/2026)");
        ui::Dispatch::Click(*j.btnEnvia);
    });
    EXPECT_TRUE(Pedidos("envia").empty());
    EXPECT_EQ(Situacao(7101), "D");
}

TEST_F(AuxiliosEDoc, AForbiddenFsdaIsMarkedOnceAndNotTaken) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET PERMITE_CONTIGENCIA_FSDA = 0 WHERE CODIGO_EMPRESA = 1");
    std::vector<std::string> itens;
    int depoisDaEscolha = -1;
    AbreRomaneio([&](TF_eDoc& j) {
        j.desabilitarItemModo(j.comboModo, 1, true);  // a second call, after the show's
        for (const auto& i : j.comboModo->Items()) itens.push_back(i);
        ui::Dispatch::Act(*j.comboModo, [&] { j.comboModo->SelectItem(1); });
        depoisDaEscolha = j.comboModo->ItemIndex();
    });
    EXPECT_EQ(itens, (std::vector<std::string>{"Normal", "FS-DA (Desabilitado)", "SVC-RS", "EPEC"}));
    EXPECT_EQ(depoisDaEscolha, 0);
}

class TermoGravado : public edoc::ImpressaoDocumentoModelo {
public:
    void VisualizarDocumento(ui::Component*, double idDocumento,
                             const std::vector<std::pair<std::string, std::string>>& parametros) override {
        documentos.push_back(idDocumento);
        this->parametros = parametros;
    }
    std::vector<double> documentos;
    std::vector<std::pair<std::string, std::string>> parametros;
};

TEST_F(AuxiliosEDoc, TheCommitmentTermOfNotesOfTwoRomaneiosNamesBothOnTwoLines) {
    TermoGravado termo;
    edoc::RegistraImpressaoDocumento(&termo);
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET ID_DOCUMENTO_TERMO_COMPROMISSO = 7390 WHERE CODIGO_EMPRESA = 1");
    AbreRomaneio(
        [&](TF_eDoc& j) {
            ui::Dispatch::Click(*j.b_SelecionarTodos);
            ui::Dispatch::Click(*j.btnTermoCompromisso);
        },
        {7001, 7360});
    edoc::RegistraImpressaoDocumento(nullptr);
    EXPECT_EQ(termo.documentos, std::vector<double>{7390});
    EXPECT_EQ(termo.parametros,
              (std::vector<std::pair<std::string, std::string>>{{"SEQUENCIAL_ROMANEIO", "7001\r\n7360"}}));
}

TEST_F(AuxiliosEDoc, TheCommitmentTermWithoutItsDocumentWarns) {
    TermoGravado termo;
    edoc::RegistraImpressaoDocumento(&termo);
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET ID_DOCUMENTO_TERMO_COMPROMISSO = NULL WHERE CODIGO_EMPRESA = 1");
    AbreRomaneio([&](TF_eDoc& j) {
        pessoa.ExpectMessage(
            "É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros Comerciais aba "
            "Faturamento. Verifique!");
        ui::Dispatch::Click(*j.btnTermoCompromisso);
    });
    edoc::RegistraImpressaoDocumento(nullptr);
    EXPECT_TRUE(termo.documentos.empty());
}

// Only the romaneios of billed invoices of customers active in the traceability service.
TEST_F(AuxiliosEDoc, TheTraceabilityRunTakesEachRomaneioOfBilledNotesOfActiveCustomers) {
    Sql("UPDATE ORVEX_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 1 WHERE CODIGO_CLIENTE IN (7101, 7362)");
    // which romaneios go, not their delivery: the company sends nothing itself
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 0");
    std::string log;
    AbreRomaneio(
        [&](TF_eDoc& j) {
            ui::Dispatch::Click(*j.b_SelecionarTodos);
            j.selecionarNFe();
            j.RichProgresso->SetText("");
            j.enviarXmlSafeTrace();
            log = Log(j);
        },
        {7001, 7360});
    EXPECT_EQ(log, "Iniciando o envio do XML da Safe Trace... Romaneio: 7360\r\nEnvio do XML Concluído!");
}

}  // namespace auxilios_edoc_test

namespace auxilios_edoc_test {

// The server's setting follows the selection: a note with an item taxed in another unit
// prints it; a refusal of the server reaches the caller.
TEST_F(AuxiliosEDoc, TheTaxableUnitIsPrintedWhenAnItemIsTaxedInAnotherUnit) {
    std::vector<std::string> valores;
    bool recusada = false;
    AbreRomaneio([&](TF_eDoc& j) {
        ui::Dispatch::Click(*j.b_SelecionarTodos);
        j.selecionarNFe();
        j.configurarUnidadeTributadaManager();
        valores.push_back(servidor.ImprimirUnidadeTributada());
        Sql("UPDATE ORVEX_NFE.ITEM_NOTA SET UNIDADE_TRIBUTAVEL = 'CX' WHERE ID_ITEM_NOTA = 71011");
        j.configurarUnidadeTributadaManager();
        valores.push_back(servidor.ImprimirUnidadeTributada());
        servidor.SetFalhaConfiguracao("Configuração não permitida");
        try {
            j.configurarUnidadeTributadaManager();
        } catch (const std::exception& e) {
            recusada = std::string(e.what()).find("Configuração não permitida") != std::string::npos;
        }
    });
    EXPECT_EQ(valores, (std::vector<std::string>{"0", "1"}));
    EXPECT_TRUE(recusada);
}

TEST_F(AuxiliosEDoc, AutomaticNumberingIsAskedOnlyForTheKindsTheServerNumbers) {
    std::string outro = "?";
    size_t pedidosAntes = 0, pedidosDepois = 0;
    AbreRomaneio([&](TF_eDoc& j) {
        pedidosAntes = servidor.Requests().size();
        try {
            j.numeroAutomatico("MDFE");  // this server serves NF-e only: the MDF-e path is not found
        } catch (const std::exception&) {
        }
        pedidosDepois = servidor.Requests().size();
        outro = j.numeroAutomatico("NFSE");
    });
    EXPECT_EQ(pedidosDepois, pedidosAntes + 1);
    EXPECT_EQ(servidor.Requests().back().path, "/ManagerAPIWeb/mdfe/modo");
    EXPECT_EQ(servidor.Requests().size(), pedidosDepois) << "no request for another kind";
    EXPECT_EQ(outro, "");
}

// On undoing an invoice's billing, the other invoice using the same incoming item's retained
// ICMS-ST gets back what the item has left; the undone invoice's rows go.
TEST_F(AuxiliosEDoc, UndoingABillingGivesTheRetainedIcmsStUnitsBack) {
    Sql("INSERT INTO ORVEX_MAT.ITEM_NOTA_ENTRADA (SEQUENCIAL_ITEM_NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE)"
        " VALUES (7380, 7380, 7380, 100)");
    Sql("INSERT INTO ORVEX_VEN.CONTROLE_ICMSST_RETIDO (ID_CONTROLE_ICMSST_RETIDO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
        " SEQUENCIAL_NOTA_SAIDA, UNIDADES_UTILIZADAS, UNIDADES_DISPONIVEIS) VALUES (7381, 7380, 7380, 7361, 30, 70)");
    Sql("INSERT INTO ORVEX_VEN.CONTROLE_ICMSST_RETIDO (ID_CONTROLE_ICMSST_RETIDO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
        " SEQUENCIAL_NOTA_SAIDA, UNIDADES_UTILIZADAS, UNIDADES_DISPONIVEIS) VALUES (7382, 7380, 7380, 7362, 50, 20)");
    AbreRomaneio([&](TF_eDoc& j) {
        j.atualizarControleICMSSTRetido(7361);
        j.excluirControleICMSSTRetido(7361);
    });
    EXPECT_EQ(Valor("SELECT UNIDADES_DISPONIVEIS FROM ORVEX_VEN.CONTROLE_ICMSST_RETIDO WHERE ID_CONTROLE_ICMSST_RETIDO = 7382")
                  .AsFloat(),
              50);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = 7361").AsInteger(), 0);
}

}  // namespace auxilios_edoc_test
