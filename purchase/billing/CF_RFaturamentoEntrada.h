#pragma once
// The promissory notes of a settlement's payment lines: one page per line, the note twice,
// the seller as payee and the emitter chosen in the window as the one who signs. The windows
// built on it say which lines, which company and which place the notes are dated at.
#include <memory>
#include <string>

#include "framework/Print_Form5.h"
#include "platform/db/Query.h"
#include "purchase/billing/CF_RFaturamentoEntrada.members.h"

namespace print {
class Document;
class Report;
}  // namespace print
namespace ui {
class HandlerTable;
}  // namespace ui

class TCF_RFaturamentoEntrada : public TF_Print_Form5, public forms::CF_RFaturamentoEntradaMembers {
public:
    TCF_RFaturamentoEntrada(ui::Component* owner, const std::string& relatorio);
    ~TCF_RFaturamentoEntrada() override;
    ORVEX_CLASS("TCF_RFaturamentoEntrada", TF_Print_Form5)
    static const ui::HandlerTable& Handlers();

    db::Query Q_AcertoFormaPagamento, Q_Empresa, Q_Entidade;

    // The day of a month in words, "Um" to "Trinta e Um".
    static std::string DiaExtenso(int Dia);
    // The notes of the settlement the window prints for.
    print::Document Documento();

    void B_ImprimeClick(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void NumEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void NumEdit1Exit(ui::Component* Sender);

protected:
    // The configured emitter, when there is one, put into the edit and checked.
    void EmitentePadrao();
    // "DD de MONTH de YYYY" of a date expression, the month in Portuguese upper case.
    static std::string DataPorExtensoSql(const std::string& data);
    static std::string MesSql(const std::string& data);
    // DATA, "Vencimento", "Mes Ano Vencimento" and "Dia" of a due date.
    static std::string ColunasVencimentoSql(const std::string& data);
    // Opens Q_Empresa and Q_AcertoFormaPagamento for the settlement.
    virtual void AbreDados() = 0;
    // The text before the emission date in the signature box.
    virtual std::string Local() const = 0;

private:
    // Whether the emitter's entity was accepted: only then the note prints it.
    bool emitenteValido = false;
    std::unique_ptr<print::Report> relatorio_;
    void MontaRelatorio(const std::string& nome);
};
