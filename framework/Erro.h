#pragma once
// The module's error window: every failure that leaves an event handler ends here.
#include <exception>
#include <string>

#include "framework/Form5.h"
#include "platform/ui/Form.h"

namespace db {
class Query;
class DataSource;
}  // namespace db
namespace ui {
class Image;
class Memo;
class PopupMenu;
class MenuItem;
}  // namespace ui

class TF_Erro : public ui::Form {
public:
    explicit TF_Erro(ui::Component* owner);
    ORVEX_CLASS("TF_Erro", ui::Form)

    ui::Image* Image1 = nullptr;
    ui::Image* Image2 = nullptr;
    ui::Memo* Memo1 = nullptr;
    ui::SpeedButton* SpeedButton1 = nullptr;
    ui::PopupMenu* PopupMenu1 = nullptr;
    ui::MenuItem* Copiarinformaestcnicas1 = nullptr;
    ui::MenuItem* Fechar1 = nullptr;

    // The application's exception handler. The silent abort shows nothing.
    void Translate(ui::Component* Sender, const std::exception& E);
    void SpeedButton1Click(ui::Component* Sender);
    void Copiarinformaestcnicas1Click(ui::Component* Sender);

    // The raw message of the last exception shown.
    std::string sMensagemTecnica;

private:
    void TrataContabilizacao();
};

// The accounting inconsistencies recorded by a failed posting.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(ui::Component* owner);
    ~TF_ProcessarContabilizacaoInconsistencia() override;
    ORVEX_CLASS("TF_ProcessarContabilizacaoInconsistencia", TF_Single_Form5)

    db::Query* Q_Inconsistencia = nullptr;
    db::DataSource* DS_Inconsistencia = nullptr;

    std::string sEmpresaContabil;
    std::string sPeriodoContabil;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;
