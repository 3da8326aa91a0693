// The NF-e record file of outgoing notes: billed invoices ("F") and manual ones ("A").
#include "invoices/incoming/NFeMsg.h"
#include "invoices/incoming/tests/AmbienteNFe.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"

namespace {

class SaidaNFe : public AmbienteNFe {
protected:
    // Two more billed invoices on the same load list, numbered after the demo's 7001.
    void MaisDuasFaturadas() {
        for (int k : {4105, 4106}) {
            const std::string c = std::to_string(k), n = std::to_string(k - 4105 + 7003);
            Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NUMERO_NOTA, NOTA_SAIDA, SITUACAO,"
                " DATA_EMISSAO, DATA_SAIDA, VALOR_TOTAL, CODIGO_CLIENTE, ESPECIE, SERIE, SEQUENCIAL_PEDIDO,"
                " SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO, ID_NOTA_FISCAL, TIPO_FRETE, TOTAL_PRODUTOS)"
                " SELECT " + c + ", CODIGO_EMPRESA, " + n + ", " + n + ", SITUACAO, DATA_EMISSAO, DATA_SAIDA, 640, CODIGO_CLIENTE,"
                " ESPECIE, SERIE, NULL, SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO, " + c + ", 'F', 640"
                " FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 4101");
            Sql("INSERT INTO ORVEX_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO,"
                " QUANTIDADE, PESO, VALOR_UNITARIO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA)"
                " VALUES (" + c + ", " + c + ", 4102, 2, 50, 12.8, 5102, 41)");
            Sql("INSERT INTO ORVEX_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO,"
                " TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO)"
                " VALUES (" + c + ", " + c + ", 1, 2, 5102, 640, 0, 0)");
        }
    }
    // Two titles of 7001 through its representative, and one of a representative paid on
    // receipt, which the billing records leave out.
    void TitulosDaFaturada() {
        Sql("INSERT INTO ORVEX_FIN.TIPO_COMISSAO (CODIGO_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (41, 'No recebimento', 'R')");
        Sql("INSERT INTO ORVEX_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, TIPO_COMISSAO) VALUES (4141, 'Vendas Diretas', 41)");
        const char* titulos[][4] = {{"4101", "7001-1", "3301", "10/01/2027"},
                                    {"4102", "7001-2", "3301", "10/02/2027"},
                                    {"4103", "7001-3", "4141", "10/03/2027"}};
        for (const auto& t : titulos) {
            Sql(std::string("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA,"
                            " CODIGO_CLIENTE, CODIGO_REPRESENTANTE, CODIGO_INDICE, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, DESCONTO)"
                            " VALUES (") + t[0] + ", '" + t[1] + "', 1, 4120, " + t[2] + ", 1, TO_DATE('11/12/2026', 'DD/MM/YYYY'),"
                            " TO_DATE('" + t[3] + "', 'DD/MM/YYYY'), 5000, 1)");
            Sql(std::string("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
                            " VALUES (") + t[0] + ", 4101)");
        }
    }
};

TEST_F(SaidaNFe, BilledInvoicesInTheTestEnvironmentTakeTheNumbersFromTheInitialOne) {
    MaisDuasFaturadas();
    TitulosDaFaturada();
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    Gera({4106, 4101, 4105}, "F", 500);
    std::string nome;
    const std::string arquivo = Arquivo(&nome);
    EXPECT_EQ(nome, "NFe_500-502_FATURISTA_17122026140509(Romaneio_4101).txt");
    EXPECT_EQ(arquivo.find('\n'), std::string::npos);
    EXPECT_EQ(arquivo, Golden("f-faturadas.txt", arquivo));
    const auto b = Registros(arquivo, "B");
    ASSERT_EQ(b.size(), 3u);
    for (size_t i = 0; i < b.size(); ++i) EXPECT_EQ(core::text::Split(b[i], '|').at(7), std::to_string(500 + i));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA IN (4101, 4105, 4106)").AsInteger(), 3);
}

TEST_F(SaidaNFe, InProductionBilledInvoicesKeepTheirOwnNumbers) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1 WHERE CODIGO_EMPRESA = 1");
    MaisDuasFaturadas();
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    Gera({4101, 4105, 4106}, "F", 500);
    std::string nome;
    Arquivo(&nome);
    EXPECT_EQ(nome, "NFe_7001-7004_FATURISTA_17122026140509(Romaneio_4101).txt");
}

TEST_F(SaidaNFe, AComplementaryManualNoteRefersToTheNoteItComplementsAndToAReturnedNoteWithoutKey) {
    // The settlement's incoming invoice, returned to its natural-person seller by this note, was
    // never given an access key: it is referred to by its own data (B14, model 01).
    Sql("UPDATE ORVEX_PEC.ACERTO SET SEQ_NOTA_SAIDA_DEVOLUCAO = 4102, SEQ_NOTA_ENTRADA_DEVOLUCAO = 4102 WHERE ID_ACERTO = 4101");
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    Gera({4102}, "A");
    std::string nome;
    const std::string arquivo = Arquivo(&nome);
    EXPECT_EQ(nome, "NFe_7002-7002_FATURISTA_17122026140509.txt");
    EXPECT_EQ(arquivo, Golden("a-avulsa.txt", arquivo));
    const auto b = Registros(arquivo, "B");
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(core::text::Split(b[0], '|').at(16), "2");  // a complementary note's purpose
    EXPECT_EQ(Registros(arquivo, "B13"), std::vector<std::string>{"B13|50261247231085000182550020000070011000041016|"});
    EXPECT_EQ(Registros(arquivo, "B14"), std::vector<std::string>{"B14|50|2612|47231085000182|01|6|2000000|"});
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 4102").AsInteger(), 1);
}

// One record of the demo's billed (4101, "F") or manual (4102, "A") note after a change of its data.
struct CasoRegistro {
    const char* nome;
    const char* ajuste;  // SQL run before the run, empty for none
    const char* tipo;
    const char* id;
    std::vector<std::string> esperados;
};
class RegistroSaida : public AmbienteNFe, public ::testing::WithParamInterface<CasoRegistro> {};

TEST_P(RegistroSaida, TheRecordFollowsTheNotesData) {
    const auto& c = GetParam();
    Ajusta(c.ajuste);
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    Gera({std::string(c.tipo) == "F" ? 4101 : 4102}, c.tipo);
    EXPECT_EQ(Registros(Arquivo(), c.id), c.esperados);
}

const char* const kE05 = "E05|Rua Joaquim Teixeira Alves|1850| |Centro|5002704|Campo Grande|MS|79114000|1058|BRASIL|";

// A farm of the customer named on both demo notes; the company becomes an agribusiness only
// where a case says so.
#define FAZENDA_DO_CLIENTE                                                                                                \
    "INSERT INTO ORVEX_AGR.PROPRIEDADE_RURAL (SEQUENCIAL_PROPRIEDADE_RURAL, ID_ENTIDADE, NOME, INSCRICAO_ESTADUAL, ENDERECO,"   \
    " CIDADE, UF, CEP, FONE) VALUES (4101, 4120, 'Fazenda Boa Esperanca', '28.777.333-4', 'Estrada MS-162 km 12', 'SIDROLANDIA'," \
    " 'MS', '79170-000', '(67) 3272-1144');"                                                                             \
    "UPDATE ORVEX_MAT.NOTA_SAIDA SET SEQUENCIAL_PROPRIEDADE_RURAL = 4101 WHERE SEQUENCIAL_NOTA_SAIDA IN (4101, 4102);"
#define COM_AGRONEGOCIO "UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = 'AGRI' WHERE CODIGO_EMPRESA = 1;"
#define COM_PAUTA                                                                                                       \
    "INSERT INTO ORVEX_VEN.ITEM_PRECO (CODIGO_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (41, 4101, 15);"      \
    "INSERT INTO ORVEX_VEN.ITEM_PRECO (CODIGO_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (41, 4102, 13.5);"    \
    "INSERT INTO ORVEX_VEN.ITEM_PRECO (CODIGO_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (42, 4101, 30);"

INSTANTIATE_TEST_SUITE_P(
    Casos, RegistroSaida,
    ::testing::Values(
        CasoRegistro{"DeliveryPlace", "", "F", "G",
                     {"G|03112554000120|Avenida Marcelino Pires|3200| |Jardim Central|5007901|Sidrolandia|MS|"}},
        CasoRegistro{"CompanyWithoutLegalName", "UPDATE ORVEX_FIS.EMPRESA SET RAZAO_SOCIAL = ' ' WHERE CODIGO_EMPRESA = 1", "F", "C",
                     {"C||Serra Dourada Carnes|283917440| | | |"}},
        CasoRegistro{"NoDeliveryPlace", "UPDATE ORVEX_VEN.PEDIDO SET SEQUENCIAL_LOCAL_ENTREGA = NULL WHERE SEQUENCIAL_PEDIDO = 4120",
                     "F", "G", {}},
        CasoRegistro{"ManualNoteNeverHasADeliveryPlace", "UPDATE ORVEX_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = 4120 WHERE SEQUENCIAL_NOTA_SAIDA = 4102",
                     "A", "G", {}},
        CasoRegistro{"CustomerAbroadHasNoDocument", "UPDATE ORVEX_FIN.CLIENTE SET TIPO_PESSOA = 'E' WHERE CODIGO_CLIENTE = 4120", "F",
                     "E03", {"E03| |"}},
        CasoRegistro{"CustomerAbroadLivesInExterior", "UPDATE ORVEX_FIN.CLIENTE SET TIPO_PESSOA = 'E' WHERE CODIGO_CLIENTE = 4120",
                     "F", "E05", {"E05|Rua Joaquim Teixeira Alves|1850| |Centro|9999999|Exterior|EX|79114000|1058|BRASIL|6734221810|"}},
        CasoRegistro{"PhoneOfTenDigits", "UPDATE ORVEX_FIN.CLIENTE SET FONE = '(67) 3422-1810' WHERE CODIGO_CLIENTE = 4120", "F",
                     "E05", {std::string(kE05) + "6734221810|"}},
        CasoRegistro{"PhoneOfElevenDigits", "UPDATE ORVEX_FIN.CLIENTE SET FONE = '067 3422-1810' WHERE CODIGO_CLIENTE = 4120", "F",
                     "E05", {std::string(kE05) + "6734221810|"}},
        CasoRegistro{"PhoneOfTwelveDigits", "UPDATE ORVEX_FIN.CLIENTE SET FONE = '+55 67 3422-1810' WHERE CODIGO_CLIENTE = 4120",
                     "A", "E05", {std::string(kE05) + "5673422181|"}},
        CasoRegistro{"CarrierWithoutDocumentStandsForTheEmitter",
                     "UPDATE ORVEX_VEN.TRANSPORTADORA SET CGC = '00.000.000/0000-00' WHERE SEQUENCIAL_TRANSPORTADORA = 4101", "F",
                     "X04", {"X04|47231085000182|"}},
        CasoRegistro{"CarrierWithoutDocumentStandsForTheRecipient",
                     "UPDATE ORVEX_VEN.TRANSPORTADORA SET CGC = NULL WHERE SEQUENCIAL_TRANSPORTADORA = 4101;"
                     "UPDATE ORVEX_MAT.NOTA_SAIDA SET TIPO_FRETE = 'F' WHERE SEQUENCIAL_NOTA_SAIDA = 4101",
                     "F", "X04", {"X04|03112554000120|"}},
        CasoRegistro{"CarrierStateRegistrationIsento", "", "F", "X03",
                     {"X03|Boiadeiro Transportes Ltda| |Avenida Gury Marques 2500|MS|Campo Grande|"}},
        CasoRegistro{"NoCarrier", "", "A", "X05", {"X05||"}},
        CasoRegistro{"ReferredNoteWithoutKey",
                     "UPDATE ORVEX_MAT.NOTA_SAIDA SET CHAVE_ACESSO_NFE = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 4101", "A", "B14",
                     {"B14|50|2612|47231085000182|01|2|7001|"}},
        CasoRegistro{"WeightsHidden", "UPDATE ORVEX_VEN.PARAMETROS SET EXIBE_PESO_NFE_SAIDA = 0 WHERE CODIGO_EMPRESA = 1", "F",
                     "X26", {"X26|40|CAIXAS|SERRA DOURADA| | | |"}},
        CasoRegistro{"NoTitles", "", "F", "Y02", {"Y02|||||"}},
        CasoRegistro{"AgribusinessFarmStandsForTheCustomersAddress", FAZENDA_DO_CLIENTE COM_AGRONEGOCIO, "F", "E05",
                     {"E05|Estrada MS-162 km 12|SN| |Sem bairro|5007901|Sidrolandia|MS|79170000|1058|BRASIL|6732721144|"}},
        CasoRegistro{"AgribusinessFarmsStateRegistration", FAZENDA_DO_CLIENTE COM_AGRONEGOCIO, "F", "E",
                     {"E|Casa de Carnes Dourados Ltda|287773334| |"}},
        CasoRegistro{"FarmIgnoredOutsideAgribusiness", FAZENDA_DO_CLIENTE, "F", "E05", {std::string(kE05) + "6734221810|"}},
        CasoRegistro{"AgribusinessFarmOnAManualNoteKeepsTheCustomersPhone", FAZENDA_DO_CLIENTE COM_AGRONEGOCIO, "A", "E05",
                     {"E05|Estrada MS-162 km 12|SN| |Sem bairro|5007901|Sidrolandia|MS|79170000|1058|BRASIL|6734221810|"}},
        CasoRegistro{"ItemBelowTheGuidelinePrice", COM_PAUTA "UPDATE ORVEX.CONFIG_ORVEX SET TABELA_PAUTA = 41", "F", "H",
                     {"H|1| |", "H|2| |", "H|3|Pauta Fiscal: Prod.: 10530 Valor Pauta: 13.50.|"}},
        CasoRegistro{"ManualNoteIcmsGroupRuleBeforeTheNoteItComplements",
                     "UPDATE ORVEX_MAT.ITEM_NOTA_SERVICO SET CODIGO_PRODUTO = '10520' WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 4101;"
                     "UPDATE ORVEX_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 1 WHERE SEQUENCIAL_PRODUTO = 4101;"
                     "UPDATE ORVEX_MAT.ESTADO SET CODIGO_REGIAO_UF = 'DE' WHERE UF = 'MS';"
                     "INSERT INTO ORVEX_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, DESTINO,"
                     " SEQUENCIAL_CATEGORIA_PEDIDO, OBSERVACAO) VALUES (4190, 1, 'DE', 4101, 'Complemento sujeito a ICMS')",
                     "A", "Z",
                     {"Z||Complemento de preco do romaneio 4101. Nat. Op.: 5102 Base Calc. Prod.: 2.000,00 Valor ICMS Prod.: 240,00"
                      " Aliq.: 12,00 ;  Complemento sujeito a ICMS Nota Complementar referente a: Nota fiscal Nro. 7001 emitida em:"
                      " 11/12/2026|"}},
        CasoRegistro{"NoGuidelineTableConfigured", COM_PAUTA, "F", "H", {"H|1| |", "H|2| |", "H|3| |"}},
        CasoRegistro{"GuidelineOfAnotherTableIsNotTheConfiguredOne", COM_PAUTA "UPDATE ORVEX.CONFIG_ORVEX SET TABELA_PAUTA = 42",
                     "F", "H", {"H|1|Pauta Fiscal: Prod.: 10520 Valor Pauta: 30.00.|", "H|2|Pauta Fiscal: Prod.: 10520 Valor Pauta: 30.00.|", "H|3| |"}},
        CasoRegistro{"ManualNoteDiscountOrNone", "", "A", "I",
                     {"I|CFOP5102| |Complemento de preco do traseiro bovino (1)| | | |5102|UN|1.0000|2000.0000|2000.00| |UN|1.0000|2000.0000| | | |",
                      "I|CFOP5102| |Frete de entrega (1)| | | |5102|UN|1.0000|300.0000|300.00| |UN|1.0000|300.0000| | |10.00|"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The complementary text of the demo's billed note (Z) under a change of its data: each
// case gives the texts in the order they are written.
const char* const kRomaneioPedido = "Romaneio: 4101. Nro pedido: 41200. ";
const char* const kLacre = "Nro lacre: LAC88213. ";
const char* const kValorFrete = "Valor frete: 1.250,40. ";  // company 1 shows its freight
const char* const kObservacao = "Manter refrigerado entre 0 e 4 graus. ";
const char* const kNaturezas =
    "Nat. Op.: 5102 Base Calc. Prod.: 9.629,25 Valor COFINS Prod.: 731,82 Aliq.: 7,60 ;  Nat. Op.: 5102 Base Calc. Prod.: 9.629,25"
    " Valor ICMS Prod.: 1.155,51 Aliq.: 12,00 ;  Nat. Op.: 5102 Base Calc. Prod.: 9.629,25 Valor PIS Prod.: 158,88 Aliq.: 1,65 ;  ";

struct CasoTexto {
    const char* nome;
    const char* ajuste;
    std::vector<std::string> partes;
};
class TextoFaturada : public AmbienteNFe, public ::testing::WithParamInterface<CasoTexto> {};

TEST_P(TextoFaturada, TheAdditionalInformationCarriesTheTextsItsDataCallFor) {
    Ajusta(GetParam().ajuste);
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    Gera({4101}, "F");
    std::string z = "Z||";
    for (const auto& p : GetParam().partes) z += p;
    EXPECT_EQ(Registros(Arquivo(), "Z"), std::vector<std::string>{z + "|"});
}

#define COM_SIF "UPDATE ORVEX_FIS.EMPRESA SET SIF = '1940' WHERE CODIGO_EMPRESA = 1;"
#define COM_FRETE "UPDATE ORVEX_MAT.NOTA_SAIDA SET FRETE = 1250.4, ALIQUOTA_FRETE = 12 WHERE SEQUENCIAL_NOTA_SAIDA = 4101;"
#define COM_SELO "UPDATE ORVEX_MAT.NOTA_SAIDA SET SELO_FISCAL = 'MS-0012345' WHERE SEQUENCIAL_NOTA_SAIDA = 4101;"

INSTANTIATE_TEST_SUITE_P(
    Casos, TextoFaturada,
    ::testing::Values(
        CasoTexto{"ProducedByTheListedIssuer",
                  COM_SIF "INSERT INTO ORVEX_VEN.EMISSOR_DECLARACAO_PRODUCAO (CGC) VALUES (47231085000182)",
                  {"MERCADORIA PRODUZIDA POR Frigorifico Serra Dourada Ltda SIF 1940. ", kRomaneioPedido, kLacre, kObservacao, kNaturezas}},
        CasoTexto{"ProducedUnderTheListedProducersName",
                  COM_SIF "INSERT INTO ORVEX_VEN.EMISSOR_DECLARACAO_PRODUCAO (CGC, NOME_PRODUTOR) VALUES (47231085000182, 'Dourada Alimentos SA')",
                  {"MERCADORIA PRODUZIDA POR Dourada Alimentos SA SIF 1940. ", kRomaneioPedido, kLacre, kObservacao, kNaturezas}},
        CasoTexto{"ListedIssuerWithoutInspectionNumber",
                  "UPDATE ORVEX_FIS.EMPRESA SET SIF = NULL WHERE CODIGO_EMPRESA = 1;"
                  "INSERT INTO ORVEX_VEN.EMISSOR_DECLARACAO_PRODUCAO (CGC) VALUES (47231085000182)",
                  {kRomaneioPedido, kLacre, kObservacao, kNaturezas}},
        CasoTexto{"IssuerNotListed", COM_SIF "INSERT INTO ORVEX_VEN.EMISSOR_DECLARACAO_PRODUCAO (CGC) VALUES (47231085000263)",
                  {kRomaneioPedido, kLacre, kObservacao, kNaturezas}},
        CasoTexto{"FreightIcms", COM_FRETE "UPDATE ORVEX_VEN.PARAMETROS SET IMPRIME_ICMS_FRETE_NOTA = 1 WHERE CODIGO_EMPRESA = 1",
                  {kRomaneioPedido, kValorFrete, " Base Calculo Frete: 1.250,40 Valor ICMS frete: 150,05 Aliq.: 12,00. ", kLacre,
                   kObservacao, kNaturezas}},
        CasoTexto{"FreightIcmsNotAsked", COM_FRETE, {kRomaneioPedido, kValorFrete, kLacre, kObservacao, kNaturezas}},
        CasoTexto{"FiscalSeal", COM_SELO "UPDATE ORVEX_VEN.PARAMETROS SET UTILIZA_SELO_FISCAL = 1 WHERE CODIGO_EMPRESA = 1",
                  {kRomaneioPedido, kLacre, "Esta NF-e acompanha selo fiscal nro. MS-0012345. ", kObservacao, kNaturezas}},
        CasoTexto{"FiscalSealNotUsed", COM_SELO, {kRomaneioPedido, kLacre, kObservacao, kNaturezas}},
        CasoTexto{"SaleToAPublicBody", "UPDATE ORVEX_VEN.CATEGORIA_PEDIDO SET VENDA_ORGAO_PUBLICO = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1",
                  {kRomaneioPedido, kLacre, kObservacao, "VALOR DO ICMS DESCONTADO R$    1.155,51 ", kNaturezas}},
        CasoTexto{"SaleToAPublicBodyWithReducedBase",
                  "UPDATE ORVEX_VEN.CATEGORIA_PEDIDO SET VENDA_ORGAO_PUBLICO = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1;"
                  "UPDATE ORVEX_VEN.ITEM_SAIDA_PRODUTO SET ALIQUOTA_REDUCAO = 41.18 WHERE SEQUENCIAL_ITEM_SAIDA_PRODUTO = 4101;"
                  "UPDATE ORVEX_VEN.ITEM_SAIDA_PRODUTO SET BASE_CALCULO_ICMS = 100000, ALIQUOTA_ICMS_NFE = 12 WHERE SEQUENCIAL_ITEM_SAIDA_PRODUTO = 4102",
                  {kRomaneioPedido, kLacre, kObservacao, "VALOR DO ICMS DESCONTADO R$   12.679,67 ", kNaturezas}},
        CasoTexto{"IcmsGroupRuleOfTheCategoryProductAndRegion",
                  "UPDATE ORVEX_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 1 WHERE SEQUENCIAL_PRODUTO IN (4101, 4102);"
                  "UPDATE ORVEX_MAT.ESTADO SET CODIGO_REGIAO_UF = 'DE' WHERE UF = 'MS'",
                  {kRomaneioPedido, kLacre, kObservacao, kNaturezas, "Reducao de base conforme RICMS "}},
        CasoTexto{"IcmsGroupRuleOfAnotherRegion",
                  "UPDATE ORVEX_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 1 WHERE SEQUENCIAL_PRODUTO IN (4101, 4102);"
                  "UPDATE ORVEX_MAT.ESTADO SET CODIGO_REGIAO_UF = 'SS' WHERE UF = 'MS'",
                  {kRomaneioPedido, kLacre, kObservacao, kNaturezas}}),
    [](const auto& info) { return std::string(info.param.nome); });

// Notes their query does not select are listed as not generated, with no file.
struct CasoNaoGerada {
    const char* nome;
    const char* ajuste;
    const char* tipo;
    int chave;
    const char* nota;
};
class NaoGeradaSaida : public AmbienteNFe, public ::testing::WithParamInterface<CasoNaoGerada> {};

TEST_P(NaoGeradaSaida, TheNoteIsListedAndNoFileIsWritten) {
    Ajusta(GetParam().ajuste);
    std::vector<std::vector<std::string>> linhas;
    pessoa.OnModal("TF_NFe_Msg", [&](ui::Form& f) {
        auto& m = dynamic_cast<TF_NFe_Msg&>(f);
        for (const auto& i : m.StringGrid1->Items()) linhas.push_back({i.Caption, i.SubItems.at(0), i.SubItems.at(1)});
        ASSERT_TRUE(ui::Dispatch::Click(*m.BitBtn_Ok));
    });
    Gera({GetParam().chave}, GetParam().tipo);
    EXPECT_EQ(linhas, (std::vector<std::vector<std::string>>{
                          {GetParam().nota, "Série: 002", "Destinatário: 4120 - Casa de Carnes Dourados Ltda"}}));
    EXPECT_TRUE(PastaVazia());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.ARQUIVO_TEXTO_NFE").AsInteger(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NaoGeradaSaida,
    ::testing::Values(
        CasoNaoGerada{"BilledWithoutOutputTaxation", "DELETE FROM ORVEX_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 4101",
                      "F", 4101, "Nota: 000007001"},
        CasoNaoGerada{"BilledWithoutLoadList", "UPDATE ORVEX_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 4101",
                      "F", 4101, "Nota: 000007001"},
        CasoNaoGerada{"WithoutFiscalValueInProduction",
                      "UPDATE ORVEX_VEN.CATEGORIA_PEDIDO SET GERA_DOC_SEM_VALIDADE_FISCAL = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1;"
                      "UPDATE ORVEX_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1 WHERE CODIGO_EMPRESA = 1",
                      "F", 4101, "Nota: 000007001"},
        CasoNaoGerada{"ManualWithCustomerPostalCodeUnknown", "UPDATE ORVEX_FIN.CLIENTE SET CEP = '00000-000' WHERE CODIGO_CLIENTE = 4120",
                      "A", 4102, "Nota: 000007002"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(SaidaNFe, ARerunOfAnOutgoingNoteReplacesItsCopy) {
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    Gera({4102}, "A");
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET OBSERVACOES = 'Segunda via' WHERE SEQUENCIAL_NOTA_SAIDA = 4102");
    core::ScopedClock depois(core::DateTime::FromDateTime(2026, 12, 18, 9, 0, 0));
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    Gera({4102}, "A");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 4102").AsInteger(), 1);
    EXPECT_NE(Valor("SELECT NFE FROM ORVEX_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 4102").AsString().find("Z|Segunda via|"),
              std::string::npos);
}

}  // namespace
