// Documents held from an earlier send, as the notes issued in EPEC contingency wait at the server.
#include <mutex>
#include <utility>

#include "fakes/EDocFake.h"

namespace fakes {

void EDocFake::AdicionaDocumento(Documento documento) {
    std::lock_guard lock(dados_);
    if (documento.situacao.empty()) documento.situacao = "ENVIADA";
    documentos_.push_back(std::move(documento));
}

}  // namespace fakes
