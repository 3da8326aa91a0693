// Twenty authorised notes cancelled one after the other against the e-document server's
// stand-in: each put in processing, cancelled in the database and at the server in one
// transaction, consulted, and its protocol, date and XML written (target under 3 s), on the
// demo server with the cattlebill module's session.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/AmbienteBench.h"
#include "fakes/EDocFake.h"
#include "fiscal/edoc/DadosCancelamento.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"

namespace cancelamento_bench {

constexpr int kPrimeira = 79500;
constexpr int kNotas = 20;

std::string ChaveNota(int id) {
    const std::string n = std::to_string(id);
    return "5026124723108500018255001" + std::string(9 - n.size(), '0') + n + "1" + std::string(8 - n.size(), '0') + n + "0";
}

// Copies of the demo's authorised note 7500, each with a key of its own.
void CresceAutorizadas(db::engine::Session& s, int notas) {
    for (int n = 0; n < notas; ++n) {
        const std::string id = std::to_string(kPrimeira + n);
        s.Execute(
            "INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, TIPO_DOCUMENTO,"
            " ORIGEM, MODELO, ESPECIE, SERIE, NUMERO_DOCUMENTO, VERSAO_XML, CHAVE_ACESSO, NATUREZA_OPERACAO, DATA_EMISSAO,"
            " ID_ENTIDADE_DEST, CODIGO_CLIENTE, TOTAL_PRODUTOS, VALOR_TOTAL, NUMERO_PROTOCOLO, DATA_AUTORIZACAO,"
            " DATA_CRIACAO, USUARIO_CRIACAO)"
            " SELECT " + id + ", CODIGO_EMPRESA, 'A', FORMA_EMISSAO, TIPO_DOCUMENTO, ORIGEM, MODELO, ESPECIE, SERIE, " + id +
            ", VERSAO_XML, '" + ChaveNota(kPrimeira + n) + "', NATUREZA_OPERACAO, DATA_EMISSAO, ID_ENTIDADE_DEST,"
            " CODIGO_CLIENTE, TOTAL_PRODUTOS, VALOR_TOTAL, NUMERO_PROTOCOLO, DATA_AUTORIZACAO, DATA_CRIACAO, USUARIO_CRIACAO"
            " FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7500");
    }
}

void BM_Cancela20Notas(benchmark::State& state) {
    AmbienteBench<CresceAutorizadas> a(kNotas);
    EscopoModulo escopo;
    fakes::EDocFake servidor{"edoc.serra", "Edoc-Demo-1", "47.231.085/0001-82", "SERRADOURADA"};
    for (int n = 0; n < kNotas; ++n)
        servidor.AdicionaAutorizada(ChaveNota(kPrimeira + n), std::to_string(kPrimeira + n), "1");
    servidor.Start();
    a.host.session->Execute("UPDATE ORVEX_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = '" +
                            std::to_string(servidor.Port()) + "' WHERE CODIGO_EMPRESA = 1");
    TF_eDoc* janela = ui::Create<TF_eDoc>(&ModuleApplication());
    janela->Q_NFe->ParamByName("ID_NOTA_FISCAL").SetAsInteger(kPrimeira);
    janela->Q_NFe->Open();
    janela->setarParametrosEDoc(core::Variant());
    LimpaClausulaIn(1);
    for (int n = 0; n < kNotas; ++n) InsereClausulaIn(1, core::Variant(static_cast<double>(kPrimeira + n)));
    janela->Q_NFeSelecionada->Open();
    const std::string faixa =
        " WHERE ID_NOTA_FISCAL BETWEEN " + std::to_string(kPrimeira) + " AND " + std::to_string(kPrimeira + kNotas - 1);
    for (auto _ : state) {
        state.PauseTiming();
        a.host.session->Execute("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'A', XML_CANCELAMENTO = NULL" + faixa);
        edoc::dadosCancelamento("Venda desfeita pelo cliente", "D", true, 0, 0, 0);
        state.ResumeTiming();
        for (int n = 0; n < kNotas; ++n) janela->cancelarNFe(ChaveNota(kPrimeira + n), kPrimeira + n);
        state.PauseTiming();
        auto rs = a.host.session->Execute("SELECT COUNT(*) FROM ORVEX_NFE.NOTA_FISCAL" + faixa +
                                          " AND SITUACAO = 'C' AND XML_CANCELAMENTO IS NOT NULL");
        if (rs.rows.at(0)[0].AsInteger() != kNotas) state.SkipWithError("not every note was cancelled");
        state.ResumeTiming();
    }
    janela->Free();
}
BENCHMARK(BM_Cancela20Notas)->Unit(benchmark::kMillisecond);

}  // namespace cancelamento_bench
