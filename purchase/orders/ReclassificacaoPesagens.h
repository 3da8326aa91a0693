#pragma once
// The weighings of the focused lot, corrected species, typification and quality by carcass,
// their class derived from the carcass weight, all or none in one transaction; and the
// closing of the lot's weighing behind its dead-animal count.
#include <string>

#include "framework/Form5.h"
#include "platform/core/Variant.h"
#include "purchase/orders/ReclassificacaoPesagens.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

// The dead count of a lot against its weighings: "" when it may be saved, else the refusal.
struct EntradaMortos {
    double tipificacaoMortos = 0, tipificacaoSequestro = 0;  // the plant's destinations, 0 none
    double qtdeViagem = 0, qtdeSequestro = 0;                 // as typed
    double pesadasViagem = 0, pesadasSequestro = 0;           // weighings of each destination
    double qtdeRecebida = 0, qtdePesadas = 0;                 // head into the pens, weighed
};
std::string RecusaMortos(const EntradaMortos& e);

class TF_ReclassificacaoPesagens : public TF_Single_Form5, public forms::ReclassificacaoPesagensMembers {
public:
    explicit TF_ReclassificacaoPesagens(ui::Component* owner);
    ORVEX_CLASS("TF_ReclassificacaoPesagens", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    // The lot whose weighings are shown, and whether the plant keeps the halves apart.
    core::Variant idLoteAbate;
    bool bandaB = false;

    void FormShow(ui::Component* Sender);
    void Q_PesagensAfterOpen(db::DataSet& DataSet);
    void B_ConfirmaClick(ui::Component* Sender);
    void btnEncerrarLoteClick(ui::Component* Sender);
    void FormCloseQuery(ui::Component* Sender, bool& CanClose);
    void CXG_PesagensDBTVEspeciePropertiesValidate(ui::Component* Sender, core::Variant& DisplayValue,
                                                  std::string& ErrorText, bool& Error);
    void CXG_PesagensDBTVTipificacao_APropertiesValidate(ui::Component* Sender, core::Variant& DisplayValue,
                                                        std::string& ErrorText, bool& Error);
    void CXG_PesagensDBTVQualidade_APropertiesValidate(ui::Component* Sender, core::Variant& DisplayValue,
                                                      std::string& ErrorText, bool& Error);
    void CXG_PesagensDBTVTipificacao_BPropertiesValidate(ui::Component* Sender, core::Variant& DisplayValue,
                                                        std::string& ErrorText, bool& Error);
    void CXG_PesagensDBTVQualidade_BPropertiesValidate(ui::Component* Sender, core::Variant& DisplayValue,
                                                      std::string& ErrorText, bool& Error);
    void CXG_PesagensDBTVClassificacaoPropertiesValidate(ui::Component* Sender, core::Variant& DisplayValue,
                                                        std::string& ErrorText, bool& Error);

private:
    void AbrePesagens();
    void ConfiguraBandaB();
    void ConfirmaReclassificacao();
    // Refuses an empty value with the column's text and focuses the column.
    void Obrigatorio(ui::Component* coluna, const core::Variant& valor, const char* texto, std::string& ErrorText,
                     bool& Error);
    bool Alterado() const;
};
