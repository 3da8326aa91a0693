#pragma once
// The print parameters of the sanitary certificate and of the transit guide of the current
// invoice of the manual outgoing invoice list: the page set-up of the layout configured for
// the installation, and the window handed to the print procedure of that name, with the
// counters and totals routines the procedures of the customers' pre-printed forms use.
#include <string>

#include "framework/Print_Form5.h"
#include "invoices/outgoing/RelNotaAvulsaCertificado.members.h"
#include "platform/core/DateTime.h"
#include "platform/print/TextPrinter.h"

namespace ui {
class HandlerTable;
}

class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public TF_Print_Form,
                                                public forms::RelNotaAvulsaCertificadoMembers {
public:
    explicit TF_Rel_Nota_Avulsa_Certificado_Inspecao(ui::Component* owner);
    ~TF_Rel_Nota_Avulsa_Certificado_Inspecao() override;
    ORVEX_CLASS("TF_Rel_Nota_Avulsa_Certificado_Inspecao", TF_Print_Form)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    // Bound to both B_Visualiza (preview) and B_Imprime (print).
    void B_VisualizaClick(ui::Component* Sender);

    void ExecutaImpressaoCertificado();
    void ExecutaImpressaoGuia();

    // Support routines of the print procedures.
    void VerificaDiversos();
    int VerificaProdutoComestivelNaoComestivel();
    static std::string RemoveChar(std::string Line);
    void ImprimeTotaisCertificadoSanitario();
    void ImprimeTotaisCertificadoSanitarioMirquesa();
    void ImprimeTotaisGuiaTransitoTamberlo();
    void ImprimeTotaisGuiaTransitoTamberloOrlindra();
    void ImprimeTotaisGuiaTransitoMirquesa();
    void ImprimeTotaisGuiaTransitoPalvento();

    print::TextPrinter RDprint1;

    int LinIni = 0;
    int Lin = 0;
    int Col = 0;
    double Total_Quantidade = 0;
    double Total_Peso = 0;
    double Total_Formulario_Qtde = 0;
    double Total_Formulario_Peso = 0;
    std::string Consignatario_Ini, Consignatario_Fim, Destino_Ini, Destino_Fim;
    bool ImprimeDiversos = false;
    bool ChecouDiversos = false;
    int layout_comestivel = 0;

private:
    void PaginaGuia(const std::string& layout);
    void PaginaCertificado(const std::string& layout);
    double NotaAtual(const char* campo) const;
};

extern TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao;
