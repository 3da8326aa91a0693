#include "bankfiles/returns/ImpressaoBoletos.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/ORVEX.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"

namespace {

namespace text = core::text;
using print::Fontes;

// The current title as the layouts read it; the observation text is read only by the
// layouts that print it.
struct Titulo {
    db::Query& q;
    double numero;  // the slip number of this page
    std::string observacao;
    std::string Campo(const char* nome) const { return q.FieldByName(nome).AsString(); }
    double Valor(const char* nome) const { return q.FieldByName(nome).AsFloat(); }
};

using Conteudo = std::function<std::string(const Titulo&)>;

std::string Numero(double v) { return text::FormatFloat("#,##0.00", v); }
std::string Moeda(double v) { return core::FormatSettings::PtBR().CurrencyString + " " + Numero(v); }

Conteudo Campo(const char* nome) {
    return [nome](const Titulo& t) { return t.Campo(nome); };
}
Conteudo NumeroDe(const char* nome) {
    return [nome](const Titulo& t) { return Numero(t.Valor(nome)); };
}
Conteudo MoedaDe(const char* nome) {
    return [nome](const Titulo& t) { return Moeda(t.Valor(nome)); };
}
Conteudo Fixo(std::string texto) {
    return [texto = std::move(texto)](const Titulo&) { return texto; };
}
Conteudo Juntos(std::vector<const char*> nomes, std::string separador = " - ") {
    return [nomes = std::move(nomes), separador = std::move(separador)](const Titulo& t) {
        std::string r;
        for (size_t i = 0; i < nomes.size(); ++i) r += (i ? separador : "") + t.Campo(nomes[i]);
        return r;
    };
}
Conteudo NumeroDoBoleto() {
    return [](const Titulo& t) { return text::FormatFloat("#,##0", t.numero); };
}
Conteudo Observacao(long inicio, long quantos) {
    return [inicio, quantos](const Titulo& t) { return text::Copy(t.observacao, inicio, quantos); };
}

constexpr Fontes kSemEstilo = 0xFFFF;  // printed with Imp, in the page's own font
constexpr Fontes kNegrito12 = print::negrito | print::comp12;

// One item of a layout; coluna < 0 prints right-aligned so that the text ends before -coluna.
struct Item {
    int linha;
    int coluna;
    Conteudo texto;
    Fontes fontes = kSemEstilo;
};

struct Pagina {
    print::TamanhoFonte fonte;
    int colunas;
    int linhas;
    std::optional<print::TamanhoLPP> lpp;
};

struct Leiaute {
    std::optional<Pagina> pagina;
    bool observacao;  // reads the title's notes for the observation lines
    std::vector<Item> itens;
};

void Imprime(print::TextPrinter& rd, const Item& item, const Titulo& t) {
    const std::string texto = item.texto(t);
    int coluna = item.coluna;
    if (coluna < 0) coluna = -coluna - static_cast<int>(text::Length(texto));
    if (item.fontes == kSemEstilo)
        rd.Imp(item.linha, coluna, texto);
    else
        rd.ImpF(item.linha, coluna, texto, item.fontes);
}

// "Nota Fiscal: A/B/..." from the title's notes; empty without notes.
std::string ObservacaoDoTitulo(double titulo) {
    db::Query q;
    q.SetDatabaseName("data_base");
    q.SQL().Add("select Observacao2 from ORVEX_FIN.Titulo_Receber_Observacao");
    q.SQL().Add("where sequencial_titulo_receber = :sequencial_titulo_receber");
    q.ParamByName("sequencial_titulo_receber").SetAsInteger(static_cast<int64_t>(titulo));
    q.Open();
    std::string r;
    for (q.First(); !q.Eof(); q.Next()) r += (r.empty() ? "Nota Fiscal: " : "/") + q.FieldByName("Observacao2").AsString();
    return r;
}

bool Cooperativa() {
    const core::Variant v = RetornaConfig("CODIGO_COOPERATIVA");
    return !v.IsNull() && v.AsFloat() > 0;
}

struct Registro {
    double numero;
    double titulo;
};

// Numbers and marks the titles in one transaction, committed only once the document reached
// the printer; a failure leaves no title marked.
void GravaAoImprimir(const std::vector<Registro>& registros, const std::function<void()>& envia) {
    db::Query q;
    q.SetDatabaseName("data_base");
    q.SQL().Add("update ORVEX_FIN.TITULO_RECEBER");
    q.SQL().Add("set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'");
    q.SQL().Add("where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber");
    db::Database& base = q.GetDatabase();
    if (!base.InTransaction()) base.StartTransaction();
    try {
        for (const auto& r : registros) {
            q.ParamByName("numero_titulo_banco").SetAsString(text::ShortestNumber(r.numero));
            q.ParamByName("sequencial_titulo_receber").SetAsFloat(r.titulo);
            q.ExecSQL();
        }
        envia();
        base.Commit();
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        throw;
    }
}

void ImprimeBoletos(const Leiaute& leiaute, db::Query& q, print::TextPrinter& rd) {
    if (!q.Active()) q.Open();
    double numero = q.FieldByName("numero_primeiro_boleto").AsFloat();
    q.First();
    if (leiaute.pagina) {
        rd.SetFonteTamanhoPadrao(leiaute.pagina->fonte);
        rd.SetTamanhoQteColunas(leiaute.pagina->colunas);
        rd.SetTamanhoQteLinhas(leiaute.pagina->linhas);
        if (leiaute.pagina->lpp) rd.SetTamanhoQteLPP(*leiaute.pagina->lpp);
    }
    const bool observacao = leiaute.observacao && Cooperativa();
    // Every page is composed before anything is recorded.
    rd.Abrir();
    std::vector<Registro> registros;
    while (!q.Eof()) {
        Titulo t{q, numero, {}};
        const double chave = t.Valor("sequencial_titulo_receber");
        if (observacao) t.observacao = ObservacaoDoTitulo(chave);
        for (const auto& item : leiaute.itens) Imprime(rd, item, t);
        registros.push_back({numero, chave});
        q.Next();
        if (q.Eof()) break;
        rd.Novapagina();
        numero += 1;
    }
    if (!rd.Setup()) {
        rd.Fechar();
        return;
    }
    GravaAoImprimir(registros, [&rd] { rd.Fechar(); });
}

const Pagina kPagina24{print::TamanhoFonte::S12cpp, 82, 24, std::nullopt};

const Leiaute& BancoDoBrasil() {
    static const Leiaute l{kPagina24, false, {
        {2, 67, Campo("DATA_VENCIMENTO"), kNegrito12},
        {5, 2, Campo("DATA_EMISSAO")},
        {5, 14, Campo("NUMERO_TITULO")},
        {5, 38, Fixo("DM")},
        {5, 47, Fixo("N")},
        {5, 51, Campo("DATA_EMISSAO")},
        {6, -81, NumeroDe("VALOR")},
        {8, 2, NumeroDoBoleto()},
        {9, 2, [](const Titulo& t) { return "Permanencia por dia: " + Moeda(t.Valor("MORA_DIARIA")); }},
        {10, 2, Fixo("Apos o vencimento pagar somente no Banco do Brasil.")},
        {11, 2, [](const Titulo& t) { return "CNPJ cedente : " + t.Campo("CNPJ"); }},
        {12, 2, Fixo("PROTESTAR 05 DIAS APÓS O VENCIMENTO")},
        {15, 6, Campo("NOME_CGC_CLIENTE")},
        {16, 6, Juntos({"ENDERECO", "BAIRRO"})},
        {17, 6, Juntos({"CEP", "CIDADE"})},
        {17, -81, Campo("CODIGO_CLIENTE_REPRESENTANTE")},
    }};
    return l;
}

const Leiaute& Bradesco() {
    static const Leiaute l{kPagina24, false, {
        {2, 1, Campo("CIDADE")},
        {1, 68, Campo("DATA_VENCIMENTO"), kNegrito12},
        {5, 1, Campo("DATA_EMISSAO")},
        {5, 13, Campo("NUMERO_TITULO")},
        {5, 43, Campo("DATA_EMISSAO")},
        {8, 1, MoedaDe("VALOR_DESCONTO")},
        {8, 23, Campo("DATA_DESCONTO")},
        {8, 35, MoedaDe("MORA_DIARIA")},
        {6, -78, NumeroDe("VALOR")},
        {10, 1, NumeroDoBoleto()},
        {11, 1, [](const Titulo& t) { return "CNPJ cedente: " + t.Campo("CNPJ"); }},
        {12, 1, Fixo("PROTESTAR 05 DIAS APÓS O VENCIMENTO")},
        {13, 1, [](const Titulo& t) {
             return t.Valor("VALOR_MINIMO_BOLETO") > t.Valor("VALOR")
                        ? "Taxa Adicional: " + text::FormatFloat("###,##0.00", t.Valor("TAXA_ADICIONAL"))
                        : std::string();
         }},
        {14, 1, Campo("observacao_especie")},
        {15, 5, Juntos({"RAZAO_SOCIAL", "CNPJ_CLIENTE"})},
        {16, 5, Juntos({"ENDERECO", "BAIRRO"})},
        {17, 5, Juntos({"CEP", "CIDADE", "UF"})},
        {17, -78, Juntos({"CODIGO_CLIENTE", "CODIGO_REPRESENTANTE"}, "/")},
    }};
    return l;
}

const Leiaute& Credinosp() {
    static const Leiaute l{Pagina{print::TamanhoFonte::S12cpp, 82, 32, print::TamanhoLPP::Oito}, true, {
        {3, 62, Campo("DATA_VENCIMENTO"), kNegrito12},
        {7, 1, Campo("DATA_EMISSAO")},
        {7, 13, Campo("NUMERO_TITULO")},
        {7, 44, Campo("DATA_EMISSAO"), print::comp17},
        {9, -70, NumeroDe("VALOR")},
        {12, 1, Fixo("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA"), print::comp12},
        {13, 1, Fixo("DE 5% AO MES"), print::comp12},
        {15, 1, Observacao(1, 55), print::comp20},
        {16, 1, Observacao(56, 111), print::comp20},
        {21, 3, Juntos({"RAZAO_SOCIAL", "CNPJ_CLIENTE"}), print::comp20},
        {22, 3, Juntos({"ENDERECO", "BAIRRO"}), print::comp20},
        {23, 3, Juntos({"CEP", "CIDADE", "UF"}), print::comp20},
    }};
    return l;
}

const Leiaute& Real() {
    static const Leiaute l{kPagina24, true, {
        {2, 1, Campo("CIDADE")},
        {2, 68, Campo("DATA_VENCIMENTO"), kNegrito12},
        {6, 1, Campo("DATA_EMISSAO")},
        {6, 13, Campo("NUMERO_TITULO")},
        {6, 47, Campo("DATA_EMISSAO")},
        {7, -78, NumeroDe("VALOR")},
        {9, 1, Fixo("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%")},
        {10, 1, Fixo("AO MES")},
        {12, 1, Observacao(1, 55), print::comp20},
        {13, 1, Observacao(56, 111), print::comp20},
        {15, 5, Juntos({"RAZAO_SOCIAL", "CNPJ_CLIENTE"}), print::comp20},
        {16, 5, Juntos({"ENDERECO", "BAIRRO"}), print::comp20},
        {17, 5, Juntos({"CEP", "CIDADE", "UF"}), print::comp20},
    }};
    return l;
}

const Leiaute& Fenwora() {
    static const Leiaute l{std::nullopt, false, {
        {2, 2, Campo("CIDADE")},
        {2, 62, Campo("DATA_VENCIMENTO")},
        {6, 2, Campo("DATA_EMISSAO")},
        {6, 14, Campo("NUMERO_TITULO")},
        {6, 30, Fixo("DUPL.")},
        {6, 39, Fixo("N")},
        {9, 36, [](const Titulo& t) { return Moeda(t.Valor("MORA") * t.Valor("VALOR")); }},
        {7, -72, NumeroDe("VALOR")},
        {11, 2, Fixo("PROTESTAR APOS 03 DIAS DO VENCIMENTO")},
        {12, 2, Fixo("NAO EFETUAR DEPOSITOS")},
        {16, 9, Campo("NOME_CGC_CLIENTE")},
        {17, 9, Juntos({"ENDERECO", "BAIRRO"})},
        {18, 9, Juntos({"CEP", "CIDADE"})},
    }};
    return l;
}

}  // namespace

void ImprimeBoletosNotaSaidaBancoDoBrasil(db::Query*& titulos, print::TextPrinter*& rdprint) {
    ImprimeBoletos(BancoDoBrasil(), *titulos, *rdprint);
}
void ImprimeBoletosNotaSaidaBradesco(db::Query*& titulos, print::TextPrinter*& rdprint) {
    ImprimeBoletos(Bradesco(), *titulos, *rdprint);
}
void ImprimeBoletosNotaSaidaCredinosp(db::Query*& titulos, print::TextPrinter*& rdprint) {
    ImprimeBoletos(Credinosp(), *titulos, *rdprint);
}
void ImprimeBoletosNotaSaidaReal(db::Query*& titulos, print::TextPrinter*& rdprint) {
    ImprimeBoletos(Real(), *titulos, *rdprint);
}
void ImpressaoBoletoFenwora(db::Query*& titulos, print::TextPrinter*& rdprint) {
    ImprimeBoletos(Fenwora(), *titulos, *rdprint);
}
