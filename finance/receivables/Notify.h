#pragma once
// The e-mail queue's writer: notifications built in memory (recipient entity, placeholders,
// files) and written as ORVEX.NOTIFICACAO rows with their ORVEX.NOTIFICACAO_ANEXO files, which
// a sending service outside the modules picks up.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace core {
struct FormatSettings;
}

// One placeholder of a notification text and what replaces it.
struct TTag {
    core::Variant variavel;
    core::Variant valor;
};

// The recipient entity and its placeholders, applied in the order they were added.
class TEntidade {
public:
    core::Variant idEntidade;
    std::vector<std::unique_ptr<TTag>> ListaTags;
    bool adicionarTag(std::unique_ptr<TTag> Tag);
    bool adicionarTag(const core::Variant& variavel, const core::Variant& valor);
    TTag* Tag(const std::string& variavel);  // by name, ignoring case; nullptr when absent
};

// One file to attach; idEntidade 0 (or empty) sends it with every notification of a batch.
struct TAnexo {
    core::Variant nomeArquivo;
    core::Variant caminhoArquivo;
    core::Variant tamanhoArquivo;
    core::Variant idEntidade;
};

// One e-mail to one recipient entity.
class TNotificacoes {
public:
    core::Variant chave, tabela, remetente, destinatario, assunto, mensagem, nome, codigoEmpresa, idProcesso;
    std::vector<std::unique_ptr<TAnexo>> ListaAnexos;
    TEntidade Entidade;
};

// Writes each notification with its attachments, committed together; a failure is shown and
// leaves nothing of that notification. True only when every notification was written (false
// for an empty list).
bool notificar(const std::vector<TNotificacoes*>& pListaNotificacoes);
std::string SubstituiVariavelMensagem(const std::vector<std::unique_ptr<TTag>>& ListaTags,
                                      const std::string& mensagemOriginal);
// -1 when nothing is found at the path.
int64_t TamanhoArquivoBytes(const std::string& arquivo);
std::string getTamanhoArquivoFormatado(const std::string& Caminho);
