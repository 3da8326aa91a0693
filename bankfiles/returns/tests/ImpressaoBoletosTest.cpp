// Slips of billed invoices on pre-printed forms, through the host's slip window as the
// billed-invoice windows prepare it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "bankfiles/remittance/tests/AmbienteRemessa.h"
#include "bankfiles/returns/ImpressaoBoletos.h"
#include "bankfiles/returns/windows/NotaFaturadaImpressao.h"
#include "platform/os/Os.h"

namespace impressao_boletos_test {

using Rotina = void (*)(db::Query*&, print::TextPrinter*&);

// A printer port that refuses every job.
class PortaQuebrada : public os::PrinterPortSink {
public:
    void Send(const os::PrintJob&) override { throw std::runtime_error("impressora desligada"); }
};

class ImpressaoBoletosTest : public AmbienteRemessa {
protected:
    void SetUp() override {
        AmbienteRemessa::SetUp();
        janela = std::make_unique<TF_Nota_Faturada_Detalhe_Impressao>(nullptr);
    }
    void TearDown() override {
        janela.reset();
        AmbienteRemessa::TearDown();
    }

    // Prepares the titles of the invoices and calls the layout's routine, the set-up answered.
    void Imprime(Rotina rotina, const std::string& notas, double banco, double primeiro, bool confirma = true) {
        janela->PreparaTitulos(notas, primeiro, banco, core::DateTime::FromDate(2026, 12, 17));
        pessoa.ExpectPrintDialog(confirma);
        db::Query* titulos = &janela->Q_Impressao_Boleto;
        print::TextPrinter* rd = &janela->RDprint;
        rotina(titulos, rd);
    }

    // NUMERO_TITULO_BANCO and SITUACAO of a title, joined by a blank.
    std::string Marca(int titulo) {
        auto rs = Sql("SELECT NUMERO_TITULO_BANCO, SITUACAO FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = " +
                      std::to_string(titulo));
        return rs.rows.at(0)[0].AsString() + " " + rs.rows.at(0)[1].AsString();
    }

    // A page's written runs, one a line: row, column, font kinds and the text.
    std::string Estilos(int pagina) const {
        std::string r;
        for (const auto& run : janela->RDprint.StyleRuns(pagina))
            r += std::to_string(run.linha) + "," + std::to_string(run.coluna) + " [" + std::to_string(run.fontes) + "] " +
                 run.texto + "\n";
        return r;
    }

    static std::string Golden(const std::string& nome) {
        const char* raiz = std::getenv("ORVEX_SOURCE_DIR");
        return Bytes(std::filesystem::path(raiz ? raiz : ".") / "bankfiles/returns/tests/golden" / nome);
    }

    os::RecordingPrinterPortSink porta;
    os::ScopedPrinterPortSink escopoPorta{porta};
    std::unique_ptr<TF_Nota_Faturada_Detalhe_Impressao> janela;
};

struct CasoLeiaute {
    const char* nome;
    Rotina rotina;
    const char* nota;
    double banco;
    const char* golden;
    int linhas;
};

class LeiauteBoleto : public ImpressaoBoletosTest, public ::testing::WithParamInterface<CasoLeiaute> {};

// The first page of each layout against its golden text, row, column and style of every run.
TEST_P(LeiauteBoleto, PrimeiraPaginaConfereComOGolden) {
    const auto& c = GetParam();
    Imprime(c.rotina, c.nota, c.banco, 77);
    ASSERT_EQ(janela->RDprint.PageCount(), 2);
    EXPECT_EQ(janela->RDprint.TamanhoQteLinhas(), c.linhas);
    const std::string obtido = Estilos(0);
    EXPECT_EQ(obtido, Golden(c.golden));
    if (obtido != Golden(c.golden))
        std::ofstream(std::filesystem::temp_directory_path() / (std::string(c.golden) + ".actual")) << obtido;
    ASSERT_EQ(porta.jobs.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Boletos, LeiauteBoleto,
    ::testing::Values(CasoLeiaute{"BancoDoBrasil", ImprimeBoletosNotaSaidaBancoDoBrasil, "3601", 1, "boleto-brasil.txt", 24},
                      CasoLeiaute{"Bradesco", ImprimeBoletosNotaSaidaBradesco, "3602", 237, "boleto-bradesco.txt", 24},
                      CasoLeiaute{"Credinosp", ImprimeBoletosNotaSaidaCredinosp, "3604", 3601, "boleto-credinosp.txt", 32},
                      CasoLeiaute{"Real", ImprimeBoletosNotaSaidaReal, "3603", 356, "boleto-real.txt", 24},
                      CasoLeiaute{"Cliente", ImpressaoBoletoFenwora, "3605", 3602, "boleto-cliente.txt", 66}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ImpressaoBoletosTest, TresTitulosRecebemNumerosSeguidosEMarcaImpresso) {
    // A third title on the Bradesco invoice, numbered after the other two.
    Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_BANCO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, SITUACAO) VALUES (3690, '036002-3', 237, 1, 3602, "
        "TO_DATE('11/12/2026', 'DD/MM/YYYY'), TO_DATE('11/03/2027', 'DD/MM/YYYY'), 700, 'A')");
    Sql("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
        "VALUES (3690, 3602)");
    Imprime(ImprimeBoletosNotaSaidaBradesco, "3602", 237, 500);
    EXPECT_EQ(janela->RDprint.PageCount(), 3);
    EXPECT_EQ(Marca(3603), "500 I");
    EXPECT_EQ(Marca(3604), "501 I");
    EXPECT_EQ(Marca(3690), "502 I");
    // The slip number on each page, in the dataset's order.
    EXPECT_EQ(janela->RDprint.PageText(2).at(9).substr(0, 3), "502");
    ASSERT_EQ(porta.jobs.size(), 1u);
}

TEST_F(ImpressaoBoletosTest, SemListaDeVirgulasUsaAsNotasDaChaveZeroDaListaIn) {
    Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 3602)");
    Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 3603)");
    Imprime(ImprimeBoletosNotaSaidaBradesco, "", 237, 40);
    EXPECT_EQ(janela->RDprint.PageCount(), 2);
    EXPECT_EQ(Marca(3603), "40 I");
    EXPECT_EQ(Marca(3604), "41 I");
    EXPECT_EQ(Marca(3605), " A");
}

TEST_F(ImpressaoBoletosTest, ValorDoBancoDoBrasilOcupaAsColunas73a80) {
    Imprime(ImprimeBoletosNotaSaidaBancoDoBrasil, "3601", 1, 10);
    const std::string linha6 = janela->RDprint.PageText(0).at(5);
    EXPECT_EQ(linha6.substr(72), "1.234,50");
}

TEST_F(ImpressaoBoletosTest, SetupCanceladoNaoGravaNemImprime) {
    Imprime(ImprimeBoletosNotaSaidaBradesco, "3602", 237, 500, false);
    EXPECT_EQ(Marca(3603), " A");
    EXPECT_EQ(Marca(3604), " A");
    EXPECT_TRUE(porta.jobs.empty());
}

TEST_F(ImpressaoBoletosTest, ImpressoraQueFalhaNaoDeixaTituloMarcado) {
    PortaQuebrada quebrada;
    os::ScopedPrinterPortSink escopo(quebrada);
    EXPECT_ANY_THROW(Imprime(ImprimeBoletosNotaSaidaBancoDoBrasil, "3601", 1, 500));
    EXPECT_EQ(Marca(3601), " A");
    EXPECT_EQ(Marca(3602), " A");
}

TEST_F(ImpressaoBoletosTest, SemTitulosAbreEFechaDocumentoVazioComSetup) {
    // Invoice 3601 is Banco do Brasil's: none of its titles is Real's.
    Imprime(ImprimeBoletosNotaSaidaReal, "3601", 356, 500);
    EXPECT_EQ(janela->RDprint.PageCount(), 1);
    EXPECT_TRUE(Estilos(0).empty());
    EXPECT_EQ(Marca(3601), " A");
    EXPECT_EQ(pessoa.Prompts().size(), 1u);
}

struct CasoTaxa {
    const char* nome;
    double valor;
    const char* linha13;
};

class TaxaBradesco : public ImpressaoBoletosTest, public ::testing::WithParamInterface<CasoTaxa> {};

// The fee line shows only below the species' minimum slip value (100,00, fee 3,50).
TEST_P(TaxaBradesco, LinhaDaTaxaAdicional) {
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET VALOR = " + core::text::ShortestNumber(GetParam().valor) +
        " WHERE SEQUENCIAL_TITULO_RECEBER = 3604");
    Imprime(ImprimeBoletosNotaSaidaBradesco, "3602", 237, 1);
    EXPECT_EQ(janela->RDprint.PageText(1).at(12), GetParam().linha13);
}

INSTANTIATE_TEST_SUITE_P(Boletos, TaxaBradesco,
                         ::testing::Values(CasoTaxa{"IgualAoMinimo", 100, ""},
                                           CasoTaxa{"AbaixoDoMinimo", 99.99, "Taxa Adicional: 3,50"},
                                           CasoTaxa{"AcimaDoMinimo", 250, ""}),
                         [](const auto& info) { return std::string(info.param.nome); });

struct CasoObservacao {
    const char* nome;
    const char* cooperativa;  // CODIGO_COOPERATIVA
    const char* linha15;
};

class ObservacaoCredinosp : public ImpressaoBoletosTest, public ::testing::WithParamInterface<CasoObservacao> {};

TEST_P(ObservacaoCredinosp, LinhasDeObservacao) {
    Sql(std::string("UPDATE ORVEX.CONFIG_ORVEX SET CODIGO_COOPERATIVA = ") + GetParam().cooperativa);
    Imprime(ImprimeBoletosNotaSaidaCredinosp, "3604", 3601, 1);
    EXPECT_EQ(janela->RDprint.PageText(0).at(14), GetParam().linha15);
    // The second title has no notes.
    EXPECT_EQ(janela->RDprint.PageText(1).at(14), "");
}

INSTANTIATE_TEST_SUITE_P(Boletos, ObservacaoCredinosp,
                         ::testing::Values(CasoObservacao{"SemCooperativa", "NULL", ""},
                                           CasoObservacao{"CooperativaZero", "0", ""},
                                           CasoObservacao{"Cooperativa", "7", "Nota Fiscal: 36004/PEDIDO 8812"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ImpressaoBoletosTest, ObservacaoLongaSeDivideEm55E111Caracteres) {
    const std::string a(60, 'A'), b(150, 'B');
    Sql("DELETE FROM ORVEX_FIN.TITULO_RECEBER_OBSERVACAO");
    Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER_OBSERVACAO (SEQUENCIAL_TITULO_RECEBER, OBSERVACAO2) VALUES (3605, '" + a + "')");
    Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER_OBSERVACAO (SEQUENCIAL_TITULO_RECEBER, OBSERVACAO2) VALUES (3605, '" + b + "')");
    Imprime(ImprimeBoletosNotaSaidaReal, "3603", 356, 1);
    const std::string completo = "Nota Fiscal: " + a + "/" + b;
    EXPECT_EQ(janela->RDprint.PageText(0).at(11), completo.substr(0, 55));
    EXPECT_EQ(janela->RDprint.PageText(0).at(12), completo.substr(55, 111));
}

}  // namespace
