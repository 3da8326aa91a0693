#pragma once
// Reading of the banks' payment return files as a function over the file's bytes: the
// grid rows, the confirmation kind and the button state that a run leaves, with the
// database reached only through the two look-ups of TConsultasRetorno. The window side
// (bankfiles/returns/ProcessaRetornos.h) puts the result into the host's return window.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

namespace retorno {

enum class TLeitor { CNAB240, Brasil, BradescoCNAB240, Real, Itau, Santander, HSBC, Bradesco, Unibanco, Safra };

// The grid's columns, in the order of the row template.
enum TColuna : int {
    ID, SITUACAO, CGC, FORNECEDOR, BANCO, AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE, DIGITO_CONTA_CORRENTE,
    CAMPO_TOTAL, NUMERO_PAGAMENTO, VALOR_DOCUMENTO, VALOR_PAGAMENTO, TIPO_DOCUMENTO, FORMA_PAGAMENTO,
    DATA_VENCIMENTO, DATA_PAGAMENTO, IR1, IR2, IR3, IR4, IR5, NUMERO_TITULO, TIPO, CODIGO_BANCO,
    ID_TITULO_PAGAR_MODALIDADE, PROCESSAR, AGENDAMENTO, kQtdeColunas
};
enum class TTipoColuna { Numero, Texto, Data };
struct TDefinicaoColuna {
    const char* Nome;
    TTipoColuna Tipo;
    int Largura;  // text columns: characters kept
};
// The row template, declared once: the window's statement and the readers' cuts use it.
const std::array<TDefinicaoColuna, kQtdeColunas>& Colunas();

// One grid row; Null where the reader leaves a column unset.
struct TLinhaGrade {
    std::array<core::Variant, kQtdeColunas> Valores;
    core::Variant& operator[](TColuna c) { return Valores[static_cast<size_t>(c)]; }
    const core::Variant& operator[](TColuna c) const { return Valores[static_cast<size_t>(c)]; }
};

// A look-up statement (its lines) with its one parameter.
struct TConsulta {
    std::vector<std::string> Sql;
    std::string Parametro;
    core::Variant Valor;
};
struct TConsultasRetorno {
    // The first row of the statement; nullopt when it returns nothing or fails.
    std::function<std::optional<std::vector<core::Variant>>(const TConsulta&)> Abre;
    // The window's Q_LocalizaPagamento for a title modality: its sequencial_item_pagamento,
    // nullopt when it returns nothing.
    std::function<std::optional<core::Variant>(double idTituloPagarModalidade)> LocalizaPagamento;
};

struct TResultadoRetorno {
    std::vector<TLinhaGrade> Linhas;            // the posted rows
    std::optional<int> TipoConfirmacao;         // set when the reader changed it
    std::optional<std::string> Legenda;         // caption of Label8, when changed
    std::optional<bool> Processa;               // enabled state of b_processa, when decided
    bool Remessa = false;                       // a remittance file, refused
    std::optional<std::string> Recusa;          // an empty file, another bank's or one of no records, refused
    std::vector<std::string> Avisos;            // lines left unread, a missing trailer, with their numbers
    std::optional<std::string> Erro;            // the conversion error that ended the run
};

// One run of a reader over a file. tipoConfirmacao is the window's value before the run
// (some readers read it back). bancoJanela is the bank chosen in the window, the bank of the
// generic reader (0: any); the other readers know their own.
// nome is the file's path, for the messages. Before any reader runs, the file is refused when
// it is empty, another bank's, the bank's remittance (Remessa) or holds no line that is a
// record of the layout; the lines that are none, those the reader stopped short of and a
// missing trailer are named in Avisos.
TResultadoRetorno LeRetorno(TLeitor leitor, std::string_view arquivo, const TConsultasRetorno& consultas,
                            int tipoConfirmacao, int bancoJanela = 0, std::string_view nome = {});

// The refusal of a file that is not a return of the reader's bank, or of an empty file;
// nullopt when the header is the bank's.
std::optional<std::string> RecusaCabecalho(TLeitor leitor, std::string_view primeiraLinha, bool vazio,
                                           int bancoJanela = 0);

// The file's lines as a text file reads them: CR LF, LF or CR end a line, and a last line
// without an ending counts.
std::vector<std::string_view> Linhas(std::string_view arquivo);

// The refusals of an empty file and of another bank's file.
inline constexpr const char* kMensagemVazio = "Atenção! O arquivo de retorno está vazio!";
std::string MensagemOutroBanco(int banco);

// The warning of the lines left unread: the first 20, then how many more.
std::string AvisoLinhasNaoLidas(const std::vector<std::string>& avisos, std::string_view nome = {});
// The refusal of a file none of whose lines is a record of the reader's layout.
std::string MensagemNenhumaLinhaLida(int banco, const std::vector<std::string>& avisos, std::string_view nome = {});

// The refusal of a remittance file.
inline constexpr const char* kMensagemRemessa = "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!";

}  // namespace retorno
