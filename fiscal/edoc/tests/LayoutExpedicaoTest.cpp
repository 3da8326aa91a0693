// The fixed-width, ";"- and ","-separated expedition records: the column kinds of each mode
// on hand-written rows, and whole files against golden files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fiscal/edoc/ArquivoExpedicao.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Variant.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"

namespace layout_expedicao_test {

namespace fs = std::filesystem;

struct Coluna {
    const char* nome;
    db::FieldType tipo;
    const char* formato;
};

class LayoutExpedicao : public ModuloCarregadoTest {
protected:
    // A table of the columns holding the rows given.
    void Monta(const std::vector<Coluna>& c, const std::vector<std::vector<core::Variant>>& linhas) {
        for (const auto& col : c) dados.GetFieldDefs().Add(col.nome, col.tipo, col.tipo == db::FieldType::String ? 60 : 0);
        dados.CreateDataSet();
        for (const auto& l : linhas) dados.AppendRecord(l);
        colunas.clear();
        for (size_t i = 0; i < c.size(); ++i) {
            expedicao::ColunaLayout k;
            k.campo = &dados.Fields(static_cast<int>(i));
            k.nome = c[i].nome;
            k.formato = c[i].formato;
            k.rotulo = std::to_string(i + 1) + " - " + k.nome;
            colunas.push_back(k);
        }
    }
    std::string Escreve(const std::string& modo) {
        std::ostringstream s;
        std::string rotulo;
        dados.First();
        expedicao::gerarArquivoLayoutExpedicao(dados, colunas, modo, s, rotulo);
        return s.str();
    }

    db::MemTable dados;
    std::vector<expedicao::ColunaLayout> colunas;
};

using db::FieldType;
const core::Variant kNulo;
core::Variant T(const char* s) { return core::Variant(std::string(s)); }
core::Variant N(double v) { return core::Variant(v); }

TEST_F(LayoutExpedicao, ColumnKindsOfEachMode) {
    struct Caso {
        const char* nome;
        const char* modo;
        std::vector<Coluna> colunas;
        std::vector<core::Variant> valores;
        const char* linha;
    };
    const Caso casos[] = {
        {"text padded", "F", {{"Produto", FieldType::String, "XXXXXXXXXX"}}, {T("ABC")}, "ABC       "},
        {"text cut", "F", {{"Produto", FieldType::String, "XXXXXXXXXX"}}, {T("ABCDEFGHIJKL")}, "ABCDEFGHIJ"},
        {"empty text is one blank", "F", {{"Produto", FieldType::String, "XXX"}}, {kNulo}, "   "},
        {"number in zeros", "F", {{"Peso", FieldType::Float, "0000000000"}}, {N(12)}, "0000000012"},
        {"number with comma", "F", {{"Peso", FieldType::Float, "9999,99"}}, {N(12.5)}, "12,5"},
        {"empty number under 9", "F", {{"Peso", FieldType::Float, "9999,99"}}, {kNulo}, " "},
        {"empty number under 0", "F", {{"Peso", FieldType::Float, "0000"}}, {kNulo}, "0000"},
        {"text under a picture", "F", {{"Caixas", FieldType::String, "000"}}, {kNulo}, "000"},
        {"date rewritten", "F", {{"Data Abate", FieldType::String, "dd.mm.yy"}}, {T("12/06/2026")}, "12.06.26"},
        {"three texts", "P",
         {{"A", FieldType::String, "XXXXX"}, {"B", FieldType::String, "XXXXX"}, {"C", FieldType::String, "XXXXX"}},
         {T("A"), T("B,C"), T("D")}, "A;B.C;D"},
        {"fixed text keeps no separator", "P",
         {{"Produto", FieldType::String, "XXX"}, {"Texto Fixo Sep", FieldType::String, "AB;CD"}}, {T("X"), kNulo},
         "X;AB CD"},
        {"zeros and an empty number", "P",
         {{"Produto", FieldType::String, "XXX"}, {"Zeros Filler", FieldType::String, "000"},
          {"Peso", FieldType::Float, "0,00"}},
         {T("X"), T("7"), kNulo}, "X;000;0,00"},
        {"numbers", "T", {{"P1", FieldType::Float, "99999,99"}, {"P2", FieldType::Float, "99999,99"}}, {N(1.5), N(2.25)},
         "1,5,2.25"},
        {"first column is not date-rewritten", "T",
         {{"Embarque", FieldType::String, "yyyymmdd"}, {"Entrega", FieldType::String, "yyyymmdd"}},
         {T("12/06/2026"), T("13/06/2026")}, "12/06/2026,20260613"},
        {"a later empty number is the picture of zero", "T",
         {{"P1", FieldType::Float, "99,9"}, {"P2", FieldType::Float, "90,0"}}, {kNulo, kNulo}, ",0.0"},
        {"no edit mask", "T", {{"Codigo", FieldType::String, "XXX"}, {"Fone", FieldType::String, "(99)9999"}},
         {T("1"), T("1234")}, "1,1234"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dados.Close();
        dados.GetFieldDefs().Clear();
        Monta(c.colunas, {c.valores});
        EXPECT_EQ(Escreve(c.modo), std::string(c.linha) + "\r\n");
    }
}

TEST_F(LayoutExpedicao, NoRowsOrAnUnknownModeWriteNothing) {
    Monta({{"Produto", FieldType::String, "XXX"}}, {});
    EXPECT_EQ(Escreve("F"), "");
    dados.Close();
    dados.GetFieldDefs().Clear();
    Monta({{"Produto", FieldType::String, "XXX"}}, {{T("A")}});
    EXPECT_EQ(Escreve("J"), "");
}

// A value a picture cannot convert names the column being written.
TEST_F(LayoutExpedicao, AFaultLeavesTheLabelOfItsColumn) {
    Monta({{"Produto", FieldType::String, "XXX"}, {"Caixas", FieldType::String, "000"}}, {{T("A"), T("duas")}});
    std::ostringstream s;
    std::string rotulo;
    dados.First();
    EXPECT_ANY_THROW(expedicao::gerarArquivoLayoutExpedicao(dados, colunas, "F", s, rotulo));
    EXPECT_EQ(rotulo, "2 - Caixas");
}

// The layout's formats read by position, the fields numbered in their order.
TEST_F(LayoutExpedicao, GoldenFilesOfTheThreeModes) {
    const std::vector<std::array<const char*, 2>> campos = {{"Produto", "XXXXXXXX"},      {"Peso", "99990,00"},
                                                            {"Data Embarque", "yyyymmdd"}, {"Texto Fixo Origem", "ORVEX"},
                                                            {"Hora Leitura", "HH24:MI"},   {"Zeros Filler", "0000"}};
    Sql("INSERT INTO ORVEX_VEN.LAYOUT_ARQUIVO_EXP_REC (ID_LAYOUT_ARQUIVO_EXP_REC, DESCRICAO, FORMATO) VALUES (97, 'golden', 'F')");
    for (size_t i = 0; i < campos.size(); ++i)
        Sql("INSERT INTO ORVEX_VEN.LAYOUT_ARQUIVO_EXP_REC_CAMPO (ID_LAYOUT_ARQUIVO_EXP_REC_CAMPO, ID_LAYOUT_ARQUIVO_EXP_REC,"
            " POSICAO, CAMPO, DESCRICAO, FORMATO) VALUES (" + std::to_string(970 + i) + ", 97, " + std::to_string(10 * (i + 1)) +
            ", 'LOTE', '" + campos[i][0] + "', '" + campos[i][1] + "')");
    Monta({{"Produto", FieldType::String, ""},
           {"Peso", FieldType::Float, ""},
           {"Data Embarque", FieldType::String, ""},
           {"Texto Fixo Origem", FieldType::String, ""},
           {"Hora Leitura", FieldType::String, ""},
           {"Zeros Filler", FieldType::String, ""}},
          {{T("PICANHA"), N(18.45), T("12/06/2026"), kNulo, T("12/06/2026 07:41:05"), kNulo},
           {T("CONTRA FILE BOVINO"), kNulo, T("13/06/2026"), kNulo, T("12/06/2026 08:02:00"), kNulo}});
    for (const char* modo : {"F", "P", "T"}) {
        SCOPED_TRACE(modo);
        const fs::path arquivo = fs::temp_directory_path() / ("expedicao_golden_" + std::to_string(::getpid()) + ".txt");
        std::ofstream(arquivo) << "left over";
        dados.First();
        expedicao::gerarArquivoLayoutExpedicao(dados, modo, 97, arquivo.string());
        std::ifstream lido(arquivo, std::ios::binary), golden(std::string(ORVEX_EDOC_TESTDATA) + "/expedicao-" + modo + ".txt",
                                                           std::ios::binary);
        std::stringstream a, b;
        a << lido.rdbuf();
        b << golden.rdbuf();
        EXPECT_EQ(a.str(), b.str());
        fs::remove(arquivo);
    }
}

}  // namespace layout_expedicao_test
