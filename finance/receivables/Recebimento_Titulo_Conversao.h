#pragma once
// Settling one client's lines by converting them into new titles: the new titles are saved
// one by one as they are typed, each proposed at what is still to cover; OK records the
// conversion with one item per origin and per new title once the totals agree, Cancel
// removes the new titles saved meanwhile.
#include <string>

#include "finance/receivables/Recebimento_Titulo_Conversao.members.h"
#include "framework/Filter.h"

namespace ui {
class HandlerTable;
}  // namespace ui
namespace db {
class DataSet;
}  // namespace db

class TF_Recebimento_Titulo_Conversao : public TFilter, public forms::Recebimento_Titulo_ConversaoMembers {
public:
    explicit TF_Recebimento_Titulo_Conversao(ui::Component* owner);
    ~TF_Recebimento_Titulo_Conversao() override;
    ORVEX_CLASS("TF_Recebimento_Titulo_Conversao", TFilter)
    static const ui::HandlerTable& Handlers();

    // The value proposed for the next new title: what the new titles do not cover yet.
    double valor_novo_titulo = 0;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void Q_TotalAfterOpen(db::DataSet& DataSet);
    void Q_Titulo_DestinoAfterOpen(db::DataSet& DataSet);
    void Q_Titulo_DestinoBeforeInsert(db::DataSet& DataSet);
    void Q_Titulo_DestinoAfterInsert(db::DataSet& DataSet);
    void Q_Titulo_DestinoBeforePost(db::DataSet& DataSet);
    void b_adicionaClick(ui::Component* Sender);
    void b_modificaClick(ui::Component* Sender);
    void b_excluiClick(ui::Component* Sender);
    void b_exclui_origemClick(ui::Component* Sender);
    void Exclui1Click(ui::Component* Sender);
    void Adiciona1Click(ui::Component* Sender);
    void Modifica1Click(ui::Component* Sender);
    void Exclui2Click(ui::Component* Sender);
    void DBGrid2DblClick(ui::Component* Sender);
    void B_ImprimeClick(ui::Component* Sender);
    void B_OKClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);

    void SomaTitulos();

private:
    void ReabreTotal();
    void GravaConversao();
};

extern TF_Recebimento_Titulo_Conversao* F_Recebimento_Titulo_Conversao;
