// The payment documents of a settlement as pages: receipt descriptions along the running sum,
// day and amount words, the rural note's second model with its contract page, and the payment
// lines read for a settlement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "purchase/billing/DocumentosFinanceiros.h"
#include "purchase/billing/FaturamentoDetalhe.h"
#include "purchase/billing/FaturamentoEntrada.h"
#include "purchase/billing/RFaturamentoEntrada.h"
#include "purchase/billing/tests/AmbienteAcerto.h"

namespace {

using namespace faturamento;

LinhaDocumento Linha(double valor, double liquido, double valorNota = 0) {
    LinhaDocumento l;
    l.valor = valor;
    l.valorLiquido = liquido;
    l.valorNotaEntrada = valorNota;
    l.notaEntrada = "881";
    l.emissaoNotaEntrada = core::DateTime::FromDate(2024, 3, 5);
    l.vencimento = core::DateTime::FromDate(2024, 4, 13);
    l.nome = "João Batista Ferreira";
    l.titulo = 77;
    return l;
}

std::string Texto(const print::Page& p, const std::string& nome) {
    const print::TextItem* t = p.FindText(nome);
    return t ? t->text : "<sem " + nome + ">";
}

TEST(DocumentosFinanceiros, ReceiptsFollowTheRunningSumAndAPreviewDoesNotShiftThePrint) {
    const std::vector<LinhaDocumento> linhas = {Linha(100, 250), Linha(100, 250), Linha(50, 250)};
    OpcoesDocumento o;
    o.quantidade = 3;
    const char* const esperado[] = {"referente ao pagamento de parcial do total líquido da NFF 881 de 05/03/2024",
                                    "referente ao pagamento de parcial do total líquido da NFF 881 de 05/03/2024",
                                    "referente ao pagamento de saldo do total líquido da NFF 881 de 05/03/2024"};
    const print::Document previa = Recibos(linhas, EmpresaDocumento{}, o);
    const print::Document impressao = Recibos(linhas, EmpresaDocumento{}, o);
    ASSERT_EQ(3, impressao.PageCount());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(esperado[i], Texto(previa.Pages[i], "Descricao")) << i;
        EXPECT_EQ(esperado[i], Texto(impressao.Pages[i], "Descricao")) << i;
        EXPECT_EQ(esperado[i], Texto(impressao.Pages[i], "Copia_Descricao")) << i;
    }
}

TEST(DocumentosFinanceiros, ReceiptDescriptionCases) {
    struct Caso {
        const char* nome;
        LinhaDocumento linha;
        double soma;
        int quantidade;
        const char* prefixo;
        bool espanhol, copia;
        const char* esperado;
    };
    const Caso casos[] = {
        {"única igual ao líquido", Linha(250, 250), 250, 1, "NFe", false, false, "total líquido da NFe 881 de 05/03/2024"},
        {"única igual só à nota", Linha(300, 250, 300), 300, 1, "NFF", false, true,
         "total líquido da NFF 881 de 05/03/2024"},
        {"única sem caso", Linha(10, 250, 300), 10, 1, "NFF", false, false, ""},
        {"espanhol parcial", Linha(100, 250), 100, 2, "NFF", true, false,
         "parcial do total líquido de la factura   881 de 05/03/2024"},
        {"espanhol total cópia", Linha(250, 250), 250, 1, "NFF", true, true,
         "total líquido de la factura  881 de 05/03/2024"},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(k.esperado, DescricaoRecibo(k.linha, k.soma, k.quantidade, k.prefixo, k.espanhol, k.copia).value_or(""))
            << k.nome;
    EXPECT_EQ("NFF", PrefixoNota(1, 2));
    EXPECT_EQ("NFe", PrefixoNota(1, 1));
    EXPECT_EQ("NFF", PrefixoNota(0, 1));
}

TEST(DocumentosFinanceiros, DaysAndAmountsInWords) {
    EXPECT_EQ("Trece", DiaExtenso(13, true));
    EXPECT_EQ("Trinta e Um", DiaExtenso(31, false));
    EXPECT_EQ("Um", DiaExtenso(1, false));
    EXPECT_EQ("", DiaExtenso(0, false));
    EXPECT_EQ("(MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA CENTAVOS)", ValorPorExtenso(1234.5));

    LinhaDocumento l = Linha(1234.5, 1234.5);
    const print::Document d = NotasPromissorias({l}, EmpresaDocumento{}, Emitente{"Ana", "1", "Rua A 1"});
    EXPECT_EQ("R$ 1.234,50", Texto(d.Pages[0], "VALOR"));
    EXPECT_EQ("ou à sua ordem, a quantia de (MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA CENTAVOS)",
              Texto(d.Pages[0], "Extenso"));
    EXPECT_EQ("Aos Treze dia(s) do mes de ABRIL de 2024 pagarei por esta única via de NOTA PROMISSÓRIA ",
              Texto(d.Pages[0], "DiaTexto"));
    EXPECT_EQ("Emitente Ana", Texto(d.Pages[0], "Copia_Emitente"));

    OpcoesDocumento es;
    es.espanhol = true;
    l.valorExtensoEspanhol = "mil doscientos treinta y cuatro guaraníes";
    const print::Document r = NotasPromissoriasRurais({l}, EmpresaDocumento{}, es);
    EXPECT_EQ("Aos Trece dia(s) del mes de ABRIL de 2024 por esta NOTA PROMISSÓRIA RURAL",
              Texto(r.Pages[0], "DiaTexto"));
    EXPECT_EQ("(MIL DOSCIENTOS TREINTA Y CUATRO GUARANÍES)", Texto(r.Pages[0], "Extenso"));
}

TEST(DocumentosFinanceiros, SecondRuralModelPrintsTheContractOnlyWhenAsked) {
    TituloNota t;
    t.titulo = 77;
    t.valor = 1000;
    t.valorVencimentos = 3000;
    t.vencimento = core::DateTime::FromDate(2024, 5, 1);
    t.fornecedor = "Agropecuária Rio Negro Ltda";
    t.banco = t.agencia = t.conta = "NÃO INFORMADO";
    t.empresa.razaoSocial = "Frigorífico Demo";
    t.empresa.cidade = "Campo Grande";
    t.empresa.uf = "MS";
    LinhaDocumento l = Linha(1000, 3000);
    l.cabecas = 12;
    l.cabecasExtenso = "doze";
    l.vencimentoContrato = "01/MAI/2024 - R$1.000,00 / 01/JUN/2024 - R$2.000,00";
    EXPECT_EQ("Um dia(s) do mês de MAIO de 2024", t.VencimentoExtenso());

    const print::Document so = NotaPromissoriaRuralModelo2(t, l, "bovinos", false);
    ASSERT_EQ(1, so.PageCount());
    EXPECT_EQ("pelo valor da compra que lhe fizemos de 12 (doze) bovinos para abate", Texto(so.Pages[0], "Compra"));
    EXPECT_EQ("Chave: 77", Texto(so.Pages[0], "Chave"));

    const print::Document com = NotaPromissoriaRuralModelo2(t, l, "bovinos", true);
    ASSERT_EQ(2, com.PageCount());
    EXPECT_EQ("Cláusula 4ª: O prazo de pagamento será: 01/MAI/2024 - R$1.000,00 / 01/JUN/2024 - R$2.000,00.",
              Texto(com.Pages[1], "Clausula4"));
    EXPECT_NE(std::string::npos, Texto(com.Pages[1], "Clausula2").find("é R$ 3.000,00 ("));
    EXPECT_NE(std::string::npos,
              Texto(com.Pages[1], "Clausula3").find("conta corrente nº NÃO INFORMADO, agência nº NÃO INFORMADO, "
                                                    "Banco NÃO INFORMADO,"));
    EXPECT_NE(std::string::npos, Texto(com.Pages[1], "Clausula6").find("o Foro de Campo Grande/MS, para"));
}

TEST(DocumentosFinanceiros, SpanishAndEnglishFixedTexts) {
    LinhaDocumento l = Linha(1234.5, 1234.5, 1234.5);
    l.endereco = "Ruta 2";
    OpcoesDocumento es;
    es.idioma = 2;
    es.quantidade = 1;
    const print::Document r = Recibos({l}, EmpresaDocumento{}, es);
    ASSERT_EQ(1, r.PageCount());
    EXPECT_EQ("Firma", Texto(r.Pages[0], "Assinatura"));
    EXPECT_EQ("en el negocio de la venta de ganado João Batista Ferreira", Texto(r.Pages[0], "NOME"));
    EXPECT_EQ("en el negocio de la compra de ganado João Batista Ferreira", Texto(r.Pages[0], "Copia_NOME"));
    EXPECT_EQ("Dirección Ruta 2", Texto(r.Pages[0], "Endereco"));
    EXPECT_EQ("Clave: 77", Texto(r.Pages[0], "Chave"));
    // the amount words keep the component, with the guarani as its only currency word
    const std::string palavras = Texto(r.Pages[0], "Extenso");
    EXPECT_NE(std::string::npos, palavras.find("GUARANIES")) << palavras;
    EXPECT_EQ(std::string::npos, palavras.find("REAIS")) << palavras;

    const print::Document n = NotasPromissorias({l}, EmpresaDocumento{}, Emitente{"Ana", "1", "Rua A 1"}, 2);
    EXPECT_EQ("Pagaré ", Texto(n.Pages[0], "Titulo"));
    EXPECT_EQ("Emisor Ana", Texto(n.Pages[0], "Emitente"));
    EXPECT_EQ(0u, Texto(n.Pages[0], "DiaTexto").find("Para Treze dia(s) do mes de ABRIL de 2024 pagar or esta única via "
                                                     "de PAGARÉ"));
    const print::Document en = NotasPromissorias({l}, EmpresaDocumento{}, Emitente{"Ana", "1", "Rua A 1"}, 3);
    EXPECT_EQ("Direction Rua A 1", Texto(en.Pages[0], "EmitenteEndereco"));
    EXPECT_EQ("Nota Promissória ", Texto(en.Pages[0], "Titulo"));
}

class LinhasDocumentoAcerto : public AmbienteAcerto {};

TEST_F(LinhasDocumentoAcerto, ThreePaidLinesGiveThreePagesHighestFirstWithTheSellersCpf) {
    NovoAcerto(2540, 2401, 2201);
    Sql("UPDATE ORVEX_PEC.ACERTO SET VALOR_LIQUIDO = 250, SEQUENCIAL_NOTA_ENTRADA = 2540 WHERE ID_ACERTO = 2540");
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NOTA_ENTRADA, "
        "DATA_EMISSAO, TOTAL_PRODUTOS) VALUES (2540, 1, 2401, 881, DATE '2024-03-05', 250)");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) VALUES (2540, 2540, 'F')");
    const double valores[] = {100, 100, 50};
    for (int i = 0; i < 3; ++i) {
        const std::string id = std::to_string(2541 + i);
        Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, VALOR, DATA_EMISSAO, "
            "DATA_VENCIMENTO) VALUES (" + id + ", 2540, " + std::to_string(valores[i]) +
            ", DATE '2024-03-05', DATE '2024-04-13')");
        Sql("INSERT INTO ORVEX_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, VALOR, "
            "SITUACAO_PAGAMENTO, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, DATA) VALUES (" + id + ", 2540, " +
            std::to_string(valores[2 - i]) + ", 'C', 2540, " + id + ", DATE '2024-04-13')");
    }
    // the calculation's line is not a printed one
    Sql("INSERT INTO ORVEX_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, VALOR, SITUACAO_PAGAMENTO, "
        "SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR) VALUES (2544, 2540, 9, 'R', 2540, 2541)");
    const auto linhas = LinhasDocumento(2540, false);
    ASSERT_EQ(3u, linhas.size());
    EXPECT_DOUBLE_EQ(2543, linhas[0].id);
    EXPECT_DOUBLE_EQ(2541, linhas[2].id);
    EXPECT_EQ("529.982.247-25", linhas[0].cpfCnpj);
    EXPECT_EQ("05 de MARÇO de 2024", linhas[0].emissao);
    EXPECT_EQ(4, QuantidadeFormasPagamento(2540));
    OpcoesDocumento o;
    o.quantidade = 3;
    const print::Document d = Recibos(linhas, EmpresaDocumento{}, o);
    EXPECT_EQ(3, d.PageCount());
    EXPECT_EQ("referente ao pagamento de saldo do total líquido da NFF 881 de 05/03/2024",
              Texto(d.Pages[2], "Descricao"));
}

class JanelaDocumentosFinanceiros : public AmbienteListaFaturamento {};

// The promissory notes of demo settlement 2531 name the emitter last accepted, and none after
// a code that is not an emitter.
TEST_F(JanelaDocumentosFinanceiros, NotesNameTheAcceptedEmitterOnly) {
    Sql("INSERT INTO ORVEX_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES (2202, 4107)");
    Lista().PesquisaPadrao();
    ASSERT_TRUE(Lista().MainTable->Locate("Número Ordem Compra", core::Variant(2530.0)));
    std::string aceito, recusado;
    int paginas = 0;
    pessoa.OnModal("F_FaturamentoDetalhe", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_FaturamentoDetalhe&>(f);
        ASSERT_TRUE(d.Q_Acerto->Locate("ID_ACERTO", core::Variant(2531.0)));
        pessoa.OnModal("F_RFaturamentoEntrada", [&](ui::Form& j) {
            auto& r = dynamic_cast<TF_RFaturamentoEntrada&>(j);
            ASSERT_TRUE(r.RadioButton1->Checked());
            r.NumEdit1->SetText("2202");
            r.NumEdit1Exit(r.NumEdit1);
            print::Document doc = r.Documento();
            paginas = doc.PageCount();
            ASSERT_GT(paginas, 0);
            aceito = Texto(doc.Pages[0], "Emitente");
            pessoa.ExpectMessage("O Código selecionado não é um funcionário válido! ");
            r.NumEdit1->SetText("2201");
            r.NumEdit1Exit(r.NumEdit1);
            doc = r.Documento();
            recusado = Texto(doc.Pages[0], "Emitente");
            r.Close();
        });
        ui::Dispatch::Click(*d.SpeedButton8);
        d.Close();
    });
    ui::Dispatch::Click(*Lista().B_Altera);
    pessoa.Verify();
    EXPECT_EQ(paginas, 3) << "one note for each paid line";
    EXPECT_EQ(aceito, "Emitente Agropecuária Rio Negro Ltda");
    EXPECT_EQ(recusado, "Emitente ");
}

TEST_F(JanelaDocumentosFinanceiros, SpanishHostShowsTheWindowAndNotesInSpanish) {
    ModuleApplication().SetLanguage(2);
    Lista().PesquisaPadrao();
    ASSERT_TRUE(Lista().MainTable->Locate("Número Ordem Compra", core::Variant(2530.0)));
    std::string caption, radio, titulo;
    pessoa.OnModal("F_FaturamentoDetalhe", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_FaturamentoDetalhe&>(f);
        pessoa.OnModal("F_RFaturamentoEntrada", [&](ui::Form& j) {
            auto& r = dynamic_cast<TF_RFaturamentoEntrada&>(j);
            caption = r.Caption();
            radio = r.RadioButton2->Caption();
            const print::Document doc = r.Documento();
            if (doc.PageCount() > 0) titulo = Texto(doc.Pages[0], "Titulo");
            r.Close();
        });
        ui::Dispatch::Click(*d.SpeedButton8);
        d.Close();
    });
    ui::Dispatch::Click(*Lista().B_Altera);
    ModuleApplication().SetLanguage(1);
    pessoa.Verify();
    EXPECT_EQ(caption, "Imprime Documentos Financiero");
    EXPECT_EQ(radio, "Pagaré Rural");
    EXPECT_EQ(titulo, "Pagaré ");
}

}  // namespace
