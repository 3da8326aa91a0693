// The "Boleto" tab of a receivable title: which titles may have slips, what the supplier's
// authorisation keeps, and what "Visualiza" and "Atualizar" check before the slip windows run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/receivables/Notificacao.h"
#include "finance/receivables/ServicosBoleto.h"
#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/tests/AmbienteReceber.h"
#include "platform/core/Errors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"

namespace {

using Detalhe = TF_Titulo_Receber_Novo_Detalhe;

class AbaBoleto : public AmbienteReceber {
protected:
    void SetUp() override {
        AmbienteReceber::SetUp();
        ServicosDeBoleto().visualizaBoleto = [this](ui::Component*, double titulo, double empresa) {
            chamadas.push_back("visualiza " + std::to_string(static_cast<int>(titulo)) + " empresa " +
                               std::to_string(static_cast<int>(empresa)));
            return true;
        };
        ServicosDeBoleto().novoBoleto = [this](ui::Component*, double titulo, bool semDataBase) {
            chamadas.push_back("novo " + std::to_string(static_cast<int>(titulo)) + (semDataBase ? " sem data" : ""));
            Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, ORIGEM,"
                " DATA_CRIACAO, VALOR_BOLETO) VALUES (ORVEX_FIN.SQ_TITULO_RECEBER_BOLETO.NEXTVAL, " +
                std::to_string(static_cast<int>(titulo)) + ", 'M', SYSDATE, 10)");
            return true;
        };
    }
    void TearDown() override {
        ServicosDeBoleto() = ServicosBoleto{};
        AmbienteReceber::TearDown();
    }
    static void Aba(Detalhe& d) {
        d.PageControl1->SetActivePage(d.tsBoleto);
        d.PageControl1Change(d.PageControl1);
    }
    std::vector<std::string> chamadas;
};

struct CasoBotoes {
    const char* nome;
    const char* preparo;
    bool liberados;
};

class BotoesDoBoleto : public AbaBoleto, public ::testing::WithParamInterface<CasoBotoes> {};

TEST_P(BotoesDoBoleto, LiberadosJuntos) {
    if (*GetParam().preparo) Sql(GetParam().preparo);
    NoDetalhe(3301, [](Detalhe& d) {
        Aba(d);
        EXPECT_EQ(d.btnVisualizaBoleto->Enabled(), GetParam().liberados);
        EXPECT_EQ(d.btnNovoBoleto->Enabled(), GetParam().liberados);
        EXPECT_EQ(d.btnComplementar->Enabled(), GetParam().liberados);
        EXPECT_EQ(d.btnSubstituirBoleto->Enabled(), GetParam().liberados);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BotoesDoBoleto,
    ::testing::Values(
        CasoBotoes{"EspecieDeCobrancaBancaria", "", true},
        CasoBotoes{"OutraEspecieDeTituloFaturado",
                   "UPDATE ORVEX_FIN.ESPECIE_COBRANCA SET TIPO = 'CA' WHERE ID_ESPECIE_COBRANCA = 3301", true},
        CasoBotoes{"OutraEspecieManualSemNotaNoMetodoA",
                   "BEGIN UPDATE ORVEX_FIN.ESPECIE_COBRANCA SET TIPO = 'CA' WHERE ID_ESPECIE_COBRANCA = 3301;"
                   " UPDATE ORVEX_FIN.TITULO_RECEBER SET ORIGEM = 'M' WHERE SEQUENCIAL_TITULO_RECEBER = 3301;"
                   " UPDATE ORVEX.CONFIG_ORVEX SET CALCULO_FATURAMENTO = 'METODO_A'; END;",
                   true},
        CasoBotoes{"OutraEspecieManualEmOutroMetodo",
                   "BEGIN UPDATE ORVEX_FIN.ESPECIE_COBRANCA SET TIPO = 'CA' WHERE ID_ESPECIE_COBRANCA = 3301;"
                   " UPDATE ORVEX_FIN.TITULO_RECEBER SET ORIGEM = 'M' WHERE SEQUENCIAL_TITULO_RECEBER = 3301;"
                   " UPDATE ORVEX.CONFIG_ORVEX SET CALCULO_FATURAMENTO = 'METODO_B'; END;",
                   false}),
    [](const ::testing::TestParamInfo<CasoBotoes>& i) { return std::string(i.param.nome); });

TEST_F(AbaBoleto, AutorizacaoDoFornecedorSoDeixaVer) {
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET SUPPLIER_CODIGO_AUTORIZACAO = 'AUT-1' WHERE SEQUENCIAL_TITULO_RECEBER = 3301");
    NoDetalhe(3301, [](Detalhe& d) {
        Aba(d);
        EXPECT_TRUE(d.btnVisualizaBoleto->Enabled());
        EXPECT_FALSE(d.btnNovoBoleto->Enabled());
        EXPECT_FALSE(d.btnComplementar->Enabled());
        EXPECT_FALSE(d.btnSubstituirBoleto->Enabled());
    });
}

TEST_F(AbaBoleto, AtualizarAbreODialogoEListaOBoletoNovo) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET DESCONTO_ABATIMENTO_BOLETO = 0 WHERE CODIGO_EMPRESA = 1");
    NoDetalhe(3301, [this](Detalhe& d) {
        Aba(d);
        EXPECT_TRUE(d.qryTituloReceberBoleto->IsEmpty());
        ui::Dispatch::Click(*d.btnNovoBoleto);
        EXPECT_EQ(d.qryTituloReceberBoleto->RecordCount(), 1);
        EXPECT_EQ(d.qryTituloReceberBoleto->FieldByName("DESCRICAO_ORIGEM").AsString(), "Manual");
        ui::Dispatch::Click(*d.btnVisualizaBoleto);
    });
    EXPECT_EQ(chamadas, (std::vector<std::string>{"novo 3301", "visualiza 3301 empresa 1"}));
}

TEST_F(AbaBoleto, AtualizarSemDataBaseQuandoOAbatimentoVaiNoBoleto) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET DESCONTO_ABATIMENTO_BOLETO = 1 WHERE CODIGO_EMPRESA = 1");
    NoDetalhe(3301, [](Detalhe& d) {
        Aba(d);
        ui::Dispatch::Click(*d.btnNovoBoleto);
    });
    EXPECT_EQ(chamadas, std::vector<std::string>{"novo 3301 sem data"});
}

TEST_F(AbaBoleto, AtualizarRecusado) {
    struct Caso {
        const char* nome;
        double titulo;
        const char* preparo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"TituloComRecebimento", 3302, "",
         "Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção "
         "Complementar!"},
        {"ContaSemHomologacao", 3301, "DELETE FROM ORVEX_FIN.HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE = 103",
         "ATENÇÃO: Não está homologada"},
        {"NotaFiscalNaoAutorizada", 3301,
         "BEGIN INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA) VALUES (3391, 1, 77);"
         " INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
         " VALUES (3301, 3391);"
         " INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA_SAIDA, SITUACAO, NUMERO_DOCUMENTO)"
         " VALUES (3391, 3391, 'P', 77); END;",
         "Só é possível visualizar o boleto se a Nota Fiscal 77 estiver Autorizada! Por favor, verifique!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.preparo) Sql(c.preparo);
        NoDetalhe(c.titulo, [this, &c](Detalhe& d) {
            Aba(d);
            pessoa.ExpectMessageContaining(c.mensagem);
            ui::Dispatch::Click(*d.btnNovoBoleto);
        });
        EXPECT_EQ(chamadas, std::vector<std::string>{});
    }
}

TEST_F(AbaBoleto, VisualizaSemBoletoPerguntaSeGera) {
    struct Caso {
        const char* nome;
        ui::ModalResult resposta;
        std::vector<std::string> esperado;
    };
    const Caso casos[] = {{"Nao", ui::mrNo, {}}, {"SimGera", ui::mrYes, {"novo 3301 sem data"}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        chamadas.clear();
        NoDetalhe(3301, [this, &c](Detalhe& d) {
            Aba(d);
            pessoa.ExpectMessage("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?", c.resposta);
            ui::Dispatch::Click(*d.btnVisualizaBoleto);
        });
        EXPECT_EQ(chamadas, c.esperado);
    }
}

}  // namespace

namespace {

TEST_F(AbaBoleto, EnviaAnexaOBoletoMaisNovo) {
    const std::string pdf = "%PDF-boleto";
    for (const char* r : {"3391, 'antigo.pdf', SYSDATE - 2", "3392, 'Tit00004501.pdf', SYSDATE"}) {
        db::BindList b{{"PDF", core::Variant(core::Blob(pdf.begin(), pdf.end()))}};
        host.session->Execute(std::string("INSERT INTO ORVEX_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO,"
                                          " NOME_ARQUIVO, DATA_CRIACAO, SEQUENCIAL_TITULO_RECEBER, BOLETO_IMPRESSO) VALUES (") +
                                  r + ", 3301, :PDF)",
                              b);
    }
    std::vector<std::string> anexos;
    std::string assunto;
    NoDetalhe(3301, [&](Detalhe& d) {
        Aba(d);
        pessoa.ExpectMessage("Deseja Gerar Notificação para o Título Selecionado?", ui::mrYes);
        pessoa.OnModal("F_Notify", [&](ui::Form& f) {
            auto& n = dynamic_cast<TF_Notify&>(f);
            for (const auto& a : n.listaAnexos) anexos.push_back(a->nomeArquivo.AsString());
            assunto = n.edtAssunto->Text();
            f.Close();
        });
        ui::Dispatch::Click(*d.btnEnvia);
    });
    EXPECT_EQ(anexos, std::vector<std::string>{"Tit00004501.pdf"});
    EXPECT_FALSE(assunto.empty()) << "company 1 e-mails its slips with process 1's text";
}

class BoletoPefin : public AbaBoleto {
protected:
    void SetUp() override {
        AbaBoleto::SetUp();
        ServicosDeBoleto().boletoPefin = [this](ui::Component*, double item, double empresa, core::DateTime dataBase) {
            const core::Variant gerado = Valor("SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 10");
            chamadas.push_back("pefin " + std::to_string(static_cast<int>(item)) + " empresa " +
                               std::to_string(static_cast<int>(empresa)) + " base " +
                               std::to_string(static_cast<long>(dataBase.Value())) + " titulo " +
                               Valor("SELECT NUMERO_TITULO || '/' || VALOR FROM ORVEX_FIN.TITULO_RECEBER"
                                     " WHERE SEQUENCIAL_TITULO_RECEBER = " + gerado.AsString())
                                   .AsString());
            if (falha) throw core::Exception("O boleto não pôde ser gerado");
            return true;
        };
    }
    // Clicks the notice's Visualiza; the message it must show, when any, or whether the
    // error window must come up.
    void Visualiza(const std::string& mensagem = "", bool erro = false) {
        antes = Titulos();
        NoDetalhe(3301, [this, mensagem, erro](Detalhe& d) {
            d.PageControl1->SetActivePage(d.tsSerasa);
            d.PageControl1Change(d.PageControl1);
            if (!mensagem.empty()) pessoa.ExpectMessageContaining(mensagem);
            if (erro) pessoa.OnModal("F_Erro", [this](ui::Form& f) {
                janelaDeErro = true;
                f.Close();
            });
            ui::Dispatch::Click(*d.btnVisualizaBoletoSerasa);
        });
    }
    bool janelaDeErro = false;
    std::string Esperado() {
        return "pefin 3301 empresa 1 base " +
               std::to_string(static_cast<long>(
                   Valor("SELECT DATA_BASE FROM ORVEX_FIN.SERASA_PEFIN_ITEM WHERE ID_SERASA_PEFIN_ITEM = 3301").AsDateTime().Value())) +
               " titulo 4501-1/18750";
    }
    int64_t Titulos() { return Valor("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER").AsInteger(); }
    int64_t TitulosTemporarios() { return Titulos() - antes; }
    bool falha = false;
    int64_t antes = 0;
};

TEST_F(BoletoPefin, GeradoSobreUmTituloQueSaiDepois) {
    Visualiza();
    EXPECT_EQ(chamadas, std::vector<std::string>{Esperado()});
    EXPECT_EQ(TitulosTemporarios(), 0);
    EXPECT_TRUE(Valor("SELECT SEQUENCIAL_TITULO_GERADO FROM ORVEX_FIN.SERASA_PEFIN_ITEM WHERE ID_SERASA_PEFIN_ITEM = 3301").IsNull());
}

TEST_F(BoletoPefin, FalhaTambemDescartaOTituloTemporario) {
    falha = true;
    Visualiza("", true);
    EXPECT_TRUE(janelaDeErro) << "the failure is reported";
    EXPECT_EQ(chamadas, std::vector<std::string>{Esperado()});
    EXPECT_EQ(TitulosTemporarios(), 0);
    EXPECT_TRUE(Valor("SELECT SEQUENCIAL_TITULO_GERADO FROM ORVEX_FIN.SERASA_PEFIN_ITEM WHERE ID_SERASA_PEFIN_ITEM = 3301").IsNull());
}

TEST_F(BoletoPefin, RemessaAbertaRecusada) {
    Sql("UPDATE ORVEX_FIN.SERASA_PEFIN SET DATA_FECHAMENTO = NULL, USUARIO_FECHAMENTO = NULL WHERE ID_SERASA_PEFIN = 3301");
    Visualiza("Atenção! Não é possivel visualizar o boleto pois a remessa 17 ainda não foi fechada. Por favor, verifique!");
    EXPECT_EQ(chamadas, std::vector<std::string>{});
    EXPECT_EQ(TitulosTemporarios(), 0);
}

TEST_F(AbaBoleto, ComplementarESubstituir) {
    struct Caso {
        const char* nome;
        double titulo;
        bool substituto;
        bool comBoleto, derivado, retirada;
        const char* mensagem;  // nullptr: the dialog opens
    };
    const Caso casos[] = {
        {"SemBoleto", 3301, false, false, false, true,
         "Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!"},
        {"OriginadoDeBoletoDerivado", 3301, true, true, true, true,
         "Não é permitido gerar um Boleto Substituto de um Título que foi originado de um Boleto Substituto ou Complementar! "},
        {"ComplementarSemRecebimento", 3301, false, true, false, true,
         "Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a opção Substituir!"},
        {"SubstituirComRecebimento", 3302, true, true, false, true,
         "Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção Complementar!"},
        {"SubstituirSemRetirada", 3301, true, true, false, false,
         "Operação não permitida! O título não possui a instrução (3399) de retirada do banco. Por favor verifique!"},
        {"ComplementarSemRetirada", 3302, false, true, false, false,
         "Operação não permitida! O título não possui a instrução (3399) de retirada do banco, ou já está baixado. Por "
         "favor verifique!"},
        {"SubstituirAbre", 3301, true, true, false, true, nullptr},
    };
    std::vector<std::string> dialogos;
    ServicosDeBoleto().boletoComplementar = [&dialogos](ui::Component*, double titulo, const std::string& origem,
                                                          const ContaContabilDoTitulo&) {
        dialogos.push_back(origem + " " + std::to_string(static_cast<int>(titulo)));
    };
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET CODIGO_INSTRUCAO_CANCELAMENTO = 3399 WHERE CODIGO_EMPRESA = 1");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string t = std::to_string(static_cast<int>(c.titulo));
        Sql("DELETE FROM ORVEX_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER IN (3301, 3302)");
        Sql("DELETE FROM ORVEX_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_ITEM_CONVERSAO = 3399");
        Sql("DELETE FROM ORVEX_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_INSTRUCAO_RECEBER = 3399");
        if (c.comBoleto)
            Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, DATA_CRIACAO)"
                " VALUES (3399, " + t + ", SYSDATE)");
        if (c.derivado)
            Sql("INSERT INTO ORVEX_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO,"
                " SEQUENCIAL_TITULO_DESTINO, ORIGEM) VALUES (3399, 3399, " + t + ", 'B')");
        if (c.retirada)
            Sql("INSERT INTO ORVEX_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER,"
                " CODIGO_INSTRUCAO_COBRANCA) VALUES (3399, " + t + ", 3399)");
        dialogos.clear();
        NoDetalhe(c.titulo, [this, &c](Detalhe& d) {
            Aba(d);
            if (c.mensagem) pessoa.ExpectMessage(c.mensagem);
            ui::Dispatch::Click(c.substituto ? *d.btnSubstituirBoleto : *d.btnComplementar);
            pessoa.Verify();
        });
        EXPECT_EQ(dialogos, c.mensagem ? std::vector<std::string>{}
                                       : std::vector<std::string>{std::string(c.substituto ? "S " : "C ") + t});
    }
}

}  // namespace
