#include "integrations/TervaliaCheckoutAPIConn.h"

#include <nlohmann/json.hpp>

#include "integrations/LogIntegracao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"

namespace {

core::Variant Id(const std::string& texto) { return core::Variant(core::text::StrToFloat(core::text::Trim(texto))); }

}  // namespace

TTervaliaCheckoutConn::TTervaliaCheckoutConn(ui::Component* owner) : ui::Component(owner) {
    SetName("TervaliaCheckoutConn");
    FDConnection.SetName("FDConnection");
    FDConnection.SetDriverName("Ora");
    FDConnection.BeforeConnect = [this](db::Database& s) { FDConnectionBeforeConnect(s); };
    FDConnection.AfterConnect = [this](db::Database& s) { FDConnectionAfterConnect(s); };
}

TTervaliaCheckoutConn::~TTervaliaCheckoutConn() {
    FDConnection.BeforeConnect = nullptr;
    FDConnection.AfterConnect = nullptr;
    FDConnection.Close();
}

void TTervaliaCheckoutConn::AfterConstruction() { integracao::AbreSessaoPropria(FDConnection); }

// The login is copied by the common opening; what is left is to refuse a module without a
// session data module, which that opening does.
void TTervaliaCheckoutConn::FDConnectionBeforeConnect(db::Database&) {}

void TTervaliaCheckoutConn::FDConnectionAfterConnect(db::Database& Sender) {
    integracao::HabilitaPapel(Sender.GetConnection(), true);
}

bool TTervaliaCheckoutConn::RecursoHabilitado(const std::string& AIdAPI, const std::string& ANomeRecurso) {
    db::BindList b{{"ID", Id(AIdAPI)}, {"NOME", ANomeRecurso}};
    auto rs = FDConnection.GetConnection().Execute(
        "SELECT COUNT(*) FROM ORVEX_MAT.INTEGRACAO_API A, ORVEX_MAT.INTEGRACAO_RECURSO R "
        " WHERE R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API AND A.ID_INTEGRACAO_API = :ID AND A.URL IS NOT NULL "
        "   AND UPPER(R.NOME_RECURSO) = UPPER(:NOME)",
        b);
    return rs.rows[0][0].AsInteger() > 0;
}

std::string TTervaliaCheckoutConn::RetornaNomeServico(const std::string& AIdAPI, const std::string& ANomeRecurso) {
    db::BindList b{{"ID", core::Variant(core::text::StrToInt(core::text::Trim(AIdAPI)))}, {"NOME", ANomeRecurso}};
    auto rs = FDConnection.GetConnection().Execute(
        "SELECT STORED_PROCEDURE FROM ORVEX_MAT.INTEGRACAO_RECURSO "
        " WHERE ID_INTEGRACAO_API = :ID AND UPPER(NOME_RECURSO) = UPPER(:NOME)",
        b);
    return rs.rows.empty() ? ANomeRecurso : rs.rows[0][0].AsString();
}

std::string TTervaliaCheckoutConn::RetornaOperacao(const std::string& AOperacao) { return integracao::PalavraOperacao(AOperacao); }

net::Json TTervaliaCheckoutConn::RetornaHeadJson(const std::string& ADocumento, const std::string& AOperacao,
                                                 const std::string& Aid_integracao) {
    return integracao::CabecalhoJson(ADocumento, AOperacao, Aid_integracao);
}

std::string TTervaliaCheckoutConn::RetornoLinkExpirado() {
    const std::string agora = core::text::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss.zzz\"Z\"", core::Clock::Now());
    net::Json pagamento = net::Json::object();
    pagamento["$id"] = "3";
    pagamento["price"] = "0";
    pagamento["numberOfPayments"] = "1";
    pagamento["createdDate"] = agora;
    pagamento["status"] = "EXPIRED";
    net::Json pedido = net::Json::object();
    pedido["$id"] = "2";
    pedido["orderNumber"] = "";
    pedido["createdDate"] = agora;
    pedido["payment"] = pagamento;
    net::Json r = net::Json::object();
    r["$id"] = "1";
    r["productId"] = "";
    r["createdDate"] = agora;
    r["orders"] = net::Json::array({pedido});
    return net::JsonToString(r);
}

void TTervaliaCheckoutConn::GravaLogIntegracao(const std::string& AIdAPI, const std::string& ARecurso,
                                               const std::string& APrefixo, const std::string& AJsonRetorno,
                                               const std::string& AJsonEnvio, const std::string& AChave,
                                               int AStatusCode, const std::string& AOperacao) {
    try {
        db::Connection& c = FDConnection.GetConnection();
        db::BindList b{{"NOME", core::text::UpperCase(ARecurso)}, {"ID", Id(AIdAPI)}};
        auto rs = c.Execute(
            "SELECT ID_INTEGRACAO_RECURSO FROM ORVEX_MAT.INTEGRACAO_RECURSO "
            " WHERE UPPER(NOME_RECURSO) = :NOME AND ID_INTEGRACAO_API = :ID AND ROWNUM <= 1",
            b);
        if (rs.rows.empty()) return;
        auto seq = c.Execute("SELECT ORVEX_MAT.SQ_INTEGRACAO_LOG.NEXTVAL FROM DUAL");
        integracao::LinhaLog linha;
        linha.idRecurso = rs.rows[0][0].AsFloat();
        linha.idLog = seq.rows[0][0].AsFloat();
        linha.identificador = integracao::Identificador(AOperacao, APrefixo);
        linha.chave = AChave;
        linha.desfecho = integracao::DesfechoDoStatus(AStatusCode);
        linha.jsonEnvio = AJsonEnvio;
        linha.jsonRetorno = AJsonRetorno;
        linha.mensagemRetorno = AJsonRetorno;
        linha.jsonEmSeparado = true;
        integracao::GravaLinhaLog(c, linha);
    } catch (const std::exception&) {
        // the call's outcome stands even when its log row cannot be written
    }
}

std::string TTervaliaCheckoutConn::RequestJson(const std::string& AIdAPI, const std::string& AOperacao,
                                               const std::string& AServico, const std::string& ARecurso,
                                               const std::string& Aid_integracao, const net::Json& AJson,
                                               const std::string& AParametro, int& AStatusCode,
                                               std::string& AJsonRetorno, const std::string& AMetodoLog,
                                               TAutenticacao AAutenticacao, bool AVerificaVigencia,
                                               bool ADataVigente) {
    AJsonRetorno.clear();
    std::string corpo;
    try {
        corpo = net::JsonToString(AJson);
    } catch (const std::exception& e) {
        return integracao::ErroJson(e.what());
    }
    try {
        db::BindList b{{"ID", Id(AIdAPI)}};
        auto rs = FDConnection.GetConnection().Execute(
            "SELECT URL, TRIM(USUARIO), TRIM(SENHA), TRIM(TOKEN) FROM ORVEX_MAT.INTEGRACAO_API "
            " WHERE ID_INTEGRACAO_API = :ID",
            b);
        if (rs.rows.empty() || rs.rows[0][0].IsNull()) {
            AStatusCode = 500;
            AJsonRetorno = integracao::ErroJson("URL API não informado.");
            throw core::Exception("URL API não informado.");
        }
        std::string url = rs.rows[0][0].AsString();
        if (!url.empty() && url.back() == '/') url.pop_back();
        RESTClient.ClearAuth();
        if (AAutenticacao == TAutenticacao::BASIC)
            RESTClient.SetBasicAuth(rs.rows[0][1].AsString(), rs.rows[0][2].AsString());
        else
            RESTClient.SetBearerToken(rs.rows[0][3].AsString());
        const std::string metodo = integracao::MetodoHttp(AOperacao);
        const std::string recurso = AParametro.empty() ? AServico : AServico + "/" + AParametro;

        std::string lido;
        try {
            net::HttpResponse r = RESTClient.Request(metodo, url + "/" + recurso, corpo, "application/json");
            lido = r.Body;
            AJsonRetorno = r.Body;
            AStatusCode = r.StatusCode;
            if (r.StatusCode >= 300) {
                if (AVerificaVigencia && r.Body.empty() && r.StatusCode == 404 && !ADataVigente)
                    AJsonRetorno = RetornoLinkExpirado();
                else
                    throw core::Exception(r.Body);
            }
        } catch (const std::exception&) {
            throw core::Exception("Erro ao executar " + lido);
        }
        GravaLogIntegracao(AIdAPI, ARecurso, "", lido, corpo, Aid_integracao, AStatusCode, AMetodoLog);
        return "OK";
    } catch (const std::exception& e) {
        const std::string erro = integracao::ErroJson(e.what());
        GravaLogIntegracao(AIdAPI, ARecurso, "", erro, corpo, Aid_integracao, AStatusCode, AMetodoLog);
        return erro;
    }
}
