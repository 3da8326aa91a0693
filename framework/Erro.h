#pragma once
// The module's error window: every failure that leaves an event handler ends here.
#include <exception>
#include <memory>
#include <string>

#include "framework/Erro.members.h"
#include "framework/Form5.h"
#include "framework/ProcessarContabilizacaoInconsistencia.members.h"
#include "platform/ui/Form.h"

namespace print {
class Report;
class ReportLabel;
}  // namespace print
namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Erro : public ui::Form, public forms::ErroMembers {
public:
    explicit TF_Erro(ui::Component* owner);
    ORVEX_CLASS("TF_Erro", ui::Form)

    // The application's exception handler. The silent abort shows nothing.
    static const ui::HandlerTable& Handlers();
    void Translate(ui::Component* Sender, const std::exception& E);
    void SpeedButton1Click(ui::Component* Sender);
    void Copiarinformaestcnicas1Click(ui::Component* Sender);

    // The raw message of the last exception shown.
    std::string sMensagemTecnica;

private:
    void TrataContabilizacao();
};

// The accounting inconsistencies recorded by a failed posting.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5, public forms::ProcessarContabilizacaoInconsistenciaMembers {
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(ui::Component* owner);
    ~TF_ProcessarContabilizacaoInconsistencia() override;
    ORVEX_CLASS("TF_ProcessarContabilizacaoInconsistencia", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    // The list on paper, over the same rows.
    std::unique_ptr<print::Report> Relatorio;
    print::ReportLabel* pplbEmpresa = nullptr;
    print::ReportLabel* pplbPeriodo = nullptr;

    std::string sEmpresaContabil;
    std::string sPeriodoContabil;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void B_ImprimeClick(ui::Component* Sender);
    void RelatorioBeforePrint();

private:
    void MontaRelatorio();
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;
