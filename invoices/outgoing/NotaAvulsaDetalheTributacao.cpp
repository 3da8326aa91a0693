// The taxation tab of the manual outgoing invoice's editor: its lines, their generation by the
// server and the lines a clerk types through the tax-line editor.
#include <string>

#include "framework/Consultas.h"
#include "framework/ORVEX.h"
#include "invoices/outgoing/NotaAvulsaDetalhe.h"
#include "invoices/outgoing/Nota_Avulsa_Detalhe_Tributacao.h"
#include "invoices/outgoing/RegrasTributacaoNotaAvulsa.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Menus.h"

namespace nota_avulsa_tributacao {

using namespace notas;

// Issued, in emission, cancelled or denied: the closed presentation, where nothing is edited.
bool NotaFechada(const db::DataSet& nota) {
    const std::string s = nota.FieldByName("SITUACAO").AsString();
    return s == "G" || s == "I" || s == "C" || s == "R";
}

// The tax-line editor, made on first use and owned by the invoice's editor.
TF_Nota_Avulsa_Detalhe_Tributacao& Editor(TF_Nota_Avulsa_Detalhe& dono) {
    if (!F_Nota_Avulsa_Detalhe_Tributacao) F_Nota_Avulsa_Detalhe_Tributacao = ui::Create<TF_Nota_Avulsa_Detalhe_Tributacao>(&dono);
    return *F_Nota_Avulsa_Detalhe_Tributacao;
}

}  // namespace nota_avulsa_tributacao

db::DataSource& TF_Nota_Avulsa_Detalhe::FonteTributacao() { return *DS_Tributacao; }

void TF_Nota_Avulsa_Detalhe::GerarTributacaoNota(int reprocessa) {
    auto gera = [this] {
        Q_Gera_Tributacao->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(Chave());
        Q_Gera_Tributacao->ExecSQL();
    };
    if (utiliza_nfe == 1) {
        gera();
    } else {
        ReabreDaNota("Q_Tributacao");
        if (!Q_Tributacao->IsEmpty())
            gera();
        else if (reprocessa == 1 &&
                 ui::MessageDlg("Atenção! O sistema irá reprocessar a Tributação Saída! Deseja continuar?",
                                ui::MsgDlgType::mtInformation, ui::mbYesNo) == ui::mrYes)
            gera();
    }
    ReabreDaNota("Q_Tributacao");
}

void TF_Nota_Avulsa_Detalhe::Q_TributacaoAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName("BASE_CALCULO").SetDisplayFormat(",0.00");
    DataSet.FieldByName("IMPOSTO_DEBITADO").SetDisplayFormat(",0.00");
    DataSet.FieldByName("ALIQUOTA").SetDisplayFormat(",0.0000");
    AjustaBotoesTributacao();
}

void TF_Nota_Avulsa_Detalhe::Q_TributacaoAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("SEQUENCIAL_TRIBUTACAO_SAIDA").SetAsFloat(ProximaSequencia("ORVEX_FIS.SQ_TRIBUTACAO_SAIDA"));
    DataSet.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(Chave());
    DataSet.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetAsFloat(1);
    for (const char* campo : {"BASE_CALCULO", "ALIQUOTA", "IMPOSTO_DEBITADO"}) DataSet.FieldByName(campo).SetAsFloat(0);
}

void TF_Nota_Avulsa_Detalhe::Q_TributacaoBeforePost(db::DataSet& DataSet) {
    TF_Nota_Avulsa_Detalhe_Tributacao* editor = F_Nota_Avulsa_Detalhe_Tributacao;
    const std::string natureza =
        editor ? editor->DBEdit1->Text() : DataSet.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString();
    const auto recusa = tributacao_avulsa::VerificaLinha(DataSet, tributacao_avulsa::ContextoDaNotaAberta(natureza));
    if (!recusa) return;
    ui::MessageDlg(recusa->mensagem, ui::MsgDlgType::mtError, ui::mbOK);
    if (recusa->naNatureza && editor && editor->DBEdit1->CanFocus()) editor->DBEdit1->SetFocus();
    throw core::Abort();
}

void TF_Nota_Avulsa_Detalhe::Q_TributacaoAfterScroll(db::DataSet&) { AjustaBotoesTributacao(); }

void TF_Nota_Avulsa_Detalhe::AjustaBotoesTributacao() {
    db::Query& q = *Q_Tributacao;
    const bool gerada = q.Active() && !q.IsEmpty() && q.FieldByName("ORIGEM").AsString() == "A" && utiliza_nfe == 1;
    const bool libera = q.Active() && !q.IsEmpty() && !gerada && !nota_avulsa_tributacao::NotaFechada(Nota());
    B_Modifica_Trib->SetEnabled(libera);
    B_Exclui_Trib->SetEnabled(libera);
    Modifica3->SetEnabled(libera);
    Exclui3->SetEnabled(libera);
}

void TF_Nota_Avulsa_Detalhe::tsTributacaoShow(ui::Component*) { AjustaBotoesTributacao(); }

void TF_Nota_Avulsa_Detalhe::B_Adiciona_TribClick(ui::Component*) {
    if (!B_Adiciona_Trib->Enabled()) return;
    db::Query& m = Nota();
    if (nota_avulsa_tributacao::EmEdicao(m)) Grava();
    m.Edit();
    nota_avulsa_tributacao::Editor(*this).NovoRegistro(Q_Tributacao);
    AjustaBotoesTributacao();
}

void TF_Nota_Avulsa_Detalhe::B_Modifica_TribClick(ui::Component*) {
    if (!B_Modifica_Trib->Enabled()) return;
    nota_avulsa_tributacao::Editor(*this).AlteraRegistro(Q_Tributacao);
    AjustaBotoesTributacao();
}

void TF_Nota_Avulsa_Detalhe::B_Exclui_TribClick(ui::Component*) {
    if (!B_Exclui_Trib->Enabled()) return;
    nota_avulsa_tributacao::Editor(*this).ExcluiRegistro(Q_Tributacao);
    AjustaBotoesTributacao();
}

void TF_Nota_Avulsa_Detalhe::b_ReprocessaTributacaoClick(ui::Component*) {
    if (!b_ReprocessaTributacao->Enabled() || !b_ReprocessaTributacao->Visible()) return;
    db::Query& m = Nota();
    if (nota_avulsa_tributacao::EmEdicao(m)) Grava();
    m.Edit();
    GerarTributacaoNota(1);
}

void TF_Nota_Avulsa_Detalhe::PopupTributacaoPopup(ui::Component*) {
    Adiciona3->SetEnabled(B_Adiciona_Trib->Enabled());
    Modifica3->SetEnabled(B_Modifica_Trib->Enabled());
    Exclui3->SetEnabled(B_Exclui_Trib->Enabled());
    Reprocessar1->SetEnabled(b_ReprocessaTributacao->Enabled());
}

void TF_Nota_Avulsa_Detalhe::DBGrid3DblClick(ui::Component*) {
    if (B_Modifica_Trib->Enabled()) B_Modifica_Trib->Click();
}
