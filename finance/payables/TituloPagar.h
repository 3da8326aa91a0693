#pragma once
// The payable titles list. Other subsystems create it unshown to hold a title row: they set
// its query's parameters, insert or locate a row and open the title editor on it. The rules
// that give a new title its values and refuse a save or a delete are its query's events.
#include <string>

#include "finance/payables/TituloPagar.members.h"
#include "framework/EntryGrid2.h"
#include "platform/ui/DBGrid.h"

namespace db {
class DataSet;
}  // namespace db
namespace ui {
class HandlerTable;
class Button;
class DBGrid;
}  // namespace ui
class TRelTitulosPagar;

class TF_Titulo_Pagar : public TF_EntryGrid2, public forms::TituloPagarMembers {
public:
    explicit TF_Titulo_Pagar(ui::Component* owner);
    ~TF_Titulo_Pagar() override;
    ORVEX_CLASS("TF_Titulo_Pagar", TF_EntryGrid2)

    // What the creator may set before use; the list's show resets the caller flags.
    std::string sql_titulo_pagar;
    bool titulo = false;
    std::string v_origem = "O";
    int utiliza_devolucao = 0;
    double v_EmpresaDevolucao = 0;
    double v_ClienteDevolucao = 0;
    double v_ValorDevolucao = 0;

    static const ui::HandlerTable& Handlers();
    void FormCreate(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormKeyPress(ui::Component* Sender, ui::Char& Key);
    void B_PesquisaClick(ui::Component* Sender);
    void Combo_EmpresaCloseUp(ui::Component* Sender);
    void CheckBox2Click(ui::Component* Sender);
    void CheckBox4Click(ui::Component* Sender);
    void ComboBox1Change(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void B_AlteraClick(ui::Component* Sender);
    void B_ExcluiClick(ui::Component* Sender);
    void DBGrid1DrawColumnCell(ui::Component* Sender, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                               ui::GridDrawState State);
    // Printouts of the marked titles and of the grid.
    void B_ReciboClick(ui::Component* Sender);
    void b_solicitacaoClick(ui::Component* Sender);
    void B_PrintClick(ui::Component* Sender);
    void ppRelatorioBeforePrint(TRelTitulosPagar& relatorio);
    void DBGrid1MouseUp(ui::Component* Sender, ui::MouseButton Button, ui::ShiftState Shift, int X, int Y);

    void Q_TituloPagarBeforeOpen(db::DataSet& DataSet);
    void Q_TituloPagarAfterOpen(db::DataSet& DataSet);
    void Q_TituloPagarAfterInsert(db::DataSet& DataSet);
    void Q_TituloPagarBeforePost(db::DataSet& DataSet);
    void Q_TituloPagarAfterPost(db::DataSet& DataSet);
    void Q_TituloPagarAfterEdit(db::DataSet& DataSet);
    void Q_TituloPagarBeforeDelete(db::DataSet& DataSet);

    // Writes the audit text unless auditing is off (then the text stays); the text is
    // emptied once written.
    void Registra_Log_Orvex(std::string& Log, const std::string& Acao, const std::string& Janela);
    bool habilitarDataEmissao(db::DataSet& DataSet);
    int DiasEmissaoTituloAvulso();
    bool ValidaDataEmissao(db::DataSet& DataSet);
    void AtualizaTipoDesconto();
    // The session user may see only the titles he created.
    bool SomenteTitulosProprios();
    // The audit text of a change of the current title.
    std::string TextoAlteracao() { return TextoAuditoria(false); }
    // The title (its key) the list shows alone when it first opens; 0 for the ordinary search.
    double tituloInicial = 0;

private:
    void AbreTitulos(bool repoeSql);
    void RegraEscolhaOrigem();
    std::string TextoAuditoria(bool exclusao);
    bool excluiu_ = false;
    bool ajustandoPagFor_ = false;
};

extern TF_Titulo_Pagar* F_Titulo_Pagar;
