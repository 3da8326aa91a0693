#pragma once
// Collection instructions in bulk: the clerk picks an instruction (and, for one that changes the
// charge species, the species and the account that collects it), finds open titles, adds them
// to a pending list completing each line in the detail dialog, and confirms: one instruction row
// per line. In returns mode the returns flow fills the titles and the complement comes from the
// return.
#include <string>
#include <vector>

#include "finance/receivables/Instrucao_Titulo.members.h"
#include "framework/Form.h"
#include "platform/core/Variant.h"

namespace ui {
class HandlerTable;
class Column;
}  // namespace ui
namespace db {
class Query;
class DataSet;
}  // namespace db

class TF_Instrucao_Titulo_Detalhe;

// The account an instruction of species change sends the titles to.
class TContaCorrente {
public:
    double sequencialContaCorrente = 0, numeroConta = 0, codigoBanco = 0;
    std::string descricaoConta, nomeBanco, codigoAgencia, nomeAgencia;
    void carregaDados(double chave);
    void limpaDados();
    double getSequencialContaCorrente() const { return sequencialContaCorrente; }
};

class TF_Instrucao_Titulo : public TF_Single_Form, public forms::Instrucao_TituloMembers {
public:
    explicit TF_Instrucao_Titulo(ui::Component* owner);
    ~TF_Instrucao_Titulo() override;
    ORVEX_CLASS("TF_Instrucao_Titulo", TF_Single_Form)
    static const ui::HandlerTable& Handlers();

    bool devolucao = false;
    double valor_total = 0;
    TContaCorrente contaCorrenteSelecionada;

    TF_Instrucao_Titulo_Detalhe* Detalhe = nullptr;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void FormDestroy(ui::Component* Sender);
    void b_instrucaoClick(ui::Component* Sender);
    void Edit_InstrucaoExit(ui::Component* Sender);
    void Edit_InstrucaoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_especieClick(ui::Component* Sender);
    void Edit_EspecieExit(ui::Component* Sender);
    void Edit_EspecieKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_pesquisaEmpresaLocalClick(ui::Component* Sender);
    void EdtEmpresaLocalExit(ui::Component* Sender);
    void EdtEmpresaLocalKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_pesquisaContaCorrenteClick(ui::Component* Sender);
    void EdtContaCorrenteExit(ui::Component* Sender);
    void EdtContaCorrenteKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void CheckBox1Click(ui::Component* Sender);
    void CheckBox2Click(ui::Component* Sender);
    void cbEspecieClick(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);
    void edEspecieExit(ui::Component* Sender);
    void edEspecieKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void B_PesquisaClick(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void b_selecionaClick(ui::Component* Sender);
    void DBGrid1TitleClick(ui::Component* Sender, ui::Column* Column);
    void b_adicionaClick(ui::Component* Sender);
    void Adiciona1Click(ui::Component* Sender);
    void b_removeClick(ui::Component* Sender);
    void Remove1Click(ui::Component* Sender);
    void b_confirmarClick(ui::Component* Sender);
    void Q_TituloBeforeOpen(db::DataSet& DataSet);
    void Q_TituloAfterOpen(db::DataSet& DataSet);

    void Montar_SQL_Titulo();
    void Atualiza_Dados();

private:
    std::string sql_anterior_titulo, sql_apos_pesquisa, sql_apos_pesquisa2;
    // Instructions written since the window was shown (returns mode's "No" at closing).
    std::vector<double> gravadas_;
    std::string filtro_;  // the value bound to the search filter
    void SelecionaEmpresaLocal(bool pesquisa);
    bool SelecionaContaCorrente(bool pesquisa);
    std::string BaseTitulos() const;
    std::string ComFiltro(const std::string& sql);
    void ParametrosTitulos(db::Query& q);
    std::vector<int64_t> ChavesPendentes() const;
    void NovaLinha(const std::string& tipoComplemento, bool temComplemento);
    void PreencheLinha();
    bool DetalheConfirmado();
    void PostaLinha();
    void AdicionaVarios();
    void AtualizaTotais();
    void GravaLinha();
    void AjustaMultaMora();
    bool ConfereDevolucao();
};

extern TF_Instrucao_Titulo* F_Instrucao_Titulo;
