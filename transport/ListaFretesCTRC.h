#pragma once
// What the freight bill editor, the bill's title dialog and the freight generation reach of the
// road freight bill list: its bills on the current one, the chosen company with its sales
// parameters, the refresh, and the title data the dialog fills for the print. They see only
// this, so that the list and they need not include each other.
#include <string>

#include "platform/core/DateTime.h"

namespace db {
class DataSource;
class Query;
}  // namespace db

// The title data of a print or release, read by GerarNotaFretes: the payable side (incoming
// note or payable title) and the receivable title. Empty texts are sent as the no-title values.
struct DadosTituloFrete {
    std::string objeto_custo;
    std::string observacao;
    core::DateTime vencimento_pagar;
    std::string empenho_pagar;
    std::string objeto_custo_receber;
    std::string especie_cobranca_receber;
    core::DateTime vencimento_receber;
    std::string observacao_receber;
    std::string empenho_receber;
};

class ListaFretesCTRC {
public:
    // Q_Fretes and its data source: the list's bills, on the current one (cached updates; the
    // editor edits and posts this row).
    virtual db::Query& Fretes() = 0;
    virtual db::DataSource& FonteFretes() = 0;
    // The company of the list's combo, and its sales parameters (FORNECEDOR_TITULO_FRETE,
    // ID_ENTIDADE, SERIE, OBSERVACAO_CTRC, ICMS_PAGO_TOMADOR, ESPECIE_NOTA_FRETE,
    // SERIE_NOTA_FRETE, CONTROLA_CTRC_EMPRESA, UTILIZA_CTE, IDENTIFICACAO_AMBIENTE_CTE, SERIE_CTE).
    virtual double EmpresaEscolhida() const = 0;
    virtual db::Query& Parametros() = 0;
    // FiltrarTipo: the list read again with its company, period and state boxes.
    virtual void FiltrarTipo() = 0;
    // True while the print button (not the preview) runs.
    virtual bool Imprimindo() const = 0;
    // The title data the dialog fills for the bill under the cursor.
    virtual DadosTituloFrete& DadosTitulo() = 0;
    // editar_frete: a caller prepared company, period and query itself before showing the list.
    virtual void SetEditarFrete(bool valor) = 0;

protected:
    ~ListaFretesCTRC() = default;
};

// The open road freight bill list, nullptr when there is none.
ListaFretesCTRC* ListaFretesCTRCAberta();
// The list registers itself while it lives (and a test its own stand-in).
void DefineListaFretesCTRC(ListaFretesCTRC* lista);
