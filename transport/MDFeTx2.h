#pragma once
// The TX2 text of a cargo manifest (MDF-e): one row of ORVEX_FIS.MDFE and its child groups
// become the header group and sub-groups the e-document server takes; the text is kept in
// the row.
#include <string>
#include <vector>

namespace transporte {

struct TMDFe {
    int id_mdfe = 0;
    std::vector<std::string> MDFe;
    std::string chave_acesso, descricaoFormaEmissao, situacao, descricao_situacao, retorno_completo;
};

// The technical notes in force for the manifest (1 in the queries' flags).
struct NotasTecnicasMDFe {
    bool nt2021001 = false;  // "2021.001" 1.01
    bool nt2021002 = false;  // "2021.002" 1.02
    bool nt2022001 = false;  // "2022.001" 1
};

// Fills doc.MDFe with the manifest's lines for the batch number and sets doc.chave_acesso;
// raises "Atenção! A Chave de acesso não foi gerada corretamente!" for a row without a key.
// Stores the text in ARQUIVO_TX2 (gravarTX2MDFe); a failed store goes to falhaGravacao when
// given, else it is dropped.
void gerarTX2MDFe(TMDFe& doc, double lote, const NotasTecnicasMDFe& notas,
                  std::string* falhaGravacao = nullptr);
// ARQUIVO_TX2 of the row written with the document's lines, committed on its own; false
// (with the database's message) when it fails.
bool gravarTX2MDFe(const TMDFe& doc, std::string* falha = nullptr);

}  // namespace transporte
