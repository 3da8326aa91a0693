#pragma once
// The manual outgoing invoices of one company and period, by status. The window owns the rules
// that run when an invoice row is saved, deleted or opened, numbers an invoice when its
// category is chosen and hands invoices to the e-document manager. Billing creates it unseen,
// narrows Q_Nota_Saida to one invoice and clicks B_Altera (its creation handler alone has run).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/EntryGrid2.h"
#include "invoices/outgoing/ListaNotaAvulsa.h"
#include "invoices/outgoing/NotaAvulsa.members.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/DBGrid.h"

namespace db {
class DataSet;
class Query;
}  // namespace db
namespace ui {
class Column;
class HandlerTable;
struct Rect;
}  // namespace ui
namespace faturadas {
class TF_Nota_Faturada;
}  // namespace faturadas
class TF_Nota_Avulsa;

// What the list drives and reads of its invoice editor: the record operations, the state of
// its controls for each kind of invoice, and the category flags and panels the save checks and
// the numbering depend on.
class EditorNotaAvulsa {
public:
    virtual ~EditorNotaAvulsa() = default;
    virtual void NovoRegistro(db::Query*& q) = 0;
    virtual void AlteraRegistro(db::Query*& q) = 0;
    virtual void ConsultaRegistro(db::Query*& q) = 0;
    virtual void ExcluiRegistro(db::Query*& q) = 0;
    // The issued invoice shown modally on the current row, nothing to edit.
    virtual void MostraSemEditar(db::Query*& q) = 0;

    // Every input control and the item, tax and title menu items enabled (new and alter).
    virtual void HabilitaTudo() = 0;
    // A stock-transfer invoice: only its number, observations and carrier may change.
    virtual void HabilitaTransferencia() = 0;
    // Every control and menu item disabled but the exit button.
    virtual void DesabilitaTudo() = 0;

    virtual int NotaServicoEletronica() const = 0;
    virtual int NfeProdutorRural() const = 0;  // vCategoria
    virtual int TransferenciaIcms() const = 0;  // NFE_transferencia_icms
    virtual bool PainelReferenciaVisivel() const = 0;
    virtual bool GrupoReferenciaVisivel() const = 0;  // GroupBox2
    virtual bool PainelCupomVisivel() const = 0;
    virtual bool PainelEmbarqueVisivel() const = 0;   // pnlEmbarque
    virtual std::string CodigoPdv() const = 0;
    virtual std::string NumeroCupom() const = 0;
    virtual std::string DataCupom() const = 0;  // the edit's text, "  /  /    " when blank
    virtual std::string PropriedadeRural() const = 0;
    // The titles of the invoice as the editor lists them; nullptr when it has none open.
    virtual db::Query* Titulos() = 0;
    virtual bool NFeTrasmitidaForaSistema() = 0;

    enum class Foco { Serie, Categoria, NotaReferenciada, Pdv, Cupom, DataCupom };
    // Focus on the control (for the reference and coupon ones, on the first page first).
    virtual void Foca(Foco foco) = 0;
    // The taxation of the current invoice read again; generated when it has none and the
    // company is Brazilian.
    virtual void ReabreTributacao(double notaSaida) = 0;
};

class TF_Nota_Avulsa : public TF_EntryGrid2, public ListaNotaAvulsa, public forms::NotaAvulsaMembers {
public:
    explicit TF_Nota_Avulsa(ui::Component* owner);
    ~TF_Nota_Avulsa() override;
    ORVEX_CLASS("TF_Nota_Avulsa", TF_EntryGrid2)
    static const ui::HandlerTable& Handlers();

    int utiliza_nfe = 0;
    int tipo_ambiente = 0;  // 1 production, 2 test
    int tipo_emissor = 0;
    double Incide_ISS = 0;
    // The dot-matrix printer of the paper invoice's print procedure.
    print::TextPrinter RDprint;

    // The editor the window created; tests may put another in its place.
    std::unique_ptr<EditorNotaAvulsa> editor;
    // The billed-invoice window, created unseen with the list: the carrier of its duplicatas.
    faturadas::TF_Nota_Faturada* notaFaturada = nullptr;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void FormDestroy(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void B_AlteraClick(ui::Component* Sender);
    void B_ExcluiClick(ui::Component* Sender);
    void B_LocalizaClick(ui::Component* Sender);
    void b_eDocClick(ui::Component* Sender);
    void Localiza1Click(ui::Component* Sender);
    void eDoc1Click(ui::Component* Sender);
    void DBGrid1DblClick(ui::Component* Sender);
    void DBGrid1TitleClick(ui::Component* Sender, ui::Column* Column);
    void DBGrid1DrawColumnCell(ui::Component* Sender, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                               ui::GridDrawState State);
    void Q_Nota_SaidaBeforeOpen(db::DataSet& DataSet);
    void Q_Nota_SaidaAfterOpen(db::DataSet& DataSet);
    void Q_Nota_SaidaAfterInsert(db::DataSet& DataSet);
    void Q_Nota_SaidaBeforePost(db::DataSet& DataSet);
    void Q_Nota_SaidaAfterPost(db::DataSet& DataSet);
    void Q_Nota_SaidaBeforeDelete(db::DataSet& DataSet);
    void Q_Nota_SaidaAfterScroll(db::DataSet& DataSet);

    // Operations no control of the window triggers.
    void b_cancelaClick(ui::Component* Sender);
    void b_imprime_boletoClick(ui::Component* Sender);
    void b_imprime_duplicataClick(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);

    // Species, series and number of the current row from its category.
    void ValidarCategoria_ComValidacao() override;
    void ValidarCategoria_SemValidacao() override;

    // What the editor and the windows opened from it read of the list.
    db::Query& NotasSaida() override;
    db::DataSource& FonteNotasSaida() override;
    db::Query& Empresas() override;
    double EmpresaEscolhida() const override { return Empresa(); }
    db::Query& Parametros() override;
    double IncideISS() const override { return Incide_ISS; }
    int UtilizaNFe() const override { return utiliza_nfe; }
    int TipoAmbiente() const override { return tipo_ambiente; }

    // The company of combo_empresas.
    double Empresa() const;

    // The highest-number search of a numbering: which sides are narrowed by species and series.
    struct BuscaNumero {
        std::string especieSaida, serieSaida;      // empty: no filter
        std::string especieEntrada, serieEntrada;  // empty: no filter
        bool maiusculas = false;                   // species compared in upper case
    };
    double MaiorNumero(const BuscaNumero& busca, double empresa);

private:
    struct Situacao {
        ui::CheckBox* forms::NotaAvulsaMembers::*caixa;
        const char* codigo;       // in the filter and the grid
        const char* codigoTelas;  // given to DESCRICAO_SITUACAO_TELAS
    };
    const std::vector<Situacao>& Situacoes() const;
    ui::CheckBox* CaixaSituacao(const std::string& situacao);
    void LeParametrosEmpresa(double empresa);
    void RecarregaNotas();
    void AplicaLinha(db::DataSet& DataSet, int kind, int& action);
    void GeraDocumentoNotaManual(double notaSaida);
    void AbreCancelamento();
    void NumeraPelaBusca(const BuscaNumero& busca);
    std::vector<double> Selecionadas(const std::string& campo);

    // The invoice (its key) numbered by the highest-number search, and that search: a new
    // invoice so numbered searches again under the lock when it is saved.
    double notaNumeradaPelaBusca_ = 0;
    std::string tipoNumeracao_;  // the TIPO of Q_NumeroNFe's last opening
    BuscaNumero ultimaBusca_;

    friend struct VerificacaoNotaAvulsa;
};

// The editor the list creates (the invoice detail window behind EditorNotaAvulsa).
std::unique_ptr<EditorNotaAvulsa> CriaEditorNotaAvulsa(TF_Nota_Avulsa& lista);

// The next number after the highest one found (0 when none): numbers ending in six zeros are
// never given.
double ProximoNumeroNotaAvulsa(double maior);

extern TF_Nota_Avulsa* F_Nota_Avulsa;
