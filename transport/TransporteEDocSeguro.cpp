// The cargo-insurance member of the transport half.
#include "transport/TransporteEDoc.h"

#include "fiscal/edoc/eDoc.h"

namespace transporte {

void TransporteEDoc::AverbarSeguroCTe(TF_eDoc&) {}

}  // namespace transporte
