#include "purchase/orders/PostOrdemCompraAnimais.h"

#include <nlohmann/json.hpp>

#include "framework/ORVEX.h"
#include "integrations/WebhooksAPIConn.h"
#include "platform/core/Errors.h"
#include "purchase/orders/OrdemCompraAnimais.h"

TOrdemCompraAnimais* OrdemCompraAnimais = nullptr;

namespace {
const char* const kApi = "TervaliaWebhooks";
const char* const kRecurso = "OrdemCompraAnimais";
}  // namespace

std::string TOrdemCompraAnimais::Post_OrdemCompraAnimais(const std::string& AId_OrdemCompraAnimais,
                                                         const std::string& AOperacao,
                                                         const std::string& AJsonRetorno) {
    try {
        Conexao = ui::Create<TConexao>(nullptr);
    } catch (const std::exception& e) {
        Conexao = nullptr;
        return e.what();
    }
    std::string resultado = "OK";
    try {
        if (Conexao->RecursoHabilitado(kApi, kRecurso)) {
            const net::Json documento = MontaDocumento(AId_OrdemCompraAnimais, AOperacao);
            int status = 0;
            resultado = Conexao->RequestJson(kApi, "I", Conexao->RetornaNomeServico(kApi, kRecurso),
                                             AId_OrdemCompraAnimais, documento, status, AOperacao, AJsonRetorno);
        }
    } catch (const std::exception& e) {
        resultado = e.what();
    }
    Conexao->Free();
    Conexao = nullptr;
    return resultado;
}

void EnviaOrdemCompraAnimais(const std::string& idOrdemCompra, const std::string& operacao) {
    try {
        if (!RecursoIntegracaoHabilitado(kApi, kRecurso)) return;
        OrdemCompraAnimais = new TOrdemCompraAnimais();
        std::string resultado;
        try {
            resultado = OrdemCompraAnimais->Post_OrdemCompraAnimais(idOrdemCompra, operacao, "N");
        } catch (...) {
            delete OrdemCompraAnimais;
            OrdemCompraAnimais = nullptr;
            throw;
        }
        delete OrdemCompraAnimais;
        OrdemCompraAnimais = nullptr;
        if (resultado != "OK") throw core::Exception(resultado);
    } catch (const std::exception& e) {
        throw core::Exception("Erro ao comunicar com o WebHooks \r" + std::string(e.what()));
    }
}
