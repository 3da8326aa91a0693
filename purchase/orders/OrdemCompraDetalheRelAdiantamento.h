#pragma once
// "Adiantamento": the seller's settlement statement of an order, previewed, printed or
// queued as an e-mail to the seller with the statement (and, when asked, the slaughter
// romaneio) attached. The company's LAYOUT_ACERTO picks design "A" (the whole order with
// its deductions and bonuses) or "B" (a page group per slaughter sequence, in arrobas).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Print_Form5.h"
#include "platform/db/MemTable.h"
#include "platform/print/Report.h"
#include "purchase/orders/DemonstrativoAcerto.h"
#include "purchase/orders/OrdemCompraDetalheRelAdiantamento.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui
namespace print {
class ReportGroup;
class Document;
}

class TF_OrdemCompraDetalheRelAdiantamento : public TF_Print_Form5, public forms::OrdemCompraDetalheRelAdiantamentoMembers {
public:
    explicit TF_OrdemCompraDetalheRelAdiantamento(ui::Component* owner);
    ~TF_OrdemCompraDetalheRelAdiantamento() override;
    ORVEX_CLASS("TF_OrdemCompraDetalheRelAdiantamento", TF_Print_Form5)
    static const ui::HandlerTable& Handlers();

    double vORDEM_COMPRA = 0;
    double vFILTRA_LOTE_ABATE = 0;
    double vIMPRIME_RECIBO_UNICO = 0;
    double vINFORMA_ADTO = 0;
    double vVALOR_ADIANTAMENTO = 0;
    double vIMPRIME_GRAXARIA = 0;
    double vLote_Abate = 0;
    double VCOD_EMPRESA = 0;

    // The report lines of the design laid out last.
    db::MemTable Q_RelatorioA;
    db::MemTable Q_RelatorioB;
    // Made again for each run, with the bands the settings ask for.
    std::unique_ptr<print::Report> ppRelatorioA, ppRelatorioB;

    // The slaughter romaneio files of the order's lots (order, company, only the IN-list's
    // lots), written in the working folder by the slaughter services; none when they are not
    // installed.
    static inline std::function<std::vector<std::string>(double, double, bool)> romaneiosAcerto;

    void FormShow(ui::Component* Sender);
    void ckbInformaValorAdiantamentoClick(ui::Component* Sender);
    void edtValorAdiantamentoChange(ui::Component* Sender);
    void B_VisualizaClick(ui::Component* Sender);
    void B_EnviaClick(ui::Component* Sender);
    // Queues the statement as an e-mail to the seller after asking.
    void EnviarEmail();

    // The statement as the window's values give it, laid out (for the viewer and checks).
    print::Document DocumentoAcerto();
    const ParametrosAcerto& Parametros() const { return parametros_; }
    const AcertoA& DadosA() const { return dadosA_; }

private:
    void AbreDadosAcerto(double graxaria, double reciboUnico, double informaAdto, double filtraLote, double adiantamento,
                         double ordem);
    bool AcertoPorIdadeAnimal();
    print::Report& Relatorio();
    void MontaRelatorioA();
    void MontaRelatorioB();
    // Design "B"'s fetus weighings and quality and age summaries, each a table printed after the
    // group's footer with every line of the group.
    void TabelasGrupoB(print::ReportGroup& grupo);
    // The lines of table t of design "B" for the group of the sequence and its last lot.
    std::vector<std::vector<std::string>> LinhasTabelaB(size_t t, double sequencia, double lote);
    std::vector<std::vector<std::string>> LinhasResumoB(const char* sql, double sequencia, bool percentual);
    void GeraArquivosRomaneio();

    std::string nomeArquivoRomaneio;
    std::string nomeArquivoRomaneioLotes;
    std::vector<std::string> arquivosRomaneio_;
    std::vector<std::string> AnexosRomaneio();
    ParametrosAcerto parametros_;
    AcertoA dadosA_;
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

// Shows the statement of the session company's first order with a settlement that is not
// cancelled, every lot of it; says so when there is none.
void AbreAcertoPrimeiraOrdemAcertada();
// The same statement of the given order.
void AbreAcertoDaOrdem(double ordem);
