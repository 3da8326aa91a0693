#pragma once
// "Detalhes da Conversão": one conversion of the list window, its origin titles above and the
// destination titles typed below, posted together by Grava.
#include <functional>
#include <string>
#include <vector>

#include "bankfiles/returns/ConversaoTitulos.h"
#include "bankfiles/returns/Conversao_Titulo_Detalhe.members.h"
#include "framework/DetailGrid2.h"

namespace db {
class DataSet;
}  // namespace db
namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Conversao_Titulo_Detalhe : public TF_DetailGrid2, public forms::Conversao_Titulo_DetalheMembers {
public:
    explicit TF_Conversao_Titulo_Detalhe(ui::Component* owner);
    ~TF_Conversao_Titulo_Detalhe() override;
    ORVEX_CLASS("TF_Conversao_Titulo_Detalhe", TF_DetailGrid2)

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
