#pragma once
// "Detalhes Fretes": one road freight bill of the list, its parties, vehicle, goods, freight
// composition with its taxes, and the invoices it carries. It edits the list's current row.
#include <string>

#include "framework/DetailGrid2.h"
#include "platform/core/Variant.h"
#include "transport/FretesCTRCDetalhe.members.h"

class ListaFretesCTRC;
class TF_Frete_CTRC_Nota;
namespace db {
class DataSet;
}  // namespace db
namespace ui {
class HandlerTable;
class WinControl;
}  // namespace ui

class TF_Fretes_CTRC_Detalhe : public TF_DetailGrid2, public forms::FretesCTRCDetalheMembers {
public:
    // The list whose current bill is edited; `owner` owns the window.
    TF_Fretes_CTRC_Detalhe(ui::Component* owner, ListaFretesCTRC& lista);
    ~TF_Fretes_CTRC_Detalhe() override;
    ORVEX_CLASS("TF_Fretes_CTRC_Detalhe", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    double Valor_Frete = 0;
    bool InicForm = false;
    double v_old_id_preco_frete = 0;
    double v_old_natureza_carga = 0;
    double v_new_natureza_carga = 0;

    void Calcula_Total();
    void Frete_Natureza_Operacao(int QuemPaga, const std::string& UF_Remetente, const std::string& UF_Destinatario);
    void EscolhePropriedade(ui::Component* Sender);
    void HabilitaBotoesVeiculo(bool habilita);

    // The field bound to the column, its page in front and the cursor in it (the save checks).
    void FocaCampo(const std::string& coluna);
    ListaFretesCTRC& Lista() const { return lista_; }

    void FormShow(ui::Component* Sender);
    void FormKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void CampoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void ObservacaoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void EntidadeClick(ui::Component* Sender);
    void EntidadeRemetenteExit(ui::Component* Sender);
    void EntidadeDestinatarioExit(ui::Component* Sender);
    void EntidadeConsignatarioExit(ui::Component* Sender);
    void PropriedadeRuralClick(ui::Component* Sender);
    void EscolhePropriedadeClick(ui::Component* Sender);
    void PropriedadeRemetenteExit(ui::Component* Sender);
    void PropriedadeDestinatarioExit(ui::Component* Sender);
    void VeiculoClick(ui::Component* Sender);
    void VeiculoExit(ui::Component* Sender);
    void UFPlacaClick(ui::Component* Sender);
    void UFPlacaExit(ui::Component* Sender);
    void CidadeClick(ui::Component* Sender);
    void CidadeExit(ui::Component* Sender);
    void TransportadoraClick(ui::Component* Sender);
    void TransportadoraExit(ui::Component* Sender);
    void MotoristaClick(ui::Component* Sender);
    void MotoristaExit(ui::Component* Sender);
    void ViagemClick(ui::Component* Sender);
    void PrecoFreteClick(ui::Component* Sender);
    void PrecoFreteEnter(ui::Component* Sender);
    void PrecoFreteExit(ui::Component* Sender);
    void ValorFreteEnter(ui::Component* Sender);
    void TotalExit(ui::Component* Sender);
    void AliquotaExit(ui::Component* Sender);
    void SituacaoTributariaClick(ui::Component* Sender);
    void SituacaoTributariaExit(ui::Component* Sender);
    void CFOPClick(ui::Component* Sender);
    void NaturezaCargaClick(ui::Component* Sender);
    void NaturezaCargaExit(ui::Component* Sender);
    void DataEmissaoExit(ui::Component* Sender);
    void B_InsereObservacaoClick(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void B_AdicionaClick(ui::Component* Sender);
    void B_AlteraClick(ui::Component* Sender);
    void B_ExcluiClick(ui::Component* Sender);
    void Q_NotasNewRecord(db::DataSet& DataSet);
    void Q_NotasBeforePost(db::DataSet& DataSet);
    void Q_NotasAfterOpen(db::DataSet& DataSet);

private:
    db::DataSet& Frete() const;
    void LigaCampos();
    void ReabreNotas();
    void MostraExistente();
    void Escreve(const char* coluna, const core::Variant& valor);
    void MostraEntidade(const char* sufixo, double entidade);
    std::string UFRemetenteMostrada() const;
    void ProximoNumero();
    std::string SerieNova();
    void Pesquisa(ui::WinControl* campo, const char* coluna, const core::Variant& valor);

    ListaFretesCTRC& lista_;
    TF_Frete_CTRC_Nota* notas_ = nullptr;
};

extern TF_Fretes_CTRC_Detalhe* F_Fretes_CTRC_Detalhe;
