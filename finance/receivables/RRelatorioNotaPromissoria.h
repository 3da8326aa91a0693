#pragma once
// The promissory notes of receivable titles (those under IN-list key 0): one note per title
// with its due date, value and the amount in words, the payee company, the issuing client,
// and under it the titles it replaced.
#include <string>
#include <utility>

#include "framework/Relatorio_Default.h"
#include "platform/core/Extenso.h"
#include "platform/db/Query.h"
#include "platform/print/Report.h"

class TF_RRelatorioNotaPromissoria : public TF_Relatorio_Default {
public:
    TF_RRelatorioNotaPromissoria();

    db::Query Q_Relatorio, Q_Titulos;
    core::Extenso Extenso1, Extenso2;
    print::ReportBand& DetailBand1;
    print::ReportLabel &Linha1ExtensoData, &Linha2ExtensoData, &Linha1ValorExtenso, &Linha2ValorExtenso;
    print::SubReport& QRSubDetail1;
    print::ReportLabel* qrl_mensagem = nullptr;

    void DetailBand1BeforePrint(print::ReportBand& Sender, bool& PrintBand);
    // Shows the notes; the pages go to the module's viewer.
    void Visualiza();
};

// Shows the notes of the titles under IN-list key 0.
void ImprimeNotasPromissorias();

// The first two lines of the text wrapped to the label's font and width, each continued with
// " *" up to the label's edge.
std::pair<std::string, std::string> LinhasComAsteriscos(const std::string& texto, const print::ReportLabel& linha1);
