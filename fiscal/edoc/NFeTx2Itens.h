#pragma once
// The item group of an NF-e's TX2 text: one "INCLUIRITEM" ... "SALVARITEM" block per item.
#include <string>
#include <vector>

namespace edoc {

// What the item rules read of the note and its company, taken from the header row already read.
struct ContextoItensNFe {
    int layout = 4;                // 3 or 4: the generation of the company's layout
    int empresa = 0;
    int regimeTributario = 0;      // the company's CRT
    std::string ufDestinatario;    // "EX" abroad
    bool interestadual = false;    // idDest 2
    bool consumidorFinal = false;  // indFinal 1
    int ambiente = 2;              // 1 production, 2 homologation
    std::string modelo = "55";
    bool entrada = false;          // tpNF 0
};

// Appends the items of note idNota to lista.
void gerarTX2ItensNFe(std::vector<std::string>& lista, int idNota, const ContextoItensNFe& contexto);

}  // namespace edoc
