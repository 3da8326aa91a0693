#include <gtest/gtest.h>

#include "fiscal/edoc/ModoEmissao.h"

namespace {

TEST(ModoEmissao, StatusLeAmbienteModoScanESefaz) {
    const std::string resposta =
        "[Status]\r\nAMBIENTE=2 - Homologação|\r\nMODOATUAL=FSDA|\r\nSCAN=107 - SVC em Operação;\r\n"
        "NORMAL=108 - Serviço Paralisado Momentaneamente|\r\n[Estatística]\r\nEnviadas=3\r\n";
    const auto s = edoc::lerStatusServico(resposta);
    EXPECT_EQ(s.ambiente, "2 - Homologação");
    EXPECT_EQ(s.modo, "FSDA");
    EXPECT_EQ(s.indiceModo, 1);
    EXPECT_EQ(s.scan, "107 - SVC em Operação");
    EXPECT_EQ(s.sefaz, "108 - Serviço Paralisado Momentaneamente");
}

TEST(ModoEmissao, ModoAtualEscolheAEntradaDaCaixa) {
    const std::pair<const char*, int> casos[] = {{"Normal", 0}, {"NORMAL", -1}, {"FS", 1},  {"SVCAN", 2},
                                                 {"SVCRS", 2},  {"EPEC", 3},    {"DPEC", -1}};
    for (const auto& [modo, indice] : casos)
        EXPECT_EQ(edoc::lerStatusServico("AMBIENTE=1|MODOATUAL=" + std::string(modo) + "|SCAN=x|NORMAL=y|[Estatística]")
                      .indiceModo,
                  indice)
            << modo;
}

TEST(ModoEmissao, FormaEmissaoETraducaoDoModo) {
    struct Caso {
        int indice;
        const char* texto;
        int codigo;
        const char* descricao;
    };
    for (const auto& c : {Caso{1, "FS-DA", 5, "FS-DA"}, Caso{2, "SVC-AN", 6, "SVC-AN"}, Caso{2, "SVC-RS", 7, "SVC-RS"},
                          Caso{3, "EPEC", 4, "EPEC"}, Caso{0, "Normal", 1, "Normal"}, Caso{2, "SCAN", 1, "Normal"}}) {
        const auto f = edoc::formaEmissaoDoModo(c.indice, c.texto, "sem sinal");
        EXPECT_EQ(f.codigo, c.codigo) << c.texto;
        EXPECT_EQ(f.descricao, c.descricao) << c.texto;
        EXPECT_EQ(f.MotivoContingencia, "sem sinal");
    }
    EXPECT_EQ(edoc::traduzirModo("FS-DA"), "FSDA");
    EXPECT_EQ(edoc::traduzirModo("SVC-AN"), "SVCAN");
    EXPECT_EQ(edoc::traduzirModo("SVC-RS"), "SVCRS");
    EXPECT_EQ(edoc::traduzirModo("EPEC"), "EPEC");
    EXPECT_EQ(edoc::modosNFe("SVC-RS"), (std::vector<std::string>{"Normal", "FS-DA", "SVC-RS", "EPEC"}));
}

TEST(ModoEmissao, MotivosSeparadosSemBrancos) {
    EXPECT_EQ(edoc::motivosContingencia("A; ;B;"), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(edoc::motivosContingencia("").empty());
    EXPECT_TRUE(edoc::certificadoVencido("Certificado vencido em 01/12/2026"));
    EXPECT_FALSE(edoc::certificadoVencido("AMBIENTE=2|MODOATUAL=Normal"));
}

}  // namespace
