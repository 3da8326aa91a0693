// The item's values and taxes: totals, discounts, ICMS, IPI, PIS/COFINS, ISS and the tax fields
// each situation opens or closes.
#include "invoices/outgoing/NotaAvulsaDetalheItem.h"

// TODO(impostos): every body below stands in until the item's tax calculation lands.
void TF_Nota_Avulsa_Detalhe_Item::Valor_Total() {}
void TF_Nota_Avulsa_Detalhe_Item::Valor_Unitario() {}
void TF_Nota_Avulsa_Detalhe_Item::parametros_pis_cofins_metodo_b() {}
double TF_Nota_Avulsa_Detalhe_Item::Truncar(double Valor) { return Valor; }
double TF_Nota_Avulsa_Detalhe_Item::RedondaValores(double Vr, unsigned char) { return Vr; }
double TF_Nota_Avulsa_Detalhe_Item::arredondaValor(double Valor) { return Valor; }
void TF_Nota_Avulsa_Detalhe_Item::verifica_situacao(const std::string&, const std::string&, const std::string&,
                                                    const std::string&) {}
void TF_Nota_Avulsa_Detalhe_Item::carregaDeducoesPisCofins() {}
void TF_Nota_Avulsa_Detalhe_Item::impostosNotaComplemento(const std::string&) {}
void TF_Nota_Avulsa_Detalhe_Item::calculaISS() {}
void TF_Nota_Avulsa_Detalhe_Item::calculaDesoneracao() {}
void TF_Nota_Avulsa_Detalhe_Item::configuraDesoneracao() {}
ui::WinControl* TF_Nota_Avulsa_Detalhe_Item::CampoSituacaoIcms() const { return nullptr; }
ui::WinControl* TF_Nota_Avulsa_Detalhe_Item::CampoSituacaoIcmsComplemento() const { return nullptr; }
ui::WinControl* TF_Nota_Avulsa_Detalhe_Item::CampoSituacaoIpi() const { return nullptr; }
ui::WinControl* TF_Nota_Avulsa_Detalhe_Item::CampoSituacaoPis() const { return nullptr; }
ui::WinControl* TF_Nota_Avulsa_Detalhe_Item::CampoSituacaoCofins() const { return nullptr; }
ui::WinControl* TF_Nota_Avulsa_Detalhe_Item::CampoRubro() const { return nullptr; }
bool TF_Nota_Avulsa_Detalhe_Item::ReducaoStComplementoAberta() const { return false; }
