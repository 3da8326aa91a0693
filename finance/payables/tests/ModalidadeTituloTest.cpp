// The title editor's payment modality rows as the modality window will edit them: a new row's
// values, the supplier account a row falls back to, and the checks before a row is stored.
#include "finance/payables/tests/AmbientePagar.h"

namespace {

class ModalidadeTitulo : public AmbientePagar {
protected:
    // Runs acao on the editor shown for the title, its modality rows open.
    void NasModalidades(int chave, const std::function<void(TF_Titulo_Pagar_Detalhe&, db::Query&)>& acao) {
        AbreComoChamador(chave, "S");
        NoEditor([&] { ListaOculta().B_Altera->Click(); },
                 [&](TF_Titulo_Pagar_Detalhe& e) {
                     e.ReabreModalidades();
                     acao(e, *e.Q_Titulo_Modalidade);
                     if (e.MainTable->State() != db::DataSetState::Browse) e.MainTable->Cancel();
                     ui::Dispatch::CloseWindow(e);
                 });
    }
    void Modalidade(int id, int titulo, double valor, const std::string& extra = "") {
        Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR_MODALIDADE (SEQUENCIAL_MODALIDADE, ID_TITULO_PAGAR_MODALIDADE, "
            "SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, VALOR) VALUES (" + std::to_string(id) + ", " +
            std::to_string(id) + ", " + std::to_string(titulo) + ", '01', " + std::to_string(valor) + ")");
        if (!extra.empty())
            Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET " + extra + " WHERE ID_TITULO_PAGAR_MODALIDADE = " +
                std::to_string(id));
    }
};

struct CasoNovaLinha {
    const char* nome;
    const char* tipoContaFornecedor;  // nullptr: none in the register
    const char* tipoConta;
};

class NovaModalidade : public ModalidadeTitulo, public ::testing::WithParamInterface<CasoNovaLinha> {};

TEST_P(NovaModalidade, TakesWhatTheOtherRowsLeaveOfTheTitle) {
    const CasoNovaLinha& c = GetParam();
    if (c.tipoContaFornecedor)
        Sql(std::string("UPDATE ORVEX_MAT.FORNECEDOR SET TIPO_CONTA = '") + c.tipoContaFornecedor +
            "' WHERE CODIGO_FORNECEDOR = 2901");
    Modalidade(2991, 2901, 400);
    NasModalidades(2901, [&](TF_Titulo_Pagar_Detalhe&, db::Query& q) {
        q.Insert();
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR").AsFloat(), 1500 - 400);
        EXPECT_EQ(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat(), 2901);
        EXPECT_GT(q.FieldByName("ID_TITULO_PAGAR_MODALIDADE").AsFloat(), 10000);
        EXPECT_EQ(q.FieldByName("MODALIDADE_PAGAMENTO").AsString(), "01");
        EXPECT_EQ(q.FieldByName("DESCRICAO_MODALIDADE").AsString(), "Crédito Conta Corrente");
        EXPECT_EQ(q.FieldByName("CODIGO_INDICE").AsFloat(), 1);
        EXPECT_EQ(q.FieldByName("PAGAMENTO_FGTS").AsString(), "0");
        EXPECT_EQ(q.FieldByName("TIPO_CONTA").AsString(), c.tipoConta);
        q.Cancel();
    });
}

INSTANTIATE_TEST_SUITE_P(Casos, NovaModalidade,
                         ::testing::Values(CasoNovaLinha{"SupplierWithoutAccountType", nullptr, "1"},
                                           CasoNovaLinha{"SavingsSupplier", "2", "2"},
                                           CasoNovaLinha{"CheckingSupplier", "1", "1"}),
                         [](const auto& i) { return std::string(i.param.nome); });

struct CasoConta {
    const char* nome;
    const char* linha;       // what the row itself holds
    const char* fornecedor;  // what is taken out of the supplier register
    const char* banco;
    const char* agencia;
};

class ContaDaModalidade : public ModalidadeTitulo, public ::testing::WithParamInterface<CasoConta> {};

// Each account column falls back by itself: the row, then the supplier register, then the
// first active account of the supplier's entity.
TEST_P(ContaDaModalidade, FallsBackColumnByColumn) {
    const CasoConta& c = GetParam();
    Modalidade(2991, 2901, 100, c.linha);
    if (*c.fornecedor) Sql(std::string("UPDATE ORVEX_MAT.FORNECEDOR SET ") + c.fornecedor + " WHERE CODIGO_FORNECEDOR = 2901");
    NasModalidades(2901, [&](TF_Titulo_Pagar_Detalhe&, db::Query& q) {
        ASSERT_FALSE(q.IsEmpty());
        EXPECT_EQ(q.FieldByName("CODIGO_BANCO_FORNECEDOR").AsString(), c.banco);
        EXPECT_EQ(q.FieldByName("CODIGO_AGENCIA_FORNECEDOR").AsString(), c.agencia);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ContaDaModalidade,
    ::testing::Values(
        CasoConta{"RowsOwn", "CODIGO_BANCO_FORNECEDOR = 237, CODIGO_AGENCIA_FORNECEDOR = '0001'", "", "237", "0001"},
        CasoConta{"SupplierRegister", "ID_TIPO_CODBAR = NULL", "", "1", "1234"},
        CasoConta{"EntityAccountWhereTheRegisterIsEmpty", "ID_TIPO_CODBAR = NULL", "CODIGO_BANCO = NULL", "33", "1234"},
        CasoConta{"NoActiveAccount", "ID_TIPO_CODBAR = NULL", "CODIGO_BANCO = NULL, CODIGO_AGENCIA = NULL", "33", "3344"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ModalidadeTitulo, InactiveEntityAccountIsNoFallback) {
    Modalidade(2991, 2901, 100);
    Sql("UPDATE ORVEX_MAT.FORNECEDOR SET CODIGO_BANCO = NULL WHERE CODIGO_FORNECEDOR = 2901");
    Sql("UPDATE ORVEX_FIN.CONTA_CORRENTE_ENTIDADE SET ATIVA = 0 WHERE ID_CONTA_CORRENTE_ENTIDADE = 2901");
    NasModalidades(2901, [&](TF_Titulo_Pagar_Detalhe&, db::Query& q) {
        EXPECT_TRUE(q.FieldByName("CODIGO_BANCO_FORNECEDOR").IsNull());
    });
}

TEST_F(ModalidadeTitulo, PostRefusesMoreThanTheTitleAndACreditKeepsItsAccountType) {
    Modalidade(2991, 2901, 1000);
    NasModalidades(2901, [&](TF_Titulo_Pagar_Detalhe&, db::Query& q) {
        q.Insert();
        q.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsFloat(341);  // a row is stored with its paying bank
        q.FieldByName("VALOR").SetAsFloat(600);
        pessoa.ExpectMessage("O valor a pagar não pode ser maior que o valor do título!");
        EXPECT_THROW(q.Post(), core::Abort);
        q.FieldByName("VALOR").SetAsFloat(500);
        q.Post();
        q.ApplyUpdates();
        q.CommitUpdates();
    });
    pessoa.Verify();
    auto r = Sql("SELECT VALOR, TIPO_CONTA, SEQUENCIAL_MODALIDADE - ID_TITULO_PAGAR_MODALIDADE FROM "
                 "ORVEX_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_TITULO_PAGAR = 2901 AND ID_TITULO_PAGAR_MODALIDADE <> 2991");
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0][0].AsFloat(), 500);
    EXPECT_EQ(r.rows[0][1].AsString(), "1");  // only PIX rows take two digits
    EXPECT_EQ(r.rows[0][2].AsFloat(), 0);
}

TEST_F(ModalidadeTitulo, BradescoSlipTakesItsDigitsAndASlipOfAnotherValueIsRefused) {
    NasModalidades(2901, [&](TF_Titulo_Pagar_Detalhe& e, db::Query& q) {
        q.Insert();
        q.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsFloat(1);
        q.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("31");
        q.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsFloat(237);
        q.FieldByName("CODIGO_AGENCIA_FORNECEDOR").SetAsString("1234");
        q.FieldByName("CONTA_CORRENTE_FORNECEDOR").SetAsString("5678");
        q.FieldByName("VALOR").SetAsFloat(10);
        q.FieldByName("VALOR_DOCUMENTO").SetAsFloat(e.MainTable->FieldByName("VALOR").AsFloat() + 0.01);
        pessoa.ExpectMessage("Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. "
                             "Verifique!");
        EXPECT_THROW(q.Post(), core::Abort);
        q.FieldByName("VALOR_DOCUMENTO").SetAsFloat(e.MainTable->FieldByName("VALOR").AsFloat());
        q.Post();
        q.ApplyUpdates();
        q.CommitUpdates();
    });
    pessoa.Verify();
    const auto r = Sql("SELECT DIGITO_AGENCIA_FORNECEDOR, DIGITO_CONTA_FORNECEDOR FROM ORVEX_FIN.TITULO_PAGAR_MODALIDADE "
                       "WHERE SEQUENCIAL_TITULO_PAGAR = 2901");
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0][0].AsString(), "3");
    EXPECT_EQ(r.rows[0][1].AsString(), "2");
}

TEST_F(ModalidadeTitulo, PixRowWithoutItsKeyIsRefused) {
    NasModalidades(2901, [&](TF_Titulo_Pagar_Detalhe&, db::Query& q) {
        q.Insert();
        q.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsFloat(341);
        q.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("45");
        q.FieldByName("TIPO_CHAVE").SetAsString("04");
        q.FieldByName("FINALIDADE_DOC").SetAsString("20");
        pessoa.ExpectMessage("O tipo de chave está marcado, necessário informar a chave pix.");
        EXPECT_THROW(q.Post(), core::Abort);
        q.Cancel();
    });
    pessoa.Verify();
}

TEST_F(ModalidadeTitulo, CostLinesAndWhatIsLeftToDistribute) {
    Sql("INSERT INTO ORVEX_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, VALOR) "
        "VALUES (2991, 2901, 3101, 600)");
    // A line whose commitment does not exist is not shown, but it is distributed.
    Sql("INSERT INTO ORVEX_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, VALOR) "
        "VALUES (2992, 2901, 987654, 100)");
    NasModalidades(2901, [&](TF_Titulo_Pagar_Detalhe& e, db::Query&) {
        e.ReabreCustos();
        ASSERT_EQ(e.Q_Custo_Titulo_Pagar->RecordCount(), 1);
        EXPECT_EQ(e.Q_Custo_Titulo_Pagar->FieldByName("DESCRICAO_EMPENHO").AsString(), "(3101) Compra de gado");
        EXPECT_TRUE(e.Q_Custo_Titulo_Pagar->FieldByName("DESCRICAO_OBJETO_CUSTO").IsNull());
        EXPECT_DOUBLE_EQ(e.Q_Total_Custo->FieldByName("VALOR_DISTRIBUIDO").AsFloat(), 700);
        EXPECT_DOUBLE_EQ(e.Q_Total_Custo->FieldByName("A_DISTRIBUIR").AsFloat(), 800);
    });
}

}  // namespace
