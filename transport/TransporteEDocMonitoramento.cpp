// The trip-monitoring members of the transport half.
#include "transport/TransporteEDoc.h"

#include "fiscal/edoc/eDoc.h"

namespace transporte {

void TransporteEDoc::EnviarViagemMonitoramento(TF_eDoc&) {}
void TransporteEDoc::CancelarViagemMonitoramento(TF_eDoc&) {}

}  // namespace transporte
