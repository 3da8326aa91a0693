// The reading over the file's bytes alone, with look-ups answered in memory: lines, the
// statements each reader sends, and how far each reader reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bankfiles/returns/leitura/LeituraRetorno.h"
#include "bankfiles/returns/leitura/MontaRetorno.h"
#include "bankfiles/returns/tests/PagamentoPago.h"

namespace {

using namespace retorno;
using namespace retorno::monta;
using retorno::teste::Junta;
using retorno::teste::Pago;
namespace lt = retorno::leiaute;

TEST(LinhasDoArquivo, EndAtCrLfLfOrCrAndCountALastLineWithoutEnding) {
    const struct {
        const char* arquivo;
        std::vector<std::string> linhas;
    } casos[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r\n\r\nc", {"a", "b", "", "c"}},
        {"\r\n", {""}},
    };
    for (const auto& c : casos) {
        std::vector<std::string> lidas;
        for (auto l : Linhas(c.arquivo)) lidas.emplace_back(l);
        EXPECT_EQ(lidas, c.linhas) << c.arquivo;
    }
}

// Every look-up matches; the statements sent are recorded.
struct Gravador {
    std::vector<TConsulta> consultas;
    TConsultasRetorno Consultas() {
        return {[this](const TConsulta& c) -> std::optional<std::vector<core::Variant>> {
                    consultas.push_back(c);
                    return std::vector<core::Variant>{core::Variant(1.0), core::Variant(10.0), core::Variant(20.0)};
                },
                [](double) -> std::optional<core::Variant> { return core::Variant(30.0); }};
    }
};



TEST(ConsultasDosLeitores, EachReaderSendsItsOwnStatementWithTheKeyAsANumber) {
    const struct {
        TLeitor leitor;
        std::string arquivo;
        const char* primeiraLinha;
    } casos[] = {
        {TLeitor::CNAB240, Junta({Cnab240Cabecalho(756), Cnab240Detalhe(756, 'A', lt::cnab240::GenericoA, Pago("42")), Cnab240Trailer(756, '9')}),
         "Select /*PRG #8027*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from orvex_fin.item_pagamento_eletronico "},
        {TLeitor::Real, Junta({Cnab240Cabecalho(356), Cnab240Detalhe(356, 'A', lt::cnab240::RealA, Pago("42")), Cnab240Trailer(356, '9')}),
         "Select /*PRG #7967*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from orvex_fin.item_pagamento_eletronico "},
        {TLeitor::Itau, Junta({Cnab240Cabecalho(341), Cnab240Detalhe(341, 'A', lt::cnab240::ItauA, Pago("42")), Cnab240Trailer(341, '9')}),
         "Select /*PRG #7327*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from orvex_fin.item_pagamento_eletronico "},
        {TLeitor::HSBC, Junta({Cnab240Cabecalho(399), Cnab240Detalhe(399, 'A', lt::cnab240::HsbcA, Pago("42")), Cnab240Trailer(399, '9')}),
         "Select /*PRG #7328*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from orvex_fin.item_pagamento_eletronico "},
        {TLeitor::Santander, Junta({Cnab240Cabecalho(33), Cnab240Detalhe(33, 'A', lt::cnab240::SantanderA, Pago("42")), Cnab240Trailer(33, '9')}),
         "select rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade "},
        {TLeitor::Unibanco, Junta({UnibancoCabecalho(), UnibancoDetalhe('2', '0', Pago("42"), "52"), UnibancoTrailer()}),
         "Select /*PRG #7973*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from orvex_fin.item_pagamento_eletronico "},
        {TLeitor::Bradesco, Junta({BradescoCabecalho('1', '2'), BradescoDetalhe(Pago("42"), "D", "01"), BradescoTrailer()}),
         "Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade from orvex_fin.item_pagamento_eletronico "},
        {TLeitor::Safra, Junta({SafraCabecalho('2'), SafraDetalhe(Pago("42"), "D", "L", "00"), SafraTrailer()}),
         "Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade from orvex_fin.item_pagamento_eletronico "},
    };
    for (const auto& c : casos) {
        Gravador g;
        auto r = LeRetorno(c.leitor, c.arquivo, g.Consultas(), 0);
        ASSERT_EQ(g.consultas.size(), 1u) << c.primeiraLinha;
        EXPECT_EQ(g.consultas[0].Sql.at(0), c.primeiraLinha);
        EXPECT_EQ(g.consultas[0].Parametro, "sequencial");
        EXPECT_EQ(g.consultas[0].Valor.AsFloat(), 42.0);
        EXPECT_EQ(r.Linhas.size(), 1u) << c.primeiraLinha;
        EXPECT_FALSE(r.Erro) << *r.Erro;
    }
}

// Without a trailer the readers that stop at N - 2 lose the last detail; Unibanco reads on.
TEST(LimiteDeLinhas, OnlyUnibancoReadsToTheEnd) {
    Gravador g;
    EXPECT_EQ(LeRetorno(TLeitor::Unibanco,
                        Junta({UnibancoCabecalho(), UnibancoDetalhe('2', '0', Pago("1"), "52"), UnibancoDetalhe('2', '0', Pago("2"), "52")}),
                        g.Consultas(), 0)
                  .Linhas.size(),
              2u);
    EXPECT_EQ(LeRetorno(TLeitor::Safra,
                        Junta({SafraCabecalho('2'), SafraDetalhe(Pago("1"), "D", "L", "00"), SafraDetalhe(Pago("2"), "D", "L", "00")}),
                        g.Consultas(), 0)
                  .Linhas.size(),
              1u);
    // The CNAB 240 readers count only the segments they read against N: two B segments
    // make room for both A segments.
    auto b = Cnab240Detalhe(756, 'B', lt::cnab240::GenericoA, Pago(""));
    EXPECT_EQ(LeRetorno(TLeitor::CNAB240,
                        Junta({Cnab240Cabecalho(756), b, b, Cnab240Detalhe(756, 'A', lt::cnab240::GenericoA, Pago("1")),
                               Cnab240Detalhe(756, 'A', lt::cnab240::GenericoA, Pago("2"))}),
                        g.Consultas(), 0)
                  .Linhas.size(),
              2u);
}

// A short line of a reader that counts every line is reported and counted, and the rest
// is still read; a due date that is no date leaves the column empty.
TEST(LinhasCurtas, AreReportedAndTheRestIsRead) {
    Gravador g;
    auto vencimentoRuim = SafraDetalhe(Pago("2"), "D", "L", "00");
    lt::Grava(vencimentoRuim, lt::safra::Vencimento, "310226");
    auto r = LeRetorno(TLeitor::Safra,
                       Junta({SafraCabecalho('2'), SafraDetalhe(Pago("1"), "D", "L", "00").substr(0, 50), vencimentoRuim,
                              SafraTrailer()}),
                       g.Consultas(), 0);
    ASSERT_EQ(r.Linhas.size(), 1u);
    EXPECT_EQ(r.Linhas[0][ID].AsFloat(), 2.0);
    EXPECT_TRUE(r.Linhas[0][DATA_VENCIMENTO].IsNull());
    EXPECT_EQ(r.Avisos, std::vector<std::string>{"Linha 2: registro de 50 posições, esperadas 400."});
}

}  // namespace
