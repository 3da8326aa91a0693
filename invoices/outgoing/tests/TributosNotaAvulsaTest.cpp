// The taxation and titles tabs of the manual outgoing invoice's editor on the demo invoices, and
// the tax-line editor they open.
#include <functional>
#include <string>
#include <vector>

#include "finance/receivables/NotasSaidaAbertas.h"
#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/DateTime.h"
#include "invoices/outgoing/Nota_Avulsa_Detalhe_Tributacao.h"
#include "invoices/outgoing/RegrasTributacaoNotaAvulsa.h"
#include "invoices/outgoing/tests/AmbienteDetalheNotaAvulsa.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"

namespace tributos_nota_avulsa_test {

using Linha = std::function<void(TF_Nota_Avulsa_Detalhe_Tributacao&)>;

class TributosNotaAvulsa : public DetalheNotaAvulsa {
protected:
    // The demo headers leave the invoice's state empty; the client of 7201 and 7209 is in MS,
    // as company 1 is.
    void SetUp() override {
        DetalheNotaAvulsa::SetUp();
        Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET UF = 'MS' WHERE SEQUENCIAL_NOTA_SAIDA IN (7201, 7209)");
    }
    // Leaves without saving whatever the tabs left in the row.
    void Sai(TF_Nota_Avulsa_Detalhe& e) {
        e.Nota().Cancel();
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_Sair));
    }
    // The tax-line editor's actions, run when it shows; they must close it.
    void NaLinha(const Linha& acoes) {
        pessoa.OnModal("TF_Nota_Avulsa_Detalhe_Tributacao",
                       [acoes](ui::Form& f) { acoes(static_cast<TF_Nota_Avulsa_Detalhe_Tributacao&>(f)); });
    }
    static void Fecha(TF_Nota_Avulsa_Detalhe_Tributacao& t) {
        t.MainTable->Cancel();
        t.SetModalResult(ui::mrCancel);
        t.Close();
    }
    std::vector<std::string> Linhas(const std::string& sql) {
        std::vector<std::string> r;
        for (const auto& row : Sql(sql).rows) {
            std::string linha;
            for (const auto& v : row) linha += (linha.empty() ? "" : " ") + (v.IsNull() ? std::string("-") : v.AsString());
            r.push_back(linha);
        }
        return r;
    }
    std::vector<std::string> Tributacao(int nota) {
        return Linhas("SELECT CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO, TIPO_TRIBUTACAO, TO_CHAR(BASE_CALCULO, 'FM99990.00'),"
                      " TO_CHAR(IMPOSTO_DEBITADO, 'FM99990.00'), ORIGEM FROM ORVEX_FIS.TRIBUTACAO_SAIDA"
                      " WHERE SEQUENCIAL_NOTA_SAIDA = " + std::to_string(nota) +
                      " ORDER BY CODIGO_TIPO_IMPOSTO, SEQUENCIAL_TRIBUTACAO_SAIDA");
    }
    std::vector<std::string> Titulos(int nota) {
        return Linhas("SELECT T.NUMERO_TITULO, TO_CHAR(T.VALOR, 'FM99990.00') FROM ORVEX_FIN.TITULO_RECEBER T,"
                      " ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                      " AND R.SEQUENCIAL_NOTA_SAIDA = " + std::to_string(nota) + " ORDER BY T.NUMERO_TITULO");
    }
    // Two duplicatas of 7201: the first received (100,00), the second open (50,00).
    void TitulosDe7201() {
        for (const char* t : {"7211, '1501/1', 100, 100, TRUNC(SYSDATE)", "7212, '1501/2', 50, 0, NULL"}) {
            Sql(std::string("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, VALOR_RECEBIDO,"
                            " DATA_BAIXA, SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO,"
                            " SEQUENCIAL_ESPECIE_TITULO, ORIGEM) VALUES (") +
                t + ", 7201, 1, 7201, TRUNC(SYSDATE), TRUNC(SYSDATE) + 30, 2901, 'F')");
        }
        Sql("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER,"
            " SEQUENCIAL_NOTA_SAIDA) SELECT SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, 7201"
            " FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (7211, 7212)");
    }
    static void Digita(ui::WinControl& campo, const std::string& texto) {
        ASSERT_TRUE(ui::Dispatch::Focus(campo));
        ASSERT_TRUE(ui::Dispatch::Type(campo, texto));
    }
};

TEST_F(TributosNotaAvulsa, TaxOfALineIsBaseTimesRateRoundedToCents) {
    struct Caso {
        double base, aliquota, imposto;
    };
    // 1234,56 x 12,5 = 15432 exactly; the products 0,5 and 2,5 are ties, which go to the even cent
    for (const Caso& c : {Caso{1234.56, 12.5, 154.32}, Caso{0.5, 1, 0.00}, Caso{1.5, 1, 0.02}, Caso{2.5, 1, 0.02},
                          Caso{0, 18, 0}}) {
        SCOPED_TRACE(c.base);
        EXPECT_DOUBLE_EQ(tributacao_avulsa::ImpostoDebitado(c.base, c.aliquota), c.imposto);
    }
}

// A line typed on the open invoice 7201 (company 1 in MS, the invoice in the same state); each
// refusal keeps the tax-line editor open with its message and writes nothing.
TEST_F(TributosNotaAvulsa, ALineIsRefusedByNatureAndTaxBeforeItIsPosted) {
    struct Caso {
        const char* natureza;
        const char* imposto;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"9999", "21", "Natureza de Operação inexistente !"},
        {"1101", "21", "Natureza de Operação inexistente !"},  // an incoming nature
        {"6101", "21", "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"},
        {"7101", "21", "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"},
        {"5102", "12", "Tipo imposto inválido !"},  // not an outgoing tax
        {"5102", "1", "Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!"},
        {"5102", "2", "Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!"},
    };
    const auto antes = Tributacao(7201);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.natureza) + "/" + c.imposto);
        Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
            ASSERT_TRUE(e.PageControl1->SelectTab(e.tsTributacao));
            NaLinha([&](TF_Nota_Avulsa_Detalhe_Tributacao& t) {
                t.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsString(c.natureza);
                t.MainTable->FieldByName("CODIGO_TIPO_IMPOSTO").SetAsString(c.imposto);
                pessoa.ExpectMessage(c.mensagem);
                ui::Dispatch::Click(*t.B_Grava);
                EXPECT_TRUE(t.Visible());
                Fecha(t);
            });
            ASSERT_TRUE(ui::Dispatch::Click(*e.B_Adiciona_Trib));
            Sai(e);
        });
        pessoa.Verify();
    }
    EXPECT_EQ(Tributacao(7201), antes);
}

// The worked example typed as a person does: the rate's exit computes the value, the line is
// posted with the nature's names and stays beside the generated ones.
TEST_F(TributosNotaAvulsa, ATypedLineTakesItsTaxFromBaseAndRate) {
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        ASSERT_TRUE(e.PageControl1->SelectTab(e.tsTributacao));
        NaLinha([&](TF_Nota_Avulsa_Detalhe_Tributacao& t) {
            Digita(*t.DBEdit1, "5102");
            Digita(*t.DBEdit3, "22");
            Digita(*t.DBEdit4, "1234,56");
            Digita(*t.DBEdit5, "12,5");
            ASSERT_TRUE(ui::Dispatch::Focus(*t.DBEdit2));
            EXPECT_EQ(t.DBEdit2->Text(), "154,32");
            EXPECT_EQ(t.DBText3->Caption(), "CSLL retida");
            ASSERT_TRUE(ui::Dispatch::Click(*t.B_Grava));
        });
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_Adiciona_Trib));
        EXPECT_EQ(e.Q_Tributacao->FieldByName("CODIGO_NOME_NATUREZA_OPERACAO").AsString(),
                  "5102 - Venda de mercadoria de terceiros");
        Sai(e);
    });
    EXPECT_EQ(Tributacao(7201), (std::vector<std::string>{"5102 21 1 1234.56 154.32 -", "5102 22 1 1234.56 154.32 -"}));
}

// F3 in the nature field lists the natures the invoice's states admit: an invoice to another
// state offers only those "FE"; the tax lookup offers only the taxes a clerk may type.
TEST_F(TributosNotaAvulsa, TheLookupsOfferWhatTheInvoiceAdmits) {
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET UF = 'SP' WHERE SEQUENCIAL_NOTA_SAIDA = 7201");
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        ASSERT_TRUE(e.PageControl1->SelectTab(e.tsTributacao));
        NaLinha([&](TF_Nota_Avulsa_Detalhe_Tributacao& t) {
            std::vector<std::string> naturezas, impostos;
            pessoa.OnModal("TF_PesquisaGlobal2", [&](ui::Form& f) {
                auto& p = static_cast<TF_PesquisaGlobal2&>(f);
                db::Query& q = *p.Query;
                for (q.First(); !q.Eof(); q.Next()) naturezas.push_back(q.Fields(1).AsString());
                ASSERT_TRUE(q.Locate(q.Fields(1).FieldName(), core::Variant(std::string("6101"))));
                ASSERT_TRUE(ui::Dispatch::Click(*p.B_OK));
            });
            ASSERT_TRUE(ui::Dispatch::Focus(*t.DBEdit1));
            ASSERT_TRUE(ui::Dispatch::Key(t, ui::VK_F3));
            EXPECT_EQ(naturezas, std::vector<std::string>{"6101"});
            EXPECT_EQ(t.MainTable->FieldByName("NOME_NATUREZA_OPERACAO").AsString(),
                      "VENDA DE PRODUÇÃO DO ESTABELECIMENTO (FORA DO ESTADO)");
            pessoa.OnModal("TF_PesquisaGlobal", [&](ui::Form& f) {
                auto& p = static_cast<TF_PesquisaGlobal&>(f);
                db::Query& q = *p.Query;
                for (q.First(); !q.Eof(); q.Next()) impostos.push_back(q.Fields(0).AsString());
                ASSERT_TRUE(q.Locate(q.Fields(0).FieldName(), core::Variant(21.0)));
                ASSERT_TRUE(ui::Dispatch::Click(*p.B_OK));
            });
            ASSERT_TRUE(ui::Dispatch::Click(*t.b_imposto));
            EXPECT_EQ(impostos, (std::vector<std::string>{"21", "22"}));
            EXPECT_EQ(t.MainTable->FieldByName("DESCRICAO_TIPO_IMPOSTO").AsString(), "ISS");
            Fecha(t);
        });
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_Adiciona_Trib));
        Sai(e);
    });
}

TEST_F(TributosNotaAvulsa, ExemptOrOtherClearsRateAndValueAndOnlyIcmsTakesSubstitution) {
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        ASSERT_TRUE(e.PageControl1->SelectTab(e.tsTributacao));
        NaLinha([&](TF_Nota_Avulsa_Detalhe_Tributacao& t) {
            Digita(*t.DBEdit1, "5102");
            Digita(*t.DBEdit3, "21");
            Digita(*t.DBEdit4, "1000");
            Digita(*t.DBEdit5, "5");
            ASSERT_TRUE(ui::Dispatch::Focus(*t.DBEdit2));
            EXPECT_FALSE(t.AdrockDBRadioGroup2->ItemEnabled(3));  // no substitution but for ICMS
            ASSERT_TRUE(ui::Dispatch::Act(*t.AdrockDBRadioGroup2, [&] { t.AdrockDBRadioGroup2->SelectItem(1); }));
            EXPECT_EQ(t.Label4->Caption(), "Valor Isentas");
            EXPECT_EQ(t.MainTable->FieldByName("ALIQUOTA").AsFloat(), 0);
            EXPECT_EQ(t.MainTable->FieldByName("IMPOSTO_DEBITADO").AsFloat(), 0);
            EXPECT_FALSE(t.DBEdit5->Enabled());
            EXPECT_FALSE(t.DBEdit2->Enabled());
            ASSERT_TRUE(ui::Dispatch::Act(*t.AdrockDBRadioGroup2, [&] { t.AdrockDBRadioGroup2->SelectItem(0); }));
            EXPECT_EQ(t.Label4->Caption(), "Base Cálculo");
            EXPECT_TRUE(t.DBEdit5->Enabled());
            Fecha(t);
        });
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_Adiciona_Trib));
        Sai(e);
    });
}

// Company 1 uses NF-e: a generated line is read-only, a typed one is not; reprocessing
// replaces the generated lines without a question and keeps the typed one.
TEST_F(TributosNotaAvulsa, UnderNFeGeneratedLinesAreReadOnlyAndReprocessAsksNothing) {
    Sql("INSERT INTO ORVEX_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA,"
        " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO_ICMS, ALIQUOTA_ICMS_NFE, VALOR_ICMS_NFE) VALUES (97201, 7201, 5102, 500, 12, 60)");
    Sql("BEGIN ORVEX_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_NOTA_AVULSA(7201); END;");
    Sql("UPDATE ORVEX_MAT.ITEM_NOTA_SERVICO SET BASE_CALCULO_ICMS = 1000, VALOR_ICMS_NFE = 120 WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 97201");
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        ASSERT_TRUE(e.PageControl1->SelectTab(e.tsTributacao));
        ASSERT_TRUE(e.b_ReprocessaTributacao->Visible());
        ASSERT_TRUE(e.Q_Tributacao->Locate("CODIGO_TIPO_IMPOSTO", core::Variant(1.0)));
        EXPECT_FALSE(e.B_Modifica_Trib->Enabled());
        EXPECT_FALSE(e.B_Exclui_Trib->Enabled());
        ASSERT_TRUE(e.Q_Tributacao->Locate("CODIGO_TIPO_IMPOSTO", core::Variant(21.0)));
        EXPECT_TRUE(e.B_Modifica_Trib->Enabled());
        ASSERT_TRUE(ui::Dispatch::Click(*e.b_ReprocessaTributacao));
        Sai(e);
    });
    EXPECT_EQ(Tributacao(7201), (std::vector<std::string>{"5102 1 1 1000.00 120.00 A", "5102 21 1 1234.56 154.32 -"}));
}

// Without NF-e and without lines, reprocessing asks first; No leaves the invoice without lines.
TEST_F(TributosNotaAvulsa, WithoutNFeReprocessingAnInvoiceWithoutLinesAsksFirst) {
    Sql("DELETE FROM ORVEX_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7201");
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 1");
    Sql("INSERT INTO ORVEX_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA,"
        " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO_ICMS, ALIQUOTA_ICMS_NFE, VALOR_ICMS_NFE) VALUES (97201, 7201, 5102, 500, 12, 60)");
    for (const ui::ModalResult resposta : {ui::mrNo, ui::mrYes}) {
        Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
            ASSERT_TRUE(e.PageControl1->SelectTab(e.tsTributacao));
            e.GerarTributacaoNota(0);  // an item saved: nothing to regenerate, no question
            pessoa.ExpectMessage("Atenção! O sistema irá reprocessar a Tributação Saída! Deseja continuar?", resposta);
            ASSERT_TRUE(ui::Dispatch::Click(*e.b_ReprocessaTributacao));
            Sai(e);
        });
        EXPECT_EQ(Tributacao(7201), resposta == ui::mrNo ? std::vector<std::string>{}
                                                          : std::vector<std::string>{"5102 1 1 500.00 60.00 A"});
    }
}

// Of a received title (100,00) and an open one (50,00), the received one stays.
TEST_F(TributosNotaAvulsa, ASettledTitleIsNotDeleted) {
    TitulosDe7201();
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET VALOR_TOTAL = 1000 WHERE SEQUENCIAL_NOTA_SAIDA = 7201");
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        ASSERT_TRUE(e.PageControl1->SelectTab(e.tsTitulos));
        ASSERT_TRUE(e.Q_Titulo_Receber->Locate("NUMERO_TITULO", core::Variant(std::string("1501/1"))));
        pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
        pessoa.ExpectMessage("Atenção! Título baixado não pode ser excluído!");
        ASSERT_TRUE(ui::Dispatch::Click(*e.b_exclui_titulo));
        ASSERT_TRUE(e.Q_Titulo_Receber->Locate("NUMERO_TITULO", core::Variant(std::string("1501/2"))));
        pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
        pessoa.ExpectMessage("AVISO: O valor total das duplicatas ( 100,00 ) não confere com o total da nota ( 1.000,00 ) !");
        ASSERT_TRUE(ui::Dispatch::Click(*e.b_exclui_titulo));
        Sai(e);
    });
    EXPECT_EQ(Titulos(7201), (std::vector<std::string>{"1501/1 100.00"}));
}

// Once its last title is deleted the invoice's client may change again.
TEST_F(TributosNotaAvulsa, DeletingTheLastTitleFreesTheClient) {
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET CODIGO_CONDICAO_PAGAMENTO = 7290, VALOR_TOTAL = 1000 WHERE SEQUENCIAL_NOTA_SAIDA = 7209");
    Abre(7209, [&](TF_Nota_Avulsa_Detalhe& e) {
        ASSERT_TRUE(e.PageControl1->SelectTab(e.tsTitulos));
        for (const char* aviso : {"AVISO: O valor total das duplicatas ( 666,67 ) não confere com o total da nota ( 1.000,00 ) !",
                                  "AVISO: O valor total das duplicatas ( 333,34 ) não confere com o total da nota ( 1.000,00 ) !",
                                  "AVISO: O valor total das duplicatas ( 0,00 ) não confere com o total da nota ( 1.000,00 ) !"}) {
            EXPECT_FALSE(e.DBEdit1->Enabled());
            pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
            pessoa.ExpectMessage(aviso);
            ASSERT_TRUE(ui::Dispatch::Click(*e.b_exclui_titulo));
        }
        EXPECT_TRUE(e.DBEdit1->Enabled());
        EXPECT_FALSE(e.b_exclui_titulo->Enabled());
        Sai(e);
    });
    EXPECT_TRUE(Titulos(7209).empty());
}

// The comparison is of the two amounts as the workstation writes them.
TEST_F(TributosNotaAvulsa, TheTitlesTotalIsComparedWithTheInvoiceInCents) {
    TitulosDe7201();
    struct Caso {
        const char* total;
        const char* aviso;  // empty: no warning
    };
    const Caso casos[] = {
        {"150", ""},
        {"150.004", ""},
        {"1000", "AVISO: O valor total das duplicatas ( 150,00 ) não confere com o total da nota ( 1.000,00 ) !"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        Sql(std::string("UPDATE ORVEX_MAT.NOTA_SAIDA SET VALOR_TOTAL = ") + c.total + " WHERE SEQUENCIAL_NOTA_SAIDA = 7201");
        Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
            if (*c.aviso) pessoa.ExpectMessage(c.aviso);
            EXPECT_DOUBLE_EQ(e.Total_Titulo(), 150);
            Sai(e);
        });
        pessoa.Verify();
    }
}

// Opening the titles tab of an invoice without titles generates them once, from its condition.
TEST_F(TributosNotaAvulsa, TheTitlesTabGeneratesOnceAndLocksTheClient) {
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET CODIGO_CONDICAO_PAGAMENTO = 7290, VALOR_TOTAL = 1000 WHERE SEQUENCIAL_NOTA_SAIDA = 7209");
    for (int vez = 0; vez < 2; ++vez) {
        Abre(7209, [&](TF_Nota_Avulsa_Detalhe& e) {
            ASSERT_TRUE(e.PageControl1->SelectTab(e.tsTitulos));
            EXPECT_EQ(e.Q_Titulo_Receber->RecordCount(), 3);
            EXPECT_FALSE(e.DBEdit1->Enabled());
            EXPECT_TRUE(e.b_modifica_titulo->Enabled());
            Sai(e);
        });
    }
    EXPECT_EQ(Titulos(7209), (std::vector<std::string>{"1509/1 333.33", "1509/2 333.33", "1509/3 333.34"}));
}

// A category that forbids titles: the tab generates none and adding is refused.
TEST_F(TributosNotaAvulsa, ACategoryWithoutTitlesNeverGeneratesThem) {
    Sql("UPDATE ORVEX_VEN.CATEGORIA_PEDIDO SET OBRIGATORIO_TITULO_RECEBER = 2 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 7209");
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET CODIGO_CONDICAO_PAGAMENTO = 7290, VALOR_TOTAL = 1000 WHERE SEQUENCIAL_NOTA_SAIDA = 7209");
    Abre(7209, [&](TF_Nota_Avulsa_Detalhe& e) {
        ASSERT_TRUE(e.PageControl1->SelectTab(e.tsTitulos));
        pessoa.ExpectMessage(
            "Atenção! Para esta Categoria de Saída está configurado que não é permitido lançamento de Título a Receber! "
            "Verifique!");
        ASSERT_TRUE(ui::Dispatch::Click(*e.b_add_titulo));
        EXPECT_DOUBLE_EQ(e.Total_Titulo(), 0);
        Sai(e);
    });
    EXPECT_TRUE(Titulos(7209).empty());
}

// A title added by hand goes through the receivable title windows, takes the invoice's defaults
// and is linked to the invoice; billing, which opens the manual invoices, is open.
TEST_F(TributosNotaAvulsa, ATitleAddedByHandTakesTheInvoicesDefaultsAndLink) {
    TitulosDe7201();
    receber::JanelasNotaSaida().faturamentoAberto = true;
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET VALOR_TOTAL = 150 WHERE SEQUENCIAL_NOTA_SAIDA = 7201");
    core::DateTime vencimento = core::Clock::Today() + 20;
    while (vencimento.DayOfWeek() == 1 || vencimento.DayOfWeek() == 7) vencimento = vencimento + 1;
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        ASSERT_TRUE(e.PageControl1->SelectTab(e.tsTitulos));
        pessoa.OnModal("TF_Titulo_Receber_Novo_Detalhe", [&](ui::Form& f) {
            auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe&>(f);
            db::DataSet& t = *d.MainTable;
            EXPECT_EQ(t.FieldByName("ORIGEM").AsString(), "F");
            EXPECT_EQ(t.FieldByName("CODIGO_ESPECIE").AsString(), "DUP");
            EXPECT_EQ(t.FieldByName("CODIGO_CLIENTE").AsInteger(), 7201);
            t.FieldByName("NUMERO_TITULO").SetAsString("1501/3");
            t.FieldByName("CODIGO_EMPENHO").SetAsInteger(3301);
            t.FieldByName("VALOR").SetAsFloat(25);
            t.FieldByName("DATA_VENCIMENTO").SetAsDateTime(vencimento);
            t.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(vencimento);
            ASSERT_TRUE(ui::Dispatch::Click(*d.B_Grava));
        });
        pessoa.ExpectMessage("AVISO: O valor total das duplicatas ( 175,00 ) não confere com o total da nota ( 150,00 ) !");
        ASSERT_TRUE(ui::Dispatch::Click(*e.b_add_titulo));
        EXPECT_EQ(e.Q_Titulo_Receber->RecordCount(), 3);
        Sai(e);
    });
    receber::JanelasNotaSaida().faturamentoAberto = false;
    EXPECT_EQ(Titulos(7201), (std::vector<std::string>{"1501/1 100.00", "1501/2 50.00", "1501/3 25.00"}));
    EXPECT_EQ(Linhas("SELECT ORIGEM, SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA FROM ORVEX_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = '1501/3'"),
              (std::vector<std::string>{"F 7201 1"}));
    EXPECT_FALSE(receber::JanelasNotaSaida().avulsa.aberta);
}

// The issued invoice 7203 shows its three duplicatas and ICMS line, and offers none of them
// for changing, however often the tabs reopen them.
TEST_F(TributosNotaAvulsa, AnIssuedInvoiceKeepsItsTitlesAndLinesAsTheyAre) {
    Abre(7203, [&](TF_Nota_Avulsa_Detalhe& e) {
        for (int vez = 0; vez < 2; ++vez) {
            ASSERT_TRUE(e.PageControl1->SelectTab(e.tsTitulos));
            EXPECT_EQ(e.Q_Titulo_Receber->RecordCount(), 3);
            EXPECT_FALSE(e.b_modifica_titulo->Enabled());
            EXPECT_FALSE(e.b_exclui_titulo->Enabled());
            ASSERT_TRUE(e.PageControl1->SelectTab(e.tsTributacao));
            EXPECT_EQ(e.Q_Tributacao->RecordCount(), 1);
            EXPECT_FALSE(e.B_Modifica_Trib->Enabled());
            EXPECT_FALSE(e.B_Exclui_Trib->Enabled());
        }
        Sai(e);
    });
    EXPECT_EQ(Titulos(7203), (std::vector<std::string>{"1503/1 1066.67", "1503/2 1066.67", "1503/3 1066.66"}));
}

TEST_F(TributosNotaAvulsa, TheTabsAndTheTaxLineEditorPassTheLayoutLint) {
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        for (ui::TabSheet* aba : {e.tsTitulos, e.tsTributacao}) {
            ASSERT_TRUE(e.PageControl1->SelectTab(aba));
            ui::LayOut(e);
            std::vector<std::string> nossas;
            for (const std::string& falta : ui::LintLayout(e))
                for (const char* nome : {"PanelTitulos", "DBGrid2", "b_add_titulo", "b_modifica_titulo", "b_exclui_titulo",
                                         "PanelTributacao", "DBGrid3", "B_Adiciona_Trib", "B_Modifica_Trib",
                                         "B_Exclui_Trib", "b_ReprocessaTributacao", "tsTitulos", "tsTributacao"})
                    if (falta.rfind(std::string(nome) + ":", 0) == 0) nossas.push_back(falta);
            EXPECT_EQ(nossas, std::vector<std::string>{}) << aba->Caption();
        }
        NaLinha([&](TF_Nota_Avulsa_Detalhe_Tributacao& t) {
            ui::LayOut(t);
            EXPECT_EQ(ui::LintLayout(t), std::vector<std::string>{});
            Fecha(t);
        });
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_Adiciona_Trib));
        Sai(e);
    });
}

}  // namespace tributos_nota_avulsa_test
