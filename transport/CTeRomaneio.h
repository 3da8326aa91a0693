#pragma once
// The CT-e billing of a romaneio: the trips whose orders its invoices belong to (a trip order
// names its sales order), the trip list of those CT-e, and the check that their invoices are
// authorised before the CT-e are sent.
#include <string>

class TF_eDoc;
namespace db {
class DataSet;
}  // namespace db

namespace transporte::cte_romaneio {

// The romaneio's trips looked up again (the query stays open); with one, the window's trip
// fields are set and its trip tab shown.
void verificarFaturamentoCTeRomaneio(TF_eDoc& janela, double romaneio);
// Whether the romaneio last looked up has a CT-e trip.
bool romaneioFaturadoComCTe(TF_eDoc& janela);
// The trip list on the romaneio's CT-e; its rows.
int abrirViagemRomaneio(TF_eDoc& janela, double romaneio);
// The trip list's text with the romaneio's CT-e in place of those of IN-list key 14.
std::string textoViagemRomaneio(const std::string& textoViagem);
// "CTe n - NFe m" for every invoice not authorised of every selected CT-e, one per line.
std::string notasNaoAutorizadas(TF_eDoc& janela, db::DataSet& selecao);

}  // namespace transporte::cte_romaneio
