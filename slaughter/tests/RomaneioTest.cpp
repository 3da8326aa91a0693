// The slaughter romaneio in the default layout: page dumps of every variant on one fixture
// lot, the page break, and the order detail's print button on the demo lots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/tests/AmbienteModulo.h"
#include "platform/os/Os.h"
#include "platform/print/TextPrinter.h"
#include "slaughter/Romaneio.h"

namespace {

// A lot of its own: scale weighings of two species, a buffalo weighed as one piece, a
// carcass above a tonne, one registry entry and a condemned animal.
void LoteFixture(const std::function<void(const std::string&)>& sql) {
    sql("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, DATA_ABATE, QUANTIDADE_PREVISTA, NUMERO_LOTE, "
          "SEQUENCIA, DATA, DATA_INICIO, OBSERVACOES) VALUES (3750, 1002, TO_DATE('10/12/2026', 'DD/MM/YYYY'), 10, 7, 3, "
          "TO_DATE('10/12/2026', 'DD/MM/YYYY'), TO_DATE('10/12/2026 06:45', 'DD/MM/YYYY HH24:MI'), "
          "'Carcacas da linha dois conferidas pelo SIF antes da pesagem final; duas bandas com contusao no traseiro esquerdo')");
    sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, NUMERO_CURRAL, QUANTIDADE) "
          "VALUES (3750, 3750, '8', 6)");
    sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET DATA_ABATE = TO_DATE('09/12/2026', 'DD/MM/YYYY') "
        "WHERE ID_ORDEM_COMPRA_GADO = 1002");
    struct Pesagem {
        int id, c1, c2;
        double p1, p2;
        int especie, classe, qualidade, tipificacao;
    };
    const Pesagem pesagens[] = {{3751, 1, 2, 112.5, 113, 1, 3702, 24, 54},   {3752, 3, 4, 131, 131.5, 1, 3703, 3701, 3701},
                                {3753, 5, 6, 96, 97.5, 2, 3704, 24, 54},     {3754, 7, 8, 412, 0, 4, 0, 24, 54},
                                {3755, 9, 10, 600, 634.5, 1, 3703, 24, 54}};
    for (const Pesagem& p : pesagens)
        sql("INSERT INTO ORVEX_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, ID_CLASSIFICACAO_PESAGEM, CARCACA1, "
              "CARCACA2, PESO1, PESO2, ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO, ID_ESPECIE_GADO, ORIGEM, MODIFICADO) VALUES (" +
              std::to_string(p.id) + ", 3750, " + std::to_string(p.classe) + ", " + std::to_string(p.c1) + ", " +
              std::to_string(p.c2) + ", " + std::to_string(p.p1) + ", " + std::to_string(p.p2) + ", " +
              std::to_string(p.qualidade) + ", " + std::to_string(p.tipificacao) + ", " + std::to_string(p.especie) +
              ", 'B', 0)");
    sql("UPDATE ORVEX_PEC.CARCACA_PESAGEM SET ID_TIPIFICACAO_GADO_B = 54 WHERE ID_CARCACA_PESAGEM = 3752");
    sql("INSERT INTO ORVEX_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_LOTE_ABATE, SEQUENCIA, SEQUENCIA_ABATE, "
          "ID_CARCACA_PESAGEM) VALUES (3750, 3750, 1, 37, 3752)");
    sql("INSERT INTO ORVEX_PEC.ABATE_SANITARIO (ID_ABATE_SANITARIO, ID_LOTE_ABATE, ID_ESPECIE_GADO, ID_TIPIFICACAO_GADO, "
          "ID_QUALIDADE_CARCACA, PESO_MEDIO) VALUES (3750, 3750, 1, 3701, 3702, 210)");
}

// Every page: its lines as printed, then its runs with their font kinds.
std::string Dump(const print::TextPrinter& p) {
    std::ostringstream o;
    for (int i = 0; i < p.PageCount(); ++i) {
        o << "=== pagina " << i + 1 << "\n";
        auto linhas = p.PageText(i);
        while (!linhas.empty() && linhas.back().empty()) linhas.pop_back();
        for (const auto& l : linhas) o << l << "\n";
        o << "--- trechos\n";
        for (const auto& r : p.StyleRuns(i)) o << r.linha << "," << r.coluna << "," << r.fontes << "|" << r.texto << "|\n";
    }
    return o.str();
}

std::string Le(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

using Layout = void (*)(print::TextPrinter&, abate::DadosRomaneio&);

// The pages or file against the golden file of that name; a missing golden file is written
// beside it as .novo for review.
void ConfereGolden(const std::string& obtido, const std::string& nome) {
    const std::string arquivo = std::string(ORVEX_GOLDEN_DIR) + "/" + nome;
    const std::string esperado = Le(arquivo);
    if (esperado.empty()) std::ofstream(arquivo + ".novo", std::ios::binary) << obtido;
    EXPECT_EQ(obtido, esperado) << nome;
}

class Romaneio : public ModuloCarregadoTest {
protected:
    print::TextPrinter& Imprime(double lote, Layout layout = abate::ImprimeRomaneioPadrao) {
        abate::DadosRomaneio d(lote);
        impressora.SetTamanhoQteColunas(90);
        impressora.Abrir();
        layout(impressora, d);
        return impressora;
    }
    // Every line of every page.
    std::string Texto(const print::TextPrinter& p) {
        std::string t;
        for (int i = 0; i < p.PageCount(); ++i)
            for (const auto& l : p.PageText(i)) t += l + "\n";
        return t;
    }
    void Variante(const std::string& valor) {
        Sql("UPDATE ORVEX.CONFIG_ORVEX SET LAYOUT_PESAGEM_CARCACA = " + (valor.empty() ? std::string("NULL") : "'" + valor + "'"));
    }
    print::TextPrinter impressora;
};

struct CasoVariante {
    const char* nome;
    const char* valor;  // layout_pesagem_carcaca as stored
    const char* arquivo;
    Layout layout = abate::ImprimeRomaneioPadrao;
};

class VarianteRomaneio : public Romaneio, public ::testing::WithParamInterface<CasoVariante> {};

TEST_P(VarianteRomaneio, PrintsTheFixtureLotAsItsGoldenPages) {
    LoteFixture([this](const std::string& s) { Sql(s); });
    Variante(GetParam().valor);
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, TIPO_PESO, ID_ESPECIE_GADO, "
        "ID_CLASSIFICACAO_PESAGEM, VALOR_UNITARIO) VALUES (3750, 3750, 'M', 1, 3703, 312.5)");
    ConfereGolden(Dump(Imprime(3750, GetParam().layout)), GetParam().arquivo);
}

INSTANTIATE_TEST_SUITE_P(Padrao, VarianteRomaneio,
                         ::testing::Values(CasoVariante{"TwoPerLine", "LAYOUT_A", "RomaneioPadrao_A.txt"},
                                           CasoVariante{"ItemTotalsAndNarrowBlocks", "LAYOUT_B", "RomaneioPadrao_B.txt"},
                                           CasoVariante{"ItemTotalsAndSpeciesBlocks", "LAYOUT_C", "RomaneioPadrao_C.txt"},
                                           CasoVariante{"CombinedTable", "LAYOUT_D", "RomaneioPadrao_D.txt"},
                                           CasoVariante{"LowerCaseIsNotA", "layout_a", "RomaneioPadrao_outro.txt"},
                                           CasoVariante{"LayoutK", "LAYOUT_C", "RomaneioK_C.txt", abate::ImprimeRomaneioLayoutK},
                                           CasoVariante{"LayoutKTwoPerLine", "LAYOUT_A", "RomaneioK_A.txt",
                                                        abate::ImprimeRomaneioLayoutK},
                                           CasoVariante{"LayoutKNarrowBlocks", "LAYOUT_B", "RomaneioK_B.txt",
                                                        abate::ImprimeRomaneioLayoutK},
                                           CasoVariante{"LayoutLIgnoresTheVariant", "LAYOUT_A", "RomaneioL.txt",
                                                        abate::ImprimeRomaneioLayoutL}),
                         [](const auto& i) { return std::string(i.param.nome); });

// One carcass of species 1 in a lot of its own, priced in its class.
struct CasoNumero {
    const char* nome;
    Layout layout;
    double peso1, peso2;
    const char* aparece;
    const char* naoAparece;
};

class NumerosRomaneio : public Romaneio, public ::testing::WithParamInterface<CasoNumero> {};

TEST_P(NumerosRomaneio, PrintInTheLayoutsMasks) {
    const CasoNumero& c = GetParam();
    Variante("LAYOUT_C");
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, QUANTIDADE_PREVISTA, NUMERO_LOTE, DATA_INICIO) "
        "VALUES (3770, 1002, 1, 5, TO_DATE('11/12/2026 07:10', 'DD/MM/YYYY HH24:MI'))");
    Sql("INSERT INTO ORVEX_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, ID_CLASSIFICACAO_PESAGEM, CARCACA1, CARCACA2, "
        "PESO1, PESO2, ID_ESPECIE_GADO, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA) VALUES (3770, 3770, 3703, 1, 2, " +
        std::to_string(c.peso1) + ", " + std::to_string(c.peso2) + ", 1, 54, 24)");
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, TIPO_PESO, ID_ESPECIE_GADO, "
        "ID_CLASSIFICACAO_PESAGEM, VALOR_UNITARIO) VALUES (3770, 3770, 'M', 1, 3703, 310)");
    const std::string texto = Texto(Imprime(3770, c.layout));
    EXPECT_NE(texto.find(c.aparece), std::string::npos) << texto;
    EXPECT_EQ(texto.find(c.naoAparece), std::string::npos) << texto;
}

INSTANTIATE_TEST_SUITE_P(
    Mascaras, NumerosRomaneio,
    ::testing::Values(
        CasoNumero{"DefaultTotalWithThousands", abate::ImprimeRomaneioPadrao, 600, 634.5, "TOTAL:  1.234,50", "TOTAL:   1234,50"},
        CasoNumero{"KTotalWithoutThousands", abate::ImprimeRomaneioLayoutK, 600, 634.5, "TOTAL:   1234,50", "1.234,50"},
        CasoNumero{"LCarcassArrobasRounded", abate::ImprimeRomaneioLayoutL, 122.5, 123, "=  245,50      16,37 @", "16,36 @"},
        CasoNumero{"LTotalArrobasTruncated", abate::ImprimeRomaneioLayoutL, 500, 500, "TOTAL@     66,66  @", "TOTAL@     66,67"},
        CasoNumero{"LClassAtTheLotsPrice", abate::ImprimeRomaneioLayoutL, 500, 500,
                   "Boi acima de 26    0001     1000,00     1000,00       66,67      310,00", "Boi de 200"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Romaneio, WithoutAStartKAndLPrintTheOrdersSlaughterDayAtMidnight) {
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, QUANTIDADE_PREVISTA, NUMERO_LOTE) "
        "VALUES (3771, 1002, 1, 6)");
    Sql("INSERT INTO ORVEX_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, CARCACA2, PESO1, PESO2, "
        "ID_ESPECIE_GADO) VALUES (3771, 3771, 1, 2, 100, 100, 1)");
    const std::string dia =
        Valor("SELECT TO_CHAR(DATA_ABATE, 'DD/MM/YYYY') FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1002")
            .AsString();
    for (Layout layout : {abate::ImprimeRomaneioLayoutK, abate::ImprimeRomaneioLayoutL}) {
        const auto linhas = Imprime(3771, layout).PageText(0);
        const std::string& quantidade = linhas[5].rfind("QUANTIDADE:", 0) == 0 ? linhas[5] : linhas[4];
        EXPECT_EQ(quantidade.substr(34, 16), "DATA: " + dia) << quantidade;
        EXPECT_EQ(quantidade.substr(64), "HORA:00:00") << quantidade;
    }
}

TEST_F(Romaneio, AListReachingLine64GoesOnAtLine2WithNothingRepeated) {
    Variante("LAYOUT_C");
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, QUANTIDADE_PREVISTA, NUMERO_LOTE) "
        "VALUES (3760, 1002, 60, 9)");
    for (int i = 1; i <= 60; ++i)
        Sql("INSERT INTO ORVEX_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, CARCACA2, PESO1, PESO2, "
            "ID_ESPECIE_GADO, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA) VALUES (" +
            std::to_string(37000 + i) + ", 3760, " + std::to_string(2 * i - 1) + ", " + std::to_string(2 * i) +
            ", 100, 101, 1, 54, 24)");
    const print::TextPrinter& p = Imprime(3760);
    ASSERT_GE(p.PageCount(), 2);
    const auto primeira = p.PageText(0);
    const auto segunda = p.PageText(1);
    EXPECT_EQ(primeira[8].substr(0, 5), "-----") << "the rule under the header";
    EXPECT_EQ(primeira[9].substr(0, 4), "0001") << "the list starts under the rule";
    EXPECT_EQ(primeira[62].substr(0, 4), "0107") << "the 54th carcass fills line 63";
    EXPECT_EQ(primeira[63], "");
    EXPECT_EQ(segunda[0], "");
    EXPECT_EQ(segunda[1].substr(0, 4), "0109") << "the 55th goes on at line 2";
    EXPECT_EQ(segunda[6].substr(0, 4), "0119");
}

// Layout G reads its own queries: qualities by their upper-case names, the bruise condemning
// with a discount.
class LayoutG : public Romaneio {
protected:
    void SetUp() override {
        Romaneio::SetUp();
        Sql("UPDATE ORVEX_PEC.QUALIDADE_CARCACA SET DESCRICAO = 'NORMAL' WHERE ID_QUALIDADE_CARCACA = 24");
        Sql("UPDATE ORVEX_PEC.QUALIDADE_CARCACA SET DESCRICAO = 'REGULAR' WHERE ID_QUALIDADE_CARCACA = 3701");
        Sql("UPDATE ORVEX_PEC.TIPIFICACAO_GADO SET CONDENACAO = 1, DESCONTO = 5 WHERE ID_TIPIFICACAO_GADO = 3701");
    }
    print::TextPrinter& ImprimeG(double lote) {
        impressora.SetTamanhoQteColunas(80);
        impressora.Abrir();
        abate::ImprimeRomaneioLayoutG(impressora, lote);
        return impressora;
    }
    // A lot of n weighings of species 1, each heavier than the one before.
    void Lote(int n) {
        Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, QUANTIDADE_PREVISTA, NUMERO_LOTE) "
            "VALUES (3780, 1002, 200, 8)");
        for (int i = 1; i <= n; ++i)
            Sql("INSERT INTO ORVEX_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, ID_CLASSIFICACAO_PESAGEM, CARCACA1, "
                "CARCACA2, PESO1, PESO2, ID_ESPECIE_GADO, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA) VALUES (" +
                std::to_string(38000 + i) + ", 3780, 3702, " + std::to_string(2 * i - 1) + ", " + std::to_string(2 * i) +
                ", " + std::to_string(100 + i) + ", 100, 1, 54, 24)");
    }
};

TEST_F(LayoutG, PrintsTheFixtureLotAsItsGoldenPages) {
    LoteFixture([this](const std::string& s) { Sql(s); });
    ConfereGolden(Dump(ImprimeG(3750)), "RomaneioG.txt");
}

TEST_F(LayoutG, WithoutAStartTheHeaderSaysMidnightAndNoEnd) {
    Lote(2);
    const auto linhas = ImprimeG(3780).PageText(0);
    EXPECT_EQ(linhas[3].substr(59), "INICIO.:  00:00");
    EXPECT_EQ(linhas[4].find("TERMINO"), std::string::npos);
}

// Rows of one page of the list: how many stand in each column and on which lines.
struct ColunaG {
    int linhas = 0, primeira = 0, ultima = 0;
    bool operator==(const ColunaG&) const = default;
};
struct PaginaG {
    ColunaG esquerda, direita;
    bool operator==(const PaginaG&) const = default;
};
struct CasoColunas {
    const char* nome;
    int carcacas;
    std::vector<PaginaG> paginas;
    int regra;  // line of the closing rule on the last page
};

void PrintTo(const PaginaG& p, std::ostream* o) {
    *o << "{" << p.esquerda.linhas << " " << p.esquerda.primeira << ".." << p.esquerda.ultima << " | " << p.direita.linhas
       << " " << p.direita.primeira << ".." << p.direita.ultima << "}";
}

class ColunasG : public LayoutG, public ::testing::WithParamInterface<CasoColunas> {};

TEST_P(ColunasG, FillTheLeftColumnFirstAndCloseUnderIt) {
    const CasoColunas& c = GetParam();
    Lote(c.carcacas);
    const print::TextPrinter& p = ImprimeG(3780);
    ASSERT_EQ(p.PageCount(), static_cast<int>(c.paginas.size()));
    const auto ultima = p.PageText(p.PageCount() - 1);
    int linhaRegra = 0;
    for (size_t l = 8; l < ultima.size() && !linhaRegra; ++l)
        if (ultima[l] == std::string(80, '=')) linhaRegra = static_cast<int>(l) + 1;
    EXPECT_EQ(linhaRegra, c.regra);
    // a carcass row starts with its three-digit number, in either column
    const auto carcaca = [](const std::string& l, size_t coluna) {
        return l.size() >= coluna + 5 && std::isdigit(static_cast<unsigned char>(l[coluna])) && l.substr(coluna + 3, 2) == "  ";
    };
    for (int i = 0; i < p.PageCount(); ++i) {
        const auto linhas = p.PageText(i);
        const int limite = i + 1 == p.PageCount() ? linhaRegra : 65;
        PaginaG pagina;
        for (int l = 9; l < limite; ++l)
            for (auto [coluna, col] : {std::pair{size_t{0}, &pagina.esquerda}, std::pair{size_t{40}, &pagina.direita}})
                if (carcaca(linhas[static_cast<size_t>(l - 1)], coluna)) {
                    if (col->linhas++ == 0) col->primeira = l;
                    col->ultima = l;
                }
        EXPECT_EQ(pagina, c.paginas[static_cast<size_t>(i)]) << "page " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lista, ColunasG,
    ::testing::Values(CasoColunas{"SevenCarcasses", 7, {{{4, 9, 12}, {3, 9, 11}}}, 13},
                      CasoColunas{"OneCarcass", 1, {{{1, 9, 9}, {}}}, 10},
                      CasoColunas{"NoCarcassClosesOnTheFirstListLine", 0, {{{}, {}}}, 9},
                      CasoColunas{"OneHundredTwentyOnTwoPages", 120, {{{56, 9, 64}, {56, 9, 64}}, {{4, 9, 12}, {4, 9, 12}}}, 13}),
    [](const auto& i) { return std::string(i.param.nome); });

// The advance statement's files, byte for byte, and nothing on the printer.
class ArquivosRomaneio : public Romaneio {
protected:
    void SetUp() override {
        Romaneio::SetUp();
        pasta = std::filesystem::temp_directory_path() /
                ("orvex_romaneio_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(pasta);
        std::filesystem::create_directories(pasta);
        LoteFixture([this](const std::string& s) { Sql(s); });
        // a lot whose only animal was condemned
        Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, QUANTIDADE_PREVISTA, NUMERO_LOTE, "
            "DATA_INICIO) VALUES (3790, 2001, 1, 9, TO_DATE('12/12/2026 05:00', 'DD/MM/YYYY HH24:MI'))");
        Sql("INSERT INTO ORVEX_PEC.ABATE_SANITARIO (ID_ABATE_SANITARIO, ID_LOTE_ABATE, ID_ESPECIE_GADO, ID_TIPIFICACAO_GADO, "
            "ID_QUALIDADE_CARCACA, PESO_MEDIO) VALUES (3790, 3790, 2, 3701, 3702, 180.5)");
        Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET DATA_ABATE = TO_DATE('11/12/2026', 'DD/MM/YYYY') "
            "WHERE ID_ORDEM_COMPRA_GADO = 2001");
        // the statement reaches rancher, farm and heads through the receivings in the lots' pens
        Recebimento(3750, 1002, 2202, 2202, 1, 6);
        Sql("UPDATE ORVEX_PEC.LOTE_ABATE_CURRAL SET ID_ITEM_RECEBIMENTO_GADO = 3750 WHERE ID_LOTE_ABATE_CURRAL = 3750");
        Recebimento(3790, 2001, 2204, 2202, 2, 1);
        Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, ID_ITEM_RECEBIMENTO_GADO, "
            "NUMERO_CURRAL, QUANTIDADE) VALUES (3790, 3790, 3790, '9', 1)");
    }
    void Recebimento(int id, int ordem, int fazenda, int dono, int especie, int cabecas) {
        Sql("INSERT INTO ORVEX_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, "
            "ID_ENTIDADE_PROPRIETARIO) VALUES (" + std::to_string(id) + ", " + std::to_string(ordem) + ", " +
            std::to_string(fazenda) + ", " + std::to_string(dono) + ")");
        Sql("INSERT INTO ORVEX_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO, "
            "QUANTIDADE) VALUES (" + std::to_string(id) + ", " + std::to_string(id) + ", " + std::to_string(especie) +
            ", " + std::to_string(cabecas) + ")");
        // the lot's species are those it is priced in
        Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_ESPECIE_GADO) VALUES (" +
            std::to_string(id) + ", " + std::to_string(id) + ", " + std::to_string(especie) + ")");
    }
    void TearDown() override {
        std::filesystem::remove_all(pasta);
        Romaneio::TearDown();
    }
    std::filesystem::path pasta;
    core::ScopedClock relogio{core::DateTime::FromDateTime(2026, 12, 15, 10, 30, 0)};
    os::RecordingPrinterPortSink porta;
    os::ScopedPrinterPortSink escopoPorta{porta};
};

struct CasoArquivo {
    const char* nome;
    const char* layout;   // LAYOUT_ROMANEIO_ORDEM_COMPRA
    const char* variante;  // layout_pesagem_carcaca
    double ordem, lote, empresa;
    const char* golden;
};

class ArquivoRomaneio : public ArquivosRomaneio, public ::testing::WithParamInterface<CasoArquivo> {};

TEST_P(ArquivoRomaneio, IsWrittenForEachLotOfTheOrderAsItsGolden) {
    const CasoArquivo& c = GetParam();
    Sql(std::string("UPDATE ORVEX.CONFIG_ORVEX SET LAYOUT_ROMANEIO_ORDEM_COMPRA = '") + c.layout +
        "', LAYOUT_PESAGEM_CARCACA = '" + c.variante + "'");
    const auto arquivos = abate::GeraRomaneiosOrdem(impressora, c.ordem, c.empresa, pasta.string());
    const std::string nome = "ROMANEIO_DE_ABATE_ACERTO_OC" + std::to_string(static_cast<int>(c.ordem)) + "LOTE_" +
                             std::to_string(static_cast<int>(c.lote)) + ".txt";
    EXPECT_NE(std::find(arquivos.begin(), arquivos.end(), (pasta / nome).string()), arquivos.end());
    ConfereGolden(Le((pasta / nome).string()), c.golden);
    EXPECT_TRUE(porta.jobs.empty()) << "a file is not printed";
    EXPECT_FALSE(impressora.Aberto());
}

INSTANTIATE_TEST_SUITE_P(
    Extrato, ArquivoRomaneio,
    ::testing::Values(CasoArquivo{"DefaultOneALine", "PADRAO", "LAYOUT_C", 1002, 3750, 1, "Extrato_C.txt"},
                      CasoArquivo{"DefaultTwoALine", "PADRAO", "LAYOUT_A", 1002, 3750, 1, "Extrato_A.txt"},
                      CasoArquivo{"DefaultCombinedTable", "layout_k", "LAYOUT_D", 1002, 3750, 1, "Extrato_D.txt"},
                      CasoArquivo{"LotWithoutWeighings", "PADRAO", "LAYOUT_C", 2001, 3790, 2, "Extrato_semPesagens.txt"},
                      CasoArquivo{"LayoutG", "layout_g", "LAYOUT_C", 1002, 3750, 1, "ExtratoG.txt"},
                      CasoArquivo{"LayoutJ", "LAYOUT_J", "LAYOUT_A", 1002, 3750, 1, "ExtratoJ.txt"},
                      CasoArquivo{"LayoutIWithoutWeighings", "Layout_I", "LAYOUT_A", 2001, 3790, 2, "ExtratoI_semPesagens.txt"}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoRecebedor {
    const char* nome;
    const char* situacaoNota;
    const char* tipoNota;
    const char* pecuarista;  // the start of the line
};

class PecuaristaExtrato : public ArquivosRomaneio, public ::testing::WithParamInterface<CasoRecebedor> {};

// The statement reads its lot itself: the rancher of the settlement's invoice, else of the
// receiving, the settlement's farm, and each weighing once.
TEST_P(PecuaristaExtrato, NamesTheRancherAndFarmOfTheLotsSettlement) {
    const CasoRecebedor& c = GetParam();
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET LAYOUT_ROMANEIO_ORDEM_COMPRA = 'PADRAO', LAYOUT_PESAGEM_CARCACA = 'LAYOUT_C'");
    Sql("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL) VALUES (3750, 1002, 2204)");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) VALUES (3750, 3750)");
    Sql("INSERT INTO ORVEX_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (3750, 'Osvaldo', 2203)");
    Sql(std::string("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, SITUACAO) "
                    "VALUES (3750, 3750, '") + c.situacaoNota + "')");
    Sql(std::string("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) "
                    "VALUES (3750, 3750, '") + c.tipoNota + "')");
    // a second pen of the same receiving and a second registry entry of one carcass
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, ID_ITEM_RECEBIMENTO_GADO, "
        "NUMERO_CURRAL, QUANTIDADE) VALUES (3751, 3750, 3750, '10', 0)");
    Sql("INSERT INTO ORVEX_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_LOTE_ABATE, SEQUENCIA, SEQUENCIA_ABATE, "
        "ID_CARCACA_PESAGEM) VALUES (3751, 3750, 2, 38, 3752)");
    abate::GeraRomaneiosOrdem(impressora, 1002, 1, pasta.string());
    std::istringstream arquivo(Le((pasta / "ROMANEIO_DE_ABATE_ACERTO_OC1002LOTE_3750.txt").string()));
    std::vector<std::string> linhas;
    for (std::string l; std::getline(arquivo, l);) linhas.push_back(l);
    ASSERT_GT(linhas.size(), 10u);
    EXPECT_EQ(linhas[1].rfind(c.pecuarista, 0), 0u) << linhas[1];
    EXPECT_EQ(linhas[2].rfind("PROPRIEDADE: Fazenda Boa Esperan", 0), 0u) << linhas[2];
    EXPECT_EQ(linhas[3].rfind("CIDADE:      Aragua", 0), 0u) << linhas[3];
    EXPECT_EQ(linhas[4].rfind("QUANTIDADE:  6 ", 0), 0u) << "the heads received, once: " << linhas[4];
    EXPECT_EQ(std::count_if(linhas.begin(), linhas.end(),
                            [](const std::string& l) { return l.rfind("0003    131,00", 0) == 0; }),
              1);
}

INSTANTIATE_TEST_SUITE_P(
    Extrato, PecuaristaExtrato,
    ::testing::Values(CasoRecebedor{"OfTheInvoiceSupplier", "A", "P", "PECUARISTA:  Osvaldo Prado Lima "},
                      CasoRecebedor{"CancelledInvoiceLeavesTheReceivings", "C", "P", "PECUARISTA:  Agropecu"},
                      CasoRecebedor{"ComplementLinkLeavesTheReceivings", "A", "C", "PECUARISTA:  Agropecu"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ArquivosRomaneio, LayoutHWritesOnePdfOfTheOrdersLots) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET LAYOUT_ROMANEIO_ORDEM_COMPRA = 'LAYOUT_H'");
    const auto arquivos = abate::GeraRomaneiosOrdem(impressora, 1002, 1, pasta.string());
    ASSERT_EQ(arquivos, std::vector<std::string>{(pasta / "ROMANEIO_DE_ABATE_ACERTO_OC1002.PDF").string()});
    std::ifstream pdf(arquivos[0], std::ios::binary);
    std::string inicio(5, ' ');
    pdf.read(inicio.data(), 5);
    EXPECT_EQ(inicio, "%PDF-");
    EXPECT_FALSE(impressora.Aberto());
}

// Layouts I and J: their own header of the lot, the weighings in slaughter order and the
// summary; the server's day is fixed for the print date.
class LayoutIJ : public Romaneio {
protected:
    void SetUp() override {
        Romaneio::SetUp();
        LoteFixture([this](const std::string& s) { Sql(s); });
        Sql("UPDATE ORVEX_PEC.CARCACA_PESAGEM SET PERCENTUAL_DESCONTO_PESO = 2.5 WHERE ID_CARCACA_PESAGEM = 3752");
        for (int i : {3751, 3753, 3755})
            Sql("INSERT INTO ORVEX_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_LOTE_ABATE, SEQUENCIA_ABATE, ID_CARCACA_PESAGEM) "
                "VALUES (" + std::to_string(i) + ", 3750, " + std::to_string(i - 3700) + ", " + std::to_string(i) + ")");
    }
    core::ScopedClock relogio{core::DateTime::FromDateTime(2026, 12, 15, 10, 30, 0)};
};

struct CasoIJ {
    const char* nome;
    void (*entrada)(print::TextPrinter&, bool, const std::string&, double);
    const char* golden;
};

class PaginasIJ : public LayoutIJ, public ::testing::WithParamInterface<CasoIJ> {};

TEST_P(PaginasIJ, PrintTheFixtureLotAsTheirGoldenPages) {
    os::RecordingPrinterPortSink porta;
    os::ScopedPrinterPortSink escopoPorta{porta};
    print::TextPrinter& p = abate::ImpressoraRomaneio();
    pessoa.ExpectPrintDialog(true);
    GetParam().entrada(p, true, "", 3750);
    pessoa.Verify();
    EXPECT_EQ(p.FonteTamanhoPadrao(), print::TamanhoFonte::S12cpp);
    EXPECT_EQ(porta.jobs.size(), 1u);
    EXPECT_FALSE(p.Aberto());
    ConfereGolden(Dump(p), GetParam().golden);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PaginasIJ,
                         ::testing::Values(CasoIJ{"J", abate::ImprimeRomaneioLayoutJ, "RomaneioJ.txt"},
                                           CasoIJ{"I", abate::ImprimeRomaneioLayoutI, "RomaneioI.txt"}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(LayoutIJ, JBreaksAfter54CarcassesAndGoesOnAtLine8UnderTheHeader) {
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, QUANTIDADE_PREVISTA, NUMERO_LOTE) "
        "VALUES (3781, 1002, 60, 4)");
    for (int i = 1; i <= 60; ++i) {
        Sql("INSERT INTO ORVEX_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, ID_CLASSIFICACAO_PESAGEM, CARCACA1, "
            "CARCACA2, PESO1, PESO2, ID_ESPECIE_GADO, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA) VALUES (" +
            std::to_string(39000 + i) + ", 3781, 3702, " + std::to_string(2 * i - 1) + ", " + std::to_string(2 * i) +
            ", 110, 111, 1, 54, 24)");
        Sql("INSERT INTO ORVEX_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_LOTE_ABATE, SEQUENCIA_ABATE, ID_CARCACA_PESAGEM) "
            "VALUES (" + std::to_string(39000 + i) + ", 3781, " + std::to_string(61 - i) + ", " + std::to_string(39000 + i) +
            ")");
    }
    abate::ImprimeRomaneioLayoutJ(impressora, false, (std::filesystem::temp_directory_path() / "orvex_j.txt").string(),
                                  3781);
    std::filesystem::remove(std::filesystem::temp_directory_path() / "orvex_j.txt");
    ASSERT_GE(impressora.PageCount(), 2);
    const auto primeira = impressora.PageText(0);
    const auto segunda = impressora.PageText(1);
    EXPECT_EQ(primeira[7].substr(0, 3), "SEQ");
    EXPECT_EQ(primeira[9].substr(0, 3), "001") << "in slaughter order";
    EXPECT_EQ(primeira[62].substr(0, 3), "054");
    EXPECT_EQ(segunda[1].find("ROMANEIO DE ABATE"), 24u) << "the header again";
    EXPECT_EQ(segunda[6], std::string(90, '-'));
    EXPECT_EQ(segunda[7].substr(0, 3), "055") << "no column titles on the new page";
    EXPECT_EQ(segunda[12].substr(0, 3), "060");
}

// The order detail's romaneio button on a lot.
class BotaoRomaneio : public Romaneio {
protected:
    void SetUp() override {
        Romaneio::SetUp();
        Variante("LAYOUT_C");
    }
    os::RecordingPrinterPortSink porta;
    os::ScopedPrinterPortSink escopoPorta{porta};
    void Layout(const std::string& valor) {
        Sql("UPDATE ORVEX.CONFIG_ORVEX SET LAYOUT_ROMANEIO_ORDEM_COMPRA = '" + valor + "'");
    }
};

TEST_F(BotaoRomaneio, ALotWithoutWeighingsPrintsNothing) {
    const int antes = abate::ImpressoraRomaneio().PageCount();
    pessoa.ExpectMessage("Não há dados para impressão do relatório!");
    abate::ImprimeRomaneioLote(3701);
    pessoa.Verify();
    EXPECT_FALSE(abate::ImpressoraRomaneio().Aberto());
    EXPECT_EQ(abate::ImpressoraRomaneio().PageCount(), antes);
}

TEST_F(BotaoRomaneio, LayoutIHasNothingToPrintWhenNoWeighingWasRegistered) {
    Layout("layout_i");
    Sql("DELETE FROM ORVEX_PEC.REGISTRO_ABATE_OCORRENCIA WHERE ID_REGISTRO_ABATE IN "
        "(SELECT ID_REGISTRO_ABATE FROM ORVEX_PEC.REGISTRO_ABATE WHERE ID_LOTE_ABATE = 3702)");
    Sql("DELETE FROM ORVEX_PEC.REGISTRO_ABATE WHERE ID_LOTE_ABATE = 3702");
    const int antes = abate::ImpressoraRomaneio().PageCount();
    pessoa.ExpectMessage("Não há dados para impressão do relatório!");
    abate::ImprimeRomaneioLote(3702);
    pessoa.Verify();
    EXPECT_EQ(abate::ImpressoraRomaneio().PageCount(), antes);
    EXPECT_TRUE(porta.jobs.empty());
}

TEST_F(BotaoRomaneio, LayoutIPrintsALotWithRegisteredWeighings) {
    Layout("LAYOUT_I");
    pessoa.ExpectPrintDialog(true);
    abate::ImprimeRomaneioLote(3702);
    pessoa.Verify();
    EXPECT_EQ(porta.jobs.size(), 1u);
}

TEST_F(BotaoRomaneio, TheDefaultLayoutGoesToThePrinterAfterItsSetUp) {
    Layout("qualquer");
    pessoa.ExpectPrintDialog(true);
    abate::ImprimeRomaneioLote(3702);
    pessoa.Verify();
    const print::TextPrinter& p = abate::ImpressoraRomaneio();
    EXPECT_FALSE(p.Aberto());
    EXPECT_TRUE(p.Printed());
    EXPECT_EQ(porta.jobs.size(), 1u);
    EXPECT_EQ(p.TamanhoQteColunas(), 90);
    EXPECT_EQ(p.TamanhoQteLinhas(), 66);
    const auto linhas = p.PageText(0);
    EXPECT_EQ(linhas[1].substr(0, 11), "PECUARISTA:");
    EXPECT_NE(linhas[9].find("= 225,50"), std::string::npos) << linhas[9];
}

TEST_F(BotaoRomaneio, ALayoutThatFailsStillClosesThePrinter) {
    Dono("DROP TABLE ORVEX_PEC.ABATE_SANITARIO");
    EXPECT_THROW(abate::ImprimeRomaneioLote(3702), std::exception);
    EXPECT_FALSE(abate::ImpressoraRomaneio().Aberto());
    EXPECT_TRUE(porta.jobs.empty());
}

}  // namespace
