// The settlement window: open titles found by client and month, the run's first amounts, the
// blocked species, the bank settlement's movement and rows, and the acceptance script.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <variant>
#include <string>
#include <vector>

#include "finance/receivables/ConfiguraPorta.h"
#include "finance/receivables/ContextoDevolucao.h"
#include "finance/receivables/PrimeirosValores.h"
#include "finance/receivables/Recebimento_Titulo.h"
#include "finance/receivables/Recebimento_Titulo_Banco.h"
#include "finance/receivables/Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/receivables/Recebimento_Titulo_Cheque.h"
#include "finance/receivables/Recebimento_Titulo_Cheque_Detalhe.h"
#include "finance/receivables/Recebimento_Titulo_Conversao.h"
#include "finance/receivables/Recebimento_Titulo_Conversao_Detalhe.h"
#include "finance/receivables/tests/DevolucaoFixa.h"
#include "framework/DataModuleLibrary.h"
#include "framework/Preview.h"
#include "platform/print/Preview.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Script.h"
#include "platform/ui/testing/ScriptFile.h"

namespace {

using receber::DestinoValores;
using receber::PrimeirosValores;
using receber::TituloAberto;
using receber::ValoresLinha;

// ---- first amounts

struct CasoValores {
    const char* nome;
    TituloAberto titulo;
    DestinoValores destino;
    int diasBase;  // base date after the discount date
    ValoresLinha esperado;
};

class PrimeirosValoresLinha : public ::testing::TestWithParam<CasoValores> {};

TEST_P(PrimeirosValoresLinha, AdditionsAndDeductions) {
    const CasoValores& c = GetParam();
    TituloAberto t = c.titulo;
    const core::DateTime desconto(46000);
    if (t.desconto != 0) t.dataDesconto = core::Variant(desconto);
    const ValoresLinha v = PrimeirosValores(t, c.destino, desconto + c.diasBase);
    EXPECT_DOUBLE_EQ(v.valorBruto, c.esperado.valorBruto);
    EXPECT_DOUBLE_EQ(v.valorLiquido, c.esperado.valorLiquido);
    EXPECT_DOUBLE_EQ(v.acrescimo1, c.esperado.acrescimo1);
    EXPECT_DOUBLE_EQ(v.acrescimo2, c.esperado.acrescimo2);
    EXPECT_DOUBLE_EQ(v.desconto1, c.esperado.desconto1);
    EXPECT_DOUBLE_EQ(v.desconto2, c.esperado.desconto2);
}

DestinoValores MultaEm1MoraEm2() {
    DestinoValores d;
    d.acrescimo1Multa = true;
    d.acrescimo2Mora = true;
    return d;
}
DestinoValores MultaNosDois() {
    DestinoValores d;
    d.acrescimo1Multa = true;
    d.acrescimo2Multa = true;
    return d;
}
DestinoValores DescontoEAbatimentoEm1() {
    DestinoValores d;
    d.desconto1DescontoAte = true;
    d.desconto1Abatimento = true;
    return d;
}

INSTANTIATE_TEST_SUITE_P(
    Liquidacao, PrimeirosValoresLinha,
    ::testing::Values(
        CasoValores{"TenDaysOverdue", {1000, 1023.3, 20, 3.3, 10, {}, 0, 0}, MultaEm1MoraEm2(), 0, {1000, 1023.3, 20, 3.3, 0, 0}},
        CasoValores{"NotOverdueDespiteAReportedFine", {1000, 1000, 20, 3.3, 0, {}, 0, 0}, MultaEm1MoraEm2(), 0,
                    {1000, 1000, 0, 0, 0, 0}},
        CasoValores{"FineIntoBothAdditions", {1000, 1023.3, 20, 3.3, 10, {}, 0, 0}, MultaNosDois(), 0,
                    {1000, 1023.3, 20, 20, 0, 0}},
        CasoValores{"DiscountOnItsDate", {1000, 1000, 0, 0, 0, {}, 2, 15}, DescontoEAbatimentoEm1(), 0,
                    {1000, 1000, 0, 0, 35, 0}},
        CasoValores{"DiscountADayLateRebateStill", {1000, 1000, 0, 0, 0, {}, 2, 15}, DescontoEAbatimentoEm1(), 1,
                    {1000, 1000, 0, 0, 15, 0}}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- the window

class LiquidacaoJanela : public ModuloCarregadoTest {
protected:
    void TearDown() override {
        if (F_Recebimento_Titulo) F_Recebimento_Titulo->Free();
        ModuloCarregadoTest::TearDown();
    }
    TF_Recebimento_Titulo& Janela() {
        if (!F_Recebimento_Titulo) {
            ui::Create<TF_Recebimento_Titulo>(&ModuleApplication());
            F_Recebimento_Titulo->Show();
        }
        return *F_Recebimento_Titulo;
    }
    // The open titles of a client due in a month ("0" every month).
    std::vector<std::string> Titulos(const char* cliente, const char* mes) {
        TF_Recebimento_Titulo& j = Janela();
        ui::Dispatch::Act(*j.ComboBox1, [&] {
            j.ComboBox1->SetItemIndex(2);
            j.ComboBox1Change(j.ComboBox1);
        });
        j.Edit2->SetText(cliente);
        j.Edit_Mes->SetText(mes);
        ui::Dispatch::Click(*j.b_executa);
        std::vector<std::string> r;
        db::Query& q = *j.Q_Titulo_Aberto;
        if (!q.Active()) return r;
        for (q.First(); !q.Eof(); q.Next()) r.push_back(q.FieldByName("NUMERO_TITULO").AsString());
        return r;
    }
    void Marca(const std::vector<std::string>& numeros) {
        TF_Recebimento_Titulo& j = Janela();
        db::Query& q = *j.Q_Titulo_Aberto;
        for (q.First(); !q.Eof(); q.Next())
            for (const std::string& n : numeros)
                if (q.FieldByName("NUMERO_TITULO").AsString() == n) j.DBGrid3->SelectedRows().SetCurrentRowSelected(true);
    }
    void Tipo(const char* codigo) {
        Janela().Edit3->SetText(codigo);
        Janela().Edit3Exit(Janela().Edit3);
    }
    std::string Movimentos() {
        auto rs = Sql("SELECT M.VALOR || '/' || COUNT(R.SEQUENCIAL_RECEBIMENTO_TITULO) || '/' || M.ORIGEM FROM "
                      "ORVEX_FIN.MOVIMENTO_BANCARIO M, ORVEX_FIN.RECEBIMENTO_TITULO R WHERE "
                      "R.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO AND M.SEQUENCIAL_MOVIMENTO_BANCARIO > 10000 "
                      "GROUP BY M.VALOR, M.ORIGEM");
        std::string r;
        for (const auto& l : rs.rows) r += l[0].AsString() + ";";
        return r;
    }
};

TEST_F(LiquidacaoJanela, MonthZeroListsEveryMonthAndAMonthOnlyItsTitles) {
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = TO_DATE('15/05/2031', 'DD/MM/YYYY') "
        "WHERE SEQUENCIAL_TITULO_RECEBER = 3351");
    EXPECT_EQ(Titulos("3302", "0"), (std::vector<std::string>{"4388-2", "4522-1", "4601-1", "4601-2"}));
    EXPECT_EQ(Titulos("3302", "5"), std::vector<std::string>{"4601-2"});
}

TEST_F(LiquidacaoJanela, BlockedSpeciesStopsTheRunNamingTheTitles) {
    Sql("INSERT INTO ORVEX_FIN.TIPO_BAIXA_ESPECIE_COBRANCA (CODIGO_TIPO_BAIXA, ID_ESPECIE_COBRANCA) VALUES (3301, 3301)");
    Titulos("3302", "0");
    Marca({"4601-1", "4601-2"});
    Tipo("3301");
    pessoa.ExpectMessage("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): 4601-1, "
                         "4601-2!",
                         ui::mrOk);
    ui::Dispatch::Click(*Janela().b_baixar);
    pessoa.Verify();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM WORK_RECEBIMENTO").AsInteger(), 0);
}

TEST_F(LiquidacaoJanela, BankSettlementWritesOneMovementForTheSum) {
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET VALOR = 100.10, MULTA = 0, MORA_DIARIA = 0 WHERE SEQUENCIAL_TITULO_RECEBER = 3350");
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET VALOR = 200.20 WHERE SEQUENCIAL_TITULO_RECEBER = 3351");
    Titulos("3302", "0");
    Marca({"4601-1", "4601-2"});
    Tipo("3301");
    pessoa.OnModal("F_Recebimento_Titulo_Banco", [](ui::Form& f) {
        auto& banco = dynamic_cast<TF_Recebimento_Titulo_Banco&>(f);
        EXPECT_EQ(banco.Label9->Caption(), "300,30");
        EXPECT_EQ(banco.Edit7->Text(), "DIVERSOS");
        banco.DateEdit1->SetDate(core::Clock::Today() - 1);
        ui::Dispatch::Click(*banco.B_OK);
    });
    ui::Dispatch::Click(*Janela().b_baixar);
    pessoa.Verify();
    EXPECT_EQ(Movimentos(), "300,3/2/R;");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.RECEBIMENTO_TITULO WHERE DATA = TRUNC(SYSDATE) - 1 AND "
                    "SEQUENCIAL_TITULO_RECEBER IN (3350, 3351)")
                  .AsInteger(),
              2);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER WHERE DATA_BAIXA IS NOT NULL AND "
                    "SEQUENCIAL_TITULO_RECEBER IN (3350, 3351)")
                  .AsInteger(),
              2);
}

TEST_F(LiquidacaoJanela, BankSettlementWithoutADateWritesNothing) {
    Titulos("3302", "0");
    Marca({"4601-1"});
    Tipo("3301");
    pessoa.OnModal("F_Recebimento_Titulo_Banco", [this](ui::Form& f) {
        auto& banco = dynamic_cast<TF_Recebimento_Titulo_Banco&>(f);
        banco.DateEdit1->SetText("");
        pessoa.ExpectMessage("Falta Dados !", ui::mrOk);
        ui::Dispatch::Click(*banco.B_OK);
        ui::Dispatch::Click(*banco.B_Cancela);
    });
    ui::Dispatch::Click(*Janela().b_baixar);
    pessoa.Verify();
    EXPECT_EQ(Movimentos(), "");
}

TEST_F(LiquidacaoJanela, OpeningTheWindowCommitsNothing) {
    db::Database& base = DataModule_Library->Database1;
    base.StartTransaction();
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET OBSERVACAO = 'rascunho' WHERE SEQUENCIAL_TITULO_RECEBER = 3350");
    Janela();
    base.Rollback();
    EXPECT_TRUE(Valor("SELECT OBSERVACAO FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3350").IsNull());
}

TEST_F(LiquidacaoJanela, TypedTextNeverReachesTheKeyList) {
    TF_Recebimento_Titulo& j = Janela();
    j.Edit1->SetText("3350");
    j.Edit1Exit(j.Edit1);
    j.Edit1->SetText("3351) OR (1=1");
    j.Edit1Exit(j.Edit1);
    EXPECT_EQ(j.clausula_in_titulo, "3350");
    EXPECT_EQ(j.Q_Titulo_Aberto->RecordCount(), 1);
    ui::Dispatch::Act(*j.ComboBox1, [&] {
        j.ComboBox1->SetItemIndex(1);
        j.ComboBox1Change(j.ComboBox1);
    });
    j.Edit4->SetText("4601-1' OR '1'='1");
    pessoa.ExpectMessage("Título receber inexistente nesta empresa ou já liquidado!", ui::mrOk);
    ui::Dispatch::Act(*j.Edit4, [&] { j.Edit4Exit(j.Edit4); });
    pessoa.Verify();
    EXPECT_EQ(j.clausula_in_titulo, "");
}

TEST_F(LiquidacaoJanela, ClerkSettlesTwoTitlesThroughTheBank) {
    const std::string saida = ui::testing::RunScriptFile(ORVEX_SCRIPTS_DIR, "LiquidaBanco.script",
                                                         [&](ui::ScriptInteraction& s) { s.Shown(Janela()); });
    EXPECT_EQ(saida, "");
    EXPECT_EQ(Movimentos(), "2023,3/2/R;");
    EXPECT_EQ(Valor("SELECT SUM(VALOR_RECEBIDO) || '/' || COUNT(DATA_BAIXA) FROM ORVEX_FIN.TITULO_RECEBER "
                    "WHERE SEQUENCIAL_TITULO_RECEBER IN (3350, 3351)")
                  .AsString(),
              "2000/2");
}

// ---- the line editor, on the direct settlement of 4601-2 (kind "D")

using Editor = TF_Recebimento_Titulo_Banco_Detalhe;

class EditorLinha : public LiquidacaoJanela {
protected:
    // Runs the direct settlement of 4601-2 with the editor driven by acao.
    void Liquida(std::function<void(Editor&)> acao) {
        Titulos("3302", "0");
        db::Query& q = *Janela().Q_Titulo_Aberto;
        for (q.First(); !q.Eof() && q.FieldByName("NUMERO_TITULO").AsString() != "4601-2"; q.Next()) {
        }
        Tipo("3304");
        pessoa.OnModal("F_Recebimento_Titulo_Banco_Detalhe", [acao](ui::Form& f) { acao(dynamic_cast<Editor&>(f)); });
        ui::Dispatch::Click(*Janela().b_baixar);
        pessoa.Verify();
    }
    static void Poe(const char* campo, double valor) {
        db::Query& l = *F_Recebimento_Titulo->Q_Recebimento_Titulo;
        if (l.State() == db::DataSetState::Browse) l.Edit();
        l.FieldByName(campo).SetAsFloat(valor);
    }
    static double Le(const char* campo) { return F_Recebimento_Titulo->Q_Recebimento_Titulo->FieldByName(campo).AsFloat(); }
    std::string Faturas() {
        auto rs = Sql("SELECT VALOR_BRUTO || '/' || VALOR_LIQUIDO || '/' || NVL(ACRESCIMO1, 0) || '/' || NVL(DESCONTO2, 0) "
                      "FROM ORVEX_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = 3351");
        std::string r;
        for (const auto& l : rs.rows) r += l[0].AsString() + ";";
        return r;
    }
};

TEST_F(EditorLinha, GrossTypedGivesTheNet) {
    Liquida([](Editor& e) {
        Poe("VALOR_BRUTO", 1000);
        for (const auto& [campo, conta] : {std::pair{"CONTA_CA1", "338101"}, std::pair{"CONTA_CA2", "338102"},
                                           std::pair{"CONTA_CD1", "338103"}})
            F_Recebimento_Titulo->Q_Recebimento_Titulo->FieldByName(campo).SetAsString(conta);
        Poe("ACRESCIMO1", 20);
        Poe("ACRESCIMO2", 5.5);
        Poe("DESCONTO1", 10);
        e.Atualiza_Valor(e.DBEdit9);
        EXPECT_DOUBLE_EQ(Le("VALOR_LIQUIDO"), 1015.5);
        ui::Dispatch::Click(*e.B_Grava);
    });
    EXPECT_EQ(Faturas(), "1000/1015,5/20/0;");
    EXPECT_FALSE(Valor("SELECT USUARIO_BAIXA FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3351").IsNull());
}

TEST_F(EditorLinha, NetTypedGivesTheGross) {
    Liquida([this](Editor& e) {
        ui::Dispatch::Click(*e.Radio_Liquido);
        Poe("VALOR_LIQUIDO", 980);
        Poe("DESCONTO1", 20);
        e.Atualiza_Valor(e.DBEdit9);
        EXPECT_DOUBLE_EQ(Le("VALOR_BRUTO"), 1000);
        EXPECT_FALSE(e.DBEdit1->Enabled());
        pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
        ui::Dispatch::Click(*e.B_Sair);
        EXPECT_EQ(e.Tag(), 0);
    });
    EXPECT_EQ(Faturas(), "");
}

struct CasoConta {
    const char* nome;
    const char* campo;
    double valor;
    const char* conta;     // typed account number, empty for none
    const char* recusa;    // the refusal, empty when it saves
};

class ContaDaLinha : public EditorLinha, public ::testing::WithParamInterface<CasoConta> {};

TEST_P(ContaDaLinha, AmountAboveZeroNeedsAnAccountOfTheCompany) {
    const CasoConta& c = GetParam();
    Liquida([&](Editor& e) {
        Poe("CONTA_CA1", 0);
        F_Recebimento_Titulo->Q_Recebimento_Titulo->FieldByName("CONTA_CA1").Clear();
        if (*c.conta) F_Recebimento_Titulo->Q_Recebimento_Titulo->FieldByName("CONTA_CA1").SetAsString(c.conta);
        Poe(c.campo, c.valor);
        if (*c.recusa) pessoa.ExpectMessage(c.recusa, ui::mrOk);
        ui::Dispatch::Click(*e.B_Grava);
        if (*c.recusa) {
            EXPECT_EQ(e.Tag(), 0);
            pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
            ui::Dispatch::Click(*e.B_Sair);
        }
    });
    EXPECT_EQ(Faturas().empty(), *c.recusa != 0);
}

INSTANTIATE_TEST_SUITE_P(
    Liquidacao, ContaDaLinha,
    ::testing::Values(CasoConta{"ZeroWithoutAccountSaves", "ACRESCIMO1", 0, "", ""},
                      CasoConta{"OneCentWithoutAccountIsRefused", "ACRESCIMO1", 0.01, "", "Falta Conta Acréscimo 1 !"},
                      CasoConta{"AccountOfNoAccountIsRefused", "ACRESCIMO1", 5, "999999", "Falta Conta Acréscimo 1 !"},
                      CasoConta{"AccountOfTheCompanySaves", "ACRESCIMO1", 5, "338101", ""},
                      CasoConta{"NegativeDeductionWithoutAccountSaves", "DESCONTO2", -3, "", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- returns mode

// The returns flow as the settlement window sees it: its open-titles statement, every local
// company when the local key is 0.
class DevolucaoDeTeste : public DevolucaoFixa {
public:
    DevolucaoDeTeste() {
        sql = "SELECT /*PRG#4327*/ V.*, ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) "
              "VALOR_MULTA, ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_MORA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MORA, "
              "ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_ATUALIZADO, "
              "ORVEX_FIN.PKG_TITULO_RECEBER.DIAS_ATRASO(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) DIAS_ATRASO_BASE "
              "FROM ORVEX_FIN.V_TITULO_RECEBER_ABERTO V "
              "WHERE V.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, V.CODIGO_EMPRESA, :EMPRESA) "
              "AND V.CODIGO_EMPRESA_LOCAL = DECODE(:LOCAL, 0, V.CODIGO_EMPRESA_LOCAL, :LOCAL) "
              "AND ORVEX.PERMISSAO_EMPRESA(V.CODIGO_EMPRESA) = 1";
        abrangencia = 1;
    }
};

class ModoDevolucao : public LiquidacaoJanela {
protected:
    void SetUp() override {
        LiquidacaoJanela::SetUp();
        receber::Devolucao() = &contexto;
    }
    void TearDown() override {
        receber::Devolucao() = nullptr;
        LiquidacaoJanela::TearDown();
    }
    // The wizard's opening steps for a client, then the show.
    TF_Recebimento_Titulo& AbreDevolucao(const char* cliente) {
        auto* j = ui::Create<TF_Recebimento_Titulo>(&ModuleApplication());
        j->devolucao = true;
        j->devolucao_integral = true;
        j->Q_Local->Close();
        j->Q_Local->SQL().SetText(j->Q_Empresa->SQL().Text());
        j->Q_Local->Open();
        j->DBLookupComboBox1->SetKeyValue(core::Variant(int64_t{0}));
        j->DBLookupComboBox3->SetKeyValue(core::Variant(int64_t{0}));
        j->DataBase->SetDate(core::Clock::Today());
        j->ComboBox1->SetItemIndex(2);
        j->ComboBox1Change(j->ComboBox1);
        j->Edit2->SetText(cliente);
        for (ui::Control* c : std::initializer_list<ui::Control*>{j->DBLookupComboBox1, j->DBLookupComboBox3, j->DataBase,
                                                                  j->ComboBox1, j->Edit2, j->Edit_Mes, j->b_cliente})
            c->SetEnabled(false);
        j->Show();
        return *j;
    }
    DevolucaoDeTeste contexto;
};

TEST_F(ModoDevolucao, ListsTheClientsTitlesOfEveryLocalCompany) {
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET CODIGO_EMPRESA_LOCAL = 2 WHERE SEQUENCIAL_TITULO_RECEBER = 3351");
    TF_Recebimento_Titulo& j = AbreDevolucao("3302");
    std::vector<std::string> numeros;
    for (j.Q_Titulo_Aberto->First(); !j.Q_Titulo_Aberto->Eof(); j.Q_Titulo_Aberto->Next())
        numeros.push_back(j.Q_Titulo_Aberto->FieldByName("NUMERO_TITULO").AsString());
    EXPECT_EQ(numeros, (std::vector<std::string>{"4388-2", "4522-1", "4601-1", "4601-2"}));
    EXPECT_EQ(j.EmpresaLocal(), 2);  // the current title's
    EXPECT_FALSE(j.ComboBox1->Enabled());
}

TEST_F(ModoDevolucao, WholeReturnSettlesDirectlyAtZero) {
    TF_Recebimento_Titulo& j = AbreDevolucao("3302");
    for (j.Q_Titulo_Aberto->First(); j.Q_Titulo_Aberto->FieldByName("NUMERO_TITULO").AsString() != "4601-1";)
        j.Q_Titulo_Aberto->Next();
    j.Edit3->SetText("3306");
    j.Edit3Exit(j.Edit3);
    pessoa.OnModal("F_Recebimento_Titulo_Banco_Detalhe", [](ui::Form& f) {
        auto& e = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f);
        EXPECT_DOUBLE_EQ(F_Recebimento_Titulo->Q_Recebimento_Titulo->FieldByName("VALOR_BRUTO").AsFloat(), 0);
        ui::Dispatch::Click(*e.B_Grava);
    });
    ui::Dispatch::Click(*j.b_baixar);
    pessoa.Verify();
    EXPECT_EQ(Valor("SELECT VALOR_BRUTO || '/' || VALOR_LIQUIDO || '/' || CODIGO_TIPO_BAIXA FROM ORVEX_FIN.RECEBIMENTO_FATURA "
                    "WHERE SEQUENCIAL_TITULO_RECEBER = 3350")
                  .AsString(),
              "0/0/3306");
}

// ---- settled titles

class Liquidados : public LiquidacaoJanela {
protected:
    void SetUp() override {
        LiquidacaoJanela::SetUp();
        Sql("UPDATE ORVEX_RH.FUNCIONARIO SET CANCELAR_LIQUIDACAO = 1");
        // A movement of 4601-1, 4601-2 and part of 4388-2 (which has 1.000,00 received before).
        Sql("INSERT INTO ORVEX_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, "
            "CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, VALOR, DATA, CODIGO_HISTORICO) VALUES (3395, 103, 1, 'DEP', 'LOTE', 2300, "
            "TRUNC(SYSDATE), 3301)");
        const int titulos[] = {3350, 3351, 3302};
        const double valores[] = {1000, 1000, 300};
        for (int i = 0; i < 3; ++i) {
            Sql("INSERT INTO ORVEX_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, "
                "SEQUENCIAL_MOVIMENTO_BANCARIO, CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO, USUARIO) VALUES (" +
                std::to_string(3395 + i) + ", " + std::to_string(titulos[i]) + ", 3395, 3301, TRUNC(SYSDATE), " +
                std::to_string(valores[i]) + ", " + std::to_string(valores[i]) + ", 'CAIXA')");
            Sql("BEGIN ORVEX_FIN.PKG_TITULO_RECEBER.ATUALIZA_BAIXA(" + std::to_string(titulos[i]) + "); END;");
        }
    }
    // Lists today's settlements and moves to the lot's movement.
    TF_Recebimento_Titulo& NoLote() {
        TF_Recebimento_Titulo& j = Janela();
        j.PageControl1->SetActivePage(j.tsLiquidados);
        j.SpeedButton1Click(nullptr);
        EXPECT_TRUE(j.Q_Baixa->Locate("DOCUMENTO", core::Variant("LOTE")));
        return j;
    }
    void TiraPrimeiro(TF_Recebimento_Titulo& j, const char* numero) {
        EXPECT_TRUE(j.Q_Recebimento->Locate("NUMERO_TITULO", core::Variant(numero)));
        ui::Dispatch::Click(*j.SpeedButton2);
    }
    std::string Recebido(int titulo) {
        return Valor("SELECT NVL(VALOR_RECEBIDO, 0) || '/' || NVL2(DATA_BAIXA, 'B', '-') FROM ORVEX_FIN.TITULO_RECEBER "
                     "WHERE SEQUENCIAL_TITULO_RECEBER = " + std::to_string(titulo))
            .AsString();
    }
};

TEST_F(Liquidados, AMovementOfThreeTitlesLosesOneThenAll) {
    TF_Recebimento_Titulo& j = NoLote();
    ASSERT_EQ(j.Q_Recebimento->RecordCount(), 3);
    EXPECT_EQ(j.Q_Recebimento->FieldByName("DESCRICAO").AsString(), "Açougue Bom Corte ME");
    EXPECT_TRUE(j.SpeedButton2->Enabled());
    TiraPrimeiro(j, "4388-2");
    EXPECT_EQ(Valor("SELECT VALOR FROM ORVEX_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 3395").AsFloat(), 2000);
    EXPECT_EQ(Recebido(3302), "1000/-");  // its earlier receipt stays
    EXPECT_EQ(Recebido(3350), "1000/B");
    TiraPrimeiro(j, "4601-1");
    TiraPrimeiro(j, "4601-2");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 3395").AsInteger(), 0);
    EXPECT_EQ(Recebido(3350), "0/-");
    EXPECT_EQ(Recebido(3351), "0/-");
    EXPECT_FALSE(j.Q_Baixa->Locate("DOCUMENTO", core::Variant("LOTE")));
}

TEST_F(Liquidados, CancellingTheMovementReopensItsTitles) {
    TF_Recebimento_Titulo& j = NoLote();
    pessoa.ExpectMessage("Deseja Realmente Cancelar a Baixa ?", ui::mrYes);
    ui::Dispatch::Click(*j.b_cancelar);
    pessoa.Verify();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 3395").AsInteger(), 0);
    EXPECT_EQ(Recebido(3350), "0/-");
    EXPECT_EQ(Recebido(3302), "1000/-");
}

TEST_F(Liquidados, AnswerNoCancelsNothing) {
    TF_Recebimento_Titulo& j = NoLote();
    pessoa.ExpectMessage("Deseja Realmente Cancelar a Baixa ?", ui::mrNo);
    ui::Dispatch::Click(*j.b_cancelar);
    pessoa.Verify();
    EXPECT_EQ(Recebido(3350), "1000/B");
}

TEST_F(Liquidados, WithoutTheRightNothingCanBeCancelled) {
    Sql("UPDATE ORVEX_RH.FUNCIONARIO SET CANCELAR_LIQUIDACAO = 0");
    TF_Recebimento_Titulo& j = NoLote();
    EXPECT_FALSE(j.b_cancelar->Enabled());
    EXPECT_FALSE(j.SpeedButton2->Enabled());
}

TEST_F(Liquidados, AccountChangeWritesOnlyTheAccounts) {
    TF_Recebimento_Titulo& j = NoLote();
    EXPECT_TRUE(j.Q_Recebimento->Locate("NUMERO_TITULO", core::Variant("4601-1")));
    Sql("UPDATE ORVEX_FIN.RECEBIMENTO_TITULO SET ACRESCIMO1 = 20 WHERE SEQUENCIAL_RECEBIMENTO_TITULO = 3395");
    pessoa.OnModal("F_Recebimento_Titulo_Banco_Detalhe", [](ui::Form& f) {
        auto& e = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f);
        EXPECT_TRUE(e.DBEdit7->ReadOnly());
        db::Query& l = *F_Recebimento_Titulo->Q_Recebimento_Titulo;
        l.Edit();
        l.FieldByName("CONTA_CA1").SetAsString("338102");
        ui::Dispatch::Click(*e.B_Grava);
    });
    ui::Dispatch::Click(*j.b_modifica);
    pessoa.Verify();
    EXPECT_EQ(Valor("SELECT CONTA_ACRESCIMO1 || '/' || VALOR_BRUTO FROM ORVEX_FIN.RECEBIMENTO_TITULO "
                    "WHERE SEQUENCIAL_RECEBIMENTO_TITULO = 3395")
                  .AsString(),
              "3382/1000");
}

}  // namespace

namespace {

// ---- settlement by cheques

class Cheques : public LiquidacaoJanela {
protected:
    void SetUp() override {
        LiquidacaoJanela::SetUp();
        // Two open titles of 1.000,00 each, neither overdue.
        Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET MULTA = 0, MORA_DIARIA = 0, DATA_VENCIMENTO = TRUNC(SYSDATE) + 5 "
            "WHERE SEQUENCIAL_TITULO_RECEBER = 3350");
        Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET DESCONTO = 0 WHERE SEQUENCIAL_TITULO_RECEBER = 3351");
        // The drawer's agency, whose key the cheque keeps.
        Sql("INSERT INTO ORVEX_FIN.AGENCIA (CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, NOME, SEQUENCIAL_AGENCIA) "
            "VALUES (1, '0431', '7', 'AGENCIA CAMPO GRANDE CENTRO', 3391)");
    }
    // Runs the settlement of the titles by the cheque type; acoes drives the cheque window.
    void Liquida(const std::vector<std::string>& titulos, std::function<void(TF_Recebimento_Titulo_Cheque&)> acoes) {
        Titulos("3302", "0");
        Marca(titulos);
        Tipo("3303");
        pessoa.OnModal("F_Recebimento_Titulo_Cheque",
                       [acoes](ui::Form& f) { acoes(dynamic_cast<TF_Recebimento_Titulo_Cheque&>(f)); });
        ui::Dispatch::Click(*Janela().b_baixar);
        pessoa.Verify();
    }
    // Adds a cheque through the editor; proposto receives the value the editor proposed.
    void Adiciona(TF_Recebimento_Titulo_Cheque& j, const char* numero, double valor, double* proposto = nullptr) {
        pessoa.OnModal("F_Recebimento_Titulo_Cheque_Detalhe", [numero, valor, proposto](ui::Form& f) {
            auto& e = dynamic_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(f);
            db::Query& c = *F_Recebimento_Titulo->Q_Cheque_Pre;
            if (proposto) *proposto = c.FieldByName("VALOR").IsNull() ? -1 : c.FieldByName("VALOR").AsFloat();
            c.FieldByName("CODIGO_BANCO").SetAsInteger(1);
            c.FieldByName("CODIGO_AGENCIA").SetAsString("0431");
            c.FieldByName("NUMERO_CONTA").SetAsString("77120");
            c.FieldByName("NUMERO_CHEQUE").SetAsString(numero);
            c.FieldByName("VENCIMENTO").SetAsDateTime(core::Clock::Today() + 30);
            c.FieldByName("VALOR").SetAsFloat(valor);
            ui::Dispatch::Click(*e.B_Grava);
        });
        ui::Dispatch::Click(*j.SpeedButton1);
    }
    std::string Gravado() {
        return Valor("SELECT (SELECT COUNT(*) FROM ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE SEQUENCIAL_RECEBIMENTO_CHEQUE > 10000) "
                     "|| '/' || (SELECT COUNT(*) FROM ORVEX_FIN.LINK_RECEBIMENTO_CHEQUE WHERE SEQUENCIAL_RECEBIMENTO_CHEQUE > 10000) "
                     "|| '/' || (SELECT COUNT(*) FROM ORVEX_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE > 10000) FROM DUAL")
            .AsString();
    }
    std::string Recebido(int titulo) {
        return Valor("SELECT NVL(VALOR_RECEBIDO, 0) || '/' || NVL2(DATA_BAIXA, 'B', '-') FROM ORVEX_FIN.TITULO_RECEBER "
                     "WHERE SEQUENCIAL_TITULO_RECEBER = " + std::to_string(titulo))
            .AsString();
    }
};

TEST_F(Cheques, OneTitlePaidByTwoCheques) {
    double primeiro = 0, segundo = 0;
    Liquida({"4601-1"}, [&](TF_Recebimento_Titulo_Cheque& j) {
        EXPECT_EQ(j.Edit3->Text(), "045333");
        EXPECT_EQ(j.Label6->Caption(), "341");
        EXPECT_EQ(j.DBText1->Caption(), "1.000,00");
        Adiciona(j, "000601", 600, &primeiro);
        Adiciona(j, "000602", 400, &segundo);
        EXPECT_TRUE(j.SpeedButton1->Enabled());
        EXPECT_EQ(j.lbTotalCheque->Caption(), "1.000,00");
        ui::Dispatch::Click(*j.B_OK);
    });
    EXPECT_DOUBLE_EQ(primeiro, 1000);
    EXPECT_DOUBLE_EQ(segundo, -1);
    EXPECT_EQ(Gravado(), "1/2/2");
    EXPECT_EQ(Recebido(3350), "1000/B");
    EXPECT_EQ(Valor("SELECT SUM(L.VALOR) || '/' || MIN(C.CODIGO_ESPECIE) || '/' || MIN(C.SEQUENCIAL_AGENCIA) || '/' || "
                    "MIN(C.SEQUENCIAL_CONTA_CORRENTE) || '/' || MIN(C.CODIGO_CLIENTE) FROM ORVEX_FIN.V_CHEQUE_PRE C, "
                    "ORVEX_FIN.LINK_RECEBIMENTO_CHEQUE L WHERE L.SEQUENCIAL_CHEQUE_PRE = C.SEQUENCIAL_CHEQUE_PRE "
                    "AND C.SEQUENCIAL_CHEQUE_PRE > 10000")
                  .AsString(),
              "1000/CHQ/3391/103/3302");
}

TEST_F(Cheques, TwoTitlesPaidByOneChequeAllowNoSecond) {
    Liquida({"4601-1", "4601-2"}, [&](TF_Recebimento_Titulo_Cheque& j) {
        Adiciona(j, "000701", 2000);
        EXPECT_FALSE(j.SpeedButton1->Enabled());
        // The editor's Novo saves the cheque and refuses a second one.
        pessoa.OnModal("F_Recebimento_Titulo_Cheque_Detalhe", [](ui::Form& f) {
            ui::Dispatch::Click(*dynamic_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(f).B_Novo);
        });
        ui::Dispatch::Click(*j.SpeedButton2);
        EXPECT_EQ(F_Recebimento_Titulo->Q_Cheque_Pre->RecordCount(), 1);
        ui::Dispatch::Click(*j.B_OK);
    });
    EXPECT_EQ(Gravado(), "2/2/1");
    EXPECT_EQ(Recebido(3350), "1000/B");
    EXPECT_EQ(Recebido(3351), "1000/B");
}

struct CasoCentavos {
    const char* nome;
    double liquido, cheque;
    bool grava;
};

class CentavosDosTotais : public Cheques, public ::testing::WithParamInterface<CasoCentavos> {};

TEST_P(CentavosDosTotais, TotalsCompareAtTwoDecimals) {
    const CasoCentavos& c = GetParam();
    Liquida({"4601-1"}, [&](TF_Recebimento_Titulo_Cheque& j) {
        db::Query& l = *F_Recebimento_Titulo->Q_Recebimento_Titulo;
        l.Edit();
        l.FieldByName("VALOR_LIQUIDO").SetAsFloat(c.liquido);
        l.Post();
        Adiciona(j, "000801", c.cheque);
        if (!c.grava)
            pessoa.ExpectMessage("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\r"
                                 "Processamento Cancelado.");
        ui::Dispatch::Click(*j.B_OK);
        if (!c.grava) {
            EXPECT_TRUE(j.Visible());
            ui::Dispatch::Click(*j.B_Cancela);
        }
    });
    EXPECT_EQ(Gravado(), c.grava ? "1/1/1" : "0/0/0");
}

INSTANTIATE_TEST_SUITE_P(Cheques, CentavosDosTotais,
                         ::testing::Values(CasoCentavos{"TenthOfACentPasses", 100.004, 100, true},
                                           CasoCentavos{"OneCentIsRefused", 100.01, 100, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Cheques, CancelRemovesTheSavedCheques) {
    Liquida({"4601-1"}, [&](TF_Recebimento_Titulo_Cheque& j) {
        Adiciona(j, "000901", 500);
        Adiciona(j, "000902", 500);
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE > 10000").AsInteger(), 2);
        ui::Dispatch::Click(*j.B_Cancela);
    });
    EXPECT_EQ(Gravado(), "0/0/0");
    EXPECT_EQ(Recebido(3350), "0/-");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM WORK_RECEBIMENTO").AsInteger(), 0);
}

TEST_F(Cheques, FailedConfirmationWritesNoSettlement) {
    Liquida({"4601-1", "4601-2"}, [&](TF_Recebimento_Titulo_Cheque& j) {
        Adiciona(j, "001001", 2000);
        // The second title's link is already taken, so the run fails after writing the first.
        const long long proxima =
            Valor("SELECT ORVEX_FIN.SQ_RECEBIMENTO_TITULO_CHEQUE.NEXTVAL FROM DUAL").AsInteger() + 2;
        const std::string cheque = F_Recebimento_Titulo->Q_Cheque_Pre->FieldByName("SEQUENCIAL_CHEQUE_PRE").AsString();
        Sql("INSERT INTO ORVEX_FIN.LINK_RECEBIMENTO_CHEQUE (SEQUENCIAL_RECEBIMENTO_CHEQUE, SEQUENCIAL_CHEQUE_PRE, VALOR) "
            "VALUES (" + std::to_string(proxima) + ", " + cheque + ", 1)");
        pessoa.OnModal("F_Erro", [](ui::Form& f) { ui::Dispatch::CloseWindow(f); });
        ui::Dispatch::Click(*j.B_OK);
        EXPECT_TRUE(j.Visible());
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE SEQUENCIAL_TITULO_RECEBER IN "
                        "(3350, 3351)")
                      .AsInteger(),
                  0);
        EXPECT_EQ(Recebido(3350), "0/-");
        ui::Dispatch::Click(*j.B_Cancela);
    });
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.CHEQUE_PRE WHERE NUMERO_CHEQUE = '001001'").AsInteger(), 0);
}

}  // namespace

namespace {

// ---- settlement by conversion into new titles

class Conversao : public LiquidacaoJanela {
protected:
    void SetUp() override {
        LiquidacaoJanela::SetUp();
        // Two open titles of 500,00 and 700,00, neither overdue nor discounted.
        Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET VALOR = 500, MULTA = 0, MORA_DIARIA = 0, DATA_VENCIMENTO = TRUNC(SYSDATE) + 5 "
            "WHERE SEQUENCIAL_TITULO_RECEBER = 3350");
        Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET VALOR = 700, DESCONTO = 0 WHERE SEQUENCIAL_TITULO_RECEBER = 3351");
    }
    void Liquida(std::function<void(TF_Recebimento_Titulo_Conversao&)> acoes) {
        Titulos("3302", "0");
        Marca({"4601-1", "4601-2"});
        Tipo("3302");
        pessoa.OnModal("F_Recebimento_Titulo_Conversao",
                       [acoes](ui::Form& f) { acoes(dynamic_cast<TF_Recebimento_Titulo_Conversao&>(f)); });
        ui::Dispatch::Click(*Janela().b_baixar);
        pessoa.Verify();
    }
    // Adds a new title; returns the value the editor proposed. A negative valor keeps it.
    double Adiciona(TF_Recebimento_Titulo_Conversao& j, double valor, int empenho = 3301, const char* recusa = nullptr) {
        double proposto = -1;
        pessoa.OnModal("F_Recebimento_Titulo_Conversao_Detalhe", [&](ui::Form& f) {
            if (recusa) pessoa.ExpectMessage(recusa);
            auto& e = dynamic_cast<TF_Recebimento_Titulo_Conversao_Detalhe&>(f);
            db::Query& t = *j.Q_Titulo_Destino;
            proposto = t.FieldByName("VALOR").AsFloat();
            t.FieldByName("DATA_VENCIMENTO").SetAsDateTime(core::Clock::Today() + 30);
            t.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(core::Clock::Today() + 30);
            t.FieldByName("CODIGO_EMPENHO").SetAsInteger(empenho);
            if (valor >= 0) t.FieldByName("VALOR").SetAsFloat(valor);
            if (ui::Dispatch::Run(&e, [&] { e.B_GravaClick(e.B_Grava); })) return;
            pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
            ui::Dispatch::CloseWindow(e);
        });
        ui::Dispatch::Click(*j.b_adiciona);
        return proposto;
    }
    std::string Conversoes() {
        return Valor("SELECT COUNT(*) || '/' || (SELECT COUNT(SEQUENCIAL_TITULO_ORIGEM) || '+' || COUNT(SEQUENCIAL_TITULO_DESTINO) "
                     "FROM ORVEX_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_CONVERSAO > 10000) FROM "
                     "ORVEX_FIN.CONVERSAO_TITULO_RECEBER WHERE SEQUENCIAL_CONVERSAO > 10000")
            .AsString();
    }
    long long NovosTitulos() {
        return Valor("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER > 10000").AsInteger();
    }
    std::string Recebido(int titulo) {
        return Valor("SELECT NVL(VALOR_RECEBIDO, 0) || '/' || NVL2(DATA_BAIXA, 'B', '-') FROM ORVEX_FIN.TITULO_RECEBER "
                     "WHERE SEQUENCIAL_TITULO_RECEBER = " + std::to_string(titulo))
            .AsString();
    }
};

TEST_F(Conversao, NewTitlesAreProposedAtWhatIsStillUncovered) {
    std::vector<double> propostos;
    Liquida([&](TF_Recebimento_Titulo_Conversao& j) {
        EXPECT_EQ(j.lbCliente->Caption(), "3302 - Açougue Bom Corte ME");
        EXPECT_EQ(j.Find<ui::DBText>("DBText1")->Caption(), "1.200,00");
        propostos.push_back(Adiciona(j, 400));
        propostos.push_back(Adiciona(j, -1));
        propostos.push_back(Adiciona(j, -1));
        EXPECT_EQ(j.lbTotalTitulo->Caption(), "1.200,00");
        ui::Dispatch::Click(*j.B_OK);
    });
    EXPECT_EQ(propostos, (std::vector<double>{1200, 800, 0}));
    EXPECT_EQ(Conversoes(), "1/2+3");
    EXPECT_EQ(Recebido(3350), "500/B");
    EXPECT_EQ(Recebido(3351), "700/B");
    EXPECT_EQ(Valor("SELECT COUNT(*) || '/' || MIN(ORIGEM) || '/' || SUM(VALOR) FROM ORVEX_FIN.TITULO_RECEBER "
                    "WHERE SEQUENCIAL_TITULO_RECEBER > 10000 AND CODIGO_CLIENTE = 3302")
                  .AsString(),
              "3/D/1200");
}

TEST_F(Conversao, TotalsMustAgreeToTheCent) {
    Liquida([&](TF_Recebimento_Titulo_Conversao& j) {
        Adiciona(j, 1199.99);
        pessoa.ExpectMessage("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\r"
                             "Processamento Cancelado.");
        ui::Dispatch::Click(*j.B_OK);
        EXPECT_EQ(Conversoes(), "0/0+0");
        j.Q_Titulo_Destino->First();
        pessoa.OnModal("F_Recebimento_Titulo_Conversao_Detalhe", [&](ui::Form& f) {
            j.Q_Titulo_Destino->FieldByName("VALOR").SetAsFloat(1200);
            ui::Dispatch::Click(*dynamic_cast<TF_Recebimento_Titulo_Conversao_Detalhe&>(f).B_Grava);
        });
        ui::Dispatch::Click(*j.b_modifica);
        ui::Dispatch::Click(*j.B_OK);
    });
    EXPECT_EQ(Conversoes(), "1/2+1");
}

TEST_F(Conversao, DroppingAnOriginLowersTheProposalAndTheTotal) {
    double proposto = 0;
    Liquida([&](TF_Recebimento_Titulo_Conversao& j) {
        ASSERT_TRUE(F_Recebimento_Titulo->Q_Recebimento_Titulo->Locate("NUMERO_TITULO", core::Variant("4601-1")));
        pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
        ui::Dispatch::Click(*j.b_exclui_origem);
        proposto = Adiciona(j, -1);
        ui::Dispatch::Click(*j.B_OK);
    });
    EXPECT_DOUBLE_EQ(proposto, 700);
    EXPECT_EQ(Conversoes(), "1/1+1");
    EXPECT_EQ(Recebido(3350), "0/-");
    EXPECT_EQ(Recebido(3351), "700/B");
}

TEST_F(Conversao, CancelRemovesTheNewTitles) {
    Liquida([&](TF_Recebimento_Titulo_Conversao& j) {
        Adiciona(j, 600);
        EXPECT_EQ(NovosTitulos(), 1);
        ui::Dispatch::Click(*j.B_Cancela);
    });
    EXPECT_EQ(NovosTitulos(), 0);
    EXPECT_EQ(Conversoes(), "0/0+0");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM WORK_RECEBIMENTO").AsInteger(), 0);
}

TEST_F(Conversao, NeitherOriginNorNewTitleIsRefused) {
    Liquida([&](TF_Recebimento_Titulo_Conversao& j) {
        for (int i = 0; i < 2; ++i) {
            pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
            ui::Dispatch::Click(*j.b_exclui_origem);
        }
        pessoa.ExpectMessage("Dados inválidos ! Processo Cancelado.");
        ui::Dispatch::Click(*j.B_OK);
        ui::Dispatch::Click(*j.B_Cancela);
    });
    EXPECT_EQ(Conversoes(), "0/0+0");
}

TEST_F(Conversao, CommitmentOutsideTheRevenueGroupsIsRefused) {
    Liquida([&](TF_Recebimento_Titulo_Conversao& j) {
        Adiciona(j, -1, 3303, "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !");
        EXPECT_EQ(NovosTitulos(), 0);
        ui::Dispatch::Click(*j.B_Cancela);
    });
}

TEST_F(Conversao, FailedConfirmationLeavesNothingForARetry) {
    Liquida([&](TF_Recebimento_Titulo_Conversao& j) {
        Adiciona(j, -1);
        // The new title's item key is taken, so the run fails after the header and origins.
        const long long item = Valor("SELECT ORVEX_FIN.SQ_ITEM_CONVERSAO_RECEBER.NEXTVAL FROM DUAL").AsInteger() + 3;
        Sql("INSERT INTO ORVEX_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO) VALUES (" +
            std::to_string(item) + ", 3301)");
        pessoa.OnModal("F_Erro", [](ui::Form& f) { ui::Dispatch::CloseWindow(f); });
        ui::Dispatch::Click(*j.B_OK);
        EXPECT_TRUE(j.Visible());
        EXPECT_EQ(Conversoes(), "0/0+0");
        EXPECT_EQ(Recebido(3350), "0/-");
        Sql("DELETE FROM ORVEX_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_ITEM_CONVERSAO = " + std::to_string(item));
        ui::Dispatch::Click(*j.B_OK);
    });
    EXPECT_EQ(Conversoes(), "1/2+1");
    EXPECT_EQ(Recebido(3350), "500/B");
}

}  // namespace

namespace {

// ---- the cheque reader of the cheque editor

constexpr const char* kLinhaItau = "<34104311<0180001235>500000771204:";

class LeitorNoEditor : public Cheques {
protected:
    void SetUp() override {
        Cheques::SetUp();
        setenv("ClientName", "CAIXA01", 1);
        Sql("UPDATE ORVEX.CONFIG_ORVEX SET UTILIZA_LEITOR_CHEQUE = 1");
    }
    void TearDown() override {
        unsetenv("ClientName");
        Cheques::TearDown();
    }
    void Estacao(const std::string& tipo, const std::string& porta = "COM2") {
        Sql("INSERT INTO ORVEX_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, TIPO_LEITOR, PORTA_LEITOR, BITS_SEGUNDOS_LEITOR, "
            "BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR) VALUES (1, 'CAIXA01', '" + tipo +
            "', '" + porta + "', 9600, 7, 1, 'Par', 'Nenhum')");
    }
    // Opens the editor of a new cheque in a settlement of 4601-1 and runs acao in it.
    void NoEditor(std::function<void(TF_Recebimento_Titulo_Cheque_Detalhe&, db::Query&)> acao) {
        Liquida({"4601-1"}, [&](TF_Recebimento_Titulo_Cheque& j) {
            pessoa.OnModal("F_Recebimento_Titulo_Cheque_Detalhe", [&](ui::Form& f) {
                auto& e = dynamic_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(f);
                acao(e, *F_Recebimento_Titulo->Q_Cheque_Pre);
                F_Recebimento_Titulo->Q_Cheque_Pre->Cancel();
                ui::Dispatch::CloseWindow(e);
            });
            ui::Dispatch::Click(*j.SpeedButton1);
            ui::Dispatch::Click(*j.B_Cancela);
        });
    }
    static std::string Campos(db::Query& c) {
        return c.FieldByName("CODIGO_BANCO").AsString() + "/" + c.FieldByName("CODIGO_AGENCIA").AsString() + "/" +
               c.FieldByName("NUMERO_CHEQUE").AsString() + "/" + c.FieldByName("NUMERO_CONTA").AsString();
    }
};

TEST_F(LeitorNoEditor, WithoutTheSwitchTheClerkTypesTheFields) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET UTILIZA_LEITOR_CHEQUE = 0");
    NoEditor([](TF_Recebimento_Titulo_Cheque_Detalhe& e, db::Query&) {
        EXPECT_FALSE(e.DBEdit1->ReadOnly());
        EXPECT_FALSE(e.DBEdit3->ReadOnly());
        EXPECT_TRUE(e.DBEdit4->ReadOnly());
        EXPECT_FALSE(e.B_CodigoBarra->Enabled());
        EXPECT_FALSE(e.B_Porta->Visible());
    });
}

TEST_F(LeitorNoEditor, WorkstationWithoutReaderOpensTheBarcodeByItsButton) {
    NoEditor([](TF_Recebimento_Titulo_Cheque_Detalhe& e, db::Query& c) {
        EXPECT_TRUE(e.DBEdit1->ReadOnly());
        EXPECT_TRUE(e.DBEdit4->ReadOnly());
        EXPECT_TRUE(e.B_CodigoBarra->Enabled());
        ui::Dispatch::Click(*e.B_CodigoBarra);
        EXPECT_FALSE(e.DBEdit4->ReadOnly());
        e.DBEdit4->SetText(kLinhaItau);
        ASSERT_TRUE(ui::Dispatch::Run(&e, [&] { e.DBEdit4Exit(e.DBEdit4); }));
        EXPECT_EQ(Campos(c), "341/0431/000123/077120");
        EXPECT_EQ(c.FieldByName("CODIGO_BARRA").AsString(), "341043110180001235500000771204");
        EXPECT_TRUE(e.DBEdit4->ReadOnly());
    });
}

TEST_F(LeitorNoEditor, TypingReaderParsesAndRefusesAShortLine) {
    Estacao("L");
    NoEditor([this](TF_Recebimento_Titulo_Cheque_Detalhe& e, db::Query& c) {
        EXPECT_FALSE(e.DBEdit4->ReadOnly());
        EXPECT_FALSE(e.B_CodigoBarra->Enabled());
        e.DBEdit4->SetText("34104311018000123550000077120");
        pessoa.ExpectMessage("Quantidade de caracteres inválida para o código de barras !");
        EXPECT_FALSE(ui::Dispatch::Run(&e, [&] { e.DBEdit4Exit(e.DBEdit4); }));
        e.DBEdit4->SetText(kLinhaItau);
        EXPECT_TRUE(ui::Dispatch::Run(&e, [&] { e.DBEdit4Exit(e.DBEdit4); }));
        EXPECT_EQ(Campos(c), "341/0431/000123/077120");
    });
}

TEST_F(LeitorNoEditor, ChangingACheckKeepsAShortBarcodeWithoutMessage) {
    Estacao("L");
    Liquida({"4601-1"}, [&](TF_Recebimento_Titulo_Cheque& j) {
        Adiciona(j, "001101", 1000);
        pessoa.OnModal("F_Recebimento_Titulo_Cheque_Detalhe", [&](ui::Form& f) {
            auto& e = dynamic_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(f);
            F_Recebimento_Titulo->Q_Cheque_Pre->FieldByName("CODIGO_BARRA").SetAsString("3410431101800012355000007");
            e.DBEdit4->SetText("3410431101800012355000007");
            EXPECT_TRUE(ui::Dispatch::Run(&e, [&] { e.DBEdit4Exit(e.DBEdit4); }));
            ui::Dispatch::Click(*e.B_Grava);
        });
        ui::Dispatch::Click(*j.SpeedButton2);
        ui::Dispatch::Click(*j.B_Cancela);
    });
}

TEST_F(LeitorNoEditor, SerialPacketFillsTheCheque) {
    const int mestre = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(mestre, 0);
    ASSERT_EQ(grantpt(mestre), 0);
    ASSERT_EQ(unlockpt(mestre), 0);
    Estacao("S", ptsname(mestre));
    NoEditor([&](TF_Recebimento_Titulo_Cheque_Detalhe& e, db::Query& c) {
        ASSERT_TRUE(e.ComPort.Connected());
        EXPECT_EQ(e.ComPort.BaudRate(), 9600);
        EXPECT_EQ(e.ComPort.Parity(), os::Parity::Even);
        EXPECT_EQ(e.ComLed1->Hint(), "Leitor Ativado");
        const std::string pacote = std::string("lixo\x02<") + kLinhaItau + ":\x03";
        ASSERT_EQ(write(mestre, pacote.data(), pacote.size()), static_cast<ssize_t>(pacote.size()));
        for (int i = 0; i < 50 && c.FieldByName("CODIGO_BARRA").IsNull(); ++i) {
            usleep(10000);
            e.TimerLeitorTimer(e.TimerLeitor);
        }
        EXPECT_EQ(Campos(c), "341/0431/000123/077120");
        EXPECT_EQ(c.FieldByName("BANCO").IsNull(), false);
    });
    close(mestre);
}

// A line read fills the cheque and sends the clerk to the first due date; a line arriving while
// another window is active is dropped.
TEST_F(LeitorNoEditor, PacketReachesOnlyTheActiveEditor) {
    Estacao("L");
    NoEditor([&](TF_Recebimento_Titulo_Cheque_Detalhe& e, db::Query& c) {
        F_Recebimento_Titulo->Activate();
        ASSERT_TRUE(ui::Dispatch::Run(&e, [&] { e.ComDataPacket1Packet(nullptr, kLinhaItau); }));
        EXPECT_TRUE(c.FieldByName("CODIGO_BARRA").IsNull()) << "another window is active";
        e.Activate();
        ASSERT_TRUE(ui::Dispatch::Run(&e, [&] { e.ComDataPacket1Packet(nullptr, kLinhaItau); }));
        EXPECT_EQ(Campos(c), "341/0431/000123/077120");
        EXPECT_EQ(c.FieldByName("CODIGO_BARRA").AsString(), "341043110180001235500000771204");
        EXPECT_EQ(e.ActiveControl(), e.DBDateEdit1);
    });
}

// "Configurar": the clerk's line settings hold for this editor, which reads on; a cancelled
// dialog keeps the port as it was, open.
TEST_F(LeitorNoEditor, ConfigurarChangesTheLineSettings) {
    const int mestre = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(mestre, 0);
    ASSERT_EQ(grantpt(mestre), 0);
    ASSERT_EQ(unlockpt(mestre), 0);
    Estacao("S", ptsname(mestre));
    // A pseudo-terminal keeps neither parity nor seven-bit characters.
    Sql("UPDATE ORVEX_PCP.PARAMETRO_BALANCA SET BITS_DADOS_LEITOR = 8, PARIDADE_LEITOR = 'Nenhum'");
    NoEditor([&](TF_Recebimento_Titulo_Cheque_Detalhe& e, db::Query& c) {
        pessoa.OnModal("F_ConfiguraPorta", [&](ui::Form& f) {
            auto& d = dynamic_cast<TF_ConfiguraPorta&>(f);
            EXPECT_EQ(d.Edit_Porta->Text(), ptsname(mestre));
            EXPECT_EQ(d.ComboBox_Velocidade->Text(), "9600");
            EXPECT_EQ(d.ComboBox_BitsDados->Text(), "8");
            EXPECT_EQ(d.ComboBox_BitsParada->Text(), "1");
            EXPECT_EQ(d.ComboBox_Paridade->Text(), "Nenhum");
            EXPECT_EQ(d.ComboBox_Fluxo->Text(), "Nenhum");
            d.ComboBox_Velocidade->SetItemIndex(d.ComboBox_Velocidade->Items().IndexOf("19200"));
            d.ComboBox_BitsParada->SetItemIndex(d.ComboBox_BitsParada->Items().IndexOf("2"));
            ui::Dispatch::Click(*d.B_OK);
        });
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_Porta));
        pessoa.Verify();
        ASSERT_TRUE(e.ComPort.Connected());
        EXPECT_EQ(e.ComPort.BaudRate(), 19200);
        EXPECT_EQ(e.ComPort.StopBits(), os::StopBits::Two);
        EXPECT_EQ(e.ComPort.DataBits(), 8);
        pessoa.OnModal("F_ConfiguraPorta", [&](ui::Form& f) {
            auto& d = dynamic_cast<TF_ConfiguraPorta&>(f);
            d.ComboBox_Velocidade->SetItemIndex(d.ComboBox_Velocidade->Items().IndexOf("4800"));
            ui::Dispatch::Click(*d.B_Cancela);
        });
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_Porta));
        pessoa.Verify();
        EXPECT_TRUE(e.ComPort.Connected());
        EXPECT_EQ(e.ComPort.BaudRate(), 19200);
        EXPECT_EQ(e.ComLed1->Hint(), "Leitor Ativado");
        const std::string pacote = std::string("\x02<") + kLinhaItau + ":\x03";
        ASSERT_EQ(write(mestre, pacote.data(), pacote.size()), static_cast<ssize_t>(pacote.size()));
        for (int i = 0; i < 50 && c.FieldByName("CODIGO_BARRA").IsNull(); ++i) {
            usleep(10000);
            e.TimerLeitorTimer(e.TimerLeitor);
        }
        EXPECT_EQ(Campos(c), "341/0431/000123/077120");
    });
    close(mestre);
}

}  // namespace

namespace {

// A cheque cancellation that fails halfway leaves the cheque, its settlement and the title's
// state as they were.
TEST_F(Liquidados, FailedChequeCancellationRollsBack) {
    for (const char* sql :
         {"INSERT INTO ORVEX_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, NUMERO_CHEQUE, VALOR, DATA) "
          "VALUES (3398, 1, '004321', 200, TRUNC(SYSDATE))",
          "INSERT INTO ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE (SEQUENCIAL_RECEBIMENTO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, "
          "CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO, USUARIO) VALUES (3398, 3302, 3303, TRUNC(SYSDATE), 200, 200, "
          "'CAIXA')",
          "INSERT INTO ORVEX_FIN.LINK_RECEBIMENTO_CHEQUE (SEQUENCIAL_RECEBIMENTO_CHEQUE, SEQUENCIAL_CHEQUE_PRE, VALOR) "
          "VALUES (3398, 3398, 200)",
          "BEGIN ORVEX_FIN.PKG_TITULO_RECEBER.ATUALIZA_BAIXA(3302); END;"})
        Sql(sql);
    const std::string antes = Recebido(3302);
    TF_Recebimento_Titulo& j = Janela();
    j.PageControl1->SetActivePage(j.tsLiquidados);
    j.SpeedButton1Click(nullptr);
    ASSERT_TRUE(j.Q_Baixa->Locate("DOCUMENTO", core::Variant("004321")));
    // The title's state cannot be read again: the routine fails after removing the cheque.
    Dono("DROP TABLE ORVEX_FIN.RECEBIMENTO_FATURA");
    pessoa.ExpectMessage("Deseja Realmente Cancelar a Baixa ?", ui::mrYes);
    pessoa.OnModal("F_Erro", [](ui::Form& f) { ui::Dispatch::CloseWindow(f); });
    ui::Dispatch::Click(*j.b_cancelar);
    pessoa.Verify();
    EXPECT_FALSE(DataModule_Library->Database1.InTransaction());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE SEQUENCIAL_RECEBIMENTO_CHEQUE = 3398")
                  .AsInteger(),
              1);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.LINK_RECEBIMENTO_CHEQUE WHERE SEQUENCIAL_CHEQUE_PRE = 3398").AsInteger(), 1);
    EXPECT_EQ(Recebido(3302), antes);
}

}  // namespace

namespace {

TEST_F(LiquidacaoJanela, F9InTheSearchPanelRunsTheSearch) {
    Titulos("3302", "0");
    TF_Recebimento_Titulo& j = Janela();
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET CODIGO_CLIENTE = 3301 WHERE SEQUENCIAL_TITULO_RECEBER = 3350");
    j.Edit_Mes->SetFocus();
    ASSERT_TRUE(ui::Dispatch::Key(j, 120));
    EXPECT_FALSE(j.Q_Titulo_Aberto->Locate("NUMERO_TITULO", core::Variant("4601-1")));
    EXPECT_TRUE(j.Q_Titulo_Aberto->Locate("NUMERO_TITULO", core::Variant("4601-2")));
}

TEST_F(LiquidacaoJanela, MarkedRowsAreWrittenInWhite) {
    Titulos("3302", "0");
    Marca({"4522-1"});
    TF_Recebimento_Titulo& j = Janela();
    db::Query& q = *j.Q_Titulo_Aberto;
    q.Last();
    std::vector<std::string> cores;
    for (int linha = 1; linha <= q.RecordCount(); ++linha)
        cores.push_back(j.DBGrid3->CellText(linha, 3) + (j.DBGrid3->CellStyleAt(linha, 0).Font.FontColor == ui::clWhite ? "*" : ""));
    EXPECT_EQ(cores, (std::vector<std::string>{"4388-2", "4522-1*", "4601-1", "4601-2"}));
}

}  // namespace

namespace {

// ---- promissory notes of a conversion's new titles

class NotaPromissoria : public Conversao {
protected:
    // The texts of the first note's page, by element; several items of one element joined by "|".
    static std::map<std::string, std::string> Textos(ui::Form& f) {
        std::map<std::string, std::string> r;
        const print::Document& d = dynamic_cast<TF_Preview&>(f).Modelo()->GetDocument();
        if (d.Pages.empty()) return r;
        for (const auto& item : d.Pages[0].items)
            if (const auto* t = std::get_if<print::TextItem>(&item))
                r[t->name] += (r.count(t->name) && !r[t->name].empty() ? "|" : "") + t->text;
        return r;
    }
    static bool SoAsteriscos(const std::string& s) { return !s.empty() && s.find_first_not_of(" *") == std::string::npos; }
};

TEST_F(NotaPromissoria, NoteOfANewTitleBeforeTheConversionIsRecorded) {
    std::map<std::string, std::string> t;
    Liquida([&](TF_Recebimento_Titulo_Conversao& j) {
        Adiciona(j, 1200);
        Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = TO_DATE('05/03/2025', 'DD/MM/YYYY') "
            "WHERE SEQUENCIAL_TITULO_RECEBER > 10000 AND CODIGO_CLIENTE = 3302");
        pessoa.OnModal("F_Preview", [&](ui::Form& f) {
            t = Textos(f);
            f.Close();
        });
        ui::Dispatch::Click(*j.B_Imprime);
        ui::Dispatch::Click(*j.B_Cancela);
    });
    EXPECT_EQ(t["DIA_VENCIMENTO"], "05");
    EXPECT_EQ(t["MES_VENCIMENTO"], "Março");
    EXPECT_EQ(t["ANO_VENCIMENTO"], "2025");
    EXPECT_EQ(t["VALOR"], "R$1.200,00");
    EXPECT_EQ(t["RAZAO_SOCIAL_CLIENTE"], "Açougue Bom Corte ME");
    const std::string data = t["Linha1ExtensoData"];
    EXPECT_EQ(data.rfind("cinco dia(s) do mês de Março do ano de dois mil e vinte e cinco *", 0), 0u) << data;
    EXPECT_TRUE(SoAsteriscos(t["Linha2ExtensoData"])) << t["Linha2ExtensoData"];
    EXPECT_EQ(t["Linha1ValorExtenso"].rfind("mil e duzentos reais *", 0), 0u) << t["Linha1ValorExtenso"];
    EXPECT_TRUE(SoAsteriscos(t["Linha2ValorExtenso"]));
    // No conversion yet: the list's header and closing line, no replaced title.
    EXPECT_EQ(t["QRLabel23"], "Número Título");
    EXPECT_EQ(t["NUMERO_TITULO"].find("4601"), std::string::npos);
}

TEST_F(NotaPromissoria, SettledTabPrintsTheNotesWithTheTitlesTheyReplaced) {
    Liquida([&](TF_Recebimento_Titulo_Conversao& j) {
        Adiciona(j, -1);
        ui::Dispatch::Click(*j.B_OK);
    });
    TF_Recebimento_Titulo& j = Janela();
    j.PageControl1->SetActivePage(j.tsLiquidados);
    j.SpeedButton1Click(nullptr);
    ASSERT_TRUE(j.Q_Baixa->Locate("ESPECIE", core::Variant("CONV.")));
    EXPECT_TRUE(j.B_Imprime->Visible());
    std::map<std::string, std::string> t;
    pessoa.OnModal("F_Preview", [&](ui::Form& f) {
        t = Textos(f);
        f.Close();
    });
    ui::Dispatch::Click(*j.B_Imprime);
    pessoa.Verify();
    EXPECT_EQ(t["qrl_mensagem"], "Nota Promissória referente ao(s) Título(s) :");
    EXPECT_NE(t["NUMERO_TITULO"].find("4601-1|4601-2"), std::string::npos) << t["NUMERO_TITULO"];
    EXPECT_EQ(t["VALOR_LIQUIDO"], "500,00|700,00");
}

}  // namespace
