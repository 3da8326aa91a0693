#pragma once
// The promissory notes of a real settlement: one page per payment line, the note twice, the
// seller as payee and the emitter chosen here as the one who signs.
#include <memory>
#include <string>

#include "framework/Print_Form5.h"
#include "platform/db/Query.h"

namespace print {
class Document;
class Report;
class ReportLabel;
}  // namespace print
namespace ui {
class Edit;
class HandlerTable;
class Label;
class Panel;
class RadioButton;
}  // namespace ui

class TF_RFaturamentoEntradaSituacao : public TF_Print_Form5 {
public:
    explicit TF_RFaturamentoEntradaSituacao(ui::Component* owner);
    ~TF_RFaturamentoEntradaSituacao() override;
    ORVEX_CLASS("TF_RFaturamentoEntradaSituacao", TF_Print_Form5)
    static const ui::HandlerTable& Handlers();

    ui::RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    ui::Edit* NumEdit1 = nullptr;
    ui::SpeedButton* SpeedButton2 = nullptr;
    ui::Label *Label1 = nullptr, *Label2 = nullptr;
    ui::Panel* Panel1 = nullptr;
    db::Query Q_AcertoFormaPagamento, Q_Empresa, Q_Entidade;

    // The day of a month in words, "Um" to "Trinta e Um".
    static std::string DiaExtenso(int Dia);
    // The emitter row while "Nota Promissória" is chosen, with the configured emitter.
    void HabilitaBotao();
    // The notes of the list's current settlement.
    print::Document Documento();

    void FormShow(ui::Component* Sender);
    void B_ImprimeClick(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void NumEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void NumEdit1Exit(ui::Component* Sender);
    void RadioButton1Click(ui::Component* Sender);

private:
    // Whether the emitter's entity was accepted: only then the note prints it.
    bool emitenteValido = false;
    std::unique_ptr<print::Report> ppReportNPRelatorioSituacao;
    void MontaRelatorio();
};

extern TF_RFaturamentoEntradaSituacao* F_RFaturamentoEntradaSituacao;
