// The e-mail composer: recipients and their addresses by process, checks before sending,
// address registration, attachments and the queued rows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "finance/receivables/Notificacao.h"
#include "framework/PesquisaGlobal.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"

namespace {

namespace fs = std::filesystem;

class Compositor : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        pasta = fs::temp_directory_path() / ("compositor-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(pasta);
    }
    void TearDown() override {
        if (janela) janela->Free();
        fs::remove_all(pasta);
        ModuloCarregadoTest::TearDown();
    }

    // A composer of the process for the entities (each with a <NOME> placeholder).
    TF_Notify& Abre(double processo, std::vector<int> ids, bool anexos = true) {
        for (int id : ids) {
            auto e = std::make_unique<TEntidade>();
            e->idEntidade = core::Variant(int64_t{id});
            e->adicionarTag(core::Variant(std::string("<NOME>")), core::Variant("Cliente " + std::to_string(id)));
            entidades.push_back(std::move(e));
        }
        std::vector<TEntidade*> lista;
        for (auto& e : entidades) lista.push_back(e.get());
        janela = ui::Create<TF_Notify>(&ModuleApplication());
        janela->gerenciarNotificacoes(processo, "ORVEX_VEN.ENTIDADE", lista, 1, anexos);
        return *janela;
    }
    // Shows the window modally and runs acao in it; true when it was still open afterwards.
    bool NaJanela(const std::function<void(TF_Notify&)>& acao) {
        bool aberta = false;
        pessoa.OnModal("F_Notify", [&](ui::Form& f) {
            auto& j = dynamic_cast<TF_Notify&>(f);
            acao(j);
            aberta = j.Visible() && j.GetModalResult() == ui::mrNone;
            if (aberta) j.Close();
        });
        janela->ShowModal();
        pessoa.Verify();
        return aberta;
    }
    std::vector<std::string> Emails() {
        std::vector<std::string> r;
        db::MemTable& d = *janela->qryDestinatario;
        for (d.First(); !d.Eof(); d.Next()) r.push_back(d.FieldByName("EMAIL").AsString());
        return r;
    }
    static void Escreve(TF_Notify& j) {
        j.edtAssunto->SetText("Boletos");
        j.meMensagens->AddLine("Prezado <NOME>, segue o boleto.");
    }
    static void Email(TF_Notify& j, const std::string& texto) {
        db::MemTable& d = *j.qryDestinatario;
        d.Edit();
        d.FieldByName("EMAIL").SetAsString(texto);
        d.Post();
    }
    int Notificacoes() { return static_cast<int>(Valor("SELECT COUNT(*) FROM ORVEX.NOTIFICACAO").AsInteger()); }
    std::string Arquivo(const std::string& nome, const std::string& conteudo) {
        const fs::path p = pasta / nome;
        std::ofstream(p, std::ios::binary) << conteudo;
        return p.string();
    }

    TF_Notify* janela = nullptr;
    std::vector<std::unique_ptr<TEntidade>> entidades;
    fs::path pasta;
};

TEST_F(Compositor, ProcessOneTakesTheFinancialAddressesAndOffersTheOthers) {
    TF_Notify& j = Abre(1, {3301, 3302});
    EXPECT_EQ(Emails(), (std::vector<std::string>{"financeiro@pantanalsuper.com.br;tesouraria@pantanalsuper.com.br",
                                                  "contas@bomcorte.com.br"}));
    EXPECT_EQ(j.cmbRemetente->Text(), "cobranca@frigorificoorvex.com.br");
    j.qryDestinatario->First();
    std::vector<std::string> oferecidos;
    pessoa.OnModal("F_PesquisaGlobal", [&](ui::Form& f) {
        db::Query& q = *F_PesquisaGlobal->Query;
        for (q.First(); !q.Eof(); q.Next()) oferecidos.push_back(q.Fields(0).AsString() + "/" + q.Fields(1).AsString());
        ui::Dispatch::Key(f, ui::VK_ESCAPE);
    });
    ASSERT_TRUE(ui::Dispatch::Run(&j, [&j] { j.btnEmailDestinatarioClick(nullptr); }));
    pessoa.Verify();
    std::sort(oferecidos.begin(), oferecidos.end());
    EXPECT_EQ(oferecidos, (std::vector<std::string>{"comercial@pantanalsuper.com.br/Comercial",
                                                    "compras@pantanalsuper.com.br/Pessoal"}));
}

TEST_F(Compositor, OtherProcessesPutNoAddressInTheRow) {
    Abre(7, {3301});
    EXPECT_EQ(Emails(), std::vector<std::string>{""});
}

struct CasoSelecao {
    const char* nome;
    void (TF_Notify::*botao)(ui::Component*);
    std::vector<int> depois;
};

class Selecao : public Compositor, public ::testing::WithParamInterface<CasoSelecao> {};

TEST_P(Selecao, ButtonsTickEveryRow) {
    TF_Notify& j = Abre(1, {3301, 3302, 3303});
    db::MemTable& d = *j.qryDestinatario;
    d.First();
    d.Next();
    d.Edit();
    d.FieldByName("SELECIONADO").SetAsInteger(0);
    d.Post();
    (j.*GetParam().botao)(nullptr);
    std::vector<int> marcas;
    for (d.First(); !d.Eof(); d.Next()) marcas.push_back(static_cast<int>(d.FieldByName("SELECIONADO").AsInteger()));
    EXPECT_EQ(marcas, GetParam().depois);
}

INSTANTIATE_TEST_SUITE_P(Compositor, Selecao,
                         ::testing::Values(CasoSelecao{"All", &TF_Notify::b_SelecionarTodosClick, {1, 1, 1}},
                                           CasoSelecao{"None", &TF_Notify::b_DesmarcarTodosClick, {0, 0, 0}},
                                           CasoSelecao{"Invert", &TF_Notify::b_InverterSelecaoClick, {0, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.nome); });

struct CasoEmail {
    const char* nome;
    const char* email;
    bool valido;
};

class EnderecoEmail : public ::testing::TestWithParam<CasoEmail> {};

TEST_P(EnderecoEmail, AddressRules) { EXPECT_EQ(TF_Notify::validarEmail(GetParam().email), GetParam().valido); }

INSTANTIATE_TEST_SUITE_P(Compositor, EnderecoEmail,
                         ::testing::Values(CasoEmail{"SevenCharacters", "a@b.com", true},
                                           CasoEmail{"EightCharacters", "ab@b.com", true},
                                           CasoEmail{"BlankInside", "ana maria@b.com", false},
                                           CasoEmail{"TwoAts", "a@b@c.com", false},
                                           CasoEmail{"NoDot", "ana@bcom", false},
                                           CasoEmail{"DotAfterAt", "ana@.bcom", false},
                                           CasoEmail{"DotBeforeAt", "ana.@b.com", false},
                                           CasoEmail{"Accent", "joão@b.com", false},
                                           CasoEmail{"Empty", "", false}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Compositor, EntityWithoutAddressIsRefusedAndTheWindowKeepsWhatWasTyped) {
    Sql("INSERT INTO ORVEX_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (3399, 'Sem Email Ltda', 1)");
    Abre(1, {3399});
    const int antes = Notificacoes();
    const bool aberta = NaJanela([this](TF_Notify& j) {
        Escreve(j);
        pessoa.ExpectMessage("Deseja Enviar as Notificações?", ui::mrYes);
        pessoa.ExpectMessage("É Necessário informar o Email para a Entidade: 3399 - Sem Email Ltda!");
        ui::Dispatch::Click(*j.btnEnviar);
        EXPECT_EQ(j.edtAssunto->Text(), "Boletos");
    });
    EXPECT_TRUE(aberta);
    EXPECT_EQ(Notificacoes(), antes);
}

struct CasoLista {
    const char* nome;
    const char* destinatarios;
    bool aceita;
};

class ListaDeEmails : public Compositor, public ::testing::WithParamInterface<CasoLista> {};

TEST_P(ListaDeEmails, EveryPieceMustBeAnAddress) {
    TF_Notify& j = Abre(1, {3302});
    Escreve(j);
    Email(j, GetParam().destinatarios);
    if (!GetParam().aceita) pessoa.ExpectMessage("Email Inválido para a Entidade: 3302 - Açougue Bom Corte ME!");
    j.alimentarListaNotificacoes();
    EXPECT_EQ(j.validarListaDeEmail(j.listaNotificacoes), GetParam().aceita);
}

INSTANTIATE_TEST_SUITE_P(Compositor, ListaDeEmails,
                         ::testing::Values(CasoLista{"TwoAddresses", "contas@bomcorte.com.br;pix@bomcorte.com.br", true},
                                           CasoLista{"BlankAfterSeparator", "contas@bomcorte.com.br; pix@bomcorte.com.br", true},
                                           CasoLista{"EndsWithSeparator", "contas@bomcorte.com.br;", false},
                                           CasoLista{"BrokenSecond", "contas@bomcorte.com.br;pix", false}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Compositor, NewAddressesAreRegisteredOnceInLowerCase) {
    TF_Notify& j = Abre(1, {3302});
    Escreve(j);
    Email(j, "CONTAS@bomcorte.com.br; Pix@BomCorte.com.br\r\n");
    j.alimentarListaNotificacoes();
    j.gravarEmailsEntidade(j.listaNotificacoes);
    j.gravarEmailsEntidade(j.listaNotificacoes);
    auto rs = Sql("SELECT TIPO_MAIL || ' ' || EMAIL FROM ORVEX_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 3302 "
                  "ORDER BY EMAIL");
    ASSERT_EQ(rs.rows.size(), 2u);
    EXPECT_EQ(rs.rows[0][0].AsString(), "FI contas@bomcorte.com.br");
    EXPECT_EQ(rs.rows[1][0].AsString(), "FI pix@bomcorte.com.br");
}

TEST_F(Compositor, NothingTickedWarnsAndWritesNothing) {
    Abre(1, {3301});
    const int antes = Notificacoes();
    const bool aberta = NaJanela([this](TF_Notify& j) {
        Escreve(j);
        j.b_DesmarcarTodosClick(nullptr);
        pessoa.ExpectMessage("Deseja Enviar as Notificações?", ui::mrYes);
        pessoa.ExpectMessage("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.");
        ui::Dispatch::Click(*j.btnEnviar);
    });
    EXPECT_TRUE(aberta);
    EXPECT_EQ(Notificacoes(), antes);
}

TEST_F(Compositor, SameFileTwiceIsRefusedAndListedOnce) {
    TF_Notify& j = Abre(1, {3301});
    TAnexo a;
    a.nomeArquivo = core::Variant(std::string("boleto.pdf"));
    a.caminhoArquivo = core::Variant(Arquivo("boleto.pdf", "%PDF"));
    a.tamanhoArquivo = core::Variant(std::string("4 bytes"));
    EXPECT_TRUE(j.adicionarAnexo(a, 0));
    a.nomeArquivo = core::Variant(std::string("BOLETO.PDF"));
    pessoa.ExpectMessage("ATENÇÃO: O Arquivo \" BOLETO.PDF\" já foi anexado. Por favor verifique.");
    EXPECT_FALSE(j.adicionarAnexo(a, 0));
    NaJanela([](TF_Notify& w) { EXPECT_EQ(w.cdsAnexos->RecordCount(), 1); });
    EXPECT_EQ(j.listaAnexos.size(), 1u);
}

TEST_F(Compositor, EachTickedRecipientGetsItsRowWithTheFileAndThePlaceholders) {
    TF_Notify& j = Abre(1, {3301, 3302});
    TAnexo a;
    a.nomeArquivo = core::Variant(std::string("boleto.pdf"));
    a.caminhoArquivo = core::Variant(Arquivo("boleto.pdf", "%PDF-1.4"));
    a.tamanhoArquivo = core::Variant(std::string("8 bytes"));
    ASSERT_TRUE(j.adicionarAnexo(a, 0));
    const bool aberta = NaJanela([this](TF_Notify& w) {
        Escreve(w);
        pessoa.ExpectMessage("Deseja Enviar as Notificações?", ui::mrYes);
        pessoa.ExpectMessage("Notificações Geradas com Sucesso!");
        ui::Dispatch::Click(*w.btnEnviar);
    });
    EXPECT_FALSE(aberta);
    auto rs = Sql("SELECT N.CHAVE, N.REMETENTE, N.MENSAGEM, (SELECT COUNT(*) FROM ORVEX.NOTIFICACAO_ANEXO A "
                  "WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO) FROM ORVEX.NOTIFICACAO N "
                  "WHERE N.CHAVE IN ('3301', '3302') ORDER BY N.CHAVE");
    ASSERT_EQ(rs.rows.size(), 2u);
    EXPECT_EQ(rs.rows[0][1].AsString(), "cobranca@frigorificoorvex.com.br");
    EXPECT_EQ(rs.rows[0][2].AsString(), "Prezado Cliente 3301, segue o boleto.");
    EXPECT_EQ(rs.rows[1][2].AsString(), "Prezado Cliente 3302, segue o boleto.");
    EXPECT_EQ(rs.rows[0][3].AsInteger(), 1);
    EXPECT_EQ(rs.rows[1][3].AsInteger(), 1);
}

TEST_F(Compositor, ReadyMadeTextFillsTheSubjectAndAddsToTheMessage) {
    TF_Notify& j = Abre(1, {3301});
    j.meMensagens->AddLine("Bom dia.");
    pessoa.OnModal("F_PesquisaGlobal", [](ui::Form& f) {
        ui::Dispatch::Key(f, ui::VK_RETURN);  // searches every text of the process
        ui::Dispatch::Key(f, ui::VK_RETURN);  // takes the first
    });
    ASSERT_TRUE(ui::Dispatch::Run(&j, [&j] { j.btnLocalizarAssuntoClick(nullptr); }));
    pessoa.Verify();
    EXPECT_EQ(j.edtAssunto->Text(), "Boleto para pagamento");
    ASSERT_EQ(j.meMensagens->Lines().Count(), 2);
    EXPECT_EQ(j.meMensagens->Lines()[0], "Bom dia.");
    EXPECT_EQ(j.meMensagens->Lines()[1],
              "Prezado cliente, segue o boleto do título <NUMERO_TITULO>, vencimento <VENCIMENTO>.");
}

}  // namespace
