// Files that are not whole returns, against every reader: a file cut short (at the end of a
// line and inside one), a file of lines that are no records, and the bank's own remittance.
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


// Every key matches; counts the look-ups.
struct Consultas {
    int abertas = 0;
    TConsultasRetorno Todas() {
        return {[this](const TConsulta&) -> std::optional<std::vector<core::Variant>> {
                    ++abertas;
                    return std::vector<core::Variant>{core::Variant(1.0), core::Variant(10.0), core::Variant(20.0)};
                },
                [](double) -> std::optional<core::Variant> { return core::Variant(30.0); }};
    }
};


std::vector<std::string> Cnab(int banco, const lt::cnab240::TSegmento& a) {
    return {Cnab240Cabecalho(banco), Cnab240Lote(banco, "03"), Cnab240Detalhe(banco, 'A', a, Pago("1")),
            Cnab240Detalhe(banco, 'A', a, Pago("2")), Cnab240Detalhe(banco, 'A', a, Pago("3")),
            Cnab240Trailer(banco, '5'), Cnab240Trailer(banco, '9')};
}

struct Caso {
    const char* nome;
    TLeitor leitor;
    std::vector<std::string> linhas;  // a whole return with three payments, the last detail just before the trailers
    size_t ultimoDetalhe;             // 0-based
    std::string remessa;              // the header of the bank's remittance
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// "01REMESSA" opens Unibanco's remittance header.
std::string CabecalhoRemessaUnibanco() {
    std::string l = UnibancoCabecalho();
    l.replace(0, 9, "01REMESSA");
    return l;
}

std::vector<Caso> Casos() {
    using namespace lt::cnab240;
    auto posicional = [](std::string cabecalho, std::string detalhe, std::string trailer) {
        return std::vector<std::string>{std::move(cabecalho), detalhe, detalhe, detalhe, std::move(trailer)};
    };
    return {
        {"Generico", TLeitor::CNAB240, Cnab(756, GenericoA), 4, Cnab240Cabecalho(756, '1')},
        {"Brasil", TLeitor::Brasil, Cnab(1, GenericoA), 4, Cnab240Cabecalho(1, '1')},
        {"BradescoCnab240", TLeitor::BradescoCNAB240, Cnab(237, GenericoA), 4, Cnab240Cabecalho(237, '1')},
        {"Real", TLeitor::Real, Cnab(356, RealA), 4, Cnab240Cabecalho(356, '1')},
        {"Itau", TLeitor::Itau, Cnab(341, ItauA), 4, Cnab240Cabecalho(341, '1')},
        {"Santander", TLeitor::Santander, Cnab(33, SantanderA), 4, Cnab240Cabecalho(33, '1')},
        {"Hsbc", TLeitor::HSBC, Cnab(399, HsbcA), 4, Cnab240Cabecalho(399, '1')},
        {"Bradesco", TLeitor::Bradesco,
         posicional(BradescoCabecalho('1', '2'), BradescoDetalhe(Pago("1"), "D", "01"), BradescoTrailer()), 3,
         BradescoCabecalho('0', '2')},
        {"Safra", TLeitor::Safra,
         posicional(SafraCabecalho('2'), SafraDetalhe(Pago("1"), "D", "L", "00"), SafraTrailer()), 3,
         SafraCabecalho('1')},
        {"Unibanco", TLeitor::Unibanco,
         posicional(UnibancoCabecalho(), UnibancoDetalhe('2', '0', Pago("1"), "52"), UnibancoTrailer()), 3,
         CabecalhoRemessaUnibanco()},
    };
}

std::string FaltaTrailer(size_t linha) {
    return "Linha " + std::to_string(linha) + ": falta o registro final do arquivo (tipo '9'); o arquivo pode estar incompleto.";
}

class ArquivoDefeituoso : public ::testing::TestWithParam<Caso> {
protected:
    TResultadoRetorno Le(const std::string& arquivo) { return LeRetorno(GetParam().leitor, arquivo, consultas.Todas(), 0); }
    Consultas consultas;
};

TEST_P(ArquivoDefeituoso, AWholeReturnIsReadWithoutAWord) {
    const auto r = Le(Junta(GetParam().linhas));
    EXPECT_FALSE(r.Recusa) << *r.Recusa;
    EXPECT_FALSE(r.Remessa);
    EXPECT_EQ(r.Linhas.size(), 3u);
    EXPECT_TRUE(r.Avisos.empty()) << r.Avisos.front();
}

// Cut after a whole line: nothing is short, but the trailer is missing; the rows of the
// lines read are kept.
TEST_P(ArquivoDefeituoso, AFileCutAtTheEndOfALineSaysItLacksItsTrailer) {
    const Caso& c = GetParam();
    const std::vector<std::string> metade(c.linhas.begin(), c.linhas.begin() + static_cast<long>(c.ultimoDetalhe));
    const auto r = Le(Junta(metade));
    EXPECT_FALSE(r.Recusa) << *r.Recusa;
    ASSERT_FALSE(r.Avisos.empty());
    EXPECT_EQ(r.Avisos.back(), FaltaTrailer(metade.size() + 1));
    EXPECT_FALSE(r.Linhas.empty());
}

TEST_P(ArquivoDefeituoso, AFileCutInsideALineNamesThatLineAndTheMissingTrailer) {
    const Caso& c = GetParam();
    const std::string& detalhe = c.linhas[c.ultimoDetalhe];
    std::vector<std::string> cortado(c.linhas.begin(), c.linhas.begin() + static_cast<long>(c.ultimoDetalhe));
    std::string arquivo = Junta(cortado) + detalhe.substr(0, detalhe.size() / 2);
    const auto r = Le(arquivo);
    EXPECT_FALSE(r.Recusa) << *r.Recusa;
    const std::string curta = "Linha " + std::to_string(c.ultimoDetalhe + 1) + ": registro de " +
                              std::to_string(detalhe.size() / 2) + " posições, esperadas " +
                              std::to_string(detalhe.size()) + ".";
    EXPECT_EQ(r.Avisos, (std::vector<std::string>{curta, FaltaTrailer(c.ultimoDetalhe + 2)}));
}

// Lines that are no records after the bank's own header: refused, naming them.
TEST_P(ArquivoDefeituoso, AFileOfGarbageLinesIsRefusedNamingThem) {
    const Caso& c = GetParam();
    const auto r = Le(Junta({c.linhas[0], "isto nao e um registro", std::string(600, '#'), "12"}));
    ASSERT_TRUE(r.Recusa);
    EXPECT_NE(r.Recusa->find("Atenção! Nenhuma linha do arquivo pôde ser lida como retorno"), std::string::npos) << *r.Recusa;
    for (const char* linha : {"\nLinha 2", "\nLinha 3", "\nLinha 4"})
        EXPECT_NE(r.Recusa->find(linha), std::string::npos) << linha << " in " << *r.Recusa;
    EXPECT_TRUE(r.Linhas.empty());
    EXPECT_EQ(consultas.abertas, 0);
}

TEST_P(ArquivoDefeituoso, TheBanksOwnRemittanceIsRefused) {
    const Caso& c = GetParam();
    std::vector<std::string> remessa = c.linhas;
    remessa[0] = c.remessa;
    const auto r = Le(Junta(remessa));
    EXPECT_TRUE(r.Remessa);
    EXPECT_TRUE(r.Linhas.empty());
    EXPECT_EQ(consultas.abertas, 0);
}

INSTANTIATE_TEST_SUITE_P(Leitores, ArquivoDefeituoso, ::testing::ValuesIn(Casos()),
                         [](const auto& info) { return std::string(info.param.nome); });

// The generic reader without a bank chosen has no header to refuse: a file of nothing but
// garbage is refused all the same, and the file's name is in the message.
TEST(ArquivoDefeituosoSemBanco, NothingButGarbageIsRefusedWithTheFilesName) {
    const auto r = LeRetorno(TLeitor::CNAB240, "lixo\r\nmais lixo\r\n", {}, 0, 0, "/dados/PG1812.RET");
    ASSERT_TRUE(r.Recusa);
    EXPECT_EQ(*r.Recusa,
              "Atenção! Nenhuma linha do arquivo \"/dados/PG1812.RET\" pôde ser lida como retorno!\n"
              "Linha 1: registro de 4 posições, esperadas 240.\n"
              "Linha 2, posição 8: 'x' não é um tipo de registro deste arquivo.");
}

}  // namespace
