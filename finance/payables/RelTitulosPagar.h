#pragma once
// The printouts of the payables list: the listing of the titles in its grid, and the cheque
// request of the marked titles.
#include <memory>
#include <string>

#include "platform/print/Report.h"

namespace db {
class DataSet;
class Query;
}  // namespace db

// "Listagem de Títulos a Pagar": one line per title of the grid, the totals of its amounts.
class TRelTitulosPagar : public print::Report {
public:
    TRelTitulosPagar(db::DataSet* titulos, db::DataSet* empresa);

    // The status boxes of the header: "Abertos", "Liquidados", "Vencidos", "PagFor".
    void MarcaSituacoes(bool abertos, bool liquidados, bool vencidos, bool pagFor);

    print::ReportImage& ppImage1;
    print::ReportLabel& ppNomeUsuario;
    int ppImage1Tag = 0;
};

// The cheque request: its query is replaced by the marked titles' before it prints.
class TF_Relatorio_Solicitacao_Cheque : public print::Report {
public:
    TF_Relatorio_Solicitacao_Cheque();
    ~TF_Relatorio_Solicitacao_Cheque();

    // Opens Q_Relatorio over the titles whose keys are under that IN-list key: each with its
    // daily interest since the due date (negative before it), its discount and what is to pay.
    void AbreTitulos(int chaveClausulaIn);

    db::Query* Q_Relatorio;

private:
    std::unique_ptr<db::Query> consulta_;
};
