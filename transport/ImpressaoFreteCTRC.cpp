#include "transport/ImpressaoFreteCTRC.h"

#include "framework/Funcoes.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "transport/FretesCTRCComum.h"

namespace fretes_ctrc {

namespace tx = core::text;

std::string RemoveChar(std::string_view texto) {
    const size_t n = tx::Length(tx::Trim(texto));
    std::string out;
    size_t i = 0, contados = 0;
    while (i < texto.size()) {
        const size_t inicio = i;
        const char32_t c = tx::NextCodePoint(texto, i);
        if (contados < n && (c == U'\r' || c == U'\n'))
            out += ' ';
        else
            out.append(texto.substr(inicio, i - inicio));
        ++contados;
    }
    return out;
}

namespace impressao_frete {

const char* ResponsavelSeguro(const db::DataSet& f) {
    const db::Field* c = f.FindField("RESPONSAVEL_SEGURO");
    if (!c || c->IsNull()) return "REMETENTE";
    switch (static_cast<int>(c->AsFloat())) {
        case 0: return "REMETENTE";
        case 1: return "EXPEDIDOR";
        case 2: return "RECEBEDOR";
        case 3: return "DESTINATARIO";
        case 4: return "EMITENTE CTE";
        case 5: return "TOMADOR DO SERVICO";
        default: return "";
    }
}

std::string Duas(double v) { return tx::Trim(tx::FormatFloat("0.00", v)); }

// Right-aligned so that the text ends at the column.
void ImpD(print::TextPrinter& job, int linha, int coluna, const std::string& texto, print::Fontes fontes = 0) {
    const long largura = static_cast<long>(tx::Length(texto));
    const long inicio = coluna - largura + 1;
    if (inicio >= 1)
        job.ImpF(linha, static_cast<int>(inicio), texto, fontes);
    else
        job.ImpF(linha, 1, tx::Copy(texto, 2 - inicio, largura), fontes);
}

void Imp(print::TextPrinter& job, int linha, int coluna, const std::string& texto, print::Fontes fontes = 0) {
    if (texto.empty()) return;
    job.ImpF(linha, coluna, texto, fontes);
}

std::string Campo(const db::DataSet& d, const char* nome) { return Texto(d, nome); }
bool Nulo(const db::DataSet& d, const char* nome) {
    const db::Field* f = d.FindField(nome);
    return !f || f->IsNull() || f->AsString().empty();
}

// The sender's or receiver's address lines, from the entity or its rural property.
struct ParteImpressa {
    std::string endereco, cidade, uf, cpfCnpj, inscricao;
};

ParteImpressa Remetente(const db::DataSet& f) {
    if (Numero(f, "PROPRIEDADE_RURAL_REMETENTE") == 1) {
        const PropriedadeImpressa p = LePropriedadeRural(Numero(f, "ID_PROPRIEDADE_REMETENTE"));
        return {p.nome, p.cidade, p.uf, p.cpfCnpj, p.inscricao};
    }
    return {Campo(f, "END_REMETENTE"), Campo(f, "CID_REMETENTE"), Campo(f, "UF_REMETENTE"),
            Campo(f, "CPF_CNPJ_REMETENTE"), Campo(f, "RG_INSC_REMETENTE")};
}

ParteImpressa Destinatario(const db::DataSet& f) {
    ParteImpressa p;
    if (Numero(f, "PROPRIEDADE_RURAL_DESTINATARIO") == 1) {
        const PropriedadeImpressa r = LePropriedadeRural(Numero(f, "ID_PROPRIEDADE_DESTINATARIO"));
        p = {r.nome, r.cidade, r.uf, r.cpfCnpj, r.inscricao};
    } else {
        p = {Campo(f, "END_DESTIN"), Campo(f, "CID_DESTIN"), Campo(f, "UF_DESTIN"), Campo(f, "CPF_CNPJ_DESTINATARIO"),
             Campo(f, "RG_INSC_DESTINATARIO")};
    }
    // a typed address replaces the entity's, field by field
    if (!Nulo(f, "ENDERECO_DESTINATARIO")) p.endereco = Campo(f, "ENDERECO_DESTINATARIO");
    if (!Nulo(f, "CIDADE_DESTINATARIO")) p.cidade = Campo(f, "CIDADE_DESTINATARIO");
    if (!Nulo(f, "UF_DESTINATARIO")) p.uf = Campo(f, "UF_DESTINATARIO");
    return p;
}

void ImprimeParte(print::TextPrinter& job, int linha, const std::string& nome, const ParteImpressa& p) {
    Imp(job, linha, 13, nome);
    Imp(job, linha + 1, 13, p.endereco);
    Imp(job, linha + 2, 13, p.cidade);
    Imp(job, linha + 2, 65, p.uf);
    Imp(job, linha + 3, 13, p.cpfCnpj);
    Imp(job, linha + 3, 61, p.inscricao);
}

void ImprimeCabecalhoFrete(print::TextPrinter& job, const db::DataSet& f, const std::string& cidadeEmpresa) {
    const std::string numero = tx::FormatFloat("000000", Numero(f, "NUMERO_CTRC"));
    Imp(job, 3, 77, numero);
    Imp(job, 6, 79, Campo(f, "CODIGO_FRETE"));
    Imp(job, 7, 57, cidadeEmpresa);
    const db::Field* emissao = f.FindField("DATA_EMISSAO");
    if (emissao && !emissao->IsNull()) {
        const std::string data = tx::FormatDateTime("dd/mm/yyyy", emissao->AsDateTime());
        Imp(job, 7, 74, tx::Copy(data, 1, 2));
        Imp(job, 7, 78, tx::Copy(data, 4, 2));
        Imp(job, 7, 81, tx::Copy(data, 7, 4));
    }
    ImprimeParte(job, 9, Campo(f, "NOME_REMETENTE"), Remetente(f));
    ImprimeParte(job, 14, Campo(f, "NOME_DESTINATARIO"), Destinatario(f));
}

void ImprimeConsignatario(print::TextPrinter& job, const db::DataSet& f) {
    Imp(job, 19, 8, tx::Copy(Campo(f, "NOME_CONSIGNATARIO"), 1, 48), print::comp17);
    Imp(job, 20, 8, tx::Copy(Campo(f, "ENDERECO_CONSIGNATARIO"), 1, 48), print::comp17);
    Imp(job, 21, 8, tx::Copy(Campo(f, "CIDADE_CONSIGNATARIO") + " - " + Campo(f, "UF_CONSIGNATARIO"), 1, 48),
        print::comp17);
    Imp(job, 22, Numero(f, "QUEMPAGA") == 0 ? 15 : 26, "X");
    std::string documentos;
    if (!Campo(f, "CPF_CNPJ_CONSIGNATARIO").empty()) documentos += "CNPJ:" + Campo(f, "CPF_CNPJ_CONSIGNATARIO");
    if (!Campo(f, "RG_INSC_CONSIGNATARIO").empty()) documentos += " I.E.:" + Campo(f, "RG_INSC_CONSIGNATARIO");
    Imp(job, 23, 18, documentos, print::comp17);
    Imp(job, 23, 77, tx::FormatFloat("000000", Numero(f, "NUMERO_CTRC")));
}

void ImprimeCargaEVeiculo(print::TextPrinter& job, const db::DataSet& f) {
    Imp(job, 27, 5, Campo(f, "DESCRICAO_NATUREZA"));
    Imp(job, 27, 20, tx::FormatFloat("0", Numero(f, "QTDE_VOLUMES")));
    Imp(job, 27, 29, Campo(f, "ESPECIE"));
    Imp(job, 27, 47, tx::FormatFloat("0.00", Numero(f, "PESO_FATURA")));
    Imp(job, 27, 57, Campo(f, "M3_LITROS"));
    Imp(job, 27, 62, tx::FormatFloat("000000", Numero(f, "NOTA_SAIDA_TRANSPORTADA")));
    ImpD(job, 27, 83, tx::FormatFloat("0.00", Numero(f, "TOTAL_FATURA")));
    Imp(job, 31, 5, Campo(f, "MARCA_VEICULO"));
    Imp(job, 31, 25, Campo(f, "PLACA"));
    if (!Campo(f, "CIDADE_PLACA").empty()) ImpD(job, 31, 55, Campo(f, "CIDADE_PLACA"));
    if (!Campo(f, "UF_PLACA").empty()) ImpD(job, 31, 79, Campo(f, "UF_PLACA"));
}

void ImprimeValores(print::TextPrinter& job, const db::DataSet& f) {
    Imp(job, 35, 5, Duas(Numero(f, "PESO_FRETE")), print::comp17);
    Imp(job, 35, 16, Duas(Numero(f, "VALOR_SUBTOTAL")));
    Imp(job, 35, 26, Duas(Numero(f, "VALOR_SEC_CAT")), print::comp17);
    Imp(job, 35, 29, Duas(Numero(f, "VALOR_DESPESAS")), print::comp17);
    Imp(job, 35, 32, Duas(Numero(f, "VALOR_PEDAGIO")), print::comp17);
    Imp(job, 35, 35, Duas(Numero(f, "VALOR_OUTROS")), print::comp17);
    Imp(job, 35, 44, Duas(Numero(f, "VALOR_TOTAL")));
    const double aliquota = Numero(f, "ALIQUOTA");
    if (aliquota > 0) {
        Imp(job, 35, 59, Duas(Numero(f, "BASE_CALCULO")));
        Imp(job, 35, 68, tx::Trim(tx::FormatFloat("0.0", aliquota)));
        Imp(job, 35, 79, Duas(Numero(f, "VALOR_ICMS")));
    }
    Imp(job, 38, 6, Campo(f, "CIDADE_COLETA"));
    Imp(job, 38, 46, Campo(f, "CIDADE_ENTREGA"));
}

void ImprimeObservacao(print::TextPrinter& job, const db::DataSet& f) {
    // 390 characters at most: line 40 from column 59, six more from column 57
    const std::string texto = TextoObservacaoFrete(f);
    job.SetLPPLinhas(40, 46, print::TamanhoLPP::Oito);
    Imp(job, 40, 59, tx::Copy(texto, 1, 54), print::comp20);
    for (int i = 0; i < 6; ++i) Imp(job, 41 + i, 57, tx::Copy(texto, 55 + 56 * i, 56), print::comp20);
}

}  // namespace impressao_frete
using namespace impressao_frete;

std::string TextoObservacaoFrete(const db::DataSet& f) {
    std::string texto = RemoveChar(Campo(f, "OBSERVACAO"));
    const std::pair<const char*, const char*> partes[] = {{" RNTRC ", "NUMERO_RNTRC"},
                                                          {" SEGURADORA ", "SEGURADORA"},
                                                          {" APOLICE ", "NUMERO_APOLICE"},
                                                          {" AVERBACAO ", "AVERBACAO"}};
    for (const auto& [rotulo, coluna] : partes)
        if (!tx::Trim(Campo(f, coluna)).empty()) texto += RemoveChar(rotulo + Campo(f, coluna));
    if (!tx::Trim(Campo(f, "SEGURADORA")).empty()) texto += std::string(" RESPONSAVEL SEGURO ") + ResponsavelSeguro(f);
    return tx::Trim(JuntaLinhas(texto));
}

PropriedadeImpressa LePropriedadeRural(double idPropriedade) {
    auto q = Consulta(
        "SELECT PR.DESCRICAO, CID.DESCRICAO CIDADE, CID.UF, PR.INSCRICAO_PRODUTOR,"
        "       NVL(PR.CNPJ_PROPRIEDADE, E.CPF_CNPJ) CPF_CNPJ"
        "  FROM ORVEX_PEC.PROPRIEDADE_RURAL PR, ORVEX_FIN.CEP CE, ORVEX_FIN.CIDADE CID, ORVEX_VEN.ENTIDADE E"
        " WHERE PR.ID_PROPRIEDADE_RURAL = :ID AND CE.CEP (+) = PR.CEP AND CID.ID_CIDADE (+) = CE.CODIGO_CIDADE"
        "   AND E.ID_ENTIDADE (+) = PR.ID_ENTIDADE");
    q->ParamByName("ID").SetAsFloat(idPropriedade);
    q->Open();
    PropriedadeImpressa p;
    if (q->IsEmpty()) return p;
    p.encontrada = true;
    p.nome = Texto(*q, "DESCRICAO");
    p.cidade = Texto(*q, "CIDADE");
    p.uf = Texto(*q, "UF");
    p.inscricao = Texto(*q, "INSCRICAO_PRODUTOR");
    p.cpfCnpj = Texto(*q, "CPF_CNPJ");
    return p;
}

void ImprimeLayoutFrete(print::TextPrinter& job, const db::DataSet& frete, const std::string& cidadeEmpresa) {
    ImprimeCabecalhoFrete(job, frete, cidadeEmpresa);
    ImprimeConsignatario(job, frete);
    ImprimeCargaEVeiculo(job, frete);
    ImprimeValores(job, frete);
    ImprimeObservacao(job, frete);
}

namespace impressao_frete {

struct DataExtenso {
    std::string dia, mes, ano;
};
DataExtenso Extenso(core::DateTime hoje) {
    return {tx::FormatDateTime("dd", hoje), tx::UpperCase(MesPorExtenso(hoje.Month())),
            tx::FormatDateTime("yyyy", hoje)};
}

void CabecalhoManifesto(print::TextPrinter& job, const db::DataSet& r, core::DateTime hoje) {
    job.ImpF(1, 1, " ", print::comp12);
    job.ImpF(3, 60, "PLACA:", print::comp17);
    Imp(job, 3, 68, Campo(r, "PLACA"), print::comp17);
    Imp(job, 4, 123, Campo(r, "CIDADE_EMPRESA"), print::comp17);
    job.ImpF(4, 151, tx::FormatFloat("000000", Numero(r, "NUMERO_MANIFESTO")), print::comp12);
    const DataExtenso d = Extenso(hoje);
    job.ImpF(5, 122, d.dia, print::comp17);
    job.ImpF(5, 125, "DE", print::comp17);
    job.ImpF(5, 128, d.mes, print::comp17);
    job.ImpF(5, 141, "DE", print::comp17);
    job.ImpF(5, 144, d.ano, print::comp17);
}

void RodapeManifesto(print::TextPrinter& job, const std::string& observacao, const std::string& cidade,
                     core::DateTime hoje) {
    const DataExtenso d = Extenso(hoje);
    Imp(job, 45, 2, observacao, print::comp17);
    Imp(job, 45, 114, cidade, print::comp17);
    job.ImpF(45, 131, " / ", print::comp17);
    job.ImpF(45, 134, d.dia, print::comp17);
    job.ImpF(45, 137, "DE", print::comp17);
    job.ImpF(45, 140, d.mes, print::comp17);
    job.ImpF(45, 150, "DE", print::comp17);
    job.ImpF(45, 153, d.ano, print::comp17);
}

void ItemManifesto(print::TextPrinter& job, int linha, const db::DataSet& r) {
    Imp(job, linha, 2, Campo(r, "NUMERO_CTRC"), print::comp17);
    Imp(job, linha, 17, Campo(r, "SERIE_CONHECIMENTO"), print::comp17);
    Imp(job, linha, 25, Campo(r, "NOTA_SAIDA"), print::comp17);
    Imp(job, linha, 39, Campo(r, "SERIE_NOTA"), print::comp17);
    ImpD(job, linha, 58, tx::FormatFloat("0.00", Numero(r, "VALOR_TOTAL")), print::comp17);
    Imp(job, linha, 65, Campo(r, "EMPRESA"), print::comp17);
    Imp(job, linha, 115, Campo(r, "CLIENTE"), print::comp17);
}

}  // namespace impressao_frete
using namespace impressao_frete;

bool ImprimeRelatorioManifesto(print::TextPrinter& job, db::DataSet& linhas, const std::string& cidadeEmpresa,
                               core::DateTime hoje) {
    linhas.First();
    if (linhas.Eof()) return false;
    constexpr int kPrimeira = 9, kUltima = 41;
    int linha = kPrimeira;
    CabecalhoManifesto(job, linhas, hoje);
    std::string observacao;
    while (!linhas.Eof()) {
        ItemManifesto(job, linha++, linhas);
        observacao = Campo(linhas, "OBSERVACAO");
        // a full page breaks at once: the header of the next page keeps the row just printed
        if (linha > kUltima) {
            RodapeManifesto(job, observacao, cidadeEmpresa, hoje);
            job.Novapagina();
            CabecalhoManifesto(job, linhas, hoje);
            linha = kPrimeira;
        }
        linhas.Next();
    }
    RodapeManifesto(job, observacao, cidadeEmpresa, hoje);
    return true;
}

}  // namespace fretes_ctrc

namespace fretes_ctrc {

std::unique_ptr<db::Query> AbreRelatorioManifesto(double idFrete) {
    auto q = Consulta(
        "SELECT F.NUMERO_CTRC, 'U' SERIE_CONHECIMENTO, NS.NOTA_SAIDA, NS.SERIE SERIE_NOTA, NS.VALOR_TOTAL, F.PLACA,"
        "       M.NUMERO_MANIFESTO, M.ID_MANIFESTO_CARGA, C.RAZAO_SOCIAL CLIENTE, E.RAZAO_SOCIAL EMPRESA,"
        "       M.OBSERVACAO, E.CIDADE CIDADE_EMPRESA"
        "  FROM ORVEX_PEC.MANIFESTO_CARGA M, ORVEX_PEC.ITEM_MANIFESTO_CARGA I, ORVEX_PEC.FRETE_CTRC F,"
        "       ORVEX_MAT.NOTA_SAIDA NS, ORVEX_FIS.EMPRESA E, ORVEX_FIN.CLIENTE C"
        " WHERE M.ID_FRETE_CTRC = :ID_FRETE_CTRC AND I.ID_MANIFESTO_CARGA = M.ID_MANIFESTO_CARGA"
        "   AND F.ID_FRETE_CTRC = M.ID_FRETE_CTRC AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
        "   AND E.CODIGO_EMPRESA (+) = NS.CODIGO_EMPRESA AND C.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE"
        " ORDER BY NS.NOTA_SAIDA");
    q->ParamByName("ID_FRETE_CTRC").SetAsFloat(idFrete);
    q->Open();
    return q;
}

}  // namespace fretes_ctrc
