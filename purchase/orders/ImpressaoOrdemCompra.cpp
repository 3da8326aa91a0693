// The order list's printed order: its preview, its e-mail to the seller, the approval
// attachment and the copy kept for the seller's acceptance of a futures negotiation.
#include <cstdio>
#include <string>
#include <vector>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/NotificacaoAcerto.h"
#include "purchase/orders/OrdemCompra.h"
#include "purchase/orders/RelatorioOrdemCompra.h"

namespace {

std::string NumeroOrdem(const core::Variant& ordem) { return core::text::FormatFloat("0", ordem.AsFloat()); }

// The report written to a file of the temporary folder, read back and removed.
std::vector<unsigned char> PdfTemporario(RelatorioOrdemCompra& relatorio, const std::string& nome) {
    const std::string arquivo = os::TempFolder() + "/" + nome;
    std::vector<unsigned char> bytes = relatorio.Pdf(arquivo);
    std::remove(arquivo.c_str());
    return bytes;
}

void Erro(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
}

}  // namespace

void TF_OrdemCompra::B_PrintClick(ui::Component*) {
    RelatorioOrdemCompra relatorio(MainTable->FieldByName("Número Ordem Compra").Value(), LayoutOrdem::Fornecedor);
    ui::Owned<TF_Preview> preview(ui::Create<TF_Preview>(this));
    preview->Execute(relatorio.Relatorio());
}

void TF_OrdemCompra::b_enviarClick(ui::Component*) {
    const core::Variant ordem = MainTable->FieldByName("Número Ordem Compra").Value();
    const std::string numero = NumeroOrdem(ordem);
    if (ModuleApplication().MessageBox("Deseja enviar a Ordem de Compra " + numero + " por e-mail ao Fornecedor?",
                                       "Atenção", ui::MB_YESNO | ui::MB_ICONWARNING) != ui::IDYES)
        return;
    RelatorioOrdemCompra relatorio(ordem, LayoutOrdem::Fornecedor);
    db::Query& d = relatorio.Dados();
    if (d.IsEmpty() || d.FieldByName("E_MAIL_COMPRADOR").IsNull()) {
        Erro("É necessário configurar o mail do comprador.");
        return;
    }
    if (d.FieldByName("E_MAIL_PECUARISTA").IsNull()) {
        Erro("É necessário configurar o mail do fornecedor " + d.FieldByName("NOME_PECUARISTA").AsString() + ".");
        return;
    }
    // The queue's sender delivers it with the company's mailbox: the window only queues it.
    EmailAcerto email;
    email.remetente = d.FieldByName("E_MAIL_COMPRADOR").AsString();
    email.destinatario = d.FieldByName("E_MAIL_PECUARISTA").AsString();
    email.assunto = "Referente à Ordem de Compra " + numero;
    email.mensagem = "Prezado Fornecedor \r\n\r\nSegue e-mail com o arquivo ORDEM_COMPRA.PDF anexado referente a "
                     "Ordem de Compra " +
                     numero;
    email.empresa = MainTable->FieldByName("Empresa").AsFloat();
    email.tabela = "ORVEX_PEC.ORDEM_COMPRA_GADO";
    email.chave = numero;
    email.anexos.push_back({"ORDEM_COMPRA.PDF", PdfTemporario(relatorio, "ORDEM_COMPRA_" + numero + ".PDF")});
    try {
        GravaNotificacaoAcerto(email);
    } catch (const std::exception&) {
        Erro("Problemas no envio do e-mail...");
        Erro("Problemas no envio do e-mail do fornecedor ...");
    }
}

void TF_OrdemCompra::gerarAnexoParaAprovacao() {
    const core::Variant ordem = MainTable->FieldByName("Número Ordem Compra").Value();
    RelatorioOrdemCompra relatorio(ordem, LayoutOrdem::Anexo);
    db::Query& d = relatorio.Dados();
    const bool aprova = !d.IsEmpty() ? d.FieldByName("APROVACAO_ORDEM_COMPRA").AsInteger() == 1
                                     : PrimeiroValor("SELECT NVL(APROVACAO_ORDEM_COMPRA, 0) FROM ORVEX_PEC.PARAMETROS "
                                                     "WHERE CODIGO_EMPRESA = :E",
                                                     {{"E", MainTable->FieldByName("Empresa").Value()}})
                                               .AsInteger() == 1;
    if (!aprova) return;
    const std::string numero = NumeroOrdem(ordem);
    const std::string nome = "OC_MATERIA_PRIMA" + numero + ".pdf";
    core::Blob bytes = PdfTemporario(relatorio, nome);
    // Replaced as one: the workflow never sees the order without its attachment.
    NaTransacao(MainTable->GetDatabase(), [&] {
        ExecutaSql({"DELETE FROM ORVEX_GER.WORKFLOW_ANEXO WHERE ID_TABELA_BASE = 8 AND CHAVE = :CHAVE"},
                   {{"CHAVE", core::Variant(numero)}});
        ExecutaSql({"INSERT INTO ORVEX_GER.WORKFLOW_ANEXO (ID_WORKFLOW_ANEXO, ID_TABELA_BASE, CHAVE, DATA_CRIACAO, "
                    "USUARIO_CRIACAO, NOME_ANEXO, ANEXO) VALUES (:ID, 8, :CHAVE, :DATA, :USUARIO, :NOME, :ANEXO)"},
                   {{"ID", core::Variant(ProximaSequencia("ORVEX_GER.SQ_WORKFLOW_ANEXO"))},
                    {"CHAVE", core::Variant(numero)},
                    {"DATA", core::Variant(DataServidor())},
                    {"USUARIO", core::Variant(RetornaUsuario())},
                    {"NOME", core::Variant(nome)},
                    {"ANEXO", core::Variant(std::move(bytes))}});
    });
}

void TF_OrdemCompra::gravaPDFOrdemCompra(double AIdOrdemCompraGado) {
    const core::Variant ordem(AIdOrdemCompraGado);
    RelatorioOrdemCompra relatorio(ordem, LayoutOrdem::Fornecedor);
    // The copy stays in the temporary folder, as the seller's acceptance may ask for it again.
    const std::string arquivo = os::TempFolder() + "/OrdemCompraGado_" + NumeroOrdem(ordem) + ".pdf";
    core::Blob bytes = relatorio.Pdf(arquivo);
    ExecutaSql({"UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET PDF_ACEITE_NEGOCIACAO_M_FUTURO = :PDF "
                "WHERE ID_ORDEM_COMPRA_GADO = :O"},
               {{"PDF", core::Variant(std::move(bytes))}, {"O", ordem}});
}

void TF_OrdemCompra::AnexosDoFechamento() {
    gerarAnexoParaAprovacao();
    db::Query& o = *MainTable;
    if (Q_Parametro_Compra->FieldByName("ACEITE_NEGOCIACAO_FUTURA").AsInteger() == 1 &&
        o.FieldByName("NEGOCIACAO_MERCADO_FUTURO").AsInteger() == 1)
        gravaPDFOrdemCompra(o.FieldByName("Número Ordem Compra").AsFloat());
}
