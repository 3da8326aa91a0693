// Target: an item saved on a manual outgoing invoice of 200 items in under 0.3 s: its checks, its
// write, the discount apportionment, the item list read again and the invoice's totals.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/AmbienteBench.h"
#include "invoices/outgoing/ListaNotaAvulsa.h"
#include "invoices/outgoing/NotaAvulsaDetalhe.h"
#include "invoices/outgoing/NotaAvulsaDetalheItem.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"

namespace {

// Invoice 7201 grown to n items, copies of its unit item.
void Cresce(db::engine::Session& s, int n) {
    for (int i = 0; i < n; ++i)
        s.Execute("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (98, " + std::to_string(600000 + i) + ")");
    s.Execute("INSERT INTO ORVEX_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO,"
              " CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, DESCRICAO, QUANTIDADE, PESO, CODIGO_UNIDADE_MEDIDA,"
              " VALOR_UNITARIO, VALOR_TOTAL, DESCONTO_PERCENTUAL, DESCONTO_VALOR, CODIGO_NATUREZA_OPERACAO,"
              " CODIGO_SITUACAO_TRIBUTARIA, ICMS, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS, MODALIDADE_ICMS)"
              " SELECT B.N, 7201, 'P', '7202', 7202, 7202, 'Picanha', 1, 0, 'UN', 45, 45, 0, 0, 5102, 20, 12, 53, 1, 3"
              " FROM (SELECT NUMERO N FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 98) B");
    s.Execute("INSERT INTO ORVEX_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, ITEM, VALOR) VALUES (7201, 1, 50)");
}

// The list as far as the invoice window reads it: the one invoice.
class Lista : public ListaNotaAvulsa {
public:
    Lista() {
        for (db::Query* q : {&notas, &empresas, &parametros}) q->SetDatabaseName("Data_Base");
        notas.SQL().SetText("SELECT N.*, 1 VALIDA_CFOP FROM ORVEX_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = 7201");
        notas.SetCachedUpdates(true);
        notas.SetUpdateObject(&grava);
        fonte.SetDataSet(&notas);
        empresas.SQL().SetText("SELECT CODIGO_EMPRESA, UF FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
        parametros.SQL().SetText("SELECT * FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1");
        for (db::Query* q : {&notas, &empresas, &parametros}) q->Open();
    }
    db::Query& NotasSaida() override { return notas; }
    db::DataSource& FonteNotasSaida() override { return fonte; }
    db::Query& Empresas() override { return empresas; }
    double EmpresaEscolhida() const override { return 1; }
    db::Query& Parametros() override { return parametros; }
    double IncideISS() const override { return 0; }
    int UtilizaNFe() const override { return 1; }
    int TipoAmbiente() const override { return 2; }
    void ValidarCategoria_ComValidacao() override {}
    void ValidarCategoria_SemValidacao() override {}
    db::Query notas, empresas, parametros;
    db::UpdateSql grava;
    db::DataSource fonte;
};

void BM_GravaItemNotaDe200(benchmark::State& state) {
    AmbienteBench<Cresce> ambiente(static_cast<int>(state.range(0)) - 2);
    EscopoModulo escopo;
    Lista lista;
    DefineListaNotaAvulsa(&lista);
    auto* nota = ui::Create<TF_Nota_Avulsa_Detalhe>(&ModuleApplication());
    db::Query* itens = nota->Q_Item_Servico;
    itens->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(7201);
    itens->Open();
    TF_Nota_Avulsa_Detalhe_Item& editor = nota->EditorItem();
    editor.MainTable = itens;
    editor.OnCommit = [nota](bool excluindo) { nota->AposGravarItem(excluindo); };
    double preco = 45;
    for (auto _ : state) {
        itens->Locate("SEQUENCIAL_ITEM_NOTA_SERVICO", core::Variant(int64_t{7201}));
        itens->Edit();
        itens->FieldByName("VALOR_UNITARIO").SetAsFloat(preco += 0.01);
        editor.Grava();
    }
    state.counters["itens"] = itens->RecordCount();
    nota->Free();
    DefineListaNotaAvulsa(nullptr);
}
BENCHMARK(BM_GravaItemNotaDe200)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
