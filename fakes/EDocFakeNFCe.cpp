// The e-document server's NFC-e paths and its print manager: the coupons' documents live beside
// the NF-e ones, so each NFC-e path answers as its NF-e path would; a test may script the next
// replies of a path to walk the coupon through the server's other answers.
#include <algorithm>
#include <string>

#include "fakes/EDocFake.h"
#include "fakes/EDocFakeTextos.h"

namespace fakes {

namespace edoc_fake_nfce {
const std::string kRaiz = "/ManagerAPIWeb/nfce/";
}  // namespace edoc_fake_nfce

void EDocFake::AdicionaRespostaNFCe(const std::string& acao, std::string resposta) {
    std::lock_guard lock(dados_);
    respostasNFCe_[acao].push_back(std::move(resposta));
}

std::vector<std::map<std::string, std::string>> EDocFake::ImpressoesGerenciador() const {
    std::lock_guard lock(dados_);
    return impressoesGerenciador_;
}

std::optional<ScriptedReply> EDocFake::AnswerNFCe(const RecordedRequest& request) {
    using edoc_fake_nfce::kRaiz;
    if (request.path == "/ManagerAPIWeb/printmanager" && request.method == "POST") {
        if (!Autenticado(request))
            return edoc_textos::Texto(Erro("EspdManNFeException", "Acesso negado: empresa, grupo, usuário ou senha inválidos"));
        std::lock_guard lock(dados_);
        impressoesGerenciador_.push_back(FormFields(request.body));
        return edoc_textos::Texto("OK" + d_ + "Impressão enviada ao gerenciador");
    }
    if (request.path.rfind(kRaiz, 0) != 0) return std::nullopt;
    const std::string acao = request.path.substr(kRaiz.size());
    static const char* proprias[] = {"envia", "consulta", "resolve", "descarta", "cancela", "inutiliza", "imprime", "email"};
    if (std::find(std::begin(proprias), std::end(proprias), acao) == std::end(proprias)) return std::nullopt;
    {
        std::lock_guard lock(dados_);
        auto it = respostasNFCe_.find(acao);
        if (it != respostasNFCe_.end() && !it->second.empty()) {
            std::string resposta = std::move(it->second.front());
            it->second.erase(it->second.begin());
            return edoc_textos::Texto(resposta);
        }
    }
    RecordedRequest comoNFe = request;
    comoNFe.path = "/ManagerAPIWeb/nfe/" + acao;
    for (const char* situacao : {"+and+situacao%3DAUTORIZADA", "%20and%20situacao%3DAUTORIZADA"})
        if (const auto p = comoNFe.query.find(situacao); p != std::string::npos)
            comoNFe.query.erase(p, std::string(situacao).size());
    return Answer(comoNFe);
}

}  // namespace fakes
