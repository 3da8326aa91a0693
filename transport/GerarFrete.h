#pragma once
// "Gerar Frete": the road freight bills of the invoices marked in the billed-invoice list, one
// per receiver, written by the server from the sender, price, cargo nature, weights, freight
// value, carrier and observation typed or proposed here.
#include <functional>
#include <string>

#include "framework/Form.h"
#include "transport/EditorFreteCTRC.h"
#include "transport/GerarFrete.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_GerarFrete : public TF_Single_Form, public forms::GerarFreteMembers {
public:
    TF_GerarFrete(ui::Component* owner, const ContextoGeracaoFrete& contexto);
    ~TF_GerarFrete() override;
    ORVEX_CLASS("TF_GerarFrete", TF_Single_Form)
    static const ui::HandlerTable& Handlers();

    // calcula_frete_automatico of the current invoice's company is not 0.
    bool automatico = false;
    // True once the server wrote the bills.
    bool gerado = false;
    // The bill list the generation opens; tests replace it.
    std::function<void()> abreLista;

    // The order freight of the loading list's orders under IN-list key 0 (automatic mode).
    struct FretePedidos {
        int quantidade_pedido = 0;
        double peso_bruto_total = 0, valor_frete_total = 0;
        double sequencial_transportadora = 0;
    };
    FretePedidos LeFretePedidos();

    void FormShow(ui::Component* Sender);
    void FormKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void CampoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void Memo1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void SpeedButton1Click(ui::Component* Sender);
    void b_Entidade_RemetenteClick(ui::Component* Sender);
    void edRemetenteExit(ui::Component* Sender);
    void B_Cidade_DestinoClick(ui::Component* Sender);
    void edPrecoFreteExit(ui::Component* Sender);
    void NaturezaCargaClick(ui::Component* Sender);
    void NaturezaCargaExit(ui::Component* Sender);
    void b_transportadoraClick(ui::Component* Sender);
    void edTransportadoraExit(ui::Component* Sender);
    void B_InsereObservacaoClick(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);

private:
    double Empresa() const;
    void SomaNotasManual();
    void SomaNotasAutomatico();
    void PropoeRemetente();
    // The price row's freight type (1 without one) in manual mode, the choice in automatic mode.
    int TipoFrete() const;

    ContextoGeracaoFrete contexto_;
    double aceitaObsSubcontrato_ = -1;  // of the carrier read at the last exit; -1 none read
    int tipoPreco_ = 0;                 // TIPO_FRETE of the price row chosen (manual mode)
};

extern TF_GerarFrete* F_GerarFrete;
