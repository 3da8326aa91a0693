#pragma once
// The expedition data file of a note in its customer's layout, e-mailed through the notification
// queue. Kept apart from the manager window: the window hands it a log and its temporary folder.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace db {
class DataSet;
class Field;
}  // namespace db

namespace expedicao {

// One column of the file: the view's field, the name written for it and its format.
struct ColunaLayout {
    db::Field* campo = nullptr;
    std::string nome;
    std::string formato;
    std::string rotulo;  // "position - name", as a fault names the column
};

// Both on the database, as the layouts' masks are Oracle format models.
std::string formatarNumeroLayout(const std::string& formato, double valor);
std::string formatarDataHoraLayout(const std::string& valor, const std::string& formato);
std::string preencherTextoLayout(const std::string& formato, const std::string& valor);
// The value laid into an edit mask ('0', '9', '#', letters take a character), blank where the value ends.
std::string AplicaMascaraTexto(const std::string& mascara, const std::string& valor);

// The layout's columns over the data query's fields, in the layout's order; a CAMPO the query
// lacks raises. rotulo holds the label ("position - name") of the column being read.
std::vector<ColunaLayout> ColunasLayout(db::DataSet& campos, db::DataSet& dados, double idLayout, std::string& rotulo);
// The value of the current row's column as the separated-values and text files write it.
std::string ValorColunaTexto(const ColunaLayout& c);
// The rows as one JSON array on one line.
std::string ArquivoJson(db::DataSet& dados, const std::vector<ColunaLayout>& colunas);
// Names line, then one line per row, values separated by ";" without one after the last.
void EscreveCsv(db::DataSet& dados, const std::vector<ColunaLayout>& colunas, std::ostream& saida);
// The 'F' (fixed width), 'P' (";"-separated) and 'T' (","-separated) records of the rows from the
// current one to the last, each line ended by CR LF, in Windows-1252; any other mode writes
// nothing. rotulo holds the label of the column being written, for the caller's fault line.
void gerarArquivoLayoutExpedicao(db::DataSet& dados, const std::vector<ColunaLayout>& colunas, const std::string& modo,
                                 std::ostream& saida, std::string& rotulo);
// The same over a data set whose columns are the layout's, in order, named by their
// descriptions: the format of each read by its position; the file created or overwritten.
void gerarArquivoLayoutExpedicao(db::DataSet& dados, const std::string& modo, double idLayout, const std::string& arquivo);
// The layout's format of the field at the position (1 for the first), "" past the last one.
std::string formatoCampoLayout(double idLayout, int posicao);
// The value right-padded with blanks to the format's length, cut when longer; an empty value
// counts as one blank.
std::string completarComEspacos(const std::string& formato, const std::string& valor);

// What the manager window gives the generation.
struct Ambiente {
    std::function<void(const std::string&)> LogPreto;
    std::function<void(const std::string&)> LogVermelho;
    std::function<void(const std::string&)> LogVerde;
    std::string DiretorioTemp;  // ends with a separator
    int* controlaExibicaoMSG = nullptr;
    db::DataSet* camposLayout = nullptr;  // the window's field list, else one of the run's own
    // The order number of the manager's current romaneio row, which the e-mail's texts name.
    std::function<std::string()> NumeroPedido;
};

std::string obterFormatoLayoutExpedicao(double idLayout);
std::string formatoLayoutExpedicao(double idLayout);
// The 'T', 'P' or 'F' file of the data query in the layout.
void gerarArquivoLayoutTexto(db::DataSet& dados, char formato, double idLayout, const std::string& arquivo);
// The file in the layout, queued to each 'FA' address of the entity and deleted. The fields are
// the layout's rows (CAMPO, DESCRICAO) in order; a field the catalogue or the data lack raises.
void gerarArquivoExpedicao(const Ambiente& amb, db::DataSet& campos, const std::string& numeroNota, int empresa,
                           const std::string& nomeDestinatario, double idLayout, double idNota, double idEntidade);
// The layout's fields in file order (CAMPO, DESCRICAO from the catalogue, FORMATO, ORDEM),
// parameter ID_LAYOUT_ARQUIVO_EXP_REC.
const char* SqlLayoutArquivoCampos();
// Opens that list for the layout (a query without text gets it).
void AbreCamposLayout(db::DataSet& campos, double idLayout);
// Queues the file for e-mail to the address: the company's expedition auto-text, its
// "<NUMERO_PEDIDO>" replaced, the sender of the expedition process, keyed by the note's id; the
// notification and its attachment in one transaction. The note's number is not used. True when
// queued; otherwise a red line says why.
bool enviarEmailArquivoExpedicao(const Ambiente& amb, const std::string& arquivo, const std::string& destinatario,
                                 int empresa, const std::string& numeroNota, double idNota);
// The selection (ID_NOTA_FISCAL): every note whose customer wants its file gets it; a customer
// whose layout is inactive or not an expedition one is told in red and its note skipped; a
// green line ends a run whose last note produced a file, when the e-mail auto-text exists.
void enviarArquivoExpedicaoEmail(const Ambiente& amb, db::DataSet& notas);

}  // namespace expedicao
