// What follows a send in money, on loading list 7360: the Supplier Pay steps of its customers,
// the slips made here or registered with the registration service, the approval of slip
// accounts, and the expedition file of the customer that takes one.
#include <string>
#include <vector>

#include "fakes/PlugBoletoFake.h"
#include "finance/slips/emissao/PlugBoleto.h"
#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "framework/ORVEX.h"
#include "integrations/fieldmaps/MapasBoleto.h"
#include "platform/os/Os.h"
#include "platform/ui/testing/ScriptedInteraction.h"

namespace documentos_financeiros_test {

class DocumentosFinanceiros : public AmbienteEnvio {
protected:
    // The list's notes marked and put in the selection, then the steps run on the window.
    void NaLista(const std::function<void(TF_eDoc&)>& passos) {
        AbreRomaneio(
            [&](TF_eDoc& j) {
                ui::Dispatch::Click(*j.b_SelecionarTodos);
                j.selecionarNFe();
                passos(j);
                linhas.clear();
                const core::StringList l = j.RichProgresso->Lines();
                for (int i = 0; i < l.Count(); ++i)
                    linhas.emplace_back(l[i], j.RichProgresso->LineAttributes(static_cast<size_t>(i)).color);
            },
            {7360});
    }
    std::vector<std::string> Chamadas(const std::string& rotina) {
        std::vector<std::string> notas;
        for (const auto& r : Sql("SELECT ID_NOTA_FISCAL FROM ORVEX_VEN.SUPPLIER_PAY_CHAMADA WHERE ROTINA = '" + rotina +
                                 "' ORDER BY ID_SUPPLIER_PAY_CHAMADA")
                                .rows)
            notas.push_back(r[0].AsString());
        return notas;
    }
    bool TemLinha(const std::string& texto, ui::Color cor) const {
        for (const auto& [t, c] : linhas)
            if (t == texto && c == cor) return true;
        return false;
    }
    // A server refusal as the clerk reads it, after its untranslated ORA code.
    bool TemRecusa(const std::string& texto) const {
        for (const auto& [t, c] : linhas)
            if (t.size() >= texto.size() && t.compare(t.size() - texto.size(), texto.size(), texto) == 0 && c == ui::clRed)
                return true;
        return false;
    }
    std::string Log() const {
        std::string s;
        for (const auto& l : linhas) s += l.first + "\n";
        return s;
    }
    // Every note of the list a Supplier Pay customer's.
    void TodosSupplierPay() { Sql("UPDATE ORVEX_FIN.CLIENTE SET FORMA_ANALISE_CREDITO = 2 WHERE CODIGO_CLIENTE = 7362"); }

    std::vector<std::pair<std::string, ui::Color>> linhas;
};

TEST_F(DocumentosFinanceiros, ABillingRefusedOnTheSecondOfThreeNotesPutsItBackInProcessing) {
    TodosSupplierPay();
    Sql("INSERT INTO ORVEX_VEN.SUPPLIER_PAY_RECUSA (ID_NOTA_FISCAL, ROTINA, MENSAGEM)"
        " VALUES (7362, 'enviarfaturamento', 'Limite de crédito excedido para o cliente.')");
    NaLista([](TF_eDoc& j) {
        j.supplierPayFaturamento();
        j.supplierPayBoletos();
    });
    EXPECT_EQ(Chamadas("enviarfaturamento"), (std::vector<std::string>{"7361", "7363"}));
    EXPECT_EQ(Situacao(7362), "P");
    EXPECT_EQ(Situacao(7361), "A");
    EXPECT_TRUE(TemLinha("Supplier Pay - Enviando Faturamento ...NFE 7362", ui::clBlack)) << Log();
    EXPECT_TRUE(TemRecusa("Limite de crédito excedido para o cliente.")) << Log();
    // the note back in processing is no longer billable: its slips are not asked for
    EXPECT_EQ(Chamadas("solicitarboletos"), (std::vector<std::string>{"7361", "7363"}));
}

// Which notes Supplier Pay may bill after a send.
TEST_F(DocumentosFinanceiros, AnFsdaNoteInProcessingIsBilledOnlyWhenItsCreditTypeLetsIt) {
    struct Caso {
        int forma;
        const char* situacao;
        int enviaFsda;
        bool faturada;
    };
    const Caso casos[] = {
        {1, "A", 0, true}, {1, "P", 1, false}, {5, "A", 0, true},
        {5, "P", 0, false}, {5, "P", 1, true}, {5, "D", 1, false},
    };
    std::vector<bool> faturadas;
    NaLista([&](TF_eDoc& j) {
        for (const Caso& c : casos) {
            Sql("DELETE FROM ORVEX_VEN.SUPPLIER_PAY_CHAMADA");
            Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET FORMA_EMISSAO = " + std::to_string(c.forma) + ", SITUACAO = '" +
                c.situacao + "' WHERE ID_NOTA_FISCAL = 7361");
            Sql("UPDATE ORVEX_FIN.TIPO_CREDITO SET SUPPLIER_ENVIO_NFE_FSDA = " + std::to_string(c.enviaFsda) +
                " WHERE ID_TIPO_CREDITO = 7361");
            j.supplierPayFaturamento();
            const auto notas = Chamadas("enviarfaturamento");
            faturadas.push_back(std::find(notas.begin(), notas.end(), "7361") != notas.end());
        }
    });
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(std::to_string(casos[i].forma) + casos[i].situacao + std::to_string(casos[i].enviaFsda));
        EXPECT_EQ(faturadas.at(i), casos[i].faturada);
    }
}

TEST_F(DocumentosFinanceiros, ARefusedPreAuthorisationEndsTheSendBeforeAnyNoteGoes) {
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE SEQUENCIAL_ROMANEIO = 7360");
    Sql("INSERT INTO ORVEX_VEN.SUPPLIER_PAY_RECUSA (ID_NOTA_FISCAL, ROTINA, MENSAGEM)"
        " VALUES (7363, 'revalidarpreautorizacao', 'Pré-autorização vencida.')");
    NaLista([](TF_eDoc& j) { ui::Dispatch::Click(*j.btnEnvia); });
    EXPECT_EQ(Chamadas("revalidarpreautorizacao"), std::vector<std::string>{"7361"});
    EXPECT_TRUE(Pedidos("envia").empty());
    EXPECT_TRUE(TemRecusa("Pré-autorização vencida.")) << Log();
    EXPECT_EQ(Situacao(7361), "D");
}

TEST_F(DocumentosFinanceiros, TheCancellationOfABilledNoteIsAskedOnce) {
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'C', DATA_CANCELAMENTO = TO_DATE('2026-12-22', 'YYYY-MM-DD')"
        " WHERE ID_NOTA_FISCAL = 7361");
    NaLista([](TF_eDoc& j) {
        j.supplierPayCancelamento(7361);
        j.supplierPayCancelamento(7361);
        j.supplierPayCancelamento(7362);
    });
    EXPECT_EQ(Chamadas("cancelarfaturamento"), std::vector<std::string>{"7361"});
    EXPECT_TRUE(TemLinha("Supplier Pay - Cancelamento Ok", ui::clGreen)) << Log();
}

// The slips made here: an invoice charged in the client's wallet ("CA") has none, and a title
// authorised by Supplier Pay passes the approval whatever its account.
TEST_F(DocumentosFinanceiros, SlipsMadeHereSkipWalletChargesAndTrustSupplierPay) {
    Sql("UPDATE ORVEX_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'SM' WHERE SEQUENCIAL_CONTA_CORRENTE = 7360");
    Sql("UPDATE ORVEX_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 7102 WHERE SEQUENCIAL_ROMANEIO = 7360");
    bool homologadosSupplier = false, homologadosSemSupplier = true;
    NaLista([&](TF_eDoc& j) {
        j.processarDocumentosFinanceiros(j.Q_NFeSelecionada);
        EXPECT_EQ(Log().find("Boletos"), std::string::npos) << Log();
        for (int nota : {7361, 7362, 7363}) InsereClausulaIn(7, core::Variant(static_cast<double>(nota)));
        Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET SUPPLIER_CODIGO_AUTORIZACAO = 'AUT-7360' WHERE SEQUENCIAL_TITULO_RECEBER IN (7361, 7362, 7363)");
        homologadosSupplier = j.boletosHomologados();
        Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET SUPPLIER_CODIGO_AUTORIZACAO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 7362");
        pessoa.ExpectMessageContaining("Não está homologada a impressão de boleto para a conta 73600-1");
        homologadosSemSupplier = j.boletosHomologados();
        LimpaClausulaIn(7);
    });
    EXPECT_TRUE(homologadosSupplier);
    EXPECT_FALSE(homologadosSemSupplier);
}

TEST_F(DocumentosFinanceiros, AnApprovedSlipAccountStartsTheSlipsOfTheSentNotes) {
    Sql("UPDATE ORVEX_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'SM' WHERE SEQUENCIAL_CONTA_CORRENTE = 7360");
    Sql("INSERT INTO ORVEX_FIN.HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, HOMOLOGADO) VALUES (7360, 7101, 1)");
    NaLista([&](TF_eDoc& j) {
        // the slip window takes the run over: these demo titles print no slip of their own
        pessoa.ExpectMessage("Não há boletos a serem impressos!");
        j.processarDocumentosFinanceiros(j.Q_NFeSelecionada);
    });
    EXPECT_TRUE(TemLinha("Iniciando geração e envio dos Boletos...", ui::clBlack)) << Log();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.CLAUSULA_IN WHERE CHAVE IN (7, 9)").AsInteger(), 0);
}

// Registration with the service: every title without an own number gets one, even when the
// first title of the list already has its own.
class RegistroBoletos : public DocumentosFinanceiros {
protected:
    void SetUp() override {
        DocumentosFinanceiros::SetUp();
        IniciaMapasBoleto();
        servico.Start();
        ConfiguracaoPlugBoleto c;
        c.endereco = c.enderecoDownload = servico.BaseUrl();
        c.cnpjSh = "11222333000181";
        c.cnpjCedente = "47231085000182";
        c.token = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
        c.timeoutMs = 5000;
        c.esperaDownloadMs = c.esperaLoteMs = 0;
        DefineConfiguracaoPlugBoleto(c);
    }
    void TearDown() override {
        servico.Stop();
        DocumentosFinanceiros::TearDown();
    }
    std::string NossoNumero(int titulo) {
        return Valor("SELECT NUMERO_TITULO_BANCO FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = " +
                     std::to_string(titulo))
            .AsString();
    }
    fakes::PlugBoletoFake servico{"11222333000181", "0f1e2d3c4b5a69788796a5b4c3d2e1f0", "47231085000182"};
    os::RecordingShellSink shell;
    os::ScopedShellSink escopoShell{shell};
};

TEST_F(RegistroBoletos, EveryTitleLackingAnOwnNumberGetsOneBeforeItIsRegistered) {
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '7360001' WHERE SEQUENCIAL_TITULO_RECEBER = 7361");
    NaLista([](TF_eDoc& j) {
        EXPECT_EQ(j.tipoRemessaContaCorrente(), "PM");
        j.processarDocumentosFinanceiros(j.Q_NFeSelecionada);
    });
    EXPECT_EQ(NossoNumero(7361), "7360001");
    EXPECT_FALSE(NossoNumero(7362).empty());
    EXPECT_FALSE(NossoNumero(7363).empty());
    EXPECT_NE(NossoNumero(7362), NossoNumero(7363));
    EXPECT_TRUE(TemLinha("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...", ui::clBlack)) << Log();
    EXPECT_EQ(servico.Registrados().size(), 3u) << Log();
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].kind, os::ShellRequest::Kind::Print);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.CLAUSULA_IN WHERE CHAVE IN (9, 10, 12, 13)").AsInteger(), 0);
}

}  // namespace documentos_financeiros_test
