// The manager's side of the EPEC contingency list: its selection, resolve and log lent to the
// list while it shows.
#include "fiscal/edoc/ResolucaoEPEC.h"
#include "fiscal/edoc/eDoc.h"
#include "fiscal/edoc/eDocContingenciaEPEC.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace edoc_epec_manager {

class ResolucaoPeloManager : public edoc::ResolucaoEPEC {
public:
    explicit ResolucaoPeloManager(TF_eDoc& manager) : manager_(manager) {}
    db::DataSet& reabrirSelecao() override {
        manager_.Q_NFeSelecionada->Close();
        manager_.Q_NFeSelecionada->Open();
        return *manager_.Q_NFeSelecionada;
    }
    void resolver(db::DataSet& notas) override { manager_.resolverNFeFacade(&notas); }
    ui::RichEdit& progresso() override { return *manager_.RichProgresso; }

private:
    TF_eDoc& manager_;
};

}  // namespace edoc_epec_manager

void TF_eDoc::abrirContingenciaEPEC() {
    edoc_epec_manager::ResolucaoPeloManager resolucao(*this);
    ui::Owned<TF_eDocContingenciaEPEC> lista(ui::Create<TF_eDocContingenciaEPEC>(this));
    lista->Manager = &resolucao;
    lista->ShowModal();
}
