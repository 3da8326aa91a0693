#include "purchase/orders/NotificacaoAcerto.h"

#include <memory>

#include "framework/ORVEX.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "purchase/orders/DemonstrativoAcerto.h"
#include "purchase/orders/ConsultaOrdem.h"

namespace {

const char* const kProcesso =
    "SELECT P.REMETENTE_DEFAULT EMAIL_REMETENTE, P.ID_PROCESSO_NOTIFICACAO, A.ASSUNTO, A.NOME, A.MENSAGEM "
    "FROM ORVEX.PROCESSO_NOTIFICACAO P, ORVEX.AUTO_TEXTO A WHERE P.ID_PROCESSO_NOTIFICACAO = 8 "
    "AND A.ID_PROCESSO_NOTIFICACAO (+) = P.ID_PROCESSO_NOTIFICACAO ORDER BY A.ID_AUTO_TEXTO";

const char* const kSemRemetente =
    "É necessário configurar o e-mail do Setor de Compras. (Cadastro Empresa -> Parâmetros Internet ->  E-Mail "
    "Setor Compras)";

std::string SemDestinatario() {
    return "Não existe e-mail cadastrado no cadastro do pecuarista! Verifique o e-mail configurado\r\n"
           "nos Dados Gerais da Entidade ou então e-mail do tipo \"Pessoal\" na relação de e-mails\r\n"
           "cadastrados.";
}

std::string Etiquetas(std::string texto, const AcertoA& a) {
    const std::string data =
        a.dataAbate.IsNull() ? std::string() : core::text::FormatDateTime("dd/mm/yyyy", a.dataAbate.AsDateTime());
    const std::pair<const char*, std::string> tags[] = {{"<DATA_ABATE>", data},
                                                        {"<NOME_FANTASIA_EMPRESA>", a.nomeFantasia},
                                                        {"<CIDADE_EMPRESA>", a.cidadeEmpresa},
                                                        {"<UF_EMPRESA>", a.ufEmpresa}};
    for (const auto& [tag, valor] : tags) texto = SubstituiTexto(texto, tag, valor);
    return texto;
}

void Executa(db::Query& q, const std::string& sql, const ParametrosSql& params) {
    q.Close();
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : params) q.ParamByName(nome).SetValue(valor);
    q.ExecSQL();
}

}  // namespace

EmailAcerto PreparaEmailAcerto(const AcertoA& a) {
    EmailAcerto e;
    auto q = AbreConsulta(kProcesso, {});
    std::string assunto, mensagem, remetente;
    if (!q->IsEmpty()) {
        e.processo = q->FieldByName("ID_PROCESSO_NOTIFICACAO").AsFloat();
        assunto = q->FieldByName("ASSUNTO").AsString();
        mensagem = q->FieldByName("MENSAGEM").AsString();
        remetente = q->FieldByName("EMAIL_REMETENTE").AsString();
    }
    e.assunto = Etiquetas(assunto, a);
    e.mensagem = Etiquetas(SubstituiTexto(mensagem, "<NOME_PECUARISTA>", a.pecuarista), a);
    e.remetente = remetente.empty() ? a.emailComprador : remetente;
    e.destinatario = a.emailPecuarista;
    if (e.remetente.empty())
        e.erro = kSemRemetente;
    else if (e.destinatario.empty())
        e.erro = SemDestinatario();
    if (e.assunto.empty()) e.assunto = "Falha envio/estrutura Integração Safe Trace";
    return e;
}

double GravaNotificacaoAcerto(const EmailAcerto& e) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    db::Database& base = q.GetDatabase();
    const double id = ProximaSequencia("ORVEX.SQ_NOTIFICACAO");
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        Executa(q,
                "INSERT INTO ORVEX.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, "
                "TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA) VALUES "
                "(:ID, :PROCESSO, TRUNC(SYSDATE), :USUARIO, 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, "
                ":TABELA, :CHAVE, :EMPRESA)",
                {{"ID", id},
                 {"PROCESSO", e.processo},
                 {"USUARIO", core::text::Trim(RetornaUsuario())},
                 {"REMETENTE", e.remetente},
                 {"DESTINATARIO", e.destinatario},
                 {"ASSUNTO", e.assunto},
                 {"MENSAGEM", e.mensagem},
                 {"TABELA", e.tabela},
                 {"CHAVE", e.chave},
                 {"EMPRESA", e.empresa}});
        for (const AnexoAcerto& a : e.anexos) {
            q.Close();
            q.SQL().SetText(
                "INSERT INTO ORVEX.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO) "
                "VALUES (ORVEX.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID, :ANEXO, :NOME)");
            q.ParamByName("ID").SetAsFloat(id);
            q.ParamByName("ANEXO").SetAsBlob(a.bytes);
            q.ParamByName("NOME").SetAsString(a.nomeArquivo);
            q.ExecSQL();
        }
        if (propria) base.Commit();
    } catch (...) {
        if (propria && base.InTransaction()) base.Rollback();
        throw;
    }
    return id;
}
