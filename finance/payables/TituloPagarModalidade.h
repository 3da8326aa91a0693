#pragma once
// One payment-modality row of a payable title: the bank that pays it, by which of its methods,
// to whom, or which slip it settles. It edits the title editor's modality rows; each bank has
// its own tab, and only the tab of the row's bank shows.
#include <initializer_list>
#include <string>

#include "finance/payables/MetodosPagamento.h"
#include "finance/payables/TituloPagarModalidade.members.h"
#include "framework/DetailGrid2.h"
#include "platform/os/DataPacket.h"
#include "platform/os/SerialPort.h"

namespace db {
class DataSet;
class Query;
}  // namespace db
namespace ui {
class HandlerTable;
class TabSheet;
}  // namespace ui

class TituloEmEdicao;

class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2, public forms::TituloPagarModalidadeMembers {
public:
    // owner is the title editor, whose modality rows it edits.
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(ui::Component* owner);
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;
    ORVEX_CLASS("TF_Titulo_Pagar_Detalhe_Modalidade", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    std::string SQL_TipoDocUnb;
    std::string SQL_FilialCitiBank;
    std::string SQL_Boleto;
    std::string V_ModalidadePagamento;
    std::string leiaute_pagfor;
    double NovoCodBanco = 0;
    // Cuts the barcode reader's lines out of what its port sends.
    os::DataPacket ComDataPacketLeitor;
    // The barcode reader's port, opened on every show from the workstation's peripheral row.
    os::SerialPort ComPortLeitor;

    // A bank's tab and the slip page on it.
    struct AbaBanco {
        int banco;
        const char* aba;
        const char* leiaute;  // "CNAB 240", "outro" (any other) or empty (any)
        const char* grupoLeiaute;
        const char* entrada;
        const char* rotulo;
    };
    static const std::vector<AbaBanco>& AbasBanco();
    ui::TabSheet* Aba(const AbaBanco& a) const;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void MostraTabBanco();
    void Grava() override;
    void B_GravaClick(ui::Component* Sender);
    // The account or PIX key on screen into the supplier's register, the row need not be saved.
    void B_AtualizaCadFornClick(ui::Component* Sender);
    void DBEdit2Exit(ui::Component* Sender);
    void DBEdit2KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void B_PesquisaBancoClick(ui::Component* Sender);
    // The bank register, modally; it is released when it closes.
    void B_CadastraBancoClick(ui::Component* Sender);
    void PageControl1Change(ui::Component* Sender);
    void LayoutBoletoClick(ui::Component* Sender);
    void MostraCamposBoleto();
    // The grid's values back into the row: every row, or the grid's current one.
    void SetaValorCampoBoleto(bool todosCampos);
    // The exit of a slip page's grid value editor.
    void CampoBoletoExit(ui::Component* Sender);
    void Q_GridBeforeInsert(db::DataSet& DataSet);
    void Q_GridBeforeScroll(db::DataSet& DataSet);
    void Q_GridAfterScroll(db::DataSet& DataSet);
    // The slip entry of the row's bank: checked as it is left, distributed into the row's
    // columns by the installation's slip-field configuration.
    void EntradaBoletoExit(ui::Component* Sender);
    void EntradaBoletoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void LimpaEntradaBoletoClick(ui::Component* Sender);
    void SetarCodBarraBoleto();
    // After the title editor refused the row: the bank's value field, or its slip entry.
    void FocaRecusa(bool valor);
    // The bills-and-taxes page of the row's bank: "B" takes the barcode, any other mode the
    // four blocks of the typeable line.
    void ConfiguraEntradaCodBarra(const std::string& modo);
    void ModoContasClick(ui::Component* Sender);
    void CodBarContasExit(ui::Component* Sender);
    void BlocoContasExit(ui::Component* Sender);
    void LimpaCodBarContasClick(ui::Component* Sender);
    void LimpaLinhaContasClick(ui::Component* Sender);
    // A code the reader scanned goes, trimmed, into the barcode entry of the row's bank.
    void ComDataPacketLeitorPacket(os::DataPacket& Sender, const std::string& Packet);
    // Closes the reader's port, reads its settings for the company and workstation and opens it;
    // a workstation without a row has no reader.
    void ConfiguraLeitor();
    // The reader's own set-up dialog; what is chosen lasts until the next show.
    void B_LeitorClick(ui::Component* Sender);
    // The reader's lights and labels follow its port.
    void LuzesLeitor(bool ligado);

    // What the row's bank and method show: pages, payee panels, tax panels, account edits,
    // and the payee columns a new row takes from the title.
    void ConfiguraModalidadeBanco();
    // Banco do Brasil's list item as the row's method code and its defaults.
    void SetaFormaLancamentoBB();
    // The change of any fixed method list: the item's code and columns, then the tab's set-up.
    void FormaLancamentoChange(ui::Component* Sender);
    // The Bradesco PAGFOR and HSBC lists take no typing.
    void EngoleTecla(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void EngoleCaractere(ui::Component* Sender, ui::Char& Key);
    void ckbFgtsClick(ui::Component* Sender);
    // The Bradesco PAGFOR and HSBC pages by method, as their lists and the show arrange them.
    void ArrumaPagfor(const std::string& codigo, bool daLista);
    void ArrumaHsbc(const std::string& codigo, bool daLista);
    // The four pick lists of the tabs whose methods come from the database, for the row's bank.
    void AbreListasBanco();
    void ModalidadeListaChange(ui::Component* Sender);
    // Those tabs by the method's family; the preparation acts on a new row only.
    void ConfiguraModalidadeLista(int banco);
    void PreparaModalidadeLista(int banco);

    // Tax pages: the INSS payment parameter of the code typed or chosen, the Unibanco GPS lists.
    void InssExit(ui::Component* Sender);
    void InssKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void PesquisaInssClick(ui::Component* Sender);
    void PesquisaGpsUnbClick(ui::Component* Sender);
    void PesquisaTipoDocUnbClick(ui::Component* Sender);
    void GpsUnbKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    // PIX keys: typed and checked by their type, limited in length by it; the Banrisul account
    // and clearing house beside them.
    void ChavePixKeyPress(ui::Component* Sender, ui::Char& Key);
    void ChavePixExit(ui::Component* Sender);
    void TipoChavePixChange(ui::Component* Sender);
    void TipoChaveBanrisulClick(ui::Component* Sender);
    void CompensacaoBanrisulClick(ui::Component* Sender);
    // The Bradesco PAGFOR DOC page, the account types' defaults and the Citibank branch.
    void DocTedClick(ui::Component* Sender);
    void PadraoSaidaExit(ui::Component* Sender);
    void FilialCitiBankClick(ui::Component* Sender);
    void FilialCitiBankKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void FilialCitiBankExit(ui::Component* Sender);
    // The payee's bank on the account pages, its lookup, and the payee's person type.
    void BancoFornecedorExit(ui::Component* Sender);
    void BancoFornecedorKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void PesquisaBancoFornecedorClick(ui::Component* Sender);
    void FavorecidoExit(ui::Component* Sender);
    // The slip's bank on the slip pages: a new bank brings its default barcode type; the type
    // shows its caption and the slip fields it reads.
    void BancoBoletoExit(ui::Component* Sender);
    void TipoCodBarExit(ui::Component* Sender);
    void TipoCodBarKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void PesquisaTipoCodBarClick(ui::Component* Sender);

private:
    // Each showing starts from the designed state: what a show locked stays with that showing.
    struct EstadoProjetado {
        ui::Control* controle;
        bool habilitado;
        int somenteLeitura;  // -1: the control has no such state
        ui::Color cor;
    };
    std::vector<EstadoProjetado> projetado_;
    void GuardaEstadoProjetado();
    // The editor's own save buttons are the framework's: a closed invoice's lock of them is
    // undone when the window closes.
    void RestauraEstadoProjetado();
    std::vector<std::pair<ui::Control*, bool>> botoesTravados_;
    // The watch of the reader's device by the front end while the port is open.
    int vigiaLeitor_ = 0;
    void AbreLeitor();
    TituloEmEdicao& Detalhe() const;
    db::Query& Linha() const;
    bool Editando() const;
    void PreencheContaFornecedor();
    void LimpaColunasDoPix();
    void TravaFavorecido();
    void TravaNotaFechada();
    void BancoFornecedorDoTitulo();
    void MostraPagina(const std::string& sufixo, const std::string& pagina, bool soEla);
    void MostraPaineisTributo(const std::string& sufixo, int banco, const std::string& codigo);
    void HabilitaContaFornecedor(int banco, const std::string& codigo);
    void FavorecidoDoTitulo(int banco);
    void SantanderDoMetodo(const std::string& codigo);
    void AplicaEfeitos(const std::vector<pagar::Efeito>& efeitos);
    void BancoPadraoHsbc(bool daLista);
    void MostraPaginaLista(const std::string& sufixo, const std::string& pagina);
    // The page of the family (as "tsBoleto") on the tab.
    ui::TabSheet* PaginaDaAba(const std::string& pagina, const std::string& sufixo) const;
    void HabilitaPix(const std::string& sufixo, bool chave, bool qrCode);
    void ContaEditavel(const std::string& sufixo);
    void ConfiguraSafra(const std::string& codigo);
    void LimpaCodBarLista(int banco);
    void PreparaPixBanrisul();
    void PesquisaGpsUnb(const char* entrada, int coluna, const char* campo);
    // Several members to show, hide or enable alike.
    using Controles = std::initializer_list<ui::Control*>;
    template <typename T = ui::Control>
    T* Controle(const std::string& nome) const {
        return const_cast<TF_Titulo_Pagar_Detalhe_Modalidade*>(this)->Find<T>(nome);
    }
};

extern TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade;
