#pragma once
// "Título a Receber Detalhe - Boleto Complementar" (or "- Boleto Substituto"): what is left of a
// title becomes a new title with a slip of its own; Gravar makes it on the server and turns into
// Desfazer, which drops it again while it has no slip.
#include <functional>
#include <string>

#include "finance/slips/emissao/Titulo_Receber_Novo_Detalhe_Boleto_Complementar.members.h"
#include "framework/Form5.h"
#include "platform/core/Variant.h"

namespace boleto {
// The number a new title takes after numero: prefix, "-", parcel + 1 and "/" suffix, with "-"
// and "/" both counting as separators; a parcel without digits counts as 0, an empty one as 1.
std::string ProximoNumeroTitulo(const std::string& numero);
}  // namespace boleto

class TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar : public TF_Consult_Form5, public forms::Titulo_Receber_Novo_Detalhe_Boleto_ComplementarMembers {
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(ui::Component* owner);
    ORVEX_CLASS("TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar", TF_Consult_Form5)

    // "C" complementary, "S" substitute; set by the opener before showing.
    std::string v_origem_processo = "C";
    // The source title; set by the opener before showing.
    double TituloOrigem = 0;
    // The opening title editor's chart-of-accounts mode and its account check; set by the opener.
    int plano_contas_unificado = 0;
    std::function<void(double codigo)> verifica_conta_contabil;

    // The lookup of the bank's accounts; the chosen row's column colunaRetorno (5 the key),
    // Null when cancelled.
    core::Variant pesquisaContaCorrente(int colunaRetorno);
    // TIPO_REMESSA of the title's account, empty without one.
    static std::string TipoParametrizacao(double ATituloReceber);

    void FormShow(ui::Component* Sender);
    void edtContaContabilExit(ui::Component* Sender);
    void edtEspecieCobrancaExit(ui::Component* Sender);
    void edtBancoEnter(ui::Component* Sender);
    void edtBancoExit(ui::Component* Sender);
    void edtContaCorrenteExit(ui::Component* Sender);
    void cxRadioGroupValorClick(ui::Component* Sender);
    // F3 in a field clicks its lookup button.
    void CampoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void btnContaContabilClick(ui::Component* Sender);
    void btnEspecieCobrancaClick(ui::Component* Sender);
    void btnBancoClick(ui::Component* Sender);
    void btnContaCorrenteClick(ui::Component* Sender);
    void B_GravarClick(ui::Component* Sender);
    void b_imprimeClick(ui::Component* Sender);
    void b_detalheClick(ui::Component* Sender);
    void Q_TituloReceberGeradoAfterOpen(db::DataSet& DataSet);

private:
    static const ui::HandlerTable& Handlers();
    std::string PropostaNumero(double titulo);
    void MostraValor();
    void Grava();
    void Desfaz();
    void AbreGerado();

    double OldCodBanco = 0, NewCodBanco = 0, v_sequencial_conta_corrente = 0;
    std::string v_numero_titulo;
};
