// orvex-host services DATA_DIR: the outside services of the demo, as loopback fakes on free
// ports, for a person walking the road: webhooks, socio-environmental monitoring, the taxpayer
// e-document server with its taxpayer registry (one per company), the point of sale's SAT manager,
// mail, postal codes and slip registration.
// The data folder's settings point at them while they run and are put back when they stop (on
// Ctrl+C or when standard input closes); the two services the installation reads from its
// environment are given as `export` lines for the shell that runs the host. Each request
// received is printed on a line of its own (the e-document login's password never is).
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <map>
#include <memory>

#include "fakes/EDocFake.h"
#include "fakes/CepFake.h"
#include "fakes/SeguradoraFake.h"
#include "fakes/MonitoramentoFake.h"
#include "fakes/RastreamentoFake.h"
#include "fakes/PlugBoletoFake.h"
#include "fakes/SatFake.h"
#include "fakes/SmtpFake.h"
#include "fakes/WebhookFake.h"
#include "host/Commands.h"
#include "host/HostSession.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"
#include "platform/os/Os.h"

namespace host {
namespace services_command {

volatile std::sig_atomic_t parar = 0;
void AoSinal(int) { parar = 1; }

struct TServico {
    std::string Nome;
    fakes::LoopbackServer* Servidor;
    size_t Vistos = 0;
};

// One statement's text value, or Null.
core::Variant Valor(db::Connection& c, const std::string& sql) {
    auto rs = c.Execute(sql);
    return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
}

std::string Texto(const core::Variant& v) { return v.IsNull() ? std::string() : v.AsString(); }

std::string Literal(const core::Variant& v) {
    if (v.IsNull()) return "NULL";
    std::string t = v.AsString(), r = "'";
    for (char ch : t) r += ch == '\'' ? std::string("''") : std::string(1, ch);
    return r + "'";
}

// The settings a run changes: each (table, column, key condition) with its value before.
struct TAjuste {
    std::string Tabela, Coluna, Onde;
    core::Variant Antes;
};

class TAjustes {
public:
    explicit TAjustes(db::Connection& c) : c_(c) {}
    void Define(const std::string& tabela, const std::string& coluna, const std::string& onde, const std::string& valor) {
        ajustes_.push_back({tabela, coluna, onde, Valor(c_, "SELECT " + coluna + " FROM " + tabela + " WHERE " + onde)});
        c_.Execute("UPDATE " + tabela + " SET " + coluna + " = " + valor + " WHERE " + onde);
    }
    void Desfaz() {
        for (auto a = ajustes_.rbegin(); a != ajustes_.rend(); ++a)
            c_.Execute("UPDATE " + a->Tabela + " SET " + a->Coluna + " = " + Literal(a->Antes) + " WHERE " + a->Onde);
        ajustes_.clear();
    }

private:
    db::Connection& c_;
    std::vector<TAjuste> ajustes_;
};

int Services(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0].rfind("--", 0) == 0) return Fail("usage: orvex-host services DATA_DIR", 2);
    std::unique_ptr<HostSession> sessao;
    try {
        sessao = std::make_unique<HostSession>(args[0]);
    } catch (const std::exception& e) {
        return Fail(e.what(), 1);
    }
    db::Connection& c = sessao->Connection();
    auto api = [&](int id, const char* coluna) {
        return Texto(Valor(c, "SELECT " + std::string(coluna) + " FROM ORVEX_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = " +
                                  std::to_string(id)));
    };
    fakes::WebhookFake webhooks(api(2101, "USUARIO"), api(2101, "SENHA"));
    fakes::MonitoramentoFake monitoramento(api(2210, "USUARIO"), api(2210, "SENHA"), api(2210, "DOMINIO"), "demo-x-token");
    fakes::SmtpFake correio;
    const std::string cnpj1 = Texto(Valor(c, "SELECT ORVEX.SO_NUMERO(CGC) FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
    fakes::PlugBoletoFake boletos(cnpj1, "demo-plugboleto-token", cnpj1);
    // the postal-code service checks the hash the first company's installation computes
    const std::string chaveCep = Texto(Valor(c,
        "SELECT SUBSTR(UPPER(SYS_CONTEXT('USERENV', 'DB_NAME')), 1, 100) || SUBSTR(ORVEX.SO_NUMERO(CGC), 1, 100)"
        "  FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
    fakes::CepFake cep(chaveCep, "7", "QR", "CEPORVX");
    std::vector<std::unique_ptr<fakes::EDocFake>> cadastros;
    std::vector<std::string> empresas;
    for (const auto& r : c.Execute("SELECT P.CODIGO_EMPRESA, P.EDOC_USUARIO, P.EDOC_SENHA, E.CGC, P.EDOC_GRUPO, P.EDOC_DELIMITADOR"
                                   "  FROM ORVEX_NFE.PARAMETROS P, ORVEX_FIS.EMPRESA E"
                                   " WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA ORDER BY 1")
                             .rows) {
        empresas.push_back(r[0].AsString());
        const std::string delimitador = Texto(r[5]);
        cadastros.push_back(std::make_unique<fakes::EDocFake>(Texto(r[1]), Texto(r[2]), Texto(r[3]), Texto(r[4]),
                                                              delimitador.empty() ? "|" : delimitador));
    }
    // The notes issued in EPEC contingency wait at their company's server from their send.
    for (size_t i = 0; i < cadastros.size(); ++i)
        for (const auto& r : c.Execute("SELECT ID_NOTA_FISCAL, CHAVE_ACESSO, NUMERO_DOCUMENTO, SERIE FROM ORVEX_NFE.NOTA_FISCAL"
                                       " WHERE FORMA_EMISSAO = 4 AND SITUACAO = 'P' AND CODIGO_EMPRESA = " + empresas[i])
                                 .rows) {
            fakes::EDocFake::Documento d;
            d.id = r[0].AsString();
            d.chave = Texto(r[1]);
            d.numero = Texto(r[2]);
            d.serie = Texto(r[3]);
            cadastros[i]->AdicionaDocumento(d);
        }
    // The SAT manager's account is the installation's (ORVEX_SAT_*), else the demo's own.
    auto conta = [](const char* variavel, const char* demo) {
        const std::string v = os::GetEnv(variavel);
        return v.empty() ? std::string(demo) : v;
    };
    const bool senhaDemo = os::GetEnv("ORVEX_SAT_SENHA").empty();
    fakes::SatFake sat(conta("ORVEX_SAT_CNPJ", "47231085000182"), conta("ORVEX_SAT_GRUPO", "ACOUGUE"),
                       conta("ORVEX_SAT_USUARIO", "caixa"), conta("ORVEX_SAT_SENHA", "demo-sat"));
    std::vector<TServico> servicos{{"webhooks", &webhooks}, {"monitoring", &monitoramento}, {"sat", &sat},
                                   {"postal-codes", &cep},  {"slips", &boletos}};
    for (size_t i = 0; i < cadastros.size(); ++i)
        servicos.push_back({"e-documents-" + empresas[i], cadastros[i].get()});
    // The fleet-tracking service, with the account of the companies that monitor trips through it.
    const std::string frota = "FROM ORVEX_VEN.PARAMETROS WHERE LAYOUT_INTEGRACAO = 'R'";
    fakes::RastreamentoFake rastreamento(Texto(Valor(c, "SELECT MIN(WEB_SERVICE_USUARIO) " + frota)),
                                         Texto(Valor(c, "SELECT MIN(WEB_SERVICE_SENHA) " + frota)));
    servicos.push_back({"fleet-tracking", &rastreamento});
    // The insurer of the demo's CT-e cargo insurance, with the demo insurer's account.
    auto seguradora = [&](const char* coluna) {
        return Texto(Valor(c, "SELECT " + std::string(coluna) + " FROM ORVEX_FIS.SEGURADORA WHERE ID_SEGURADORA = 7900"));
    };
    fakes::SeguradoraFake seguro(seguradora("USUARIO_WEB_SERVICE"), seguradora("SENHA_WEB_SERVICE"),
                                 seguradora("CODIGO_ATM"));
    servicos.push_back({"insurer", &seguro});

    TAjustes ajustes(c);
    try {
        for (auto& s : servicos) s.Servidor->Start();
        correio.Start();
        c.StartTransaction();
        ajustes.Define("ORVEX_MAT.INTEGRACAO_API", "URL", "ID_INTEGRACAO_API = 2101", Literal(webhooks.BaseUrl()));
        ajustes.Define("ORVEX_MAT.INTEGRACAO_API", "URL", "ID_INTEGRACAO_API = 2210", Literal(monitoramento.BaseUrl()));
        ajustes.Define("ORVEX_MAT.INTEGRACAO_API", "URL", "ID_INTEGRACAO_API = 2211", Literal(monitoramento.BaseUrl() + "/c"));
        for (size_t i = 0; i < cadastros.size(); ++i) {
            const std::string onde = "CODIGO_EMPRESA = " + empresas[i];
            ajustes.Define("ORVEX_NFE.PARAMETROS", "EDOC_HOST", onde, "'127.0.0.1'");
            ajustes.Define("ORVEX_NFE.PARAMETROS", "EDOC_PORTA", onde, Literal(std::to_string(cadastros[i]->Port())));
        }
        for (const auto& r : c.Execute("SELECT SEQUENCIAL_PDV FROM ORVEX_PDV.PDV WHERE SAT_IP IS NOT NULL ORDER BY 1").rows) {
            const std::string onde = "SEQUENCIAL_PDV = " + r[0].AsString();
            ajustes.Define("ORVEX_PDV.PDV", "SAT_IP", onde, "'127.0.0.1'");
            ajustes.Define("ORVEX_PDV.PDV", "SAT_PORTA", onde, Literal(std::to_string(sat.Port())));
        }
        for (const auto& r : c.Execute("SELECT CODIGO_EMPRESA FROM ORVEX_FIS.EMPRESA ORDER BY 1").rows) {
            const std::string onde = "CODIGO_EMPRESA = " + r[0].AsString();
            ajustes.Define("ORVEX_FIS.EMPRESA", "SMTP", onde, "'127.0.0.1'");
            ajustes.Define("ORVEX_FIS.EMPRESA", "PORTA", onde, std::to_string(correio.Port()));
            ajustes.Define("ORVEX_FIS.EMPRESA", "POSSUI_CONEXAO_SEGURA_SSL", onde, "0");
        }
        ajustes.Define("ORVEX_VEN.PARAMETROS", "WEB_SERVICE_URL", "LAYOUT_INTEGRACAO = 'R'", Literal(rastreamento.Endereco()));
        // The point of sale's coupons go to their company's e-document server too.
        for (size_t i = 0; i < cadastros.size(); ++i) {
            const std::string onde = "CODIGO_EMPRESA = " + empresas[i] + " AND EDOC_HOST IS NOT NULL";
            ajustes.Define("ORVEX_PDV.PARAMETROS", "EDOC_HOST", onde, "'127.0.0.1'");
            ajustes.Define("ORVEX_PDV.PARAMETROS", "EDOC_PORTA", onde, Literal(std::to_string(cadastros[i]->Port())));
        }
        c.Commit();
    } catch (const std::exception& e) {
        if (c.InTransaction()) c.Rollback();
        return Fail(std::string("the services could not start: ") + e.what(), 1);
    }

    for (const auto& s : servicos) std::cout << s.Nome << '\t' << s.Servidor->BaseUrl() << '\n';
    std::cout << "mail\t127.0.0.1:" << correio.Port() << '\n';
    std::cout << "export ORVEX_CEP_HOST=" << cep.BaseUrl() << '\n'
              << "export ORVEX_PLUGBOLETO_URL=" << boletos.BaseUrl() << '\n'
              << "export ORVEX_PLUGBOLETO_DOWNLOAD_URL=" << boletos.BaseUrl() << '\n'
              << "export ORVEX_PLUGBOLETO_CNPJ_SH=" << cnpj1 << '\n'
              << "export ORVEX_PLUGBOLETO_CNPJ_CEDENTE=" << cnpj1 << '\n'
              << "export ORVEX_PLUGBOLETO_TOKEN=demo-plugboleto-token\n"
              << "export ORVEX_SEGURADORA_URL=" << seguro.BaseUrl() << "/ATMWebSvr\n";
    // a password of the installation is never printed; the demo's own is
    if (senhaDemo)
        std::cout << "export ORVEX_SAT_CNPJ=47231085000182\nexport ORVEX_SAT_GRUPO=ACOUGUE\nexport ORVEX_SAT_USUARIO=caixa\n"
                  << "export ORVEX_SAT_SENHA=demo-sat\n";
    std::cout
              << "ready: Ctrl+C or the end of standard input stops the services" << std::endl;

    std::signal(SIGINT, AoSinal);
    std::signal(SIGTERM, AoSinal);
    size_t mensagens = 0;
    bool aberta = true;
    while (!parar && aberta) {
        pollfd entrada{0, POLLIN, 0};
        if (::poll(&entrada, 1, 200) > 0) {
            char lixo[256];
            if (::read(0, lixo, sizeof lixo) <= 0) aberta = false;
        }
        for (auto& s : servicos) {
            const auto pedidos = s.Servidor->Requests();
            for (; s.Vistos < pedidos.size(); ++s.Vistos)
                std::cout << s.Nome << '\t' << pedidos[s.Vistos].method << '\t' << pedidos[s.Vistos].path << std::endl;
        }
        const auto recebidas = correio.Messages();
        for (; mensagens < recebidas.size(); ++mensagens) {
            std::string para;
            for (const auto& r : recebidas[mensagens].recipients) para += (para.empty() ? "" : ", ") + r;
            std::cout << "mail\t" << recebidas[mensagens].from << "\t" << para << std::endl;
        }
    }
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    int codigo = 0;
    try {
        c.StartTransaction();
        ajustes.Desfaz();
        c.Commit();
    } catch (const std::exception& e) {
        if (c.InTransaction()) c.Rollback();
        codigo = Fail(std::string("the settings could not be put back: ") + e.what(), 1);
    }
    for (auto& s : servicos) s.Servidor->Stop();
    correio.Stop();
    std::cout << "stopped" << std::endl;
    return codigo;
}

const CommandRegistrar registrar("services", "services DATA_DIR", Services);

}  // namespace
}  // namespace host
