#pragma once
// The receivable titles list: the titles of the companies the user may see, by situation,
// company and one search criterion. Its query carries the rules of a title's life (defaults,
// checks before post, links after it); the detail window edits its current row.
#include <string>
#include <vector>

#include "finance/receivables/Titulo_Receber_Novo.members.h"
#include "framework/EntryGrid2.h"
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include "platform/ui/DBGrid.h"

namespace db {
class DataSet;
}  // namespace db
namespace ui {
class HandlerTable;
class SaveDialog;
}  // namespace ui

class TF_Titulo_Receber_Novo_Detalhe;

class TF_Titulo_Receber_Novo : public TF_EntryGrid2, public forms::Titulo_Receber_NovoMembers {
public:
    explicit TF_Titulo_Receber_Novo(ui::Component* owner);
    ~TF_Titulo_Receber_Novo() override;
    ORVEX_CLASS("TF_Titulo_Receber_Novo", TF_EntryGrid2)
    static const ui::HandlerTable& Handlers();

    ui::SaveDialog* OpenDialog1 = nullptr;

    bool avulsa = false;
    bool cte = false;
    bool consulta = false;
    int plano_contas_unificado = 0;
    double id_adiantamento_fornecedor = 0;
    bool AdiantamentoFornecedorDetalhe = false;
    double telaAdiantamentoFornecedor = 0;
    double id_cte = 0;
    bool ConsultaParametrosCobranca = false;

    void AplicaOperadorPesquisa(const std::string& Trecho);
    bool SomenteTitulosDoUsuario();
    bool habilitarDataEmissao(db::DataSet& DataSet);
    int DiasEmissaoTituloAvulso();
    bool ValidaDataEmissao(db::DataSet& DataSet);

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void FormKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void FormKeyPress(ui::Component* Sender, ui::Char& Key);
    void B_NovoClick(ui::Component* Sender);
    void B_AlteraClick(ui::Component* Sender);
    void DBGrid1DblClick(ui::Component* Sender);
    void B_ExcluiClick(ui::Component* Sender);
    void B_PesquisaClick(ui::Component* Sender);
    void B_PrintClick(ui::Component* Sender);
    void DBLookupComboBox1Click(ui::Component* Sender);
    void ComboBox1Change(ui::Component* Sender);
    void CliqueCheck(ui::Component* Sender);
    void Word_SearchExit(ui::Component* Sender);
    void b_exportarClick(ui::Component* Sender);
    void DBGrid1DrawColumnCell(ui::Component* Sender, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                               ui::GridDrawState State);
    void Q_Titulo_ReceberBeforeOpen(db::DataSet& DataSet);
    void Q_Titulo_ReceberAfterOpen(db::DataSet& DataSet);
    void Q_Titulo_ReceberAfterInsert(db::DataSet& DataSet);
    void Q_Titulo_ReceberAfterEdit(db::DataSet& DataSet);
    void Q_Titulo_ReceberBeforePost(db::DataSet& DataSet);
    void Q_Titulo_ReceberAfterPost(db::DataSet& DataSet);

    // The occurrence report of the title Chave computed for the day Data: GeraArquivo 1
    // stores it as the title's approval attachment (in the caller's transaction, so the caller
    // commits it with what it belongs to); 0 says when there is nothing to print.
    void GeraRelatorio(int GeraArquivo, core::DateTime Data, double Chave);

    // Writes the invoice and transport-document links of the title just posted; runs after
    // its row was applied, inside the same transaction (the detail window's commit step).
    void GravaLigacoesPendentes();

    // The export written to the file name (".csv" added); the person's choice in b_exportarClick.
    void Exporta(const std::string& Arquivo);

private:
    TF_Titulo_Receber_Novo_Detalhe* detalhe = nullptr;
    std::string CALCULO_FATURAMENTO;
    std::string sql_anterior;
    struct Ligacao {
        double nota = 0;
        core::Variant pedido;
        bool conhecimento = false;  // a transport document (id_cte) in place of an invoice
    };
    std::vector<Ligacao> ligacoesPendentes;
    void TrocaOperador(const std::string& Trecho, const std::string& Operador);
    void VerificaContaContabil(db::DataSet& DataSet);
    void VerificaAdiantamento(db::DataSet& DataSet);
    void VerificaEntidades(db::DataSet& DataSet);
};

extern TF_Titulo_Receber_Novo* F_Titulo_Receber_Novo;
