#pragma once
// The inconsistency report of a remittance run: every row of ORVEX_FIN.LOG_REMESSA_PAGFOR.
#include <functional>
#include <memory>

#include "platform/db/Query.h"
#include "platform/print/Document.h"
#include "platform/print/Report.h"

class TF_Relatorio_Log_Remessa_Pagfor {
public:
    TF_Relatorio_Log_Remessa_Pagfor();
    print::Report QuickRep1;
    db::Query Q_Relatorio;
    print::ReportLabel* QRLabel2;   // company
    print::ReportLabel* QRLabel3;   // payment date
    print::ReportLabel* QRLabel11;  // run number
    // Lays the report out and hands it to the preview.
    void Preview();
};

// Where the report's pages go: the module has no viewer window of its own yet, so the
// pages are handed to this sink (tests and the host set it); nothing when empty.
extern std::function<void(const print::Document&)> VisualizaRelatorioRemessa;
