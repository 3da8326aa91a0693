// The modality window's barcode reader: its port, set up from the workstation's peripheral
// row on every show, and the label that tells whether it is connected.
#include "finance/payables/LeitorCodBarras.h"
#include "finance/receivables/ConfiguraPorta.h"
#include "finance/payables/TituloPagarModalidade.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Descriptors.h"

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraLeitor() {
    try {
        if (ComPortLeitor.Connected()) ComPortLeitor.Close();
        Q_ParametroPerifericos->Close();
        Q_ParametroPerifericos->ParamByName("codigo_empresa").SetValue(RetornaEmpresa());
        Q_ParametroPerifericos->ParamByName("estacao").SetAsString(core::text::UpperCase(NomeEstacao()));
        Q_ParametroPerifericos->Open();
        if (!Q_ParametroPerifericos->IsEmpty()) {
            db::Query& q = *Q_ParametroPerifericos;
            pagar::ConfiguracaoLeitor atual;
            atual.porta = ComPortLeitor.Port();
            atual.bitsPorSegundo = ComPortLeitor.BaudRate();
            atual.bitsDados = ComPortLeitor.DataBits();
            atual.paridade = ComPortLeitor.Parity();
            atual.controleFluxo = ComPortLeitor.FlowControl();
            const pagar::ConfiguracaoLeitor c = pagar::AplicaParametroLeitor(
                atual, {q.FieldByName("PORTA_LEITOR").Value(), q.FieldByName("BITS_SEGUNDOS_LEITOR").Value(),
                        q.FieldByName("BITS_DADOS_LEITOR").Value(), q.FieldByName("BITS_PARADA_LEITOR").Value(),
                        q.FieldByName("PARIDADE_LEITOR").Value(), q.FieldByName("CONTROLE_FLUXO_LEITOR").Value()});
            ComPortLeitor.SetPort(c.porta);
            ComPortLeitor.SetBaudRate(c.bitsPorSegundo);
            ComPortLeitor.SetDataBits(c.bitsDados);
            ComPortLeitor.SetStopBits(c.bitsParada == pagar::BitsParada::Um        ? os::StopBits::One
                                      : c.bitsParada == pagar::BitsParada::UmEMeio ? os::StopBits::OneAndHalf
                                                                                    : os::StopBits::Two);
            ComPortLeitor.SetParity(c.paridade);
            ComPortLeitor.SetFlowControl(c.controleFluxo);
            ComDataPacketLeitor.SetStartString("");
            ComDataPacketLeitor.SetStopString("\r\n");
            AbreLeitor();
        }
    } catch (const core::Exception&) {
        ui::MessageDlg("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro "
                       "de parâmetros ou no botão \"Leitor\" desta Tela!",
                       ui::MsgDlgType::mtError, ui::mbOK);
    }
    LuzesLeitor(ComPortLeitor.Connected());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreLeitor() {
    ComDataPacketLeitor.Reset();
    ComPortLeitor.Open();
    if (vigiaLeitor_) ui::UnwatchDescriptor(vigiaLeitor_);
    vigiaLeitor_ = 0;
    // The device's bytes reach this window from the front end's watch; a line in memory
    // delivers them itself.
    if (ComPortLeitor.Descriptor() >= 0)
        vigiaLeitor_ = ui::WatchDescriptor(ComPortLeitor.Descriptor(), [this] { ComPortLeitor.Poll(0); });
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick(ui::Component*) {
    try {
        if (ComPortLeitor.Connected()) ComPortLeitor.Close();
        auto* dialogo = ui::Create<TF_ConfiguraPorta>(this);
        ui::Owned<TF_ConfiguraPorta> dono(dialogo);
        dialogo->Configura(ComPortLeitor);
        if (!ComPortLeitor.Connected()) AbreLeitor();
    } catch (...) {
        // Without a reader the clerk types or pastes the code.
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LuzesLeitor(bool ligado) {
    const std::string texto = ligado ? "Leitor CodBar ativado" : "Leitor CodBar desativado";
    lblLeitorCodBar->SetCaption(texto);
    for (int i = 1;; ++i) {
        auto* luz = Find<ui::Panel>("ComLedLeitor" + std::to_string(i));
        auto* rotulo = Find<ui::Label>("lblLeitorCodBar" + std::to_string(i));
        if (!luz || !rotulo) break;
        luz->SetColor(ligado ? ui::clLime : ui::clGray);
        rotulo->SetCaption(texto);
    }
}
