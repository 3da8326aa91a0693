#pragma once
// The exchange of cargo manifests (MDF-e) with the e-document server through the manager
// window: the batch, the consultation, the returns applied to the rows (the states of a
// manifest), resolving and discarding, and the events on an authorised manifest (cancel,
// close, new driver). Each state writer commits on its own.
#include <string>

#include "fiscal/edoc/Tipos.h"
#include "platform/core/Variant.h"

class TF_eDoc;
namespace db {
class DataSet;
}  // namespace db

namespace transporte::mdfe {

// The mode combo on the MDF-e tab: item 1 "Contingência" is codigo 2 "CONTINGENCIA", else 1 "NORMAL".
TFormaEmissao obterFormaEmissao(int itemModo);
// The mode the status text reports ("NORMAL=" etc. after "MODOATUAL=") and whether it is
// Normal, in any letter case.
std::string modoStatus(const std::string& resposta);
bool modoNormal(const std::string& modo);

void setarFormaEmissao(double id, int codigo);
void setarProcessamento(double id);
void setarDigitacao(double id);
void setarAutorizado(const TRetornoManager& r);
void setarEncerrado(const TRetornoManager& r);
void setarDenegado(double id);
void setarCancelado(TF_eDoc& j, const std::string& chave, double id);
void gravarXML(TF_eDoc& j, const TRetornoManager& r);
void descartar(TF_eDoc& j, const std::string& chave);

void consultarPorChave(TF_eDoc& j, const std::string& chave, TRetornoManager& r, double id);
void aplicarRetorno(TF_eDoc& j, TRetornoManager& r, bool doResolve);
void exibirRetorno(TF_eDoc& j, const TRetornoManager& r);

// The selection's rows (ID_MDFE, CHAVE_ACESSO, NUMERO_MDFE) put in one batch and their
// returns applied; the last return. A run failing before the batch is posted puts the
// rows it set to P back in D.
TRetornoManager transmitirLote(TF_eDoc& j, db::DataSet& selecao, const TFormaEmissao& forma);
// Errors are logged in red; the routine ends normally.
void resolverDocumento(TF_eDoc& j, double id, const std::string& chave);

// Events on an authorised manifest; each raises its failure after rolling back.
void cancelarDocumento(TF_eDoc& j, double id, const std::string& justificativa);
void encerrarDocumento(TF_eDoc& j, double id);
// The driver of that employee code registered on every selected manifest; false when the
// code is no employee's.
bool inserirCondutor(TF_eDoc& j, db::DataSet& selecao, const core::Variant& codigo);

// The manifest e-mailed again to each billing address of the entities its documents reach;
// errors are logged in red.
void enviarEmail(TF_eDoc& j, const std::string& chave, double id, const std::string& numero);
// The server's XML of the manifest saved as folder + "/" + key + ".xml"; raises after its box.
void exportarXML(TF_eDoc& j, const std::string& chave, const std::string& pasta);

// Whether a note or CT-e travels on a manifest not in typing nor cancelled.
bool possuiMDFeAtivo(double idCte, double idNotaFiscal);

}  // namespace transporte::mdfe
