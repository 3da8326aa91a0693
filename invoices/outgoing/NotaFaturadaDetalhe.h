#pragma once
// "Detalhes Nota Fiscal": the record editor of one billed outgoing invoice of the billed-invoice
// list: its header on the list's row, items with the item editor, discounts written row by row,
// tax lines and receivable titles made by the server, and the header totals kept in step.
#include <string>

#include "framework/DetailGrid2.h"
#include "invoices/outgoing/NotaFaturadaDetalhe.members.h"
#include "invoices/outgoing/NotaFaturadaEmEdicao.h"

namespace core {
class Variant;
}
namespace ui {
class Column;
class HandlerTable;
}  // namespace ui
class ListaNotaFaturada;
class TF_Faturamento_Nota_Saida_Item;

class TF_Faturamento_Nota_Saida : public TF_DetailGrid2,
                                  public forms::NotaFaturadaDetalheMembers,
                                  public NotaFaturadaEmEdicao {
public:
    explicit TF_Faturamento_Nota_Saida(ui::Component* owner);
    ~TF_Faturamento_Nota_Saida() override;
    ORVEX_CLASS("TF_Faturamento_Nota_Saida", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    // Own fields.
    double item_saida = 0;
    std::string Log_Orvex;
    std::string numero_pedido;
    int plano_contas_unificado = 0;

    void FormCreate(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void b_pedidoClick(ui::Component* Sender);
    void b_clienteClick(ui::Component* Sender);
    void b_categoriaClick(ui::Component* Sender);
    void b_transportadoraClick(ui::Component* Sender);
    void b_especie_cobrancaClick(ui::Component* Sender);
    void b_agenteClick(ui::Component* Sender);
    void b_condicaoClick(ui::Component* Sender);
    void DBEdit4Exit(ui::Component* Sender);
    void DBEdit5Exit(ui::Component* Sender);
    void DBEdit11Exit(ui::Component* Sender);
    void DBEdit12Exit(ui::Component* Sender);
    void DBEdit13Exit(ui::Component* Sender);
    void Edit1Exit(ui::Component* Sender);
    void Edit2Exit(ui::Component* Sender);
    void Edit3Exit(ui::Component* Sender);
    void CampoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void B_AdicionaClick(ui::Component* Sender);
    void B_ModificaClick(ui::Component* Sender);
    void B_ExcluiClick(ui::Component* Sender);
    void DBGrid1TitleClick(ui::Component* Sender, ui::Column* Column);
    void Adiciona1Click(ui::Component* Sender);
    void Modifica1Click(ui::Component* Sender);
    void Exclui1Click(ui::Component* Sender);
    void Adiciona2Click(ui::Component* Sender);
    void Exclui2Click(ui::Component* Sender);
    void b_adiciona_descontoClick(ui::Component* Sender);
    void b_modifica_descontoClick(ui::Component* Sender);
    void b_exclui_descontoClick(ui::Component* Sender);
    void b_gerarClick(ui::Component* Sender);
    void b_GerarTituloClick(ui::Component* Sender);
    void b_adicionartituloClick(ui::Component* Sender);
    void b_modificartituloClick(ui::Component* Sender);
    // The first two checks of the title generation: the agent and the charge species typed.
    void VerificaAgenteEEspecie();
    // The defaults a title added here takes from the invoice and the title fields.
    void InicializaTitulo(db::DataSet& DataSet);
    void Q_Item_SaidaAfterInsert(db::DataSet& DataSet);
    void Q_Item_SaidaAfterOpen(db::DataSet& DataSet);
    void Q_Item_SaidaBeforePost(db::DataSet& DataSet);
    void Q_Item_SaidaAfterPost(db::DataSet& DataSet);
    void Q_Item_SaidaAfterDelete(db::DataSet& DataSet);
    void Q_Desconto_NotaAfterInsert(db::DataSet& DataSet);
    void Q_Desconto_NotaAfterOpen(db::DataSet& DataSet);
    void Q_Desconto_NotaBeforePost(db::DataSet& DataSet);
    void Q_Desconto_NotaAfterPost(db::DataSet& DataSet);
    void Q_Total_DescontoAfterOpen(db::DataSet& DataSet);
    void Q_Tributacao_SaidaAfterOpen(db::DataSet& DataSet);
    void Q_TotaisAfterOpen(db::DataSet& DataSet);
    void Q_TitulosAfterOpen(db::DataSet& DataSet);
    void PageControl1Change(ui::Component* Sender);

    // The header totals from the items as listed, the discounts, freight and taxes.
    void Atualiza_Totais();
    // Locks the fields that fix the document and the item and discount buttons.
    void DesabilitaAlteracoes();

    db::Query& ItensNota() override;
    db::Query& NotaAtual() override;

    // The plant variant (FRIG or SOAP) of the list row's company.
    bool Frigorifico() const;

private:
    ListaNotaFaturada& Lista() const;
    double Chave() const;
    std::string Calculo() const;
    void LigaCampos();
    void ReabreDetalhes();
    void MostraCondicao();
    // The title fields and button, off once the invoice has titles.
    void HabilitaTitulos();
    void SeloFiscal();
    void GravaSeEditando();
    void Auditoria(const std::string& texto, const std::string& acao);
    std::string TextoItem(const std::string& prefixo);
    void CalculaPesoB();
    // The receivable title list run on one title (or none), then released and the titles re-read.
    void NaJanelaDeTitulos(const core::Variant& chave, const char* filtro, bool novo);
    void Reabre(db::Query& q);

    TF_Faturamento_Nota_Saida_Item* itemEditor = nullptr;
    bool variantePlanta = false;
    int alturaPainel = -1;
};

extern TF_Faturamento_Nota_Saida* F_Faturamento_Nota_Saida;
