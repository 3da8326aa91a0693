#pragma once
// The receipts of cheques ("R E C I B O"), two on an A4 page: one per cheque and payee, with the
// titles it pays, their gross value, additions, deductions and net value, and the cheque's
// amount in words; and the list of the cheques issued, grouped by supplier.
#include <string>

#include "framework/Relatorio_Default.h"
#include "platform/core/Extenso.h"
#include "platform/db/Query.h"
#include "platform/print/Report.h"

// JANEIRO ... DEZEMBRO for 1 to 12; any other month leaves the text as it was.
void MesExtensoMaiusculo(int mes, std::string& texto);

// The receipts' statement over the comma-separated movement keys.
std::string SqlRecibo(const std::string& movimentos, bool obrigatorioBanco, double empresa);

class TF_Recibo_Cheque : public print::Report {
public:
    TF_Recibo_Cheque();
    db::Query Q_Recibo;
    core::Extenso Extenso1;
    print::ReportBand& QRBand1;  // detail: one receipt
    print::ReportLabel& QRLabelRecebemos;
    print::ReportLabel& QRRichText1;  // amount in words
    print::ReportLabel& QRLabelData;

    void QRBand1BeforePrint(print::ReportBand& Sender, bool& PrintBand);
};

// The issued-cheque list's statement over the comma-separated movement keys.
std::string SqlRelacaoCheques(const std::string& movimentos);

class TF_Rel_Cheque_Emitido : public TF_Relatorio_Default {
public:
    TF_Rel_Cheque_Emitido();
    db::Query Q_Relatorio;
    print::ReportLabel& QRLabelBanco;
    std::string nome_banco;  // the bank shown in the cheque window
};
