#include "purchase/billing/ItemFaturamentoDetalheNotasFiscaisComplemento.h"

#include <vector>

#include "framework/Modulo.h"
#include "framework/PesquisaGlobal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/billing/AcertosOrdem.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/EditorDoAcerto.h"
#include "purchase/billing/ItemFaturamentoDetalheNotasFiscaisComplemento.form.h"
#include "purchase/billing/NotasFiscaisAcerto.h"

TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento* F_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento =
    nullptr;

namespace complemento_notas_item {

double N(const core::Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }

}  // namespace

const ui::HandlerTable& TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::Handlers() {
    return forms::ItemFaturamentoDetalheNotasFiscaisComplementoHandlers<TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento>(&TF_DetailGrid5::Handlers());
}

TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento(
    ui::Component* owner)
    : TF_DetailGrid5(owner) {
    forms::LoadItemFaturamentoDetalheNotasFiscaisComplemento(*this, &Handlers());
    FirstTabField = DBEditEspecie;
}

TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::~TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento() {
    if (F_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento == this)
        F_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento = nullptr;
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::FormShow(ui::Component* Sender) {
    DS_Especie->SetDataSet(MainTable);
    TF_DetailGrid5::FormShow(Sender);
    saindo_ = false;
    db::Query& nota = EditorAcertoAberto()->NotasDoAcerto();
    const double categoria = complemento_notas_item::N(nota.FieldByName("CATEGORIA_NOTA_PROPRIA").Value());
    const auto flag = categoria != 0 ? faturamento::Le(faturamento::TextoPesquisaCategoria(false, categoria))
                                     : std::vector<faturamento::Linha>{};
    categoriaComplemento = !flag.empty() && complemento_notas_item::N(flag[0][2]) == 1;
    db::Query& l = *MainTable;
    if (categoriaComplemento) {
        l.FieldByName("QUANTIDADE").SetValue(core::Variant(0.0));
        l.FieldByName("VALOR_UNITARIO").SetValue(core::Variant(0.0));
        DBEditValorTotal->SetReadOnly(false);
        DBEditValorTotal->SetColor(ui::clWindow);
        CalculaTotal(this);
    } else {
        if (l.State() == db::DataSetState::Insert) l.FieldByName("QUANTIDADE").SetValue(core::Variant(1.0));
        DBEditQuantidade->SetEnabled(true);
        DBEditValorTotal->SetReadOnly(true);
        DBEditValorTotal->SetColor(ui::clBtnFace);
    }
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::CalculaTotal(ui::Component*) {
    db::Query& l = *MainTable;
    if (l.State() != db::DataSetState::Insert && l.State() != db::DataSetState::Edit) return;
    const bool mudou = l.State() == db::DataSetState::Insert ||
                       [&] {
                           for (const char* c : {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL"})
                               if (l.FieldByName(c).Value() != l.FieldByName(c).OldValue()) return true;
                           return false;
                       }();
    if (!mudou) return;
    const long long quantidade = static_cast<long long>(complemento_notas_item::N(l.FieldByName("QUANTIDADE").Value()));
    l.FieldByName("VALOR_TOTAL")
        .SetValue(core::Variant(faturamento::TotalLinhaEspecie(quantidade, complemento_notas_item::N(l.FieldByName("VALOR_UNITARIO").Value()))));
    lblValorUnitario->SetCaption(quantidade != 0 ? "Valor Unitário" : "Valor");
}

bool TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::QuantidadeConfere() {
    const auto recusa = faturamento::RecusaQuantidade(
        categoriaComplemento, static_cast<long long>(complemento_notas_item::N(MainTable->FieldByName("QUANTIDADE").Value())),
        EditorAcertoAberto()->NotasDoAcerto().FieldByName("TIPO_NOTA").AsString());
    if (!recusa) return true;
    ModuleApplication().MessageBox(*recusa, "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
    return false;
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::B_GravaClick(ui::Component* Sender) {
    ExecutaOnExit();
    if (!QuantidadeConfere()) return;
    TF_DetailGrid5::B_GravaClick(Sender);
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::B_SairClick(ui::Component*) {
    saindo_ = true;
    if (MainTable->State() == db::DataSetState::Insert || MainTable->State() == db::DataSetState::Edit)
        MainTable->Cancel();
    Close();
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::FormCloseQuery(ui::Component*, bool& CanClose) {
    if (saindo_) return;
    if (MainTable->State() != db::DataSetState::Insert && MainTable->State() != db::DataSetState::Edit) return;
    CanClose = QuantidadeConfere();
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::b_especieClick(ui::Component*) {
    if (!b_especie->Enabled()) return;
    const db::Query& a = AcertosAbertos()->QueryAcerto();
    const core::Variant v = F_PesquisaGlobal5->Open(
        faturamento::TextoPesquisaEspecieComplemento(a.FieldByName("ID_ACERTO").AsFloat(),
                                                     AcertosAbertos()->Empresa(), 0),
        1, 1, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    MainTable->FieldByName("ID_ESPECIE_GADO").SetValue(v);
    DBEditEspecieExit(DBEditEspecie);
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::DBEditEspecieKeyDown(ui::Component*, ui::Word& Key,
                                                                                   ui::ShiftState) {
    if (Key == ui::VK_RETURN) b_especieClick(b_especie);
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::DBEditEspecieExit(ui::Component*) {
    db::Query& l = *MainTable;
    const double especie = complemento_notas_item::N(l.FieldByName("ID_ESPECIE_GADO").Value());
    if (especie == 0) {
        l.FieldByName("DESCRICAO_ESPECIE").SetValue(core::Variant(std::string()));
        return;
    }
    const auto d = faturamento::Le(faturamento::TextoPesquisaEspecieComplemento(
        AcertosAbertos()->QueryAcerto().FieldByName("ID_ACERTO").AsFloat(), AcertosAbertos()->Empresa(), especie));
    l.FieldByName("DESCRICAO_ESPECIE").SetValue(d.empty() ? core::Variant(std::string()) : d[0][1]);
}
