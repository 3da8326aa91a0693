#pragma once
// The pieces of the road freight bill list that need no window: the buttons by the bill's
// state, the grid colour, the print jobs' settings and the small database helpers.
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Types.h"

namespace db {
class DataSet;
class Query;
}  // namespace db
namespace print {
class TextPrinter;
}  // namespace print
class TF_Fretes_CTRC;

namespace fretes_ctrc {

std::unique_ptr<db::Query> Consulta(const std::string& sql);
double Numero(const db::DataSet& d, const char* campo);
std::string Texto(const db::DataSet& d, const char* campo);
double SemHora(core::DateTime d);
void Informa(const std::string& mensagem, ui::MsgDlgType tipo = ui::MsgDlgType::mtInformation);
bool Confirma(const std::string& pergunta);

// What decides the buttons: the bill under the cursor and the company's CT-e settings.
struct EntradaBotoes {
    std::string situacao;     // SITUACAO: P, I, C
    double liberado = 0;      // LIBERADO
    std::string situacaoCte;  // SITUACAO_CTE
    double utilizaCte = 0;    // UTILIZA_CTE of the company
    double ambienteCte = 0;   // IDENTIFICACAO_AMBIENTE_CTE: 1 production
};
struct EstadoBotoes {
    bool exclui = false, liberaEmissao = false, imprime = false, libera = false, visualiza = false,
         cancela = false, manifesto = false, imprimeManifesto = false;
    std::string captionLiberacao;
};
// The buttons for the row; `atual` holds the print and preview buttons as the previous row
// left them (some combinations keep them).
EstadoBotoes CalculaBotoes(const EntradaBotoes& e, const EstadoBotoes& atual);

// Blue pending, black printed, red any other state.
ui::Color CorSituacao(const std::string& situacao);

// The bill job: 48 lines of 100 columns, six a inch, 10 cpi. The manifest job: 51 by 170, 20 cpi.
void ConfiguraJobFrete(print::TextPrinter& job);
void ConfiguraJobManifesto(print::TextPrinter& job);

}  // namespace fretes_ctrc

// The bill editor and the title dialog as the list opens them (through the editor's header).
void AbreEditorFreteCTRCPadrao(TF_Fretes_CTRC& lista, int operacao);
bool DialogoTituloFreteCTRCPadrao(TF_Fretes_CTRC& lista, bool coligada, bool terceiros, bool& incluiTituloPagar);
