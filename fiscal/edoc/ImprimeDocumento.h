#pragma once
// Prints any document model the user may use: the model chosen by id or lookup, one input per
// visible parameter built on the panel, then the merge into Word or OpenOffice documents (or the
// report engine for a report-type model). The two public operations do the same unseen.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fiscal/edoc/ImprimeDocumento.members.h"
#include "framework/Print_Form5.h"

namespace ui {
class HandlerTable;
}  // namespace ui
namespace edoc {
class ImpressaoDocumentoModelo;
class MesclaModelo;
}  // namespace edoc

class TF_ImprimeDocumento : public TF_Print_Form5, public forms::ImprimeDocumentoMembers {
public:
    explicit TF_ImprimeDocumento(ui::Component* owner);
    ~TF_ImprimeDocumento() override;
    ORVEX_CLASS("TF_ImprimeDocumento", TF_Print_Form5)
    static const ui::HandlerTable& Handlers();

    using Parametros = std::vector<std::pair<std::string, std::string>>;

    std::string NovoDocumento, AntigoDocumento;
    edoc::MesclaModelo& Mescla() { return *mescla_; }

    void FormCreate(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void btnDocumentoClick(ui::Component* Sender);
    void edtDocumentoEnter(ui::Component* Sender);
    void edtDocumentoChange(ui::Component* Sender);
    void edtDocumentoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void edtDocumentoExit(ui::Component* Sender);
    void gbParametrosEnter(ui::Component* Sender);
    void B_VisualizaClick(ui::Component* Sender);

    void VisualizaDocumentoSemTela(double ID, const Parametros& Params, ui::Component* Sender);
    void ImprimeDocumentoSemTela(double ID, const Parametros& Params, ui::Component* Sender);

    void MontaParametros(double modelo);
    void LimpaParametros();
    void AtribuiParametros(const std::string& modo, double modelo);
    std::string ComandoPesquisa(double modelo, const std::string& parametro);
    void PesquisaParametro(ui::Component* Sender);
    void PesquisaListaValores(ui::Component* Sender);
    void ExibeDescricaoParametro(ui::Component* Sender);
    void TeclaPesquisa(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void TeclaPesquisaLista(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);

    void VisualizaModelo(ui::Component* Sender, double modelo);
    void ImprimeModelo(ui::Component* Sender, double modelo);
    void VisualizaWord(ui::Component* Sender, double modelo);
    void VisualizaOpenOffice(ui::Component* Sender, double modelo);
    void ImprimeWord(ui::Component* Sender, double modelo);
    void ImprimeOpenOffice(ui::Component* Sender, double modelo);
    void VisualizaRelatorio(double modelo);
    void ImprimeRelatorio(double modelo);

    // The screen the window grows on.
    int AlturaTela = 768;

private:
    double ModeloDigitado() const;
    // The click, for a button or for one of the public operations.
    void Executa(ui::Component* Sender, bool imprime);
    void Visualiza(ui::Component* Sender, double modelo, const std::string& software);
    void PreencheSemTela(double ID, const Parametros& Params);
    void PreparaRelatorio(double modelo);
    std::unique_ptr<edoc::MesclaModelo> mescla_;
};

extern TF_ImprimeDocumento* F_ImprimeDocumento;
// The manager's commitment term: the model printed unseen through ImprimeDocumentoSemTela.
edoc::ImpressaoDocumentoModelo& ImpressaoDocumentoModeloDoModulo();
