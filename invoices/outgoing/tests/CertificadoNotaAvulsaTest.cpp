// The certificate and guide window of invoice 1503 (issued, company 1): page set-up per layout,
// refusals, the inspection number and the totals blocks of the pre-printed forms.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/ProcedimentosImpressao.h"
#include "invoices/outgoing/RelNotaAvulsaCertificado.h"
#include "invoices/outgoing/tests/AmbienteJanelasNotaAvulsa.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"

namespace certificado_nota_avulsa_test {

using Janela = TF_Rel_Nota_Avulsa_Certificado_Inspecao;
using Procedimento = std::function<void(Janela&)>;

enum Documento { kGuia = 0, kCertificado = 1 };

// A print procedure of the module under a configured name while the test lives.
class ProcedimentoDeTeste {
public:
    ProcedimentoDeTeste(std::string nome, Procedimento p) : nome_(std::move(nome)) {
        RegistraProcedimentoImpressao(nome_, [p = std::move(p)](ui::Form& f, double) { p(static_cast<Janela&>(f)); });
    }
    ~ProcedimentoDeTeste() { ProcedimentosImpressao<ui::Form&, double>::Modulo().Remove(nome_); }

private:
    std::string nome_;
};

struct Pagina {
    int linhas, colunas, lpp, cpi;
    bool operator==(const Pagina&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Pagina& p) {
    return o << p.linhas << " lines, " << p.colunas << " columns, " << p.lpp << " lpi, " << p.cpi << " cpi";
}
Pagina PaginaDe(const print::TextPrinter& rd) {
    return {rd.TamanhoQteLinhas(), rd.TamanhoQteColunas(), rd.TamanhoQteLPP() == print::TamanhoLPP::Oito ? 8 : 6,
            rd.FonteTamanhoPadrao() == print::TamanhoFonte::S20cpp   ? 20
            : rd.FonteTamanhoPadrao() == print::TamanhoFonte::S17cpp ? 17
                                                                     : 0};
}

// What left the plant on invoice 1503: two boxed cuts of the demo products and a line
// without a product.
class Certificado : public AmbienteJanelasNotaAvulsa {
public:
    Certificado() {
        Sql("INSERT INTO ORVEX_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO,"
            " DESCRICAO, QUANTIDADE, PESO, CODIGO_UNIDADE_MEDIDA, VALOR_UNITARIO)"
            " VALUES (9291, 7203, '72910', 'Picanha bovina congelada', 40, 240, 'CX', 8)");
        Sql("INSERT INTO ORVEX_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO,"
            " DESCRICAO, QUANTIDADE, PESO, CODIGO_UNIDADE_MEDIDA, VALOR_UNITARIO)"
            " VALUES (9292, 7203, '72920', 'Contrafilé bovino congelado', 25, 180, 'CX', 6.5)");
        Sql("INSERT INTO ORVEX_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO,"
            " QUANTIDADE, PESO, CODIGO_UNIDADE_MEDIDA, VALOR_UNITARIO) VALUES (9293, 7203, 'Paletes de madeira', 2, 0, 'UN', 0)");
        lista.Abre(7203);
    }
    void Configura(const char* certificado, const char* guia) {
        auto texto = [](const char* v) { return v ? "'" + std::string(v) + "'" : std::string("NULL"); };
        Sql("UPDATE ORVEX.CONFIG_ORVEX SET IMPRIME_CERTIFICADO_INSPECAO = " + texto(certificado) +
            ", IMPRIME_GUIA_TRANSITO = " + texto(guia));
    }
    // The window as the e-document manager shows it; `passos` drive it and it is closed after.
    void Abre(const std::function<void(Janela&)>& passos) {
        auto* janela = ui::Create<Janela>(&ModuleApplication());
        pessoa.OnModal("TF_Rel_Nota_Avulsa_Certificado_Inspecao", [&](ui::Form& f) {
            passos(static_cast<Janela&>(f));
            f.Close();
        });
        ui::Owned<Janela> dono(janela);
        janela->ShowModal();
    }
    static void Imprime(Janela& j, int documento, bool previa = true) {
        if (documento >= 0) j.rgTipoDocumento->SetItemIndex(documento);
        ui::Dispatch::Click(previa ? *j.B_Visualiza : *j.B_Imprime);
    }
};

TEST(CertificadoNotaAvulsa, TheWindowLaysOutWithoutFaults) {
    Certificado t;
    std::vector<std::string> faltas{"not shown"};
    t.Abre([&](Janela& j) {
        ui::LayOut(j);
        faltas = ui::LintLayout(j);
    });
    EXPECT_TRUE(faltas.empty()) << ::testing::PrintToString(faltas);
}

TEST(CertificadoNotaAvulsa, EachLayoutSetsUpItsPage) {
    struct Caso {
        int documento;
        const char* layout;
        Pagina pagina;
    };
    const Caso casos[] = {
        {kGuia, "ex_impressao_guia_transito_vastel_para", {51, 136, 6, 17}},
        {kGuia, "ex_ImpressaoGuiaTransitoMendaroPelsa", {57, 155, 8, 20}},
        {kGuia, "ex_impressao_guia_transito_pelsa", {44, 136, 6, 20}},
        {kGuia, "ex_impressao_guia_transito_mirquesa", {64, 160, 8, 17}},
        {kGuia, "ex_impressao_guia_transito_palvento", {51, 136, 6, 17}},
        {kGuia, "ex_ImpressaoGuiaTransitoQuelvin", {48, 133, 6, 17}},
        {kGuia, "ex_impressao_guia_transito_tarquenho", {64, 133, 8, 17}},
        {kGuia, "ex_impressao_guia_transito_tamberlo_orlindra", {48, 136, 6, 17}},
        {kGuia, "ex_impressao_guia_transito_korveld", {63, 140, 8, 17}},
        {kGuia, "ex_impressao_guia_transito_ruvessa_alimentos", {44, 136, 6, 17}},
        {kGuia, "ex_impressao_guia_transito_serrana", {44, 136, 6, 17}},
        {kCertificado, "ex_impressao_certificado_sanitario_bravanio", {51, 142, 6, 17}},
        {kCertificado, "ex_impressao_certificado_sanitario_mendaro_corvinha", {57, 155, 8, 20}},
        {kCertificado, "ex_impressao_certificado_sanitario_mirquesa", {64, 160, 8, 17}},
        {kCertificado, "ex_ImpressaoCertificadoSanitarioQuelvin", {48, 133, 6, 17}},
        {kCertificado, "ex_impressao_certificado_sanitario_tarquenho", {64, 133, 8, 17}},
        {kCertificado, "ex_impressao_certificado_sanitario_korveld", {44, 136, 6, 17}},
        {kCertificado, "ex_impressao_certificado_sanitario_ruvessa_alimentos", {48, 136, 6, 17}},
        {kCertificado, "ex_impressao_certificado_sanitario_serrana", {44, 142, 6, 17}},
    };
    Certificado t;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.layout);
        t.Configura(c.documento == kCertificado ? c.layout : nullptr, c.documento == kGuia ? c.layout : nullptr);
        Pagina vista{};
        ProcedimentoDeTeste p(c.layout, [&](Janela& j) { vista = PaginaDe(j.RDprint1); });
        t.Abre([&](Janela& j) { Certificado::Imprime(j, c.documento); });
        EXPECT_EQ(vista, c.pagina);
    }
    t.pessoa.Verify();
}

// Inedible products take the Korveld guide's short page; a second print keeps what the
// second layout does not name.
TEST(CertificadoNotaAvulsa, KorveldFollowsTheProductsAndUnnamedSettingsStay) {
    Certificado t;
    t.Sql("UPDATE ORVEX_VEN.PRODUTO SET COMESTIVEL = 0 WHERE SEQUENCIAL_PRODUTO IN (7291, 7292)");
    t.Configura("ex_impressao_certificado_sanitario_mendaro", "ex_impressao_guia_transito_korveld");
    std::vector<Pagina> vistas;
    auto guarda = [&](Janela& j) { vistas.push_back(PaginaDe(j.RDprint1)); };
    ProcedimentoDeTeste guia("ex_impressao_guia_transito_korveld", guarda);
    ProcedimentoDeTeste mendaro("ex_impressao_certificado_sanitario_mendaro", guarda);
    ProcedimentoDeTeste bravanio("ex_impressao_certificado_sanitario_bravanio", guarda);
    t.Abre([&](Janela& j) {
        Certificado::Imprime(j, kGuia);
        Certificado::Imprime(j, kCertificado);
        t.Configura("ex_impressao_certificado_sanitario_bravanio", nullptr);
        Certificado::Imprime(j, kCertificado);
    });
    ASSERT_EQ(vistas.size(), 3u);
    EXPECT_EQ(vistas[0], (Pagina{44, 136, 6, 17}));
    EXPECT_EQ(vistas[1], (Pagina{57, 155, 8, 20}));
    EXPECT_EQ(vistas[2], (Pagina{51, 155, 8, 20}));
}

TEST(CertificadoNotaAvulsa, RefusalsStopBeforeThePrinterOrReportAMissingProcedure) {
    struct Caso {
        const char* nome;
        int nota;
        int documento;
        const char* mensagem;
        bool abriu;
    };
    const Caso casos[] = {
        {"no document type", 7203, -1, "Informe o tipo de Documento para imprimir!", false},
        {"invoice not issued", 7202, kCertificado, "Não há produtos para imprimir!", false},
        {"no certificate procedure", 7203, kCertificado,
         "Não foi possível executar a impressão do(s) certificado(s) sanitário!", true},
        {"no guide procedure", 7203, kGuia, "Não foi possível executar a impressão da(s) guia(s) de transito!", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Certificado t;
        t.Configura("ex_impressao_certificado_sanitario_serrana", "ex_impressao_guia_transito_serrana");
        t.lista.Abre(c.nota);
        bool abriu = true;
        t.Abre([&](Janela& j) {
            t.pessoa.ExpectMessage(c.mensagem);
            Certificado::Imprime(j, c.documento);
            abriu = j.RDprint1.PageCount() > 0;
            EXPECT_FALSE(j.RDprint1.Aberto());
        });
        t.pessoa.Verify();
        EXPECT_EQ(abriu, c.abriu);
    }
}

TEST(CertificadoNotaAvulsa, TheInspectionNumberIsAskedOnlyWhenTheParametersSaySo) {
    struct Caso {
        const char* nome;
        int informar;
        const char* sif;
        bool visivel;
        const char* texto;
    };
    const Caso casos[] = {
        {"asked, company with SIF", 1, "1763", true, "1763"},
        {"asked, company without SIF", 1, nullptr, true, ""},
        {"not asked", 0, "1763", false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Certificado t;
        t.Sql("UPDATE ORVEX_VEN.PARAMETROS SET INFORMAR_NUMERO_SIF = " + std::to_string(c.informar) +
              " WHERE CODIGO_EMPRESA = 1");
        t.Sql(std::string("UPDATE ORVEX_FIS.EMPRESA SET SIF = ") + (c.sif ? "'" + std::string(c.sif) + "'" : "NULL") +
              " WHERE CODIGO_EMPRESA = 1");
        t.Abre([&](Janela& j) {
            EXPECT_EQ(j.EdtSif->Visible(), c.visivel);
            EXPECT_EQ(j.LblSIF->Visible(), c.visivel);
            EXPECT_EQ(j.EdtSif->Text(), c.texto);
            EXPECT_EQ(j.edSerie->Text(), "A");
            EXPECT_EQ(j.edGrau1->Text(), "-18");
            EXPECT_EQ(j.edVias->Text(), "4");
        });
    }
}

// The Pelsa guide layout makes every print read the product and inspection number column.
TEST(CertificadoNotaAvulsa, ThePelsaGuideLayoutGroupsByProductAndInspectionNumber) {
    Certificado t;
    t.Configura("ex_impressao_certificado_sanitario_serrana", "ex_impressao_guia_transito_pelsa");
    std::vector<std::string> codigos;
    ProcedimentoDeTeste p("ex_impressao_certificado_sanitario_serrana", [&](Janela& j) {
        for (j.Q_Relatorio->First(); !j.Q_Relatorio->Eof(); j.Q_Relatorio->Next())
            codigos.push_back(j.Q_Relatorio->FieldByName("CODIGO_PRODUTO_SIF").AsString());
    });
    t.Abre([&](Janela& j) { Certificado::Imprime(j, kCertificado); });
    EXPECT_EQ(codigos, (std::vector<std::string>{"72920/1763", "72910/1763", "/1763"}));
}

// ---------------------------------------------------------------- totals blocks

using Escrito = std::tuple<int, int, std::string, print::Fontes>;

std::vector<Escrito> EscritosDe(const print::TextPrinter& rd) {
    std::vector<Escrito> r;
    for (const auto& run : rd.StyleRuns(0)) r.emplace_back(run.linha, run.coluna, run.texto, run.fontes);
    return r;
}

// A procedure that fills the counters as the customers' procedures do and prints one block.
class Totais : public Certificado {
public:
    std::vector<Escrito> Imprime(void (Janela::*bloco)(), int documento, const char* layout,
                                 const std::function<void(Janela&)>& antes = {}) {
        std::vector<Escrito> escritos;
        ProcedimentoDeTeste p(layout, [&](Janela& j) {
            j.Total_Peso = 420;
            j.Total_Quantidade = 65;
            j.Consignatario_Ini = j.Q_Relatorio->FieldByName("CONSIGNATARIO_INI").AsString();
            j.Destino_Ini = j.Q_Relatorio->FieldByName("DESTINO_INI").AsString();
            j.VerificaDiversos();
            (j.*bloco)();
            escritos = EscritosDe(j.RDprint1);
        });
        Abre([&](Janela& j) {
            j.edGrau1->SetText("-18");
            j.edMeioTransporte->SetText("CAMINHAO BAU");
            j.AdrockDateTimeEdit3->SetText("08:30");
            j.edNumeroLacre->SetText("L-5521");
            if (antes) antes(j);
            Certificado::Imprime(j, documento);
        });
        return escritos;
    }
};

constexpr print::Fontes c17 = print::comp17;
constexpr print::Fontes nor = print::normal;
const std::string kPeso = "        420,000";
const std::string kQtde = "     65,00";
const std::string kEmpresa = "Frigorífico Serra Dourada Ltda";
const std::string kCliente = "Casa de Carnes Pantanal Ltda";

TEST(CertificadoNotaAvulsa, SanitaryCertificateTotalsStandOnTheirFormsGrid) {
    struct Caso {
        const char* metodo;
        std::vector<Escrito> esperado;
    };
    const Caso casos[] = {
        {"METODO_A",
         {{23, 24, "1503", c17}, {23, 44, "A", c17}, {23, 66, kPeso, c17}, {23, 87, kQtde, c17},
          {23, 103, "-18 GRAUS", c17}, {26, 31, "Campo Grande - MS", c17}, {26, 95, kEmpresa, c17},
          {27, 25, "TAMBERLO", c17}, {27, 99, kCliente, c17}, {28, 97, kEmpresa, c17}, {29, 28, "CAMINHAO BAU", c17},
          {29, 92, "CAMPO GRANDE - MS", c17}, {30, 38, "08:30", c17}, {30, 89, "L-5521", c17}, {31, 79, "04", c17},
          {34, 87, "28", nor}, {34, 97, "Dezembro", nor}, {34, 122, "2026", nor}}},
        {"METODO_C",
         {{23, 32, "1503", c17}, {23, 60, "A", c17}, {23, 76, kPeso, c17}, {23, 97, kQtde, c17},
          {23, 113, "-18 GRAUS", c17}, {26, 95, kCliente, c17}, {27, 33, "TAMBERLO", c17},
          {29, 35, "CAMINHAO BAU", c17}, {29, 96, "CAMPO GRANDE - MS", c17}, {30, 47, "08:30", c17},
          {30, 100, "L-5521", c17}, {31, 87, "04", c17}, {34, 94, "28", nor}, {34, 106, "Dezembro", nor},
          {34, 135, "2026", nor}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.metodo);
        Totais t;
        t.Sql(std::string("UPDATE ORVEX.CONFIG_ORVEX SET CALCULO_FATURAMENTO = '") + c.metodo + "'");
        t.Configura("ex_impressao_certificado_sanitario_tamberlo", nullptr);
        EXPECT_EQ(t.Imprime(&Janela::ImprimeTotaisCertificadoSanitario, kCertificado,
                            "ex_impressao_certificado_sanitario_tamberlo"),
                  c.esperado);
    }
}

// The Palvento guide: the origin typed wins over the query's, the plant's own inspection text,
// and the invoice's emission date on the date line.
TEST(CertificadoNotaAvulsa, PalventoGuideTotalsTakeTheTypedOriginAndTheEmissionDate) {
    struct Caso {
        const char* digitado;
        std::string origem;
    };
    for (const Caso& c : {Caso{"", "Serra Dourada Carnes - S.I.F. 1763"}, Caso{"FAZENDA BOA VISTA", "FAZENDA BOA VISTA"}}) {
        SCOPED_TRACE(c.origem);
        Totais t;
        t.Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET DATA_EMISSAO = TO_DATE('18/11/2026', 'DD/MM/YYYY')"
              " WHERE SEQUENCIAL_NOTA_SAIDA = 7203");
        t.Configura(nullptr, "ex_impressao_guia_transito_palvento");
        const auto escritos = t.Imprime(&Janela::ImprimeTotaisGuiaTransitoPalvento, kGuia,
                                        "ex_impressao_guia_transito_palvento",
                                        [&](Janela& j) { j.edtEstabelecimentoOrigem->SetText(c.digitado); });
        auto em = [&](int linha, int coluna) {
            for (const auto& e : escritos)
                if (std::get<0>(e) == linha && std::get<1>(e) == coluna) return std::get<2>(e);
            return std::string("(nothing)");
        };
        EXPECT_EQ(em(28, 20), c.origem);
        EXPECT_EQ(em(28, 90), "PALVENTO - S.I.F.: 2514");
        EXPECT_EQ(em(35, 80), "18");
        EXPECT_EQ(em(35, 90), "Novembro");
        EXPECT_EQ(em(35, 115), "2026");
    }
}

TEST(CertificadoNotaAvulsa, LineBreaksBecomeBlanks) {
    struct Caso {
        const char* linha;
        const char* esperado;
    };
    for (const Caso& c : {Caso{"CAMARA 2\r\nLOTE 14", "CAMARA 2  LOTE 14"}, Caso{"SEM QUEBRA", "SEM QUEBRA"},
                          Caso{"FIM\n", "FIM\n"}, Caso{"", ""}})
        EXPECT_EQ(Janela::RemoveChar(c.linha), c.esperado) << c.linha;
}

}  // namespace certificado_nota_avulsa_test
