#include "invoices/incoming/NotaEntradaDetalheTributacao.h"

#include "invoices/incoming/CalculosNota.h"
#include "framework/Consultas.h"
#include "invoices/incoming/NotaEmEdicao.h"
#include "invoices/incoming/NotaEntradaDetalheTributacao.form.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

TF_NotaEntradaDetalheTributacao* F_NotaEntradaDetalheTributacao = nullptr;

namespace nota_entrada_detalhe_tributacao {

constexpr ui::Color kBordaInativa = static_cast<ui::Color>(0xFF00000B);

// What happens to a field under the chosen tax and taxation type.
enum class Estado { Aberto, Fechado, Zerado, Limpo, Igual };

void Aplica(db::DataSet& d, ui::DBEdit* e, const char* coluna, Estado estado, ui::Color fechado) {
    if (estado == Estado::Igual) return;
    const bool aberto = estado == Estado::Aberto;
    e->SetEnabled(aberto);
    e->SetColor(aberto ? ui::clWindow : fechado);
    if (estado == Estado::Zerado) d.FieldByName(coluna).SetAsFloat(0);
    if (estado == Estado::Limpo) d.FieldByName(coluna).Clear();
}

}  // namespace

const ui::HandlerTable& TF_NotaEntradaDetalheTributacao::Handlers() {
    return forms::NotaEntradaDetalheTributacaoHandlers<TF_NotaEntradaDetalheTributacao>(&TF_DetailGrid2::Handlers());
}

TF_NotaEntradaDetalheTributacao::TF_NotaEntradaDetalheTributacao(ui::Component* owner) : TF_DetailGrid2(owner) {
    forms::LoadNotaEntradaDetalheTributacao(*this, &Handlers());
    db::DataSource* ds = &dynamic_cast<NotaEmEdicao&>(*owner).FonteTributacao();
    for (ui::DBEdit* e : {E_Base, E_Aliquota, E_Valor, E_AliquotaCorresp}) e->SetDataSource(ds);
    cx1->SetDataSource(ds);
    cx2->SetDataSource(ds);
    M_Observacoes->SetDataSource(ds);
    FirstTabField = E_Base;
}

TF_NotaEntradaDetalheTributacao::~TF_NotaEntradaDetalheTributacao() {
    if (F_NotaEntradaDetalheTributacao == this) F_NotaEntradaDetalheTributacao = nullptr;
}

void TF_NotaEntradaDetalheTributacao::FormShow(ui::Component* Sender) {
    TF_DetailGrid2::FormShow(Sender);
    db::DataSet& d = *MainTable;
    const double imposto = notas::Numero(d.FieldByName("CODIGO_TIPO_IMPOSTO").Value());
    if (imposto != 1 && imposto != 2) {
        d.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(1);
        d.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetAsFloat(1);
    }
    AbilitaDesabilita();
}

// The groups follow the editor's rows also while the dialog is closed: only a shown dialog acts.
void TF_NotaEntradaDetalheTributacao::cxClick(ui::Component*) {
    if (MainTable && Visible()) AbilitaDesabilita();
}

void TF_NotaEntradaDetalheTributacao::AbilitaDesabilita() {
    db::DataSet& d = *MainTable;
    const bool icms = notas::Numero(d.FieldByName("CODIGO_TIPO_IMPOSTO").Value()) == 1;
    int tipo = static_cast<int>(notas::Numero(d.FieldByName("CODIGO_TIPO_TRIBUTACAO").Value()));
    // IPI knows no tax substitution: such a row is taxed.
    if (!icms && tipo == 5) {
        d.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetAsFloat(1);
        tipo = 1;
    }
    nota_entrada_detalhe_tributacao::Estado aliquota, valor, corresp;
    ui::Color fechado = ui::clMenu;
    if (tipo == 1) {
        aliquota = valor = nota_entrada_detalhe_tributacao::Estado::Aberto;
        corresp = nota_entrada_detalhe_tributacao::Estado::Limpo;
    } else if (tipo >= 2 && tipo <= 4) {
        aliquota = valor = nota_entrada_detalhe_tributacao::Estado::Zerado;
        corresp = nota_entrada_detalhe_tributacao::Estado::Aberto;
    } else if (icms) {
        aliquota = corresp = nota_entrada_detalhe_tributacao::Estado::Fechado;
        valor = nota_entrada_detalhe_tributacao::Estado::Aberto;
        fechado = nota_entrada_detalhe_tributacao::kBordaInativa;
    } else {
        aliquota = valor = corresp = nota_entrada_detalhe_tributacao::Estado::Igual;
    }
    nota_entrada_detalhe_tributacao::Aplica(d, E_Aliquota, "ALIQUOTA", aliquota, fechado);
    Aplica(d, E_Valor, "IMPOSTO_CREDITADO", valor, fechado);
    Aplica(d, E_AliquotaCorresp, "ALIQUOTA_ICMS_CORRESP", corresp, fechado);
}

void TF_NotaEntradaDetalheTributacao::E_AliquotaExit(ui::Component*) {
    db::DataSet& d = *MainTable;
    d.FieldByName("IMPOSTO_CREDITADO")
        .SetAsFloat(notas::ValorImposto(notas::Numero(d.FieldByName("BASE_CALCULO").Value()),
                                        notas::Numero(d.FieldByName("ALIQUOTA").Value())));
}
