// The returns wizard over the demo's billed order 7600 (items of products 7600 and 7601,
// client 7611, agent 7613): its pages by return kind, the update of the returned order, the
// instructions it prefills, the cancel, and the return order header's number, defaults and
// checks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "finance/receivables/Instrucao_Titulo.h"
#include "framework/EstadoModulo.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "invoices/outgoing/ContextoDevolucao.h"
#include "invoices/outgoing/DevolucaoMercadoriaAssistente.h"
#include "invoices/outgoing/MotivoDevolucao.h"
#include "invoices/outgoing/tests/ServidorComPessoa.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"

namespace assistente_devolucao_teste {

const char* const kConfirma = "Confirma atualização do pedido? ";
const char* const kConcluido = "Processamento Concluído!";

class AssistenteDevolucao : public notas_saida_teste::ServidorComPessoa, public ::testing::Test {
protected:
    AssistenteDevolucao() {
        IniciaModulo();
        ModuloDBSync(host.session.get());
    }
    ~AssistenteDevolucao() override {
        itens.reset();
        parametros.reset();
        if (DataModule_Library) ModuloLibExit();
        FinalizaModulo();
    }
    void SetUp() override {
        Sql("UPDATE ORVEX_FIN.PARAMETROS SET CODIGO_INSTRUCAO_PARCIAL = 761, CODIGO_INSTRUCAO_INTEGRAL = 762,"
            " CLASSIFICACAO_SEM_ENVIO = 763, CODIGO_BONIFICACAO = 764, DEVOLUCAO_OUTRA_VENDA_S_ENVIO = 765"
            " WHERE CODIGO_EMPRESA = 1");
        itens = std::make_unique<db::Query>();
        itens->SetDatabaseName("Data_Base");
        parametros = std::make_unique<db::Query>();
        parametros->SetDatabaseName("Data_Base");
        parametros->SQL().SetText("SELECT * FROM ORVEX_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1");
        parametros->Open();
        dados.Empresa = core::Variant(int64_t{1});
        dados.PedidoDevolvido = 7600;
        dados.NotaDevolvida = 7600;
        dados.CodigoCliente = 7611;
        dados.ItensDevolvidos = itens.get();
        dados.ParametrosFinanceiros = parametros.get();
        dados.SqlTitulosPedido =
            "SELECT T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\", T.VALOR \"Valor\""
            "  FROM ORVEX_FIN.TITULO_RECEBER T, ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"
            " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND T.DATA_BAIXA IS NULL"
            "   AND R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";
        Devolve("SELECT 7600 SEQUENCIAL_PRODUTO, 20 QUANTIDADE, 650 DESCONTO FROM DUAL"
                " UNION ALL SELECT 7601, 5, 274.5 FROM DUAL");
    }
    void Devolve(const std::string& sql) {
        itens->Close();
        itens->SQL().SetText(sql);
        itens->Open();
    }
    // Runs the wizard modally over the return, the actions driving it (they may leave it open:
    // it is then closed as its close button would).
    void Executa(const std::function<void(TF_DevolucaoMercadoriaAssistente&)>& passos) {
        pessoa.OnModal("F_DevolucaoMercadoriaAssistente", [&](ui::Form& f) {
            auto& a = static_cast<TF_DevolucaoMercadoriaAssistente&>(f);
            passos(a);
            if (f.GetModalResult() == ui::mrNone) ui::Dispatch::CloseWindow(f);
        });
        devolucao::ExecutaAssistenteDevolucao(&ModuleApplication(), dados);
    }
    static void Motivo(TF_DevolucaoMercadoriaAssistente& a, const std::string& codigo) {
        ui::Dispatch::Type(*a.CurrencyEdit1, codigo);
        ui::Dispatch::Key(a, ui::VK_RETURN);
    }
    // The update of page 0, confirmed.
    void Atualiza(TF_DevolucaoMercadoriaAssistente& a) {
        pessoa.ExpectMessage(kConfirma, ui::mrYes).ExpectMessage(kConcluido);
        ui::Dispatch::Click(*a.B_GerarPedido);
    }
    double Numero(const std::string& sql) {
        const core::Variant v = Valor(sql);
        return v.IsNull() ? -1 : v.AsFloat();
    }

    core::ScopedClock relogio{core::DateTime::FromDateTime(2026, 12, 28, 10, 0, 0)};
    EscopoModulo escopo;
    std::unique_ptr<db::Query> itens, parametros;
    devolucao::DadosDevolucao dados;
};

// Where each kind goes: the first page, the page after the reason, and after the update.
struct Caminho {
    int tipo;
    int inicio;
    int aposMotivo;      // -1: the wizard does not pass the reason page
    int aposAtualizar;   // -1: no update on this path
    const char* legenda;  // the caption of the page's forward button after the update ("" for none)
};

TEST_F(AssistenteDevolucao, PagesByKind) {
    const Caminho casos[] = {
        {0, 6, 0, 1, "&Concluir"},   {1, 6, 0, 4, "&Avançar >"}, {2, 5, -1, -1, ""},
        {3, 6, 0, 1, "&Concluir"},   {4, 6, 0, 1, "&Avançar >"}, {5, 6, 6, -1, ""},
        {6, 6, 0, 9, ""},            {8, 6, 10, 5, "&Concluir"},
    };
    for (const Caminho& c : casos) {
        SCOPED_TRACE("kind " + std::to_string(c.tipo));
        dados.TipoOperacao = c.tipo;
        dados.Concluido = false;
        Executa([&](TF_DevolucaoMercadoriaAssistente& a) {
            EXPECT_EQ(a.Notebook1->PageIndex(), c.inicio);
            if (c.tipo == 2) {
                EXPECT_FALSE(a.SpeedButton11->Enabled());
                EXPECT_EQ(a.SpeedButton8->Caption(), "&Concluir");
                EXPECT_FALSE(a.SpeedButton8->Enabled());
                return;
            }
            EXPECT_FALSE(a.SpeedButton14->Enabled());
            Motivo(a, "7600");
            EXPECT_EQ(a.Label16->Caption(), "Produto fora da temperatura");
            ui::Dispatch::Click(*a.SpeedButton14);
            EXPECT_EQ(a.Notebook1->PageIndex(), c.aposMotivo);
            if (c.aposAtualizar < 0) return;
            if (c.tipo == 8) {
                EXPECT_FALSE(a.SpeedButton39->Enabled());
                a.CurrencyEdit2->SetValue(7600);
                ui::Dispatch::Run(&a, [&] { a.CurrencyEdit2Exit(&a); });
                ui::Dispatch::Click(*a.SpeedButton39);
            }
            EXPECT_EQ(a.Notebook1->PageIndex(), 0);
            EXPECT_FALSE(a.SpeedButton2->Enabled());
            Atualiza(a);
            EXPECT_FALSE(a.B_GerarPedido->Enabled());
            EXPECT_FALSE(a.SpeedButton1->Enabled());
            ui::Dispatch::Click(*a.SpeedButton2);
            EXPECT_EQ(a.Notebook1->PageIndex(), c.aposAtualizar);
            const std::string legenda = c.legenda;
            if (c.aposAtualizar == 1) {
                EXPECT_EQ(a.SpeedButton3->Caption(), legenda);
                EXPECT_FALSE(a.SpeedButton3->Enabled());
            } else if (c.aposAtualizar == 4) {
                EXPECT_EQ(a.SpeedButton15->Caption(), legenda);
                EXPECT_FALSE(a.SpeedButton15->Enabled());
            } else if (c.aposAtualizar == 5) {
                EXPECT_EQ(a.SpeedButton8->Caption(), legenda);
                EXPECT_FALSE(a.SpeedButton8->Enabled());
            } else if (c.aposAtualizar == 9) {
                EXPECT_TRUE(a.SpeedButton33->Enabled());
                EXPECT_TRUE(a.SpeedButton37->Enabled());
            }
        });
        EXPECT_FALSE(dados.Concluido);
    }
}

TEST_F(AssistenteDevolucao, EveryPagePassesTheLayoutLint) {
    std::vector<std::string> faltas;
    Executa([&](TF_DevolucaoMercadoriaAssistente& a) {
        for (int i = 0; i < a.Notebook1->PageCount(); ++i) {
            a.Notebook1->SetPageIndex(i);
            ui::LayOut(a);
            for (const std::string& falta : ui::LintLayout(a)) faltas.push_back(std::to_string(i) + ": " + falta);
        }
    });
    EXPECT_TRUE(faltas.empty()) << faltas.front();
}

// The letter each kind records, on the return and on every returned item; the abatement order
// of kind 8 on both.
TEST_F(AssistenteDevolucao, UpdateRecordsTheReturnAndItsItemsWithTheKindsLetter) {
    struct Letra {
        int tipo;
        bool quebra;
        const char* letra;
    };
    const Letra casos[] = {{0, false, "D"}, {1, false, "R"}, {3, false, "B"}, {4, false, "B"},
                           {6, false, "D"}, {7, false, "D"}, {8, false, "O"}, {0, true, "Q"}, {1, true, "Q"}};
    for (const Letra& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + (c.quebra ? " weight loss" : ""));
        dados.TipoOperacao = c.tipo;
        dados.QuebraPeso = c.quebra;
        Executa([&](TF_DevolucaoMercadoriaAssistente& a) {
            Motivo(a, "7601");
            ui::Dispatch::Click(*a.SpeedButton14);
            if (c.tipo == 8) {
                a.CurrencyEdit2->SetValue(7600);
                ui::Dispatch::Run(&a, [&] { a.CurrencyEdit2Exit(&a); });
                ui::Dispatch::Click(*a.SpeedButton39);
            }
            Atualiza(a);
            EXPECT_EQ(a.tipo_devolucao, c.letra);
        });
        const std::string id = core::text::FloatToStr(dados.IdDevolucaoPedido);
        EXPECT_EQ(Valor("SELECT TIPO_DEVOLUCAO FROM ORVEX_VEN.DEVOLUCAO_PEDIDO WHERE ID_DEVOLUCAO_PEDIDO = " + id).AsString(),
                  c.letra);
        EXPECT_EQ(Numero("SELECT NVL(SEQUENCIAL_PEDIDO_ABATIMENTO, 0) FROM ORVEX_VEN.DEVOLUCAO_PEDIDO"
                         " WHERE ID_DEVOLUCAO_PEDIDO = " + id),
                  c.tipo == 8 ? 7600 : 0);
        EXPECT_EQ(Numero("SELECT CODIGO_MOTIVO_DEVOLUCAO FROM ORVEX_VEN.DEVOLUCAO_PEDIDO WHERE ID_DEVOLUCAO_PEDIDO = " + id),
                  7601);
        EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 7600 AND TIPO_DEVOLUCAO = '" +
                         std::string(c.letra) + "' AND CODIGO_MOTIVO_DEVOLUCAO = 7601"),
                  2);
    }
    EXPECT_EQ(Numero("SELECT QUANTIDADE_DEVOLVIDA FROM ORVEX_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 7601"), 20);
    EXPECT_EQ(Numero("SELECT DESCONTO_DEVOLUCAO FROM ORVEX_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 7602"), 274.5);
}

// A returned product the order does not hold: nothing of the return stays, the clerk is told
// why, and the update can be tried again.
TEST_F(AssistenteDevolucao, FailedUpdateKeepsNothingAndShowsTheError) {
    Devolve("SELECT 7600 SEQUENCIAL_PRODUTO, 20 QUANTIDADE, 650 DESCONTO FROM DUAL"
            " UNION ALL SELECT 4101, 1, 10 FROM DUAL");
    const double antes = Numero("SELECT COUNT(*) FROM ORVEX_VEN.DEVOLUCAO_PEDIDO");
    std::string erro;
    Executa([&](TF_DevolucaoMercadoriaAssistente& a) {
        Motivo(a, "7600");
        ui::Dispatch::Click(*a.SpeedButton14);
        pessoa.ExpectMessage(kConfirma, ui::mrYes);
        EsperaErro(erro);
        ui::Dispatch::Click(*a.B_GerarPedido);
        EXPECT_FALSE(a.atualiza_item);
        EXPECT_TRUE(a.B_GerarPedido->Enabled());
        EXPECT_TRUE(a.SpeedButton1->Enabled());
        EXPECT_FALSE(a.SpeedButton2->Enabled());
    });
    EXPECT_NE(erro.find("O produto 4101 não pertence ao pedido 7600!"), std::string::npos) << erro;
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_VEN.DEVOLUCAO_PEDIDO"), antes);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 7600 AND TIPO_DEVOLUCAO IS NOT NULL"), 0);
    EXPECT_EQ(dados.IdDevolucaoPedido, 0);
}

TEST_F(AssistenteDevolucao, ReasonCodeZeroAsksForAReasonAndAnUnknownOnePassesWithoutDescription) {
    Executa([&](TF_DevolucaoMercadoriaAssistente& a) {
        pessoa.ExpectMessage("É necessário informar o motivo da Devolução! ");
        Motivo(a, "0");
        EXPECT_FALSE(a.SpeedButton14->Enabled());
        ui::Dispatch::Type(*a.CurrencyEdit1, "9999");
        ui::Dispatch::Key(a, ui::VK_RETURN);
        EXPECT_EQ(a.Label16->Caption(), "");
        EXPECT_TRUE(a.SpeedButton14->Enabled());
        // the register of reasons, modal, released afterwards
        bool registro = false;
        pessoa.OnModal("TF_MotivoDevolucao", [&](ui::Form& f) {
            registro = true;
            f.Close();
        });
        ui::Dispatch::Click(*a.SpeedButton21);
        EXPECT_TRUE(registro);
        EXPECT_EQ(F_MotivoDevolucao, nullptr);
    });
}

// The instruction code each kind prefills from the financial parameters.
TEST_F(AssistenteDevolucao, InstructionPrefillByKind) {
    struct Prefill {
        int tipo;
        bool integral, quebra;
        const char* codigo;
    };
    const Prefill casos[] = {{0, false, false, "761"}, {0, true, false, "762"}, {0, true, true, "763"},
                             {1, false, false, "761"}, {1, true, false, "762"}, {3, false, false, "764"},
                             {4, true, false, "764"},  {6, false, false, "763"}, {2, false, false, ""}};
    for (const Prefill& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo));
        dados.TipoOperacao = c.tipo;
        dados.DevolucaoIntegral = c.integral;
        dados.QuebraPeso = c.quebra;
        std::string codigo = "-";
        Executa([&](TF_DevolucaoMercadoriaAssistente& a) {
            pessoa.OnModal("F_Instrucao_Titulo", [&](ui::Form& f) {
                codigo = static_cast<TF_Instrucao_Titulo&>(f).Edit_Instrucao->Text();
                EXPECT_FALSE(static_cast<TF_Instrucao_Titulo&>(f).B_Pesquisa->Enabled());
                // a full return checks the instruction's value against the discounts returned (650 + 274.50)
                if ((c.tipo == 0 || c.tipo == 1) && c.integral)
                    pessoa.ExpectMessageContaining("não confere com o Valor Total da Devolução (R$ 924,50)", ui::mrYes);
                f.Close();
            });
            ui::Dispatch::Run(&a, [&] { a.B_InstrucaoClick(a.B_Instrucao); });
            EXPECT_TRUE(a.SpeedButton8->Enabled());
        });
        EXPECT_EQ(codigo, c.codigo);
    }
}

TEST_F(AssistenteDevolucao, CancelAsksAndEmptiesTheReturnedItems) {
    int removidos = 0;
    dados.RemoverItemDevolvido = [&] {
        ++removidos;
        Devolve(removidos == 1 ? "SELECT 7601 SEQUENCIAL_PRODUTO, 5 QUANTIDADE, 274.5 DESCONTO FROM DUAL"
                               : "SELECT 7601 SEQUENCIAL_PRODUTO FROM DUAL WHERE 1 = 0");
    };
    dados.Concluido = true;
    Executa([&](TF_DevolucaoMercadoriaAssistente& a) {
        Motivo(a, "7600");
        ui::Dispatch::Click(*a.SpeedButton14);
        pessoa.ExpectMessage("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ", ui::mrNo);
        ui::Dispatch::Click(*a.SpeedButton25);
        EXPECT_TRUE(a.Visible());
        EXPECT_EQ(removidos, 0);
        pessoa.ExpectMessage("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ", ui::mrYes);
        ui::Dispatch::Click(*a.SpeedButton25);
    });
    EXPECT_EQ(removidos, 2);
    EXPECT_FALSE(dados.Concluido);
}

// Kind 4 over an order of a bonus category closes as concluded right after the update.
TEST_F(AssistenteDevolucao, BonusReturnOfABonusCategoryConcludesAfterTheUpdate) {
    Sql("INSERT INTO ORVEX_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, OPERACAO)"
        " VALUES (7609, 'Bonificação', 1, 'B')");
    Sql("UPDATE ORVEX_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 7609 WHERE SEQUENCIAL_PEDIDO = 7600");
    dados.TipoOperacao = 4;
    Executa([&](TF_DevolucaoMercadoriaAssistente& a) {
        Motivo(a, "7600");
        ui::Dispatch::Click(*a.SpeedButton14);
        Atualiza(a);
        ui::Dispatch::Click(*a.SpeedButton2);
        EXPECT_NE(a.GetModalResult(), ui::mrNone);
    });
    EXPECT_TRUE(dados.Concluido);
}

// ---- the return order header

class CabecalhoPedidoDevolucao : public AssistenteDevolucao {
protected:
    // A new order row of the wizard's query, as "&Gerar Pedido" inserts it.
    void NovoPedido(TF_DevolucaoMercadoriaAssistente& a) {
        a.AbrePedido(7600);
        a.Q_Pedido().Insert();
    }
};

TEST_F(CabecalhoPedidoDevolucao, NewOrderNumberAndDefaults) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET CONTROLA_NUMERACAO_PEDIDO = 1");
    const double proximo = Numero("SELECT ORVEX_VEN.SQ_PEDIDO.NEXTVAL FROM DUAL") + 1;
    Executa([&](TF_DevolucaoMercadoriaAssistente& a) {
        ui::Dispatch::Run(&a, [&] { NovoPedido(a); });
        db::Query& q = a.Q_Pedido();
        EXPECT_EQ(a.pedido(), proximo);
        EXPECT_EQ(q.FieldByName("SEQUENCIAL_PEDIDO").AsFloat(), proximo);
        EXPECT_EQ(q.FieldByName("NUMERO_PEDIDO").AsFloat(), proximo);
        EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsFloat(), 1);
        EXPECT_EQ(q.FieldByName("MERCADO").AsString(), "I");
        EXPECT_EQ(q.FieldByName("SITUACAO").AsString(), "A");
        EXPECT_EQ(q.FieldByName("ORDEM_CARREGAMENTO").AsFloat(), 0);
        EXPECT_EQ(q.FieldByName("USUARIO_DIGITACAO").AsString(), RetornaUsuario());
        EXPECT_EQ(q.FieldByName("DATA_EMISSAO").AsDateTime().Value(), core::Clock::Today().Value());
        q.Cancel();
    });
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_VEN.OCORRENCIA_PEDIDO WHERE SEQUENCIAL_PEDIDO = " +
                     core::text::FloatToStr(proximo) + " AND STATUS_PEDIDO = 0 AND CODIGO_EMPRESA = 1"),
              1);
}

// The sequence of the company's parameters goes into the statement's text: only a qualified
// name is taken.
TEST_F(CabecalhoPedidoDevolucao, CompanySequenceMustBeAQualifiedName) {
    struct Caso {
        const char* nome;
        const char* recusa;
    };
    const Caso casos[] = {
        {"ORVEX_VEN.SQ_ITEM_PEDIDO", nullptr},
        {"SQ_PEDIDO", "Sequence SQ_PEDIDO não existe!"},
        {"ORVEX_VEN.SQ_PEDIDO.NEXTVAL X FROM DUAL --", "Sequence ORVEX_VEN.SQ_PEDIDO.NEXTVAL X FROM DUAL -- não existe!"},
        {"ORVEX_VEN.SQ_NAO_HA", "Sequence ORVEX_VEN.SQ_NAO_HA não existe!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db::BindList b{{"N", core::Variant(std::string(c.nome))}};
        host.session->Execute("UPDATE ORVEX_VEN.PARAMETROS SET SQ_PEDIDO = :N WHERE CODIGO_EMPRESA = 1", b);
        std::string erro;
        Executa([&](TF_DevolucaoMercadoriaAssistente& a) {
            if (c.recusa) EsperaErro(erro);
            ui::Dispatch::Run(&a, [&] { NovoPedido(a); });
            if (a.Q_Pedido().State() == db::DataSetState::Insert) a.Q_Pedido().Cancel();
        });
        if (c.recusa) {
            EXPECT_EQ(erro, c.recusa);
        }
    }
}

}  // namespace assistente_devolucao_teste

namespace assistente_devolucao_teste {

// A return order typed right for the demo return: client 7611 and agent 7613 of region 7634,
// category 7401, price table 7632, condition 7631 and species 7635 of the agent; the clerk
// sees region 7634.
class ChecagensPedidoDevolucao : public CabecalhoPedidoDevolucao {
protected:
    void SetUp() override {
        CabecalhoPedidoDevolucao::SetUp();
        Sql("UPDATE ORVEX_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 0 WHERE CODIGO_EMPRESA = 1");
        Sql("UPDATE ORVEX_FIN.REPRESENTANTE SET VENDA_PADRAO = 'N' WHERE CODIGO_REPRESENTANTE = 7613");
    }
    static void Cabecalho(db::Query& q) {
        q.FieldByName("CODIGO_CLIENTE").SetAsFloat(7611);
        q.FieldByName("CODIGO_REPRESENTANTE").SetAsFloat(7613);
        q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsFloat(7401);
        q.FieldByName("NUMERO_TABELA").SetAsFloat(7632);
        q.FieldByName("CODIGO_CONDICAO_PAGAMENTO").SetAsFloat(7631);
        q.FieldByName("ID_ESPECIE_COBRANCA").SetAsFloat(7635);
    }
    // Posts the typed header after preparar; the message the post showed ("" for none).
    std::string Posta(const std::function<void(db::Query&)>& preparar, bool& gravou, const char* esperada = nullptr,
                      ui::ModalResult resposta = ui::mrOk) {
        std::string mensagem;
        Executa([&](TF_DevolucaoMercadoriaAssistente& a) {
            ui::Dispatch::Run(&a, [&] {
                NovoPedido(a);
                Cabecalho(a.Q_Pedido());
                preparar(a.Q_Pedido());
            });
            const size_t antes = pessoa.Prompts().size();
            if (esperada) pessoa.ExpectMessage(esperada, resposta);
            ui::Dispatch::Run(&a, [&] { a.Q_Pedido().Post(); });
            if (pessoa.Prompts().size() > antes) mensagem = pessoa.Prompts().back().text;
            gravou = a.Q_Pedido().State() == db::DataSetState::Browse;
            if (!gravou) a.Q_Pedido().Cancel();
            a.Q_Pedido().CancelUpdates();
        });
        return mensagem;
    }
};

TEST_F(ChecagensPedidoDevolucao, RefusalsInTheirOrder) {
    // Each case: what it changes on the server and how that is undone, the row's change, the refusal.
    struct Recusa {
        const char* caso;
        const char* muda;
        const char* desfaz;
        std::function<void(db::Query&)> linha;
        const char* mensagem;
    };
    auto nada = [](db::Query&) {};
    auto categoria = [](db::Query& q) { q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsFloat(7609); };
    const Recusa casos[] = {
        {"blocked client",
         "INSERT INTO ORVEX_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO)"
         " VALUES (7602, 7611, TRUNC(SYSDATE) - 1, 'B')",
         "DELETE FROM ORVEX_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE ID_HISTORICO_BLOQUEIO = 7602", nada,
         "Não é possível realizar esta operação com um Cliente Bloqueado!"},
        {"client of another agent", nullptr, nullptr,
         [](db::Query& q) { q.FieldByName("CODIGO_REPRESENTANTE").SetAsFloat(3301); },
         "Esse Cliente não é desse Representante!"},
        {"no region", "UPDATE ORVEX_FIN.CLIENTE SET SEQUENCIAL_REGIAO_VENDA = NULL WHERE CODIGO_CLIENTE = 7611",
         "UPDATE ORVEX_FIN.CLIENTE SET SEQUENCIAL_REGIAO_VENDA = 7634 WHERE CODIGO_CLIENTE = 7611", nada,
         " Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou informe uma "
         "região \r na tela de seleção de pedidos."},
        {"category not the agent's", nullptr, nullptr, categoria,
         "Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!"},
        {"category filter by client", "UPDATE ORVEX_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 1 WHERE CODIGO_EMPRESA = 1",
         "UPDATE ORVEX_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 0 WHERE CODIGO_EMPRESA = 1", nada,
         "Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!"},
        {"unknown category filter counts as the agent's",
         "UPDATE ORVEX_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 7 WHERE CODIGO_EMPRESA = 1",
         "UPDATE ORVEX_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 0 WHERE CODIGO_EMPRESA = 1", categoria,
         "Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!"},
        {"condition not allowed", "UPDATE ORVEX_FIN.CLIENTE SET SEQUENCIAL_SITUACAO_CLIENTE = 7699 WHERE CODIGO_CLIENTE = 7611",
         "UPDATE ORVEX_FIN.CLIENTE SET SEQUENCIAL_SITUACAO_CLIENTE = 7630 WHERE CODIGO_CLIENTE = 7611", nada,
         "Esta Condição de Pagamento não é autorizada para este Cliente!"},
        {"species not the agent's", nullptr, nullptr,
         [](db::Query& q) { q.FieldByName("ID_ESPECIE_COBRANCA").SetAsFloat(3301); },
         "Essa Espécie de Pagamento não é desse Representante!"},
        {"agent out of the clerk's regions", "DELETE FROM ORVEX_FIN.REGIAO_USUARIO WHERE USUARIO = 'FATURISTA'",
         "INSERT INTO ORVEX_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (7634, 'FATURISTA')", nada,
         "Este não é um agente válido! "},
        {"section of another client",
         "INSERT INTO ORVEX_VEN.SECAO_COMERCIAL_CLIENTE (ID_SECAO_COMERCIAL, CODIGO_CLIENTE) VALUES (7608, 7611)",
         "DELETE FROM ORVEX_VEN.SECAO_COMERCIAL_CLIENTE WHERE CODIGO_CLIENTE = 7611",
         [](db::Query& q) { q.FieldByName("ID_SECAO_COMERCIAL").SetAsFloat(7699); },
         "Seção inválida para o cliente informado !"},
    };
    Sql("INSERT INTO ORVEX_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, OPERACAO)"
        " VALUES (7609, 'Outra', 1, 'V')");
    Sql("INSERT INTO ORVEX_VEN.SECAO_COMERCIAL (ID_SECAO_COMERCIAL, DESCRICAO) VALUES (7608, 'Açougues')");
    for (const Recusa& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.muda) Sql(c.muda);
        bool gravou = true;
        Posta(c.linha, gravou, c.mensagem);
        EXPECT_FALSE(gravou);
        if (c.desfaz) Sql(c.desfaz);
    }
    // nothing of the refused posts was listed for the manual window
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0"), 0);
}

TEST_F(ChecagensPedidoDevolucao, AValidHeaderPostsAndIsListedUnderKeyZero) {
    bool gravou = false;
    EXPECT_EQ(Posta([](db::Query&) {}, gravou), "");
    EXPECT_TRUE(gravou);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0"), 1);
}

// The same client ordering on the same server day is asked about; No keeps the order from
// being posted, and an order of the day before asks nothing.
TEST_F(ChecagensPedidoDevolucao, SecondOrderOfTheDayIsAskedAbout) {
    Sql("INSERT INTO ORVEX_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_EMISSAO, SITUACAO)"
        " VALUES (7606, 7606, 1, 7611, TRUNC(SYSDATE) - 1, 'A')");
    bool gravou = false;
    EXPECT_EQ(Posta([](db::Query&) {}, gravou), "");
    EXPECT_TRUE(gravou);
    Sql("UPDATE ORVEX_VEN.PEDIDO SET DATA_EMISSAO = SYSDATE WHERE SEQUENCIAL_PEDIDO = 7606");
    Posta([](db::Query&) {}, gravou, "Já existe pedido para este Cliente nesta mesma data! Deseja continuar?", ui::mrNo);
    EXPECT_FALSE(gravou);
}

}  // namespace assistente_devolucao_teste

namespace assistente_devolucao_teste {

// "Devolução com Título a Pagar": a payable title closed without saving links nothing and the
// step stays open to be taken again.
TEST_F(AssistenteDevolucao, PayableTitleClosedUnsavedLinksNothing) {
    dados.TipoOperacao = 7;
    dados.ValorDevolucao = 924.5;
    Executa([&](TF_DevolucaoMercadoriaAssistente& a) {
        Motivo(a, "7600");
        ui::Dispatch::Click(*a.SpeedButton14);
        Atualiza(a);
        bool detalhe = false;
        pessoa.OnModal("TF_Titulo_Pagar_Detalhe", [&](ui::Form& f) {
            detalhe = true;
            pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
            ui::Dispatch::CloseWindow(f);
        });
        ui::Dispatch::Click(*a.SpeedButton2);
        EXPECT_TRUE(detalhe);
        EXPECT_EQ(a.gerou_titulo, 0);
        EXPECT_EQ(a.SpeedButton2->Caption(), "&Avançar");
        EXPECT_TRUE(a.SpeedButton25->Enabled());
        EXPECT_TRUE(a.B_GerarPedido->Enabled());
    });
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_VEN.DEVOLUCAO_PEDIDO_PAGAR"), 0);
}

}  // namespace assistente_devolucao_teste
