#include "framework/EntryGrid2.h"

#include <optional>

#include "framework/EntryGrid2.form.h"
#include "framework/FiltroGlobal.h"
#include "framework/Modulo.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"

namespace {

constexpr const char* kOrderBy = "/* Clausula ORDER BY */";

// Both title sorts: the first wraps the text as a subquery, later ones replace the order.
void OrdenaEmbrulhando(db::Query& q, const std::string& campo, const std::string& direcao) {
    const std::string texto = q.SQL().Text();
    const size_t p = texto.find(kOrderBy);
    std::string novo = p != std::string::npos ? texto.substr(0, p) : "SELECT * FROM (" + texto + ") X";
    if (!novo.empty() && novo.back() != '\n') novo += "\n";
    novo += std::string(kOrderBy) + "\nORDER BY " + CampoEntreAspas(campo) + direcao;
    q.Close();
    q.SetSQLText(novo);
    q.Open();
}

}  // namespace

const ui::HandlerTable& TF_EntryGrid2::Handlers() {
    return forms::EntryGrid2Handlers<TF_EntryGrid2>(nullptr);
}

TF_EntryGrid2::TF_EntryGrid2(ui::Component* owner) : ui::Form(owner) {
    forms::LoadEntryGrid2(*this, &Handlers());
}

// The menu's items do what the tool bar's buttons do.
void TF_EntryGrid2::Novo1Click(ui::Component*) { B_Novo->Click(); }
void TF_EntryGrid2::Altera1Click(ui::Component*) { B_Altera->Click(); }
void TF_EntryGrid2::Exclui1Click(ui::Component*) { B_Exclui->Click(); }
void TF_EntryGrid2::Filtro1Click(ui::Component*) { B_Filtro->Click(); }
void TF_EntryGrid2::Imprime1Click(ui::Component*) { B_Print->Click(); }
void TF_EntryGrid2::Sair1Click(ui::Component*) { B_Sair->Click(); }

void TF_EntryGrid2::SetMaintableFiltro(db::Query* Query) { MainTableFiltro = Query; }

void TF_EntryGrid2::FormCreate(ui::Component*) { EntryGridCriado = true; }

void TF_EntryGrid2::FormShow(ui::Component*) {
    if (!MainTableFiltro) SetMaintableFiltro(MainTable);
    SQL_INICIAL_Filtro = MainTableFiltro->SQL().Text();
    if (ui::Application* app = GetApplication()) app->ProcessMessages();
    {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add(
            "SELECT NVL(orvex.pkg_orvex.get_NO_INSERT,0) NO_INSERT, NVL(orvex.pkg_orvex.get_NO_UPDATE,0) NO_UPDATE, "
            "NVL(orvex.pkg_orvex.get_NO_DELETE,0) NO_DELETE from DUAL");
        q.Open();
        NO_Insert = q.FieldByName("NO_INSERT").AsFloat() == 1;
        NO_Update = q.FieldByName("NO_UPDATE").AsFloat() == 1;
        NO_Delete = q.FieldByName("NO_DELETE").AsFloat() == 1;
    }
    B_Novo->SetEnabled(!NO_Insert);
    B_Altera->SetCaption(NO_Update ? "&Visualiza" : "&Altera");
    B_Exclui->SetEnabled(!NO_Delete);
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    MainTable->Open();
}

void TF_EntryGrid2::Filtra(const std::string& condicao, bool oculto) {
    const std::string antes = MainTableFiltro->SQL().Text();
    auto* dialogo = ui::Create<TF_FiltroGlobal>(GetApplication() ? static_cast<ui::Component*>(GetApplication()) : this);
    std::string novo, criterio, ordem, extra;
    std::vector<TParametroFiltro> parametros;
    try {
        dialogo->SQL_MAINTABLE = SQL_INICIAL_Filtro;
        dialogo->MemoWhere->SetText(ULTIMO_CRITERIO_Filtro);
        dialogo->CONDICAO_EXTRA = oculto ? condicao : ULTIMA_CONDICAO_EXTRA;
        dialogo->ListFieldOrderSelect->Items().SetCommaText(ULTIMO_ORDER_BY_Filtro);
        novo = dialogo->Filtro(MainTableFiltro, oculto);
        parametros = dialogo->ParametersValues;
        criterio = dialogo->MemoWhere->Text();
        ordem = dialogo->ListFieldOrderSelect->Items().CommaText();
        extra = dialogo->CONDICAO_EXTRA;
    } catch (...) {
        dialogo->Free();
        throw;
    }
    dialogo->Free();
    if (core::text::SameText(novo, antes)) return;
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    if (oculto) ULTIMA_CONDICAO_EXTRA = extra;
    std::optional<ui::ScopedCursor> cursor;
    if (ui::Application* app = GetApplication()) cursor.emplace(app->GetScreen(), ui::crSQLWait);
    MainTableFiltro->Close();
    MainTableFiltro->SetSQLText(novo);
    for (const auto& p : parametros)
        if (db::Param* q = MainTableFiltro->GetParams().FindParam(p.Nome)) q->SetValue(p.Valor);
    MainTableFiltro->Open();
}

void TF_EntryGrid2::B_FiltroClick(ui::Component*) { Filtra("", false); }

void TF_EntryGrid2::AplicaFiltro(const std::string& Condicao) { Filtra(Condicao, true); }

void TF_EntryGrid2::AtualizaValueFields(const std::string& pChaveUnica) {
    db::UpdateSql* atualizacao = MainTable->UpdateObject();
    core::StringList modifica;
    if (atualizacao) modifica = atualizacao->ModifySQL();
    auto restaura = [&] {
        if (atualizacao) atualizacao->ModifySQL() = modifica;
    };
    try {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("SELECT * FROM ( " + SQL_INICIAL_Filtro + " )");
        q.SQL().Add(" WHERE " + pChaveUnica + " = :pChaveUnica");
        db::Params& destino = q.GetParams();
        db::Params& origem = MainTable->GetParams();
        for (int i = 0; i < destino.Count() && i < origem.Count(); ++i) destino[i].Assign(origem[i]);
        if (db::Param* chave = destino.FindParam("pChaveUnica")) chave->AssignField(MainTable->FieldByName(pChaveUnica));
        q.Open();
        if (!q.IsEmpty()) {
            // The row only has to look written: the cache is applied through a statement that
            // changes nothing.
            if (atualizacao) {
                atualizacao->ModifySQL().Clear();
                atualizacao->ModifySQL().Add("UPDATE DUAL SET DUMMY = DUMMY");
            }
            MainTable->Edit();
            for (int i = 0; i < q.FieldCount() && i < MainTable->FieldCount(); ++i)
                MainTable->Fields(i).SetValue(q.Fields(i).Value());
            MainTable->ApplyUpdates();
            MainTable->CommitUpdates();
        }
    } catch (...) {
        restaura();
        throw;
    }
    restaura();
}

void TF_EntryGrid2::OnCliqueTitulo(ui::Column* Column) {
    if (!Column) return;
    db::Query* q = QueryDaColuna(*Column);
    if (!q) return;
    std::optional<ui::ScopedCursor> cursor;
    if (ui::Application* app = GetApplication()) cursor.emplace(app->GetScreen(), ui::crSQLWait);
    const std::string campo = CampoEntreAspas(Column->FieldName());
    const bool crescente = q->SQL().Text().find("ORDER BY " + campo + " ASC /* ORDER ASC */") != std::string::npos;
    OrdenaEmbrulhando(*q, Column->FieldName(), crescente ? " DESC /* ORDER DESC */" : " ASC /* ORDER ASC */");
    if (q == MainTableFiltro) ULTIMO_ORDER_BY_Filtro = campo;
}

void OrdenaGridPorColuna(ui::DBGrid*, ui::Column* Column) {
    if (!Column) return;
    db::Query* q = QueryDaColuna(*Column);
    if (!q) return;
    OrdenaEmbrulhando(*q, Column->FieldName(), "");
}

void TF_EntryGrid2::B_PrintClick(ui::Component*) {
    ListagemAutomaticaPedido pedido;
    if (Grid) {
        pedido.Grid = Grid;
        pedido.Antiga = true;
    } else if (cxGridTV) {
        pedido.cxGridTV = cxGridTV;
    } else if (cxGridBandTV) {
        pedido.cxGridBandTV = cxGridBandTV;
    } else {
        return;
    }
    pedido.Titulo = "Listagem " + Caption();
    if (ListagemAutomatica) ListagemAutomatica(pedido);
}

void TF_EntryGrid2::B_SairClick(ui::Component*) { Close(); }
void TF_EntryGrid2::FormDestroy(ui::Component*) {
    if (MainTable) MainTable->Close();
}
void TF_EntryGrid2::B_AlteraClick(ui::Component*) {}
void TF_EntryGrid2::B_ExcluiClick(ui::Component*) {}

void TF_EntryGrid2::FormKeyPress(ui::Component*, ui::Char& Key) {
    RegraEnter(*this, Key, EnterNaGrade::ProximoControle, EnterNoMemo::ProximoControle);
}
