// Steps the operation buttons call whose bodies come with other work: they pass through until
// then. The NF-e export, e-mail, voiding and cancellation steps come with the cancellation and
// XML-export windows; the printer choice with the manager's print options.
#include "fiscal/edoc/eDoc.h"
#include "platform/ui/Controls.h"

void TF_eDoc::verificaSelecaoExportaXml(db::DataSet*) {}
void TF_eDoc::gerenciaExportacao(db::DataSet*, const std::string&) {}
void TF_eDoc::verificaSelecaoReenviarEmail(db::DataSet*) {}
void TF_eDoc::gerenciaReenvioemails(db::DataSet*) {}
void TF_eDoc::verificaSelecaoCancelamento(db::DataSet*) {}
void TF_eDoc::gerenciaCancelamento(db::DataSet*) {}
void TF_eDoc::abrirInutilizacao(bool) {}

// The first item is the manager's own default printer, which the requests leave blank.
std::string TF_eDoc::impressoraSelecionadaEdoc() {
    return ComboBoxImpressoras->ItemIndex() <= 0 ? std::string() : ComboBoxImpressoras->Text();
}
