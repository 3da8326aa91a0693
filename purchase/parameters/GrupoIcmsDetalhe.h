#pragma once
// The editor of one ICMS tax group: code, description and the grid of its rules, with the
// rules' defaults, the validation before a rule is posted, copy and the printed listing.
#include <memory>

#include "framework/DetailGrid2.h"
#include "purchase/parameters/GrupoIcmsDetalhe.members.h"

namespace db {
class DataSet;
}  // namespace db
namespace ui {
class HandlerTable;
}  // namespace ui
namespace print {
class Report;
class SubReport;
}  // namespace print

class TF_Grupo_Icms_Detalhe : public TF_DetailGrid2, public forms::GrupoIcmsDetalheMembers {
public:
    explicit TF_Grupo_Icms_Detalhe(ui::Component* owner);
    ~TF_Grupo_Icms_Detalhe() override;
    ORVEX_CLASS("TF_Grupo_Icms_Detalhe", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    // Configuration switches read at each show (1 or 0).
    int plano_contas_unificado = 0;
    int utiliza_credito_presumido = 0;
    int utiliza_ICMS_ST_antecipado = 0;

    std::unique_ptr<print::Report> ppReport1;
    print::SubReport* ppSubReport1 = nullptr;

    void FormShow(ui::Component* Sender);
    void Q_Item_Grupo_IcmsBeforeOpen(db::DataSet& DataSet);
    void Q_Item_Grupo_IcmsAfterOpen(db::DataSet& DataSet);
    void Q_Item_Grupo_IcmsAfterInsert(db::DataSet& DataSet);
    void Q_Item_Grupo_IcmsBeforePost(db::DataSet& DataSet);
    void Q_RelatorioAfterOpen(db::DataSet& DataSet);
    void Q_R_ImpostosAgregadosAfterOpen(db::DataSet& DataSet);
    void b_adicionaClick(ui::Component* Sender);
    void b_modificaClick(ui::Component* Sender);
    void b_excluiClick(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);
    void DBGrid1DblClick(ui::Component* Sender);
    void DBGrid1TitleClick(ui::Component* Sender, ui::Column* Column);
    void ppReport1BeforePrint();
    void ppHeaderBand1BeforePrint();
    void ppDetailBand1BeforePrint();

private:
    // A group typed in and not yet saved has no key: save it, reload the list and put it
    // back into edit state, because the rules need the key.
    void GravaGrupoNovo();
    void MontaRelatorio();
    void ReabreRegras();
    bool logoCarregado_ = false;
};

extern TF_Grupo_Icms_Detalhe* F_Grupo_Icms_Detalhe;
