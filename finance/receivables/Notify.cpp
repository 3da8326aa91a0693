#include "finance/receivables/Notify.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "finance/receivables/RegrasTituloReceber.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"

namespace {

namespace fs = std::filesystem;
namespace tx = core::text;

bool SemEntidade(const core::Variant& v) { return v.IsNull() || v.AsString().empty() || v.AsString() == "0"; }

// The attachments that go with this notification: the shared ones and those of its entity.
std::vector<const TAnexo*> AnexosDa(const TNotificacoes& n) {
    std::vector<const TAnexo*> anexos;
    for (const auto& a : n.ListaAnexos)
        if (SemEntidade(a->idEntidade) || a->idEntidade.AsString() == n.Entidade.idEntidade.AsString())
            anexos.push_back(a.get());
    return anexos;
}

core::Blob LeArquivo(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    if (!in) throw core::Exception("Não foi possível ler o arquivo " + caminho);
    return core::Blob(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Erro(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
}

void GravaNotificacao(const TNotificacoes& n, double id, const std::vector<const TAnexo*>& anexos,
                      const std::vector<core::Blob>& conteudos) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "INSERT INTO ORVEX.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO, "
        "REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA) VALUES (:ID, :PROCESSO, "
        "SYSDATE, TRIM(USER), 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, :TABELA, :CHAVE, :EMPRESA)");
    q.ParamByName("ID").SetAsFloat(id);
    q.ParamByName("PROCESSO").SetValue(n.idProcesso.IsNull() ? core::Variant() : core::Variant(n.idProcesso.AsFloat()));
    q.ParamByName("REMETENTE").SetAsString(n.remetente.AsString());
    q.ParamByName("DESTINATARIO").SetAsString(n.destinatario.AsString());
    q.ParamByName("ASSUNTO").SetAsString(SubstituiVariavelMensagem(n.Entidade.ListaTags, n.assunto.AsString()));
    q.ParamByName("MENSAGEM").SetAsString(SubstituiVariavelMensagem(n.Entidade.ListaTags, n.mensagem.AsString()));
    q.ParamByName("TABELA").SetAsString(n.tabela.AsString());
    q.ParamByName("CHAVE").SetAsString(n.chave.AsString());
    q.ParamByName("EMPRESA").SetValue(n.codigoEmpresa.IsNull() ? core::Variant()
                                                              : core::Variant(n.codigoEmpresa.AsFloat()));
    q.ExecSQL();
    for (size_t i = 0; i < anexos.size(); ++i) {
        db::Query a;
        a.SetDatabaseName("Data_Base");
        a.SQL().SetText(
            "INSERT INTO ORVEX.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO) "
            "VALUES (ORVEX.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID, :ANEXO, :NOME)");
        a.ParamByName("ID").SetAsFloat(id);
        a.ParamByName("ANEXO").SetAsBlob(conteudos[i]);
        a.ParamByName("NOME").SetAsString(anexos[i]->nomeArquivo.AsString());
        try {
            a.ExecSQL();
        } catch (const std::exception& e) {
            throw core::Exception("Erro ao gerar Anexo Notificação. Erro: " + std::string(e.what()));
        }
    }
}

}  // namespace

bool TEntidade::adicionarTag(std::unique_ptr<TTag> Tag) {
    ListaTags.push_back(std::move(Tag));
    return true;
}

bool TEntidade::adicionarTag(const core::Variant& variavel, const core::Variant& valor) {
    return adicionarTag(std::make_unique<TTag>(TTag{variavel, valor}));
}

TTag* TEntidade::Tag(const std::string& variavel) {
    for (const auto& t : ListaTags)
        if (tx::SameText(t->variavel.AsString(), variavel)) return t.get();
    return nullptr;
}

std::string SubstituiVariavelMensagem(const std::vector<std::unique_ptr<TTag>>& ListaTags,
                                      const std::string& mensagemOriginal) {
    std::vector<std::pair<std::string, std::string>> tags;
    for (const auto& t : ListaTags) tags.emplace_back(t->variavel.AsString(), t->valor.AsString());
    return receber::SubstituiTags(tags, mensagemOriginal);
}

int64_t TamanhoArquivoBytes(const std::string& arquivo) {
    std::error_code erro;
    const auto tamanho = fs::file_size(arquivo, erro);
    return erro ? -1 : static_cast<int64_t>(tamanho);
}

std::string getTamanhoArquivoFormatado(const std::string& Caminho) {
    return receber::FormataTamanhoArquivo(TamanhoArquivoBytes(Caminho), ModuleApplication().GetFormatSettings());
}

bool notificar(const std::vector<TNotificacoes*>& pListaNotificacoes) {
    bool todas = !pListaNotificacoes.empty();
    for (TNotificacoes* n : pListaNotificacoes) {
        const double id = ProximaSequencia("ORVEX.SQ_NOTIFICACAO");
        const std::vector<const TAnexo*> anexos = AnexosDa(*n);
        std::string nomes;
        for (const TAnexo* a : anexos) nomes += (nomes.empty() ? "" : "; ") + a->nomeArquivo.AsString();
        if (TTag* lista = n->Entidade.Tag("<LISTA_ANEXO>")) lista->valor = core::Variant(nomes);
        db::Query base;
        base.SetDatabaseName("Data_Base");
        db::Database& banco = base.GetDatabase();
        // A caller's open transaction takes the rows with its own commit.
        const bool propria = !banco.InTransaction();
        try {
            std::vector<core::Blob> conteudos;
            for (const TAnexo* a : anexos) conteudos.push_back(LeArquivo(a->caminhoArquivo.AsString()));
            if (propria) banco.StartTransaction();
            GravaNotificacao(*n, id, anexos, conteudos);
            if (propria) banco.Commit();
        } catch (const std::exception& e) {
            if (propria && banco.InTransaction()) banco.Rollback();
            const std::string texto = e.what();
            Erro(texto.rfind("Erro ao gerar Anexo Notificação", 0) == 0 ? texto
                                                                           : "Erro ao gerar Notificação. Erro: " + texto);
            todas = false;
        }
    }
    return todas;
}
