#include "invoices/outgoing/NotaFaturadaCancela.h"

#include "framework/ORVEX.h"
#include "invoices/outgoing/ListaNotaFaturada.h"
#include "invoices/outgoing/NotaFaturadaCancela.form.h"
#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

TF_Nota_Fiscal_Cancela* F_Nota_Fiscal_Cancela = nullptr;

namespace {

const char* const kCancelaFaturadaConfirma = "Confirma o cancelamento da Nota de Saida!";
const char* const kCancelaFaturadaConcluido = "Cancelamento Concluído!";

std::string CancelaFaturadaCalculo() { return RetornaConfig("calculo_faturamento").AsString(); }

}  // namespace

bool LinhaDoPacote(const std::string& ramo, const std::string& calculoFaturamento) {
    return ramo == "FRIG" || ramo == "SOAP" || ramo == "AGRI" || calculoFaturamento == "METODO_B";
}

const ui::HandlerTable& TF_Nota_Fiscal_Cancela::Handlers() {
    return forms::NotaFaturadaCancelaHandlers<TF_Nota_Fiscal_Cancela>(&TFilter::Handlers());
}

TF_Nota_Fiscal_Cancela::TF_Nota_Fiscal_Cancela(ui::Component* owner) : TFilter(owner) {
    forms::LoadNotaFaturadaCancela(*this, &Handlers());
    F_Nota_Fiscal_Cancela = this;
}

TF_Nota_Fiscal_Cancela::~TF_Nota_Fiscal_Cancela() {
    if (F_Nota_Fiscal_Cancela == this) F_Nota_Fiscal_Cancela = nullptr;
}

// A new invoice for reprinting only makes sense for a printed invoice, and the billings that
// number their invoices themselves never reprint.
void TF_Nota_Fiscal_Cancela::FormShow(ui::Component*) {
    const std::string calculo = CancelaFaturadaCalculo();
    CheckBox1->SetEnabled(alvo.situacao == "I" && calculo != "METODO_B" && calculo != "METODO_H");
}

void TF_Nota_Fiscal_Cancela::FormClose(ui::Component*, ui::CloseAction&) {
    if (AoFechar) AoFechar();
}

int TF_Nota_Fiscal_Cancela::Reimprimir() const { return CheckBox1->Enabled() && CheckBox1->Checked() ? 1 : 0; }

void TF_Nota_Fiscal_Cancela::B_OKClick(ui::Component* Sender) {
    TFilter::B_OKClick(Sender);
    if (ui::MessageDlg(kCancelaFaturadaConfirma, ui::MsgDlgType::mtInformation, ui::mbYes | ui::mbNo,
                       GetApplication()) != ui::mrYes)
        return;
    db::Database& banco = Q_Executa->GetDatabase();
    if (!banco.InTransaction()) banco.StartTransaction();
    try {
        Cancela();
        if (banco.InTransaction()) banco.Commit();
    } catch (...) {
        if (banco.InTransaction()) banco.Rollback();
        throw;
    }
    ui::MessageDlg(kCancelaFaturadaConcluido, ui::MsgDlgType::mtInformation, ui::mbOK, GetApplication());
}

// The invoice always ends cancelled: outside the package lines it is cancelled here, since no
// package does it there. The order follows only once none of its invoices is active.
void TF_Nota_Fiscal_Cancela::Cancela() {
    const int reimprimir = Reimprimir();
    GravaMotivo();
    if (LinhaDoPacote(RamoAtividadeEmpresa(alvo.empresa), CancelaFaturadaCalculo())) {
        CancelaNoPacote(reimprimir);
    } else {
        Q_Executa->Close();
        Q_Executa->SetSQLText(
            "/*PRG# 4497*/ UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = 'C'"
            " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
        Q_Executa->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(alvo.nota);
        Q_Executa->ExecSQL();
    }
    if (reimprimir == 0 && alvo.distribuicao) LiberaLotes();
    if (PedidoSemNotasAtivas()) CancelaPedido(reimprimir);
}

void TF_Nota_Fiscal_Cancela::GravaMotivo() {
    Q_Executa->Close();
    Q_Executa->SetSQLText(
        "/*PRG# 4497*/ UPDATE ORVEX_MAT.NOTA_SAIDA SET OBSERVACOES_LIVROS_FISCAIS = :MOTIVO"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
    Q_Executa->ParamByName("MOTIVO").SetAsString(Edit1->Text());
    Q_Executa->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(alvo.nota);
    Q_Executa->ExecSQL();
}

void TF_Nota_Fiscal_Cancela::CancelaNoPacote(int reimprimir) {
    Q_Executa->Close();
    Q_Executa->SetSQLText(
        "/*PRG# 4497*/ BEGIN\n"
        "  ORVEX_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA(:SEQUENCIAL_PEDIDO, :SEQUENCIAL_NOTA_SAIDA, :REIMPRIMIR_NOTA);\n"
        "END;");
    Q_Executa->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(alvo.pedido);
    Q_Executa->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(alvo.nota);
    Q_Executa->ParamByName("REIMPRIMIR_NOTA").SetAsInteger(reimprimir);
    Q_Executa->ExecSQL();
}

void TF_Nota_Fiscal_Cancela::LiberaLotes() {
    Q_Executa->Close();
    Q_Executa->SetSQLText(
        "/*PRG# 4497*/ UPDATE ORVEX_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL"
        " WHERE DISTRIBUIDO = 1 AND ID_ITEM_SAIDA_PRODUTO IN"
        " (SELECT I.ID_ITEM_SAIDA_PRODUTO FROM ORVEX_VEN.ITEM_SAIDA_PRODUTO I"
        "   WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA)");
    Q_Executa->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(alvo.nota);
    Q_Executa->ExecSQL();
}

bool TF_Nota_Fiscal_Cancela::PedidoSemNotasAtivas() {
    Q_Nota->Close();
    Q_Nota->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(alvo.pedido);
    Q_Nota->Open();
    const bool vazio = Q_Nota->IsEmpty();
    Q_Nota->Close();
    return vazio;
}

void TF_Nota_Fiscal_Cancela::CancelaPedido(int reimprimir) {
    Q_Executa->Close();
    Q_Executa->SetSQLText(
        "/*PRG# 4497*/ UPDATE ORVEX_VEN.PEDIDO SET SITUACAO = 'C', REIMPRIMIR_NOTA = :REIMPRIMIR_NOTA"
        " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
    Q_Executa->ParamByName("REIMPRIMIR_NOTA").SetAsInteger(reimprimir);
    Q_Executa->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(alvo.pedido);
    Q_Executa->ExecSQL();
}

// The list's current invoice and romaneio; the list is read again when the dialog closes,
// whatever the answer.
void AbreCancelamentoNotaFaturada(ListaNotaFaturada& lista) {
    auto* dialogo = ui::Create<TF_Nota_Fiscal_Cancela>(&lista.Janela());
    ui::Owned<TF_Nota_Fiscal_Cancela> libera(dialogo);
    db::Query& notas = lista.NotasFiscais();
    auto numero = [&notas](const char* campo) {
        const db::Field& f = notas.FieldByName(campo);
        return f.IsNull() ? 0.0 : f.AsFloat();
    };
    dialogo->alvo.nota = numero("SEQUENCIAL_NOTA_SAIDA");
    dialogo->alvo.pedido = numero("SEQUENCIAL_PEDIDO");
    dialogo->alvo.empresa = numero("CODIGO_EMPRESA");
    dialogo->alvo.situacao = notas.FieldByName("SITUACAO").AsString();
    dialogo->alvo.distribuicao = lista.Romaneio().ComMarchantOuDistribuicao();
    dialogo->AoFechar = [&lista] { lista.Ativa_Query(lista.Romaneio().sequencial_romaneio); };
    dialogo->ShowModal();
}
