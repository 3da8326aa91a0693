#include "fiscal/edoc/eDocImpressaoDocumentos.h"

#include "fiscal/edoc/DocumentosTransporte.h"
#include "fiscal/edoc/ImpressaoDocumentosCTe.h"
#include "fiscal/edoc/MesclaModelo.h"
#include "fiscal/edoc/eDoc.h"
#include "fiscal/edoc/eDocImpressaoDocumentos.form.h"
#include "framework/Consultas.h"
#include "framework/EstadoModulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Automacao.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

TF_eDocImpressaoDocumentos* F_eDocImpressaoDocumentos = nullptr;

namespace impressao_documentos_cte {

const char* const kAdvertencia = ".:: Advertência ::.";
// The detail queries of a master, by the master's NOME.
const char* const kDetalhes =
    "SELECT DISTINCT /*PRG #7730*/ Q.NOME FROM ORVEX.MODELO_DOCUMENTO_QUERY Q, ORVEX.MODELO_DOCUMENTO_QUERY M"
    " WHERE M.ID_MODELO_DOCUMENTO_QUERY = Q.ID_QUERY_MASTER AND M.NOME = :NOME AND NVL(Q.PESQUISA,0) = 0";

void Caixa(const std::string& texto, const char* titulo, unsigned icone) {
    ModuleApplication().MessageBox(texto, titulo, ui::MB_OK | icone);
}

}  // namespace impressao_documentos_cte

using namespace impressao_documentos_cte;

const ui::HandlerTable& TF_eDocImpressaoDocumentos::Handlers() {
    return forms::eDocImpressaoDocumentosHandlers<TF_eDocImpressaoDocumentos>(&TF_Print_FormBase::Handlers());
}

TF_eDocImpressaoDocumentos::TF_eDocImpressaoDocumentos(ui::Component* owner)
    : TF_Print_Form5(owner), mescla_(std::make_unique<edoc::MesclaModelo>(edoc::MesclaModelo::Lado::Documentos)) {
    forms::LoadeDocImpressaoDocumentos(*this, &Handlers());
    // a detail reads its parameters from its master's current row; a master's scroll refreshes them
    mescla_->AjustaConsulta = [this](db::Query& consulta, const std::string&, const std::string& master, double) {
        if (!master.empty()) consulta.SetDataSource(mescla_->Fonte(master));
        else consulta.AfterScroll = [this](db::DataSet& d) { AtualizaConsultasDetalhe(d); };
    };
}

TF_eDocImpressaoDocumentos::~TF_eDocImpressaoDocumentos() = default;

void TF_eDocImpressaoDocumentos::FormCreate(ui::Component* Sender) { TF_Print_FormBase::FormCreate(Sender); }

void TF_eDocImpressaoDocumentos::FormShow(ui::Component*) {
    ppQ_Reports->Close();
    ppQ_Reports->Open();
    ui::CheckBox* caixas[] = {chkContrato, chkDeclaracao, chkCartaFrete, chkAbastecimento};
    for (ui::CheckBox* c : caixas) {
        c->SetEnabled(false);
        c->SetChecked(false);
    }
    const std::pair<const char*, ui::CheckBox*> tipos[] = {
        {"CO", chkContrato}, {"DE", chkDeclaracao}, {"CA", chkCartaFrete}, {"AB", chkAbastecimento}};
    for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next())
        for (const auto& [tipo, caixa] : tipos)
            if (ppQ_Reports->FieldByName("TIPO").AsString() == tipo) {
                caixa->SetEnabled(true);
                caixa->SetChecked(true);
            }
    Software = edoc::MesclaModelo::VerificaSoftware();
}

void TF_eDocImpressaoDocumentos::AtualizaConsultasDetalhe(db::DataSet& consulta) {
    const std::string nome = consulta.Name().size() > 6 ? consulta.Name().substr(6) : std::string();
    try {
        auto detalhes = notas::AbreConsulta(kDetalhes, {{"NOME", nome}});
        for (detalhes->First(); !detalhes->Eof(); detalhes->Next()) {
            try {
                db::Query* q = mescla_->Consulta(detalhes->FieldByName("NOME").AsString());
                if (!q) continue;
                if (!q->Active()) q->Open();
                q->Refresh();
            } catch (...) {
            }
        }
    } catch (...) {
    }
}

// A CT-e of normal emission must be authorised, whatever its documents.
void TF_eDocImpressaoDocumentos::VerificaAutorizados() {
    for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next())
        if (ppQ_Reports->FieldByName("SITUACAO").AsString() != "A" &&
            ppQ_Reports->FieldByName("FORMA_EMISSAO").AsFloat() == 1) {
            ui::MessageDlg("O CT-e " + ppQ_Reports->FieldByName("NUMERO_DOCUMENTO").AsString() +
                               " Não esta com situação Autorizada! Por favor Verifique.",
                           ui::MsgDlgType::mtWarning, ui::mbOK);
            throw core::Abort();
        }
}

void TF_eDocImpressaoDocumentos::B_VisualizaClick(ui::Component* Sender) {
    if (!chkContrato->Checked() && !chkDeclaracao->Checked() && !chkCartaFrete->Checked() &&
        !chkAbastecimento->Checked()) {
        ui::MessageDlg("É Necessário Informar um Tipo de Documento!", ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    }
    VerificaAutorizados();
    if (chkContrato->Checked() || chkDeclaracao->Checked()) ImprimeModelos(Sender);
    const bool imprime = Sender == B_Imprime;
    edoc::DocumentosTransporte* transporte = edoc::Transporte();
    if (chkCartaFrete->Checked() && transporte && F_eDoc) transporte->ImprimeCartaFrete(*F_eDoc, imprime);
    if (chkAbastecimento->Checked() && transporte && F_eDoc) transporte->PreviewAbastecimentoViagem(*F_eDoc, imprime);
    Caixa("Processo Concluído!", ".:: Aviso ::.", ui::MB_ICONINFORMATION);
}

void TF_eDocImpressaoDocumentos::ImprimeModelos(ui::Component* Sender) {
    const bool imprime = Sender == B_Imprime;
    mescla_->cont = 0;
    ppQ_Reports->First();
    if (Software != edoc::kSoftwareNenhum) {
        if (Software == edoc::kSoftwareWord) mescla_->IniciaWord();
        else mescla_->IniciaOpenOffice();
    }
    for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next()) {
        const std::string tipo = ppQ_Reports->FieldByName("TIPO").AsString();
        if (!(tipo == "CO" && chkContrato->Checked()) && !(tipo == "DE" && chkDeclaracao->Checked())) continue;
        std::string tipoDocumento;
        try {
            LimpaClausulaIn(17);
            InsereClausulaIn(17, core::Variant(static_cast<long long>(ppQ_Reports->FieldByName("ID_CTE").AsFloat())));
            ++mescla_->cont;
            tipoDocumento = ppQ_Reports->FieldByName("TIPO_DOCUMENTO").AsString();
        } catch (const core::Abort&) {
            throw;
        } catch (...) {
            Caixa("Problemas ao buscar o modelo. Verifique o cadastro de modelos!", kAdvertencia, ui::MB_ICONERROR);
        }
        const double modelo = ppQ_Reports->FieldByName("ID_MODELO_DOCUMENTO").AsFloat();
        if (!imprime) {
            if (tipoDocumento != "R") VisualizaModelo(Sender, modelo);
            else VisualizaRelatorio(modelo);
        } else {
            if (tipoDocumento != "R") ImprimeModelo(Sender, modelo);
            else ImprimeRelatorio(modelo);
        }
        mescla_->RemoveConsultasModelo(modelo);
    }
    if (!imprime && Software == edoc::kSoftwareWord && mescla_->MSWord) mescla_->MSWord->Set("Visible", true);
    if (imprime) mescla_->FechaAutomacao();
}

void TF_eDocImpressaoDocumentos::VisualizaModelo(ui::Component* Sender, double modelo) {
    if (Software == edoc::kSoftwareWord) VisualizaWord(Sender, modelo);
    else if (Software == edoc::kSoftwareOpenOffice) VisualizaOpenOffice(Sender, modelo);
    else
        Caixa("Não existe nenhum Software necessário para visualizar o documento!\rVerifique a instalação do "
              "Microsoft Office ou OpenOffice",
              kAdvertencia, ui::MB_ICONERROR);
}

void TF_eDocImpressaoDocumentos::ImprimeModelo(ui::Component* Sender, double modelo) {
    if (Software == edoc::kSoftwareWord) ImprimeWord(Sender, modelo);
    else if (Software == edoc::kSoftwareOpenOffice) ImprimeOpenOffice(Sender, modelo);
    else
        Caixa("Não existe nenhum Software necessário para visualizar o documento!\rVerifique a instalação do "
              "Microsoft Office ou OpenOffice",
              kAdvertencia, ui::MB_ICONERROR);
}

void TF_eDocImpressaoDocumentos::Visualiza(ui::Component* Sender, double modelo, bool word) {
    if (word ? !mescla_->MSWord : (!mescla_->OpenOffice || !mescla_->OpenDesktop)) return;
    try {
        mescla_->RemoveConsultasModelo(modelo);
        mescla_->CriaConsultasModelo("D", modelo);
        const std::string caminho = mescla_->EscreveModelo(ppQ_Reports->FieldByName("NOME_ARQUIVO").AsString(),
                                                           ppQ_Reports->FieldByName("MODELO").AsString());
        mescla_->MesclaDocumentos(caminho, word ? edoc::kSoftwareWord : edoc::kSoftwareOpenOffice, Sender == B_Imprime,
                                  modelo);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        if (word)
            Caixa(e.what(), kAdvertencia, ui::MB_ICONWARNING);
        else
            Caixa("Não foi possível acessar o modelo do OpenOffice.\r\nVerifique se existe layout do modelo cadastrado "
                  "ou se o mesmo não está sendo visualizado!",
                  kAdvertencia, ui::MB_ICONWARNING);
    }
}

void TF_eDocImpressaoDocumentos::VisualizaWord(ui::Component* Sender, double modelo) { Visualiza(Sender, modelo, true); }
void TF_eDocImpressaoDocumentos::VisualizaOpenOffice(ui::Component* Sender, double modelo) {
    Visualiza(Sender, modelo, false);
}

void TF_eDocImpressaoDocumentos::ImprimeWord(ui::Component* Sender, double modelo) {
    VisualizaWord(Sender, modelo);
    const int slot = mescla_->cont - 1;
    if (slot < 0 || slot >= static_cast<int>(mescla_->DocWord.size()) || !mescla_->DocWord[static_cast<size_t>(slot)])
        return;
    mescla_->ImprimeDocumentosWord(PrintDialog1->PrinterName(), 1, slot, slot);
}

void TF_eDocImpressaoDocumentos::ImprimeOpenOffice(ui::Component* Sender, double modelo) {
    VisualizaOpenOffice(Sender, modelo);
    if (mescla_->DocOpenOffice.empty()) return;
    mescla_->ImprimeDocumentosOpenOffice(PrintDialog1->PrinterName(), 1);
}

// The list of the CT-e's documents carries no description: a report-type model is read from its
// own row.
void TF_eDocImpressaoDocumentos::VisualizaRelatorio(double modelo) {
    PreparaRelatorio(modelo);
    mescla_->MostraRelatorio(this);
}

void TF_eDocImpressaoDocumentos::ImprimeRelatorio(double modelo) {
    PreparaRelatorio(modelo);
    mescla_->ImprimeRelatorioAtual();
}

void TF_eDocImpressaoDocumentos::PreparaRelatorio(double modelo) {
    mescla_->RemoveConsultasModelo(modelo);
    mescla_->CriaConsultasModelo("R", modelo);
    auto linha = notas::AbreConsulta("SELECT DESCRICAO, MODELO FROM ORVEX.MODELO_DOCUMENTO WHERE ID_MODELO_DOCUMENTO = :ID",
                                     {{"ID", modelo}});
    if (linha->IsEmpty()) throw core::Exception("Problemas ao buscar o modelo. Verifique o cadastro de modelos!");
    mescla_->NovoRelatorioModelo(linha->FieldByName("DESCRICAO").AsString(), linha->FieldByName("MODELO").AsString());
}

namespace impressao_documentos_cte {

class DialogoDoModulo : public edoc::DialogoDocumentosCTe {
public:
    void MostrarModal(ui::Component*) override {
        F_eDocImpressaoDocumentos = ui::Create<TF_eDocImpressaoDocumentos>(nullptr);
        struct Libera {
            ~Libera() {
                F_eDocImpressaoDocumentos->Free();
                F_eDocImpressaoDocumentos = nullptr;
            }
        } libera;
        F_eDocImpressaoDocumentos->ShowModal();
    }
};

}  // namespace impressao_documentos_cte

edoc::DialogoDocumentosCTe& DocumentosCTeDoModulo() {
    static impressao_documentos_cte::DialogoDoModulo dialogo;
    return dialogo;
}
