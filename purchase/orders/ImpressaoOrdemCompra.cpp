// The order list's printed order: its preview, its e-mail to the seller, the approval
// attachment and the copy kept for the seller's acceptance of a futures negotiation.
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/AutenticaSenha.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/net/Smtp.h"
#include "platform/os/Os.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "purchase/orders/ConsultaOrdem.h"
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

// The plain form of the company's remembered mail password; one this installation's key cannot
// read (another key, an old form) counts as none, so the window asks for it again.
std::string SenhaGuardada(const db::Field& campo) {
    if (campo.IsNull() || campo.AsString().empty()) return {};
    try {
        return net::sendmail::Decrypt(campo.AsString());
    } catch (const std::exception&) {
        return {};
    }
}

// A folder of its own for the e-mailed PDF: two sends never overwrite each other's file.
struct PastaTemporaria {
    std::string caminho;
    PastaTemporaria() {
        static std::atomic<int> seguinte{0};
        caminho = os::TempFolder() + "/orvex-ordem-" + std::to_string(::getpid()) + "-" + std::to_string(++seguinte);
        std::filesystem::create_directories(caminho);
    }
    ~PastaTemporaria() {
        std::error_code ignora;
        std::filesystem::remove_all(caminho, ignora);
    }
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;
};

}  // namespace

void TF_OrdemCompra::B_PrintClick(ui::Component*) {
    RelatorioOrdemCompra relatorio(MainTable->FieldByName("Número Ordem Compra").Value(), LayoutOrdem::Fornecedor);
    ui::Owned<TF_Preview> preview(ui::Create<TF_Preview>(this));
    preview->Execute(relatorio.Relatorio());
}

void TF_OrdemCompra::b_enviarClick(ui::Component*) {
    const core::Variant ordem = MainTable->FieldByName("Número Ordem Compra").Value();
    const core::Variant empresa = MainTable->FieldByName("Empresa").Value();
    const std::string numero = NumeroOrdem(ordem);
    if (ModuleApplication().MessageBox("Deseja enviar a Ordem de Compra " + numero + " por e-mail ao Fornecedor?",
                                       "Atenção", ui::MB_YESNO | ui::MB_ICONWARNING) != ui::IDYES)
        return;
    RelatorioOrdemCompra relatorio(ordem, LayoutOrdem::Fornecedor);
    db::Query& d = relatorio.Dados();
    const std::string assunto = "Referente à Ordem de Compra " + numero;
    const std::string corpo =
        "Prezado Fornecedor \r\n\r\nSegue e-mail com o arquivo ORDEM_COMPRA.PDF anexado referente a Ordem de Compra " +
        numero;
    if (d.IsEmpty() || d.FieldByName("E_MAIL_COMPRADOR").IsNull()) {
        Erro("É necessário configurar o mail do comprador.");
        return;
    }
    const std::string comprador = d.FieldByName("E_MAIL_COMPRADOR").AsString();
    const bool autentica = d.FieldByName("UTILIZA_AUTENTICACAO_SERVIDOR").AsInteger() == 1;
    bool grava = d.FieldByName("GRAVAR_SENHA_AUTENTICACAO").AsInteger() == 1;
    std::string senha = SenhaGuardada(d.FieldByName("SENHA_AUTENTICACAO"));
    if (autentica) {
        ui::Owned<TF_AutenticaSenha> janela(ui::Create<TF_AutenticaSenha>(&ModuleApplication()));
        janela->edtEmail->SetText(comprador);
        janela->cbGravaSenha->SetChecked(grava);
        janela->edtSenha->SetText(grava ? senha : std::string());
        janela->Autenticou = false;
        janela->ShowModal();
        if (!janela->Autenticou) return;
        grava = janela->cbGravaSenha->Checked();
        senha = janela->edtSenha->Text();
    } else {
        grava = false;
    }
    if (d.FieldByName("E_MAIL_PECUARISTA").IsNull()) {
        Erro("É necessário configurar o mail do fornecedor " + d.FieldByName("NOME_PECUARISTA").AsString() + ".");
        return;
    }
    net::SmtpSettings servidor;
    servidor.host = d.FieldByName("HOST_SMTP").AsString();
    if (!d.FieldByName("PORTA_SMTP").IsNull()) servidor.port = d.FieldByName("PORTA_SMTP").AsInteger();
    // Without a login the server gets none: an unasked AUTH would fail on servers that offer none.
    if (autentica) servidor.user = comprador;
    if (d.FieldByName("POSSUI_CONEXAO_SEGURA_SSL").AsInteger() != 1)
        servidor.security = net::SmtpSecurity::None;
    else if (servidor.port == 465)
        servidor.security = net::SmtpSecurity::Tls;
    else
        servidor.security = net::SmtpSecurity::StartTls;
    net::MailMessage mensagem;
    mensagem.from = comprador;
    mensagem.to = {d.FieldByName("E_MAIL_PECUARISTA").AsString()};
    mensagem.subject = assunto;
    mensagem.body = corpo;
    mensagem.attachmentName = "ORDEM_COMPRA.PDF";
    PastaTemporaria pasta;
    mensagem.attachmentPath = pasta.caminho + "/ORDEM_COMPRA.PDF";
    relatorio.Pdf(mensagem.attachmentPath);
    std::string guardada;
    try {
        // The library takes the stored form only: the plain password stays in this call.
        const std::string cifrada = senha.empty() ? std::string() : net::sendmail::Encrypt(senha);
        net::sendmail::Enviar(servidor, cifrada, mensagem);
        if (grava) guardada = cifrada;
    } catch (const std::exception&) {
        Erro("Problemas no envio do e-mail...");
        Erro("Problemas no envio do e-mail do fornecedor ...");
        return;
    }
    NaTransacao(MainTable->GetDatabase(), [&] {
        ExecutaSql({"UPDATE ORVEX_FIS.EMPRESA SET GRAVAR_SENHA_AUTENTICACAO = :GRAVA, SENHA_AUTENTICACAO = :SENHA "
                    "WHERE CODIGO_EMPRESA = :E"},
                   {{"GRAVA", core::Variant(grava ? 1 : 0)},
                    {"SENHA", guardada.empty() ? core::Variant() : core::Variant(guardada)},
                    {"E", empresa}});
    });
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
