#include "fiscal/edoc/NFeTx2Itens.h"

namespace edoc {

// Placeholder until the item group lands: the note goes out with its header only.
void gerarTX2ItensNFe(std::vector<std::string>&, int, const ContextoItensNFe&) {}

}  // namespace edoc
