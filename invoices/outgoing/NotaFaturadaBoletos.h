#pragma once
// The slips of the open titles of billed invoices (a romaneio's) or of one manual invoice: the
// person picks invoices and a bank and prints them on pre-printed forms through the bank's
// print entry, or by laser, each title with its own number from the server, through the slip
// engine or the outside slip component. bankdesk's slip entries read the class it derives from.
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "bankfiles/returns/windows/NotaFaturadaImpressao.h"
#include "invoices/outgoing/NotaFaturadaBoletos.members.h"
#include "platform/core/Variant.h"
#include "platform/ui/Types.h"

class TgbTitulo;
namespace db {
class DataSet;
}  // namespace db
namespace os {
class AutomationObject;
}  // namespace os
namespace ui {
class HandlerTable;
}  // namespace ui

namespace faturadas {

class TF_Nota_Faturada_Detalhe_Impressao : public ::TF_Nota_Faturada_Detalhe_Impressao,
                                           public forms::NotaFaturadaBoletosMembers {
public:
    explicit TF_Nota_Faturada_Detalhe_Impressao(ui::Component* owner);
    ~TF_Nota_Faturada_Detalhe_Impressao() override;
    ORVEX_CLASS("TF_Nota_Faturada_Detalhe_Impressao", ::TF_Nota_Faturada_Detalhe_Impressao)
    static const ui::HandlerTable& Handlers();

    double Empresa = 0;  // 0: the current company
    // Opened by the manual invoice list: its titles are the manual invoice's own.
    bool NotaAvulsa = false;
    double banco = 0;  // the bank whose print entry the dot-matrix print calls
    std::string Calculo_Mora, Calculo_Multa, Metodo_Faturamento, RamoAtividade;
    std::string NumeroBoletoTitulo;
    double Seq_Titulo = 0, Codigo_Banco = 0;
    core::Variant Banco_Correspondente, conta_correspondente;
    double banco_NN = 0, sequencial_conta = 0;
    std::string clausula_in;
    std::string sql_boleto_laser, sql_boleto_avulso;
    std::shared_ptr<os::AutomationObject> CobreBemX;
    // Where a laser title goes once filled: the slip engine's print.
    std::function<void(TgbTitulo&)> ImprimeTitulo;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void CurrencyEdit1Exit(ui::Component* Sender);
    void CurrencyEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_bancoClick(ui::Component* Sender);
    void CheckBox1Click(ui::Component* Sender);
    void Q_NotaAfterOpen(db::DataSet& DataSet);
    void b_SairClick(ui::Component* Sender);
    void b_imprimeClick(ui::Component* Sender);
    void B_ImpressaoLaserClick(ui::Component* Sender);

    // Opening, as both openers do it: the list text copied into Q_Nota, its one parameter set
    // and opened, the base date offered when some title uses a price index.
    void AbreNotas(const std::string& sqlLista, const char* parametro, double valor);
    void AbreIndice(double romaneio, const std::string& nota, double notaSaida);

private:
    double EmpresaDaJanela() const;
    bool Selecionada();
    // The selected invoices under IN-list key 0 (FRIG and SOAP) or in clausula_in; banco ends as
    // the last row's bank.
    void ColetaNotas();
    bool PorClausulaIn() const;
    double BancoDaImpressao();
    void AbreTitulosLaser();
    void VerificaPrimeiroTitulo();
    // One title of the laser run; false when its range is used up and the run stops.
    bool ImprimeTituloLaser();
    void AbreDadosTitulo();
    std::string GeraNossoNumero();
    void PreencheTitulo(TgbTitulo& titulo);
    void PreencheConta(TgbTitulo& titulo);
    void PreenchePessoas(TgbTitulo& titulo);
    void PreencheValores(TgbTitulo& titulo);
    void PreencheInstrucoes(TgbTitulo& titulo);
    void ImprimeComponente();

    std::set<double> bancosMarcados_;
};

}  // namespace faturadas

// Opens the slip window modally on the invoices of a romaneio (comMarchant: the romaneio has a
// merchant or a distribution) of the given company, and releases it.
void ImprimeBoletosRomaneio(ui::Component* dono, double empresa, double romaneio, bool comMarchant);
// The same on one manual invoice.
void ImprimeBoletosNotaAvulsa(ui::Component* dono, double empresa, double notaSaida);
