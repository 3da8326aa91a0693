#include "bankfiles/returns/Relatorio_Recibo.h"

#include "bankfiles/returns/Impressao_Cheque_Tremora.h"
#include "bankfiles/returns/ReciboCheque.h"
#include "bankfiles/returns/Relatorio_Recibo.form.h"
#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "platform/db/Query.h"
#include "platform/print/Render.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"

std::function<void(const print::Document&)> VisualizaRelatorioCheque;

namespace {

bool Obrigatorio() {
    const core::Variant v = RetornaConfig("OBRIGATORIO_BANCO_PAGAR");
    return !v.IsNull() && v.AsInteger() == 1;
}

}  // namespace

const ui::HandlerTable& TF_Relatorio_Recibo::Handlers() {
    return forms::Relatorio_ReciboHandlers<TF_Relatorio_Recibo>(nullptr);
}

TF_Relatorio_Recibo::TF_Relatorio_Recibo(ui::Component* owner, TF_Impressao_Cheque_Tremora& cheques)
    : TF_Print_Form(owner), cheques_(cheques) {
    forms::LoadRelatorio_Recibo(*this, &Handlers());
}

std::string TF_Relatorio_Recibo::MovimentosSelecionados() const {
    db::Query& lista = *cheques_.Q_Work_Cheque;
    std::string r;
    for (lista.First(); !lista.Eof(); lista.Next())
        if (cheques_.DBGrid1->SelectedRows().CurrentRowSelected())
            r += (r.empty() ? "" : ",") + lista.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsString();
    return r;
}

void TF_Relatorio_Recibo::B_ImprimeClick(ui::Component* Sender) {
    if (!PrintDialog1->Execute()) return;
    const std::string movimentos = MovimentosSelecionados();
    const bool visualiza = Sender == B_Visualiza;
    if (!visualiza && !PrintDialog1->Execute()) return;
    TF_Recibo_Cheque recibo;
    if (movimentos.empty()) return;
    recibo.Q_Recibo.SetSQLText(SqlRecibo(movimentos, Obrigatorio(),
                                         RetornaEmpresa().AsFloat()));
    recibo.Q_Recibo.ParamByName("empresa").SetValue(RetornaEmpresa());
    recibo.Q_Recibo.ParamByName("sequencial_conta_corrente").SetAsInteger(cheques_.seq_conta);
    recibo.Q_Recibo.Open();
    const print::Document paginas = recibo.Prepare();
    if (!visualiza) {
        for (int i = 0; i < std::max(1, PrintDialog1->Copies()); ++i) print::PrintDocument(paginas);
    } else if (VisualizaRelatorioCheque) {
        VisualizaRelatorioCheque(paginas);
    } else {
        auto* viewer = ui::Create<TF_Preview>(GetApplication());
        ui::Owned<TF_Preview> dono(viewer);
        viewer->Execute(paginas);
    }
}
