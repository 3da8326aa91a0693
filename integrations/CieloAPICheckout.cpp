#include "integrations/CieloAPICheckout.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>

#include "integrations/TervaliaCheckoutAPIConn.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"

namespace cielo_api_checkout {

const char* const kVazio = "Retorno da API vazio. Por favor verifique.";
constexpr double kHoras360 = 15.0;  // days

enum class Caminho { Nenhum, IdLink, Pagamentos, OrderNumber, Captura, Estorno };
enum class Registro { Link, Exclusao, PagamentoLink, PagamentoPedido, Captura, Estorno };

struct Pedido {
    std::string numero, idLink, orderNumber, situacao, cartao;
    int tipoIntegracao = 0;
    std::string idApi;
    int64_t valorTotal = 0, peso = 0, valorEnviado = 0, valorNota = 0;
    std::string descricao;
    core::Variant dataEntrega;
};

int64_t Centavos(const core::Variant& v) { return v.IsNull() ? 0 : std::llround(v.AsFloat() * 100); }

Pedido LePedido(db::Connection& c, double chave) {
    db::BindList b{{"P", chave}};
    auto rs = c.Execute(
        "SELECT P.NUMERO_PEDIDO, P.ID_LINK, P.ORDER_NUMBER_LINK, P.SITUACAO, P.CARTAO_SITUACAO, "
        "       E.TIPO_INTEGRACAO_API, E.ID_INTEGRACAO_API, "
        "       ORVEX_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO(P.SEQUENCIAL_PEDIDO), "
        "       (SELECT SUM(NVL(I.PESO_EMBARCADO, I.QUANTIDADE)) FROM ORVEX_VEN.ITEM_PEDIDO I "
        "         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), "
        "       (SELECT H.VALOR FROM ORVEX_VEN.HISTORICO_TRANSACAO_CARTAO H "
        "         WHERE H.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND H.ID_HISTORICO_TRANSACAO_CARTAO = "
        "               (SELECT MAX(H2.ID_HISTORICO_TRANSACAO_CARTAO) FROM ORVEX_VEN.HISTORICO_TRANSACAO_CARTAO H2 "
        "                 WHERE H2.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)), "
        "       (SELECT SUM(T.VALOR) FROM ORVEX_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), "
        "       P.DATA_ENTREGA "
        "  FROM ORVEX_VEN.PEDIDO P, ORVEX_FIN.ESPECIE_COBRANCA E "
        " WHERE E.ID_ESPECIE_COBRANCA (+) = P.ID_ESPECIE_COBRANCA AND P.SEQUENCIAL_PEDIDO = :P",
        b);
    if (rs.rows.empty()) throw core::Exception("Pedido não foi encontrado, Verifique.");
    const auto& r = rs.rows[0];
    Pedido p;
    p.numero = r[0].AsString();
    p.idLink = r[1].AsString();
    p.orderNumber = r[2].AsString();
    p.situacao = r[3].AsString();
    p.cartao = r[4].AsString();
    p.tipoIntegracao = r[5].IsNull() ? 0 : static_cast<int>(r[5].AsInteger());
    p.idApi = r[6].AsString();
    p.valorTotal = Centavos(r[7]);
    p.peso = r[8].IsNull() ? 0 : std::llround(r[8].AsFloat() * 1000);
    p.valorEnviado = Centavos(r[9]);
    p.valorNota = r[10].IsNull() ? p.valorEnviado : Centavos(r[10]);
    p.dataEntrega = r[11];

    auto itens = c.Execute(
        "SELECT DESCRICAO, NVL(PESO_EMBARCADO, QUANTIDADE), VALOR_TOTAL FROM ORVEX_VEN.ITEM_PEDIDO "
        " WHERE SEQUENCIAL_PEDIDO = :P ORDER BY SEQUENCIAL_ITEM_PEDIDO",
        b);
    for (const auto& i : itens.rows)
        p.descricao += core::text::PadRight(core::text::Copy(i[0].AsString(), 1, 20), 20) + " - " +
                       core::text::FormatFloat("0.000", i[1].AsFloat()) + "(KG) - " +
                       core::text::FormatFloat("\"R$ \"#,##0.00", i[2].AsFloat()) + "|";
    p.descricao = core::text::Copy(p.descricao, 1, 512);
    return p;
}

// ISO 8601; a time with an offset is brought to UTC, one marked "Z" or unmarked is taken as is.
core::DateTime LeDataIso(const std::string& texto) {
    int a = 0, m = 0, d = 0, h = 0, n = 0, s = 0;
    if (std::sscanf(texto.c_str(), "%d-%d-%dT%d:%d:%d", &a, &m, &d, &h, &n, &s) < 3)
        throw core::Exception("'" + texto + "' is not a valid date and time");
    core::DateTime t = core::DateTime::FromDateTime(a, m, d, h, n, s);
    const size_t tpos = texto.find('T');
    const size_t sinal = tpos == std::string::npos ? std::string::npos : texto.find_first_of("+-", tpos);
    if (sinal != std::string::npos) {
        int oh = 0, om = 0;
        std::sscanf(texto.c_str() + sinal + 1, "%d:%d", &oh, &om);
        const double deslocamento = (oh + om / 60.0) / 24.0;
        t = core::DateTime(t.Value() - (texto[sinal] == '+' ? deslocamento : -deslocamento));
    }
    return t;
}

std::string Texto(const net::Json& j, const char* chave) {
    return j.is_object() && j.contains(chave) ? net::JsonMemberText(j, chave) : std::string();
}

// A number as JSON writes it ("." decimal point); 0 when it is none.
double Numero(const std::string& texto) {
    const std::string t = core::text::Trim(texto);
    char* fim = nullptr;
    const double v = std::strtod(t.c_str(), &fim);
    return fim && *fim == '\0' && !t.empty() ? v : 0;
}

double Valor(const std::string& centavos) { return Numero(centavos) / 100; }

// Runs the statements as one unit on the checkout's own session.
template <class F>
void EmBloco(db::Connection& c, F&& corpo) {
    c.StartTransaction();
    try {
        corpo();
        c.Commit();
    } catch (...) {
        c.Rollback();
        throw;
    }
}

void InsereHistorico(db::Connection& c, double pedido, const char* operacao, core::Variant evento,
                     core::Variant vigencia, core::Variant valor, int status, core::Variant bandeira = {},
                     core::Variant autorizacao = {}, core::Variant link = {}) {
    db::BindList b{{"PEDIDO", pedido},        {"OPERACAO", operacao},          {"AGORA", core::Clock::Now()},
                   {"EVENTO", evento},        {"VIGENCIA", vigencia},          {"VALOR", valor},
                   {"STATUS", int64_t{status}}, {"BANDEIRA", bandeira},        {"AUTORIZACAO", autorizacao},
                   {"LINK", link}};
    c.Execute(
        "INSERT INTO ORVEX_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, "
        "OPERACAO, DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, STATUS, BANDEIRA, CODIGO_AUTORIZACAO, "
        "LINK_PREAUTORIZACAO) VALUES (ORVEX_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, :PEDIDO, :OPERACAO, :AGORA, "
        ":EVENTO, :VIGENCIA, :VALOR, :STATUS, :BANDEIRA, :AUTORIZACAO, :LINK)",
        b);
}

void AtualizaToken(TTervaliaCheckoutConn& conn, const std::string& idApi) {
    try {
        db::Connection& c = conn.FDConnection.GetConnection();
        db::BindList b{{"ID", core::text::StrToFloat(idApi)}};
        auto rs = c.Execute("SELECT VALIDADE_TOKEN FROM ORVEX_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :ID", b);
        if (rs.rows.empty()) throw core::Exception("API");
        if (!rs.rows[0][0].IsNull() && core::Clock::Now().Value() < rs.rows[0][0].AsDateTime().Value()) return;
        if (!conn.RecursoHabilitado(idApi, "Token")) throw core::Exception("Token");
        int status = 0;
        std::string resposta;
        const std::string r = conn.RequestJson(idApi, "I", conn.RetornaNomeServico(idApi, "Token"), "", idApi,
                                               net::Json::object(), "", status, resposta, "I", TAutenticacao::BASIC,
                                               false, false);
        if (r != "OK" || status < 200 || status > 299) throw core::Exception("Token");
        const net::Json j = net::ParseJson(resposta);
        const std::string token = Texto(j, "access_token");
        const core::DateTime antes = core::Clock::Now();
        const double segundos = Numero(Texto(j, "expires_in"));
        db::BindList u{{"TOKEN", token}, {"VALIDADE", core::DateTime(antes.Value() + segundos / 86400.0)},
                       {"ID", core::text::StrToFloat(idApi)}};
        c.Execute("UPDATE ORVEX_MAT.INTEGRACAO_API SET TOKEN = :TOKEN, VALIDADE_TOKEN = :VALIDADE "
                  " WHERE ID_INTEGRACAO_API = :ID",
                  u);
    } catch (const std::exception&) {
        throw core::Exception("Falha ao gerar novo token.");
    }
}

net::Json CorpoLink(const Pedido& p, bool mostraDescricao) {
    net::Json j = net::Json::object();
    j["Type"] = "Asset";
    j["name"] = "Pedido (" + p.numero + ")";
    j["description"] = p.descricao;
    if (mostraDescricao) j["showDescription"] = "true";
    j["price"] = std::to_string(p.valorTotal);
    j["weight"] = std::to_string(p.peso);
    j["shipping"] = net::Json::object({{"type", "Free"}});
    j["SoftDescriptor"] = "Pedido" + p.numero;
    return j;
}

}  // namespace

struct TCieloCheckout::Operacao {
    const char* recurso;
    const char* letra;
    cielo_api_checkout::Caminho caminho;
    cielo_api_checkout::Registro registro;
};

int TCieloCheckout::RetornaCodigoStatus(const std::string& status) {
    std::string s = status;
    for (auto& ch : s)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    static const std::pair<const char*, int> textos[] = {
        {"PENDENTE", 1}, {"PENDING", 1},    {"PAGO", 2},         {"PAID", 2},         {"NEGADO", 3},
        {"DENIED", 3},   {"EXPIRADO", 4},   {"EXPIRED", 4},      {"CANCELADO", 5},    {"CANCELED", 5},
        {"ANULADO", 5},  {"VOIDED", 5},     {"NÃO FINALIZADO", 6}, {"NOT FINISHED", 6}, {"AUTORIZADO", 7},
        {"AUTHORIZED", 7}, {"CHARGEBACK", 8}};
    for (const auto& [texto, numero] : textos)
        if (s == texto) return numero;
    return 0;
}

std::string TCieloCheckout::getCamposJsonString(const std::string& json, const std::string& value) {
    std::string ascii;
    for (unsigned char ch : json) ascii += ch < 0x80 ? static_cast<char>(ch) : '?';
    net::Json j;
    if (!net::TryParseJson(ascii, j)) return "";
    std::function<std::string(const net::Json&)> busca = [&](const net::Json& n) -> std::string {
        if (n.is_object()) {
            for (auto it = n.begin(); it != n.end(); ++it)
                if (core::text::SameText(core::text::Trim(it.key()), value))
                    return it->is_string() ? it->get<std::string>() : it->dump();
            for (auto it = n.begin(); it != n.end(); ++it)
                if (auto r = busca(*it); !r.empty()) return r;
        } else if (n.is_array() && !n.empty()) {
            return busca(n.front());
        }
        return "";
    };
    return busca(j);
}

bool TCieloCheckout::AutorizacaoVigente(TTervaliaCheckoutConn& conexao, const std::string& AIdPedido) {
    double chave = 0;
    core::text::TryStrToFloat(AIdPedido, chave);
    db::BindList b{{"P", chave}};
    auto rs = conexao.FDConnection.GetConnection().Execute(
        "SELECT COUNT(*), NVL(MAX(H.VIGENCIA_AUTORIZACAO), MAX(P.DATA_ENTREGA)), SYSDATE "
        "  FROM ORVEX_VEN.HISTORICO_TRANSACAO_CARTAO H, ORVEX_VEN.PEDIDO P "
        " WHERE P.SEQUENCIAL_PEDIDO = H.SEQUENCIAL_PEDIDO AND H.OPERACAO = 'A' AND H.SEQUENCIAL_PEDIDO = :P",
        b);
    const auto& r = rs.rows[0];
    return r[0].AsInteger() > 0 && !r[1].IsNull() && r[1].AsFloat() >= r[2].AsFloat();
}

std::string TCieloCheckout::Executa(const Operacao& op, const std::string& AIdPedido, std::string& AJsonRetorno) {
    TTervaliaCheckoutConn* conn = nullptr;
    std::string resultado;
    try {
        conn = ui::Create<TTervaliaCheckoutConn>(nullptr);
        db::Connection& c = conn->FDConnection.GetConnection();
        double chave = 0;
        if (!core::text::TryStrToFloat(core::text::Trim(AIdPedido), chave)) chave = 0;
        if (op.registro == cielo_api_checkout::Registro::Link && *op.letra == 'I' && !core::text::Trim(AIdPedido).empty() &&
            core::text::Trim(AIdPedido) != "0") {
            db::BindList b{{"P", chave}};
            c.Execute("BEGIN ORVEX_VEN.PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO(p_sequencial_pedido => :P); COMMIT; END;", b);
        }
        const cielo_api_checkout::Pedido p = cielo_api_checkout::LePedido(c, chave);
        if (p.tipoIntegracao != 1)
            throw core::Exception("Espécie de Cobrança não configurada para Checkout Cielo, Verifique.");
        const bool porLink = op.caminho == cielo_api_checkout::Caminho::IdLink || op.caminho == cielo_api_checkout::Caminho::Pagamentos;
        if (porLink && core::text::Trim(p.idLink).empty())
            throw core::Exception("ID Link Checkout Cielo não localizado, Verifique.");
        if (op.caminho == cielo_api_checkout::Caminho::OrderNumber && p.orderNumber.empty())
            throw core::Exception("Order Number Link não gerado para o pedido, Verifique.");
        if (op.caminho == cielo_api_checkout::Caminho::Estorno && p.cartao == "C")
            throw core::Exception("A Transação já está cancelado no sistema Cielo, Verifique.");
        if ((op.caminho == cielo_api_checkout::Caminho::Captura || op.caminho == cielo_api_checkout::Caminho::Estorno) && p.valorNota > p.valorEnviado)
            throw core::Exception(
                "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.");

        // a resource not enabled sends and records nothing, deletion included: the link
        // must not be dropped here while it stays live at the provider
        if (!conn->RecursoHabilitado(p.idApi, op.recurso)) throw core::Exception(cielo_api_checkout::kVazio);
        cielo_api_checkout::AtualizaToken(*conn, p.idApi);

        std::string parametro;
        switch (op.caminho) {
            case cielo_api_checkout::Caminho::Nenhum: break;
            case cielo_api_checkout::Caminho::IdLink: parametro = p.idLink; break;
            case cielo_api_checkout::Caminho::Pagamentos: parametro = p.idLink + "/payments"; break;
            case cielo_api_checkout::Caminho::OrderNumber: parametro = p.orderNumber; break;
            case cielo_api_checkout::Caminho::Captura:
            case cielo_api_checkout::Caminho::Estorno: {
                parametro = p.orderNumber + (op.caminho == cielo_api_checkout::Caminho::Captura ? "/capture" : "/void");
                if (p.valorNota != p.valorEnviado) parametro += "?amount=" + std::to_string(p.valorNota);
                break;
            }
        }
        net::Json corpo = op.registro == cielo_api_checkout::Registro::Link && *op.letra != 'G' ? cielo_api_checkout::CorpoLink(p, *op.letra == 'I')
                                                                               : net::Json::object();
        const bool verifica = op.caminho == cielo_api_checkout::Caminho::Pagamentos;
        const bool vigente = verifica && AutorizacaoVigente(*conn, AIdPedido);
        int status = 0;
        resultado = conn->RequestJson(p.idApi, op.letra, conn->RetornaNomeServico(p.idApi, op.recurso), op.recurso,
                                      AIdPedido, corpo, parametro, status, AJsonRetorno, op.letra,
                                      TAutenticacao::OAUTH2, verifica, vigente);
        if (resultado == "OK") {
            if (op.registro != cielo_api_checkout::Registro::Exclusao && core::text::Trim(AJsonRetorno).empty()) throw core::Exception(cielo_api_checkout::kVazio);
            const net::Json j = op.registro == cielo_api_checkout::Registro::Exclusao ? net::Json() : net::ParseJson(AJsonRetorno);
            const core::DateTime agora = core::Clock::Now();
            switch (op.registro) {
                case cielo_api_checkout::Registro::Link: {
                    const std::string validade = cielo_api_checkout::Texto(j, "expirationDate");
                    const core::DateTime vigencia =
                        validade.empty() ? core::DateTime(agora.Value() + cielo_api_checkout::kHoras360) : cielo_api_checkout::LeDataIso(validade);
                    cielo_api_checkout::EmBloco(c, [&] {
                        db::BindList b{{"ID", cielo_api_checkout::Texto(j, "id")}, {"URL", cielo_api_checkout::Texto(j, "shortUrl")}, {"AGORA", agora}, {"P", chave}};
                        c.Execute("UPDATE ORVEX_VEN.PEDIDO SET ID_LINK = :ID, URL_LINK = :URL, SITUACAO = 'E', "
                                  "CARTAO_SITUACAO = 'P', DATA_ALTERACAO = :AGORA WHERE SEQUENCIAL_PEDIDO = :P",
                                  b);
                        cielo_api_checkout::InsereHistorico(c, chave, "A", agora, vigencia, cielo_api_checkout::Valor(cielo_api_checkout::Texto(j, "price")), 1, {}, {},
                                        cielo_api_checkout::Texto(j, "shortUrl"));
                        db::BindList n{{"P", chave}};
                        c.Execute("BEGIN ORVEX_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO(:P); END;", n);
                    });
                    break;
                }
                case cielo_api_checkout::Registro::Exclusao:
                    cielo_api_checkout::EmBloco(c, [&] {
                        db::BindList b{{"AGORA", agora}, {"P", chave}};
                        c.Execute("UPDATE ORVEX_VEN.PEDIDO SET ID_LINK = NULL, URL_LINK = NULL, CARTAO_SITUACAO = 'C', "
                                  "DATA_ALTERACAO = :AGORA WHERE SEQUENCIAL_PEDIDO = :P",
                                  b);
                        cielo_api_checkout::InsereHistorico(c, chave, "C", agora, {}, {}, 5);
                    });
                    break;
                case cielo_api_checkout::Registro::PagamentoLink: {
                    if (!j.contains("orders") || !j["orders"].is_array() || j["orders"].empty()) break;
                    const net::Json& o = j["orders"][0];
                    const net::Json pag = o.contains("payment") ? o["payment"] : net::Json::object();
                    const int st = RetornaCodigoStatus(cielo_api_checkout::Texto(pag, "status"));
                    const char *sit = nullptr, *cartao = nullptr, *operacao = nullptr;
                    if (st == 2 || st == 7) sit = "A", cartao = "A", operacao = "P";
                    else if (st == 3) sit = "C", cartao = "R", operacao = "C";
                    else if (st == 4 || st == 5 || st == 8) sit = "C", cartao = "C", operacao = "C";
                    if (!sit) break;
                    const core::DateTime evento = cielo_api_checkout::LeDataIso(cielo_api_checkout::Texto(pag, "createdDate"));
                    cielo_api_checkout::EmBloco(c, [&] {
                        c.Execute("BEGIN ORVEX.PKG_RPL.ENABLE_REPLICATION_MODE; END;");
                        db::BindList b{{"ON", cielo_api_checkout::Texto(o, "orderNumber")}, {"SIT", sit}, {"CARTAO", cartao},
                                       {"AGORA", agora}, {"P", chave}};
                        c.Execute("UPDATE ORVEX_VEN.PEDIDO SET ORDER_NUMBER_LINK = NVL(:ON, ORDER_NUMBER_LINK), "
                                  "SITUACAO = :SIT, CARTAO_SITUACAO = :CARTAO, DATA_ALTERACAO = :AGORA "
                                  " WHERE SEQUENCIAL_PEDIDO = :P",
                                  b);
                        cielo_api_checkout::InsereHistorico(c, chave, operacao, evento, core::DateTime(agora.Value() + cielo_api_checkout::kHoras360),
                                        cielo_api_checkout::Valor(cielo_api_checkout::Texto(pag, "price")), st);
                        c.Execute("BEGIN ORVEX.PKG_RPL.DISABLE_REPLICATION_MODE; END;");
                    });
                    break;
                }
                case cielo_api_checkout::Registro::PagamentoPedido: {
                    const net::Json pag = j.contains("payment") ? j["payment"] : net::Json::object();
                    std::string unitario = "0";
                    if (j.contains("cart") && j["cart"].contains("items") && j["cart"]["items"].is_array() &&
                        !j["cart"]["items"].empty() && j["cart"]["items"][0].contains("unitPrice"))
                        unitario = cielo_api_checkout::Texto(j["cart"]["items"][0], "unitPrice");
                    const int st = RetornaCodigoStatus(cielo_api_checkout::Texto(pag, "status"));
                    const char *cartao = nullptr, *operacao = nullptr;
                    if (st == 2 || st == 7) cartao = "A", operacao = "F";
                    else if (st == 3) cartao = "R", operacao = "C";
                    else if (st == 4 || st == 5 || st == 8) cartao = "C", operacao = "C";
                    if (!cartao) break;
                    const core::DateTime evento = cielo_api_checkout::LeDataIso(cielo_api_checkout::Texto(pag, "createdDate"));
                    const core::DateTime fim = cielo_api_checkout::LeDataIso(cielo_api_checkout::Texto(pag, "finishedDate"));
                    cielo_api_checkout::EmBloco(c, [&] {
                        db::BindList b{{"CARTAO", cartao}, {"P", chave}};
                        c.Execute("UPDATE ORVEX_VEN.PEDIDO SET CARTAO_SITUACAO = :CARTAO WHERE SEQUENCIAL_PEDIDO = :P "
                                  "AND (CARTAO_SITUACAO IS NULL OR CARTAO_SITUACAO <> :CARTAO)",
                                  b);
                        cielo_api_checkout::InsereHistorico(c, chave, operacao, evento, core::DateTime(fim.Value() + cielo_api_checkout::kHoras360),
                                        cielo_api_checkout::Valor(unitario), st, cielo_api_checkout::Texto(pag, "brand"), cielo_api_checkout::Texto(pag, "authorizationCode"));
                    });
                    break;
                }
                case cielo_api_checkout::Registro::Captura:
                case cielo_api_checkout::Registro::Estorno: {
                    const bool captura = op.registro == cielo_api_checkout::Registro::Captura;
                    const int st = static_cast<int>(cielo_api_checkout::Numero(cielo_api_checkout::Texto(j, "status")));
                    if (captura) {
                        static const std::pair<int, const char*> motivos[] = {
                            {1, "Transação em processamento"}, {6, "Transação em processamento"},
                            {3, "Transação não autorizada"},   {4, "Transação expirada"},
                            {5, "Transação cancelada pelo logista"}, {8, "Transação cancelada pelo cliente"}};
                        for (const auto& [n, motivo] : motivos)
                            if (st == n) throw core::Exception(std::string("Erro ao capturar a transação: ") + motivo);
                    }
                    if (st < 1 || st > 8) break;
                    cielo_api_checkout::EmBloco(c, [&] {
                        db::BindList b{{"CARTAO", captura ? "A" : "C"}, {"P", chave}};
                        c.Execute("UPDATE ORVEX_VEN.PEDIDO SET CARTAO_SITUACAO = :CARTAO WHERE SEQUENCIAL_PEDIDO = :P", b);
                        cielo_api_checkout::InsereHistorico(c, chave, captura ? "V" : "C", agora, {}, p.valorNota / 100.0, st);
                    });
                    break;
                }
            }
        }
    } catch (const std::exception& e) {
        resultado = e.what();
    }
    if (conn) conn->Free();
    return resultado;
}

std::string TCieloCheckout::CriarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno) {
    return Executa({"CriarLinkPagamento", "I", cielo_api_checkout::Caminho::Nenhum, cielo_api_checkout::Registro::Link}, AIdPedido, AJsonRetorno);
}
std::string TCieloCheckout::AtualizarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno) {
    return Executa({"AtualizarLinkPagamento", "U", cielo_api_checkout::Caminho::IdLink, cielo_api_checkout::Registro::Link}, AIdPedido, AJsonRetorno);
}
std::string TCieloCheckout::ConsultarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno) {
    return Executa({"ConsultarLinkPagamento", "G", cielo_api_checkout::Caminho::IdLink, cielo_api_checkout::Registro::Link}, AIdPedido, AJsonRetorno);
}
std::string TCieloCheckout::ExcluirLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno) {
    return Executa({"ExcluirLinkPagamento", "D", cielo_api_checkout::Caminho::IdLink, cielo_api_checkout::Registro::Exclusao}, AIdPedido, AJsonRetorno);
}
std::string TCieloCheckout::ConsultarPagamentoIDLink(const std::string& AIdPedido, std::string& AJsonRetorno) {
    return Executa({"ConsultarPagamentoIDLink", "G", cielo_api_checkout::Caminho::Pagamentos, cielo_api_checkout::Registro::PagamentoLink}, AIdPedido,
                   AJsonRetorno);
}
std::string TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const std::string& AIdPedido,
                                                                  std::string& AJsonRetorno) {
    return Executa({"ConsultarPagamentoCheckoutOrderNumber", "G", cielo_api_checkout::Caminho::OrderNumber, cielo_api_checkout::Registro::PagamentoPedido},
                   AIdPedido, AJsonRetorno);
}
std::string TCieloCheckout::CapturarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno) {
    return Executa({"CapturarTransacao", "U", cielo_api_checkout::Caminho::Captura, cielo_api_checkout::Registro::Captura}, AIdPedido, AJsonRetorno);
}
std::string TCieloCheckout::CancelarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno) {
    return Executa({"CancelarTransacao", "U", cielo_api_checkout::Caminho::Estorno, cielo_api_checkout::Registro::Estorno}, AIdPedido, AJsonRetorno);
}
