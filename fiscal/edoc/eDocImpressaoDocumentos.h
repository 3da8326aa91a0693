#pragma once
// The documents that go with the CT-e selected in the manager (IN-list key 16): the service
// contract of a subcontracted trip and the carrier's declaration, document models merged once per
// CT-e, and the freight letters and the trip fuelling report, which the manager prints.
#include <memory>
#include <string>

#include "fiscal/edoc/eDocImpressaoDocumentos.members.h"
#include "framework/Print_Form5.h"

namespace db {
class DataSet;
}  // namespace db
namespace ui {
class HandlerTable;
}  // namespace ui
namespace edoc {
class DialogoDocumentosCTe;
class MesclaModelo;
}  // namespace edoc

class TF_eDocImpressaoDocumentos : public TF_Print_Form5, public forms::eDocImpressaoDocumentosMembers {
public:
    explicit TF_eDocImpressaoDocumentos(ui::Component* owner);
    ~TF_eDocImpressaoDocumentos() override;
    ORVEX_CLASS("TF_eDocImpressaoDocumentos", TF_Print_Form5)
    static const ui::HandlerTable& Handlers();

    // The word processor chosen when the window is shown.
    std::string Software;
    edoc::MesclaModelo& Mescla() { return *mescla_; }

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void B_VisualizaClick(ui::Component* Sender);

    void AtualizaConsultasDetalhe(db::DataSet& consulta);
    void VisualizaWord(ui::Component* Sender, double modelo);
    void VisualizaOpenOffice(ui::Component* Sender, double modelo);
    void ImprimeWord(ui::Component* Sender, double modelo);
    void ImprimeOpenOffice(ui::Component* Sender, double modelo);
    void VisualizaModelo(ui::Component* Sender, double modelo);
    void ImprimeModelo(ui::Component* Sender, double modelo);
    // A report-type model, read from its own model row.
    void VisualizaRelatorio(double modelo);
    void ImprimeRelatorio(double modelo);

private:
    void VerificaAutorizados();
    void PreparaRelatorio(double modelo);
    void ImprimeModelos(ui::Component* Sender);
    void Visualiza(ui::Component* Sender, double modelo, bool word);
    std::unique_ptr<edoc::MesclaModelo> mescla_;
};

extern TF_eDocImpressaoDocumentos* F_eDocImpressaoDocumentos;
// The manager's "Documentos" on its CT-e tabs: the window shown modally over key 16.
edoc::DialogoDocumentosCTe& DocumentosCTeDoModulo();
