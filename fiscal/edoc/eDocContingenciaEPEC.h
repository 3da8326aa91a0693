#pragma once
// The invoices issued in EPEC contingency that the authority has not authorised yet: the ticked
// ones are handed again to the manager's resolve, first regenerated from their source
// documents when "&Resolver" runs. Invoices handled in a run stay listed until the window closes.
#include <string>

#include "fiscal/edoc/eDocContingenciaEPEC.members.h"
#include "framework/DetailGrid5.h"

namespace db {
class DataSet;
}  // namespace db
namespace edoc {
class ResolucaoEPEC;
}  // namespace edoc
namespace ui {
class HandlerTable;
}  // namespace ui

class TF_eDocContingenciaEPEC : public TF_DetailGrid5, public forms::eDocContingenciaEPECMembers {
public:
    explicit TF_eDocContingenciaEPEC(ui::Component* owner);
    ORVEX_CLASS("TF_eDocContingenciaEPEC", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    // Set before ShowModal: the manager the run resolves through.
    edoc::ResolucaoEPEC* Manager = nullptr;

    bool vEnviandoSefaz = false;
    int qtdEnvio = 0;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void Q_NotaAfterOpen(db::DataSet& DataSet);
    void Q_NotaAfterScroll(db::DataSet& DataSet);
    void B_GravaClick(ui::Component* Sender);
    void b_ResolverClick(ui::Component* Sender);
    void b_localizaClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    void b_SelecionarTodosClick(ui::Component* Sender);
    void b_DesmarcarTodosClick(ui::Component* Sender);
    void b_InverterSelecaoClick(ui::Component* Sender);
    void btnExportaRomaneioExcelClick(ui::Component* Sender);

    void processarNotas(bool resolver);
    void regerarNFe(double id_nota_fiscal);
    // 0 untick, 1 tick, 2 invert, over the rows the grid shows.
    void marcarNotas(int modo);
    void habilitarControles(bool habilita);
    void exibirProgresso(const std::string& texto, ui::Color cor);
    void copiarProgressoManager();

private:
    void atualizaEnviados();
};
