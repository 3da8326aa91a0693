// Targets: the TX2 of a batch of 50 CT-e under 0.5 s; the TX2 of a cargo manifest of 300
// documents under 0.3 s; a batch of 20 CT-e sent to the e-document server's stand-in and its
// returns applied to the rows under 2 s.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "bench/common/AmbienteBench.h"
#include "fakes/EDocFake.h"
#include "fiscal/edoc/ClienteManager.h"
#include "framework/Funcoes.h"
#include "framework/ORVEX.h"
#include "fiscal/edoc/eDoc.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "transport/CTeEnvio.h"
#include "transport/CTeTx2.h"
#include "transport/MDFeTx2.h"
#include "transport/TransporteEDoc.h"

namespace documentos_transporte_bench {

void SemCrescer(db::engine::Session&, int) {}

// The demo's manifest 7855 carrying n notes: its note and copies of it under other numbers.
void CresceManifesto(db::engine::Session& s, int n) {
    for (int i = 1; i < n; ++i)
        s.Execute("INSERT INTO ORVEX_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, MODELO_TIPO,"
                  " MUNICIPIO_DESCARREGAMENTO_ID, CHAVE_ACESSO, NUMERO_DOCUMENTO, SERIE, DATA_EMISSAO, VALOR_TOTAL_CARGA,"
                  " DESTINATARIO_ID_ENTIDADE) SELECT " +
                  std::to_string(630000 + i) +
                  ", ID_MDFE, MODELO_TIPO, MUNICIPIO_DESCARREGAMENTO_ID, CHAVE_ACESSO, NUMERO_DOCUMENTO + " +
                  std::to_string(i) +
                  ", SERIE, DATA_EMISSAO, VALOR_TOTAL_CARGA, DESTINATARIO_ID_ENTIDADE FROM ORVEX_FIS.MDFE_DOCUMENTO"
                  " WHERE ID_MDFE_DOCUMENTO = 7861");
}

// A send batch's text of 50 CT-e as the send builds it: the header, then each document's groups
// read from its rows and stored in them (the trip's CT-e 21, fifty times over).
void BM_LoteTX2De50CTe(benchmark::State& state) {
    AmbienteBench<SemCrescer> ambiente(0);
    EscopoModulo escopo;
    auto* janela = ui::Create<TF_eDoc>(&ModuleApplication());
    janela->Q_Parametros->Close();
    janela->Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsInteger(1);
    janela->Q_Parametros->Open();
    transporte::JanelaEDocCTe textos(*janela);
    for (auto _ : state) {
        std::vector<std::string> lote;
        transporte::gerarCabecalhoLoteCTe(textos, lote);
        for (int i = 0; i < 50; ++i) {
            transporte::TCTe doc;
            doc.id_cte = 7801;
            transporte::gerarTX2CTe(textos, doc);
            lote.insert(lote.end(), doc.CTe.begin(), doc.CTe.end());
        }
        if (lote.size() < 50) state.SkipWithError("no document text");
        benchmark::DoNotOptimize(lote.size());
    }
    delete janela;
}
BENCHMARK(BM_LoteTX2De50CTe)->Unit(benchmark::kMillisecond);

constexpr int kPrimeiroCTe = 79800;

// The access key of copy i: CT-e 21's own, with the copy's number and id as its code.
std::string ChaveCopia(int i) {
    const std::string numero = std::to_string(1000 + i), codigo = std::to_string(kPrimeiroCTe + i);
    const std::string chave = "5026124723108500018257001" + std::string(9 - numero.size(), '0') + numero + "1" +
                              std::string(8 - codigo.size(), '0') + codigo;
    return chave + DigitoModulo11(chave, 9, false);
}

// n copies of the trip's CT-e 21 (7801) with their child rows, each of its own id, number and key.
void CresceCTe(db::engine::Session& s, int n) {
    auto copia = [&s](const std::string& tabela, const std::map<std::string, std::string>& valores) {
        const auto colunas = s.Execute("SELECT * FROM ORVEX_FIS." + tabela + " WHERE 1 = 0").columns;
        std::string lista, selecao;
        for (const auto& c : colunas) {
            lista += (lista.empty() ? "" : ", ") + c.name;
            const auto v = valores.find(c.name);
            selecao += (selecao.empty() ? "" : ", ") + (v == valores.end() ? c.name : v->second);
        }
        s.Execute("INSERT INTO ORVEX_FIS." + tabela + " (" + lista + ") SELECT " + selecao + " FROM ORVEX_FIS." + tabela +
                  " WHERE ID_CTE = 7801");
    };
    for (int i = 0; i < n; ++i) {
        const std::string id = std::to_string(kPrimeiroCTe + i), chave = ChaveCopia(i);
        copia("CTE", {{"ID_CTE", id}, {"NUMERO_DOCUMENTO", std::to_string(1000 + i)}, {"CHAVE_ACESSO", "'" + chave + "'"}});
        for (const char* filha : {"CTE_DOCUMENTO", "CTE_VEICULO", "CTE_MOTORISTA", "CTE_SERVICO_COMPONENTE", "CTE_CARGA", "CTE_SEGURO"}) {
            const std::string chaveFilha = std::string("ID_") + filha;
            copia(filha, {{"ID_CTE", id}, {chaveFilha, chaveFilha + " * 100 + " + std::to_string(i + 1)}});
        }
    }
}

// The send button's work on 20 ticked CT-e: the batch built, posted, consulted and each return
// written into its row, against the stand-in answering on a thread of this process.
void BM_Envia20CTe(benchmark::State& state) {
    constexpr int kCTe = 20;
    AmbienteBench<CresceCTe> a(kCTe);
    EscopoModulo escopo;
    fakes::EDocFake servidor{"edoc.serra", "Edoc-Demo-1", "47.231.085/0001-82", "SERRADOURADA"};
    servidor.Start();
    a.host.session->Execute("UPDATE ORVEX_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = '" +
                            std::to_string(servidor.Port()) + "' WHERE CODIGO_EMPRESA = 1");
    auto* janela = ui::Create<TF_eDoc>(&ModuleApplication());
    janela->Q_Parametros->Close();
    janela->Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsInteger(1);
    janela->Q_Parametros->Open();
    if (!janela->Manager().setarParametrosEDoc(*janela->Q_Parametros, std::nullopt).empty()) {
        state.SkipWithError("the e-document server's address was not set");
        delete janela;
        return;
    }
    transporte::cte_envio::carregarModosCTe(*janela);
    LimpaClausulaIn(1);
    for (int i = 0; i < kCTe; ++i) InsereClausulaIn(1, core::Variant(static_cast<double>(kPrimeiroCTe + i)));
    const std::string faixa =
        " WHERE ID_CTE BETWEEN " + std::to_string(kPrimeiroCTe) + " AND " + std::to_string(kPrimeiroCTe + kCTe - 1);
    for (auto _ : state) {
        state.PauseTiming();
        a.host.session->Execute("UPDATE ORVEX_FIS.CTE SET SITUACAO = 'D', NUMERO_PROTOCOLO = NULL" + faixa);
        db::Query& selecao = *transporte::TransporteEDocDoModulo().SelecionarCTe(*janela);
        state.ResumeTiming();
        transporte::cte_envio::enviarCTe(*janela, selecao);
        state.PauseTiming();
        auto rs = a.host.session->Execute("SELECT COUNT(*) FROM ORVEX_FIS.CTE" + faixa + " AND SITUACAO = 'A'");
        if (rs.rows.at(0)[0].AsInteger() != kCTe) {
            state.SkipWithError(("not every CT-e was authorised: " + janela->RichProgresso->Text()).c_str());
            break;
        }
        state.ResumeTiming();
    }
    delete janela;
}
BENCHMARK(BM_Envia20CTe)->Unit(benchmark::kMillisecond);

void BM_ManifestoTX2(benchmark::State& state) {
    AmbienteBench<CresceManifesto> ambiente(static_cast<int>(state.range(0)));
    EscopoModulo escopo;
    for (auto _ : state) {
        transporte::TMDFe doc;
        doc.id_mdfe = 7855;
        transporte::gerarTX2MDFe(doc, 31, {});
        // one line at least per document carried
        if (doc.MDFe.size() < static_cast<size_t>(state.range(0))) state.SkipWithError("documents missing");
        benchmark::DoNotOptimize(doc.MDFe.size());
    }
}
BENCHMARK(BM_ManifestoTX2)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace documentos_transporte_bench
