#pragma once
// The billed-invoice window "Notas Faturadas" as bankdesk's duplicata entries use it: the
// invoice list, the duplicata query and its base statements, the amount in words, the printer
// text file, the dot-matrix component and the special conditions of one print run. The caller
// fills the IN-list keys and clausula_in and passes the address of its window variable.
// cattlebill's own billed-invoice window derives from this class.
#include <string>
#include <vector>

#include "platform/core/Extenso.h"
#include "platform/db/Query.h"
#include "platform/os/TextFile.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/Form.h"

class TF_Nota_Faturada : public ui::Form {
public:
    explicit TF_Nota_Faturada(ui::Component* owner);
    ~TF_Nota_Faturada() override;
    ORVEX_CLASS("TF_Nota_Faturada", ui::Form)

    db::Query Q_Nota_Fiscal;           // the invoices listed; SEQUENCIAL_ROMANEIO of the current one
    db::Query Q_Impressao_Duplicata;
    db::Query Q_VerificaMarchant;      // :SEQUENCIAL_ROMANEIO -> QUANTIDADE
    db::Query Q_DuplicataSemTitulo;    // duplicatas made from the invoices themselves
    db::Query Q_Titulo_Observacao;
    core::Extenso Extenso1;
    os::TextFile F;
    print::TextPrinter RDPrintDup;
    // The duplicata statement without the invoices' condition and order.
    std::string sql_impressao_duplicata;
    std::string extenso, texto1, texto2, texto3;
    std::string CondEspeciais;
    bool VerificouCondEspeciais = false;
    std::string clausula_in;  // comma-separated invoice keys

    // What the window does before it calls a duplicata entry: every invoice under IN-list key 1,
    // under key 0 when its company's activity is FRIG or SOAP (else in clausula_in), its open
    // titles under key 2; the invoice list opened on them, the special conditions not yet asked.
    void SelecionaNotas(const std::vector<double>& notas);
};
