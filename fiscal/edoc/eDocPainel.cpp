// The lower panel of the manager: the failure message in place of the progress and manager
// groups, the expired-certificate test of a status reply, the buttons and manager parameters
// of each tab, and the trip tab of a romaneio with CT-e.
#include <initializer_list>
#include <string>

#include "fiscal/edoc/DocumentosTransporte.h"
#include "fiscal/edoc/eDoc.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

namespace edoc_painel {

constexpr size_t kLimiteMensagemCurta = 99;
constexpr long kTamanhoFraseVencimento = 43;

void Mostra(std::initializer_list<ui::Control*> botoes, bool visivel) {
    for (ui::Control* b : botoes) b->SetVisible(visivel);
}

}  // namespace edoc_painel

bool TF_eDoc::verificarCertificadoVencido(const std::string& retorno) {
    const std::string maiusculas = core::text::UpperCase(retorno);
    const size_t onde = maiusculas.find("CERTIFICADO VENCIDO EM");
    if (onde == std::string::npos) {
        // hiding a panel that is not shown would enable every button in the middle of a send
        if (pnlFalhaComunicacao->Visible()) exibirFalhaComunicacao(false, "");
        return false;
    }
    // characters, not bytes: the reply may carry accented letters before the sentence
    const long inicio = static_cast<long>(core::text::Length(std::string_view(maiusculas).substr(0, onde))) + 1;
    exibirFalhaComunicacao(true, "Atenção! " + core::text::Copy(retorno, inicio, edoc_painel::kTamanhoFraseVencimento));
    return true;
}

void TF_eDoc::exibirFalhaComunicacao(bool exibir, const std::string& mensagem) {
    // a long text in small plain letters, a short one large and bold below two blank lines
    auto& fonte = MemoFalhaComunicacao->GetFont();
    const bool longa = core::text::Length(mensagem) > edoc_painel::kLimiteMensagemCurta;
    fonte.Size = longa ? 8 : 12;
    fonte.Bold = !longa;
    MemoFalhaComunicacao->SetText(longa ? mensagem : "\r\n\r\n" + mensagem);
    pnlFalhaComunicacao->SetVisible(exibir);
    const bool statusLiberado = btnAtualizaStatus->Enabled();
    habilitaBotoes(!exibir, pnlFalhaComunicacao->Visible());
    // the panel going away does not lift the status button's three-minute wait
    if (!exibir) btnAtualizaStatus->SetEnabled(statusLiberado);
    GroupBoxProgresso->SetVisible(!pnlFalhaComunicacao->Visible());
    GroupBoxEdoc->SetVisible(!pnlFalhaComunicacao->Visible());
}

void TF_eDoc::PageControl1Change(ui::Component*) { configurarAbaAtiva(); }

void TF_eDoc::configurarAbaAtiva() {
    using edoc_painel::Mostra;
    ui::TabSheet* aba = PageControl1->ActivePage();
    edoc::DocumentosTransporte* transporte = edoc::Transporte();
    if (aba == TabSheetViagem) {
        std::string cnpj;
        if (!transporte || transporte->AbrirViagem(*this, v_sequencial_romaneio_viagem, cnpj) == 0) return;
        Mostra({btnDocumentos, btnPreview, btnExporta, btnInutiliza}, true);
        Mostra({btnComprovante, btnTermoCompromisso, btnEncerra, BtnCertificados}, false);
        GroupBoxDANFE->SetCaption("DACTE");
        setarParametrosEDoc(core::Variant(cnpj));
        transporte->CarregarModosCTe(*this);
        transporte->ConsultarStatusServicoCTe(*this);
    } else if (aba == TabSheetRomaneio) {
        Mostra({btnComprovante, btnDocumentos, btnTermoCompromisso, btnPreview, btnExporta, btnInutiliza}, true);
        Mostra({btnEncerra, BtnCertificados}, false);
        GroupBoxDANFE->SetCaption("DANFE");
        setarParametrosEDoc(core::Variant());
        carregarModosNFe();
        consultarStatusServicoNFe();
    } else if (aba == TabSheetMDFe) {
        std::string cnpj;
        const int linhas = transporte ? transporte->AbrirMDFe(*this, cnpj) : 0;
        Mostra({btnEncerra, btnExporta}, true);
        Mostra({btnComprovante, btnDocumentos, btnTermoCompromisso, btnPreview, btnInutiliza, BtnCertificados}, false);
        GroupBoxDANFE->SetCaption("DAMDFE");
        if (linhas == 0) return;
        setarParametrosEDoc(core::Variant(cnpj));
        carregarMotivosContingencia(Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                                        ? Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA").AsString()
                                        : std::string());
        transporte->CarregarModosMDFe(*this);
        transporte->ConsultarStatusServicoMDFe(*this);
    }
}

void TF_eDoc::habilitaEdoc_Nfe_Cte(int SequencialRomaneio) {
    edoc::DocumentosTransporte* transporte = edoc::Transporte();
    const int linhas = transporte ? transporte->AbrirViagemRomaneio(*this, SequencialRomaneio) : 0;
    if (linhas > 0) TabSheetViagem->SetTabVisible(true);
}
