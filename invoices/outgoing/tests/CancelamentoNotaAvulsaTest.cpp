// Cancelling a manual outgoing invoice through its dialog, and the server routines it calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "invoices/outgoing/NotaAvulsa.h"
#include "invoices/outgoing/NotaAvulsaCancela.h"
#include "invoices/outgoing/tests/AmbienteNotaAvulsa.h"
#include "invoices/outgoing/tests/AmbienteJanelasNotaAvulsa.h"
#include "invoices/outgoing/tests/ServidorNotaSaida.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"

namespace cancelamento_nota_avulsa_test {

const char* const kConfirma = "Confirma o cancelamento da Nota de Saida!";

using Sql = std::function<void(const std::string&)>;

void CancelamentoTitulo(const Sql& sql, int chave, double valor, int instrucoes) {
    const std::string k = std::to_string(chave);
    sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA,"
        " CODIGO_CLIENTE, VALOR, VALOR_RECEBIDO, ABATIMENTO, DATA_EMISSAO, DATA_VENCIMENTO) VALUES (" + k + ", '" + k +
        "', 1, 7202, " + std::to_string(valor) + ", 0, 0, TRUNC(SYSDATE), TRUNC(SYSDATE) + 30)");
    sql("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
        " VALUES (" + k + ", 7202)");
    for (int i = 1; i <= instrucoes; ++i)
        sql("INSERT INTO ORVEX_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER,"
            " CODIGO_INSTRUCAO_COBRANCA, DATA) VALUES (" + k + std::to_string(i) + ", " + k + ", 2, TRUNC(SYSDATE))");
}

// Invoice 7202 (company 1, open) with a fiscal document of its own and three titles: 9101 of
// 500.00 with 120.00 received and two instructions, 9102 of 300.00 with one instruction, 9103
// of 200.00 without any. The company settles cancellations with type 7 and withdraws them
// from the bank with instruction 9.
void CancelamentoDados(const Sql& sql) {
    sql("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, CODIGO_EMPRESA) VALUES (9100, 'D', 1)");
    sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = 9100 WHERE SEQUENCIAL_NOTA_SAIDA = 7202");
    CancelamentoTitulo(sql, 9101, 500, 2);
    CancelamentoTitulo(sql, 9102, 300, 1);
    CancelamentoTitulo(sql, 9103, 200, 0);
    sql("INSERT INTO ORVEX_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER,"
        " CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (9101, 9101, 1, TRUNC(SYSDATE), 120, 120)");
    sql("UPDATE ORVEX_VEN.PARAMETROS SET CODIGO_BAIXA_CANCELAMENTO_NOTA = 7, CODIGO_INSTRUCAO_CANCELAMENTO = 9"
        " WHERE CODIGO_EMPRESA = 1");
}

// The dialog shown as the list shows it, the reason typed, OK pressed and the confirmation
// answered; with `erro` the error window is expected and its text kept there, with `aviso` a
// message after the confirmation.
void CancelaPeloDialogo(ui::testing::ScriptedInteraction& pessoa, const std::string& motivo,
                        ui::ModalResult resposta = ui::mrYes, std::string* erro = nullptr,
                        const std::string& aviso = "") {
    auto* dialogo = ui::Create<TF_Nota_Avulsa_Cancela>(&ModuleApplication());
    pessoa.OnModal("TF_Nota_Avulsa_Cancela", [&](ui::Form& f) {
        auto& d = static_cast<TF_Nota_Avulsa_Cancela&>(f);
        d.Edit1->SetText(motivo);
        ui::Dispatch::Click(*d.B_OK);
    });
    pessoa.ExpectMessage(kConfirma, resposta);
    if (!aviso.empty()) pessoa.ExpectMessage(aviso);
    if (erro)
        pessoa.OnModal("F_Erro", [erro](ui::Form& f) {
            *erro = dynamic_cast<TF_Erro&>(f).Memo1->Text();
            f.Close();
        });
    ui::Owned<TF_Nota_Avulsa_Cancela> dono(dialogo);
    dialogo->ShowModal();
    pessoa.Verify();
}

const char* const kSituacaoNota = "SELECT SITUACAO FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7202";
const char* const kSituacaoDocumento = "SELECT SITUACAO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9100";
const char* const kMotivo = "SELECT OBSERVACOES_LIVROS_FISCAIS FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7202";
std::string BaixasCancelamento(const std::string& onde = "1 = 1") {
    return "SELECT COUNT(*) FROM ORVEX_FIN.RECEBIMENTO_TITULO WHERE CODIGO_TIPO_BAIXA = 7 AND " + onde;
}

class Cancelamento : public AmbienteJanelasNotaAvulsa {
public:
    Cancelamento() : Cancelamento(server::testing::FreshServer()) {}
    explicit Cancelamento(server::testing::TestServer servidor) : AmbienteJanelasNotaAvulsa(std::move(servidor)) {
        CancelamentoDados([this](const std::string& s) { Sql(s); });
        lista.Abre(7202);
    }
    void Cancela(const std::string& motivo, ui::ModalResult resposta = ui::mrYes, std::string* erro = nullptr) {
        CancelaPeloDialogo(pessoa, motivo, resposta, erro);
    }
    std::string Situacao() { return Valor(kSituacaoNota).AsString(); }
    std::string SituacaoDocumento() { return Valor(kSituacaoDocumento).AsString(); }
    double Baixas(const std::string& onde = "1 = 1") { return Valor(BaixasCancelamento(onde)).AsFloat(); }
    void NadaGravado() {
        EXPECT_EQ(Situacao(), "");
        EXPECT_EQ(SituacaoDocumento(), "D");
        EXPECT_EQ(Baixas(), 0);
        EXPECT_TRUE(Valor(kMotivo).IsNull());
    }
    // A transfer of the invoice into a warehouse of company 2, whose database the link names.
    void TransferidaPara(const char* dblink) {
        Sql("INSERT INTO ORVEX_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (9190, 'Filial', 2)");
        Sql("INSERT INTO ORVEX_MAT.TRANSFERENCIA (ID_TRANSFERENCIA, SEQUENCIAL_NOTA_SAIDA, CODIGO_ALMOXARIFADO_DESTINO)"
            " VALUES (9190, 7202, 9190)");
        if (dblink) {
            db::BindList b{{"L", core::Variant(std::string(dblink))}};
            host.server->OpenSession()->Execute("UPDATE ORVEX_FIS.EMPRESA SET DBLINK = :L WHERE CODIGO_EMPRESA = 2", b);
        }
    }
};

TEST(CancelamentoNotaAvulsa, ConfirmedCancellationStoresReasonStateAndCancelsTheFiscalDocument) {
    struct Caso {
        const char* motivo;
        bool nulo;
    };
    for (const Caso& c : {Caso{"Mercadoria devolvida na portaria", false}, Caso{"", true}}) {
        SCOPED_TRACE(c.motivo);
        Cancelamento t;
        t.Cancela(c.motivo);
        EXPECT_EQ(t.Situacao(), "C");
        EXPECT_EQ(t.SituacaoDocumento(), "C");
        const core::Variant motivo =
            t.Valor("SELECT OBSERVACOES_LIVROS_FISCAIS FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7202");
        EXPECT_EQ(motivo.IsNull(), c.nulo);
        EXPECT_EQ(motivo.AsString(), c.motivo);
    }
}

TEST(CancelamentoNotaAvulsa, TheDialogLaysOutWithoutFaults) {
    Cancelamento t;
    auto* dialogo = ui::Create<TF_Nota_Avulsa_Cancela>(&ModuleApplication());
    ui::Owned<TF_Nota_Avulsa_Cancela> dono(dialogo);
    std::vector<std::string> faltas{"not shown"};
    t.pessoa.OnModal("TF_Nota_Avulsa_Cancela", [&](ui::Form& f) {
        ui::LayOut(f);
        faltas = ui::LintLayout(f);
        ui::Dispatch::Click(*dialogo->B_Cancela);
    });
    dialogo->ShowModal();
    EXPECT_TRUE(faltas.empty()) << ::testing::PrintToString(faltas);
}

TEST(CancelamentoNotaAvulsa, AnsweringNoWritesNothing) {
    Cancelamento t;
    t.Cancela("Erro de digitação", ui::mrNo);
    t.NadaGravado();
}

// Titles with instructions are settled once each for what is still open of them; the one
// without instructions is left alone.
TEST(CancelamentoNotaAvulsa, OnlyTitlesWithInstructionsAreSettledForTheirOpenValue) {
    Cancelamento t;
    t.Cancela("Cancelada a pedido do cliente");
    auto rs = t.Sql("SELECT SEQUENCIAL_TITULO_RECEBER, VALOR_BRUTO FROM ORVEX_FIN.RECEBIMENTO_TITULO"
                    " WHERE CODIGO_TIPO_BAIXA = 7 ORDER BY SEQUENCIAL_TITULO_RECEBER");
    ASSERT_EQ(rs.rows.size(), 2u);
    EXPECT_EQ(rs.rows[0][0].AsInteger(), 9101);
    EXPECT_DOUBLE_EQ(rs.rows[0][1].AsFloat(), 380.0);
    EXPECT_EQ(rs.rows[1][0].AsInteger(), 9102);
    EXPECT_DOUBLE_EQ(rs.rows[1][1].AsFloat(), 300.0);
    EXPECT_FALSE(t.Valor("SELECT DATA_BAIXA FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 9101").IsNull());
    EXPECT_TRUE(t.Valor("SELECT DATA_BAIXA FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 9103").IsNull());
}

// Only a link to another database makes the destination worth asking; this server has no
// links, so asking one fails and the cancellation is undone.
TEST(CancelamentoNotaAvulsa, TheTransferGuardAsksOnlyADestinationWithALink) {
    struct Caso {
        const char* nome;
        bool transferida;
        const char* dblink;
        bool cancela;
    };
    for (const Caso& c : {Caso{"no transfer", false, nullptr, true}, Caso{"company without link", true, nullptr, true},
                          Caso{"company with link", true, "FILIAL2", false},
                          Caso{"link not an identifier", true, "FILIAL2 WHERE 1=1 --", false}}) {
        SCOPED_TRACE(c.nome);
        Cancelamento t;
        if (c.transferida) t.TransferidaPara(c.dblink);
        std::string erro;
        t.Cancela("Transferência desfeita", ui::mrYes, c.cancela ? nullptr : &erro);
        if (c.cancela) {
            EXPECT_EQ(t.Situacao(), "C");
        } else {
            EXPECT_NE(erro.find("connection description for remote database not found"), std::string::npos) << erro;
            t.NadaGravado();
        }
    }
}

// Invoice 1509 sold a written-off compressor: cancelled, the compressor is back where it stood,
// unless the invoice's category keeps no patrimony control.
TEST(CancelamentoNotaAvulsa, AssetsGetBackWhatTheyHadBeforeTheInvoice) {
    struct Caso {
        const char* controle;
        const char* esperado;
    };
    for (const Caso& c : {Caso{"1", "200|7201|Carlos Menezes|A|Câmara 3, lado norte||"},
                          Caso{"0", "|||B||7201|Vendido na nota 1509"}}) {
        SCOPED_TRACE(c.controle);
        AmbienteJanelasNotaAvulsa t;
        t.Sql(std::string("UPDATE ORVEX_VEN.CATEGORIA_PEDIDO SET CONTROLE_PATRIMONIAL = '") + c.controle +
              "' WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 7209");
        t.lista.Abre(7209);
        CancelaPeloDialogo(t.pessoa, "Venda desfeita");
        EXPECT_EQ(t.Valor("SELECT CODIGO_OBJETO_CUSTO || '|' || ID_LOCAL || '|' || RESPONSAVEL || '|' || SITUACAO || '|' ||"
                          " OBSERVACAO_LOCAL || '|' || ID_TIPO_BAIXA_BEM || '|' || OBSERVACAO_BAIXA FROM ORVEX_FIS.BEM"
                          " WHERE ID_BEM = 7201")
                      .AsString(),
                  c.esperado);
        EXPECT_EQ(t.Valor("SELECT SITUACAO FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7209").AsString(), "C");
    }
}

// The destination company's database is the central one (the link MASTER): an entry note there
// with the invoice's number, supplier and issue date stops the cancellation; the same note in this
// database does not count.
TEST(CancelamentoNotaAvulsa, TheTransferGuardLooksTheEntryNoteUpInTheCentralDatabase) {
    for (const char* onde : {"@MASTER", ""}) {
        SCOPED_TRACE(onde);
        Cancelamento t(server::testing::FreshServerWithCentral());
        t.TransferidaPara("MASTER");
        // the invoice's client is also a supplier, as an entry note names it
        t.Sql("INSERT INTO ORVEX_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE) VALUES (9190, 7202)");
        t.Sql(std::string("INSERT INTO ORVEX_MAT.NOTA_ENTRADA") + onde +
              " (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_FORNECEDOR, DATA_EMISSAO)"
              " SELECT 9190, N.NOTA_SAIDA, F.CODIGO_FORNECEDOR, N.DATA_EMISSAO"
              "   FROM ORVEX_MAT.NOTA_SAIDA N JOIN ORVEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
              "   JOIN ORVEX_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE"
              "  WHERE N.SEQUENCIAL_NOTA_SAIDA = 7202");
        const bool central = *onde != '\0';
        if (central) {
            CancelaPeloDialogo(t.pessoa, "Devolvida", ui::mrYes, nullptr,
                               "Não é possível cancelar a Nota de Saída porque já existe uma Nota de Entrada de "
                               "mesmo número ligada à ela! ");
            t.NadaGravado();
        } else {
            t.Cancela("Devolvida");
            EXPECT_EQ(t.Situacao(), "C");
        }
    }
}

TEST(CancelamentoNotaAvulsa, OnlyPlainIdentifiersMayNameALink) {
    for (const char* bom : {"MASTER", "FILIAL_2", "FILIAL2.ORVEX.COM", " SEDE "})
        EXPECT_EQ(LinkBancoSeguro(bom), core::text::Trim(bom)) << bom;
    for (const char* ruim : {"", "2FILIAL", "FILIAL 2", "X WHERE 1=1", "X;DROP", "A..B", "A.", "\"MASTER\"", "M@X"})
        EXPECT_THROW(LinkBancoSeguro(ruim), core::DatabaseError) << ruim;
}

// ---------------------------------------------------------------- the server routines

// The title's settlement fails (its company has no settlement type): the cancellation, the
// reason and the fiscal document go back with it.
TEST_F(NotaSaidaServidor, ACancellationWhoseTitleFailsLeavesNothingWritten) {
    CancelamentoDados([this](const std::string& s) { Sql(s); });
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET CODIGO_BAIXA_CANCELAMENTO_NOTA = NULL WHERE CODIGO_EMPRESA = 1");
    ListaNotaAvulsaDeTeste lista;
    lista.Abre(7202);
    DefineListaNotaAvulsa(&lista);
    std::string erro;
    CancelaPeloDialogo(pessoa, "Cancelada a pedido do cliente", ui::mrYes, &erro);
    DefineListaNotaAvulsa(nullptr);
    EXPECT_NE(erro.find("Tipo de baixa do cancelamento de nota não informado"), std::string::npos) << erro;
    EXPECT_EQ(Valor(kSituacaoNota).AsString(), "");
    EXPECT_EQ(Valor(kSituacaoDocumento).AsString(), "D");
    EXPECT_TRUE(Valor(kMotivo).IsNull());
    EXPECT_EQ(NumeroDe(BaixasCancelamento()), 0);
}

TEST_F(NotaSaidaServidor, TitleCancellationSettlesTheTitleAndRecordsTheWithdrawal) {
    CancelamentoDados([this](const std::string& s) { Sql(s); });
    Bloco("ORVEX_NFE.PKG_NOTA_FISCAL.GERA_CANCELAMENTO_TITULO(9102, 1, 300, 300)");
    EXPECT_EQ(NumeroDe(BaixasCancelamento("SEQUENCIAL_TITULO_RECEBER = 9102 AND VALOR_BRUTO = 300")), 1);
    auto rs = Sql("SELECT VALOR_RECEBIDO, DATA_BAIXA, CODIGO_TIPO_BAIXA FROM ORVEX_FIN.TITULO_RECEBER"
                  " WHERE SEQUENCIAL_TITULO_RECEBER = 9102");
    EXPECT_DOUBLE_EQ(rs.rows[0][0].AsFloat(), 300.0);
    EXPECT_FALSE(rs.rows[0][1].IsNull());
    EXPECT_EQ(rs.rows[0][2].AsInteger(), 7);
    EXPECT_EQ(NumeroDe("SELECT COUNT(*) FROM ORVEX_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = 9102"
                       " AND CODIGO_INSTRUCAO_COBRANCA = 9"),
              1);
}

// A title paid in full keeps its payment as its settlement.
TEST_F(NotaSaidaServidor, APaidTitleIsNotSettledAgain) {
    CancelamentoDados([this](const std::string& s) { Sql(s); });
    Sql("INSERT INTO ORVEX_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER,"
        " CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (9102, 9102, 1, TRUNC(SYSDATE), 300, 300)");
    Bloco("ORVEX_NFE.PKG_NOTA_FISCAL.GERA_CANCELAMENTO_TITULO(9102, 1, 0, 0)");
    EXPECT_EQ(NumeroDe(BaixasCancelamento()), 0);
    EXPECT_EQ(NumeroDe("SELECT CODIGO_TIPO_BAIXA FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 9102"), 1);
}

TEST_F(NotaSaidaServidor, TitleCancellationIsRefusedWithoutTheSettlementTypeOrTheTitle) {
    CancelamentoDados([this](const std::string& s) { Sql(s); });
    struct Caso {
        const char* chamada;
        const char* mensagem;
    };
    for (const Caso& c : {Caso{"ORVEX_NFE.PKG_NOTA_FISCAL.GERA_CANCELAMENTO_TITULO(9102, 2, 300, 300)",
                               "Tipo de baixa do cancelamento de nota não informado nos parâmetros de vendas da empresa 2."},
                          Caso{"ORVEX_NFE.PKG_NOTA_FISCAL.GERA_CANCELAMENTO_TITULO(9999, 1, 300, 300)",
                               "Título a receber 9999 inexistente."},
                          Caso{"ORVEX_MAT.PKG_NOTA_SAIDA.CANCELA_NOTA_SAIDA_AVULSA(9999)",
                               "Nota de saída 9999 inexistente."}}) {
        SCOPED_TRACE(c.chamada);
        try {
            Bloco(c.chamada);
            ADD_FAILURE() << "not refused";
        } catch (const core::DatabaseError& e) {
            EXPECT_EQ(e.Code(), 20001);
            EXPECT_NE(std::string(e.what()).find(c.mensagem), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(NumeroDe(BaixasCancelamento()), 0);
}

TEST_F(NotaSaidaServidor, InvoiceCancellationCancelsItsFiscalDocumentWithoutCommitting) {
    CancelamentoDados([this](const std::string& s) { Sql(s); });
    Sql("BEGIN ORVEX_MAT.PKG_NOTA_SAIDA.CANCELA_NOTA_SAIDA_AVULSA(7202); ROLLBACK; END;");
    EXPECT_EQ(Valor(kSituacaoDocumento).AsString(), "D");
    Bloco("ORVEX_MAT.PKG_NOTA_SAIDA.CANCELA_NOTA_SAIDA_AVULSA(7202)");
    EXPECT_EQ(Valor(kSituacaoDocumento).AsString(), "C");
    // an invoice without a fiscal document has nothing to change
    EXPECT_NO_THROW(Bloco("ORVEX_MAT.PKG_NOTA_SAIDA.CANCELA_NOTA_SAIDA_AVULSA(7201)"));
}

TEST_F(NotaSaidaServidor, ATableOverADatabaseLinkIsAnUnknownLink) {
    try {
        Sql("SELECT DATA_ENTRADA FROM ORVEX_MAT.NOTA_ENTRADA@FILIAL2 WHERE NOTA_ENTRADA = 1");
        ADD_FAILURE() << "no error";
    } catch (const core::DatabaseError& e) {
        EXPECT_EQ(e.Code(), 2019);
    }
}

}  // namespace cancelamento_nota_avulsa_test

namespace cancelamento_pela_lista_test {

// The list's cancel operation on invoice 7202 of the list.
class CancelamentoPelaLista : public AmbienteNotaAvulsa {};

TEST_F(CancelamentoPelaLista, TheListsCancelOperationCancelsItsCurrentInvoice) {
    cancelamento_nota_avulsa_test::CancelamentoDados([this](const std::string& s) { Sql(s); });
    NaNota(7202);
    pessoa.OnModal("TF_Nota_Avulsa_Cancela", [&](ui::Form& f) {
        auto& d = static_cast<TF_Nota_Avulsa_Cancela&>(f);
        d.Edit1->SetText("Pedido desistido");
        ui::Dispatch::Click(*d.B_OK);
    });
    pessoa.ExpectMessage(cancelamento_nota_avulsa_test::kConfirma, ui::mrYes);
    TF_Nota_Avulsa& lista = Lista();
    ASSERT_TRUE(ui::Dispatch::Run(&lista, [&] { lista.b_cancelaClick(&lista); }));
    pessoa.Verify();
    EXPECT_EQ(Valor(cancelamento_nota_avulsa_test::kSituacaoNota).AsString(), "C");
    EXPECT_EQ(Valor(cancelamento_nota_avulsa_test::kMotivo).AsString(), "Pedido desistido");
    EXPECT_EQ(Valor(cancelamento_nota_avulsa_test::BaixasCancelamento()).AsFloat(), 2);
    // reloaded: a cancelled invoice is not among the open ones the list shows
    const auto chaves = Chaves();
    EXPECT_EQ(std::count(chaves.begin(), chaves.end(), 7202), 0);
}

}  // namespace cancelamento_pela_lista_test
