#pragma once
// The freight letters of the CT-e of a subcontracted trip: the first print, logged, the
// controlled reprint and the draft copies, the warning texts that follow the CIOT registration,
// and the incoming invoice of the letters printed.
#include <functional>
#include <memory>
#include <string>

namespace db {
class DataSet;
class Query;
}  // namespace db
namespace print {
class Report;
class ReportBand;
}  // namespace print

namespace transporte {

class CartaFrete {
public:
    CartaFrete();
    ~CartaFrete();
    CartaFrete(const CartaFrete&) = delete;
    CartaFrete& operator=(const CartaFrete&) = delete;

    // Print (true) or preview (false) the letters of the selected CT-e (ID_CTE, SITUACAO,
    // FORMA_EMISSAO, NUMERO_DOCUMENTO).
    void imprimeCartaFrete(db::DataSet& selecao, bool imprimir);
    void reimprimirCartaFrete(bool imprimir);
    void imprimirRelatorioCartaFrete(bool imprimir);
    void registrarEmissaoCartaFrete(double sequencial_carta_frete);
    // After the documents dialog: the incoming invoice of every letter printed the first time,
    // and of reprinted ones that have none.
    void geraNotaEntradaCartaFrete();

    db::Query& Q_CartaFrete() { return *naoImpressas_; }
    db::Query& Q_CartaFreteImpressa() { return *impressas_; }
    print::Report& ppCartaFrete() { return *relatorio_; }
    // Where a print goes: true the printer, false the viewer. The module's sends the report as
    // a PDF to the printer or shows it in TF_Preview.
    std::function<void(print::Report& relatorio, bool imprimir)> Saida;

private:
    void ppCartaFreteBeforePrint(print::ReportBand& banda);
    void MarcasSemValor(bool visiveis);
    void Imprime(db::Query& cartas, bool imprimir);

    std::unique_ptr<db::Query> naoImpressas_, impressas_;
    std::unique_ptr<print::Report> relatorio_;
};

// The letters of the module's manager window, kept between its print and the invoice that
// follows the documents dialog.
CartaFrete& CartasFreteDoModulo();

}  // namespace transporte
