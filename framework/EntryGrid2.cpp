#include "framework/EntryGrid2.h"

#include <optional>

#include "framework/FiltroGlobal.h"
#include "framework/Modulo.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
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

TF_EntryGrid2::TF_EntryGrid2(ui::Component* owner) : ui::Form(owner) {
    SetName("F_EntryGrid2");
    SetCaption("F_EntryGrid2");
    SetPosition(ui::Position::poScreenCenter);
    SetKeyPreview(true);
    PopupMenu1 = ui::Create<ui::PopupMenu>(this);
    PopupMenu1->SetName("PopupMenu1");
    Novo1 = PopupMenu1->AddItem("Novo1", "&Novo", "Ins", [this](ui::Component*) { B_Novo->Click(); });
    Altera1 = PopupMenu1->AddItem("Altera1", "&Altera", "Alt+Enter", [this](ui::Component*) { B_Altera->Click(); });
    Exclui1 = PopupMenu1->AddItem("Exclui1", "&Exclui", "Ctrl+Del", [this](ui::Component*) { B_Exclui->Click(); });
    PopupMenu1->AddItem("N1", "-");
    Filtro1 = PopupMenu1->AddItem("Filtro1", "&Filtro", "Ctrl+F", [this](ui::Component*) { B_Filtro->Click(); });
    Imprime1 = PopupMenu1->AddItem("Imprime1", "&Imprime", "Ctrl+P", [this](ui::Component*) { B_Print->Click(); });
    PopupMenu1->AddItem("N2", "-");
    Sair1 = PopupMenu1->AddItem("Sair1", "&Sair", "Alt+F4", [this](ui::Component*) { B_Sair->Click(); });
    PopupMenu1->AddItem("N3", "-");
    Permisses1 = PopupMenu1->AddItem("Permisses1", "Permissões");
    SetPopupMenu(PopupMenu1);
    BarraFerramentas b = CriaBarraFerramentas(*this, 67, 26);
    Panel_ToolBar = b.Panel_ToolBar;
    ToolBar1 = b.ToolBar1;
    B_Novo = CriaBotao(*this, ToolBar1, "B_Novo", "&Novo", "Cria um novo registro");
    B_Altera = CriaBotao(*this, ToolBar1, "B_Altera", "&Altera", "Altera o registro corrente");
    B_Altera->OnClick = [this](ui::Component* s) { B_AlteraClick(s); };
    B_Exclui = CriaBotao(*this, ToolBar1, "B_Exclui", "&Exclui", "Exclui o registro corrente");
    B_Exclui->OnClick = [this](ui::Component* s) { B_ExcluiClick(s); };
    B_Filtro = CriaBotao(*this, ToolBar1, "B_Filtro", "&Filtro", "Filtra os dados");
    B_Filtro->OnClick = [this](ui::Component* s) { B_FiltroClick(s); };
    B_Print = CriaBotao(*this, ToolBar1, "B_Print", "&Imprime", "Imprime relatório de conferência");
    B_Print->SetEnabled(false);
    B_Print->OnClick = [this](ui::Component* s) { B_PrintClick(s); };
    B_Sair = CriaBotao(*this, ToolBar1, "B_Sair", "&Sair", "Fechar a tela");
    B_Sair->OnClick = [this](ui::Component* s) { B_SairClick(s); };
    OnCreate = [this](ui::Component* s) { FormCreate(s); };
    OnDestroy = [this](ui::Component* s) { FormDestroy(s); };
    OnKeyPress = [this](ui::Component* s, ui::Char& k) { FormKeyPress(s, k); };
    OnShow = [this](ui::Component* s) { FormShow(s); };
}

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
