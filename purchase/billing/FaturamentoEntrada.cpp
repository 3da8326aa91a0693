#include "purchase/billing/FaturamentoEntrada.h"

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "purchase/billing/ConsultaCarcacas.h"
#include "purchase/billing/FaturamentoDetalhe.h"
#include "purchase/billing/FaturamentoEntradaAtalhos.h"
#include "purchase/billing/FaturamentoPesquisa.h"
#include "purchase/billing/FaturamentoEntrada.form.h"

TF_FaturamentoEntrada* F_FaturamentoEntrada = nullptr;

ListaOrdensFaturamento* ListaFaturamentoAberta() { return F_FaturamentoEntrada; }

CorFaturamento CorLinhaFaturamento(double ordens, double liquido, double lotes, double impressa, double cancelada) {
    if (ordens == 0 || (liquido == 0 && lotes == 0)) return CorFaturamento::Pendente;
    if (cancelada == ordens) return CorFaturamento::Cancelada;
    if (impressa + cancelada == ordens || impressa == ordens) return CorFaturamento::Impressa;
    return CorFaturamento::Faturada;
}

const ui::HandlerTable& TF_FaturamentoEntrada::Handlers() {
    return forms::FaturamentoEntradaHandlers<TF_FaturamentoEntrada>(nullptr);
}

TF_FaturamentoEntrada::TF_FaturamentoEntrada(ui::Component* owner) : TCF_OrdemCompra(owner) {
    forms::LoadFaturamentoEntrada(*this, &Handlers());
    // the design text: without parameter values it lists nothing until the first search
    MainTable->SQL().SetText(MainTableOld->SQL().Text());
    db::Params& p = MainTable->GetParams();
    for (int i = 0; i < p.Count(); ++i) p[i].SetValue(core::Variant());
    F_FaturamentoPesquisa = ui::Create<TF_FaturamentoPesquisa>(this);
    F_FaturamentoEntradaAtalhos = ui::Create<TF_FaturamentoEntradaAtalhos>(this);
}

TF_FaturamentoEntrada::~TF_FaturamentoEntrada() {
    F_FaturamentoPesquisa = nullptr;
    F_FaturamentoEntradaAtalhos = nullptr;
}

db::Query& TF_FaturamentoEntrada::Ordens() { return *MainTable; }
db::Query& TF_FaturamentoEntrada::EmpresaEscolhida() { return *Q_Empresa; }
db::Query& TF_FaturamentoEntrada::ParametrosEmpresa() { return *Q_Parametros; }
db::Query& TF_FaturamentoEntrada::ParametrosMateriais() { return *Q_ParametrosMateriais; }
void TF_FaturamentoEntrada::InverteVisualizarTodos() { CheckBox1->SetChecked(!CheckBox1->Checked()); }

void TF_FaturamentoEntrada::Pesquisa(const CriteriosFaturamento& c) {
    const std::pair<db::Query*, db::Query*> consultas[] = {
        {MainTable, MainTableOld}, {Q_TotalOrdemCompra, Q_TotalOrdemCompraOld}, {Q_TotalGeral, Q_TotalGeralOld}};
    for (const auto& [q, texto] : consultas) {
        db::Query& m = *q;
        m.Close();
        // the totals run over the list's own rows, so that they sum what the grid shows
        m.SQL().SetText(SubstituiTexto(texto->SQL().Text(), "/*LISTA*/", MainTableOld->SQL().Text()));
        if (!CheckBox1->Checked()) {
            SubstituiNoSQL(m, "/*FILTRO*/",
                           "AND EXISTS(SELECT * FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR WHERE "
                           "NOTA_FISCAL_PRODUTOR.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO)");
            SubstituiNoSQL(m, "/*FILTRO2*/", "and ac.situacao_acerto = 'C'");
        }
        m.ParamByName("EMPRESA").SetAsFloat(c.empresa);
        m.ParamByName("ASSESSOR").SetAsFloat(c.assessor);
        m.ParamByName("PROPRIETARIO").SetAsFloat(c.proprietario);
        m.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(c.ordem);
        m.ParamByName("ID_ESPECIE_GADO").SetAsFloat(c.especie);
        m.ParamByName("DATA_INICIO").SetAsDate(c.inicio);
        m.ParamByName("DATA_FIM").SetAsDate(c.fim);
        const char* datas[] = {"ORDEM_COMPRA", "ABATE", "FECHAMENTO", "EMISSAO"};
        for (int i = 0; i < 4; ++i) m.ParamByName(datas[i]).SetAsFloat(c.data == i ? 1 : 0);
        for (int i = 0; i < 6; ++i) {
            db::Param& p = m.ParamByName("SITUACAO" + std::to_string(i + 1));
            if (c.situacoes[i].empty())
                p.SetValue(core::Variant());
            else
                p.SetAsString(c.situacoes[i]);
        }
    }
    for (const auto& [q, texto] : consultas) q->Open();
    for (const char* c : {"Distância Terra", "Distância Asfalto", "Distância Total", "Valor Total Compra",
                          "Valor Total Acerto", "CABECA"})
        MainTable->FieldByName(c).SetDisplayFormat("##,###,##0.00");
    for (const char* c : {"VALOR_TOTAL_COMPRA", "VALOR_TOTAL_ACERTO"})
        Q_TotalGeral->FieldByName(c).SetDisplayFormat("##,###,##0.00");
    // the panel's texts were drawn at the open, before the formats: redraw them from the rows read
    Q_TotalGeral->db::DataSet::Refresh();
    MainTableAfterScroll(*MainTable);
}

void TF_FaturamentoEntrada::PesquisaPadrao() {
    if (F_FaturamentoPesquisa && Q_Empresa->Active()) {
        Pesquisa(F_FaturamentoPesquisa->Criterios());
        return;
    }
    CriteriosFaturamento c;
    c.empresa = Q_Empresa->Active() && !Q_Empresa->IsEmpty() ? Q_Empresa->FieldByName("CODIGO_EMPRESA").AsFloat()
                                                            : RetornaEmpresa().AsFloat();
    c.inicio = c.fim = DataServidor().DateOf();
    Pesquisa(c);
}

void TF_FaturamentoEntrada::MudaEmpresa() {
    for (db::Query* q : {Q_Parametros, Q_ParametrosMateriais}) {
        q->Close();
        q->ParamByName("CODIGO_EMPRESA").SetValue(Q_Empresa->FieldByName("CODIGO_EMPRESA").Value());
        q->Open();
    }
    Atalhos1->SetShortCut(Q_Parametros->IsEmpty() ? std::string() : Q_Parametros->FieldByName("FUNCAO").AsString());
    PesquisaPadrao();
}

void TF_FaturamentoEntrada::FormShow(ui::Component* Sender) {
    TF_EntryGrid5::FormShow(Sender);
    Q_Empresa->Open();
    Q_Empresa->Locate("CODIGO_EMPRESA", RetornaEmpresa());
    DBLookupComboBox1->SetKeyValue(Q_Empresa->FieldByName("CODIGO_EMPRESA").Value());
    MudaEmpresa();
    form = "F";
    F_FaturamentoEntradaAtalhos->EstadoInicial();
}

void TF_FaturamentoEntrada::B_Pesquisa_PrincipalClick(ui::Component*) { F_FaturamentoPesquisa->Show(); }

void TF_FaturamentoEntrada::Atalhos1Click(ui::Component*) {
    AtalhosAposLogin(this, [](AtalhosSupervisor& a) { a.EstadoInicial(); });
}

void TF_FaturamentoEntrada::DBLookupComboBox1CloseUp(ui::Component*) {
    if (!DBLookupComboBox1->KeyValue().IsNull()) Q_Empresa->Locate("CODIGO_EMPRESA", DBLookupComboBox1->KeyValue());
    MudaEmpresa();
}

void TF_FaturamentoEntrada::B_AlteraClick(ui::Component*) {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    if (MainTable->FieldByName("SITUACAO_OC").AsString() != "C") return;
    const double ordem = MainTable->FieldByName("Número Ordem Compra").AsFloat();
    F_FaturamentoDetalhe = ui::Create<TF_FaturamentoDetalhe>(&ModuleApplication());
    auto depois = [&] {
        F_FaturamentoDetalhe->Free();
        F_FaturamentoDetalhe = nullptr;
        PesquisaPadrao();
        MainTable->Locate("Número Ordem Compra", core::Variant(ordem));
    };
    try {
        F_FaturamentoDetalhe->ShowModal();
    } catch (...) {
        depois();
        throw;
    }
    depois();
}

void TF_FaturamentoEntrada::MainTableAfterScroll(db::DataSet&) {
    const bool temLinha = MainTable->Active() && !MainTable->IsEmpty();
    const bool comNotas = temLinha && MainTable->FieldByName("QUANTIA_NOTAS").AsFloat() > 0;
    if (F_FaturamentoEntradaAtalhos) F_FaturamentoEntradaAtalhos->SpeedButton5->SetEnabled(!comNotas);
    B_Altera->SetEnabled(comNotas);
    Altera1->SetEnabled(comNotas);
    B_Print->SetEnabled(temLinha && MainTable->FieldByName("QUANTIDADE_CARCACAS").AsFloat() > 0);
}

void TF_FaturamentoEntrada::B_CarcacasClick(ui::Component*) {
    auto* janela = ui::Create<TF_ConsultaCarcacas>(this);
    struct Libera {
        TF_ConsultaCarcacas* j;
        ~Libera() { j->Free(); }
    } libera{janela};
    janela->ShowModal();
}

ui::Color TF_FaturamentoEntrada::CorDaLinha() const {
    db::Query& m = *MainTable;
    auto f = [&](const char* c) { return m.FieldByName(c).AsFloat(); };
    switch (CorLinhaFaturamento(f("ORDENS_COMPRA"), f("VL_LIQUIDO"), f("QTD_LT_ABATE"), f("IMPRESSA"), f("CANCELADA"))) {
        case CorFaturamento::Pendente: return LbPendente->GetFont().FontColor;
        case CorFaturamento::Cancelada: return LbCancelada->GetFont().FontColor;
        case CorFaturamento::Impressa: return LbImpressa->GetFont().FontColor;
        case CorFaturamento::Faturada: break;
    }
    return LbFaturada->GetFont().FontColor;
}

void TF_FaturamentoEntrada::DBGrid1DrawColumnCell(ui::Component*, const ui::Rect&, int, ui::Column*,
                                                  ui::GridDrawState State) {
    ui::GridCanvas& tela = DBGrid1->Canvas();
    tela.Style.Font.FontColor = (State & ui::gdSelected) && DBGrid1->Focused() ? ui::clWhite : CorDaLinha();
}
