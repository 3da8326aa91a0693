#pragma once
// Occurrences of a payable title: what the complement edit becomes for a kind, the refusals
// of adding and deleting, and their messages.
#include <string>

#include "platform/core/Variant.h"

namespace pagar {

// An occurrence kind as the catalogue gives it.
struct TipoOcorrencia {
    bool existe = false;
    std::string descricao;
    int temComplemento = 0;        // 1 when the kind takes a complement
    std::string tipoComplemento;   // "D" date, "C" a title column, "V" none, other free text
    std::string campoModificacao;  // for "C": "U" number, "R" bank number, "G" none
    int atualizaTitulo = 0;
    int permissao = 0;             // the user may use it
};

// Reads the kind typed (and whether the session's user may use it).
TipoOcorrencia LeTipoOcorrencia(const core::Variant& id);

// How the complement edit is left for a kind; valor applies only when definido.
struct Complemento {
    bool habilitado = false;
    std::string mascara;
    bool definido = false;
    std::string valor;
    bool corJanela = false;  // window colour, else button face or menu colour
};
Complemento ComplementoDoTipo(const TipoOcorrencia& tipo, const std::string& numeroTitulo,
                              const std::string& numeroBanco);

std::string MensagemTipoNaoPermitido(const std::string& usuario, const std::string& descricao);
std::string MensagemExclusaoNaoPermitida(const std::string& usuario);
std::string MensagemOcorrenciaLogistica(const std::string& id);
extern const char* const kMensagemSemPermissaoExcluir;
extern const char* const kMensagemGeradaVencimentoFixo;
extern const char* const kMensagemOrdemExclusao;
extern const char* const kMensagemComplemento;

// A row made from an invoice's fixed-day due-date rule.
bool GeradaPorVencimentoFixo(const core::Variant& notaEntrada, const std::string& origem,
                             const std::string& observacao);
// A title-updating row may go only when it is the title's latest title-updating row.
bool UltimaQueAtualiza(const core::Variant& titulo, const core::Variant& dataCriacao);

}  // namespace pagar
