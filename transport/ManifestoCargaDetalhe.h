#pragma once
// The cargo manifest's editor: number, date, bill and observation, and the bill's invoices as
// the manifest's items (F8 adds those not yet on it).
#include <string>

#include "framework/DetailGrid2.h"
#include "transport/ManifestoCargaDetalhe.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui
class ListaManifestoCarga;

class TF_ManifestoCargaDetalhe : public TF_DetailGrid2, public forms::ManifestoCargaDetalheMembers {
public:
    // The owner is the manifest list (a ListaManifestoCarga).
    explicit TF_ManifestoCargaDetalhe(ui::Component* owner);
    ~TF_ManifestoCargaDetalhe() override;
    ORVEX_CLASS("TF_ManifestoCargaDetalhe", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    // The bill's invoice numbers as the bill lists them (comma-separated).
    std::string notas;

    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void FormKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void SpeedButton1Click(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void DBNumEdit2Exit(ui::Component* Sender);
    void DBNumEdit2KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void DBMemo1KeyPress(ui::Component* Sender, ui::Char& Key);
    void b_ExcluiClick(ui::Component* Sender);

private:
    // NOTAS_MANIFESTO and ID_FRETE_CTRC of the bill typed, the id set on the manifest.
    void LeNotasDoFrete();
    void AbreItens();
    ListaManifestoCarga& lista_;
};

// The invoice numbers of a bill's list: each comma-separated entry that is a whole number, in
// order; the others are skipped.
std::vector<double> NumerosNotasManifesto(const std::string& lista);
