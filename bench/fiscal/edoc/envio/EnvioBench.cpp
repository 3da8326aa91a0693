// A batch of 50 typed notes of 10 items each: built, posted to the e-document server's stand-in,
// consulted and applied to the notes (target under 5 s), on the demo server with the cattlebill
// module's session.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/AmbienteBench.h"
#include "fakes/EDocFake.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"

namespace envio_bench {

constexpr int kPrimeira = 79100;
constexpr int kItens = 10;

// Copies of the demo note 7103 and of its item, each note with a key of its own.
void CresceNotas(db::engine::Session& s, int notas) {
    for (int n = 0; n < notas; ++n) {
        const std::string id = std::to_string(kPrimeira + n);
        s.Execute(
            "INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, TIPO_DOCUMENTO,"
            " ORIGEM, MODELO, ESPECIE, SERIE, NUMERO_DOCUMENTO, VERSAO_XML, CHAVE_ACESSO, SENHA_CHAVE_ACESSO,"
            " DV_CHAVE_ACESSO, NATUREZA_OPERACAO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, CODIGO_UF, CODIGO_MUNICIPIO_FG,"
            " FINALIDADE_EMISSAO, CONSUMIDOR_FINAL, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, ID_ENTIDADE_DEST, CODIGO_CLIENTE,"
            " CNPJ_CPF_DEST, MODALIDADE_FRETE, TOTAL_PRODUTOS, VALOR_TOTAL, DATA_CRIACAO, USUARIO_CRIACAO)"
            " SELECT " + id + ", CODIGO_EMPRESA, 'D', FORMA_EMISSAO, TIPO_DOCUMENTO, ORIGEM, MODELO, ESPECIE, SERIE, " + id +
            ", VERSAO_XML, '5026124723108500018255001' || LPAD('" + id + "', 9, '0') || '1' || LPAD('" + id +
            "', 8, '0') || '0', LPAD('" + id + "', 8, '0'), 0, NATUREZA_OPERACAO, DATA_EMISSAO, DATA_SAIDA_ENTRADA,"
            " CODIGO_UF, CODIGO_MUNICIPIO_FG, FINALIDADE_EMISSAO, CONSUMIDOR_FINAL, NULL, SEQUENCIAL_PEDIDO,"
            " ID_ENTIDADE_DEST, CODIGO_CLIENTE, CNPJ_CPF_DEST, MODALIDADE_FRETE, TOTAL_PRODUTOS, VALOR_TOTAL, DATA_CRIACAO,"
            " USUARIO_CRIACAO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7103");
        for (int i = 1; i <= kItens; ++i)
            s.Execute(
                "INSERT INTO ORVEX_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM, CODIGO_PRODUTO, DESCRICAO, NCM, CFOP,"
                " UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, TOTAL_ITEM, ORIGEM, TAG_ICMS, CST_ICMS, MODALIDADE_BC, BASE_ICMS,"
                " ALIQUOTA_ICMS, VALOR_ICMS, CST_PIS, CST_COFINS)"
                " SELECT " + std::to_string((kPrimeira + n) * 100 + i) + ", " + id + ", " + std::to_string(i) +
                ", CODIGO_PRODUTO, DESCRICAO, NCM, CFOP, UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, TOTAL_ITEM, ORIGEM,"
                " TAG_ICMS, CST_ICMS, MODALIDADE_BC, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, CST_PIS, CST_COFINS"
                " FROM ORVEX_NFE.ITEM_NOTA WHERE ID_ITEM_NOTA = 71031");
    }
}

void BM_Envia50NotasDe10Itens(benchmark::State& state) {
    constexpr int kNotas = 50;
    AmbienteBench<CresceNotas> a(kNotas);
    EscopoModulo escopo;
    fakes::EDocFake servidor{"edoc.serra", "Edoc-Demo-1", "47.231.085/0001-82", "SERRADOURADA"};
    servidor.Start();
    a.host.session->Execute("UPDATE ORVEX_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = '" +
                            std::to_string(servidor.Port()) + "' WHERE CODIGO_EMPRESA = 1");
    TF_eDoc* janela = ui::Create<TF_eDoc>(&ModuleApplication());
    janela->Q_NFe->ParamByName("ID_NOTA_FISCAL").SetAsInteger(kPrimeira);
    janela->Q_NFe->Open();
    janela->setarParametrosEDoc(core::Variant());
    janela->carregarModosNFe();
    LimpaClausulaIn(1);
    for (int n = 0; n < kNotas; ++n) InsereClausulaIn(1, core::Variant(static_cast<double>(kPrimeira + n)));
    const std::string faixa =
        " WHERE ID_NOTA_FISCAL BETWEEN " + std::to_string(kPrimeira) + " AND " + std::to_string(kPrimeira + kNotas - 1);
    for (auto _ : state) {
        state.PauseTiming();
        a.host.session->Execute("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'D'" + faixa);
        janela->Q_NFeSelecionada->Close();
        janela->Q_NFeSelecionada->Open();
        state.ResumeTiming();
        TRetornoManager retorno;
        janela->enviarLoteNFe(janela->Q_NFeSelecionada, retorno);
        state.PauseTiming();
        auto rs = a.host.session->Execute("SELECT COUNT(*) FROM ORVEX_NFE.NOTA_FISCAL" + faixa + " AND SITUACAO = 'A'");
        if (rs.rows.at(0)[0].AsInteger() != kNotas) state.SkipWithError("not every note was authorised");
        state.ResumeTiming();
    }
    janela->Free();
}
BENCHMARK(BM_Envia50NotasDe10Itens)->Unit(benchmark::kMillisecond);

}  // namespace envio_bench
