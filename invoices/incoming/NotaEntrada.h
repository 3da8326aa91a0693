#pragma once
// The incoming invoices of one company: the kinds (service, automatic, cancelled, denied),
// cancelling, printing with its NF-e record file, the number of a new invoice and the checks
// the invoice row must pass before it is posted.
#include <string>
#include <vector>

#include "invoices/incoming/CF_NotaEntrada.h"
#include "invoices/incoming/NotaEntrada.members.h"
#include "invoices/incoming/ListaNotasEntrada.h"
#include "platform/db/DataSet.h"
#include "platform/print/TextPrinter.h"

namespace db {
class DataSet;
class Query;
}  // namespace db
namespace ui {
class HandlerTable;
}  // namespace ui

class TF_NotaEntrada : public TCF_NotaEntrada, public ListaNotasEntrada, public forms::NotaEntradaMembers {
public:
    explicit TF_NotaEntrada(ui::Component* owner);
    ~TF_NotaEntrada() override;
    ORVEX_CLASS("TF_NotaEntrada", TCF_NotaEntrada)
    static const ui::HandlerTable& Handlers();

    // The invoice (its key) the list is on when it first opens, under the filter that shows it;
    // 0 for the first row.
    double notaInicial = 0;
    // Print datasets: the print procedure reads them through the window variable; printing opens
    // Q_Tributacao, Q_Acerto, Q_Icm, Q_Ipi, Q_UFEmpresa, Q_Titulo_Pagar, Q_TranspAvulsa and
    // Q_ImpostoRenda for each invoice, the procedure the others it needs.
    // The designed texts of the queries a print procedure narrows with conditions of its own,
    // kept on show so each use starts again from them.
    std::string SQL_Exportacao, SQL_Somas, SQL_AcertoFormaPagamento, SQL_NFP_Acerto, SQL_PautaGadoAcerto,
        SQL_NFPEspecieAcerto;
    // The dot-matrix printer the print procedures write to; Tag is theirs, reset before printing.
    struct ImpressoraMatricial : print::TextPrinter {
        intptr_t Tag = 0;
    } RDprint;

    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    int tipo_emissor = 0;
    int plano_contas_unificado = 0;
    double numero_nota = 0;
    double num_nota = 0;
    std::string tipo_nota;

    void FormShow(ui::Component* Sender);
    void B_LocalizaClick(ui::Component* Sender);
    // The list on notaInicial: the first filter that shows it; raises core::Exception when none.
    void PosicionaNaNota();
    void RadioButtonClick(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void B_PrintClick(ui::Component* Sender);
    void DBLookupComboBox1CloseUp(ui::Component* Sender);
    // New, alter and delete in the invoice editor, by the button that asked.
    void EditorClick(ui::Component* Sender);
    void DBGrid1DblClick(ui::Component* Sender);
    // Writes the freight line of the selected invoices for the customer's freight system.
    void B_Pesquisa_PrincipalClick(ui::Component* Sender);

    // Opens the print datasets of one invoice, as printing does before the print procedure.
    void AbreDadosImpressao(const core::Variant& chave);
    // 1 when the printed invoice shows the Funrural apart: the parameters say so for every
    // invoice, else the supplier's rancher record does.
    int VerificaDestacaFunrural();
    // The number proposed for a new invoice of the company of Q_Empresa.
    double ProximoNumeroNF() override;
    // True where the server's NF-e counter numbers a new invoice as it is stored.
    bool NumeroNaGravacao() const override;
    // The ledger account of a budget commitment decides the row's cost object and whether the
    // editor lets it be typed; Q_ContaContabil keeps what the account allows.
    void verifica_conta_contabil(double codigo_empenho) override;

    db::Query& Notas() override;
    db::Query& EmpresaEscolhida() override;
    db::Query& ParametrosEmpresa() override;
    db::Query& ContaContabil() override;
    bool NotasServico() const override;
    bool NotasAutomaticas() const override;
    int PlanoContasUnificado() const override;

private:
    void MainTableAfterInsert(db::DataSet& DataSet);
    void MainTableAfterScroll(db::DataSet& DataSet);
    void MainTableBeforePost(db::DataSet& DataSet);
    void AbreParametros();
    void NumeraNova(db::Query& m);
    void ConfereContaContabil(db::Query& m);
    bool LinhaAtiva() const;
    double Empresa() const;
    std::vector<db::Bookmark> Selecionadas();
};

extern TF_NotaEntrada* F_NotaEntrada;
