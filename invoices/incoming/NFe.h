#pragma once
// The NF-e record file run: the progress window that turns the notes its caller just printed
// or numbered into the pipe-delimited file the outside emitter imports.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/Modulo.h"
#include "invoices/incoming/NFe.members.h"
#include "invoices/incoming/RegistrosNFe.h"
#include "platform/ui/Form.h"

namespace db {
class Query;
}  // namespace db
namespace print {
class Report;
}  // namespace print
namespace ui {
class HandlerTable;
class Label;
}  // namespace ui

class TF_NFe : public ui::Form, public forms::NFeMembers {
public:
    explicit TF_NFe(ui::Component* owner);
    ~TF_NFe() override;
    ORVEX_CLASS("TF_NFe", ui::Form)
    static const ui::HandlerTable& Handlers();

    static constexpr int kMaximoNotas = 200;

    // The conference report of the notes of the run, from the NF-e views.
    std::unique_ptr<print::Report> Relatorio;

    // Writes the notes' records (document type "F" billed outgoing, "A" manual outgoing or "FE"
    // incoming cattle invoice); every failure is raised.
    void gerarNFe(const std::array<int, kMaximoNotas>& notas, int quantidade, int funcaoEmissor, double numeroInicial,
                  const std::string& tipoDocumento);

    // One requested note as the not-generated window lists it.
    struct NotaSolicitada {
        std::string chave, nota, serie, destinatario;
    };

private:
    struct Parametros {
        std::string pasta, ip, porta;
        int ambiente = 0, tipoEmissor = 0, imprimeConferencia = 0;
    };
    Parametros LeParametros();
    void Passo(ui::Label* anterior, ui::Label* atual);
    // The queries and the stored-copy table of one document type.
    struct Documento {
        db::Query *nota, *item, *referencias, *busca;
        const char *tabelaCopia, *chaveCopia;
    };
    Documento DoTipo(const std::string& tipo) const;
    void BuscaSolicitadas(const std::array<int, kMaximoNotas>& notas, int quantidade);
    std::string Complementar();
    std::vector<nfe::NotaReferenciada> Referenciadas(std::string& complementar);
    nfe::Titulos TitulosDaNota(long numero);
    std::string RegistrosNota(const std::string& tipo, long numero, std::string complementar);
    void GravaCopia(int chave, const std::string& registros);
    std::string GravaArquivo(const Parametros& p, const std::string& texto);
    void InformaNaoGeradas();
    void MontaRelatorio();
    // Previews the conference report; true when it held some note.
    bool Conferencia();
    bool logoCarregado_ = false;

    std::vector<NotaSolicitada> solicitadas_;
    std::vector<int> processadas_;
    long menor_ = 999999999, maior_ = 0;
    std::string tipo_, romaneio_;
    Documento doc_{};
};

extern TF_NFe* F_NFe;


// How the callers run it: the window owned by dono, kept in F_NFe, shown, run interactively and
// released, also when the run fails.
void ChamaNFe(ui::Component* dono, const std::array<int, TF_NFe::kMaximoNotas>& notas, int quantidade,
              double numeroInicial, const std::string& tipoDocumento);
