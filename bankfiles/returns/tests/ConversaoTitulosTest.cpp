// The rules of payable title conversions on the demo server: the edit lock, the checks on
// origin titles, the destination checks, the posting with its cost rows and the closing.
#include <gtest/gtest.h>

#include "bankfiles/remittance/tests/AmbienteRemessa.h"
#include "bankfiles/returns/ConversaoTitulos.h"
#include "platform/core/Errors.h"

namespace {

using conversao::Destino;

class Conversoes : public AmbienteRemessa {
protected:
    void SetUp() override {
        AmbienteRemessa::SetUp();
        Sql("INSERT INTO ORVEX_FIN.CONVERSAO_TITULO_PAGAR (SEQUENCIAL_CONVERSAO, CODIGO_EMPRESA, DATA, CODIGO_FORNECEDOR)"
            " VALUES (3650, 1, TO_DATE('17/12/2026', 'DD/MM/YYYY'), 3601)");
        c.chave = 3650;
        c.empresa = 1;
        c.fornecedor = 3601;
        c.data = core::DateTime::FromDate(2026, 12, 17);
        c.aprovacaoPagamento = 1;
    }
    std::string Usuario() { return Valor("SELECT USUARIO FROM ORVEX_FIN.CONVERSAO_TITULO_PAGAR WHERE SEQUENCIAL_CONVERSAO = 3650").AsString(); }
    double Contagem(const std::string& sql) { return Valor(sql).AsFloat(); }
    Destino Linha(double titulo, const std::string& numero, double valor, core::DateTime vencimento) {
        Destino d;
        d.titulo = titulo;
        d.empresa = d.empresaLocal = 1;
        d.especie = "CNV";
        d.especieSequencial = core::Variant(3601.0);
        d.numero = numero;
        d.vencimento = core::Variant(vencimento);
        d.valor = valor;
        d.indice = 1;
        return d;
    }
    conversao::Conversao c;
};

struct CasoTrava {
    const char* nome;
    const char* dono;  // SQL literal
    bool livre;
};
class ConversaoTrava : public Conversoes, public ::testing::WithParamInterface<CasoTrava> {};

TEST_P(ConversaoTrava, SoOutroUsuarioSegura) {
    Sql(std::string("UPDATE ORVEX_FIN.CONVERSAO_TITULO_PAGAR SET USUARIO = ") + GetParam().dono +
        " WHERE SEQUENCIAL_CONVERSAO = 3650");
    auto r = conversao::RecusaTrava(3650, "FATURISTA", "alterar");
    if (GetParam().livre) {
        EXPECT_FALSE(r.has_value());
        EXPECT_EQ(Usuario(), "FATURISTA");
    } else {
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->texto, "Não é possível alterar o registro! O registro está sendo alterado pelo usuário GERENTE.");
        EXPECT_EQ(Usuario(), "GERENTE");
    }
}
INSTANTIATE_TEST_SUITE_P(Donos, ConversaoTrava,
                         ::testing::Values(CasoTrava{"Livre", "NULL", true}, CasoTrava{"Brancos", "'   '", true},
                                           CasoTrava{"ProprioUsuario", "'FATURISTA'", true},
                                           CasoTrava{"OutroUsuario", "'GERENTE'", false}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Conversoes, LiberarDeixaAConversaoLivreParaOutro) {
    EXPECT_EQ(conversao::TravaConversao(3650, "GERENTE"), "");
    EXPECT_EQ(conversao::TravaConversao(3650, "FATURISTA"), "GERENTE");
    conversao::LiberaConversao(3650);
    EXPECT_EQ(conversao::TravaConversao(3650, "FATURISTA"), "");
}

TEST(ConversaoChavesDigitadas, PecasSeparadasPorVirgula) {
    EXPECT_TRUE(conversao::ChavesDigitadas("0").empty());
    EXPECT_TRUE(conversao::ChavesDigitadas("  ").empty());
    EXPECT_EQ(conversao::ChavesDigitadas(" 101 , 102"), (std::vector<double>{101, 102}));
    EXPECT_EQ(conversao::ChavesDigitadas("7,x1,2.5"), (std::vector<double>{7, -1, -1}));
}

struct CasoOrigem {
    const char* nome;
    std::vector<double> chaves;
    const char* origemAtual;
    const char* mensagem;  // empty: accepted
};
class ConversaoOrigensRecusadas : public Conversoes, public ::testing::WithParamInterface<CasoOrigem> {};

TEST_P(ConversaoOrigensRecusadas, PrimeiraFalhaNaOrdem) {
    auto r = conversao::VerificaOrigens(c, GetParam().chaves, GetParam().origemAtual);
    if (std::string(GetParam().mensagem).empty()) {
        EXPECT_FALSE(r.has_value()) << r->texto;
    } else {
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->texto, GetParam().mensagem);
    }
}
INSTANTIATE_TEST_SUITE_P(
    Casos, ConversaoOrigensRecusadas,
    ::testing::Values(
        CasoOrigem{"FornecedorEFilial", {3671, 3673}, "", ""},
        CasoOrigem{"ForaDoGrupo", {3671, 3675}, "",
                   "Os títulos com chave 3675  não pertencem ao fornecedor informado! Por Favor Verifique!"},
        CasoOrigem{"Inexistente", {3671, 99999}, "",
                   "Título pagar inexistente ou não pertence ao fornecedor mencionado !"},
        CasoOrigem{"JaLiquidado", {3677}, "", "Título pagar inexistente ou não pertence ao fornecedor mencionado !"},
        CasoOrigem{"OrigensDistintas", {3671, 3674}, "",
                   "Operação Não Permitida: não é possível converter titulos de origens distintas na mesma transação "
                   "de conversão !"},
        CasoOrigem{"ContratoEmConversaoDeNotas", {3674}, "M",
                   "Operação Não Permitida: o titulo de chave \"3674\" não poderá ser inserido nesta transação de "
                   "conversão pois a origem dele -> \"Contratos\" é diferente da origem do(s) titulo(s) já "
                   "inserido(s) -> \"Notas de Entradas\"."},
        CasoOrigem{"PagamentoDepoisDaData", {3676}, "",
                   "Atenção - Existe pagamento parcial efetuado com data posterior a data de conversão!"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Conversoes, TituloNaoAprovadoRecusadoSoComAprovacao) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'N' WHERE SEQUENCIAL_TITULO_PAGAR = 3672");
    auto r = conversao::VerificaOrigens(c, {3671, 3672}, "");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->tipo, conversao::TipoRecusa::Aviso);
    EXPECT_EQ(r->texto, " Operação não permitida! Título não Aprovado! ");
    c.aprovacaoPagamento = 0;
    EXPECT_FALSE(conversao::VerificaOrigens(c, {3671, 3672}, "").has_value());
}

TEST_F(Conversoes, IndiceComparaCadaTituloDigitado) {
    c.agri = true;
    conversao::InsereOrigens(c, {3671});
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET CODIGO_INDICE = 2 WHERE SEQUENCIAL_TITULO_PAGAR = 3673");
    // the title with another index comes first, a matching one last
    auto r = conversao::VerificaOrigens(c, {3673, 3672}, "M");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->texto, "Indice do título diferente dos já incluídos!");
}

TEST_F(Conversoes, OrigensValemOAtualizadoEJaAdicionadasSaoRecusadas) {
    conversao::InsereOrigens(c, {3671, 3673});
    EXPECT_DOUBLE_EQ(conversao::TotalOrigem(3650), 1450);
    auto r = conversao::VerificaJaAdicionados(c, {3672, 3673});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->texto, "Este Título já foi adicionado anteriormente !");
    EXPECT_FALSE(conversao::VerificaJaAdicionados(c, {3672}).has_value());
}

TEST_F(Conversoes, TresTercosRecusadosEArredondadosPostados) {
    Sql("UPDATE ORVEX_FIN.PARAMETROS SET PRORROGACAO_VENCIMENTO_PAGAR = 1 WHERE CODIGO_EMPRESA = 1");
    conversao::InsereOrigens(c, {3671});
    const auto venc = core::DateTime::FromDate(2027, 1, 20);
    std::vector<Destino> curtos{Linha(3661, "D-1", 333.33, venc), Linha(3662, "D-2", 333.33, venc),
                                Linha(3663, "D-3", 333.33, venc)};
    auto r = conversao::ValidaDestinos(c, curtos, 1000, 1);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->texto, "A soma do Valor dos Títulos de Destino não pode ser menor que o Valor Total da Origem! Por "
                        "favor, verifique!");
    curtos[0].valor = 333.34;
    ASSERT_FALSE(conversao::ValidaDestinos(c, curtos, 1000, 1).has_value());
    ASSERT_FALSE(conversao::GravaConversao(c, curtos, 10).has_value());
    for (const auto& d : curtos) EXPECT_GT(d.item, 0);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR BETWEEN 3661 AND 3663"
                       " AND ORIGEM = 'O' AND CODIGO_FORNECEDOR = 3601 AND NUMERO_TITULO_BANCO = '.'"),
              3);
    EXPECT_DOUBLE_EQ(Contagem("SELECT SUM(VALOR) FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_CONVERSAO = 3650"
                              " AND SEQUENCIAL_TITULO_DESTINO IS NOT NULL"),
                     1000);
}

struct CasoMes {
    const char* nome;
    int ano, mes, dia;
    int prorrogacao;
    bool aceito;
};
class ConversaoRegraDoMes : public Conversoes, public ::testing::WithParamInterface<CasoMes> {};

TEST_P(ConversaoRegraDoMes, VencimentoNoMesDaConversao) {
    const auto& p = GetParam();
    Sql("UPDATE ORVEX_FIN.PARAMETROS SET PRORROGACAO_VENCIMENTO_PAGAR = " + std::to_string(p.prorrogacao) +
        " WHERE CODIGO_EMPRESA = 1");
    c.data = core::DateTime::FromDate(2024, 3, 12);
    std::vector<Destino> d{Linha(3661, "D-1", 1000, core::DateTime::FromDate(p.ano, p.mes, p.dia))};
    auto r = conversao::ValidaDestinos(c, d, 1000, 1);
    EXPECT_EQ(!r.has_value(), p.aceito);
    if (r) {
        EXPECT_EQ(r->texto, "É necessário que o Vencimento do Título de Destino esteja dentro do mês que foi "
                            "realizada a conversão! ");
    }
}
INSTANTIATE_TEST_SUITE_P(Marco2024, ConversaoRegraDoMes,
                         ::testing::Values(CasoMes{"MesmoMes", 2024, 3, 31, 0, true},
                                           CasoMes{"Abril", 2024, 4, 1, 0, false},
                                           CasoMes{"MarcoDoAnoSeguinte", 2025, 3, 12, 0, false},
                                           CasoMes{"ProrrogacaoPermitida", 2025, 3, 12, 1, true}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Conversoes, CamposFaltandoNaOrdem) {
    Destino d = Linha(3661, "D-1", 1000, core::DateTime::FromDate(2026, 12, 30));
    struct {
        std::function<void(Destino&)> estraga;
        const char* mensagem;
    } casos[] = {
        {[](Destino& x) { x.especie.clear(); }, "É necessário informar a Espécie no Titulo de Destino!"},
        {[](Destino& x) { x.numero.clear(); }, "É necessário informar o Número do Título de Destino!"},
        {[](Destino& x) { x.vencimento = core::Variant(); }, "É necessário informar a Data de Vencimento do Título de Destino!"},
        {[](Destino& x) { x.valor = 1000.01; }, "A soma do Valor dos Títulos de Destino não pode ser maior que o Valor "
                                                "Total da Origem! Por favor, verifique!"},
        {[](Destino& x) { x.especieSequencial = core::Variant(); }, "A espécie informada no Título de Destino D-1 não está "
                                                                    "cadastrada no sistema."},
    };
    for (const auto& caso : casos) {
        Destino x = d;
        caso.estraga(x);
        auto r = conversao::ValidaDestinos(c, {x}, 1000, 1);
        ASSERT_TRUE(r.has_value()) << caso.mensagem;
        EXPECT_EQ(r->texto, caso.mensagem);
    }
}

TEST_F(Conversoes, CustoDoDestinoComEmpenhoDoParametro) {
    Sql("UPDATE ORVEX_FIN.PARAMETROS SET EMPENHO_CONVERSAO_PAGAR = 55 WHERE CODIGO_EMPRESA = 1");
    conversao::InsereOrigens(c, {3671});
    const auto venc = core::DateTime::FromDate(2026, 12, 28);
    std::vector<Destino> d{Linha(3661, "D-1", 500, venc), Linha(3662, "D-2", 500, venc)};
    ASSERT_FALSE(conversao::GravaConversao(c, d, 10).has_value());
    auto rs = Sql("SELECT CODIGO_OBJETO_CUSTO, VALOR, CODIGO_EMPENHO FROM ORVEX_FIN.CUSTO_TITULO_PAGAR"
                  " WHERE SEQUENCIAL_TITULO_PAGAR = 3661 ORDER BY 1");
    ASSERT_EQ(rs.rows.size(), 2u);
    EXPECT_EQ(rs.rows[0][0].AsInteger(), 1);
    EXPECT_DOUBLE_EQ(rs.rows[0][1].AsFloat(), 150);
    EXPECT_EQ(rs.rows[0][2].AsInteger(), 55);
    EXPECT_EQ(rs.rows[1][0].AsInteger(), 2);
    EXPECT_DOUBLE_EQ(rs.rows[1][1].AsFloat(), 350);
    EXPECT_EQ(rs.rows[1][2].AsInteger(), 55);
}

TEST_F(Conversoes, CustoSemParametroGuardaOEmpenhoDeCadaOrigem) {
    Sql("UPDATE ORVEX_FIN.PARAMETROS SET EMPENHO_CONVERSAO_PAGAR = NULL WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_FIN.CUSTO_TITULO_PAGAR SET CODIGO_EMPENHO = 20 WHERE SEQUENCIAL_TITULO_PAGAR = 3672");
    conversao::InsereOrigens(c, {3671, 3672});
    std::vector<Destino> d{Linha(3661, "D-1", 1800, core::DateTime::FromDate(2026, 12, 28))};
    ASSERT_FALSE(conversao::GravaConversao(c, d, 10).has_value());
    auto rs = Sql("SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR FROM ORVEX_FIN.CUSTO_TITULO_PAGAR"
                  " WHERE SEQUENCIAL_TITULO_PAGAR = 3661 ORDER BY 1, 2");
    ASSERT_EQ(rs.rows.size(), 3u);
    EXPECT_EQ(rs.rows[0][0].AsInteger(), 10);
    EXPECT_DOUBLE_EQ(rs.rows[0][2].AsFloat(), 300);
    EXPECT_DOUBLE_EQ(rs.rows[1][2].AsFloat(), 700);
    EXPECT_EQ(rs.rows[2][0].AsInteger(), 20);
    EXPECT_DOUBLE_EQ(rs.rows[2][2].AsFloat(), 800);
}

TEST_F(Conversoes, FalhaNaGravacaoDeixaTudoPorPostar) {
    conversao::InsereOrigens(c, {3671});
    const auto venc = core::DateTime::FromDate(2026, 12, 28);
    // the second row's key is an existing title's: its insert fails after the first row went in
    std::vector<Destino> d{Linha(3661, "D-1", 500, venc), Linha(3672, "D-2", 500, venc)};
    try {
        conversao::GravaConversao(c, d, 10);
        FAIL() << "a posting over an existing title's key went through";
    } catch (const core::Exception& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Ocorreu um erro durante a conversão dos títulos.\r", 0), 0u) << e.what();
    }
    EXPECT_EQ(d[0].item, 0);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3661"), 0);
    d[1].titulo = 3662;
    ASSERT_FALSE(conversao::GravaConversao(c, d, 10).has_value());
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_CONVERSAO = 3650"
                       " AND SEQUENCIAL_TITULO_DESTINO IS NOT NULL"),
              2);
}

TEST_F(Conversoes, RemoverOrigemLevaOsDestinos) {
    conversao::InsereOrigens(c, {3671, 3672});
    std::vector<Destino> d{Linha(3661, "D-1", 1800, core::DateTime::FromDate(2026, 12, 28))};
    ASSERT_FALSE(conversao::GravaConversao(c, d, 10).has_value());
    const double item = Contagem("SELECT SEQUENCIAL_ITEM_CONVERSAO FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR"
                                 " WHERE SEQUENCIAL_TITULO_ORIGEM = 3672");
    conversao::RemoveOrigem(c, item);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3661"), 0);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ORVEX_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3661"), 0);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_CONVERSAO = 3650"), 1);
}

TEST_F(Conversoes, DestinoPagoImpedeDesfazer) {
    conversao::InsereOrigens(c, {3671});
    std::vector<Destino> d{Linha(3661, "D-1", 1000, core::DateTime::FromDate(2026, 12, 28))};
    ASSERT_FALSE(conversao::GravaConversao(c, d, 10).has_value());
    Sql("INSERT INTO ORVEX_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR_LIQUIDO)"
        " VALUES (3661, 3661, TO_DATE('17/12/2026', 'DD/MM/YYYY'), 10)");
    EXPECT_THROW(conversao::ExcluiConversao(3650), core::Exception);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3661"), 1);
}

TEST_F(Conversoes, ExcluirLevaItensETitulosDeDestino) {
    conversao::InsereOrigens(c, {3671});
    std::vector<Destino> d{Linha(3661, "D-1", 1000, core::DateTime::FromDate(2026, 12, 28))};
    ASSERT_FALSE(conversao::GravaConversao(c, d, 10).has_value());
    conversao::ExcluiConversao(3650);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ORVEX_FIN.CONVERSAO_TITULO_PAGAR WHERE SEQUENCIAL_CONVERSAO = 3650"), 0);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_CONVERSAO = 3650"), 0);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR IN (3671, 3661)"), 1);
}

TEST_F(Conversoes, FecharSemDestinosApagaECurtoRecusa) {
    conversao::InsereOrigens(c, {3671});
    auto f = conversao::FechaConversao(c, {});
    EXPECT_TRUE(f.permite);
    EXPECT_TRUE(f.removida);
    ASSERT_TRUE(f.recusa.has_value());
    EXPECT_EQ(f.recusa->texto, "Esta Conversão de Título Não Foi Gerada !");
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ORVEX_FIN.CONVERSAO_TITULO_PAGAR WHERE SEQUENCIAL_CONVERSAO = 3650"), 0);

    Sql("INSERT INTO ORVEX_FIN.CONVERSAO_TITULO_PAGAR (SEQUENCIAL_CONVERSAO, CODIGO_EMPRESA, DATA, CODIGO_FORNECEDOR)"
        " VALUES (3650, 1, TO_DATE('17/12/2026', 'DD/MM/YYYY'), 3601)");
    conversao::InsereOrigens(c, {3671});
    std::vector<Destino> d{Linha(3661, "D-1", 600, core::DateTime::FromDate(2026, 12, 28)),
                           Linha(3662, "D-2", 400, core::DateTime::FromDate(2026, 12, 28))};
    ASSERT_FALSE(conversao::GravaConversao(c, d, 10).has_value());
    d.pop_back();  // a row deleted: the rest falls short
    f = conversao::FechaConversao(c, d);
    EXPECT_FALSE(f.permite);
    EXPECT_FALSE(f.removida);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ORVEX_FIN.CONVERSAO_TITULO_PAGAR WHERE SEQUENCIAL_CONVERSAO = 3650"), 1);
    EXPECT_TRUE(conversao::FechaConversao(c, {Linha(3661, "D-1", 600, {}), Linha(3662, "D-2", 400, {})}).permite);
}

TEST_F(Conversoes, NumeroRepetidoDoFornecedorNaData) {
    conversao::InsereOrigens(c, {3671});
    std::vector<Destino> d{Linha(3661, "D-1", 1000, core::DateTime::FromDate(2026, 12, 28))};
    ASSERT_FALSE(conversao::GravaConversao(c, d, 10).has_value());
    EXPECT_TRUE(conversao::NumeroJaExiste(c, Linha(0, "D-1", 0, {})));
    EXPECT_FALSE(conversao::NumeroJaExiste(c, Linha(0, "D-2", 0, {})));
    EXPECT_EQ(conversao::EspecieDoCodigo("CNV").AsInteger(), 3601);
    EXPECT_TRUE(conversao::EspecieDoCodigo("ZZZ").IsNull());
}

// A destination row removed in the window takes its title along: left alone, the title would
// stay open to be paid beside the origin titles it replaced.
TEST_F(Conversoes, DestinoExcluidoLevaSeuTituloMenosOPago) {
    conversao::InsereOrigens(c, {3671});
    std::vector<Destino> d{Linha(3661, "D-1", 500, core::DateTime::FromDate(2026, 12, 28)),
                           Linha(3662, "D-2", 500, core::DateTime::FromDate(2026, 12, 28))};
    ASSERT_FALSE(conversao::GravaConversao(c, d, 10).has_value());
    conversao::RemoveDestino(d[0].item);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3661"), 0);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ORVEX_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3661"), 0);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_TITULO_DESTINO = 3661"), 0);
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET DATA_BAIXA = TO_DATE('17/12/2026', 'DD/MM/YYYY') WHERE SEQUENCIAL_TITULO_PAGAR = 3662");
    EXPECT_THROW(conversao::RemoveDestino(d[1].item), core::Exception);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_TITULO_DESTINO = 3662"), 1);
}

}  // namespace
