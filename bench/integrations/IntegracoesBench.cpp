// A registry query answered from the one-day cache (targets under 20 ms) and a webhook post
// with its log rows against the loopback service (under 100 ms), on a demo server with the
// cattlebill module's session; the SOAP units' registration and the modules' load; the
// traceability record of a large order.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <nlohmann/json.hpp>

#include "bench/common/AmbienteIntegracaoBench.h"
#include "fakes/WebhookFake.h"
#include "framework/Modulo.h"
#include "integrations/IntegracaoMonitoramento.h"
#include "integrations/SEFAZ.h"
#include "integrations/SafeTrace.h"
#include "integrations/WSIntegracaoRavex.h"
#include "integrations/WebhooksAPIConn.h"
#include "integrations/soap/UnidadesSoap.h"
#include "platform/net/Soap.h"
#include "platform/net/SoapUnit.h"
#include "platform/ui/Application.h"

namespace {

using Ambiente = AmbienteIntegracaoBench;

void BM_ConsultaCnpjDoCache(benchmark::State& state) {
    Ambiente a;
    EscopoModulo escopo;
    a.host.session->Execute(
        "INSERT INTO ORVEX.CACHE_CADASTRO (CNPJ, UF, XML) VALUES ('12.345.678/0001-95', 'MS', "
        "'<retConsCad><infCons><cStat>111</cStat><xMotivo>ok</xMotivo><infCad><IE>1</IE><UF>MS</UF><cSit>1</cSit>"
        "<xNome>AGROPECUARIA</xNome><ender><xLgr>ESTRADA</xLgr><xMun>CAMPO GRANDE</xMun><CEP>79114000</CEP></ender>"
        "</infCad></infCons></retConsCad>')");
    TF_SEFAZ* sefaz = ui::Create<TF_SEFAZ>(&ModuleApplication());
    for (auto _ : state) {
        if (sefaz->ConsultaCNPJ(1, "12.345.678/0001-95", "MS") != 0) state.SkipWithError("not answered from the cache");
    }
    sefaz->Free();
}
BENCHMARK(BM_ConsultaCnpjDoCache)->Unit(benchmark::kMillisecond);

void BM_PostWebhookComLog(benchmark::State& state) {
    Ambiente a;
    EscopoModulo escopo;
    fakes::WebhookFake fake{"erp.webhooks", "Wh00k-Demo"};
    a.WebhookNoFake(fake);
    int chave = 0;
    for (auto _ : state) {
        Conexao = ui::Create<TConexao>(nullptr);
        const std::string id = std::to_string(++chave);
        net::Json doc = Conexao->RetornaHeadJson("OrdemCompraAnimais", "insert", id);
        doc["dados"] = net::Json::object({{"codigo_empresa", 1}, {"documento", id}});
        int status = 0;
        const std::string r = Conexao->RequestJson(
            "TervaliaWebhooks", "I", Conexao->RetornaNomeServico("TervaliaWebhooks", "OrdemCompraAnimais"), id, doc,
            status, "I", "N");
        Conexao->Free();
        Conexao = nullptr;
        if (r != "OK") state.SkipWithError("post failed");
    }
}
BENCHMARK(BM_PostWebhookComLog)->Unit(benchmark::kMillisecond);

// What the SOAP client units add to cattlebill's load: every unit read and registered into
// registries of their own (target: well under 25 ms with the map groups).
void BM_RegistraUnidadesSoap(benchmark::State& state) {
    for (auto _ : state) {
        net::soap::Registries registros;
        for (net::soap::ClientUnit* u : UnidadesSoap()) {
            net::soap::ClientUnit copia(u->Name(), u->Declaration());
            copia.Initialization(registros);
        }
        benchmark::DoNotOptimize(registros.Units().size());
    }
}
BENCHMARK(BM_RegistraUnidadesSoap)->Unit(benchmark::kMillisecond);

// A module's whole load and unload with every contract registered: the cargo contract's
// members, the other transport units, the freight-payment unit (target: under 30 ms each).
void BM_CarregaModuloComContratos(benchmark::State& state, const char* modulo) {
    const std::string caminho = std::string(ORVEX_MODULE_DIR) + "/" + modulo + "/lib" + modulo + ".so";
    for (auto _ : state) {
        void* h = dlopen(caminho.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            state.SkipWithError(dlerror());
            break;
        }
        benchmark::DoNotOptimize(dlsym(h, "OrvexModuleSoap"));
        dlclose(h);
        // a module left mapped would make the next load a count and time nothing
        if (void* ainda = dlopen(caminho.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD)) {
            dlclose(ainda);
            state.SkipWithError("the module stayed loaded after dlclose");
            break;
        }
    }
}
BENCHMARK_CAPTURE(BM_CarregaModuloComContratos, cattlebill, "cattlebill")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CarregaModuloComContratos, bankdesk, "bankdesk")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CarregaModuloComContratos, buyparams, "buyparams")->Unit(benchmark::kMillisecond);

// The traceability record of an order of 2,000 boxes of one boning (target under 1 s): the boxes,
// their entries, the objects and the record text.
void BM_RegistroSafeTrace2000Caixas(benchmark::State& state) {
    Ambiente a;
    EscopoModulo escopo;
    a.host.session->Execute(
        "DECLARE n NUMBER := 0; BEGIN WHILE n < 2000 LOOP n := n + 1;"
        " INSERT INTO ORVEX_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_TABELA_PCP, PESO, CODIGO_SIF, NUMERO_CAIXA,"
        "   DATA_PRODUCAO, DATA_ABATE, ID_PALLET_EXPEDICAO) VALUES (900000 + n, 8650, 18 + n / 1000, 1763,"
        "   870000000 + n, SYSDATE, SYSDATE - 1, 8660);"
        " INSERT INTO ORVEX_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA, PESO)"
        "   VALUES (900000 + n, 8650, 900000 + n, 18 + n / 1000);"
        " END LOOP; END;");
    for (auto _ : state) {
        auto romaneio = safetrace::CriaRomaneioSafeTrace(8650, 8650);
        std::string xml;
        safetrace::GeraXMLSafeTrace(*romaneio, xml);
        if (xml.find("<idCaixa>870002000</idCaixa>") == std::string::npos) state.SkipWithError("boxes missing");
    }
}
BENCHMARK(BM_RegistroSafeTrace2000Caixas)->Unit(benchmark::kMillisecond);

// The trip of a romaneio of 50 invoices of 20 items each, read from the database and its
// readable copy written (target: under 0.2 s).
void BM_ViagemDeRomaneioGrande(benchmark::State& state) {
    Ambiente a;
    EscopoModulo escopo;
    IniciaUnidadesSoap();
    auto& s = *a.host.session;
    // romaneio 8600's first order and product, 50 invoices of 20 items on a romaneio of its own
    s.Execute("INSERT INTO ORVEX_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SEQUENCIAL_REGIAO_VENDA,"
              " SEQUENCIAL_TRANSPORTADORA, CODIGO_MOTORISTA, ID_PESAGEM) VALUES (90000, 1, 8600, 8600, 8600, 8600)");
    for (int n = 0; n < 50; ++n) {
        const std::string nota = std::to_string(90000 + n);
        s.Execute("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO, NOTA_SAIDA, SERIE,"
                  " SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, PESO_BRUTO, PESO_LIQUIDO, VALOR_TOTAL, DATA_SAIDA)"
                  " VALUES (" + nota + ", 1, 'I', " + nota + ", '1', 90000, " + (n % 2 ? "8600" : "8602") +
                  ", 120.5, 118.25, 2450.4, SYSDATE)");
        for (int i = 0; i < 20; ++i)
            s.Execute("INSERT INTO ORVEX_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
                      " SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, CODIGO_UNIDADE_MEDIDA, SEQUENCIAL_ITEM_PEDIDO)"
                      " VALUES (" + std::to_string(900000 + n * 20 + i) + ", " + nota + ", 8600, 2, 30.5, 52.8, 'KG', 8600)");
    }
    for (auto _ : state) {
        auto viagem = NovoObjetoRavex("Viagem");
        if (!PreencheViagemRomaneio(*viagem, 90000)) state.SkipWithError("no trip");
        std::string copia;
        GeraXMLMonitoramento(*viagem, "serradourada", copia, "http://fleet-tracking.example/", false,
                             TServico::ImportarViagem);
        benchmark::DoNotOptimize(copia.size());
    }
    FinalizaUnidadesSoap();
}
BENCHMARK(BM_ViagemDeRomaneioGrande)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
