#pragma once
// "Detalhes da Conversão": one conversion of the list window, its origin titles above and the
// destination titles typed below, posted together by Grava.
#include <functional>
#include <string>
#include <vector>

#include "bankfiles/returns/ConversaoTitulos.h"
#include "framework/DetailGrid2.h"

namespace db {
class DataSet;
class DataSource;
class MemTable;
class Query;
class UpdateSql;
}  // namespace db
namespace ui {
class HandlerTable;
class DBEdit;
class DBGrid;
class DBText;
class Edit;
class Label;
class PopupMenu;
class SpeedButton;
}  // namespace ui

class TF_Conversao_Titulo_Detalhe : public TF_DetailGrid2 {
public:
    explicit TF_Conversao_Titulo_Detalhe(ui::Component* owner);
    ~TF_Conversao_Titulo_Detalhe() override;
    ORVEX_CLASS("TF_Conversao_Titulo_Detalhe", TF_DetailGrid2)

    db::DataSource* DS_Conversao = nullptr;
    ui::DBEdit* DBEdit1 = nullptr;
    ui::DBEdit* dbEdtData = nullptr;
    ui::DBEdit* DBEdit3 = nullptr;
    ui::SpeedButton* b_fornecedor = nullptr;
    ui::DBText* DBText1 = nullptr;
    ui::Edit* Edit1 = nullptr;
    ui::SpeedButton* b_titulo = nullptr;
    ui::SpeedButton* B_Adiciona_Origem = nullptr;
    ui::SpeedButton* B_Exclui_Origem = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    ui::DBText* DBText2 = nullptr;
    db::Query* Q_Item_Origem = nullptr;
    db::DataSource* DS_Item_Origem = nullptr;
    db::Query* Q_Total_Origem = nullptr;
    db::DataSource* DS_Total_Origem = nullptr;
    db::Query* Q_Item_Destino = nullptr;
    db::UpdateSql* Upd_Item_Destino = nullptr;
    db::Query* Q_Total_Destino = nullptr;
    db::DataSource* DS_Total_Destino = nullptr;
    db::MemTable* cdsTempTituloDestino = nullptr;
    db::DataSource* DS_TempTituloDestino = nullptr;
    ui::DBGrid* DBGrid2 = nullptr;
    ui::SpeedButton* b_adiciona = nullptr;
    ui::SpeedButton* b_exclui = nullptr;
    ui::SpeedButton* b_modifica = nullptr;
    ui::Label* lblTotal = nullptr;
    ui::Label* Label8 = nullptr;
    ui::DBText* DBText3 = nullptr;
    ui::Label* Label9 = nullptr;
    ui::PopupMenu* PopupOrigem = nullptr;
    ui::PopupMenu* PopupDestino = nullptr;

    int aprovacao_pagamento = 0;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void FormActivate(ui::Component* Sender);
    // Watches the application's key-downs while the window is active: Tab and Enter in the
    // destination grid walk its columns, and past the last one (or outside editing) its rows.
    void NavegaGradeDestino(ui::Component* Target, ui::Word& Key, ui::ShiftState Shift);
    void DBGrid2KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void PesquisaIndiceEspecieClick(ui::Component* Sender);
    void CancelaDestinoClick(ui::Component* Sender);
    void DBEdit3Exit(ui::Component* Sender);
    void DBEdit3KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_fornecedorClick(ui::Component* Sender);
    void b_tituloClick(ui::Component* Sender);
    void Edit1Exit(ui::Component* Sender);
    void Edit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void B_Adiciona_OrigemClick(ui::Component* Sender);
    void B_Exclui_OrigemClick(ui::Component* Sender);
    void b_adicionaClick(ui::Component* Sender);
    void b_excluiClick(ui::Component* Sender);
    void b_modificaClick(ui::Component* Sender);
    void B_GravaClick(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void Q_Item_OrigemAfterOpen(db::DataSet& DataSet);
    void Q_Total_OrigemAfterOpen(db::DataSet& DataSet);
    void Q_Total_DestinoAfterOpen(db::DataSet& DataSet);
    void cdsTempTituloDestinoAfterPost(db::DataSet& DataSet);
    void cdsTempTituloDestinoAfterDelete(db::DataSet& DataSet);
    void cdsTempTituloDestinoNewRecord(db::DataSet& DataSet);

    void CarregaTitulosDestino();
    void TotalizaDestino();
    // The conversion as the rules see it, from the list's header and company.
    conversao::Conversao Atual() const;

    // Filled by the list that owns this window, so the detail needs nothing of the list.
    std::function<double()> empresaEscolhida;
    std::function<void()> aoFechar;

private:
    static const ui::HandlerTable& Handlers();
    void AbreConsultas();
    void CriaTabelaDestino();
    std::vector<conversao::Destino> Destinos();
    void Mostra(const conversao::Resultado& r);
    bool Refusa(const conversao::Resultado& r);
    void FixaCabecalho(bool fixo);
    void DevolveItens(const std::vector<conversao::Destino>& destinos);
    bool VerificaTotalDestino();
    void InsereTituloDestino(const conversao::ColunasTitulo& colunas);
    void DeixaDeVigiarTeclas();
    bool vigiaTeclas_ = false;
    bool devolvendo_ = false;
    bool adicionando_ = false;
};

extern TF_Conversao_Titulo_Detalhe* F_Conversao_Titulo_Detalhe;

// A refusal of the conversion rules in its box: error, information or warning.
void MostraRecusa(const conversao::Recusa& r);
