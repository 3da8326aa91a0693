#include "invoices/incoming/CF_NotaEntradaDetalhe.h"

#include "invoices/incoming/CF_NotaEntradaDetalhe.form.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TCF_NotaEntradaDetalhe::TCF_NotaEntradaDetalhe(ui::Component* owner) : TF_DetailGrid5(owner) {
    ui::LoadForm(*this, forms::CF_NotaEntradaDetalhe, nullptr);
    ui::Member(*this, L_Empresa, "L_Empresa");
    ui::Member(*this, E_Especie, "E_Especie");
    ui::Member(*this, E_Serie, "E_Serie");
    ui::Member(*this, E_Nota, "E_Nota");
    ui::Member(*this, E_Documento, "E_Documento");
    ui::Member(*this, Label_a, "Label_a");
    ui::Member(*this, E_Complemento, "E_Complemento");
    ui::Member(*this, E_Fornecedor, "E_Fornecedor");
    ui::Member(*this, E_Categoria, "E_Categoria");
    ui::Member(*this, E_Propriedade, "E_Propriedade");
    ui::Member(*this, E_Transportadora, "E_Transportadora");
    ui::Member(*this, E_Ordem, "E_Ordem");
    ui::Member(*this, b_fornecedor, "b_fornecedor");
    ui::Member(*this, b_propriedade, "b_propriedade");
    ui::Member(*this, b_categoria, "b_categoria");
    ui::Member(*this, b_transportadora, "b_transportadora");
    ui::Member(*this, b_ordem, "b_ordem");
    ui::Member(*this, Label_Empenho, "Label_Empenho");
    ui::Member(*this, E_Empenho, "E_Empenho");
    ui::Member(*this, b_empenho, "b_empenho");
    ui::Member(*this, E_ObjetoCusto, "E_ObjetoCusto");
    ui::Member(*this, b_objetoCusto, "b_objetoCusto");
    ui::Member(*this, E_Moeda, "E_Moeda");
    ui::Member(*this, b_moeda, "b_moeda");
    ui::Member(*this, E_CondicaoPagamento, "E_CondicaoPagamento");
    ui::Member(*this, b_condicaoPagamento, "b_condicaoPagamento");
    ui::Member(*this, E_DataEntrada, "E_DataEntrada");
    ui::Member(*this, E_DataEmissao, "E_DataEmissao");
    ui::Member(*this, Panel_PessoaJuridica, "Panel_PessoaJuridica");
    ui::Member(*this, CB_PessoaJuridica, "CB_PessoaJuridica");
    ui::Member(*this, CB_BaseIcms, "CB_BaseIcms");
    ui::Member(*this, GB_Observacao, "GB_Observacao");
    ui::Member(*this, GB_Adicional, "GB_Adicional");
    ui::Member(*this, GB_Inac, "GB_Inac");
    ui::Member(*this, CB_Devolucao, "CB_Devolucao");
    ui::Member(*this, CB_Condenacao, "CB_Condenacao");
    ui::Member(*this, PageControl1, "PageControl1");
    ui::Member(*this, TS_Corpo, "TS_Corpo");
    ui::Member(*this, TS_Itens, "TS_Itens");
    ui::Member(*this, TS_ItensEspecie, "TS_ItensEspecie");
    ui::Member(*this, TS_Tributacao, "TS_Tributacao");
    ui::Member(*this, TS_OutrasTributacoes, "TS_OutrasTributacoes");
    ui::Member(*this, TS_Acerto, "TS_Acerto");
    ui::Member(*this, B_AdicionaItem, "B_AdicionaItem");
    ui::Member(*this, B_ModificaItem, "B_ModificaItem");
    ui::Member(*this, B_ExcluiItem, "B_ExcluiItem");
    ui::Member(*this, B_AdicionaItemEspecie, "B_AdicionaItemEspecie");
    ui::Member(*this, B_ModificaItemEspecie, "B_ModificaItemEspecie");
    ui::Member(*this, B_AdicionaAcerto, "B_AdicionaAcerto");
    ui::Member(*this, B_ModificaAcerto, "B_ModificaAcerto");
    ui::Member(*this, B_ExcluiAcerto, "B_ExcluiAcerto");
    ui::Member(*this, B_ExcluiItemEspecie, "B_ExcluiItemEspecie");
    ui::Member(*this, B_AdicionaTrib, "B_AdicionaTrib");
    ui::Member(*this, B_ModificaTrib, "B_ModificaTrib");
    ui::Member(*this, B_ExcluiTrib, "B_ExcluiTrib");
    ui::Member(*this, B_Executa, "B_Executa");
    ui::Member(*this, B_AdicionaOutra, "B_AdicionaOutra");
    ui::Member(*this, B_ModificaOutra, "B_ModificaOutra");
    ui::Member(*this, B_ExcluiOutra, "B_ExcluiOutra");
    ui::Member(*this, B_TributacaoUruguai, "B_TributacaoUruguai");
    ui::Member(*this, B_IncluiVencimento, "B_IncluiVencimento");
    ui::Member(*this, B_ModificaVencimento, "B_ModificaVencimento");
    ui::Member(*this, B_ExcluiVencimento, "B_ExcluiVencimento");
    ui::Member(*this, B_NotaPromissoria, "B_NotaPromissoria");
    ui::Member(*this, B_NotaPromissoriaRural, "B_NotaPromissoriaRural");
    ui::Member(*this, CB_Natureza, "CB_Natureza");
    ui::Member(*this, b_natureza, "b_natureza");
    ui::Member(*this, L_Natureza, "L_Natureza");
}
