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
    virtual void log(const std::string& texto, TCorLogEDoc cor) = 0;
};

// The printer a note is sent with: empty for the server's default.
std::string impressoraEDoc(const PreferenciaImpressaoEDoc& preferencia, bool padraoEscolhido);
// 3 when the company's layout version starts with "3", else 4.
int geracaoLayout(const std::string& versaoXml);
// Raises for a natural-person emitter whose series is outside 920 to 969.
void validarSeriePessoaFisica(const std::string& serie, bool pessoaFisica);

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
    class Consultas;
    void escreverReferencias(std::vector<std::string>& lista, int idNota, const std::string& layout);
    void escreverCobranca(std::vector<std::string>& lista, int idNota);
    void escreverGrupoUnico(std::vector<std::string>& lista, db::Query& consulta, int idNota);

    JanelaTX2NFe& janela_;
    std::unique_ptr<Consultas> q_;
};

}  // namespace edoc
