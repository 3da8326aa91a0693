#pragma once
// The module on a fresh demo server with the billing demo orders, and settlements made for
// a test in the billing key range.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/tests/AmbienteModulo.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/Dispatch.h"
#include "purchase/billing/FaturamentoDetalhe.h"
#include "purchase/billing/FaturamentoEntrada.h"
#include "purchase/billing/ItemFaturamentoDetalhe.h"
#include "purchase/billing/LotesAcerto.h"
#include "purchase/orders/LoginFaturamento.h"
#include "platform/ui/Application.h"

class AmbienteAcerto : public ModuloCarregadoTest {
protected:
    // Company 1 withholds 1.5 % of a natural person, no funds, no incentive, no bonus.
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        Sql("UPDATE ORVEX_PEC.PARAMETROS SET UTILIZA_ALIQUOTA_DESCONTO = 0, FUNRURAL_PESSOA_FISICA = 1.5, "
            "FUNRURAL_PESSOA_JURIDICA = 0.2, DESCONTAR_FUNDEPEC = 0, DESCONTAR_FUNDEINFRA = 0, FUNDESA_CALCULAR = 0, "
            "AGRUPAR_ITENS_VALOR_UNITARIO = 0, UTILIZA_NOVILHO_PRECOCE = 0, SOMA_DEVOLUCAO_NOTA_ENTRADA = 0, "
            "GERA_ICMS_NFP = 0");
        Sql("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET PROGRAMA_BONUS = 0");
        Sql("UPDATE ORVEX_PEC.PECUARISTA SET INCIDENCIA_FUNRURAL = 'R' WHERE ID_ENTIDADE IN (2201, 2202)");
    }

    // A new settlement row of the order and farm, as the settlement list posts it.
    faturamento::ContextoAcerto NovoAcerto(double id, double ordem, double propriedade, double empresa = 1) {
        Sql("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, DATA, SITUACAO_ACERTO, "
            "VALOR_BRUTO, ICMS_ORIGEM, ALIQUOTA_FUNRURAL, VALOR_ADIANTAMENTO, VALOR_LIQUIDO, VALOR_DESPESAS, "
            "ADIANTAMENTO_COMPRA, SUBTOTALIZA, ACERTO_PESSOA_JURIDICA, VALOR_INCENTIVO, CANCELADO, ENCERRADO) VALUES (" +
            std::to_string(id) + ", " + std::to_string(ordem) + ", " + std::to_string(propriedade) +
            ", TRUNC(SYSDATE), 'C', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
        faturamento::ContextoAcerto c;
        c.idAcerto = id;
        c.empresa = empresa;
        c.ordem = ordem;
        c.propriedade = propriedade;
        c.situacaoAcerto = "N";
        c.categoriaEntrada = 10;
        return c;
    }

    double Coluna(double id, const std::string& coluna) {
        return Valor("SELECT NVL(" + coluna + ", 0) FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = " + std::to_string(id))
            .AsFloat();
    }
    double Conta(const std::string& resto) { return Valor("SELECT COUNT(*) FROM " + resto).AsFloat(); }
};

// The billing list opened once per case as the entry opens it, and freed after the case.
class AmbienteListaFaturamento : public AmbienteAcerto {
protected:
    void TearDown() override {
        if (F_FaturamentoEntrada) F_FaturamentoEntrada->Free();
        F_FaturamentoEntrada = nullptr;
        if (comLogin_) db::RegisterDriver(nullptr);
        AmbienteAcerto::TearDown();
    }
    // The supervisor login connects to this test's server.
    void PermiteLoginSupervisor() {
        comLogin_ = true;
        db::RegisterDriver([this](const core::StringList& p) -> std::unique_ptr<db::Connection> {
            return host.server->Connect(p.Values("USER NAME"), p.Values("PASSWORD"));
        });
    }
    // The next supervisor login is answered with the clerk's password.
    void RespondeLogin(const std::string& senha) {
        pessoa.OnModal("F_LoginFaturamento", [senha](ui::Form& f) {
            auto& l = dynamic_cast<TF_LoginFaturamento&>(f);
            ui::Dispatch::Focus(*l.Edit2);
            ui::Dispatch::Type(*l.Edit2, senha);
            ui::Dispatch::Key(l, ui::VK_RETURN);
        });
    }
    // Runs acao on the settlement list of the order; acao leaves it open or closed as it needs,
    // and the list is closed afterwards when still shown.
    void NaLista(double ordem, const std::function<void(TF_FaturamentoDetalhe&)>& acao) {
        Lista().PesquisaPadrao();
        ASSERT_TRUE(Lista().MainTable->Locate("Número Ordem Compra", core::Variant(ordem)));
        pessoa.OnModal("F_FaturamentoDetalhe", [&](ui::Form& f) {
            auto& d = dynamic_cast<TF_FaturamentoDetalhe&>(f);
            acao(d);
            if (d.Visible()) d.Close();
        });
        ui::Dispatch::Click(*Lista().B_Altera);
        pessoa.Verify();
    }
    TF_FaturamentoEntrada& Lista() {
        if (!F_FaturamentoEntrada) {
            F_FaturamentoEntrada = ui::Create<TF_FaturamentoEntrada>(&ModuleApplication());
            F_FaturamentoEntrada->Show();
        }
        return *F_FaturamentoEntrada;
    }
    // Opens the settlements of the order and runs the editor (new) or alter on the
    // current settlement; acao gets the open editor and must leave it closed.
    void NoEditor(double ordem, bool novo, const std::function<void(TF_ItemFaturamentoDetalhe&)>& acao,
                  const char* categoria = "14") {
        Lista().PesquisaPadrao();
        ASSERT_TRUE(Lista().MainTable->Locate("Número Ordem Compra", core::Variant(ordem)));
        pessoa.OnModal("F_FaturamentoDetalhe", [&](ui::Form& f) {
            auto& d = dynamic_cast<TF_FaturamentoDetalhe&>(f);
            d.edtCategoriaEntrada->SetText(categoria);
            d.edtCategoriaEntradaExit(d.edtCategoriaEntrada);
            if (antesDoEditor) antesDoEditor();
            pessoa.OnModal("F_ItemFaturamentoDetalhe",
                           [&](ui::Form& e) { acao(dynamic_cast<TF_ItemFaturamentoDetalhe&>(e)); });
            ui::Dispatch::Click(novo ? *d.SpeedButton4 : *d.SpeedButton5);
            d.Close();
        });
        ui::Dispatch::Click(*Lista().B_Altera);
        pessoa.Verify();
    }
    // Prompts the list shows before it opens the editor (a transfer order's question).
    std::function<void()> antesDoEditor;
    // A settlement of order 2401 with its lot, as the calculation leaves it; with its titles,
    // one cash line of its whole net value, so leaving the editor does not ask about them.
    void AcertoComLote(double id = 2450, bool comTitulos = true) {
        auto c = NovoAcerto(id, 2401, 2201);
        c.categoriaEntrada = 14;
        faturamento::AdicionaLote(c, 2401);
        if (comTitulos)
            Sql("INSERT INTO ORVEX_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, VALOR, "
                "SITUACAO_PAGAMENTO) SELECT ID_ACERTO + 40, ID_ACERTO, VALOR_LIQUIDO, 'C' FROM ORVEX_PEC.ACERTO "
                "WHERE ID_ACERTO = " + std::to_string(id));
    }
    static constexpr const char* kTitulosMenores =
        "O Valor dos Títulos a Pagar está menor que o Valor Total da Nota!\rDeseja continuar?";
    // Order 2401's demo advance would stop every editor closing on the pending-advance
    // question; the cases of that question bring it back.
    void SemAdiantamento2401() {
        Sql("DELETE FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO WHERE ID_ADIANTAMENTO_COMPRA_GADO = 2401");
    }

private:
    bool comLogin_ = false;
};
