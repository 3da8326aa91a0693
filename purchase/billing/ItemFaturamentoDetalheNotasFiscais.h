#pragma once
// The editor of one invoice row of a settlement: the seller's invoice picked from the
// order's producer invoices, its complement, or the plant's own invoice with its items.
#include <string>

#include "framework/DetailGrid5.h"

namespace db {
class DataSource;
class Query;
class UpdateSql;
}  // namespace db
namespace ui {
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
class DBMemo;
class DBRadioGroup;
class DBText;
class HandlerTable;
class Label;
class Panel;
class cxGrid;
class cxGridDBTableView;
}  // namespace ui

class TF_ItemFaturamentoDetalheNotasFiscais : public TF_DetailGrid5 {
public:
    explicit TF_ItemFaturamentoDetalheNotasFiscais(ui::Component* owner);
    ~TF_ItemFaturamentoDetalheNotasFiscais() override;
    ORVEX_CLASS("TF_ItemFaturamentoDetalheNotasFiscais", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    ui::DBRadioGroup* cxDBRadioTipoNota = nullptr;
    ui::Panel *pnlCategoria = nullptr, *pnlCategoriaComplemento = nullptr, *pnlIcms = nullptr, *pnlDatas = nullptr,
              *pnlChave = nullptr, *pnlEspecies = nullptr;
    ui::DBEdit *DBEditCategoria = nullptr, *DBEditCategoriaComplemento = nullptr, *DBEditNumero = nullptr,
               *DBEditEspecie = nullptr, *DBEditSerie = nullptr, *DBEditValor = nullptr, *DBEditBase = nullptr,
               *DBEditAliquota = nullptr, *DBEditChave = nullptr;
    ui::DBDateEdit *DataEmissao = nullptr, *DataEntrada = nullptr;
    ui::DBLookupComboBox* cmbModelo = nullptr;
    ui::DBMemo* DBMemoObservacao = nullptr;
    ui::SpeedButton *b_NumeroNota = nullptr, *b_CategoriaEntrada = nullptr, *btnCategoriaComplemento = nullptr,
                    *b_adicionaEspecie = nullptr, *b_alteraEspecie = nullptr, *b_excluiEspecie = nullptr;
    ui::Label* lblDescricaoGrid = nullptr;
    ui::cxGridDBTableView* cxGrdEspeciesComplementoDBTV = nullptr;
    db::DataSource *DS_NotaFiscal = nullptr, *DS_AcertoEspecieComplemento = nullptr, *DS_Modelo = nullptr;
    db::Query *Q_AcertoEspecieComplemento = nullptr, *Q_Modelo = nullptr;
    db::UpdateSql* UpdateSQLAcertoEspecieComplemento = nullptr;

    // The access key of the producer invoice picked last: a seller's invoice given model 5
    // takes it.
    static std::string chaveNotaProdutor;
    bool cancelado = false;

    std::string qPesquisaCategoriaEntrada(int codigo) const;
    std::string qPesquisaCategoriaComplemento(int codigo) const;
    // The value check of save and close: shows its warning and answers false when it fails.
    bool ValorConfere();

    void FormShow(ui::Component* Sender);
    void FormCloseQuery(ui::Component* Sender, bool& CanClose);
    void B_GravaClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void cxDBRadioTipoNotaClick(ui::Component* Sender);
    void cmbModeloCloseUp(ui::Component* Sender);
    void b_NumeroNotaClick(ui::Component* Sender);
    void DBEditNumeroKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void DBEditChaveExit(ui::Component* Sender);
    void b_CategoriaEntradaClick(ui::Component* Sender);
    void DBEditCategoriaExit(ui::Component* Sender);
    void btnCategoriaComplementoClick(ui::Component* Sender);
    void DBEditCategoriaComplementoExit(ui::Component* Sender);
    void CategoriaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void DBEditBaseEnter(ui::Component* Sender);
    void DBEditValorEnter(ui::Component* Sender);
    void b_adicionaEspecieClick(ui::Component* Sender);
    void b_alteraEspecieClick(ui::Component* Sender);
    void b_excluiEspecieClick(ui::Component* Sender);

private:
    void SelecionaTipo();
    void SelecionaModelo();
    void AbreEspecies();
    void Sugere(const char* campo);
    void PesquisaCategoria(bool complemento);
    void SaiCategoria(bool complemento);
};

extern TF_ItemFaturamentoDetalheNotasFiscais* F_ItemFaturamentoDetalheNotasFiscais;
