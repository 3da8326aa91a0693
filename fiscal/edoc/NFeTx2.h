#pragma once
// The TX2 document of one NF-e: header, references, billing, export, observation, readers,
// items, payment and the e-mail lines, built from the note's rows and stored on the note.
#include <memory>
#include <string>
#include <vector>

#include "fiscal/edoc/Tipos.h"

namespace db {
class Query;
}  // namespace db

namespace edoc {

// The current user's e-document printing preference (no row: existe false).
struct PreferenciaImpressaoEDoc {
    bool existe = false;
    bool utilizaImpressaoEDoc = false;
    std::string impressora;
};

// What the builder reads of the manager window.
class JanelaTX2NFe {
public:
    virtual ~JanelaTX2NFe() = default;
    // The printer box shows its first entry, "Impressora Padrão eDoc".
    virtual bool impressoraPadraoEscolhida() const = 0;
    virtual PreferenciaImpressaoEDoc preferenciaImpressao() const = 0;
    // Of the company's parameters row (Q_Parametros).
    virtual int codigoEmpresa() const = 0;
    virtual std::string versaoXml() const = 0;
    virtual int identificacaoAmbienteNFe() const = 0;
    // The environment label the server's status reply filled (empty before any reply).
    virtual std::string rotuloAmbiente() const { return {}; }
    // The environment the server's NFC-e status names, asked when the label is empty.
    virtual std::string ambienteDoServidor() { return {}; }
    virtual void log(const std::string& texto, TCorLogEDoc cor) = 0;
};

// The printer a note is sent with: empty for the server's default.
std::string impressoraEDoc(const PreferenciaImpressaoEDoc& preferencia, bool padraoEscolhido);
// The first letter of the environment label in upper case, "P" for an empty label.
std::string letraAmbiente(const std::string& rotulo);
// 3 when the company's layout version starts with "3", else 4.
int geracaoLayout(const std::string& versaoXml);
// Raises for a natural-person emitter whose series is outside 920 to 969.
void validarSeriePessoaFisica(const std::string& serie, bool pessoaFisica);

// ---- payment and export pieces
// The card-brand code of a brand name ("ELO" -> "06"); "99" for a name outside the table.
std::string codigoBandeiraCartao(const std::string& nome);
// What the payment groups read of a note: company, model ("55" when none), direction and the
// intermediary's CNPJ and the seller's profile of its category.
struct DadosPagamentoNota {
    int empresa = 0;
    std::string modelo = "55";
    bool saida = false;
    std::string cnpjIntermediador;
    std::string perfil;
};
DadosPagamentoNota lerDadosPagamentoNota(int idNota);
// A technical note's in-force date ("dd/mm/yyyy hh:mm:ss", empty when unknown), whether today
// is on or after it, and whether it lies after 01/01/2021 and not after the server's date.
struct VigenciaNotaTecnica {
    std::string data;
    bool vigente = false;
    bool vigenteDesde2021 = false;
};
// ambiente: the environment's text or letter ("P" production, "H" homologation); banco: the
// alias of the session asked (the point of sale's "DBXConnection" for its own documents).
VigenciaNotaTecnica buscarDataVigenciaNotaTecnica(const std::string& codigo, const std::string& modelo,
                                                  const std::string& ambiente, const std::string& versao, int empresa,
                                                  const std::string& banco = "Data_Base");
// An item's quantity shared among n containers: each share cut to four decimals, the rest on
// the first ("10" over 3: 3.3334, 3.3333, 3.3333).
std::vector<std::string> dividirQuantidadeExportada(double quantidade, int partes);
// The indirect-export groups of an item: its export registrations, then the indirect-export
// containers of its order (an outgoing note of an 'EXP' category), each with the drawback.
void gerarTX2ExportacaoIndireta(std::vector<std::string>& lista, double idItemNota, const std::string& versaoXml);

// The recipients of a note's e-mail: 'FA' addresses of its recipient and of its carrier.
struct EmailsNota {
    std::string destinatarios;  // joined with ","
    std::string transportadora;
    std::string numeroDocumento;
};
// The e-mail instructions for the server of these addresses (none when both lists are blank).
void escreverEmailNFe(std::vector<std::string>& lista, const EmailsNota& emails);
void escreverEmailNFSe(std::vector<std::string>& lista, EmailsNota emails);

class GeradorTX2NFe {
public:
    explicit GeradorTX2NFe(JanelaTX2NFe& janela);
    ~GeradorTX2NFe();
    GeradorTX2NFe(const GeradorTX2NFe&) = delete;
    GeradorTX2NFe& operator=(const GeradorTX2NFe&) = delete;

    // Builds the note's text into nota.NFe, sets its key and stores the text on the note.
    void gerarTX2NFe(TNFe& nota);
    void gerarTX2EmailNFe(TNFe& nota);
    void gerarTX2EmailNFSe(TNFe& nota);
    EmailsNota obterEmailsNota(int idNota);
    // False (and a red line) when the text could not be stored.
    bool gravarTX2NFe(const TNFe& nota);
    void gerarTX2AutorizadosXml(std::vector<std::string>& lista, int idNota);
    void gerarTX2PagamentoNFe(std::vector<std::string>& lista, int idNota);
    void validarCategoriaNotaEntrada(int idNota);

private:
    void recusarPagamentoNaoVigente(int idNota, const std::string& codigo, const VigenciaNotaTecnica& d,
                                    const std::string& ambiente);
    class Consultas;
    void escreverReferencias(std::vector<std::string>& lista, int idNota, const std::string& layout);
    void escreverCobranca(std::vector<std::string>& lista, int idNota);
    void escreverGrupoUnico(std::vector<std::string>& lista, db::Query& consulta, int idNota);

    JanelaTX2NFe& janela_;
    std::unique_ptr<Consultas> q_;
};

}  // namespace edoc
