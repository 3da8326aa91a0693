// The payables list's printouts: the payment receipts and the cheque request of the marked
// titles, and the listing of the titles in the grid.
#include <optional>
#include <vector>

#include "finance/payables/ReciboTituloPagar.h"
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

// The latest day the title was paid by a paying settlement type, Null when never.
core::Variant UltimoPagamento(const core::Variant& chave) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT /*PRG #4043*/ MAX(D.DATA) FROM (\n"
        "  SELECT P.DATA, P.CODIGO_TIPO_BAIXA FROM ORVEX_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = :K\n"
        "  UNION ALL\n"
        "  SELECT F.DATA, F.CODIGO_TIPO_BAIXA FROM ORVEX_FIN.PAGAMENTO_FATURA F WHERE F.SEQUENCIAL_TITULO_PAGAR = :K) D,\n"
        "  ORVEX_FIN.TIPO_BAIXA B\n"
        " WHERE B.CODIGO_TIPO_BAIXA = D.CODIGO_TIPO_BAIXA AND B.PAGAR = 1 AND B.TIPO IN ('B', 'C', 'D')");
    q.ParamByName("K").SetValue(chave);
    q.Open();
    return q.Fields(0).Value();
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

    TReciboTituloPagar recibo;
    recibo.AbreEmpresa(q.FieldByName("CODIGO_EMPRESA").Value());
    const pagar::EscolhaRecibo escolha = pagar::EscolheLayoutRecibo(RetornaConfig("IMPRIME_RECIBO_PAGAR").AsString());
    TF_Titulo_Pagar_DataPagamento& datas = *F_Titulo_Pagar_DataPagamento;
    core::Variant data;
    if (escolha.pedeData) {
        const core::Variant ultimo = UltimoPagamento(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
        if (ultimo.IsNull()) {
            Aviso("Não existe Pagamento nesta data!");
            throw core::Abort();
        }
        datas.data_pagamento->SetDate(ultimo.AsDateTime());
        if (datas.ShowModal() != ui::mrOk) return;
        data = core::Variant(datas.data_pagamento->Date());
    }
    if (escolha.layout == pagar::LayoutRecibo::Padrao) {
        recibo.AbreLayoutA();
    } else {
        recibo.AbreRecibo(data);
        if (!(recibo.ValorPago(datas.v_lista_valor_liquidado) > 0)) {
            Aviso("Não existe pagamento para o título " + q.FieldByName("NUMERO_TITULO").AsString() + "!");
            throw core::Abort();
        }
    }
    print::Report& relatorio = recibo.Relatorio(escolha);
    // From the receipt button on screen; any other caller sends it to the printer.
    if (Sender == B_Recibo) Visualiza(relatorio, this);
    else print::PrintDocument(relatorio.Prepare());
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
