// The expedition file of a note in its customer's layout: the writers, the formatters on the
// database, the refusals and the queued e-mail.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fiscal/edoc/ArquivoExpedicao.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"

namespace arquivo_expedicao_test {

namespace fs = std::filesystem;

class ArquivoExpedicao : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        pasta = fs::temp_directory_path() / ("expedicao_" + std::to_string(::getpid()));
        fs::create_directories(pasta);
        amb.DiretorioTemp = pasta.string() + "/";
        amb.LogVermelho = [this](const std::string& t) { vermelhos.push_back(t); };
        amb.LogVerde = [this](const std::string& t) { verdes.push_back(t); };
        amb.controlaExibicaoMSG = &controla;
        amb.NumeroPedido = [] { return std::string("57652"); };
        // A customer with two 'FA' addresses; note 9101 has two products read, 9102 none.
        Sql("INSERT INTO ORVEX_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (9101, 'ACOUGUE BOI GORDO')");
        Sql("INSERT INTO ORVEX_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES (9101, 9101, 'FA', 'nf@boigordo.com.br')");
        Sql("INSERT INTO ORVEX_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES (9102, 9101, 'FA', 'compras@boigordo.com.br')");
        Sql("INSERT INTO ORVEX_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES (9103, 9101, 'FI', 'fin@boigordo.com.br')");
        Sql("INSERT INTO ORVEX_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (9102, 'SEM EMAIL LTDA')");
        for (const char* nf : {"9101", "9102"})
            Sql(std::string("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, CODIGO_EMPRESA, NUMERO_DOCUMENTO,"
                            " ID_ENTIDADE_DEST) VALUES (") + nf + ", 'A', 1, " + nf + "0, 9101)");
        for (const char* nf : {"9101", "9102"})
            Sql(std::string("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NUMERO_NOTA, ID_NOTA_FISCAL)"
                            " VALUES (") + nf + ", 1, " + nf + "0, " + nf + ")");
        Sql("INSERT INTO ORVEX_VEN.EXPEDICAO_LEITORA (ID_EXPEDICAO_LEITORA, ID_NOTA_FISCAL, CODIGO_PRODUTO, LOTE, PESO_LIQUIDO, PESO_BRUTO, DATA_LEITURA)"
            " VALUES (9101, 9101, 'P1', 'L1', 10.5, 11, TO_DATE('03/02/2026 08:05:09', 'DD/MM/YYYY HH24:MI:SS'))");
        Sql("INSERT INTO ORVEX_VEN.EXPEDICAO_LEITORA (ID_EXPEDICAO_LEITORA, ID_NOTA_FISCAL, CODIGO_PRODUTO, LOTE, PESO_LIQUIDO, PESO_BRUTO, DATA_LEITURA)"
            " VALUES (9102, 9101, 'P1', 'L1', 2.25, 3, TO_DATE('03/02/2026 08:01:00', 'DD/MM/YYYY HH24:MI:SS'))");
        Sql("INSERT INTO ORVEX_VEN.EXPEDICAO_LEITORA (ID_EXPEDICAO_LEITORA, ID_NOTA_FISCAL, CODIGO_PRODUTO, LOTE, PESO_LIQUIDO, PESO_BRUTO, DATA_LEITURA)"
            " VALUES (9103, 9101, 'P2', 'L2', 7, 8, TO_DATE('03/02/2026 09:00:00', 'DD/MM/YYYY HH24:MI:SS'))");
    }
    void TearDown() override {
        fs::remove_all(pasta);
        ModuloCarregadoTest::TearDown();
    }
    // The layout's fields (CAMPO, FORMATO) in order; each is written under its catalogue name.
    void Layout(int id, const char* formato, const std::vector<std::array<const char*, 2>>& campos) {
        Sql("INSERT INTO ORVEX_VEN.LAYOUT_ARQUIVO_EXP_REC (ID_LAYOUT_ARQUIVO_EXP_REC, DESCRICAO, FORMATO) VALUES (" +
            std::to_string(id) + ", 'teste', '" + formato + "')");
        int ordem = 0;
        for (const auto& c : campos) {
            ordem += 5;
            Sql("INSERT INTO ORVEX_VEN.LAYOUT_EXP_REC_CAMPOS (ID_LAYOUT_ARQUIVO_EXP_REC, CAMPO, FORMATO, ORDEM) VALUES (" +
                std::to_string(id) + ", '" + c[0] + "', " + (c[1] ? "'" + std::string(c[1]) + "'" : std::string("NULL")) +
                ", " + std::to_string(ordem) + ")");
        }
    }
    // The file as the notification queue holds it, after generating for the note.
    std::vector<std::string> Gera(int layout, double nota = 9101, double entidade = 9101) {
        db::Query campos;
        expedicao::AbreCamposLayout(campos, layout);
        expedicao::gerarArquivoExpedicao(amb, campos, std::to_string(static_cast<int>(nota)) + "0", 1, "cliente", layout,
                                         nota, entidade);
        std::vector<std::string> anexos;
        for (const auto& r : Sql("SELECT A.ANEXO, A.NOME_ARQUIVO, N.DESTINATARIO FROM ORVEX.NOTIFICACAO N, ORVEX.NOTIFICACAO_ANEXO A"
                                 " WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO AND N.CHAVE = '" +
                                 std::to_string(static_cast<int>(nota)) + "' ORDER BY N.ID_NOTIFICACAO").rows) {
            const core::Blob b = r[0].AsBlob();
            anexos.push_back(r[1].AsString() + " " + r[2].AsString() + "\n" + std::string(b.begin(), b.end()));
        }
        return anexos;
    }

    fs::path pasta;
    expedicao::Ambiente amb;
    int controla = -1;
    std::vector<std::string> vermelhos, verdes;
};

TEST_F(ArquivoExpedicao, JsonNumaLinhaParaCadaEnderecoFA) {
    Layout(91, "J", {{"CODIGO_PRODUTO", nullptr},
                     {"PESO_LIQUIDO", nullptr},
                     {"DATA_EXPEDICAO", "yyyymmdd"},
                     {"TEXTO_FIXO_1", "ORVEX"}});
    const auto anexos = Gera(91);
    ASSERT_EQ(anexos.size(), 2u);
    const std::string json =
        R"([{"Produto":"P1","Peso Líquido":12.75,"Data Expedição":"20260203","Texto Fixo 1":"ORVEX"},)"
        R"({"Produto":"P2","Peso Líquido":7,"Data Expedição":"20260203","Texto Fixo 1":"ORVEX"}])";
    EXPECT_EQ(anexos[0], "EXPEDICAO_NF91010.json nf@boigordo.com.br\n" + json);
    EXPECT_EQ(anexos[1], "EXPEDICAO_NF91010.json compras@boigordo.com.br\n" + json);
    EXPECT_TRUE(vermelhos.empty());
    EXPECT_EQ(controla, 1);
    EXPECT_FALSE(fs::exists(pasta / "EXPEDICAO_NF91010.json"));
    auto n = Sql("SELECT ASSUNTO, TABELA, MENSAGEM, REMETENTE, ID_PROCESSO_NOTIFICACAO, TIPO, ENVIADO, CODIGO_EMPRESA"
                 " FROM ORVEX.NOTIFICACAO WHERE CHAVE = '9101'");
    ASSERT_FALSE(n.rows.empty());
    EXPECT_EQ(n.rows[0][1].AsString(), "ORVEX_NFE.NOTA_FISCAL");
    // the demo's auto-text names the romaneio's order, once in capitals and once in small letters
    EXPECT_EQ(n.rows[0][0].AsString(), "Expedição do pedido 57652");
    EXPECT_EQ(n.rows[0][2].AsString(), "Prezado cliente, segue em anexo o arquivo da expedição do seu pedido 57652.");
    EXPECT_EQ(n.rows[0][3].AsString(), "expedicao@frigorificoorvex.com.br");
    EXPECT_EQ(n.rows[0][4].AsInteger(), 7);
    EXPECT_EQ(n.rows[0][5].AsString(), "E");
    EXPECT_EQ(n.rows[0][6].AsInteger(), 0);
    EXPECT_EQ(n.rows[0][7].AsInteger(), 1);
}

TEST_F(ArquivoExpedicao, WithoutTheAutoTextNothingIsQueuedAndTheRedLineNamesTheSetting) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = NULL WHERE CODIGO_EMPRESA = 1");
    const fs::path arquivo = pasta / "EXPEDICAO_NF91010.json";
    { std::ofstream(arquivo) << "[]"; }
    EXPECT_FALSE(expedicao::enviarEmailArquivoExpedicao(amb, arquivo.string(), "nf@boigordo.com.br", 1, "91010", 9101));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ORVEX.NOTIFICACAO WHERE CHAVE = '9101'").rows[0][0].AsInteger(), 0);
    ASSERT_EQ(vermelhos.size(), 1u);
    EXPECT_EQ(vermelhos[0], "Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi "
                            "configurado! Por favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!");
}

TEST_F(ArquivoExpedicao, AnAttachmentThatFailsLeavesNoNotificationBehind) {
    const fs::path ausente = pasta / "nao-existe.json";
    EXPECT_FALSE(expedicao::enviarEmailArquivoExpedicao(amb, ausente.string(), "nf@boigordo.com.br", 1, "91010", 9101));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ORVEX.NOTIFICACAO WHERE CHAVE = '9101'").rows[0][0].AsInteger(), 0);
    ASSERT_EQ(vermelhos.size(), 1u);
    EXPECT_EQ(vermelhos[0].rfind("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: ", 0),
              0u)
        << vermelhos[0];
}

TEST_F(ArquivoExpedicao, CsvComCabecalhoESemSeparadorFinal) {
    Layout(92, "E", {{"NUMERO_NOTA", "000000000"},
                     {"CODIGO_PRODUTO", "XXXXX"},
                     {"PESO_LIQUIDO", "99990,000"},
                     {"HORA_EXPEDICAO", "HH24:MI"},
                     {"QUANTIDADE_CAIXAS", "000"}});
    const auto anexos = Gera(92);
    ASSERT_EQ(anexos.size(), 2u);
    EXPECT_EQ(anexos[0],
              "EXPEDICAO_NF91010.csv nf@boigordo.com.br\n" +
                  core::text::ToAnsi("Nota;Produto;Peso Líquido;Hora Expedição;Caixas\r\n"
                                     "000091010;P1;12,750;08:01;002\r\n"
                                     "000091010;P2;7,000;09:00;001\r\n"));
}

// A field the catalogue does not offer is refused, and nothing of it reaches a statement.
TEST_F(ArquivoExpedicao, CampoForaDaVisaoNaoGeraArquivo) {
    Layout(93, "E", {{"CODIGO_PRODUTO", nullptr}, {"1) UNION SELECT USER --", nullptr}});
    EXPECT_TRUE(Gera(93).empty());
    ASSERT_EQ(vermelhos.size(), 1u);
    EXPECT_EQ(vermelhos[0].rfind("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout "
                                 "configurado possui o campo 2 - 1) UNION SELECT USER -- com problema de formato. Por favor, verifique o "
                                 "Cadastro de Layout de Arquivo Expedição/Recepção! ", 0),
              0u);
    EXPECT_EQ(controla, 0);
    EXPECT_TRUE(fs::is_empty(pasta));
}

TEST_F(ArquivoExpedicao, MascaraRecusadaNomeiaSuaColuna) {
    Layout(96, "E", {{"CODIGO_PRODUTO", nullptr}, {"PESO_LIQUIDO", "99QQ"}, {"LOTE", nullptr}});
    EXPECT_TRUE(Gera(96).empty());
    ASSERT_EQ(vermelhos.size(), 1u);
    EXPECT_NE(vermelhos[0].find("possui o campo 2 - Peso Líquido com problema de formato."), std::string::npos) << vermelhos[0];
    EXPECT_TRUE(fs::is_empty(pasta));
}

TEST_F(ArquivoExpedicao, LinhasVermelhasSemDadosOuSemEmail) {
    Layout(94, "J", {{"CODIGO_PRODUTO", nullptr}});
    EXPECT_TRUE(Gera(94, 9102, 9101).empty());
    ASSERT_EQ(vermelhos.size(), 1u);
    EXPECT_EQ(vermelhos[0], "Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora "
                            "para envio do Arquivo por E-mail!");
    vermelhos.clear();
    EXPECT_TRUE(Gera(94, 9101, 9102).empty());
    ASSERT_EQ(vermelhos.size(), 1u);
    EXPECT_EQ(vermelhos[0], "Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do "
                            "documento 91010!");
    EXPECT_TRUE(fs::is_empty(pasta));
}

TEST_F(ArquivoExpedicao, FormatadoresNoBanco) {
    struct Caso {
        const char* formato;
        double valor;
        const char* esperado;
    };
    for (const Caso& c : {Caso{"000000", 42, "000042"}, Caso{"99990,00", 1234.5, "1234,50"},
                          Caso{"9990.000", 3.14159, "3.142"}, Caso{"FM999", 7, "7"}, Caso{"990,00", 0, "0,00"}, Caso{"0000", 0, "0000"}}) {
        SCOPED_TRACE(c.formato);
        EXPECT_EQ(expedicao::formatarNumeroLayout(c.formato, c.valor), c.esperado);
    }
    EXPECT_EQ(expedicao::formatarDataHoraLayout("03/02/2026 08:05:09", "HH24:MI"), "08:05");
    EXPECT_EQ(expedicao::formatarDataHoraLayout("03/02/2026 08:05:09", "YYYYMMDD"), "20260203");
    EXPECT_EQ(expedicao::formatarDataHoraLayout("03/02/2026 08:05:09", "DD,MM,YYYY"), "03.02.2026");
    EXPECT_EQ(expedicao::preencherTextoLayout("XXXXXX", "ABC"), "ABC   ");
    EXPECT_EQ(expedicao::AplicaMascaraTexto("999.999", "12"), "12 .   ");
}

TEST_F(ArquivoExpedicao, FormatosDeTexto) {
    struct Caso {
        const char* letra;
        const char* conteudo;
    };
    const Caso casos[] = {
        {"T", "P1,12.75,L1,000,A;B\r\nP2,7.00,L2,000,A;B\r\n"},
        {"P", "P1;12,75;L1;000;A B\r\nP2;7,00;L2;000;A B\r\n"},
        {"F", "P1  12,75L1 000A;B\r\nP2  7,00L2 000A;B\r\n"},
    };
    int layout = 95;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.letra);
        Sql("DELETE FROM ORVEX.NOTIFICACAO_ANEXO");
        Sql("DELETE FROM ORVEX.NOTIFICACAO");
        Layout(layout, c.letra,
               {{"CODIGO_PRODUTO", "XXXX"}, {"PESO_LIQUIDO", "990,00"}, {"LOTE", "XXX"}, {"ZEROS_1", "000"}, {"TEXTO_FIXO_2", "A;B"}});
        const auto anexos = Gera(layout++);
        ASSERT_EQ(anexos.size(), 2u);
        EXPECT_EQ(anexos[0], "EXPEDICAO_NF91010.txt nf@boigordo.com.br\n" + std::string(c.conteudo));
    }
}

TEST_F(ArquivoExpedicao, SelecaoDoRomaneioDemo) {
    // 7101's customer takes JSON at two 'FA' addresses, 7102's takes no file, 7103's a CSV.
    db::Query notas;
    notas.SetDatabaseName("Data_Base");
    notas.SQL().SetText("SELECT ID_NOTA_FISCAL FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (7101, 7102, 7103) ORDER BY 1");
    notas.Open();
    expedicao::enviarArquivoExpedicaoEmail(amb, notas);
    auto n = Sql("SELECT N.CHAVE, N.DESTINATARIO, A.NOME_ARQUIVO, A.ANEXO FROM ORVEX.NOTIFICACAO N, ORVEX.NOTIFICACAO_ANEXO A"
                 " WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO ORDER BY N.ID_NOTIFICACAO");
    ASSERT_EQ(n.rows.size(), 3u);
    auto texto = [&](size_t i) {
        const core::Blob b = n.rows[i][3].AsBlob();
        return std::string(b.begin(), b.end());
    };
    EXPECT_EQ(n.rows[0][0].AsString(), "7101");
    EXPECT_EQ(n.rows[0][2].AsString(), "EXPEDICAO_NF7101.json");
    EXPECT_EQ(texto(0),
              R"([{"Nota":"7101","Produto":"71011","Caixas":2,"Peso Líquido":37.55,"Data Expedição":"2026-06-12","Lote":"L0612"},)"
              R"({"Nota":"7101","Produto":"71012","Caixas":1,"Peso Líquido":22,"Data Expedição":"2026-06-12","Lote":"L0613"}])");
    EXPECT_NE(n.rows[0][1].AsString(), n.rows[1][1].AsString());
    EXPECT_EQ(n.rows[2][0].AsString(), "7103");
    EXPECT_EQ(n.rows[2][2].AsString(), "EXPEDICAO_NF7103.csv");
    EXPECT_EQ(texto(2), core::text::ToAnsi("Nota;Descrição Produto;Peso Líquido;Hora Expedição;Texto Fixo 1\r\n"
                                           "000007103;CONTRA FILE BOVINO RESFRIADO;42,250;08:12;ORVEX\r\n"));
    EXPECT_TRUE(vermelhos.empty());
    EXPECT_EQ(verdes, std::vector<std::string>{"Envio de email com o Layout da Expedição finalizado."});
}

}  // namespace arquivo_expedicao_test
