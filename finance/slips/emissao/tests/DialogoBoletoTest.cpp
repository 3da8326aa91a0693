// The slip dialog of a title driven as a clerk does: the checks of its inputs, the slip made
// once and shown again, the e-mail, and the Data Base of the updated value.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "finance/slips/emissao/Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/slips/emissao/tests/PastaTemporaria.h"
#include "finance/slips/emissao/tests/TitulosBoleto.h"
#include "framework/ORVEX.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"

namespace dialogo_boleto_test {

namespace fs = std::filesystem;

class DialogoBoleto : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        InsereTitulosBoleto([this](const std::string& q) { Sql(q); });
        Sql("DELETE FROM ORVEX_FIN.HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE BETWEEN 3401 AND 3499");
        temporaria = std::make_unique<PastaTemporaria>();
        pasta = temporaria->pasta;
    }
    void TearDown() override {
        dialogo.reset();
        temporaria.reset();
        ModuloCarregadoTest::TearDown();
    }
    // Opened as the title's detail window opens it.
    TF_Titulo_Receber_Novo_Detalhe_Boleto& Abre(double titulo, bool semDataBase = false) {
        dialogo.reset(ui::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto>(nullptr));
        dialogo->setSequencialTitulo(titulo);
        dialogo->habilitaOpcaoValorDocumento(semDataBase);
        dialogo->Show();
        return *dialogo;
    }
    int64_t Historicos(const char* titulo) {
        return Valor(std::string("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = ") +
                     titulo)
            .AsInteger();
    }
    // The shown buttons of the tool bar, in their order.
    static std::string Botoes(TF_Titulo_Receber_Novo_Detalhe_Boleto& d) {
        std::string r;
        for (ui::Control* c : d.ToolBar1->ChildControls())
            if (c->Visible()) r += c->Caption() + " ";
        return r;
    }
    std::string Hoje(int dias) {
        return Valor("SELECT TO_CHAR(TRUNC(SYSDATE) + " + std::to_string(dias) + ", 'DD/MM/YYYY') FROM DUAL").AsString();
    }

    std::unique_ptr<PastaTemporaria> temporaria;
    std::string pasta;
    struct Libera {
        void operator()(TF_Titulo_Receber_Novo_Detalhe_Boleto* d) const { d->Free(); }
    };
    std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto, Libera> dialogo;
};

TEST_F(DialogoBoleto, Justificativa) {
    struct Caso {
        const char* nome;
        const char* texto;
        int64_t boletos;
    };
    const Caso casos[] = {
        {"NoveCaracteresRecusados", "123456789", 0},
        {"DezCaracteresAceitos", "Segunda vi", 1},
        {"DezComAcentoContamCaracteres", "Cliente pé", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM ORVEX_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 3401");
        auto& d = Abre(3401);
        d.mmJustificativa->SetText(c.texto);
        if (c.boletos == 0)
            pessoa.ExpectMessage(
                "ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.");
        ui::Dispatch::Click(*d.B_Visualiza);
        pessoa.Verify();
        EXPECT_EQ(Historicos("3401"), c.boletos);
        EXPECT_EQ(d.getNovoBoletoGerado(), c.boletos == 1);
        EXPECT_EQ(d.rdgValorDocumento->Enabled(), c.boletos == 0) << "the value option closes after a slip";
    }
}

TEST_F(DialogoBoleto, SegundaVisualizacaoMostraOMesmoBoleto) {
    auto& d = Abre(3401);
    d.mmJustificativa->SetText("Cliente pediu a segunda via");
    ui::Dispatch::Click(*d.B_Visualiza);
    ASSERT_EQ(temporaria->shell.requests.size(), 1u);
    EXPECT_EQ(temporaria->shell.requests[0].kind, os::ShellRequest::Kind::Open) << "Visualiza opens the run's slips";
    ui::Dispatch::Click(*d.B_Visualiza);
    ui::Dispatch::Click(*d.B_Imprime);
    EXPECT_EQ(Historicos("3401"), 1) << "no second slip in one dialog";
    ASSERT_EQ(temporaria->shell.requests.size(), 3u);
    EXPECT_EQ(temporaria->shell.requests[1].kind, os::ShellRequest::Kind::Open);
    EXPECT_EQ(temporaria->shell.requests[1].file, pasta + "/temp/" +
                                          Valor("SELECT NOME_ARQUIVO FROM ORVEX_FIN.TITULO_RECEBER_BOLETO"
                                                " WHERE SEQUENCIAL_TITULO_RECEBER = 3401")
                                              .AsString());
    EXPECT_EQ(temporaria->shell.requests[2].kind, os::ShellRequest::Kind::Print);
    EXPECT_EQ(Valor("SELECT JUSTIFICATIVA FROM ORVEX_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 3401")
                  .AsString(),
              "Cliente pediu a segunda via");
}

TEST_F(DialogoBoleto, DataBaseVazia) {
    auto& d = Abre(3401);
    d.edtDataBase->SetText("");
    d.mmJustificativa->SetText("Cliente pediu a segunda via");
    pessoa.ExpectMessage("ATENÇÃO: É necessário informar a Data Base. Por favor verifique.");
    ui::Dispatch::Click(*d.B_Imprime);
    EXPECT_EQ(Historicos("3401"), 0);
}

TEST_F(DialogoBoleto, DataBaseDoValorAtualizado) {
    struct Caso {
        const char* nome;
        int vencimento;  // days from today
        int preset;      // what the option sets, days from today
        int recusada;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"VencimentoAdiante", 20, 20, 19, "A Data Base não pode ser menor que a data de vencimento!"},
        {"VencimentoPassado", -5, 0, -1, "A Data Base não pode ser menor que a data corrente!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET DATA_VENCIMENTO_ORIGINAL = TRUNC(SYSDATE) + " + std::to_string(c.vencimento) +
            " WHERE SEQUENCIAL_TITULO_RECEBER = 3401");
        auto& d = Abre(3401);
        d.mmJustificativa->SetText("Cliente pediu a segunda via");
        d.rdgValorDocumento->SelectItem(2);
        EXPECT_EQ(core::text::Copy(d.edtDataBase->Text(), 1, 10), Hoje(c.preset));
        d.edtDataBase->SetText(Hoje(c.recusada));
        pessoa.ExpectMessage(c.mensagem);
        ui::Dispatch::Click(*d.B_Visualiza);
        pessoa.Verify();
        EXPECT_EQ(Historicos("3401"), 0);
    }
}

TEST_F(DialogoBoleto, SemEscolhaDeDataEValor) {
    auto& d = Abre(3401, true);
    EXPECT_TRUE(d.edtDataBase->ReadOnly());
    EXPECT_FALSE(d.edtDataBase->TabStop());
    EXPECT_FALSE(d.rdgValorDocumento->Enabled());
    EXPECT_EQ(d.rdgValorDocumento->ItemIndex(), 0);
    EXPECT_EQ(d.edtDataBase->Text(), Hoje(0)) << "showing puts the server date back";
    d.mmJustificativa->SetText("Cliente pediu a segunda via");
    ui::Dispatch::Click(*d.B_Imprime);
    EXPECT_EQ(Historicos("3401"), 1);
}

TEST_F(DialogoBoleto, EnviaSoComEmailDeBoletos) {
    Sql("UPDATE ORVEX_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0 WHERE CODIGO_EMPRESA = 2");
    auto& semEmail = Abre(3403);
    EXPECT_FALSE(semEmail.B_Envia->Visible());
    EXPECT_EQ(Botoes(semEmail), "&Visualiza &Imprime &Sair ");
    auto& d = Abre(3401);
    ASSERT_TRUE(d.B_Envia->Visible());
    EXPECT_EQ(Botoes(d), "&Visualiza &Imprime &Envia &Sair ");
    d.mmJustificativa->SetText("Cliente pediu por e-mail");
    pessoa.ExpectMessage("Notificação de Envio de E-mail gerado com sucesso!");
    ui::Dispatch::Click(*d.B_Envia);
    EXPECT_EQ(Historicos("3401"), 1);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.NOTIFICACAO WHERE CHAVE = '3401'").AsInteger(), 1)
        << "one click, one e-mail to the customer";
    // sent again: the slip already made goes once more
    pessoa.ExpectMessage("Notificação de Envio de E-mail gerado com sucesso!");
    ui::Dispatch::Click(*d.B_Envia);
    EXPECT_EQ(Historicos("3401"), 1);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.NOTIFICACAO WHERE CHAVE = '3401'").AsInteger(), 2);
}

TEST_F(DialogoBoleto, ContaDeRegistroPeloServicoNaoPassaPeloMotor) {
    // a title without bank stops at its own number, before the service is asked anything
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET CODIGO_BANCO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 3404");
    auto& d = Abre(3404);
    d.mmJustificativa->SetText("Cliente pediu a segunda via");
    pessoa.ExpectMessageContaining("nosso número");
    ui::Dispatch::Click(*d.B_Visualiza);
    EXPECT_EQ(Historicos("3404"), 0);
    EXPECT_FALSE(d.getNovoBoletoGerado());
    EXPECT_TRUE(temporaria->shell.requests.empty());
}

// The rebate the slip data carry: numeric rebate instructions of the title, blanks removed,
// those marked "S" subtracted, and those the title's bank is never sent left out.
TEST_F(DialogoBoleto, AbatimentoDasInstrucoes) {
    Sql("INSERT INTO ORVEX_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO, COMPLEMENTO,"
        " TIPO_COMPLEMENTO, TIPO_MODIFICACAO) "
        "SELECT 3481, 'Abater', 'A', 1, 'N', 'A' FROM DUAL "
        "UNION ALL SELECT 3482, 'Abater sem tipo', 'A', 1, 'N', NULL FROM DUAL "
        "UNION ALL SELECT 3483, 'Cancelar abatimento', 'A', 1, 'N', 'S' FROM DUAL "
        "UNION ALL SELECT 3484, 'Abater fora do Itaú', 'A', 1, 'N', 'A' FROM DUAL "
        "UNION ALL SELECT 3485, 'Desconto', 'T', 1, 'N', 'A' FROM DUAL "
        "UNION ALL SELECT 3486, 'Abater por texto', 'A', 1, 'C', 'A' FROM DUAL "
        "UNION ALL SELECT 3487, 'Abater só no Bradesco', 'A', 1, 'N', 'A' FROM DUAL");
    Sql("INSERT INTO ORVEX_FIN.INSTRUCAO_BANCO (CODIGO_BANCO, CODIGO_INSTRUCAO_COBRANCA, NAO_ENVIAR) "
        "SELECT 341, 3484, 1 FROM DUAL UNION ALL SELECT 237, 3487, 1 FROM DUAL UNION ALL SELECT 341, 3487, 0 FROM DUAL");
    struct Caso {
        const char* nome;
        const char* instrucoes;  // "code:complement" pairs given to title 3401 (Itaú)
        double abatimento;
    };
    const Caso casos[] = {
        {"sem instrucoes", "", 0},
        {"soma", "3481:10.5 3482:4", 14.5},
        {"cancelamento subtrai", "3481:10 3483:3", 7},
        {"so cancelamento", "3483:2.25", -2.25},
        {"brancos removidos", "3481:_1_2.5_", 12.5},
        {"complemento vazio", "3481:- 3482:6", 6},
        {"nao enviada ao banco", "3484:20 3481:5", 5},
        {"nao enviada a outro banco", "3487:20 3481:5", 25},
        {"desconto e texto nao abatem", "3485:8 3486:9 3481:1", 1},
    };
    auto& d = Abre(3401);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM ORVEX_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = 3401");
        std::string resto = c.instrucoes;
        for (int seq = 34901; !resto.empty(); ++seq) {
            const auto fim = resto.find(' ');
            std::string par = resto.substr(0, fim);
            resto = fim == std::string::npos ? "" : resto.substr(fim + 1);
            std::string complemento = par.substr(par.find(':') + 1);
            for (char& ch : complemento)
                if (ch == '_') ch = ' ';
            Sql("INSERT INTO ORVEX_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER,"
                " CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO) VALUES (" + std::to_string(seq) + ", 3401, " +
                par.substr(0, par.find(':')) + ", " + (complemento == "-" ? "NULL" : "'" + complemento + "'") + ")");
        }
        d.Q_ParametrosPlugBoleto->Close();
        d.Q_ParametrosPlugBoleto->Open();
        ASSERT_FALSE(d.Q_ParametrosPlugBoleto->IsEmpty());
        EXPECT_DOUBLE_EQ(d.Q_ParametrosPlugBoleto->FieldByName("DESCONTO_ABATIMENTO").AsFloat(), c.abatimento);
    }
}

// The client's standing instruction rides along with the slip data; none leaves it empty.
TEST_F(DialogoBoleto, ComplementoDaInstrucaoDoCliente) {
    Sql("DELETE FROM ORVEX_FIN.INSTRUCAO_CLIENTE WHERE CODIGO_CLIENTE = 3301");
    auto& d = Abre(3401);
    d.Q_ParametrosPlugBoleto->Close();
    d.Q_ParametrosPlugBoleto->Open();
    ASSERT_FALSE(d.Q_ParametrosPlugBoleto->IsEmpty());
    EXPECT_TRUE(d.Q_ParametrosPlugBoleto->FieldByName("COMPLEMENTO").IsNull());
    Sql("INSERT INTO ORVEX_FIN.INSTRUCAO_CLIENTE (ID_INSTRUCAO_CLIENTE, CODIGO_CLIENTE, COMPLEMENTO)"
        " VALUES (3490, 3301, 'Protestar após 5 dias')");
    d.Q_ParametrosPlugBoleto->Close();
    d.Q_ParametrosPlugBoleto->Open();
    ASSERT_EQ(d.Q_ParametrosPlugBoleto->RecordCount(), 1) << "one row per title, whatever the instruction";
    EXPECT_EQ(d.Q_ParametrosPlugBoleto->FieldByName("COMPLEMENTO").AsString(), "Protestar após 5 dias");
}

}  // namespace
