// The NF-e record file of incoming cattle invoices, run as the invoice list runs it.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "invoices/incoming/NFeMsg.h"
#include "invoices/incoming/tests/AmbienteNFe.h"
#include "platform/core/Errors.h"
#include "platform/os/Os.h"
#include "platform/print/Report.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"

namespace {

class ArquivoNFe : public AmbienteNFe {};

TEST_F(ArquivoNFe, AutomaticInvoiceMatchesTheGoldenFileInWindows1252WithCarriageReturnsOnly) {
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    Gera({4102});
    std::string nome;
    const std::string arquivo = Arquivo(&nome);
    EXPECT_EQ(nome, "NFe_2000000-2000000_FATURISTA_17122026140509.txt");
    EXPECT_EQ(arquivo.find('\n'), std::string::npos);
    EXPECT_EQ(arquivo, Golden("fe-automatica.txt", arquivo));
}

// Cattle that came with two carriers name none of them: a blank document, blank carrier fields
// and no plate.
TEST_F(ArquivoNFe, ASettlementInvoiceWhoseCattleCameWithTwoCarriersNamesNone) {
    Sql("INSERT INTO ORVEX_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, ENDERECO, NUMERO, CIDADE, UF)"
        " VALUES (4109, 'Rodoboi Cargas Ltda', '11.222.333/0001-81', 'Rua Quinze', '15', 'Sidrolandia', 'MS')");
    Sql("INSERT INTO ORVEX_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, DATA_RECEBIMENTO,"
        " SEQUENCIAL_TRANSPORTADORA) VALUES (4109, 4101, 4101, TO_DATE('08/12/2026', 'DD/MM/YYYY'), 4109)");
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    Gera({4102});
    const std::string arquivo = Arquivo();
    EXPECT_EQ(Registros(arquivo, "X03"), std::vector<std::string>{"X03| | | | | |"});
    EXPECT_EQ(Registros(arquivo, "X05"), std::vector<std::string>{"X05| |"});
    EXPECT_TRUE(Registros(arquivo, "X04").empty());
    EXPECT_EQ(Registros(arquivo, "X18"), std::vector<std::string>{"X18| | | |"});
    // Both receipts share the settlement's payment lines (30 days): paid in instalments.
    const auto b = Registros(arquivo, "B");
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(core::text::Split(b[0], '|').at(4), "1");
}

// Species items first, free-text items after them, the added cost of the ICMS of origin last.
TEST_F(ArquivoNFe, ASettlementInvoiceNumbersSpeciesThenFreeTextThenTheAddedCost) {
    for (int k : {4151, 4152})
        Sql("INSERT INTO ORVEX_PEC.ITEM_DESCRICAO_NOTA (ID_ITEM_DESCRICAO_NOTA, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO,"
            " CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL_ITEM) VALUES (" + std::to_string(k) +
            ", 4102, 'Item livre " + std::to_string(k) + "', 'UN', 1, 10, 10)");
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    Gera({4102});
    const std::string arquivo = Arquivo();
    const auto h = Registros(arquivo, "H");
    ASSERT_EQ(h.size(), 6u);
    for (size_t i = 0; i < h.size(); ++i) EXPECT_EQ(h[i], "H|" + std::to_string(i + 1) + "| |");
    const auto produtos = Registros(arquivo, "I");
    ASSERT_EQ(produtos.size(), 6u);
    EXPECT_EQ(core::text::Split(produtos[3], '|').at(3), "Item livre 4151");
    EXPECT_EQ(core::text::Split(produtos[4], '|').at(3), "Item livre 4152");
    EXPECT_EQ(core::text::Split(produtos[5], '|').at(3), "DESPESAS ACESSORIAS-ADICIONAL DE CUSTO");
}

TEST_F(ArquivoNFe, TwoNotesInNumberOrderWithTheirCopiesAndTheRangeInTheName) {
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    Gera({4102, 4101});
    std::string nome;
    const std::string arquivo = Arquivo(&nome);
    EXPECT_EQ(nome, "NFe_88123-2000000_FATURISTA_17122026140509.txt");
    EXPECT_EQ(arquivo.rfind("NOTA FISCAL|2|\rA|", 0), 0u);
    // The service note (lower number) comes first: its free-text items are numbered 1 and 2.
    const auto b = Registros(arquivo, "B");
    ASSERT_EQ(b.size(), 2u);
    EXPECT_NE(b[0].find("|88123|"), std::string::npos);
    EXPECT_NE(b[1].find("|2000000|"), std::string::npos);
    const auto h = Registros(arquivo, "H");
    ASSERT_EQ(h.size(), 6u);
    EXPECT_EQ(h[0], "H|1| |");
    EXPECT_EQ(h[1], "H|2| |");
    // Without a carrier the transport document record is X05 with a blank.
    EXPECT_EQ(Registros(arquivo, "X05"), std::vector<std::string>{"X05| |"});
    // Each copy is a file of its own note.
    const std::string copia =
        Valor("SELECT NFE FROM ORVEX_MAT.ARQUIVO_TEXTO_NFE_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101").AsString();
    EXPECT_EQ(copia.rfind("NOTA FISCAL|1|\rA|", 0), 0u);
    EXPECT_NE(arquivo.find(copia.substr(std::string("NOTA FISCAL|1|\r").size())), std::string::npos);
    EXPECT_EQ(Valor("SELECT USUARIO_CRIACAO FROM ORVEX_MAT.ARQUIVO_TEXTO_NFE_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4102")
                  .AsString(),
              "FATURISTA");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 2").AsInteger(), 0);
}

TEST_F(ArquivoNFe, ARerunReplacesTheCopyItsDateAndTheFile) {
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    Gera({4101});
    Sql("UPDATE ORVEX_MAT.NOTA_ENTRADA SET OBSERVACOES = 'Segunda via' WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directories(pasta);
    core::ScopedClock depois(core::DateTime::FromDateTime(2026, 12, 18, 9, 0, 0));
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    Gera({4101});
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.ARQUIVO_TEXTO_NFE_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101").AsInteger(), 1);
    EXPECT_EQ(Valor("SELECT TO_CHAR(DATA_CRIACAO, 'DD/MM/YYYY HH24:MI') FROM ORVEX_MAT.ARQUIVO_TEXTO_NFE_ENTRADA"
                    " WHERE SEQUENCIAL_NOTA_ENTRADA = 4101")
                  .AsString(),
              "18/12/2026 09:00");
    EXPECT_NE(Valor("SELECT NFE FROM ORVEX_MAT.ARQUIVO_TEXTO_NFE_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101")
                  .AsString()
                  .find("Z|Segunda via|"),
              std::string::npos);
    std::string nome;
    Arquivo(&nome);
    EXPECT_EQ(nome, "NFe_88123-88123_FATURISTA_18122026090000.txt");
}

TEST_F(ArquivoNFe, AFieldHoldingAPipeIsWrittenWithABlank) {
    Sql("UPDATE ORVEX_MAT.NOTA_ENTRADA SET OBSERVACOES = 'Lote 7|8', OBSERVACOES_ADICIONAIS = 'Frete|CIF'"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    Gera({4101});
    EXPECT_EQ(Registros(Arquivo(), "Z"), std::vector<std::string>{"Z|Lote 7 8|Frete CIF. |"});
}

// Phones are the digits brought to eleven and the first one dropped.
struct CasoFone {
    const char* nome;
    const char* fone;
    const char* escrito;
};
class FoneNFe : public AmbienteNFe, public ::testing::WithParamInterface<CasoFone> {};

TEST_P(FoneNFe, RecipientPhoneIsShortenedAsTheEmitterReadsIt) {
    Sql(std::string("UPDATE ORVEX_VEN.ENTIDADE SET FONE = '") + GetParam().fone + "' WHERE ID_ENTIDADE = 4101");
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    Gera({4101});
    const auto e05 = Registros(Arquivo(), "E05");
    ASSERT_EQ(e05.size(), 1u);
    const auto campos = core::text::Split(e05[0], '|');
    ASSERT_EQ(campos.size(), 13u);
    EXPECT_EQ(campos[11], GetParam().escrito);
}

INSTANTIATE_TEST_SUITE_P(Digitos, FoneNFe,
                         ::testing::Values(CasoFone{"Dez", "(67) 3384-1200", "6733841200"},
                                           CasoFone{"Onze", "067 3384-1200", "6733841200"},
                                           CasoFone{"Doze", "+55 67 3384-1200", "5673384120"},
                                           CasoFone{"Nenhum", "", " "}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ArquivoNFe, NotesTheQueryDoesNotSelectAreListedAndTheHintToggles) {
    // A supplier without entity leaves its note out of the note query.
    Sql("UPDATE ORVEX_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = 123 WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    Sql("UPDATE ORVEX_MAT.FORNECEDOR SET ID_ENTIDADE = NULL WHERE CODIGO_FORNECEDOR = 4101");
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    std::vector<std::vector<std::string>> linhas;
    pessoa.OnModal("TF_NFe_Msg", [&](ui::Form& f) {
        auto& m = dynamic_cast<TF_NFe_Msg&>(f);
        for (const auto& i : m.StringGrid1->Items()) linhas.push_back({i.Caption, i.SubItems.at(0), i.SubItems.at(1)});
        EXPECT_EQ(m.Height(), 233);
        EXPECT_FALSE(m.Panel_Dica->Visible());
        ASSERT_TRUE(ui::Dispatch::Click(*m.BitBtn_Dica));
        EXPECT_EQ(m.Height(), 370);
        EXPECT_EQ(m.BitBtn_Dica->Caption(), "Dica <<");
        ASSERT_TRUE(ui::Dispatch::Click(*m.BitBtn_Dica));
        EXPECT_EQ(m.Height(), 233);
        EXPECT_EQ(m.BitBtn_Dica->Caption(), "Dica >>");
        ASSERT_TRUE(ui::Dispatch::Click(*m.BitBtn_Ok));
    });
    // 4999 is no note: the lookup does not find it, so it is reported nowhere.
    Gera({4101, 4102, 4999});
    EXPECT_EQ(linhas, (std::vector<std::vector<std::string>>{{"Nota: 000000123", "Série: 001", "Destinatário:  - "}}));
    // The header counts the notes written, not those asked for.
    EXPECT_EQ(Arquivo().rfind("NOTA FISCAL|1|\r", 0), 0u);
}

TEST_F(ArquivoNFe, WhenTheNoteQueryFindsNothingEveryLookedUpNoteIsListedAndNoFileIsWritten) {
    Sql("UPDATE ORVEX_FIS.EMPRESA SET CEP = '00000-000' WHERE CODIGO_EMPRESA = 1");
    size_t listadas = 0;
    pessoa.OnModal("TF_NFe_Msg", [&](ui::Form& f) {
        auto& m = dynamic_cast<TF_NFe_Msg&>(f);
        listadas = m.StringGrid1->Items().size();
        EXPECT_EQ(m.StringGrid1->Items().at(1).SubItems.at(1), "Destinatário: 4102 - José Carlos Almeida");
        ASSERT_TRUE(ui::Dispatch::Click(*m.BitBtn_Ok));
    });
    Gera({4101, 4102});
    EXPECT_EQ(listadas, 2u);
    EXPECT_TRUE(PastaVazia());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.ARQUIVO_TEXTO_NFE_ENTRADA").AsInteger(), 0);
}

TEST_F(ArquivoNFe, AFolderThatIsNotThereFailsTheRunAndKeepsNoCopy) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET PASTA_DESTINO_NFE = '" + (pasta / "falta").string() + "' WHERE CODIGO_EMPRESA = 1");
    EXPECT_THROW(Gera({4101, 4102}), core::Exception);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.ARQUIVO_TEXTO_NFE_ENTRADA").AsInteger(), 0);
    EXPECT_TRUE(PastaVazia());
}

// The server-side emitter (1), an unknown emitter type or none: the notes are only walked, with
// no file, no stored copy and no not-generated window.
class EmissorSemArquivo : public AmbienteNFe, public ::testing::WithParamInterface<const char*> {};

TEST_P(EmissorSemArquivo, WritesNothing) {
    Sql(std::string("UPDATE ORVEX_VEN.PARAMETROS SET TIPO_EMISSOR = ") + GetParam() + " WHERE CODIGO_EMPRESA = 1");
    // 4101 is found but left out by its note query (a supplier without entity).
    Sql("UPDATE ORVEX_MAT.FORNECEDOR SET ID_ENTIDADE = NULL WHERE CODIGO_FORNECEDOR = 4101");
    Gera({4101, 4102});
    EXPECT_TRUE(PastaVazia());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.ARQUIVO_TEXTO_NFE_ENTRADA").AsInteger(), 0);
    EXPECT_TRUE(pessoa.Messages().empty());  // and no window, which the run would have asked for
}

INSTANTIATE_TEST_SUITE_P(Tipos, EmissorSemArquivo, ::testing::Values("1", "3", "NULL"),
                         [](const auto& info) { return std::string(info.param) == "1" ? std::string("ServerSide")
                                                       : std::string(info.param) == "3" ? std::string("Unknown")
                                                                                        : std::string("None"); });

TEST_F(ArquivoNFe, AnUnknownDocumentTypeIsRefusedBeforeAnythingIsWritten) {
    for (const char* tipo : {"S", "fe", ""}) {
        EXPECT_THROW(Gera({4101}, tipo), core::Exception) << tipo;
    }
    EXPECT_TRUE(PastaVazia());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1").AsInteger(), 0);
}

// The texts of the conference report as it is previewed.
std::vector<std::string> TextosConferencia() {
    std::vector<std::string> r;
    for (const auto& pagina : F_NFe->Relatorio->Prepare().Pages)
        for (const auto& t : pagina.Texts()) r.push_back(t);
    return r;
}

bool Contem(const std::vector<std::string>& textos, const std::string& texto) {
    return std::find(textos.begin(), textos.end(), texto) != textos.end();
}

TEST_F(ArquivoNFe, TheConferenceReportFollowsTheFileWithEachNoteItsItemsAndDueDates) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET IMPRIME_DANFE_CONFERENCIA = 1 WHERE CODIGO_EMPRESA = 1");
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    std::vector<std::string> textos;
    pessoa.OnModal("F_Preview", [&](ui::Form& f) {
        textos = TextosConferencia();
        f.Close();
    });
    Gera({4101, 4102});
    for (const char* t : {"Oficina Mecânica Pantanal Ltda", "José Carlos Almeida", "Troca de pastilhas de freio", "Boi",
                          "Dados do Produto/Serviço", "88123", "OUTROS"})
        EXPECT_TRUE(Contem(textos, t)) << t;
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 2").AsInteger(), 0);
}

struct CasoTransmissao {
    const char* nome;
    ui::ModalResult resposta;
    size_t aberturas;
};
class TransmissaoNFe : public AmbienteNFe, public ::testing::WithParamInterface<CasoTransmissao> {};

TEST_P(TransmissaoNFe, TheServerSideEmitterIsOfferedAfterTheReport) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET TIPO_EMISSOR = 1, IMPRIME_DANFE_CONFERENCIA = 1 WHERE CODIGO_EMPRESA = 1");
    os::RecordingShellSink shell;
    os::ScopedShellSink escopoShell(shell);
    pessoa.OnModal("F_Preview", [](ui::Form& f) { f.Close(); });
    pessoa.ExpectMessage("NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?", GetParam().resposta);
    Gera({4102});
    EXPECT_TRUE(PastaVazia());
    ASSERT_EQ(shell.requests.size(), GetParam().aberturas);
    if (GetParam().aberturas) {
        EXPECT_EQ(shell.requests[0].file, "http://127.0.0.1:8080/orvex-nfe/");
    }
}

INSTANTIATE_TEST_SUITE_P(Resposta, TransmissaoNFe,
                         ::testing::Values(CasoTransmissao{"Sim", ui::mrYes, 1}, CasoTransmissao{"Nao", ui::mrNo, 0}),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
