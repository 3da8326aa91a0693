#pragma once
// Settling open receivable titles: the clerk finds them by key, number, client, period, bank
// number or agent, priced at a base date, marks them, picks a settlement type and "&Baixar"
// writes one working line per title and hands them to the window of the type's kind.
#include <functional>
#include <string>

#include "finance/receivables/Recebimento_Titulo.members.h"
#include "framework/Form.h"
#include "platform/core/DateTime.h"
#include "platform/ui/DBGrid.h"

namespace ui {
class HandlerTable;
class Edit;
class DBGrid;
}  // namespace ui
namespace db {
class DataSet;
}  // namespace db

class TF_Recebimento_Titulo : public TF_Single_Form, public forms::Recebimento_TituloMembers {
public:
    explicit TF_Recebimento_Titulo(ui::Component* owner);
    ~TF_Recebimento_Titulo() override;
    ORVEX_CLASS("TF_Recebimento_Titulo", TF_Single_Form)
    static const ui::HandlerTable& Handlers();

    std::string sql_anterior, sql_anterior_titulo;
    std::string clausula_in_titulo;
    core::DateTime v_data_base;
    std::string v_tipo_baixa;
    int permite_cancelar = 0;
    bool devolucao = false;
    bool devolucao_integral = false;

    // The cheques of a settlement by cheques, saved one by one as the clerk registers them.
    std::string sql_anterior_cheque;
    double v_total_cheques_inserido = 0;
    void Q_Cheque_PreAfterOpen(db::DataSet& DataSet);
    void Q_Cheque_PreBeforeInsert(db::DataSet& DataSet);
    void Q_Cheque_PreAfterInsert(db::DataSet& DataSet);
    void Q_Cheque_PreBeforePost(db::DataSet& DataSet);

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void ComboBox1Change(ui::Component* Sender);
    void Edit1Exit(ui::Component* Sender);
    void InsereTitulos1Click(ui::Component* Sender);
    void Edit4Exit(ui::Component* Sender);
    void InsereTtulos1Click(ui::Component* Sender);
    void Edit2Exit(ui::Component* Sender);
    void Edit2KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_clienteClick(ui::Component* Sender);
    void Edit_MesExit(ui::Component* Sender);
    void b_executaClick(ui::Component* Sender);
    void Reativa_Sql(ui::Component* Sender);
    void DataBaseEnter(ui::Component* Sender);
    void DataBaseExit(ui::Component* Sender);
    void DBLookupComboBox1CloseUp(ui::Component* Sender);
    void Q_Titulo_AbertoAfterOpen(db::DataSet& DataSet);
    void DBGrid3DblClick(ui::Component* Sender);
    void DBGrid3DrawColumnCell(ui::Component* Sender, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                               ui::GridDrawState State);
    void ExecutaConsulta1Click(ui::Component* Sender);
    void MenuItem1Click(ui::Component* Sender);
    void MenuItem2Click(ui::Component* Sender);
    void b_detalhesClick(ui::Component* Sender);
    void Edit3Exit(ui::Component* Sender);
    void Edit3KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_tipobaixaClick(ui::Component* Sender);
    void b_baixarClick(ui::Component* Sender);
    void Q_Recebimento_TituloBeforePost(db::DataSet& DataSet);
    void Q_Recebimento_TituloAfterOpen(db::DataSet& DataSet);
    void Q_MovimentoAfterInsert(db::DataSet& DataSet);

    // Settlements of a period ("Títulos Liquidados").
    void LigaLiquidados();
    void SpeedButton1Click(ui::Component* Sender);
    void Q_BaixaAfterOpen(db::DataSet& DataSet);
    void Q_BaixaAfterScroll(db::DataSet& DataSet);
    void TitulosLiquidadosAfterOpen(db::DataSet& DataSet);
    void b_modificaClick(ui::Component* Sender);
    void DBGrid2DblClick(ui::Component* Sender);
    void b_cancelarClick(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void B_ImprimeClick(ui::Component* Sender);

    // The local company the checks and writes use: in returns mode the current title's.
    double EmpresaLocal() const;
    std::string Criterio() const;

private:
    void AdicionaTitulo(double chave, ui::Edit* campo);
    void AbreTitulos(const std::string& condicao);
    void ParametrosTitulos();
    void InsereLinha();
    std::string FazLinhas();
    void AbreLinhas(const std::string& condicao);
    void AbreBanco(int linhas);
    void LiquidaDireto();
    void LiquidaCheques();
    void LiquidaConversao();
};

extern TF_Recebimento_Titulo* F_Recebimento_Titulo;
