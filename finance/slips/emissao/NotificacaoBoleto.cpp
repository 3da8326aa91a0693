#include "finance/slips/emissao/NotificacaoBoleto.h"

#include <memory>

#include "finance/receivables/Notify.h"
#include "finance/slips/emissao/GerenciadorDocumentos.h"
#include "finance/slips/emissao/HistoricoBoleto.h"
#include "framework/Modulo.h"
#include "platform/core/Text.h"
#include "finance/slips/emissao/Consulta.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace boleto {

namespace {

GerenciadorDocumentos* gerenciador = nullptr;
bool faltasAvisadas = false;

bool EmpresaEnviaBoletos(double titulo) {
    auto q = NovaConsulta("SELECT 1 FROM ORVEX_FIN.TITULO_RECEBER T, ORVEX_FIN.PARAMETROS P"
                      " WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO AND P.CODIGO_EMPRESA = T.CODIGO_EMPRESA"
                      " AND P.ENVIAR_EMAIL_BOLETO = 1");
    q->ParamByName("TITULO").SetAsFloat(titulo);
    q->Open();
    return !q->IsEmpty();
}

const char* const kDadosEmail =
    "SELECT P.ENVIAR_EMAIL_BOLETO, P.ID_AUTO_TEXTO, A.ASSUNTO, A.MENSAGEM, PN.REMETENTE_DEFAULT, C.ID_ENTIDADE,"
    " C.RAZAO_SOCIAL, NVL(C.CGC, C.CGC_CPF) CLIENTE_CNPJ, A.ID_PROCESSO_NOTIFICACAO, T.CODIGO_EMPRESA,"
    " T.SEQUENCIAL_TITULO_RECEBER, E.CGC EMPRESA_CNPJ, E.RAZAO_SOCIAL EMPRESA_RAZAO_SOCIAL, E.ENDERECO EMPRESA_ENDERECO,"
    " E.CEP EMPRESA_CEP, E.UF EMPRESA_UF, E.CIDADE EMPRESA_CIDADE,"
    " (SELECT MIN(N.NOTA_SAIDA) FROM ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R, ORVEX_MAT.NOTA_SAIDA N"
    "   WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
    "     AND N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA) NOTA_SAIDA, T.DATA_VENCIMENTO"
    " FROM ORVEX_FIN.TITULO_RECEBER T, ORVEX_FIN.CLIENTE C, ORVEX_FIN.PARAMETROS P, ORVEX_FIS.EMPRESA E,"
    " ORVEX.AUTO_TEXTO A, ORVEX.PROCESSO_NOTIFICACAO PN"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER AND C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
    " AND P.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND P.ENVIAR_EMAIL_BOLETO = 1 AND E.CODIGO_EMPRESA = T.CODIGO_EMPRESA"
    " AND A.ID_AUTO_TEXTO (+) = P.ID_AUTO_TEXTO AND PN.ID_PROCESSO_NOTIFICACAO (+) = A.ID_PROCESSO_NOTIFICACAO";

void Etiquetas(TEntidade& e, db::Query& q) {
    for (const char* campo :
         {"EMPRESA_CNPJ", "EMPRESA_RAZAO_SOCIAL", "EMPRESA_ENDERECO", "EMPRESA_CEP", "EMPRESA_UF", "EMPRESA_CIDADE", "CLIENTE_CNPJ"})
        e.adicionarTag(core::Variant("<" + std::string(campo) + ">"), q.FieldByName(campo).AsVariant());
    e.adicionarTag(core::Variant(std::string("<CLIENTE_RAZAO_SOCIAL>")), q.FieldByName("RAZAO_SOCIAL").AsVariant());
    for (const char* vazio : {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>",
                              "<CLIENTE_TOTAL_VENCER>", "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>",
                              "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>"})
        e.adicionarTag(core::Variant(std::string(vazio)), core::Variant(std::string()));
    e.adicionarTag(core::Variant(std::string("<TITULO_DATA_VENCIMENTO>")),
                   core::Variant(q.FieldByName("DATA_VENCIMENTO").AsString()));
    e.adicionarTag(core::Variant(std::string("<TITULO_NUMERO_NOTA>")), q.FieldByName("NOTA_SAIDA").AsVariant());
}

// Tells the manager's log once a run what the e-mail of the title's NF-e lacks.
void AvisaFaltas(double titulo, bool semRemetente, bool semDestinatario) {
    if (faltasAvisadas || !gerenciador) return;
    auto q = NovaConsulta("SELECT NF.NUMERO_DOCUMENTO, NF.SERIE FROM ORVEX_FIN.TITULO_RECEBER T,"
                      " ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R, ORVEX_MAT.NOTA_SAIDA N, ORVEX_NFE.NOTA_FISCAL NF"
                      " WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO AND R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                      " AND N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA AND N.SITUACAO = 'I'"
                      " AND NF.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND NF.SITUACAO = 'A'");
    q->ParamByName("TITULO").SetAsFloat(titulo);
    q->Open();
    const std::string nota = " para a NFe " + q->FieldByName("NUMERO_DOCUMENTO").AsString() + " série " +
                             q->FieldByName("SERIE").AsString();
    if (semRemetente)
        gerenciador->ExibirLog("É necessário informar o email do remetente(Processo Notificação 1)" + nota, CorLog::Vermelho);
    if (semDestinatario)
        gerenciador->ExibirLog("É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade)" + nota,
                               CorLog::Vermelho);
    faltasAvisadas = true;
}

}  // namespace

GerenciadorDocumentos* GerenciadorEDoc() { return gerenciador; }
void DefineGerenciadorEDoc(GerenciadorDocumentos* g) { gerenciador = g; }
void NovaGeracaoBoletos() { faltasAvisadas = false; }

std::string EmailsFinanceirosEntidade(double idEntidade) {
    auto q = NovaConsulta("SELECT EMAIL FROM ORVEX_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO_MAIL = 'FI'"
                      " ORDER BY ID_ENTIDADE_EMAIL");
    q->ParamByName("ID_ENTIDADE").SetAsFloat(idEntidade);
    q->Open();
    std::string r;
    for (q->First(); !q->Eof(); q->Next()) r += (r.empty() ? "" : ";") + q->Fields(0).AsString();
    return r;
}

bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar) {
    return GerarNotificacaoEnvioBoleto(SequencialTitulo, "", Enviar);
}

bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, const std::string& Caminho, bool Enviar) {
    if (!Enviar || !EmpresaEnviaBoletos(SequencialTitulo)) return true;
    auto dados = NovaConsulta(kDadosEmail);
    dados->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(SequencialTitulo);
    dados->Open();
    if (dados->IsEmpty()) {
        if (gerenciador)
            gerenciador->ExibirLog("Esta empresa não está com parâmetros de Notificação configurados.", CorLog::Vermelho);
        else
            ui::MessageDlg("ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.",
                           ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
        return true;
    }
    const std::string destinatarios = EmailsFinanceirosEntidade(dados->FieldByName("ID_ENTIDADE").AsFloat());
    const std::string remetente = dados->FieldByName("REMETENTE_DEFAULT").AsString();
    const bool semRemetente = core::text::Trim(remetente).empty();
    const bool semDestinatario = core::text::Trim(destinatarios).empty();
    if (semRemetente || semDestinatario) {
        AvisaFaltas(SequencialTitulo, semRemetente, semDestinatario);
        return false;
    }
    TNotificacoes n;
    n.chave = core::Variant(SequencialTitulo);
    n.tabela = core::Variant(std::string("ORVEX_FIN.TITULO_RECEBER"));
    n.remetente = core::Variant(remetente);
    n.destinatario = core::Variant(destinatarios);
    n.assunto = dados->FieldByName("ASSUNTO").AsVariant();
    n.mensagem = dados->FieldByName("MENSAGEM").AsVariant();
    n.nome = dados->FieldByName("RAZAO_SOCIAL").AsVariant();
    n.codigoEmpresa = dados->FieldByName("CODIGO_EMPRESA").AsVariant();
    n.idProcesso = dados->FieldByName("ID_PROCESSO_NOTIFICACAO").AsVariant();
    n.Entidade.idEntidade = dados->FieldByName("ID_ENTIDADE").AsVariant();
    Etiquetas(n.Entidade, *dados);
    const std::string caminho = Caminho.empty() ? carregarBoleto(SequencialTitulo) : Caminho;
    if (!caminho.empty()) {
        auto anexo = std::make_unique<TAnexo>();
        const std::string nome = caminho.substr(caminho.find_last_of("/\\") == std::string::npos ? 0 : caminho.find_last_of("/\\") + 1);
        anexo->nomeArquivo = core::Variant(nome);
        anexo->caminhoArquivo = core::Variant(caminho);
        anexo->tamanhoArquivo = core::Variant(getTamanhoArquivoFormatado(caminho));
        n.ListaAnexos.push_back(std::move(anexo));
        n.Entidade.adicionarTag(core::Variant(std::string("<LISTA_ANEXO>")), core::Variant(nome));
    }
    return notificar({&n});
}

}  // namespace boleto
