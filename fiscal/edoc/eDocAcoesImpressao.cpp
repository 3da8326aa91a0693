// "Imprime" and "Preview" of the manager: each selected document goes to the manager's printer,
// or its PDF is fetched and the PDFs are merged, or it is listed as not printable, or (a typed
// or cancelled note) it joins the conference DANFE of IN-list key 5.
#include <cctype>
#include <string>
#include <vector>

#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/DocumentosTransporte.h"
#include "fiscal/edoc/ReabilitaBotoes.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/EstadoModulo.h"
#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace edoc_impressao {

constexpr int kChaveConferencia = 5;
constexpr int kChaveConferenciaManual = 25;
constexpr const char* kNenhumSelecionado = "Nenhum Documento Selecionado para ser Impresso!";

// What a selected row of the NF-e tabs becomes when printed.
enum class Classe { Conferencia, NFSe, NFe };

std::string Texto(db::DataSet& q, const char* coluna) {
    db::Field* f = q.FindField(coluna);
    return f ? f->AsString() : std::string();
}

double Numero(db::DataSet& q, const char* coluna) {
    db::Field* f = q.FindField(coluna);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

Classe Classifica(db::DataSet& q, bool abaNFSe) {
    if (Texto(q, "SITUACAO") != "A" && Numero(q, "FORMA_EMISSAO") == 1) return Classe::Conferencia;
    return abaNFSe ? Classe::NFSe : Classe::NFe;
}

bool Cancelada(db::DataSet& q) { return Texto(q, "SITUACAO") == "C"; }
bool Tarjada(db::DataSet& q) { return Numero(q, "NFE_TARJA_CANCELADA") == 1; }

// The run's closing message over the documents left out.
void MensagemFinal(const std::vector<std::string>& naoImpressos, bool algumImpresso) {
    if (naoImpressos.empty()) {
        ui::MessageDlg("Documentos impressos na impressora padrão!", ui::MsgDlgType::mtInformation, ui::mbOK);
        return;
    }
    std::string lista;
    for (const std::string& n : naoImpressos) lista += (lista.empty() ? "" : ", ") + n;
    std::string texto = "Os Documentos " + lista +
                        " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!";
    if (algumImpresso) texto += "\rOS outros Documentos Selecionados foram impressos!";
    ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK);
}

// Only letters and digits name a file of the temporary folder: a key or number the server
// returned altered cannot reach another folder.
bool NomeSeguro(const std::string& nome) {
    if (nome.empty()) return false;
    for (char c : nome)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string NomeUniao(const char* prefixo) {
    return prefixo + core::text::FormatDateTime("ddmmyyyyhhnnss", core::Clock::Now()) + ".pdf";
}

}  // namespace edoc_impressao

void TF_eDoc::btnImprimeClick(ui::Component*) { imprimeFacade(); }

void TF_eDoc::btnPreviewClick(ui::Component*) { previewFacade(); }

bool TF_eDoc::baixarPdfManager(const std::string& caminho, const std::string& consulta, const std::string& nome,
                               std::string& arquivo) {
    try {
        if (!edoc_impressao::NomeSeguro(nome)) throw core::Exception("Nome de documento inválido: " + nome);
        const std::string endereco = Manager().Get(caminho, consulta);
        validaException(endereco);
        arquivo = GetNomeDiretorioTemp() + nome + ".pdf";
        Manager().baixarArquivo(endereco, arquivo);
        return true;
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog("Falha no download do PDF do documento " + nome + ": " + e.what(), TCorLogEDoc::Vermelho);
        return false;
    }
}

namespace edoc_impressao {

// The requests of one NF-e or NFS-e row, its values URL-encoded.
struct Pedido {
    std::string caminho, consulta, nomeArquivo;
};

Pedido PedidoNota(TF_eDoc& j, db::DataSet& q, Classe classe, bool pdf, const std::string& impressora) {
    const std::string chave = j.EncodeURLText(Texto(q, "CHAVE_ACESSO"));
    const std::string naImpressora =
        "&Impressora=" + j.EncodeURLText(impressora) + "&ModoImpressao=Impressora&quantidade=1&Url=0";
    if (classe == Classe::NFSe) {
        const std::string cidade = j.Q_Parametros->Active() && !j.Q_Parametros->IsEmpty()
                                       ? j.Q_Parametros->FieldByName("CIDADE").AsString()
                                       : std::string();
        return {"/ManagerAPIWeb/nfse/imprime",
                "NomeCidade=" + j.EncodeURLText(cidade) + "&NumRPS=" + j.EncodeURLText(Texto(q, "NUMERO_DOCUMENTO")) +
                    "&SerieRPS=" + j.EncodeURLText(Texto(q, "SERIE")) + "&ChaveNota=" + chave +
                    (pdf ? "&url=1" : naImpressora),
                Texto(q, "NUMERO_DOCUMENTO")};
    }
    return {"/ManagerAPIWeb/nfe/imprime",
            "ChaveNota=" + chave + (pdf ? "&url=1&ModoImpressao=PDF" : naImpressora), Texto(q, "CHAVE_ACESSO")};
}

}  // namespace edoc_impressao

// ---- print

namespace edoc_impressao {

// One run of the NF-e tabs' print: what was printed, left out and fetched.
struct RodadaImpressao {
    std::vector<std::string> naoImpressos;
    std::vector<std::string> pdfs;
    bool algumImpresso = false;
};

void ImprimeLinhaNota(TF_eDoc& j, db::DataSet& q, bool modoPdf, const std::string& impressora, RodadaImpressao& r) {
    const Classe classe = Classifica(q, j.TabSheetNFSe->TabVisible());
    const std::string numero = Texto(q, "NUMERO_DOCUMENTO");
    if (classe == Classe::Conferencia) {
        if (Cancelada(q) && Tarjada(q)) {
            InsereClausulaIn(kChaveConferencia, q.FieldByName("ID_NOTA_FISCAL").AsFloat());
            r.algumImpresso = true;
        } else {
            r.naoImpressos.push_back(numero);
        }
        return;
    }
    const Pedido pedido = PedidoNota(j, q, classe, modoPdf, impressora);
    if (modoPdf) {
        std::string arquivo;
        if (j.baixarPdfManager(pedido.caminho, pedido.consulta, pedido.nomeArquivo, arquivo))
            r.pdfs.push_back(arquivo);
        else
            r.naoImpressos.push_back(numero);
        return;
    }
    try {
        j.validaException(j.Manager().Get(pedido.caminho, pedido.consulta));
        r.algumImpresso = true;
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        j.exibirLog("Documento " + numero + " não impresso: " + e.what(), TCorLogEDoc::Vermelho);
        r.naoImpressos.push_back(numero);
    }
}

// The notes of IN-list key 5.
int NotasConferencia() {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT COUNT(*) FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = :CHAVE");
    q.ParamByName("CHAVE").SetAsInteger(kChaveConferencia);
    q.Open();
    return static_cast<int>(q.Fields(0).AsInteger());
}

// Whether IN-list key 5 holds a cancelled note whose company stamps cancelled notes.
bool ConferenciaTemCanceladaTarjada() {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT COUNT(*) FROM ORVEX_NFE.NOTA_FISCAL NF");
    q.SQL().Add(" WHERE NF.ID_NOTA_FISCAL IN (SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = :CHAVE)");
    q.SQL().Add("   AND NF.SITUACAO = 'C' AND NVL(NF.NFE_TARJA_CANCELADA, 0) = 1");
    q.ParamByName("CHAVE").SetAsInteger(kChaveConferencia);
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}

}  // namespace edoc_impressao

namespace edoc_impressao {

// The print of the CT-e or MDF-e tab: each document on the manager's printer or named.
void ImprimeTransporte(TF_eDoc& j, edoc::DocumentosTransporte& transporte, bool mdfe) {
    j.habilitaBotoes(false, false);
    db::Query* q = mdfe ? transporte.SelecionarMDFe(j) : transporte.SelecionarCTe(j);
    if (!q || q->IsEmpty()) {
        ui::MessageDlg(kNenhumSelecionado, ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    }
    std::vector<std::string> naoImpressos;
    bool algumImpresso = false;
    for (q->First(); !q->Eof(); q->Next()) {
        const std::string situacao = Texto(*q, mdfe ? "SITUACAO_MDFE" : "SITUACAO");
        const bool normal = Numero(*q, "FORMA_EMISSAO") == 1;
        const bool imprimivel = situacao == "A" || situacao == "C" || (mdfe && situacao == "E") || !normal;
        if (!imprimivel) {
            naoImpressos.push_back(Texto(*q, mdfe ? "NUMERO_MDFE" : "NUMERO_DOCUMENTO"));
            continue;
        }
        const std::string chave = j.EncodeURLText(Texto(*q, "CHAVE_ACESSO"));
        j.validaException(
            mdfe ? j.Manager().Get("/ManagerAPIWeb/mdfe/imprime", "ChaveNota=" + chave + "&Impressora=" +
                                                                      j.EncodeURLText(j.impressoraSelecionadaEdoc()) +
                                                                      "&ModoImpressao=Impressora&quantidade=1&Url=0")
                 : j.Manager().Get("/ManagerAPIWeb/cte/imprime",
                                   "ChaveNota=" + chave + "&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1"));
        algumImpresso = true;
    }
    MensagemFinal(naoImpressos, algumImpresso);
}

}  // namespace edoc_impressao

void TF_eDoc::imprimeFacade() {
    using namespace edoc_impressao;
    edoc::ReabilitaBotoes reabilita{*this};
    edoc::DocumentosTransporte* transporte = edoc::Transporte();
    if (transporte && (emModoMDFe() || emModoCTe())) {
        ImprimeTransporte(*this, *transporte, emModoMDFe());
        return;
    }
    try {
        LimpaClausulaIn(kChaveConferencia);
        habilitaBotoes(false, false);
        db::Query* q = selecionarNFe();
        if (q->IsEmpty()) {
            ui::MessageDlg(kNenhumSelecionado, ui::MsgDlgType::mtWarning, ui::mbOK);
            throw core::Abort();
        }
        configurarUnidadeTributadaManager();
        q->First();
        const bool modoPdf = Numero(*q, "IMPRIME_DOCUMENTO_PDF") != 0;
        const std::string impressora = impressoraSelecionadaEdoc();
        RodadaImpressao rodada;
        for (q->First(); !q->Eof(); q->Next()) ImprimeLinhaNota(*this, *q, modoPdf, impressora, rodada);
        if (!rodada.pdfs.empty()) {
            std::string unido;
            UnePDFs(rodada.pdfs, NomeUniao("Danfe"), unido);
            ImprimeArquivo(unido);
            rodada.algumImpresso = true;
        }
        MensagemFinal(rodada.naoImpressos, rodada.algumImpresso);
        // every stamped cancelled note of the run, not only when the last row is one
        if (ConferenciaTemCanceladaTarjada()) {
            habilitaBotoes(false, false);
            imprimirDanfeConferencia("Documento", " ", "Cancelado", false);
        }
    } catch (...) {
        // the print of the NF-e tabs ends quietly whatever stops it
    }
}

// ---- preview

void TF_eDoc::previewFacade() {
    try {
        edoc::DocumentosTransporte* transporte = edoc::Transporte();
        if (emModoCTe()) previewCTe();
        else if (emModoMDFe() && transporte) transporte->PreviewMDFe(*this);
        else if (emModoNFSe()) previewNFSe();
        else previewNFe();
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(e.what(), TCorLogEDoc::Vermelho);
    }
}

namespace edoc_impressao {

// Steps 2 and 3 of a preview: the PDFs of the rows fetched and opened merged, the rest into key 5.
void PreviewPdfs(TF_eDoc& j, db::DataSet& q, bool comLog) {
    std::vector<std::string> sDanfes;
    for (q.First(); !q.Eof(); q.Next()) {
        const Classe classe = Classifica(q, j.TabSheetNFSe->TabVisible());
        if (classe == Classe::Conferencia) {
            InsereClausulaIn(kChaveConferencia, q.FieldByName("ID_NOTA_FISCAL").AsFloat());
            continue;
        }
        const std::string numero = Texto(q, "NUMERO_DOCUMENTO");
        if (comLog)
            j.exibirLog(std::string(classe == Classe::NFSe ? "Realizando download da NFS-e " : "Realizando download da NF-e ") +
                            numero + " ...",
                        TCorLogEDoc::Preto);
        const Pedido pedido = PedidoNota(j, q, classe, true, "");
        std::string arquivo;
        if (j.baixarPdfManager(pedido.caminho, pedido.consulta, pedido.nomeArquivo, arquivo)) sDanfes.push_back(arquivo);
        if (comLog) ModuleApplication().ProcessMessages();
    }
    if (!sDanfes.empty()) {
        if (comLog) j.exibirLog("Donwload realizado com sucesso, abrindo arquivo ...", TCorLogEDoc::Preto);
        std::string unido;
        UnePDFs(sDanfes, NomeUniao("Danfe"), unido);
        AbreArquivo(unido);
    }
    j.habilitaBotoes(true, false);
}

}  // namespace edoc_impressao

void TF_eDoc::previewNFe() {
    using namespace edoc_impressao;
    LimpaClausulaIn(kChaveConferencia);
    habilitaBotoes(false, false);
    db::Query* q = selecionarNFe();
    if (q->IsEmpty()) {
        habilitaBotoes(true, false);
        ui::MessageDlg(kNenhumSelecionado, ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    }
    configurarUnidadeTributadaManager();
    exibirLog("Buscando documentos eletrônicos...", TCorLogEDoc::Preto);
    PreviewPdfs(*this, *q, true);
    if (NotasConferencia() == 0) return;
    q->Last();
    const bool cancelada = Cancelada(*q);
    if (cancelada && !Tarjada(*q)) {
        ui::MessageDlg("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!",
                       ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    }
    habilitaBotoes(false, false);
    edoc::ReabilitaBotoes reabilita{*this};
    if (cancelada) imprimirDanfeConferencia("Documento", " ", "Cancelado", true);
    else imprimirDanfeConferencia("Documento", "para", "Conferência", true);
}

void TF_eDoc::previewNFSe() {
    using namespace edoc_impressao;
    LimpaClausulaIn(kChaveConferencia);
    habilitaBotoes(false, false);
    db::Query* q = selecionarNFe();
    if (q->IsEmpty()) {
        habilitaBotoes(true, false);
        ui::MessageDlg(kNenhumSelecionado, ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    }
    PreviewPdfs(*this, *q, false);
    q->Last();
    const bool tarjada = Tarjada(*q);
    // the refusal reads the first conference row's situation with the last note's stamp
    db::Query situacao;
    situacao.SetDatabaseName("Data_Base");
    situacao.SQL().Add("SELECT NF.SITUACAO FROM ORVEX_NFE.NOTA_FISCAL NF");
    situacao.SQL().Add(" WHERE NF.ID_NOTA_FISCAL IN (SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = :CHAVE)");
    situacao.SQL().Add(" ORDER BY NF.ID_NOTA_FISCAL");
    situacao.ParamByName("CHAVE").SetAsInteger(kChaveConferencia);
    situacao.Open();
    if (situacao.IsEmpty()) return;
    if (!tarjada && situacao.Fields(0).AsString() == "C") {
        ui::MessageDlg("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!",
                       ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    }
    habilitaBotoes(false, false);
    edoc::ReabilitaBotoes reabilita{*this};
    imprimirDanfeConferencia("", "", "", true);
}

void TF_eDoc::previewCTe() {
    using namespace edoc_impressao;
    edoc::DocumentosTransporte* transporte = edoc::Transporte();
    habilitaBotoes(false, false);
    {
        edoc::ReabilitaBotoes reabilita{*this};
        try {
            LimpaClausulaIn(kChaveConferencia);
            LimpaClausulaIn(kChaveConferenciaManual);
            db::Query* q = transporte ? transporte->SelecionarCTe(*this) : nullptr;
            if (!q || q->IsEmpty()) {
                ui::MessageDlg(kNenhumSelecionado, ui::MsgDlgType::mtWarning, ui::mbOK);
                throw core::Abort();
            }
            std::vector<std::string> dactes;
            for (q->First(); !q->Eof(); q->Next()) {
                const std::string situacao = Texto(*q, "SITUACAO");
                if (situacao != "A" && situacao != "C" && Numero(*q, "FORMA_EMISSAO") != 5) {
                    InsereClausulaIn(Numero(*q, "DOCUMENTO_MANUAL") != 0 ? kChaveConferenciaManual : kChaveConferencia,
                                     q->FieldByName("ID_CTE").AsFloat());
                    continue;
                }
                const std::string chave = Texto(*q, "CHAVE_ACESSO");
                std::string arquivo;
                if (baixarPdfManager("/ManagerAPIWeb/cte/imprime", "ChaveNota=" + EncodeURLText(chave) + "&url=1", chave,
                                     arquivo))
                    dactes.push_back(arquivo);
            }
            if (!dactes.empty()) {
                std::string unido;
                UnePDFs(dactes, NomeUniao("Dactes"), unido);
                AbreArquivo(unido);
            }
        } catch (...) {
            // the DACTE download part ends quietly
        }
    }
    if (!transporte) return;
    if (transporte->DacteConferencia(*this, false)) habilitaBotoes(true, false);
    if (transporte->DacteConferencia(*this, true)) habilitaBotoes(true, false);
}
