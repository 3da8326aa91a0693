#pragma once
// The outgoing invoices billed for one romaneio ("Notas Faturadas"). The manual invoice list
// creates it unseen and carries its duplicata printing in it; the host opens it by name on a
// romaneio. It lists the romaneio's invoices with their rights and states, adds, modifies and
// deletes them through the invoice editor, prints them (the print buttons), cancels, undoes
// the billing, releases printed invoices and changes volumes and remarks. Its members are the
// parameter record of the print procedures: the shared declaration bankdesk reads, plus the
// data sets, printers and values offered to invoice layouts.
#include <memory>
#include <string>
#include <vector>

#include "bankfiles/returns/windows/NotaFaturada.h"
#include "invoices/outgoing/ListaNotaFaturada.h"
#include "invoices/outgoing/NotaFaturada.members.h"
#include "platform/core/Extenso.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DBGrid.h"

namespace db {
class DataSet;
}  // namespace db
namespace ui {
class Column;
class HandlerTable;
struct Rect;
}  // namespace ui

namespace faturadas {

// cattlebill's billed-invoice window over the declaration it shares with bankdesk: the shared
// members come first, in the order bankdesk reads them.
class TF_Nota_Faturada : public ::TF_Nota_Faturada, public ListaNotaFaturada, public forms::NotaFaturadaMembers {
public:
    explicit TF_Nota_Faturada(ui::Component* owner);
    ~TF_Nota_Faturada() override;
    ORVEX_CLASS("TF_Nota_Faturada", ::TF_Nota_Faturada)
    static const ui::HandlerTable& Handlers();

    // ---- state of the list
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;  // 1 production, 2 homologation
    int tipo_emissor = 0;   // 1: the system's own e-document emitter
    int novo_registro = 0;
    double controla_formulario = 0;
    std::string forma_faturamento;
    double numero_nota = 0;  // key of the invoice being deleted

    // ---- offered to print procedures
    std::string sql_impressao;  // Q_Imprime_Nota's text, kept on creation
    std::string SQL_Exportacao; // Q_Exportacao_Frete_Fenwora's, kept on showing
    std::string SQL_Somas;      // Q_SomaPesoNotas's, kept on showing
    int num = 0;                // lines pula_linha writes
    double numero_nota_inicial = 0;
    double v_numero_aux = 0;    // suggested first number of the number prompt
    std::string v_aux;          // number typed there
    core::Extenso Extenso2;
    print::TextPrinter RDprint, RDprint1, RDprint2, RDprint3, RDprint4, RDReceituario;

    // The billing romaneio the list shows; set before it is shown.
    RomaneioFaturamento romaneio;
    // The invoice editor the window created; tests may put another in its place.
    std::unique_ptr<EditorNotaFaturada> editor;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    void B_DesfazerClick(ui::Component* Sender);
    void b_SelecionarClick(ui::Component* Sender);
    void b_volumesClick(ui::Component* Sender);
    void b_Exportacao_FreteClick(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void b_CancelarClick(ui::Component* Sender);
    void b_AdicionaClick(ui::Component* Sender);
    void b_modificaClick(ui::Component* Sender);
    void b_excluirClick(ui::Component* Sender);
    // Printing.
    void b_imprime_notaClick(ui::Component* Sender);
    void b_imprime_boletoClick(ui::Component* Sender);
    void b_imprime_duplicataClick(ui::Component* Sender);
    void b_receituarioClick(ui::Component* Sender);
    void b_ordem_entregaClick(ui::Component* Sender);
    void Imprime_Receituario() override;
    // The grid and its menu.
    void DBGrid1DblClick(ui::Component* Sender);
    void DBGrid1TitleClick(ui::Component* Sender, ui::Column* Column);
    void DBGrid1DrawColumnCell(ui::Component* Sender, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                               ui::GridDrawState State);
    void Adiciona1Click(ui::Component* Sender);
    void Modifica1Click(ui::Component* Sender);
    void Exclui1Click(ui::Component* Sender);
    void Cancela1Click(ui::Component* Sender);
    void NotaFiscal1Click(ui::Component* Sender);
    void Boleto1Click(ui::Component* Sender);
    void SelecionarTodos1Click(ui::Component* Sender);
    void Duplicata1Click(ui::Component* Sender);
    // The invoices.
    void Q_Nota_FiscalAfterOpen(db::DataSet& DataSet);
    void Q_Nota_FiscalAfterScroll(db::DataSet& DataSet);
    void Q_Nota_FiscalAfterInsert(db::DataSet& DataSet);
    void Q_Nota_FiscalBeforePost(db::DataSet& DataSet);
    void Q_Nota_FiscalAfterPost(db::DataSet& DataSet);
    void Q_Nota_FiscalBeforeDelete(db::DataSet& DataSet);
    void Q_Nota_FiscalAfterDelete(db::DataSet& DataSet);

    // ListaNotaFaturada
    ui::Form& Janela() override { return *this; }
    db::Query& NotasFiscais() override { return Q_Nota_Fiscal; }
    db::DataSource& FonteNotasFiscais() override { return *DS_Nota_Fiscal; }
    ui::DBGrid& Grade() override { return *DBGrid1; }
    db::Query& Total() override { return *Q_Total; }
    db::Query& Distribuido() override { return *Q_Distribuido; }
    db::Query& Parametros() override { return *Q_Parametros; }
    const RomaneioFaturamento& Romaneio() const override { return romaneio; }
    db::Database& Base() override;
    int NovoRegistro() const override { return novo_registro; }
    void DefineNovoRegistro(int valor) override { novo_registro = valor; }
    int UtilizaNFe() const override { return utiliza_nfe; }
    int TipoAmbiente() const override { return tipo_ambiente; }
    int TipoEmissor() const override { return tipo_emissor; }
    double ControlaFormulario() const override { return controla_formulario; }
    std::string FormaFaturamento() const override { return forma_faturamento; }
    double NumeroSugerido() const override { return v_numero_aux; }
    void DefineNumeroDigitado(const std::string& numero) override { v_aux = numero; }
    void Ativa_Query(double Sequencial_Romaneio) override;
    void CalculaPeso() override;
    void MostraTotais() override;

    // Text helpers of the print procedures.
    static std::string RetZero(const std::string& ZEROS, int QUANT);
    static std::string RetRec(const std::string& Rec, int QUANT);
    static std::string RetSpace(const std::string& Space, int QUANT);
    void pula_linha();

    // The grid's columns the show rules size (0-based).
    static constexpr int kColunaRazaoSocial = 4, kColunaFantasia = 5, kColunaSelo = 10;

private:
    void PaginasMatriciais();
    void Largura(int coluna, int largura);
    void LeParametrosNFe();
    bool PermiteCancelar() const;
    bool NfeProducaoEmissorProprio() const;
    void MostraOutrosRamos();
    void MostraFrigorifico();
    void MostraReceituario(bool visivel);
    bool TemCanceladaDoPedido(double pedido);
    static ui::Color CorDaSituacao(const std::string& situacao);
    std::string Auditoria(const std::string& inicio) const;
    void CondicaoDoRepresentante(db::DataSet& d);
    db::Database& BaseFaturamento();
    // The marked rows' invoice keys, in the order they were marked; the list stays where it was.
    std::vector<double> Marcadas();

    bool Permite_Cancelar = false;
    bool seloFiscal_ = false;  // utiliza_selo_fiscal of the billing company
    std::string ramo_;         // line of business of the first invoice's company
};

}  // namespace faturadas

extern faturadas::TF_Nota_Faturada* F_Nota_Faturada;
