// A batch of 50 typed service invoices: each RPS built and stored, the batch posted to the
// e-document server's stand-in, each handle resolved and consulted, and the answers written
// back to the notes (target under 3 s), on the demo server with the cattlebill module's session.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/common/AmbienteBench.h"
#include "fakes/EDocFake.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace nfse_bench {

constexpr int kPrimeira = 79300;

// Copies of the demo service invoice 7205 (invoice, note, item and service line), numbered apart.
void CresceNotasServico(db::engine::Session& s, int notas) {
    for (int n = 0; n < notas; ++n) {
        const std::string id = std::to_string(kPrimeira + n);
        const std::string numero = std::to_string(1000 + n);
        s.Execute("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ORIGEM, NOTA_SAIDA, ESPECIE,"
                  " SERIE, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, DATA_EMISSAO, VALOR_TOTAL, ID_NOTA_FISCAL,"
                  " CODIGO_ATIVIDADE_SERVICO, OBSERVACOES_CORPO)"
                  " SELECT " + id + ", CODIGO_EMPRESA, ORIGEM, " + numero + ", ESPECIE, SERIE, SITUACAO,"
                  " SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, DATA_EMISSAO, VALOR_TOTAL, " + id +
                  ", CODIGO_ATIVIDADE_SERVICO, OBSERVACOES_CORPO FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7205");
        s.Execute("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA_SAIDA, SITUACAO, FORMA_EMISSAO,"
                  " EMITENTE, ORIGEM, TIPO_DOCUMENTO, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SERIE, ESPECIE, DATA_EMISSAO,"
                  " VALOR_TOTAL, CODIGO_CLIENTE, ID_ENTIDADE_DEST, CNPJ_CPF_DEST, ID_MODELO_DOCUMENTO_EFD, DATA_CRIACAO,"
                  " USUARIO_CRIACAO)"
                  " SELECT " + id + ", " + id + ", 'D', FORMA_EMISSAO, EMITENTE, ORIGEM, TIPO_DOCUMENTO, CODIGO_EMPRESA, " +
                  numero + ", SERIE, ESPECIE, DATA_EMISSAO, VALOR_TOTAL, CODIGO_CLIENTE, ID_ENTIDADE_DEST, CNPJ_CPF_DEST,"
                  " ID_MODELO_DOCUMENTO_EFD, DATA_CRIACAO, USUARIO_CRIACAO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7205");
        s.Execute("INSERT INTO ORVEX_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM, DESCRICAO, QUANTIDADE,"
                  " VALOR_UNITARIO, TOTAL_ITEM) SELECT " + id + ", " + id + ", NUMERO_ITEM, DESCRICAO, QUANTIDADE,"
                  " VALOR_UNITARIO, TOTAL_ITEM FROM ORVEX_NFE.ITEM_NOTA WHERE ID_ITEM_NOTA = 7300");
        s.Execute("INSERT INTO ORVEX_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO,"
                  " CODIGO_MATERIAL, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, ISS,"
                  " INSS, IRRF, CSLL, BASE_CALCULO_PIS, ALIQUOTA_PERCENTUAL_PIS, BASE_CALCULO_COFINS,"
                  " ALIQUOTA_PERCENTUAL_COFINS, ALIQUOTA_ISSQN_NFE, ID_ITEM_NOTA)"
                  " SELECT " + id + ", " + id + ", TIPO, CODIGO_MATERIAL, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL,"
                  " CODIGO_NATUREZA_OPERACAO, ISS, INSS, IRRF, CSLL, BASE_CALCULO_PIS, ALIQUOTA_PERCENTUAL_PIS,"
                  " BASE_CALCULO_COFINS, ALIQUOTA_PERCENTUAL_COFINS, ALIQUOTA_ISSQN_NFE, " + id +
                  " FROM ORVEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 7205");
        s.Execute("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (10, " + id + ")");
    }
}

void BM_Envia50NFSe(benchmark::State& state) {
    constexpr int kNotas = 50;
    AmbienteBench<CresceNotasServico> a(kNotas);
    EscopoModulo escopo;
    TF_eDoc* janela = ui::Create<TF_eDoc>(&ModuleApplication());
    janela->TabSheetNFSe->SetTabVisible(true);
    janela->PageControl1->SetActivePage(janela->TabSheetNFSe);
    janela->Q_NFSe->ParamByName("ID_NOTA_FISCAL").SetAsInteger(10);
    janela->Q_NFSe->Open();
    LimpaClausulaIn(1);
    for (int n = 0; n < kNotas; ++n) InsereClausulaIn(1, core::Variant(static_cast<double>(kPrimeira + n)));
    const std::string faixa =
        " WHERE ID_NOTA_FISCAL BETWEEN " + std::to_string(kPrimeira) + " AND " + std::to_string(kPrimeira + kNotas - 1);
    for (auto _ : state) {
        state.PauseTiming();
        // a server of its own each time: the RPS of the last run would be there already
        auto servidor = std::make_unique<fakes::EDocFake>("edoc.serra", "Edoc-Demo-1", "47.231.085/0001-82", "SERRADOURADA");
        servidor->Start();
        a.host.session->Execute("UPDATE ORVEX_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = '" +
                                std::to_string(servidor->Port()) + "' WHERE CODIGO_EMPRESA = 1");
        janela->setarParametrosEDoc(core::Variant());
        a.host.session->Execute("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'D'" + faixa);
        janela->Q_NFeSelecionada->Close();
        janela->Q_NFeSelecionada->Open();
        state.ResumeTiming();
        janela->enviarLoteNFSe(janela->Q_NFeSelecionada);
        state.PauseTiming();
        auto rs = a.host.session->Execute("SELECT COUNT(*) FROM ORVEX_NFE.NOTA_FISCAL" + faixa +
                                          " AND SITUACAO = 'A' AND ARQUIVO_TX2 IS NOT NULL");
        if (rs.rows.at(0)[0].AsInteger() != kNotas) state.SkipWithError("not every service invoice was authorised");
        servidor->Stop();
        state.ResumeTiming();
    }
    janela->Free();
}
BENCHMARK(BM_Envia50NFSe)->Unit(benchmark::kMillisecond);

}  // namespace nfse_bench
