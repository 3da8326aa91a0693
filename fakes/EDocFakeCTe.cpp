// The e-document server's CT-e paths under "/ManagerAPIWeb/cte/".
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fakes/EDocFake.h"
#include "fakes/EDocFakeTextos.h"

namespace fakes {

namespace edoc_fake_cte {

const std::string kRaiz = "/ManagerAPIWeb/cte/";

// The fields of a form body in the order posted, each value decoded once.
std::vector<std::pair<std::string, std::string>> CamposEmOrdem(const std::string& corpo) {
    std::vector<std::pair<std::string, std::string>> campos;
    size_t inicio = 0;
    while (inicio <= corpo.size()) {
        size_t fim = corpo.find('&', inicio);
        if (fim == std::string::npos) fim = corpo.size();
        const std::string par = corpo.substr(inicio, fim - inicio);
        if (!par.empty()) {
            const size_t eq = par.find('=');
            const std::string nome = par.substr(0, eq);
            const std::string valor = eq == std::string::npos ? "" : par.substr(eq + 1);
            campos.emplace_back(nome, FormFields("v=" + valor)["v"]);
        }
        inicio = fim + 1;
    }
    return campos;
}

std::string Valor(const std::vector<std::pair<std::string, std::string>>& campos, const std::string& nome) {
    for (const auto& [n, v] : campos)
        if (n == nome) return v;
    return {};
}

}  // namespace edoc_fake_cte

std::vector<EDocFake::InutilizacaoCTe> EDocFake::InutilizacoesCTe() const {
    std::lock_guard lock(dados_);
    return inutilizacoesCTe_;
}

std::optional<ScriptedReply> EDocFake::AnswerCTe(const RecordedRequest& request) {
    using namespace edoc_fake_cte;
    if (request.method != "POST" || request.path != kRaiz + "inutiliza") return std::nullopt;
    if (!Autenticado(request))
        return edoc_textos::Texto(Erro("EspdManCTeException", "Acesso negado: empresa, grupo, usuário ou senha inválidos"));
    std::lock_guard lock(dados_);
    InutilizacaoCTe i{CamposEmOrdem(request.body), Recorded(request).Header("Cookie")};
    inutilizacoesCTe_.push_back(i);
    const std::string sequencia = std::to_string(inutilizacoesCTe_.size());
    const std::string protocolo = "1502600008" + std::string(5 - sequencia.size(), '0') + sequencia;
    switch (respostaInutilizacao_) {
    case RespostaInutilizacao::Homologada:
        return edoc_textos::Texto(protocolo + "|102|Inutilizacao de numero homologado");
    case RespostaInutilizacao::HomologadaComExcecao:
        return edoc_textos::Texto("EXCEPTION,EspdManCTeException," + protocolo + "|102|falha ao gravar o evento");
    case RespostaInutilizacao::Rejeitada:
        return edoc_textos::Texto(protocolo + "|102|REJEICAO: Um numero da faixa ja foi utilizado");
    case RespostaInutilizacao::Excecao:
        break;
    }
    return edoc_textos::Texto("EXCEPTION,EspdManCTeException,Serie " + Valor(i.campos, "Serie") +
                              " sem certificado configurado");
}

}  // namespace fakes
