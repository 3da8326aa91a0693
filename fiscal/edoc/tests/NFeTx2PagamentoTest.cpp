// The payment and export pieces of the NF-e text: card sales by their brand and accreditor, the
// intermediary's group, and an item's indirect-export containers and drawback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fiscal/edoc/NFeTx2.h"
#include "framework/tests/AmbienteModulo.h"

namespace nfe_tx2_pagamento_test {

class Janela : public edoc::JanelaTX2NFe {
public:
    bool impressoraPadraoEscolhida() const override { return true; }
    edoc::PreferenciaImpressaoEDoc preferenciaImpressao() const override { return {}; }
    int codigoEmpresa() const override { return 1; }
    std::string versaoXml() const override { return "4.00"; }
    int identificacaoAmbienteNFe() const override { return 2; }
    std::string rotuloAmbiente() const override { return "Homologação"; }
    void log(const std::string&, TCorLogEDoc) override {}
};

// The lines of the named groups of a text, in order.
std::vector<std::string> Grupos(const std::vector<std::string>& texto, const std::vector<std::string>& nomes) {
    std::vector<std::string> r;
    std::string aberto;
    for (const auto& l : texto) {
        for (const auto& n : nomes)
            if (l == "INCLUIRPARTE=" + n) aberto = n;
        if (!aberto.empty()) r.push_back(l);
        if (!aberto.empty() && l == "SALVARPARTE=" + aberto) aberto.clear();
    }
    return r;
}

class PagamentoNFe : public ModuloCarregadoTest {
protected:
    std::vector<std::string> Pagamento(int nota) {
        TNFe n;
        n.id_nota = nota;
        edoc::GeradorTX2NFe(janela).gerarTX2NFe(n);
        return Grupos(n.NFe, {"YA", "YB"});
    }
    // Order 7101 charged by card through the checkout (integration 1), its last transaction of brand.
    void VendaCartao(const std::string& bandeira) {
        Sql("INSERT INTO ORVEX_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, TIPO_INTEGRACAO_API)"
            " VALUES (7341, 'Cartão de crédito', 'CT', 1)");
        Sql("UPDATE ORVEX_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 7341 WHERE SEQUENCIAL_PEDIDO = 7101");
        Sql("INSERT INTO ORVEX_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO,"
            " OPERACAO, BANDEIRA, CODIGO_AUTORIZACAO) VALUES (7341, 7101, 'F', 'VISA', '000111')");
        Sql("INSERT INTO ORVEX_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO,"
            " OPERACAO, BANDEIRA, CODIGO_AUTORIZACAO) VALUES (7342, 7101, 'V', '" + bandeira + "', '482913')");
        Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET FORMA_PGTO_SEFAZ = NULL WHERE ID_NOTA_FISCAL = 7101");
    }
    Janela janela;
};

// A card sale: the last transaction's brand by the table, the accreditor's CNPJ, the
// authorisation; a brand the table lacks is "other" (99).
TEST_F(PagamentoNFe, ACardSaleWritesItsBrandAndAccreditor) {
    struct Caso {
        const char* bandeira;
        const char* codigo;
    };
    for (const Caso& c : {Caso{"Elo", "06"}, Caso{"AMERICAN EXPRESS", "03"}, Caso{"Nova Bandeira", "99"}}) {
        VendaCartao(c.bandeira);
        EXPECT_EQ(Pagamento(7101),
                  (std::vector<std::string>{"INCLUIRPARTE=YA", "TPAG_YA02=03", "VPAG_YA03=12000.00", "TPINTEGRA_YA04A=1",
                                            "CNPJ_YA05=01027058000191", std::string("TBAND_YA06=") + c.codigo,
                                            "CAUT_YA07=482913", "VTROCO_YA09=0.00", "SALVARPARTE=YA"}))
            << c.bandeira;
        Sql("DELETE FROM ORVEX_VEN.HISTORICO_TRANSACAO_CARTAO");
        Sql("DELETE FROM ORVEX_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = 7341");
    }
}

// Sold through an intermediary whose category names no seller profile: YB without its field.
TEST_F(PagamentoNFe, AnIntermediaryWithoutProfileWritesYBWithTheCnpjAlone) {
    Sql("INSERT INTO ORVEX_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, CNPJ_INTERMEDIADOR)"
        " VALUES (7340, 'Venda pelo marketplace', '33444555000166')");
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 7340 WHERE SEQUENCIAL_NOTA_SAIDA = 7101");
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET UTILIZA_INTERMEDIADOR = 1 WHERE ID_NOTA_FISCAL = 7101");
    EXPECT_EQ(Pagamento(7101),
              (std::vector<std::string>{"INCLUIRPARTE=YA", "TPAG_YA02=15", "VPAG_YA03=12000.00", "TPINTEGRA_YA04A=1",
                                        "CNPJ_YA05=33444555000166", "SALVARPARTE=YA", "INCLUIRPARTE=YB",
                                        "CNPJ_YB02=33444555000166", "SALVARPARTE=YB"}));
}

// Without a typed code the kind of the order's charge species decides; another finality pays 0.
TEST_F(PagamentoNFe, WithoutATypedCodeTheChargeKindDecides) {
    struct Caso {
        const char* tipo;
        int finalidade;
        std::vector<std::string> esperado;
    };
    const std::vector<Caso> casos{
        {"AV", 1, {"TPAG_YA02=01", "VPAG_YA03=12000.00"}},
        {"CH", 1, {"TPAG_YA02=02", "VPAG_YA03=12000.00"}},
        {"BO", 1, {"TPAG_YA02=99", "VPAG_YA03=12000.00"}},
        {"AV", 4, {"TPAG_YA02=90", "VPAG_YA03=0.00"}},
    };
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET FORMA_PGTO_SEFAZ = NULL WHERE ID_NOTA_FISCAL = 7101");
    for (const Caso& c : casos) {
        Sql(std::string("UPDATE ORVEX_FIN.ESPECIE_COBRANCA SET TIPO = '") + c.tipo + "' WHERE ID_ESPECIE_COBRANCA = 7101");
        Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET FINALIDADE_EMISSAO = " + std::to_string(c.finalidade) +
            " WHERE ID_NOTA_FISCAL = 7101");
        std::vector<std::string> esperado{"INCLUIRPARTE=YA"};
        esperado.insert(esperado.end(), c.esperado.begin(), c.esperado.end());
        esperado.push_back("SALVARPARTE=YA");
        EXPECT_EQ(Pagamento(7101), esperado) << c.tipo << " " << c.finalidade;
    }
}

class ExportacaoIndireta : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        // note 7102's item exports ten units from containers of its order, none under its own registrations
        Sql("DELETE FROM ORVEX_NFE.ITEM_NOTA_EXPORTACAO WHERE ID_ITEM_NOTA = 71021");
        Sql("UPDATE ORVEX_NFE.ITEM_NOTA SET QUANTIDADE = 10, NUMERO_DRAWBACK = NULL WHERE ID_ITEM_NOTA = 71021");
        Sql("INSERT INTO ORVEX_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, SUB_OPERACAO)"
            " VALUES (7342, 'Exportação indireta', 'EXP')");
        Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 7342 WHERE SEQUENCIAL_NOTA_SAIDA = 7102");
    }
    void Container(int n) {
        Sql("INSERT INTO ORVEX_VEN.CONTAINER_EXPORT_INDIRETA (SEQUENCIAL_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER,"
            " SEQUENCIAL_NOTA_ENTRADA, NUMERO_REGISTRO_EXPORTACAO) VALUES (" + std::to_string(7340 + n) +
            ", 7102, 'MSKU" + std::to_string(n) + "', 7340, '24001234" + std::to_string(n) + "')");
    }
    std::vector<std::string> Grupos(const std::string& versao = "4.00") {
        std::vector<std::string> lista;
        edoc::gerarTX2ExportacaoIndireta(lista, 71021, versao);
        return lista;
    }
    static std::vector<std::string> Grupo(int n, const std::string& quantidade, const std::string& drawback = "") {
        std::vector<std::string> g{"INCLUIRPARTE=detExport"};
        if (!drawback.empty()) g.push_back("nDraw_I51=" + drawback);
        for (const std::string& l : {std::string("INCLUIRPARTE=ExportInd"), "NRE_I53=00024001234" + std::to_string(n),
                                     "QEXPORT_I55=" + quantidade, std::string("SALVARPARTE=ExportInd"),
                                     std::string("SALVARPARTE=detExport")})
            g.push_back(l);
        return g;
    }
};

TEST_F(ExportacaoIndireta, TheItemsQuantityIsSharedAmongTheContainersTheRestOnTheFirst) {
    Container(1);
    Container(2);
    auto esperado = Grupo(1, "5.0000");
    for (const auto& l : Grupo(2, "5.0000")) esperado.push_back(l);
    EXPECT_EQ(Grupos(), esperado);

    Container(3);
    esperado = Grupo(1, "3.3334");
    for (int n : {2, 3})
        for (const auto& l : Grupo(n, "3.3333")) esperado.push_back(l);
    EXPECT_EQ(Grupos(), esperado);
    EXPECT_TRUE(Grupos("2.00").empty()) << "layout 2 has no indirect export";
}

TEST_F(ExportacaoIndireta, ADrawbackGoesIntoEveryGroupOrAloneWithoutExports) {
    Sql("UPDATE ORVEX_NFE.ITEM_NOTA SET NUMERO_DRAWBACK = '20240012345' WHERE ID_ITEM_NOTA = 71021");
    EXPECT_EQ(Grupos(), (std::vector<std::string>{"INCLUIRPARTE=detExport", "nDraw_I51=20240012345",
                                                  "SALVARPARTE=detExport"}));
    Container(1);
    EXPECT_EQ(Grupos(), Grupo(1, "10.0000", "20240012345"));
}

TEST(CartaoNFe, BrandNamesOfTheTable) {
    struct Caso {
        const char* nome;
        const char* codigo;
    } casos[] = {{"VISA", "01"}, {"elo", "06"}, {"BANES CARD", "11"}, {"TICKET", "27"}, {"VISA ELECTRON", "99"}, {"", "99"}};
    for (const Caso& c : casos) EXPECT_EQ(edoc::codigoBandeiraCartao(c.nome), c.codigo) << c.nome;
}

}  // namespace nfe_tx2_pagamento_test
