#pragma once
// The manual outgoing invoice's editor on a fresh demo server, opened on one invoice of a small
// list of the test's own, as the list opens it for a clerk.
#include <functional>
#include <string>

#include "framework/tests/AmbienteModulo.h"
#include "invoices/outgoing/ListaNotaAvulsa.h"
#include "invoices/outgoing/NotaAvulsaDetalhe.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"

namespace detalhe_nota_avulsa_ambiente {

// The list's query as far as the editor reads it: the invoice with the descriptions beside its
// codes, its state as the list shows it, and the editable columns written back.
inline const char* kNotas =
    "SELECT N.*, C.DESCRICAO DESCRICAO_CATEGORIA, CL.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"
    "       T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, I.DESCRICAO DESCRICAO_INDICE,"
    "       CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,"
    "       PR.DESCRICAO DESCRICAO, CA.DESCRICAO DESCRICAO_COD_ATIVIDADE, PO.DESCRICAO DESC_PORTO,"
    "       P.DATA_EMISSAO EMISSAO_PEDIDO, NVL(M.VALIDA_CFOP, 1) VALIDA_CFOP,"
    "       NVL(N.SITUACAO, DECODE((SELECT COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA_DIVERGENCIA D"
    "                                WHERE D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA), 0, 'P', 'D')) SITUACAO_NOTA"
    "  FROM ORVEX_MAT.NOTA_SAIDA N"
    "  LEFT JOIN ORVEX_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO"
    "  LEFT JOIN ORVEX_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD"
    "  LEFT JOIN ORVEX_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
    "  LEFT JOIN ORVEX_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA"
    "  LEFT JOIN ORVEX_FIN.INDICE I ON I.CODIGO_INDICE = N.CODIGO_INDICE"
    "  LEFT JOIN ORVEX_VEN.CONDICAO_PAGAMENTO CP ON CP.CODIGO_CONDICAO_PAGAMENTO = N.CODIGO_CONDICAO_PAGAMENTO"
    "  LEFT JOIN ORVEX_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = N.ID_ESPECIE_COBRANCA"
    "  LEFT JOIN ORVEX_VEN.V_PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL"
    "  LEFT JOIN ORVEX_MAT.CODIGO_ATIVIDADE CA ON CA.CODIGO_ATIVIDADE = N.CODIGO_ATIVIDADE_SERVICO"
    "  LEFT JOIN ORVEX_VEN.PORTO PO ON PO.SEQUENCIAL_PORTO = N.SEQUENCIAL_PORTO"
    "  LEFT JOIN ORVEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA = :NOTA";

inline const char* kGrava =
    "UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = :SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO,"
    " ESPECIE = :ESPECIE, SERIE = :SERIE, NOTA_SAIDA = :NOTA_SAIDA, CODIGO_CLIENTE = :CODIGO_CLIENTE,"
    " ESTADO_CLIENTE = :ESTADO_CLIENTE, OPERACAO = :OPERACAO, NUMERO_PEDIDO = :NUMERO_PEDIDO,"
    " SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,"
    " ID_PESAGEM = :ID_PESAGEM, PLACA_VEICULO = :PLACA_VEICULO, UF_PLACA = :UF_PLACA,"
    " PESO_LIQUIDO = :PESO_LIQUIDO, PESO_BRUTO = :PESO_BRUTO, QUANTIDADE_VOLUMES = :QUANTIDADE_VOLUMES,"
    " TOTAL_PRODUTOS = :TOTAL_PRODUTOS, VALOR_IPI = :VALOR_IPI, VALOR_TOTAL = :VALOR_TOTAL,"
    " DESCONTO_VALOR = :DESCONTO_VALOR, VALOR_ICMS_ST = :VALOR_ICMS_ST, FRETE = :FRETE,"
    " DESPESAS_ACESSORIAS = :DESPESAS_ACESSORIAS, OBSERVACOES_CORPO = :OBSERVACOES_CORPO,"
    " SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA"
    " WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA";

class ListaDeTeste : public ListaNotaAvulsa {
public:
    ListaDeTeste() {
        notas.SetDatabaseName("Data_Base");
        notas.SQL().SetText(kNotas);
        notas.SetCachedUpdates(true);
        grava.ModifySQL().SetText(kGrava);
        notas.SetUpdateObject(&grava);
        fonte.SetDataSet(&notas);
        parametros.SetDatabaseName("Data_Base");
        parametros.SQL().SetText("SELECT * FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
        empresas.SetDatabaseName("Data_Base");
        empresas.SQL().SetText("SELECT CODIGO_EMPRESA, UF FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA");
    }
    void Abre(int chave) {
        notas.Close();
        notas.ParamByName("NOTA").SetValue(core::Variant(static_cast<int64_t>(chave)));
        notas.Open();
        const core::Variant empresa = notas.FieldByName("CODIGO_EMPRESA").Value();
        for (db::Query* q : {&parametros, &empresas}) {
            q->Close();
            q->ParamByName("EMPRESA").SetValue(empresa);
            q->Open();
        }
    }
    db::Query& NotasSaida() override { return notas; }
    db::DataSource& FonteNotasSaida() override { return fonte; }
    db::Query& Empresas() override { return empresas; }
    double EmpresaEscolhida() const override { return 1; }
    db::Query& Parametros() override { return parametros; }
    double IncideISS() const override { return incide_iss; }
    int UtilizaNFe() const override { return 1; }
    int TipoAmbiente() const override { return 2; }
    void ValidarCategoria_ComValidacao() override { ++validacoes_com; }
    void ValidarCategoria_SemValidacao() override { ++validacoes_sem; }

    double incide_iss = 0;
    int validacoes_com = 0, validacoes_sem = 0;
    db::Query notas, empresas, parametros;
    db::UpdateSql grava;
    db::DataSource fonte;
};

}  // namespace detalhe_nota_avulsa_ambiente

using AcoesEditor = std::function<void(TF_Nota_Avulsa_Detalhe&)>;

class DetalheNotaAvulsa : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        DefineListaNotaAvulsa(&lista);
    }
    void TearDown() override {
        if (editor) editor->Free();
        editor = nullptr;
        DefineListaNotaAvulsa(nullptr);
        ModuloCarregadoTest::TearDown();
    }
    TF_Nota_Avulsa_Detalhe& Editor() {
        if (!editor) editor = ui::Create<TF_Nota_Avulsa_Detalhe>(&ModuleApplication());
        return *editor;
    }
    // Opens the invoice for changing, as the list's alter button does; the actions run while
    // the window is shown and must close it.
    void Abre(int chave, const AcoesEditor& acoes) {
        lista.Abre(chave);
        bool abriu = false;
        pessoa.OnModal("TF_Nota_Avulsa_Detalhe", [&](ui::Form& f) {
            abriu = true;
            acoes(static_cast<TF_Nota_Avulsa_Detalhe&>(f));
        });
        db::Query* q = &lista.notas;
        Editor().AlteraRegistro(q);
        EXPECT_TRUE(abriu);
    }
    db::Query& Nota() { return lista.notas; }
    // Leaves without saving what the test changed.
    static void Sai(TF_Nota_Avulsa_Detalhe& e) {
        if (e.Nota().State() != db::DataSetState::Browse) e.Nota().Cancel();
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_Sair));
    }
    double Numero(const std::string& sql) {
        const core::Variant v = Valor(sql);
        return v.IsNull() ? -1 : v.AsFloat();
    }

    detalhe_nota_avulsa_ambiente::ListaDeTeste lista;
    TF_Nota_Avulsa_Detalhe* editor = nullptr;
};
