#pragma once
// The look of the incoming-invoice editor: the header panel, the page control with the body,
// item, taxation and settlement tabs, and their fields, grids and buttons.
#include "framework/DetailGrid5.h"

namespace ui {
class CheckBox;
class ComboBox;
class DBCheckBox;
class DBEdit;
class GroupBox;
class Label;
class PageControl;
class TabSheet;
}  // namespace ui

class TCF_NotaEntradaDetalhe : public TF_DetailGrid5 {
public:
    explicit TCF_NotaEntradaDetalhe(ui::Component* owner);
    ORVEX_CLASS("TCF_NotaEntradaDetalhe", TF_DetailGrid5)

    ui::Label* L_Empresa = nullptr;
    ui::DBEdit* E_Especie = nullptr;
    ui::DBEdit* E_Serie = nullptr;
    ui::DBEdit* E_Nota = nullptr;
    ui::DBEdit* E_Documento = nullptr;
    ui::Label* Label_a = nullptr;
    ui::DBEdit* E_Complemento = nullptr;
    ui::DBEdit* E_Fornecedor = nullptr;
    ui::DBEdit* E_Categoria = nullptr;
    ui::DBEdit* E_Propriedade = nullptr;
    ui::DBEdit* E_Transportadora = nullptr;
    ui::DBEdit* E_Ordem = nullptr;
    ui::SpeedButton* b_fornecedor = nullptr;
    ui::SpeedButton* b_propriedade = nullptr;
    ui::SpeedButton* b_categoria = nullptr;
    ui::SpeedButton* b_transportadora = nullptr;
    ui::SpeedButton* b_ordem = nullptr;
    ui::Label* Label_Empenho = nullptr;
    ui::DBEdit* E_Empenho = nullptr;
    ui::SpeedButton* b_empenho = nullptr;
    ui::DBEdit* E_ObjetoCusto = nullptr;
    ui::SpeedButton* b_objetoCusto = nullptr;
    ui::DBEdit* E_Moeda = nullptr;
    ui::SpeedButton* b_moeda = nullptr;
    ui::DBEdit* E_CondicaoPagamento = nullptr;
    ui::SpeedButton* b_condicaoPagamento = nullptr;
    ui::DBEdit* E_DataEntrada = nullptr;
    ui::DBEdit* E_DataEmissao = nullptr;
    ui::Panel* Panel_PessoaJuridica = nullptr;
    ui::DBCheckBox* CB_PessoaJuridica = nullptr;
    ui::DBCheckBox* CB_BaseIcms = nullptr;
    ui::GroupBox* GB_Observacao = nullptr;
    ui::GroupBox* GB_Adicional = nullptr;
    ui::GroupBox* GB_Inac = nullptr;
    ui::CheckBox* CB_Devolucao = nullptr;
    ui::CheckBox* CB_Condenacao = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TS_Corpo = nullptr;
    ui::TabSheet* TS_Itens = nullptr;
    ui::TabSheet* TS_ItensEspecie = nullptr;
    ui::TabSheet* TS_Tributacao = nullptr;
    ui::TabSheet* TS_OutrasTributacoes = nullptr;
    ui::TabSheet* TS_Acerto = nullptr;
    ui::SpeedButton* B_AdicionaItem = nullptr;
    ui::SpeedButton* B_ModificaItem = nullptr;
    ui::SpeedButton* B_ExcluiItem = nullptr;
    ui::SpeedButton* B_AdicionaItemEspecie = nullptr;
    ui::SpeedButton* B_ModificaItemEspecie = nullptr;
    ui::SpeedButton* B_AdicionaAcerto = nullptr;
    ui::SpeedButton* B_ModificaAcerto = nullptr;
    ui::SpeedButton* B_ExcluiAcerto = nullptr;
    ui::SpeedButton* B_ExcluiItemEspecie = nullptr;
    ui::SpeedButton* B_AdicionaTrib = nullptr;
    ui::SpeedButton* B_ModificaTrib = nullptr;
    ui::SpeedButton* B_ExcluiTrib = nullptr;
    ui::SpeedButton* B_Executa = nullptr;
    ui::SpeedButton* B_AdicionaOutra = nullptr;
    ui::SpeedButton* B_ModificaOutra = nullptr;
    ui::SpeedButton* B_ExcluiOutra = nullptr;
    ui::SpeedButton* B_TributacaoUruguai = nullptr;
    ui::SpeedButton* B_IncluiVencimento = nullptr;
    ui::SpeedButton* B_ModificaVencimento = nullptr;
    ui::SpeedButton* B_ExcluiVencimento = nullptr;
    ui::SpeedButton* B_NotaPromissoria = nullptr;
    ui::SpeedButton* B_NotaPromissoriaRural = nullptr;
    ui::ComboBox* CB_Natureza = nullptr;
    ui::SpeedButton* b_natureza = nullptr;
    ui::Label* L_Natureza = nullptr;
};
