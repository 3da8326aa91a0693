// The XML files of authorised or cancelled notes saved into a folder the clerk picks, and the
// note's XML and PDF e-mailed to the recipient again by the e-document server.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/DocumentosTransporte.h"
#include "fiscal/edoc/eDoc.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace edoc_exportacao {

// Numbers of the selection whose situation is neither authorised nor cancelled; the silent end
// without any selected note.
std::string NaoExportaveis(db::DataSet* Q) {
    int notas = 0;
    std::string numeros;
    if (Q && Q->Active()) {
        for (Q->First(); !Q->Eof(); Q->Next()) {
            ++notas;
            const std::string s = Q->FieldByName("SITUACAO").AsString();
            if (s.rfind('A', 0) == 0 || s.rfind('C', 0) == 0) continue;
            numeros += (numeros.empty() ? "" : ",") + Q->FieldByName("NUMERO_DOCUMENTO").AsString();
        }
    }
    if (notas == 0) {
        ui::MessageDlg("Atenção! Selecione uma nota para prosseguir! ", ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    }
    return numeros;
}

// A file name made of the document's own digits and letters only: nothing the server or a row
// holds can lead the file out of the folder.
std::string NomeSeguro(const std::string& s) {
    std::string n;
    for (char c : s)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) n += c;
    if (n.empty()) throw core::Exception("Documento sem chave ou número para o nome do arquivo");
    return n;
}

std::string Pasta(const std::string& pasta) {
    return pasta.empty() || pasta.back() == '/' ? pasta : pasta + "/";
}

void Grava(const std::string& arquivo, const std::string& texto) {
    std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
    saida << texto;
    if (!saida) throw core::Exception("Não foi possível gravar o arquivo " + arquivo);
}

std::string Le(const std::string& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    std::ostringstream texto;
    texto << entrada.rdbuf();
    return texto.str();
}

}  // namespace edoc_exportacao

void TF_eDoc::verificaSelecaoExportaXml(db::DataSet* Q) {
    const std::string numeros = edoc_exportacao::NaoExportaveis(Q);
    if (numeros.empty()) return;
    ui::MessageDlg("A(s) nota(s) " + numeros +
                       " selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais "
                       "Autorizadas ou Canceladas! ",
                   ui::MsgDlgType::mtWarning, ui::mbOK);
    throw core::Abort();
}

void TF_eDoc::verificaSelecaoReenviarEmail(db::DataSet* Q) {
    const std::string numeros = edoc_exportacao::NaoExportaveis(Q);
    if (numeros.empty()) return;
    ui::MessageDlg("Para a(s) nota(s) " + numeros +
                       " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de notas "
                       "fiscais Autorizadas ou Canceladas! ",
                   ui::MsgDlgType::mtWarning, ui::mbOK);
    throw core::Abort();
}

void TF_eDoc::gerenciaExportacao(db::DataSet* Q, const std::string& Pasta) {
    if (!Q || !Q->Active()) return;
    // the MDF-e and CT-e exports are the transport half's, which serves its own tabs
    edoc::DocumentosTransporte* transporte = edoc::Transporte();
    const bool mdfe = transporte && emModoMDFe(), cte = transporte && !mdfe && emModoCTe();
    for (Q->First(); !Q->Eof(); Q->Next()) {
        const std::string chave = Q->FieldByName("CHAVE_ACESSO").AsString();
        if (mdfe) transporte->ExportarXmlMDFe(*this, chave, Pasta);
        else if (cte) transporte->ExportarXmlCTe(*this, chave, Pasta);
        else exportarXmlNFe(chave, Pasta, Q->FieldByName("ID_NOTA_FISCAL").AsFloat());
    }
}

void TF_eDoc::exportarXmlNFe(const std::string& chave, const std::string& pasta, double id_nota) {
    using namespace edoc_exportacao;
    try {
        exibirLog("Recuperando XML", TCorLogEDoc::Preto);
        if (!emModoNFSe()) {
            const std::string resposta = Manager().xml(chave);
            validaException(resposta);
            Grava(Pasta(pasta) + NomeSeguro(chave) + ".xml", resposta);
            return;
        }
        Q_cancelamento->Close();
        Q_cancelamento->ParamByName("ID_NOTA_FISCAL").SetAsFloat(id_nota);
        Q_cancelamento->Open();
        const std::string emissao = core::Variant(Q_cancelamento->FieldByName("DATA_EMISSAO").AsDateTime()).AsString();
        const std::string numero = core::text::Trim(Q_cancelamento->FieldByName("NUMERO_DOCUMENTO").AsString());
        const edoc::ClienteManager::Campos campos = {
            {"DtInicial", emissao.substr(0, 10)},
            {"DtFinal", emissao.substr(0, 10)},
            {"NInicial", numero},
            {"NFinal", numero},
            {"Tipo", "EMISSAO"},
            {"NomeCidade", Q_Parametros->FieldByName("CIDADE").AsString()},
            {"URL", "1"},
            {"CNPJ", Q_Parametros->FieldByName("CNPJ").AsString()},
        };
        const std::string endereco = core::text::Trim(Manager().PostTextoCodificado("/ManagerAPIWeb/nfse/exportaxml", campos));
        validaException(endereco);
        // fetched into the temporary folder first: only an XML reaches the clerk's folder
        const std::string nome = NomeSeguro(numero) + ".xml";
        const std::string temporario = GetNomeDiretorioTemp() + nome;
        Manager().baixarArquivo(endereco, temporario);
        const std::string xml = Le(temporario);
        if (core::text::Trim(xml).rfind('<', 0) != 0) throw core::Exception("O Manager eDoc não devolveu um XML: " + endereco);
        Grava(Pasta(pasta) + nome, xml);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        const std::string mensagem = std::string("Problemas ao exportar XML!") + "\r" + e.what();
        ui::MessageDlg(mensagem, ui::MsgDlgType::mtError, ui::mbOK);
        habilitaBotoes(true, true);
        throw core::Exception(mensagem);
    }
}

void TF_eDoc::gerenciaReenvioemails(db::DataSet* Q) {
    if (!Q || !Q->Active()) return;
    for (Q->First(); !Q->Eof(); Q->Next())
        reenviarEmailNFe(Q->FieldByName("CHAVE_ACESSO").AsString(), Q->FieldByName("NOME_DEST").AsString(),
                         Q->FieldByName("NUMERO_DOCUMENTO").AsString(), Q->FieldByName("ID_ENTIDADE_DEST").AsFloat());
}

void TF_eDoc::reenviarEmailNFe(const std::string& chave, const std::string& nome, const std::string& numero,
                               double id_entidade) {
    try {
        const std::string assunto = "NOTA FISCAL ELETRÔNICA : " + numero;
        const std::string texto = "Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica";
        exibirLog("Configurando envio de email...", TCorLogEDoc::Preto);
        exibirLog("Carregando parâmetros...", TCorLogEDoc::Preto);
        Q_email->Close();
        Q_email->ParamByName("ID_ENTIDADE").SetAsFloat(id_entidade);
        Q_email->Open();
        if (Q_email->IsEmpty())
            exibirLog("Não  existe email cadastrado para destinatário: " + nome + ", nota :" + numero, TCorLogEDoc::Vermelho);
        std::vector<std::string> enviados;
        for (Q_email->First(); !Q_email->Eof(); Q_email->Next()) {
            const std::string email = Q_email->FieldByName("EMAIL").AsString();
            // the addresses are distinct: one request per address
            bool repetido = false;
            for (const std::string& e : enviados) repetido = repetido || e == email;
            if (repetido) continue;
            enviados.push_back(email);
            const edoc::ClienteManager::Campos campos = {
                {"EmailDestinatario", email}, {"ChaveNota", chave}, {"Assunto", assunto},
                {"Texto", texto},             {"AnexaPDF", "1"},
            };
            exibirLog("Enviando email...", TCorLogEDoc::Preto);
            const std::string resposta = Manager().PostTextoCodificado("/ManagerAPIWeb/nfe/email", campos);
            exibirLog("Recuperando retorno...", TCorLogEDoc::Preto);
            validaException(resposta);
            exibirLog(resposta + "! Nota: " + numero + " ! Destinatário :" + nome, TCorLogEDoc::Verde);
        }
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        habilitaBotoes(true, true);
        exibirLog(e.what(), TCorLogEDoc::Vermelho);
    }
}
