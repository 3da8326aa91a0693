// The payables list's printouts: the payment receipts and the cheque request of the marked
// titles, and the listing of the titles in the grid.
#include <optional>
#include <vector>

#include "finance/payables/RecibosPagar.h"
#include "finance/payables/RelTitulosPagar.h"
#include "finance/payables/TituloPagar.h"
#include "finance/payables/TituloPagarDataPagamento.h"
#include "framework/EstadoModulo.h"
#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/print/Document.h"
#include "platform/print/Picture.h"
#include "platform/print/Report.h"
#include "platform/print/Render.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"

namespace {

// The keys the cheque request hands to its statements, as numbers under their own IN-list key.
constexpr int kChaveSolicitacaoCheque = 4043;

// Runs the report in the module's viewer, which the caller owns and releases after it.
void Visualiza(print::Report& relatorio, ui::Component* dono) {
    auto* viewer = ui::Create<TF_Preview>(dono);
    ui::Owned<TF_Preview> libera(viewer);
    viewer->Execute(relatorio);
}

void Aviso(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK); }

}  // namespace

void TF_Titulo_Pagar::B_ReciboClick(ui::Component* Sender) {
    db::Query& q = *Q_TituloPagar;
    if (!q.Active() || q.IsEmpty()) throw core::Abort();
    ui::BookmarkList& marcados = DBGrid1->SelectedRows();
    if (marcados.Count() == 0 || !marcados.CurrentRowSelected()) {
        ui::MessageDlg("ATENÇÃO: É necessário selecionar o(s) Título(s) !", ui::MsgDlgType::mtInformation, ui::mbOK);
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
        throw core::Abort();
    }
    LimpaClausulaIn(0);
    const db::Bookmark atual = q.GetBookmark();
    q.DisableControls();
    try {
        for (int i = 0; i < marcados.Count(); ++i) {
            q.GotoBookmark(marcados.Items(i));
            InsereClausulaIn(0, q.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
        }
        q.GotoBookmark(atual);
    } catch (...) {
        q.EnableControls();
        throw;
    }
    q.EnableControls();

    const std::string layout = RetornaConfig("IMPRIME_RECIBO_PAGAR").AsString();
    TF_Titulo_Pagar_DataPagamento& datas = *F_Titulo_Pagar_DataPagamento;
    pagar::RecibosPagar& recibos = *datas.Recibos;
    const core::Variant titulo = q.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
    // A date is asked only when the current title has a payment to propose.
    if (pagar::ReciboPorData(layout) && recibos.UltimoPagamento(titulo).IsNull()) {
        Aviso("Não existe Pagamento nesta data!");
        throw core::Abort();
    }
    print::Report* relatorio = datas.PreparaRecibo(layout, q.FieldByName("CODIGO_EMPRESA").Value(), titulo);
    if (!relatorio) return;
    if (!recibos.PorTitulo(layout) && !(recibos.ValorPagoPrimeiro() > 0)) {
        Aviso("Não existe pagamento para o título " + q.FieldByName("NUMERO_TITULO").AsString() + "!");
        throw core::Abort();
    }
    // From the receipt button on screen; any other caller sends it to the printer.
    if (Sender == B_Recibo) Visualiza(*relatorio, this);
    else print::PrintDocument(relatorio->Prepare());
}

void TF_Titulo_Pagar::b_solicitacaoClick(ui::Component*) {
    db::Query& q = *Q_TituloPagar;
    if (!q.Active() || q.IsEmpty()) throw core::Abort();
    ui::PrintDialog dialogo(this);
    if (!dialogo.Execute()) return;
    std::vector<core::Variant> chaves;
    ui::BookmarkList& marcados = DBGrid1->SelectedRows();
    q.DisableControls();
    try {
        for (q.First(); !q.Eof(); q.Next())
            if (marcados.CurrentRowSelected()) chaves.push_back(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
        q.First();
    } catch (...) {
        q.EnableControls();
        throw;
    }
    q.EnableControls();
    if (chaves.empty()) return;
    // The keys go to the statements as bound numbers, never as text inside them.
    LimpaClausulaIn(kChaveSolicitacaoCheque);
    for (const core::Variant& k : chaves) InsereClausulaIn(kChaveSolicitacaoCheque, k);
    {
        TF_Relatorio_Solicitacao_Cheque relatorio;
        relatorio.AbreTitulos(kChaveSolicitacaoCheque);
        const print::Document paginas = relatorio.Prepare();
        const std::string arquivo = os::TempFolder() + "solicitacao-cheque.pdf";
        print::RenderPdf(paginas, arquivo);
        for (int i = 0; i < std::max(1, dialogo.Copies()); ++i)
            if (os::ShellPrint(arquivo) != 0) throw core::Exception("Não foi possível imprimir a Solicitação de Cheque.");
    }
    // Marked only once the request printed: a failed print leaves the titles as they were.
    db::Query marca;
    marca.SetDatabaseName("Data_Base");
    marca.SQL().SetText(
        "UPDATE /*PRG #4043*/ ORVEX_FIN.TITULO_PAGAR \n   SET PEDIDO_CHEQUE = 1 \n"
        " WHERE SEQUENCIAL_TITULO_PAGAR IN (SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = :CHAVE)");
    marca.ParamByName("CHAVE").SetAsInteger(kChaveSolicitacaoCheque);
    marca.ExecSQL();
}

void TF_Titulo_Pagar::B_PrintClick(ui::Component* Sender) {
    if (Sender != B_Print) return;
    // The header names the company chosen in the list.
    if (Q_Empresa->Active()) Q_Empresa->Locate("CODIGO_EMPRESA", Combo_Empresa->KeyValue());
    TRelTitulosPagar relatorio(Q_TituloPagar, Q_Empresa);
    relatorio.MarcaSituacoes(CheckBox1->Checked(), CheckBox2->Checked(), CheckBox3->Checked(), CheckBox4->Checked());
    relatorio.BeforePrint = [this, &relatorio, antes = relatorio.BeforePrint](print::Report& r, bool& imprime) {
        if (antes) antes(r, imprime);
        ppRelatorioBeforePrint(relatorio);
    };
    db::Query& q = *Q_TituloPagar;
    const bool ativo = q.Active();
    const db::Bookmark atual = ativo && !q.IsEmpty() ? q.GetBookmark() : 0;
    q.DisableControls();
    try {
        Visualiza(relatorio, &ModuleApplication());
    } catch (...) {
        q.EnableControls();
        throw;
    }
    if (ativo && !q.IsEmpty() && q.BookmarkValid(atual)) q.GotoBookmark(atual);
    q.EnableControls();
}

void TF_Titulo_Pagar::ppRelatorioBeforePrint(TRelTitulosPagar& relatorio) {
    if (relatorio.ppImage1.Enabled() && relatorio.ppImage1Tag == 0) {
        relatorio.ppImage1Tag = 1;
        try {
            auto logo = LogotipoEmpresa();
            relatorio.ppImage1.SetPicture(logo ? logo->Data() : std::vector<unsigned char>());
        } catch (const std::exception&) {
            // A missing logo never stops the listing.
        }
    }
    relatorio.ppNomeUsuario.SetCaption("Usuário: " + RetornaUsuario());
}
