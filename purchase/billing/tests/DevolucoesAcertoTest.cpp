// Returns of a settlement and its devolution invoices: values follow the returns, the invoices
// are made, numbered and removed with them, and a failed processing leaves nothing behind.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/DevolucaoAcerto.h"
#include "purchase/billing/DevolucoesAcerto.h"
#include "purchase/billing/tests/AmbienteAcerto.h"

namespace {

using namespace faturamento;

class DevolucoesAcerto : public AmbienteAcerto {
protected:
    static constexpr double kAcerto = 2530;

    void SetUp() override {
        AmbienteAcerto::SetUp();
        Sql("UPDATE ORVEX_PEC.PARAMETROS SET CATEGORIA_DEVOLUCAO_ENTRADA = 14, CATEGORIA_DEVOLUCAO_SAIDA = 1, "
            "NATUREZA_DEV_DENTRO_ESTADO = 5201, NATUREZA_DEV_FORA_ESTADO = 6201, UNIDADE_MEDIDA_NOTA_ENTRADA = 'CB', "
            "SOMA_DEVOLUCAO_NOTA_ENTRADA = 1 WHERE CODIGO_EMPRESA = 1");
        Sql("UPDATE ORVEX_VEN.PARAMETROS SET ESPECIE_DEV_MATERIA_PRIMA = 'NFE', SERIE_DEV_MATERIA_PRIMA = '9', "
            "CONTROLA_NUMERACAO_NOTA = 1 WHERE CODIGO_EMPRESA = 1");
        acerto = NovoAcerto(kAcerto, 2401, 2201);
        Sql("UPDATE ORVEX_PEC.ACERTO SET VALOR_BRUTO = 45000, VALOR_LIQUIDO = 44000 WHERE ID_ACERTO = 2530");
        Sql("INSERT INTO ORVEX_PEC.ACERTO_LOTE (ID_ACERTO_LOTE, ID_ACERTO, ID_LOTE_ABATE) VALUES (2530, 2530, 2401)");
        Sql("INSERT INTO ORVEX_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, VALOR, "
            "SITUACAO_PAGAMENTO) VALUES (2530, 2530, 44000, 'C')");
        c.idAcerto = kAcerto;
        c.empresa = 1;
        c.emissao = c.entrada = core::DateTime::FromDate(2024, 3, 6);
        c.numeracao.controlaNumeracaoNota = 1;
    }

    NovaDevolucao Cabecas(double quantidade, double unitario) {
        NovaDevolucao d;
        d.tipo = "C";
        d.especie = 1;
        d.quantidade = quantidade;
        d.valorUnitario = unitario;
        return d;
    }
    double Grava(NovaDevolucao d, const char* financeira = "SD") {
        const auto recusa = RecusaDevolucao(c, 2401, d, core::Variant(financeira));
        EXPECT_FALSE(recusa.has_value()) << *recusa;
        LinhaGravada linha(c.idAcerto);
        return GravaDevolucao(c, acerto, linha, d, core::Variant(financeira));
    }
    double NotaSaida(const std::string& coluna) {
        return Valor("SELECT NVL(S." + coluna + ", -1) FROM ORVEX_PEC.ACERTO A, ORVEX_MAT.NOTA_SAIDA S "
                     "WHERE A.ID_ACERTO = 2530 AND S.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO")
            .AsFloat();
    }
    bool TemNotaEntrada() {
        return Conta("ORVEX_PEC.ACERTO A, ORVEX_MAT.NOTA_ENTRADA N WHERE A.ID_ACERTO = 2530 "
                     "AND N.SEQUENCIAL_NOTA_ENTRADA = A.SEQ_NOTA_ENTRADA_DEVOLUCAO") > 0;
    }

    ContextoAcerto acerto;
    ContextoDevolucao c;
};

TEST_F(DevolucoesAcerto, ThreeHeadsRaiseTheValuesAndMakeTheOutgoingInvoiceUntilDeleted) {
    const double id = Grava(Cabecas(3, 2500));
    EXPECT_DOUBLE_EQ(7500, Valor("SELECT VALOR_TOTAL FROM ORVEX_PEC.ACERTO_DEVOLUCAO WHERE ID_ACERTO = 2530").AsFloat());
    EXPECT_DOUBLE_EQ(52500, Coluna(kAcerto, "VALOR_BRUTO"));
    EXPECT_DOUBLE_EQ(51500, Coluna(kAcerto, "VALOR_LIQUIDO"));
    EXPECT_DOUBLE_EQ(7500, NotaSaida("VALOR_TOTAL"));
    EXPECT_DOUBLE_EQ(3, NotaSaida("QUANTIDADE_VOLUMES"));
    EXPECT_EQ("G", Valor("SELECT S.SITUACAO FROM ORVEX_PEC.ACERTO A, ORVEX_MAT.NOTA_SAIDA S WHERE A.ID_ACERTO = 2530 "
                         "AND S.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO").AsString());
    EXPECT_DOUBLE_EQ(7500, Valor("SELECT VALOR_ABATIMENTO_DEV FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO "
                                 "WHERE ID_ACERTO = 2530").AsFloat());
    // the returns go into the settlement's own invoice: no incoming devolution invoice
    EXPECT_FALSE(TemNotaEntrada());

    LinhaGravada linha(c.idAcerto);
    ExcluiDevolucao(c, acerto, linha, id);
    EXPECT_DOUBLE_EQ(45000, Coluna(kAcerto, "VALOR_BRUTO"));
    EXPECT_DOUBLE_EQ(44000, Coluna(kAcerto, "VALOR_LIQUIDO"));
    EXPECT_DOUBLE_EQ(0, Coluna(kAcerto, "SEQ_NOTA_SAIDA_DEVOLUCAO"));
    EXPECT_DOUBLE_EQ(0, Conta("ORVEX_MAT.ITEM_NOTA_SERVICO I, ORVEX_MAT.NOTA_SAIDA S WHERE S.CODIGO_CLIENTE = 2201 "
                              "AND I.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA"));
    EXPECT_TRUE(Valor("SELECT VALOR_ABATIMENTO_DEV FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = 2530")
                    .IsNull());
}

TEST_F(DevolucoesAcerto, NaturalPersonWithoutTheSumGetsBothInvoicesTheLegalEntityOnlyTheOutgoing) {
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET SOMA_DEVOLUCAO_NOTA_ENTRADA = 0 WHERE CODIGO_EMPRESA = 1");
    Grava(Cabecas(2, 1000));
    EXPECT_TRUE(TemNotaEntrada());
    EXPECT_DOUBLE_EQ(2000, Valor("SELECT N.VALOR_TOTAL FROM ORVEX_PEC.ACERTO A, ORVEX_MAT.NOTA_ENTRADA N "
                                 "WHERE A.ID_ACERTO = 2530 AND N.SEQUENCIAL_NOTA_ENTRADA = A.SEQ_NOTA_ENTRADA_DEVOLUCAO")
                               .AsFloat());
    EXPECT_DOUBLE_EQ(2000, NotaSaida("VALOR_TOTAL"));
    // gross value untouched without the sum
    EXPECT_DOUBLE_EQ(45000, Coluna(kAcerto, "VALOR_BRUTO"));

    Sql("UPDATE ORVEX_PEC.ACERTO SET ACERTO_PESSOA_JURIDICA = 1, SEQ_NOTA_ENTRADA_DEVOLUCAO = NULL, "
        "SEQ_NOTA_SAIDA_DEVOLUCAO = NULL WHERE ID_ACERTO = 2530");
    Grava(Cabecas(1, 1000));
    EXPECT_FALSE(TemNotaEntrada());
    EXPECT_DOUBLE_EQ(3000, NotaSaida("VALOR_TOTAL"));
}

TEST_F(DevolucoesAcerto, ValueReturnIsForLegalEntitiesAndQuotesTheProducerInvoice) {
    NovaDevolucao v;
    v.tipo = "V";
    v.especie = 1;
    v.valorTotal = 500;
    EXPECT_EQ("Atenção! Devolução do Tipo \"Valor\" só é permitida para Acerto de Pessoa Jurídica!",
              RecusaDevolucao(c, 2401, v, core::Variant("SD")).value_or(""));

    Sql("UPDATE ORVEX_PEC.ACERTO SET ACERTO_PESSOA_JURIDICA = 1, VALOR_BRUTO = 9500 WHERE ID_ACERTO = 2530");
    Sql("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO) VALUES (2539, 1, 'A')");
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES (2539, 1, 2539)");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA, VALOR) "
        "VALUES (2530, 2539, 'J', 10000)");
    Sql("INSERT INTO ORVEX_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, "
        "NUMERO_NOTA, SERIE, DATA_EMISSAO) VALUES (2538, 2401, 2201, 1234, '1', DATE '2024-03-05')");
    EXPECT_DOUBLE_EQ(500, ValorDevolucaoSugerido(kAcerto, 1));
    c.notaProdutor = "1234";
    c.serieProdutor = "1";
    Grava(v);
    EXPECT_EQ("DEVOLUCAO DE VALOR REF. NF. 1234 DO DIA 05/03/24",
              Valor("SELECT S.OBSERVACOES_CORPO FROM ORVEX_PEC.ACERTO A, ORVEX_MAT.NOTA_SAIDA S WHERE A.ID_ACERTO = 2530 "
                    "AND S.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO").AsString());
    EXPECT_DOUBLE_EQ(0, NotaSaida("QUANTIDADE_VOLUMES"));
    EXPECT_EQ("UN", Valor("SELECT I.CODIGO_UNIDADE_MEDIDA FROM ORVEX_PEC.ACERTO A, ORVEX_MAT.ITEM_NOTA_SERVICO I "
                          "WHERE A.ID_ACERTO = 2530 AND I.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO").AsString());

    // with the gross value at the invoices' total nothing is left to give back
    Sql("UPDATE ORVEX_PEC.ACERTO SET VALOR_BRUTO = 10000 WHERE ID_ACERTO = 2530");
    EXPECT_EQ("Atenção! Não existe valor para ser devolvido!", RecusaDevolucao(c, 2401, v, core::Variant("SD")).value_or(""));
}

TEST_F(DevolucoesAcerto, ChecksBeforeAReturnIsStored) {
    struct Caso {
        const char* nome;
        double especie, quantidade, unitario;
        const char* financeira;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"sem financeiro", 1, 3, 10, "", "Atenção! É obrigatório informar o campo Financeiro. Por favor verifique!"},
        {"sem espécie", 0, 3, 10, "SD", "Espécie não informada!"},
        {"espécie fora do recebimento", 2, 3, 10, "SD",
         "Atenção!\rEspécie não lançada no Recebimento de Gado. Verifique!"},
        {"quantidade zero", 1, 0, 10, "SD", "A Quantidade tem que ser maior que Zero"},
        {"unitário zero", 1, 3, 0, "SD", "O Valor Unitário tem que ser maior que Zero"},
    };
    for (const Caso& k : casos) {
        NovaDevolucao d = Cabecas(k.quantidade, k.unitario);
        d.especie = k.especie;
        EXPECT_EQ(k.mensagem, RecusaDevolucao(c, 2401, d, core::Variant(k.financeira)).value_or("aceita")) << k.nome;
    }
    EXPECT_FALSE(RecusaInclusaoDevolucao(kAcerto, 1, 2401).has_value());
    Sql("DELETE FROM ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = 2530");
    EXPECT_EQ("Operação não Permitida!\rPara Prosseguir Inclua os Lotes neste Acerto.",
              RecusaInclusaoDevolucao(kAcerto, 1, 2401).value_or(""));
    Sql("DELETE FROM ORVEX_FIN.CLIENTE WHERE CODIGO_CLIENTE = 2530");
    EXPECT_EQ("O Pecuarista precisa ser configurado como Cliente, Verifique o Cadastro de Entidades!",
              RecusaInclusaoDevolucao(kAcerto, 1, 2401).value_or(""));
}

TEST_F(DevolucoesAcerto, AFailedProcessingLeavesNeitherTheReturnNorItsValues) {
    // the key the outgoing invoice will take is already used: the processing fails half-way
    const double proxima = Valor("SELECT ORVEX_MAT.SQ_NOTA_SAIDA.NEXTVAL FROM DUAL").AsFloat() + 1;
    Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA) VALUES (" +
        core::text::FormatFloat("0", proxima) + ", 1)");
    NovaDevolucao d = Cabecas(3, 2500);
    LinhaGravada linha(c.idAcerto);
    EXPECT_THROW(GravaDevolucao(c, acerto, linha, d, core::Variant("SD")), std::exception);
    EXPECT_DOUBLE_EQ(0, Conta("ORVEX_PEC.ACERTO_DEVOLUCAO WHERE ID_ACERTO = 2530"));
    EXPECT_DOUBLE_EQ(45000, Coluna(kAcerto, "VALOR_BRUTO"));
    EXPECT_DOUBLE_EQ(0, Coluna(kAcerto, "SEQ_NOTA_SAIDA_DEVOLUCAO"));
    EXPECT_TRUE(Valor("SELECT DEVOLUCAO_FINANCEIRA FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2530").IsNull());
}

TEST_F(DevolucoesAcerto, APrintedDevolutionInvoiceCannotBeRemovedNorChanged) {
    const double id = Grava(Cabecas(3, 2500));
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = "
        "(SELECT SEQ_NOTA_SAIDA_DEVOLUCAO FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2530)");
    const std::string numero = core::text::FormatFloat("0", NotaSaida("NOTA_SAIDA"));
    EXPECT_EQ("A NF de Devolução (" + numero + ") já foi impressa, portanto não pode ser excluída.",
              RecusaDocumentoDevolucao(kAcerto, "excluída").value_or(""));
    try {
        LinhaGravada linha(c.idAcerto);
    ExcluiDevolucao(c, acerto, linha, id);
        ADD_FAILURE() << "removed a printed devolution invoice";
    } catch (const AvisoDevolucao& e) {
        EXPECT_EQ("A NF de Devolução (" + numero +
                      ") já foi impressa, portanto não pode ser excluída.\rCaso deseje excluí-la, por favor cancele-a "
                      "primeiro",
                  std::string(e.what()));
    }
    EXPECT_DOUBLE_EQ(1, Conta("ORVEX_PEC.ACERTO_DEVOLUCAO WHERE ID_ACERTO = 2530"));
    EXPECT_DOUBLE_EQ(7500, NotaSaida("VALOR_TOTAL"));
    // a cancelled one is only unlinked
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = "
        "(SELECT SEQ_NOTA_SAIDA_DEVOLUCAO FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2530)");
    const double seq = Coluna(kAcerto, "SEQ_NOTA_SAIDA_DEVOLUCAO");
    EmTransacao([&] { ExcluiNotaDevolucaoSaida(kAcerto); });
    EXPECT_DOUBLE_EQ(0, Coluna(kAcerto, "SEQ_NOTA_SAIDA_DEVOLUCAO"));
    EXPECT_DOUBLE_EQ(1, Conta("ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = " + core::text::FormatFloat("0", seq)));
}

TEST_F(DevolucoesAcerto, MixedReturnsTakeTheHeaderOfTheFirstReturn) {
    struct Caso {
        const char* nome;
        const char* primeiro;
        const char* segundo;
        double volumes;
    };
    const Caso casos[] = {{"valor primeiro", "'V', 0, 0, 300", "'C', 4, 100, 400", 0},
                          {"cabeças primeiro", "'C', 4, 100, 400", "'V', 0, 0, 300", 4}};
    Sql("UPDATE ORVEX_PEC.ACERTO SET ACERTO_PESSOA_JURIDICA = 1 WHERE ID_ACERTO = 2530");
    for (const Caso& k : casos) {
        Sql("DELETE FROM ORVEX_PEC.ACERTO_DEVOLUCAO WHERE ID_ACERTO = 2530");
        Sql("UPDATE ORVEX_PEC.ACERTO SET SEQ_NOTA_SAIDA_DEVOLUCAO = NULL WHERE ID_ACERTO = 2530");
        int id = 2533;
        for (const char* d : {k.primeiro, k.segundo})
            Sql("INSERT INTO ORVEX_PEC.ACERTO_DEVOLUCAO (ID_ACERTO_DEVOLUCAO, ID_ACERTO, ID_ESPECIE_GADO, TIPO, QUANTIDADE, "
                "VALOR_UNITARIO, VALOR_TOTAL) VALUES (" + std::to_string(id++) + ", 2530, 1, " + d + ")");
        EmTransacao([&] { GeraDevolucao(c); });
        EXPECT_DOUBLE_EQ(k.volumes, NotaSaida("QUANTIDADE_VOLUMES")) << k.nome;
        EXPECT_DOUBLE_EQ(700, NotaSaida("VALOR_TOTAL")) << k.nome;
    }
}

struct CasoNumero {
    const char* nome;
    int utilizaNfe, ambiente;
    const char* calculo;
    double maiorExistente;
    double esperado;  // -1: the invoice's key
    double contadorDepois;
};

class NumeroDevolucao : public DevolucoesAcerto, public ::testing::WithParamInterface<CasoNumero> {};

TEST_P(NumeroDevolucao, FollowsTheRuleAndAdvancesTheCounterOnlyWhenUsed) {
    const CasoNumero& k = GetParam();
    Sql("DELETE FROM ORVEX_MAT.NUMERO_NFE WHERE CODIGO_EMPRESA = 1");
    Sql("INSERT INTO ORVEX_MAT.NUMERO_NFE (CODIGO_EMPRESA, TIPO, ULTIMO_NUMERO) VALUES (1, 'DEM', 70)");
    Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ESPECIE, SERIE, NOTA_SAIDA) "
        "VALUES (2531, 1, 'nfe', '9', " + core::text::FormatFloat("0", k.maiorExistente) + ")");
    c.numeracao.utilizaNfe = k.utilizaNfe;
    c.numeracao.tipoAmbiente = k.ambiente;
    c.numeracao.calculoFaturamento = k.calculo;
    NumeroNotaSaida n;
    EmTransacao([&] { n = ProximoNumeroNFSaida(c, 2599); });
    EXPECT_DOUBLE_EQ(k.esperado < 0 ? 2599 : k.esperado, n.numero);
    EXPECT_EQ("NFE", n.especie);
    EXPECT_EQ("9", n.serie);
    EXPECT_DOUBLE_EQ(k.contadorDepois,
                     Valor("SELECT ULTIMO_NUMERO FROM ORVEX_MAT.NUMERO_NFE WHERE CODIGO_EMPRESA = 1 AND TIPO = 'DEM'")
                         .AsFloat());
}

INSTANTIATE_TEST_SUITE_P(
    Regras, NumeroDevolucao,
    ::testing::Values(CasoNumero{"NfeProducao", 1, 1, "", 40, 71, 71}, CasoNumero{"MetodoA", 0, 0, "METODO_A", 40, -1, 70},
                      CasoNumero{"MaiorNumero", 0, 0, "", 40, 41, 70},
                      CasoNumero{"PulaMilhao", 1, 2, "METODO_C", 999999, 1000001, 70}),
    [](const ::testing::TestParamInfo<CasoNumero>& i) { return std::string(i.param.nome); });

}  // namespace
