#pragma once
// The host's billed-invoice slip window "Impressão de Boletos", as bankdesk's slip entries
// use it: before the call the window sets its titles query Q_Impressao_Boleto from
// sql_impressao_boleto, the invoices' condition, the order and the parameters
// numero_primeiro_boleto, banco and data_base, and hands the query and its dot-matrix
// component RDprint to the bank's entry, both by reference.
#include <string>

#include "platform/core/DateTime.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/Form.h"

class TF_Nota_Faturada_Detalhe_Impressao : public ui::Form {
public:
    explicit TF_Nota_Faturada_Detalhe_Impressao(ui::Component* owner);
    ~TF_Nota_Faturada_Detalhe_Impressao() override;
    ORVEX_CLASS("TF_Nota_Faturada_Detalhe_Impressao", ui::Form)

    db::Query Q_Impressao_Boleto;
    print::TextPrinter RDprint;
    // The titles statement without the invoices' condition and order.
    std::string sql_impressao_boleto;

    // Sets Q_Impressao_Boleto for the invoices: those of clausulaIn (comma-separated keys), or,
    // when it is empty, those under IN-list key 0.
    void PreparaTitulos(const std::string& clausulaIn, double primeiroBoleto, double banco, core::DateTime dataBase);
};
