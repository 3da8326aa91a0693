#pragma once
// "Cancelamento": what the manager asks before it cancels the ticked documents. Every
// cancellation takes a justification; on the romaneio tab an invoice whose order was loaded by
// reader also takes the motive ("Desistência da Venda" with a closed physical reception, or
// "Novo Faturamento" with a destination order the expedited boxes move to). The result goes
// back through edoc::dadosCancelamento.
#include <string>

#include "fiscal/edoc/eDocCancelamento.members.h"
#include "framework/Form5.h"

namespace ui {
class HandlerTable;
}  // namespace ui
namespace db {
class Field;
class Query;
}  // namespace db

class TF_eDocCancelamento : public TF_Single_Form5, public forms::eDocCancelamentoMembers {
public:
    explicit TF_eDocCancelamento(ui::Component* owner);
    ORVEX_CLASS("TF_eDocCancelamento", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    // Set by the manager before ShowModal: its ticked notes (Q_NFeSelecionada), whether its
    // romaneio tab shows, and the company's UTILIZA_NFE.
    void Prepara(db::Query* selecionadas, bool notaFaturamento, double utilizaNFe);
    void validaReimpressao(const std::string& tipo);
    bool validaJustificativa(const std::string& justificativa);
    bool ValidarRecepcaoFisica();
    bool ValidaPedidoDestino();
    bool ValidaPedido(double vOrigem, double vDestino, double vOldDestino);

    void FormShow(ui::Component* Sender);
    void FormCloseQuery(ui::Component* Sender, bool& CanClose);
    void SpeedButton3Click(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    void rdbDesistenciaVendaClick(ui::Component* Sender);
    void rdbNovoFaturamentoClick(ui::Component* Sender);
    void edtRecepcaoFisicaExit(ui::Component* Sender);
    void edtPedidoDestinoExit(ui::Component* Sender);
    void edtRecepcaoFisicaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void edtPedidoDestinoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void spBtnPesquisaRecepFisicaClick(ui::Component* Sender);
    void spBtnPesquisaPedidoDestinoClick(ui::Component* Sender);
    void btnTranferenciaExpedicaoClick(ui::Component* Sender);
    void dtsDocumentosComLeitorDataChange(ui::Component* Sender, db::Field* Field);
    void cxGrid2Level1NotasFatEditKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    // The grid's cell buttons, told apart by the column pressed.
    void cxGrid2EditButtonClick(ui::Component* Sender);
    void cxGrid2Level1NotasFatRecepcaoFisicaPropertiesButtonClick(ui::Component* Sender);
    void cxGrid2Level1NotasFatPedidoDestinoPropertiesButtonClick(ui::Component* Sender);
    void cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick(ui::Component* Sender);

    std::string vMotivoCancelamento;
    int vRecepcaoFisica = 0;
    int vPedidoDestino = 0;
    int vQtdNfeSelecComLeitor = 0;
    bool vExistePedidoItensLeitor = false;
    bool vConfirma = false;
    double oldPedido = 0, newPedido = 0;
    bool vExigeRecepcaoFisicaDesistencia = false;
    bool vNotaFaturamento = false;
    bool vRecepcaoAutomatica = false;
    bool vVariosDocumentosComLeitor = false;
    int imprime = 0;

private:
    void carregarParametros();
    void verificaItensLeitor();
    void limparDocumentosComLeitor();
    void habilitarCamposMotivo();
    void habilitarTransferencia();
    void atualizarDadosCancelamento();
    bool desfazerTransferencia();
    bool desfazerTransferenciaPedido(double AOrigem, double ADestino);
    bool verificaTransferenciaConcluida();
    bool validaMotivo();
    std::string sqlPesquisaRecepcaoFisica();
    std::string sqlPesquisaPedidoDestino();
    void informa(bool confirmado, int reimprime);
    // The current row's new destination: the transfer this window ran to another one is undone
    // first (kept when that fails), then the destination is checked.
    void trocaDestinoLinha(int destino);
    void mostraColunasGrade();

    db::Query* selecionadas_ = nullptr;
    double utilizaNFe_ = 0;
    bool notaFaturamentoPedida_ = false;
    // the destination of the box transfer this window ran (single view), 0 when none stands
    double pedidoTransferido_ = 0;
    // set while this window walks the invoices itself: the row changes are not the person's
    bool percorrendo_ = false;
    // the invoice of the grid row the person was last on
    double notaDaLinha_ = 0;
};
