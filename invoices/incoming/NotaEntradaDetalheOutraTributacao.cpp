#include "invoices/incoming/NotaEntradaDetalheOutraTributacao.h"

#include "invoices/incoming/CalculosNota.h"
#include "invoices/incoming/Consultas.h"
#include "invoices/incoming/NotaEntrada.h"
#include "invoices/incoming/NotaEntradaDetalhe.h"
#include "invoices/incoming/NotaEntradaDetalheOutraTributacao.form.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

TF_NotaEntradaDetalheOutraTributacao* F_NotaEntradaDetalheOutraTributacao = nullptr;

namespace {

double Tipo(const db::DataSet& d) { return notas::Numero(d.FieldByName("CODIGO_TIPO_IMPOSTO").Value()); }

// IRRF and INSS: the value is typed, not computed.
bool ValorDigitado(double tipo) { return tipo == 5 || tipo == 6; }

}  // namespace

const ui::HandlerTable& TF_NotaEntradaDetalheOutraTributacao::Handlers() {
    using T = TF_NotaEntradaDetalheOutraTributacao;
    static const ui::HandlerTable t{&TF_DetailGrid5::Handlers(),
                                    {ui::On("FormShow", &T::FormShow), ui::On("E_ImpostoExit", &T::E_ImpostoExit),
                                     ui::On("ValorExit", &T::ValorExit)}};
    return t;
}

TF_NotaEntradaDetalheOutraTributacao::TF_NotaEntradaDetalheOutraTributacao(ui::Component* owner)
    : TF_DetailGrid5(owner) {
    ui::LoadForm(*this, forms::NotaEntradaDetalheOutraTributacao, &Handlers());
    ui::Member(*this, E_Imposto, "E_Imposto");
    ui::Member(*this, E_Base, "E_Base");
    ui::Member(*this, E_Aliquota, "E_Aliquota");
    ui::Member(*this, E_Valor, "E_Valor");
    db::DataSource* ds = static_cast<TF_NotaEntradaDetalhe*>(owner)->DS_Outra_Tributacao;
    for (ui::Component* c : OwnedComponents()) {
        if (auto* e = dynamic_cast<ui::DBEdit*>(c)) e->SetDataSource(ds);
        if (auto* t = dynamic_cast<ui::DBText*>(c)) t->SetDataSource(ds);
    }
    FirstTabField = E_Imposto;
}

TF_NotaEntradaDetalheOutraTributacao::~TF_NotaEntradaDetalheOutraTributacao() {
    if (F_NotaEntradaDetalheOutraTributacao == this) F_NotaEntradaDetalheOutraTributacao = nullptr;
}

void TF_NotaEntradaDetalheOutraTributacao::FormShow(ui::Component* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    E_Valor->SetEnabled(false);
}

void TF_NotaEntradaDetalheOutraTributacao::E_ImpostoExit(ui::Component*) {
    db::DataSet& d = *MainTable;
    const double tipo = Tipo(d);
    const bool automatico = (tipo >= 1 && tipo <= 4) || tipo == 11;
    if (F_NotaEntradaDetalhe->utiliza_nfe == 1 && automatico) {
        if (E_Imposto->CanFocus()) E_Imposto->SetFocus();
        notas::Recusa(
            "O imposto selecionado não pode ser incluído manualmente, ele deve ser parametrizado no sistema para gerar "
            "automaticamente!");
    }
    d.FieldByName("NOME_IMPOSTO")
        .SetValue(notas::Consulta("SELECT DESCRICAO FROM ORVEX_FIS.TIPO_IMPOSTO WHERE CODIGO_TIPO_IMPOSTO = :T",
                                  {{"T", core::Variant(tipo)}}));
    if (tipo == 7) d.FieldByName("BASE_CALCULO").SetValue(F_NotaEntrada->MainTable->FieldByName("VALOR_TOTAL").Value());
    if (ValorDigitado(tipo)) d.FieldByName("ALIQUOTA").SetAsFloat(0);
    E_Valor->SetEnabled(ValorDigitado(tipo));
}

void TF_NotaEntradaDetalheOutraTributacao::ValorExit(ui::Component*) {
    db::DataSet& d = *MainTable;
    if (ValorDigitado(Tipo(d))) return;
    d.FieldByName("IMPOSTO_CREDITADO")
        .SetAsFloat(notas::ValorImposto(notas::Numero(d.FieldByName("BASE_CALCULO").Value()),
                                        notas::Numero(d.FieldByName("ALIQUOTA").Value())));
}
