#include "framework/JanelaBase.h"

#include "framework/LiteraisSql.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

int UltimaLinhaCom(const core::StringList& sql, const std::string& marcador, int primeira) {
    for (int i = sql.Count() - 1; i >= primeira; --i)
        if (sql[i].find(marcador) != std::string::npos) return i;
    return -1;
}

void RegraEnter(ui::Form& form, ui::Char& Key, EnterNaGrade grade, EnterNoMemo memo, bool ignoraFalha) {
    if (Key != U'\r') return;
    ui::WinControl* ativo = form.ActiveControl();
    if (ativo && ativo->InheritsFrom("TDBGrid") && grade == EnterNaGrade::ProximaColuna) {
        auto* g = static_cast<ui::DBGrid*>(ativo);
        const int n = g->ColumnCount();
        if (n > 0) g->SetSelectedIndex((g->SelectedIndex() + 1) % n);
        return;
    }
    if (ativo && ativo->InheritsFrom("TCustomMemo") && memo == EnterNoMemo::QuebraLinha) return;
    if (!ativo && ignoraFalha) return;
    Key = 0;
    try {
        form.SelectNext(ativo, true, true);
    } catch (...) {
        if (!ignoraFalha) throw;
    }
}

db::Query* QueryDaColuna(const ui::Column& column) {
    db::DataSource* ds = column.Grid().DataSource();
    return ds ? dynamic_cast<db::Query*>(ds->GetDataSet()) : nullptr;
}

std::string CampoEntreAspas(const std::string& campo) {
    std::string r = "\"";
    for (char c : campo) {
        r += c;
        if (c == '"') r += '"';
    }
    return r + "\"";
}

std::optional<std::string> LiteralDigitado(ui::Form& janela, const std::string& classe, const std::string& valor,
                                           const std::string& avisoData) {
    ui::Application* app = janela.GetApplication();
    std::string literal;
    switch (LiteralDoCampo(classe, valor, app ? app->GetFormatSettings() : core::FormatSettings::PtBR(), literal)) {
        case FalhaLiteral::Nenhuma:
            return literal;
        case FalhaLiteral::Data:
            ui::MessageDlg(avisoData, ui::MsgDlgType::mtError, ui::mbOK, app);
            throw core::Abort();
        case FalhaLiteral::Numero:
            break;
    }
    return std::nullopt;
}

void OrdenaPorMarcadores(db::Query& q, const std::string& campo, MarcadorWhere modo, const std::string& direcao) {
    core::StringList sql = q.SQL();
    const bool temWhere = sql.Text().find(kMarcaWhere) != std::string::npos;
    // a marker on the first line does not count
    const int k = UltimaLinhaCom(sql, kMarcaOrderBy, 1);
    if (k > 0)
        while (sql.Count() > k) sql.Delete(sql.Count() - 1);
    if ((modo == MarcadorWhere::SemOrderBy && k < 0) || (modo == MarcadorWhere::SemWhere && !temWhere))
        sql.Add(kMarcaWhere);
    sql.Add(kMarcaOrderBy);
    sql.Add("ORDER BY " + CampoEntreAspas(campo) + direcao);
    q.Close();
    q.SetSQL(sql);
    q.Open();
}

BarraFerramentas CriaBarraFerramentas(ui::Form& form, int larguraBotao, int alturaBotao) {
    BarraFerramentas b;
    b.Panel_ToolBar = ui::Create<ui::Panel>(&form);
    b.Panel_ToolBar->SetName("Panel_ToolBar");
    b.Panel_ToolBar->SetParent(&form);
    b.Panel_ToolBar->SetAlign(ui::Align::alTop);
    b.Panel_ToolBar->SetColor(ui::clWhite);
    b.Panel_ToolBar->SetHeight(37);
    b.Panel_ToolBar->SetCaption("");
    b.Panel_TopToolBar = ui::Create<ui::Panel>(&form);
    b.Panel_TopToolBar->SetName("Panel_TopToolBar");
    b.Panel_TopToolBar->SetParent(b.Panel_ToolBar);
    b.Panel_TopToolBar->SetAlign(ui::Align::alTop);
    b.Panel_TopToolBar->SetColor(ui::clWhite);
    b.Panel_TopToolBar->SetHeight(5);
    b.Panel_TopToolBar->SetCaption("");
    b.ToolBar1 = ui::Create<ui::ToolBar>(&form);
    b.ToolBar1->SetName("ToolBar1");
    b.ToolBar1->SetParent(b.Panel_ToolBar);
    b.ToolBar1->SetButtonWidth(larguraBotao);
    b.ToolBar1->SetButtonHeight(alturaBotao);
    b.ToolBar1->SetShowCaptions(true);
    b.Bevel_Panel = ui::Create<ui::Bevel>(&form);
    b.Bevel_Panel->SetName("Bevel_Panel");
    b.Bevel_Panel->SetParent(b.Panel_ToolBar);
    b.Bevel_Panel->SetAlign(ui::Align::alBottom);
    return b;
}

ui::SpeedButton* CriaBotao(ui::Form& form, ui::ToolBar* barra, const std::string& nome, const std::string& caption,
                           const std::string& hint) {
    auto* b = ui::Create<ui::SpeedButton>(&form);
    b->SetName(nome);
    b->SetParent(barra);
    b->SetCaption(caption);
    b->SetHint(hint);
    b->SetShowHint(true);
    return b;
}
