#pragma once
// "Exportação de Produtos Expedidos": the expedited boxes of one order moved to the items of
// another and back, each order here or only in the central database; opened by hand, by the
// returns wizard (executandoDevolucao) and by an invoice cancellation (executandoCancelamentoNFe).
#include <string>

#include "framework/Form.h"
#include "invoices/outgoing/TransferenciaExpedicao.members.h"

namespace ui {
class HandlerTable;
class DBGrid;
}  // namespace ui
namespace db {
class Query;
}

class TF_ExportacaoProdutosExpedidos : public TF_Single_Form, public forms::TransferenciaExpedicaoMembers {
public:
    explicit TF_ExportacaoProdutosExpedidos(ui::Component* owner);
    ~TF_ExportacaoProdutosExpedidos() override;
    ORVEX_CLASS("TF_ExportacaoProdutosExpedidos", TF_Single_Form)
    static const ui::HandlerTable& Handlers();

    bool executandoDevolucao = false;
    bool executandoCancelamentoNFe = false;
    // After closing in cancellation mode: the origin order has no box left.
    bool vFinalizadaTransferencia = false;

    // The cancellation's entry: both orders preset, shown modally unless undoing.
    void SetarPedidoOrigemDestino(double AOrigem, double ADestino);
    // Moves every box back to the origin; false (after the message) while a composite or
    // similar transfer's destination still holds boxes.
    bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino);
    // The full return's entry: every box of the origin order moved to the destination's items.
    void TransfereTodasDevolucao(double AOrigem, double ADestino);

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void nedtPedOrigemExit(ui::Component* Sender);
    void nedtPedDestinoExit(ui::Component* Sender);
    void Edt_ItemOrigemExit(ui::Component* Sender);
    void Edt_ItemDestinoExit(ui::Component* Sender);
    void EdicaoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void btnPsqPedOrigemClick(ui::Component* Sender);
    void btnPsqPedDestinoClick(ui::Component* Sender);
    void b_item_origemClick(ui::Component* Sender);
    void b_item_destinoClick(ui::Component* Sender);
    void btnOrigemDestinoClick(ui::Component* Sender);
    void btnOrigemDestinoTodosClick(ui::Component* Sender);
    void btnDestinoOrigemClick(ui::Component* Sender);
    void btnDestinoOrigemTodosClick(ui::Component* Sender);

private:
    double pedidoOrigemAntigo = -1, pedidoDestinoAntigo = -1;
    double nSeqItemPedidoOrigem = 0, nSeqItemPedidoDestino = 0;
    double nTodos = 0;
    std::string link_PedidoOrigem, link_PedidoDestino;
    bool vSimilarComposicao = true;
    bool vDesfazerTransferenciaPedido = false;

    bool SaidaPedido(bool origem);
    bool SaidaItem(bool origem);
    bool CompostoOuSimilar(double pedido, const std::string& link);
    void AbreLista(db::Query& lista, const std::string& link, double pedido, const std::string& codigo);
    void AtualizaBotoesTransferencia();
    void Move(bool paraDestino, bool todas);
    void TransfereCaixas(ui::DBGrid& fonte, bool todas, const std::string& linkDestino, const std::string& linkOrigem,
                         double itemDestino, double pedidoDestino, double pedidoOrigem);
    void ReabreListas();
    std::string CodigoItem(bool origem) const;
};

extern TF_ExportacaoProdutosExpedidos* F_ExportacaoProdutosExpedidos;

namespace edoc {
class TransferenciaExpedicao;
}
namespace notas_saida {
// The box transfer the module registers with the e-document frame (edoc::RegistraTransferencia).
edoc::TransferenciaExpedicao& TransferenciaExpedicaoDoModulo();
}  // namespace notas_saida
