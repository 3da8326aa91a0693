#pragma once
// The loaded module on a fresh demo server (clerk FATURISTA, company 1), with helpers to
// read and change rows of the ICMS tables on the host's own session.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/db/UpdateSql.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "purchase/parameters/GrupoIcms.h"
#include "purchase/parameters/GrupoIcmsDetalhe.h"
#include "purchase/parameters/GrupoIcmsItem.h"

class AmbienteIcms : public ModuloCarregadoTest {
protected:
    // A column of the rule with that key, read outside the module.
    core::Variant ColunaRegra(int64_t regra, const std::string& coluna) {
        return Valor("SELECT " + coluna + " FROM ORVEX_VEN.ITEM_GRUPO_ICMS WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = " +
                     std::to_string(regra));
    }
    int64_t Contagem(const std::string& tabelaECondicao) {
        return Valor("SELECT COUNT(*) FROM " + tabelaECondicao).AsInteger();
    }
    // The key of the demo group with that code.
    int64_t ChaveGrupo(int codigo) {
        return Valor("SELECT SEQUENCIAL_GRUPO_ICMS FROM ORVEX_VEN.GRUPO_ICMS WHERE CODIGO_GRUPO_ICMS = " +
                     std::to_string(codigo))
            .AsInteger();
    }
    void Config(const std::string& atribuicoes) { Sql("UPDATE ORVEX.CONFIG_ORVEX SET " + atribuicoes); }
};

// The group list shown as the billing settings open it, with helpers that open the group
// editor and the rule editor through their buttons.
class AmbienteGrupoIcms : public AmbienteIcms {
protected:
    void TearDown() override {
        if (lista_) lista_->Free();
        lista_ = nullptr;
        AmbienteIcms::TearDown();
    }
    TF_Grupo_Icms& Lista() {
        if (!lista_) {
            lista_ = ui::Create<TF_Grupo_Icms>(&ModuleApplication());
            lista_->Show();
        }
        return *lista_;
    }
    void VaiParaGrupo(int codigo) {
        ASSERT_TRUE(Lista().Q_Grupo_Icms->Locate("CODIGO_GRUPO_ICMS", core::Variant(static_cast<int64_t>(codigo))));
    }
    // Opens the group editor on the group with that code (0: a new group) and runs acao on
    // it; acao must leave it closed.
    void NoGrupo(int codigo, const std::function<void(TF_Grupo_Icms_Detalhe&)>& acao) {
        Lista();
        if (codigo) VaiParaGrupo(codigo);
        pessoa.OnModal("F_Grupo_Icms_Detalhe",
                       [acao](ui::Form& f) { acao(dynamic_cast<TF_Grupo_Icms_Detalhe&>(f)); });
        ui::Dispatch::Click(codigo ? *Lista().B_Altera : *Lista().B_Novo);
    }
    // Inside the group editor: opens the rule editor on the rule with that key (0: a new
    // rule) and runs acao on it.
    void NaRegra(TF_Grupo_Icms_Detalhe& g, int64_t regra, const std::function<void(TF_Grupo_Icms_Item&)>& acao) {
        if (regra) {
            ASSERT_TRUE(g.Q_Item_Grupo_Icms->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", core::Variant(regra)));
        }
        pessoa.OnModal("F_Grupo_Icms_Item", [acao](ui::Form& f) { acao(dynamic_cast<TF_Grupo_Icms_Item&>(f)); });
        ui::Dispatch::Click(regra ? *g.b_modifica : *g.b_adiciona);
    }
    // The rule editor on a demo rule (rule 3 is in group 2, the others in group 1): acao runs
    // on it, then, unless acao closed it, it is left without saving; the group editor closes
    // after it.
    void NaRegraDemo(int64_t regra, const std::function<void(TF_Grupo_Icms_Item&)>& acao) {
        NoGrupo(regra == 3 ? 2 : 1, [&](TF_Grupo_Icms_Detalhe& g) {
            NaRegra(g, regra, [&](TF_Grupo_Icms_Item& item) {
                acao(item);
                if (item.GetModalResult() != ui::mrNone) return;
                if (item.Regra().UpdatesPending() || DadosAlterados(&item.Regra()))
                    pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
                ui::Dispatch::Click(*item.B_Sair);
            });
            ui::Dispatch::Click(*g.B_Sair);
        });
        pessoa.Verify();
    }
    // Leaves an editor without saving.
    void SaiSemGravar(ui::Form& f, ui::SpeedButton* sair) {
        pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
        ui::Dispatch::Click(*sair);
        EXPECT_NE(f.GetModalResult(), ui::mrNone);
    }

private:
    TF_Grupo_Icms* lista_ = nullptr;
};
