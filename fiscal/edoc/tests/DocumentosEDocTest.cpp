// "Documentos" and "Certificados" on loading list 7360, whose three authorised notes are charged
// by slips of account 7360; note 7362 is made a wallet charge ("CA") where a duplicata is wanted.
#include <algorithm>
#include <string>
#include <vector>

#include "fiscal/edoc/ImpressaoCertificados.h"
#include "fiscal/edoc/DocumentosTransporte.h"
#include "fiscal/edoc/ImpressaoDocumentosCTe.h"
#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "platform/print/Document.h"
#include "platform/print/Preview.h"
#include "platform/ui/testing/ScriptedInteraction.h"
#include "fiscal/edoc/tests/TransporteDeTeste.h"

namespace documentos_edoc_test {

constexpr const char* kSemBoletos = "Não há boletos a serem impressos!";

class DocumentosEDoc : public AmbienteEnvio {
protected:
    void SetUp() override {
        AmbienteEnvio::SetUp();
        // the slips are made here, and the account's slips are approved: the slip window then
        // takes the run and finds these demo titles print no slip of their own
        Sql("UPDATE ORVEX_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'SM' WHERE SEQUENCIAL_CONTA_CORRENTE = 7360");
        Sql("INSERT INTO ORVEX_FIN.HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, HOMOLOGADO)"
            " VALUES (7360, 7101, 1)");
        Layout("");
    }
    void Layout(const std::string& nome) {
        Sql(nome.empty() ? std::string("UPDATE ORVEX.CONFIG_ORVEX SET IMPRIME_DUPLICATA = NULL")
                         : "UPDATE ORVEX.CONFIG_ORVEX SET IMPRIME_DUPLICATA = '" + nome + "'");
    }
    // Note 7362 charged in the client's wallet: its title is a duplicata, not a slip.
    void DuplicataNa7362() {
        Sql("UPDATE ORVEX_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 7102 WHERE SEQUENCIAL_PEDIDO = 7362");
        Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 7102 WHERE SEQUENCIAL_TITULO_RECEBER = 7362");
        Sql("INSERT INTO ORVEX_FIN.HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, HOMOLOGADO)"
            " VALUES (7360, 7102, 1)");
    }
    // Every note of the list charged in the wallet, no layout named: nothing prints before the
    // voucher and the receipts (the slip window ends the button when it finds no slip to print).
    void SoCarteira() {
        Sql("UPDATE ORVEX_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 7102 WHERE SEQUENCIAL_ROMANEIO = 7360");
    }
    void PoeSituacao(int nota, const char* situacao, int forma) {
        Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = '" + std::string(situacao) + "', FORMA_EMISSAO = " +
            std::to_string(forma) + " WHERE ID_NOTA_FISCAL = " + std::to_string(nota));
    }
    // The texts of each report the clerk is shown, in order.
    void VePrevias() {
        pessoa.OnModal("TF_Preview", [this](ui::Form& f) {
            auto& previa = dynamic_cast<TF_Preview&>(f);
            std::vector<std::string> textos;
            for (const auto& pagina : previa.Modelo()->GetDocument().Pages)
                for (const std::string& t : pagina.Texts()) textos.push_back(t);
            previas.push_back(textos);
            f.Close();
        });
    }
    // The list with its three notes ticked, and the button clicked.
    void Clica(const std::function<ui::Control*(TF_eDoc&)>& botao, const std::function<void(TF_eDoc&)>& antes = {}) {
        Fecha();
        AbreRomaneio(
            [&](TF_eDoc& j) {
                ui::Dispatch::Click(*j.b_SelecionarTodos);
                if (antes) antes(j);
                ui::Dispatch::Click(*botao(j));
            },
            {7360});
    }
    // The expectations are set once the window shows, before the click.
    // A test may open the list twice: the window of the first time goes first.
    void Fecha() {
        delete janela;
        janela = nullptr;
    }
    void Documentos(const std::function<void()>& espera) {
        Clica([](TF_eDoc& j) { return j.btnDocumentos; }, [&](TF_eDoc&) { espera(); });
    }
    static bool Tem(const std::vector<std::string>& textos, const std::string& texto) {
        return std::find(textos.begin(), textos.end(), texto) != textos.end();
    }
    int ChavesPendentes() { return Valor("SELECT COUNT(*) FROM ORVEX.CLAUSULA_IN WHERE CHAVE IN (7, 8, 9)").AsInteger(); }

    std::vector<std::vector<std::string>> previas;
};

// What the duplicata layout the installation names does to the button, with 7362's duplicata
// and the slips of 7361 and 7363.
struct CasoLayout {
    const char* layout;
    bool previa;                        // the built-in duplicata shown
    std::vector<std::string> mensagens; // what the clerk is told, in order
};

class LayoutsDuplicata : public DocumentosEDoc, public ::testing::WithParamInterface<CasoLayout> {};

TEST_P(LayoutsDuplicata, TheNamedLayoutDecidesTheDuplicataAndWhetherTheSlipsFollow) {
    const CasoLayout& c = GetParam();
    DuplicataNa7362();
    Layout(c.layout);
    Documentos([&] {
        if (c.previa) VePrevias();
        for (const std::string& m : c.mensagens) pessoa.ExpectMessage(m);
    });
    EXPECT_EQ(previas.size(), c.previa ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutsDuplicata,
    ::testing::Values(
        // none named: the notes with duplicatas print only their slips and the rest
        CasoLayout{"", false, {kSemBoletos}}, CasoLayout{"padrao", true, {kSemBoletos}},
        CasoLayout{"ex_edoc_impressao_duplicata_dorvalesa",
                   false,
                   {"Não foi possível executar a impressão da(s) duplicata(s)!", kSemBoletos}},
        // an unknown name stops the whole button before any slip
        CasoLayout{"ex_duplicata_matriz",
                   false,
                   {"Layout de Duplicata (EX_DUPLICATA_MATRIZ) não homologado para o eDoc! Verifique os parametros de "
                    "configuração do sistema."}}));

TEST_F(DocumentosEDoc, TheStandardDuplicataPrintsTheWalletTitleWithItsAmountInWords) {
    DuplicataNa7362();
    Layout("PADRAO");
    Documentos([&] {
        VePrevias();
        pessoa.ExpectMessage(kSemBoletos);
    });
    ASSERT_EQ(previas.size(), 1u);
    const auto& textos = previas[0];
    EXPECT_TRUE(Tem(textos, "7362/1"));
    EXPECT_TRUE(Tem(textos, "5.250,00"));
    EXPECT_TRUE(Tem(textos, "( cinco mil, duzentos e cinquenta reais )"));
    EXPECT_TRUE(Tem(textos, "Empório Bom Corte Ltda"));
    EXPECT_TRUE(Tem(textos, "20/01/2027"));
    // the slip titles are not duplicatas
    EXPECT_FALSE(Tem(textos, "7361/1"));
    EXPECT_FALSE(Tem(textos, "7363/1"));
}

TEST_F(DocumentosEDoc, SettledTitlesAreToldAndTheirSlipsAreNotMade) {
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET DATA_BAIXA = TO_DATE('2026-12-22', 'YYYY-MM-DD')"
        " WHERE SEQUENCIAL_TITULO_RECEBER IN (7361, 7362, 7363)");
    Documentos([&] {
        pessoa.ExpectMessage("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto "
                             "no programa de Títulos a Receber.");
    });
    EXPECT_EQ(ChavesPendentes(), 0);
}

// Which notes may print their documents: authorised ones, and typed or processing ones issued
// in a contingency form.
struct CasoSelecao {
    const char* situacao;
    int forma;
    bool aceita;
};

class SelecaoAutorizada : public DocumentosEDoc, public ::testing::WithParamInterface<CasoSelecao> {};

TEST_P(SelecaoAutorizada, OnlyAuthorisedOrContingencyNotesPrintDocuments) {
    const CasoSelecao& c = GetParam();
    PoeSituacao(7361, c.situacao, c.forma);
    bool aceita = false;
    AbreRomaneio(
        [&](TF_eDoc& j) {
            ui::Dispatch::Click(*j.b_SelecionarTodos);
            db::Query* notas = j.selecionarNFe();
            if (!c.aceita)
                pessoa.ExpectMessage("Não é permitido a impressão dos Documentos da(s) nota(s) 7361 pois somente é "
                                     "permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas em "
                                     "Contingência! ");
            try {
                j.verificaSelecaoAutorizada(notas);
                aceita = true;
            } catch (const core::Abort&) {
            }
        },
        {7360});
    EXPECT_EQ(aceita, c.aceita);
}

INSTANTIATE_TEST_SUITE_P(Situacoes, SelecaoAutorizada,
                         ::testing::Values(CasoSelecao{"A", 1, true}, CasoSelecao{"D", 1, false},
                                           CasoSelecao{"D", 5, true}, CasoSelecao{"P", 5, true},
                                           CasoSelecao{"P", 1, false}, CasoSelecao{"C", 1, false},
                                           CasoSelecao{"C", 5, false}, CasoSelecao{"G", 1, false}));

TEST_F(DocumentosEDoc, RefusedNotesAreNamedTogetherAndNoSlipIsMade) {
    PoeSituacao(7361, "D", 1);
    PoeSituacao(7363, "C", 1);
    AbreRomaneio(
        [&](TF_eDoc& j) {
            ui::Dispatch::Click(*j.b_SelecionarTodos);
            pessoa.ExpectMessage("Não é permitido a impressão dos Documentos da(s) nota(s) 7361,7363 pois somente é "
                                 "permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas em "
                                 "Contingência! ");
            ui::Dispatch::Click(*j.btnDocumentos);
            EXPECT_TRUE(j.btnDocumentos->Enabled());
        },
        {7360});
}

TEST_F(DocumentosEDoc, AnUnusedVoucherOfTheFirstNoteIsShown) {
    Sql("INSERT INTO ORVEX_VEN.VOUCHER_DEVOLUCAO (ID_VOUCHER_DEVOLUCAO, ID_NOTA_FISCAL, CODIGO_CLIENTE, OPCAO_CREDITO, VALOR,"
        " DATA_EMISSAO) VALUES (8050, 7361, 7361, 'C', 320.50, TO_DATE('2026-12-22', 'YYYY-MM-DD'))");
    // a spent voucher of another note is not the first note's
    Sql("INSERT INTO ORVEX_VEN.VOUCHER_DEVOLUCAO (ID_VOUCHER_DEVOLUCAO, ID_NOTA_FISCAL, CODIGO_CLIENTE, OPCAO_CREDITO, VALOR,"
        " DATA_EMISSAO, DATA_UTILIZACAO) VALUES (8051, 7362, 7362, 'C', 99, TO_DATE('2026-12-22', 'YYYY-MM-DD'),"
        " TO_DATE('2026-12-23', 'YYYY-MM-DD'))");
    SoCarteira();
    Documentos([&] { VePrevias(); });
    ASSERT_EQ(previas.size(), 1u);
    EXPECT_TRUE(Tem(previas[0], "VALE CRÉDITO"));
    EXPECT_TRUE(Tem(previas[0], "320,50"));
    EXPECT_TRUE(Tem(previas[0], "( trezentos e vinte reais e cinquenta centavos )"));
    EXPECT_TRUE(Tem(previas[0], "Atacadão Serra Verde Ltda"));

    // once spent, nothing more is shown
    Sql("UPDATE ORVEX_VEN.VOUCHER_DEVOLUCAO SET DATA_UTILIZACAO = TO_DATE('2026-12-24', 'YYYY-MM-DD') WHERE ID_VOUCHER_DEVOLUCAO = 8050");
    previas.clear();
    Documentos([] {});
    EXPECT_TRUE(previas.empty());
}

TEST_F(DocumentosEDoc, TheMissingReceiptsOfTheCustomersAreListedWhenTheCompanyAsks) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET IMPRIME_CANHOTO_PENDENTE_FAT = 1, CANHOTO_PENDENTE_DIAS = 5 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET DATA_SAIDA = TRUNC(SYSDATE) - 10 WHERE SEQUENCIAL_NOTA_SAIDA IN (7361, 7362)");
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET DATA_SAIDA = TRUNC(SYSDATE) - 2 WHERE SEQUENCIAL_NOTA_SAIDA = 7363");
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET DATA_RETORNO_CANHOTO = TRUNC(SYSDATE) - 1 WHERE SEQUENCIAL_NOTA_SAIDA = 7362");
    SoCarteira();
    Documentos([&] { VePrevias(); });
    ASSERT_EQ(previas.size(), 1u);
    const auto& textos = previas[0];
    EXPECT_TRUE(Tem(textos, "Canhotos de Notas Fiscais Pendentes"));
    // 7361 left ten days ago; 7362's receipt came back; 7363 left two days ago
    EXPECT_TRUE(Tem(textos, "7361"));
    EXPECT_TRUE(Tem(textos, "10"));
    EXPECT_FALSE(Tem(textos, "7362"));
    EXPECT_FALSE(Tem(textos, "7363"));

    // without the company's reminder nothing is listed
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET IMPRIME_CANHOTO_PENDENTE_FAT = 0 WHERE CODIGO_EMPRESA = 1");
    previas.clear();
    Documentos([] {});
    EXPECT_TRUE(previas.empty());
}

// The printing panel's controls: the form cancellation only on the romaneio tab, the receipts
// and documents back whatever the first flag says when the second is set.
struct CasoControles {
    bool habilita, reabilita, romaneio;
    bool integral, formulario, comprovante, documentos;
};

class ControlesImpressao : public DocumentosEDoc, public ::testing::WithParamInterface<CasoControles> {};

TEST_P(ControlesImpressao, EachControlTakesItsFlag) {
    const CasoControles& c = GetParam();
    AbreRomaneio(
        [&](TF_eDoc& j) {
            if (!c.romaneio) {
                j.TabSheetNFe->SetTabVisible(true);
                j.PageControl1->SetActivePage(j.TabSheetNFe);
            }
            j.habilitaControlesImpressao(!c.habilita, !c.habilita);
            j.habilitaControlesImpressao(c.habilita, c.reabilita);
            EXPECT_EQ(j.btnCancelaIntegral->Enabled(), c.integral);
            EXPECT_EQ(j.btnCancelaFormulario->Enabled(), c.formulario);
            EXPECT_EQ(j.btnComprovantePy->Enabled(), c.comprovante);
            EXPECT_EQ(j.btnDocumentosPy->Enabled(), c.documentos);
        },
        {7360});
}

INSTANTIATE_TEST_SUITE_P(Flags, ControlesImpressao,
                         ::testing::Values(CasoControles{true, false, true, true, true, true, true},
                                           CasoControles{true, false, false, true, false, true, true},
                                           CasoControles{false, false, true, false, false, false, false},
                                           CasoControles{false, true, true, false, false, true, true},
                                           CasoControles{false, true, false, false, false, true, true}));

// The conference DANFE: each note of key 5 with its instalments of a value and its items.
TEST_F(DocumentosEDoc, TheConferenceDanfeListsEachNotesInstalmentsAndItems) {
    Sql("INSERT INTO ORVEX_NFE.NOTA_FISCAL_DUPLICATA (ID_NOTA_FISCAL, SEQUENCIA, DATA_VENCIMENTO, VALOR, VALOR_DESCONTO)"
        " VALUES (7101, 3, TO_DATE('2027-03-18', 'YYYY-MM-DD'), 0, 0)");
    LimpaClausulaIn(5);
    InsereClausulaIn(5, core::Variant(7101.0));
    InsereClausulaIn(5, core::Variant(7102.0));
    AbreRomaneio([&](TF_eDoc& j) {
        VePrevias();
        EXPECT_TRUE(j.imprimirDanfeConferencia("Documento", "para", "Conferência", true));
    });
    ASSERT_EQ(previas.size(), 1u);
    const auto& t = previas[0];
    // 7101: two instalments of 6,000.00 (the one of nothing is left out) and two items
    EXPECT_EQ(std::count(t.begin(), t.end(), std::string("6.000,00")), 2);
    EXPECT_TRUE(Tem(t, "17/01/2027"));
    EXPECT_TRUE(Tem(t, "16/02/2027"));
    EXPECT_FALSE(Tem(t, "18/03/2027"));
    EXPECT_TRUE(Tem(t, "CARNE BOVINA DIANTEIRO RESFRIADO"));
    EXPECT_TRUE(Tem(t, "CHARQUE BOVINO 5KG"));
    EXPECT_TRUE(Tem(t, "22.200,00"));
    // 7102's own item follows its line, not 7101's
    const auto item7102 = std::find(t.begin(), t.end(), std::string("CARNE BOVINA CONGELADA DESOSSADA"));
    const auto charque = std::find(t.begin(), t.end(), std::string("CHARQUE BOVINO 5KG"));
    ASSERT_NE(item7102, t.end());
    EXPECT_LT(charque, item7102);
}

// ---- certificates

class CertificadosEDoc : public DocumentosEDoc {
protected:
    void SetUp() override {
        DocumentosEDoc::SetUp();
        anterior = edoc::CertificadoInspecao();
        edoc::RegistraCertificadoInspecao([this](ui::Component* dono) {
            auto& j = dynamic_cast<TF_eDoc&>(*dono);
            mostrados.push_back(j.Q_NFeSelecionada->FieldByName("NUMERO_DOCUMENTO").AsString());
        });
    }
    void TearDown() override {
        edoc::RegistraCertificadoInspecao(anterior);
        DocumentosEDoc::TearDown();
    }
    // The button shows on the NF-e tab of one note; here its handler runs over the list's notes.
    void Certificados(const std::function<void(TF_eDoc&)>& antes) {
        Fecha();
        AbreRomaneio(
            [&](TF_eDoc& j) {
                ui::Dispatch::Click(*j.b_SelecionarTodos);
                if (antes) antes(j);
                try {
                    j.BtnCertificadosClick(nullptr);
                } catch (const core::Abort&) {
                }
            },
            {7360});
    }
    edoc::MostraCertificadoInspecao anterior;
    std::vector<std::string> mostrados;
};

TEST_F(CertificadosEDoc, EachSelectedNoteShowsItsCertificateWindowInTurn) {
    Certificados({});
    EXPECT_EQ(mostrados, (std::vector<std::string>{"7361", "7362", "7363"}));
}

TEST_F(CertificadosEDoc, NoTickedNoteOrATypedOneShowsNoCertificate) {
    Certificados([&](TF_eDoc& j) {
        ui::Dispatch::Click(*j.b_DesmarcarTodos);
        pessoa.ExpectMessage("Atenção! Selecione uma nota para prosseguir! ");
    });
    PoeSituacao(7362, "D", 1);
    Certificados([&](TF_eDoc&) {
              pessoa.ExpectMessage("Não é permitido a impressão dos Documentos da(s) nota(s) 7362 pois somente é "
                                   "permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas em "
                                   "Contingência! ");
    });
    EXPECT_TRUE(mostrados.empty());
}

// ---- the transport tabs: the CT-e documents dialog

class TransporteDocumentos : public TransporteDeTeste {
public:
    db::Query* SelecionarCTe(TF_eDoc&) override {
        selecao.Close();
        selecao.SetDatabaseName("Data_Base");
        selecao.SQL().SetText("SELECT 611 ID_CTE FROM DUAL UNION ALL SELECT 612 FROM DUAL");
        selecao.Open();
        return &selecao;
    }
    void GeraNotaEntradaCartaFrete(TF_eDoc&) override { passos.push_back("nota de entrada"); }
    std::vector<std::string> passos;
    db::Query selecao;
};

class DialogoDocumentos : public edoc::DialogoDocumentosCTe {
public:
    explicit DialogoDocumentos(std::vector<std::string>& passos) : passos_(passos) {}
    void MostrarModal(ui::Component*) override {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText("SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 16 ORDER BY NUMERO");
        q.Open();
        std::string ctes;
        for (; !q.Eof(); q.Next()) ctes += (ctes.empty() ? "" : ",") + q.Fields(0).AsString();
        passos_.push_back("diálogo " + ctes);
    }

private:
    std::vector<std::string>& passos_;
};

TEST_F(DocumentosEDoc, OnTheCTeTabTheDialogGetsTheSelectedCTeThenTheLettersGetTheirIncomingNote) {
    TransporteDocumentos transporte;
    DialogoDocumentos dialogo(transporte.passos);
    edoc::DialogoDocumentosCTe* anterior = edoc::DocumentosCTe();
    edoc::RegistraTransporte(&transporte);
    edoc::RegistraDocumentosCTe(&dialogo);
    Layout("ex_duplicata_matriz");  // never read on these tabs
    bool botoes = false;
    AbreRomaneio(
        [&](TF_eDoc& j) {
            j.TabSheetCTe->SetTabVisible(true);
            j.btnDocumentosClick(nullptr);
            botoes = j.btnEnvia->Enabled();
        },
        {7360});
    edoc::RegistraDocumentosCTe(anterior);
    edoc::RegistraTransporte(nullptr);
    EXPECT_EQ(transporte.passos, (std::vector<std::string>{"diálogo 611,612", "nota de entrada"}));
    EXPECT_TRUE(botoes);
}

}  // namespace documentos_edoc_test
