#pragma once
// The editor of one fiscal benefit of an ICMS rule (the rule editor's Qr_BeneficioFiscal
// row), and the window that offers the observations written for the same benefit before.
#include <string>

#include "framework/DetailGrid2.h"
#include "framework/Form.h"
#include "purchase/parameters/GrupoIcmsItemBeneficioFiscal.members.h"
#include "purchase/parameters/GrupoIcmsItemBeneficioFiscalDadosAdicionais.members.h"

namespace db {
class Query;
}  // namespace db
namespace ui {
class HandlerTable;
}  // namespace ui
class RegraBeneficioFiscal;

class TF_Grupo_Icms_Item_BeneficioFiscal : public TF_DetailGrid2, public forms::GrupoIcmsItemBeneficioFiscalMembers {
public:
    // owner is the rule editor.
    explicit TF_Grupo_Icms_Item_BeneficioFiscal(ui::Component* owner);
    ORVEX_CLASS("TF_Grupo_Icms_Item_BeneficioFiscal", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void DBLookupComboBox1CloseUp(ui::Component* Sender);
    void Edit_CodigoEmpresaExit(ui::Component* Sender);
    void Edit_CodigoEmpresaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void SpB_EmpresaClick(ui::Component* Sender);
    void DBCheckBox1Click(ui::Component* Sender);
    void DBEdit12Exit(ui::Component* Sender);
    void DBEdit13Exit(ui::Component* Sender);
    void DBEdit14Exit(ui::Component* Sender);
    void DBEdit15Exit(ui::Component* Sender);
    void DBEdit16Exit(ui::Component* Sender);
    void DBEdit17Exit(ui::Component* Sender);
    void DBEdit2Exit(ui::Component* Sender);
    void B_EmpresaLocalClick(ui::Component* Sender);
    void B_EspecieClick(ui::Component* Sender);
    void B_FornecedorClick(ui::Component* Sender);
    void B_ContaContabilClick(ui::Component* Sender);
    void B_Objeto_CustoClick(ui::Component* Sender);
    void B_HistoricoEFDClick(ui::Component* Sender);
    void B_AdicionaVariavelDadosClick(ui::Component* Sender);
    void B_SubstituirVariavelDadosClick(ui::Component* Sender);
    // F3 on a lookup field that is enabled clicks the search button beside it.
    void PesquisaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    // F3 in the observation offers the substitution fields.
    void DBM_ObservacaoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);

    std::string FormulaBeneficio(const std::string& beneficio, const std::string& uf);
    void HabilitaRetencaoBeneficio(bool habilita);
    void VerificaContaBeneficio(double conta);

    // The duplicate warning of a benefit for the same company and state.
    std::string MensagemDuplicado();
    db::Query& Beneficio() const;

private:
    RegraBeneficioFiscal* regra_ = nullptr;
    int V_PlanoContasUnificado = 0;
    int V_PossuiObjetoCusto = 0;
};

class TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais : public TF_Single_Form, public forms::GrupoIcmsItemBeneficioFiscalDadosAdicionaisMembers {
public:
    // owner is the benefit editor, whose observation memo a chosen text replaces.
    explicit TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais(ui::Component* owner);
    ORVEX_CLASS("TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais", TF_Single_Form)
    static const ui::HandlerTable& Handlers();

    void B_GravaClick(ui::Component* Sender);

private:
    TF_Grupo_Icms_Item_BeneficioFiscal* editor_ = nullptr;
};
