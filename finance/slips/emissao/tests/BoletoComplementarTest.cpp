// The complementary and substitute slip dialog: the new title's number, the bank and account
// typed, the title made and undone on the server, and the undo refused once it has a slip.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>
#include <string>

#include "finance/slips/emissao/Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "finance/slips/emissao/tests/PastaTemporaria.h"
#include "finance/slips/emissao/tests/TitulosBoleto.h"
#include "framework/PesquisaGlobal.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"

namespace boleto_complementar_test {

TEST(ProximoNumeroTitulo, Propostas) {
    struct Caso {
        const char* nome;
        const char* numero;
        const char* proposta;
    };
    const Caso casos[] = {
        {"ParcelaESufixo", "1234-2/3", "1234-3/3"},
        {"SoParcela", "1234-2", "1234-3"},
        {"SemSeparador", "1234", "1235"},
        {"ParcelaVaziaContaUm", "AB-", "AB-2"},
        {"BarraComoPrimeiroSeparador", "77/4", "77-5"},
        {"ParcelaSemDigitoContaZero", "NF-X", "NF-1"},
        {"ZerosAEsquerdaCaem", "500-09", "500-10"},
        {"VaiUm", "999", "1000"},
        {"PrefixoEmBrancoSomeDaProposta", " -3", "4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(boleto::ProximoNumeroTitulo(c.numero), c.proposta);
    }
}

class BoletoComplementar : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        InsereTitulosBoleto([this](const std::string& q) { Sql(q); });
        temporaria = std::make_unique<PastaTemporaria>();
    }
    void TearDown() override {
        dialogo.reset();
        temporaria.reset();
        ModuloCarregadoTest::TearDown();
    }
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar& Abre(double titulo, const char* origem = "C") {
        dialogo.reset(ui::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(nullptr));
        dialogo->TituloOrigem = titulo;
        dialogo->v_origem_processo = origem;
        dialogo->Show();
        return *dialogo;
    }
    // The titles the dialog's conversions made from the source.
    db::ResultSet Gerados(const std::string& origem) {
        return Sql("SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.VALOR, T.SEQUENCIAL_CONTA_CORRENTE, I.ORIGEM"
                   " FROM ORVEX_FIN.ITEM_CONVERSAO_RECEBER I, ORVEX_FIN.TITULO_RECEBER T"
                   " WHERE I.SEQUENCIAL_TITULO_ORIGEM = " + origem + " AND T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_DESTINO");
    }
    struct Libera {
        void operator()(TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar* d) const { d->Free(); }
    };
    std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar, Libera> dialogo;
    std::unique_ptr<PastaTemporaria> temporaria;
};

TEST_F(BoletoComplementar, PropostaPulaNumeroJaUsado) {
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET NUMERO_TITULO = '1234-2/3' WHERE SEQUENCIAL_TITULO_RECEBER = 3401");
    Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, CODIGO_CLIENTE,"
        " SEQUENCIAL_ESPECIE_TITULO) VALUES (3499, '1234-3/3', 1, 3301, 1)");
    // the same number for another company does not count
    Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, CODIGO_CLIENTE,"
        " SEQUENCIAL_ESPECIE_TITULO) VALUES (3498, '1234-4/3', 2, 3301, 1)");
    auto& d = Abre(3401);
    EXPECT_EQ(d.edtTitulo->Text(), "1234-4/3");
    EXPECT_EQ(d.txtCliente->Caption().substr(0, 7), "3301 - ");
    EXPECT_FALSE(d.b_imprime->Enabled());
    EXPECT_EQ(d.B_Gravar->Caption(), "&Gravar");
    EXPECT_EQ(d.ToolBar1->ChildControls().front(), d.B_Gravar) << "Gravar stands at the left edge";
}

TEST_F(BoletoComplementar, GravaEDesfaz) {
    auto& d = Abre(3402);
    const std::string chave = "SELECT MAX(SEQUENCIAL_TITULO_RECEBER) FROM ORVEX_FIN.TITULO_RECEBER";
    pessoa.ExpectMessageContaining("Conversão realizada com sucesso! Gerado a Chave ");
    ui::Dispatch::Click(*d.B_Gravar);
    pessoa.Verify();
    auto gerados = Gerados("3402");
    ASSERT_EQ(gerados.rows.size(), 1u);
    EXPECT_EQ(gerados.rows[0][1].AsString(), "3402-2");
    EXPECT_DOUBLE_EQ(gerados.rows[0][2].AsFloat(), 800) << "nothing of it is paid or overdue";
    EXPECT_EQ(gerados.rows[0][3].AsInteger(), 3401) << "the source's account";
    EXPECT_EQ(gerados.rows[0][4].AsString(), "B");
    EXPECT_EQ(d.B_Gravar->Caption(), "&Desfazer");
    EXPECT_TRUE(d.b_imprime->Enabled());

    pessoa.ExpectMessage("Deseja realmente desfazer a Conversão do Título?", ui::mrYes);
    pessoa.ExpectMessage("Conversão desfeita com sucesso!");
    ui::Dispatch::Click(*d.B_Gravar);
    pessoa.Verify();
    EXPECT_TRUE(Gerados("3402").rows.empty());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3402").AsInteger(), 1)
        << "the source stays";
    EXPECT_EQ(d.B_Gravar->Caption(), "&Gravar");
    EXPECT_FALSE(d.b_imprime->Enabled());
}

TEST_F(BoletoComplementar, DesfazerRecusadoDepoisDoBoleto) {
    auto& d = Abre(3402, "S");
    pessoa.ExpectMessageContaining("Conversão realizada com sucesso!");
    ui::Dispatch::Click(*d.B_Gravar);
    const std::string gerado = Gerados("3402").rows.at(0)[0].AsString();
    Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER) VALUES (3401, " +
        gerado + ")");
    pessoa.ExpectMessage("Deseja realmente desfazer a Conversão do Título?", ui::mrYes);
    pessoa.ExpectMessage("Operação não permitida o boleto já foi impresso!");
    ui::Dispatch::Click(*d.B_Gravar);
    pessoa.Verify();
    EXPECT_EQ(Gerados("3402").rows.size(), 1u) << "nothing was undone";
    EXPECT_EQ(d.B_Gravar->Caption(), "&Desfazer");
}

TEST_F(BoletoComplementar, ContaSoEntreAsDoBanco) {
    struct Caso {
        const char* nome;
        const char* banco;
        const char* conta;
        int64_t chave;  // 0: cleared
    };
    const Caso casos[] = {
        {"ContaDoBanco", "341", "34567", 3403},
        {"NumeroDeOutroBancoLimpa", "237", "12345", 0},
        {"NumeroInexistenteLimpa", "341", "99999", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto& d = Abre(3401);
        d.edtBanco->SetText(c.banco);
        d.edtContaCorrente->SetText(c.conta);
        d.edtContaCorrenteExit(d.edtContaCorrente);
        EXPECT_EQ(d.edtContaCorrente->Text(), c.chave ? c.conta : "");
        EXPECT_EQ(d.txtDescricaoContaCorrente->Caption().empty(), c.chave == 0);
    }
}

TEST_F(BoletoComplementar, ContaPadraoSoDoProprioBanco) {
    // Bradesco's default account is, by mistake, an Itaú account
    Sql("UPDATE ORVEX_FIN.BANCO SET SEQUENCIAL_CONTA_CORRENTE = 3401 WHERE CODIGO_BANCO = 237");
    Sql("UPDATE ORVEX_FIN.BANCO SET SEQUENCIAL_CONTA_CORRENTE = 3403 WHERE CODIGO_BANCO = 341");
    auto& d = Abre(3403);
    d.edtBanco->SetText("237");
    d.edtBancoEnter(d.edtBanco);
    d.edtBanco->SetText("341");
    d.edtBancoExit(d.edtBanco);
    EXPECT_EQ(d.edtContaCorrente->Text(), "34567") << "another bank brings its own default account";
    d.edtBancoEnter(d.edtBanco);
    d.edtBanco->SetText("237");
    d.edtBancoExit(d.edtBanco);
    EXPECT_EQ(d.edtContaCorrente->Text(), "34567") << "no account of another bank is taken";
    pessoa.ExpectMessage("Banco inválido! Verifique!");
    d.edtBanco->SetText("999");
    EXPECT_THROW(d.edtBancoExit(d.edtBanco), core::Abort);
}

TEST_F(BoletoComplementar, EspecieDeCobrancaFixaOBanco) {
    struct Caso {
        const char* nome;
        const char* especie;
        const char* correspondente;  // the source's correspondent bank, or nullptr
        bool fixa;
        const char* banco;  // the bank field afterwards
    };
    const Caso casos[] = {
        {"CobrancaFixaOBancoDaEspecie", "3301", nullptr, true, "341"},
        {"CarteiraLibera", "3302", nullptr, false, "237"},
        {"ComBancoCorrespondenteNaoFixa", "3301", "237", false, "237"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(std::string("UPDATE ORVEX_FIN.TITULO_RECEBER SET BANCO_CORRESPONDENTE = ") + (c.correspondente ? c.correspondente : "NULL") +
            " WHERE SEQUENCIAL_TITULO_RECEBER = 3403");
        auto& d = Abre(3403);
        // a fixed bank first, so that a species that frees it shows
        d.edtEspecieCobranca->SetText("3301");
        d.edtEspecieCobrancaExit(d.edtEspecieCobranca);
        d.edtBanco->SetText("237");
        d.edtEspecieCobranca->SetText(c.especie);
        d.edtEspecieCobrancaExit(d.edtEspecieCobranca);
        EXPECT_EQ(d.edtBanco->Text(), c.banco);
        EXPECT_EQ(d.edtBanco->Enabled(), !c.fixa);
        EXPECT_EQ(d.btnBanco->Enabled(), !c.fixa);
        EXPECT_EQ(d.edtBanco->GetColor(), c.fixa ? ui::clBtnFace : ui::clWindow);
        EXPECT_TRUE(d.edtContaCorrente->Text().empty() || c.fixa) << "a new species clears the account";
    }
}

TEST_F(BoletoComplementar, DetalheEImpressaoDoTituloGerado) {
    auto& d = Abre(3402);
    pessoa.ExpectMessageContaining("Conversão realizada com sucesso!");
    ui::Dispatch::Click(*d.B_Gravar);
    std::string numero, valor;
    pessoa.OnModal("F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza", [&](ui::Form& f) {
        numero = dynamic_cast<ui::DBText*>(f.FindComponent("DBText_NUMERO_TITULO"))->Caption();
        valor = dynamic_cast<ui::DBText*>(f.FindComponent("DBText_VALOR"))->Caption();
        ui::Dispatch::CloseWindow(f);
    });
    ui::Dispatch::Click(*d.b_detalhe);
    pessoa.Verify();
    EXPECT_EQ(numero, "3402-2");
    EXPECT_EQ(valor, "800,00");
    // no slip yet: the slip dialog of the new title, once its account's slips are approved
    pessoa.ExpectMessageContaining("Não está homologada a impressão de boleto para a conta 12345");
    ui::Dispatch::Click(*d.b_imprime);
    pessoa.Verify();
    Sql("UPDATE ORVEX_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 3401");
    std::string titulo;
    pessoa.OnModal("TF_Titulo_Receber_Novo_Detalhe_Boleto", [&](ui::Form& f) {
        titulo = f.Caption();
        ui::Dispatch::CloseWindow(f);
    });
    ui::Dispatch::Click(*d.b_imprime);
    pessoa.Verify();
    EXPECT_EQ(titulo, "Impressão Boleto");
    // with its slip: the stored slip is opened again
    const std::string gerado = Gerados("3402").rows.at(0)[0].AsString();
    Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO,"
        " DATA_CRIACAO) VALUES (3401, " + gerado + ", 'Gerado.pdf', SYSDATE)");
    ui::Dispatch::Click(*d.b_imprime);
    ASSERT_EQ(temporaria->shell.requests.size(), 1u);
    EXPECT_EQ(temporaria->shell.requests[0].kind, os::ShellRequest::Kind::Open);
}

// Picks, in the lookup dialog, the row whose column shows valor; the values offered come back.
std::shared_ptr<std::vector<std::string>> Escolhe(ui::testing::ScriptedInteraction& pessoa, int coluna,
                                                  const std::string& valor) {
    auto oferecidos = std::make_shared<std::vector<std::string>>();
    pessoa.OnModal("F_PesquisaGlobal", [oferecidos, coluna, valor](ui::Form& f) {
        auto& d = dynamic_cast<TF_PesquisaGlobal&>(f);
        db::Query& q = *d.Query;
        for (q.First(); !q.Eof(); q.Next()) oferecidos->push_back(q.Fields(coluna - 1).AsString());
        for (q.First(); !q.Eof() && q.Fields(coluna - 1).AsString() != valor;) q.Next();
        ASSERT_FALSE(q.Eof()) << valor << " not offered";
        ui::Dispatch::Click(*d.B_OK);
    });
    return oferecidos;
}

TEST_F(BoletoComplementar, PesquisasPreenchemOsCampos) {
    auto& d = Abre(3401);
    Escolhe(pessoa, 2, "237");
    ui::Dispatch::Click(*d.btnBanco);
    pessoa.Verify();
    EXPECT_EQ(d.edtBanco->Text(), "237");
    EXPECT_EQ(d.txtDescricaoBanco->Caption(), "BANCO BRADESCO S.A.");
    Escolhe(pessoa, 1, "3301");
    ui::Word f3 = 114;
    d.CampoKeyDown(d.edtEspecieCobranca, f3, 0);
    pessoa.Verify();
    EXPECT_EQ(d.edtEspecieCobranca->Text(), "3301");
}

TEST_F(BoletoComplementar, NumeroRepetidoNoBancoEscolhidoNaPesquisa) {
    Sql("INSERT INTO ORVEX_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, NUMERO_CONTA, CODIGO_EMPRESA,"
        " NOME_CONTA) VALUES (3499, 341, '34567', 1, 'ITAU SEGUNDA 34567')");
    auto& d = Abre(3402);
    d.edtContaCorrente->SetText("34567");
    pessoa.ExpectMessageContaining("Existem várias contas correntes com o número informado");
    auto oferecidas = Escolhe(pessoa, 5, "3499");
    d.edtContaCorrenteExit(d.edtContaCorrente);
    pessoa.Verify();
    EXPECT_EQ(std::count(oferecidas->begin(), oferecidas->end(), "3402"), 0) << "a Bradesco account is not offered";
    EXPECT_EQ(std::count(oferecidas->begin(), oferecidas->end(), "3403"), 1);
    pessoa.ExpectMessageContaining("Conversão realizada com sucesso!");
    ui::Dispatch::Click(*d.B_Gravar);
    pessoa.Verify();
    EXPECT_EQ(Gerados("3402").rows.at(0)[3].AsInteger(), 3499) << "the account picked in the lookup";
}

}  // namespace

namespace boleto_complementar_test {

struct CasoConta {
    const char* nome;
    int unificado;
    std::vector<std::string> preparo;
    const char* mensagem;  // empty: accepted
};

const char* const kContaDaMatriz =
    "INSERT INTO ORVEX_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) "
    "VALUES (3491, 2, 3302, 'Sucata')";

class ContaContabilComplementar : public BoletoComplementar, public ::testing::WithParamInterface<CasoConta> {};

// The account typed follows the opening editor's chart of accounts: commitments alone, or a
// last-level account of the title's company or of the company it is a branch of (the demo's
// company 1 is a branch of company 2).
TEST_P(ContaContabilComplementar, ContaDigitada) {
    const CasoConta& c = GetParam();
    for (const std::string& sql : c.preparo) Sql(sql);
    auto& d = Abre(3401);
    std::vector<double> verificadas;
    d.plano_contas_unificado = c.unificado;
    d.verifica_conta_contabil = [&verificadas](double codigo) { verificadas.push_back(codigo); };
    d.edtContaContabil->SetText("3302");
    if (*c.mensagem) {
        pessoa.ExpectMessage(c.mensagem);
        EXPECT_THROW(d.edtContaContabilExit(d.edtContaContabil), core::Abort);
    } else {
        EXPECT_NO_THROW(d.edtContaContabilExit(d.edtContaContabil));
    }
    pessoa.Verify();
    EXPECT_EQ(d.txtDescricaoContaContabil->Caption(), "Venda de sucata e couro");
    EXPECT_EQ(verificadas, c.unificado == 1 ? std::vector<double>{3302} : std::vector<double>{});
}

INSTANTIATE_TEST_SUITE_P(
    Complementar, ContaContabilComplementar,
    ::testing::Values(
        CasoConta{"EmpenhoAtivo", 0, {}, ""},
        CasoConta{"EmpenhoDesativado", 0, {"UPDATE ORVEX_GER.EMPENHO SET ATIVO = 0 WHERE CODIGO_EMPENHO = 3302"},
                  "Empenho Desativado!!"},
        CasoConta{"EmpenhoForaDoFinanceiro", 0,
                  {"UPDATE ORVEX_GER.EMPENHO SET TIPO_EMPENHO_FINANCEIRO = 0 WHERE CODIGO_EMPENHO = 3302"},
                  "Empenho não ativado para Financeiro!!"},
        CasoConta{"SemContaDaEmpresa", 2, {}, "Conta Contábil Desativada!!"},
        CasoConta{"ContaDaMatriz", 2, {kContaDaMatriz}, ""},
        CasoConta{"ContaDaMatrizComVerificacaoDoEditor", 1, {kContaDaMatriz}, ""},
        CasoConta{"ContaDeOutraEmpresa", 2,
                  {"INSERT INTO ORVEX_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) "
                   "VALUES (3491, 3, 3302, 'Sucata')"},
                  "Conta Contábil Desativada!!"},
        CasoConta{"ContaComFilhas", 2,
                  {"INSERT INTO ORVEX_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, "
                   "CODIGO_CONTA_PAI) SELECT 3491, 1, 3302, 'Sucata', NULL FROM DUAL UNION ALL "
                   "SELECT 3492, 1, 33021, 'Sucata filha', 3491 FROM DUAL"},
                  "Conta Contábil Desativada!!"},
        CasoConta{"ContaForaDoFinanceiro", 2,
                  {"INSERT INTO ORVEX_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) "
                   "VALUES (3491, 1, 3302, 'Sucata')",
                   "UPDATE ORVEX_GER.EMPENHO SET TIPO_EMPENHO_FINANCEIRO = 0 WHERE CODIGO_EMPENHO = 3302"},
                  "Conta Contábil não ativada para Financeiro!!"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
