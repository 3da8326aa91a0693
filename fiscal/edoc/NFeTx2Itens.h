#pragma once
// The item group of an NF-e TX2 document: one INCLUIRITEM ... SALVARITEM block per item, with its
// import declaration, export fields and export detail.
#include <string>
#include <vector>

namespace edoc {

// What the item rules read of the note and its company, taken from the header row already read.
struct ContextoItensNFe {
    int layout = 4;                // 3 or 4: the generation of the company's layout
    int empresa = 0;
    int regimeTributario = 0;      // the company's CRT; 1 is the Simples regime
    std::string ufDestinatario;    // "EX" abroad; the ANP consumption state when the item has none
    bool interestadual = false;    // idDest 2
    bool consumidorFinal = false;  // indFinal 1
    int indicadorIEDest = 1;       // the recipient's registration indicator (9: not a taxpayer)
    int ambiente = 2;              // 1 production, 2 homologation
    std::string modelo = "55";
    bool entrada = false;          // tpNF 0: only incoming items carry a DI
    std::string versaoXml;         // the company's layout version ("2..." writes no indirect export)
};

// Appends every item of the note to the TX2 lines, ordered by nItem_H02.
void gerarTX2ItensNFe(std::vector<std::string>& lista, int idNota, const ContextoItensNFe& contexto);
// The import declaration of one item with its additions (nothing without a declaration).
void gerarTX2DINFe(std::vector<std::string>& lista, double idItemNota);
// The item's own export fields, without markers.
void gerarTX2ExportacaoItemNFe(std::vector<std::string>& lista, double idItemNota);
// The detExport parts of one item: one per registration, or the drawback alone.
void gerarTX2DetExportNFe(std::vector<std::string>& lista, double idItemNota);

// The statement of the item tag query of a layout, as composed from the field rules.
const std::string& sqlTagsNFeItem(int layout);

}  // namespace edoc
