#pragma once
// The expression filter dialog of the second-generation browse windows.
#include <string>
#include <vector>

#include "framework/FiltroGlobal.members.h"
#include "platform/core/Variant.h"
#include "platform/ui/Form.h"

namespace db {
class Query;
}
namespace ui {
class HandlerTable;
}  // namespace ui

// One parameter of the browse query kept across the filter: value, name, data type.
struct TParametroFiltro {
    core::Variant Valor;
    std::string Nome;
    int Tipo = 0;
};

class TF_FiltroGlobal : public ui::Form, public forms::FiltroGlobalMembers {
public:
    explicit TF_FiltroGlobal(ui::Component* owner);
    ~TF_FiltroGlobal() override;
    ORVEX_CLASS("TF_FiltroGlobal", ui::Form)
    static const ui::HandlerTable& Handlers();

    std::string SQLCommand;
    std::string ResultCommand;
    std::vector<TParametroFiltro> ParametersValues;
    int ParametersCount = 0;
    std::string Valor;
    std::string SQL_MAINTABLE;
    std::string CONDICAO_EXTRA;

    std::string Filtro(db::Query*& MainTable, bool Oculto);
    std::string Expressao(const std::string& titulo, const std::string& operador);
    std::string ExpressaoLike(int opcao);
    void B_OKClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);
    void B_adicionaClick(ui::Component* Sender);
    void B_RemoveClick(ui::Component* Sender);
    void ListFieldWhereDblClick(ui::Component* Sender);
    void ListFieldOrderDblClick(ui::Component* Sender);
    void ListFieldOrderSelectDblClick(ui::Component* Sender);
    // The period button.
    void SpeedButton12Click(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);  // clears the condition
    void SpeedButton2Click(ui::Component* Sender);  // restores the condition it opened with
    // The operator, connector and LIKE-pattern buttons, each told apart by its name.
    void ComparacaoClick(ui::Component* Sender);
    void ConectorClick(ui::Component* Sender);
    void PadraoClick(ui::Component* Sender);

private:
    std::string FormataValor(const std::string& valor);
    std::string CampoSelecionado() const;

    db::Query* MTable = nullptr;
    std::string StrWhere;
};
