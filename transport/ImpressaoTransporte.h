#pragma once
// The manifests' PDF of the manager window, apart from the window: what the server is asked for
// each selected manifest and what is fetched.
#include <functional>
#include <string>
#include <vector>

namespace db {
class DataSet;
}  // namespace db
namespace edoc {
class ClienteManager;
}  // namespace edoc

namespace transporte {

// The files fetched into pasta (CHAVE_ACESSO + ".pdf") for the manifests of manifestos
// (SITUACAO_MDFE, FORMA_EMISSAO, NUMERO_MDFE, CHAVE_ACESSO) that are closed, authorised or
// cancelled, or in contingency; the numbers of the others in naoImpressos (", " joined). valida
// raises the server's message for a refused reply, which ends the whole print.
std::vector<std::string> BaixaPdfsMDFe(db::DataSet& manifestos, edoc::ClienteManager& manager,
                                       const std::function<void(const std::string& resposta)>& valida,
                                       const std::function<std::string(const std::string&)>& codifica,
                                       const std::string& pasta, std::string& naoImpressos);

}  // namespace transporte
