#pragma once
// What the windows opened from the billed-invoice list ("Notas Faturadas") reach of it: its
// invoices on the current one, its grid with the marked rows, the totals, the billing
// romaneio it lists, the sales parameters and e-document switches read when it was shown, and
// the values the number prompt and the detail editor hand back. They see only this, so that
// the list and they need not include each other.
#include <memory>
#include <string>

namespace db {
class DataSource;
class Database;
class Query;
}  // namespace db
namespace ui {
class DBGrid;
class Form;
}  // namespace ui

// The romaneio current in the outgoing-billing window, which is not part of this module: a
// least stand-in read from ORVEX_VEN.ROMANEIO gives what the list needs of it.
struct RomaneioFaturamento {
    double sequencial_romaneio = 0;
    double codigo_empresa = 0;      // company of new invoices
    double marchant = 0;
    std::string distribuir;         // "C": distribution romaneio (DISTRIBUIR 1)
    double empresa_faturamento = 0; // company of the parameters and of the number suggestion
    bool bloqueia_inclusao = false; // the add-block flag; never set by the stand-in
    // A romaneio with merchant or distribution.
    bool ComMarchantOuDistribuicao() const { return marchant > 0 || distribuir == "C"; }
};

// The romaneio of that key as the billing window would hold it; the newest one when the key is
// 0 (a romaneio key 0 when there is none).
RomaneioFaturamento LeRomaneioFaturamento(double sequencialRomaneio);

class ListaNotaFaturada {
public:
    // The window itself: owner of the dialogs it opens.
    virtual ui::Form& Janela() = 0;
    // Q_Nota_Fiscal and DS_Nota_Fiscal: the romaneio's invoices, on the current one.
    virtual db::Query& NotasFiscais() = 0;
    virtual db::DataSource& FonteNotasFiscais() = 0;
    // DBGrid1 with its marked rows.
    virtual ui::DBGrid& Grade() = 0;
    // Q_Total (valor_total of the romaneio), Q_Distribuido (quantidade), Q_Parametros (the
    // sales parameters of the billing company).
    virtual db::Query& Total() = 0;
    virtual db::Query& Distribuido() = 0;
    virtual db::Query& Parametros() = 0;
    // The billing romaneio.
    virtual const RomaneioFaturamento& Romaneio() const = 0;
    // The connection "&Desfazer" and the dialogs run their transactions on.
    virtual db::Database& Base() = 0;

    // novo_registro: 1 while an invoice is being added.
    virtual int NovoRegistro() const = 0;
    virtual void DefineNovoRegistro(int valor) = 0;
    // UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE (1 production, 2 test), TIPO_EMISSOR of the
    // session company, configuration controla_formulario and forma_faturamento.
    virtual int UtilizaNFe() const = 0;
    virtual int TipoAmbiente() const = 0;
    virtual int TipoEmissor() const = 0;
    virtual double ControlaFormulario() const = 0;
    virtual std::string FormaFaturamento() const = 0;
    // The number prompt: v_numero_aux (suggested first number) and v_aux (the typed one).
    virtual double NumeroSugerido() const = 0;
    virtual void DefineNumeroDigitado(const std::string& numero) = 0;

    // Ativa_Query: the list read again for the romaneio, on the invoice it was on.
    virtual void Ativa_Query(double sequencialRomaneio) = 0;
    // CalculaPeso: the romaneio's weight read again.
    virtual void CalculaPeso() = 0;
    // Label3 and Label4: the number of invoices and the romaneio's total shown again.
    virtual void MostraTotais() = 0;
    // Prints the prescriptions of IN-list key 0 (the prescriptions window calls it).
    virtual void Imprime_Receituario() = 0;

protected:
    ~ListaNotaFaturada() = default;
};

// The open billed-invoice list, nullptr when there is none.
ListaNotaFaturada* ListaNotaFaturadaAberta();
// The list registers itself while it lives (and a test its own stand-in).
void DefineListaNotaFaturada(ListaNotaFaturada* lista);

// What the list drives of its invoice editor (F_Faturamento_Nota_Saida), created with the list
// and released with it.
class EditorNotaFaturada {
public:
    virtual ~EditorNotaFaturada() = default;
    virtual void NovoRegistro(db::Query*& q) = 0;
    virtual void AlteraRegistro(db::Query*& q) = 0;
    virtual void ExcluiRegistro(db::Query*& q) = 0;
    // The payment-condition code typed in the editor (its Edit3); "" when none.
    virtual std::string CodigoCondicaoPagamento() const = 0;
};
std::unique_ptr<EditorNotaFaturada> CriaEditorNotaFaturada(ListaNotaFaturada& lista);

// The dialogs the list opens on its current or marked invoices; each is created, shown
// modally and released by these.
// "Cancelamento de Nota Fiscal de Saída" on the current invoice.
void AbreCancelamentoNotaFaturada(ListaNotaFaturada& lista);
// The volumes of the current invoice (F_Nota_Faturada_Volumes through AlteraRegistro).
void AlteraVolumesNotaFaturada(ListaNotaFaturada& lista);
// "Atualizar Observação das Notas " on the marked invoices.
void AbreObservacaoNotasFaturadas(ListaNotaFaturada& lista);
