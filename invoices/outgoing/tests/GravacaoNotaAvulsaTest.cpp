// The checks an invoice row passes when the editor saves it: each refusal with its message,
// what the checks fill in, the title rebuild after a value change and the issued state of a
// manually numbered invoice.
#include <functional>

#include "invoices/outgoing/tests/AmbienteNotaAvulsa.h"
#include "platform/core/Errors.h"
#include "platform/db/Database.h"

namespace gravacao_nota_avulsa_test {

// Saves the current row as the editor does: post and apply in one transaction, rolled back
// when anything fails.
void Grava(db::Query& q) {
    db::Database& base = q.GetDatabase();
    base.StartTransaction();
    try {
        q.Post();
        q.ApplyUpdates();
        base.Commit();
    } catch (...) {
        base.Rollback();
        q.RestoreCommittedUpdates();
        throw;
    }
    q.CommitUpdates();
}

using Ajuste = std::function<void(db::Query&, EditorRegistrado&)>;
void Campo(db::Query& q, const char* campo, const core::Variant& v) { q.FieldByName(campo).SetValue(v); }

struct CasoRecusa {
    const char* nome;
    const char* sql;  // before the list opens
    Ajuste ajuste;
    const char* mensagem;
    bool excecao;  // raised to the error window rather than shown and aborted
};
class RecusaGravacao : public AmbienteNotaAvulsa, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaGravacao, TheInvoiceIsNotSaved) {
    const auto& c = GetParam();
    Sql(c.sql);
    db::Query& q = NaNota(7201);
    q.Edit();
    c.ajuste(q, *editor);
    if (c.excecao) {
        try {
            Grava(q);
            ADD_FAILURE() << "saved";
        } catch (const core::Exception& e) {
            EXPECT_EQ(std::string(e.what()), c.mensagem);
        }
    } else {
        pessoa.ExpectMessage(c.mensagem);
        EXPECT_THROW(Grava(q), core::Abort);
    }
    EXPECT_EQ(Valor("SELECT OBSERVACOES FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7201").AsString(), "");
}

const char* kNada = "SELECT 1 FROM DUAL";
const char* kTituloBaixado =
    "BEGIN INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, SEQUENCIAL_NOTA_SAIDA, VALOR,"
    " DATA_BAIXA) VALUES (72011, 1, 7201, 100, TRUNC(SYSDATE)); END;";

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaGravacao,
    ::testing::Values(
        CasoRecusa{"NoEmissionDate", kNada, [](auto& q, auto&) { q.FieldByName("DATA_EMISSAO").Clear(); },
                   "É necessário informar a Data de Emissão da Nota! Por favor, verifique!", false},
        CasoRecusa{"NoExitDate", kNada, [](auto& q, auto&) { q.FieldByName("DATA_SAIDA").Clear(); },
                   "É necessário informar a Data de Saída da Nota! Por favor, verifique!", false},
        CasoRecusa{"NoProductsTotal", kNada, [](auto& q, auto&) { q.FieldByName("TOTAL_PRODUTOS").Clear(); },
                   "É necessário informar o Total dos Produtos! Por favor, verifique!", false},
        CasoRecusa{"NoCurrency", kNada, [](auto& q, auto&) { q.FieldByName("CODIGO_INDICE").Clear(); },
                   "É necessário informar a Moeda! Por favor, verifique!", false},
        CasoRecusa{"RuralProducerSeries919", kNada,
                   [](auto& q, auto& e) {
                       e.produtorRural = 1;
                       Campo(q, "SERIE", core::Variant(std::string("919")));
                   },
                   "Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique "
                   "configuração nos Parametros Comerciais, aba Faturamento!",
                   false},
        CasoRecusa{"RuralProducerSeries970", kNada,
                   [](auto& q, auto& e) {
                       e.produtorRural = 1;
                       Campo(q, "SERIE", core::Variant(std::string("970")));
                   },
                   "Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique "
                   "configuração nos Parametros Comerciais, aba Faturamento!",
                   false},
        CasoRecusa{"ChangedToAnInactiveCategory", kNada,
                   [](auto& q, auto&) { Campo(q, "SEQUENCIAL_CATEGORIA_PEDIDO", core::Variant(3.0)); },
                   "Atenção! Esta categoria está desativada!", false},
        CasoRecusa{"ReferencedInvoiceMissing", kNada, [](auto&, auto& e) { e.referencia = true; },
                   "Nota Referencia deve ser informada.", false},
        CasoRecusa{"CouponWithoutEquipment", kNada,
                   [](auto&, auto& e) {
                       e.cupom = true;
                       e.numeroCupom = "123";
                       e.dataCupom = "01/12/2026";
                   },
                   "ATENÇÃO: É necessário informar o Equipamento ECF. Por favor verifique!", false},
        CasoRecusa{"CouponWithoutNumber", kNada,
                   [](auto&, auto& e) {
                       e.cupom = true;
                       e.pdv = "1";
                       e.dataCupom = "01/12/2026";
                   },
                   "ATENÇÃO: É necessário informar o Número do Cupom Fiscal. Por favor verifique!", true},
        CasoRecusa{"CouponWithoutDate", kNada,
                   [](auto&, auto& e) {
                       e.cupom = true;
                       e.pdv = "1";
                       e.numeroCupom = "123";
                       e.dataCupom = "  /  /    ";
                   },
                   "ATENÇÃO: É necessário informar a Data de Emissão do Cupom Fiscal. Por favor verifique!", false},
        CasoRecusa{"BlockedCustomer", kNada, [](auto& q, auto&) { Campo(q, "CODIGO_CLIENTE", core::Variant(7204.0)); },
                   "Não é possível realizar esta operação com um cliente bloqueado.", false},
        CasoRecusa{"UnknownOrder", kNada,
                   [](auto& q, auto&) { Campo(q, "NUMERO_PEDIDO", core::Variant(std::string("99999"))); },
                   "Pedido inexistente!", false},
        CasoRecusa{"ValueChangedWithASettledTitle", kTituloBaixado,
                   [](auto& q, auto&) { Campo(q, "VALOR_TOTAL", core::Variant(150.0)); },
                   "A Atualização do valor do Titulo não será permitida, pois existem títulos Baixados para esta Nota",
                   true},
        CasoRecusa{"CategoryWithoutManualInvoices",
                   "UPDATE ORVEX_VEN.CATEGORIA_PEDIDO SET PERMITE_NOTA_AVULSA = 0 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 7201",
                   [](auto&, auto&) {}, "Categoria informada não permite fazer nota avulsa.", false},
        CasoRecusa{"NoCategory", kNada, [](auto& q, auto&) { q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Clear(); },
                   "Categoria não encontrada ou não permitida para a Empresa da Nota!", false},
        CasoRecusa{"CategoryOfAnotherCompany", kNada,
                   [](auto& q, auto&) { Campo(q, "SEQUENCIAL_CATEGORIA_PEDIDO", core::Variant(7208.0)); },
                   "Categoria não encontrada ou não permitida para a Empresa da Nota!", false},
        CasoRecusa{"ExportWithoutPort", kNada, [](auto&, auto& e) { e.embarque = true; },
                   "Categoria informada define que se trata de uma nota de Exportação, portanto é obrigatório informar o "
                   "Porto Embarque da aba transportes! Por favor verifique!",
                   false},
        CasoRecusa{"InactiveCustomer", "UPDATE ORVEX_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 7201",
                   [](auto&, auto&) {},
                   "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", false},
        CasoRecusa{"InactiveCarrier",
                   "BEGIN INSERT INTO ORVEX_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (7211, 'Transportes Pantanal', 0);"
                   " INSERT INTO ORVEX_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE)"
                   " VALUES (7211, 'Transportes Pantanal', 7211); END;",
                   [](auto& q, auto&) { Campo(q, "SEQUENCIAL_TRANSPORTADORA", core::Variant(7211.0)); },
                   "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ",
                   false}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoGrava {
    const char* nome;
    const char* sql;
    Ajuste ajuste;
    const char* consulta;  // over the stored invoice 7201
    const char* esperado;
};
class GravacaoAceita : public AmbienteNotaAvulsa, public ::testing::WithParamInterface<CasoGrava> {};

TEST_P(GravacaoAceita, TheChecksFillInWhatTheyDecide) {
    const auto& c = GetParam();
    Sql(c.sql);
    db::Query& q = NaNota(7201);
    q.Edit();
    Campo(q, "OBSERVACOES", core::Variant(std::string("Entrega pela manhã")));
    c.ajuste(q, *editor);
    Grava(q);
    EXPECT_EQ(Valor(std::string("SELECT ") + c.consulta + " FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7201")
                  .AsString(),
              c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, GravacaoAceita,
    ::testing::Values(
        CasoGrava{"RuralProducerSeries920", kNada,
                  [](auto& q, auto& e) {
                      e.produtorRural = 1;
                      Campo(q, "SERIE", core::Variant(std::string("920")));
                  },
                  "SERIE", "920"},
        CasoGrava{"RuralProducerSeries969", kNada,
                  [](auto& q, auto& e) {
                      e.produtorRural = 1;
                      Campo(q, "SERIE", core::Variant(std::string("969")));
                  },
                  "SERIE", "969"},
        CasoGrava{"RuralProducerWithoutSeries", kNada,
                  [](auto& q, auto& e) {
                      e.produtorRural = 1;
                      q.FieldByName("SERIE").Clear();
                  },
                  "NVL(SERIE, '-')", "-"},
        CasoGrava{"ObservationsOfAnInvoiceWhoseCategoryWasDeactivated",
                  "UPDATE ORVEX_VEN.CATEGORIA_PEDIDO SET ATIVA = 0 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 7201",
                  [](auto&, auto&) {}, "OBSERVACOES", "Entrega pela manhã"},
        CasoGrava{"TheStoredNumberWins", "UPDATE ORVEX_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1601 WHERE SEQUENCIAL_NOTA_SAIDA = 7201",
                  [](auto& q, auto&) { Campo(q, "NOTA_SAIDA", core::Variant(1777.0)); }, "NOTA_SAIDA", "1601"},
        CasoGrava{"PurposeOfAReferencingInvoice", kNada,
                  [](auto& q, auto& e) {
                      e.grupoReferencia = true;
                      q.FieldByName("FINALIDADE_EMISSAO").Clear();
                  },
                  "FINALIDADE_EMISSAO", "2"},
        CasoGrava{"PurposeOfAnIcmsTransfer", kNada, [](auto&, auto& e) { e.transferenciaIcms = 1; },
                  "FINALIDADE_EMISSAO", "3"},
        // the demo's "30/60 dias"
        CasoGrava{"PaymentConditionByItsCode", kNada,
                  [](auto& q, auto&) { Campo(q, "CODIGO_CONDICAO_PAGAMENTO", core::Variant(3060.0)); },
                  "SEQUENCIAL_CONDICAO_PAGAMENTO", "4102"},
        CasoGrava{"TheOrderGivesItsKeyAndLoadingList",
                  "INSERT INTO ORVEX_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO)"
                  " VALUES (7201, '88001', 1, 7301)",
                  [](auto& q, auto&) { Campo(q, "NUMERO_PEDIDO", core::Variant(std::string(" 88001 "))); },
                  "SEQUENCIAL_PEDIDO || '/' || SEQUENCIAL_ROMANEIO", "7201/7301"},
        CasoGrava{"AManuallyNumberedInvoiceIsIssued", kNada,
                  [](auto& q, auto&) { Campo(q, "NOTA_MANUAL", core::Variant(1.0)); }, "SITUACAO", "I"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(AmbienteNotaAvulsa, ACouponNumberOfZeroIsNoCoupon) {
    if (!Lista().Q_Nota_Saida->FindField("NUMERO_CUPOM_FISCAL")) GTEST_SKIP() << "the coupon columns come with the references";
    db::Query& q = NaNota(7201);
    q.Edit();
    Campo(q, "NUMERO_CUPOM_FISCAL", core::Variant(0.0));
    Grava(q);
    EXPECT_TRUE(Valor("SELECT NUMERO_CUPOM_FISCAL FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7201").IsNull());
}

// Titles 72011 and 72012 of invoice 7201, the first with an automatic instruction.
class TitulosDaNota : public AmbienteNotaAvulsa {
protected:
    void SetUp() override {
        AmbienteNotaAvulsa::SetUp();
        Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, SEQUENCIAL_NOTA_SAIDA, VALOR)"
            " SELECT 72010 + N, 1, 7201, 50 FROM (SELECT 1 N FROM DUAL UNION ALL SELECT 2 FROM DUAL)");
        Sql("INSERT INTO ORVEX_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER,"
            " CODIGO_INSTRUCAO_COBRANCA, ORIGEM) VALUES (72011, 72011, 1, 'A')");
        titulos.SetDatabaseName("Data_Base");
        titulos.SQL().SetText("SELECT SEQUENCIAL_TITULO_RECEBER FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 7201");
    }
    void MudaValor() {
        db::Query& q = NaNota(7201);
        titulos.Open();
        editor->titulos = &titulos;
        q.Edit();
        Campo(q, "VALOR_TOTAL", core::Variant(150.0));
    }
    double Conta(const char* tabela) {
        return Valor(std::string("SELECT COUNT(*) FROM ORVEX_FIN.") + tabela + " WHERE SEQUENCIAL_TITULO_RECEBER IN (72011, 72012)")
            .AsFloat();
    }
    db::Query titulos;
};

TEST_F(TitulosDaNota, ANewValueDropsTheTitlesAndTheirAutomaticInstructions) {
    MudaValor();
    Grava(Notas());
    EXPECT_EQ(Conta("TITULO_RECEBER"), 0);
    EXPECT_EQ(Conta("INSTRUCAO_TITULO"), 0);
}

TEST_F(TitulosDaNota, AManualInstructionKeepsEverything) {
    Sql("INSERT INTO ORVEX_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER,"
        " CODIGO_INSTRUCAO_COBRANCA, ORIGEM) VALUES (72012, 72012, 1, 'M')");
    MudaValor();
    try {
        Grava(Notas());
        ADD_FAILURE() << "saved";
    } catch (const core::Exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "A Atualização do valor do Titulo não será permitida, pois existem instruções cadastras para este Título");
    }
    // the automatic instruction of the first title, deleted before the refusal, is back
    EXPECT_EQ(Conta("TITULO_RECEBER"), 2);
    EXPECT_EQ(Conta("INSTRUCAO_TITULO"), 2);
}

}  // namespace gravacao_nota_avulsa_test
