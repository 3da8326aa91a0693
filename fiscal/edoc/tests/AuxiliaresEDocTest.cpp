// The manager's auxiliary operations: the carriers' e-mails of their loading lists' notes and
// the certificate request of the service invoices.
#include <string>
#include <vector>

#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "framework/ORVEX.h"
#include "platform/core/DateTime.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/ScriptedInteraction.h"

namespace auxiliares_edoc_test {

class EmailTransportadora : public AmbienteEnvio {
protected:
    // Loading list 7350 of company 1 with n authorised notes (9351..., clear of the demo lists), carried by 7350, which has
    // two addresses and is told by e-mail with the demo's text.
    void Romaneio(int n) {
        Sql("INSERT INTO ORVEX_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (7350, '7350', 'Trans Pampa', 1)");
        Sql("INSERT INTO ORVEX_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
            " VALUES (7350, 7350, 'FA', 'frota@transpampa.com.br')");
        Sql("INSERT INTO ORVEX_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
            " VALUES (7351, 7350, 'CO', 'logistica@transpampa.com.br')");
        Sql("INSERT INTO ORVEX_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE,"
            " ENVIAR_EMAIL_TRANSPORTADORA, ID_AUTO_TEXTO) VALUES (7350, 'Trans Pampa Ltda', 7350, 1, 7345)");
        Sql("INSERT INTO ORVEX_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, SEQUENCIAL_TRANSPORTADORA)"
            " VALUES (7350, 1, 'QAZ1B23', 7350)");
        for (int i = 1; i <= n; ++i) {
            const std::string id = std::to_string(9350 + i), numero = std::to_string(900 + i);
            Sql("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO,"
                " SEQUENCIAL_NOTA_SAIDA, CHAVE_ACESSO, DATA_EMISSAO, PESO_BRUTO, VALOR_TOTAL) VALUES (" + id + ", 1, 'A', " +
                numero + ", " + id + ", 'CHAVE" + id + "', TO_DATE('2026-12-20', 'YYYY-MM-DD'), 500, 1500)");
            Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SEQUENCIAL_ROMANEIO,"
                " SEQUENCIAL_PEDIDO, ID_NOTA_FISCAL) VALUES (" + id + ", 1, " + numero + ", 7350, 7101, " + id + ")");
        }
    }
    // The clerk's selection of notes, as the romaneio tab's selection gives them.
    void Envia(const std::string& notas, const std::function<void(TF_eDoc&)>& depois = nullptr) {
        AbreRomaneio([&](TF_eDoc& j) {
            j.RichProgresso->SetText("");
            db::Query q;
            q.SetDatabaseName("Data_Base");
            q.SQL().SetText("SELECT ID_NOTA_FISCAL, SITUACAO, CODIGO_EMPRESA FROM ORVEX_NFE.NOTA_FISCAL"
                            " WHERE ID_NOTA_FISCAL IN (" + notas + ") ORDER BY ID_NOTA_FISCAL");
            q.Open();
            j.EnviarEmailTransportadora(&q);
            if (depois) depois(j);
        });
    }
    static int Conta(const std::string& texto, const std::string& parte) {
        int n = 0;
        for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
        return n;
    }
};

// 23 notes of one list, one of them selected: three messages to each address of the carrier,
// 10 notes and "CONTINUE...", 10 and "CONTINUE...", then 3; each names its own first note.
TEST_F(EmailTransportadora, TwentyThreeNotesMakeThreeMessagesPerAddress) {
    Romaneio(23);
    std::string log;
    Envia("9355", [&](TF_eDoc& j) { log = j.RichProgresso->Text(); });
    auto rs = Sql("SELECT DESTINATARIO, REMETENTE, ASSUNTO, MENSAGEM, CHAVE, CODIGO_EMPRESA, TIPO, ENVIADO, ID_PROCESSO_NOTIFICACAO"
                  " FROM ORVEX.NOTIFICACAO WHERE TABELA = 'ORVEX_NFE.NOTA_FISCAL' ORDER BY ID_NOTIFICACAO");
    ASSERT_EQ(rs.rows.size(), 6u);
    struct Mensagem {
        const char* destinatario;
        const char* chave;
        int notas;
        bool continua;
    } esperadas[] = {{"frota@transpampa.com.br", "9351", 10, true},     {"logistica@transpampa.com.br", "9351", 10, true},
                     {"frota@transpampa.com.br", "9361", 10, true},     {"logistica@transpampa.com.br", "9361", 10, true},
                     {"frota@transpampa.com.br", "9371", 3, false},     {"logistica@transpampa.com.br", "9371", 3, false}};
    for (size_t i = 0; i < rs.rows.size(); ++i) {
        const auto& r = rs.rows[i];
        const Mensagem& m = esperadas[i];
        EXPECT_EQ(r[0].AsString(), m.destinatario) << i;
        EXPECT_EQ(r[1].AsString(), "faturamento@serradourada.com.br");
        EXPECT_EQ(r[2].AsString(), "Romaneio 7350 - placa QAZ1B23");
        const std::string mensagem = r[3].AsString();
        EXPECT_EQ(Conta(mensagem, "     Nota: "), m.notas) << i;
        EXPECT_EQ(mensagem.size() >= 11 && mensagem.substr(mensagem.size() - 11) == "CONTINUE...", m.continua) << i;
        EXPECT_EQ(mensagem.rfind("Prezados Trans Pampa Ltda,\r\nseguem as notas do romaneio 7350 da ", 0), 0u) << mensagem;
        EXPECT_EQ(r[4].AsString(), m.chave) << i;
        EXPECT_EQ(r[5].AsInteger(), 1);
        EXPECT_EQ(r[6].AsString(), "E");
        EXPECT_EQ(r[7].AsInteger(), 0);
        EXPECT_EQ(r[8].AsInteger(), 1);
    }
    const std::string primeira = rs.rows[0][3].AsString();
    EXPECT_NE(primeira.find("     Pedido: 7101\r\n     Nota: 901\r\n     Data: 20/12/2026\r\n     Chave de Acesso: CHAVE9351\r\n"
                            "     Peso Bruto: 500 Kg \r\n     Valor Total: R$ 1500\r\n\r\n"),
              std::string::npos)
        << primeira;
    EXPECT_EQ(Conta(log, "E-mail do Romaneio (7350) enviado para Transportadora (Trans Pampa Ltda)."), 3);
    EXPECT_EQ(log.find("Enviando e-mail para Transportadora ..."), 0u) << log;
    EXPECT_NE(log.find("Envio de email para Transportadora finalizado."), std::string::npos);
}

TEST_F(EmailTransportadora, ASelectionWithoutAuthorisedNotesQueuesNothing) {
    Romaneio(2);
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL IN (9351, 9352)");
    std::string log = "?";
    Envia("9351, 9352", [&](TF_eDoc& j) { log = j.RichProgresso->Text(); });
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.NOTIFICACAO WHERE TABELA = 'ORVEX_NFE.NOTA_FISCAL'").AsInteger(), 0);
    EXPECT_EQ(log, "");
}

// A carrier without its text or without addresses is named in the log; nothing is queued.
TEST_F(EmailTransportadora, MissingTextOrAddressesAreReportedPerGroup) {
    Romaneio(1);
    Sql("UPDATE ORVEX_VEN.TRANSPORTADORA SET ID_AUTO_TEXTO = NULL WHERE SEQUENCIAL_TRANSPORTADORA = 7350");
    std::string log;
    Envia("9351", [&](TF_eDoc& j) { log = j.RichProgresso->Text(); });
    EXPECT_NE(log.find("Texto de E-mail da Transportadora (Trans Pampa Ltda) não configurado!"), std::string::npos) << log;
    Sql("UPDATE ORVEX_VEN.TRANSPORTADORA SET ID_AUTO_TEXTO = 7345 WHERE SEQUENCIAL_TRANSPORTADORA = 7350");
    Sql("DELETE FROM ORVEX_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 7350");
    delete janela;
    janela = nullptr;
    Envia("9351", [&](TF_eDoc& j) { log = j.RichProgresso->Text(); });
    EXPECT_NE(log.find("Nenhum e-mail da Transportadora (Trans Pampa Ltda) configurado!"), std::string::npos) << log;
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.NOTIFICACAO WHERE TABELA = 'ORVEX_NFE.NOTA_FISCAL'").AsInteger(), 0);
}

class CertificadoEDoc : public AmbienteEnvio {};

// The city of a service invoice's certificate request goes URL-encoded.
TEST_F(CertificadoEDoc, TheServiceInvoicesRequestEncodesTheCity) {
    AbreRomaneio([&](TF_eDoc& j) { j.VerificaVencimentoCertificado("nfse"); });
    std::vector<std::string> consultas;
    for (const auto& p : servidor.Requests())
        if (p.path == "/ManagerAPIWeb/nfse/modo") consultas.push_back(p.query);
    EXPECT_EQ(consultas, (std::vector<std::string>{
                             "GETVENCIMENTOCERTIFICADO&nomecidade=Campo+Grande&Grupo=SERRADOURADA&CNPJ=47231085000182"}));
}

class ConsultasAuxiliares : public AmbienteEnvio {};

TEST_F(ConsultasAuxiliares, AReturnOccurrenceOfTheNotesOrderIsFound) {
    AbreRomaneio([&](TF_eDoc& j) {
        EXPECT_FALSE(j.VerificaBO(7101));
        Sql("INSERT INTO ORVEX_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, ID_BOLETIM_OCORRENCIA_DEV,"
            " SEQUENCIAL_PEDIDO) VALUES (7350, 7350, 7101)");
        EXPECT_TRUE(j.VerificaBO(7101));
        EXPECT_FALSE(j.VerificaBO(7103));
    });
}

// Invoice 7101 has two titles: settled only when both are.
TEST_F(ConsultasAuxiliares, TitlesAreSettledWhenNoneIsOpen) {
    AbreRomaneio([&](TF_eDoc& j) {
        LimpaClausulaIn(9);
        InsereClausulaIn(9, core::Variant(7101.0));
        EXPECT_FALSE(j.titulosReceberBaixados());
        Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET DATA_BAIXA = TRUNC(SYSDATE) WHERE SEQUENCIAL_TITULO_RECEBER = 7101");
        EXPECT_FALSE(j.titulosReceberBaixados());
        Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET DATA_BAIXA = TRUNC(SYSDATE) WHERE SEQUENCIAL_TITULO_RECEBER = 7102");
        EXPECT_TRUE(j.titulosReceberBaixados());
    });
}

// An MDF-e's technical note by its company and model (58 when none) in the label's environment;
// an unknown MDF-e takes 01/01/2021, which is not yet "in force".
TEST_F(ConsultasAuxiliares, TheTechnicalNoteOfAnMDFe) {
    Sql("INSERT INTO ORVEX_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA) VALUES (7350, 1)");
    struct Caso {
        const char* data;
        bool vigente;
    } casos[] = {{"2021-03-01", true}, {"2099-01-01", false}, {"2021-01-01", false}};
    AbreRomaneio([&](TF_eDoc& j) {
        ASSERT_EQ(j.lblAmbiente->Caption(), "Homologação");
        for (const Caso& c : casos) {
            Sql("DELETE FROM ORVEX_PDV.NOTA_TECNICA WHERE NOTA = '2021.001'");
            Sql(std::string("INSERT INTO ORVEX_PDV.NOTA_TECNICA (CODIGO_EMPRESA, MODELO, AMBIENTE, NOTA, VERSAO, DATA_VIGENCIA)"
                            " VALUES (1, '58', 2, '2021.001', '1.01', TO_DATE('") + c.data + "', 'YYYY-MM-DD'))");
            EXPECT_EQ(j.notaTecnica2021001Vigente(7350), c.vigente) << c.data;
        }
        EXPECT_DOUBLE_EQ(j.dataVigenciaNotaTecnica("2021.001", "1.01", 7399).Value(),
                         core::DateTime::FromDate(2021, 1, 1).Value());
        EXPECT_FALSE(j.notaTecnica2021001Vigente(7399));
    });
}

// The taker's billing addresses joined by commas; a taker without one gets three red lines and an
// empty line of recipients.
TEST_F(ConsultasAuxiliares, TheRecipientsOfACTeAreItsTakersBillingAddresses) {
    Sql("INSERT INTO ORVEX_FIS.CTE (ID_CTE, TOMADOR_PAPEL, ID_ENTIDADE_REMETENTE, ID_ENTIDADE_DESTINATARIO)"
        " VALUES (7350, 3, 7113, 7111)");
    Sql("INSERT INTO ORVEX_FIS.CTE (ID_CTE, TOMADOR_PAPEL, ID_ENTIDADE_REMETENTE, ID_ENTIDADE_DESTINATARIO)"
        " VALUES (7351, 0, 7112, 7111)");
    AbreRomaneio([&](TF_eDoc& j) {
        std::vector<std::string> lista;
        j.adicionarEmailDestinatarioCTe(7350, lista);
        EXPECT_EQ(lista, (std::vector<std::string>{
                             "emaildestinatario=nfe@pantanalcarnes.com.br,fiscal@pantanalcarnes.com.br"}));
        j.RichProgresso->SetText("");
        lista.clear();
        j.adicionarEmailDestinatarioCTe(7351, lista);
        EXPECT_EQ(lista, (std::vector<std::string>{"emaildestinatario="}));
        EXPECT_EQ(j.RichProgresso->Text(),
                  "Email não enviado ao Remetente\r\nInforme o email do tipo Faturamento no cadastro de Entidade - Aba "
                  "\"Email\"\r\nRemetente: 7112 - Frigorifico del Plata SA");
    });
}

}  // namespace auxiliares_edoc_test
