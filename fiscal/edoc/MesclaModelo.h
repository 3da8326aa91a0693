#pragma once
// A document model merged into word-processor documents: the model's query set, its template
// written to the temporary folder, Word or OpenOffice driven through late-bound automation, the
// placeholders "<<FIELD>>" filled from each row of a top-level query, printing with the wait on
// this module's print queue. Both document printing windows hold one and add their own side:
// how their queries are named and linked, how documents take their slots.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace db {
class DataSource;
class Query;
}  // namespace db
namespace os {
class AutomationObject;
}  // namespace os
namespace print {
class Report;
}  // namespace print
namespace ui {
class Component;
}  // namespace ui

namespace edoc {

using Automacao = std::shared_ptr<os::AutomationObject>;

// "WORD", "OPENOFFICE" or "NENHUM".
extern const char* const kSoftwareWord;
extern const char* const kSoftwareOpenOffice;
extern const char* const kSoftwareNenhum;

class MesclaModelo {
public:
    // How the window names and fills its documents.
    enum class Lado {
        // TF_eDocImpressaoDocumentos: "RBspd_" queries, top-level queries reopened, every document
        // of the run's CT-e in slot cont - 1, no document without a top-level query.
        Documentos,
        // TF_ImprimeDocumento: "RBqry_" queries, opened when closed, one slot per row on one
        // counter, the template opened once when there is no top-level query.
        Modelo,
    };
    explicit MesclaModelo(Lado lado);
    ~MesclaModelo();
    MesclaModelo(const MesclaModelo&) = delete;
    MesclaModelo& operator=(const MesclaModelo&) = delete;

    // The merge state.
    std::string DiretorioTemp;
    Automacao MSWord, DocsWord, OpenOffice, OpenDesktop;
    std::vector<Automacao> DocWord, DocOpenOffice;
    // The documents counted in the run (TF_eDocImpressaoDocumentos).
    int cont = 0;

    // The window's own settings of a query just made (name without prefix, master's name).
    std::function<void(db::Query& consulta, const std::string& nome, const std::string& master, double modelo)>
        AjustaConsulta;

    static std::string VerificaSoftware();
    // false, after the warning, when the word processor cannot be started.
    bool IniciaWord();
    bool IniciaOpenOffice();
    // Never fails.
    void FechaAutomacao();

    void CriaConsultasModelo(const std::string& modo, double modelo);
    void RemoveConsultasModelo(double modelo);
    // The query of that NOME in the set (any letter case), nullptr when none.
    db::Query* Consulta(const std::string& nome) const;
    db::DataSource* Fonte(const std::string& nome) const;
    // Every data query of the set, top-level ones first.
    std::vector<db::Query*> Consultas() const;
    std::string Prefixo() const;

    // The template written to the temporary folder; the path Word opens (the OpenOffice URL is
    // made from it). Only the name's last component is kept.
    std::string EscreveModelo(const std::string& nomeArquivo, const std::string& conteudo);
    static std::string UrlOpenOffice(const std::string& caminho);

    void AbreDocumentoWord(const std::string& caminho, int slot);
    void AbreDocumentoOpenOffice(const std::string& caminho, int slot, bool oculto);
    // Fills the placeholders of one document from the query's current row.
    void MesclaWord(const Automacao& documento, db::Query& consulta);
    void MesclaOpenOffice(const Automacao& documento, db::Query& consulta);
    void MesclaDocumentos(const std::string& caminho, const std::string& software, bool oculto, double modelo);

    // Prints the documents of those slots (Word: PrintOut, wait, Close, slot cleared;
    // OpenOffice: setPrinter, print, wait). A failing document is skipped.
    void ImprimeDocumentosWord(const std::string& impressora, int copias, int primeiro, int ultimo);
    void ImprimeDocumentosOpenOffice(const std::string& impressora, int copias);

    // Jobs this module sent that the print queue still holds (other programs' jobs do not count).
    int TrabalhosNaFila() const;
    // Waits while the queue holds this module's jobs, at most EsperaMaximaSegundos.
    void EsperaFila() const;
    // Stands in for the queue's count (tests).
    std::function<int()> ContaTrabalhos;
    // The installation's limit (espera_fila_impressao=).
    int EsperaMaximaSegundos;

    // A report-type model: CurrentReport made anew from the template text (the report engine's
    // text form) over the pipelines of the mode "R" set, "RBpp_" + NOME and NOME, each opened.
    print::Report& NovoRelatorioModelo(const std::string& descricao, const std::string& modelo);
    std::unique_ptr<print::Report> CurrentReport;
    // CurrentReport in the module's preview owned by dono, or printed (a PDF in the temporary
    // folder handed to the printer).
    void MostraRelatorio(ui::Component* dono);
    void ImprimeRelatorioAtual();

    // The text a field's value takes in a document.
    static std::string TextoCampo(db::Query& consulta, int campo);

private:
    struct ConsultaDoModelo;
    Lado lado_;
    // the visible text of the template being merged, for the placeholders' counts
    std::string modeloAtual_;
    std::vector<std::unique_ptr<ConsultaDoModelo>> consultas_;
};

// The placeholder of a field: "<<" + its name in upper case + ">>".
std::string MarcadorCampo(const std::string& campo);
// How many times the text holds the placeholder, letters in any case.
int OcorrenciasMarcador(const std::string& texto, const std::string& marcador);

}  // namespace edoc
