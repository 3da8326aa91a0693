// Notes of companies without electronic invoices: printed on a pre-printed form through the
// stored layout of their order category (the note becomes "A", printed), and cancelled
// afterwards as an integral or a form print.
#include <string>

#include "fiscal/edoc/DadosCancelamento.h"
#include "fiscal/edoc/LayoutNotaFiscal.h"
#include "fiscal/edoc/eDoc.h"
#include "fiscal/edoc/NFeTx2.h"
#include "fiscal/edoc/eDocValidaNumeroNota.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Printers.h"
#include "platform/print/Report.h"
#include "platform/print/ReportTemplate.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

namespace edoc_impressao_layout {

constexpr int kMaximoNotas = 50;

void Aviso(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK); }

std::string Texto(db::DataSet& d, const char* campo) { return d.FieldByName(campo).AsString(); }

// The selection may be printed: some notes, at most 50, all in typing.
bool validarSelecaoImpressao(db::DataSet* notas) {
    if (!notas || !notas->Active() || notas->IsEmpty()) {
        Aviso("Atenção! Selecione uma nota para prosseguir! ");
        return false;
    }
    if (notas->RecordCount() > kMaximoNotas) {
        Aviso("Atenção! Envio não permitido, selecione no máximo 50 Notas");
        return false;
    }
    for (notas->First(); !notas->Eof(); notas->Next()) {
        if (Texto(*notas, "SITUACAO") == "D") continue;
        Aviso("Atenção! Somente é permitido imprimir Notas em Digitação!");
        return false;
    }
    return true;
}

void marcarNotaImpressa(double id_nota_fiscal) {
    try {
        db::Query bloco;
        bloco.SetDatabaseName("Data_Base");
        bloco.SQL().SetText(
            "BEGIN\n"
            "  UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL;\n"
            "  COMMIT;\n"
            "END;");
        bloco.ParamByName("ID_NOTA_FISCAL").SetAsFloat(id_nota_fiscal);
        bloco.ExecSQL();
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw core::Exception(std::string("Problemas ao setar a situação da Nota para Impressa! \r") + e.what());
    }
}

}  // namespace edoc_impressao_layout

void TF_eDoc::btnImprimeNotaClick(ui::Component*) { imprimirNotasLayout(selecionarNFe()); }

void TF_eDoc::btnCancelaIntegralClick(ui::Component*) { cancelarImpressao(0); }

void TF_eDoc::btnCancelaFormularioClick(ui::Component*) { cancelarImpressao(1); }

void TF_eDoc::Q_NotaFiscalAfterScroll(db::DataSet& DataSet) {
    Q_ItemNota->Close();
    Q_ItemNota->ParamByName("ID_NOTA_FISCAL").SetValue(DataSet.FieldByName("ID_NOTA_FISCAL").Value());
    Q_ItemNota->Open();
}

void TF_eDoc::imprimirNotasLayout(db::DataSet* notas) {
    using namespace edoc_impressao_layout;
    if (!validarSelecaoImpressao(notas)) return;
    {
        ui::Owned<TF_LayoutNotaFiscal> layout(ui::Create<TF_LayoutNotaFiscal>(this));
        layout->SetCustomForm("Custom", 18, 18);
    }
    notas->First();
    {
        ui::Owned<TF_eDocValidaNumeroNota> confirmacao(ui::Create<TF_eDocValidaNumeroNota>(this));
        confirmacao->v_numero_nota = notas->FieldByName("NUMERO_DOCUMENTO").AsFloat();
        if (confirmacao->ShowModal() != ui::mrOk) return;
    }
    const edoc::PreferenciaImpressaoEDoc preferencia = preferenciaImpressaoEdoc();
    const std::string impressora = preferencia.utilizaImpressaoEDoc ? core::text::Trim(preferencia.impressora) : std::string();
    std::string numero;
    try {
        for (notas->First(); !notas->Eof(); notas->Next()) {
            numero = Texto(*notas, "NUMERO_DOCUMENTO");
            const double id = notas->FieldByName("ID_NOTA_FISCAL").AsFloat();
            CurrentReport.reset();
            Q_NotaFiscal->Close();
            Q_NotaFiscal->ParamByName("ID_NOTA_FISCAL").SetAsFloat(id);
            Q_NotaFiscal->Open();
            Q_NotaFiscalAfterScroll(*Q_NotaFiscal);
            const double layout = Q_NotaFiscal->FieldByName("ID_LAYOUT_NOTA_FISCAL").AsFloat();
            if (layout > 0) {
                ppQ_Reports->Close();
                ppQ_Reports->ParamByName("ID_LAYOUT_NOTA_FISCAL").SetAsFloat(layout);
                ppQ_Reports->Open();
            }
            if (layout <= 0 || ppQ_Reports->IsEmpty()) {
                ui::MessageDlg("Layout não cadastrado na Categoria " + Texto(*Q_NotaFiscal, "DESC_CATEGORIA") +
                                   "! Por favor, verifique!",
                               ui::MsgDlgType::mtError, ui::mbOK);
                throw core::Abort();
            }
            db::Field& modelo = ppQ_Reports->FieldByName("LAYOUT");
            const print::ReportTemplate t =
                modelo.IsNull() ? print::ReportTemplate() : print::ReportTemplate::Parse(modelo.AsString());
            CurrentReport = t.Build(
                {{"RBpp_NotaFiscal", Q_NotaFiscal}, {"RBpp_ItemNota", Q_ItemNota}, {"_Reports", ppQ_Reports}});
            print::PrintDocumentOn(CurrentReport->Prepare(), impressora);
            marcarNotaImpressa(id);
        }
    } catch (const core::Abort&) {
    } catch (const std::exception& e) {
        // A run error left the note in typing: the clerk must know which one before printing again.
        exibirLog("", TCorLogEDoc::Vermelho);
        exibirLog("Nota " + numero + ": " + e.what(), TCorLogEDoc::Vermelho);
    }
    reselecionarNFe(notas);
}

void TF_eDoc::cancelarImpressao(int imprime) {
    db::Query* notas = selecionarNFe();
    verificaSelecaoCancelamento(notas);
    if (ui::MessageDlg("Deseja realmente Cancelar esta(s) Nota(s)?", ui::MsgDlgType::mtConfirmation,
                       ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    struct Reabilita {
        TF_eDoc& j;
        ~Reabilita() {
            j.imprimeCancelamento = 0;
            j.habilitaControlesImpressao(true, false);
        }
    } reabilita{*this};
    try {
        imprimeCancelamento = imprime;
        edoc::limparDadosCancelamento();
        habilitaControlesImpressao(false, false);
        gerenciaCancelamento(notas);
        if (edoc::dadosCancelamentoRegistrados().cancelamentoNota && TabSheetNFe->TabVisible()) {
            GroupCancelamento->SetVisible(true);
            GroupCancelamento->SetHeight(50);
            lblProtocoloCancelamento->SetVisible(false);
            edtProtocoloCancelamento->SetVisible(false);
        }
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        reselecionarNFe(notas);
        exibirLog("", TCorLogEDoc::Vermelho);
        exibirLog(e.what(), TCorLogEDoc::Vermelho);
    }
}

void TF_eDoc::cancelarNotaImpressa(double id_nota_fiscal) {
    db::Database& base = Q_cancelamento->GetDatabase();
    try {
        Q_cancelamento->Close();
        Q_cancelamento->ParamByName("ID_NOTA_FISCAL").SetAsFloat(id_nota_fiscal);
        Q_cancelamento->Open();
        if (Q_cancelamento->FieldByName("SITUACAO").AsString() != "A") {
            edoc_impressao_layout::Aviso(
                "Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!");
            return;
        }
        vMensagemCancelamento.clear();
        if (!edoc::dadosCancelamentoRegistrados().cancelamentoNota) return;
        if (!base.InTransaction()) base.StartTransaction();
        cancelarNFeBanco(static_cast<int>(id_nota_fiscal), Q_cancelamento->FieldByName("DATA_CANCELAMENTO").AsFloat());
        if (base.InTransaction()) base.Commit();
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        if (RetornaConfig("CODIGO_PAIS_EMPRESA").AsString() != "5860")
            ui::MessageDlg("Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada em vermelho "
                           "no campo \"\"Progresso\"\" !",
                           ui::MsgDlgType::mtError, ui::mbOK);
        if (base.InTransaction()) base.Rollback();
        throw core::Exception(e.what());
    }
}
