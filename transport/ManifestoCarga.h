#pragma once
// The cargo manifests of a company by state: new, alter and delete through the manifest editor,
// cancel, release back to generated and print. The bill list creates it unseen to start a
// manifest of its bill (frete 1).
#include <string>

#include "framework/EntryGrid2.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/DBGrid.h"
#include "transport/ListaManifestoCarga.h"
#include "transport/ManifestoCarga.members.h"

namespace db {
class DataSet;
}  // namespace db
namespace ui {
class Column;
class HandlerTable;
struct Rect;
}  // namespace ui

class TF_ManifestoCarga : public TF_EntryGrid2, public ListaManifestoCarga, public forms::ManifestoCargaMembers {
public:
    explicit TF_ManifestoCarga(ui::Component* owner);
    ~TF_ManifestoCarga() override;
    ORVEX_CLASS("TF_ManifestoCarga", TF_EntryGrid2)
    static const ui::HandlerTable& Handlers();

    // 1 when opened from the bill list, whose current bill the new manifest takes.
    bool frete = false;
    std::string numero;
    // The bill number a new manifest takes when frete is 1.
    double numeroCtrcFrete = 0;
    print::TextPrinter RDprint;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void B_AlteraClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);
    void B_LiberaClick(ui::Component* Sender);
    void B_PrintClick(ui::Component* Sender);
    void DBGrid1DblClick(ui::Component* Sender);
    void DBGrid1DrawColumnCell(ui::Component* Sender, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                               ui::GridDrawState State);
    void DBLookupComboBox1CloseUp(ui::Component* Sender);
    void cbGeradasClick(ui::Component* Sender);
    void cbImpressosClick(ui::Component* Sender);
    void cbCanceladosClick(ui::Component* Sender);
    void Q_ManifestoCargaAfterOpen(db::DataSet& DataSet);
    void Q_ManifestoCargaAfterInsert(db::DataSet& DataSet);
    void Q_ManifestoCargaBeforePost(db::DataSet& DataSet);
    void Q_ManifestoCargaAfterScroll(db::DataSet& DataSet);

    db::Query& Manifestos() override { return *Q_ManifestoCarga; }
    db::DataSource& FonteManifestos() override { return *DS_ManifestoCarga; }
    double EmpresaEscolhida() const override;
    void Atualizar() override;
};

extern TF_ManifestoCarga* F_ManifestoCarga;
