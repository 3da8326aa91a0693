// The e-mail queue's writer: rows and files per recipient, placeholders, failures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "finance/receivables/Notify.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Errors.h"

namespace {

namespace fs = std::filesystem;

class Notificacao : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        pasta = fs::temp_directory_path() / ("notifica-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(pasta);
    }
    void TearDown() override {
        fs::remove_all(pasta);
        ModuloCarregadoTest::TearDown();
    }
    std::string Arquivo(const std::string& nome, const std::string& conteudo) {
        const fs::path p = pasta / nome;
        std::ofstream(p, std::ios::binary) << conteudo;
        return p.string();
    }
    static void Anexa(TNotificacoes& n, const std::string& nome, const std::string& caminho, int entidade) {
        auto a = std::make_unique<TAnexo>();
        a->nomeArquivo = core::Variant(nome);
        a->caminhoArquivo = core::Variant(caminho);
        a->idEntidade = core::Variant(int64_t{entidade});
        n.ListaAnexos.push_back(std::move(a));
    }
    static std::unique_ptr<TNotificacoes> Para(int entidade, const std::string& email) {
        auto n = std::make_unique<TNotificacoes>();
        n->chave = core::Variant(int64_t{entidade});
        n->tabela = core::Variant(std::string("ORVEX_VEN.ENTIDADE"));
        n->remetente = core::Variant(std::string("cobranca@serradourada.com.br"));
        n->destinatario = core::Variant(email);
        n->assunto = core::Variant(std::string("Boletos de <NOME>"));
        n->mensagem = core::Variant(std::string("Prezado <nome>, seguem: <lista_anexo>."));
        n->codigoEmpresa = core::Variant(int64_t{1});
        n->idProcesso = core::Variant(int64_t{1});
        n->Entidade.idEntidade = core::Variant(int64_t{entidade});
        n->Entidade.adicionarTag(core::Variant(std::string("<NOME>")), core::Variant(std::string("Cliente ") +
                                                                                     std::to_string(entidade)));
        n->Entidade.adicionarTag(core::Variant(std::string("<LISTA_ANEXO>")), core::Variant(std::string("?")));
        return n;
    }
    std::string Mensagem(int entidade) {
        return Valor("SELECT MENSAGEM FROM ORVEX.NOTIFICACAO WHERE CHAVE = '" + std::to_string(entidade) + "'").AsString();
    }
    std::string Anexos(int entidade) {
        std::string nomes;
        for (const auto& r : Sql("SELECT A.NOME_ARQUIVO FROM ORVEX.NOTIFICACAO N, ORVEX.NOTIFICACAO_ANEXO A WHERE "
                                 "A.ID_NOTIFICACAO = N.ID_NOTIFICACAO AND N.CHAVE = '" + std::to_string(entidade) +
                                 "' ORDER BY A.ID_NOTIFICACAO_ANEXO").rows)
            nomes += r[0].AsString() + " ";
        return nomes;
    }
    fs::path pasta;
};

TEST_F(Notificacao, SharedFilesGoToEveryoneAndAnEntitysFileOnlyToIt) {
    auto n1 = Para(3301, "financeiro@pantanalsuper.com.br");
    auto n2 = Para(3302, "contas@bomcorte.com.br");
    for (TNotificacoes* n : {n1.get(), n2.get()}) {
        Anexa(*n, "a.pdf", Arquivo("a.pdf", "%PDF-a"), 0);
        Anexa(*n, "b.pdf", Arquivo("b.pdf", "%PDF-b"), 0);
        Anexa(*n, "c.pdf", Arquivo("c.pdf", "%PDF-c"), 3302);
    }
    EXPECT_TRUE(notificar({n1.get(), n2.get()}));
    EXPECT_EQ(Mensagem(3301), "Prezado Cliente 3301, seguem: a.pdf; b.pdf.");
    EXPECT_EQ(Mensagem(3302), "Prezado Cliente 3302, seguem: a.pdf; b.pdf; c.pdf.");
    EXPECT_EQ(Anexos(3301), "a.pdf b.pdf ");
    EXPECT_EQ(Anexos(3302), "a.pdf b.pdf c.pdf ");
    EXPECT_EQ(Valor("SELECT ASSUNTO || '|' || TIPO || '|' || ENVIADO || '|' || TABELA FROM ORVEX.NOTIFICACAO "
                    "WHERE CHAVE = '3301'")
                  .AsString(),
              "Boletos de Cliente 3301|E|0|ORVEX_VEN.ENTIDADE");
    const core::Variant c = Valor("SELECT ANEXO FROM ORVEX.NOTIFICACAO_ANEXO WHERE NOME_ARQUIVO = 'c.pdf'");
    const core::Blob b = c.AsBlob();
    EXPECT_EQ(std::string(b.begin(), b.end()), "%PDF-c");
}

TEST_F(Notificacao, WithoutFilesTheListPlaceholderBecomesEmpty) {
    auto n = Para(3301, "financeiro@pantanalsuper.com.br");
    EXPECT_TRUE(notificar({n.get()}));
    EXPECT_EQ(Mensagem(3301), "Prezado Cliente 3301, seguem: .");
}

TEST_F(Notificacao, MissingFileLeavesNothingOfItsNotificationAndTheNextIsWritten) {
    auto n1 = Para(3301, "financeiro@pantanalsuper.com.br");
    Anexa(*n1, "a.pdf", Arquivo("a.pdf", "%PDF-a"), 0);
    Anexa(*n1, "sumiu.pdf", (pasta / "sumiu.pdf").string(), 0);
    auto n2 = Para(3302, "contas@bomcorte.com.br");
    pessoa.ExpectMessageContaining("Erro ao gerar Notificação. Erro: ");
    EXPECT_FALSE(notificar({n1.get(), n2.get()}));
    pessoa.Verify();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.NOTIFICACAO WHERE CHAVE = '3301'").AsInteger(), 0);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.NOTIFICACAO_ANEXO WHERE NOME_ARQUIVO = 'a.pdf'").AsInteger(), 0);
    EXPECT_EQ(Mensagem(3302), "Prezado Cliente 3302, seguem: .");
}

TEST_F(Notificacao, FailedAttachmentInsertTakesItsNotificationBack) {
    Dono("DROP SEQUENCE ORVEX.SQ_NOTIFICACAO_ANEXO");
    auto n = Para(3301, "financeiro@pantanalsuper.com.br");
    Anexa(*n, "a.pdf", Arquivo("a.pdf", "%PDF-a"), 0);
    pessoa.ExpectMessageContaining("Erro ao gerar Anexo Notificação. Erro: ");
    EXPECT_FALSE(notificar({n.get()}));
    pessoa.Verify();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.NOTIFICACAO").AsInteger(), 0);
}

TEST_F(Notificacao, EmptyListIsNotASuccess) { EXPECT_FALSE(notificar({})); }

TEST_F(Notificacao, FileSizeTextOfAPath) {
    EXPECT_EQ(getTamanhoArquivoFormatado(Arquivo("x.pdf", std::string(1536, 'x'))), "1,5 Kb");
    EXPECT_EQ(getTamanhoArquivoFormatado((pasta / "nada.pdf").string()), "-1 bytes");
}

TEST(Entidade, TagsAreFoundIgnoringCaseAndAppliedInOrder) {
    TEntidade e;
    e.adicionarTag(core::Variant(std::string("<A>")), core::Variant(std::string("<B>")));
    e.adicionarTag(core::Variant(std::string("<b>")), core::Variant(std::string("fim")));
    ASSERT_NE(e.Tag("<a>"), nullptr);
    EXPECT_EQ(e.Tag("<C>"), nullptr);
    EXPECT_EQ(SubstituiVariavelMensagem(e.ListaTags, "<a> e <B>"), "fim e fim");
}

}  // namespace
