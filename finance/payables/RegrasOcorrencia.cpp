#include "finance/payables/RegrasOcorrencia.h"

#include <cmath>

#include "finance/payables/ConsultasPagar.h"
#include "platform/db/Query.h"
#include "platform/db/Field.h"

namespace pagar {

namespace {
std::string Texto(const core::Variant& v) { return v.IsNull() ? std::string() : v.AsString(); }
int Inteiro(const core::Variant& v) { return v.IsNull() ? 0 : static_cast<int>(v.AsFloat()); }
const std::string kAspas = "\"";
}  // namespace

const char* const kMensagemSemPermissaoExcluir = "Usuário não possui permissão para excluir a Ocorrência !";
const char* const kMensagemGeradaVencimentoFixo =
    "Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo. "
    "Por favor verifique.";
const char* const kMensagemOrdemExclusao =
    "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser excluídas "
    "de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída.";
const char* const kMensagemComplemento = "Por Favor informe o Complemento!";

TipoOcorrencia LeTipoOcorrencia(const core::Variant& id) {
    TipoOcorrencia t;
    if (id.IsNull() || Texto(id).empty()) return t;
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT /*PRG #4044*/ DESCRICAO, NVL(COMPLEMENTO, 0) TEM_COMPLEMENTO, TIPO_COMPLEMENTO, CAMPO_MODIFICACAO,"
        "       NVL(ATUALIZA_TITULO, 0) ATUALIZA_TITULO,"
        "       ORVEX_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(ID_OCORRENCIA_PAGAR) PERMISSAO"
        "  FROM ORVEX_FIN.OCORRENCIA_PAGAR WHERE ID_OCORRENCIA_PAGAR = :ID");
    q.ParamByName("ID").SetValue(id);
    q.Open();
    if (q.IsEmpty()) return t;
    t.existe = true;
    t.descricao = q.FieldByName("DESCRICAO").AsString();
    t.temComplemento = Inteiro(q.FieldByName("TEM_COMPLEMENTO").Value());
    t.tipoComplemento = q.FieldByName("TIPO_COMPLEMENTO").AsString();
    t.campoModificacao = q.FieldByName("CAMPO_MODIFICACAO").AsString();
    t.atualizaTitulo = Inteiro(q.FieldByName("ATUALIZA_TITULO").Value());
    t.permissao = Inteiro(q.FieldByName("PERMISSAO").Value());
    return t;
}

Complemento ComplementoDoTipo(const TipoOcorrencia& tipo, const std::string& numeroTitulo,
                              const std::string& numeroBanco) {
    Complemento c;
    if (tipo.temComplemento != 1) {
        c.definido = true;
        c.valor = ".";
        return c;
    }
    c.habilitado = true;
    c.corJanela = true;
    if (tipo.tipoComplemento == "D") {
        c.mascara = "!99/99/0000;0;";
    } else if (tipo.tipoComplemento == "C") {
        c.definido = true;
        if (tipo.campoModificacao == "U") c.valor = numeroTitulo;
        else if (tipo.campoModificacao == "R") c.valor = numeroBanco;
        else if (tipo.campoModificacao == "G") {
            c.valor = ".";
            c.habilitado = false;
            c.corJanela = false;
        } else c.definido = false;
    } else if (tipo.tipoComplemento == "V") {
        c.definido = true;
        c.valor = ".";
        c.habilitado = false;
    }
    return c;
}

std::string MensagemTipoNaoPermitido(const std::string& usuario, const std::string& descricao) {
    return "Operação não permitida! Usuário: " + kAspas + usuario + kAspas +
           ", não tem permissão na oocorrencia a pagar: " + kAspas + descricao + kAspas + ".  Por favor, verifique!";
}

std::string MensagemExclusaoNaoPermitida(const std::string& usuario) {
    return "Operação não permitida! Usuário: " + kAspas + usuario + kAspas +
           ", não tem permissão na Ocorrência à pagar.  Por favor, verifique!";
}

std::string MensagemOcorrenciaLogistica(const std::string& id) {
    return "Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (" + id +
           "). Por favor, efetue a exclusão pela tela de Ocorrência de Logística.";
}

bool GeradaPorVencimentoFixo(const core::Variant& notaEntrada, const std::string& origem,
                             const std::string& observacao) {
    return !notaEntrada.IsNull() && origem == "A" && observacao.compare(0, 5, "(CVF)") == 0;
}

bool UltimaQueAtualiza(const core::Variant& titulo, const core::Variant& dataCriacao) {
    const core::Variant ultima = ValorConsulta(
        "SELECT /*PRG #4044*/ MAX(H.DATA_CRIACAO) FROM ORVEX_FIN.HISTORICO_OCORRENCIA H, ORVEX_FIN.OCORRENCIA_PAGAR O"
        " WHERE H.SEQUENCIAL_TITULO_PAGAR = :T AND O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"
        "   AND NVL(O.ATUALIZA_TITULO, 0) = 1",
        {{"T", titulo}});
    if (ultima.IsNull()) return true;
    // within half a second: the times come back through two different reads
    return !dataCriacao.IsNull() && std::fabs(ultima.AsDateTime().Value() - dataCriacao.AsDateTime().Value()) < 0.5 / 86400;
}

}  // namespace pagar
