// A receivable title's save through the list's query: what is stored, each refusal, the
// emission-date window, supplier advances, links to invoices and moved due dates.
#include <gtest/gtest.h>

#include <functional>

#include "finance/receivables/tests/AmbienteReceber.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace grava_titulo_test {

class GravaTitulo : public AmbienteReceber {};

TEST_F(GravaTitulo, NewManualTitleIsStoredPendingWithItsDefaults) {
    Lista();
    NovoTitulo();
    const double chave = Q().FieldByName("CHAVE").AsFloat();
    Grava();
    EXPECT_EQ(Coluna(chave, "ORIGEM").AsString(), "D");
    EXPECT_EQ(Coluna(chave, "MANUAL").AsInteger(), 1);
    EXPECT_EQ(Coluna(chave, "SITUACAO_APROVACAO").AsString(), "P");
    EXPECT_DOUBLE_EQ(Coluna(chave, "VALOR").AsFloat(), 1500);
    EXPECT_EQ(Coluna(chave, "CODIGO_CLIENTE").AsInteger(), 3302);
    EXPECT_EQ(Coluna(chave, "SEQUENCIAL_ESPECIE_TITULO").AsInteger(), 2902);  // TIT, the greatest code
    EXPECT_EQ(Coluna(chave, "NUMERO_TITULO_BANCO").AsString(), ".");
    EXPECT_DOUBLE_EQ(Coluna(chave, "MULTA").AsFloat(), 0);  // null amounts are stored as 0
    EXPECT_EQ(Coluna(chave, "USUARIO_CRIACAO").AsString(), "FATURISTA");
    EXPECT_EQ(Q().FieldByName("DESCRICAO_TITULO").AsString(), "Açougue Bom Corte ME");
}

TEST_F(GravaTitulo, TitleWithoutClientTakesTheCommitmentsDescription) {
    Lista();
    NovoTitulo();
    Q().FieldByName("CODIGO_CLIENTE").Clear();
    Q().FieldByName("CODIGO_EMPENHO").SetAsInteger(3302);
    Grava();
    EXPECT_EQ(Q().FieldByName("DESCRICAO_TITULO").AsString(), "Venda de sucata e couro");
}

struct CasoRecusa {
    const char* nome;
    std::function<void(db::Query&)> ajuste;
    const char* mensagem;
};

TEST_F(GravaTitulo, EachRefusalShowsItsTextAndLeavesTheRowInEditing) {
    const CasoRecusa casos[] = {
        {"BillingOrigin", [](db::Query& q) { q.FieldByName("ORIGEM").SetAsString("F"); },
         "Não é possível incluir títulos com a Origem Faturamento!"},
        {"NoNumber", [](db::Query& q) { q.FieldByName("NUMERO_TITULO").SetAsString("  "); },
         "O campo Número do Título deve ser informado!"},
        {"NoDueDate", [](db::Query& q) { q.FieldByName("DATA_VENCIMENTO").Clear(); },
         "O campo Vencimento deve ser informado!"},
        {"NegativeValue", [](db::Query& q) { q.FieldByName("VALOR").SetAsFloat(-1500); },
         "O campo Valor não pode ser negativo!"},
        {"ExpenseCommitment", [](db::Query& q) { q.FieldByName("CODIGO_EMPENHO").SetAsInteger(3303); },
         "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"},
        {"NoCommitment", [](db::Query& q) { q.FieldByName("CODIGO_EMPENHO").Clear(); },
         "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"},
        {"InactiveClient", [](db::Query& q) { q.FieldByName("CODIGO_CLIENTE").SetAsInteger(3304); },
         "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"UnknownClient", [](db::Query& q) { q.FieldByName("CODIGO_CLIENTE").SetAsInteger(3399); },
         "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"UnknownIssuer", [](db::Query& q) { q.FieldByName("CODIGO_CLIENTE_EMITENTE").SetAsInteger(3398); },
         "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"UnknownAgent", [](db::Query& q) { q.FieldByName("CODIGO_REPRESENTANTE").SetAsInteger(3397); },
         "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    };
    Lista();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        NovoTitulo();
        c.ajuste(Q());
        pessoa.ExpectMessage(c.mensagem);
        EXPECT_THROW(Q().Post(), core::Abort);
        pessoa.Verify();
        EXPECT_EQ(Q().State(), db::DataSetState::Insert);
        Q().Cancel();
    }
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = 'AV-2001'").AsInteger(), 0);
}

TEST_F(GravaTitulo, UnifiedChartRefusesAnAccountTheCompanyDoesNotHave) {
    Lista().plano_contas_unificado = 1;
    NovoTitulo();
    pessoa.ExpectMessage("A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !");
    Q().FieldByName("CODIGO_EMPENHO").SetAsInteger(3303);
    EXPECT_THROW(Q().Post(), core::Abort);
    pessoa.Verify();
    Q().FieldByName("CODIGO_EMPENHO").SetAsInteger(3301);  // revenue, but no account of company 1
    pessoa.ExpectMessageContaining("Conta Contábil inválida, não pertencente á empresa");
    EXPECT_THROW(Q().Post(), core::Abort);
    pessoa.Verify();
    Sql("INSERT INTO ORVEX_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, "
        "POSSUI_CENTRO_CUSTO) VALUES (3301, 1, 3301, 'Venda de carne bovina', 0)");
    Q().FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(300);
    Q().Post();
    EXPECT_TRUE(Q().FieldByName("CODIGO_OBJETO_CUSTO").IsNull());  // the account has no cost centre
    Q().CancelUpdates();
}

struct CasoEmissao {
    const char* nome;
    int diasAtras;
    bool aceito;
};

TEST_F(GravaTitulo, ManualEmissionDateMustLieWithinTheConfiguredDays) {
    Sql("DELETE FROM ORVEX_FIS.PARAMETRO_CONTABIL WHERE NOME = 'p$dias_emissao_titulo_avulso'");
    Sql("INSERT INTO ORVEX_FIS.PARAMETRO_CONTABIL (NOME, VALOR_N) VALUES ('p$dias_emissao_titulo_avulso', 3)");
    const core::DateTime hoje = core::Clock::Today();
    const std::string janela = "Data de Emissão não permitida!\n Informe uma data entre " +
                               core::text::DateToStr(hoje - 3) + " e " + core::text::DateToStr(hoje);
    Lista();
    for (const CasoEmissao c : {CasoEmissao{"FourDaysAgo", 4, false}, CasoEmissao{"ThreeDaysAgo", 3, true},
                                CasoEmissao{"Today", 0, true}, CasoEmissao{"Tomorrow", -1, false}}) {
        SCOPED_TRACE(c.nome);
        NovoTitulo();
        Q().FieldByName("DATA_EMISSAO").SetAsDateTime(hoje - c.diasAtras);
        if (c.aceito) {
            Q().Post();
            Q().CancelUpdates();
        } else {
            pessoa.ExpectMessage(janela);
            EXPECT_THROW(Q().Post(), core::Abort);
            pessoa.Verify();
            EXPECT_EQ(pessoa.Prompts().back().caption, "Atenção");
            Q().Cancel();
        }
    }
}

TEST_F(GravaTitulo, WithoutTheParameterAnyEmissionDateIsAccepted) {
    Sql("DELETE FROM ORVEX_FIS.PARAMETRO_CONTABIL WHERE NOME = 'p$dias_emissao_titulo_avulso'");
    Lista();
    NovoTitulo();
    Q().FieldByName("DATA_EMISSAO").SetAsDateTime(core::Clock::Today() - 400);
    EXPECT_FALSE(Lista().habilitarDataEmissao(Q()));
    Q().Post();
    Q().CancelUpdates();
}

// Advance 3301 of 1.000,00 of which 300,00 were paid on its payable.
TEST_F(GravaTitulo, ReimbursementUpToTheAdvanceIsAcceptedOneCentMoreRefused) {
    Lista();
    for (const double valor : {700.01, 700.0}) {
        NovoTitulo();
        Sql("INSERT INTO ORVEX_FIN.ADIANTAMENTO_RESARCIMENTO (ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_TITULO_RECEBER) "
            "VALUES (3301, " + Q().FieldByName("CHAVE").AsString() + ")");
        Q().FieldByName("VALOR").SetAsFloat(valor);
        if (valor > 700) {
            const std::string dia = core::text::DateToStr(core::Clock::Today() - 40);
            pessoa.ExpectMessage("Este título pertence a um Adiantamento de Fornecedores do dia " + dia +
                                 ".A somatória dos ressarcimentos: 700,01 com valor compensado :300,00, ultrapassa o "
                                 "valor do adiantamento:1000,00. Por Favor, verifique!");
            EXPECT_THROW(Q().Post(), core::Abort);
            pessoa.Verify();
            Q().Cancel();
        } else {
            Grava();
            EXPECT_DOUBLE_EQ(Lista().id_adiantamento_fornecedor, 0);  // cleared after the post
        }
    }
}

TEST_F(GravaTitulo, DueDateOnAWeekendIsStoredOnMonday) {
    Lista();
    NovoTitulo();
    core::DateTime sabado = core::Clock::Today() + 10;
    while (sabado.DayOfWeek() != 7) sabado = sabado + 1;
    Q().FieldByName("DATA_VENCIMENTO").SetAsDateTime(sabado);
    Q().FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(sabado);
    const double chave = Q().FieldByName("CHAVE").AsFloat();
    Grava();
    EXPECT_EQ(Coluna(chave, "DATA_VENCIMENTO").AsDateTime(), sabado + 2);
    EXPECT_EQ(Coluna(chave, "DATA_VENCIMENTO_ORIGINAL").AsDateTime(), sabado);
}

TEST_F(GravaTitulo, InvoiceLinkIsWrittenAfterTheTitleInTheSameTransaction) {
    receber::JanelasNotaSaida().faturada = {true, 3350, 3360};
    Lista();
    NovoTitulo();
    const double chave = Q().FieldByName("CHAVE").AsFloat();
    Grava();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R, ORVEX_FIN.TITULO_RECEBER T "
                    "WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_NOTA_SAIDA = 3350 "
                    "AND R.SEQUENCIAL_PEDIDO = 3360 AND T.SEQUENCIAL_TITULO_RECEBER = " +
                    std::to_string(static_cast<long long>(chave)))
                  .AsInteger(),
              1);
}

TEST_F(GravaTitulo, FailedLinkTakesTheTitleBackToo) {
    receber::JanelasNotaSaida().avulsa = {true, 3351, 0};
    Lista().avulsa = true;
    Dono("DROP SEQUENCE ORVEX_FIN.SQ_RELACIONAMENTO_TITULO_RECEB");  // the link's insert fails
    NovoTitulo();
    EXPECT_ANY_THROW(Grava());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = 'AV-2001'").AsInteger(), 0);
}

TEST_F(GravaTitulo, TransportDocumentLinkIsWritten) {
    Lista().cte = true;
    Lista().id_cte = 3370;
    NovoTitulo();
    const double chave = Q().FieldByName("CHAVE").AsFloat();
    Grava();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIS.CTE_TITULO_RECEBER WHERE ID_CTE = 3370 AND "
                    "SEQUENCIAL_TITULO_RECEBER = " + std::to_string(static_cast<long long>(chave)))
                  .AsInteger(),
              1);
}

}  // namespace
