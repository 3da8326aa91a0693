// The order's copies of the company's carcass discount table, kept in step with the species
// its items buy. Called from an item's save, the copies join that save's transaction, so a
// refused or failed item leaves the order's copies as they were.
#include <string>
#include <vector>

#include "framework/ORVEX.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "purchase/orders/CF_OrdemCompra.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/OrdemCompraDetalheInsereTabelaDesconto.h"
#include "purchase/orders/TabelaDescontoDetalhe.h"
#include "platform/ui/Component.h"
#include "platform/ui/Menus.h"

namespace {

constexpr const char* kMestreDaEspecie =
    "SELECT T.ID_TABELA_DESCONTO, T.PERCENTUAL_DESCONTO FROM ORVEX_PEC.TABELA_DESCONTO T, "
    "ORVEX_PEC.CLASSIFICACAO_PESAGEM C WHERE C.ID_CLASSIFICACAO_PESAGEM = T.ID_CLASSIFICACAO_PESAGEM "
    "AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA AND C.ID_ESPECIE_GADO = :ID_ESPECIE_GADO ";
constexpr const char* kDaOrdem =
    "EXISTS (SELECT 1 FROM ORVEX_PEC.ORDEM_COMPRA_TABELA_DESCONTO O WHERE O.ID_TABELA_DESCONTO = T.ID_TABELA_DESCONTO "
    "AND O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)";

// A statement in the caller's transaction, or committed on its own when there is none.
void ExecutaNaTransacao(db::Database& base, const std::vector<std::string>& sql, const ParametrosSql& p) {
    NaTransacao(base, [&] { ExecutaSql(sql, p); });
}

}  // namespace

std::unique_ptr<db::Query> ConsultaTabelaDesconto(const std::string& tipo, double item, double ordem, double especie,
                                                  double empresa) {
    std::string sql = kMestreDaEspecie;
    ParametrosSql p{{"CODIGO_EMPRESA", core::Variant(empresa)},
                    {"ID_ESPECIE_GADO", core::Variant(especie)},
                    {"ID_ORDEM_COMPRA_GADO", core::Variant(ordem)}};
    if (tipo == "I") {
        sql += std::string("AND NOT ") + kDaOrdem;
    } else {
        sql += std::string("AND ") + kDaOrdem +
               " AND EXISTS (SELECT 1 FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO I WHERE I.ID_ORDEM_COMPRA_GADO = "
               ":ID_ORDEM_COMPRA_GADO AND I.ID_ESPECIE_GADO = :ID_ESPECIE_GADO AND I.ID_ITEM_ORDEM_COMPRA_GADO <> "
               ":ID_ITEM_ORDEM_COMPRA_GADO)";
        p.emplace_back("ID_ITEM_ORDEM_COMPRA_GADO", core::Variant(item));
    }
    return AbreConsulta(sql + " ORDER BY T.ID_TABELA_DESCONTO", p);
}

void InsereLinhaTabelaDesconto(db::Database& base, const core::Variant& tabela, double ordem,
                               const core::Variant& percentual) {
    ExecutaNaTransacao(base,
                       {"BEGIN", "  INSERT INTO ORVEX_PEC.ORDEM_COMPRA_TABELA_DESCONTO (ID_OC_TABELA_DESCONTO,",
                 "    ID_TABELA_DESCONTO, ID_ORDEM_COMPRA_GADO, PERCENTUAL_DESCONTO, DATA_CRIACAO, USUARIO_CRIACAO)",
                 "  VALUES (ORVEX_PEC.SQ_ORDEM_COMPRA_TABELA_DESCONT.NEXTVAL, :TABELA, :ORDEM, :PERCENTUAL,",
                 "    SYSDATE, USER);", "END;"},
                {{"TABELA", tabela}, {"ORDEM", core::Variant(ordem)}, {"PERCENTUAL", percentual}});
}

void TF_OrdemCompraDetalhe::InsereTabelaDescontoEspecie(double ordem, double especie, double empresa) {
    db::Database& base = Q_Item_Ordem_Compra_Gado->GetDatabase();
    const auto faltam = ConsultaTabelaDesconto("I", 0, ordem, especie, empresa);
    for (; !faltam->Eof(); faltam->Next())
        InsereLinhaTabelaDesconto(base, faltam->FieldByName("ID_TABELA_DESCONTO").Value(), ordem,
                                  faltam->FieldByName("PERCENTUAL_DESCONTO").Value());
    ReabreTabelaDesconto();
}

void TF_OrdemCompraDetalhe::ExcluiTabelaDescontoEspecie(double item, double ordem, double especie, double empresa) {
    if (ConsultaTabelaDesconto("D", item, ordem, especie, empresa)->IsEmpty())
        ExecutaNaTransacao(Q_Item_Ordem_Compra_Gado->GetDatabase(),
                    {"BEGIN", "  DELETE FROM ORVEX_PEC.ORDEM_COMPRA_TABELA_DESCONTO",
                     "   WHERE ID_ORDEM_COMPRA_GADO = :ORDEM AND ID_TABELA_DESCONTO IN (SELECT T.ID_TABELA_DESCONTO",
                     "     FROM ORVEX_PEC.TABELA_DESCONTO T, ORVEX_PEC.CLASSIFICACAO_PESAGEM C",
                     "    WHERE C.ID_CLASSIFICACAO_PESAGEM = T.ID_CLASSIFICACAO_PESAGEM",
                     "      AND T.CODIGO_EMPRESA = :EMPRESA AND C.ID_ESPECIE_GADO = :ESPECIE);", "END;"},
                    {{"ORDEM", core::Variant(ordem)}, {"EMPRESA", core::Variant(empresa)},
                     {"ESPECIE", core::Variant(especie)}});
    ReabreTabelaDesconto();
}

bool TF_OrdemCompraDetalhe::ControleDesconto() {
    db::Query& compra = *lista.janela()->Q_Parametro_Compra;
    return compra.Active() && !compra.IsEmpty() && compra.FieldByName("CONTROLE_DESCONTO").AsInteger() == 1;
}

void TF_OrdemCompraDetalhe::ReabreTabelaDesconto() {
    if (!tabTabelaDesconto->TabVisible()) return;
    Q_TabelaDesconto->Close();
    Q_TabelaDesconto->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(Ordem().FieldByName("Número Ordem Compra").Value());
    Q_TabelaDesconto->Open();
}

void TF_OrdemCompraDetalhe::TabelaDescontoDoItem(db::DataSet& item) {
    if (!ControleDesconto()) return;
    db::Query& o = Ordem();
    const double ordem = o.FieldByName("Número Ordem Compra").AsFloat();
    const double empresa = o.FieldByName("Empresa").AsFloat();
    const db::Field& especie = item.FieldByName("Código");
    if (item.State() == db::DataSetState::Insert) {
        InsereTabelaDescontoEspecie(ordem, especie.AsFloat(), empresa);
    } else if (especie.Value() != especie.OldValue()) {
        ExcluiTabelaDescontoEspecie(item.FieldByName("ID_ITEM_ORDEM_COMPRA_GADO").AsFloat(), ordem,
                                    especie.OldValue().AsFloat(), empresa);
        InsereTabelaDescontoEspecie(ordem, especie.AsFloat(), empresa);
    }
}

void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoBeforeDelete(db::DataSet& item) {
    if (!ControleDesconto()) return;
    db::Query& o = Ordem();
    ExcluiTabelaDescontoEspecie(item.FieldByName("ID_ITEM_ORDEM_COMPRA_GADO").AsFloat(),
                                o.FieldByName("Número Ordem Compra").AsFloat(), item.FieldByName("Código").OldValue().AsFloat(),
                                o.FieldByName("Empresa").AsFloat());
}

namespace {

// The window runs and is released, then the list is read again, also when the run failed.
template <class Passo>
void ReabreDepois(TF_OrdemCompraDetalhe& d, Passo&& passo) {
    try {
        passo();
    } catch (...) {
        d.ReabreTabelaDesconto();
        throw;
    }
    d.ReabreTabelaDesconto();
}

}  // namespace

void TF_OrdemCompraDetalhe::btnIncluirTabelaDescontoClick(ui::Component*) {
    if (!btnIncluirTabelaDesconto->Enabled()) return;
    ReabreDepois(*this, [&] {
        ui::Owned<TF_OrdemCompraDetalheInsereTabelaDesconto> janela(
            ui::Create<TF_OrdemCompraDetalheInsereTabelaDesconto>(this));
        F_OrdemCompraDetalheInsereTabelaDesconto = janela.get();
        janela->ShowModal();
    });
}

void TF_OrdemCompraDetalhe::btnAlterarTabelaDescontoClick(ui::Component*) {
    if (!btnAlterarTabelaDesconto->Enabled()) return;
    ReabreDepois(*this, [&] {
        ui::Owned<TF_TabelaDescontoDetalhe> editor(ui::Create<TF_TabelaDescontoDetalhe>(this));
        F_TabelaDescontoDetalhe = editor.get();
        editor->Grava1->SetVisible(false);
        editor->B_Novo->SetVisible(false);
        editor->AlteraRegistro(Q_TabelaDesconto);
    });
}

void TF_OrdemCompraDetalhe::tbvTabelaDescontoDblClick(ui::Component* Sender, ui::cxGridDBColumn*) {
    btnAlterarTabelaDescontoClick(Sender);
}

void TF_OrdemCompraDetalhe::Q_TabelaDescontoAfterOpen(db::DataSet& d) {
    d.FieldByName("PERCENTUAL_DESCONTO").SetDisplayFormat("##,###,##0.00");
    for (const char* campo : {"PESO_INICIAL", "PESO_FINAL"}) d.FieldByName(campo).SetDisplayFormat("##,###,##0.000");
}
