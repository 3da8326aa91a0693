#pragma once
// The payment documents of a settlement laid out as pages: promissory notes, rural promissory
// notes (two models, the second with an optional purchase contract) and receipts, one
// document per payment line, each page holding the document and its copy.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/print/Document.h"

namespace faturamento {

// The day of a month in words, Portuguese or Spanish; "" outside 1 to 31.
std::string DiaExtenso(int dia, bool espanhol);
// "NFF" unless NF-e is used in production ("NFe").
std::string PrefixoNota(int utilizaNfe, int tipoAmbiente);
// "(" + the value in words, upper case + ")".
std::string ValorPorExtenso(double valor);
// A date as DD " de " month " de " YYYY, month upper case in Portuguese or Spanish.
std::string DataPorExtenso(const core::DateTime& data, bool espanhol);
// The month name " de " YYYY.
std::string MesAnoPorExtenso(const core::DateTime& data, bool espanhol);

struct EmpresaDocumento {
    std::string razaoSocial, uf, filial, endereco, cidade, cidadeUf, fax, cgc, inscricao;
};

// One printed payment line.
struct LinhaDocumento {
    double id = 0, valor = 0, titulo = 0, valorLiquido = 0, valorNotaEntrada = 0, cabecas = 0;
    core::DateTime vencimento, emissaoNotaEntrada;
    std::string nome, rgInscricao, uf, cidade, endereco, cpfCnpj, notaEntrada, emissao, sifrao = "R$",
        valorExtensoEspanhol, observacaoNpr, notaEntradaContrato, vencimentoContrato, cabecasExtenso;
    std::string CabecasExtensoNpr() const;
};

struct Emitente {
    std::string nome, cpfCnpj, endereco;
};

struct OpcoesDocumento {
    bool espanhol = false;
    std::string prefixo = "NFF";
    int quantidade = 0;         // every payment line of the settlement
    std::string grupoEspecie;   // the order's species group
    int idioma = 1;             // the host's language of the fixed texts: 1, 2 Spanish, 3 English
};

// The receipt's description once the running sum is soma; nothing when no case applies.
std::optional<std::string> DescricaoRecibo(const LinhaDocumento& l, double soma, int quantidade,
                                           const std::string& prefixo, bool espanhol, bool copia);

print::Document NotasPromissorias(const std::vector<LinhaDocumento>& linhas, const EmpresaDocumento& empresa,
                                  const Emitente& emitente, int idioma = 1);
print::Document NotasPromissoriasRurais(const std::vector<LinhaDocumento>& linhas, const EmpresaDocumento& empresa,
                                        const OpcoesDocumento& o);
// Each run sums its own receipts from 0, so a preview does not change the print after it.
print::Document Recibos(const std::vector<LinhaDocumento>& linhas, const EmpresaDocumento& empresa,
                        const OpcoesDocumento& o);

// The payable title the second rural model prints, with its company, supplier and the
// titles of the same invoice.
struct TituloNota {
    double titulo = 0, valor = 0, valorVencimentos = 0;
    core::DateTime vencimento;
    std::string emissao, valorExtenso, valorContratoExtenso, vencimentoContrato;
    EmpresaDocumento empresa;
    std::string fornecedor, cpfCnpj, rgInscricao, banco, agencia, conta, observacaoNpr;
    // The day in Portuguese words, " dia(s) do mês de ", the month and the year.
    std::string VencimentoExtenso() const;
};
// Page 1 the note and its copy; page 2 the contract, only when asked for.
print::Document NotaPromissoriaRuralModelo2(const TituloNota& t, const LinhaDocumento& linha,
                                            const std::string& grupoEspecie, bool contrato);

// ---- reading ----

// The settlement's payment lines of situation "C" with a payable title, linked to its
// invoices, highest id first.
std::vector<LinhaDocumento> LinhasDocumento(double idAcerto, bool espanhol);
EmpresaDocumento LeEmpresaDocumento(double empresa, bool espanhol);
std::string GrupoEspecieOrdem(double ordem);
int QuantidadeFormasPagamento(double idAcerto);
std::optional<TituloNota> LeTituloNota(double titulo);
// 999.999.999-99 for up to 11 digits, the CNPJ mask otherwise.
std::string FormataCpfCnpj(const std::string& documento);

}  // namespace faturamento
