#include "invoices/incoming/NotaEntradaDetalheOutraTributacao.h"

#include <string>

#include "invoices/incoming/CalculosNota.h"
#include "framework/Consultas.h"
#include "invoices/incoming/ListaNotasEntrada.h"
#include "invoices/incoming/NotaEmEdicao.h"
#include "invoices/incoming/NotaEntradaDetalheOutraTributacao.form.h"
#include "platform/core/Text.h"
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
    return forms::NotaEntradaDetalheOutraTributacaoHandlers<TF_NotaEntradaDetalheOutraTributacao>(&TF_DetailGrid5::Handlers());
}

TF_NotaEntradaDetalheOutraTributacao::TF_NotaEntradaDetalheOutraTributacao(ui::Component* owner)
    : TCF_NotaEntradaDetalheOutraTributacao(owner) {
    forms::LoadNotaEntradaDetalheOutraTributacao(*this, &Handlers());
    db::DataSource* ds = &dynamic_cast<NotaEmEdicao&>(*owner).FonteOutraTributacao();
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
    if (NotaEmEdicaoAberta()->utiliza_nfe == 1 && automatico) {
        if (E_Imposto->CanFocus()) E_Imposto->SetFocus();
        notas::Recusa(
            "O imposto selecionado não pode ser incluído manualmente, ele deve ser parametrizado no sistema para gerar "
            "automaticamente!");
    }
    d.FieldByName("NOME_IMPOSTO")
        .SetValue(notas::Consulta("SELECT DESCRICAO FROM ORVEX_FIS.TIPO_IMPOSTO WHERE CODIGO_TIPO_IMPOSTO = :T",
                                  {{"T", core::Variant(tipo)}}));
    if (tipo == 7) d.FieldByName("BASE_CALCULO").SetValue(ListaNotasEntradaAberta()->Notas().FieldByName("VALOR_TOTAL").Value());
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

void TF_NotaEntradaDetalheOutraTributacao::E_ImpostoKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && b_imposto->Enabled()) b_imposto->Click();
}

void TF_NotaEntradaDetalheOutraTributacao::b_impostoClick(ui::Component*) {
    if (!b_imposto->Enabled()) return;
    // The country code comes from the company's register; only a number goes into the text.
    int64_t pais = 0;
    core::text::TryStrToInt(core::text::Trim(NotaEmEdicaoAberta()->codigo_pais), pais);
    std::string sql =
        "SELECT T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\""
        "  FROM ORVEX_FIS.TIPO_IMPOSTO T, ORVEX_FIS.PAIS_TIPO_IMPOSTO PT, ORVEX_FIS.PAIS P"
        " WHERE T.ENTRADA = 1 AND PT.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND P.ID_PAIS = PT.ID_PAIS"
        "   AND P.CODIGO_PAIS = " + std::to_string(pais);
    if (NotaEmEdicaoAberta()->utiliza_nfe != 0) sql += " AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 11)";
    const core::Variant escolha = notas::Pesquisa(this, sql, 1, 2, 3, false);
    if (escolha.IsNull()) return;
    db::DataSet& d = *MainTable;
    if (d.State() != db::DataSetState::Edit && d.State() != db::DataSetState::Insert) d.Edit();
    d.FieldByName("CODIGO_TIPO_IMPOSTO").SetValue(escolha);
    E_ImpostoExit(E_Imposto);
}
