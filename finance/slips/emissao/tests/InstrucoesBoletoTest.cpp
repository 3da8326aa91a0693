// Slip instructions: placeholders of the observation, the billing methods' fixed texts and the
// eight history lines.
#include <gtest/gtest.h>

#include <ostream>

#include "finance/slips/emissao/InstrucoesBoleto.h"
#include "finance/slips/emissao/tests/TitulosBoleto.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/DateTime.h"

namespace {

using boleto::DadosInstrucoes;
using boleto::MarcadoresAchados;
using boleto::ValoresObservacao;

ValoresObservacao Titulo() {
    ValoresObservacao v;
    v.notaSaida = "4501";
    v.numeroPedido = "77";
    v.codigoCliente = "3301";
    v.codigoAgente = "12";
    v.descontoAbatimento = 1234.5;
    v.valorMulta = 24.69;
    v.multa = 2;
    v.moraDiaria = 0.62;
    v.percentualMoraDiaria = 0.05;
    v.valorDesconto = 37.04;
    v.desconto = 3;
    v.diasProtesto = 5;
    v.dataDesconto = core::Variant(core::DateTime::FromDate(2026, 12, 20));
    return v;
}

struct CasoMarcador {
    const char* nome;
    const char* texto;
    int geraPadrao;
    int opcaoValor;
    const char* esperado;
    int abatimento;
    int protesto;
};

void PrintTo(const CasoMarcador& c, std::ostream* os) { *os << c.nome; }

const CasoMarcador kMarcadores[] = {
    {"DocumentosDoTitulo", "NF <numero nota> PED <numero pedido> CLI <codigo cliente>/<codigo agente>", 0, 0,
     "NF 4501 PED 77 CLI 3301/12", 0, 0},
    {"ValoresComDuasCasas", "<valor_multa>|<valor multa>|<multa>|<percentual multa>|<valor mora diaria>|"
                            "<percentual mora diaria>|<valor desconto>|<percentual desconto>",
     0, 0, "24,69|24,69|2,00|2,00|0,62|0,05|37,04|3,00", 0, 0},
    {"DatasVaziasQuandoNulas", "até <data desconto>, protesto <data protesto>.", 0, 0, "até 20/12/2026, protesto .", 0,
     0},
    {"AbatimentoSemPadrao", "Abater <valor abatimento>", 0, 1, "Abater 1.234,50", 1, 0},
    {"AbatimentoPadrao", "<valor abatimento>", 1, 0, " Conceder Abatimento de R$1.234,50 sobre o Valor do Título", 1, 0},
    {"AbatimentoPadraoComOpcaoDeValor", "x<valor abatimento>x", 1, 1, "xx", 1, 0},
    {"ProtestoSemPadrao", "<dias protesto> dias", 0, 0, "5 dias", 0, 1},
    {"ProtestoPadrao", "<dias protesto>", 1, 0, "Sujeito a Protesto após 5 dias do Vencimento", 0, 1},
    {"CadaOcorrencia", "<multa> e <multa>", 0, 0, "2,00 e 2,00", 0, 0},
};

class Marcadores : public ::testing::TestWithParam<CasoMarcador> {};

TEST_P(Marcadores, TrocaPeloValorDoTitulo) {
    const CasoMarcador& c = GetParam();
    MarcadoresAchados achados{7, 7};
    EXPECT_EQ(boleto::SubstituiMarcadores(c.texto, Titulo(), c.geraPadrao, c.opcaoValor, achados), c.esperado);
    EXPECT_EQ(achados.valorAbatimento, c.abatimento);
    EXPECT_EQ(achados.diasProtesto, c.protesto);
}

INSTANTIATE_TEST_SUITE_P(Boleto, Marcadores, ::testing::ValuesIn(kMarcadores),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(InstrucoesBoleto, ProtestoDoMetodoBPeloValor) {
    struct Caso {
        double valor;
        const char* protesto;
    };
    for (const Caso& c : {Caso{300, "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"},
                          Caso{300.01, "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"}}) {
        SCOPED_TRACE(c.valor);
        TgbTitulo t;
        DadosInstrucoes d;
        d.metodoFaturamento = "METODO_B";
        d.empresaLocal = 1;
        d.valor = c.valor;
        d.cnpjCedente = "11.222.333/0001-44";
        d.clienteRepresentante = "3301/12";
        d.notaSaida = 4501;
        MarcadoresAchados achados;
        EXPECT_EQ(boleto::MontaInstrucoes(t, d, Titulo(), achados), "");
        const core::StringList esperado{"  ", c.protesto, "  ", "C.N.P.J./CEDENTE - 11.222.333/0001-44", "  ", "  ", "  ",
                                        "(3301/12) (NF: 4501)"};
        ASSERT_EQ(t.Instrucoes.Count(), esperado.Count());
        for (int i = 0; i < esperado.Count(); ++i) EXPECT_EQ(t.Instrucoes[i], esperado[i]) << i;
    }
}

TEST(InstrucoesBoleto, ObservacaoEMetodoE) {
    struct Caso {
        const char* nome;
        const char* observacao;  // nullptr: none
        const char* correspondente;
        int opcaoValor;
        std::vector<std::string> linhas;
        TEspecieDocumento especie;
    };
    const Caso casos[] = {
        {"SemObservacao", nullptr, "", 0,
         {"Apos o vencimento cobrar 2%", "***Ordem de pagamento nao quita o boleto***",
          "Sujeito a protesto apos 03 dias do vencimento"},
         edFatura},
        {"ComObservacaoSoElaEntra", "Multa de <multa>%.", "", 0, {"  ", "Multa de 2,00%."}, edDuplicataMercantil},
        {"Correspondente320", nullptr, "320", 0, {}, edDuplicataMercantil},
        {"Correspondente320SemLinhaEmBranco", "Pague.", "320", 0, {"Pague."}, edDuplicataMercantil},
        {"OpcaoDeValor2", nullptr, "", 2,
         {"***Ordem de pagamento nao quita o boleto***", "Sujeito a protesto apos 03 dias do vencimento",
          "ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.",
          "VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS."},
         edFatura},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TgbTitulo t;
        t.Instrucoes.Add("de um título anterior");
        DadosInstrucoes d;
        d.metodoFaturamento = "METODO_E";
        d.codigoBanco = 341;
        d.especieBoleto = " DM ";
        d.bancoCorrespondente = c.correspondente;
        d.multaEspecie = core::Variant(2.0);
        d.opcaoValor = c.opcaoValor;
        if (c.observacao) d.observacao.texto = core::Variant(std::string(c.observacao));
        MarcadoresAchados achados;
        boleto::MontaInstrucoes(t, d, Titulo(), achados);
        std::vector<std::string> linhas;
        for (int i = 0; i < t.Instrucoes.Count(); ++i) linhas.push_back(t.Instrucoes[i]);
        EXPECT_EQ(linhas, c.linhas);
        EXPECT_EQ(t.EspecieDocumento, c.especie);
    }
}

TEST(InstrucoesBoleto, NotasFaturadasMetodoEEMarcadores) {
    struct Caso {
        const char* nome;
        int banco;
        const char* correspondente;
        const char* observacao;  // nullptr: none
        std::vector<std::string> linhas;
        TEspecieDocumento especie;
    };
    const Caso casos[] = {
        {"OutroBanco", 341, "", nullptr,
         {"Apos o vencimento cobrar 2%", "Sujeito a protesto apos 03 dias do vencimento",
          "***Ordem de pagamento nao quita o boleto***"},
         edFatura},
        {"Banco453", 453, "", nullptr, {"Apos o vencimento cobrar 2%", "Sujeito a protesto apos 05 dias do vencimento"},
         edFatura},
        // the correspondent 320 keeps the fine and the species, nothing more
        {"Correspondente320", 341, "320", nullptr, {"Apos o vencimento cobrar 2%"}, edFatura},
        // its own placeholders only; the fine as plain number text
        {"Marcadores", 341, "", "NF <numero nota> ped <numero pedido> multa <valor_multa><valor abatimento> <multa>",
         {"  ", "NF 4501 ped 77 multa 24,69 Conceder Abatimento de R$1.234,50 sobre o Valor do Título <multa>"},
         edDuplicataMercantil},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TgbTitulo t;
        DadosInstrucoes d;
        d.metodoFaturamento = "METODO_E";
        d.codigoBanco = c.banco;
        d.especieBoleto = "DM";
        d.bancoCorrespondente = c.correspondente;
        d.multaEspecie = core::Variant(2.0);
        d.notasFaturadas = true;
        if (c.observacao) d.observacao.texto = core::Variant(std::string(c.observacao));
        MarcadoresAchados achados;
        boleto::MontaInstrucoes(t, d, Titulo(), achados);
        std::vector<std::string> linhas;
        for (int i = 0; i < t.Instrucoes.Count(); ++i) linhas.push_back(t.Instrucoes[i]);
        EXPECT_EQ(linhas, c.linhas);
        EXPECT_EQ(t.EspecieDocumento, c.especie);
    }
}

TEST(InstrucoesBoleto, LinhasDoHistorico) {
    struct Caso {
        const char* nome;
        const char* observacao;
        std::vector<std::string> primeiras;  // the rest stay empty
    };
    const Caso casos[] = {
        {"DuasFrases", "Não receber após 30 dias.\r\n Cobrar multa de 2%.", {"Não receber após 30 dias.", "Cobrar multa de 2%."}},
        {"TextoSemPonto", "Pagável em qualquer banco", {"Pagável em qualquer banco"}},
        {"TextoDepoisDoUltimoPonto", "Primeira. Segunda sem ponto", {"Primeira.", "Segunda sem ponto"}},
        {"FraseLongaCortadaEm70", "Uma frase bem comprida que passa de setenta caracteres e precisa ser cortada ali.",
         {"Uma frase bem comprida que passa de setenta caracteres e precisa ser c"}},
        {"SemObservacaoVemDasInstrucoes", "", {"  ", "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"}},
    };
    const core::StringList instrucoes{"  ", "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto linhas = boleto::LinhasHistorico(c.observacao, instrucoes);
        for (size_t i = 0; i < linhas.size(); ++i)
            EXPECT_EQ(linhas[i], i < c.primeiras.size() ? c.primeiras[i] : std::string()) << i;
    }
    const std::string nove = "1. 2. 3. 4. 5. 6. 7. 8. 9.";
    EXPECT_EQ(boleto::LinhasHistorico(nove, {})[7], "8.") << "eight lines at most";
}

class ObservacaoDoBanco : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        InsereTitulosBoleto([this](const std::string& q) { Sql(q); });
    }
};

TEST_F(ObservacaoDoBanco, DaContaSoQuandoElaUsaAPropria) {
    Sql("UPDATE ORVEX_FIN.BANCO SET OBSERVACAO_BOLETO = 'Do banco.' WHERE CODIGO_BANCO = 341");
    Sql("UPDATE ORVEX_FIN.CONTA_CORRENTE SET OBSERVACAO_BOLETO = 'Da conta.', GERAR_OBS_PADRAO_VARIAVEIS = 1"
        " WHERE SEQUENCIAL_CONTA_CORRENTE = 3401");
    auto o = boleto::LeObservacaoBanco(341, 3401);
    EXPECT_EQ(o.texto.AsString(), "Do banco.");
    EXPECT_EQ(o.geraPadrao, 0);
    Sql("UPDATE ORVEX_FIN.CONTA_CORRENTE SET UTILIZA_OBSERVACAO_BOLETO = 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 3401");
    o = boleto::LeObservacaoBanco(341, 3401);
    EXPECT_EQ(o.texto.AsString(), "Da conta.");
    EXPECT_EQ(o.geraPadrao, 1);
    EXPECT_TRUE(boleto::LeObservacaoBanco(237, 3402).texto.IsNull()) << "a bank without observation";
    ValoresObservacao v;
    boleto::LeDocumentosTitulo(3401, v);
    EXPECT_EQ(v.codigoCliente, "3301");
    EXPECT_EQ(v.notaSaida, "") << "a title without invoice";
}

}  // namespace
