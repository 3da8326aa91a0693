#include "invoices/outgoing/Nota_Avulsa_Detalhe_Tributacao.h"

#include <cstdlib>
#include <string>

#include "framework/PesquisaGlobal.h"
#include "invoices/outgoing/ListaNotaAvulsa.h"
#include "invoices/outgoing/NotaAvulsaEmEdicao.h"
#include "invoices/outgoing/Nota_Avulsa_Detalhe_Tributacao.form.h"
#include "invoices/outgoing/RegrasTributacaoNotaAvulsa.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

TF_Nota_Avulsa_Detalhe_Tributacao* F_Nota_Avulsa_Detalhe_Tributacao = nullptr;

namespace nota_avulsa_detalhe_tributacao {

constexpr ui::Color kBordaInativa = static_cast<ui::Color>(0xFF00000B);
// Index of "Substituição Tributária" among the taxation types.
constexpr int kSubstituicao = 3;

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }
int TipoTributacao(db::DataSet& d) { return static_cast<int>(Numero(d.FieldByName("CODIGO_TIPO_TRIBUTACAO").Value())); }
// The type the person picked: the group writes its field only when left.
int TipoEscolhido(ui::DBRadioGroup& grupo, db::DataSet& d) {
    const int i = grupo.ItemIndex();
    if (i < 0 || i >= grupo.Values().Count()) return TipoTributacao(d);
    return static_cast<int>(std::strtol(grupo.Values()[i].c_str(), nullptr, 10));
}
bool Editando(db::DataSet& d) { return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert; }

void Campo(ui::DBEdit* e, bool aberto, ui::Color fechado) {
    e->SetEnabled(aberto);
    e->SetColor(aberto ? ui::clWindow : fechado);
}

[[noreturn]] void Recusa(ui::WinControl* foco, const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK);
    if (foco && foco->CanFocus()) foco->SetFocus();
    throw core::Abort();
}

}  // namespace nota_avulsa_detalhe_tributacao

const ui::HandlerTable& TF_Nota_Avulsa_Detalhe_Tributacao::Handlers() {
    return forms::Nota_Avulsa_Detalhe_TributacaoHandlers<TF_Nota_Avulsa_Detalhe_Tributacao>(&TF_DetailGrid2::Handlers());
}

TF_Nota_Avulsa_Detalhe_Tributacao::TF_Nota_Avulsa_Detalhe_Tributacao(ui::Component* owner) : TF_DetailGrid2(owner) {
    forms::LoadNota_Avulsa_Detalhe_Tributacao(*this, &Handlers());
    // Made by the invoice's editor, whose tax lines it edits; alone (a layout run) it edits none.
    NotaAvulsaEmEdicao* nota = NotaAvulsaEmEdicaoAberta();
    db::DataSource* ds = nota ? &nota->FonteTributacao() : nullptr;
    for (ui::DBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6, DBEdit7}) e->SetDataSource(ds);
    DBText1->SetDataSource(ds);
    DBText3->SetDataSource(ds);
    AdrockDBRadioGroup2->SetDataSource(ds);
    FirstTabField = DBEdit1;
}

TF_Nota_Avulsa_Detalhe_Tributacao::~TF_Nota_Avulsa_Detalhe_Tributacao() {
    if (F_Nota_Avulsa_Detalhe_Tributacao == this) F_Nota_Avulsa_Detalhe_Tributacao = nullptr;
}

void TF_Nota_Avulsa_Detalhe_Tributacao::FormShow(ui::Component* Sender) {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    if (!MainTable) return;
    AdrockDBRadioGroup2Exit(AdrockDBRadioGroup2);
    HabilitaDesabilita();
}

void TF_Nota_Avulsa_Detalhe_Tributacao::b_nopClick(ui::Component*) {
    if (!MainTable) return;
    const tributacao_avulsa::ContextoLinha c = tributacao_avulsa::ContextoDaNotaAberta("");
    const tributacao_avulsa::NaturezaExigida& exigida = tributacao_avulsa::NaturezaDaNota(c.ufEmpresa, c.ufNota);
    const std::string titulo = std::string(exigida.tipo) == "DE" ? "Nome" : "Descrição";
    const core::Variant escolha = tributacao_avulsa::PesquisaNatureza(this, exigida.tipo, titulo);
    if (escolha.IsNull()) return;
    MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(escolha);
    DBEdit1Exit(DBEdit1);
}

void TF_Nota_Avulsa_Detalhe_Tributacao::DBEdit1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) b_nop->Click();
}

void TF_Nota_Avulsa_Detalhe_Tributacao::DBEdit1Exit(ui::Component*) {
    if (!MainTable) return;
    db::DataSet& d = *MainTable;
    const std::string texto = core::text::Trim(DBEdit1->Text());
    if (!nota_avulsa_detalhe_tributacao::Editando(d) || texto.empty()) return;
    const tributacao_avulsa::ContextoLinha c = tributacao_avulsa::ContextoDaNotaAberta(texto);
    const auto natureza = tributacao_avulsa::LeNatureza(texto);
    if (!natureza) nota_avulsa_detalhe_tributacao::Recusa(DBEdit1, "Natureza de Operação inexistente !");
    const tributacao_avulsa::NaturezaExigida& exigida = tributacao_avulsa::NaturezaDaNota(c.ufEmpresa, c.ufNota);
    if (natureza->tipo != exigida.tipo) nota_avulsa_detalhe_tributacao::Recusa(DBEdit1, exigida.mensagem);
    d.FieldByName("NOME_NATUREZA_OPERACAO").SetAsString(natureza->nomeMaiusculo);
}

void TF_Nota_Avulsa_Detalhe_Tributacao::b_impostoClick(ui::Component*) {
    if (!MainTable) return;
    const core::Variant escolha = tributacao_avulsa::PesquisaImposto(DBEdit3);
    if (escolha.IsNull()) return;
    MainTable->FieldByName("CODIGO_TIPO_IMPOSTO").SetValue(escolha);
    DBEdit3Exit(DBEdit3);
}

void TF_Nota_Avulsa_Detalhe_Tributacao::DBEdit3KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && b_imposto->Enabled()) b_imposto->Click();
}

void TF_Nota_Avulsa_Detalhe_Tributacao::DBEdit3Exit(ui::Component*) {
    if (!MainTable) return;
    db::DataSet& d = *MainTable;
    const core::Variant tipo = d.FieldByName("CODIGO_TIPO_IMPOSTO").Value();
    d.FieldByName("DESCRICAO_TIPO_IMPOSTO").SetValue(tributacao_avulsa::DescricaoImpostoDigitavel(tipo));
    const bool icms = nota_avulsa_detalhe_tributacao::Numero(tipo) == 1;
    if (!icms && AdrockDBRadioGroup2->ItemIndex() == nota_avulsa_detalhe_tributacao::kSubstituicao)
        AdrockDBRadioGroup2->SetItemIndex(0);
    AdrockDBRadioGroup2->SetItemEnabled(nota_avulsa_detalhe_tributacao::kSubstituicao, icms);
}

void TF_Nota_Avulsa_Detalhe_Tributacao::AdrockDBRadioGroup2Exit(ui::Component*) {
    if (!MainTable) return;
    db::DataSet& d = *MainTable;
    const bool tributado = nota_avulsa_detalhe_tributacao::TipoTributacao(d) == 1;
    DBEdit5->SetReadOnly(!tributado);
    DBEdit5->SetColor(tributado ? ui::clWindow : ui::clBtnFace);
    if (tributado) return;
    if (nota_avulsa_detalhe_tributacao::Editando(d)) d.FieldByName("ALIQUOTA").SetAsFloat(0);
    DBEdit5Exit(DBEdit5);
}

void TF_Nota_Avulsa_Detalhe_Tributacao::DBEdit5Exit(ui::Component*) {
    if (!MainTable) return;
    db::DataSet& d = *MainTable;
    const double base = nota_avulsa_detalhe_tributacao::Numero(d.FieldByName("BASE_CALCULO").Value());
    if (base == 0 || !nota_avulsa_detalhe_tributacao::Editando(d)) return;
    d.FieldByName("IMPOSTO_DEBITADO")
        .SetAsFloat(tributacao_avulsa::ImpostoDebitado(base, nota_avulsa_detalhe_tributacao::Numero(d.FieldByName("ALIQUOTA").Value())));
}

// The groups follow the editor's rows also while the dialog is closed: only a shown dialog acts.
void TF_Nota_Avulsa_Detalhe_Tributacao::AdrockDBRadioGroup2Click(ui::Component*) {
    if (MainTable && Visible()) HabilitaDesabilita();
}

void TF_Nota_Avulsa_Detalhe_Tributacao::HabilitaDesabilita() {
    namespace t = nota_avulsa_detalhe_tributacao;
    db::DataSet& d = *MainTable;
    const bool editando = t::Editando(d);
    const int tipo = t::TipoEscolhido(*AdrockDBRadioGroup2, d);
    if (tipo == 1) {
        Label4->SetCaption("Base Cálculo");
        t::Campo(DBEdit5, true, ui::clMenu);
        t::Campo(DBEdit2, true, ui::clMenu);
    } else if (tipo == 2 || tipo == 3) {
        Label4->SetCaption(tipo == 2 ? "Valor Isentas" : "Valor Outras");
        if (editando) {
            d.FieldByName("ALIQUOTA").SetAsFloat(0);
            d.FieldByName("IMPOSTO_DEBITADO").SetAsFloat(0);
        }
        t::Campo(DBEdit5, false, ui::clMenu);
        t::Campo(DBEdit2, false, ui::clMenu);
    } else if (tipo == 5) {
        Label4->SetCaption("Base Cálculo");
        t::Campo(DBEdit5, false, t::kBordaInativa);
        t::Campo(DBEdit2, true, ui::clMenu);
    }
    const core::Variant imposto = d.FieldByName("CODIGO_TIPO_IMPOSTO").Value();
    const double codigo = t::Numero(imposto);
    const bool corresp = codigo == 1 || (codigo == 2 && (tipo == 2 || tipo == 3));
    t::Campo(DBEdit6, corresp, ui::clBtnFace);
    if (!corresp && editando) d.FieldByName("ALIQUOTA_ICMS_CORRESP").Clear();
    const bool semSubstituicao = !imposto.IsNull() && codigo != 1;
    if (semSubstituicao && AdrockDBRadioGroup2->ItemIndex() == t::kSubstituicao) AdrockDBRadioGroup2->SetItemIndex(0);
    AdrockDBRadioGroup2->SetItemEnabled(t::kSubstituicao, !semSubstituicao);
}
