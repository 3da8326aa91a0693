// The incoming-invoice list: its kinds, the number of a new invoice, cancelling and printing.
#include <set>

#include "framework/Instalacao.h"
#include "framework/Modulo.h"
#include "invoices/incoming/NotaEntrada.h"
#include "invoices/incoming/tests/AmbienteNFe.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"

namespace {

class ListaNotaEntrada : public AmbienteLista {
protected:
    void SetUp() override {
        AmbienteLista::SetUp();
        Sql("UPDATE ORVEX_PEC.PARAMETROS SET SEQUENCIAL_GRUPO_ICMS = 1 WHERE CODIGO_EMPRESA = 1");
    }
    std::set<int> Chaves() {
        std::set<int> r;
        db::Query& q = *Lista().MainTable;
        for (q.First(); !q.Eof(); q.Next()) {
            const int k = q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger();
            if (k >= 4100 && k <= 4199) r.insert(k);
        }
        return r;
    }
    // Selects the row of the key in the grid, as a click with Ctrl does.
    void Seleciona(int chave) {
        db::Query& q = *Lista().MainTable;
        ASSERT_TRUE(q.Locate("SEQUENCIAL_NOTA_ENTRADA", core::Variant(static_cast<int64_t>(chave))));
        Lista().DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    }
};

TEST_F(ListaNotaEntrada, EachKindListsItsInvoicesAndOnlyServiceInvoicesMayBeCreated) {
    struct Caso {
        ui::RadioButton* TF_NotaEntrada::*botao;
        std::set<int> chaves;
        bool novo, cancela;
    };
    const Caso casos[] = {{&TF_NotaEntrada::RadioButton1, {4101}, true, true},
                          {&TF_NotaEntrada::RadioButton2, {4102}, false, true},
                          {&TF_NotaEntrada::RadioButton3, {4103}, true, false},
                          {&TF_NotaEntrada::RbDenegadas, {4104}, true, false}};
    for (const auto& c : casos) {
        ASSERT_TRUE(ui::Dispatch::Click(*(Lista().*c.botao)));
        EXPECT_EQ(Chaves(), c.chaves);
        EXPECT_EQ(Lista().B_Novo->Enabled(), c.novo);
        EXPECT_EQ(Lista().SpeedButton2->Enabled(), c.cancela);
    }
}

struct CasoNumero {
    const char* nome;
    const char* ajuste;  // SQL run before the new row
    double esperado;
};
class NumeroNotaEntrada : public ListaNotaEntrada, public ::testing::WithParamInterface<CasoNumero> {};

TEST_P(NumeroNotaEntrada, ANewInvoiceTakesTheNextNumberOfItsSpeciesAndSeries) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET CONTROLA_NUMERACAO_NOTA = 1 WHERE CODIGO_EMPRESA = 1");
    Sql(GetParam().ajuste);
    db::Query& m = *Lista().MainTable;
    m.Insert();
    EXPECT_EQ(m.FieldByName("NOTA_ENTRADA").AsFloat(), GetParam().esperado);
    EXPECT_EQ(m.FieldByName("SERIE").AsString(), "6");
    EXPECT_EQ(m.FieldByName("ESPECIE").AsString(), "NFE");
    EXPECT_EQ(m.FieldByName("TIPO_FRETE").AsString(), "F");
    EXPECT_EQ(m.FieldByName("ORIGEM").AsString(), "F");
    EXPECT_GT(m.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat(), 10000);
    m.Cancel();
}

INSTANTIATE_TEST_SUITE_P(
    Numeracao, NumeroNotaEntrada,
    ::testing::Values(
        CasoNumero{"DepoisDaMaior", "UPDATE ORVEX_MAT.NOTA_ENTRADA SET SERIE = '1' WHERE SEQUENCIAL_NOTA_ENTRADA = 4104",
                   2000001},
        CasoNumero{"SeisZerosPulados",
                   "UPDATE ORVEX_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = NOTA_ENTRADA - 1000001 WHERE SERIE = '6'", 1000001},
        CasoNumero{"NotaDeSaidaMaior",
                   "UPDATE ORVEX_MAT.NOTA_SAIDA SET ESPECIE = 'nfe', SERIE = '6', NOTA_SAIDA = 2500000"
                   " WHERE SEQUENCIAL_NOTA_SAIDA = 4101",
                   2500001}),
    [](const auto& info) { return std::string(info.param.nome); });

// In production the server numbers the NF-e after every note of the company, when the invoice is
// stored: a new row given up, or a save rolled back, takes no number from the counter.
TEST_F(ListaNotaEntrada, InProductionTheCounterNumbersAnInvoiceOnlyWhenItIsStored) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1 WHERE CODIGO_EMPRESA = 1");
    db::Query& m = *Lista().MainTable;
    db::Database& base = m.GetDatabase();
    m.Insert();
    EXPECT_TRUE(m.FieldByName("NOTA_ENTRADA").IsNull());
    m.Cancel();
    const double chave = [&] {
        m.Insert();
        base.StartTransaction();
        m.Post();
        m.ApplyUpdates();
        base.Rollback();
        m.CancelUpdates();
        m.Insert();
        base.StartTransaction();
        m.Post();
        m.ApplyUpdates();
        base.Commit();
        m.CommitUpdates();
        return m.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    }();
    EXPECT_EQ(Valor("SELECT NOTA_ENTRADA FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                    core::text::FloatToStr(chave))
                  .AsFloat(),
              2000002);
    EXPECT_EQ(Valor("SELECT ORVEX_MAT.GERAR_NUMERO_NFE(1, 'NE') FROM DUAL").AsFloat(), 2000003);
}

TEST_F(ListaNotaEntrada, CancellingServiceInvoicesDeletesTheirTitles) {
    Lista();
    Seleciona(4101);
    pessoa.ExpectMessageContaining("Deseja realmente cancelar", ui::mrYes);
    pessoa.ExpectMessage("Nota(s) cancelada(s) com sucesso!");
    ASSERT_TRUE(ui::Dispatch::Click(*Lista().SpeedButton2));
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101").AsString(), "C");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 4101").AsInteger(), 0);
    EXPECT_EQ(Chaves(), std::set<int>{});
}

TEST_F(ListaNotaEntrada, AnInvoiceWithASettledTitleIsNotCancelled) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET VALOR_PAGO = 400 WHERE SEQUENCIAL_TITULO_PAGAR = 4101");
    Lista();
    Seleciona(4101);
    pessoa.ExpectMessage(
        "Atenção! Existem títulos liquidados para a(s) nota(s) selecionada(s). Cancelamento não permitido!");
    EXPECT_FALSE(ui::Dispatch::Click(*Lista().SpeedButton2));
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101").AsString(), "F");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 4101").AsInteger(), 1);
}

TEST_F(ListaNotaEntrada, ASettlementInvoiceIsCancelledThroughTheSettlementForTheCurrentRowOnly) {
    ASSERT_TRUE(ui::Dispatch::Click(*Lista().RadioButton2));
    Seleciona(4102);
    pessoa.ExpectMessage("Gerar uma nova nota para reimpressão?", ui::mrNo);
    ASSERT_TRUE(ui::Dispatch::Click(*Lista().SpeedButton2));
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4102").AsString(), "C");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO_NOTA_FISCAL WHERE SEQUENCIAL_NOTA_ENTRADA = 4102").AsInteger(), 0);
}

TEST_F(ListaNotaEntrada, PrintingAnAutomaticInvoiceWritesItsNFeFileThenReportsTheMissingPrintProcedure) {
    ASSERT_TRUE(ui::Dispatch::Click(*Lista().RadioButton2));
    Seleciona(4102);
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    pessoa.ExpectMessage("Não foi possível executar a impressão da(s) nota(s)!");
    ASSERT_TRUE(ui::Dispatch::Click(*Lista().B_Print));
    std::string nome;
    EXPECT_NE(Arquivo(&nome).find("B|50|000004102|"), std::string::npos);
    EXPECT_EQ(nome, "NFe_2000000-2000000_FATURISTA_17122026140509.txt");
}

// Who prints a settlement invoice: the NF-e record file where the company emits NF-e and the
// seller is a physical person, the print procedure outside production or for a legal person.
struct CasoImpressao {
    const char* nome;
    const char* ajuste;
    bool arquivo, procedimento;
};
class ImpressaoAutomatica : public ListaNotaEntrada, public ::testing::WithParamInterface<CasoImpressao> {};

TEST_P(ImpressaoAutomatica, TheRecordFileAndThePrintProcedureFollowTheEnvironmentAndTheSeller) {
    const auto& c = GetParam();
    Ajusta(c.ajuste);
    ASSERT_TRUE(ui::Dispatch::Click(*Lista().RadioButton2));
    Seleciona(4102);
    if (c.arquivo) pessoa.ExpectMessageContaining("gerado com sucesso!");
    if (c.procedimento) pessoa.ExpectMessage("Não foi possível executar a impressão da(s) nota(s)!");
    ASSERT_TRUE(ui::Dispatch::Click(*Lista().B_Print));
    EXPECT_EQ(!PastaVazia(), c.arquivo);
}

#define PRODUCAO "UPDATE ORVEX_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1 WHERE CODIGO_EMPRESA = 1;"
#define PESSOA_JURIDICA "UPDATE ORVEX_MAT.NOTA_ENTRADA SET ACERTO_PESSOA_JURIDICA = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 4102;"

INSTANTIATE_TEST_SUITE_P(
    Casos, ImpressaoAutomatica,
    ::testing::Values(CasoImpressao{"TestEnvironment", "", true, true},
                      CasoImpressao{"ProductionPhysicalPerson", PRODUCAO, true, false},
                      CasoImpressao{"ProductionLegalPerson", PRODUCAO PESSOA_JURIDICA, false, true},
                      CasoImpressao{"TestEnvironmentLegalPerson", PESSOA_JURIDICA, false, true},
                      CasoImpressao{"CompanyWithoutNfe",
                                    "UPDATE ORVEX_VEN.PARAMETROS SET UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 1", false, true}),
    [](const auto& i) { return std::string(i.param.nome); });

// Without an ICMS group in the cattle parameters the list warns and opens; printing is refused
// with the same words before anything is written.
TEST_F(ListaNotaEntrada, WithoutAnIcmsGroupTheListWarnsAndPrintingIsRefused) {
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET SEQUENCIAL_GRUPO_ICMS = NULL WHERE CODIGO_EMPRESA = 1");
    const std::string aviso = "Grupo de Icms não configurado nos parâmetros de Compra de Gado (Aba Faturamento) para a "
                              "Empresa1.\rPara continuar faça a parametrização necessária.";
    pessoa.ExpectMessage(aviso);
    EXPECT_TRUE(Chaves().count(4101));
    Seleciona(4101);
    pessoa.ExpectMessage(aviso);
    EXPECT_FALSE(ui::Dispatch::Click(*Lista().B_Print));
    EXPECT_TRUE(PastaVazia());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.ARQUIVO_TEXTO_NFE_ENTRADA").AsInteger(), 0);
}

TEST_F(ListaNotaEntrada, PrintingWithoutASelectionOrTaxationIsRefused) {
    Lista();
    pessoa.ExpectMessage("ATENÇÃO: É necessário selecionar a(s) nota(s) !");
    EXPECT_FALSE(ui::Dispatch::Click(*Lista().B_Print));
    Sql("DELETE FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    Seleciona(4101);
    pessoa.ExpectMessage("Não foi incluído a Tributação de ICMS/IPI para a nota 88123. Verifique!");
    EXPECT_FALSE(ui::Dispatch::Click(*Lista().B_Print));
    EXPECT_TRUE(PastaVazia());
}

class FreteNotaEntrada : public ListaNotaEntrada {
protected:
    void SetUp() override {
        ListaNotaEntrada::SetUp();
        anterior = Instalacao();
        ConfiguracaoInstalacao c = anterior;
        c.servidorFrete = pasta.string();
        DefineInstalacao(c);
        std::filesystem::create_directories(Destino());
    }
    void TearDown() override {
        DefineInstalacao(anterior);
        ListaNotaEntrada::TearDown();
    }
    std::filesystem::path Destino() const { return pasta / "PUBLICO" / "IMPORTS" / "FATSAIDA"; }
    std::string Le(const char* nome) {
        std::ifstream in(Destino() / nome, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    ConfiguracaoInstalacao anterior;
};

TEST_F(FreteNotaEntrada, OneInvoiceWritesItsSupplierAndAPreviousFileIsKeptAsOld) {
    std::ofstream(Destino() / "FRETENFE.TXT") << "anterior";
    Sql("UPDATE ORVEX_MAT.NOTA_ENTRADA SET ESPECIE_VOLUMES = 'Caixas', PESO_LIQUIDO = 120.5, PLACA_VEICULO = 'HRT4B21',"
        " SEQUENCIAL_TRANSPORTADORA = 4101 WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    Lista();
    Seleciona(4101);
    pessoa.ExpectMessage("Arquivo Gerado com Sucesso!!!");
    ASSERT_TRUE(ui::Dispatch::Click(*Lista().B_Pesquisa_Principal));
    EXPECT_EQ(Le("FRETENFE.TXT"),
              core::text::ToAnsi("1 ,88123 ,\"Oficina Mecânica Pantanal Ltda          \",\"Rua Bahia, 880                          \","
              "\"Campo Grande        \",\"28.555.666-1        \",\"11.222.333/0001-81\",\"HRT4B21 \",\"MS\","
              "\"Caixas              \",\"LENHA               \",\"2\",\"MS\",Campo Grande        \",\"08/12/2026\","
              "12,120.5,1000\r\n"));
    EXPECT_EQ(Le("FRETENFE.OLD"), "anterior");
    EXPECT_FALSE(std::filesystem::exists(Destino() / "FRETENFE.TMP"));
}

TEST_F(FreteNotaEntrada, SeveralInvoicesWriteDiversosTheLowestNumberAndSumsOverAll) {
    Sql("UPDATE ORVEX_MAT.NOTA_ENTRADA SET SITUACAO = 'F', PESO_LIQUIDO = 10 WHERE SEQUENCIAL_NOTA_ENTRADA IN (4101, 4103)");
    Sql("UPDATE ORVEX_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = 88100 WHERE SEQUENCIAL_NOTA_ENTRADA = 4103");
    Lista();
    Seleciona(4101);
    Seleciona(4103);
    pessoa.ExpectMessage("Arquivo Gerado com Sucesso!!!");
    ASSERT_TRUE(ui::Dispatch::Click(*Lista().B_Pesquisa_Principal));
    const std::string linha = Le("FRETENFE.TXT");
    EXPECT_EQ(linha.substr(0, 10), "1 ,88100 ,");
    EXPECT_NE(linha.find("\"DIVERSOS                               \",\"DIVERSOS                               \","
                         "\"DIVERSOS           \",\"                   \",\"                 \",\"DIVERSO\","),
              std::string::npos);
    // The first row's volumes (the cancelled invoice has no items), the weights and values of both.
    EXPECT_EQ(linha.substr(linha.size() - 12), ",0,20,1250\r\n");
}

TEST_F(FreteNotaEntrada, AFolderThatIsNotThereFailsAndLeavesNoFile) {
    std::filesystem::remove_all(pasta / "PUBLICO");
    Lista();
    Seleciona(4101);
    std::string erro;
    pessoa.OnModal("F_Erro", [&](ui::Form& f) {
        erro = f.Caption();
        f.Close();
    });
    EXPECT_FALSE(ui::Dispatch::Click(*Lista().B_Pesquisa_Principal));
    EXPECT_EQ(erro, "Mensagem");
    EXPECT_FALSE(std::filesystem::exists(Destino()));
}

}  // namespace

namespace {

class DadosImpressao : public ListaNotaEntrada {
protected:
    // Prints the invoice of the key from the list's kind; the NF-e run and the missing print
    // procedure report as printing does.
    void Imprime(int chave, ui::RadioButton* TF_NotaEntrada::*tipo) {
        ASSERT_TRUE(ui::Dispatch::Click(*(Lista().*tipo)));
        Seleciona(chave);
        pessoa.ExpectMessageContaining("gerado com sucesso!");
        pessoa.ExpectMessage("Não foi possível executar a impressão da(s) nota(s)!");
        ASSERT_TRUE(ui::Dispatch::Click(*Lista().B_Print));
    }
    static std::string Texto(db::Query& q, const char* campo) { return q.FieldByName(campo).AsString(); }
    static double Valor(db::Query& q, const char* campo) { return q.FieldByName(campo).AsFloat(); }
};

TEST_F(DadosImpressao, PrintingAServiceInvoiceOpensItsHeaderTaxesTitlesAndCarrier) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET SEQUENCIAL_ESPECIE_TITULO ="
        " (SELECT SEQUENCIAL_ESPECIE_TITULO FROM ORVEX_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = 'TIT') WHERE SEQUENCIAL_TITULO_PAGAR = 4101");
    Sql("INSERT INTO ORVEX_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
        " TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO) VALUES (4150, 4101, 5, 1, 1000, 1.5, 15)");
    Imprime(4101, &TF_NotaEntrada::RadioButton1);
    TF_NotaEntrada& l = Lista();
    EXPECT_EQ(Texto(*l.Q_Impressao_Nota, "NOME_FORNECEDOR"), "Oficina Mecânica Pantanal Ltda");
    EXPECT_EQ(Texto(*l.Q_Impressao_Nota, "CPF_CNPJ"), "11.222.333/0001-81");
    EXPECT_EQ(Valor(*l.Q_Icm, "BASE_CALCULO"), 1000);
    EXPECT_EQ(Valor(*l.Q_Icm, "IMPOSTO_CREDITADO"), 120);
    EXPECT_EQ(Valor(*l.Q_Ipi, "IMPOSTO_CREDITADO"), 0);
    EXPECT_EQ(Texto(*l.Q_UFEmpresa, "UF"), "MS");
    ASSERT_EQ(l.Q_Titulo_Pagar->RecordCount(), 1);
    EXPECT_EQ(Texto(*l.Q_Titulo_Pagar, "NUMERO_TITULO"), "88123");
    EXPECT_EQ(Texto(*l.Q_TranspAvulsa, "TRANSPORTADORA"), "PROPRIO");
    EXPECT_EQ(Valor(*l.Q_TranspAvulsa, "CODIGO_FRETE"), 2);
    EXPECT_EQ(Valor(*l.Q_TranspAvulsa, "VOLUMES"), 12);
    EXPECT_EQ(Valor(*l.Q_ImpostoRenda, "IRRF"), 15);
    EXPECT_EQ(Texto(*l.Q_ImpostoRenda, "OBSERVACAO"),
              "Retenção de IRRF e CSLL conf. MP Nº232, de 30/12/2004 conforme art. 6º.");
    EXPECT_TRUE(l.Q_Acerto->IsEmpty());
}

TEST_F(DadosImpressao, PrintingASettlementInvoiceOpensItsClosedSettlementAndItsPaymentLinesWrittenOut) {
    Sql("UPDATE ORVEX_PEC.ACERTO_FORMA_PAGAMENTO SET SITUACAO_PAGAMENTO = 'C' WHERE ID_ACERTO_FORMA_PAGAMENTO = 4101");
    Imprime(4102, &TF_NotaEntrada::RadioButton2);
    TF_NotaEntrada& l = Lista();
    ASSERT_FALSE(l.Q_Acerto->IsEmpty());
    EXPECT_EQ(Valor(*l.Q_Acerto, "VALOR_LIQUIDO"), 74359.5);
    EXPECT_EQ(Texto(*l.Q_Acerto, "PROPRIETARIO"), "José Carlos Almeida");
    db::Query& f = *l.Q_AcertoFormaPagamento;
    f.ParamByName("ID_ACERTO").SetValue(l.Q_Acerto->FieldByName("ID_ACERTO").Value());
    f.Open();
    ASSERT_EQ(f.RecordCount(), 1);
    EXPECT_EQ(Texto(f, "VENCIMENTO_EXTENSO"), "09 de Janeiro de 2027");
    EXPECT_EQ(Valor(f, "VALOR"), 74359.5);
    db::Query& i = *l.Q_ItemNota;
    i.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsInteger(4102);
    i.Open();
    EXPECT_EQ(i.RecordCount(), 3);
    EXPECT_EQ(Texto(i, "UNIDADE"), "CBS");
}

// What the test's print procedure read, call by call.
std::vector<std::string>& Impressas() {
    static std::vector<std::string> impressas;
    return impressas;
}

TEST_F(DadosImpressao, TheConfiguredPrintProcedureReadsTheInvoicesDatasetsAndAnUnknownOneIsReported) {
    static const bool registrado = [] {
        RegistraProcedimentoImpressao("ImprimeNotaServicoTeste", [](ui::Form& janela, double chave) {
            auto& l = dynamic_cast<TF_NotaEntrada&>(janela);
            Impressas().push_back(core::text::FloatToStr(chave) + " " + l.Q_Impressao_Nota->FieldByName("NOTA_ENTRADA").AsString() +
                                  " " + core::text::FloatToStr(l.numero_nota) + " " +
                                  l.Q_Icm->FieldByName("IMPOSTO_CREDITADO").AsString());
        });
        return true;
    }();
    ASSERT_TRUE(registrado);
    Impressas().clear();
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET IMPRIME_NOTA_SERVICO_GADO = ' ImprimeNotaServicoTeste '");
    Seleciona(4101);
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    ASSERT_TRUE(ui::Dispatch::Click(*Lista().B_Print));
    EXPECT_EQ(Impressas(), std::vector<std::string>{"4101 88123 88123 120"});
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET IMPRIME_NOTA_SERVICO_GADO = 'ImprimeNotaNaoExportada'");
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    pessoa.ExpectMessage("Não foi possível executar a impressão da(s) nota(s)!");
    ASSERT_TRUE(ui::Dispatch::Click(*Lista().B_Print));
    EXPECT_EQ(Impressas().size(), 1u);
}

struct CasoFunrural {
    const char* nome;
    const char* ajuste;
    int esperado;
};
class DestacaFunrural : public ListaNotaEntrada, public ::testing::WithParamInterface<CasoFunrural> {};

TEST_P(DestacaFunrural, TheParametersOrTheRancherDecideWhetherTheFunruralIsShownApart) {
    Ajusta(GetParam().ajuste);
    Lista().AbreDadosImpressao(core::Variant(int64_t{4102}));
    EXPECT_EQ(Lista().VerificaDestacaFunrural(), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DestacaFunrural,
    ::testing::Values(
        CasoFunrural{"ParametersForEveryInvoice",
                      "UPDATE ORVEX_PEC.PARAMETROS SET DESTACA_FUNRURAL_NOTA = 1 WHERE CODIGO_EMPRESA = 1;"
                      "UPDATE ORVEX_PEC.PECUARISTA SET DESTACA_FUNRURAL = 0 WHERE ID_ENTIDADE = 4102",
                      1},
        CasoFunrural{"RancherShowsIt", "UPDATE ORVEX_PEC.PARAMETROS SET DESTACA_FUNRURAL_NOTA = 0 WHERE CODIGO_EMPRESA = 1", 1},
        CasoFunrural{"RancherDoesNot",
                     "UPDATE ORVEX_PEC.PARAMETROS SET DESTACA_FUNRURAL_NOTA = 0 WHERE CODIGO_EMPRESA = 1;"
                     "UPDATE ORVEX_PEC.PECUARISTA SET DESTACA_FUNRURAL = 0 WHERE ID_ENTIDADE = 4102",
                     0},
        CasoFunrural{"NoRancherRecordTakesTheParameters",
                     "UPDATE ORVEX_PEC.PARAMETROS SET DESTACA_FUNRURAL_NOTA = 2 WHERE CODIGO_EMPRESA = 1;"
                     "DELETE FROM ORVEX_PEC.PECUARISTA WHERE ID_ENTIDADE = 4102",
                     2}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace

namespace {

// A print dataset opened as a print procedure opens it, and the first row's field.
struct CasoDataset {
    const char* nome;
    db::Query* TF_NotaEntrada::*dataset;
    const char* parametro;
    int valor;
    const char* campo;
    const char* esperado;
};
class DatasetImpressao : public ListaNotaEntrada, public ::testing::WithParamInterface<CasoDataset> {};

TEST_P(DatasetImpressao, TheDatasetReadsTheDemoInvoice) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET SEQUENCIAL_ESPECIE_TITULO ="
        " (SELECT SEQUENCIAL_ESPECIE_TITULO FROM ORVEX_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = 'TIT') WHERE SEQUENCIAL_TITULO_PAGAR = 4101");
    db::Query& q = *(Lista().*GetParam().dataset);
    q.ParamByName(GetParam().parametro).SetAsInteger(GetParam().valor);
    q.Open();
    ASSERT_FALSE(q.IsEmpty());
    EXPECT_EQ(q.FieldByName(GetParam().campo).AsString(), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DatasetImpressao,
    ::testing::Values(
        CasoDataset{"FreeTextItems", &TF_NotaEntrada::Q_ItemDescricaoNota, "SEQUENCIAL_NOTA_ENTRADA", 4101, "DESCRICAO",
                    "Troca de pastilhas de freio"},
        CasoDataset{"TaxRowsWithTheirNature", &TF_NotaEntrada::Q_Tributacao, "SEQUENCIAL_NOTA_ENTRADA", 4101, "NATUREZA", "1101"},
        CasoDataset{"InvoiceTitlesOfSpeciesTIT", &TF_NotaEntrada::Q_Fatura, "SEQUENCIAL_NOTA_ENTRADA", 4101, "NUMERO_TITULO", "88123"},
        CasoDataset{"EveryTitle", &TF_NotaEntrada::Q_TituloPagarGeral, "SEQUENCIAL_NOTA_ENTRADA", 4101, "FORNECEDOR",
                    "Oficina Mecânica Pantanal Ltda"},
        CasoDataset{"SettlementCarrier", &TF_NotaEntrada::Q_Transportadora, "SEQUENCIAL_NOTA_ENTRADA", 4102, "TRANSPORTADORA",
                    "Boiadeiro Transportes Ltda"},
        CasoDataset{"ProducerInvoicesOfTheOrder", &TF_NotaEntrada::Q_NotaFiscalProdutor, "ID_ORDEM_COMPRA_GADO", 4101, "NUMERO_NOTA",
                    "1571"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace

namespace {

// The settlement's producer invoices, list prices, lots and outgoing weights as a print
// procedure reads them: the field of every row, in the dataset's order.
struct CasoLinhas {
    const char* nome;
    const char* ajuste;
    db::Query* TF_NotaEntrada::*dataset;
    std::vector<std::pair<const char*, core::Variant>> parametros;
    const char* campo;
    std::vector<std::string> esperados;
};
class DatasetLinhas : public ListaNotaEntrada, public ::testing::WithParamInterface<CasoLinhas> {};

TEST_P(DatasetLinhas, EachRowCarriesItsValue) {
    Ajusta(GetParam().ajuste);
    db::Query& q = *(Lista().*GetParam().dataset);
    for (const auto& [nome, valor] : GetParam().parametros) q.ParamByName(nome).SetValue(valor);
    q.Open();
    std::vector<std::string> linhas;
    for (q.First(); !q.Eof(); q.Next()) linhas.push_back(q.FieldByName(GetParam().campo).AsString());
    EXPECT_EQ(linhas, GetParam().esperados);
}

const core::Variant kOrdem{int64_t{4101}}, kFazenda{int64_t{4101}}, kAcerto{int64_t{4101}};
#define LOTE_COM_PRECOS                                                                                                   \
    "INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, QUANTIDADE_PREVISTA) VALUES (4150, 4101, 32);"      \
    "INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_ESPECIE_GADO_NOTA, QUANTIDADE, PESO,"    \
    " PESO_LIQUIDO, VALOR_UNITARIO) VALUES (4151, 4150, 1, 20, 9800, 4900.5, 10.1);"                                          \
    "INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_ESPECIE_GADO_NOTA, QUANTIDADE, PESO,"    \
    " PESO_LIQUIDO, VALOR_UNITARIO) VALUES (4152, 4150, 2, 12, 5150.5, 2575.25, 9.99)"

INSTANTIATE_TEST_SUITE_P(
    Casos, DatasetLinhas,
    ::testing::Values(
        // 48000 at 7 % and 32000 at 12 %; the state's list price of species 2 discounts half its ICMS.
        CasoLinhas{"ProducerInvoiceIcmsBySpecies", "", &TF_NotaEntrada::Q_NotaFiscalProdutorEspecie,
                   {{"ID_ORDEM_COMPRA_GADO", kOrdem}, {"ID_PROPRIEDADE_RURAL", kFazenda}, {"UF", core::Variant(std::string("MS"))}},
                   "VALOR_ICMS", {"3360", "3840"}},
        CasoLinhas{"ProducerInvoiceIcmsLessTheListPriceDiscount", "", &TF_NotaEntrada::Q_NotaFiscalProdutorEspecie,
                   {{"ID_ORDEM_COMPRA_GADO", kOrdem}, {"ID_PROPRIEDADE_RURAL", kFazenda}, {"UF", core::Variant(std::string("MS"))}},
                   "VALOR_COM_DESCONTO", {"3360", "1920"}},
        CasoLinhas{"ProducerInvoiceIcmsTruncatedToCents",
                   "UPDATE ORVEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR SET VALOR = 1234.56 WHERE ID_ITEM_NOTA_FISCAL_PRODUTOR = 4101",
                   &TF_NotaEntrada::Q_NotaFiscalProdutorEspecie,
                   {{"ID_ORDEM_COMPRA_GADO", kOrdem}, {"ID_PROPRIEDADE_RURAL", kFazenda}, {"UF", core::Variant(std::string("MS"))}},
                   "VALOR_ICMS", {"86,41", "3840"}},
        CasoLinhas{"ProducerInvoicesOfAnotherFarmLeftOut", "", &TF_NotaEntrada::Q_NotaFiscalProdutorEspecie,
                   {{"ID_ORDEM_COMPRA_GADO", kOrdem}, {"ID_PROPRIEDADE_RURAL", core::Variant(int64_t{4199})}, {"UF", core::Variant(std::string("MS"))}},
                   "VALOR_ICMS", {}},
        CasoLinhas{"SettlementsProducerInvoices", "", &TF_NotaEntrada::Q_NFPAcerto, {{"ID_ACERTO", kAcerto}}, "VALOR_ICMS",
                   {"3360", "3840"}},
        CasoLinhas{"SettlementsProducerInvoiceSpeciesInTheFarmsState", "", &TF_NotaEntrada::Q_NFPEspecieAcerto,
                   {{"ID_ACERTO", kAcerto}, {"UF", core::Variant(std::string("MS"))}}, "VALOR_COM_DESCONTO", {"3360", "1920"}},
        CasoLinhas{"SettlementsProducerInvoiceSpeciesWithoutListPrice", "", &TF_NotaEntrada::Q_NFPEspecieAcerto,
                   {{"ID_ACERTO", kAcerto}, {"UF", core::Variant(std::string("TO"))}}, "VALOR_COM_DESCONTO", {"3360", "3840"}},
        CasoLinhas{"ListPricesOfTheSettlementsSpeciesInTheFarmsState", "", &TF_NotaEntrada::Q_PautaGadoAcerto,
                   {{"ID_ACERTO", kAcerto}}, "VALOR", {"3200", "2600"}},
        CasoLinhas{"ListPricesOfAReturnInTheCompanysState", "", &TF_NotaEntrada::Q_PautaGadoDevolucao,
                   {{"SEQUENCIAL_NOTA_ENTRADA", core::Variant(int64_t{4102})}}, "VALOR_TOTAL_PAUTA", {"64000", "31200"}},
        CasoLinhas{"PricedRowsOfTheOrdersLots", LOTE_COM_PRECOS, &TF_NotaEntrada::Q_LoteAbatePreco, {{"ID_ORDEM_COMPRA_GADO", kOrdem}},
                   "VALOR_TOTAL", {"49495,05", "25726,75"}},
        CasoLinhas{"FunruralDescriptionUpperCasedAndPadded",
                   "UPDATE ORVEX_PEC.PARAMETROS SET DESCRICAO_FUNRURAL = 'Senar' WHERE CODIGO_EMPRESA = 1", &TF_NotaEntrada::Q_Parametros,
                   {{"CODIGO_EMPRESA", core::Variant(int64_t{1})}}, "DESCRICAO_FUNRURAL_NOTA", {"SENAR   "}},
        CasoLinhas{"FunruralDescriptionCutAtEight",
                   "UPDATE ORVEX_PEC.PARAMETROS SET DESCRICAO_FUNRURAL = 'Contribuição rural' WHERE CODIGO_EMPRESA = 1",
                   &TF_NotaEntrada::Q_Parametros, {{"CODIGO_EMPRESA", core::Variant(int64_t{1})}}, "DESCRICAO_FUNRURAL_NOTA",
                   {"CONTRIBU"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// A print procedure narrows the weights of outgoing items to its notes, and starts again from
// the text kept on show for the next invoice.
TEST_F(ListaNotaEntrada, TheWeightsOfOutgoingItemsAreNarrowedFromTheKeptText) {
    TF_NotaEntrada& l = Lista();
    db::Query& q = *l.Q_SomaPesoNotas;
    auto soma = [&](const char* nota) {
        q.Close();
        q.SQL().SetText(l.SQL_Somas);
        q.SQL().Add(std::string(" AND NS.SEQUENCIAL_NOTA_SAIDA = ") + nota);
        q.Open();
        return q.FieldByName("PESO").AsString() + " " + q.FieldByName("QUANTIDADE").AsString();
    };
    EXPECT_EQ(soma("4101"), "1000 35");
    EXPECT_EQ(soma("4102"), "0 0");
    for (const auto& [texto, dataset] :
         {std::pair{&l.SQL_NFP_Acerto, l.Q_NFPAcerto}, {&l.SQL_PautaGadoAcerto, l.Q_PautaGadoAcerto},
          {&l.SQL_NFPEspecieAcerto, l.Q_NFPEspecieAcerto}, {&l.SQL_AcertoFormaPagamento, l.Q_AcertoFormaPagamento}})
        EXPECT_EQ(*texto, dataset->SQL().Text());
}

// Printing resets the dot-matrix printer's counter before the first invoice.
TEST_F(ListaNotaEntrada, PrintingResetsTheDotMatrixCounter) {
    Lista().RDprint.Tag = 7;
    Seleciona(4101);
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    pessoa.ExpectMessage("Não foi possível executar a impressão da(s) nota(s)!");
    ASSERT_TRUE(ui::Dispatch::Click(*Lista().B_Print));
    EXPECT_EQ(Lista().RDprint.Tag, 0);
}

}  // namespace

namespace {

// Checks run before an invoice row is posted: a refusal keeps the row in edit and writes nothing.
struct CasoChecagem {
    const char* nome;
    const char* ajuste;
    bool novo;  // a new row numbered 88123 of species "NF" and series "1"
    const char* mensagem;
};
class ChecagemGravacao : public ListaNotaEntrada, public ::testing::WithParamInterface<CasoChecagem> {};

TEST_P(ChecagemGravacao, ARefusedRowStaysInEditAndNothingIsWritten) {
    Ajusta(GetParam().ajuste);
    db::Query& m = *Lista().MainTable;
    if (GetParam().novo) {
        m.Insert();
        m.FieldByName("NOTA_ENTRADA").SetAsInteger(88123);
        m.FieldByName("ESPECIE").SetAsString("NF");
        m.FieldByName("SERIE").SetAsString("1");
        m.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(4101);
    } else {
        ASSERT_TRUE(m.Locate("SEQUENCIAL_NOTA_ENTRADA", core::Variant(int64_t{4101})));
        m.Edit();
        m.FieldByName("OBSERVACOES").SetAsString("Alterada");
    }
    pessoa.ExpectMessage(GetParam().mensagem);
    EXPECT_THROW(m.Post(), core::Abort);
    EXPECT_NE(m.State(), db::DataSetState::Browse);
    m.Cancel();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 88123").AsInteger(), 1);
    EXPECT_EQ(Valor("SELECT OBSERVACOES FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101").AsString(),
              "Serviço de manutenção da frota");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ChecagemGravacao,
    ::testing::Values(
        CasoChecagem{"InactiveCategory",
                     "INSERT INTO ORVEX_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA)"
                     " VALUES (4160, 'Compras antigas', 0);"
                     "UPDATE ORVEX_MAT.NOTA_ENTRADA SET SEQUENCIAL_CATEGORIA_ENTRADA = 4160 WHERE SEQUENCIAL_NOTA_ENTRADA = 4101",
                     false, "Categoria de Entrada informada não está ativa! "},
        CasoChecagem{"InactiveSupplier", "UPDATE ORVEX_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 4101", false,
                     "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        CasoChecagem{"InactiveCarrier",
                     "INSERT INTO ORVEX_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (4160, 'Transportes Encerrados Ltda', 0);"
                     "INSERT INTO ORVEX_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE)"
                     " VALUES (4160, 'Transportes Encerrados Ltda', 4160);"
                     "UPDATE ORVEX_MAT.NOTA_ENTRADA SET SEQUENCIAL_TRANSPORTADORA = 4160 WHERE SEQUENCIAL_NOTA_ENTRADA = 4101",
                     false, "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        CasoChecagem{"SameNumberUnderMethodC", "UPDATE ORVEX.CONFIG_ORVEX SET CALCULO_FATURAMENTO = 'METODO_C'", true,
                     "Nota de Entrada já Cadastrada!!"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
