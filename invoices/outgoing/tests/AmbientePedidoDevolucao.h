#pragma once
// The return order entry over an order query of the test's own (a stand-in of the returns
// wizard's: the header row with its descriptions, numbered on insert and listed under key 0 of
// the IN-list when posted), a client whose code differs from its entity's, its representative,
// a price table with two products and a return of those two products.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "invoices/outgoing/DevolucaoDigitacaoPedido.h"
#include "invoices/outgoing/DigitacaoPedidoDevolucao.h"
#include "invoices/outgoing/tests/ServidorComPessoa.h"
#include "platform/core/DateTime.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"

namespace pedido_devolucao_teste {

class AssistenteDeTeste : public devolucao::PedidoDaDevolucao {
public:
    AssistenteDeTeste() {
        pedidoQ.SetDatabaseName("Data_Base");
        pedidoQ.SetCachedUpdates(true);
        pedidoQ.SQL().SetText(
            "SELECT P.*, E.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, E.FANTASIA NOME_FANTASIA_CLIENTE,"
            "       C.SEQUENCIAL_TABELA_PRECO TABELA_CLIENTE, T.NUMERO_TABELA, T.DESCRICAO DESCRICAO_TABELA_PRECO,"
            "       CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO, ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE,"
            "       ER.FANTASIA NOME_FANTASIA_REPRESENTANTE, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,"
            "       CAT.DESCRICAO DESCRICAO_CATEGORIA, EM.RAZAO_SOCIAL, SC.DESCRICAO DESCRICAO_SECAO_COMERCIAL,"
            "       RV.NOME REGIAO_VENDA, Q.CODIGO_EQUIPE_VENDA, Q.DESCRICAO DESCRICAO_EQUIPE_VENDA"
            "  FROM ORVEX_VEN.PEDIDO P, ORVEX_FIN.CLIENTE C, ORVEX_VEN.ENTIDADE E, ORVEX_VEN.TABELA_PRECO T,"
            "       ORVEX_VEN.CONDICAO_PAGAMENTO CP, ORVEX_FIN.REPRESENTANTE R, ORVEX_VEN.ENTIDADE ER,"
            "       ORVEX_FIN.ESPECIE_COBRANCA EC, ORVEX_VEN.CATEGORIA_PEDIDO CAT, ORVEX_FIS.EMPRESA EM,"
            "       ORVEX_VEN.SECAO_COMERCIAL SC, ORVEX_FIN.REGIAO_VENDA RV, ORVEX_VEN.EQUIPE_VENDA Q"
            " WHERE C.CODIGO_CLIENTE(+) = P.CODIGO_CLIENTE AND E.ID_ENTIDADE(+) = C.ID_ENTIDADE"
            "   AND T.SEQUENCIAL_TABELA_PRECO(+) = P.SEQUENCIAL_TABELA_PRECO"
            "   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = P.SEQUENCIAL_CONDICAO_PAGAMENTO"
            "   AND R.CODIGO_REPRESENTANTE(+) = P.CODIGO_REPRESENTANTE AND ER.ID_ENTIDADE(+) = R.ID_ENTIDADE"
            "   AND EC.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA"
            "   AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO(+) = P.SEQUENCIAL_CATEGORIA_PEDIDO"
            "   AND EM.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA AND SC.ID_SECAO_COMERCIAL(+) = P.ID_SECAO_COMERCIAL"
            "   AND RV.SEQUENCIAL_REGIAO_VENDA(+) = P.SEQUENCIAL_REGIAO_VENDA AND Q.ID_EQUIPE_VENDA(+) = P.ID_EQUIPE_VENDA"
            "   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
        const char* colunas =
            "SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, DATA_EMISSAO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE,"
            " SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, CODIGO_REPRESENTANTE,"
            " ID_ESPECIE_COBRANCA, SITUACAO, SEQUENCIAL_REGIAO_VENDA, OBSERVACAO, OBSERVACAO_NOTA, FORMA_PEDIDO,"
            " ORDEM_CARREGAMENTO, DATA_ENTREGA";
        std::string valores;
        for (std::string c : {"SEQUENCIAL_PEDIDO", "NUMERO_PEDIDO", "CODIGO_EMPRESA", "DATA_EMISSAO",
                              "SEQUENCIAL_CATEGORIA_PEDIDO", "CODIGO_CLIENTE", "SEQUENCIAL_TABELA_PRECO",
                              "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGAMENTO", "CODIGO_REPRESENTANTE",
                              "ID_ESPECIE_COBRANCA", "SITUACAO", "SEQUENCIAL_REGIAO_VENDA", "OBSERVACAO", "OBSERVACAO_NOTA",
                              "FORMA_PEDIDO", "ORDEM_CARREGAMENTO", "DATA_ENTREGA"})
            valores += (valores.empty() ? ":" : ", :") + c;
        upd.InsertSQL().SetText(std::string("INSERT INTO ORVEX_VEN.PEDIDO (") + colunas + ") VALUES (" + valores + ")");
        upd.ModifySQL().SetText(
            "UPDATE ORVEX_VEN.PEDIDO SET CODIGO_CLIENTE = :CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO,"
            " SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE,"
            " CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA,"
            " SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA, OBSERVACAO = :OBSERVACAO,"
            " OBSERVACAO_NOTA = :OBSERVACAO_NOTA, DATA_ENTREGA = :DATA_ENTREGA"
            " WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO");
        pedidoQ.SetUpdateObject(&upd);
        pedidoQ.AfterInsert = [this](db::DataSet& d) {
            numero = ProximaSequencia("Orvex_Ven.SQ_Pedido");
            d.FieldByName("SEQUENCIAL_PEDIDO").SetValue(core::Variant(numero));
            d.FieldByName("NUMERO_PEDIDO").SetValue(core::Variant(numero));
            d.FieldByName("CODIGO_EMPRESA").SetValue(empresa);
            d.FieldByName("SITUACAO").SetValue(core::Variant(std::string("A")));
            d.FieldByName("ORDEM_CARREGAMENTO").SetValue(core::Variant(int64_t{0}));
            d.FieldByName("DATA_EMISSAO").SetValue(core::Variant(core::Clock::Today()));
        };
        pedidoQ.BeforePost = [](db::DataSet& d) {
            d.FieldByName("SEQUENCIAL_TABELA_PRECO")
                .SetValue(RetornaCampo("ORVEX_VEN.TABELA_PRECO", "SEQUENCIAL_TABELA_PRECO", "NUMERO_TABELA", "",
                                       d.FieldByName("NUMERO_TABELA").Value()));
            InsereClausulaIn(0, d.FieldByName("SEQUENCIAL_PEDIDO").Value());
        };
        fonte.SetDataSet(&pedidoQ);
        devolvidos.SetDatabaseName("Data_Base");
    }
    // The order query on a new, empty order (as "&Gerar Pedido" opens it).
    void AbreNovo() {
        LimpaClausulaIn(0);
        pedidoQ.Close();
        pedidoQ.ParamByName("SEQUENCIAL_PEDIDO").SetValue(core::Variant(int64_t{-1}));
        pedidoQ.Open();
    }
    void Devolve(const std::string& selectDosItens) {
        devolvidos.Close();
        devolvidos.SQL().SetText(selectDosItens);
        devolvidos.Open();
    }

    db::Query& Q_Pedido() override { return pedidoQ; }
    db::DataSource& DS_Pedido() override { return fonte; }
    double pedido() const override { return numero; }
    core::Variant Empresa() const override { return empresa; }
    int TipoOperacao() const override { return tipo; }
    db::DataSet& ItensDevolvidos() override { return devolvidos; }
    double IdDevolucaoPedido() const override { return devolucao; }
    double SequencialTransportadora() const override { return 7641; }
    std::string PlacaVeiculo() const override { return "ABC1D23"; }
    std::string NumeroLacre() const override { return "L-7640"; }

    db::Query pedidoQ;
    db::UpdateSql upd;
    db::DataSource fonte;
    db::Query devolvidos;
    core::Variant empresa{int64_t{1}};
    int tipo = 0;
    double devolucao = 7645;
    double numero = 0;
};

// Module loaded on a fresh demo server (the demo clerk, company 1), the clock on a fixed day.
class AmbientePedidoDevolucao : public notas_saida_teste::ServidorComPessoa, public ::testing::Test {
protected:
    AmbientePedidoDevolucao() {
        IniciaModulo();
        ModuloDBSync(host.session.get());
    }
    ~AmbientePedidoDevolucao() override {
        assistente.reset();
        if (DataModule_Library) ModuloLibExit();
        FinalizaModulo();
    }
    void SetUp() override {
        for (const char* s : kDados) Sql(s);
        assistente = std::make_unique<AssistenteDeTeste>();
    }
    // Two returned products: 7631 in units (3 boxes of 12 units), 7632 in kilograms.
    void DevolveDoisProdutos() {
        assistente->Devolve(
            "SELECT 7631 SEQUENCIAL_PRODUTO, 'U' TIPO_UNIDADE_MEDIDA, 12 QUANTIDADE, 3 QUANTIDADE_CAIXAS,"
            " 'CX' UNIDADE_MEDIDA_FATURAMENTO, 25.5 VALOR_UNITARIO, 3 QUANTIDADE_FATURAMENTO,"
            " 25.5 VALOR_UNITARIO_FATURAMENTO, 24 VALOR_UNITARIO_TABELA FROM DUAL"
            " UNION ALL SELECT 7632, 'P', 40.5, 2, 'KG', 18.9, 40.5, 18.9, 18 FROM DUAL");
    }
    // Opens the entry on a new order, runs passos on it while it is shown and closes it.
    void Digita(const std::function<void(TF_DevolucaoDigitacaoPedido&)>& passos) {
        assistente->AbreNovo();
        pessoa.OnModal("TF_DevolucaoDigitacaoPedido",
                       [&](ui::Form& f) { passos(static_cast<TF_DevolucaoDigitacaoPedido&>(f)); });
        devolucao::DigitaNovoPedidoDevolucao(&ModuleApplication(), *assistente);
    }
    // The header typed as the clerk types it: company, client (entity code), representative,
    // price table, condition and species, each field left so its check runs.
    void DigitaCabecalho(TF_DevolucaoDigitacaoPedido& j) {
        ui::Dispatch::Type(*j.DBEdit1, "A7633");
        ui::Dispatch::Focus(*j.DBEdit4);
        ui::Dispatch::Type(*j.DBEdit4, "C7634");
        ui::Dispatch::Focus(*j.DBEdit5);
        ui::Dispatch::Type(*j.DBEdit5, "7636");
        ui::Dispatch::Focus(*j.DBEdit6);
        ui::Dispatch::Type(*j.DBEdit6, "7637");
        ui::Dispatch::Focus(*j.DBEdit11);
    }
    double Numero(const std::string& sql) {
        const core::Variant v = Valor(sql);
        return v.IsNull() ? -1 : v.AsFloat();
    }

    // Representative 7633 (entity code "7633") and client 7639 of entity code "7634"; price
    // table 7636 of products 7631 and 7632; condition 7637 allowed for the client's situation.
    static constexpr const char* kDados[] = {
        "INSERT INTO ORVEX_VEN.ENTIDADE (ID_ENTIDADE, NOME, CODIGO_ENTIDADE, FANTASIA) VALUES (7633, 'Agente Sul', 'A7633', 'AGENTE SUL')",
        "INSERT INTO ORVEX_VEN.ENTIDADE (ID_ENTIDADE, NOME, CODIGO_ENTIDADE, FANTASIA) VALUES (7634, 'Mercado Bom Preço Ltda', 'C7634', 'BOM PRECO')",
        "INSERT INTO ORVEX_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, VENDA_PADRAO) VALUES (7633, 'Agente Sul Representações', 7633, 'N')",
        "INSERT INTO ORVEX_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO) VALUES (7638, 'LIBERADO')",
        "INSERT INTO ORVEX_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, ID_ENTIDADE, SEQUENCIAL_SITUACAO_CLIENTE, LIMITE_CREDITO, LIMITE_PEDIDO) VALUES (7639, 'Mercado Bom Preço', 'Mercado Bom Preço Ltda', 7634, 7638, 50000, 8000)",
        "INSERT INTO ORVEX_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (7639, 7633)",
        "INSERT INTO ORVEX_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_BRUTO, PESO_LIQUIDO) VALUES (7631, '7631', 'PICANHA RESFRIADA CX', 1.2, 1.0)",
        "INSERT INTO ORVEX_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_BRUTO, PESO_LIQUIDO) VALUES (7632, '7632', 'CONTRA FILE KG', 1, 1)",
        "INSERT INTO ORVEX_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_BRUTO, PESO_LIQUIDO) VALUES (7635, '7635', 'MAMINHA', 1, 1)",
        "INSERT INTO ORVEX_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA) VALUES (7636, 7636, 'TABELA SUL', 1)",
        "INSERT INTO ORVEX_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (7636, 7633)",
        "INSERT INTO ORVEX_VEN.ITEM_PRECO (CODIGO_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO, PRECO_MINIMO) VALUES (7636, 7631, 26, 25)",
        "INSERT INTO ORVEX_VEN.ITEM_PRECO (CODIGO_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO, PRECO_MINIMO) VALUES (7636, 7632, 19, 18)",
        "INSERT INTO ORVEX_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (7637, 7637, '28 DIAS')",
        "INSERT INTO ORVEX_FIN.CONDICAO_SITUACAO (SEQUENCIAL_SITUACAO_CLIENTE, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (7638, 7637)",
        "INSERT INTO ORVEX_VEN.PARAMETROS (CODIGO_EMPRESA, FILTRO_DIGITACAO_PEDIDO) SELECT 1, 'R' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1)",
        "UPDATE ORVEX_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'R' WHERE CODIGO_EMPRESA = 1",
    };

    core::ScopedClock relogio{core::DateTime::FromDateTime(2026, 12, 28, 10, 0, 0)};
    EscopoModulo escopo;
    std::unique_ptr<AssistenteDeTeste> assistente;
};

}  // namespace pedido_devolucao_teste
